#pragma once
// What every frame that is read in place holds: the received bytes (shared with whoever
// received them, never copied), the read position into them, and the read helpers that take
// one value at the position and move past it. Game messages and observations are framed
// bytes; a record inside a frame reads through its own ReadBuffer (CreateReadBuffer) and
// hands the position back (AdvanceTo).
//
// The helpers throw DecodeError on a read past the end, as ReadBuffer does; ReadString, like
// the codec, has consumed the count when its bytes run out. Every helper that succeeds, and
// every AdvanceTo, counts as one field of the frame, so the frame's reader can say which
// field failed (PlaceAtNextField): "<frame> field <n>: <what failed>".

#include <algorithm>
#include <bit>
#include <cstring>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>

#include "foundation/codec/ByteCodec.h"

using SharedBytes = std::shared_ptr<const ByteArray>;

class FramedBytes {
 public:
  // The bytes last read from (shared with the caller) or last written.
  SharedBytes Bytes;
  // Read position into Bytes while a body is read.
  int32_t byteOffset = 0;

  // A reader over Bytes at byteOffset (over no bytes when there are none), for a record that
  // reads itself; take its position back with AdvanceTo afterwards. A frame read in place
  // inside larger bytes (BeginReadWithin) reads as if it had been cut out: the reader sees the
  // frame's bytes alone, so a failed read names offsets from the frame's start.
  ReadBuffer CreateReadBuffer() const { return ReadBuffer(Frame(), byteOffset - frameBegin_); }
  void AdvanceTo(const ReadBuffer& reader) {
    byteOffset = reader.byteOffset() + frameBegin_;
    ++fieldsRead_;
  }

  // The helpers are inline: a message body is a handful of these, and each is one bounds check.
  uint8_t ReadByte() { return Fixed<uint8_t>(); }
  int8_t ReadSByte() { return static_cast<int8_t>(Fixed<uint8_t>()); }
  bool ReadBool() { return Fixed<uint8_t>() != 0; }
  int16_t ReadShort() { return static_cast<int16_t>(Fixed<uint16_t>()); }
  uint16_t ReadUShort() { return Fixed<uint16_t>(); }
  int32_t ReadInt() { return static_cast<int32_t>(Fixed<uint32_t>()); }
  uint32_t ReadUint() { return Fixed<uint32_t>(); }
  float ReadFloat() { return std::bit_cast<float>(Fixed<uint32_t>()); }
  ByteArray ReadBytes(int32_t count) { return ReadWith([count](ReadBuffer& r) { return r.ReadBytes(count); }); }
  // Moves past `count` bytes, checked and counted as ReadBytes, and returns where they begin:
  // for a nested frame that is then read in place instead of copied out.
  int32_t SkipBytes(int32_t count) {
    const int32_t at = byteOffset;
    const int64_t inFrame = static_cast<int64_t>(byteOffset) - frameBegin_;
    if (count < 0 || inFrame < 0 || count > static_cast<int64_t>(Frame().size()) - inFrame) [[unlikely]]
      ReadWith([count](ReadBuffer& r) { return r.Skip(count); });  // throws with the codec's text
    byteOffset += count;
    ++fieldsRead_;
    return at;
  }
  std::string ReadString() { return ReadWith([](ReadBuffer& r) { return r.ReadString(); }); }

  // Several fixed-width fields in a row (bool, int8_t, uint8_t, int16_t, uint16_t, int32_t,
  // uint32_t, float), with one bounds check for all of them, each counted as a field:
  //   const auto [guid, zone, x] = ReadFields<int32_t, int8_t, float>();
  // Short of room for all, they are read one by one, so the error names the field that ran out.
  template <typename... T>
  std::tuple<T...> ReadFields() {
    constexpr size_t total = (sizeof(T) + ...);
    const std::span<const uint8_t> frame = Frame();
    const uint64_t at = static_cast<uint64_t>(static_cast<int64_t>(byteOffset) - frameBegin_);
    if (frame.size() < total || at > frame.size() - total) [[unlikely]]
      return std::tuple<T...>{ReadOne<T>()...};  // braces: read left to right
    const uint8_t* bytes = frame.data() + at;
    size_t offset = 0;
    // Braces again: the fields are decoded in order, each at the offset the one before left.
    std::tuple<T...> values{Decode<T>(bytes, offset)...};
    byteOffset += static_cast<int32_t>(total);
    fieldsRead_ += static_cast<int32_t>(sizeof...(T));
    return values;
  }

  // Fields read since the read began.
  int32_t FieldsRead() const { return fieldsRead_; }

 protected:
  FramedBytes() = default;
  FramedBytes(const FramedBytes&) = default;
  FramedBytes& operator=(const FramedBytes&) = default;
  ~FramedBytes() = default;

  // Starts reading at `offset`: the position moves there and the field count starts again.
  void BeginRead(int32_t offset) { BeginReadWithin(0, -1, offset); }
  // The same for a frame that takes the bytes [begin, end) of Bytes (end -1: to their end),
  // read in place as if it had been cut out; `offset` is a position in Bytes.
  void BeginReadWithin(int32_t begin, int32_t end, int32_t offset) {
    frameBegin_ = begin < 0 ? 0 : begin;
    frameEnd_ = end;
    byteOffset = offset;
    fieldsRead_ = 0;
    frame_ = FrameOf(Bytes.get());
    frameOf_ = Bytes.get();
  }
  // Ends the read that BeginRead began. Between the two, Bytes must not be given other bytes:
  // the frame's bounds are worked out once, at the beginning, not for every field.
  void EndRead() {
    frameOf_ = nullptr;
    frame_ = {};
  }
  struct ReadScope {
    FramedBytes& frame;
    ~ReadScope() { frame.EndRead(); }
  };
  // `error`, met while reading the field after the last one counted, placed as
  // "<frame> field <n>" (an error that names its place already keeps it).
  DecodeError PlaceAtNextField(std::string_view frame, const DecodeError& error) const;

 private:
  // A fixed-width little-endian value: one bounds check, one load. A read past the end goes the
  // codec's way, which throws with its text (and, like it, before the position moves).
  template <typename U>
  U Fixed() {
    const std::span<const uint8_t> frame = Frame();
    // Unsigned compares: a position before the frame wraps to a huge number and fails as one
    // past its end does.
    const uint64_t at = static_cast<uint64_t>(static_cast<int64_t>(byteOffset) - frameBegin_);
    if (frame.size() < sizeof(U) || at > frame.size() - sizeof(U)) [[unlikely]]
      return ReadWith([](ReadBuffer& r) -> U {
        if constexpr (sizeof(U) == 1) return r.ReadByte();
        else if constexpr (sizeof(U) == 2) return r.ReadUShort();
        else return r.ReadUint();
      });
    static_assert(std::is_unsigned_v<U> && sizeof(U) <= 4);
    const uint8_t* bytes = frame.data() + at;
    U value = 0;
    if constexpr (std::endian::native == std::endian::little) {
      std::memcpy(&value, bytes, sizeof(U));
    } else {
      for (size_t i = 0; i < sizeof(U); ++i) value |= static_cast<U>(static_cast<U>(bytes[i]) << (8 * i));
    }
    byteOffset += static_cast<int32_t>(sizeof(U));
    ++fieldsRead_;
    return value;
  }

  // The unsigned type of a field's width, and the field read or decoded as its own type.
  template <typename T>
  using WireOf = std::conditional_t<sizeof(T) == 1, uint8_t, std::conditional_t<sizeof(T) == 2, uint16_t, uint32_t>>;
  template <typename T>
  static T FromWire(WireOf<T> wire) {
    static_assert(std::is_arithmetic_v<T> && sizeof(T) <= 4, "fixed-width fields only");
    if constexpr (std::is_same_v<T, bool>) return wire != 0;
    else if constexpr (std::is_floating_point_v<T>) return std::bit_cast<T>(wire);
    else return static_cast<T>(wire);
  }
  template <typename T>
  T ReadOne() { return FromWire<T>(Fixed<WireOf<T>>()); }
  template <typename T>
  static T Decode(const uint8_t* bytes, size_t& offset) {
    WireOf<T> wire = 0;
    if constexpr (std::endian::native == std::endian::little) {
      std::memcpy(&wire, bytes + offset, sizeof wire);
    } else {
      for (size_t i = 0; i < sizeof wire; ++i)
        wire |= static_cast<WireOf<T>>(static_cast<WireOf<T>>(bytes[offset + i]) << (8 * i));
    }
    offset += sizeof wire;
    return FromWire<T>(wire);
  }

  template <typename F>
  std::invoke_result_t<F&, ReadBuffer&> ReadWith(F&& read) {
    ReadBuffer reader = CreateReadBuffer();
    // The position follows the reader also when the read throws: a string whose bytes run out
    // has consumed its count, as in the codec.
    struct Sync {
      FramedBytes& frame;
      ReadBuffer& reader;
      ~Sync() { frame.byteOffset = reader.byteOffset() + frame.frameBegin_; }
    } sync{*this, reader};
    auto value = read(reader);
    ++fieldsRead_;
    return value;
  }

  // The frame's bytes within `bytes` (none without bytes).
  std::span<const uint8_t> FrameOf(const ByteArray* bytes) const {
    if (bytes == nullptr) return {};
    const std::span<const uint8_t> all(*bytes);
    const size_t begin = std::min(static_cast<size_t>(frameBegin_), all.size());
    const size_t end = frameEnd_ < 0 ? all.size() : std::clamp(static_cast<size_t>(frameEnd_), begin, all.size());
    return all.subspan(begin, end - begin);
  }
  // Within a read, the bounds worked out when it began; otherwise worked out afresh.
  // Outside a read frameOf_ is null and frame_ empty, which is also the frame of no bytes, so
  // one compare tells the two cases apart.
  std::span<const uint8_t> Frame() const {
    if (frameOf_ == Bytes.get()) [[likely]]
      return frame_;
    return FrameOf(Bytes.get());
  }

  int32_t fieldsRead_ = 0;
  int32_t frameBegin_ = 0;
  int32_t frameEnd_ = -1;
  std::span<const uint8_t> frame_;
  const ByteArray* frameOf_ = nullptr;  // the bytes frame_ lies in, during a read
};
