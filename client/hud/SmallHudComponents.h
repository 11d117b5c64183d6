#pragma once
// Small parts of the HUD templates: the first day's rooster, and the part of the screen that
// gets out of the way of the phone's keyboard.

#include <cstdint>
#include <optional>
#include <vector>

#include "client/shell/audio/Sounds.h"
#include "client/ui/PipController.h"
#include "client/ui/UIController.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/UiElements.h"
#include "rules/observations/GameObservations.h"

// Declared with the screen layout, whose header cannot share a unit with the canvas manager's.
class SafeAreaController;

// Crows once as the first day of a game begins: when the HUD starts during it, or when the
// game information turns to it. Later updates of the same phase stay quiet.
class MiscSoundHandler final : public UIController {
 public:
  static constexpr std::string_view RoosterSound = Sounds::ROOSTER;

  void Start() override;
  void OnDestroy() override { subs_.Clear(); }
  void OnGameInfoChanged(const GameInfo& info);

 private:
  std::optional<std::pair<GamePhase, PlayPhase>> lastPhase_;
  platform::SubscriptionSet subs_;
};

// Hides its canvas group while the on-screen keyboard is up, unless the part holds the text
// focus itself (its safe-area controller says so) and is not told to hide even then.
class HideWhenKeyboardUp final : public UIController {
 public:
  platform::Ref<platform::CanvasGroup> canvasGroup;
  platform::Ref<SafeAreaController> safeAreaController;
  bool hideEvenIfIAmFocused = false;

  void Start() override;
  void OnDestroy() override { subs_.Clear(); }
  void HandleOnKeyboardOpenChanged(bool open);

 private:
  platform::SubscriptionSet subs_;
};
