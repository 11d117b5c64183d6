/*
 * Reads the class body once, in the constructor, into a list of inclusive code point ranges, and
 * answers a match by scanning that list. A single literal is stored as a range of one. An error
 * empties the list and makes later matches report Error rather than NoMatch, while an empty body
 * is valid and matches nothing.
 */
#include "client/ui/CharacterClass.h"

#include "platform/text/Utf.h"

CharacterClass::CharacterClass(std::string_view body) {
  std::u32string items;
  for (size_t i = 0; i < body.size();) items.push_back(platform::text::DecodeUtf8(body, i));
  // One item: a literal or an escape. Escapes of classes come back as ranges of their own.
  auto item = [&](size_t& i, bool& escapedClass) -> char32_t {
    escapedClass = false;
    if (items[i] != U'\\') return items[i++];
    if (i + 1 >= items.size()) {
      error_ = "unterminated escape at the end of the character class";
      return 0;
    }
    const char32_t e = items[i + 1];
    i += 2;
    if (e == U'd') {
      ranges_.push_back({U'0', U'9'});
      escapedClass = true;
    } else if (e == U's') {
      ranges_.push_back({U' ', U' '});
      escapedClass = true;
    }
    // Any other escaped character stands for itself. After a class escape the caller does not use
    // this value.
    return e;
  };
  size_t i = 0;
  while (i < items.size() && valid()) {
    bool escapedClass = false;
    const char32_t first = item(i, escapedClass);
    if (!valid()) break;
    if (escapedClass) continue;
    // A '-' needs an item on both sides to make a range: "a-z" gives one range, "a-" gives 'a' and
    // '-'.
    if (i + 1 < items.size() && items[i] == U'-') {
      ++i;
      bool lastIsClass = false;
      const char32_t last = item(i, lastIsClass);
      if (!valid()) break;
      // Both "z-a" and "a-\d" are refused here.
      if (lastIsClass || last < first) {
        error_ = "invalid range in the character class";
        break;
      }
      ranges_.push_back({first, last});
      continue;
    }
    ranges_.push_back({first, first});
  }
  if (!valid()) ranges_.clear();
}

CharacterClass::Result CharacterClass::Matches(char32_t c) const {
  if (!valid()) return Result::Error;
  for (const Range& r : ranges_)
    if (c >= r.first && c <= r.last) return Result::Match;
  return Result::NoMatch;
}
