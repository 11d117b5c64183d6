/*
 * Checks that the queue hands out its smallest item first, using short fixed lists, items that
 * compare equal, and a long random run beside a plain vector. It also fixes the failures: taking
 * from an empty queue and asking for a negative capacity both throw.
 */
#include "foundation/containers/PriorityQueue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace {

// Empties the queue it is given. The loop goes by Count because Dequeue throws once nothing is
// left.
std::vector<int> Drain(PriorityQueue<int>& queue) {
  std::vector<int> out;
  while (queue.Count() > 0) out.push_back(queue.Dequeue());
  return out;
}

TEST(PriorityQueueTest, HandsOutSmallestFirst) {
  PriorityQueue<int> queue;
  for (int value : {5, 3, 8, 1, 9, 2}) queue.Enqueue(value);
  EXPECT_EQ(queue.Count(), 6);
  EXPECT_EQ(Drain(queue), (std::vector<int>{1, 2, 3, 5, 8, 9}));
}

TEST(PriorityQueueTest, DequeueOnEmptyFailsAndLeavesTheQueueUsable) {
  PriorityQueue<int> queue(4);
  queue.Enqueue(7);
  EXPECT_EQ(queue.Dequeue(), 7);
  EXPECT_EQ(queue.Count(), 0);
  EXPECT_THROW(queue.Dequeue(), std::out_of_range);
  // The failed call must not have lowered the count below zero, or the enqueues that follow would
  // start from a broken state.
  EXPECT_EQ(queue.Count(), 0);

  queue.Enqueue(1);
  queue.Enqueue(2);
  queue.Clear();
  EXPECT_THROW(queue.Dequeue(), std::out_of_range);
  queue.Enqueue(42);
  EXPECT_EQ(queue.Dequeue(), 42);
}

TEST(PriorityQueueTest, NegativeCapacityIsRefused) { EXPECT_THROW(PriorityQueue<int>(-1), std::invalid_argument); }

struct Job {
  int priority;
  std::string name;
  // Only the priority orders jobs, so jobs of one priority compare equal.
  friend std::weak_ordering operator<=>(const Job& a, const Job& b) { return a.priority <=> b.priority; }
};

TEST(PriorityQueueTest, EqualItemsAllComeOutBeforeAnyGreaterOne) {
  PriorityQueue<Job> queue;
  std::vector<Job> jobs = {{2, "x"}, {1, "a"}, {3, "y"}, {1, "b"}, {2, "z"}, {1, "c"}};
  for (const Job& job : jobs) queue.Enqueue(job);
  std::vector<std::string> ones;
  for (int i = 0; i < 3; ++i) {
    Job job = queue.Dequeue();
    EXPECT_EQ(job.priority, 1);
    ones.push_back(job.name);
  }
  // The order among equal jobs is not promised, so the names are sorted before the comparison.
  std::sort(ones.begin(), ones.end());
  EXPECT_EQ(ones, (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(queue.Dequeue().priority, 2);
  EXPECT_EQ(queue.Dequeue().priority, 2);
  EXPECT_EQ(queue.Dequeue().priority, 3);
}

// Interleaved enqueues and dequeues against a sorted model, with many duplicates.
TEST(PriorityQueueTest, MatchesASortedModelUnderRandomUse) {
  // The fixed seed repeats the same sequence on each run, so a failing step number can be
  // reproduced.
  std::mt19937 random(12345);
  PriorityQueue<int> queue;
  std::vector<int> model;
  for (int step = 0; step < 5000; ++step) {
    // An empty model forces an enqueue, so Dequeue is not called on an empty queue here. Otherwise
    // about two steps in three add an item, and the queue grows over the run.
    if (model.empty() || random() % 3 != 0) {
      int value = static_cast<int>(random() % 50);
      queue.Enqueue(value);
      model.push_back(value);
    } else {
      auto smallest = std::min_element(model.begin(), model.end());
      ASSERT_EQ(queue.Dequeue(), *smallest) << "step " << step;
      model.erase(smallest);
    }
    ASSERT_EQ(queue.Count(), static_cast<int32_t>(model.size()));
  }
}

}  // namespace
