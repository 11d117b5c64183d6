#include "rules/observations/Observation.h"

#include <string>

const ByteArray& ObservationBase::Write() {
  auto out = std::make_shared<ByteArray>();
  out->reserve(static_cast<size_t>(GetTotalByteCount()));
  WriteBuffer writer(*out);
  writer.WriteUShort(static_cast<uint16_t>(type()));
  WriteBody(writer);
  writer.WriteByte(0);
  Bytes = std::move(out);
  return *Bytes;
}

bool ObservationBase::ReadFrom(std::shared_ptr<const ByteArray> bytes, int32_t offset) {
  if (!bytes) bytes = std::make_shared<const ByteArray>();
  Bytes = std::move(bytes);
  // The type was peeked by the factory; an offset that leaves no room for it cannot be a frame
  // (and must not overflow the position).
  if (offset < 0 || static_cast<int64_t>(Bytes->size()) - offset < GetMessageHeaderByteCount()) {
    throw DecodeError("observation frame at offset " + std::to_string(offset) + " past the end of " +
                      std::to_string(Bytes->size()) + " bytes");
  }
  byteOffset = offset + GetMessageHeaderByteCount();
  if (!ReadFromInternal()) return false;
  return ReadByte() == 0;
}

uint16_t ObservationBase::PeekHeader(std::span<const uint8_t> bytes, int32_t offset) {
  ReadBuffer reader(bytes, offset);
  return reader.ReadUShort();
}

ReadBuffer ObservationBase::CreateReadBuffer() const {
  static const ByteArray kEmpty;
  return ReadBuffer(Bytes ? *Bytes : kEmpty, byteOffset);
}

namespace {
template <typename F>
auto ReadAt(ObservationBase& observation, F&& read) {
  ReadBuffer reader = observation.CreateReadBuffer();
  auto value = read(reader);
  observation.AdvanceTo(reader);
  return value;
}
}  // namespace

int32_t ObservationBase::ReadInt() { return ReadAt(*this, [](ReadBuffer& r) { return r.ReadInt(); }); }
uint32_t ObservationBase::ReadUint() { return ReadAt(*this, [](ReadBuffer& r) { return r.ReadUint(); }); }
float ObservationBase::ReadFloat() { return ReadAt(*this, [](ReadBuffer& r) { return r.ReadFloat(); }); }
uint8_t ObservationBase::ReadByte() { return ReadAt(*this, [](ReadBuffer& r) { return r.ReadByte(); }); }
int8_t ObservationBase::ReadSByte() { return ReadAt(*this, [](ReadBuffer& r) { return r.ReadSbyte(); }); }
bool ObservationBase::ReadBool() { return ReadAt(*this, [](ReadBuffer& r) { return r.ReadBool(); }); }
uint16_t ObservationBase::ReadUShort() { return ReadAt(*this, [](ReadBuffer& r) { return r.ReadUShort(); }); }
int16_t ObservationBase::ReadShort() { return ReadAt(*this, [](ReadBuffer& r) { return r.ReadShort(); }); }
ByteArray ObservationBase::ReadBytes(int32_t count) {
  return ReadAt(*this, [count](ReadBuffer& r) { return r.ReadBytes(count); });
}
std::string ObservationBase::ReadString() { return ReadAt(*this, [](ReadBuffer& r) { return r.ReadString(); }); }
