// Feeds outside bytes to the chat-log and cinematic entry factories, as the messages that
// carry them do: a type byte, then the entry's body. The first input byte picks the family.
// A read either fails with DecodeError or gives an entry whose byte count matches what it
// writes, and whose written form reads back to the same bytes.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>

#include "foundation/codec/ByteCodec.h"
#include "rules/chatlog/ChatLogEntries.h"
#include "rules/cinematics/CinematicEntries.h"

namespace {

ByteArray WriteChatLog(const ChatLogEntryBase& entry) {
  ByteArray bytes;
  WriteBuffer writer(bytes);
  entry.WriteBody(writer);
  if (static_cast<int32_t>(bytes.size()) != entry.GetByteCount()) std::abort();
  return bytes;
}

ByteArray WriteCinematic(const ICinematicEntry& entry) {
  ByteArray bytes;
  WriteBuffer writer(bytes);
  writer.WriteByte(static_cast<uint8_t>(entry.type()));
  entry.WriteBody(writer);
  if (static_cast<int32_t>(bytes.size()) != 1 + entry.GetByteCount()) std::abort();
  if (!std::isfinite(entry.GetDuration())) std::abort();
  return bytes;
}

template <typename Read, typename Write>
void RoundTrip(std::span<const uint8_t> input, Read read, Write write) {
  ByteArray first;
  try {
    ReadBuffer reader(input, 0);
    first = write(*read(reader));
  } catch (const DecodeError&) {
    return;
  }
  // What the client writes it must read again, to the same bytes.
  ReadBuffer again(first, 0);
  const ByteArray second = write(*read(again));
  if (again.Remaining() != 0 || second != first) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::span<const uint8_t> input(data + 1, size - 1);
  if (data[0] % 2 == 0) {
    RoundTrip(input, &ChatLogEntryFactory::ReadEntry, &WriteChatLog);
  } else {
    RoundTrip(input, &CinematicEntryFactory::ReadEntry, &WriteCinematic);
  }
  return 0;
}
