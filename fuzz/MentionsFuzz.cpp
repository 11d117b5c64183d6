// Feeds outside text to the mention engine: the seats' names ('\n' between them), a 0x01 byte,
// then a text as a chat line or a stored note holds it, whose first two bytes also give a
// caret. The text is decoded (codes to rich text), encoded (rich text to codes), typed into a
// box at the caret (one the box could have: within the text) and read as a speaker's line.
// None may crash or hang.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/FuzzGameWorld.h"
#include "platform/text/Utf.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzworld::World& world = fuzzworld::World::Get();
  std::string_view input(reinterpret_cast<const char*>(data), size);
  world.Seat(fuzzworld::SplitOff(input, '\x01'));
  const std::string text(input);
  const int32_t caret = text.size() < 2 ? 0 : static_cast<uint8_t>(text[0]) | (static_cast<uint8_t>(text[1]) << 8);

  MentionsProvider& mentions = world.provider();
  const std::string decoded = mentions.DecodeText(text);
  (void)mentions.EncodeText(decoded);
  (void)mentions.EncodeText(text);
  (void)mentions.DecodeSpeaker(text, caret % 16, (caret & 1) != 0);
  const auto length = static_cast<int32_t>(platform::text::Utf16Length(text));
  mentions.HandleTextUpdated(text, caret % (length + 1));
  return 0;
}
