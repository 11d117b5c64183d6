// Ghost bets in a scripted game on the local game server over loopback: the local player dies
// at the first night, challenges the house to a death guess and to a dice duel and rolls; the
// server receives each BET_ACTION byte for byte, the house takes both challenges and rolls its
// own dice, and the bet list follows the server's reports.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/game/Gamewise.h"
#include "client/game/NetworkService.h"
#include "client/roles/GhostPlayCreateBetUI.h"
#include "client/roles/GhostPlayMainUI.h"
#include "client/roles/GhostPlayViewBets.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "platform/core/Clock.h"
#include "protocol/game/Messages.h"
#include "tests/client/roles/GhostPlayTestSupport.h"
#include "tests/client/roles/RolesLoopbackSupport.h"
#include "tests/support/Bytes.h"
#include "tests/support/GameServerLoopback.h"
#include "tests/support/LoopbackPeer.h"
#include "testserver/GameTestServer.h"
#include "testserver/ScriptedGame.h"

namespace {

using testsupport::FrameWithoutTicks;

testserver::ScriptedGameOptions Options() {
  testserver::ScriptedGameOptions options;
  options.bots = 4;
  options.seed = 3;
  options.SetAllPhaseSeconds(5);
  options.chatLinesPerDiscussion = 0;
  options.killHumanAtFirstNight = true;
  options.ghostBets.enabled = true;
  options.ghostBets.rollSeconds = 0.5;
  options.ghostBets.houseRollDelay = 0.5;
  options.ghostBets.turnSeconds = 60;
  return options;
}

struct GhostOverLoopbackTest : rolestest::RolesLoopbackFixture {
  GhostOverLoopbackTest() : RolesLoopbackFixture(Options(), "5b2d1f0e-3c4a-4e5f-9a6b-7c8d9e0f1a2b") {
    Service::Home().UserService().UserInfo().GhostPoints = 50;
  }

  // The server's clock runs until `done`, in quarter seconds.
  bool RunUntil(const std::function<bool()>& done) { return RolesLoopbackFixture::RunUntil(done, done); }
  std::vector<std::string> Arrived(size_t count) { return RolesLoopbackFixture::Arrived(MessageType::BET_ACTION, count); }
  static std::string Seat(int32_t seat) { return testsupport::ToHex(ByteArray{static_cast<uint8_t>(seat)}); }
  void TapRow(const std::vector<DeathGuessListItem*>& rows, int32_t seat) { ghostplaytest::TapRow(*this, rows, seat); }

};

TEST_F(GhostOverLoopbackTest, ADeadPlayerBetsOnTheNextDeathAndDuelsTheHouse) {
  ASSERT_TRUE(RunUntil([&] { return game.CurrentPlayPhase() == PlayPhase::NIGHT; }));
  ASSERT_TRUE(RunUntil([&] { return Gamewise::GetMyDiscussionPlayer() && !Gamewise::GetMyDiscussionPlayer()->alive &&
                                    game.CurrentPlayPhase() != PlayPhase::NIGHT; }));
  const int32_t me = game.HumanSeat();
  ASSERT_EQ(Gamewise::GetMyPosition(), me);
  GhostPlayMainUI* window = Make<GhostPlayMainUI>(HudCanvas::GhostPlayElementsCanvas);
  ASSERT_NE(window, nullptr);
  auto* list = roots.back()->GetComponentInChildren<GhostPlayViewBets>(true);
  auto* create = roots.back()->GetComponentInChildren<GhostPlayCreateBetUI>(true);
  GameServices::Instance().Interface().OnTrigger.Raise(InterfaceTrigger::TOGGLE_GHOST_PLAY);

  // A death guess against the house on the first living seat.
  list->OnCreateBetClick();
  Frame();
  ASSERT_FALSE(create->guessListPlayers.empty());
  const int32_t guess = create->guessListPlayers.front()->characterPosition;
  TapRow(create->challengePlayerListPlayers, BetInfo::MAUDRY);
  TapRow(create->guessListPlayers, guess);
  ASSERT_TRUE(create->IsConfirmShowing());
  create->OnSubmitBetClick();
  // Type 37, 39 bytes; death guess, no number yet, no time, 10 points, my seat against the
  // house, a challenge, my guess, no guess of the house, and the frame's closing byte.
  const std::string deathBet = testsupport::ToHex(testsupport::Hex(
      "25 00 27 00 00 00 02 00 00 00 00 00 00 00 00 0a 00 00 00 " + Seat(me) + " 1e 01 " + Seat(guess) +
      " 00 00 00 00 00 00 00 00"));
  EXPECT_EQ(Arrived(1), std::vector<std::string>{deathBet});
  // The house takes it at once with a guess of its own.
  ASSERT_TRUE(Pump([&] { return list->betListItems.size() == 1 && list->betListItems[0]->betInfo->status == BetStatus::Active; }));
  const auto& houseBet = *list->betListItems[0]->betInfo;
  EXPECT_NE(houseBet.opponentChoicePosition, guess);
  EXPECT_TRUE(list->betListItems[0]->opponentDeathGuessText->gameObject()->activeSelf());
  ASSERT_TRUE(Pump([&] { return store().bettingEscrowObservation.Data->GhostPointsInUse == 10; }));

  // A dice duel against the house, wagered at the house's limit.
  list->OnCreateBetClick();
  create->SetGameTypeDeathRoll();
  Frame();
  TapRow(create->challengePlayerListPlayers, BetInfo::MAUDRY);
  ASSERT_TRUE(create->IsConfirmShowing());
  create->OnSubmitBetClick();
  const std::string deathRoll = testsupport::ToHex(testsupport::Hex(
      "25 00 28 00 00 00 01 00 00 00 00 00 00 00 00 0a 00 00 00 " + Seat(me) + " 1e 01 00 00 00 00 00 00 00 00 00 00"));
  EXPECT_EQ(Arrived(2).back(), deathRoll);
  ASSERT_TRUE(Pump([&] { return list->deathRollListItems.size() == 1 && list->deathRollListItems[0]->isOurTurn; }));
  DeathRollListItem& duel = *list->deathRollListItems[0];
  EXPECT_TRUE(duel.rollNowGO->activeSelf());
  EXPECT_EQ(duel.betInfo->opponentRoll, 100);

  // Our roll: the record goes back with the owner rolling; the seconds left are the client's.
  duel.diceButton->ForceButtonClick();
  const std::string roll = Arrived(3).back();
  const int32_t guid = duel.guid;
  const std::string head = testsupport::ToHex(testsupport::Hex("25 00 28 00 00 00 01 " + Seat(guid) + " 00 00 00"));
  const std::string tail = testsupport::ToHex(testsupport::Hex("0a 00 00 00 " + Seat(me) +
                                                               " 1e 05 01 00 00 00 00 64 00 00 00 00"));
  EXPECT_EQ(roll.substr(0, head.size()), head);
  EXPECT_EQ(roll.substr(roll.size() - tail.size()), tail);

  // The server rolls for us and the house answers with its own roll, each within the other's.
  ASSERT_TRUE(RunUntil([&] {
    return duel.betInfo && (duel.betInfo->opponentRoll != 100 || duel.betInfo->status != BetStatus::Active);
  }));
  const DeathRollInfo& rolled = *duel.betInfo;
  EXPECT_GE(rolled.ownerRoll, 1);
  EXPECT_LE(rolled.ownerRoll, 100);
  if (rolled.status == BetStatus::Active) {
    EXPECT_LE(rolled.opponentRoll, rolled.ownerRoll);
  }
  ASSERT_NE(game.GhostBets(), nullptr);
  EXPECT_EQ(game.GhostBets()->ActionsRefused(), 0);
  ASSERT_EQ(game.GhostBets()->Received().size(), 3u);
  EXPECT_EQ(game.GhostBets()->Received()[2]->guid, guid);
}

}  // namespace
