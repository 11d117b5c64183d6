/*
 * Drives coroutines across frames by resuming the innermost suspended frame of each one when its
 * recorded wait is over. Start runs a routine to its first wait; the awaiters store that wait in
 * its RoutineState through SetWait or SetPredicateWait, and ResumeFrame or ResumeEndOfFrame picks
 * it up later. A stop or a normal end leads to EndState, which destroys the root coroutine. Ended
 * states stay in routines_ during a walk, and Compact drops them once iterating_ is back at zero.
 */
#include "platform/core/Routine.h"

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/PlatformLog.h"

namespace platform {

namespace detail {

void SetWait(RoutineState& s, std::coroutine_handle<> leaf, WaitKind kind, double seconds) {
  RoutineScheduler& sched = *s.scheduler;
  Engine& e = sched.engine_;
  s.leaf = leaf;
  s.wait = kind;
  s.waitFrame = e.frameCount();
  s.predicate = nullptr;
  s.predicateObject = nullptr;
  switch (kind) {
    case WaitKind::Seconds: s.until = e.time() + seconds; break;
    case WaitKind::SecondsRealtime: s.until = e.realtimeSinceStartup() + seconds; break;
    case WaitKind::EndOfFrame: sched.endOfFrame_.push_back(s.shared_from_this()); break;
    default: break;
  }
}

void SetPredicateWait(RoutineState& s, std::coroutine_handle<> leaf, bool (*predicate)(const void*), const void* object,
                      bool resumeWhen) {
  s.leaf = leaf;
  s.wait = WaitKind::Predicate;
  s.waitFrame = s.scheduler->engine_.frameCount();
  s.predicate = predicate;
  s.predicateObject = object;
  s.resumeWhen = resumeWhen;
}

void LogRoutineException(RoutineState* state, std::exception_ptr error) {
  std::string where = "a routine";
  if (state && state->host) where = "a routine of " + state->host->GetTypeName() + " on '" + state->host->name() + "'";
  PlatformLog(LogLevel::Error, "Exception in " + where + "; the routine ends: " + ExceptionText(error));
}

}  // namespace detail

using detail::RoutineState;
using detail::WaitKind;

RoutineScheduler::~RoutineScheduler() { StopEverything(); }

RoutineHandle RoutineScheduler::Start(Component& host, Routine routine) {
  if (!routine.handle_) return {};
  auto s = std::make_shared<RoutineState>();
  s->id = ++nextId_;
  s->host = &host;
  s->scheduler = this;
  // Takes the frame over from the Routine, whose destructor would otherwise destroy it when this
  // call returns.
  s->root = std::exchange(routine.handle_, {});
  s->leaf = s->root;
  // The root is stored type-erased, so the typed handle is rebuilt from its address to reach the
  // promise; the awaiters find the state through it.
  std::coroutine_handle<Routine::promise_type>::from_address(s->root.address()).promise().state = s.get();
  ++host.liveRoutines_;
  ++live_;
  routines_.push_back(s);
  Engine::Dispatch d(engine_);
  Resume(*s);  // the head runs now
  return RoutineHandle(s);
}

void RoutineScheduler::Stop(const RoutineHandle& handle, const Component* host) {
  auto s = handle.state_.lock();
  if (!s || s->ended) return;
  if (host && s->host != host) {
    PlatformLog(LogLevel::Warning, "StopRoutine was given a routine of another component; nothing stopped.");
    return;
  }
  StopState(*s);
}

void RoutineScheduler::StopAll(Component& host) {
  if (host.liveRoutines_ <= 0) return;
  ++iterating_;
  // Goes by index because destroying a frame runs destructors that may start routines and
  // reallocate routines_; the raised iterating_ keeps entries from moving.
  for (size_t i = 0; i < routines_.size() && host.liveRoutines_ > 0; ++i) {
    RoutineState* s = routines_[i].get();
    if (s->host == &host && !s->ended) StopState(*s);
  }
  --iterating_;
  Compact();
}

void RoutineScheduler::StopEverything() {
  ++iterating_;
  for (size_t i = 0; i < routines_.size(); ++i) {
    RoutineState* s = routines_[i].get();
    if (!s->ended) StopState(*s);
  }
  --iterating_;
  Compact();
}

void RoutineScheduler::StopState(RoutineState& s) {
  if (s.ended) return;
  s.stopped = true;
  s.ended = true;
  if (s.host) --s.host->liveRoutines_;
  s.host = nullptr;
  --live_;
  dirty_ = true;
  // A coroutine that is executing cannot be destroyed; Resume ends it after it next suspends.
  if (!s.running) EndState(s);
}

void RoutineScheduler::EndState(RoutineState& s) {
  // StopState has already adjusted the counts when it set ended, so only a routine that finished
  // by itself is counted out here.
  if (!s.ended) {
    s.ended = true;
    if (s.host) --s.host->liveRoutines_;
    s.host = nullptr;
    --live_;
  }
  dirty_ = true;
  // Root is emptied before the destroy, so a destructor that reaches this state again finds
  // nothing left to destroy.
  if (s.root) {
    // Destroying the frame runs the destructors of its locals (and of nested frames).
    std::coroutine_handle<> h = std::exchange(s.root, {});
    s.leaf = {};
    Engine::Dispatch d(engine_);
    h.destroy();
  }
}

bool RoutineScheduler::Ready(RoutineState& s, uint64_t frame, double time, double realtime) {
  // A tolerance below one clock tick keeps sums of decimal frame times from missing a frame.
  constexpr double kEpsilon = 1e-7;
  if (frame <= s.waitFrame) return false;
  switch (s.wait) {
    case WaitKind::NextFrame: return true;
    // Ten steps of 0.1 add up to 0.9999999999999999, so a one-second wait begun at 0 would miss
    // that frame without the tolerance.
    case WaitKind::Seconds: return time + kEpsilon >= s.until;
    case WaitKind::SecondsRealtime: return realtime + kEpsilon >= s.until;
    case WaitKind::Predicate:
      try {
        Engine::Dispatch d(engine_);
        return s.predicate(s.predicateObject) == s.resumeWhen;
      } catch (...) {
        // Logged before the stop, because StopState clears the host that the message names.
        detail::LogRoutineException(&s, std::current_exception());
        StopState(s);
        return false;
      }
    case WaitKind::EndOfFrame:
    case WaitKind::None: return false;
  }
  return false;
}

void RoutineScheduler::Resume(RoutineState& s) {
  // Cleared first, since the coroutine records its next wait while resume() runs; clearing
  // afterwards would lose it.
  s.wait = WaitKind::None;
  s.running = true;
  s.leaf.resume();
  s.running = false;
  if (s.finished || s.stopped) EndState(s);
}

void RoutineScheduler::ResumeFrame() {
  if (routines_.empty()) return;
  Engine::Dispatch d(engine_);
  const uint64_t frame = engine_.frameCount();
  const double time = engine_.time();
  const double realtime = engine_.realtimeSinceStartup();
  ++iterating_;
  // Routines started during this step wait for the next frame.
  const size_t n = routines_.size();
  for (size_t i = 0; i < n; ++i) {
    RoutineState* s = routines_[i].get();
    if (s->ended || s->running || s->wait == WaitKind::None || s->wait == WaitKind::EndOfFrame) continue;
    // The predicate called by Ready may have stopped this very routine, hence the second look at
    // ended.
    if (Ready(*s, frame, time, realtime) && !s->ended) Resume(*s);
  }
  --iterating_;
  Compact();
}

void RoutineScheduler::ResumeEndOfFrame() {
  if (endOfFrame_.empty()) return;
  Engine::Dispatch d(engine_);
  // A routine that awaits EndOfFrame again during this walk queues into the fresh endOfFrame_ and
  // so waits for the next end-of-frame step.
  endOfFrameRunning_.swap(endOfFrame_);
  ++iterating_;
  for (size_t i = 0; i < endOfFrameRunning_.size(); ++i) {
    RoutineState* s = endOfFrameRunning_[i].get();
    if (s->ended || s->running || s->wait != WaitKind::EndOfFrame) continue;
    Resume(*s);
  }
  --iterating_;
  endOfFrameRunning_.clear();
  Compact();
}

void RoutineScheduler::Compact() {
  if (!dirty_ || iterating_ > 0) return;
  // An ended state that still has its root was stopped while running; it stays until EndState
  // destroys the frame and sets dirty_ again.
  std::erase_if(routines_, [](const StatePtr& s) { return s->ended && !s->root; });
  dirty_ = false;
}

}  // namespace platform
