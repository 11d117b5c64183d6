#pragma once
// A hash set that several threads may use at once. One reader-writer lock guards it:
// Contains and Count may run together, Add, Remove and Clear run alone. The lock lets a
// thread that holds it enter it again, and is released on every path, also when the hash
// set's own operation throws (that error reaches the caller unchanged).
//
// After Dispose() the lock is gone: any further operation throws std::logic_error. Dispose
// must not race with other operations on the same set.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <unordered_map>
#include <unordered_set>

// A reader-writer lock with recursion: a thread may take the read or the write lock again
// while it holds it, and may read while it writes. Taking the write lock while holding only
// the read lock would wait forever, so it is refused with std::system_error
// (resource_deadlock_would_occur); so is releasing a lock the calling thread does not hold
// (operation_not_permitted). Writers waiting keep new readers out, so writers never starve.
class RecursiveReaderWriterLock {
 public:
  void EnterReadLock();
  void ExitReadLock();
  void EnterWriteLock();
  void ExitWriteLock();
  bool IsReadLockHeld() const;
  bool IsWriteLockHeld() const;

 private:
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::thread::id writer_;
  int writeDepth_ = 0;
  int writersWaiting_ = 0;
  std::unordered_map<std::thread::id, int> readers_;  // read depth of each reading thread
};

template <typename T, typename Hash = std::hash<T>, typename Equal = std::equal_to<T>>
class ConcurrentSet {
 public:
  ConcurrentSet() : _lock(std::make_unique<RecursiveReaderWriterLock>()) {}
  // The lock goes with the set; there is nothing else to clean up.
  virtual ~ConcurrentSet() = default;
  ConcurrentSet(const ConcurrentSet&) = delete;
  ConcurrentSet& operator=(const ConcurrentSet&) = delete;

  // True when the item was not in the set and now is.
  bool Add(const T& item) {
    WriteScope scope(Lock());
    return _hashSet.insert(item).second;
  }

  // True when the item was in the set and now is gone.
  bool Remove(const T& item) {
    WriteScope scope(Lock());
    return _hashSet.erase(item) != 0;
  }

  void Clear() {
    WriteScope scope(Lock());
    _hashSet.clear();
  }

  bool Contains(const T& item) const {
    ReadScope scope(Lock());
    return _hashSet.find(item) != _hashSet.end();
  }

  int32_t Count() const {
    ReadScope scope(Lock());
    return static_cast<int32_t>(_hashSet.size());
  }

  void Dispose() { Dispose(true); }

 protected:
  virtual void Dispose(bool disposing) {
    if (disposing && _lock) _lock.reset();
  }

 private:
  // Holds one side of the lock for a scope and releases it on every path, after checking
  // that this thread still holds it.
  template <void (RecursiveReaderWriterLock::*Enter)(), void (RecursiveReaderWriterLock::*Exit)(),
            bool (RecursiveReaderWriterLock::*Held)() const>
  class Scope {
   public:
    explicit Scope(RecursiveReaderWriterLock& lock) : lock_(lock) { (lock_.*Enter)(); }
    ~Scope() {
      if ((lock_.*Held)()) (lock_.*Exit)();
    }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    RecursiveReaderWriterLock& lock_;
  };
  using ReadScope = Scope<&RecursiveReaderWriterLock::EnterReadLock, &RecursiveReaderWriterLock::ExitReadLock,
                          &RecursiveReaderWriterLock::IsReadLockHeld>;
  using WriteScope = Scope<&RecursiveReaderWriterLock::EnterWriteLock, &RecursiveReaderWriterLock::ExitWriteLock,
                           &RecursiveReaderWriterLock::IsWriteLockHeld>;

  RecursiveReaderWriterLock& Lock() const {
    if (!_lock) throw std::logic_error("ConcurrentSet used after Dispose");
    return *_lock;
  }

  std::unique_ptr<RecursiveReaderWriterLock> _lock;
  std::unordered_set<T, Hash, Equal> _hashSet;
};
