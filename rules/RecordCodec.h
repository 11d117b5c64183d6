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

// An enumerated value read off the wire. A number that names no member is refused: it would
// index a table or name a faction, role or phase that does not exist ("255 wins"), so the
// message fails to read and its reader's log line names the field.
template <typename E, typename N>
E ReadKnown(N number, std::string_view field) {
  if constexpr (platform::NamedEnum<E>) {
    if (!platform::IsEnumValueNumber<E>(number)) {
      throw DecodeError((field.empty() ? std::string() : std::string(field) + ": ") + std::to_string(number) +
                        " names no value of its kind");
    }
  }
  return static_cast<E>(number);
}

}  // namespace rules_codec
