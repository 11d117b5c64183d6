// Feeds a chat-log entry read from outside bytes through the chat routing and then through
// the decoder of every line the route names, as both chat windows would show it. The input is
// the seats' names ('\n' between them), a 0x01 byte, one byte of window and muting, then the
// entry as the chat-log message carries it (type byte and body). Nothing may crash; a refused
// entry is simply no line.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "client/chat/ChatLineDecoders.h"
#include "client/chat/ChatRoutingRules.h"
#include "foundation/codec/ByteCodec.h"
#include "fuzz/FuzzGameWorld.h"
#include "protocol/game/EventMessages.h"
#include "rules/chatlog/ChatLogEntries.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzworld::World& world = fuzzworld::World::Get();
  std::string_view input(reinterpret_cast<const char*>(data), size);
  world.Seat(fuzzworld::SplitOff(input, '\x01'));
  if (input.empty()) return 0;
  const uint8_t flags = static_cast<uint8_t>(input[0]);
  input.remove_prefix(1);

  std::shared_ptr<ChatLogEntryBase> entry;
  try {
    ReadBuffer reader(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(input.data()), input.size()), 0);
    entry = ChatLogEntryFactory::ReadEntry(reader);
  } catch (const DecodeError&) {
    return 0;
  }
  if (!entry) return 0;

  static DecoderFactory decoders;
  const ChatLogMessage message(entry);
  for (const ChatWindowType window : {ChatWindowType::Chat, ChatWindowType::ChatLog}) {
    ChatRoutingContext routing;
    routing.windowType = window;
    routing.myPosition = 4;
    routing.isGamePhasePlay = (flags & 1) != 0;
    routing.isFullMoonNight = (flags & 2) != 0;
    routing.isMuted = [flags](int32_t seat) { return (flags & 4) != 0 && seat % 2 == 0; };
    if (flags & 8) routing.transformGameMessages = {static_cast<int32_t>(flags >> 4)};
    const ChatRoute route = RouteChatEntry(*entry, routing, true, true);
    for (const ChatRouteLine& line : route.lines) {
      BaseDecoder* decoder = decoders.GetDecoder(line.kind);
      if (!decoder) continue;
      ChatLineContext context;
      context.mentionPanel = &world;
      context.chatWindowType = window;
      std::string encoded;
      (void)decoder->Decode(message, context, encoded);
    }
  }
  return 0;
}
