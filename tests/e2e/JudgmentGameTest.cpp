// The vote and the trial's judgment of a whole scripted game, in the client's game scene with its
// HUD, headless: the vote opens with the count of votes the town needs; the canvas manager makes the judgment canvas from what the server tells this seat
// (it may judge only while the town judges), the player clicks Guilty where the button is drawn,
// through the UI's event system as a pointer comes, and the vote reaches the server; the canvas
// goes with the judgment. The server runs on its own manual clock, which moves on only once the
// client has caught up with the phase it was told; the client runs on engine frames of the
// manual process clock.

#include <gtest/gtest.h>

#include "client/chat/ChatInstall.h"
#include "client/game/GameInstall.h"
#include "client/game/GameObservations.h"
#include "client/game/GameServices.h"
#include "client/game/GameSimulation.h"
#include "client/game/Gamewise.h"
#include "client/hud/GameCanvasManager.h"
#include "client/hud/HudInstall.h"
#include "client/roles/RolesInstall.h"
#include "client/roles/TrialPanels.h"
#include "platform/core/GameObject.h"
#include "platform/input/InputSource.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiInput.h"
#include "tests/support/EngineScope.h"
#include "tests/support/ScriptedGameScene.h"
#include "testserver/GameTestServer.h"
#include "testserver/ScriptedGame.h"

namespace {

constexpr const char* kUuid = "3c9e51a2-7d04-4b8e-9f16-2a5b8c0d4e71";

class JudgmentGameTest : public ::testing::Test {
 protected:
  JudgmentGameTest() {
    screen.SetScreen(1280, 800);
    screen.SetSafeArea({0, 0, 1280, 800});
    screen.SetDisplayHeight(800);
  }
  void TearDown() override { scene.Stop(); }

  void Start(testserver::ScriptedGameOptions options) {
    ASSERT_TRUE(scene.StartServer(options));
    game = scene.game.get();
    InstallChat();
    InstallHud();
    InstallRoles();
    scene.SignIn(kUuid, [this](platform::Scene& gameScene) {
      BuildGameSceneControllers(gameScene);
      platform::GameObject::Create("GameCanvasManager").AddComponent<GameCanvasManager>();
      platform::GameObject::Create("EventSystem").AddComponent<platform::EventSystem>()->SetInputQueue(&pointer);
    });
  }

  static HudJudgmentPanelController* JudgmentPanel() {
    return platform::Object::FindObjectOfType<HudJudgmentPanelController>(false);
  }
  // A click at the middle of `button` as it is laid out on the screen.
  void ClickOn(FWK_Button& button) {
    const auto* rect = dynamic_cast<const platform::RectTransform*>(button.transform());
    ASSERT_NE(rect, nullptr);
    const auto corners = rect->GetWorldCorners();
    pointer.Click({(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2});
  }

  testsupport::PlatformLogCapture platformLog;
  testsupport::EngineScope engine;
  platform::input::ScriptedInputSource screen;
  platform::input::CurrentInputScope useScreen{screen};
  platform::UiInputQueue pointer;
  testsupport::ScriptedGameScene scene{engine};
  testserver::ScriptedGame* game = nullptr;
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
