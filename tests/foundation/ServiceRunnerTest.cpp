/*
 * Checks the runner that hosts routines, one per engine, and the two conditions that routines can
 * await on it. A test gets the runner from Instance, starts a routine and steps the engine, then
 * reads a step counter to see whether the routine got past its wait. The conditions take their
 * answers from seams, which the tests fill with local fakes. Each such test sets its seams back to
 * null before the fakes go out of scope.
 */
#include "foundation/extensions/ServiceRunner.h"

#include <gtest/gtest.h>

#include <memory>

#include "foundation/extensions/WaitConditions.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"
#include "tests/support/EngineScope.h"
#include "tests/support/TestEnv.h"

namespace {

using platform::GameObject;
using platform::Routine;

// Members are built in order and destroyed in reverse, so the log capture covers the engine's
// start and its teardown.
struct ServiceRunnerTest : ::testing::Test {
  testsupport::PlatformLogCapture logs;
  testsupport::EngineScope env;
};

TEST_F(ServiceRunnerTest, OnePersistentInitialisedRunner) {
  ServiceRunner& runner = ServiceRunner::Instance();
  EXPECT_EQ(runner.name(), "ServiceRunner");
  EXPECT_TRUE(runner.IsInitialized());
  EXPECT_TRUE(runner.gameObject()->IsPersistent());
  EXPECT_EQ(&ServiceRunner::Instance(), &runner);
  runner.Init();
  EXPECT_TRUE(runner.IsInitialized());

  // A scene load keeps it.
  env.engine.scenes().RegisterScene("HomeScene", [](platform::Scene&) { GameObject::Create("Menu"); });
  ASSERT_TRUE(env.engine.scenes().LoadScene("HomeScene"));
  env.engine.Step();
  EXPECT_EQ(&ServiceRunner::Instance(), &runner);
}

TEST_F(ServiceRunnerTest, ADestroyedRunnerIsMadeAgain) {
  // The Ref turns false when its object is destroyed, so it can still be asked after
  // DestroyImmediate, when the plain reference is no longer usable.
  platform::Ref<ServiceRunner> first(&ServiceRunner::Instance());
  platform::Object::DestroyImmediate(first->gameObject());
  EXPECT_FALSE(first);
  ServiceRunner& second = ServiceRunner::Instance();
  EXPECT_TRUE(second.IsAlive());
  EXPECT_TRUE(second.IsInitialized());
}

TEST(ServiceRunnerEngines, EachEngineGetsItsOwnRunner) {
  for (int i = 0; i < 2; ++i) {
    // The scope ends with each pass, so a runner remembered from the first pass would belong to an
    // engine that is gone.
    testsupport::EngineScope env;
    ServiceRunner& runner = ServiceRunner::Instance();
    EXPECT_EQ(&runner.gameObject()->engine(), &env.engine);
  }
}

// ---- Wait conditions

class FakeStartup final : public WaitConditionSeams::IServiceStartupSeam {
 public:
  bool HomeServicesExist() const override { return registry; }
  bool IsServiceInitializationComplete() const override { return complete; }
  bool IsLocalizationReady() const override { return localized; }
  bool registry = false, complete = false, localized = false;
};

class FakePlayer final : public WaitConditionSeams::ILocalPlayerSeam {
 public:
  // A position of -1 means no player yet, while 0 already counts as ready.
  int32_t MyPosition() const override { return position; }
  int32_t position = -1;
};

// The counter reads 1 while the routine waits and 2 once it is past the wait. The routine keeps a
// reference to it, so the caller's variable must outlive the routine.
Routine WaitForStartup(int& steps) {
  steps = 1;
  co_await WaitForServiceInitialization{};
  steps = 2;
}

Routine WaitForPlayer(int& steps) {
  steps = 1;
  co_await WaitUntilPlayerReady{};
  steps = 2;
}

TEST_F(ServiceRunnerTest, ServiceInitializationWaitsForAllThreeFacts) {
  FakeStartup startup;
  WaitConditionSeams::SetServiceStartup(&startup);
  int steps = 0;
  platform::RoutineHandle h = ServiceRunner::Instance().StartRoutine(WaitForStartup(steps));
  // StartRoutine runs the body up to its first wait at once, before any engine step.
  EXPECT_EQ(steps, 1);

  // Turns the facts on one by one through member pointers. Two out of three must still hold the
  // routine back, however many frames pass.
  for (auto set : {&FakeStartup::registry, &FakeStartup::complete}) {
    startup.*set = true;
    env.engine.StepFrames(3);
    EXPECT_EQ(steps, 1);
  }
  startup.localized = true;
  env.engine.Step();
  EXPECT_EQ(steps, 2);
  EXPECT_FALSE(h.IsRunning());
  WaitConditionSeams::SetServiceStartup(nullptr);
}

TEST_F(ServiceRunnerTest, ConditionsThatAlreadyHoldDoNotWait) {
  FakeStartup startup;
  startup.registry = startup.complete = startup.localized = true;
  FakePlayer player;
  player.position = 0;
  WaitConditionSeams::SetServiceStartup(&startup);
  WaitConditionSeams::SetLocalPlayer(&player);
  int a = 0, b = 0;
  ServiceRunner::Instance().StartRoutine(WaitForStartup(a));
  ServiceRunner::Instance().StartRoutine(WaitForPlayer(b));
  // Both routines finish inside StartRoutine, with no engine step in between.
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 2);
  WaitConditionSeams::SetServiceStartup(nullptr);
  WaitConditionSeams::SetLocalPlayer(nullptr);
}

TEST_F(ServiceRunnerTest, PlayerReadyWaitsForAPosition) {
  int steps = 0;
  ServiceRunner::Instance().StartRoutine(WaitForPlayer(steps));
  env.engine.StepFrames(5);  // the stand-in has no player
  EXPECT_EQ(steps, 1);

  FakePlayer player;
  // The fake is installed while the routine is already waiting, so the condition has to ask the
  // seam anew on later frames.
  WaitConditionSeams::SetLocalPlayer(&player);
  env.engine.StepFrames(2);
  EXPECT_EQ(steps, 1);
  player.position = 3;
  env.engine.Step();
  EXPECT_EQ(steps, 2);
  WaitConditionSeams::SetLocalPlayer(nullptr);
}

// With no fakes set, the built-in answers keep both conditions waiting. A test that left its fake
// installed would change the result here.
TEST(WaitConditionSeamsTest, StandInsSayNotYet) {
  EXPECT_TRUE(WaitForServiceInitialization::keepWaiting());
  EXPECT_TRUE(WaitUntilPlayerReady::keepWaiting());
  EXPECT_EQ(WaitConditionSeams::LocalPlayer().MyPosition(), -1);
}

}  // namespace
