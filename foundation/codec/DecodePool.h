#pragma once
// Recycled storage for the small objects a decoder makes and drops by the thousand each second:
// a game message, the observation it carries and the observation's record. Each thread keeps
// free lists of blocks by size (16-byte steps up to MaxBlockSize); a block given back goes to
// the list of the thread that gives it back, so blocks may move between threads, and each list
// keeps at most MaxBlocksPerSize blocks, handing the rest back to the heap. A list empties into
// the heap when its thread ends. Bigger requests go straight to the heap.
//
// Only the heap is asked when a list is empty, so a steady stream of messages allocates nothing
// once the lists hold what one poll needs.
//
// Sanitizer builds pass every request to the heap: a recycled block would hide a use after
// free from the address sanitizer.

#include <array>
#include <cstddef>
#include <cstdint>
#include <new>
#include <utility>

namespace decode_pool {

inline constexpr size_t MaxBlockSize = 512;
inline constexpr size_t MaxBlocksPerSize = 256;

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr bool Recycles = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
inline constexpr bool Recycles = false;
#else
inline constexpr bool Recycles = true;
#endif
#else
inline constexpr bool Recycles = true;
#endif

namespace detail {

inline constexpr size_t kStep = 16;
inline constexpr size_t kSizes = MaxBlockSize / kStep;

struct FreeBlock {
  FreeBlock* next;
};

class ThreadLists {
 public:
  ThreadLists() { alive() = true; }
  ~ThreadLists() {
    alive() = false;
    for (FreeBlock*& head : heads_)
      while (head != nullptr) ::operator delete(std::exchange(head, head->next));
  }
  ThreadLists(const ThreadLists&) = delete;
  ThreadLists& operator=(const ThreadLists&) = delete;

  [[gnu::always_inline]] void* Take(size_t index) {
    FreeBlock* block = heads_[index];
    if (block == nullptr) return ::operator new((index + 1) * kStep);
    heads_[index] = block->next;
    --counts_[index];
    return block;
  }
  [[gnu::always_inline]] void Give(void* p, size_t index) {
    if (counts_[index] == MaxBlocksPerSize) {
      ::operator delete(p);
      return;
    }
    heads_[index] = new (p) FreeBlock{heads_[index]};
    ++counts_[index];
  }

  // False once this thread's lists are gone (blocks given back by later thread-exit code go to
  // the heap).
  static bool& alive() {
    static thread_local bool value = false;
    return value;
  }

 private:
  std::array<FreeBlock*, kSizes> heads_{};
  std::array<size_t, kSizes> counts_{};
};

inline ThreadLists& Lists() {
  static thread_local ThreadLists lists;
  return lists;
}

constexpr size_t IndexOf(size_t size) { return (size == 0 ? 0 : size - 1) / kStep; }

}  // namespace detail

// A block of at least `size` bytes, aligned for any ordinary object. Both ends are always
// inlined: the size is known where they are called, so the list is picked at compile time, and
// a decoded message calls each three times.
[[gnu::always_inline]] inline void* Allocate(size_t size) {
  if (!Recycles || size > MaxBlockSize) return ::operator new(size);
  return detail::Lists().Take(detail::IndexOf(size));
}

// Gives back a block from Allocate with the same `size`.
[[gnu::always_inline]] inline void Release(void* p, size_t size) noexcept {
  if (p == nullptr) return;
  if (!Recycles || size > MaxBlockSize || !detail::ThreadLists::alive()) {
    ::operator delete(p);
    return;
  }
  detail::Lists().Give(p, detail::IndexOf(size));
}

// A standard allocator over the pool, for std::allocate_shared: the object and its count come
// from one recycled block.
template <typename T>
class Allocator {
 public:
  using value_type = T;

  Allocator() = default;
  template <typename U>
  Allocator(const Allocator<U>&) noexcept {}  // NOLINT(google-explicit-constructor)

  T* allocate(size_t n) {
    static_assert(alignof(T) <= alignof(std::max_align_t), "the pool's blocks have the heap's alignment");
    return static_cast<T*>(Allocate(n * sizeof(T)));
  }
  void deallocate(T* p, size_t n) noexcept { Release(p, n * sizeof(T)); }

  template <typename U>
  bool operator==(const Allocator<U>&) const noexcept {
    return true;
  }
};

}  // namespace decode_pool
