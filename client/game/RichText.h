#pragma once
// Text from another player or the server that goes into a rich-text string must not open or
// close markup of its own: its angle brackets are written as the entities the rich-text
// component shows as plain characters.

#include <string>
#include <string_view>

namespace RichText {

inline std::string EscapeMarkup(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (char c : text) {
    if (c == '<') {
      escaped += "&lt;";
    } else if (c == '>') {
      escaped += "&gt;";
    } else {
      escaped += c;
    }
  }
  return escaped;
}

}  // namespace RichText
