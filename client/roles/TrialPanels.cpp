/*
 * Drives the trial screen: the judgment buttons, the defendant's speech bubbles and the executed
 * player's last will. Controllers subscribe to the current game simulation and redraw when its
 * phase, trial data or chat status changes. A judgment tap goes the other way, changing the local
 * vote first and then sending it to the simulation. The trial panel moves each speech bubble
 * through typing, submitted and expired, and holds references only to the first two. The last will
 * runs as a timed routine on the shared service runner, so the panel has to stop it itself.
 */
#include "client/roles/TrialPanels.h"

#include <algorithm>
#include <cctype>

#include "client/game/GameObservations.h"
#include "client/game/ProfanityFilterService.h"
#include "client/game/NoteRules.h"
#include "client/roles/JudgmentRules.h"
#include "client/roles/RolesGame.h"
#include "client/roles/TrialRules.h"
#include "client/shell/HomeLocalizationService.h"
#include "client/shell/TwitchService.h"
#include "client/shell/account/HomeUserService.h"
#include "foundation/extensions/EngineExtensions.h"
#include "foundation/extensions/ServiceRunner.h"
#include "foundation/extensions/WaitConditions.h"
#include "foundation/settings/UserSettings.h"
#include "rules/observations/ChatAvailability.h"
#include "rules/records/Tuning.h"

namespace {

TrialPhase CurrentTrialPhase() {
  // Having no trial is treated as phase NONE, so callers need no null check of their own.
  const TrialData* trial = RolesGame().Game().GetCurrentTrialData();
  return trial ? trial->trialPhase : TrialPhase::NONE;
}

}  // namespace

// ---- judgment ---------------------------------------------------------------------------------

void HudJudgmentPanelController::Start() {
  if (GameSimulation* sim = RolesGame().Game().GetCurrentGameSim()) {
    subscriptions_ += sim->trialData.OnChanged.Subscribe(
        [this](const std::shared_ptr<TrialData>& data) { HandleTrialDataChanged(*data); });
    subscriptions_ += sim->observations->roleAlteringEffectsObservation.OnDataChanged.Subscribe(
        [this](const auto&) { HandleRoleAlteringEffects(); });
  }
  if (TwitchService* twitch = RolesGame().Twitch())
    subscriptions_ += twitch->JudgementVoteStats.OnChanged.Subscribe(
        [this](const TwitchJudgementVoteStats& stats) { UpdateJudgementVotesUI(stats); });
  ValidateTwitchPanel();
  if (guiltyButton) subscriptions_ += guiltyButton->onClick().Subscribe([this] { OnGuiltyClick(); });
  if (innocentbutton) subscriptions_ += innocentbutton->onClick().Subscribe([this] { OnInnoClick(); });
  // Draws the initial state, so the panel does not have to wait for a first change event.
  UpdateVotingVisuals();
}

bool HudJudgmentPanelController::AmIInsane() const {
  GameSimulation* sim = RolesGame().Game().GetCurrentGameSim();
  // Without a simulation the player counts as sane, so the panel can still be drawn.
  return sim && sim->observations->roleAlteringEffectsObservation.Data->bIsInsane;
}

void HudJudgmentPanelController::OnGuiltyClick() {
  PlaySound(kClickSound);
  // The rule receives the current vote, so the outcome of a tap depends on what was chosen before.
  // Vote may still drop the result if voting is over.
  Vote(JudgmentRules::AfterGuiltyTap(currentVote));
}

void HudJudgmentPanelController::OnInnoClick() {
  PlaySound(kClickSound);
  Vote(JudgmentRules::AfterInnocentTap(currentVote));
}

void HudJudgmentPanelController::Vote(JudgmentVote::JudgmentVoteEnum vote) {
  // A tap that comes after the vote ended changes nothing.
  if (CurrentTrialPhase() != TrialPhase::VOTING) return;
  // The choice is stored and drawn at once, without waiting for an answer, and then sent. The
  // redraw reads currentVote, so it has to be set first.
  currentVote = vote;
  UpdateVotingVisuals();
  if (GameSimulation* sim = RolesGame().Game().GetCurrentGameSim()) sim->SendJudgmentVote(vote);
}

void HudJudgmentPanelController::UpdateLadyJustice() {
  if (ladyJusticeAnimator) ladyJusticeAnimator->SetInteger("State", JudgmentRules::LadyJusticeState(AmIInsane(), currentVote));
  if (ladyJustice) ladyJustice->SetSprite(platform::Sprite::Create(JudgmentRules::LadyJusticeSprite(AmIInsane(), currentVote), {72, 72}));
}

void HudJudgmentPanelController::UpdateVotingButtons() {
  const JudgmentRules::ButtonLook look = JudgmentRules::Buttons(AmIInsane(), currentVote);
  for (auto [button, selected] : {std::pair{guiltyButton.Get(), look.guiltySelected}, {innocentbutton.Get(), look.innocentSelected}}) {
    if (!button) continue;
    // Both buttons are enabled or disabled together, and the selection is then brought in line
    // with currentVote. Select is called only on a button that is not selected yet.
    button->SetInteractable(look.enabled);
    if (selected && !button->selected()) button->Select();
    if (!selected) button->Deselect();
  }
}

void HudJudgmentPanelController::ValidateTwitchPanel() {
  // The viewers' counts come with the streamer link; without one the panel stays off.
  const TwitchService* twitch = RolesGame().Twitch();
  const bool show = twitch && twitch->ShouldShowJudgementTwitchFeed();
  if (_twitchPanel) _twitchPanel->SetActive(show);
}

void HudJudgmentPanelController::UpdateJudgementVotesUI(const TwitchJudgementVoteStats& stats) {
  const auto texts = JudgmentRules::ViewerCountTexts(stats);
  // With no texts to show, the labels keep what they had.
  if (!texts) return;
  // The label order has to match the order of the texts: guilty, innocent, abstain. A label that
  // is not assigned is skipped without shifting the others.
  platform::TextLabel* labels[] = {_guiltyVoteText.Get(), _innocentVoteText.Get(), _abstainVoteText.Get()};
  for (size_t i = 0; i < 3; ++i)
    if (labels[i]) labels[i]->SetText((*texts)[i]);
}

void HudJudgmentPanelController::HandleTrialDataChanged(const TrialData& data) {
  // Keeps a vote from an earlier trial from carrying over into this one. Only the local choice is
  // set here; nothing is sent.
  if (data.trialPhase == TrialPhase::VOTING) currentVote = JudgmentVote::JudgmentVoteEnum::ABSTAIN;
  UpdateVotingVisuals();
  ValidateTwitchPanel();
}

// ---- the speech bubble ------------------------------------------------------------------------

void HudTrialSpeechBubble::SetFlags(bool typing, bool submitted, bool expired) {
  platform::Animator* animator = speechBubbleAnimator.Get();
  if (!animator) return;
  animator->SetBool("Typing", typing);
  animator->SetBool("Submitted", submitted);
  animator->SetBool("Expired", expired);
}

void HudTrialSpeechBubble::Reset() {
  // The flags are cleared before the idle state is played, so that none left set can lead the
  // animator straight out of it again.
  SetFlags(false, false, false);
  if (speechBubbleAnimator) speechBubbleAnimator->Play("Idle");
}

void HudTrialSpeechBubble::SetExpired() {
  SetFlags(false, false, true);
  // From here the bubble removes itself after kExpiredSeconds. The panel can drop its reference
  // and start a new bubble while this one finishes.
  StartRoutine(DestroyIn());
}

void HudTrialSpeechBubble::SetText(const std::string& text) {
  if (speechText) speechText->SetText(text);
}

platform::Routine HudTrialSpeechBubble::DestroyIn() {
  co_await platform::WaitSeconds{kExpiredSeconds};
  platform::Object::Destroy(gameObject());
}

// ---- the trial panel --------------------------------------------------------------------------

void TrialPanel::Start() {
  for (platform::GameObject* indicator : {voiceIndicatorBubbleDefense.Get(), prosVoiceIndicatorBubble.Get()})
    if (indicator) indicator->SetActive(true);
  for (platform::Animator* animator : {voiceBubbleAnimator.Get(), prosVoiceBubbleAnimator.Get()})
    if (animator) animator->SetBool("Voice", false);
  // The will is hidden through its canvas group before its object is activated, so activating it
  // does not bring it into view.
  HideLastWill();
  if (lastWill) lastWill->gameObject()->SetActive(true);
  StartRoutine(StartWhenReady());
}

platform::Routine TrialPanel::StartWhenReady() {
  // The simulation is looked up only after the services are ready. If there is none, the routine
  // ends with the trial elements hidden and no subscriptions made.
  co_await WaitForServiceInitialization{};
  if (trialElements) trialElements->SetActive(false);
  GameSimulation* sim = RolesGame().Game().GetCurrentGameSim();
  if (!sim) co_return;
  subscriptions_ += sim->playPhaseState.OnChanged.Subscribe([this](const PlayPhaseState& s) { HandlePlayPhaseChanged(s); });
  subscriptions_ += sim->trialData.OnChanged.Subscribe(
      [this](const std::shared_ptr<TrialData>& data) { HandleTrialDataChanged(*data); });
  subscriptions_ += sim->chatStatusMessage.OnChanged.Subscribe(
      [this](const std::shared_ptr<ChatStatusMessage>& message) { HandleChatStatusMessageChanged(*message); });
  subscriptions_ += sim->executedPlayerLastWill.Subscribe(
      [this](int32_t position, const std::string& text) { HandleExecutedPlayerLastWill(position, text); });
  // Catches up with a phase that began before the subscriptions existed.
  UpdateHud();
}

void TrialPanel::OnDestroy() {
  subscriptions_.Clear();
  // This routine belongs to the service runner and does not end with the panel. Left running, it
  // would resume after its wait and use a panel that is gone.
  if (lastWillHideRoutine.IsRunning()) ServiceRunner::Instance().StopRoutine(lastWillHideRoutine);
}

bool TrialPanel::ShouldShowTrialElementsUI() const {
  return TrialRules::ShowsTrialElements(RolesGame().Game().GetCurrentPlayPhase(), CurrentTrialPhase());
}

void TrialPanel::UpdateHud() {
  if (trialElements) trialElements->SetActive(ShouldShowTrialElementsUI());
}

void TrialPanel::DestroyBubble(platform::Ref<HudTrialSpeechBubble>& bubble) {
  if (bubble) platform::Object::Destroy(bubble->gameObject());
  // The parameter is a reference to the panel's own field, so clearing it here lets
  // EnsureDefenseTypingBubble make a new bubble later.
  bubble = nullptr;
}

void TrialPanel::HandlePlayPhaseChanged(const PlayPhaseState& state) {
  UpdateHud();
  if (state.playPhase != PlayPhase::TRIAL) return;
  // A new trial starts without the bubbles of the last one.
  DestroyBubble(typingSpeechBubbleDefense);
  DestroyBubble(submittedSpeechBubbleDefense);
}

void TrialPanel::HandleTrialDataChanged(const TrialData& data) {
  UpdateHud();
  if (data.trialPhase == TrialPhase::EXECUTIONER_REVEAL) CloseLastWill();
}

void TrialPanel::EnsureDefenseTypingBubble() {
  // Keeps at most one typing bubble: an existing one is reused, and without a template none is
  // made.
  if (typingSpeechBubbleDefense || !speechBubbleTemplateDefense) return;
  platform::GameObject& original = *speechBubbleTemplateDefense->gameObject();
  platform::GameObject* copy = platform::Templates::InstantiateCopy(original, original.transform()->parent());
  auto* bubble = copy ? copy->GetComponent<HudTrialSpeechBubble>() : nullptr;
  if (!bubble) return;
  copy->SetName("TypingSpeechBubbleDefense");
  copy->SetActive(true);
  // The copy may carry over the template's animator state, so it is brought back to idle before
  // the typing state is set.
  bubble->Reset();
  bubble->SetTyping();
  typingSpeechBubbleDefense = bubble;
}

void TrialPanel::HandleChatStatusMessageChanged(const ChatStatusMessage& message) {
  const GameView game = RolesGame().Game();
  const TrialData* trial = game.GetCurrentTrialData();
  if (!trial || !TrialRules::MovesDefenseBubble(game.GetCurrentPlayPhase(), *trial, message.playerId)) return;
  switch (message.chatStatus) {
    case ChatStatus::SUBMITTED:
      // Only one submitted bubble is tracked. When a second message arrives, the first bubble is
      // renamed, expires on its own timer and is released, and the typing bubble takes its place.
      if (submittedSpeechBubbleDefense) {
        submittedSpeechBubbleDefense->gameObject()->SetName("ExpiredSpeechBubble");
        submittedSpeechBubbleDefense->SetExpired();
        submittedSpeechBubbleDefense = nullptr;
      }
      // A message can be submitted without a typing status before it, so the bubble is made here
      // if it is not there yet.
      EnsureDefenseTypingBubble();
      if (!typingSpeechBubbleDefense) return;
      typingSpeechBubbleDefense->gameObject()->SetName("SubmittedSpeechBubbleDefense");
      typingSpeechBubbleDefense->SetSubmitted();
      submittedSpeechBubbleDefense = typingSpeechBubbleDefense.Get();
      // The same bubble now counts as the submitted one. Emptying this field makes the next typing
      // status create a fresh copy and not reuse the submitted bubble.
      typingSpeechBubbleDefense = nullptr;
      break;
    case ChatStatus::TYPING:
      EnsureDefenseTypingBubble();
      if (typingSpeechBubbleDefense) typingSpeechBubbleDefense->SetTyping();
      break;
    default:
      // Other statuses only calm an existing typing bubble and never create one.
      if (typingSpeechBubbleDefense) typingSpeechBubbleDefense->SetUntyping();
      break;
  }
}

void TrialPanel::HandleExecutedPlayerLastWill(int32_t, const std::string& text) {
  // Returns before the close below, so an empty will leaves one that is already on show untouched.
  if (text.empty()) return;
  // Stops the previous reveal first, because a single handle is kept and overwriting it would
  // leave the older routine beyond reach.
  CloseLastWill();
  lastWillHideRoutine = ServiceRunner::Instance().StartRoutine(ShowLastWill(text));
}

// The text is taken by value because the routine outlives the event that delivered it.
platform::Routine TrialPanel::ShowLastWill(std::string text) {
  const HomeLocalizationService* localization = RolesGame().Localization();
  const int language = localization ? localization->GetUILanguageId() : 0;
  const UserSettings* settings = RolesGame().Settings();
  std::string redacted = l10n("GUI_REDACTED");
  std::transform(redacted.begin(), redacted.end(), redacted.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  const std::optional<std::string> shown = NoteRules::ShownText(text, &RolesGame().ProfanityFilter(), language,
                                                                !settings || settings->ChatFilterEnabled, redacted);
  if (!shown || shown->empty()) co_return;
  co_await platform::WaitSeconds{Tuning::LAST_WILL_FOUND_TIME};
  // Read again after the wait, since the view may have gone in the meantime.
  if (LastWillCommonElementsPanel* view = lastWill.Get()) {
    ShowGroup(view->canvasGroup.Get(), true);
    view->SetReadOnlyText(*shown, view->mentionsProvider().DecodeText(*shown));
    if (view->CloseButtonGO) view->CloseButtonGO->SetActive(false);
  }
  // The routine counts as running during this wait, which is what allows CloseLastWill to take the
  // will down early.
  co_await platform::WaitSeconds{Tuning::LAST_WILL_REVEAL_TIME};
  // The will stays up, without its close button, until the trial screen goes.
  lastWillHideRoutine = {};
}

void TrialPanel::HideLastWill() {
  if (lastWill) ShowGroup(lastWill->canvasGroup.Get(), false);
}

void TrialPanel::CloseLastWill() {
  // Acts only while the reveal routine runs, including the wait before the will appears, in which
  // case it never appears. Once the routine has finished, this call changes nothing.
  if (!lastWillHideRoutine.IsRunning()) return;
  ServiceRunner::Instance().StopRoutine(lastWillHideRoutine);
  HideLastWill();
  lastWillHideRoutine = {};
}

bool TrialPanel::IsLastWillShowing() const {
  platform::CanvasGroup* group = lastWill ? lastWill->canvasGroup.Get() : nullptr;
  // ShowGroup works on the canvas group and not on the object's active state, so visibility is
  // read from the group as well.
  return group && group->alpha() > 0 && group->interactable();
}

void TrialPanel::RemoveTalkingIndicator() {
  // The voice flag is cleared only if a removal is still pending, so cancelling the pending flag
  // beforehand keeps the indicator up.
  if (removalPending && voiceBubbleAnimator) voiceBubbleAnimator->SetBool("Voice", false);
  removalPending = false;
}

void TrialPanel::RemoveProsTalkingIndicator() {
  if (prosRemovalPending && prosVoiceBubbleAnimator) prosVoiceBubbleAnimator->SetBool("Voice", false);
  prosRemovalPending = false;
}

bool TrialPanel::CanParticipateInTrial() {
  const GameView game = RolesGame().Game();
  const TrialData* trial = game.GetCurrentTrialData();
  GameSimulation* sim = game.GetCurrentGameSim();
  // Requires a simulation, a living player and the TRIAL capability. The defendant is excluded,
  // but with no trial data there is no defendant to compare with and that test passes.
  return sim && game.AmIAlive() && (!trial || trial->defendantPosition != game.GetMyPosition()) &&
         HasCapability(sim->capability.Data(), Capability::TRIAL);
}
