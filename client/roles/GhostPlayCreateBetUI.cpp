/*
 * Builds, shows and sends one ghost bet, either a new challenge or the answer to a received one. A
 * click on a row raises its seat, SetBetTarget or SetGuessTarget stores it, and ValidateList
 * throws the rows away and builds them again from the current observations. Once the choices the
 * kind needs are made, the confirmation popup opens, and its submit button leads to SubmitBet or
 * AcceptBet, which both end in OnClose. The kind, the two chosen seats (-1 for none) and
 * acceptingChallenge steer all of this, so they have to be set before the lists are rebuilt.
 */
#include "client/roles/GhostPlayCreateBetUI.h"

#include "client/game/GameObservations.h"
#include "client/game/GameSimulation.h"
#include "client/roles/GhostPlayRules.h"
#include "client/roles/GhostPlayViewBets.h"
#include "client/roles/RolesGame.h"
#include "client/shell/account/HomeUserService.h"
#include "foundation/text/Replace.h"
#include "rules/observations/BetUtils.h"

namespace {

}  // namespace

// Without a user the account counts as 0 points, and without escrow data nothing is held back. An
// account of 500 with 120 in use gives 380.
int32_t GhostPlayBalance() {
  const HomeUserService* user = RolesGame().User();
  const int32_t points = user ? user->UserInfo().GhostPoints : 0;
  GameObservations* store = RolesGame().Store();
  const int32_t escrow = store && store->bettingEscrowObservation.Data ? store->bettingEscrowObservation.Data->GhostPointsInUse : 0;
  return GhostPlayRules::GhostPointsBalance(points, escrow);
}

std::vector<GhostPlayRules::Seat> GhostPlaySeats() {
  std::vector<GhostPlayRules::Seat> seats;
  GameObservations* store = RolesGame().Store();
  if (!store) return seats;
  for (const DiscussionPlayerObservation& observation : store->discussionPlayers) {
    // An observation may hold no data yet; such a slot is left out, so an index in the result is
    // not a seat number. Use the position stored in each Seat.
    if (!observation.Data) continue;
    const DiscussionPlayerState& player = *observation.Data;
    seats.push_back({player.position, player.valid, player.connected, player.alive});
  }
  return seats;
}

// ---- one row --------------------------------------------------------------------------------

void DeathGuessListItem::Awake() {
  if (choiceButton) click_ = choiceButton->onClick().Subscribe([this] { OnClickBet(); });
}

// Also resets the selection, so the first click after this call raises OnSelected.
void DeathGuessListItem::SetData(int32_t position, const std::string& name, const std::string& headshot,
                                 const std::string& buttonLabel) {
  if (playerName) playerName->SetText(name);
  if (playerHeadshot && !headshot.empty()) playerHeadshot->SetSprite(platform::Sprite::Create(headshot, {96, 96}));
  characterPosition = position;
  if (playerNumber) {
    // Positions count from 0 and are shown from 1: position 0 reads "1.".
    playerNumber->SetText(std::to_string(position + 1) + ".");
    // The house sits outside the seats and has no number.
    playerNumber->gameObject()->SetActive(position != BetInfo::MAUDRY);
  }
  if (choiceText) choiceText->SetText(buttonLabel);
  if (choiceButton) choiceButton->gameObject()->SetActive(true);
  selected = false;
}

// The click toggles, and only the change to selected is raised. A second click on the same row
// object tells the panel nothing.
void DeathGuessListItem::OnClickBet() {
  selected = !selected;
  if (selected) OnSelected.Raise(characterPosition);
}

// ---- the panel ------------------------------------------------------------------------------

void GhostPlayCreateBetUI::EnsureSetUp() {
  // Start and both ShowCreateGameUI overloads come through here, in whichever order they happen.
  // The flag keeps the handlers from being subscribed twice, which would run each click twice.
  if (setUp_) return;
  setUp_ = true;
  if (GameSimulation* sim = RolesGame().Game().GetCurrentGameSim()) {
    subscriptions_ += sim->observations->OnDiscussionPlayerUpdated.Subscribe([this](int32_t, const DiscussionPlayerState&) {
      // ValidateList ends up activating the panel, so without this test a player update would open
      // it while it is closed.
      if (gameObject()->activeSelf()) ValidateList();
    });
    subscriptions_ += sim->observations->bettingEscrowObservation.OnDataChanged.Subscribe(
        [this](const auto&) { SetGhostPointsText(); });
    if (HomeUserService* user = RolesGame().User())
      subscriptions_ += user->OnCurrencyUpdated.Subscribe([this](auto, auto, auto) {
        // A new balance can change what the wager may be, so the text is refreshed and the entered
        // wager is checked again.
        SetGhostPointsText();
        OnWagerChanged();
      });
  }
  // The lists are built on every opening: building them here would show the panel, which
  // waits hidden behind the bet list until it is opened.
  for (DeathGuessListItem* templ : {challengePlayerItemTemplate.Get(), guessItemTemplate.Get()})
    if (templ) templ->gameObject()->SetActive(false);
  if (wagerInput) {
    // Sets the starting text without raising onValueChanged, so no correction or error sound comes
    // from the set-up itself.
    wagerInput->SetTextWithoutNotify(GhostPlayRules::kStartingWager);
    subscriptions_ += wagerInput->onValueChanged.Subscribe([this](const std::string&) { OnWagerChanged(); });
  }
  SetActive(confirmPopupGO.Get(), false);
  if (wagerMaxText) {
    std::string text =
        ReplaceAll(l10n("GUI_GHOST_PLAY_MAX_WAGERS"), "%max%", std::to_string(GhostPlayRules::kGhostMaxWager));
    wagerMaxText->SetText(ReplaceAll(text, "%npcMax%", std::to_string(GhostPlayRules::kHouseMaxWager)));
  }
  if (deathGuessButton) subscriptions_ += deathGuessButton->onClick().Subscribe([this] { SetGameTypeDeathBet(); });
  if (deathRollButton) subscriptions_ += deathRollButton->onClick().Subscribe([this] { SetGameTypeDeathRoll(); });
  if (submitButton) subscriptions_ += submitButton->onClick.Subscribe([this] { OnSubmitBetClick(); });
  if (denyButton) subscriptions_ += denyButton->onClick.Subscribe([this] { OnDenyClick(); });
  if (closeButton) subscriptions_ += closeButton->onClick.Subscribe([this] { OnCloseClick(); });
  SetGhostPointsText();
  ValidateTypeButtons();
}

void GhostPlayCreateBetUI::OnDestroy() {
  // Rows go first, while the button groups they have to leave can still be reached.
  DestroyRows();
  ClearTargets();
  subscriptions_.Clear();
}

void GhostPlayCreateBetUI::SetGhostPointsText() {
  if (ghostPointsText) ghostPointsText->SetText(std::to_string(GhostPlayBalance()) + " " + l10n("GUI_GHOST_POINTS"));
}

// Both buttons are deselected before the current one is selected, so one at most stays
// highlighted. While a challenge is being answered they are locked, because the challenger has
// already fixed the kind.
void GhostPlayCreateBetUI::ValidateTypeButtons() {
  for (FWK_Button* button : {deathGuessButton.Get(), deathRollButton.Get()}) {
    if (!button) continue;
    button->Deselect();
    button->SetInteractable(!acceptingChallenge);
  }
  FWK_Button* current = betType == BetType::DEATH_BET ? deathGuessButton.Get() : deathRollButton.Get();
  if (current) current->Select();
}

void GhostPlayCreateBetUI::DestroyRows() {
  // Dropping the subscriptions first means that no row about to be destroyed can still set a
  // target.
  rowSubscriptions_.Clear();
  for (auto* rows : {&challengePlayerListPlayers, &guessListPlayers}) {
    for (DeathGuessListItem* row : *rows) {
      // The group is told before the button goes, or it would go on listing a button that no
      // longer exists.
      if (row->choiceButton && row->choiceButton->buttonGroup)
        row->choiceButton->buttonGroup->UnregisterButtonWithGroup(*row->choiceButton);
      // The row may be the one whose click got here: it goes at the end of the frame.
      row->gameObject()->SetActive(false);
      platform::Object::Destroy(row->gameObject());
    }
    rows->clear();
  }
}

// The order matters: ValidateUI puts the highlight back on rows, so CreateListItems must have made
// them already.
void GhostPlayCreateBetUI::ValidateList() {
  DestroyRows();
  CreateListItems();
  ValidateUI();
  ValidateTypeButtons();
}

// Copies the template next to itself, under the same parent, fills the copy and adds it to the
// given list. Returns null when the template has no parent or the copy fails, and then the list is
// unchanged. The guess flag decides whether a click sets the guess or the opponent.
DeathGuessListItem* GhostPlayCreateBetUI::AddRow(DeathGuessListItem& templ, std::vector<DeathGuessListItem*>& rows,
                                                 FWK_ButtonGroup* group, int32_t seat, const std::string& label,
                                                 bool guess) {
  platform::Transform* parent = templ.gameObject()->transform()->parent();
  DeathGuessListItem* row = parent ? CreateFromTemplate(templ, *parent) : nullptr;
  if (!row) return nullptr;
  GameSimulation* sim = RolesGame().Game().GetCurrentGameSim();
  const std::string name = sim ? sim->GetDisplayName(seat) : std::string();
  const std::string headshot = seat == BetInfo::MAUDRY ? MaudryHeadshot : (sim ? sim->GetPlayerHeadshot(seat) : "");
  // The template was deactivated in EnsureSetUp, so its copy has to be switched on.
  row->gameObject()->SetActive(true);
  row->SetData(seat, name, headshot, label);
  // Kept apart from subscriptions_ because these end with each rebuild, while the others last as
  // long as the panel.
  rowSubscriptions_ += row->OnSelected.Subscribe([this, guess](int32_t chosen) {
    if (guess)
      SetGuessTarget(chosen);
    else
      SetBetTarget(chosen);
  });
  if (row->choiceButton && group) {
    row->choiceButton->buttonGroup = group;
    group->RegisterButtonWithGroup(*row->choiceButton);
  }
  rows.push_back(row);
  return row;
}

// Expects empty lists, which DestroyRows leaves behind. Opponent rows are made only for a new
// challenge, since an accepted one already has its opponent; guess rows are made only for a death
// bet.
void GhostPlayCreateBetUI::CreateListItems() {
  SetActive(guessText ? guessText->gameObject() : nullptr, false);
  const int32_t me = RolesGame().Game().GetMyPosition();
  const std::vector<GhostPlayRules::Seat> seats = GhostPlaySeats();
  if (!acceptingChallenge && challengePlayerItemTemplate) {
    const std::string label = l10n(GhostPlayRules::ChallengeLabelKey(betType));
    GameObservations* store = RolesGame().Store();
    // Without a store this answers false, so no seat is held back for an open bet.
    const auto open = [store, me](BetType kind, int32_t seat) {
      return store && BetUtils::HasOpenBetWithPlayer(store->betObservationsByGuid, me, kind, seat);
    };
    for (int32_t seat : GhostPlayRules::OpponentSeats(seats, me, betType, open))
      AddRow(*challengePlayerItemTemplate, challengePlayerListPlayers, challengePlayersButtongroup.Get(), seat, label, false);
  }
  if (betType != BetType::DEATH_BET || !guessItemTemplate) return;
  if (guessText && !challengePlayerListPlayers.empty()) {
    // Puts the heading right behind the last opponent row, before the guess rows are made. With
    // that row at sibling index 5 the heading asks for index 6.
    guessText->gameObject()->transform()->SetSiblingIndex(
        challengePlayerListPlayers.back()->gameObject()->transform()->GetSiblingIndex() + 1);
    guessText->gameObject()->SetActive(true);
  }
  // The challenger's own guess is passed on so that the answering player cannot pick the same
  // seat. It stays empty for a new bet.
  std::optional<int32_t> challengerGuess;
  if (acceptingChallenge)
    if (auto* bet = dynamic_cast<DeathBetInfo*>(acceptedChallengeInfo.get())) challengerGuess = bet->ownerChoicePosition;
  const std::string label = l10n("GUI_GHOST_PLAY_DEATH_GUESS");
  for (int32_t seat : GhostPlayRules::GuessSeats(seats, me, challengerGuess))
    AddRow(*guessItemTemplate, guessListPlayers, guessButtongroup.Get(), seat, label, true);
}

void GhostPlayCreateBetUI::ValidateUI() {
  // Every rebuild therefore also shows the panel; callers that must not open it have to check
  // first, as the player update handler does.
  gameObject()->SetActive(true);
  SetGhostPointsText();
  GameSimulation* sim = RolesGame().Game().GetCurrentGameSim();
  if (acceptingChallenge) {
    // The amount belongs to the challenge, so the field only displays it and cannot be edited.
    if (wagerInput) wagerInput->SetInteractable(false);
    if (acceptedChallengeInfo) {
      const std::string challenger = sim ? sim->GetDisplayName(acceptedChallengeInfo->ownerPosition) : "";
      if (challengeTitleText)
        challengeTitleText->SetText(ReplaceAll(l10n("GUI_GHOST_PLAY_ACCEPT_CHALLENGE_TITLE"), "%player%", challenger));
      if (wagerInput) wagerInput->SetTextWithoutNotify(std::to_string(acceptedChallengeInfo->wagerAmount));
    }
  } else {
    if (challengeTitleText) challengeTitleText->SetText(l10n("GUI_GHOST_PLAY_CHALLENGE_TITLE"));
    if (wagerInput) wagerInput->SetInteractable(true);
  }
  // The rows are fresh objects after a rebuild, so the highlight cannot carry over and is restored
  // from the chosen seats.
  for (auto* rows : {&challengePlayerListPlayers, &guessListPlayers})
    for (DeathGuessListItem* row : *rows)
      if (row->choiceButton) row->choiceButton->Deselect();
  const auto reselect = [](const std::vector<DeathGuessListItem*>& rows, int32_t seat) {
    for (DeathGuessListItem* row : rows)
      if (row->characterPosition == seat && row->choiceButton) row->choiceButton->Select();
  };
  if (chosenBetTarget != -1)
    reselect(challengePlayerListPlayers, chosenBetTarget);
  else if (chosenGuessTarget != -1)
    reselect(guessListPlayers, chosenGuessTarget);
}

int32_t GhostPlayCreateBetUI::Wager() const { return wagerInput ? GhostPlayRules::ParseWager(wagerInput->text()) : 0; }

// An empty result from CorrectedWager means the text may stand. Otherwise the error sound plays
// and the corrected text is written without notification, which keeps this handler from calling
// itself.
void GhostPlayCreateBetUI::OnWagerChanged() {
  if (!wagerInput) return;
  const std::optional<std::string> corrected =
      GhostPlayRules::CorrectedWager(wagerInput->text(), GhostPlayBalance(), chosenBetTarget);
  if (!corrected) return;
  PlaySound(kErrorSound);
  wagerInput->SetTextWithoutNotify(*corrected);
}

void GhostPlayCreateBetUI::ClearTargets() {
  chosenBetTarget = -1;
  chosenGuessTarget = -1;
  // The popup names the chosen seats, so it must not stay open once they are cleared.
  SetActive(confirmPopupGO.Get(), false);
}

// The seat is stored before the wager is checked because the house has a lower limit: a wager that
// suits a ghost may be cut to kHouseMaxWager here. A death roll can be confirmed at once, while a
// death bet waits until a guess is chosen too.
void GhostPlayCreateBetUI::SetBetTarget(int32_t seat) {
  chosenBetTarget = seat;
  OnWagerChanged();
  ValidateList();
  if (betType == BetType::DEATH_BET) {
    if (chosenGuessTarget != -1) ShowConfirmPopup(true);
  } else {
    ShowConfirmPopup(false);
  }
}

// The counterpart for the guess: opponent and guess can be picked in either order, and whichever
// comes second opens the popup.
void GhostPlayCreateBetUI::SetGuessTarget(int32_t seat) {
  chosenGuessTarget = seat;
  ValidateList();
  if (chosenBetTarget != -1) ShowConfirmPopup(true);
}

// The kind is set before the rebuild because row labels, open-bet checks and the guess list depend
// on it. Targets are dropped, as an opponent free for one kind may already have an open bet of the
// other.
void GhostPlayCreateBetUI::SetGameType(BetType kind) {
  betType = kind;
  ClearTargets();
  ValidateList();
}

// Drops both choices but leaves the panel open with its kind and wager, so the player can choose
// again.
void GhostPlayCreateBetUI::OnDenyClick() {
  PlaySound(kClickSound);
  ClearTargets();
  ValidateList();
}

// Fills the text by replacing placeholders: an accepted challenge takes name and amount from its
// record, a new one from the chosen seat and the input field. The second line, about the guess, is
// hidden for a death roll.
void GhostPlayCreateBetUI::ShowConfirmPopup(bool showGuess) {
  SetActive(confirmPopupGO.Get(), true);
  GameSimulation* sim = RolesGame().Game().GetCurrentGameSim();
  const auto name = [sim](int32_t seat) { return sim ? sim->GetDisplayName(seat) : std::string(); };
  const std::string kindName = l10n(GhostPlayRules::KindNameKey(betType));
  std::string line;
  if (acceptingChallenge && acceptedChallengeInfo) {
    line = ReplaceAll(l10n("GUI_GHOST_PLAY_DEATH_GAMES_ACCEPT_CHALLENGE"), "%player%",
                      name(acceptedChallengeInfo->ownerPosition));
    line = ReplaceAll(line, "%amt%", std::to_string(acceptedChallengeInfo->wagerAmount));
  } else {
    line = ReplaceAll(l10n("GUI_GHOST_PLAY_DEATH_GAMES_CREATE_CHALLENGE"), "%player%", name(chosenBetTarget));
    line = ReplaceAll(line, "%amt%", wagerInput ? wagerInput->text() : "");
  }
  if (challengerConfirmText) challengerConfirmText->SetText(ReplaceAll(line, "%bettype%", kindName));
  if (!choiceConfirmText) return;
  choiceConfirmText->gameObject()->SetActive(showGuess);
  if (showGuess)
    choiceConfirmText->SetText(
        ReplaceAll(l10n("GUI_GHOST_PLAY_DEATH_GAMES_CONFIRM_CHOICE"), "%player%", name(chosenGuessTarget)));
}

void GhostPlayCreateBetUI::OnSubmitBetClick() {
  PlaySound(kClickSound);
  // The targets are passed by value, because both calls finish in OnClose, which sets them back to
  // -1.
  if (acceptingChallenge)
    AcceptBet(chosenGuessTarget);
  else
    SubmitBet(Wager(), chosenBetTarget, chosenGuessTarget);
  gameObject()->SetActive(false);
}

// The local player becomes the owner and the record starts as a Challenge, whichever kind it is.
// Only a death bet carries the owner's guess. Without a simulation nothing is sent, yet the panel
// still closes.
void GhostPlayCreateBetUI::SubmitBet(int32_t wager, int32_t betTarget, int32_t guessTarget) {
  const GameView game = RolesGame().Game();
  GameSimulation* sim = game.GetCurrentGameSim();
  const auto fill = [&](BetInfo& bet) {
    bet.wagerAmount = wager;
    bet.status = BetStatus::Challenge;
    bet.opponentPosition = betTarget;
    bet.ownerPosition = game.GetMyPosition();
  };
  if (sim && betType == BetType::DEATH_BET) {
    auto bet = std::make_shared<DeathBetInfo>();
    fill(*bet);
    bet->ownerChoicePosition = guessTarget;
    sim->PlaceBet(bet);
  } else if (sim) {
    auto bet = std::make_shared<DeathRollInfo>();
    fill(*bet);
    sim->SendDeathRollInfo(bet);
  }
  OnClose();
}

// The record's own type, not betType, decides which answer is sent. The wager is not passed, as it
// is already part of the challenge.
void GhostPlayCreateBetUI::AcceptBet(int32_t guessTarget) {
  GameSimulation* sim = RolesGame().Game().GetCurrentGameSim();
  if (sim && acceptedChallengeInfo) {
    if (auto bet = std::dynamic_pointer_cast<DeathBetInfo>(acceptedChallengeInfo))
      sim->AnswerBet(bet, BetStatus::ChallengeAccepted, guessTarget);
    else if (auto roll = std::dynamic_pointer_cast<DeathRollInfo>(acceptedChallengeInfo))
      sim->AnswerDeathRoll(roll, BetStatus::ChallengeAccepted);
  }
  OnClose();
}

// Opens the panel for a new challenge. The kind last used is kept, while targets and any earlier
// challenge are cleared before the lists are built, since CreateListItems reads them.
void GhostPlayCreateBetUI::ShowCreateGameUI() {
  EnsureSetUp();
  gameObject()->SetActive(true);
  ClearTargets();
  acceptingChallenge = false;
  acceptedChallengeInfo.reset();
  ValidateList();
}

void GhostPlayCreateBetUI::ShowCreateGameUI(std::shared_ptr<BetInfo> challenge, BetType kind) {
  EnsureSetUp();
  gameObject()->SetActive(true);
  betType = kind;
  ClearTargets();
  // The challenge and the flag must be in place before SetBetTarget, which builds the lists and,
  // for a death roll, opens the popup with the challenger's name and amount.
  acceptedChallengeInfo = std::move(challenge);
  acceptingChallenge = true;
  // The challenger becomes the opponent, so for a death bet only the guess is left to pick.
  if (acceptedChallengeInfo) SetBetTarget(acceptedChallengeInfo->ownerPosition);
  ValidateList();
}

void GhostPlayCreateBetUI::OnCloseClick() {
  PlaySound(kClickSound);
  OnClose();
}

// Also called when the whole window closes. It brings the bet list back, so that is what the
// window shows when it opens next.
void GhostPlayCreateBetUI::OnClose() {
  ClearTargets();
  acceptingChallenge = false;
  gameObject()->SetActive(false);
  if (viewBetsUI) viewBetsUI->gameObject()->SetActive(true);
}
