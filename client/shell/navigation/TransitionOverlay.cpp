#include "client/shell/navigation/TransitionOverlay.h"

#include "client/shell/ApplicationController.h"
#include "client/shell/HomeLocalizationService.h"
#include "client/shell/HomeServices.h"
#include "client/shell/NavigationController.h"
#include "client/shell/Service.h"
#include "client/shell/TextKeys.h"
#include "client/shell/account/HomeUserService.h"
#include "client/shell/audio/HomeAudioService.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace {

void HomeLog(const std::string& text) {
  if (ILogger* log = Service::Home().LoggingService().logger) log->Log(text);
}

HomeLocalizationService* ReadyLocalization() {
  if (!Service::Exists() || !Service::Home().HasLocalizationService()) return nullptr;
  HomeLocalizationService& l10n = Service::Home().LocalizationService();
  return l10n.IsReady() ? &l10n : nullptr;
}

std::string L10n(std::string_view key) {
  HomeLocalizationService* l10n = ReadyLocalization();
  return l10n ? l10n->GetLocalizedString(key) : std::string(key);
}

}  // namespace

void OverlayCountdown::Tick(double seconds) {
  if (!running_) return;
  remaining_ -= static_cast<float>(seconds);
  if (remaining_ > 0) return;
  remaining_ = 0;
  running_ = false;
  OnCountdownComplete.Raise();
}

// ---- TransitionOverlayController ----

void TransitionOverlayController::EnableTransitionOverlay(bool enabled, bool showBackgroundTexture, const std::string& messageOverride) {
  if (!enabled) {
    RemoveTimerListeners();
    NormalTransitionContainer = false;
    EnableCutoutTransitionOverlay(CutoutTransitionType::NONE, messageOverride);
    return;
  }
  LogoutButtonGO = false;
  // Before the string tables are there, the label keeps the text it has.
  if (ReadyLocalization()) TransitionLabel.text = messageOverride.empty() ? L10n("GUI_PLEASE_WAIT") : messageOverride;
  BackgroundTextureGO = showBackgroundTexture;
  TransitionLabel.alignment = showBackgroundTexture ? LabelAlignment::MiddleRight : LabelAlignment::MiddleCenter;
  InitializeTipText();
  InitializeTimerForCountdownToWarning();
  HomeLog("Showing Transition Overlay screen. Timeout timer set for 20 seconds.");
  NormalTransitionContainer = true;
}

void TransitionOverlayController::InitializeTipText() {
  std::vector<std::string> keys;
  if (HomeLocalizationService* l10n = ReadyLocalization())
    for (int i = 1;; ++i) {
      std::string key = TextKeys::Numbered(TextKeys::kLoadingTip, i);
      if (!l10n->StringExists(key)) break;
      keys.push_back(std::move(key));
    }
  bool set = false;
  if (!keys.empty()) {
    std::uniform_int_distribution<size_t> pick(0, keys.size() - 1);
    TipText.text = L10n(keys[pick(random)]);
    set = true;
  }
  TipText.visible = set;
}

void TransitionOverlayController::InitializeTimerForCountdownToWarning() {
  LogoutTimer.SetTimer(SECONDS_UNTIL_SHOW_LOGOUT);
  countdownListeners_.push_back(LogoutTimer.OnCountdownComplete.Subscribe([this] { HandleOnCountdownComplete(); }));
}

void TransitionOverlayController::RemoveTimerListeners() { countdownListeners_.clear(); }

void TransitionOverlayController::EnableCutoutTransitionOverlay(CutoutTransitionType state, const std::string& overrideMessage) {
  CutoutTransitionContainer = true;
  if (CutoutTransitionAnimator.currentState != static_cast<int32_t>(state)) CutoutTransitionAnimator.SetState(static_cast<int32_t>(state));
  TipText.visible = false;
  InitializeJoinText(state, overrideMessage);
}

void TransitionOverlayController::InitializeJoinText(CutoutTransitionType state, const std::string& overrideMessage) {
  if (static_cast<int32_t>(state) > 0) {
    JoinText.text = overrideMessage.empty() ? L10n(TextKeys::Numbered(TextKeys::kLoadingCutout, static_cast<int32_t>(state))) : overrideMessage;
    JoinText.visible = true;
  } else {
    JoinText.visible = false;
  }
}

void TransitionOverlayController::HandleOnCountdownComplete() {
  HomeLog("The show logout countdown is complete.");
  if (!gameObject()->activeInHierarchy() || !gameObject()->activeSelf()) return;
  HomeLog("Showing Force Logout button.");
  LogoutButtonGO = true;
  ApplicationController* context = ApplicationController::ApplicationContext.Get();
  const bool home = context && context->navigationController && context->navigationController->IsSceneLoaded(SceneType::HOME);
  TransitionLabel.alignment = home ? LabelAlignment::MiddleRight : LabelAlignment::MiddleCenter;
  TransitionLabel.text = "<size=40%>" + L10n("GUI_EXCESSIVE_TRANSITION_TIME") + "</size>";
}

void TransitionOverlayController::HandleOnClickForceLogout() {
  HomeLog("User clicked Force Logout button.");
  HomeServices& home = Service::Home();
  home.AudioService().PlaySound("Audio/UI/ClickSound.wav");
  home.ApplicationService().LoginMessageDescription.clear();
  home.ApplicationService().LoginMessagel10nKey.clear();
  const std::string description = "User is forcing logout from Transition Overlay.";
  HomeLog(description);
  ApplicationController::FileAutoBugReport(Home::Shared::Enums::DisconnectErrorReason::UnexpectedError,
                                           home.UserService().UserInfo().AccountName, description,
                                           "TransitionOverlayController.HandleOnClickForceLogout");
  if (ApplicationController* context = ApplicationController::ApplicationContext.Get())
    if (context->navigationController) context->navigationController->ReloadLoginScene();
}

void TransitionOverlayController::Update() { LogoutTimer.Tick(platform::Time::unscaledDeltaTime()); }

void TransitionOverlayController::OnDisable() { RemoveTimerListeners(); }

// ---- SceneChangeUiBlackout ----

void SceneChangeUiBlackout::Start() {
  pleaseWaitText.text = L10n("GUI_LOADING_SCENE");
  behavior = Behavior::Hidden;
  SetAnimatorState();
  backgroundImage = platform::Color{0, 0, 0, 0.5f};
}

void SceneChangeUiBlackout::SetBehavior(Behavior b) {
  if (static_cast<int32_t>(b) > 3 || static_cast<int32_t>(b) < 0) return;
  if (b == Behavior::Showing || b == Behavior::Hiding) pctDone = 0;
  behavior = b;
  SetAnimatorState();
}

void SceneChangeUiBlackout::ShowInstantly() {
  behavior = Behavior::Shown;
  SetAnimatorState();
}

void SceneChangeUiBlackout::HideInstantly() {
  behavior = Behavior::Hidden;
  SetAnimatorState();
}

void SceneChangeUiBlackout::Update() {
  if (behavior != Behavior::Showing && behavior != Behavior::Hiding) return;
  pctDone += 2.0f * static_cast<float>(platform::Time::deltaTime());
  if (pctDone <= 1) return;
  behavior = behavior == Behavior::Showing ? Behavior::Shown : Behavior::Hiding == behavior ? Behavior::Hidden : behavior;
  SetAnimatorState();
}
