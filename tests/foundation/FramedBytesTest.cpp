// Framed bytes read in place: the fast reads inside a read, and the checked way they fall back
// to outside one, past the frame's end, or when the position or the bytes were moved.

#include "foundation/codec/FramedBytes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// A frame that opens and closes its reads for the test.
class TestFrame : public FramedBytes {
 public:
  using FramedBytes::BeginRead;
  using FramedBytes::BeginReadWithin;
  using FramedBytes::EndRead;
};

SharedBytes Share(ByteArray bytes) { return std::make_shared<const ByteArray>(std::move(bytes)); }

// 0xAA, then the frame [1, 12): int 0x04030201, ushort 0x0605, byte 7, string "hi"; then 0xEE.
ByteArray FrameInside() { return {0xAA, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x02, 0x00, 'h', 'i', 0xEE}; }

std::string FailureOf(TestFrame& frame, uint32_t (*read)(TestFrame&)) {
  try {
    read(frame);
  } catch (const DecodeError& error) {
    return error.what();
  }
  return "no failure";
}

TEST(FramedBytes, ReadsInPlaceAndFollowsEveryFieldWithTheOffset) {
  TestFrame frame;
  frame.Bytes = Share(FrameInside());
  frame.BeginReadWithin(1, 12, 1);
  EXPECT_EQ(frame.ReadInt(), 0x04030201);
  EXPECT_EQ(frame.byteOffset, 5);
  EXPECT_EQ(frame.ReadUShort(), 0x0605);
  EXPECT_EQ(frame.ReadByte(), 7);
  EXPECT_EQ(frame.ReadString(), "hi");
  EXPECT_EQ(frame.byteOffset, 12);
  EXPECT_EQ(frame.FieldsRead(), 4);

  // The frame ends before the 0xEE: a read there fails with offsets from the frame's start, and
  // leaves the position where it was.
  EXPECT_EQ(FailureOf(frame, [](TestFrame& f) -> uint32_t { return f.ReadByte(); }),
            "read of 1 bytes at offset 11 past the end of 11 bytes");
  EXPECT_EQ(frame.byteOffset, 12);
  EXPECT_EQ(frame.FieldsRead(), 4);
  frame.EndRead();
  EXPECT_EQ(frame.byteOffset, 12) << "the position stays readable after the read";
}

TEST(FramedBytes, ReadsOutsideAReadGoTheCheckedWayOverAllTheBytes) {
  TestFrame frame;
  frame.Bytes = Share(FrameInside());
  frame.byteOffset = 12;  // no read begun: the whole array counts
  EXPECT_EQ(frame.ReadByte(), 0xEE);
  EXPECT_EQ(frame.byteOffset, 13);
  EXPECT_EQ(FailureOf(frame, [](TestFrame& f) -> uint32_t { return f.ReadByte(); }),
            "read of 1 bytes at offset 13 past the end of 13 bytes");

  TestFrame empty;  // no bytes at all
  EXPECT_EQ(FailureOf(empty, [](TestFrame& f) -> uint32_t { return f.ReadInt(); }),
            "read of 4 bytes at offset 0 past the end of 0 bytes");
  empty.BeginRead(0);
  EXPECT_EQ(FailureOf(empty, [](TestFrame& f) -> uint32_t { return f.ReadShort(); }),
            "read of 2 bytes at offset 0 past the end of 0 bytes");
}

TEST(FramedBytes, APositionMovedOutOfTheFrameNeverReadsOutsideIt) {
  TestFrame frame;
  frame.Bytes = Share(FrameInside());
  frame.BeginReadWithin(1, 12, 1);
  ReadBuffer reader = frame.CreateReadBuffer();
  reader.Skip(4);
  frame.AdvanceTo(reader);
  EXPECT_EQ(frame.ReadUShort(), 0x0605) << "a position handed back inside the frame is read from";

  frame.BeginReadWithin(1, 12, 0);  // one byte before the frame
  EXPECT_EQ(FailureOf(frame, [](TestFrame& f) -> uint32_t { return f.ReadByte(); }),
            "read of 1 bytes at offset -1 past the end of 11 bytes");
  frame.BeginReadWithin(1, 12, 20);  // past the end of the bytes
  EXPECT_EQ(FailureOf(frame, [](TestFrame& f) -> uint32_t { return f.ReadByte(); }),
            "read of 1 bytes at offset 19 past the end of 11 bytes");
}

TEST(FramedBytes, SkipsAreCheckedAndCountedLikeReads) {
  TestFrame frame;
  frame.Bytes = Share(FrameInside());
  frame.BeginReadWithin(1, 12, 1);
  EXPECT_EQ(frame.SkipBytes(4), 1) << "a skip returns where the skipped bytes begin";
  EXPECT_EQ(frame.ReadUShort(), 0x0605);
  EXPECT_EQ(frame.FieldsRead(), 2);
  EXPECT_EQ(FailureOf(frame, [](TestFrame& f) -> uint32_t { return static_cast<uint32_t>(f.SkipBytes(-1)); }),
            "read of -1 bytes at offset 6 of 11 bytes: a negative count");
  EXPECT_EQ(FailureOf(frame, [](TestFrame& f) -> uint32_t { return static_cast<uint32_t>(f.SkipBytes(6)); }),
            "read of 6 bytes at offset 6 past the end of 11 bytes");
  EXPECT_EQ(frame.SkipBytes(5), 7);
  EXPECT_EQ(frame.byteOffset, 12);
  frame.EndRead();
}

TEST(FramedBytes, BytesReplacedDuringAReadAreReadTheCheckedWay) {
  TestFrame frame;
  frame.Bytes = Share(FrameInside());
  frame.BeginRead(1);
  EXPECT_EQ(frame.ReadByte(), 0x01);
  // Against the rule, other bytes arrive mid-read: nothing is read from the old array.
  frame.Bytes = Share({0x10, 0x20, 0x30});
  EXPECT_EQ(frame.ReadByte(), 0x30);
  EXPECT_EQ(FailureOf(frame, [](TestFrame& f) -> uint32_t { return f.ReadByte(); }),
            "read of 1 bytes at offset 3 past the end of 3 bytes");
  frame.EndRead();
}

}  // namespace
