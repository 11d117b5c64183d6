/*
 * Answers queries on the finished layout tables without changing them, chiefly turning caret
 * indices into UTF-16 positions of the marked-up text and back.
 */
#include "platform/ui/text/TextInfo.h"

#include "platform/text/Utf.h"

namespace platform {

int32_t TextInfo::spriteCount() const {
  int32_t n = 0;
  for (const CharacterInfo& c : characterInfo) n += c.elementType == TextElementKind::Sprite ? 1 : 0;
  return n;
}

int32_t TextInfo::CharacterAtStringPosition(int32_t position) const {
  // Raw indices never decrease along the characters, so a binary search finds the first
  // character whose range ends after the position.
  size_t lo = 0, hi = characterInfo.size();
  while (lo < hi) {
    const size_t mid = (lo + hi) / 2;
    const CharacterInfo& c = characterInfo[mid];
    // Counting a zero-length character as one unit keeps it findable: with index 5, position 5
    // stops on it and 6 moves past.
    if (c.index + std::max(c.stringLength, 1) <= position) lo = mid + 1;
    else hi = mid;
  }
  return static_cast<int32_t>(lo);
}

int32_t TextInfo::StringPositionOfCharacter(int32_t caret) const {
  if (caret < 0) return 0;
  if (caret >= characterCount()) return rawLength;
  return characterInfo[static_cast<size_t>(caret)].index;
}

int32_t TextInfo::StringPositionAfterCharacter(int32_t c) const {
  if (c < 0) return 0;
  if (c >= characterCount()) return rawLength;
  const CharacterInfo& ch = characterInfo[static_cast<size_t>(c)];
  // Mark-up that follows is left out: in "a</b>c" the first character gives 1, though the next
  // starts at 5.
  return ch.index + ch.stringLength;
}

std::string TextInfo::WordText(int32_t wordIndex) const {
  std::string out;
  if (wordIndex < 0 || wordIndex >= wordCount()) return out;
  const WordInfo& w = wordInfo[static_cast<size_t>(wordIndex)];
  // The last index is inclusive; the second bound stops a word that outruns the character table.
  for (int32_t i = w.firstCharacterIndex; i <= w.lastCharacterIndex && i < characterCount(); ++i)
    text::AppendUtf8(out, characterInfo[static_cast<size_t>(i)].character);
  return out;
}

}  // namespace platform
