#pragma once
// Countdowns of the shared model. A Timer counts down to a UTC target time on the process
// clock (platform::CurrentClock(), a manual clock in tests) and can be paused and resumed.
// CallbackTimer fires once; Scheduler keeps SchedulerTimers and fires the due ones whenever
// it is updated, in target-time order.
//
// A timer has no wire form of its own: a record writes GetSecondsRemaining() as a float and,
// reading, calls SetSeconds so the receiver's timer runs out that long after the read.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "rules/FieldListing.h"
#include "rules/roles/Abilities.h"
#include "rules/records/GamePhases.h"

// `time` plus `seconds` rounded to the nearest millisecond (halves away from zero). Seconds
// come from the wire, so a value that is not a number counts as 0 and the result is kept
// within the representable dates instead of overflowing.
platform::DateTime AddSecondsRounded(platform::DateTime time, double seconds);
// Seconds from `from` to `to` (negative when `to` is earlier).
float SecondsBetween(platform::DateTime from, platform::DateTime to);

class Timer {
 public:
  // Due at once.
  Timer();
  explicit Timer(float startingSeconds);
  virtual ~Timer() = default;
  Timer(const Timer&) = default;
  Timer& operator=(const Timer&) = default;

  platform::DateTime targetTime() const { return targetTime_; }
  int32_t OriginalDuration() const { return originalDuration_; }
  void SetOriginalDuration(int32_t duration) { originalDuration_ = duration; }
  float pausedDurationRemaining() const { return pausedDurationRemaining_; }
  bool isPaused() const { return isPaused_; }
  virtual void SetIsPaused(bool paused) { isPaused_ = paused; }

  // SetTargetTime(now + seconds).
  void SetSeconds(float seconds);
  // The frozen remainder while paused, otherwise the seconds to the target time; negative
  // once the timer has run out.
  float GetSecondsRemaining() const;
  // GetSecondsRemaining rounded to the nearest whole number, halves to the even neighbour.
  int32_t GetWholeSecondsRemaining() const;
  bool IsReadyAt(platform::DateTime time) const { return !isPaused_ && time >= targetTime_; }
  bool IsReadyNow() const;
  // Takes the source's target time; the pause state stays.
  void CopyTimeFrom(const Timer& source);

  // "Timer: {0}s" with the whole seconds remaining.
  virtual std::string ToString() const;
  // A running timer sorts before a paused one; otherwise the earlier target time first.
  virtual int CompareTo(const Timer& other) const;
  virtual void Pause();
  virtual void Resume();
  virtual void SetTargetTime(platform::DateTime time) { targetTime_ = time; }

  friend bool operator<(const Timer& a, const Timer& b) { return a.CompareTo(b) < 0; }
  friend bool operator>(const Timer& a, const Timer& b) { return a.CompareTo(b) > 0; }
  friend bool operator<=(const Timer& a, const Timer& b) { return a.CompareTo(b) <= 0; }
  friend bool operator>=(const Timer& a, const Timer& b) { return a.CompareTo(b) >= 0; }

 protected:
  static platform::DateTime Now() { return platform::CurrentClock().UtcNow(); }

 private:
  platform::DateTime targetTime_;
  int32_t originalDuration_ = 0;
  float pausedDurationRemaining_ = 0.0f;
  bool isPaused_ = false;
};

// A timer travels as the seconds it has left.
inline void ListFieldsOf(const Timer& timer, FieldLister& lister) {
  lister("secondsRemaining", timer.GetSecondsRemaining());
  lister("isPaused", timer.isPaused());
}

// One timer per ability type.
class TimerGroup {
 public:
  std::map<int32_t, Timer> timers;

  void SetSeconds(AbilityType abilityType, float seconds);
  // 0 for a type without a timer.
  float GetSeconds(AbilityType abilityType) const;
  void Reset() { timers.clear(); }
};

class CallbackTimer : public Timer {
 public:
  CallbackTimer(float seconds, std::function<void()> callback);

  std::function<void()> callback;

  // When due: runs the callback (once), destroys the timer and returns true; later calls
  // only return true.
  bool Tick();
  void InvokeCallback();
  // Drops the callback and makes the timer due for good.
  void Destroy();
};

class Scheduler;

class SchedulerTimer : public Timer {
 public:
  // `owningScheduler` may be null: the timer then tells no scheduler about its changes.
  SchedulerTimer(float seconds, std::function<void()> callback, Scheduler* owningScheduler);
  SchedulerTimer(const SchedulerTimer&) = delete;
  SchedulerTimer& operator=(const SchedulerTimer&) = delete;

  std::function<void()> callback;
  // The owner, or null once the scheduler has let go of the timer.
  Scheduler* scheduler() const { return scheduler_; }

  void InvokeCallback();
  // Drops the callback and makes the timer due; the scheduler removes it at its next update
  // without running anything.
  void Destroy();
  void Pause() override;
  void SetTargetTime(platform::DateTime time) override;
  void SetIsPaused(bool paused) override;

 private:
  friend class Scheduler;
  void Invalidate();
  Scheduler* scheduler_;
};

class Scheduler {
 public:
  Scheduler() = default;
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // Run at the start of every Update().
  std::function<void()> OnUpdate = [] {};

  // A timer due `seconds` from now; the caller may pause, move or destroy it.
  std::shared_ptr<SchedulerTimer> ScheduleCallback(float seconds, std::function<void()> callback);
  // OnUpdate, then Update(now).
  void Update();
  void Update(platform::DateTime time);
  // Fires every timer due at `time`, earliest first; see the source for the walk.
  void ProcessTimers(platform::DateTime time);
  // Forgets the cached next timer.
  void Invalidate() { nextTimer_.reset(); }
  // Drops every timer.
  void Reset();

  // Sorted by due time after each processing; callbacks may append to it.
  const std::vector<std::shared_ptr<SchedulerTimer>>& timers() const { return timers_; }
  // The earliest running timer after the last processing, while nothing has changed since.
  const std::shared_ptr<SchedulerTimer>& nextTimer() const { return nextTimer_; }

 private:
  void Release(SchedulerTimer& timer) { timer.scheduler_ = nullptr; }
  void CacheNextTimer(platform::DateTime time);

  std::vector<std::shared_ptr<SchedulerTimer>> timers_;
  std::shared_ptr<SchedulerTimer> nextTimer_;
  bool processing_ = false;
};

// A play phase with the time left in it.
struct CellPhaseReturnInfo {
  PlayPhase playPhase = PlayPhase::NONE;
  float timeRemaining = 0.0f;

  CellPhaseReturnInfo() = default;
  CellPhaseReturnInfo(PlayPhase phase, float remaining) : playPhase(phase), timeRemaining(remaining) {}
  static CellPhaseReturnInfo Invalid() { return {}; }

  friend bool operator==(const CellPhaseReturnInfo&, const CellPhaseReturnInfo&) = default;
};
