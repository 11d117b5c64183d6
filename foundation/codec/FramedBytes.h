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

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/codec/ByteCodec.h"

using SharedBytes = std::shared_ptr<const ByteArray>;

class FramedBytes {
 public:
  // The bytes last read from (shared with the caller) or last written.
  SharedBytes Bytes;
  // Read position into Bytes while a body is read.
  int32_t byteOffset = 0;

  // A reader over Bytes at byteOffset (over no bytes when there are none), for a record that
  // reads itself; take its position back with AdvanceTo afterwards.
  ReadBuffer CreateReadBuffer() const;
  void AdvanceTo(const ReadBuffer& reader) {
    byteOffset = reader.byteOffset();
    ++fieldsRead_;
  }

  uint8_t ReadByte();
  int8_t ReadSByte();
  bool ReadBool();
  int16_t ReadShort();
  uint16_t ReadUShort();
  int32_t ReadInt();
  uint32_t ReadUint();
  float ReadFloat();
  ByteArray ReadBytes(int32_t count);
  std::string ReadString();

  // Fields read since the read began.
  int32_t FieldsRead() const { return fieldsRead_; }

 protected:
  FramedBytes() = default;
  FramedBytes(const FramedBytes&) = default;
  FramedBytes& operator=(const FramedBytes&) = default;
  ~FramedBytes() = default;

  // Starts reading at `offset`: the position moves there and the field count starts again.
  void BeginRead(int32_t offset) {
    byteOffset = offset;
    fieldsRead_ = 0;
  }
  // `error`, met while reading the field after the last one counted, placed as
  // "<frame> field <n>" (an error that names its place already keeps it).
  DecodeError PlaceAtNextField(std::string_view frame, const DecodeError& error) const;

 private:
  template <typename F>
  auto ReadWith(F&& read);

  int32_t fieldsRead_ = 0;
};
