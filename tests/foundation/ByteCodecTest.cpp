/*
 * Pins the wire codec to literal bytes in both directions. Writers append to a byte array that is
 * compared as hex text, while readers walk a fixed array from a given offset, so a mistake made
 * alike in writing and reading cannot cancel out. The failure tests fix what a reader looks like
 * after a DecodeError: a refused read leaves the offset where that read began, except that a
 * string's length prefix stays consumed. Error texts and the handling of invalid UTF-8 are
 * compared exactly, so changing either means changing these tests.
 */
#include "foundation/codec/ByteCodec.h"

#include <gtest/gtest.h>

#include <functional>

#include "tests/support/Bytes.h"

using testsupport::Hex;
using testsupport::ToHex;

namespace {

// The buffer writes into `out`, and the result is taken from `out` itself. A fresh array for each
// call means the hex holds that one write and nothing before it.
std::string Written(const std::function<void(WriteBuffer&)>& write) {
  ByteArray out;
  WriteBuffer w(out);
  write(w);
  return ToHex(out);
}

TEST(ByteCodec, WritesEveryKindLittleEndian) {
  struct Case {
    const char* name;
    std::function<void(WriteBuffer&)> write;
    const char* hex;
  };
  // A string is a two-byte little-endian count followed by its UTF-8 bytes. The count is of bytes,
  // not characters: e-acute is one character but gives 02 00. Replacement happens before counting,
  // so the single bad byte FF becomes EF BF BD with a count of 3.
  const std::vector<Case> cases = {
      {"bool true", [](WriteBuffer& w) { w.WriteBool(true); }, "01"},
      {"bool false", [](WriteBuffer& w) { w.WriteBool(false); }, "00"},
      {"byte", [](WriteBuffer& w) { w.WriteByte(0xFF); }, "FF"},
      {"sbyte", [](WriteBuffer& w) { w.WriteSbyte(-1); }, "FF"},
      {"short", [](WriteBuffer& w) { w.WriteShort(-2); }, "FE FF"},
      {"ushort", [](WriteBuffer& w) { w.WriteUShort(0x1234); }, "34 12"},
      {"int", [](WriteBuffer& w) { w.WriteInt(-1); }, "FF FF FF FF"},
      {"uint", [](WriteBuffer& w) { w.WriteUint(0x01020304); }, "04 03 02 01"},
      {"long", [](WriteBuffer& w) { w.WriteLong(0x0102030405060708); }, "08 07 06 05 04 03 02 01"},
      {"float", [](WriteBuffer& w) { w.WriteFloat(1.0f); }, "00 00 80 3F"},
      {"raw", [](WriteBuffer& w) { w.WriteBytes(Hex("0A 0B")); }, "0A 0B"},
      {"string abc", [](WriteBuffer& w) { w.Write("abc"); }, "03 00 61 62 63"},
      {"string e-acute", [](WriteBuffer& w) { w.Write("\xC3\xA9"); }, "02 00 C3 A9"},
      {"empty string", [](WriteBuffer& w) { w.Write(""); }, "00 00"},
      {"invalid utf-8 becomes U+FFFD", [](WriteBuffer& w) { w.Write("\xFF"); }, "03 00 EF BF BD"},
  };
  for (const auto& c : cases) EXPECT_EQ(Written(c.write), c.hex) << c.name;
}

TEST(ByteCodec, StringSizesMatchWhatIsWritten) {
  // Despite its name, this is the size of the whole written string: 2 bytes of count plus 3 of
  // text make 5.
  EXPECT_EQ(WriteBuffer::GetStringHeaderLength("abc"), 5);
  EXPECT_EQ(WriteBuffer::GetEncodedStringByteCount("\xC3\xA9"), 2);
  EXPECT_EQ(WriteBuffer::GetStringHeaderLength("\xC3\xA9"), 4);
  EXPECT_EQ(WriteBuffer::GetStringHeaderLength(""), 2);
  // The space after \xFE also ends the escape, since b, a and d would otherwise be read as hex
  // digits.
  for (std::string text : {std::string("abc"), std::string("\xF0\x9F\x98\x80 x"), std::string("\xFF\xFE bad"),
                           std::string(70000, 'a')}) {
    ByteArray out;
    WriteBuffer w(out);
    w.Write(text);
    EXPECT_EQ(static_cast<int32_t>(out.size()), WriteBuffer::GetStringHeaderLength(text));
  }
}

TEST(ByteCodec, ReadsEveryKind) {
  // The reads below must follow this layout, as one offset runs through it: 1+1+1+1 bytes, two
  // shorts, two ints, a float, a string of 2+3 bytes and an empty string of 2, which makes 27.
  const ByteArray bytes = Hex("01 02 FF FF FE FF 34 12 FF FF FF FF 04 03 02 01 00 00 80 3F 03 00 61 62 63 00 00");
  ReadBuffer r(bytes, 0);
  EXPECT_TRUE(r.ReadBool());
  EXPECT_TRUE(r.ReadBool());  // any non-zero byte is true
  EXPECT_EQ(r.ReadByte(), 255);
  EXPECT_EQ(r.ReadSbyte(), -1);
  EXPECT_EQ(r.ReadShort(), -2);
  EXPECT_EQ(r.ReadUShort(), 0x1234);
  EXPECT_EQ(r.ReadInt(), -1);
  EXPECT_EQ(r.ReadUint(), 0x01020304u);
  EXPECT_EQ(r.ReadFloat(), 1.0f);
  EXPECT_EQ(r.ReadString(), "abc");
  EXPECT_EQ(r.ReadString(), "");
  EXPECT_EQ(r.byteOffset(), static_cast<int32_t>(bytes.size()));
}

TEST(ByteCodec, FixedWidthReadPastEndThrowsAndKeepsPosition) {
  const ByteArray bytes = Hex("00 01 02 03");
  struct Case {
    const char* name;
    std::function<void(ReadBuffer&)> read;
  };
  const std::vector<Case> cases = {
      {"byte", [](ReadBuffer& r) { r.ReadByte(); }},     {"sbyte", [](ReadBuffer& r) { r.ReadSbyte(); }},
      {"bool", [](ReadBuffer& r) { r.ReadBool(); }},     {"short", [](ReadBuffer& r) { r.ReadShort(); }},
      {"ushort", [](ReadBuffer& r) { r.ReadUShort(); }}, {"int", [](ReadBuffer& r) { r.ReadInt(); }},
      {"uint", [](ReadBuffer& r) { r.ReadUint(); }},     {"float", [](ReadBuffer& r) { r.ReadFloat(); }},
      {"long", [](ReadBuffer& r) { r.ReadLong(); }},
  };
  for (const auto& c : cases) {
    // An offset equal to the size is a valid place for a reader to stand; the failure comes from
    // the read.
    ReadBuffer r(bytes, 4);  // nothing left
    EXPECT_THROW(c.read(r), DecodeError) << c.name;
    EXPECT_EQ(r.byteOffset(), 4) << c.name;
  }
  // Three bytes are left for a four-byte int. The read takes all or nothing, so the offset stays
  // at 1 rather than moving to the end.
  ReadBuffer three(bytes, 1);
  EXPECT_THROW(three.ReadInt(), DecodeError);
  EXPECT_EQ(three.byteOffset(), 1);
}

TEST(ByteCodec, ByteAndStringCountsPastEndThrow) {
  // The first two bytes are a count of 10, but just four bytes follow.
  const ByteArray bytes = Hex("0A 00 61 62 63 64");
  ReadBuffer r(bytes, 0);
  EXPECT_THROW(r.ReadString(), DecodeError);
  EXPECT_EQ(r.byteOffset(), 2);  // the count was consumed

  // Refused counts leave this reader usable, so the later calls go on from offset 0. Zero bytes is
  // a legal read, and 6 is the exact upper bound.
  ReadBuffer b(bytes, 0);
  EXPECT_THROW(b.ReadBytes(7), DecodeError);
  EXPECT_THROW(b.ReadBytes(-1), DecodeError);
  EXPECT_EQ(b.byteOffset(), 0);
  EXPECT_TRUE(b.ReadBytes(0).empty());
  EXPECT_EQ(b.ReadBytes(6), bytes);

  // The constructor accepts a negative offset; the first read refuses it.
  ReadBuffer negative(bytes, -3);
  EXPECT_THROW(negative.ReadByte(), DecodeError);
}

// The texts name counts and offsets only, so a reader may log them.
TEST(ByteCodec, DecodeErrorsSayTheSizeTheOffsetAndTheTotal) {
  const ByteArray bytes = Hex("0A 00 61 62 63");
  // Each call gets a reader of its own, so the cases don't share an offset. A read that fails to
  // throw shows up as "no error" in the comparison.
  const auto what = [&](int32_t offset, const std::function<void(ReadBuffer&)>& read) {
    ReadBuffer r(bytes, offset);
    try {
      read(r);
    } catch (const DecodeError& e) {
      return std::string(e.what());
    }
    return std::string("no error");
  };
  EXPECT_EQ(what(2, [](ReadBuffer& r) { r.ReadInt(); }), "read of 4 bytes at offset 2 past the end of 5 bytes");
  // The reported offset is 2, not 0, because the error comes from reading the text after its
  // count.
  EXPECT_EQ(what(0, [](ReadBuffer& r) { r.ReadString(); }), "read of 10 bytes at offset 2 past the end of 5 bytes");
  EXPECT_EQ(what(1, [](ReadBuffer& r) { r.ReadBytes(-2); }), "read of -2 bytes at offset 1 of 5 bytes: a negative count");
  EXPECT_EQ(what(-3, [](ReadBuffer& r) { r.ReadByte(); }), "read of 1 bytes at offset -3 past the end of 5 bytes");

  // Placing an error puts where in front, once: the innermost place stays.
  const DecodeError placed = DecodeError("read of 1 bytes").At("KILL field 3");
  EXPECT_STREQ(placed.what(), "KILL field 3: read of 1 bytes");
  EXPECT_TRUE(placed.HasPlace());
  EXPECT_STREQ(placed.At("OBSERVATION field 4").what(), "KILL field 3: read of 1 bytes");
  EXPECT_FALSE(DecodeError("plain").HasPlace());
}

TEST(ByteCodec, InvalidUtf8DecodesToReplacementAndMovesByFullCount) {
  // The count of 3 covers 61 FF 62, and 07 is the next value. The reader must move by the 2+3
  // bytes on the wire; moving by the decoded text, which has grown to 5 bytes, would land on 7.
  const ByteArray bytes = Hex("03 00 61 FF 62 07");
  ReadBuffer r(bytes, 0);
  // The literal is split because b is a hex digit and would be taken into the \xBD escape.
  EXPECT_EQ(r.ReadString(), "a\xEF\xBF\xBD" "b");
  EXPECT_EQ(r.byteOffset(), 5);
  EXPECT_EQ(r.ReadByte(), 7);
}

TEST(ByteCodec, ReadersOverOneArrayAreIndependent) {
  const ByteArray bytes = Hex("01 02 03 04");
  // The reads alternate between the two readers to show that neither moves the other's offset.
  ReadBuffer a(bytes, 0), b(bytes, 2);
  EXPECT_EQ(a.ReadByte(), 1);
  EXPECT_EQ(b.ReadByte(), 3);
  EXPECT_EQ(a.ReadByte(), 2);
  ReadBuffer again(bytes, 0);
  EXPECT_EQ(again.ReadUShort(), 0x0201);
}

}  // namespace
