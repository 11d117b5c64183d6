/*
 * Pins down two fixed-size rings: a generic one that overwrites its oldest value and is read by
 * position relative to the newest, and one of float samples that is written in blocks and drained
 * by its readers. The generic tests push a few values past a small capacity and compare single
 * reads with a walk from oldest to newest. The audio tests write with AddSample, consume with
 * Sample or SampleWithChannels, and check the length after each stage, since reading also removes.
 * The last test shares one audio buffer between a writing and a reading thread.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <thread>
#include <vector>

#include "foundation/containers/AudioBuffer.h"
#include "foundation/containers/SimpleBuffer.h"

namespace {

// Copies a walk into a vector, so order and count are checked in one comparison.
std::vector<std::string> Chronological(const SimpleBuffer<std::string>& ring) {
  std::vector<std::string> seen;
  ring.ChronologicalForEach([&](const std::string& value) { seen.push_back(value); });
  return seen;
}

TEST(SimpleBufferTest, KeepsTheLastValuesAndDropsTheOldest) {
  SimpleBuffer<std::string> ring(4);
  for (const char* value : {"a", "b", "c"}) ring.Push(value);
  EXPECT_EQ(ring.Length(), 3);
  EXPECT_EQ(ring.Capacity(), 4);
  EXPECT_EQ(ring.Newest(), "c");
  EXPECT_EQ(ring.Oldest(), "a");
  // Position 0 is the newest value and negative positions go back in time.
  EXPECT_EQ(ring.Get(0), "c");
  EXPECT_EQ(ring.Get(-1), "b");
  EXPECT_EQ(ring.Get(-2), "a");
  EXPECT_EQ(Chronological(ring), (std::vector<std::string>{"a", "b", "c"}));

  ring.Push("d");
  // With four slots, "d" takes slot 3 and "e" goes to slot 0 over "a", which makes slot 1 the
  // oldest.
  ring.Push("e");
  EXPECT_EQ(ring.Length(), 4);
  EXPECT_EQ(ring.Newest(), "e");
  EXPECT_EQ(ring.Oldest(), "b");
  EXPECT_EQ(ring.NewestIdx(), 0);  // wrapped to the first slot
  EXPECT_EQ(ring.OldestIdx(), 1);
  EXPECT_EQ(Chronological(ring), (std::vector<std::string>{"b", "c", "d", "e"}));
  // Positions wrap around the ring in both directions.
  EXPECT_EQ(ring.Get(-4), "e");
  // One step forward from the newest slot 0 is slot 1, which in a full ring holds the oldest
  // value.
  EXPECT_EQ(ring.Get(1), "b");
}

TEST(SimpleBufferTest, ClearForgetsTheCountButNotTheSlots) {
  SimpleBuffer<int> ring(3);
  ring.Push(7);
  ring.Push(8);
  ring.Clear();
  EXPECT_EQ(ring.Length(), 0);
  // The index goes back to -1, so the next Push lands in slot 0.
  EXPECT_EQ(ring.NewestIdx(), -1);
  EXPECT_TRUE(Chronological(SimpleBuffer<std::string>(3)).empty());
  EXPECT_THROW(ring.Newest(), std::out_of_range);
  // The oldest slot and nearby positions still read what the slots hold.
  EXPECT_EQ(ring.Oldest(), 7);
  // With the newest index at -1 and capacity 3, position 1 gives 1 - 1 + 3 = 3, which wraps to
  // slot 0, and position 2 gives slot 1.
  EXPECT_EQ(ring.Get(1), 7);
  EXPECT_EQ(ring.Get(2), 8);
  ring.Push(9);
  EXPECT_EQ(ring.NewestIdx(), 0);
  EXPECT_EQ(ring.Newest(), 9);
  EXPECT_EQ(ring.Length(), 1);
}

TEST(SimpleBufferTest, EmptyRingReadsDefaultsAndRefusesNewest) {
  SimpleBuffer<int> ring(4);
  EXPECT_THROW(ring.Newest(), std::out_of_range);
  EXPECT_EQ(ring.Oldest(), 0);
  // The sum position + (-1) + 4 runs from 0 to 7 here, so each position wraps to a slot, and
  // unwritten slots read as 0.
  for (int position = -3; position <= 4; ++position) EXPECT_EQ(ring.Get(position), 0) << position;
  EXPECT_THROW(ring.Get(-4), std::out_of_range);  // -4 + (-1) + 4 is negative
  // One push moves the newest index from -1 to 0, so the lowest readable position moves from -3 to
  // -4: -4 + 0 + 4 is 0, while -5 gives -1.
  ring.Push(1);
  EXPECT_EQ(ring.Get(-4), 1);
  EXPECT_THROW(ring.Get(-5), std::out_of_range);
  EXPECT_THROW(ring.Get(-8), std::out_of_range);  // refused even though -4 is a multiple of 4
  EXPECT_THROW(ring.Get(INT32_MIN), std::out_of_range);
  // INT32_MAX plus the capacity does not fit in 32 bits. A sum that wrapped to a negative number
  // would be refused like the positions above.
  EXPECT_NO_THROW(ring.Get(INT32_MAX));
}

TEST(SimpleBufferTest, CapacityZeroHoldsNothingAndNegativeIsRefused) {
  SimpleBuffer<int> ring(0);
  // Without slots both writing and reading throw out_of_range, while a negative capacity already
  // fails in the constructor with another exception type.
  EXPECT_THROW(ring.Push(1), std::out_of_range);
  EXPECT_THROW(ring.Get(0), std::out_of_range);
  EXPECT_EQ(ring.Length(), 0);
  EXPECT_THROW(SimpleBuffer<int>(-1), std::invalid_argument);
}

TEST(SimpleBufferTest, ForEachReadsTheLengthBeforeEachCall) {
  SimpleBuffer<int> ring(4);
  for (int value : {1, 2, 3}) ring.Push(value);
  std::vector<int> seen;
  ring.ChronologicalForEach([&](int value) {
    seen.push_back(value);
    // Clearing inside the callback drops the length to 0, so the walk must end after the first
    // value. A length read once before the loop would lead to a second call.
    const_cast<SimpleBuffer<int>&>(ring).Clear();
  });
  EXPECT_EQ(seen, (std::vector<int>{1}));
}

// Gives a braced list a concrete type. The temporary vector lives to the end of the full
// expression, so it outlasts the AddSample call it is passed to.
std::vector<float> Samples(std::initializer_list<float> values) { return values; }

TEST(AudioBufferTest, ConsumesTheNewestFullRingOldestFirst) {
  AudioBuffer buffer(8);
  buffer.AddSample(Samples({1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(buffer.length(), 6);
  // Six plus four samples exceed the eight slots by two, so 1 and 2 are overwritten and reading
  // starts at 3.
  buffer.AddSample(Samples({7, 8, 9, 10}));
  EXPECT_EQ(buffer.length(), 8);
  std::array<float, 8> out{};
  buffer.Sample(out);
  EXPECT_EQ(out, (std::array<float, 8>{3, 4, 5, 6, 7, 8, 9, 10}));
  EXPECT_EQ(buffer.length(), 0);
}

TEST(AudioBufferTest, SampleFillsWhatIsThereAndZeroesTheRest) {
  AudioBuffer buffer(8);
  buffer.AddSample(Samples({1, 2, 3}));
  std::array<float, 5> out;
  // The array starts non-zero so that the zeros in its tail can only come from Sample.
  out.fill(9);
  buffer.Sample(out);
  EXPECT_EQ(out, (std::array<float, 5>{1, 2, 3, 0, 0}));
  EXPECT_EQ(buffer.length(), 0);
  buffer.Sample(out);  // nothing left: all zeros
  EXPECT_EQ(out, (std::array<float, 5>{}));
}

TEST(AudioBufferTest, PartialConsumptionAcrossTheEndOfTheRing) {
  AudioBuffer buffer(4);
  buffer.AddSample(Samples({1, 2, 3}));
  std::array<float, 2> two{};
  buffer.Sample(two);
  EXPECT_EQ(two, (std::array<float, 2>{1, 2}));
  // One unread sample and three new ones fill the ring exactly, so nothing is lost and the next
  // read crosses its end.
  buffer.AddSample(Samples({4, 5, 6}));  // wraps: slots 3, 0, 1
  EXPECT_EQ(buffer.length(), 4);
  std::array<float, 4> rest{};
  buffer.Sample(rest);
  EXPECT_EQ(rest, (std::array<float, 4>{3, 4, 5, 6}));
}

TEST(AudioBufferTest, OversizedWriteIsRefusedBeforeAnythingChanges) {
  AudioBuffer buffer(4);
  buffer.AddSample(Samples({1, 2}));
  // Caught by hand instead of with EXPECT_THROW because the message text is checked too.
  try {
    buffer.AddSample(Samples({1, 2, 3, 4, 5}));
    ADD_FAILURE() << "oversized write accepted";
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "Can't add more bytes to an AudioBuffer than the total buffer size");
  }
  EXPECT_EQ(buffer.length(), 2);
  std::array<float, 2> out{};
  buffer.Sample(out);  // the lock was released: this does not hang
  EXPECT_EQ(out, (std::array<float, 2>{1, 2}));
}

TEST(AudioBufferTest, SizeZeroAcceptsOnlyEmptyWrites) {
  AudioBuffer buffer(0);
  // An empty write does not exceed a size of 0, so it passes the check that refuses a single
  // sample.
  EXPECT_NO_THROW(buffer.AddSample({}));
  EXPECT_THROW(buffer.AddSample(Samples({1})), std::invalid_argument);
  std::array<float, 2> out{5, 5};
  buffer.Sample(out);
  EXPECT_EQ(out, (std::array<float, 2>{0, 0}));
  buffer.SampleWithChannels(out, 2, 1.0f);
  EXPECT_EQ(buffer.length(), 0);
  EXPECT_THROW(AudioBuffer(-1), std::invalid_argument);
}

TEST(AudioBufferTest, SampleWithChannelsMixesEachSampleIntoEveryChannelOfItsFrame) {
  AudioBuffer buffer(8);
  buffer.AddSample(Samples({0.5f}));
  std::array<float, 4> out{0.1f, 0.2f, 0.3f, 0.4f};
  buffer.SampleWithChannels(out, 2, 1.0f);
  // The one sample is added to both channels of the first frame: 0.1 + 0.5 and 0.2 + 0.5. Unlike
  // Sample, this call leaves the frames it has no sample for as they were.
  EXPECT_FLOAT_EQ(out[0], 0.6f);
  EXPECT_FLOAT_EQ(out[1], 0.7f);
  EXPECT_FLOAT_EQ(out[2], 0.3f);
  EXPECT_FLOAT_EQ(out[3], 0.4f);
  EXPECT_EQ(buffer.length(), 0);
}

TEST(AudioBufferTest, SampleWithChannelsTakesWholeFramesAndScales) {
  AudioBuffer buffer(4);
  buffer.AddSample(Samples({1, 2, 3}));
  buffer.AddSample(Samples({4, 5}));  // wraps; 2..5 unconsumed
  std::array<float, 5> out{};        // room for two whole frames of two channels
  buffer.SampleWithChannels(out, 2, 0.5f);
  // Five floats hold two whole frames of two channels, so only samples 2 and 3 are taken. Scaled
  // by 0.5 they give 1 and 1.5, and the fifth float stays untouched.
  EXPECT_EQ(out, (std::array<float, 5>{1, 1, 1.5f, 1.5f, 0}));
  EXPECT_EQ(buffer.length(), 2);
  std::array<float, 2> rest{};
  buffer.Sample(rest);
  EXPECT_EQ(rest, (std::array<float, 2>{4, 5}));
}

TEST(AudioBufferTest, SampleWithChannelsLeavesTheArrayAloneWhenNothingCanBeMixed) {
  AudioBuffer buffer(4);
  std::array<float, 2> out{0.25f, 0.5f};
  buffer.SampleWithChannels(out, 2, 1.0f);  // empty buffer
  EXPECT_EQ(out, (std::array<float, 2>{0.25f, 0.5f}));
  buffer.AddSample(Samples({1}));
  // Zero, negative or too many channels for the array must return without consuming, so the single
  // sample is still counted at the end.
  buffer.SampleWithChannels(out, 0, 1.0f);
  buffer.SampleWithChannels(out, -2, 1.0f);
  buffer.SampleWithChannels(out, 3, 1.0f);  // no whole frame fits
  EXPECT_EQ(out, (std::array<float, 2>{0.25f, 0.5f}));
  EXPECT_EQ(buffer.length(), 1);
}

// A writer and a consumer on two threads: every sample read is one that was written, in order.
TEST(AudioBufferTest, WriterAndConsumerOnTwoThreadsKeepOrder) {
  // The writer sends 32000 samples through 256 slots, so a slow consumer may miss overwritten
  // ones. The test therefore asks for rising values, not for consecutive ones.
  AudioBuffer buffer(256);
  constexpr int kBlocks = 2000;
  std::thread writer([&] {
    std::array<float, 16> block{};
    for (int b = 0; b < kBlocks; ++b) {
      // Samples run from 1 to 32000, all exact in a float. None is 0, so the consumer can take 0
      // as the start of the unfilled tail.
      for (size_t i = 0; i < block.size(); ++i) block[i] = static_cast<float>(b * 16 + static_cast<int>(i) + 1);
      buffer.AddSample(block);
    }
  });
  float previous = 0;
  bool ordered = true;
  std::array<float, 32> out{};
  while (true) {
    buffer.Sample(out);
    for (float value : out) {
      if (value == 0) break;
      if (value <= previous) ordered = false;
      previous = value;
    }
    // The final sample has no later write that could overwrite it, so the consumer gets to see it
    // and the loop can end.
    if (previous == static_cast<float>(kBlocks * 16)) break;
  }
  writer.join();
  EXPECT_TRUE(ordered);
}

}  // namespace
