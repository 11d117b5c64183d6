/*
 * Finds the character, word, link or line at or near a point by scanning the TextInfo tables in
 * order. The intersecting searches share Inside and return the first match or -1, while
 * FindNearestCharacter ranks the same boxes by distance. Points must be in the coordinates of
 * those boxes, with y growing upwards.
 */
#include "platform/ui/text/TextHitTest.h"

#include <cmath>
#include <limits>

namespace platform {

UiRect TextHitTest::CharacterBox(const CharacterInfo& c) {
  return UiRect::MinMax(std::min(c.origin, c.xAdvance), c.descender, std::max(c.origin, c.xAdvance), c.ascender);
}

namespace {
// Edges count as inside, so on the border of two touching characters the lower index wins. A box
// without width is never hit.
bool Inside(const CharacterInfo& c, Vector2 p) {
  const UiRect box = TextHitTest::CharacterBox(c);
  return p.x >= box.xMin() && p.x <= box.xMax() && p.y >= box.yMin() && p.y <= box.yMax() && box.width > 0;
}

// Zero inside the box. For x 10 to 20 and y 0 to 10, the point (23, 14) gives 9 + 16 = 25.
float DistanceSquared(const UiRect& r, Vector2 p) {
  const float dx = std::max({r.xMin() - p.x, 0.0f, p.x - r.xMax()});
  const float dy = std::max({r.yMin() - p.y, 0.0f, p.y - r.yMax()});
  return dx * dx + dy * dy;
}
}  // namespace

int32_t TextHitTest::FindIntersectingLink(const TextInfo& info, Vector2 point) {
  for (size_t l = 0; l < info.linkInfo.size(); ++l) {
    const LinkInfo& link = info.linkInfo[l];
    for (int32_t i = link.linkTextfirstCharacterIndex; i < link.linkTextfirstCharacterIndex + link.linkTextLength; ++i)
      if (i >= 0 && i < info.characterCount() && Inside(info.characterInfo[static_cast<size_t>(i)], point))
        return static_cast<int32_t>(l);
  }
  return -1;
}

int32_t TextHitTest::FindIntersectingCharacter(const TextInfo& info, Vector2 point, CaretSide* side, bool visibleOnly) {
  for (size_t i = 0; i < info.characterInfo.size(); ++i) {
    const CharacterInfo& c = info.characterInfo[i];
    if (visibleOnly && !c.isVisible) continue;
    if (!Inside(c, point)) continue;
    // From origin 10 to advance 20, x = 14 is Left and x = 15 is Right. On a miss, side keeps its
    // old value.
    if (side) *side = point.x < (c.origin + c.xAdvance) * 0.5f ? CaretSide::Left : CaretSide::Right;
    return static_cast<int32_t>(i);
  }
  return -1;
}

// Ties keep the lower index, and boxes without width can win here. The result is -1 only if no
// character qualifies.
int32_t TextHitTest::FindNearestCharacter(const TextInfo& info, Vector2 point, bool visibleOnly) {
  int32_t best = -1;
  float bestDistance = std::numeric_limits<float>::max();
  for (size_t i = 0; i < info.characterInfo.size(); ++i) {
    const CharacterInfo& c = info.characterInfo[i];
    if (visibleOnly && !c.isVisible) continue;
    const float d = DistanceSquared(CharacterBox(c), point);
    if (d < bestDistance) bestDistance = d, best = static_cast<int32_t>(i);
  }
  return best;
}

int32_t TextHitTest::FindIntersectingWord(const TextInfo& info, Vector2 point) {
  for (size_t w = 0; w < info.wordInfo.size(); ++w) {
    const WordInfo& word = info.wordInfo[w];
    for (int32_t i = word.firstCharacterIndex; i <= word.lastCharacterIndex; ++i)
      if (Inside(info.characterInfo[static_cast<size_t>(i)], point)) return static_cast<int32_t>(w);
  }
  return -1;
}

int32_t TextHitTest::FindNearestLine(const TextInfo& info, Vector2 point) {
  if (info.lineInfo.empty()) return -1;
  for (size_t l = 0; l < info.lineInfo.size(); ++l) {
    const LineInfo& line = info.lineInfo[l];
    if (point.y >= line.baseline + line.descender) return static_cast<int32_t>(l);
  }
  return info.lineCount() - 1;
}

}  // namespace platform
