#pragma once
// Helpers the observation kinds share for their counted lists: a one-byte count, then one
// byte per item. A list longer than 255 goes out cut to its first 255 items, so the count
// always matches what follows. Include only from the kinds' .cpp files.

#include <cstdint>

#include "foundation/codec/ByteCodec.h"
#include "rules/observations/Observation.h"
#include "rules/observations/ObservationCollections.h"
#include "rules/RecordCodec.h"

namespace observation_bodies {

// 1 + the items a writer puts on the wire.
template <typename Range>
int32_t CountedBytesSize(const Range& items) {
  return 1 + static_cast<int32_t>(rules_codec::WireCount(items.size()));
}

// The count, then each of the first items as one byte (the low byte of its value).
template <typename Range>
void WriteCountedBytes(WriteBuffer& writer, const Range& items) {
  const size_t count = rules_codec::WireCount(items.size());
  writer.WriteByte(static_cast<uint8_t>(count));
  size_t written = 0;
  for (const auto& item : items) {
    if (written++ == count) break;
    writer.WriteByte(static_cast<uint8_t>(item));
  }
}

// Reads the count, then hands each byte to add(byte). The count is unsigned (0 to 255); bytes
// that end early throw DecodeError.
template <typename Add>
void ReadCountedBytes(ObservationBase& observation, Add&& add) {
  const uint8_t count = observation.ReadByte();
  for (uint8_t i = 0; i < count; ++i) add(observation.ReadByte());
}

}  // namespace observation_bodies
