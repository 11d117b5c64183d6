/*
 * Keeps the styles in one vector that Add and Find search front to back, ignoring ASCII case; Add
 * overwrites a match in place.
 */
#include "platform/ui/text/TextStyleSheet.h"


namespace platform {

namespace {
bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    // Names are nearly always spelled as defined: fold only where the bytes differ.
    if (a[i] == b[i]) continue;
    const char x = static_cast<char>(a[i] | 0x20);
    // Setting bit 0x20 turns 'K' into 'k' but also '@' into '`', so the range check lets only
    // letters fold.
    if (x != (b[i] | 0x20) || x < 'a' || x > 'z') return false;
  }
  return true;
}
}  // namespace

void TextStyleSheet::Add(TextStyle style) {
  for (TextStyle& s : styles_)
    if (EqualsIgnoringAsciiCase(s.name, style.name)) {
      s = std::move(style);
      return;
    }
  // Growth may move the styles, so a pointer from Find must not be kept across Add.
  styles_.push_back(std::move(style));
}

const TextStyle* TextStyleSheet::Find(std::string_view name) const {
  for (const TextStyle& s : styles_)
    if (EqualsIgnoringAsciiCase(s.name, name)) return &s;
  return nullptr;
}

TextStyleSheet& TextStyleSheet::Default() {
  static TextStyleSheet sheet;
  return sheet;
}

}  // namespace platform
