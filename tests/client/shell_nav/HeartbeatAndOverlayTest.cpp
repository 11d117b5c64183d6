/*
 * Drives the client shell on a manual clock and checks the parts that depend on time: the
 * heartbeat routine, the polling order within a frame, the transition overlay with its fade, the
 * scene-change blackout and the scene service. Most tests start the client through the shared
 * fixture, change something through the application controller, run simulated seconds and then
 * read public fields or captured log lines. Replacement services are installed before the client
 * starts. Run lengths are picked just short of a deadline and just past it, so a timer that drifts
 * fails the test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "client/shell/navigation/SceneService.h"
#include "client/shell/navigation/TransitionOverlay.h"
#include "client/shell/PlatformService.h"
#include "protocol/home/HomeNetworkService.h"
#include "tests/client/shell_nav/NavTestSupport.h"

namespace {

using testsupport::Level;

// ---- heartbeat ----

class DesktopApplication : public HomeApplicationService {
 public:
  // The heartbeat needs a non-mobile platform: with the fixture's usual service EnableHeartbeat
  // starts nothing, as the phone test below shows.
  bool IsMobilePlatform() const override { return false; }
};

class CountingNetwork : public Home::Services::HomeNetworkService {
 public:
  // Counts instead of touching a socket, so one verification equals one heartbeat that got
  // through. The constant true means a failed check is not exercised here.
  bool VerifySocketConnection() override {
    ++verifications;
    return true;
  }
  int verifications = 0;
};

class Heartbeat : public navtest::ShellFixture {
 protected:
  // The raw pointer is taken before the move, because Install receives ownership of the service.
  // Login is set after StartClient, so a test that wants a logged-out user has to clear it after
  // this call.
  ApplicationController& StartDesktop() {
    auto network = std::make_unique<CountingNetwork>();
    net = network.get();
    Service::Home().Install(std::move(network));
    Service::Home().Install(std::make_unique<DesktopApplication>());
    ApplicationController& app = StartClient();
    Service::Home().UserService().SetIsLoggedIn(true);
    return app;
  }
  // Borrowed from the service registry and null until StartDesktop has run, so tests that call
  // StartClient directly must not use it.
  CountingNetwork* net = nullptr;
};

TEST_F(Heartbeat, PingsEveryTwentySecondsAndStopsWhenDisabled) {
  ApplicationController& app = StartDesktop();
  app.EnableHeartbeat();
  app.EnableHeartbeat();  // one routine only
  EXPECT_TRUE(app.IsHeartbeatActive());
  // The routine waits first and pings afterwards: at 19.9 seconds nothing has been checked, and at
  // 20.1 the first 20-second wait is over.
  Run(19.9);
  EXPECT_EQ(net->verifications, 0);
  Run(0.2);
  EXPECT_EQ(net->verifications, 1);
  EXPECT_GT(app.LastHeartbeatTime.Ticks, 0);
  // The clock goes from 20.1 to 60.1 and passes the deadlines at 40 and 60, so the count rises
  // from 1 to 3. A second routine from the repeated enable would have pushed it higher.
  Run(40.0);
  EXPECT_EQ(net->verifications, 3);
  app.DisableHeartbeat();
  // Three more periods would fit in here, so an unchanged count shows that the routine really
  // ended.
  Run(60.0);
  EXPECT_EQ(net->verifications, 3);
  EXPECT_FALSE(app.IsHeartbeatActive());
  app.DisableHeartbeat();  // harmless without one
}

TEST_F(Heartbeat, ANewPeriodCountsFromTheNextWait) {
  ApplicationController& app = StartDesktop();
  app.EnableHeartbeat();
  Run(5.0);
  app.DebugSetHeartbeatTime(5);
  // The clock reaches 20.1. A wait restarted at 5 seconds with the new period would already have
  // pinged at 10, 15 and 20, giving 3 instead of 1.
  Run(15.1);  // the running 20-second wait ends first
  EXPECT_EQ(net->verifications, 1);
  // The second wait takes the new 5-second period and ends near 25 seconds; the clock now stands
  // at 25.1.
  Run(5.0);
  EXPECT_EQ(net->verifications, 2);
}

TEST_F(Heartbeat, ALoggedOutHeartbeatIsSkippedWithAWarning) {
  ApplicationController& app = StartDesktop();
  // Undoes the login made by StartDesktop. The period still elapses, but the login check comes
  // before the socket check, so the count stays 0 and a log line is left.
  Service::Home().UserService().SetIsLoggedIn(false);
  app.EnableHeartbeat();
  Run(20.1);
  EXPECT_EQ(net->verifications, 0);
  EXPECT_TRUE(testsupport::HasLine(logs, "Skipped heartbeat b/c we're not logged in, or the heartbeat isn't active"));
}

TEST_F(Heartbeat, OnAPhoneNoHeartbeatRuns) {
  ApplicationController& app = StartClient();
  Service::Home().UserService().SetIsLoggedIn(true);
  app.EnableHeartbeat();
  // The platform is checked when the heartbeat is enabled, not at the first ping, so no routine
  // exists even before any time has passed.
  EXPECT_FALSE(app.IsHeartbeatActive());
  EXPECT_FALSE(app.iHeartbeat.IsRunning());
}

// ---- the frame pump ----

class PollingNetwork : public Home::Services::HomeNetworkService {
 public:
  explicit PollingNetwork(std::vector<std::string>& order) : order_(order) {}
  void Poll() override {
    order_.push_back("network");
    // Passes the call on after noting it, so the network service keeps its normal behaviour during
    // start-up.
    HomeNetworkService::Poll();
  }

 private:
  // Held by reference, so the test's vector has to live for as long as frames are stepped.
  std::vector<std::string>& order_;
};

class PollingPlatform : public AndroidPlatformService {
 public:
  explicit PollingPlatform(std::vector<std::string>& order) : order_(order) {}
  // Unlike the network double, this one does not pass the call on to its base class.
  void Poll() override { order_.push_back("platform"); }

 private:
  std::vector<std::string>& order_;
};

TEST_F(Heartbeat, TheFramePumpPollsNetworkThenPlatformThenScheduler) {
  std::vector<std::string> order;
  Service::Home().Install(std::make_unique<PollingNetwork>(order));
  Service::Home().Install(std::make_unique<PollingPlatform>(order));
  StartClient();
  // Start-up has already stepped many frames and filled the list; after clearing, it holds just
  // the single Step below.
  order.clear();
  // A delay of 0 makes the callback due in the very next frame, which gives the scheduler a
  // visible place in the order.
  Service::Home().Scheduler().ScheduleCallback(0, [&order] { order.push_back("scheduler"); });
  env.engine.Step();
  EXPECT_EQ(order, (std::vector<std::string>{"network", "platform", "scheduler"}));
}

// ---- transition overlay ----

class Overlay : public navtest::ShellFixture {
 protected:
  TransitionOverlayController& Start() {
    ApplicationController& app = StartClient();
    return *app.TransitionOverlay;
  }
};

TEST_F(Overlay, OffersForceLogoutAfterTwentySecondsWithTheWarningText) {
  TransitionOverlayController& overlay = Start();
  // Seeds the overlay's generator for a repeatable run. The tip check below still accepts any of
  // the fixture's three tips, so it does not depend on the sequence.
  overlay.random.seed(7);
  // An empty message falls back to the string table's "Please wait"; a message with text, such as
  // "Hold on" below, is shown as given.
  ApplicationController::ApplicationContext->EnableTransitionOverlay(true, true, "");
  EXPECT_TRUE(overlay.isActive());
  EXPECT_EQ(overlay.TransitionLabel.text, "Please wait");
  EXPECT_EQ(overlay.TransitionLabel.alignment, LabelAlignment::MiddleRight);
  EXPECT_TRUE(overlay.BackgroundTextureGO);
  EXPECT_TRUE(overlay.TipText.visible);
  EXPECT_TRUE(overlay.TipText.text == "Tip one" || overlay.TipText.text == "Tip two" || overlay.TipText.text == "Tip three");
  EXPECT_FALSE(overlay.LogoutButtonGO);
  EXPECT_TRUE(homeLog.Has(Level::Info, "Showing Transition Overlay screen. Timeout timer set for 20 seconds."));
  Run(19.8);
  EXPECT_FALSE(overlay.LogoutButtonGO);
  Run(0.3);
  EXPECT_TRUE(overlay.LogoutButtonGO);
  // The string table holds just "Taking too long"; the size tag is added around it by the overlay.
  EXPECT_EQ(overlay.TransitionLabel.text, "<size=40%>Taking too long</size>");
  // Not on the home scene: centred.
  EXPECT_EQ(overlay.TransitionLabel.alignment, LabelAlignment::MiddleCenter);
  // Showing it again hides the button and restarts the countdown.
  ApplicationController::ApplicationContext->EnableTransitionOverlay(true, false, "Hold on");
  EXPECT_FALSE(overlay.LogoutButtonGO);
  EXPECT_EQ(overlay.TransitionLabel.text, "Hold on");
  // Half of the new countdown, yet about 30 seconds after the first show. A leftover timer or a
  // countdown that was not restarted would have brought the button back.
  Run(10.0);
  EXPECT_FALSE(overlay.LogoutButtonGO);
}

TEST_F(Overlay, HiddenBeforeTheCountdownEndsNoButtonShows) {
  TransitionOverlayController& overlay = Start();
  auto* app = ApplicationController::ApplicationContext.Get();
  app->EnableTransitionOverlay(true, false, "");
  app->EnableTransitionOverlay(true, false, "");  // shown twice: the warning step would run twice
  Run(5.0);
  app->EnableTransitionOverlay(false, false, "");
  // The clock ends at 35 seconds, well past the 20 at which either countdown would have fired, so
  // hiding must make both harmless.
  Run(30.0);
  EXPECT_FALSE(overlay.LogoutButtonGO);
  EXPECT_FALSE(overlay.isActive());
  // Hiding leaves the cut-out face up in its empty state.
  EXPECT_TRUE(overlay.CutoutTransitionContainer);
  EXPECT_EQ(overlay.CutoutTransitionAnimator.currentState, 0);
  EXPECT_FALSE(overlay.JoinText.visible);
}

TEST_F(Overlay, ShownTwiceTheWarningEndsInTheSameState) {
  TransitionOverlayController& overlay = Start();
  auto* app = ApplicationController::ApplicationContext.Get();
  app->EnableTransitionOverlay(true, false, "");
  app->EnableTransitionOverlay(true, false, "");
  // Both shows happen at the same moment, so 20.1 seconds is past the deadline of either one.
  Run(20.1);
  EXPECT_TRUE(overlay.LogoutButtonGO);
  EXPECT_EQ(overlay.TransitionLabel.text, "<size=40%>Taking too long</size>");
}

TEST_F(Overlay, CutoutJoinTextFollowsTheTypeOrTheOverride) {
  TransitionOverlayController& overlay = Start();
  auto* app = ApplicationController::ApplicationContext.Get();
  app->DisableCutoutTransitionOverlay();  // nothing showing: nothing happens
  EXPECT_FALSE(overlay.CutoutTransitionContainer);
  app->EnableCutoutTransitionOverlay(CutoutTransitionType::RANKED, "");
  EXPECT_TRUE(overlay.CutoutTransitionContainer);
  // RANKED puts the animator in state 10, and the fallback text is the entry whose key ends in the
  // same number, GUI_LOADING_CUTOUT_TEXT_10.
  EXPECT_EQ(overlay.CutoutTransitionAnimator.currentState, 10);
  EXPECT_EQ(overlay.JoinText.text, "Joining ranked");
  EXPECT_TRUE(overlay.JoinText.visible);
  EXPECT_FALSE(overlay.TipText.visible);
  EXPECT_TRUE(testsupport::HasLine(logs, "Enabling CutoutTransitionOverlay | state: RANKED"));
  // Given text wins over the string table, and one cut-out can replace another without a disable
  // in between.
  app->EnableCutoutTransitionOverlay(CutoutTransitionType::CODE, "Joining ABCD");
  EXPECT_EQ(overlay.JoinText.text, "Joining ABCD");
  app->DisableCutoutTransitionOverlay();
  EXPECT_EQ(overlay.CutoutTransitionAnimator.currentState, 0);
  EXPECT_FALSE(overlay.JoinText.visible);
}

TEST_F(Overlay, TheFadeEasesInWhileAFaceShowsAndOutWhenBothAreGone) {
  TransitionOverlayController& overlay = Start();
  auto* app = ApplicationController::ApplicationContext.Get();
  ASSERT_TRUE(overlay.fadeGroup);
  ASSERT_TRUE(overlay.fadeImage);
  Run(1.0);
  EXPECT_EQ(overlay.fadeGroup->alpha(), 0);
  EXPECT_FALSE(overlay.fadeGroup->blocksRaycasts());

  // One change of the faces and where the fade must end. The steps are a sequence, not independent
  // cases: each starts from the alpha the previous one left.
  struct Step {
    const char* name;
    std::function<void()> change;
    float target;
    const char* label;
  };
  const Step steps[] = {
      {"the normal face", [app] { app->EnableTransitionOverlay(true, false, "Joining"); }, 1, "Joining"},
      {"both faces gone", [app] { app->EnableTransitionOverlay(false, false, ""); }, 0, ""},
      {"a cut-out alone", [app] { app->EnableCutoutTransitionOverlay(CutoutTransitionType::RANKED, "Ranked!"); }, 1, "Ranked!"},
      {"the cut-out back to its empty state", [app] { app->DisableCutoutTransitionOverlay(); }, 0, ""},
  };
  for (const Step& step : steps) {
    // Read before the change, because the target moves at once while the alpha follows over
    // FadeSeconds.
    const float from = overlay.fadeAlpha();
    step.change();
    EXPECT_EQ(overlay.FadeTarget(), step.target) << step.name;
    // Half way through the fade the alpha is between the two ends; after it, at the target.
    Run(TransitionOverlayController::FadeSeconds / 2);
    // Taking min and max lets the same two checks serve a fade from 0 to 1 and one from 1 to 0.
    // They are strict, so a new step has to move the target or it fails.
    EXPECT_GT(overlay.fadeAlpha(), std::min(from, step.target)) << step.name;
    EXPECT_LT(overlay.fadeAlpha(), std::max(from, step.target)) << step.name;
    // Together with the half above this makes one and a half fades, so the alpha has settled and
    // can be compared exactly.
    Run(TransitionOverlayController::FadeSeconds);
    EXPECT_EQ(overlay.fadeGroup->alpha(), step.target) << step.name;
    EXPECT_EQ(overlay.fadeGroup->blocksRaycasts(), step.target > 0) << step.name;
    EXPECT_EQ(overlay.fadeLabel->text(), step.label) << step.name;
  }
}

TEST_F(Overlay, ForceLogoutReloadsTheLoginSceneWithoutAMessage) {
  TransitionOverlayController& overlay = Start();
  // The map has to be chosen before the login event, because an id without a map ends the
  // navigation in the login scene.
  SetMap(1);
  Service::Home().UserService().OnLoginCompleted.Raise();
  Run(1.0);
  ASSERT_EQ(Active(), "HomeScene");
  auto* app = ApplicationController::ApplicationContext.Get();
  app->EnableTransitionOverlay(true, false, "");
  Run(20.1);
  ASSERT_TRUE(overlay.LogoutButtonGO);
  EXPECT_EQ(overlay.TransitionLabel.alignment, LabelAlignment::MiddleRight);  // the home scene is loaded
  // Filled on purpose, so the checks for empty below prove that the logout cleared them and not
  // that they were never set.
  Service::Home().ApplicationService().LoginMessagel10nKey = "GUI_SOMETHING";
  Service::Home().ApplicationService().LoginMessageDescription = "something";
  overlay.HandleOnClickForceLogout();
  // No frames run between the click and this check, so the login scene has to be active when the
  // handler returns.
  EXPECT_EQ(Active(), "LoginScene");
  EXPECT_TRUE(Service::Home().ApplicationService().LoginMessagel10nKey.empty());
  EXPECT_TRUE(Service::Home().ApplicationService().LoginMessageDescription.empty());
  EXPECT_TRUE(homeLog.Has(Level::Info, "User is forcing logout from Transition Overlay."));
}

TEST(Blackout, FadesTakeHalfASecondAndIgnoreUnknownBehaviours) {
  testsupport::EngineScope env;
  auto& object = platform::GameObject::Create("Blackout");
  auto* blackout = object.AddComponent<SceneChangeUiBlackout>();
  env.engine.Step();
  EXPECT_EQ(blackout->behavior, SceneChangeUiBlackout::Behavior::Hidden);
  EXPECT_FLOAT_EQ(blackout->backgroundImage.a, 0.5f);
  EXPECT_FLOAT_EQ(blackout->backgroundImage.r, 0.0f);
  // The cast forces in a value that SetBehavior must ignore, so the state stays Hidden.
  blackout->SetBehavior(static_cast<SceneChangeUiBlackout::Behavior>(4));
  EXPECT_EQ(blackout->behavior, SceneChangeUiBlackout::Behavior::Hidden);
  blackout->StartShowing();
  EXPECT_EQ(blackout->animatorState, 1);
  // At 0.45 seconds the half-second fade is still under way; the next 0.1 takes it to 0.55 and
  // past its end.
  env.engine.RunFor(0.45);
  EXPECT_EQ(blackout->behavior, SceneChangeUiBlackout::Behavior::Showing);
  env.engine.RunFor(0.1);
  EXPECT_EQ(blackout->behavior, SceneChangeUiBlackout::Behavior::Shown);
  EXPECT_EQ(blackout->animatorState, 2);
  blackout->StartHiding();
  // Hiding counts its own progress from 0 and does not carry on from the finished show.
  EXPECT_FLOAT_EQ(blackout->pctDone, 0.0f);
  env.engine.RunFor(0.55);
  EXPECT_EQ(blackout->behavior, SceneChangeUiBlackout::Behavior::Hidden);
}

// ---- scene service ----

class Scenes : public navtest::ShellFixture {};

TEST_F(Scenes, AnUnknownSceneIsDoneAtOnceAndAnUnknownUnloadIsNone) {
  SceneService& service = Service::Home().Scenes();
  // A failed lookup still returns an operation, already done at 1.0, so waiting on it ends at
  // once. An unload that finds nothing returns null instead, and callers have to check for that.
  auto op = service.LoadSceneAsync("Nowhere", platform::LoadSceneMode::Single);
  EXPECT_TRUE(op->IsDone());
  EXPECT_FLOAT_EQ(op->PercentComplete(), 1.0f);
  EXPECT_TRUE(homeLog.Has(Level::Error, "Logic Error! - LoadSceneAsync called with a null SceneManifestEntry"));
  EXPECT_EQ(service.UnloadAdditiveScene("Nowhere"), nullptr);
  EXPECT_EQ(service.UnloadAdditiveScene("Map1Assets"), nullptr);  // never loaded here
}

TEST_F(Scenes, HandlesFollowLoadsAndUnloads) {
  StartClient();
  SceneService& service = Service::Home().Scenes();
  auto home = service.LoadSceneAsync("HomeScene", platform::LoadSceneMode::Single);
  Run(0.2);
  auto map = service.LoadSceneAsync("Map1Assets", platform::LoadSceneMode::Additive);
  Run(0.2);
  EXPECT_TRUE(map->IsDone());
  EXPECT_EQ(service.sceneHandlesBySceneName.size(), 2u);
  auto unload = service.UnloadAdditiveScene("Map1Assets");
  ASSERT_NE(unload, nullptr);
  // The handle is dropped when the unload is requested, not when it completes; the operation
  // returned above is what tells that the scene has gone.
  EXPECT_FALSE(service.sceneHandlesBySceneName.contains("Map1Assets"));
  Run(0.2);
  EXPECT_TRUE(unload->IsDone());
  EXPECT_FALSE(Loaded("Map1Assets"));
  // A single load leaves exactly its own handle.
  service.LoadSceneAsync("Map2Assets", platform::LoadSceneMode::Additive);
  // Asked for right after the additive load, with no frame between: the handles of HomeScene and
  // Map2Assets go at once and one remains.
  service.LoadSceneAsync("ShopScene", platform::LoadSceneMode::Single);
  ASSERT_EQ(service.sceneHandlesBySceneName.size(), 1u);
  EXPECT_TRUE(service.sceneHandlesBySceneName.contains("ShopScene"));
}

TEST_F(Scenes, BuildIndexIgnoresCase) {
  EXPECT_EQ(SceneService::GetBuildIndex("loginscene"), 0);
  EXPECT_EQ(SceneService::GetBuildIndex("Map3Assets"), 10);
  // Not found is -1, because 0 is a valid index, that of the login scene.
  EXPECT_EQ(SceneService::GetBuildIndex(""), -1);
  EXPECT_EQ(SceneService::GetBuildIndex("Elsewhere"), -1);
}

TEST_F(Scenes, TheAudioMapTakesSoundKeysUnderAudioOnly) {
  content.AddText("Audio/UI/Ding.wav", "x");
  content.AddText("Audio/UI/Odd.flac", "x");
  content.AddText("Music/Tune.wav", "x");
  // The keys are added before this call, and waiting for it makes sure Preload below works on
  // initialised content.
  content.InitializeAsync()->WaitForCompletion();
  HomeFetchablesService service;
  service.Preload();
  EXPECT_TRUE(service.IsPreloaded());
  std::string key;
  EXPECT_TRUE(service.TryGetFetchableKeyForAudio("Audio/UI/Ding", key));
  // Callers ask without the extension and get the full key back.
  EXPECT_EQ(key, "Audio/UI/Ding.wav");
  // The .flac file is under Audio but has a format that is not taken, so it is logged and left
  // out; the tune has a good format but the wrong folder.
  EXPECT_FALSE(service.TryGetFetchableKeyForAudio("Audio/UI/Odd", key));
  EXPECT_FALSE(service.TryGetFetchableKeyForAudio("Music/Tune", key));
  EXPECT_TRUE(homeLog.Has(Level::Warning, "Unexpected audio asset format Audio/UI/Odd.flac"));
}

}  // namespace
