#pragma once
// The one binary encoding of the game protocol: fixed-width little-endian numbers, one-byte
// bools, and strings as a ushort UTF-8 byte count followed by the bytes. No tags, no padding.
//
// ReadBuffer never reads past the end of its bytes: such a read throws DecodeError, which the
// message and record readers catch at their boundary. Fixed-width reads throw before the
// position moves; ReadString throws after its count has been consumed. A failed read says
// "read of <count> bytes at offset <position> past the end of <total> bytes": counts and
// offsets only, never the bytes themselves, so the text is safe to log.

#include <bit>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

using ByteArray = std::vector<uint8_t>;

class DecodeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;

  // The same error with where it happened in front: "<place>: <text>" ("REPICK field 2: read
  // of 4 bytes ..."). An error that already names its place keeps it as it is: the innermost
  // reader that saw it knows the field best.
  DecodeError At(std::string_view place) const;
  bool HasPlace() const { return placed_; }

 private:
  bool placed_ = false;
};

class ReadBuffer {
 public:
  ReadBuffer(std::span<const uint8_t> bytes, int32_t offset) : bytes_(bytes), byteOffset_(offset) {}
  ReadBuffer(const ByteArray& bytes, int32_t offset) : ReadBuffer(std::span<const uint8_t>(bytes), offset) {}
  // The reader does not own its bytes: a temporary array would be gone before the first read.
  ReadBuffer(ByteArray&&, int32_t) = delete;

  std::span<const uint8_t> Bytes() const { return bytes_; }
  int32_t byteOffset() const { return byteOffset_; }
  // Bytes left from the position to the end (0 when the position is past the end).
  int32_t Remaining() const {
    return byteOffset_ >= 0 && static_cast<size_t>(byteOffset_) < bytes_.size()
               ? static_cast<int32_t>(bytes_.size() - static_cast<size_t>(byteOffset_))
               : 0;
  }

  uint8_t ReadByte() { return Fixed<uint8_t>(); }
  int8_t ReadSbyte() { return static_cast<int8_t>(Fixed<uint8_t>()); }
  bool ReadBool() { return Fixed<uint8_t>() != 0; }
  int16_t ReadShort() { return static_cast<int16_t>(Fixed<uint16_t>()); }
  uint16_t ReadUShort() { return Fixed<uint16_t>(); }
  int32_t ReadInt() { return static_cast<int32_t>(Fixed<uint32_t>()); }
  uint32_t ReadUint() { return Fixed<uint32_t>(); }
  int64_t ReadLong() { return static_cast<int64_t>(Fixed<uint64_t>()); }
  float ReadFloat() { return std::bit_cast<float>(Fixed<uint32_t>()); }
  ByteArray ReadBytes(int32_t count);
  // Moves past `count` bytes, checked as ReadBytes; returns true.
  bool Skip(int32_t count) {
    Require(count);
    byteOffset_ += count;
    return true;
  }
  // Decodes as UTF-8; invalid sequences become U+FFFD. The position always moves by the count.
  std::string ReadString();

 private:
  // The check is inline on every field; the text of the error is built out of line, so the
  // read that fits pays for one compare and a branch that is never taken.
  void Require(int64_t count) const {
    if (count < 0 || byteOffset_ < 0 || count > static_cast<int64_t>(bytes_.size()) - byteOffset_) [[unlikely]]
      ThrowPastEnd(count);
  }
  [[noreturn]] void ThrowPastEnd(int64_t count) const;
  template <typename U>
  U Fixed() {
    Require(sizeof(U));
    U v = 0;
    for (size_t i = 0; i < sizeof(U); ++i) v |= static_cast<U>(static_cast<U>(bytes_[static_cast<size_t>(byteOffset_) + i]) << (8 * i));
    byteOffset_ += static_cast<int32_t>(sizeof(U));
    return v;
  }

  std::span<const uint8_t> bytes_;
  int32_t byteOffset_;
};

// Little-endian writer appending to a caller-supplied byte stream.
class WriteBuffer {
 public:
  explicit WriteBuffer(ByteArray& stream) : out_(stream) {}

  void WriteBool(bool v) { out_.push_back(v ? 1 : 0); }
  void WriteByte(uint8_t v) { out_.push_back(v); }
  void WriteSbyte(int8_t v) { out_.push_back(static_cast<uint8_t>(v)); }
  void WriteShort(int16_t v) { Fixed(static_cast<uint16_t>(v)); }
  void WriteUShort(uint16_t v) { Fixed(v); }
  void WriteInt(int32_t v) { Fixed(static_cast<uint32_t>(v)); }
  void WriteUint(uint32_t v) { Fixed(v); }
  void WriteLong(int64_t v) { Fixed(static_cast<uint64_t>(v)); }
  void WriteFloat(float v);
  void WriteBytes(std::span<const uint8_t> bytes) { out_.insert(out_.end(), bytes.begin(), bytes.end()); }
  // The string form: ushort UTF-8 byte count, then the bytes; the empty text is 00 00.
  // Invalid UTF-8 is written as U+FFFD; a text over 65,535 bytes is cut on a character boundary.
  void Write(std::string_view text);
  void WriteString(std::string_view text) { Write(text); }

  // UTF-8 byte count of the text as Write puts it on the wire.
  static int32_t GetEncodedStringByteCount(std::string_view text);
  // Bytes Write(text) produces, count included.
  static int32_t GetStringHeaderLength(std::string_view text) { return 2 + GetEncodedStringByteCount(text); }

  ByteArray& Stream() { return out_; }
  size_t Size() const { return out_.size(); }

 private:
  template <typename U>
  void Fixed(U v) {
    for (size_t i = 0; i < sizeof(U); ++i) out_.push_back(static_cast<uint8_t>(v >> (8 * i)));
  }
  ByteArray& out_;
};
