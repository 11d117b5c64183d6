/*
 * Drives the end-of-game overlay through game phases and checks how it records wins and shows the
 * points earned. The fixture builds the overlay once and puts the local player at position 1; each
 * test then feeds it phases, results records and point totals through the shared services. The
 * order matters, because the points are noted on entering PLAY and compared when the cinematic is
 * shown.
 */
#include <gtest/gtest.h>

#include "client/cinematics/overlays/EndgameWrapupOverlayController.h"
#include "client/game/GameModelWrites.h"
#include "client/shell/account/HomeUserService.h"
#include "client/shell/catalogs/CatalogSupport.h"
#include "foundation/text/Replace.h"
#include "tests/client/cinematics/OverlayFixture.h"

namespace cinematicstest {
namespace {

class EndgameWrapupOverlayTest : public OverlayFixture {
 protected:
  EndgameWrapupOverlayTest() {
    overlay = Make<EndgameWrapupOverlayController>("Cinematics/Overlays/EndgameWrapupOverlay");
    Ready();
    env.engine.StepFrames(1);
    Sim().myPosition = 1;
  }
  // The index in `won` is the seat, so with myPosition 1 the second value decides: {false, true}
  // is a win, while {true} has no entry for the local player.
  void Results(std::vector<bool> won) {
    auto results = std::make_shared<GameResults>();
    for (bool w : won) {
      results->entries.push_back({});
      results->entries.back().won = w;
    }
    GameModelWrites::Of(Sim().gameResults).ForceSet(results);
  }
  static HomeUserService& User() { return Service::Home().UserService(); }
  std::string Total(int32_t amount) { return ReplaceAll(Text("GUI_TP_AMT"), "%x%", std::to_string(amount)); }
  EndgameWrapupOverlayController* overlay = nullptr;
};

TEST_F(EndgameWrapupOverlayTest, AGameCountsOnceHoweverOftenItsResultsArrive) {
  ASSERT_NE(overlay, nullptr);
  Show(GamePhase::PLAY, PlayPhase::DISCUSSION);
  User().LatestGameWon = true;
  Results({});
  EXPECT_FALSE(User().LatestGameWon) << "a record without entries only clears the last win";
  EXPECT_EQ(User().GamesPlayedThisSession, 0);
  Results({false, true});
  Results({false, true});
  EXPECT_TRUE(User().LatestGameWon);
  EXPECT_TRUE(overlay->didWin);
  EXPECT_EQ(User().GamesPlayedThisSession, 1) << "the same game's results again count no second game";
  Results({true});
  EXPECT_FALSE(overlay->didWin) << "a seat outside the record did not win";
  EXPECT_EQ(User().GamesPlayedThisSession, 1);

  // The phases have to pass through RESULTS and LOBBY back to PLAY before another record counts as
  // a new game; without this the count would stay at 1.
  Show(GamePhase::RESULTS);
  Show(GamePhase::LOBBY);
  Show(GamePhase::PLAY, PlayPhase::DISCUSSION);
  Results({false, false});
  EXPECT_EQ(User().GamesPlayedThisSession, 2) << "the next game counts";
  EXPECT_FALSE(User().LatestGameWon);
}

TEST_F(EndgameWrapupOverlayTest, TheAwardCountsUpAfterItsDelayAndTheOverlayLeavesWithTheResults) {
  ASSERT_NE(overlay, nullptr);
  User().UserInfo().ZeraPoints = 100;
  Show(GamePhase::PLAY, PlayPhase::DISCUSSION);
  EXPECT_EQ(overlay->startingTp, 100);
  Show(GamePhase::RESULTS);
  // The points rise only after startingTp was noted as 100, so the award is 107 - 100 = 7.
  User().UserInfo().ZeraPoints = 107;
  overlay->ShowCinematic();
  ASSERT_TRUE(overlay->IsShowing());
  EXPECT_EQ(overlay->tPAwardAmount, 7);
  EXPECT_EQ(overlay->ZingerText->text(), Text("GUI_YOU_LOST"));
  EXPECT_EQ(Children(overlay->PlayerSpot).at(0)->name(), "CinematicCharacterModel");
  EXPECT_TRUE(overlay->TpAwardItems->activeSelf());
  EXPECT_EQ(overlay->TpTotalText->text(), Total(100));
  EXPECT_EQ(overlay->TpAwardText->text(), "+7");
  // The checks fall at 0.45 s (still waiting), 1.0 s (partway) and 2.0 s (done, with the award
  // text emptied).
  env.engine.RunFor(0.45);
  EXPECT_EQ(overlay->TpTotalText->text(), Total(100)) << "the count waits half a second";
  env.engine.RunFor(0.55);
  EXPECT_NE(overlay->TpTotalText->text(), Total(100));
  env.engine.RunFor(1.0);
  EXPECT_EQ(overlay->TpTotalText->text(), Total(107));
  EXPECT_EQ(overlay->TpAwardText->text(), "");
  env.engine.RunFor(20);
  EXPECT_TRUE(overlay->IsShowing()) << "it stays through the results";
  Show(GamePhase::LOBBY);
  EXPECT_FALSE(overlay->IsShowing());

  // Against the 100 noted at the start of play this would be 90 - 100 = -10, which has to come out
  // as 0 and hide the award items.
  User().UserInfo().ZeraPoints = 90;
  overlay->ShowCinematic();
  EXPECT_EQ(overlay->tPAwardAmount, 0) << "points lost in the game award nothing";
  EXPECT_FALSE(overlay->TpAwardItems->activeSelf());
}

}  // namespace
}  // namespace cinematicstest
