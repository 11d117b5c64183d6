/*
 * Moves the shell between its scenes and checks which scene is active, which are loaded, what was
 * announced and whether the overlay came down. A move to the home or game scene loads a base scene
 * and the selected map as a pair, so tests pick a map first, trigger the move by a login event or
 * a controller call, and run simulated time. The recorded lists are cleared between phases so that
 * a comparison covers one move. Refused loads, the staff-only admin scene, the on-screen keyboard
 * and the scene table follow the same pattern.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "client/shell/Homewise.h"
#include "client/shell/navigation/MapSceneRoot.h"
#include "client/shell/navigation/SceneService.h"
#include "protocol/home/StaffLevel.h"
#include "tests/client/shell_nav/NavTestSupport.h"

namespace {

using navtest::Announcement;
using platform::LoadSceneMode;
using testsupport::Level;

class Navigation : public navtest::ShellFixture {};

TEST_F(Navigation, LoginHomeGameAndBackLoadThePairsAndShutTheGameDownOnce) {
  ApplicationController& app = StartClient();
  ASSERT_EQ(Active(), "LoginScene");
  SetMap(2);
  // Put up by hand, so that finding it down after the login shows that the finished navigation
  // took it down.
  app.EnableTransitionOverlay(true, false, "");

  Service::Home().UserService().OnLoginCompleted.Raise();
  Run(1.0);
  // The pair is announced once, under the base scene's type; the load of Map2Assets gets no
  // announcement of its own.
  EXPECT_EQ(announced, (std::vector<Announcement>{{SceneType::HOME, LoadSceneMode::Single}}));
  EXPECT_EQ(Active(), "HomeScene");
  EXPECT_TRUE(Loaded("Map2Assets"));
  EXPECT_FALSE(Loaded("LoginScene"));
  EXPECT_FALSE(app.TransitionOverlay->isActive());
  EXPECT_TRUE(Homewise::IsHomeScene());
  EXPECT_FALSE(Homewise::IsGameScene());

  announced.clear();
  Nav().ShowGameScene();
  Run(1.0);
  EXPECT_EQ(announced, (std::vector<Announcement>{{SceneType::GAME, LoadSceneMode::Single}}));
  EXPECT_EQ(Active(), "GameSceneBase");
  EXPECT_TRUE(Loaded("Map2Assets"));
  EXPECT_FALSE(Loaded("HomeScene"));
  EXPECT_TRUE(Homewise::IsGameScene());
  EXPECT_EQ(Count("GameServices.Shutdown"), 0);

  // Leaving the game: the base scene goes first, taking the game scene (and the game services)
  // with it, then the map joins the home scene; HOME is announced once, after both.
  announced.clear();
  // Drops the earlier map loads, so the search below finds the load that belongs to the return.
  events.clear();
  int returned = 0;
  auto sub = Service::Home().ApplicationService().OnReturnToHome.Subscribe([&] { ++returned; });
  app.ReturnToHome("LOBBY7", CutoutTransitionType::HOME);
  // The cut-out is up before any frame runs; 203 is the state for HOME.
  EXPECT_EQ(app.TransitionOverlay->CutoutTransitionAnimator.currentState, 203);
  // At 0.9 seconds the return is still under way, and by 2.4 it has finished. A listener of
  // OnReturnToHome must therefore not expect the call when ReturnToHome returns.
  Run(0.9);
  EXPECT_EQ(returned, 0);
  Run(1.5);
  EXPECT_EQ(returned, 1);
  EXPECT_EQ(app.CachedGameCode, "LOBBY7");
  EXPECT_EQ(announced, (std::vector<Announcement>{{SceneType::HOME, LoadSceneMode::Single}}));
  EXPECT_EQ(Count("GameServices.Shutdown"), 1);
  auto shutdown = std::find(events.begin(), events.end(), "GameServices.Shutdown");
  auto map = std::find(events.begin(), events.end(), "loaded Map2Assets");
  // Map2Assets belongs to both pairs and is still loaded again here. The game services must be
  // down before the new map arrives.
  EXPECT_LT(shutdown, map);
  EXPECT_EQ(Active(), "HomeScene");
  EXPECT_FALSE(app.TransitionOverlay->isActive());
  EXPECT_EQ(app.TransitionOverlay->CutoutTransitionAnimator.currentState, 0);
}

TEST_F(Navigation, AnEmptyLobbyCodeKeepsTheCachedCode) {
  ApplicationController& app = StartClient();
  SetMap(1);
  // Set beforehand, so that an empty argument overwriting the code would show. With a real code,
  // as "LOBBY7" above, the cached one is replaced.
  app.CachedGameCode = "KEEP";
  app.ReturnToHome("", CutoutTransitionType::CAULDRON);
  Run(2.0);
  EXPECT_EQ(app.CachedGameCode, "KEEP");
  EXPECT_EQ(Active(), "HomeScene");
}

TEST_F(Navigation, ReloadingTheLoginSceneFromAGameAnnouncesLoginAndShutsTheGameDownOnce) {
  ApplicationController& app = StartClient();
  SetMap(3);
  Nav().ShowGameScene();
  Run(1.0);
  ASSERT_TRUE(Loaded("GameSceneBase"));
  announced.clear();
  Nav().ReloadLoginScene();
  // At once, synchronously.
  EXPECT_EQ(announced, (std::vector<Announcement>{{SceneType::LOGIN, LoadSceneMode::Single}}));
  EXPECT_EQ(Active(), "LoginScene");
  EXPECT_FALSE(Loaded("Map3Assets"));
  Run(0.5);
  // The events were not cleared in this test, so the count covers it from client start: the reload
  // shuts the game down once, and the frames after it add no second shutdown.
  EXPECT_EQ(Count("GameServices.Shutdown"), 1);
  // The login scene's own application object gave way to the running one.
  EXPECT_EQ(ApplicationController::ApplicationContext.Get(), &app);
  EXPECT_TRUE(testsupport::HasLine(logs, "Global Application Controller exists."));
  // A login now goes home again.
  announced.clear();
  Service::Home().UserService().OnLoginCompleted.Raise();
  Run(1.0);
  EXPECT_EQ(announced, (std::vector<Announcement>{{SceneType::HOME, LoadSceneMode::Single}}));
}

TEST_F(Navigation, ALoginCompletedAwayFromTheLoginSceneStaysPut) {
  StartClient();
  SetMap(1);
  Nav().ShowGameScene();
  Run(1.0);
  announced.clear();
  // The login event leads home just from the login scene. Here GameSceneBase is active, so the
  // event leaves a log line and nothing else.
  Service::Home().UserService().OnLoginCompleted.Raise();
  Run(1.0);
  EXPECT_TRUE(announced.empty());
  EXPECT_EQ(Active(), "GameSceneBase");
  EXPECT_TRUE(testsupport::HasLine(logs, "Autologin Completed. Ignoring command to navigate to HomeScene. Remaining on current scene GameSceneBase."));
}

TEST_F(Navigation, AMapIdWithoutAMapLoadsNothingAndLeavesTheOverlayUp) {
  ApplicationController& app = StartClient();
  // Stores mapId 8, which has no map. The lookup gives an empty scene name, which is why the
  // expected message starts with a blank.
  SetMap(9);
  app.EnableTransitionOverlay(true, false, "");
  Service::Home().UserService().OnLoginCompleted.Raise();
  Run(1.0);
  EXPECT_TRUE(announced.empty());
  EXPECT_EQ(Active(), "LoginScene");
  EXPECT_TRUE(homeLog.Has(Level::Error, " is not a recognized scene. Cannot show scene."));
  // No navigation began, so nothing takes the overlay down. A load that starts and then fails does
  // hide it, as the refused-load test shows.
  EXPECT_TRUE(app.TransitionOverlay->isActive());
}

TEST_F(Navigation, ShowingALoadedPairAnnouncesAtOnceAndHidesTheOverlay) {
  ApplicationController& app = StartClient();
  SetMap(1);
  Nav().ShowGameScene();
  Run(1.0);
  announced.clear();
  events.clear();
  app.EnableTransitionOverlay(true, false, "");
  Nav().ShowGameScene();
  Run(0.1);
  EXPECT_EQ(announced, (std::vector<Announcement>{{SceneType::GAME, LoadSceneMode::Single}}));
  // Both scenes of the pair are already there, so the announcement must come without a single new
  // load.
  EXPECT_EQ(std::count_if(events.begin(), events.end(), [](const std::string& e) { return e.starts_with("loaded "); }), 0);
  EXPECT_FALSE(app.TransitionOverlay->isActive());
}

TEST_F(Navigation, ASecondRequestWhileThePairLoadsLoadsNothingMoreAndAnnouncesOnce) {
  StartClient();
  SetMap(1);
  announced.clear();
  events.clear();
  Nav().ShowGameScene();
  Nav().ShowGameScene();  // the game server's LOGIN while the game scene still loads
  Run(1.0);
  // The second request joins the load under way: one announcement, and one load for each scene of
  // the pair.
  EXPECT_EQ(announced, (std::vector<Announcement>{{SceneType::GAME, LoadSceneMode::Single}}));
  EXPECT_EQ(std::count(events.begin(), events.end(), "loaded Map1Assets"), 1);
  EXPECT_EQ(std::count(events.begin(), events.end(), "loaded GameSceneBase"), 1);
}

TEST_F(Navigation, ShowSceneOfAMapTypeHasNoNameAndLoadsNothing) {
  StartClient();
  Nav().ShowScene(SceneType::MAP);
  Nav().ShowSceneAdditive(SceneType::MAP);
  Run(0.5);
  // ShowScene and ShowSceneAdditive log the missing name as information, while a pair with an
  // unknown map logs an error.
  EXPECT_TRUE(homeLog.Has(Level::Info, " is not a recognized scene. Cannot show scene."));
  EXPECT_TRUE(homeLog.Has(Level::Info, " is not a recognized scene. Cannot show scene additively."));
  EXPECT_TRUE(announced.empty());
}

TEST_F(Navigation, MapSwapAnnouncesTheLoadAndNotTheUnload) {
  StartClient();
  SetMap(1);
  Service::Home().UserService().OnLoginCompleted.Raise();
  Run(1.0);
  announced.clear();
  MapSceneRoot* root = Nav().GetMapSceneRoot("Map1Assets");
  ASSERT_NE(root, nullptr);
  // Taken before the unload, because this reference can still be asked whether its object lives
  // after the object is gone; a plain pointer could not.
  platform::Ref<platform::GameObject> content = root->sceneRoot;
  Nav().StartRoutine(Nav().CleanlyUnloadMap("Map1Assets"));
  EXPECT_FALSE(content.IsAlive());  // the map's content goes at once
  // The content is destroyed as the routine starts, but the scene itself needs frames to unload.
  Run(0.5);
  EXPECT_FALSE(Loaded("Map1Assets"));
  EXPECT_TRUE(announced.empty());
  Nav().StartRoutine(Nav().ShowMapSceneAdditive("Map3Assets"));
  Run(0.5);
  EXPECT_TRUE(Loaded("Map3Assets"));
  EXPECT_EQ(announced, (std::vector<Announcement>{{SceneType::MAP, LoadSceneMode::Additive}}));
  // Already loaded: announced at once, nothing to run.
  EXPECT_FALSE(Nav().ShowMapSceneAdditive("Map3Assets").IsValid());
  // The list was not cleared after the swap: one entry is from the load, the other from the
  // immediate announcement above.
  EXPECT_EQ(announced.size(), 2u);
  EXPECT_EQ(Nav().GetMapSceneRoot("Nowhere"), nullptr);
}

TEST_F(Navigation, ALoadTheContentRefusesEndsTheNavigationWhereItWas) {
  ApplicationController& app = StartClient();
  SetMap(2);
  // The scene is the one the error message must name; for a pair that is the base scene, not the
  // map.
  struct Case {
    const char* what;
    std::function<void()> navigate;
    std::string scene;
  };
  const Case cases[] = {
      // Named here: the map's name would come from the content that fails.
      {"a scene pair behind the overlay",
       [&] {
         app.EnableTransitionOverlay(true, false, "");
         Nav().ShowProxyGameScene("HomeScene", "Map2Assets");
       },
       "HomeScene"},
      {"an additive scene", [&] { Nav().ShowSceneAdditive(SceneType::SHOP); }, "ShopScene"},
      {"a map swap", [&] { Nav().StartRoutine(Nav().ShowMapSceneAdditive("Map3Assets")); }, "Map3Assets"},
  };
  // Set after StartClient, so start-up still gets its content. It stays in force for each case
  // until Heal.
  content.Fail(platform::content::ContentStep::Load, "the disk is gone");
  // The cases share one client, so each has to leave the shell in LoginScene for the next. The log
  // is cleared as well, or an earlier case's message could satisfy a later check.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    announced.clear();
    homeLog.Clear();
    c.navigate();
    Run(1.0);
    EXPECT_TRUE(announced.empty());
    EXPECT_EQ(Active(), "LoginScene");
    EXPECT_FALSE(Loaded(c.scene));
    EXPECT_TRUE(homeLog.Has(Level::Error, "Scene " + c.scene + " could not be loaded; staying in LoginScene."))
        << homeLog.Dump();
    EXPECT_FALSE(app.TransitionOverlay->isActive()) << "the player is not left behind the overlay";
  }

  // Nothing is left half done: once the content loads again, so does the same navigation.
  content.Heal(platform::content::ContentStep::Load);
  announced.clear();
  Service::Home().UserService().OnLoginCompleted.Raise();
  Run(1.0);
  EXPECT_EQ(announced, (std::vector<Announcement>{{SceneType::HOME, LoadSceneMode::Single}}));
  EXPECT_EQ(Active(), "HomeScene");
}

TEST_F(Navigation, UnloadingAnAdminSceneThatWasNeverLoadedDoesNothing) {
  StartClient();
  Nav().UnloadAdminScene();
  Run(0.2);
  EXPECT_TRUE(announced.empty());
  EXPECT_EQ(Active(), "LoginScene");
}

// ---- the frame pump ----

class AdminToggle : public navtest::ShellFixture {
 protected:
  // The key stays down for one stepped frame, so the shell sees the press, and the half second
  // after it lets the admin scene finish loading or unloading.
  void Press(platform::input::KeyCode key) {
    keys.Press(key);
    env.engine.Step();
    keys.Release(key);
    Run(0.5);
  }
};

TEST_F(AdminToggle, BackQuoteOpensAndClosesTheAdminSceneForStaff) {
  StartClient();
  SetMap(1);
  Service::Home().UserService().OnLoginCompleted.Raise();
  Run(1.0);
  announced.clear();
  // Exactly the staff level is enough; the next test uses one below it and is refused.
  Service::Home().UserService().UserInfo().UserLevel = Home::Data::kStaffUserLevel;
  Press(platform::input::KeyCode::BackQuote);
  EXPECT_TRUE(Loaded("AdminSceneUI"));
  // The admin scene is added on top, so HomeScene stays active and remains loaded when the admin
  // scene closes.
  EXPECT_EQ(Active(), "HomeScene");
  EXPECT_EQ(announced, (std::vector<Announcement>{{SceneType::ADMIN, LoadSceneMode::Additive}}));
  EXPECT_TRUE(ApplicationController::ApplicationContext->IsAdminSceneOpen());
  Press(platform::input::KeyCode::BackQuote);
  EXPECT_FALSE(Loaded("AdminSceneUI"));
  EXPECT_TRUE(Loaded("HomeScene"));
  // Still the one entry from opening: closing the admin scene is not announced.
  EXPECT_EQ(announced.size(), 1u);
  // The triple double tap toggles it the same way.
  ApplicationController::ApplicationContext->OnTripleDoubleTap();
  Run(0.5);
  EXPECT_TRUE(Loaded("AdminSceneUI"));
}

TEST_F(AdminToggle, NobodyElseAndNoShiftedKeyOpensIt) {
  StartClient();
  SetMap(1);
  Service::Home().UserService().OnLoginCompleted.Raise();
  Run(1.0);
  Service::Home().UserService().UserInfo().UserLevel = Home::Data::kStaffUserLevel - 1;
  Press(platform::input::KeyCode::BackQuote);
  ApplicationController::ApplicationContext->OnTripleDoubleTap();
  Run(0.5);
  EXPECT_FALSE(Loaded("AdminSceneUI"));
  // Raised so that the held shift key, and not the user's level, is what blocks the key. Shift is
  // not released and stays down through Press.
  Service::Home().UserService().UserInfo().UserLevel = 9;
  keys.Press(platform::input::KeyCode::LeftShift);
  Press(platform::input::KeyCode::BackQuote);
  EXPECT_FALSE(Loaded("AdminSceneUI"));
}

TEST_F(AdminToggle, TheKeyDoesNothingBeforeTheServicesAreReady) {
  // Loads the scene directly, since StartClient would run on until the services are ready.
  env.engine.scenes().LoadScene("LoginScene");
  Service::Home().UserService().UserInfo().UserLevel = 9;
  keys.Press(platform::input::KeyCode::BackQuote);
  env.engine.Step();
  EXPECT_FALSE(ApplicationController::IsReadyServices());
  // Runs past the two seconds start-up takes, with the key still held. A press made too early must
  // not be remembered, and holding the key must not count as a new press.
  Run(3.0);
  EXPECT_FALSE(Loaded("AdminSceneUI"));
}

TEST_F(AdminToggle, TheOnScreenKeyboardReachesTheInterfaceService) {
  StartClient();
  int changes = 0;
  auto sub = Service::Home().Interface().IsVirtualKeyboardVisible.OnChanged.Subscribe([&](const bool&) { ++changes; });
  keys.SetKeyboard(true, 800);
  env.engine.Step();
  EXPECT_TRUE(Service::Home().Interface().IsVirtualKeyboardVisible.Get());
  // Three more frames with the keyboard unchanged must not raise OnChanged again; the total of 2
  // is one for showing and one for hiding.
  env.engine.StepFrames(3);
  keys.SetKeyboard(false, 0);
  env.engine.Step();
  EXPECT_FALSE(Service::Home().Interface().IsVirtualKeyboardVisible.Get());
  EXPECT_EQ(changes, 2);
}

// ---- every registered scene ----

TEST_F(Navigation, EverySceneOfTheTableIsRegisteredInBuildOrderAndBuilds) {
  const auto& table = SceneManifest::scenes();
  auto& scenes = env.engine.scenes();
  // Asserted first, because the loop uses a table index as a build index.
  ASSERT_EQ(scenes.sceneCountInBuildSettings(), static_cast<int>(table.size()));
  for (size_t i = 0; i < table.size(); ++i) {
    EXPECT_EQ(platform::SceneManager::SceneNameFromPath(scenes.GetScenePathByBuildIndex(static_cast<int>(i))), table[i].sceneName);
    // Loaded additively, so earlier scenes stay. No StartClient is needed: LoginScene has index 0,
    // and its application object is there before Nav() is used for the maps.
    ASSERT_TRUE(scenes.LoadScene(table[i].sceneName, LoadSceneMode::Additive)) << table[i].sceneName;
    EXPECT_TRUE(Loaded(table[i].sceneName));
    // Map swaps find a map's content through its root object, so a map scene built without one
    // could not be unloaded cleanly.
    if (table[i].sceneType == SceneType::MAP) {
      EXPECT_NE(Nav().GetMapSceneRoot(table[i].sceneName), nullptr);
    }
  }
  RegisterShellScenes();  // a second time adds nothing to the build list
  EXPECT_EQ(scenes.sceneCountInBuildSettings(), static_cast<int>(table.size()));
}

}  // namespace
