#pragma once
// Routines: C++20 coroutines that wait across frames, hosted by a component.
//
//   Routine Blink(Image& image) {
//     while (true) {
//       image.SetColor(Color::White());
//       co_await WaitSeconds{0.5};
//       image.SetColor(Color::Clear());
//       co_await NextFrame{};
//     }
//   }
//   RoutineHandle h = component.StartRoutine(Blink(image));
//
// - StartRoutine runs the body at once, synchronously, up to its first wait.
// - Waits: NextFrame (the next frame's routine step), WaitSeconds (scaled game time),
//   WaitSecondsRealtime (the clock, unscaled), EndOfFrame (after every late update of the
//   current frame), WaitUntil / WaitWhile (a predicate checked once per frame; one that already
//   holds does not wait at all), `co_await SomeRoutine()` (runs the nested routine at once, on
//   the same host, and goes on when it ends; its exception reaches the awaiting routine),
//   `co_await handle` (waits until another started routine ends) and `co_await op` of an
//   AsyncOperation (until it is done).
// - Every wait but EndOfFrame resumes in the routine step of a later frame, after the per-frame
//   updates and before the late updates. A wait started during frame N resumes in frame N+1 at
//   the earliest.
// - A routine ends when its body returns, when it is stopped (by handle or StopAllRoutines), when
//   its host's object is deactivated, and when the host is destroyed. Stopping destroys the
//   coroutine frame (its locals' destructors run); a routine that stops itself runs on until its
//   next wait.
// - An exception that escapes a routine ends that routine alone and is logged.

#include <concepts>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/AsyncOperation.h"

namespace platform {

class Component;
class Engine;
class RoutineScheduler;

namespace detail {

enum class WaitKind : uint8_t { None, NextFrame, Seconds, SecondsRealtime, EndOfFrame, Predicate };

struct RoutineState : std::enable_shared_from_this<RoutineState> {
  uint64_t id = 0;
  Component* host = nullptr;
  RoutineScheduler* scheduler = nullptr;
  std::coroutine_handle<> root;  // owned; destroyed when the routine ends
  std::coroutine_handle<> leaf;  // the innermost frame, the one to resume
  WaitKind wait = WaitKind::None;
  uint64_t waitFrame = 0;
  double until = 0;
  // Predicate waits: called with predicateObject; the routine goes on when it returns resumeWhen.
  bool (*predicate)(const void*) = nullptr;
  const void* predicateObject = nullptr;
  bool resumeWhen = true;
  bool running = false;
  bool stopped = false;
  bool finished = false;
  bool ended = false;  // counted out of the live totals
};

// Records the wait of the routine whose innermost frame is `leaf`.
void SetWait(RoutineState& state, std::coroutine_handle<> leaf, WaitKind kind, double seconds);
void SetPredicateWait(RoutineState& state, std::coroutine_handle<> leaf, bool (*predicate)(const void*),
                      const void* object, bool resumeWhen);
void LogRoutineException(RoutineState* state, std::exception_ptr error);

}  // namespace detail

class [[nodiscard]] Routine {
 public:
  struct promise_type {
    detail::RoutineState* state = nullptr;
    std::coroutine_handle<> continuation;  // the awaiting routine, for a nested one
    std::exception_ptr exception;          // a nested routine's escaped exception

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() const noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept {
        promise_type& p = self.promise();
        if (p.continuation) {
          if (p.state) p.state->leaf = p.continuation;
          return p.continuation;
        }
        if (p.state) p.state->finished = true;
        return std::noop_coroutine();
      }
      void await_resume() const noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() {
      if (continuation)
        exception = std::current_exception();
      else
        detail::LogRoutineException(state, std::current_exception());
    }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  bool IsValid() const { return static_cast<bool>(handle_); }

  // Awaiting a routine runs it nested (see the header comment).
  bool await_ready() const noexcept { return !handle_ || handle_.done(); }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept {
    promise_type& child = handle_.promise();
    child.state = parent.promise().state;
    child.continuation = parent;
    if (child.state) child.state->leaf = handle_;
    return handle_;
  }
  void await_resume() {
    if (handle_ && handle_.promise().exception) std::rethrow_exception(handle_.promise().exception);
  }

 private:
  friend class RoutineScheduler;
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle handle_;
};

// The waits.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const { detail::SetWait(*h.promise().state, h, detail::WaitKind::NextFrame, 0); }
  void await_resume() const noexcept {}
};

struct WaitSeconds {
  double seconds = 0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const { detail::SetWait(*h.promise().state, h, detail::WaitKind::Seconds, seconds); }
  void await_resume() const noexcept {}
};

struct WaitSecondsRealtime {
  double seconds = 0;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const {
    detail::SetWait(*h.promise().state, h, detail::WaitKind::SecondsRealtime, seconds);
  }
  void await_resume() const noexcept {}
};

struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const { detail::SetWait(*h.promise().state, h, detail::WaitKind::EndOfFrame, 0); }
  void await_resume() const noexcept {}
};

template <typename F>
struct WaitUntil {
  F predicate;
  bool await_ready() { return static_cast<bool>(predicate()); }
  void await_suspend(Routine::Handle h) { detail::SetPredicateWait(*h.promise().state, h, &Call, this, true); }
  void await_resume() const noexcept {}
  static bool Call(const void* self) {
    return static_cast<bool>(const_cast<WaitUntil*>(static_cast<const WaitUntil*>(self))->predicate());
  }
};
template <typename F>
WaitUntil(F) -> WaitUntil<F>;

template <typename F>
struct WaitWhile {
  F predicate;
  bool await_ready() { return !static_cast<bool>(predicate()); }
  void await_suspend(Routine::Handle h) { detail::SetPredicateWait(*h.promise().state, h, &Call, this, false); }
  void await_resume() const noexcept {}
  static bool Call(const void* self) {
    return static_cast<bool>(const_cast<WaitWhile*>(static_cast<const WaitWhile*>(self))->predicate());
  }
};
template <typename F>
WaitWhile(F) -> WaitWhile<F>;

// A started routine, for stopping it or waiting for it. Empty when the start was refused.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  bool IsRunning() const {
    auto s = state_.lock();
    return s && !s->finished && !s->stopped;
  }
  explicit operator bool() const { return !state_.expired(); }
  void Reset() { state_.reset(); }

  struct Awaiter {
    std::weak_ptr<detail::RoutineState> target;
    bool await_ready() const { return Ended(&target); }
    void await_suspend(Routine::Handle h) const {
      detail::SetPredicateWait(*h.promise().state, h, &Ended, &target, true);
    }
    void await_resume() const noexcept {}
    static bool Ended(const void* p) {
      auto s = static_cast<const std::weak_ptr<detail::RoutineState>*>(p)->lock();
      return !s || s->finished || s->stopped;
    }
  };
  Awaiter operator co_await() const { return Awaiter{state_}; }

 private:
  friend class RoutineScheduler;
  explicit RoutineHandle(std::weak_ptr<detail::RoutineState> state) : state_(std::move(state)) {}
  std::weak_ptr<detail::RoutineState> state_;
};

// Waiting for an async operation: `co_await op` with a shared_ptr or a reference. The shared_ptr
// form keeps the operation alive while waiting and yields it back.
template <typename Op>
  requires std::derived_from<Op, AsyncOperation>
struct OperationAwaiter {
  std::shared_ptr<Op> op;
  bool await_ready() const { return !op || op->IsDone(); }
  void await_suspend(Routine::Handle h) const {
    detail::SetPredicateWait(*h.promise().state, h, &Done, static_cast<const AsyncOperation*>(op.get()), true);
  }
  std::shared_ptr<Op> await_resume() const { return op; }
  static bool Done(const void* p) { return static_cast<const AsyncOperation*>(p)->IsDone(); }
};

template <typename Op>
  requires std::derived_from<Op, AsyncOperation>
OperationAwaiter<Op> operator co_await(std::shared_ptr<Op> op) {
  return OperationAwaiter<Op>{std::move(op)};
}

struct OperationRefAwaiter {
  const AsyncOperation* op;
  bool await_ready() const { return op->IsDone(); }
  void await_suspend(Routine::Handle h) const { detail::SetPredicateWait(*h.promise().state, h, &Done, op, true); }
  void await_resume() const noexcept {}
  static bool Done(const void* p) { return static_cast<const AsyncOperation*>(p)->IsDone(); }
};
inline OperationRefAwaiter operator co_await(const AsyncOperation& op) { return OperationRefAwaiter{&op}; }

// Runs the routines of one engine. Owned by the Engine; components use StartRoutine.
class RoutineScheduler {
 public:
  explicit RoutineScheduler(Engine& engine) : engine_(engine) {}
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  RoutineHandle Start(Component& host, Routine routine);
  // Stops the routine if it is still running and belongs to `host` (any host when null).
  void Stop(const RoutineHandle& handle, const Component* host = nullptr);
  void StopAll(Component& host);
  void StopEverything();
  // Routines started and not yet ended.
  size_t LiveCount() const { return live_; }

  // The routine step of a frame, and the end-of-frame step.
  void ResumeFrame();
  void ResumeEndOfFrame();

 private:
  friend void detail::SetWait(detail::RoutineState&, std::coroutine_handle<>, detail::WaitKind, double);
  friend void detail::SetPredicateWait(detail::RoutineState&, std::coroutine_handle<>, bool (*)(const void*),
                                       const void*, bool);
  using StatePtr = std::shared_ptr<detail::RoutineState>;

  bool Ready(detail::RoutineState& s, uint64_t frame, double time, double realtime);
  void Resume(detail::RoutineState& s);
  void StopState(detail::RoutineState& s);
  void EndState(detail::RoutineState& s);
  void Compact();

  Engine& engine_;
  std::vector<StatePtr> routines_;   // in start order
  std::vector<StatePtr> endOfFrame_;  // waiting for the end of the current frame
  std::vector<StatePtr> endOfFrameRunning_;
  uint64_t nextId_ = 0;
  size_t live_ = 0;
  bool dirty_ = false;
  int iterating_ = 0;
};

}  // namespace platform
