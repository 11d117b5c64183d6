#pragma once
// Work handed from worker threads (sockets, HTTP listeners, web requests) to the main thread.
// Post may be called from any thread; Drain runs the queued work, in posting order, on the
// thread that calls it. Attached to an engine, it drains at the start of every frame, so
// everything posted reaches the game, its events and its state on the main thread only
// (it rides on the frame's first step, next to input sampling).

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Event.h"

namespace platform::net {

class MainThreadDispatcher {
 public:
  MainThreadDispatcher() = default;
  MainThreadDispatcher(const MainThreadDispatcher&) = delete;
  MainThreadDispatcher& operator=(const MainThreadDispatcher&) = delete;

  void Post(std::function<void()> work);
  // Runs what was queued before the call; work posted while draining waits for the next drain.
  size_t Drain();
  size_t Pending() const;
  // Drains once per frame of `engine` until detached or destroyed.
  void AttachTo(Engine& engine);
  void Detach() { frameSubscription_ = {}; }

 private:
  mutable std::mutex mutex_;
  std::vector<std::function<void()>> queue_;
  Subscription frameSubscription_;
};

}  // namespace platform::net
