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
    throw DecodeError("observation header: read of " + std::to_string(GetMessageHeaderByteCount()) + " bytes at offset " +
                      std::to_string(offset) + " past the end of " + std::to_string(Bytes->size()) + " bytes");
  }
  BeginRead(offset + GetMessageHeaderByteCount());
  // Named only when a read fails: the receive path stays free of string building.
  const auto frame = [this] { return "observation " + ToString(type()); };
  try {
    if (!ReadFromInternal()) return false;
  } catch (const DecodeError& error) {
    throw PlaceAtNextField(frame(), error);
  }
  try {
    return ReadByte() == 0;
  } catch (const DecodeError& error) {
    throw error.At(frame() + " footer");
  }
}

uint16_t ObservationBase::PeekHeader(std::span<const uint8_t> bytes, int32_t offset) {
  ReadBuffer reader(bytes, offset);
  return reader.ReadUShort();
}
