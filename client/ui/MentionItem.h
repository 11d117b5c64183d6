#pragma once
// One mention in a text box's text: the run from the first character of the opening style tag
// to the last character of the closing style tag. A string position p lies inside it when
// StartPosition + 1 <= p <= EndPosition; StartPosition is the position just before the run and
// EndPosition + 1 the position just after it.

#include <cstdint>

struct MentionItem {
  int32_t StartPosition = 0;
  int32_t EndPosition = 0;

  bool Holds(int32_t position) const { return StartPosition + 1 <= position && position <= EndPosition; }
  friend bool operator==(const MentionItem&, const MentionItem&) = default;
};
