/*
 * Runs the full-screen transition overlay and, separately, the preview scenes' blackout panel. The
 * Enable methods record which face shows and with what text, and Update then moves the drawn fade
 * towards that state frame by frame. Showing the normal face also starts a countdown; when it
 * ends, the label changes to an overdue message and the Force Logout button is offered, whose
 * click files a report and reloads the login scene.
 */
#include "client/shell/navigation/TransitionOverlay.h"

#include <algorithm>

#include "client/shell/ApplicationController.h"
#include "client/shell/HomeLocalizationService.h"
#include "client/shell/HomeServices.h"
#include "client/shell/NavigationController.h"
#include "client/shell/Service.h"
#include "client/shell/TextKeys.h"
#include "client/shell/account/HomeUserService.h"
#include "client/shell/audio/HomeAudioService.h"
#include "client/shell/audio/Sounds.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace {

void HomeLog(const std::string& text) {
  if (ILogger* log = Service::Home().LoggingService().logger) log->Log(text);
}

// The tests run in this order because each accessor is used only after the check before it. Null
// means that texts cannot be looked up yet.
HomeLocalizationService* ReadyLocalization() {
  if (!Service::Exists() || !Service::Home().HasLocalizationService()) return nullptr;
  HomeLocalizationService& l10n = Service::Home().LocalizationService();
  return l10n.IsReady() ? &l10n : nullptr;
}

// Without string tables the key itself is returned, so a caller that must not show raw keys has to
// test ReadyLocalization first.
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
  // Stopped before the event is raised, so a listener may call SetTimer again and the new
  // countdown keeps running.
  running_ = false;
  OnCountdownComplete.Raise();
}

// ---- TransitionOverlayController ----

void TransitionOverlayController::EnableTransitionOverlay(bool enabled, bool showBackgroundTexture, const std::string& messageOverride) {
  // Hiding clears both faces. The countdown itself runs on, but its listeners are gone, and the
  // next showing sets it anew. The message is unused here, since NONE only hides the join text.
  if (!enabled) {
    RemoveTimerListeners();
    NormalTransitionContainer = false;
    EnableCutoutTransitionOverlay(CutoutTransitionType::NONE, messageOverride);
    return;
  }
  // Takes back the button that an earlier, overdue showing may have left on; it returns only when
  // the new countdown ends.
  LogoutButtonGO = false;
  // Before the string tables are there, the label keeps the text it has.
  if (ReadyLocalization()) TransitionLabel.text = messageOverride.empty() ? L10n("GUI_PLEASE_WAIT") : messageOverride;
  BackgroundTextureGO = showBackgroundTexture;
  TransitionLabel.alignment = showBackgroundTexture ? LabelAlignment::MiddleRight : LabelAlignment::MiddleCenter;
  // Makes the tip visible again if the cut-out face had hidden it. In the opposite order, a
  // cut-out call after this one hides the tip.
  InitializeTipText();
  InitializeTimerForCountdownToWarning();
  HomeLog("Showing Transition Overlay screen. Timeout timer set for 20 seconds.");
  NormalTransitionContainer = true;
}

void TransitionOverlayController::InitializeTipText() {
  std::vector<std::string> keys;
  // Tips must be numbered from 1 without gaps, because the search stops at the first missing key:
  // with 1, 2 and 4 present, only 1 and 2 can be picked.
  if (HomeLocalizationService* l10n = ReadyLocalization())
    for (int i = 1;; ++i) {
      std::string key = TextKeys::Numbered(TextKeys::kLoadingTip, i);
      if (!l10n->StringExists(key)) break;
      keys.push_back(std::move(key));
    }
  bool set = false;
  if (!keys.empty()) {
    // Both bounds are inclusive. On an empty list, size() - 1 would wrap round to a huge index,
    // hence the test above.
    std::uniform_int_distribution<size_t> pick(0, keys.size() - 1);
    TipText.text = L10n(keys[pick(random)]);
    set = true;
  }
  TipText.visible = set;
}

void TransitionOverlayController::InitializeTimerForCountdownToWarning() {
  // Each call restarts the full wait and adds another listener. After two showings the handler
  // runs twice, which repeats its log lines but leaves the same state.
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
  // The enum value picks the text: RANKED looks up the cut-out key numbered 10. Unlike the normal
  // label, this one shows the raw key if the string tables are not ready.
  if (static_cast<int32_t>(state) > 0) {
    JoinText.text = overrideMessage.empty() ? L10n(TextKeys::Numbered(TextKeys::kLoadingCutout, static_cast<int32_t>(state))) : overrideMessage;
    JoinText.visible = true;
  } else {
    JoinText.visible = false;
  }
}

void TransitionOverlayController::HandleOnCountdownComplete() {
  HomeLog("The show logout countdown is complete.");
  // The button is not offered on an inactive overlay, and this countdown does not fire again by
  // itself.
  if (!gameObject()->activeInHierarchy() || !gameObject()->activeSelf()) return;
  HomeLog("Showing Force Logout button.");
  LogoutButtonGO = true;
  ApplicationController* context = ApplicationController::ApplicationContext.Get();
  const bool home = context && context->navigationController && context->navigationController->IsSceneLoaded(SceneType::HOME);
  TransitionLabel.alignment = home ? LabelAlignment::MiddleRight : LabelAlignment::MiddleCenter;
  // Replaces the waiting message until the next EnableTransitionOverlay call writes the label
  // again.
  TransitionLabel.text = "<size=40%>" + L10n("GUI_EXCESSIVE_TRANSITION_TIME") + "</size>";
}

void TransitionOverlayController::HandleOnClickForceLogout() {
  HomeLog("User clicked Force Logout button.");
  HomeServices& home = Service::Home();
  home.AudioService().PlaySound(Sounds::CLICK1);
  // Both login message fields are emptied before the login scene is reloaded, so no earlier text
  // is left in them.
  home.ApplicationService().LoginMessageDescription.clear();
  home.ApplicationService().LoginMessagel10nKey.clear();
  const std::string description = "User is forcing logout from Transition Overlay.";
  HomeLog(description);
  ApplicationController::FileAutoBugReport(Home::Shared::Enums::DisconnectErrorReason::UnexpectedError,
                                           home.UserService().UserInfo().AccountName, description,
                                           "TransitionOverlayController.HandleOnClickForceLogout");
  // Without a controller or its navigation, the click is still logged and reported, but no scene
  // changes.
  if (ApplicationController* context = ApplicationController::ApplicationContext.Get())
    if (context->navigationController) context->navigationController->ReloadLoginScene();
}

void TransitionOverlayController::Awake() { BuildFade(); }

void TransitionOverlayController::BuildFade() {
  platform::GameObject& root = platform::GameObject::Create("TransitionFade", *transform());
  auto* rect = root.AddComponent<platform::RectTransform>();
  rect->SetSizeDelta({1600, 1200});
  auto* canvas = root.AddComponent<platform::Canvas>();
  canvas->SetSortingOrder(FadeSortingOrder);
  auto* scaler = root.AddComponent<platform::CanvasScaler>();
  scaler->SetUiScaleMode(platform::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetReferenceResolution({1600, 1200});
  scaler->SetMatchWidthOrHeight(0.5f);
  fadeGroup = root.AddComponent<platform::CanvasGroup>();

  platform::GameObject& image = platform::GameObject::Create("Fade", *root.transform());
  auto* imageRect = image.AddComponent<platform::RectTransform>();
  // Stretched anchors with zero offsets make the image cover its whole parent at any screen shape.
  imageRect->SetAnchorPreset(platform::AnchorPresets::StretchAll);
  imageRect->SetOffsetMin({0, 0});
  imageRect->SetOffsetMax({0, 0});
  fadeImage = image.AddComponent<platform::Image>();
  fadeImage->SetColor({0.04f, 0.04f, 0.06f, 1});

  platform::GameObject& label = platform::GameObject::Create("Label", *root.transform());
  label.AddComponent<platform::RectTransform>()->SetSizeDelta({1200, 80});
  fadeLabel = label.AddComponent<platform::TextLabel>();
  fadeLabel->SetColor({0.95f, 0.95f, 0.95f, 1});
  fadeLabel->SetAlignment(platform::TextAnchor::MiddleCenter);
  // Applies alpha 0 at once, so the new canvas neither covers the screen nor takes the pointer
  // before the first Update.
  StepFade(0);
}

float TransitionOverlayController::FadeTarget() const {
  // The container flag alone is not enough: hiding also goes through
  // EnableCutoutTransitionOverlay, which sets it to true. A state other than 0 is what marks a
  // cut-out as showing.
  const bool cutout = CutoutTransitionContainer && CutoutTransitionAnimator.currentState != 0;
  return NormalTransitionContainer || cutout ? 1.0f : 0.0f;
}

void TransitionOverlayController::StepFade(double seconds) {
  const float target = FadeTarget();
  const float step = static_cast<float>(seconds) / FadeSeconds;
  // Moves linearly and stops at the target. A frame of 0.05 s gives a step of 0.2, so a full fade
  // takes five such frames; a reversal midway continues from the current alpha.
  fadeAlpha_ = target > fadeAlpha_ ? std::min(target, fadeAlpha_ + step) : std::max(target, fadeAlpha_ - step);
  if (platform::CanvasGroup* group = fadeGroup.Get()) {
    group->SetAlpha(fadeAlpha_);
    // The pointer stays blocked through the whole fade-out, until alpha is exactly 0.
    group->SetBlocksRaycasts(fadeAlpha_ > 0);
    group->SetInteractable(fadeAlpha_ > 0);
  }
  if (platform::TextLabel* label = fadeLabel.Get()) {
    // The normal label wins when both faces show. After a hide neither condition holds, so the
    // text vanishes at once while the image is still fading.
    const std::string& text = NormalTransitionContainer && TransitionLabel.visible ? TransitionLabel.text
                              : JoinText.visible                                  ? JoinText.text
                                                                                  : std::string();
    if (label->text() != text) label->SetText(text);
  }
}

void TransitionOverlayController::Update() {
  // Unscaled time keeps the countdown and the fade going while game time is paused. Ticking first
  // lets the overdue message reach the drawn label in the same frame.
  const double seconds = platform::Time::unscaledDeltaTime();
  LogoutTimer.Tick(seconds);
  StepFade(seconds);
}

// An overlay that is disabled and enabled again does not offer the logout button until it is shown
// anew.
void TransitionOverlayController::OnDisable() { RemoveTimerListeners(); }

// ---- SceneChangeUiBlackout ----

void SceneChangeUiBlackout::Start() {
  pleaseWaitText.text = L10n("GUI_LOADING_SCENE");
  behavior = Behavior::Hidden;
  SetAnimatorState();
  backgroundImage = platform::Color{0, 0, 0, 0.5f};
}

void SceneChangeUiBlackout::SetBehavior(Behavior b) {
  // An enum value cast from an integer can lie outside the four states; such a call changes
  // nothing.
  if (static_cast<int32_t>(b) > 3 || static_cast<int32_t>(b) < 0) return;
  // Each fade starts from zero, even when it interrupts the opposite one, so turning back midway
  // still takes the full time.
  if (b == Behavior::Showing || b == Behavior::Hiding) pctDone = 0;
  behavior = b;
  SetAnimatorState();
}

void SceneChangeUiBlackout::ShowInstantly() {
  // pctDone may keep an old value here: Update ignores it outside a fade, and SetBehavior resets
  // it before the next one.
  behavior = Behavior::Shown;
  SetAnimatorState();
}

void SceneChangeUiBlackout::HideInstantly() {
  behavior = Behavior::Hidden;
  SetAnimatorState();
}

void SceneChangeUiBlackout::Update() {
  if (behavior != Behavior::Showing && behavior != Behavior::Hiding) return;
  // Uses scaled time, so this fade halts when game time does. Progress must exceed 1: frames of
  // 0.125 s add 0.25 each, reach exactly 1 on the fourth and finish on the fifth.
  pctDone += 2.0f * static_cast<float>(platform::Time::deltaTime());
  if (pctDone <= 1) return;
  behavior = behavior == Behavior::Showing ? Behavior::Shown : Behavior::Hiding == behavior ? Behavior::Hidden : behavior;
  SetAnimatorState();
}
