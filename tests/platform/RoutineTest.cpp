/*
 * Tests coroutine routines that a component starts and the engine resumes frame by frame.
 * StartRoutine runs a body up to its first wait, and engine steps then carry it on, so the tests
 * count steps and compare logs, counters and handles. The first half fixes the frame in which each
 * kind of wait resumes; the rest covers stopping, loss of the host, exceptions, nesting and
 * interleaving. Many bodies hold references to a test's locals, so they must have ended before
 * those locals go out of scope.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "tests/support/EngineScope.h"
#include "tests/support/TestEnv.h"

namespace {

using platform::Component;
using platform::EndOfFrame;
using platform::GameObject;
using platform::NextFrame;
using platform::Object;
using platform::Routine;
using platform::RoutineHandle;
using platform::WaitSeconds;
using platform::WaitSecondsRealtime;
using platform::WaitUntil;
using platform::WaitWhile;
using Log = std::vector<std::string>;

class Host : public Component {
 public:
  std::function<void()> onUpdate, onLateUpdate;
  void Update() override {
    // The callback is copied before the call because it may replace itself, as one test does by
    // setting onUpdate to nullptr from inside. Called in place, it would destroy its own captures
    // while still running.
    if (auto f = onUpdate) f();
  }
  void LateUpdate() override {
    if (auto f = onLateUpdate) f();
  }
};

// Sets a flag when destroyed: shows that a stopped routine's locals are cleaned up.
struct Guard {
  bool* flag;
  ~Guard() { *flag = true; }
};

// Members are destroyed in reverse order, so the engine scope goes before the log and the log
// capture, and whatever it still runs or writes while shutting down finds both alive.
struct Routines : ::testing::Test {
  testsupport::PlatformLogCapture logs;
  Log log;
  testsupport::EngineScope env;
  GameObject* go = nullptr;
  Host* host = nullptr;

  Routines() {
    // A fixed step keeps frame counts independent of how fast the machine runs.
    env.engine.SetFixedDeltaTime(1000);
    go = &GameObject::Create("Host");
    host = go->AddComponent<Host>();
  }
  uint64_t Frame() const { return env.engine.frameCount(); }
  bool Logged(const std::string& part) const { return testsupport::HasLine(logs, part); }
};

Routine Lines(Log& log) {
  log.push_back("head");
  co_await NextFrame{};
  log.push_back("second");
  co_await NextFrame{};
  log.push_back("third");
}

TEST_F(Routines, HeadRunsAtOnceThenOneStepPerFrame) {
  RoutineHandle h = host->StartRoutine(Lines(log));
  EXPECT_EQ(log, (Log{"head"}));
  EXPECT_TRUE(h.IsRunning());
  env.engine.Step();
  EXPECT_EQ(log, (Log{"head", "second"}));
  env.engine.Step();
  EXPECT_EQ(log, (Log{"head", "second", "third"}));
  // The routine ends in the step that runs its last line; no extra frame is needed to notice it.
  EXPECT_FALSE(h.IsRunning());
  EXPECT_EQ(env.engine.routines().LiveCount(), 0u);
}

TEST_F(Routines, RoutineWithoutAWaitEndsInsideStart) {
  auto body = [](Log& l) -> Routine {
    l.push_back("all");
    co_return;
  };
  RoutineHandle h = host->StartRoutine(body(log));
  EXPECT_EQ(log, (Log{"all"}));
  EXPECT_FALSE(h.IsRunning());
}

// Every wait kind, started between frames (after frame 0) at 1/60 s per frame, each in a fresh
// engine.
struct Ctx {
  // A context for each case also keeps a changed time scale or a callback left on the host from
  // reaching the next row.
  testsupport::PlatformLogCapture logs;
  Log log;
  testsupport::EngineScope env;
  Host* host;
  Ctx() {
    env.engine.SetFixedDeltaTime(1000);
    host = GameObject::Create("Host").AddComponent<Host>();
  }
  uint64_t Frame() const { return env.engine.frameCount(); }
};

struct WaitCase {
  const char* name;
  std::function<Routine(Ctx& t, bool& done)> make;
  uint64_t frame;  // the frame in which it goes on (0: at once)
  bool afterLateUpdate = false;
};

TEST(RoutineWaits, EveryWaitResumesAtTheRightFrame) {
  const std::vector<WaitCase> cases = {
      {"NextFrame",
       [](Ctx&, bool& done) -> Routine {
         co_await NextFrame{};
         done = true;
       },
       1},
      {"WaitSeconds 0.1 is 6 frames of 1/60 s",
       [](Ctx&, bool& done) -> Routine {
         co_await WaitSeconds{0.1};
         done = true;
       },
       6},
      {"WaitSeconds 0 still waits one frame",
       [](Ctx&, bool& done) -> Routine {
         co_await WaitSeconds{0};
         done = true;
       },
       1},
      {"WaitSeconds follows the time scale",
       [](Ctx& t, bool& done) -> Routine {
         t.env.engine.SetTimeScale(0.5);
         // At half scale a frame adds 1/120 s of game time, so 0.1 s takes 12 frames instead of 6.
         co_await WaitSeconds{0.1};
         done = true;
       },
       12},
      {"WaitSecondsRealtime ignores the time scale",
       [](Ctx& t, bool& done) -> Routine {
         t.env.engine.SetTimeScale(0.5);
         co_await WaitSecondsRealtime{0.1};
         done = true;
       },
       6},
      {"EndOfFrame comes after the late updates",
       [](Ctx& t, bool& done) -> Routine {
         t.host->onLateUpdate = [&t] { t.log.push_back("late"); };
         co_await EndOfFrame{};
         // The size is 1 only if LateUpdate has run exactly once before this point. Resuming ahead
         // of it would leave done false and fail the case.
         done = t.log.size() == 1;
       },
       1, true},
      {"WaitUntil a flag set in frame 3's Update goes on in that frame's routine step",
       [](Ctx& t, bool& done) -> Routine {
         // Shows the order inside a frame: updates run first, then the routine step. The other way
         // round, the wait would see the flag in frame 4.
         t.host->onUpdate = [&t] {
           if (t.Frame() == 3) t.log.push_back("set");
         };
         co_await WaitUntil{[&t] { return !t.log.empty(); }};
         done = true;
       },
       3},
      {"WaitUntil that already holds does not wait",
       [](Ctx&, bool& done) -> Routine {
         co_await WaitUntil{[] { return true; }};
         done = true;
       },
       0},
      {"WaitWhile",
       [](Ctx& t, bool& done) -> Routine {
         co_await WaitWhile{[&t] { return t.Frame() < 4; }};
         done = true;
       },
       4},
      {"an operation done after 3 frames",
       [](Ctx& t, bool& done) -> Routine {
         auto op = std::make_shared<platform::FrameOperation>(3);
         // The operation is handed to the engine, which moves it on frame by frame while the
         // routine waits.
         t.env.engine.Track(op);
         // Awaiting the shared pointer gives the same pointer back, so an operation can be created
         // and awaited in one expression.
         auto same = co_await op;
         done = same == op && op->IsDone();
       },
       3},
      {"an operation by reference",
       [](Ctx& t, bool& done) -> Routine {
         auto op = std::make_shared<platform::FrameOperation>(2);
         t.env.engine.Track(op);
         // Only a reference is awaited here; the local op lives in the coroutine frame and keeps
         // the operation alive through the wait.
         co_await *op;
         done = op->IsDone();
       },
       2},
      {"a nested routine of two frames",
       [](Ctx&, bool& done) -> Routine {
         auto child = []() -> Routine {
           co_await NextFrame{};
           co_await NextFrame{};
         };
         // The parent goes on in the same frame in which the child ends: two waits in the child
         // give frame 2, with no frame added for the return.
         co_await child();
         done = true;
       },
       2},
      // The awaited routine ends during frame 2's routine step, after the waiter was checked.
      {"another routine that ends in frame 2",
       [](Ctx& t, bool& done) -> Routine {
         auto other = [](Ctx& c) -> Routine {
           co_await NextFrame{};
           co_await NextFrame{};
           c.log.push_back("other ended");
         };
         RoutineHandle h = t.host->StartRoutine(other(t));
         // Waiting on a handle differs from nesting: the two routines are resumed separately, so
         // the end in frame 2 is seen in frame 3.
         co_await h;
         done = t.log.size() == 1;
       },
       3},
  };
  for (const WaitCase& c : cases) {
    SCOPED_TRACE(c.name);
    Ctx t;
    bool done = false;
    RoutineHandle h = t.host->StartRoutine(c.make(t, done));
    // If done is already set, the body never waited and counts as frame 0. The loop makes at most
    // 30 steps, so 999 can't be a real frame and a routine that never finishes fails the
    // comparison too.
    uint64_t at = done ? 0 : 999;
    bool sawLateFirst = false;
    for (int i = 0; i < 30 && !done; ++i) {
      t.env.engine.Step();
      if (done) {
        at = t.Frame();
        sawLateFirst = !t.log.empty() && t.log.front() == "late";
      }
    }
    EXPECT_TRUE(done);
    EXPECT_EQ(at, c.frame);
    if (c.afterLateUpdate) {
      EXPECT_TRUE(sawLateFirst);
    }
    EXPECT_FALSE(h.IsRunning());
    EXPECT_TRUE(t.logs.lines.empty());
  }
}

TEST_F(Routines, EndOfFrameFromAnUpdateResumesInTheSameFrame) {
  uint64_t resumed = 0;
  host->onUpdate = [&] {
    // Cleared so that the second step doesn't start another routine.
    host->onUpdate = nullptr;
    // The state is passed as parameters, which are kept in the coroutine frame. Captures would
    // live in the lambda object, a temporary that is gone before the routine first resumes.
    host->StartRoutine([](Routines& t, uint64_t& at) -> Routine {
      co_await EndOfFrame{};
      at = t.Frame();
      // If waits added during the end of a frame were served in the same pass, resumed would
      // already be 2 after the first step.
      co_await EndOfFrame{};  // from inside the end of frame: the next frame's end
      at = t.Frame();
    }(*this, resumed));
  };
  env.engine.Step();
  EXPECT_EQ(resumed, 1u);
  env.engine.Step();
  EXPECT_EQ(resumed, 2u);
}

// Counts 1 when started and one more per frame, and sets cleaned when its frame is destroyed. It
// never ends by itself and holds references, so the caller has to stop it before the two variables
// go away.
Routine Forever(int& count, bool& cleaned) {
  Guard guard{&cleaned};
  while (true) {
    ++count;
    co_await NextFrame{};
  }
}

TEST_F(Routines, StopByHandleEndsTheRoutineAndCleansItsFrame) {
  int count = 0;
  bool cleaned = false;
  RoutineHandle h = host->StartRoutine(Forever(count, cleaned));
  env.engine.StepFrames(2);
  // One from the start and one for each of the two frames.
  EXPECT_EQ(count, 3);
  host->StopRoutine(h);
  EXPECT_FALSE(h.IsRunning());
  // The locals are destroyed inside StopRoutine, not at the next frame.
  EXPECT_TRUE(cleaned);
  env.engine.StepFrames(2);
  EXPECT_EQ(count, 3);

  // A handle of another host's routine is not stopped.
  Host* other = GameObject::Create("Other").AddComponent<Host>();
  int otherCount = 0;
  bool otherCleaned = false;
  RoutineHandle oh = other->StartRoutine(Forever(otherCount, otherCleaned));
  host->StopRoutine(oh);
  EXPECT_TRUE(oh.IsRunning());
  EXPECT_TRUE(Logged("StopRoutine was given a routine of another component"));
  other->StopRoutine(oh);  // it refers to this test's locals
}

TEST_F(Routines, StopAllEndsOnlyThatHostsRoutines) {
  int a = 0, b = 0, c = 0;
  bool ca = false, cb = false, cc = false;
  host->StartRoutine(Forever(a, ca));
  host->StartRoutine(Forever(b, cb));
  Host* other = GameObject::Create("Other").AddComponent<Host>();
  RoutineHandle keep = other->StartRoutine(Forever(c, cc));
  host->StopAllRoutines();
  EXPECT_TRUE(ca && cb);
  EXPECT_FALSE(cc);
  env.engine.Step();
  EXPECT_EQ(a, 1);
  EXPECT_EQ(c, 2);
  EXPECT_EQ(env.engine.routines().LiveCount(), 1u);
  other->StopRoutine(keep);
}

// Runs the same endless routine under each way of losing or disabling its host. A deferred destroy
// lets one more routine step through, an immediate destroy or a deactivation lets none, and a
// merely disabled component keeps its routines running.
TEST_F(Routines, HostDestructionAndDeactivationEndRoutinesButDisablingDoesNot) {
  struct Case {
    const char* name;
    std::function<void(Host&)> act;
    bool ends;
    int stepsBeforeEnd;  // frames the routine still runs after `act`
  };
  const std::vector<Case> cases = {
      {"deferred destroy of the object", [](Host& h) { Object::Destroy(h.gameObject()); }, true, 1},
      {"deferred destroy of the component", [](Host& h) { Object::Destroy(&h); }, true, 1},
      {"immediate destroy", [](Host& h) { Object::DestroyImmediate(h.gameObject()); }, true, 0},
      {"deactivating the object", [](Host& h) { h.gameObject()->SetActive(false); }, true, 0},
      {"deactivating a parent", [](Host& h) {
         // The host's own object is not switched off here; it becomes inactive only through its
         // new parent, and that must end the routine as well.
         GameObject& p = GameObject::Create("Parent");
         h.transform()->SetParent(p.transform());
         p.SetActive(false);
       }, true, 0},
      {"disabling the component", [](Host& h) { h.SetEnabled(false); }, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Host* h = GameObject::Create("Victim").AddComponent<Host>();
    int count = 0;
    bool cleaned = false;
    RoutineHandle handle = h->StartRoutine(Forever(count, cleaned));
    c.act(*h);
    // Read after the action, so the expected count holds only what the later frames add: before +
    // 1 for a deferred destroy, before + 3 for the disabled component.
    const int before = count;
    env.engine.StepFrames(3);
    EXPECT_EQ(!handle.IsRunning(), c.ends);
    EXPECT_EQ(cleaned, c.ends);
    EXPECT_EQ(count, c.ends ? before + c.stepsBeforeEnd : before + 3);
    // Stopped through the engine because in some cases the host no longer exists.
    env.engine.routines().Stop(handle);  // it refers to this iteration's locals
  }
}

TEST_F(Routines, RoutineThatDestroysItsHostRunsToItsNextWaitAndEnds) {
  Log& l = log;
  RoutineHandle h = host->StartRoutine([](Host& self, Log& out) -> Routine {
    out.push_back("before");
    co_await NextFrame{};
    // The reference self dangles from here on, so the rest of the body uses out alone.
    Object::DestroyImmediate(self.gameObject());
    out.push_back("after destroy");  // the frame is still alive until the next wait
    co_await NextFrame{};
    out.push_back("never");
  }(*host, l));
  env.engine.StepFrames(3);
  EXPECT_EQ(log, (Log{"before", "after destroy"}));
  EXPECT_FALSE(h.IsRunning());
}

TEST_F(Routines, RoutineThatStopsItselfRunsToItsNextWait) {
  // Declared first and filled when StartRoutine returns. The body reads it only after its first
  // wait; before that the handle would still be empty.
  RoutineHandle self;
  self = host->StartRoutine([](Routines& t, RoutineHandle& me) -> Routine {
    co_await NextFrame{};
    t.host->StopRoutine(me);
    t.log.push_back("still running");
    co_await NextFrame{};
    t.log.push_back("never");
  }(*this, self));
  env.engine.StepFrames(3);
  EXPECT_EQ(log, (Log{"still running"}));
}

TEST_F(Routines, ExceptionEndsOnlyThatRoutineAndIsLogged) {
  int count = 0;
  bool cleaned = false;
  RoutineHandle good = host->StartRoutine(Forever(count, cleaned));
  RoutineHandle bad = host->StartRoutine([]() -> Routine {
    co_await NextFrame{};
    throw std::runtime_error("routine failed");
  }());
  env.engine.StepFrames(2);
  EXPECT_FALSE(bad.IsRunning());
  EXPECT_TRUE(good.IsRunning());
  // One from the start and two frames, so the routine kept its place both in the frame of the
  // throw and in the one after it.
  EXPECT_EQ(count, 3);
  EXPECT_TRUE(Logged("Exception in a routine of Host on 'Host'; the routine ends: routine failed"));
  host->StopRoutine(good);
}

TEST_F(Routines, NestedExceptionReachesTheAwaitingRoutine) {
  host->StartRoutine([](Log& out) -> Routine {
    auto child = []() -> Routine {
      co_await NextFrame{};
      throw std::runtime_error("inner");
    };
    try {
      // The child throws in frame 1, and the exception comes out of this co_await as it would from
      // a plain call. The wait after the catch shows that the parent is still being resumed, in
      // frame 2.
      co_await child();
    } catch (const std::exception& e) {
      out.push_back(std::string("caught ") + e.what());
    }
    co_await NextFrame{};
    out.push_back("went on");
  }(log));
  env.engine.StepFrames(3);
  EXPECT_EQ(log, (Log{"caught inner", "went on"}));
  // A caught exception is not reported; the log line is for one that leaves the outermost routine.
  EXPECT_TRUE(logs.lines.empty());
}

TEST_F(Routines, StoppingTheParentEndsItsNestedRoutine) {
  bool childCleaned = false;
  RoutineHandle h = host->StartRoutine([](bool& cleaned) -> Routine {
    auto child = [](bool& c) -> Routine {
      Guard g{&c};
      while (true) co_await NextFrame{};
    };
    co_await child(cleaned);
  }(childCleaned));
  env.engine.Step();
  host->StopRoutine(h);
  // Only the parent's handle was stopped, yet the child's locals are destroyed before StopRoutine
  // returns.
  EXPECT_TRUE(childCleaned);
}

TEST_F(Routines, StartOnAnInactiveObjectIsRefused) {
  go->SetActive(false);
  RoutineHandle h = host->StartRoutine(Lines(log));
  EXPECT_FALSE(h);
  // Calling Lines only builds the coroutine and StartRoutine runs its head, so after a refusal not
  // even "head" is logged.
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(Logged("Routine couldn't be started because the object 'Host'"));
}

TEST_F(Routines, ConcurrentRoutinesInterleaveOnlyAtWaits) {
  // The id is taken by value and so kept in the coroutine frame. A reference would point to the
  // temporary string made for the call, which is gone by the first resume.
  auto worker = [](Log& out, std::string id) -> Routine {
    for (int i = 0; i < 2; ++i) {
      out.push_back(id + std::to_string(i));
      co_await NextFrame{};
    }
  };
  host->StartRoutine(worker(log, "a"));
  host->StartRoutine(worker(log, "b"));
  env.engine.StepFrames(2);
  // Frame 1 resumes the workers in the order they were started. Frame 2 only lets their loops end,
  // so it adds nothing.
  EXPECT_EQ(log, (Log{"a0", "b0", "a1", "b1"}));
}

}  // namespace
