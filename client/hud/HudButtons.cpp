/*
 * Connects the HUD's buttons to the running game. Some components subscribe in Start to input,
 * host option, observation or mention events and refresh a tooltip, badge or portrait from the
 * handlers; the hotkey and the options menu poll the input service in Update instead. The
 * simulation is fetched through HudGame at the moment of use, and without one the step is skipped.
 * Badge and chat marker are both the animator's integer "State", 1 for on and 0 for off.
 */
#include "client/hud/HudButtons.h"

#include "client/game/GameObservations.h"
#include "client/game/GameSimulation.h"
#include "client/hud/GameOptionsController.h"
#include "client/hud/HudGame.h"
#include "client/shell/input/InputService.h"
#include "client/ui/FWK_Button.h"
#include "client/ui/FWK_InputField.h"
#include "client/ui/MentionsProvider.h"
#include "client/ui/Tooltips.h"
#include "platform/core/PlatformLog.h"
#include "platform/input/InputSource.h"
#include "platform/ui/Animator.h"

void HudHotkeyButton::Start() {
  // Either kind of button is enough. With neither, started_ stays false and Update never polls the
  // key.
  if (!button && !fwkButton) {
    platform::PlatformLog(platform::LogLevel::Warning, "HotKeyButton is null.");
    return;
  }
  started_ = true;
  if (optionalTooltip && !optionalLocalizationKey.empty() && HudGame().HasHome()) {
    // Writes the text once now, because the subscription below only reports later rebindings.
    HandleOnHotKeyChanged();
    subs_ += HudGame().Input().RecentlyChangedHotKey.OnChanged.Subscribe(
        [this](InputService::HotKeyType) { HandleOnHotKeyChanged(); });
  }
}

void HudHotkeyButton::HandleOnHotKeyChanged() {
  TooltipTrigger* tooltip = optionalTooltip.Get();
  // Start's conditions are tested again because this also runs from the event, long after Start.
  if (tooltip == nullptr || optionalLocalizationKey.empty() || !HudGame().HasHome()) return;
  // If the localized text is "Chat" and the key label "C", the tooltip shows "Chat" and under it,
  // at 80% size, "(Shft+Ctrl+C)".
  tooltip->NonLocalizedString = l10n(optionalLocalizationKey) + "\n<size=80%>(Shft+Ctrl+" +
                                HudGame().Input().GetKeyLabel(hotkeyType, true) + ")";
}

void HudHotkeyButton::Update() {
  if (started_ && (button || fwkButton)) CheckHotkey();
}

void HudHotkeyButton::CheckHotkey() {
  platform::Button* plain = button.Get();
  FWK_Button* sticky = fwkButton.Get();
  if (plain == nullptr && sticky == nullptr) {
    platform::PlatformLog(platform::LogLevel::Warning, "HotKeyButton is null.");
    return;
  }
  // The plain button decides when both are set; the check above guarantees that the other one
  // exists when it is null.
  const bool interactable = plain ? plain->interactable() : sticky->IsInteractable();
  if (!interactable || !HudGame().HasHome()) return;
  // Passing this component lets the input service weigh the key against its layer. The key must go
  // down while the modifiers are already held: pressing it first and adding Control and Shift
  // afterwards raises nothing.
  if (!HudGame().Input().GetKeyDown(hotkeyType, this)) return;
  const auto& input = platform::input::CurrentInput();
  using platform::input::KeyCode;
  const bool control = input.GetKey(KeyCode::LeftControl) || input.GetKey(KeyCode::RightControl);
  const bool shift = input.GetKey(KeyCode::LeftShift) || input.GetKey(KeyCode::RightShift);
  if (control && shift) eventCallback.Raise();
}

// ---- HudHostStartButton -----------------------------------------------------------------

void HudHostStartButton::StartGame() {
  if (GameSimulation* sim = HudGame().Game().GetCurrentGameSim()) sim->HostStart();
}

// ---- HudGameOptionsButtonController -----------------------------------------------------

void HudGameOptionsButtonController::Start() {
  GameSimulation* sim = HudGame().Game().GetCurrentGameSim();
  if (sim == nullptr) return;
  subs_ += sim->hostOptions.OnChanged.Subscribe([this](const std::shared_ptr<HostOptions>&) { HandleOnHostOptionsChanged(); });
  // Tested apart from the simulation, since a simulation can be there without observations.
  if (sim->observations)
    subs_ += sim->observations->gameInfo.OnDataChanged.Subscribe([this](const std::shared_ptr<GameInfo>& info) {
      // The handler takes a reference, so a null record has to stop here.
      if (info) HandleOnGameInfoChanged(*info);
    });
}

platform::Animator* HudGameOptionsButtonController::BadgeAnimator() const {
  return gameObject()->GetComponent<platform::Animator>();
}

void HudGameOptionsButtonController::HandleOnHostOptionsChanged() {
  // The player looking at the options sees the change already.
  if (const GameOptions* options = gameOptions.Get(); options && options->IsGameOptionsPanelOpen()) return;
  // Several changes in a row write the same 1, so the badge is simply on and does not count them.
  if (platform::Animator* animator = BadgeAnimator()) animator->SetInteger("State", 1);
}

void HudGameOptionsButtonController::HandleOnGameInfoChanged(const GameInfo& info) {
  // Runs for each game info that arrives outside the lobby; clearing a badge that is already off
  // just writes 0 again.
  if (info.gamePhase != GamePhase::LOBBY && gameObject()->activeSelf()) DisableNotificationBadge();
}

void HudGameOptionsButtonController::DisableNotificationBadge() {
  if (platform::Animator* animator = BadgeAnimator()) animator->SetInteger("State", 0);
}

// ---- HudPortraitController --------------------------------------------------------------

void HudPortraitController::Start() {
  // Shows what is known now instead of waiting for the first event.
  SetPortrait();
  if (GameSimulation* sim = HudGame().Game().GetCurrentGameSim(); sim && sim->observations)
    subs_ += sim->observations->myDiscussionPlayer.OnDataChanged.Subscribe(
        [this](const std::shared_ptr<DiscussionPlayerState>& state) {
          if (state) HandlePlayerChanged(state->position);
        });
  if (MentionsProvider* mentions = mentionsProvider.Get()) {
    subs_ += mentions->OnPlayersUpdated.Subscribe([this](int32_t position) { HandleOnPlayersUpdated(position); });
    // Built after subscribing, so an update raised during the build already reaches the handler.
    mentions->Build(RebuildMentionTypesFlag::PLAYERS);
  }
}

void HudPortraitController::SetPortrait() {
  const GameView game = HudGame().Game();
  const GameSimulation* sim = game.GetCurrentGameSim();
  platform::Image* shown = image.Get();
  if (sim == nullptr || shown == nullptr) return;
  const int32_t me = game.GetMyPosition();
  const std::string headshot = sim->GetPlayerHeadshot(me);
  // An empty headshot name leaves the current sprite in place.
  if (!headshot.empty()) shown->SetSprite(platform::Sprite::Create(headshot, {96, 96}));
  platform::PlatformLog(platform::LogLevel::Info, "Set portrait for player " + std::to_string(me) + ".");
}

void HudPortraitController::HandlePlayerChanged(int32_t position) {
  // Both event sources end here, and updates about other players' positions are dropped.
  if (HudGame().Game().CheckIfThisIsMe(position)) SetPortrait();
}

// ---- HudChatButton ----------------------------------------------------------------------

void HudChatButton::CloseChatPanel() {
  if (platform::GameObject* panel = ChatPanel.Get()) panel->SetActive(false);
}

bool HudChatButton::IsOpen() const {
  const platform::GameObject* panel = ChatPanel.Get();
  return panel != nullptr && panel->activeSelf();
}

void HudChatButton::OpenChatPanel() {
  if (platform::GameObject* panel = ChatPanel.Get()) panel->SetActive(true);
  SetDingle(false);
  // Opening twice within one frame would otherwise leave two routines waiting to move the caret.
  if (focus_.IsRunning()) StopRoutine(focus_);
  focus_ = StartRoutine(FocusInputAtEndOfFrame());
}

platform::Routine HudChatButton::FocusInputAtEndOfFrame() {
  // The field takes the caret only once the panel has been laid out and drawn.
  co_await platform::EndOfFrame{};
  // Looked up after the wait, not before it, because the field may have gone in the meantime.
  if (FWK_InputField* field = inputField.Get()) {
    field->Select();
    field->ActivateInputField();
  }
}

void HudChatButton::SetDingle(bool enabled) {
  // While the button is hidden the request is dropped, not stored for later.
  if (!gameObject()->activeInHierarchy()) return;
  if (platform::Animator* animator = gameObject()->GetComponent<platform::Animator>())
    animator->SetInteger("State", enabled ? 1 : 0);
}

bool HudChatButton::IsNight() {
  const GameView game = HudGame().Game();
  return game.IsGamePhasePlay() && game.IsNight();
}
bool HudChatButton::IsLobby() { return HudGame().Game().IsLobbyPhase(); }
bool HudChatButton::ShouldBeActive() const { return hudChatButtonType == HudChatButtonType::Lobby && IsLobby(); }

// ---- HudOptionMenu ----------------------------------------------------------------------

void HudOptionMenu::Update() {
  // The component's GAME layer counts here: a mask that blocks all layers, like that of the open
  // debug console, keeps the key from opening the menu.
  if (!HudGame().HasHome() || !HudGame().Input().GetKeyDown(InputService::HotKeyType::CLOSE, this)) return;
  OpenMenu();
}

void HudOptionMenu::OpenMenu() {
  if (platform::GameObject* menu = optionsMenu.Get()) menu->SetActive(true);
}

void HudOptionMenu::CloseMenu() {
  if (platform::GameObject* menu = optionsMenu.Get()) menu->SetActive(false);
}

// ---- ButtonPressedTriggers --------------------------------------------------------------

namespace {

std::string_view TransitionName(platform::Selectable::Transition transition) {
  // Without a default label a compiler can warn about an unhandled transition; values outside the
  // enum reach "Unknown".
  switch (transition) {
    case platform::Selectable::Transition::None: return "None";
    case platform::Selectable::Transition::ColorTint: return "ColorTint";
    case platform::Selectable::Transition::SpriteSwap: return "SpriteSwap";
    case platform::Selectable::Transition::Animation: return "Animation";
  }
  return "Unknown";
}

}  // namespace

// Keeps the button's own triggers before a press replaces them, since Unpress restores them from
// this copy.
void ButtonPressedTriggers::Awake() {
  button_ = gameObject()->GetComponent<platform::Button>();
  platform::Button* plain = button_.Get();
  if (plain == nullptr) return;
  if (plain->transition() == platform::Selectable::Transition::Animation)
    originalTriggers = plain->animationTriggers();
  else
    platform::PlatformLog(platform::LogLevel::Warning, "ButtonToggler should be used with animation transitions, not " +
                                                           std::string(TransitionName(plain->transition())));
}

void ButtonPressedTriggers::OnValidate() {
  // `pressed` is the editable wish and `_pressed` the applied state. Setting `pressed` to true
  // while `_pressed` is false makes Toggle call Press, which brings both to true.
  if (pressed != _pressed) Toggle();
}

void ButtonPressedTriggers::Apply(const platform::AnimationTriggers& triggers, bool nowPressed) {
  // Both flags change before the event, so a listener that asks IsPressed gets the new state. The
  // event is raised even when there is no button to animate.
  pressed = _pressed = nowPressed;
  OnPressed.Raise(nowPressed);
  platform::Button* plain = button_.Get();
  if (plain == nullptr) return;
  plain->SetAnimationTriggers(triggers);
  if (platform::Animator* animator = plain->gameObject()->GetComponent<platform::Animator>()) {
    // Clears triggers still waiting in the animator, so that an older one cannot fire after the
    // one set next.
    animator->ResetAllTriggers();
    animator->SetTrigger(nowPressed ? triggers.pressedTrigger : triggers.normalTrigger);
  }
}

// Press and Unpress do not look at the current state, so a repeated Press raises OnPressed again.
// SetPressed is the call that does nothing when the state already matches.
void ButtonPressedTriggers::Press() { Apply(pressedTriggers, true); }
void ButtonPressedTriggers::Unpress() { Apply(originalTriggers, false); }
void ButtonPressedTriggers::Toggle() { _pressed ? Unpress() : Press(); }
void ButtonPressedTriggers::SetPressed(bool isPressed) {
  if (isPressed != _pressed) Toggle();
}
