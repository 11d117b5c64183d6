/*
 * Checks the scenes shown after a game: the win or loss title, the lines of points earned and
 * their roll-up, the trinket bar, the ranked result and the roster. Each test first puts its state
 * into the simulation and the home services, then instantiates a shipped template and calls Init,
 * so what Init reads has to be there before Start. Later checks run engine frames to watch the
 * roll-up or call a player's method by hand. Both service holders are static and shared, so the
 * fixture resets them before and after each test.
 */
#include <gtest/gtest.h>

#include "client/cinematics/CinematicsInstall.h"
#include "client/cinematics/WrapUpCinematicPlayer.h"
#include "client/game/GameModelWrites.h"
#include "client/game/GameServices.h"
#include "client/shell/ClientRoleExtensions.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "client/shell/catalogs/CatalogSupport.h"
#include "client/shell/catalogs/HomeRankedService.h"
#include "foundation/text/Replace.h"
#include "platform/core/Templates.h"
#include "rules/observations/PlayerObservations.h"
#include "tests/client/cinematics/CinematicsFixture.h"
#include "tests/client/world/WorldFixture.h"

namespace {

using Server::Shared::State::CurrencySource;
using Server::Shared::State::CurrencyType;
using cinematicstest::Text;

class WrapUpCinematicTest : public ::testing::Test {
 protected:
  WrapUpCinematicTest() {
    Service::ResetForTests();
    GameServices::ResetForTests();
    Service::Home();
    cinematicstest::LoadShippedTexts();
    RegisterCinematicTemplates();
    GameServices::Instance().Sim().Start();
    // The local player sits in seat 1, so index 1 of a `didWin` list decides whether the title
    // says won or lost.
    sim().myPosition = 1;
    town.Phase(GamePhase::RESULTS);
    for (int32_t seat = 0; seat < 3; ++seat) town.Seat(seat, 100 + seat, seat);
    town.env.engine.StepFrames(1);
  }
  ~WrapUpCinematicTest() override {
    GameServices::ResetForTests();
    Service::ResetForTests();
  }
  static GameSimulation& sim() { return *GameServices::Instance().Sim().simulation(); }
  static HomeUserService& user() { return Service::Home().UserService(); }
  // Appends an award straight to the game's list, in points unless another type is given. Call it
  // before Start for the award to be among the player's lines.
  void Earned(int32_t amount, CurrencySource source, CurrencyType type = CurrencyType::ZeraPoints) {
    sim().currencyEarnedThisGame.push_back({amount, source, type});
  }
  template <typename Player, typename Data>
  Player* Start(const char* key, std::shared_ptr<Data> data) {
    platform::GameObject* root = platform::Templates::Instantiate(key, nullptr);
    auto* player = root ? root->GetComponent<Player>() : nullptr;
    if (player) player->Init(data);
    return player;
  }
  // Builds the expected line from the same localised texts the scene uses: the amount, a blank,
  // then the source, whose text key ends in the enum's number. Changing the numbers of
  // CurrencySource would therefore change the texts found.
  static std::string Line(int32_t amount, CurrencySource source) {
    return ReplaceAll(Text("GUI_TP_AMT_ADDED"), "%x%", std::to_string(amount)) + " " +
           Text("GUI_SOURCE_" + std::to_string(static_cast<int>(source)));
  }
  static std::vector<std::string> Lines(const ZeraPointsWrapUpPlayer& player) {
    std::vector<std::string> out;
    // An unset line becomes "(none)", so a missing one shows in the comparison instead of being
    // dereferenced.
    for (const auto& line : player.tpItemsList) out.push_back(line ? line->text() : "(none)");
    return out;
  }
  static std::shared_ptr<WrapUpCinematicData> Won(bool won) {
    auto data = std::make_shared<WrapUpCinematicData>();
    data->didWin = {false, won, false};
    return data;
  }
  worldtest::WorldScene town;
};

TEST_F(WrapUpCinematicTest, MultipliedLinesRollUpFromTheirBaseAndTheNewPlayerLineStays) {
  // A multiplier of 1 is one share on top of the base, hence the "2" in the text. The 40 for the
  // win already includes it, so its line starts at 40 / 2 = 20 and rolls up to 40, while the
  // new-player 20 is not multiplied. The ghost points get no line.
  user().CurrencyMultiplier.ForceSet(1);
  Earned(40, CurrencySource::WIN_GAME);
  Earned(20, CurrencySource::NEW_USER_EXPERIENCE);
  Earned(99, CurrencySource::WIN_GAME, CurrencyType::GhostPoints);
  auto* player = Start<WrapupCinematicPlayer>("Cinematics/WrapUpCinematic", Won(true));
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->multiplierText->text(), ReplaceAll(Text("GUI_TP_MULTIPLIER"), "%x%", "2"));
  EXPECT_TRUE(player->multiplierText->gameObject()->activeSelf());
  EXPECT_EQ(Lines(*player), (std::vector<std::string>{Line(20, CurrencySource::WIN_GAME), Line(20, CurrencySource::NEW_USER_EXPERIENCE)}));
  EXPECT_EQ(player->titleText->shownText, Text("GUI_YOU_WON"));
  town.env.engine.RunFor(1.5);
  // The first character stands before the number and is skipped; `stoi` then stops by itself at
  // the text after the digits.
  const int32_t halfway = std::stoi(player->tpItemsList[0]->text().substr(1));
  EXPECT_GT(halfway, 20);
  EXPECT_LT(halfway, 40);
  // State 1 marks the line that is rolling, 0 the one that keeps its amount.
  EXPECT_EQ(player->tpItemsList[0]->gameObject()->GetComponent<platform::Animator>()->GetInteger("State"), 1);
  EXPECT_EQ(player->tpItemsList[1]->gameObject()->GetComponent<platform::Animator>()->GetInteger("State"), 0);
  // 1.5 + 0.7 = 2.2 s after the start the roll-up is over and the full amount stands.
  town.env.engine.RunFor(0.7);
  EXPECT_EQ(Lines(*player), (std::vector<std::string>{Line(40, CurrencySource::WIN_GAME), Line(20, CurrencySource::NEW_USER_EXPERIENCE)}));
  EXPECT_TRUE(sim().currencyEarnedThisGame.empty()) << "a finished roll-up empties the game's awards";
  // A finished player is taken down by the service: gone counts as finished.
  const platform::Ref<WrapupCinematicPlayer> watched(player);
  town.env.engine.RunFor(8);
  EXPECT_TRUE(!watched || watched->finished());
}

TEST_F(WrapUpCinematicTest, WithoutAMultiplierNothingRollsAndTheAwardsStay) {
  user().CurrencyMultiplier.ForceSet(0);
  Earned(15, CurrencySource::LOSE_GAME);
  auto* player = Start<WrapupCinematicPlayer>("Cinematics/WrapUpCinematic", Won(false));
  ASSERT_NE(player, nullptr);
  EXPECT_FALSE(player->multiplierText->gameObject()->activeSelf());
  EXPECT_EQ(player->titleText->shownText, Text("GUI_YOU_LOST"));
  // Longer than the 2.2 s in which a multiplied line finishes rolling, so a roll-up started by
  // mistake would have changed the line or emptied the awards by now.
  town.env.engine.RunFor(3);
  EXPECT_EQ(Lines(*player), std::vector<std::string>{Line(15, CurrencySource::LOSE_GAME)});
  EXPECT_EQ(sim().currencyEarnedThisGame.size(), 1u);
}

TEST_F(WrapUpCinematicTest, TheNotesAndTheEmptyBlock) {
  struct Case {
    const char* what;
    std::vector<CurrencySource> sources;
    std::string note;  // empty: no note
    float blockAlpha;
  };
  const Case cases[] = {
      {"a daily win", {CurrencySource::WIN_GAME, CurrencySource::DAILY_WIN}, "GUI_FIRST_WIN", 1},
      {"no daily win", {CurrencySource::WIN_GAME}, "", 1},
      {"nothing earned", {}, "", 0},
  };
  user().CurrencyMultiplier.ForceSet(0);
  for (const Case& c : cases) {
    // With no multiplier nothing empties the awards, so those of the case before would otherwise
    // still count.
    sim().currencyEarnedThisGame.clear();
    for (CurrencySource source : c.sources) Earned(10, source);
    auto* player = Start<WrapupCinematicPlayer>("Cinematics/WrapUpCinematic", Won(true));
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->winOfTheDayText->gameObject()->activeSelf(), !c.note.empty()) << c.what;
    if (!c.note.empty()) {
      EXPECT_EQ(player->winOfTheDayText->text(), Text(c.note)) << c.what;
    }
    EXPECT_FLOAT_EQ(player->zeraPointsEarnedCanvasGroup->alpha(), c.blockAlpha) << c.what;
    player->Cleanup();
  }
  // The record holds three seats, 0 to 2. Seat 7 lies past its end and must read as a loss, not as
  // an access outside the list.
  sim().myPosition = 7;
  auto* outside = Start<WrapupCinematicPlayer>("Cinematics/WrapUpCinematic", Won(true));
  EXPECT_EQ(outside->titleText->shownText, Text("GUI_YOU_LOST")) << "a seat outside the record did not win";
}

TEST_F(WrapUpCinematicTest, TheTrinketBarFillsToItsShareAndALevelWithoutANeedIsFull) {
  auto* player = Start<WrapupCinematicPlayer>("Cinematics/WrapUpCinematic", Won(true));
  ASSERT_NE(player, nullptr);
  struct Case {
    int32_t current, total;
    float fraction;
  };
  // 50 of 200 is 0.25, and 300 of 200 stops at 1. A level that needs 0 counts as full whatever the
  // current value, so there is no division by zero.
  for (const Case& c : {Case{50, 200, 0.25f}, Case{300, 200, 1.0f}, Case{0, 0, 1.0f}, Case{10, 0, 1.0f}}) {
    player->currentXP = c.current;
    player->totalXPForLevel = c.total;
    EXPECT_FLOAT_EQ(player->XPFraction(), c.fraction) << c.current << "/" << c.total;
  }
  player->currentXP = 300;
  player->totalXPForLevel = 200;
  // With one level taken off, 300 - 200 = 100 remain, and 100 of 200 is 0.5.
  EXPECT_FLOAT_EQ(player->XPFraction(1), 0.5f) << "the remainder after a level";
}

TEST_F(WrapUpCinematicTest, TheRankedResultAndItsBlocks) {
  Home::Messages::Incoming::RankedResultsInfoPayload info;
  info.ELOChange = -12;
  info.CurrentELO = 1000;
  // 12 games played against 10 required puts the player past the placements, so the rating shows
  // and the placement block stays hidden.
  info.SeasonGamesPlayed = 12;
  info.PlacementGamesRequired = 10;
  Service::Home().RankedService().RankedResultsInfo.ForceSet(info);
  struct Case {
    bool won;
    FactionType winner;
    RankedWrapUpCinematicPlayer::Result result;
    const char* title;
  };
  // The title does not follow from `didWin` alone: a player who did not win has drawn when the
  // winning faction is NONE and lost when another faction won.
  const Case cases[] = {
      {true, FactionType::ZERA, RankedWrapUpCinematicPlayer::Result::Won, "GUI_RANKED_YOU_WON"},
      {false, FactionType::NONE, RankedWrapUpCinematicPlayer::Result::Drawn, "GUI_RANKED_YOU_DRAW"},
      {false, FactionType::COVEN, RankedWrapUpCinematicPlayer::Result::Lost, "GUI_RANKED_YOU_LOST"},
  };
  for (const Case& c : cases) {
    auto data = std::make_shared<RankedWrapUpCinematicData>();
    data->didWin = {false, c.won};
    data->winningFaction = c.winner;
    auto* player = Start<RankedWrapUpCinematicPlayer>("Cinematics/RankedWrapUpCinematic", data);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->result, c.result) << c.title;
    EXPECT_EQ(player->titleText->shownText, Text(c.title));
    EXPECT_EQ(player->lossesChanged->alpha() > 0, c.result == RankedWrapUpCinematicPlayer::Result::Lost) << c.title;
    EXPECT_EQ(player->eloChangedNegativeText->text(), "-12");
    EXPECT_GT(player->eloTextElements->alpha(), 0) << "after the placements the rating shows from the start";
    EXPECT_EQ(player->placementGamesTextElements->alpha(), 0);
    player->Cleanup();
  }
  // Exactly as many games as required, 10 of 10, is the placement game that has just been
  // finished. The info is set again before the next Start because the player takes it from the
  // service.
  info.SeasonGamesPlayed = 10;
  Service::Home().RankedService().RankedResultsInfo.ForceSet(info);
  auto* last = Start<RankedWrapUpCinematicPlayer>("Cinematics/RankedWrapUpCinematic", std::make_shared<RankedWrapUpCinematicData>());
  ASSERT_NE(last, nullptr);
  EXPECT_GT(last->rankUpElements->alpha(), 0) << "the last placement game shows the new rank";
  EXPECT_FALSE(last->rankUpPreviousRankText->gameObject()->activeSelf());
  EXPECT_EQ(last->eloTextElements->alpha(), 0) << "until the animation event shows the rating";
  // Called by hand in place of the animation event; before it the rating must stay hidden behind
  // the new rank.
  last->ShowEloTextAfterRankIfPlacements();
  EXPECT_GT(last->eloTextElements->alpha(), 0);
}

TEST_F(WrapUpCinematicTest, TheRankedLinesShowAndRollUpAsTheUnrankedOnes) {
  user().CurrencyMultiplier.ForceSet(1);
  Earned(40, CurrencySource::WIN_GAME);
  Earned(20, CurrencySource::NEW_USER_EXPERIENCE);
  auto* player = Start<RankedWrapUpCinematicPlayer>("Cinematics/RankedWrapUpCinematic", std::make_shared<RankedWrapUpCinematicData>());
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(Lines(*player), (std::vector<std::string>{Line(20, CurrencySource::WIN_GAME), Line(20, CurrencySource::NEW_USER_EXPERIENCE)}));
  town.env.engine.RunFor(2.2);
  EXPECT_EQ(Lines(*player), (std::vector<std::string>{Line(40, CurrencySource::WIN_GAME), Line(20, CurrencySource::NEW_USER_EXPERIENCE)}))
      << "the new-player line keeps its amount and the unranked key";
}

// The roster lists the game's players in seat order, each with the role the results give and a
// mark under the winners; a seat no game has is left out with a log line, and the cells past
// the players stay hidden.
TEST_F(WrapUpCinematicTest, TheRosterShowsWhoWasWhatInSeatOrderAndLeavesOutASeatNoGameHas) {
  auto results = std::make_shared<GameResults>();
  results->winningFaction = FactionType::ZERA;
  // Seat 2 comes before seat 0 on purpose, so copying the order of the results would fail. Seat 99
  // lies between them, so the roster must skip it and carry on with the entry after it.
  results->entries = {{2, Role::SHERIFF, FactionType::ZERA, true, GameResults::PlayerType::NONE, true},
                      {99, Role::SHERIFF, FactionType::ZERA, true, GameResults::PlayerType::NONE, true},
                      {0, Role::COVENLEADER, FactionType::COVEN, false, GameResults::PlayerType::NONE, false}};
  GameModelWrites::Of(sim().gameResults).ForceSet(results);
  // The names the roster shows are the followed game's; one of them is markup, drawn as typed.
  for (const auto& [seat, name] : {std::pair<int32_t, const char*>{0, "P0"}, {2, "<b>P2</b>"}}) {
    auto player = std::make_shared<DiscussionPlayerObservation>();
    player->observationStatus = ObservationStatus::UPDATED;
    player->Data->position = seat;
    player->Data->valid = true;
    player->Data->gameName = name;
    sim().observations->HandleObservation(player);
  }
  auto* player = Start<WrapupCinematicPlayer>("Cinematics/WrapUpCinematic", Won(true));
  ASSERT_NE(player, nullptr);
  WrapUpRoster* roster = player->roster.Get();
  ASSERT_NE(roster, nullptr);
  ASSERT_EQ(roster->slots.size(), WrapUpRoster::kSlots);
  EXPECT_EQ(roster->shown(), 2u);
  struct Row {
    const char* name;
    Role role;
    FactionType faction;
    bool won;
  };
  // The expected order is by seat. The second name is compared in its escaped form, because the
  // text field holds the escapes that make the brackets appear as typed.
  const Row rows[] = {{"P0", Role::COVENLEADER, FactionType::COVEN, false},
                      {"&lt;b&gt;P2&lt;/b&gt;", Role::SHERIFF, FactionType::ZERA, true}};
  for (size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const WrapUpRoster::Slot& slot = roster->slots[i];
    EXPECT_TRUE(slot.cell->activeSelf());
    EXPECT_EQ(slot.name->text(), rows[i].name);
    EXPECT_EQ(slot.role->text(), ClientRoleExtensions::ToColorizedDisplayString(rows[i].role, rows[i].faction));
    EXPECT_EQ(slot.winnerMark->gameObject()->activeSelf(), rows[i].won);
  }
  for (size_t i = 2; i < roster->slots.size(); ++i) EXPECT_FALSE(roster->slots[i].cell->activeSelf()) << i;
  // The log line is matched in full, so a change to its wording has to be made here too. A count
  // of one also rules out a warning repeated for the same seat.
  size_t warned = 0;
  for (const auto& line : town.logs.lines)
    if (line.text == "WrapUpRoster: results name seat 99, which no game has; left out") ++warned;
  EXPECT_EQ(warned, 1u);
}

}  // namespace
