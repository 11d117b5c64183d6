#include "foundation/codec/FramedBytes.h"

ReadBuffer FramedBytes::CreateReadBuffer() const {
  static const ByteArray kEmpty;
  return ReadBuffer(Bytes ? *Bytes : kEmpty, byteOffset);
}

DecodeError FramedBytes::PlaceAtNextField(std::string_view frame, const DecodeError& error) const {
  return error.At(std::string(frame) + " field " + std::to_string(fieldsRead_ + 1));
}

template <typename F>
auto FramedBytes::ReadWith(F&& read) {
  ReadBuffer reader = CreateReadBuffer();
  // The position follows the reader also when the read throws: a string whose bytes run out
  // has consumed its count, as in the codec.
  struct Sync {
    FramedBytes& frame;
    ReadBuffer& reader;
    ~Sync() { frame.byteOffset = reader.byteOffset(); }
  } sync{*this, reader};
  auto value = read(reader);
  ++fieldsRead_;
  return value;
}

uint8_t FramedBytes::ReadByte() { return ReadWith([](ReadBuffer& r) { return r.ReadByte(); }); }
int8_t FramedBytes::ReadSByte() { return ReadWith([](ReadBuffer& r) { return r.ReadSbyte(); }); }
bool FramedBytes::ReadBool() { return ReadWith([](ReadBuffer& r) { return r.ReadBool(); }); }
int16_t FramedBytes::ReadShort() { return ReadWith([](ReadBuffer& r) { return r.ReadShort(); }); }
uint16_t FramedBytes::ReadUShort() { return ReadWith([](ReadBuffer& r) { return r.ReadUShort(); }); }
int32_t FramedBytes::ReadInt() { return ReadWith([](ReadBuffer& r) { return r.ReadInt(); }); }
uint32_t FramedBytes::ReadUint() { return ReadWith([](ReadBuffer& r) { return r.ReadUint(); }); }
float FramedBytes::ReadFloat() { return ReadWith([](ReadBuffer& r) { return r.ReadFloat(); }); }
ByteArray FramedBytes::ReadBytes(int32_t count) { return ReadWith([count](ReadBuffer& r) { return r.ReadBytes(count); }); }
std::string FramedBytes::ReadString() { return ReadWith([](ReadBuffer& r) { return r.ReadString(); }); }
