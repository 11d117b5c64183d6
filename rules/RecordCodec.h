#pragma once
// Small helpers shared by the records that read and write themselves through the byte codec.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/codec/ByteCodec.h"
#include "platform/core/EnumNames.h"

namespace rules_codec {

// A list travels as one count byte followed by its items, so at most 255 items fit. Writers
// put out this many items and count exactly these, so the count always matches the bytes.
constexpr uint8_t WireCount(size_t size) { return static_cast<uint8_t>(std::min<size_t>(size, 255)); }

// Fails the read before anything is sized from a count that the remaining bytes cannot hold.
inline void RequireItems(const ReadBuffer& reader, int64_t count, int64_t itemSize, const char* what) {
  if (count * itemSize > reader.Remaining()) {
    throw DecodeError(std::string(what) + " of " + std::to_string(count) + " items: read of " +
                      std::to_string(count * itemSize) + " bytes at offset " + std::to_string(reader.byteOffset()) +
                      " past the end of " + std::to_string(reader.Bytes().size()) + " bytes");
  }
}

// An enumerated value read off the wire, stored as it came: a newer server may send a value this
// client does not know yet, and that is no reason to drop its message. Where a value indexes a
// table, picks a text or a sprite, or is sent back, the user checks it (rules/KnownValues.h).
// `field` names the field for the reader's log; the value is read whatever it is.
template <typename E, typename N>
E ReadAsSent(N number, [[maybe_unused]] std::string_view field) {
  return static_cast<E>(number);
}

}  // namespace rules_codec
