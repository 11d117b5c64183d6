#pragma once
// The filter bar over the non-pooled chat log: a drop-down of the game's players and a
// limit-to-player toggle. A chosen player's rows are outlined, or with the toggle on, the log
// shows only the rows that involve that player (and the day and night separators). Each
// option filters the player it names, and the list follows players as they join.

#include <cstdint>
#include <vector>

#include "client/chat/ChatRowTypes.h"
#include "client/chat/PooledChatLogFilter.h"
#include "client/ui/UIController.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

class BaseHudChatLogListItem;
class ChatController;
class ToggleCustomClick;
namespace platform {
class Dropdown;
}

class ChatLogFilterController : public UIController {
 public:
  platform::Ref<ChatController> chatController;
  platform::Ref<platform::Dropdown> filterDropdown;
  platform::Ref<ToggleCustomClick> filterToggle;

  int32_t PositionFilter() const { return _positionFilter; }
  // A player number from 1 (0 for none).
  void SetPositionFilter(int32_t filter);
  const std::vector<FilterDropdownMapper>& filterMapper() const { return _filterMapper; }

  void PopulateFilterDropdown();
  void ReapplyFilters();
  void ApplyFilter();
  void RemoveFilter();
  void HandleOnRemoveFilterClick();
  void HandleClickScrollToBottom();
  void OnToggleClick(ToggleCustomClick& toggle);
  void HandleFilterToggleValueChanged(bool isOn);

  // One row under a filter (a player number from 1, below 1 for none). hidden tells whether
  // the filter hid the row.
  static void ProcessItemFilter(int32_t positionFilter, BaseHudChatLogListItem& item, bool limitToSelectedPlayer,
                                bool& isItemHidden);
  // A new row of a window: only the chat log filters its rows.
  static void ProcessFilter(ChatWindowType chatWindowType, int32_t positionFilter, bool limitToFilteredPlayer,
                            BaseHudChatLogListItem& newItem, bool doScroll, bool& isEntryHidden);

  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  bool LimitOn() const;
  std::vector<FilterDropdownMapper> _filterMapper;
  int32_t _positionFilter = 0;
  platform::SubscriptionSet subscriptions_;
  platform::Subscription dropdownChanged_;
  bool started_ = false;
};
