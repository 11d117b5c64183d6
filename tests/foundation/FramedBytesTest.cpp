// Framed bytes read in place: the fast reads inside a read, and the checked way they fall back
// to outside one, past the frame's end, or when the position or the bytes were moved.

#include "foundation/codec/FramedBytes.h"

#include <gtest/gtest.h>

#include <functional>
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

// A run of fixed fields read with one check reads what the fields read one by one would, and
// fails the same way, at the field that runs out, with the fields before it counted.
TEST(FramedBytes, FieldsReadTogetherMatchFieldsReadOneByOne) {
  // int -2, sbyte -3, float 1.5, bool, short -4, ushort 0xBEEF, byte 9: 16 bytes, then 0xEE.
  const ByteArray bytes = {0xFE, 0xFF, 0xFF, 0xFF, 0xFD, 0x00, 0x00, 0xC0, 0x3F, 0x01,
                           0xFC, 0xFF, 0xEF, 0xBE, 0x09, 0xEE};
  TestFrame frame;
  frame.Bytes = Share(bytes);
  frame.BeginReadWithin(0, 15, 0);
  const auto [i, sb, f, b, sh, us, u8] = frame.ReadFields<int32_t, int8_t, float, bool, int16_t, uint16_t, uint8_t>();
  EXPECT_EQ(i, -2);
  EXPECT_EQ(sb, -3);
  EXPECT_EQ(f, 1.5f);
  EXPECT_TRUE(b);
  EXPECT_EQ(sh, -4);
  EXPECT_EQ(us, 0xBEEF);
  EXPECT_EQ(u8, 9);
  EXPECT_EQ(frame.byteOffset, 15);
  EXPECT_EQ(frame.FieldsRead(), 7);
  frame.EndRead();

  struct Outcome {
    std::string failure = "no failure";
    int32_t fields = 0;
    int32_t offset = 0;
  };
  const auto outcome = [&](int32_t begin, const std::function<void()>& read) {
    frame.BeginReadWithin(0, 15, begin);
    Outcome o;
    try {
      read();
    } catch (const DecodeError& error) {
      o.failure = error.what();
    }
    o.fields = frame.FieldsRead();
    o.offset = frame.byteOffset;
    frame.EndRead();
    return o;
  };
  // The frame is bytes [0, 15): from 8 on the float at 13 runs out, from 12 the int does, and a
  // position before the frame reads nothing.
  for (const int32_t begin : {0, 8, 11, 12, 15, -3}) {
    SCOPED_TRACE(begin);
    const Outcome together = outcome(begin, [&] { frame.ReadFields<int32_t, int8_t, float>(); });
    const Outcome oneByOne = outcome(begin, [&] {
      frame.ReadInt();
      frame.ReadSByte();
      frame.ReadFloat();
    });
    EXPECT_EQ(together.failure, oneByOne.failure);
    EXPECT_EQ(together.fields, oneByOne.fields);
    EXPECT_EQ(together.offset, oneByOne.offset);
    if (begin == 8) {
      EXPECT_EQ(together.failure, "read of 4 bytes at offset 13 past the end of 15 bytes");
    }
  }
}

}  // namespace
