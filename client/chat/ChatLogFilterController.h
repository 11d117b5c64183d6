#pragma once
// The filter bar over the non-pooled chat log. A chosen player's rows are outlined, or with the
// toggle on, the log shows only the rows that involve that player (and the day and night
// separators).

#include <cstdint>

#include "client/chat/ChatLogFilterBase.h"
#include "client/chat/ChatRowTypes.h"

class BaseHudChatLogListItem;
class ChatController;

class ChatLogFilterController : public ChatLogFilterBase<ChatController> {
 public:
  void PopulateFilterDropdown() override;
  void ReapplyFilters() override;
  void ApplyFilter();
  void RemoveFilter();
  void HandleOnRemoveFilterClick();

  // One row under a filter (a player number from 1, below 1 for none). hidden tells whether
  // the filter hid the row.
  static void ProcessItemFilter(int32_t positionFilter, BaseHudChatLogListItem& item, bool limitToSelectedPlayer,
                                bool& isItemHidden);
  // A new row of a window: only the chat log filters its rows.
  static void ProcessFilter(ChatWindowType chatWindowType, int32_t positionFilter, bool limitToFilteredPlayer,
                            BaseHudChatLogListItem& newItem, bool doScroll, bool& isEntryHidden);

 protected:
  platform::Event<>& ReapplyRequest(ChatController& window) override;
  void RefilterForToggle() override;
};
