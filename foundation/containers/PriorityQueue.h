#pragma once
// A queue that hands out its items smallest first, by the items' own three-way comparison.
// The items lie in one growable list ordered as a binary heap: the smallest at 0, the children
// of i at 2i + 1 and 2i + 2. Items that compare equal come out in no particular order.
// Dequeue on an empty queue throws std::out_of_range and changes nothing. One thread at a time.

#include <compare>
#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

// The items' own comparison: operator<=> alone, no operator== needed.
struct ThreeWayCompare {
  template <typename T>
  auto operator()(const T& a, const T& b) const {
    return a <=> b;
  }
};

// `Compare` gives a three-way result (an ordering, or an int: negative, zero, positive).
template <typename T, typename Compare = ThreeWayCompare>
class PriorityQueue {
 public:
  PriorityQueue() = default;
  // Room for `capacity` items before the list grows; a negative capacity is refused.
  explicit PriorityQueue(int32_t capacity) {
    if (capacity < 0) throw std::invalid_argument("capacity must not be negative");
    _pq.reserve(static_cast<size_t>(capacity));
  }

  int32_t Count() const { return static_cast<int32_t>(_pq.size()); }

  void Enqueue(T item) {
    _pq.push_back(std::move(item));
    BubbleUp();
  }

  T Dequeue() {
    if (_pq.empty()) throw std::out_of_range("Dequeue on an empty priority queue");
    T result = std::move(_pq.front());
    MoveLastItemToTheTop();
    SinkDown();
    return result;
  }

  void Clear() { _pq.clear(); }

 private:
  bool Less(size_t a, size_t b) const { return compare_(_pq[a], _pq[b]) < 0; }

  // The new last item climbs while it is smaller than its parent; an equal one stays below.
  void BubbleUp() {
    size_t i = _pq.size() - 1;
    while (i > 0) {
      size_t p = (i - 1) / 2;
      if (!Less(i, p)) break;
      Swap(p, i);
      i = p;
    }
  }

  void MoveLastItemToTheTop() {
    size_t last = _pq.size() - 1;
    if (last != 0) _pq[0] = std::move(_pq[last]);
    _pq.pop_back();
  }

  // The top item sinks below its smaller child (the left one between equals) until it is
  // smaller than that child; an item equal to its smaller child moves below it.
  void SinkDown() {
    if (_pq.size() < 2) return;
    size_t last = _pq.size() - 1;
    size_t parent = 0;
    size_t child = 1;
    while (true) {
      size_t c = child;
      if (child + 1 <= last && Less(child + 1, child)) c = child + 1;
      if (Less(parent, c)) return;
      Swap(c, parent);
      child = 2 * c + 1;
      if (child > last) return;
      parent = c;
    }
  }

  void Swap(size_t index1, size_t index2) {
    using std::swap;
    swap(_pq[index1], _pq[index2]);
  }

  std::vector<T> _pq;
  [[no_unique_address]] Compare compare_;
};
