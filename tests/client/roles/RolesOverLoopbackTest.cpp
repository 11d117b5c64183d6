// The player list, the judgment buttons and the trial panel in a scripted game on the local
// game server over loopback: the client picks a night target, votes, withdraws and votes
// again, and judges; the server receives each MENU_CHOICE and VOTE_JUDGMENT byte for byte, and
// the defendant's bubble and the executed player's will reach the trial panel.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/game/Gamewise.h"
#include "client/game/NetworkService.h"
#include "client/roles/HxmAbilityPanel.h"
#include "client/roles/TrialPanels.h"
#include "platform/core/Clock.h"
#include "protocol/game/Messages.h"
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
  options.seed = 5;
  options.SetAllPhaseSeconds(5);
  options.chatLinesPerDiscussion = 0;
  options.targetLists = true;
  options.botsJudgeGuilty = true;
  return options;
}

struct RolesOverLoopbackTest : rolestest::RolesLoopbackFixture {
  RolesOverLoopbackTest() : RolesLoopbackFixture(Options(), "7a1c0e7a-9b2f-4c3d-8e4f-a1b2c3d4e5f6") {}

  // The server's clock runs until the client shows the server's phase `play` (and `trial`).
  bool RunTo(PlayPhase play, TrialPhase trial = TrialPhase::NONE) {
    return RunUntil([&] { return game.CurrentPlayPhase() == play && game.CurrentTrialPhase() == trial; },
        [&] {
          const TrialData* data = Gamewise::GetCurrentTrialData();
          return game.CurrentPlayPhase() == play && game.CurrentTrialPhase() == trial &&
                 Gamewise::GetCurrentPlayPhase() == play && (trial == TrialPhase::NONE || (data && data->trialPhase == trial));
        });
  }
  static std::string Hex2(int32_t byte) { return testsupport::ToHex(ByteArray{static_cast<uint8_t>(byte)}); }
  // MENU_CHOICE: type, mode, seat, no extra data.
  static std::string Choice(int type, int mode, int32_t seat) {
    return testsupport::ToHex(testsupport::Hex("0b 00 13 00 00 00 0" + std::to_string(type) + " 0" + std::to_string(mode) +
                                               " " + Hex2(seat) + " 00 00"));
  }
  const std::vector<int32_t>& List(MenuChoiceType type) { return store().menuChoiceObservations.at(type)->Data->choices; }

};

TEST_F(RolesOverLoopbackTest, TheLocalPlayerPicksVotesJudgesAndSeesTheTrialThrough) {
  ASSERT_TRUE(RunTo(PlayPhase::FIRST_DAY));
  HxmAbilityPanel* list = Make<HxmAbilityPanel>(HudCanvas::AbilityMenuCanvas,
                                                [](HxmAbilityPanel& p) { p.uiRoleData = rolestest::ShippedRoleTable(); });
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->playerListPlayers.size(), 5u);
  const int32_t me = game.HumanSeat();
  ASSERT_EQ(Gamewise::GetMyPosition(), me);

  // The night: the server's list gives every other living seat a button.
  ASSERT_TRUE(RunTo(PlayPhase::NIGHT));
  ASSERT_TRUE(Pump([&] { return !List(MenuChoiceType::NightAbility).empty(); }));
  const int32_t target = List(MenuChoiceType::NightAbility).front();
  HxmAbilityPanelListItem* targetRow = list->RowAt(target);
  ASSERT_NE(targetRow, nullptr);
  ASSERT_TRUE(targetRow->choice1Button->gameObject()->activeSelf());
  EXPECT_FALSE(list->RowAt(me)->choice1Button->gameObject()->activeSelf());
  TapButton(*targetRow->choice1Button);
  EXPECT_EQ(Arrived(MessageType::MENU_CHOICE, 1), std::vector<std::string>{Choice(2, 2, target)});
  ASSERT_TRUE(Pump([&] { return game.NightPicks().size() == 1; }));
  EXPECT_EQ(game.NightPicks(), std::vector<int32_t>{target});

  // The vote: pick, withdraw, pick again.
  ASSERT_TRUE(RunTo(PlayPhase::VOTING));
  ASSERT_TRUE(Pump([&] { return !List(MenuChoiceType::Vote).empty(); }));
  EXPECT_TRUE(List(MenuChoiceType::NightAbility).empty());
  const int32_t suspect = List(MenuChoiceType::Vote).back();
  HxmAbilityPanelListItem* suspectRow = list->RowAt(suspect);
  ASSERT_NE(suspectRow, nullptr);
  for (int tap = 0; tap < 3; ++tap) TapButton(*suspectRow->choice1Button);
  EXPECT_EQ(Arrived(MessageType::MENU_CHOICE, 4),
            (std::vector<std::string>{Choice(2, 2, target), Choice(1, 2, suspect), Choice(1, 1, suspect), Choice(1, 2, suspect)}));
  ASSERT_TRUE(Pump([&] { return game.Votes().count(me) == 1; }));
  EXPECT_EQ(game.Votes().at(me), suspect);

  // The trial: the defendant types and sends a line; the juror judges.
  ASSERT_TRUE(RunTo(PlayPhase::TRIAL, TrialPhase::DEFENSE));
  TrialPanel* trial = Make<TrialPanel>(HudCanvas::TrialElementsCanvas);
  ASSERT_NE(trial, nullptr);
  ASSERT_TRUE(RunTo(PlayPhase::TRIAL, TrialPhase::VOTING));
  EXPECT_NE(trial->submittedSpeechBubbleDefense.Get(), nullptr);
  HudJudgmentPanelController* judgment = Make<HudJudgmentPanelController>(HudCanvas::JudgmentElementsCanvas);
  ASSERT_NE(judgment, nullptr);
  TapButton(*judgment->guiltyButton);
  EXPECT_EQ(Arrived(MessageType::VOTE_JUDGMENT, 1),
            std::vector<std::string>{testsupport::ToHex(
                testsupport::Hex("12 00 1a 00 00 00 " + Hex2(me) + " 00 00 00 02 01 00 00 00 00 00 00"))});
  ASSERT_TRUE(Pump([&] { return game.Judgments().count(me) == 1; }));
  EXPECT_EQ(game.Judgments().at(me), JudgmentVote::JudgmentVoteEnum::GUILTY);

  // The verdict: the executed player's will shows three seconds after it came.
  bool willCame = false;
  double cameAt = 0;
  auto will = sim()->executedPlayerLastWill.Subscribe([&](int32_t, const std::string&) {
    willCame = true;
    cameAt = clock().MonotonicSeconds();
  });
  ASSERT_TRUE(RunTo(PlayPhase::TRIAL, TrialPhase::RESULTS));
  ASSERT_TRUE(Pump([&] { return willCame; }));
  EXPECT_FALSE(trial->IsLastWillShowing());
  ASSERT_TRUE(Pump([&] { return trial->IsLastWillShowing(); }));
  EXPECT_GE(clock().MonotonicSeconds() - cameAt, 3.0 - 1e-6);
  EXPECT_EQ(trial->lastWill->readOnlyEncodedText, Options().executedWill);
  EXPECT_EQ(game.LastVerdict(), TrialVerdict::GUILTY);
}

}  // namespace
