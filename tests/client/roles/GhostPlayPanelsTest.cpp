// The ghost-play canvas in a game without a server: a dead local player creates and accepts
// bets (the bet records sent), the bet list follows the bet observations, the dice-duel row
// rolls and counts down on the manual clock, the marker follows changed bets and the explainer
// opens its topics.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/game/GameInterfaceService.h"
#include "client/game/GameServices.h"
#include "client/roles/GhostPlayCreateBetUI.h"
#include "client/roles/GhostPlayMainUI.h"
#include "client/roles/GhostPlayViewBets.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "tests/client/roles/GhostPlayTestSupport.h"
#include "tests/client/roles/RolesTestSupport.h"

namespace {

// The house stands in position fields next to real seats but has no seat of its own, so it can
// share a list with seats 0 to 4.
constexpr int32_t kHouse = BetInfo::MAUDRY;
constexpr std::string_view kError = "Audio/UI/Error.wav";

// Sets up a table with two ghosts and three living players, then builds the whole ghost-play
// canvas once. Tests feed it server reports through Observe and read what it sent through
// SentBets, so no server is needed.
struct GhostPlayPanelsTest : rolestest::RolesFixture {
  GhostPlayPanelsTest() {
    Service::Home().UserService().UserInfo().GhostPoints = 100;
    // The local player (seat 0) and seat 3 are ghosts; seats 1, 2 and 4 live.
    SetAlive(0, false);
    // The local player is described in more than one observation: the seat list, the own info and
    // the discussion player. All must say seat 0 and dead before the window is made, or the panels
    // would be built from a mixed picture.
    store().ownInfoObservation.Data->myPosition = 0;
    store().myDiscussionPlayer.Data->position = 0;
    store().myDiscussionPlayer.Data->alive = false;
    SetAlive(3, false);
    main = Make<GhostPlayMainUI>(HudCanvas::GhostPlayElementsCanvas);
    EXPECT_NE(main, nullptr);
    if (!main) return;
    // Make has just added this root, so the back of the list is the ghost-play canvas; the other
    // panels are found beneath it.
    platform::GameObject& root = *roots.back();
    list = root.GetComponentInChildren<GhostPlayViewBets>(true);
    create = root.GetComponentInChildren<GhostPlayCreateBetUI>(true);
    splat = root.GetComponentInChildren<GhostPlayNotificationSplatController>(true);
    explainer = root.GetComponentInChildren<GhostPlayExplainerPopup>(true);
    Frame();
  }
  static GameInterfaceService& Hub() { return GameServices::Instance().Interface(); }
  // The same trigger opens a closed window and closes an open one, so the result depends on the
  // state before the call.
  void Toggle() {
    Hub().OnTrigger.Raise(InterfaceTrigger::TOGGLE_GHOST_PLAY);
    Frame();
  }

  // The bet records the panels sent, read back from their frames (after the 14-byte head).
  std::vector<std::shared_ptr<BetInfo>> SentBets() const {
    std::vector<std::shared_ptr<BetInfo>> bets;
    for (const auto& sent : gameMessages.sent) {
      // The bet type sits at index 14, so a frame needs at least 15 bytes before it can be looked
      // at.
      if (sent.type != MessageType::BET_ACTION || sent.bytes.size() < 15) continue;
      // The type byte chooses the record class and the body is read from the byte after it. A test
      // can then cast the result to the expected class and so check the type as well.
      std::shared_ptr<BetInfo> bet = BetInfoFactory::Create(static_cast<BetType>(sent.bytes[14]));
      ReadBuffer reader(sent.bytes, 15);
      // A record of unknown type, or one that fails to read, is left out. Tests therefore assert
      // the count before they use an entry.
      if (bet && bet->Read(reader)) bets.push_back(bet);
    }
    return bets;
  }
  // The server's report of a bet, as the observation store hands it on.
  void Observe(std::shared_ptr<BetInfo> bet, ObservationStatus status) {
    auto observation = std::make_shared<BetInfoObservation>();
    // The pointer is moved, not the record copied, so the panels may hold the very object the test
    // made. Later reports of the same bet are built as new records with the same guid instead of
    // changing the old one.
    observation->Data = std::move(bet);
    observation->observationStatus = status;
    store().HandleObservation(observation);
    Frame();
  }
  // Builds one dice-duel report. The guid ties successive reports to the same row; the seats
  // decide whether the duel is the local player's, which is seat 0.
  static std::shared_ptr<DeathRollInfo> Duel(int32_t guid, int32_t owner, int32_t opponent, BetStatus status,
                                             DeathRollInfo::ActiveState state = DeathRollInfo::ActiveState::Inactive) {
    auto bet = std::make_shared<DeathRollInfo>();
    bet->guid = guid;
    bet->ownerPosition = owner;
    bet->opponentPosition = opponent;
    bet->status = status;
    bet->activeState = state;
    bet->wagerAmount = 5;
    // Ten seconds is what the countdown test relies on: after five of them the ring should be half
    // full.
    bet->duration.SetSeconds(10);
    return bet;
  }
  // Keeps the order of the rows, so comparing the result checks the order as well as the content.
  static std::vector<int32_t> Seats(const std::vector<DeathGuessListItem*>& rows) {
    std::vector<int32_t> seats;
    for (const DeathGuessListItem* row : rows) seats.push_back(row->characterPosition);
    return seats;
  }
  void TapRow(const std::vector<DeathGuessListItem*>& rows, int32_t seat) { ghostplaytest::TapRow(*this, rows, seat); }
  // The state an animation controller shows, or will show once enabled.
  static int State(const AnimatorStateController& controller) {
    // A state asked for while the animator cannot take it yet waits in pendingState and wins over
    // the animator's integer, which would still be the old one.
    return controller.pendingState().value_or(controller.animator->GetInteger("State"));
  }
  template <typename T>
  static bool Shown(const T& part) {
    // A GameObject carries the flag itself, other parts reach it through their object. It is the
    // part's own flag, so a part can count as shown while the window around it is closed.
    if constexpr (std::is_same_v<T, platform::GameObject>)
      return part.activeSelf();
    else
      return part.gameObject()->activeSelf();
  }

  // Filled by the constructor and null when a part is not found, so each test asserts the ones it
  // needs first.
  GhostPlayMainUI* main = nullptr;
  GhostPlayViewBets* list = nullptr;
  GhostPlayCreateBetUI* create = nullptr;
  GhostPlayNotificationSplatController* splat = nullptr;
  GhostPlayExplainerPopup* explainer = nullptr;
};

// Follows one death guess from the list through the create panel to the sent record: opponent,
// wager, guess, confirm, submit.
TEST_F(GhostPlayPanelsTest, ADeathGuessAgainstTheHouseIsClampedConfirmedAndSent) {
  ASSERT_TRUE(list && create);
  Toggle();
  EXPECT_TRUE(Hub().IsGhostPlayUiOpen.Data());
  list->OnCreateBetClick();
  Frame();
  EXPECT_FALSE(Shown(*list));
  EXPECT_TRUE(Shown(*create));
  EXPECT_EQ(create->wagerInput->text(), "10");
  // The house first, then the other ghost; the living are the guesses.
  EXPECT_EQ(Seats(create->challengePlayerListPlayers), (std::vector<int32_t>{kHouse, 3}));
  EXPECT_EQ(Seats(create->guessListPlayers), (std::vector<int32_t>{1, 2, 4}));
  EXPECT_FALSE(Shown(*create->challengePlayerListPlayers[0]->playerNumber));  // the house has no seat number

  TapRow(create->challengePlayerListPlayers, kHouse);
  EXPECT_FALSE(create->IsConfirmShowing());  // a death guess also needs the guess
  // Leaves just the sound of the refused wager for the check below.
  sounds.Clear();
  // The player has 100 points, so it is the house's limit of 10 and not the balance that pulls 11
  // back. The field is corrected at once, with the error sound.
  create->wagerInput->SetText("11");
  EXPECT_EQ(create->wagerInput->text(), "10");
  EXPECT_EQ(sounds.Played(), std::vector<std::string>{std::string(kError)});
  TapRow(create->guessListPlayers, 2);
  EXPECT_TRUE(create->IsConfirmShowing());
  // The choices survive the rebuilt rows as their selection.
  EXPECT_TRUE(create->challengePlayerListPlayers[0]->choiceButton->selected());

  create->OnSubmitBetClick();
  Frame();
  const auto bets = SentBets();
  ASSERT_EQ(bets.size(), 1u);
  // The cast succeeds only if the type byte in the frame said death guess.
  auto* bet = dynamic_cast<DeathBetInfo*>(bets[0].get());
  ASSERT_NE(bet, nullptr);
  EXPECT_EQ(bet->status, BetStatus::Challenge);
  EXPECT_EQ(bet->wagerAmount, 10);
  EXPECT_EQ(bet->ownerPosition, 0);
  EXPECT_EQ(bet->opponentPosition, kHouse);
  EXPECT_EQ(bet->ownerChoicePosition, 2);
  // Submitting brings the list back without waiting for the server's answer.
  EXPECT_FALSE(Shown(*create));
  EXPECT_TRUE(Shown(*list));
}

// Against another ghost the limit is 9999, not the house's 10. The balance here is only 100, so it
// does not cap such a wager either.
TEST_F(GhostPlayPanelsTest, AGhostWagerGoesToNineThousandNineHundredNinetyNineAndAnOpenBetHidesTheOpponent) {
  ASSERT_TRUE(list && create);
  Toggle();
  list->OnCreateBetClick();
  create->SetGameTypeDeathRoll();
  Frame();
  // A dice duel has no guess, so switching to it empties the guess rows.
  EXPECT_TRUE(create->guessListPlayers.empty());
  TapRow(create->challengePlayerListPlayers, 3);
  EXPECT_TRUE(create->IsConfirmShowing());  // a dice duel needs no guess
  create->wagerInput->SetText("9999");
  EXPECT_EQ(create->wagerInput->text(), "9999");
  // One over the limit falls back to 9999 instead of being cut to its first digits, 1000.
  create->wagerInput->SetText("10000");
  EXPECT_EQ(create->wagerInput->text(), "9999");
  create->OnSubmitBetClick();
  Frame();
  ASSERT_EQ(SentBets().size(), 1u);
  EXPECT_EQ(SentBets()[0]->betType(), BetType::DEATH_ROLL);
  EXPECT_EQ(SentBets()[0]->wagerAmount, 9999);

  // Once the server reports the duel as open, seat 3 is no dice-duel opponent, but still one
  // for a death guess.
  Observe(Duel(7, 0, 3, BetStatus::Challenge), ObservationStatus::STARTED);
  list->OnCreateBetClick();
  create->SetGameTypeDeathRoll();
  EXPECT_EQ(Seats(create->challengePlayerListPlayers), (std::vector<int32_t>{kHouse}));
  // No frame runs between the switch and the check: changing the game type rebuilds the opponent
  // rows at once.
  create->SetGameTypeDeathBet();
  EXPECT_EQ(Seats(create->challengePlayerListPlayers), (std::vector<int32_t>{kHouse, 3}));
}

TEST_F(GhostPlayPanelsTest, NothingToBetTurnsAnyWagerIntoZero) {
  ASSERT_TRUE(list && create);
  // Replaces the fixture's 100 points before the create panel opens.
  Service::Home().UserService().UserInfo().GhostPoints = 0;
  list->OnCreateBetClick();
  sounds.Clear();
  // Five is below even the house's limit, so only the empty balance can turn it into 0.
  create->wagerInput->SetText("5");
  EXPECT_EQ(create->wagerInput->text(), "0");
  EXPECT_EQ(sounds.Played(), std::vector<std::string>{std::string(kError)});
}

// The challenger is seat 3 and the local player is the opponent, so this goes through the create
// panel in its answering mode, where everything but the guess is already fixed.
TEST_F(GhostPlayPanelsTest, AcceptingAChallengeKeepsItsWagerAndLeavesOutTheChallengersGuess) {
  ASSERT_TRUE(list && create);
  Toggle();
  auto challenge = std::make_shared<DeathBetInfo>();
  challenge->guid = 3;
  challenge->ownerPosition = 3;
  challenge->opponentPosition = 0;
  // Seat 1 is taken by the challenger, so of the living seats 1, 2 and 4 only 2 and 4 may be
  // offered below.
  challenge->ownerChoicePosition = 1;
  challenge->status = BetStatus::Challenge;
  challenge->wagerAmount = 40;
  challenge->duration.SetSeconds(10);
  Observe(challenge, ObservationStatus::STARTED);
  ASSERT_EQ(list->betListItems.size(), 1u);
  BetListItem& row = *list->betListItems[0];
  // The challenged ghost answers under the button ring.
  EXPECT_TRUE(Shown(*row.acceptButton) && Shown(*row.declineButton) && Shown(*row.buttonTimerImage));
  // This ring belongs to a player waiting for an answer; here it is the local player who has to
  // give one.
  EXPECT_FALSE(Shown(*row.pendingTimerImage));
  row.acceptButton->Click();
  Frame();
  EXPECT_TRUE(create->acceptingChallenge);
  // The opponent is already known, so there is nobody to choose.
  EXPECT_TRUE(create->challengePlayerListPlayers.empty());
  EXPECT_EQ(Seats(create->guessListPlayers), (std::vector<int32_t>{2, 4}));
  // The wager comes from the challenge: 40 stays although a new bet would start at 10.
  EXPECT_EQ(create->wagerInput->text(), "40");
  EXPECT_FALSE(create->wagerInput->interactable());
  EXPECT_FALSE(create->deathRollButton->interactable());
  TapRow(create->guessListPlayers, 4);
  EXPECT_TRUE(create->IsConfirmShowing());
  create->OnSubmitBetClick();
  Frame();
  const auto bets = SentBets();
  ASSERT_EQ(bets.size(), 1u);
  auto* sent = dynamic_cast<DeathBetInfo*>(bets[0].get());
  ASSERT_NE(sent, nullptr);
  // The answer keeps the challenge's guid, which is what links the two records.
  EXPECT_EQ(sent->guid, 3);
  EXPECT_EQ(sent->status, BetStatus::ChallengeAccepted);
  // The local player is the opponent in this record, so the guess goes into the opponent's field;
  // in a bet of our own it goes into ownerChoicePosition.
  EXPECT_EQ(sent->opponentChoicePosition, 4);
  EXPECT_EQ(sent->wagerAmount, 40);
}

TEST_F(GhostPlayPanelsTest, ADiceChallengeOpensStraightIntoItsConfirmation) {
  ASSERT_TRUE(list && create);
  Observe(Duel(5, 3, 0, BetStatus::Challenge), ObservationStatus::STARTED);
  ASSERT_EQ(list->deathRollListItems.size(), 1u);
  // Hands the row's bet straight to the list's accept handler. A dice duel needs no guess and its
  // opponent is fixed, so the confirmation can show without a tap.
  list->OnAcceptChallenge(list->deathRollListItems[0]->betInfo, BetType::DEATH_ROLL);
  Frame();
  EXPECT_TRUE(create->IsConfirmShowing());
  create->OnSubmitBetClick();
  const auto bets = SentBets();
  ASSERT_EQ(bets.size(), 1u);
  EXPECT_EQ(bets[0]->status, BetStatus::ChallengeAccepted);
  EXPECT_EQ(bets[0]->guid, 5);
}

TEST_F(GhostPlayPanelsTest, OnlyAStartedObservationMakesARowAndTheFilterHidesOthersBets) {
  ASSERT_TRUE(list);
  // Known only as updated: never a row.
  Observe(Duel(1, 0, kHouse, BetStatus::Active), ObservationStatus::UPDATED);
  // An UPDATED report for a guid without a row does not create one.
  EXPECT_TRUE(list->deathRollListItems.empty());
  Observe(Duel(2, 3, 4, BetStatus::Challenge), ObservationStatus::STARTED);
  Observe(Duel(3, 0, kHouse, BetStatus::Challenge), ObservationStatus::STARTED);
  // Both duels get a row; the filter only hides the one without seat 0. That is why switching it
  // off below can show the row without a new report.
  ASSERT_EQ(list->deathRollListItems.size(), 2u);
  EXPECT_FALSE(Shown(*list->deathRollListItems[0]));  // between two other ghosts
  EXPECT_TRUE(Shown(*list->deathRollListItems[1]));
  list->showOnlyMyGamesToggle->SetIsOn(false);
  EXPECT_TRUE(Shown(*list->deathRollListItems[0]));
  Observe(Duel(2, 3, 4, BetStatus::ChallengeDeclined), ObservationStatus::STOPPED);
  // STOPPED removes the row of guid 2, and the remaining row moves to the front.
  ASSERT_EQ(list->deathRollListItems.size(), 1u);
  EXPECT_EQ(list->deathRollListItems[0]->guid, 3);
  // A duel with the house under way: the owner's balance animates.
  Observe(Duel(3, 0, kHouse, BetStatus::Active, DeathRollInfo::ActiveState::WaitingOwner), ObservationStatus::UPDATED);
  EXPECT_EQ(State(*list->ghostPointsAnimatorStateController), 2);
}

TEST_F(GhostPlayPanelsTest, TheDuelRowOffersTheDieOnOurTurnRollsAndCountsDown) {
  ASSERT_TRUE(list);
  // The window has to be open for the finish sound at the end of this test; the next test covers
  // the closed one.
  Toggle();
  auto duel = Duel(9, 0, kHouse, BetStatus::Active, DeathRollInfo::ActiveState::WaitingOwner);
  Observe(duel, ObservationStatus::STARTED);
  ASSERT_EQ(list->deathRollListItems.size(), 1u);
  DeathRollListItem& row = *list->deathRollListItems[0];
  EXPECT_TRUE(Shown(*row.rollNowGO) && Shown(*row.ownerTurnImage));
  // The first die is the owner's, here the local player's, and the second the opponent's, so only
  // the first can be clicked.
  EXPECT_TRUE(row.diceButton->interactable());
  EXPECT_FALSE(row.diceButton2->interactable());
  EXPECT_NEAR(row.diceTimer->fillAmount(), 1.0f, 0.01f);
  // Five of the duel's ten seconds pass, so the ring goes from 1.0 to about 0.5; the tolerance
  // leaves room for the frame steps.
  RunFor(5);
  EXPECT_NEAR(row.diceTimer->fillAmount(), 0.5f, 0.05f);

  row.OnClickRoll();
  const auto bets = SentBets();
  ASSERT_EQ(bets.size(), 1u);
  auto* sent = dynamic_cast<DeathRollInfo*>(bets[0].get());
  ASSERT_NE(sent, nullptr);
  // The click sends only the request to roll; the numbers come back in the reports that follow.
  EXPECT_EQ(sent->activeState, DeathRollInfo::ActiveState::RollingOwner);

  // The server reports the roll: the owner's number flickers within the house's last roll.
  auto rolling = Duel(9, 0, kHouse, BetStatus::Active, DeathRollInfo::ActiveState::RollingOwner);
  // The opponent's last roll is the upper bound of the owner's next one, so the flickering number
  // may not pass 42.
  rolling->opponentRoll = 42;
  sounds.Clear();
  Observe(rolling, ObservationStatus::UPDATED);
  EXPECT_EQ(sounds.Played(), std::vector<std::string>{"Audio/UI/DiceRoll.wav"});
  EXPECT_TRUE(Shown(*row.ownerRollingEffects));
  // The shown number changes as it flickers, so the bound is checked over thirty frames and not
  // once.
  for (int i = 0; i < 30; ++i) {
    Frame();
    const std::string& text = row.rollText->text();
    // The opening tag takes 13 characters and the closing one 9. A text of 24 characters thus
    // leaves 24 - 13 - 9 = 2 digits, starting at index 13.
    const std::string digits = text.substr(13, text.size() - 13 - 9);  // inside the mspace tags
    EXPECT_LE(std::stoi(digits), 42) << text;
  }
  const auto& digits = row.ownerRollingEffects->rollingSprites;
  // The bound 42 has two digits, so two rolling sprites run and the third stays off.
  EXPECT_TRUE(digits[0]->activeSelf() && digits[1]->activeSelf());
  EXPECT_FALSE(digits[2]->activeSelf());

  // The result: the loser's die shows it lost and the finish plays in the open window.
  auto done = Duel(9, 0, kHouse, BetStatus::OpponentWon);
  done->ownerRoll = 10;
  done->opponentRoll = 42;
  sounds.Clear();
  Observe(done, ObservationStatus::UPDATED);
  EXPECT_TRUE(Shown(*row.opponentWonAnimGO));
  EXPECT_FALSE(Shown(*row.ownerWonAnimGO) || Shown(*row.drawAnimGO));
  // The owner lost 10 to 42, so the first die goes to state 2 while the winner's die stays at 0.
  EXPECT_EQ(State(*row.diceButton->gameObject()->GetComponent<AnimatorStateController>()), 2);
  EXPECT_EQ(State(*row.diceButton2->gameObject()->GetComponent<AnimatorStateController>()), 0);
  EXPECT_EQ(sounds.Played(), std::vector<std::string>{"Audio/UI/GameFinished.wav"});
}

// The window is not toggled open here. The row still takes its winning state, so the result is
// there when the player looks; only the sound depends on the open window.
TEST_F(GhostPlayPanelsTest, TheFinishIsSilentWhileTheWindowIsClosed) {
  ASSERT_TRUE(list);
  Observe(Duel(4, 0, kHouse, BetStatus::Challenge), ObservationStatus::STARTED);
  sounds.Clear();
  Observe(Duel(4, 0, kHouse, BetStatus::OwnerWon), ObservationStatus::UPDATED);
  EXPECT_TRUE(Shown(*list->deathRollListItems[0]->ownerWonAnimGO));
  EXPECT_TRUE(sounds.Played().empty());
}

TEST_F(GhostPlayPanelsTest, TheMarkerShowsAChangedBetUntilTheWindowOpens) {
  ASSERT_TRUE(splat && main);
  EXPECT_FALSE(Shown(*splat->splatGO));
  Observe(Duel(1, 3, 4, BetStatus::Challenge), ObservationStatus::STARTED);
  EXPECT_FALSE(Shown(*splat->splatGO));  // not the local player's
  // Seat 0 is the opponent this time: being challenged is enough for the marker, the local player
  // need not own the bet.
  Observe(Duel(2, 3, 0, BetStatus::Challenge), ObservationStatus::STARTED);
  EXPECT_TRUE(Shown(*splat->splatGO));
  Toggle();
  EXPECT_TRUE(main->IsShown());
  EXPECT_FALSE(Shown(*splat->splatGO));
  main->OnCloseClick();
  Frame();
  EXPECT_FALSE(Hub().IsGhostPlayUiOpen.Data());
  EXPECT_FALSE(main->IsShown());
  // Closing the window does not bring the marker back for a bet already seen; it takes the new
  // report below to do that.
  EXPECT_FALSE(Shown(*splat->splatGO));
  Observe(Duel(2, 3, 0, BetStatus::Active), ObservationStatus::UPDATED);
  EXPECT_TRUE(Shown(*splat->splatGO));
}

TEST_F(GhostPlayPanelsTest, TheExplainerShowsOnItsTipAndASecondTopicReplacesTheFirst) {
  ASSERT_TRUE(explainer);
  localization->Set("GUI_GHOST_POINTS_AMT", "%amt% GP");
  // Only topic 2 gets a text. Topic 0 has none and shows its key, which lets the checks below tell
  // the two topics apart.
  localization->Set("GUI_GHOST_LEARN_MORE_TITLE_2", "Guessing");
  // If the escrow were subtracted, the explainer would read 70 instead of the full 100.
  store().bettingEscrowObservation.Data->GhostPointsInUse = 30;
  // Whatever the tips did when the explainer was made, start from a closed one.
  explainer->OnClose();
  // A different tip must leave the explainer closed, which shows that it answers to its own tip
  // and not to just any.
  Service::Home().FTUE().RaiseOnTutorialTrigger(TutorialTip::WelcomeNewUser);
  EXPECT_FALSE(explainer->IsShown());
  Service::Home().FTUE().RaiseOnTutorialTrigger(TutorialTip::HasSeenGhostPlayExplainer);
  EXPECT_TRUE(explainer->IsShown());
  EXPECT_EQ(explainer->animator->GetInteger("State"), 1);
  EXPECT_EQ(explainer->ghostPointsText->text(), "100 GP");  // the escrow is not taken off

  explainer->OnClickLearnMoreHaunt();
  Frame();
  // Kept to compare with the second popup. It is destroyed at the end of the frame in which it is
  // replaced, so it must not be used after the next Frame().
  GhostPlayLearnMorePopup* first = explainer->learnMorePopup.Get();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->learnMoreTitle->text(), "GUI_GHOST_LEARN_MORE_TITLE_0");
  explainer->OnClickLearnMoreDeathGuess();
  EXPECT_FALSE(Shown(*first));  // on its way out at the end of the frame
  ASSERT_NE(explainer->learnMorePopup.Get(), nullptr);
  // The new popup exists before the old one is gone, so the two addresses can be compared here.
  EXPECT_NE(explainer->learnMorePopup.Get(), first);
  Frame();
  EXPECT_EQ(explainer->learnMorePopup->learnMoreTitle->text(), "Guessing");

  explainer->OnCloseClick();
  EXPECT_FALSE(explainer->IsShown());
  EXPECT_EQ(explainer->animator->GetInteger("State"), 0);
}

}  // namespace
