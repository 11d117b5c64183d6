#pragma once
// A count that grows with every change that can move a transform within the hierarchy: a
// reparent or a replaced transform (the object model), and what a layer above reports (a rect's
// anchors, size or pivot). A placement worked out lazily and kept with the count it saw is still
// current while the count is the same, without asking each of its parents again; a frame in
// which nothing moved settles every rect with one compare.

#include <atomic>
#include <cstdint>

namespace platform {

class HierarchyEpoch {
 public:
  HierarchyEpoch() = delete;
  static uint64_t Current() { return value_.load(std::memory_order_relaxed); }
  static void NoteChange() { value_.fetch_add(1, std::memory_order_relaxed); }

 private:
  // Starts above 0, the value of a placement never settled.
  static inline std::atomic<uint64_t> value_{1};
};

}  // namespace platform
