#include "rules/observations/Observation.h"

#include <algorithm>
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

bool ObservationBase::ReadAt(const std::shared_ptr<const ByteArray>& bytes, int32_t offset, int32_t end) {
  if (bytes) [[likely]] {
    Bytes = bytes;
  } else {
    static const SharedBytes kNone = std::make_shared<const ByteArray>();
    Bytes = kNone;
  }
  // Within larger bytes, positions are told from the frame's start, as if it had been cut out.
  const bool within = end >= 0;
  const int64_t size = within ? std::min<int64_t>(end, static_cast<int64_t>(Bytes->size())) - offset
                              : static_cast<int64_t>(Bytes->size());
  const int64_t at = within ? 0 : offset;
  // The type was peeked by the factory; an offset that leaves no room for it cannot be a frame
  // (and must not overflow the position).
  if (offset < 0 || size - at < GetMessageHeaderByteCount()) {
    throw DecodeError("observation header: read of " + std::to_string(GetMessageHeaderByteCount()) + " bytes at offset " +
                      std::to_string(at) + " past the end of " + std::to_string(size < 0 ? 0 : size) + " bytes");
  }
  if (within)
    BeginReadWithin(offset, end, offset + GetMessageHeaderByteCount());
  else
    BeginRead(offset + GetMessageHeaderByteCount());
  const ReadScope scope{*this};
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

uint16_t ObservationBase::PeekHeaderChecked(std::span<const uint8_t> bytes, int32_t offset) {
  ReadBuffer reader(bytes, offset);
  return reader.ReadUShort();
}
