// Feeds arbitrary bytes to the game message factory, in its byte-array and packet forms: a
// message is refused or read, never a crash. A message that was read must also write back
// exactly the bytes it counts, and, when that fits the limit, read again.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "protocol/game/MessageFactory.h"
#include "protocol/game/Messages.h"

namespace {


void CheckWritesBack(GameMessage& message) {
  const ByteArray written = message.Write();
  if (static_cast<int32_t>(written.size()) != message.GetTotalByteCount()) __builtin_trap();
  if (!message.IsWithinLengthLimit()) return;
  bool ok = false;
  auto again = MessageFactory::ReadMessage(std::span<const uint8_t>(written), nullptr, ok);
  if (!ok || again == nullptr || again->MessageId != message.MessageId) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static NullLogger logger;
  const std::span<const uint8_t> bytes(data, size);

  bool ok = false;
  auto message = MessageFactory::ReadMessage(bytes, &logger, ok);
  if (ok && message) CheckWritesBack(*message);

  // The packet form reads messages one after another until the packet is used up.
  platform::net::PacketReader reader(ByteArray(bytes.begin(), bytes.end()));
  while (!reader.EndOfData()) {
    const size_t before = reader.AvailableBytes();
    auto next = MessageFactory::ReadMessage(reader, logger, ok, false);
    if (ok && next) CheckWritesBack(*next);
    if (reader.AvailableBytes() >= before) break;
  }
  return 0;
}
