#pragma once
// The pooled chat log's filter bar. Choosing a player outlines the lines that concern them;
// with the toggle on the log shows only those lines, filled again from the stored lines.

#include <cstdint>

#include "client/chat/ChatLogFilterBase.h"
#include "client/chat/ChatItemData.h"

class PooledChatController;

class PooledChatLogFilterController : public ChatLogFilterBase<PooledChatController> {
 public:
  void ReapplyFilters() override;
  void ApplyFilter();
  void RemoveFilter(bool resetToggle);
  void UpdateDropdownSelection();
  void HandleOnRemoveFilterClick();

 protected:
  platform::Event<>& ReapplyRequest(PooledChatController& window) override;
  void RefilterForToggle() override;

 private:
  PooledChatLogFilterData _previousFilter{-1, false};
};
