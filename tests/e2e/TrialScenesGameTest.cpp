// The client in this process against the scripted game with its trial scenes on: at the first
// night a bot proposes to the player, whose answer (tapped twice) reaches the server once and
// whose outcome comes back; the day's trial is the hangman's, its scene plays, and after the
// guilty verdict the execution plays on the trial stage with the map's gallows.

#include <gtest/gtest.h>

#include "client/cinematics/TrialCinematicPlayers.h"
#include "client/game/GameServices.h"
#include "client/game/GameSimulation.h"
#include "client/game/Gamewise.h"
#include "client/game/NetworkService.h"
#include "client/world/trial/TrialController.h"
#include "platform/core/GameObject.h"
#include "tests/e2e/InProcessFixture.h"
#include "testserver/ScriptedGame.h"

namespace {

class TrialScenesGameTest : public e2e::InProcessFixture {};

TEST_F(TrialScenesGameTest, AProposalIsAnsweredOnceAndTheHangmansTrialEndsInAnExecutionOnTheStage) {
  testserver::ScriptedGameOptions options = PacedGameOptions(4, 3, 2, 0.3);
  options.nightSeconds = 12;
  // The hangman's scene is over before the verdict, so the defendant is on the gallows by then.
  options.defenseSeconds = 5;
  options.verdictSeconds = 6;
  options.botsJudgeGuilty = true;
  options.trialScenes.execution = true;
  options.trialScenes.hangman = true;
  options.trialScenes.proposal = true;
  ASSERT_NO_FATAL_FAILURE(JoinScriptedGame(options));

  ASSERT_TRUE(WaitForLine("cinematic: Proposal started")) << Dump();
  auto* proposal = dynamic_cast<ProposalCinematicPlayer*>(GameServices::Instance().Cinematic().GetCurrentCinematic());
  ASSERT_NE(proposal, nullptr);
  ASSERT_TRUE(Pump([&] { return proposal->proposalStatus == ProposalStatus::Waiting; })) << Dump();
  EXPECT_TRUE(proposal->iGetToChoose);
  proposal->OnClickYes();
  proposal->OnClickYes();
  ASSERT_TRUE(Pump([&] { return scripted->Proposal().outcome.has_value(); })) << Dump();
  EXPECT_EQ(*scripted->Proposal().outcome, ProposalStatus::Accepted);
  EXPECT_EQ(scripted->Proposal().refused, 0) << "the second tap sent nothing";
  ASSERT_TRUE(Pump([&] { return proposal->proposalStatus == ProposalStatus::Accepted; })) << Dump();
  // An answer sent past the scene (a second one, changing its mind) is refused by the server.
  ProposalMessage late(static_cast<uint8_t>(scripted->Proposal().admirer), static_cast<uint8_t>(scripted->Proposal().other),
                       ProposalStatus::Declined);
  ASSERT_TRUE(GameServices::Instance().Network().Send(late));
  ASSERT_TRUE(Pump([&] { return scripted->Proposal().refused == 1; })) << Dump();
  EXPECT_EQ(*scripted->Proposal().outcome, ProposalStatus::Accepted);

  ASSERT_TRUE(Pump([&] { return HasLine("cinematic: Hangman started"); }, 60000)) << Dump();
  ASSERT_TRUE(Pump([&] { return HasLine("cinematic: Hangman ended"); }, 20000)) << Dump();
  // The execution follows the guilty verdict on the staged trial, the map's gallows on the stage.
  bool executed = false;
  bool staged = false;
  GameSimulation* sim = Gamewise::GetCurrentGameSim();
  ASSERT_NE(sim, nullptr);
  platform::Subscription watch = sim->trialData.OnChanged.Subscribe([&](const std::shared_ptr<TrialData>& trial) {
    if (!trial || trial->trialPhase != TrialPhase::EXECUTION || executed) return;
    executed = true;
    auto* stage = platform::Object::FindObjectOfType<TrialController>();
    staged = stage && stage->doingTrial && stage->currentDeathAnimation;
  });
  ASSERT_TRUE(Pump([&] { return executed; }, 40000)) << Dump();
  EXPECT_TRUE(staged) << Dump();
}

}  // namespace
