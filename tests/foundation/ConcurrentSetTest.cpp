#include "foundation/containers/ConcurrentSet.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace {

TEST(ConcurrentSetTest, AddAndRemoveReportWhetherTheSetChanged) {
  ConcurrentSet<std::string> set;
  EXPECT_TRUE(set.Add("x"));
  EXPECT_FALSE(set.Add("x"));
  EXPECT_EQ(set.Count(), 1);
  EXPECT_TRUE(set.Contains("x"));
  EXPECT_TRUE(set.Remove("x"));
  EXPECT_FALSE(set.Remove("x"));
  EXPECT_FALSE(set.Contains("x"));
  set.Add("a");
  set.Add("b");
  set.Clear();
  EXPECT_EQ(set.Count(), 0);
}

TEST(ConcurrentSetTest, ManyThreadsAddingEndWithEveryDistinctItem) {
  ConcurrentSet<int> set;
  constexpr int kThreads = 8;
  constexpr int kPerThread = 2000;
  std::atomic<int> added{0};
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < kPerThread; ++i) {
        // Neighbouring threads overlap by half, so some adds race on the same item.
        if (set.Add(t * kPerThread / 2 + i)) added.fetch_add(1);
        (void)set.Contains(i);
        (void)set.Count();
      }
    });
  }
  for (auto& thread : threads) thread.join();
  const int distinct = (kThreads - 1) * kPerThread / 2 + kPerThread;
  EXPECT_EQ(set.Count(), distinct);
  EXPECT_EQ(added.load(), distinct);  // each item was reported new exactly once
}

// A hash that throws: the failure reaches the caller and the lock is free afterwards.
struct Fussy {
  int value;
  friend bool operator==(const Fussy&, const Fussy&) = default;
};
struct FussyHash {
  size_t operator()(const Fussy& f) const {
    if (f.value < 0) throw std::domain_error("no negative items");
    return static_cast<size_t>(f.value);
  }
};

TEST(ConcurrentSetTest, AFailingOperationReleasesTheLock) {
  ConcurrentSet<Fussy, FussyHash> set;
  EXPECT_THROW(set.Add({-1}), std::domain_error);
  // Another thread can still write, so neither lock was left held.
  std::thread other([&] { EXPECT_TRUE(set.Add({1})); });
  other.join();
  EXPECT_EQ(set.Count(), 1);
}

TEST(ConcurrentSetTest, UseAfterDisposeIsRefused) {
  ConcurrentSet<int> set;
  set.Add(1);
  set.Dispose();
  EXPECT_THROW(set.Add(2), std::logic_error);
  EXPECT_THROW((void)set.Count(), std::logic_error);
  EXPECT_NO_THROW(set.Dispose());
}

TEST(RecursiveReaderWriterLockTest, AHolderMayEnterAgain) {
  RecursiveReaderWriterLock lock;
  lock.EnterWriteLock();
  lock.EnterWriteLock();
  lock.EnterReadLock();  // reading while writing
  lock.ExitReadLock();
  lock.ExitWriteLock();
  EXPECT_TRUE(lock.IsWriteLockHeld());
  lock.ExitWriteLock();
  EXPECT_FALSE(lock.IsWriteLockHeld());

  lock.EnterReadLock();
  lock.EnterReadLock();
  lock.ExitReadLock();
  EXPECT_TRUE(lock.IsReadLockHeld());
  lock.ExitReadLock();
  EXPECT_FALSE(lock.IsReadLockHeld());
}

TEST(RecursiveReaderWriterLockTest, RefusesUpgradeAndReleasingWhatIsNotHeld) {
  RecursiveReaderWriterLock lock;
  EXPECT_THROW(lock.ExitReadLock(), std::system_error);
  EXPECT_THROW(lock.ExitWriteLock(), std::system_error);
  lock.EnterReadLock();
  try {
    lock.EnterWriteLock();
    ADD_FAILURE() << "upgrade was allowed";
  } catch (const std::system_error& error) {
    EXPECT_EQ(error.code(), std::errc::resource_deadlock_would_occur);
  }
  lock.ExitReadLock();
  // Another thread's lock is not ours to release.
  lock.EnterWriteLock();
  std::thread other([&] { EXPECT_THROW(lock.ExitWriteLock(), std::system_error); });
  other.join();
  lock.ExitWriteLock();
}

TEST(RecursiveReaderWriterLockTest, ReadersShareAndAWriterExcludesThem) {
  RecursiveReaderWriterLock lock;
  lock.EnterReadLock();
  // A second reader gets in while the first still reads.
  std::thread reader([&] {
    lock.EnterReadLock();
    lock.ExitReadLock();
  });
  reader.join();

  std::atomic<bool> writing{false};
  std::thread writer([&] {
    lock.EnterWriteLock();
    writing = true;
    lock.ExitWriteLock();
  });
  // The writer waits for the reader; it cannot have got in before the read ends.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_FALSE(writing.load());
  lock.ExitReadLock();
  writer.join();
  EXPECT_TRUE(writing.load());
}

}  // namespace
