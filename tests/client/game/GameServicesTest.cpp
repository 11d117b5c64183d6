// The in-game registry: services made once on first use, the orders of Init, Start and
// Shutdown as the services see them, and the simulation, layering and runner lifecycles.

#include "client/game/GameInstall.h"
#include "client/game/GameServices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/game/CoroutineRunner.h"
#include "client/game/ServiceCallTrace.h"
#include "client/shell/Service.h"
#include "platform/core/GameObject.h"
#include "tests/support/EngineScope.h"

namespace {

// The fixture collects the operations that services report to the call trace as
// "Service.Operation" strings, and tests compare whole lists of them to pin an order. The registry
// is one instance for the process, so it is reset both before and after a test; otherwise loaded
// catalogs and running services would pass into the next one.
class GameServicesTest : public ::testing::Test {
 protected:
  // Declared before the engine, so the capture is built first and destroyed last and also covers
  // lines logged while the engine starts or stops.
  testsupport::PlatformLogCapture platformLog;
  testsupport::EngineScope engine;
  std::vector<std::string> calls;

  void SetUp() override {
    GameServices::ResetForTests();
    ServiceCallTrace::SetSink([this](std::string_view service, std::string_view operation) {
      calls.push_back(std::string(service) + "." + std::string(operation));
    });
  }
  void TearDown() override {
    // The sink captures the fixture, so it has to be taken out before the fixture goes. Doing it
    // ahead of the reset also keeps the reset from writing into calls.
    ServiceCallTrace::SetSink({});
    GameServices::ResetForTests();
  }
  GameServices& Registry() { return GameServices::Instance(); }
  // Hands over the calls so far and leaves the list empty, so the next check sees just what came
  // after this one.
  std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }
};

TEST_F(GameServicesTest, EveryPropertyMakesItsServiceOnceWithoutInitialisingIt) {
  GameServices& r = Registry();
  EXPECT_EQ(&r.Network(), &r.Network());
  EXPECT_EQ(&r.Sim(), &r.Sim());
  EXPECT_EQ(&r.Cast(), &r.Cast());
  EXPECT_EQ(&r.Interface(), &r.Interface());
  EXPECT_EQ(&r.Keyword(), &r.Keyword());
  EXPECT_FALSE(r.Roles().IsReady());
  EXPECT_EQ(r.Logging().GetLogger(), nullptr);
  // Making a service runs none of the traced operations: Init has to be called separately.
  EXPECT_TRUE(TakeCalls().empty());
}

TEST_F(GameServicesTest, ThePreloadListHoldsTheCatalogServicesInTheirOrder) {
  GameServices& r = Registry();
  // Addresses are compared, so the list must hold the very objects the properties return, in this
  // order.
  const std::vector<ServiceBase*> expected = {&r.Achievement(), &r.Cinematic(),      &r.Keyword(), &r.Roles(),
                                              &r.PlayerEffects(), &r.ProfanityFilter(), &r.Cast()};
  ASSERT_EQ(r.PreloadServices(), expected);
  for (ServiceBase* service : r.PreloadServices()) EXPECT_EQ(service->Preload(), 0);
  // Catalogs arrive through the content system's frames.
  engine.engine.StepFrames(4);
  for (ServiceBase* service : r.PreloadServices()) {
    // Ready is a later state than preloaded. Loading alone does not bring a service there; the
    // check after Init is where it is expected.
    EXPECT_FALSE(service->IsReady());
  }
  // The catalogs load over the next frames.
  for (int frame = 0; frame < 200; ++frame) {
    bool all = true;
    for (ServiceBase* service : r.PreloadServices()) all = all && service->IsPreloaded();
    if (all) break;
    engine.engine.Step();
  }
  // The loop above gives up after 200 frames, so a catalog that does not load fails here with its
  // service's name and does not hang the test.
  for (ServiceBase* service : r.PreloadServices()) EXPECT_TRUE(service->IsPreloaded()) << service->ServiceTypeName();
  r.Init();
  for (ServiceBase* service : r.PreloadServices()) EXPECT_TRUE(service->IsReady());
}

TEST_F(GameServicesTest, TheLocatorsResetForgetsTheGameRegistryAsWell) {
  // A catalog one test loaded must not stay loaded for the next, where it could hide a broken one.
  InstallGame();
  RoleService& roles = Registry().Roles();
  ASSERT_EQ(roles.Preload(), 0);
  for (int frame = 0; frame < 200 && !roles.IsPreloaded(); ++frame) engine.engine.Step();
  ASSERT_TRUE(roles.IsPreloaded());
  Registry().Init();
  ASSERT_NE(Registry().Logging().GetLogger(), nullptr);

  // The reset goes to the shell's locator and must reach the game registry from there. The checks
  // ask Registry() again and do not use roles, which belongs to the registry just forgotten.
  Service::ResetForTests();
  EXPECT_FALSE(Registry().Roles().IsPreloaded());
  EXPECT_EQ(Registry().Logging().GetLogger(), nullptr);
  // Takes the game's entry out of the locator again, so that later tests do not start with it
  // installed.
  Service::InstallGameServices(nullptr);
}

TEST_F(GameServicesTest, InitRunsEveryServiceInItsOrderAndCanRunAgain) {
  // The whole list is compared, so a service added to Init needs its line here at the right place.
  // Logging comes first, ahead of the services that may want to log.
  const std::vector<std::string> expected = {
      "GameLoggingService.Init", "NetworkService.Init",      "LayeringService.Init",     "CastService.Init",
      "RoleService.Init",        "AchievementService.Init",  "CinematicService.Init",    "KeywordService.Init",
      "PlayerEffectsService.Init", "ProfanityFilterService.Init", "InteractablesService.Init",
      "SimulationService.Init",  "CameraService.Init",       "HudMessageService.Init",   "HudTimerService.Init",
      "GameInterfaceService.Init", "MapService.Init"};
  Registry().Init();
  EXPECT_EQ(TakeCalls(), expected);
  GameLogger* logger = Registry().logger();
  ASSERT_NE(logger, nullptr);
  EXPECT_EQ(Registry().Logging().GetLogger(), logger);
  EXPECT_TRUE(testsupport::HasLine(platformLog, "Initializing Game Services"));
  EXPECT_TRUE(testsupport::HasLine(platformLog, "Initializing NetworkService..."));
  ASSERT_NE(Registry().Layering().characterLayering(), nullptr);
  CharacterLayering* layering = Registry().Layering().characterLayering();

  // After a change of language: the same steps, the same logger, the same layering component.
  Registry().Network().IsReconnecting.Set(true);
  // The flag set just before must read false afterwards: a second Init resets the network's state,
  // while the logger and the layering component keep their addresses, so pointers to them stay
  // good.
  Registry().Init();
  EXPECT_EQ(TakeCalls(), expected);
  EXPECT_EQ(Registry().logger(), logger);
  EXPECT_EQ(Registry().Layering().characterLayering(), layering);
  EXPECT_FALSE(Registry().Network().IsReconnecting.Data());
}

TEST_F(GameServicesTest, StartAndShutdownRunThePerGameServicesInTheirOrders) {
  Registry().Init();
  // Throws away the calls made by Init, so the next list begins with Start.
  TakeCalls();
  Registry().Start();
  EXPECT_EQ(TakeCalls(), (std::vector<std::string>{"CastService.Start", "SimulationService.Start", "LayeringService.Start",
                                                   "CameraService.Start", "AchievementService.Start", "MapService.Start"}));
  EXPECT_TRUE(Registry().Sim().IsSimulationReady());
  EXPECT_TRUE(Registry().Layering().characterLayering()->IsRunning());

  Registry().Shutdown();
  // Not simply the reverse of Start. NetworkService has a shutdown step but no start step, and
  // layering, which started after the simulation, is shut down before it.
  EXPECT_EQ(TakeCalls(),
            (std::vector<std::string>{"NetworkService.Shutdown", "CastService.Shutdown", "LayeringService.Shutdown",
                                      "SimulationService.Shutdown", "CameraService.Shutdown", "AchievementService.Shutdown",
                                      "MapService.Shutdown"}));
  EXPECT_TRUE(testsupport::HasLine(platformLog, "Shutting down game services"));
  EXPECT_FALSE(Registry().Sim().IsSimulationReady());
  EXPECT_FALSE(Registry().Layering().characterLayering()->IsRunning());
}

// A subscriber to the ready event finds the model but not yet its director; the next game
// builds both anew.
TEST_F(GameServicesTest, EachGameGetsANewSimulationAndDirector) {
  SimulationService& sim = Registry().Sim();
  bool sawModelWithoutDirector = false;
  // The state is recorded inside the handler, because by the time Start returns the director
  // exists and the order can no longer be seen.
  const platform::Subscription subscription = sim.OnSimulationReady.Subscribe([&] {
    sawModelWithoutDirector = sim.simulation() != nullptr && sim.IsSimulationReady() && sim.characterDirector() == nullptr;
  });
  sim.Shutdown();  // no simulation yet: only clears the flag
  EXPECT_FALSE(sim.IsSimulationReady());

  Registry().Start();
  EXPECT_TRUE(sawModelWithoutDirector);
  CharacterDirector* firstDirector = sim.characterDirector();
  ASSERT_NE(firstDirector, nullptr);
  EXPECT_EQ(firstDirector->gameObject()->name(), "Game Simulation");
  Registry().Shutdown();
  EXPECT_EQ(sim.simulation(), nullptr);
  // The object and its director go with the game scene, not with the shutdown.
  EXPECT_EQ(sim.characterDirector(), firstDirector);
  // Plays the part of the scene going away. firstDirector dangles from here on, so the second
  // director is checked for being there and not compared with the first.
  platform::Object::DestroyImmediate(firstDirector->gameObject());

  // Cleared, or the value left by the first game would satisfy the check for the second.
  sawModelWithoutDirector = false;
  Registry().Start();
  EXPECT_TRUE(sawModelWithoutDirector);
  ASSERT_NE(sim.characterDirector(), nullptr);
  ASSERT_NE(sim.simulation(), nullptr);
  EXPECT_FALSE(sim.simulation()->IsShutdown());
}

TEST_F(GameServicesTest, LayeringMakesANewComponentWhenItsOldOneWasDestroyed) {
  LayeringService& layering = Registry().Layering();
  layering.Init();
  CharacterLayering* old = layering.characterLayering();
  ASSERT_NE(old, nullptr);
  layering.Start();
  platform::Object::DestroyImmediate(old);
  // The service must give null for a destroyed component and not the old address.
  EXPECT_EQ(layering.characterLayering(), nullptr);

  // Shutting down with no component still works and forgets nothing.
  layering.Shutdown();
  EXPECT_TRUE(testsupport::HasLine(platformLog, "Shutting down layering service"));

  // This call has to make the component anew before it can schedule anything; the position given
  // then arrives in the new one.
  layering.ManualUpdate({1, 2, 3});
  CharacterLayering* renewed = layering.characterLayering();
  ASSERT_NE(renewed, nullptr);
  ASSERT_TRUE(renewed->ScheduledUpdate());
  EXPECT_EQ(renewed->ScheduledUpdate()->x, 1);
  EXPECT_EQ(renewed->ScheduledUpdate()->z, 3);
  // The earlier shutdown ran without a component, and it must not be made up for on the new one.
  EXPECT_EQ(renewed->ForgetCount(), 0);
}

TEST_F(GameServicesTest, TheCoroutineRunnerIsMadeAgainOnceItsObjectIsGone) {
  CoroutineRunner& first = CoroutineRunner::Instance();
  EXPECT_EQ(&CoroutineRunner::Instance(), &first);
  EXPECT_EQ(first.gameObject()->name(), "CoroutineRunner");
  platform::Object::DestroyImmediate(first.gameObject());
  CoroutineRunner& second = CoroutineRunner::Instance();
  // The two addresses are not compared, since a new object may be given the memory of the old one.
  // Being alive under the right name is what counts.
  EXPECT_TRUE(second.IsAlive());
  EXPECT_EQ(second.gameObject()->name(), "CoroutineRunner");
}

TEST_F(GameServicesTest, LoginHandsTheParametersToTheConnection) {
  Registry().Init();
  GameServices::StartParams params;
  // The top-level domain .invalid is reserved and does not resolve, so the test needs no server.
  params.address = "no-such-host.invalid";
  params.port = 1;
  params.uuid = "secret-session-id";
  params.accountName = "Bob";
  Registry().Login(params);
  ASSERT_TRUE(Registry().Network().StartParams());
  EXPECT_EQ(Registry().Network().StartParams()->accountName, "Bob");
  // No frame has been stepped since Login: the parameters are held already, but there is no
  // manager yet.
  EXPECT_FALSE(Registry().Network().HasManager());
}

}  // namespace
