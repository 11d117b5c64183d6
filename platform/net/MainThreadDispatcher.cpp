/*
 * Collects callables under a mutex and runs them in batches, on demand or from an engine's
 * input-sampling event.
 */
#include "platform/net/MainThreadDispatcher.h"

#include <utility>

namespace platform::net {

void MainThreadDispatcher::Post(std::function<void()> work) {
  // Drain would throw std::bad_function_call on an empty function.
  if (!work) return;
  std::lock_guard lock(mutex_);
  queue_.push_back(std::move(work));
}

size_t MainThreadDispatcher::Drain() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(mutex_);
    batch.swap(queue_);
  }
  // The lock is already released here, so work can itself call Post without deadlock.
  for (auto& work : batch) work();
  return batch.size();
}

size_t MainThreadDispatcher::Pending() const {
  std::lock_guard lock(mutex_);
  return queue_.size();
}

void MainThreadDispatcher::AttachTo(Engine& engine) {
  frameSubscription_ = engine.OnSampleInput.Subscribe([this] { Drain(); });
}

}  // namespace platform::net
