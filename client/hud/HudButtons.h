#pragma once
// Small components on the HUD's buttons: the hotkey that presses a HUD button (Control + Shift +
// the bound key) and its tooltip text, the host's start button, the game options button's
// badge, the local player's portrait, a chat open-and-close button, the options menu opener and
// a button that stays visibly pressed.

#include <memory>
#include <string>

#include "client/shell/input/InputLayer.h"
#include "client/shell/input/InputService.h"
#include "client/ui/UIController.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiElements.h"
#include "rules/observations/GameObservations.h"

class FWK_Button;
class FWK_InputField;
class GameOptions;
class HostOptions;
class MentionsProvider;
class TooltipTrigger;
namespace platform {
class Animator;
}

class HudHotkeyButton final : public UIController, public IInputMask {
 public:
  platform::Ref<FWK_Button> fwkButton;
  platform::Ref<platform::Button> button;
  InputService::HotKeyType hotkeyType = InputService::HotKeyType::NONE;
  platform::Ref<TooltipTrigger> optionalTooltip;
  std::string optionalLocalizationKey;
  platform::Event<> eventCallback;

  void Start() override;
  void Update() override;
  void OnDestroy() override { subs_.Clear(); }

  void HandleOnHotKeyChanged();
  // Presses the button when its key went down this frame with Control and Shift held, while
  // the button is interactable and no claim blocks the HUD's layer.
  void CheckHotkey();
  void ButtonCallback() { eventCallback.Raise(); }

  InputLayer GetInputLayer() const override { return InputLayer::UI; }
  InputLayer GetBlockedLayersMask() const override { return InputLayer::NONE; }

 private:
  bool started_ = false;
  platform::SubscriptionSet subs_;
};

// The host's start button: asks the game server to start the game.
class HudHostStartButton final : public UIController {
 public:
  void StartGame();
};

// The badge on the game options button: on at every host-option change made while the options
// panel is closed, off once the game leaves the lobby.
class HudGameOptionsButtonController final : public platform::Component {
 public:
  platform::Ref<GameOptions> gameOptions;

  void Start() override;
  void OnDestroy() override { subs_.Clear(); }

  void HandleOnHostOptionsChanged();
  void HandleOnGameInfoChanged(const GameInfo& info);
  void DisableNotificationBadge();

 private:
  platform::Animator* BadgeAnimator() const;
  platform::SubscriptionSet subs_;
};

// The local player's portrait, set again whenever the own record or the player mentions change.
class HudPortraitController final : public platform::Component {
 public:
  platform::Ref<platform::Image> image;
  platform::Ref<MentionsProvider> mentionsProvider;

  void Start() override;
  void OnDestroy() override { subs_.Clear(); }

  void SetPortrait();
  void HandlePlayerChanged(int32_t position);
  void HandleOnPlayersUpdated(int32_t position) { HandlePlayerChanged(position); }

 private:
  platform::SubscriptionSet subs_;
};

// A button that opens and closes a chat panel; its attention marker is the animator's "State".
class HudChatButton final : public platform::Component {
 public:
  enum class HudChatButtonType : int32_t { Lobby = 0, Game = 1 };

  platform::Ref<FWK_InputField> inputField;
  HudChatButtonType hudChatButtonType = HudChatButtonType::Lobby;
  platform::Ref<platform::GameObject> ChatPanel;

  void Start() override { CloseChatPanel(); }

  void CloseChatPanel();
  bool IsOpen() const;
  // Opens the panel and puts the caret in its field once the frame has drawn it.
  void OpenChatPanel();
  void SetDingle(bool enabled);
  static bool IsNight();
  static bool IsLobby();
  static bool IsRoamingAndIAmDead() { return false; }
  bool ShouldBeActive() const;

 private:
  platform::Routine FocusInputAtEndOfFrame();
  platform::RoutineHandle focus_;
};

// Opens the options menu on the close key (Escape) when no claim blocks the game's layer.
class HudOptionMenu final : public platform::Component, public IInputMask {
 public:
  platform::Ref<platform::GameObject> optionsMenu;

  void Update() override;
  void OpenMenu();
  void CloseMenu();

  InputLayer GetInputLayer() const override { return InputLayer::GAME; }
  InputLayer GetBlockedLayersMask() const override { return InputLayer::NONE; }
};

// Keeps a plain button whose transition plays animation triggers looking pressed: while
// pressed the button plays `pressedTriggers` in place of its own.
class ButtonPressedTriggers final : public platform::Component {
 public:
  platform::AnimationTriggers originalTriggers;
  platform::AnimationTriggers pressedTriggers;
  platform::Event<bool> OnPressed;
  bool pressed = false;

  void Awake() override;
  // Follows an edit of `pressed` made from outside.
  void OnValidate();

  void Press();
  void Unpress();
  void Toggle();
  void SetPressed(bool isPressed);
  bool IsPressed() const { return _pressed; }

 private:
  void Apply(const platform::AnimationTriggers& triggers, bool nowPressed);
  platform::Ref<platform::Button> button_;
  bool _pressed = false;
};
