/*
 * Turns a colour text into four float channels from 0 to 1. A leading "#" selects the hex path and
 * other text is looked up in a table of names, so "ff0000" without the "#" is refused. Both paths
 * write the caller's colour only once the whole text is accepted.
 */
#include "foundation/text/HtmlColor.h"

#include <array>
#include <cstdint>

#include "foundation/text/TextCompare.h"

namespace {

struct NamedColor {
  std::string_view name;
  uint32_t rgb;
};

constexpr std::array<NamedColor, 23> kNamedColors{{
    {"red", 0xFF0000},     {"cyan", 0x00FFFF},   {"blue", 0x0000FF},   {"darkblue", 0x00008B},
    {"lightblue", 0xADD8E6}, {"purple", 0x800080}, {"yellow", 0xFFFF00}, {"lime", 0x00FF00},
    {"fuchsia", 0xFF00FF}, {"white", 0xFFFFFF},  {"silver", 0xC0C0C0}, {"grey", 0x808080},
    {"gray", 0x808080},    {"black", 0x000000},  {"orange", 0xFFA500}, {"brown", 0xA52A2A},
    {"maroon", 0x800000},  {"green", 0x008000},  {"olive", 0x808000},  {"navy", 0x000080},
    {"teal", 0x008080},    {"aqua", 0x00FFFF},   {"magenta", 0xFF00FF},
}};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

float Channel(int value) { return static_cast<float>(value) / 255.0f; }

}  // namespace

bool TryParseHtmlColor(std::string_view text, platform::Color& color) {
  if (text.empty()) return false;
  if (text.front() != '#') {
    for (const NamedColor& named : kNamedColors) {
      if (TextCompare::EqualsIgnoreCase(text, named.name)) {
        // Table values fit in 24 bits, so red needs no mask: lightblue 0xADD8E6 splits into 173,
        // 216 and 230. Names are fully opaque.
        color = {Channel(static_cast<int>(named.rgb >> 16)), Channel(static_cast<int>((named.rgb >> 8) & 0xFF)),
                 Channel(static_cast<int>(named.rgb & 0xFF)), 1.0f};
        return true;
      }
    }
    return false;
  }
  const std::string_view hex = text.substr(1);
  const size_t n = hex.size();
  // These lengths limit the loop to four channels and give the long form complete digit pairs.
  if (n != 3 && n != 4 && n != 6 && n != 8) return false;
  // Alpha starts at 255, so the forms without an alpha part come out opaque.
  std::array<int, 4> channels{0, 0, 0, 255};
  const bool shortForm = n == 3 || n == 4;
  const size_t count = shortForm ? n : n / 2;
  for (size_t i = 0; i < count; ++i) {
    if (shortForm) {
      const int d = HexDigit(hex[i]);
      if (d < 0) return false;
      // Times 17 repeats the digit, as the short form means: "8" gives 136, the same as "88", and
      // "f" reaches the full 255.
      channels[i] = d * 17;
    } else {
      const int hi = HexDigit(hex[2 * i]);
      const int lo = HexDigit(hex[2 * i + 1]);
      if (hi < 0 || lo < 0) return false;
      channels[i] = hi * 16 + lo;
    }
  }
  color = {Channel(channels[0]), Channel(channels[1]), Channel(channels[2]), Channel(channels[3])};
  return true;
}
