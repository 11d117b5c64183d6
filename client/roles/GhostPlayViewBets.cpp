/*
 * Keeps the ghosts' bet list in step with the bet observations. An observation enters through
 * OnBetInfoObservation, which collects names and headshots and picks the row type from the bet's
 * dynamic type; Dispatch then makes, refreshes or removes the row with that guid. A row's SetData
 * takes its look from GhostPlayRules and writes it to the widgets, while Update moves the
 * countdown rings and rolling numbers between observations, measuring time against
 * timerStartDuration. Clicks travel the other way, to the simulation or to the create panel, which
 * takes the list's place on screen.
 */
#include "client/roles/GhostPlayViewBets.h"

#include "client/game/GameInterfaceService.h"
#include "client/game/GameObservations.h"
#include "client/game/GameSimulation.h"
#include "client/roles/GhostPlayCreateBetUI.h"
#include "client/roles/RolesGame.h"
#include "client/shell/account/HomeUserService.h"
#include "client/shell/audio/Sounds.h"
#include "foundation/text/Replace.h"

namespace {

constexpr std::string_view kFinishedSound = Sounds::GHOST_GAME_FINISH;
constexpr std::string_view kDiceSound = Sounds::GHOST_GAME_ROLL;

using GhostPlayRules::DiceTimer;
using GhostPlayRules::Result;
using GhostPlayRules::Ring;

// Reads the object's own flag and not the hierarchy's, so a ring inside a hidden row still counts
// as active. A null part counts as inactive.
template <typename T>
bool IsActive(T* part) {
  if (!part) return false;
  if constexpr (std::is_same_v<T, platform::GameObject>)
    return part->activeSelf();
  else
    return part->gameObject()->activeSelf();
}

// An empty key leaves the previous sprite in place, which is what happens when no simulation was
// there to supply one.
void SetHeadshot(platform::Image* image, const std::string& key) {
  if (image && !key.empty()) image->SetSprite(platform::Sprite::Create(key, {96, 96}));
}

void SetDieState(FWK_Button* die, int32_t state) {
  if (!die) return;
  if (auto* animation = die->gameObject()->GetComponent<AnimatorStateController>()) animation->SetState(state);
}

// Hidden leaves the fill as it was; Empty shows the ring at 0 and Full at 1.
void ShowTimer(platform::Image* timer, DiceTimer look) {
  UIController::SetActive(timer, look != DiceTimer::Hidden);
  if (timer && look != DiceTimer::Hidden) timer->SetFillAmount(look == DiceTimer::Full ? 1.0f : 0.0f);
}

}  // namespace

// ---- the digits of a rolling number ---------------------------------------------------------

void GhostPlayDiceRollAnimItem::SetMax(int32_t max) {
  // With a roll of 57 the count is 2, so sprites 0 and 1 show and the third hides; 0 hides them
  // all. A number with more digits than there are sprites shows every sprite.
  const int32_t digits = GhostPlayRules::RollingDigitCount(max);
  for (size_t i = 0; i < rollingSprites.size(); ++i)
    if (rollingSprites[i]) rollingSprites[i]->SetActive(static_cast<int32_t>(i) < digits);
}

// ---- what both rows share -------------------------------------------------------------------

void BetRowBase::WireButtons() {
  // The lambdas hold a bare pointer to the row and call the handlers of its concrete type. Keeping
  // the subscriptions in the row's own member ties them to its lifetime.
  if (acceptButton) subscriptions_ += acceptButton->onClick.Subscribe([this] { OnClickAcceptBet(); });
  if (declineButton) subscriptions_ += declineButton->onClick.Subscribe([this] { OnClickDeclineBet(); });
}

void BetRowBase::FillNames(const BetRowData& data) {
  if (playerName) playerName->SetText(data.ownerName);
  SetHeadshot(playerHeadshot.Get(), data.ownerHeadshot);
  if (playerName2) playerName2->SetText(data.opponentName);
  SetHeadshot(playerHeadshot2.Get(), data.opponentHeadshot);
}

void BetRowBase::ShowOpponent(bool shown) {
  SetActive(playerHeadshot2.Get(), shown);
  SetActive(playerName2.Get(), shown);
}

// The time left at this moment becomes the full mark, so a refresh with 12 seconds left starts
// from a full ring, which stands at one half when 6 remain. With None, timerStartDuration is left
// alone; the dice row relies on that, because its die timers share the field.
void BetRowBase::ShowRing(Ring ring) {
  SetActive(buttonTimerImage.Get(), ring == Ring::Button);
  SetActive(pendingTimerImage.Get(), ring == Ring::Pending);
  if (ring == Ring::None) return;
  timerStartDuration = SecondsLeft();
  platform::Image* image = ring == Ring::Button ? buttonTimerImage.Get() : pendingTimerImage.Get();
  if (image) image->SetFillAmount(1);
}

// All three effects are set on each call, so None also clears an earlier result.
void BetRowBase::ShowResult(Result result) {
  SetActive(drawAnimGO.Get(), result == Result::Draw);
  SetActive(opponentWonAnimGO.Get(), result == Result::OpponentWon);
  SetActive(ownerWonAnimGO.Get(), result == Result::OwnerWon);
  if (result != Result::None && IsHeard()) PlaySound(kFinishedSound);
}

// Sounds need the ghost window open, the list on screen and this row visible. Rows hidden by the
// filter, or behind the create panel, stay silent.
bool BetRowBase::IsHeard() const {
  return RolesGame().Interface().IsGhostPlayUiOpen.Data() && viewBetsUI &&
         viewBetsUI->gameObject()->activeInHierarchy() && gameObject()->activeInHierarchy();
}

float BetRowBase::SecondsLeft() const {
  const std::shared_ptr<BetInfo> bet = Bet();
  return bet ? bet->duration.GetSecondsRemaining() : 0;
}

// ---- a death guess --------------------------------------------------------------------------

void BetListItem::SetData(const BetRowData& data, std::shared_ptr<DeathBetInfo> bet) {
  if (!bet) return;
  // Stored before the look is computed, because SecondsLeft reads the row's current bet.
  betInfo = std::move(bet);
  guid = betInfo->guid;
  FillNames(data);
  SetActive(acceptButton.Get(), false);
  SetActive(declineButton.Get(), false);
  SetActive(pendingChallengeText.Get(), false);
  if (wagerText) wagerText->SetText(GhostPlayRules::WagerText(betInfo->wagerAmount));
  const GhostPlayRules::DeathGuessRowLook look =
      GhostPlayRules::DeathGuessRow(*betInfo, RolesGame().Game().GetMyPosition(), SecondsLeft());
  // The text was hidden above, so a row that no longer has a pending key loses the old message.
  if (look.pendingKey && pendingChallengeText) {
    pendingChallengeText->SetText(l10n(*look.pendingKey));
    SetActive(pendingChallengeText.Get(), true);
  }
  SetActive(acceptButton.Get(), look.showAcceptDecline);
  SetActive(declineButton.Get(), look.showAcceptDecline);
  ShowOpponent(look.showOpponent);
  ShowRing(look.ring);
  GameSimulation* sim = RolesGame().Game().GetCurrentGameSim();
  // Without a simulation the name is empty, but the rest of the localised sentence still shows.
  const auto guessText = [&](int32_t seat) {
    return ReplaceAll(l10n("GUI_GHOST_PLAY_DEATH_GUESS_TEXT"), "%player%", sim ? sim->GetDisplayName(seat) : "");
  };
  if (ownerDeathGuessText) ownerDeathGuessText->SetText(guessText(betInfo->ownerChoicePosition));
  // The text is blanked, not merely left alone, so that a refresh cannot keep showing a guess the
  // rules say to hide.
  if (opponentDeathGuessText)
    opponentDeathGuessText->SetText(look.showOpponentGuess ? guessText(betInfo->opponentChoicePosition) : "");
  ShowResult(look.result);
}

// ShowRing turns on at most one of the two rings, and the active check picks it out. When the time
// is up the rings only hide: the bet's status is not touched here, and the row changes with the
// next observation.
void BetListItem::Update() {
  if (!betInfo) return;
  const float left = SecondsLeft();
  if (left > 0) {
    const float fill = GhostPlayRules::RingFill(left, timerStartDuration);
    for (platform::Image* ring : {buttonTimerImage.Get(), pendingTimerImage.Get()})
      if (IsActive(ring)) ring->SetFillAmount(fill);
    return;
  }
  SetActive(buttonTimerImage.Get(), false);
  SetActive(pendingTimerImage.Get(), false);
}

// Nothing is sent yet. Accepting a death guess needs a guess from this player too, so the list
// opens the create panel with the bet.
void BetListItem::OnClickAcceptBet() {
  if (viewBetsUI && betInfo) viewBetsUI->OnAcceptChallenge(betInfo, betInfo->betType());
}

// Declining needs no further choice, so the answer goes straight to the simulation.
void BetListItem::OnClickDeclineBet() {
  if (!betInfo) return;
  if (GameSimulation* sim = RolesGame().Game().GetCurrentGameSim()) sim->AnswerBet(betInfo, BetStatus::ChallengeDeclined);
}

// ---- a dice duel ----------------------------------------------------------------------------

void DeathRollListItem::Awake() {
  WireButtons();
  // Both dice share one handler. Which side rolls follows from the local player's seat and not
  // from the die that was clicked.
  for (FWK_Button* die : {diceButton.Get(), diceButton2.Get()})
    if (die) subscriptions_ += die->onClick().Subscribe([this] { OnClickRoll(); });
}

// Accept and decline need no reset here, since Apply sets them from the look in any case.
void DeathRollListItem::SetData(const BetRowData& data, std::shared_ptr<DeathRollInfo> bet) {
  if (!bet) return;
  betInfo = std::move(bet);
  guid = betInfo->guid;
  FillNames(data);
  SetActive(pendingChallengeText.Get(), false);
  if (wagerText) wagerText->SetText(GhostPlayRules::WagerText(betInfo->wagerAmount));
  const int32_t me = RolesGame().Game().GetMyPosition();
  const GhostPlayRules::DiceRowLook look = GhostPlayRules::DiceRow(*betInfo, me, SecondsLeft());
  if (look.pendingKey && pendingChallengeText) {
    pendingChallengeText->SetText(l10n(*look.pendingKey));
    SetActive(pendingChallengeText.Get(), true);
  }
  Apply(look);
}

// Order matters for timerStartDuration: the die timers set it first, and ShowRing may then
// overwrite it when a challenge ring is due.
void DeathRollListItem::Apply(const GhostPlayRules::DiceRowLook& look) {
  SetActive(rollNowGO.Get(), look.rollNow);
  SetActive(acceptButton.Get(), look.showAcceptDecline);
  SetActive(declineButton.Get(), look.showAcceptDecline);
  ShowOpponent(look.showOpponent);
  isOurTurn = look.isOurTurn;
  if (diceButton) diceButton->SetInteractable(look.ownerDieInteractable);
  if (diceButton2) diceButton2->SetInteractable(look.opponentDieInteractable);
  ShowTimer(diceTimer.Get(), look.ownerTimer);
  ShowTimer(diceTimer2.Get(), look.opponentTimer);
  // Zero marks the full time as unknown while a roll is under way. If one timer is Empty and the
  // other Full, the next line wins and the time left becomes the full mark.
  if (look.ownerTimer == DiceTimer::Empty || look.opponentTimer == DiceTimer::Empty) timerStartDuration = 0;
  if (look.ownerTimer == DiceTimer::Full || look.opponentTimer == DiceTimer::Full) timerStartDuration = SecondsLeft();
  SetActive(rollText.Get(), look.showNumbers);
  SetActive(rollText2.Get(), look.showNumbers);
  if (look.showNumbers) {
    if (rollText) rollText->SetText(GhostPlayRules::RollText(betInfo->ownerRoll));
    if (rollText2) rollText2->SetText(GhostPlayRules::RollText(betInfo->opponentRoll));
  }
  SetActive(diceBacking.Get(), look.showBackings);
  SetActive(dice2Backing.Get(), look.showBackings);
  SetDieState(diceButton.Get(), look.ownerDieState);
  SetDieState(diceButton2.Get(), look.opponentDieState);
  SetActive(diceButton.Get(), look.showOwnerDie);
  SetActive(diceButton2.Get(), look.showOpponentDie);
  SetActive(ownerTurnImage.Get(), look.ownerTurnMarker);
  SetActive(opponentTurnImage.Get(), look.opponentTurnMarker);
  SetActive(ownerRollingEffects.Get(), look.ownerRollingEffects);
  SetActive(opponentRollingEffects.Get(), look.opponentRollingEffects);
  if (look.playRollSound && IsHeard()) PlaySound(kDiceSound);
  // With no result, old effects are cleared and the ring is chosen. A look without a ring returns
  // early from ShowRing, so the start time set for a die timer above survives.
  if (look.result == Result::None) {
    SetActive(drawAnimGO.Get(), false);
    SetActive(opponentWonAnimGO.Get(), false);
    SetActive(ownerWonAnimGO.Get(), false);
    ShowRing(look.ring);
    return;
  }
  // A finished duel has no countdown, so the challenge rings go off and the start time is cleared
  // before the result is shown.
  ShowRing(Ring::None);
  timerStartDuration = 0;
  ShowResult(look.result);
}

void DeathRollListItem::Update() {
  if (!betInfo) return;
  using S = GhostPlayRules::ActiveState;
  const float left = SecondsLeft();
  if (left > 0) {
    // The later test wins: while the bet is still a challenge, the ring under the accept buttons
    // or the pending text is used, whatever the active state says. In other states without a
    // countdown the pointer stays null and nothing is filled.
    platform::Image* ring = nullptr;
    if (betInfo->activeState == S::WaitingOpponent) ring = diceTimer2.Get();
    if (betInfo->activeState == S::WaitingOwner) ring = diceTimer.Get();
    if (betInfo->status == BetStatus::Challenge)
      ring = IsActive(buttonTimerImage.Get()) ? buttonTimerImage.Get() : pendingTimerImage.Get();
    if (IsActive(ring)) ring->SetFillAmount(GhostPlayRules::RingFill(left, timerStartDuration));
  } else {
    for (platform::Image* ring : {diceTimer.Get(), diceTimer2.Get(), buttonTimerImage.Get(), pendingTimerImage.Get()})
      if (IsActive(ring)) SetActive(ring, false);
  }
  // The flicker is for show and does not touch the stored roll. It is bounded by the other side's
  // number: when the opponent rolled 57, the owner's text runs through 0 to 57 with two digit
  // sprites. The stored roll replaces it when Apply next writes the numbers.
  if (betInfo->activeState == S::RollingOwner && IsActive(rollText.Get())) {
    if (ownerRollingEffects) ownerRollingEffects->SetMax(betInfo->opponentRoll);
    rollText->SetText(GhostPlayRules::RollText(rng.Next(betInfo->opponentRoll)));
  } else if (betInfo->activeState == S::RollingOpponent && IsActive(rollText2.Get())) {
    if (opponentRollingEffects) opponentRollingEffects->SetMax(betInfo->ownerRoll);
    rollText2->SetText(GhostPlayRules::RollText(rng.Next(betInfo->ownerRoll)));
  }
}

// The click sends a rolling state and no number. The row is not changed here but by the
// observation that follows.
void DeathRollListItem::OnClickRoll() {
  const GameView game = RolesGame().Game();
  if (!betInfo) return;
  if (GameSimulation* sim = game.GetCurrentGameSim())
    sim->RollDeathRoll(betInfo, GhostPlayRules::RollingStateFor(*betInfo, game.GetMyPosition()));
}

// A duel needs no guess, so unlike a death guess it is accepted here without the create panel, and
// through AnswerDeathRoll instead of AnswerBet.
void DeathRollListItem::OnClickAcceptBet() {
  if (!betInfo) return;
  if (GameSimulation* sim = RolesGame().Game().GetCurrentGameSim()) sim->AnswerDeathRoll(betInfo, BetStatus::ChallengeAccepted);
}

void DeathRollListItem::OnClickDeclineBet() {
  if (!betInfo) return;
  if (GameSimulation* sim = RolesGame().Game().GetCurrentGameSim()) sim->AnswerDeathRoll(betInfo, BetStatus::ChallengeDeclined);
}

// ---- the list -------------------------------------------------------------------------------

void GhostPlayViewBets::Start() {
  // Set first so that later OnEnable calls know the list has been filled once.
  started_ = true;
  if (GameSimulation* sim = RolesGame().Game().GetCurrentGameSim()) {
    // Bets already in the store are replayed before the subscription starts, so a panel created in
    // mid-game shows them too. Without a simulation neither happens, and nothing is subscribed in
    // this block.
    ValidateList();
    subscriptions_ += sim->observations->OnBetInfoObservation.Subscribe(
        [this](const BetInfoObservation& observation) { OnBetInfoObservation(observation); });
    // The balance is the account's points less those held by open bets, so a change on either side
    // has to refresh the text.
    subscriptions_ += sim->observations->bettingEscrowObservation.OnDataChanged.Subscribe(
        [this](const auto&) { RefreshBalance(); });
    if (HomeUserService* user = RolesGame().User())
      subscriptions_ += user->OnCurrencyUpdated.Subscribe([this](auto, auto, auto) { RefreshBalance(); });
  }
  SetActive(betItemTemplate.Get(), false);
  SetActive(deathRollItemTemplate.Get(), false);
  // The list is the view shown first; the create panel stays hidden until a button opens it.
  SetActive(createBetUI.Get(), false);
  RefreshBalance();
  if (showOnlyMyGamesToggle) {
    // The toggle takes the current filter value silently, before the handlers are attached, so the
    // set-up causes neither a sound nor a filter pass.
    showOnlyMyGamesToggle->SetIsOnWithoutNotify(showOnlyMyGames);
    subscriptions_ += showOnlyMyGamesToggle->OnToggleClicked.Subscribe([this](ToggleCustomClick&) { OnToggleClick(); });
    subscriptions_ += showOnlyMyGamesToggle->onValueChanged.Subscribe([this](bool on) { HandleFilterToggleValueChanged(on); });
  }
  if (createBetButton) subscriptions_ += createBetButton->onClick.Subscribe([this] { OnCreateBetClick(); });
}

void GhostPlayViewBets::OnEnable() {
  // Shown again (the creation panel closed): the first showing is Start's.
  if (started_) ValidateList();
}

// The rows are destroyed here explicitly, and the vectors emptied at once so that no pointer to a
// destroyed row remains.
void GhostPlayViewBets::OnDestroy() {
  for (BetListItem* row : betListItems) platform::Object::Destroy(row->gameObject());
  for (DeathRollListItem* row : deathRollListItems) platform::Object::Destroy(row->gameObject());
  betListItems.clear();
  deathRollListItems.clear();
  subscriptions_.Clear();
}

void GhostPlayViewBets::RefreshBalance() {
  if (ghostPointsText) ghostPointsText->SetText(std::to_string(GhostPlayBalance()) + " " + l10n("GUI_GHOST_POINTS"));
}

// Replays the stored observations through the normal path. Bets that already have a row are
// matched by guid, so running this again does not duplicate them.
void GhostPlayViewBets::ValidateList() {
  RefreshBalance();
  GameObservations* store = RolesGame().Store();
  if (!store) return;
  // A copy: a row's refresh may send, and an answer may change the stored bets.
  const auto bets = store->betObservationsByGuid;
  for (const auto& [guid, observation] : bets)
    if (observation) OnBetInfoObservation(*observation);
}

namespace {

// A linear search; null tells Dispatch that the bet has no row yet.
template <typename Row>
Row* FindRow(const std::vector<Row*>& rows, int32_t guid) {
  for (Row* row : rows)
    if (row->guid == guid) return row;
  return nullptr;
}

// Refresh and Remove use the row without a null check, relying on RowActionFor to choose them only
// when it is told that a row exists.
template <typename Row, typename Info>
void Dispatch(GhostPlayViewBets& list, std::vector<Row*>& rows, Row* templ, const BetInfoObservation& observation,
              const BetRowData& data, std::shared_ptr<Info> bet) {
  Row* row = FindRow(rows, bet->guid);
  switch (GhostPlayRules::RowActionFor(observation.observationStatus, row != nullptr)) {
    case GhostPlayRules::RowAction::Refresh:
      row->SetData(data, bet);
      break;
    case GhostPlayRules::RowAction::Make: {
      // Copies go beside their template, in the same layout. Without a template or a parent no row
      // is made, and the observation passes without effect on the list.
      platform::Transform* parent = templ ? templ->gameObject()->transform()->parent() : nullptr;
      Row* made = parent ? UIController::CreateFromTemplate(*templ, *parent) : nullptr;
      if (!made) return;
      // The back pointer and the activation come before SetData, because IsHeard needs both to let
      // a first sound through. The copy starts inactive like its template.
      made->viewBetsUI = &list;
      made->gameObject()->SetActive(true);
      made->SetData(data, bet);
      rows.push_back(made);
      break;
    }
    case GhostPlayRules::RowAction::Remove:
      // The row leaves the vector before it is destroyed, so the filter pass that follows does not
      // touch it. Hiding it first takes it off screen even if the destruction completes later.
      std::erase(rows, row);
      row->gameObject()->SetActive(false);
      platform::Object::Destroy(row->gameObject());
      break;
    case GhostPlayRules::RowAction::Nothing:
      break;
  }
}

}  // namespace

void GhostPlayViewBets::OnBetInfoObservation(const BetInfoObservation& observation) {
  const std::shared_ptr<BetInfo>& bet = observation.Data;
  if (!bet) return;
  GameSimulation* sim = RolesGame().Game().GetCurrentGameSim();
  BetRowData data;
  // Without a simulation the names and headshots stay empty, but the row is still made or
  // refreshed.
  if (sim) {
    data.ownerName = sim->GetDisplayName(bet->ownerPosition);
    data.opponentName = sim->GetDisplayName(bet->opponentPosition);
    data.ownerHeadshot = sim->GetPlayerHeadshot(bet->ownerPosition);
    data.opponentHeadshot =
        bet->opponentPosition == BetInfo::MAUDRY ? MaudryHeadshot : sim->GetPlayerHeadshot(bet->opponentPosition);
  }
  // The balance animation depends on the bet alone, so it runs whether or not a row exists or the
  // filter shows it.
  CheckAnimation(*bet);
  // A bet of neither type gets no row.
  if (auto guess = std::dynamic_pointer_cast<DeathBetInfo>(bet))
    Dispatch(*this, betListItems, betItemTemplate.Get(), observation, data, guess);
  else if (auto roll = std::dynamic_pointer_cast<DeathRollInfo>(bet))
    Dispatch(*this, deathRollListItems, deathRollItemTemplate.Get(), observation, data, roll);
  // Runs after each dispatch because a new row is activated when made, and with the filter on,
  // another player's bet would otherwise stay visible.
  FilterGames();
}

// Sets the flag both ways, so switching the filter off brings hidden rows back. A row without a
// bet keeps its present state.
void GhostPlayViewBets::FilterGames() {
  const int32_t me = RolesGame().Game().GetMyPosition();
  const auto filter = [&](auto& rows) {
    for (auto* row : rows)
      if (auto bet = row->Bet()) row->gameObject()->SetActive(GhostPlayRules::ShownByFilter(*bet, showOnlyMyGames, me));
  };
  filter(betListItems);
  filter(deathRollListItems);
}

// No value means the bet does not concern the local player's balance, and the current animation is
// left as it is.
void GhostPlayViewBets::CheckAnimation(const BetInfo& bet) {
  const std::optional<int32_t> state = GhostPlayRules::BalanceAnimationState(bet, RolesGame().Game().GetMyPosition());
  if (state && ghostPointsAnimatorStateController) ghostPointsAnimatorStateController->SetState(*state);
}

void GhostPlayViewBets::OnCreateBetClick() {
  PlaySound(kClickSound);
  if (createBetUI) createBetUI->ShowCreateGameUI();
  // The list hides itself. When it is enabled again, OnEnable replays the store to catch up on
  // bets that changed meanwhile.
  gameObject()->SetActive(false);
}

// Reached from a guess row's accept button. The bet and its kind tell the create panel that it is
// answering a challenge; OnCreateBetClick passes neither.
void GhostPlayViewBets::OnAcceptChallenge(std::shared_ptr<BetInfo> bet, BetType kind) {
  PlaySound(kClickSound);
  if (createBetUI) createBetUI->ShowCreateGameUI(std::move(bet), kind);
  gameObject()->SetActive(false);
}

// The sound hangs on the click event and the filtering on the value event, so a value set from
// code can filter without a click being heard.
void GhostPlayViewBets::OnToggleClick() { PlaySound(kClickSound); }

void GhostPlayViewBets::HandleFilterToggleValueChanged(bool value) {
  showOnlyMyGames = value;
  FilterGames();
}
