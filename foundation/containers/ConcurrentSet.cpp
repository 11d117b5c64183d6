/*
 * Threads wait on one condition variable under a mutex that is held only while the counters
 * change, not while the caller reads or writes. Readers are counted per thread and the writer by
 * id and depth, so re-entry and wrong releases can be told apart. Each Enter needs its own Exit on
 * the same thread.
 */
#include "foundation/containers/ConcurrentSet.h"

#include <system_error>

namespace {

[[noreturn]] void Refuse(std::errc code, const char* what) { throw std::system_error(std::make_error_code(code), what); }

}  // namespace

void RecursiveReaderWriterLock::EnterReadLock() {
  std::unique_lock guard(mutex_);
  const std::thread::id self = std::this_thread::get_id();
  auto held = readers_.find(self);
  if (held != readers_.end()) {
    // Already reading: waiting for a queued writer here would wait on ourselves.
    ++held->second;
    return;
  }
  // The writing thread must skip the wait: writeDepth_ cannot reach 0 while it sleeps here.
  if (writer_ != self) {
    changed_.wait(guard, [&] { return writeDepth_ == 0 && writersWaiting_ == 0; });
  }
  readers_.emplace(self, 1);
}

void RecursiveReaderWriterLock::ExitReadLock() {
  std::unique_lock guard(mutex_);
  auto held = readers_.find(std::this_thread::get_id());
  if (held == readers_.end()) Refuse(std::errc::operation_not_permitted, "read lock not held by this thread");
  if (--held->second == 0) {
    readers_.erase(held);
    changed_.notify_all();
  }
}

void RecursiveReaderWriterLock::EnterWriteLock() {
  std::unique_lock guard(mutex_);
  const std::thread::id self = std::this_thread::get_id();
  // Tested before readers_, so a writer that is also reading can still re-enter instead of being
  // refused.
  if (writeDepth_ > 0 && writer_ == self) {
    ++writeDepth_;
    return;
  }
  if (readers_.count(self) != 0) {
    Refuse(std::errc::resource_deadlock_would_occur, "write lock asked while holding the read lock");
  }
  ++writersWaiting_;
  changed_.wait(guard, [&] { return writeDepth_ == 0 && readers_.empty(); });
  --writersWaiting_;
  writer_ = self;
  writeDepth_ = 1;
}

void RecursiveReaderWriterLock::ExitWriteLock() {
  std::unique_lock guard(mutex_);
  if (writeDepth_ == 0 || writer_ != std::this_thread::get_id()) {
    Refuse(std::errc::operation_not_permitted, "write lock not held by this thread");
  }
  if (--writeDepth_ == 0) {
    writer_ = std::thread::id();
    // Readers and writers share changed_; waking just one could pick a reader that sleeps again
    // because a writer is queued.
    changed_.notify_all();
  }
}

bool RecursiveReaderWriterLock::IsReadLockHeld() const {
  std::lock_guard guard(mutex_);
  return readers_.count(std::this_thread::get_id()) != 0;
}

bool RecursiveReaderWriterLock::IsWriteLockHeld() const {
  std::lock_guard guard(mutex_);
  return writeDepth_ > 0 && writer_ == std::this_thread::get_id();
}
