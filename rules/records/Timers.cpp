#include "rules/records/Timers.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

platform::DateTime AddSecondsRounded(platform::DateTime time, double seconds) {
  constexpr double kMaxMilliseconds = static_cast<double>(platform::MaxDateTimeTicks / platform::TicksPerMillisecond);
  double milliseconds = std::round(seconds * 1000.0);
  if (std::isnan(milliseconds)) milliseconds = 0.0;
  milliseconds = std::clamp(milliseconds, -kMaxMilliseconds, kMaxMilliseconds);
  // Both terms are below 3.2e18 in magnitude, so the sum cannot overflow 64 bits.
  const int64_t ticks = time.Ticks + static_cast<int64_t>(milliseconds) * platform::TicksPerMillisecond;
  return platform::DateTime{std::clamp<int64_t>(ticks, 0, platform::MaxDateTimeTicks)};
}

float SecondsBetween(platform::DateTime from, platform::DateTime to) {
  return static_cast<float>(to.SecondsSince(from));
}

namespace {

// Runs a copy: a callback may destroy its timer or replace itself, which would otherwise free
// the function (and everything it captured) while it is still running.
void RunCallback(const std::function<void()>& callback) {
  if (!callback) return;
  const std::function<void()> running = callback;
  running();
}

}  // namespace

// ---- Timer

Timer::Timer() : targetTime_(Now()) {}

Timer::Timer(float startingSeconds) : targetTime_(AddSecondsRounded(Now(), startingSeconds)) {}

void Timer::SetSeconds(float seconds) { SetTargetTime(AddSecondsRounded(Now(), seconds)); }

float Timer::GetSecondsRemaining() const {
  return isPaused_ ? pausedDurationRemaining_ : SecondsBetween(Now(), targetTime_);
}

int32_t Timer::GetWholeSecondsRemaining() const {
  // nearbyint rounds halves to the even neighbour in the default rounding mode.
  const double rounded = std::nearbyint(static_cast<double>(GetSecondsRemaining()));
  constexpr double kMin = std::numeric_limits<int32_t>::min();
  constexpr double kMax = std::numeric_limits<int32_t>::max();
  if (std::isnan(rounded)) return 0;
  return static_cast<int32_t>(std::clamp(rounded, kMin, kMax));
}

bool Timer::IsReadyNow() const { return IsReadyAt(Now()); }

void Timer::CopyTimeFrom(const Timer& source) { SetTargetTime(source.targetTime_); }

std::string Timer::ToString() const { return "Timer: " + std::to_string(GetWholeSecondsRemaining()) + "s"; }

int Timer::CompareTo(const Timer& other) const {
  if (isPaused_ != other.isPaused_) return isPaused_ ? 1 : -1;
  if (targetTime_ < other.targetTime_) return -1;
  return targetTime_ == other.targetTime_ ? 0 : 1;
}

void Timer::Pause() {
  if (isPaused_) return;
  pausedDurationRemaining_ = SecondsBetween(Now(), targetTime_);
  isPaused_ = true;
}

void Timer::Resume() {
  if (!isPaused_) return;
  SetTargetTime(AddSecondsRounded(Now(), pausedDurationRemaining_));
  pausedDurationRemaining_ = 0.0f;
  isPaused_ = false;
}

// ---- TimerGroup

void TimerGroup::SetSeconds(AbilityType abilityType, float seconds) {
  const int32_t key = static_cast<int32_t>(abilityType);
  const auto it = timers.find(key);
  if (it != timers.end()) {
    it->second.SetSeconds(seconds);
    return;
  }
  Timer timer;
  timer.SetSeconds(seconds);
  timers.emplace(key, timer);
}

float TimerGroup::GetSeconds(AbilityType abilityType) const {
  const auto it = timers.find(static_cast<int32_t>(abilityType));
  return it == timers.end() ? 0.0f : it->second.GetSecondsRemaining();
}

// ---- CallbackTimer

CallbackTimer::CallbackTimer(float seconds, std::function<void()> cb) : Timer(seconds), callback(std::move(cb)) {}

bool CallbackTimer::Tick() {
  if (!IsReadyNow()) return false;
  InvokeCallback();
  Destroy();
  return true;
}

void CallbackTimer::InvokeCallback() { RunCallback(callback); }

void CallbackTimer::Destroy() {
  callback = nullptr;
  SetTargetTime(platform::DateTime{0});
}

// ---- SchedulerTimer

SchedulerTimer::SchedulerTimer(float seconds, std::function<void()> cb, Scheduler* owningScheduler)
    : Timer(seconds), callback(std::move(cb)), scheduler_(owningScheduler) {}

void SchedulerTimer::InvokeCallback() { RunCallback(callback); }

void SchedulerTimer::Destroy() {
  callback = nullptr;
  Timer::SetTargetTime(platform::DateTime{0});
  Invalidate();
}

void SchedulerTimer::Pause() {
  Timer::Pause();
  Invalidate();
}

void SchedulerTimer::SetTargetTime(platform::DateTime time) {
  Timer::SetTargetTime(time);
  Invalidate();
}

void SchedulerTimer::SetIsPaused(bool paused) {
  Timer::SetIsPaused(paused);
  Invalidate();
}

void SchedulerTimer::Invalidate() {
  if (scheduler_ != nullptr) scheduler_->Invalidate();
}

// ---- Scheduler

Scheduler::~Scheduler() {
  // Callers may keep timers beyond the scheduler's life; they must not point back at it.
  for (const auto& timer : timers_) Release(*timer);
}

std::shared_ptr<SchedulerTimer> Scheduler::ScheduleCallback(float seconds, std::function<void()> callback) {
  auto timer = std::make_shared<SchedulerTimer>(seconds, std::move(callback), this);
  timers_.push_back(timer);
  Invalidate();
  return timer;
}

void Scheduler::Update() {
  RunCallback(OnUpdate);
  Update(platform::CurrentClock().UtcNow());
}

void Scheduler::Update(platform::DateTime time) {
  if (timers_.empty()) return;
  // Every add, pause, move, destroy and fired callback clears the cache, so while it holds a
  // running timer that is not yet due, no timer can be due.
  if (nextTimer_ && !nextTimer_->isPaused() && !nextTimer_->IsReadyAt(time)) return;
  ProcessTimers(time);
}

// Sorts the timers (running ones by target time, paused ones last) and walks them from the
// front, re-reading the length at each step so that timers appended by callbacks are reached.
// The walk stops at the first timer not due at `time`. A due timer's callback runs; if the
// timer is still due afterwards it is removed, otherwise (the callback moved or paused it)
// it stays and the walk goes on with the next one. A callback can so make its own timer
// repeat, and can destroy a timer further on, which then goes without running.
void Scheduler::ProcessTimers(platform::DateTime time) {
  // A callback that updates the scheduler again would re-sort the list under the walk.
  if (processing_) return;
  struct Guard {
    bool& flag;
    explicit Guard(bool& f) : flag(f) { flag = true; }
    ~Guard() { flag = false; }
  } guard(processing_);

  std::sort(timers_.begin(), timers_.end(),
            [](const std::shared_ptr<SchedulerTimer>& a, const std::shared_ptr<SchedulerTimer>& b) {
              return a->CompareTo(*b) < 0;
            });

  size_t index = 0;
  while (index < timers_.size()) {
    const std::shared_ptr<SchedulerTimer> current = timers_[index];
    if (!current->IsReadyAt(time)) break;
    current->InvokeCallback();
    Invalidate();
    if (index >= timers_.size() || timers_[index] != current) {
      // The callback reset the scheduler (and perhaps scheduled anew): the old walk is over.
      const auto found = std::find(timers_.begin(), timers_.end(), current);
      if (found == timers_.end()) break;
      index = static_cast<size_t>(found - timers_.begin());
    }
    if (current->IsReadyAt(time)) {
      Release(*current);
      timers_.erase(timers_.begin() + static_cast<std::ptrdiff_t>(index));
    } else {
      ++index;
    }
  }
  CacheNextTimer(time);
}

void Scheduler::CacheNextTimer(platform::DateTime time) {
  nextTimer_.reset();
  std::shared_ptr<SchedulerTimer> earliest;
  for (const auto& timer : timers_) {
    if (timer->isPaused()) continue;
    if (!earliest || timer->targetTime() < earliest->targetTime()) earliest = timer;
  }
  if (earliest && !earliest->IsReadyAt(time)) nextTimer_ = earliest;
}

void Scheduler::Reset() {
  Invalidate();
  for (const auto& timer : timers_) Release(*timer);
  timers_.clear();
}
