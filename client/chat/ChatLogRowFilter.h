#pragma once
// The chat log's player filter applied to one row: whether the row shows, and whether it is
// outlined as one that involves the chosen player. The chat window runs it on each new row and
// the filter bar on every row when the filter changes, so it sits below both.

#include <cstdint>

#include "client/chat/ChatRowTypes.h"

class BaseHudChatLogListItem;

struct ChatLogRowFilter {
  // One row under a filter (a player number from 1, below 1 for none). hidden tells whether
  // the filter hid the row.
  static void ProcessItemFilter(int32_t positionFilter, BaseHudChatLogListItem& item, bool limitToSelectedPlayer,
                                bool& isItemHidden);
  // A new row of a window: only the chat log filters its rows.
  static void ProcessFilter(ChatWindowType chatWindowType, int32_t positionFilter, bool limitToFilteredPlayer,
                            BaseHudChatLogListItem& newItem, bool doScroll, bool& isEntryHidden);
};
