// The vote and the trial's judgment of a whole scripted game, in the client's game scene with its
// HUD, headless: the vote opens with the count of votes the town needs; the canvas manager makes the judgment canvas from what the server tells this seat
// (it may judge only while the town judges), the player clicks Guilty where the button is drawn,
// through the UI's event system as a pointer comes, and the vote reaches the server; the canvas
// goes with the judgment. The server runs on its own manual clock, which moves on only once the
// client has caught up with the phase it was told; the client runs on engine frames of the
// manual process clock.

#include <gtest/gtest.h>

#include "client/game/GameObservations.h"
#include "client/game/GameSimulation.h"
#include "client/game/Gamewise.h"
#include "client/roles/TrialPanels.h"
#include "tests/e2e/HudGameScene.h"

namespace {

class JudgmentGameTest : public e2e::HudGameScene {
 protected:
  static HudJudgmentPanelController* JudgmentPanel() {
    return platform::Object::FindObjectOfType<HudJudgmentPanelController>(false);
  }
};

TEST_F(JudgmentGameTest, ALivingJurorClicksGuiltyOnTheDrawnButtonAndTheServerCountsIt) {
  testserver::ScriptedGameOptions options;
  options.bots = 6;
  options.seed = 5;
  options.votingDays = 1;
  options.targetLists = true;
  ASSERT_NO_FATAL_FAILURE(Start(options));

  // The vote opens with the count the town needs: half the seven living and one more.
  ASSERT_TRUE(scene.RunUntil([&] {
    GameSimulation* sim = Gamewise::GetCurrentGameSim();
    return scene.CaughtUp() && Gamewise::GetCurrentPlayPhase() == PlayPhase::VOTING && sim &&
           sim->observations->votesNeededObservation.Data->requiredVotes != 0;
  })) << scene.Log();
  EXPECT_EQ(Gamewise::GetCurrentGameSim()->observations->votesNeededObservation.Data->requiredVotes, 4);

  // No judgment canvas before the town judges, even in the trial's defence.
  bool judgmentBeforeItsTime = false;
  ASSERT_TRUE(scene.RunUntil([&] {
    judgmentBeforeItsTime |= JudgmentPanel() != nullptr && game->CurrentTrialPhase() != TrialPhase::VOTING;
    const TrialData* trial = Gamewise::GetCurrentTrialData();
    return game->CurrentTrialPhase() == TrialPhase::VOTING && trial && trial->trialPhase == TrialPhase::VOTING;
  })) << scene.Log();
  EXPECT_FALSE(judgmentBeforeItsTime);
  // The judgment canvas is made as the judgment opens, without the server moving on.
  for (int i = 0; i < 3; ++i) scene.Frame(false);
  ASSERT_NE(JudgmentPanel(), nullptr) << "no Guilty or Innocent button to judge with";
  const int32_t me = game->HumanSeat();
  ASSERT_NE(game->LastDefendant(), me) << "this seed puts a bot on trial";
  EXPECT_TRUE(HasCapability(Gamewise::GetCurrentGameSim()->capability.Data(), Capability::TRIAL));

  HudJudgmentPanelController* judgment = JudgmentPanel();
  ASSERT_TRUE(judgment->guiltyButton && judgment->guiltyButton->isActiveAndEnabled());
  scene.Frame(false);
  ASSERT_NO_FATAL_FAILURE(ClickOn(*judgment->guiltyButton));
  ASSERT_TRUE(scene.RunUntil([&] { return game->Judgments().count(me) == 1; }, false)) << scene.Log();
  EXPECT_EQ(game->Judgments().at(me), JudgmentVote::JudgmentVoteEnum::GUILTY);
  EXPECT_EQ(scene.Received(MessageType::VOTE_JUDGMENT), 1u);

  // With the verdict the seat may judge no more, and the buttons go.
  ASSERT_TRUE(scene.RunUntil([&] { return game->CurrentTrialPhase() == TrialPhase::RESULTS && scene.CaughtUp(); }))
      << scene.Log();
  ASSERT_TRUE(scene.RunUntil([&] {
    return JudgmentPanel() == nullptr && !HasCapability(Gamewise::GetCurrentGameSim()->capability.Data(), Capability::TRIAL);
  })) << scene.Log();
}

}  // namespace
