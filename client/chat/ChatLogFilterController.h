#pragma once
// The filter bar over the non-pooled chat log. A chosen player's rows are outlined, or with the
// toggle on, the log shows only the rows that involve that player (and the day and night
// separators).

#include <cstdint>

#include "client/chat/ChatLogFilterBase.h"
#include "client/chat/ChatLogRowFilter.h"

class ChatController;

// The row rules (ProcessItemFilter, ProcessFilter) are ChatLogRowFilter's, reachable here too.
class ChatLogFilterController : public ChatLogFilterBase<ChatController>, public ChatLogRowFilter {
 public:
  void PopulateFilterDropdown() override;
  void ReapplyFilters() override;
  void ApplyFilter();
  void RemoveFilter();
  void HandleOnRemoveFilterClick();

 protected:
  platform::Event<>& ReapplyRequest(ChatController& window) override;
  void RefilterForToggle() override;
};
