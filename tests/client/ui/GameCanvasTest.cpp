// The HUD canvas root: its visibility rule as one table, and the component re-running the rule
// at each event that changes an input, showing and hiding through its canvas group only.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "client/game/GameServices.h"
#include "client/game/GameSimulation.h"
#include "client/ui/seams/CinematicSeam.h"
#include "client/ui/GameCanvas.h"
#include "tests/client/ui/UiTestSupport.h"

namespace {

using uitest::UiFixture;
using B = GameCanvas::AppearanceBehavior;

// The rule is a static function of the behavior flags and an input struct, so it is checked here
// without a scene, a canvas or a simulation.
TEST(GameCanvasRuleTest, VisibilityByPhaseFlagsCinematicAdminSceneAndDeveloperSwitch) {
  struct Row {
    const char* name;
    uint32_t behavior;
    GameCanvasInputs in;
    bool visible;
  };
  GameCanvasInputs none;
  // Starts from default inputs and sets only what the callback names, so each constant below
  // differs from "none" in just those flags.
  auto with = [](std::function<void(GameCanvasInputs&)> set) {
    GameCanvasInputs in;
    set(in);
    return in;
  };
  const GameCanvasInputs admin = with([](auto& i) { i.adminSceneLoaded = true; });
  const GameCanvasInputs dev = with([](auto& i) { i.devDisableUi = true; });
  const GameCanvasInputs results = with([](auto& i) { i.resultsPhase = true; });
  const GameCanvasInputs cinematic = with([](auto& i) { i.cinematicHidesGameUi = true; });
  const GameCanvasInputs trial = with([](auto& i) { i.trialPhase = true; });
  const GameCanvasInputs whoDied = with([](auto& i) { i.whoDiedPhase = true; });
  const GameCanvasInputs resultsCinematic = with([](auto& i) { i.resultsPhase = i.cinematicHidesGameUi = true; });
  const GameCanvasInputs resultsAdmin = with([](auto& i) { i.resultsPhase = i.adminSceneLoaded = true; });
  const GameCanvasInputs everything = with([](auto& i) { i.cinematicHidesGameUi = i.trialPhase = i.whoDiedPhase = true; });
  // Holds the three hiding flags but not ShowAtEndGame, which the rows add separately because it
  // works in the opposite direction.
  const uint32_t all = B::HideDuringCinematics | B::HideDuringTrial | B::HideDuringWhoDied;

  // The rows fix an order of precedence. The admin scene and the developer switch hide every
  // canvas, even one with B::Always. Next, ShowAtEndGame keeps a canvas visible during the
  // results, and only then do the hiding flags count. So ShowAtEndGame with HideDuringCinematics
  // is visible for a cinematic during the results, but hidden for the same cinematic at another
  // time.
  const std::vector<Row> rows = {
      {"Always, nothing going on", B::Always, none, true},
      {"Always during a hiding cinematic, a trial and who-died", B::Always, everything, true},
      {"Always with the admin scene", B::Always, admin, false},
      {"Always with the developer switch", B::Always, dev, false},
      {"cinematics flag, hiding cinematic", B::HideDuringCinematics, cinematic, false},
      {"cinematics flag, trial", B::HideDuringCinematics, trial, true},
      {"trial flag, trial", B::HideDuringTrial, trial, false},
      {"trial flag, who-died", B::HideDuringTrial, whoDied, true},
      {"who-died flag, who-died", B::HideDuringWhoDied, whoDied, false},
      {"who-died flag, cinematic", B::HideDuringWhoDied, cinematic, true},
      {"every hide flag, nothing going on", all, none, true},
      {"every hide flag, trial", all, trial, false},
      {"end game alone, results", B::ShowAtEndGame, results, true},
      {"end game alone, hiding cinematic", B::ShowAtEndGame, cinematic, true},
      {"end game with cinematics, results during a cinematic", B::ShowAtEndGame | B::HideDuringCinematics,
       resultsCinematic, true},
      {"end game with cinematics, a cinematic outside the results", B::ShowAtEndGame | B::HideDuringCinematics, cinematic,
       false},
      {"end game does not beat the admin scene", B::ShowAtEndGame | all, resultsAdmin, false},
      {"end game does not beat the developer switch", B::ShowAtEndGame, with([](auto& i) { i.resultsPhase = i.devDisableUi = true; }),
       false},
  };
  for (const Row& row : rows) EXPECT_EQ(GameCanvas::ShouldBeVisible(row.behavior, row.in), row.visible) << row.name;
}

struct GameCanvasTest : UiFixture {
  GameCanvasTest() {
    ICinematicUiSeam::Install(&cinematics);
    // The admin scene is registered with an empty builder, so it can be loaded by name and the
    // load itself is all the canvas can react to.
    env.engine.scenes().RegisterScene(std::string(GameCanvas::AdminSceneName), [](platform::Scene&) {});
  }
  ~GameCanvasTest() override { ICinematicUiSeam::Install(nullptr); }

  // The behavior must be set before Init, because tests read the visibility right after this call
  // without running a frame. The group pointer is overwritten each time, so Visible() reports on
  // the canvas made last.
  GameCanvas* MakeCanvas(uint32_t behavior) {
    auto& object = platform::GameObject::Create("HudCanvas");
    object.AddComponent<platform::Canvas>();
    group = object.AddComponent<platform::CanvasGroup>();
    GameCanvas* canvas = object.AddComponent<GameCanvas>();
    canvas->appearanceBehavior = behavior;
    canvas->Init(camera);
    return canvas;
  }
  // Alpha, raycast blocking and interactability must change together. An invisible group that
  // still blocked raycasts would swallow clicks meant for what lies below, so a mixed state fails
  // the expectation. MakeCanvas has to run first, since the group is null until then.
  bool Visible() const {
    const bool shown = group->alpha() == 1 && group->blocksRaycasts() && group->interactable();
    const bool hidden = group->alpha() == 0 && !group->blocksRaycasts() && !group->interactable();
    EXPECT_TRUE(shown || hidden) << "the group is either fully shown or fully hidden";
    return shown;
  }
  void LoadAdmin() { env.engine.scenes().LoadScene(GameCanvas::AdminSceneName, platform::LoadSceneMode::Additive); }
  void UnloadAdmin() {
    env.engine.scenes().UnloadSceneAsync(GameCanvas::AdminSceneName);
    // Unloading is asynchronous, so frames are run to let it finish before the caller checks the
    // canvas. Loading needs no such wait.
    Frames(2);
  }

  StandInCinematicUi cinematics;
  // This initializer runs after the UiFixture base is built and before the constructor body, so
  // the camera exists by the time any test calls MakeCanvas.
  platform::Camera* camera = platform::GameObject::Create("UICamera").AddComponent<platform::Camera>();
  platform::CanvasGroup* group = nullptr;
};

TEST_F(GameCanvasTest, TheCanvasFollowsEveryInputOfItsRuleAsItChanges) {
  StartGame();
  SetGamePhase(GamePhase::LOBBY);
  MakeCanvas(B::HideDuringCinematics | B::HideDuringTrial | B::HideDuringWhoDied);
  GameInterfaceService& hub = GameServices::Instance().Interface();
  // The steps build on each other, so their order matters. Night comes before the cinematic,
  // developer and admin steps because no hiding flag applies to it, which leaves each of those
  // steps to change the result alone. The role reveal is never ended, but it does not hide the
  // interface and so cannot affect the steps after it.
  const struct {
    const char* step;
    std::function<void()> change;
    bool visible;
  } steps[] = {
      {"lobby", [] {}, true},
      {"trial", [&] { SetGamePhase(GamePhase::PLAY, PlayPhase::TRIAL); }, false},
      {"discussion", [&] { SetGamePhase(GamePhase::PLAY, PlayPhase::DISCUSSION); }, true},
      {"who died after the trial", [&] { SetGamePhase(GamePhase::PLAY, PlayPhase::POST_TRIAL_WHO_DIED_AND_HOW); }, false},
      {"night", [&] { SetGamePhase(GamePhase::PLAY, PlayPhase::NIGHT); }, true},
      {"a hiding cinematic starts", [&] { cinematics.Play(true); }, false},
      {"it ends", [&] { cinematics.End(); }, true},
      {"a role reveal that keeps the interface", [&] { cinematics.Play(false); }, true},
      {"the developer hides everything", [&] { hub.DevDisableUi.Set(true); }, false},
      {"and shows it again", [&] { hub.DevDisableUi.Set(false); }, true},
      {"the admin scene opens", [&] { LoadAdmin(); }, false},
      {"it closes", [&] { UnloadAdmin(); }, true},
  };
  for (const auto& s : steps) {
    // The loop runs no frame of its own between a change and its check, so the canvas has to react
    // to the event and not wait for a later update.
    s.change();
    EXPECT_EQ(Visible(), s.visible) << s.step;
  }
}

TEST_F(GameCanvasTest, SetIsVisibleHoldsOnlyUntilTheNextEvent) {
  StartGame();
  GameCanvas* canvas = MakeCanvas(B::Always);
  // This writes the visibility without changing any input of the rule. The phase change below runs
  // the rule again, and B::Always turns the canvas back on.
  canvas->SetIsVisible(false);
  EXPECT_FALSE(Visible());
  SetGamePhase(GamePhase::PLAY, PlayPhase::DAY);
  EXPECT_TRUE(Visible());
}

TEST_F(GameCanvasTest, ACanvasMadeWhileTheAdminSceneIsOpenStartsHidden) {
  // The scene is opened before the canvas exists, so the canvas never receives the load event and
  // has to ask for the current state when it is set up. The later unload does reach it as an
  // event.
  LoadAdmin();
  GameCanvas* canvas = MakeCanvas(B::Always);
  EXPECT_TRUE(canvas->isAdminSceneLoaded);
  EXPECT_FALSE(Visible());
  UnloadAdmin();
  EXPECT_FALSE(canvas->isAdminSceneLoaded);
  EXPECT_TRUE(Visible());
}

TEST_F(GameCanvasTest, WithoutASimulationThePhaseFlagsNeitherHideNorForceShowing) {
  // StartGame is not called, so there is no phase to read. The cinematic flag does not depend on a
  // simulation and still hides the canvas below.
  MakeCanvas(B::ShowAtEndGame | B::HideDuringTrial | B::HideDuringWhoDied | B::HideDuringCinematics);
  EXPECT_TRUE(Visible());
  cinematics.Play(true);
  EXPECT_FALSE(Visible()) << "no results phase forces it back";
  cinematics.End();
  EXPECT_TRUE(Visible());
}

TEST_F(GameCanvasTest, TheResultsScreenShowsAnEndGameCanvasThroughACinematic) {
  StartGame();
  MakeCanvas(B::ShowAtEndGame | B::HideDuringCinematics);
  cinematics.Play(true);
  EXPECT_FALSE(Visible());
  // The cinematic is still playing when the results begin, so the canvas comes back because of the
  // phase alone.
  SetGamePhase(GamePhase::RESULTS);
  EXPECT_TRUE(Visible());
}

TEST_F(GameCanvasTest, DestroyingTheCanvasUndoesItsSubscriptions) {
  StartGame();
  GameInterfaceService& hub = GameServices::Instance().Interface();
  // The game scene's own controllers subscribe on their first frames too, so the counts are
  // taken once the scene has settled, with the canvas alive.
  Frame();
  const size_t switchHandlers = hub.DevDisableUi.OnChanged.HandlerCount();
  const size_t cinematicHandlers = cinematics.OnCinematic.HandlerCount();
  const size_t infoHandlers = store().gameInfo.OnDataChanged.HandlerCount();
  GameCanvas* canvas = MakeCanvas(B::Always);
  Frame();
  // Exactly one more handler on each source: a canvas that subscribed twice would show +2 here and
  // could leave one behind on destruction.
  EXPECT_EQ(hub.DevDisableUi.OnChanged.HandlerCount(), switchHandlers + 1);
  EXPECT_EQ(cinematics.OnCinematic.HandlerCount(), cinematicHandlers + 1);
  EXPECT_EQ(store().gameInfo.OnDataChanged.HandlerCount(), infoHandlers + 1);
  platform::Object::Destroy(canvas->gameObject());
  // Destroy takes effect at the end of a frame, so the counts can be compared only after this one
  // has run.
  Frame();
  EXPECT_EQ(hub.DevDisableUi.OnChanged.HandlerCount(), switchHandlers);
  EXPECT_EQ(cinematics.OnCinematic.HandlerCount(), cinematicHandlers);
  EXPECT_EQ(store().gameInfo.OnDataChanged.HandlerCount(), infoHandlers);
  // Each source is fired once more with the canvas gone. There is nothing to expect afterwards; a
  // handler left behind would run on a destroyed object here.
  cinematics.Play(true);
  LoadAdmin();
  hub.DevDisableUi.Set(true);
}

TEST_F(GameCanvasTest, TheSimulationEndingBeforeTheCanvasIsSafe) {
  StartGame();
  MakeCanvas(B::HideDuringTrial);
  SetGamePhase(GamePhase::PLAY, PlayPhase::TRIAL);
  EXPECT_FALSE(Visible());
  EndGame();
  // The canvas was hidden by the trial when the game ended. Switching on and off again makes the
  // rule run twice, and the second run finds neither the switch nor a phase that hides.
  GameServices::Instance().Interface().DevDisableUi.Set(true);
  GameServices::Instance().Interface().DevDisableUi.Set(false);
  EXPECT_TRUE(Visible()) << "no simulation: no trial";
}

}  // namespace

namespace {

TEST_F(GameCanvasTest, InitDrawsTheCanvasThroughTheUiCamera) {
  GameCanvas* canvas = MakeCanvas(B::Always);
  // Init received the camera in MakeCanvas, and both the render mode and the camera must be in
  // place without a frame having run.
  EXPECT_EQ(canvas->canvas->renderMode(), platform::RenderMode::ScreenSpaceCamera);
  EXPECT_EQ(canvas->GetCamera(), camera);
}

}  // namespace
