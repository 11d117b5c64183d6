#pragma once
// A fixed-size ring that keeps the last few values pushed into it, the oldest overwritten
// first. Positions count from the newest: 0 is the newest, -1 the one before it, 1 - Length()
// the oldest held. Reading a slot that was never written gives T's default; Clear() forgets
// the count but leaves the slots as they were. One thread at a time.
//
// Misuse throws std::out_of_range: Newest() on an empty ring, a position for which
// position + newest slot + capacity is negative (every position from -Capacity() up works once
// a value is pushed), and any Push or Get on a ring of capacity 0. A negative capacity is refused with std::invalid_argument.

#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

template <typename T>
class SimpleBuffer {
 public:
  explicit SimpleBuffer(int32_t capacity) : _capacity(capacity) {
    if (capacity < 0) throw std::invalid_argument("SimpleBuffer capacity must not be negative");
    _buffer.resize(static_cast<size_t>(capacity));
  }

  // Stores the value as the newest, over the oldest when the ring is full.
  void Push(T value) {
    int32_t s = NormalizeIndex(1);
    _last = s;
    _buffer[static_cast<size_t>(s)] = std::move(value);
    if (_length < _capacity) ++_length;
  }

  void Clear() {
    _last = -1;
    _length = 0;
  }

  const T& Newest() const { return Slot(_last); }
  const T& Oldest() const { return Slot(OldestIdx()); }
  int32_t NewestIdx() const { return _last; }
  int32_t OldestIdx() const { return NormalizeIndex(1 - _length); }

  // The value at a position relative to the newest.
  const T& Get(int32_t index) const { return Slot(NormalizeIndex(index)); }

  int32_t Length() const { return _length; }
  int32_t Capacity() const { return _capacity; }

  // Calls the action on every held value, oldest first. The length is read again before each
  // call, so an action that clears the ring ends the walk.
  template <typename Action>
  void ChronologicalForEach(Action&& action) const {
    if (_length < 1) return;
    int32_t o = OldestIdx();
    for (int32_t i = 0; i < _length; ++i) {
      action(Slot(static_cast<int32_t>((static_cast<int64_t>(o) + i) % _capacity)));
    }
  }

 private:
  // The slot of a position. A position so far back that index + newest slot + capacity is
  // negative names no slot and is refused (whatever the remainder of that sum would be).
  int32_t NormalizeIndex(int32_t index) const {
    if (_capacity == 0) throw std::out_of_range("SimpleBuffer of capacity 0 holds nothing");
    const int64_t sum = static_cast<int64_t>(index) + _last + _capacity;
    if (sum < 0) throw std::out_of_range("SimpleBuffer position before the ring");
    return static_cast<int32_t>(sum % _capacity);
  }

  const T& Slot(int32_t slot) const {
    if (slot < 0 || slot >= _capacity) throw std::out_of_range("SimpleBuffer slot out of range");
    return _buffer[static_cast<size_t>(slot)];
  }

  int32_t _last = -1;
  int32_t _capacity;
  int32_t _length = 0;
  std::vector<T> _buffer;
};
