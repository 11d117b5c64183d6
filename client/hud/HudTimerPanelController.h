#pragma once
// One labelled countdown on the game screen for a timed event (a phase, a spell, a minigame):
// its label, an icon for its kind, a draining image and the time left as text. It follows the
// HUD timer service only: an announced timer replaces the shown one, a hide hides the panel
// (the countdowns run on underneath).
//
// HudTimerMask masks a fill image horizontally by a fraction through the rect clip on its
// object, and swaps the image between an active and an inactive look.

#include <map>
#include <memory>

#include "client/game/HudMessageService.h"
#include "client/hud/HudTimerMaskRules.h"
#include "client/ui/TimedBehavior.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/RectClip.h"
#include "platform/ui/UiElements.h"

using TimerPanelIconDictionary = std::map<HudTimerType, std::shared_ptr<platform::Sprite>>;

class HudTimerPanelController final : public platform::Component {
 public:
  platform::Ref<platform::GameObject> TimerPanel;
  TimerPanelIconDictionary TimerPanelIcons;
  platform::Ref<platform::Image> CurrentTimerPanelIcon;
  platform::Ref<::ProgressTimer> ProgressTimer;
  platform::Ref<platform::TextLabel> TimerTypeLabel;
  platform::Ref<::TextTimer> TextTimer;

  void Start() override;
  void OnDestroy() override { subs_.Clear(); }

  void HandleOnHudTimerSet(const HudTimer& timer);
  void HandleOnHudTimerHide();
  void SetTime(float seconds);
  bool IsShown() const;

 private:
  platform::SubscriptionSet subs_;
};

class HudTimerMask final : public platform::Component {
 public:
  float percentFull = 1;
  bool leftToRight = true;
  bool invertPercentage = false;
  platform::Ref<platform::Image> fillImage;
  std::shared_ptr<platform::Sprite> activeSprite;
  std::shared_ptr<platform::Sprite> inactiveSprite;

  void SetActive();
  void SetInactive();
  void SetPercentage(float percent);
  // Also run when the settings change in a template.
  void ValidateMask();
};

// Builds the timer panel under `parent` (the timer canvas).
void BuildHudTimerPanel(platform::GameObject& parent);
