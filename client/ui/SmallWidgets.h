#pragma once
// Small components of the screens: an element that grows towards a target scale, the power
// level counter of a role card, one icon of the lobby icon list, and data holders filled by the
// templates (flags by language, an editor note).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/ui/UiElements.h"

namespace platform {
class Animator;
}

// Each frame the scale moves towards maxScale by the frame's time (in seconds, at most 1) as a
// fraction of what is left: it slows as it nears the target and never quite ends. It starts
// again from the first scale each time the element is enabled.
class ScaleLerp : public platform::Component {
 public:
  platform::Vector3 maxScale = platform::Vector3::One();

  void Awake() override { originalScale = transform()->localScale(); }
  void OnEnable() override;
  void OnDisable() override { StopAllRoutines(); }

  platform::Vector3 originalScale = platform::Vector3::One();

 private:
  platform::Routine Grow();
};

class PowerLevelElement : public platform::Component {
 public:
  platform::Ref<platform::TextLabel> _abilityCounterText;
  platform::Ref<platform::Animator> _countAnimator;
  std::string _sfxFile;

  // "current / max", the animator's "Count", and the sound when the level is not 0.
  void SetData(int32_t currentPowerLevel, int32_t maxPowerLevel);
  void Show();
  void Hide();
};

class LobbyIconItem : public platform::Component {
 public:
  int32_t iconId = 0;
  platform::Ref<platform::Image> image;

  void SetData(std::shared_ptr<platform::Sprite> sprite, int32_t iconIdx);
};

// One flag picture per game language, by language number.
class LanguageImageMap : public platform::Component {
 public:
  std::vector<std::shared_ptr<platform::Sprite>> flags;
};

// A note left on an object for whoever edits the template.
class Comment : public platform::Component {
 public:
  std::string Note = "Add comment here.";
};
