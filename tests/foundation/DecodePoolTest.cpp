// The recycled blocks that decoded messages, observations and records are made in.

#include "foundation/codec/DecodePool.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <thread>
#include <vector>

namespace {

TEST(DecodePool, BlocksOfEverySizeAreWholeAlignedAndGivenBack) {
  for (const size_t size : {size_t{0}, size_t{1}, size_t{15}, size_t{16}, size_t{17}, size_t{100}, decode_pool::MaxBlockSize,
                            decode_pool::MaxBlockSize + 1, size_t{4096}}) {
    SCOPED_TRACE(size);
    std::vector<void*> blocks;
    for (int i = 0; i < 3; ++i) {
      void* p = decode_pool::Allocate(size);
      ASSERT_NE(p, nullptr);
      EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % alignof(std::max_align_t), 0u);
      std::memset(p, 0xA5, size);  // the whole block is writable
      for (void* other : blocks) EXPECT_NE(p, other) << "a block that is in use was handed out again";
      blocks.push_back(p);
    }
    for (void* p : blocks) decode_pool::Release(p, size);
  }
  decode_pool::Release(nullptr, 16);  // nothing to give back
}

TEST(DecodePool, AGivenBackBlockServesTheNextRequestOfItsSize) {
  if (!decode_pool::Recycles) GTEST_SKIP() << "sanitizer builds hand every block to the heap";
  void* first = decode_pool::Allocate(40);
  decode_pool::Release(first, 40);
  void* second = decode_pool::Allocate(48);  // the same 16-byte step
  EXPECT_EQ(second, first);
  void* bigger = decode_pool::Allocate(100);
  EXPECT_NE(bigger, first);
  decode_pool::Release(second, 48);
  decode_pool::Release(bigger, 100);
}

TEST(DecodePool, BlocksMoveBetweenThreadsAndAThreadsListsEmptyWhenItEnds) {
  struct Record {
    int values[10] = {};
  };
  std::vector<std::shared_ptr<Record>> made;
  for (int i = 0; i < 300; ++i) {  // more than one list keeps
    made.push_back(std::allocate_shared<Record>(decode_pool::Allocator<Record>()));
    made.back()->values[9] = i;
  }
  // Dropped on another thread: the blocks go to that thread's lists, which end with it.
  std::thread([&made] { made.clear(); }).join();
  EXPECT_TRUE(made.empty());
  // This thread's lists still serve.
  auto again = std::allocate_shared<Record>(decode_pool::Allocator<Record>());
  again->values[0] = 7;
  EXPECT_EQ(again->values[0], 7);
}

}  // namespace
