// The game scene's other components on the manual clock: the character director following
// phases, trials, shuffles and cinematics; the role reveal started once per game at name
// picking (or in a ranked game's first lobby); the game-mode follower; and the scene builder
// putting the controllers into the game scene.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/game/GameInstall.h"
#include "client/game/CharacterDirector.h"
#include "client/game/GameCinematics.h"
#include "client/game/GameModeMapController.h"
#include "client/game/GameModelWrites.h"
#include "tests/client/game/FakeCinematics.h"
#include "client/game/GameSceneController.h"
#include "client/shell/navigation/SceneManifest.h"
#include "client/shell/navigation/SceneTemplates.h"
#include "platform/core/Scene.h"
#include "rules/records/TrialRecords.h"
#include "tests/client/game/SceneControllersFixture.h"

namespace {

// A spawned character of the town: its standard movement (unless `standard` is off) and its
// animations, each call written to the shared list.
class FakeCharacter final : public platform::Component,
                            public IHxmCharacterSeam,
                            public ICharacterMovementSeam,
                            public ICharacterAnimationSeam {
 public:
  int32_t seat = 0;
  bool standard = true;
  // Points to the list owned by the test and has to be set before the director reaches this
  // character, because the calls below write through it.
  std::vector<std::string>* calls = nullptr;

  int32_t position() const override { return seat; }
  bool IsInteractingWith(int32_t) const override { return false; }
  void StopInteractingWith(int32_t) override {}
  // With the standard movement off this returns null, which is the case the director has to skip
  // with a warning.
  ICharacterMovementSeam* characterMovement() override { return standard ? this : nullptr; }
  void ValidateMovementDelegate() override { calls->push_back("validate " + std::to_string(seat)); }
  void SetAnimation(CharacterAnimation animation) override {
    // Entries have the form "IDLE 0", the animation followed by the seat, so the order of calls
    // across characters can be compared as plain strings.
    calls->push_back(ToString(animation) + " " + std::to_string(seat));
  }
  void GoOnTrial() override {}
  void Idle() override {}
};

class CharacterDirectorTest : public scenecontrollers::SceneControllersFixture {
 protected:
  // Spawns seats 0 to 2 and leaves seat 1 without standard movement. Each character is registered
  // twice, as a spawned character for validation and as the animation controller of its seat, so
  // seat 1 can still be animated although it is never validated.
  CharacterDirectorTest() {
    for (int32_t seat : {0, 1, 2}) {
      auto* c = platform::GameObject::Create("Character").AddComponent<FakeCharacter>();
      c->seat = seat;
      c->calls = &calls;
      c->standard = seat != 1;
      GameServices::Instance().Cast().AddSpawnedCharacter(*c);
      GameServices::Instance().Cast().SetAnimationController(seat, c);
    }
    env.engine.StepFrames(1);
    director = GameServices::Instance().Sim().characterDirector();
  }
  // The calls since the last look.
  std::vector<std::string> Take() { return std::exchange(calls, {}); }

  std::vector<std::string> calls;
  CharacterDirector* director = nullptr;
  const std::vector<std::string> revalidated{"validate 0", "validate 2"};
};

TEST_F(CharacterDirectorTest, PhaseChangesRevalidateEveryCharacterAndSkipOneWithoutStandardMovement) {
  ASSERT_NE(director, nullptr);
  struct Step {
    GamePhase game;
    PlayPhase play;
    bool revalidates;
  };
  // The steps run in order on one director, so each result depends on the step before it. The
  // second LOBBY changes nothing and stays quiet, while NIGHT after ROLE_REVEAL revalidates
  // although the last play phase was also NIGHT.
  const Step steps[] = {
      {GamePhase::LOBBY, PlayPhase::NONE, true},
      {GamePhase::LOBBY, PlayPhase::NONE, false},
      {GamePhase::PICK_NAMES, PlayPhase::NONE, true},
      {GamePhase::PLAY, PlayPhase::FIRST_DAY, true},
      {GamePhase::PLAY, PlayPhase::FIRST_DAY, false},
      {GamePhase::PLAY, PlayPhase::NIGHT, true},
      // Another game phase between two plays forgets the play phase.
      {GamePhase::ROLE_REVEAL, PlayPhase::NIGHT, true},
      {GamePhase::PLAY, PlayPhase::NIGHT, true},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(ToString(s.game) + "/" + ToString(s.play));
    // Clearing the log ties the null movement warning to this step. Without it, a warning from an
    // earlier step would make the quiet steps fail.
    logs.lines.clear();
    Show(s.game, s.play);
    EXPECT_EQ(Take(), s.revalidates ? revalidated : std::vector<std::string>{});
    EXPECT_EQ(testsupport::HasLine(logs, "CharacterDirector::RevalidateAll is processing a null character movement, please investigate!"),
              s.revalidates);
  }
  EXPECT_EQ(director->currentGamePhase, GamePhase::PLAY);
  EXPECT_EQ(director->currentPlayPhase, PlayPhase::NIGHT);
}

TEST_F(CharacterDirectorTest, ResultsSetEveryCharacterIdleThenRevalidatesOnlyOnTheChange) {
  Show(GamePhase::PLAY, PlayPhase::DISCUSSION);
  // Throws away the calls made on entering PLAY, so that the lists below hold only what RESULTS
  // causes.
  Take();
  Show(GamePhase::RESULTS);
  // The idle animation reaches all three seats, including the one without standard movement, and
  // comes before the revalidation. The repeated RESULTS below sets the animations again but does
  // not revalidate, since the phase did not change.
  EXPECT_EQ(Take(), (std::vector<std::string>{"IDLE 0", "IDLE 1", "IDLE 2", "validate 0", "validate 2"}));
  Show(GamePhase::RESULTS);
  EXPECT_EQ(Take(), (std::vector<std::string>{"IDLE 0", "IDLE 1", "IDLE 2"}));
}

TEST_F(CharacterDirectorTest, ShufflesTrialsAndCinematicsRevalidateUntilTheDirectorIsGone) {
  testsupport::ServeWithFakePlayers(GameServices::Instance().Cinematic(), {CinematicType::RoleReveal});
  Sim().OnPlayersShuffled.Raise();
  EXPECT_EQ(Take(), revalidated);
  GameModelWrites::Of(Sim().trialData).Set(std::make_shared<TrialData>());
  EXPECT_EQ(Take(), revalidated);
  GameServices::Instance().Cinematic().StartCinematic(std::make_shared<RoleRevealCinematicData>());
  EXPECT_EQ(Take(), revalidated);

  platform::Object::Destroy(director->gameObject());
  // The frame lets the destruction take effect before the events are raised. The characters still
  // exist and still record, so an empty list afterwards means that the director no longer reacts
  // to any of the four triggers.
  env.engine.StepFrames(1);
  Sim().OnPlayersShuffled.Raise();
  GameModelWrites::Of(Sim().trialData).Set(std::make_shared<TrialData>());
  GameServices::Instance().Cinematic().StartCinematic(std::make_shared<RoleRevealCinematicData>());
  Show(GamePhase::LOBBY);
  EXPECT_TRUE(Take().empty());
}

class GameCinematicsTest : public scenecontrollers::SceneControllersFixture {
 protected:
  GameCinematicsTest() {
    testsupport::ServeWithFakePlayers(GameServices::Instance().Cinematic(), {CinematicType::RoleReveal});
    // Subscribed before the component is created, so no reveal can be missed. The event may also
    // come with a null player, which is not a start and is passed over.
    reveals = GameServices::Instance().Cinematic().OnCinematic.Subscribe([this](ICinematicPlayerSeam* player) {
      if (!player) return;
      auto* reveal = dynamic_cast<const RoleRevealCinematicData*>(GameServices::Instance().Cinematic().currentCinematicData.get());
      ASSERT_NE(reveal, nullptr);
      skins.push_back(reveal->skinId);
    });
    cinematics = platform::GameObject::Create("GameSceneControllers").AddComponent<GameCinematics>();
    // Seat and skin are written straight into the data without raising an event, so the component
    // has to read them at the moment it starts the reveal.
    Sim().myPosition = 4;
    Store().playerCustomizationSelectionsObservations[4].Data->skinId = 31;
  }

  platform::Subscription reveals;
  GameCinematics* cinematics = nullptr;
  // Holds the skin of each reveal that started, in order: the size tells how many there were and
  // the values tell whose data they used.
  std::vector<int32_t> skins;
};

TEST_F(GameCinematicsTest, TheRoleRevealStartsOncePerGameAtNamePickingWhateverRepeatsTheRecord) {
  Show(GamePhase::LOBBY);
  // Two seconds pass without the services being ready and nothing may start. Only Ready() ends
  // that wait.
  env.engine.RunFor(2.0);
  EXPECT_FALSE(testsupport::HasLine(logs, "GameCinematics::Start - Start"));
  Ready();
  EXPECT_TRUE(testsupport::HasLine(logs, "GameCinematics::Start - Start"));
  EXPECT_FALSE(testsupport::HasLine(logs, "PreWaitUntilPlayerReady"));
  EXPECT_TRUE(skins.empty());

  Show(GamePhase::PICK_NAMES);
  EXPECT_EQ(skins, std::vector<int32_t>{31});
  EXPECT_TRUE(testsupport::HasLine(logs, "GameCinematics::StartCinematic"));
  // Updates within the phase, and the record sent again after a reconnect, start nothing.
  Show(GamePhase::PICK_NAMES);
  // Raises the event again for the same record, as opposed to Show, which sends the phase anew.
  // Neither may start a second reveal.
  Store().gameInfo.Broadcast();
  env.engine.RunFor(1.0);
  EXPECT_EQ(skins.size(), 1u);
  EXPECT_TRUE(cinematics->RoleRevealStarted());

  // The next game in the same scene has its own reveal.
  for (GamePhase phase : {GamePhase::ROLE_REVEAL, GamePhase::PLAY, GamePhase::RESULTS, GamePhase::LOBBY})
    Show(phase);
  // The reveal's own player ends once the game moves on; this one stands in for it.
  CinematicService& service = GameServices::Instance().Cinematic();
  // Without this the first reveal would still count as the current cinematic, and the one for the
  // next game would be refused.
  service.EndCinematic(service.currentCinematicPlayer);
  EXPECT_EQ(skins.size(), 1u);
  // A different skin shows that the second reveal reads the selections afresh and does not reuse
  // those of the first game.
  Store().playerCustomizationSelectionsObservations[4].Data->skinId = 8;
  Show(GamePhase::PICK_NAMES);
  EXPECT_EQ(skins, (std::vector<int32_t>{31, 8}));
}

TEST_F(GameCinematicsTest, NamePickingWhenTheServiceWaitEndsStartsTheRevealAtOnce) {
  // The phase arrives before the services are ready and is not sent again. The component has to
  // look at the current record once its wait ends, or this game would have no reveal.
  Show(GamePhase::PICK_NAMES);
  Ready();
  EXPECT_EQ(skins, std::vector<int32_t>{31});
  EXPECT_TRUE(testsupport::HasLine(logs, "GameCinematics::HandleGameInfoChanged - Start"));
}

TEST_F(GameCinematicsTest, AnotherCinematicPlayingRefusesTheReveal) {
  Ready();
  // Only the address matters: a current player that is not null is what makes the component hold
  // back.
  ICinematicPlayerSeam playing;
  GameServices::Instance().Cinematic().currentCinematicPlayer = &playing;
  Show(GamePhase::PICK_NAMES);
  EXPECT_TRUE(skins.empty());
  EXPECT_TRUE(testsupport::HasLine(logs, "GameCinematics::HandleGameInfoChanged - early return, current cinematic exists!"));
  // A refused attempt must not count as the game's reveal. If the flag were set here, the next
  // record of the phase would be taken for a repeat and the reveal would be lost.
  EXPECT_FALSE(cinematics->RoleRevealStarted());
  // Once that one has ended, the next record of the phase starts it.
  GameServices::Instance().Cinematic().currentCinematicPlayer = nullptr;
  Show(GamePhase::PICK_NAMES);
  EXPECT_EQ(skins.size(), 1u);
}

TEST_F(GameCinematicsTest, AFirstRankedLobbyWaitsForThePlayersPositionThenRevealsOnceForTheGame) {
  Store().gameMode.Data->gameType = GameType::Ranked;
  // The position -1 means that the local player has no seat yet, so the component stays in its
  // wait although the services are ready and a second passes.
  Sim().myPosition = -1;
  Show(GamePhase::LOBBY);
  Ready();
  env.engine.RunFor(1.0);
  EXPECT_TRUE(testsupport::HasLine(logs, "GameCinematics::Start - PreWaitUntilPlayerReady"));
  EXPECT_FALSE(testsupport::HasLine(logs, "GameCinematics::Start - PostWaitUntilPlayerReady"));
  EXPECT_TRUE(skins.empty());

  // The position is a plain value and raises no event, so the wait has to check it each frame. One
  // step is enough for it to go on and start the reveal.
  Sim().myPosition = 4;
  env.engine.StepFrames(1);
  EXPECT_TRUE(testsupport::HasLine(logs, "GameCinematics::Start - PostWaitUntilPlayerReady"));
  EXPECT_EQ(skins, std::vector<int32_t>{31});
  // The reveal in the lobby counts for the whole game, so neither another lobby record nor name
  // picking starts a second one.
  Show(GamePhase::LOBBY);
  Show(GamePhase::PICK_NAMES);
  EXPECT_EQ(skins.size(), 1u);
}

TEST_F(GameCinematicsTest, WithoutTheSelectionsOfTheLocalPlayerTheRevealUsesSkinZero) {
  // Seat 4 still has skin 31 stored, but without an own position it must not be used. The reveal
  // starts all the same, with skin 0.
  Sim().myPosition = -1;
  Ready();
  Show(GamePhase::PICK_NAMES);
  EXPECT_EQ(skins, std::vector<int32_t>{0});
}

TEST_F(GameCinematicsTest, DestroyedItFollowsNoMoreRecords) {
  Ready();
  platform::Object::Destroy(cinematics->gameObject());
  env.engine.StepFrames(1);
  Show(GamePhase::PICK_NAMES);
  EXPECT_TRUE(skins.empty());
}

using GameModeMapControllerTest = scenecontrollers::SceneControllersFixture;

TEST_F(GameModeMapControllerTest, ReadsTheModeWhenItStartsAndFollowsItsRecordWhileItExists) {
  Store().gameMode.Data->gameType = GameType::Ranked;
  // Other parts may already listen to this record, so the count is compared with a starting value:
  // one more while the component exists, and back to the start once it is destroyed.
  const size_t before = Store().gameMode.OnDataChanged.HandlerCount();
  auto* follower = platform::GameObject::Create("GameSceneControllers").AddComponent<GameModeMapController>();
  env.engine.StepFrames(1);
  EXPECT_EQ(follower->currentMode.gameType(), GameType::Ranked);
  EXPECT_EQ(Store().gameMode.OnDataChanged.HandlerCount(), before + 1);
  platform::Object::Destroy(follower->gameObject());
  env.engine.StepFrames(1);
  EXPECT_EQ(Store().gameMode.OnDataChanged.HandlerCount(), before);
}

using GameSceneContentTest = scenecontrollers::SceneControllersFixture;

TEST_F(GameSceneContentTest, TheGameSceneIsBuiltWithItsControllers) {
  // The content has to be registered before the scene is loaded, because loading is what runs the
  // builder.
  AddSceneContent(SceneNames::GameSceneBase, SceneContentOrder::Controllers, "GameSceneControllers", BuildGameSceneControllers);
  RegisterShellScenes();
  ASSERT_TRUE(env.engine.scenes().LoadScene(SceneNames::GameSceneBase, platform::LoadSceneMode::Additive));
  env.engine.StepFrames(1);
  EXPECT_EQ(platform::Object::FindObjectsOfType<GameSceneController>().size(), 1u);
  EXPECT_EQ(platform::Object::FindObjectsOfType<GameCinematics>().size(), 1u);
  EXPECT_EQ(platform::Object::FindObjectsOfType<GameModeMapController>().size(), 1u);
  // The registration is not held by the fixture, so it is cleared here to keep these controllers
  // out of scenes loaded by later tests.
  ClearSceneContentForTests();
}

}  // namespace
