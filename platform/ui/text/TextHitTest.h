#pragma once
// Hit tests on laid-out text, in the label's local space (the label turns a screen point into
// a local one through its camera first). A character's hit box spans its caret positions
// across and its line's ascender to descender up and down, so the gaps between glyphs and the
// space above short letters still count as the character.

#include <cstdint>

#include "platform/core/Math.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/text/TextInfo.h"

namespace platform {

enum class CaretSide : uint8_t { Left, Right };

class TextHitTest {
 public:
  // The index of the link under the point, or -1.
  static int32_t FindIntersectingLink(const TextInfo& info, Vector2 point);
  // The index of the visible character under the point, or -1; `side` tells which half.
  static int32_t FindIntersectingCharacter(const TextInfo& info, Vector2 point, CaretSide* side = nullptr,
                                           bool visibleOnly = true);
  // The character whose box is nearest the point (-1 only for an empty text).
  static int32_t FindNearestCharacter(const TextInfo& info, Vector2 point, bool visibleOnly = false);
  // The index of the word under the point, or -1.
  static int32_t FindIntersectingWord(const TextInfo& info, Vector2 point);
  // The line whose band holds the point's height, clamped to the first and last line; -1
  // only when there are no lines.
  static int32_t FindNearestLine(const TextInfo& info, Vector2 point);
  static bool IsPointInRect(const UiRect& rect, Vector2 point) { return rect.Contains(point); }
  static UiRect CharacterBox(const CharacterInfo& c);
};

}  // namespace platform
