// Timers, timer groups, callback timers and the scheduler, all on a manual clock.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "rules/records/Timers.h"
#include "tests/support/TestEnv.h"

namespace {

// Runs timers, timer groups, callback timers and the scheduler against a clock that moves only
// when a test calls Advance, so exact times can be compared without sleeping. Timers take no clock
// argument: they read the time the scope controls, and a target set between two Advance calls is
// measured from one fixed instant. The later SchedulerTest fixture builds on this one and records
// the names of fired callbacks, which turns firing order into a vector comparison. The scheduler
// fires nothing by itself; a test has to advance the clock and then call Update.
class TimersTest : public ::testing::Test {
 protected:
  platform::DateTime Now() const { return scope.clock.UtcNow(); }
  void Advance(double seconds) { scope.clock.Advance(seconds); }

  testsupport::ManualClockScope scope;
};

TEST_F(TimersTest, CountsDownAndGoesNegativeOnceRunOut) {
  const Timer timer(3.0f);
  EXPECT_EQ(timer.GetWholeSecondsRemaining(), 3);
  EXPECT_EQ(timer.ToString(), "Timer: 3s");
  EXPECT_FALSE(timer.IsReadyNow());
  Advance(3.0);
  EXPECT_TRUE(timer.IsReadyNow());  // at the target time
  Advance(1.0);
  // Four seconds have passed on a three-second timer: 3 - 4 = -1, so the remainder is not clamped
  // at zero.
  EXPECT_FLOAT_EQ(timer.GetSecondsRemaining(), -1.0f);
  EXPECT_TRUE(timer.IsReadyNow());
  EXPECT_TRUE(Timer().IsReadyNow());  // a new timer is due at once
}

// Halves are exact in a float, so these are true ties: 2.5 goes down to 2 and 3.5 up to 4, both
// even. Rounding halves away from zero would give 3 and -1 for 2.5 and -0.5.
TEST_F(TimersTest, WholeSecondsRoundHalvesToEven) {
  struct Case {
    float seconds;
    int whole;
  };
  for (Case c : {Case{2.5f, 2}, Case{3.5f, 4}, Case{-0.5f, 0}, Case{-1.5f, -2}, Case{1.4f, 1}, Case{1.6f, 2}}) {
    EXPECT_EQ(Timer(c.seconds).GetWholeSecondsRemaining(), c.whole) << c.seconds;
  }
}

TEST_F(TimersTest, SecondsBecomeWholeMilliseconds) {
  Timer timer;
  timer.SetSeconds(1.0004f);
  EXPECT_EQ(timer.targetTime().Ticks - Now().Ticks, 1000 * platform::TicksPerMillisecond);
  timer.SetSeconds(1.0006f);
  EXPECT_EQ(timer.targetTime().Ticks - Now().Ticks, 1001 * platform::TicksPerMillisecond);
  timer.SetSeconds(-0.0006f);
  EXPECT_EQ(timer.targetTime().Ticks - Now().Ticks, -1 * platform::TicksPerMillisecond);
}

TEST_F(TimersTest, PausedTimerFreezesItsRemainderUntilResumed) {
  Timer timer(10.0f);
  Advance(4.0);
  timer.Pause();
  timer.Pause();  // pausing twice changes nothing
  Advance(100.0);
  EXPECT_TRUE(timer.isPaused());
  // The target passed 94 seconds ago (10 against 104), yet a paused timer is not ready; it still
  // reports 10 - 4 = 6 seconds.
  EXPECT_FALSE(timer.IsReadyNow());
  EXPECT_FLOAT_EQ(timer.GetSecondsRemaining(), 6.0f);

  // Moving a paused timer changes its target but not what it reports.
  timer.SetSeconds(1.0f);
  EXPECT_EQ(timer.targetTime(), Now().AddSeconds(1.0));
  EXPECT_FLOAT_EQ(timer.GetSecondsRemaining(), 6.0f);

  timer.Resume();  // overwrites the target with now plus the frozen remainder
  EXPECT_FALSE(timer.isPaused());
  EXPECT_EQ(timer.pausedDurationRemaining(), 0.0f);
  EXPECT_EQ(timer.targetTime(), Now().AddSeconds(6.0));
  Advance(5.9);
  EXPECT_FALSE(timer.IsReadyNow());
  Advance(0.1);
  EXPECT_TRUE(timer.IsReadyNow());
  timer.Resume();  // resuming a running timer changes nothing
  EXPECT_EQ(timer.targetTime(), Now());
}

// The paused timer has the earliest target, one second, so sorting by target alone would put it
// first. The paused state is compared before the time.
TEST_F(TimersTest, RunningTimersSortByTargetTimeAndPausedOnesLast) {
  const Timer tenSeconds(10.0f);
  Timer paused(1.0f);
  paused.Pause();
  const Timer fiveSeconds(5.0f);
  std::vector<const Timer*> timers = {&tenSeconds, &paused, &fiveSeconds};
  std::sort(timers.begin(), timers.end(), [](const Timer* a, const Timer* b) { return *a < *b; });
  EXPECT_EQ(timers, (std::vector<const Timer*>{&fiveSeconds, &tenSeconds, &paused}));

  EXPECT_EQ(tenSeconds.CompareTo(paused), -1);
  EXPECT_EQ(paused.CompareTo(tenSeconds), 1);
  // The temporary gets the same target only because the clock has not moved since fiveSeconds was
  // made.
  EXPECT_EQ(fiveSeconds.CompareTo(Timer(5.0f)), 0);
  Timer laterPaused(20.0f);
  laterPaused.Pause();
  EXPECT_TRUE(paused < laterPaused);  // both paused: by target time
  EXPECT_TRUE(tenSeconds >= fiveSeconds);
  EXPECT_TRUE(fiveSeconds <= fiveSeconds);
}

TEST_F(TimersTest, CopyTimeFromTakesTheTargetButNotThePause) {
  Timer source(7.0f);
  source.Pause();
  Timer copy;
  copy.CopyTimeFrom(source);
  EXPECT_EQ(copy.targetTime(), source.targetTime());
  EXPECT_FALSE(copy.isPaused());
}

TEST_F(TimersTest, TimerGroupKeepsOneTimerPerAbility) {
  TimerGroup group;
  EXPECT_EQ(group.GetSeconds(AbilityType::AFK), 0.0f);
  group.SetSeconds(AbilityType::AFK, 5.0f);
  // The cast value serves only as a second key distinct from AFK.
  group.SetSeconds(static_cast<AbilityType>(3), 8.0f);
  Advance(1.0);
  group.SetSeconds(AbilityType::AFK, 2.0f);  // the existing timer is moved
  EXPECT_EQ(group.timers.size(), 2u);
  EXPECT_FLOAT_EQ(group.GetSeconds(AbilityType::AFK), 2.0f);
  // Moving the AFK timer leaves this one running: 8 - 1 = 7.
  EXPECT_FLOAT_EQ(group.GetSeconds(static_cast<AbilityType>(3)), 7.0f);
  group.Reset();
  EXPECT_TRUE(group.timers.empty());
  EXPECT_EQ(group.GetSeconds(AbilityType::AFK), 0.0f);
}

TEST_F(TimersTest, CallbackTimerFiresOnceAndStaysDone) {
  int calls = 0;
  CallbackTimer timer(2.0f, [&] { ++calls; });
  EXPECT_FALSE(timer.Tick());
  Advance(2.0);
  EXPECT_TRUE(timer.Tick());
  EXPECT_TRUE(timer.Tick());
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(timer.callback);
  // Firing also sets the target to tick zero, far in the past, so later ticks still report done
  // while the emptied callback keeps the count at one.
  EXPECT_EQ(timer.targetTime(), platform::DateTime{0});

  CallbackTimer empty(0.0f, nullptr);
  EXPECT_TRUE(empty.Tick());  // no callback is fine
  CallbackTimer manual(60.0f, [&] { ++calls; });
  manual.InvokeCallback();  // runs now, changes nothing else
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(manual.IsReadyNow());
}

TEST(CellPhaseReturnInfoTest, InvalidIsNoneAndZero) {
  EXPECT_EQ(CellPhaseReturnInfo::Invalid(), CellPhaseReturnInfo(PlayPhase::NONE, 0.0f));
  const CellPhaseReturnInfo info(PlayPhase::NIGHT, 12.5f);
  EXPECT_EQ(info.playPhase, PlayPhase::NIGHT);
  EXPECT_EQ(info.timeRemaining, 12.5f);
}

// Adds a scheduler and a log of fired names. Both are destroyed before the base fixture's clock
// scope, since derived members go first.
class SchedulerTest : public TimersTest {
 protected:
  // The name is captured by value because the callback runs long after this call has returned.
  // Callers may ignore the returned handle: the scheduler keeps the timer listed by itself.
  std::shared_ptr<SchedulerTimer> Log(float seconds, std::string name) {
    return scheduler.ScheduleCallback(seconds, [this, name] { fired.push_back(name); });
  }

  Scheduler scheduler;
  std::vector<std::string> fired;
};

TEST_F(SchedulerTest, FiresDueTimersInTargetOrderAndKeepsTheRest) {
  Log(3.0f, "three");
  Log(1.0f, "one");
  Log(2.0f, "two");
  Advance(1.5);
  scheduler.Update();
  EXPECT_EQ(fired, (std::vector<std::string>{"one"}));
  EXPECT_EQ(scheduler.timers().size(), 2u);
  Advance(5.0);
  scheduler.Update();
  EXPECT_EQ(fired, (std::vector<std::string>{"one", "two", "three"}));
  EXPECT_TRUE(scheduler.timers().empty());
}

TEST_F(SchedulerTest, UpdateRunsOnUpdateFirstAndAnExplicitTimeMayLeadTheClock) {
  int updates = 0;
  scheduler.OnUpdate = [&] {
    ++updates;
    EXPECT_TRUE(fired.empty());
  };
  Log(1.0f, "one");
  scheduler.Update();
  EXPECT_EQ(updates, 1);
  EXPECT_TRUE(fired.empty());
  // The clock still reads zero seconds here; the timer fires because the walk compares targets
  // with the time passed in.
  scheduler.Update(Now().AddSeconds(1.0));  // no OnUpdate here
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(fired, (std::vector<std::string>{"one"}));
}

TEST_F(SchedulerTest, PausedTimersWaitAndResumeWithTheirRemainder) {
  auto timer = Log(2.0f, "paused");
  Advance(1.0);
  timer->Pause();
  Advance(10.0);
  scheduler.Update();
  EXPECT_TRUE(fired.empty());
  // Paused at 1 s with 1 s left and resumed at 11 s, the timer is now due at 12 s: not at 11.9,
  // but at 12.0.
  timer->Resume();
  Advance(0.9);
  scheduler.Update();
  EXPECT_TRUE(fired.empty());
  Advance(0.1);
  scheduler.Update();
  EXPECT_EQ(fired, (std::vector<std::string>{"paused"}));
}

TEST_F(SchedulerTest, ACallbackCanMakeItsOwnTimerRepeat) {
  int runs = 0;
  std::shared_ptr<SchedulerTimer> self;
  // The handle is captured by reference because it is assigned only after the lambda exists; a
  // copy would hold null.
  self = scheduler.ScheduleCallback(1.0f, [&] {
    // Moving the timer into the future from its own callback keeps it listed. Runs one and two do
    // so; the third leaves it alone, and it is removed.
    if (++runs < 3) self->SetSeconds(1.0f);
  });
  for (int second = 1; second <= 5; ++second) {
    Advance(1.0);
    scheduler.Update();
    EXPECT_EQ(runs, std::min(second, 3)) << "at " << second << " s";
  }
  EXPECT_TRUE(scheduler.timers().empty());
  EXPECT_EQ(self->scheduler(), nullptr);  // a removed timer no longer points at the scheduler
  self.reset();
}

TEST_F(SchedulerTest, ADestroyedTimerDisappearsWithoutRunning) {
  auto last = Log(10.0f, "last");
  Log(5.0f, "middle");
  scheduler.ScheduleCallback(1.0f, [&] { last->Destroy(); });
  Advance(1.0);
  scheduler.Update();
  // The walk stopped at the middle timer, so the destroyed one is still listed ...
  EXPECT_EQ(scheduler.timers().size(), 2u);
  scheduler.Update();
  // ... and goes at the next update without running.
  EXPECT_EQ(scheduler.timers().size(), 1u);
  // At 11 s both original targets, 5 and 10, have passed, so only the destruction keeps "last"
  // from firing.
  Advance(10.0);
  scheduler.Update();
  EXPECT_EQ(fired, (std::vector<std::string>{"middle"}));
}

// A zero-second timer is due as soon as it is added, so one Update fires both and leaves the list
// empty.
TEST_F(SchedulerTest, TimersScheduledByACallbackAreReachedInTheSameWalk) {
  scheduler.ScheduleCallback(1.0f, [&] {
    fired.push_back("first");
    Log(0.0f, "added");
  });
  Advance(1.0);
  scheduler.Update();
  EXPECT_EQ(fired, (std::vector<std::string>{"first", "added"}));
  EXPECT_TRUE(scheduler.timers().empty());
}

TEST_F(SchedulerTest, TheCachedNextTimerNeverHidesADueOne) {
  auto paused = Log(1.0f, "unpaused");
  paused->SetIsPaused(true);
  auto later = Log(5.0f, "later");
  Advance(2.0);
  scheduler.Update();
  // The walk passed over the paused timer and cached the first running one, due at 5 s.
  EXPECT_EQ(scheduler.nextTimer(), later);
  EXPECT_TRUE(fired.empty());

  // SetIsPaused flips the flag and leaves the target at 1 s, whereas Resume would move it to now
  // plus the remainder. The cache must be cleared here, or the timer due at 5 s would hide this
  // one.
  paused->SetIsPaused(false);  // due for a second already
  EXPECT_EQ(scheduler.nextTimer(), nullptr);
  scheduler.Update();
  EXPECT_EQ(fired, (std::vector<std::string>{"unpaused"}));

  Log(0.5f, "earlier");  // adding clears the cache too
  Advance(0.5);
  scheduler.Update();
  EXPECT_EQ(fired, (std::vector<std::string>{"unpaused", "earlier"}));
  later->SetSeconds(0.0f);  // so does moving
  scheduler.Update();
  EXPECT_EQ(fired, (std::vector<std::string>{"unpaused", "earlier", "later"}));
}

TEST_F(SchedulerTest, ResetInsideACallbackEndsTheWalkSafely) {
  // Due before the others, so it runs first whatever order equal times would take.
  scheduler.ScheduleCallback(0.5f, [&] {
    fired.push_back("reset");
    // All three timers are due, so the walk still has two ahead of it when the list is emptied
    // under it.
    scheduler.Reset();
  });
  Log(1.0f, "dropped");
  Log(1.0f, "dropped");
  Advance(1.0);
  scheduler.Update();
  EXPECT_EQ(fired, (std::vector<std::string>{"reset"}));
  EXPECT_TRUE(scheduler.timers().empty());
}

TEST_F(SchedulerTest, AnUpdateFromInsideACallbackDoesNothing) {
  scheduler.ScheduleCallback(1.0f, [&] {
    fired.push_back("outer");
    scheduler.Update();
  });
  Log(1.0f, "second");
  Advance(1.0);
  scheduler.Update();
  // Both timers share a target time, so their order is left open; sorting checks only that each
  // ran exactly once.
  std::sort(fired.begin(), fired.end());
  EXPECT_EQ(fired, (std::vector<std::string>{"outer", "second"}));
}

TEST_F(SchedulerTest, ACallbackMayDropItsOwnCallbackWhileRunning) {
  // A callback's captures must stay alive until it returns, even when it destroys its timer
  // (which drops the callback) or replaces the callback; OnUpdate likewise.
  const std::string name(64, 'x');  // long enough to live on the heap
  std::shared_ptr<SchedulerTimer> destroyed;
  destroyed = scheduler.ScheduleCallback(1.0f, [this, &destroyed, name] {
    destroyed->Destroy();
    // Reads a capture after Destroy has dropped the callback, which works only if the running
    // callable is kept alive elsewhere. The heap-sized string makes a stale read easier to notice.
    fired.push_back(name);
  });
  std::shared_ptr<SchedulerTimer> replaced;
  replaced = scheduler.ScheduleCallback(1.0f, [this, &replaced, name] {
    replaced->callback = [] {};
    fired.push_back(name);
  });
  int callbackTimerRuns = 0;
  CallbackTimer* self = nullptr;
  CallbackTimer timer(1.0f, [&self, &callbackTimerRuns, name] {
    self->Destroy();
    callbackTimerRuns += static_cast<int>(name.size());
  });
  // Set after construction but before any Tick, so the callback never sees the null pointer.
  self = &timer;
  scheduler.OnUpdate = [this, name] {
    scheduler.OnUpdate = [] {};
    fired.push_back(name);
  };
  Advance(1.0);
  scheduler.Update();
  // One entry each from OnUpdate and the two scheduled timers; the equal strings make their order
  // irrelevant.
  EXPECT_EQ(fired, (std::vector<std::string>{name, name, name}));
  EXPECT_TRUE(timer.Tick());
  EXPECT_EQ(callbackTimerRuns, 64);
}

TEST_F(SchedulerTest, TimersOutliveTheirScheduler) {
  std::shared_ptr<SchedulerTimer> kept;
  {
    Scheduler local;
    kept = local.ScheduleCallback(1.0f, [] {});
    EXPECT_EQ(kept->scheduler(), &local);
  }
  // The handle keeps the timer alive past the block, so the scheduler's destructor has to clear
  // the timer's pointer back to it.
  EXPECT_EQ(kept->scheduler(), nullptr);
  kept->SetSeconds(2.0f);  // must not reach the destroyed scheduler
  kept->Pause();
  kept->Destroy();
}

}  // namespace
