/*
 * Drives an engine by hand and checks what one frame does to its clocks, its frame counter and the
 * order of callbacks. Components append to a local log, the engine is stepped by a chosen time,
 * and the log and clocks are compared with exact values. Later tests cover refused steps, the
 * state with no engine, and the order of teardown.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "tests/support/EngineScope.h"
#include "tests/support/TestEnv.h"

namespace {

using platform::Component;
using platform::GameObject;
using platform::Time;
using Log = std::vector<std::string>;

class Timing : public Component {
 public:
  explicit Timing(Log& log) : log_(log) {}
  // The same call reads the fixed step here and the frame's scaled time in Update, so a 0.5 s
  // frame with steps of 0.25 logs 0.25 twice, then 0.5.
  void FixedUpdate() override { log_.push_back("fixed " + std::to_string(Time::deltaTime())); }
  void Update() override { log_.push_back("update " + std::to_string(Time::deltaTime())); }

 private:
  Log& log_;
};

TEST(EngineFrame, TimeStepsClampScaleAndDriveFixedSteps) {
  testsupport::PlatformLogCapture logs;
  Log log;
  testsupport::EngineScope env;
  platform::Engine& e = env.engine;
  e.SetFixedDeltaTime(0.25);
  e.SetMaximumDeltaTime(1.0);
  GameObject::Create("T").AddComponent<Timing>(log);

  e.Step(0.5);  // two fixed steps of 0.25
  EXPECT_EQ(log, (Log{"fixed 0.250000", "fixed 0.250000", "update 0.500000"}));
  EXPECT_DOUBLE_EQ(e.time(), 0.5);
  EXPECT_EQ(e.frameCount(), 1u);

  log.clear();
  e.Step(2.0);  // clamped to maximumDeltaTime
  EXPECT_DOUBLE_EQ(e.deltaTime(), 1.0);
  EXPECT_DOUBLE_EQ(e.unscaledTime(), 1.5);
  EXPECT_NEAR(e.realtimeSinceStartup(), 2.5, 1e-9) << "real time is not clamped";
  EXPECT_EQ(log.size(), 5u) << "four fixed steps (0.75 to 1.5), then the update";

  log.clear();
  e.SetTimeScale(0);
  e.Step(0.1);
  EXPECT_EQ(e.deltaTime(), 0.0);
  EXPECT_NEAR(e.unscaledDeltaTime(), 0.1, 1e-9);
  EXPECT_EQ(log, (Log{"update 0.000000"})) << "a paused game runs no fixed steps";
  EXPECT_EQ(Time::frameCount(), 3u);
}

TEST(EngineFrame, RunForStepsWholeFramesAndInputComesFirst) {
  testsupport::PlatformLogCapture logs;
  Log log;
  testsupport::EngineScope env;
  // Far beyond the 0.05 s run, so no fixed step can land between the input entry and the update.
  env.engine.SetFixedDeltaTime(1000);
  // The handler stays subscribed only while the returned subscription lives, so it must be held
  // until after RunFor.
  auto sub = env.engine.OnSampleInput.Subscribe([&] { log.push_back("input"); });
  GameObject::Create("T").AddComponent<Timing>(log);
  env.engine.RunFor(0.05);  // 1/60 + 1/60 + 1/60 (the last one 0.05 - 2/60)
  EXPECT_EQ(env.engine.frameCount(), 3u);
  EXPECT_NEAR(env.engine.time(), 0.05, 1e-12);
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[0], "input");
  EXPECT_EQ(log[1].substr(0, 6), "update");
}

TEST(EngineFrame, SteppingNeedsAManualClockAndIsRefusedInsideAFrame) {
  testsupport::PlatformLogCapture logs;
  {
    platform::Engine real;
    // This engine has no manual clock: Step is refused and counts no frame, while RunFrame still
    // works.
    real.Step();
    EXPECT_EQ(real.frameCount(), 0u);
    real.RunFrame();
    EXPECT_EQ(real.frameCount(), 1u);
  }
  ASSERT_FALSE(logs.lines.empty());
  EXPECT_EQ(logs.lines[0].text, "Engine::Step needs an engine in manual mode (constructed with a ManualClock).");

  testsupport::EngineScope env;
  struct Nested : Component {
    // The inner call returns without running a frame, so the outer Step ends with a frame count of
    // 1.
    void Update() override { gameObject()->engine().Step(); }
  };
  GameObject::Create("N").AddComponent<Nested>();
  env.engine.Step();
  EXPECT_EQ(env.engine.frameCount(), 1u);
  EXPECT_EQ(logs.lines.back().text, "Engine::Step called from inside a frame; ignored.");
}

TEST(EngineFrame, NoEngineMeansNoTimeAndCreatingObjectsIsASetupFault) {
  EXPECT_EQ(platform::Engine::TryCurrent(), nullptr);
  EXPECT_EQ(Time::deltaTime(), 0.0);
  EXPECT_THROW(GameObject::Create("Orphan"), std::logic_error);
}

TEST(EngineFrame, TeardownDestroysEveryObjectAndStopsEveryRoutine) {
  // Declared outside the block because OnDestroy writes to it while the engine is torn down.
  Log log;
  struct Noisy : Component {
    Log* out = nullptr;
    void OnDestroy() override { out->push_back(gameObject()->name()); }
  };
  {
    testsupport::EngineScope env;
    GameObject& app = GameObject::Create("App");
    app.AddComponent<Noisy>()->out = &log;
    // App was created first, so only its being persistent explains why it is logged after Scene.
    platform::Object::DontDestroyOnLoad(app);
    auto* scene = GameObject::Create("Scene").AddComponent<Noisy>();
    scene->out = &log;
    // The lambda captures nothing, so the routine does not depend on the temporary closure, which
    // is gone after this statement.
    scene->StartRoutine([]() -> platform::Routine {
      while (true) co_await platform::NextFrame{};
    }());
    EXPECT_EQ(env.engine.routines().LiveCount(), 1u);
  }
  EXPECT_EQ(log, (Log{"Scene", "App"})) << "scene objects first, the persistent ones last";
}

}  // namespace
