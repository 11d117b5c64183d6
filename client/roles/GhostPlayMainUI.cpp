/*
 * Runs the ghost-play window, the marker that points to a changed bet, and the explainer with its
 * topic popups. The window toggles on an interface trigger and publishes its state in
 * IsGhostPlayUiOpen. The marker listens to that value and to the store's splattable bet, and
 * recomputes its visibility from both. The explainer asks the tutorial service for its tip and
 * opens when the service announces it.
 */
#include "client/roles/GhostPlayMainUI.h"

#include "client/game/GameObservations.h"
#include "client/game/GameSimulation.h"
#include "client/roles/GhostPlayCreateBetUI.h"
#include "client/roles/RolesGame.h"
#include "client/shell/account/HomeUserService.h"
#include "foundation/extensions/EngineExtensions.h"
#include "foundation/text/Replace.h"

namespace {

}  // namespace

// ---- the window -----------------------------------------------------------------------------

void GhostPlayMainUI::Awake() {
  ShowGroup(canvasGroup.Get(), false);
  subscriptions_ += RolesGame().Interface().OnTrigger.Subscribe(
      [this](InterfaceTrigger trigger) { HandleInterfaceTrigger(trigger); });
  if (closeButton) subscriptions_ += closeButton->onClick.Subscribe([this] { OnCloseClick(); });
}

// The canvas group's interactable flag is itself the open state; no second flag has to be kept in
// step with it.
bool GhostPlayMainUI::IsShown() const { return canvasGroup && canvasGroup->interactable(); }

// One trigger both opens and closes. The new state is worked out before ShowGroup changes the flag
// it is read from, then published for the marker.
void GhostPlayMainUI::HandleInterfaceTrigger(InterfaceTrigger trigger) {
  if (trigger != InterfaceTrigger::TOGGLE_GHOST_PLAY) return;
  const bool open = !IsShown();
  ShowGroup(canvasGroup.Get(), open);
  RolesGame().Interface().IsGhostPlayUiOpen.Set(open);
}

void GhostPlayMainUI::OnCloseClick() {
  PlaySound(kClickSound);
  OnClose();
}

// Unlike closing by the trigger, this also closes the creation panel, which drops a half-made bet
// and returns to the bet list.
void GhostPlayMainUI::OnClose() {
  ShowGroup(canvasGroup.Get(), false);
  if (createBetUI) createBetUI->OnClose();
  RolesGame().Interface().IsGhostPlayUiOpen.Set(false);
}

// ---- the marker -----------------------------------------------------------------------------

void GhostPlayNotificationSplatController::Awake() {
  if (GameObservations* store = RolesGame().Store())
    subscriptions_ += store->splattableBet.OnChanged.Subscribe(
        [this](const std::shared_ptr<BetInfo>& bet) { OnSplattableBet(bet); });
  subscriptions_ +=
      RolesGame().Interface().IsGhostPlayUiOpen.OnChanged.Subscribe([this](bool open) { OnIsGhostPlayUiToggle(open); });
  // The handlers only report later changes, so a bet already waiting at this point needs this
  // first check.
  ValidateSplat();
}

// Visible only with a bet waiting and the window closed. Without a store no bet counts as waiting.
bool GhostPlayNotificationSplatController::IsSplatVisible() const {
  GameObservations* store = RolesGame().Store();
  return GhostPlayRules::IsSplatVisible(store && store->splattableBet.Data() != nullptr,
                                        RolesGame().Interface().IsGhostPlayUiOpen.Data());
}

void GhostPlayNotificationSplatController::ValidateSplat() {
  if (splatGO) splatGO->SetActive(IsSplatVisible());
}

void GhostPlayNotificationSplatController::OnIsGhostPlayUiToggle(bool open) {
  GameSimulation* sim = RolesGame().Game().GetCurrentGameSim();
  // Opening counts as having seen the bet. Dismissing it here keeps the marker from coming back
  // when the window closes; closing by itself dismisses nothing.
  if (open && sim) sim->DismissSplattableBet();
  ValidateSplat();
}

// ---- the topics -----------------------------------------------------------------------------

void GhostPlayLearnMorePopup::Awake() {
  if (closeButton) close_ = closeButton->onClick.Subscribe([this] { OnCloseClick(); });
}

// Title and text keys are both derived from the topic's number, so the two always belong to the
// same topic.
void GhostPlayLearnMorePopup::SetTopic(LearnMoreType type) {
  topic = type;
  if (learnMoreTitle) learnMoreTitle->SetText(l10n(GhostPlayRules::LearnMoreTitleKey(type)));
  if (learnMoreText) learnMoreText->SetText(l10n(GhostPlayRules::LearnMoreTextKey(type)));
}

void GhostPlayLearnMorePopup::OnCloseClick() {
  PlaySound(kClickSound);
  OnClose();
}

void GhostPlayLearnMorePopup::OnClose() {
  // Hidden at once, because destruction takes effect only at the end of the frame.
  gameObject()->SetActive(false);
  platform::Object::Destroy(gameObject());
}

// ---- the explainer --------------------------------------------------------------------------

void GhostPlayExplainerPopup::Start() {
  ShowGroup(canvasGroup.Get(), false);
  if (learnMorePopupTemplate) learnMorePopupTemplate->gameObject()->SetActive(false);
  if (closeButton) subscriptions_ += closeButton->onClick.Subscribe([this] { OnCloseClick(); });
  for (int i = 0; i < 4; ++i)
    if (learnMoreButtons[i])
      subscriptions_ += learnMoreButtons[i]->onClick.Subscribe(
          [this, i] { OpenTopic(static_cast<GhostPlayRules::LearnMoreType>(i)); });
  if (GameObservations* store = RolesGame().Store())
    subscriptions_ += store->myDiscussionPlayer.OnDataChanged.Subscribe(
        [this](const std::shared_ptr<DiscussionPlayerState>& state) {
          // The observation can report a change with no data, which is skipped.
          if (state) HandleOnMyDiscussionPlayerChanged(*state);
        });
  if (FTUEService* ftue = RolesGame().FTUE()) {
    // Subscribed before the trigger is sent, so that a tip announced during that call is not lost.
    subscriptions_ += ftue->OnTutorialTrigger.Subscribe([this](TutorialTip tip) { ShowTutorialTip(tip); });
    ftue->SendTutorialTrigger(TutorialTip::HasSeenGhostPlayExplainer);
  }
}

// Sends the trigger on every change seen while the player is dead. Nothing here remembers an
// earlier send; the popup itself waits for the service to announce the tip.
void GhostPlayExplainerPopup::HandleOnMyDiscussionPlayerChanged(const DiscussionPlayerState& state) {
  if (state.alive) return;
  if (FTUEService* ftue = RolesGame().FTUE()) ftue->SendTutorialTrigger(TutorialTip::HasSeenGhostPlayExplainer);
}

void GhostPlayExplainerPopup::ShowTutorialTip(TutorialTip tip) {
  if (tip == TutorialTip::HasSeenGhostPlayExplainer) Show();
}

bool GhostPlayExplainerPopup::IsShown() const { return canvasGroup && canvasGroup->interactable(); }

// The points are read anew on each showing, as this class does not follow currency updates.
void GhostPlayExplainerPopup::Show() {
  ShowGroup(canvasGroup.Get(), true);
  if (animator) animator->SetInteger("State", 1);
  UpdateGhostPoints();
}

void GhostPlayExplainerPopup::UpdateGhostPoints() {
  // The account's whole balance: what open bets hold is not taken off here.
  const HomeUserService* user = RolesGame().User();
  const int32_t points = user ? user->UserInfo().GhostPoints : 0;
  if (ghostPointsText)
    ghostPointsText->SetText(ReplaceAll(l10n("GUI_GHOST_POINTS_AMT"), "%amt%", std::to_string(points)));
}

void GhostPlayExplainerPopup::OnCloseClick() {
  PlaySound(kClickSound);
  OnClose();
}

void GhostPlayExplainerPopup::OnClose() {
  if (animator) animator->SetInteger("State", 0);
  ShowGroup(canvasGroup.Get(), false);
  // Tells the tutorial service that this tip no longer occupies the screen.
  if (FTUEService* ftue = RolesGame().FTUE()) ftue->HasATipOpen = false;
}

// Keeps one topic popup at a time: the previous one is hidden and destroyed before the next is
// made. That happens even when there is no template and nothing new can open.
void GhostPlayExplainerPopup::OpenTopic(GhostPlayRules::LearnMoreType type) {
  PlaySound(kClickSound);
  if (learnMorePopup) {
    learnMorePopup->gameObject()->SetActive(false);
    platform::Object::Destroy(learnMorePopup->gameObject());
    learnMorePopup = nullptr;
  }
  if (!learnMorePopupTemplate) return;
  GhostPlayLearnMorePopup* popup = CreateFromTemplate(*learnMorePopupTemplate, *gameObject()->transform());
  if (!popup) return;
  // The template was switched off in Start, so the copy has to be activated.
  popup->gameObject()->SetActive(true);
  popup->SetTopic(type);
  learnMorePopup = popup;
}
