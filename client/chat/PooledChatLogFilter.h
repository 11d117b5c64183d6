#pragma once
// The chat log's filter bar: a drop-down of the game's players and a toggle. Choosing a player
// outlines the lines that concern them; with the toggle on the log shows only those lines.
// Each option names its player by seat, and the list follows players as they join.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "client/chat/ChatRowData.h"
#include "client/ui/UIController.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

class DiscussionPlayerState;
class PooledChatController;
class ToggleCustomClick;
namespace platform {
class Dropdown;
}

// The filter an option stands for: the player number from 1 of its player, 0 for none.
struct FilterDropdownMapper {
  int32_t Index = 0;
  friend bool operator==(const FilterDropdownMapper&, const FilterDropdownMapper&) = default;
};

struct FilterDropdownOptions {
  std::vector<std::string> texts;
  std::vector<FilterDropdownMapper> mapper;
};

// The options for the seats in order: the unfiltered entry, then "{pad}{n}. {name}" for the
// n-th valid player, who filters by its own seat + 1.
FilterDropdownOptions BuildFilterDropdownOptions(const std::vector<const DiscussionPlayerState*>& players,
                                                 const std::string& unfilteredText);

// Fills a filter drop-down (when there is one) with the current game's players, selects the
// option of `filter` and hands every later choice's filter value to `onChosen`, through the
// subscription returned; `mapper` gets one entry per option.
platform::Subscription FillFilterDropdown(platform::Dropdown* dropdown, const std::string& unfilteredText,
                                          int32_t filter, std::vector<FilterDropdownMapper>& mapper,
                                          std::function<void(int32_t)> onChosen);

class PooledChatLogFilterController : public UIController {
 public:
  platform::Ref<PooledChatController> chatController;
  platform::Ref<platform::Dropdown> filterDropdown;
  platform::Ref<ToggleCustomClick> filterToggle;

  int32_t PositionFilter() const { return _positionFilter; }
  // A player number from 1 (0 for none).
  void SetPositionFilter(int32_t filter);
  void ReapplyFilters();
  void ApplyFilter();
  void RemoveFilter(bool resetToggle);
  void PopulateFilterDropdown();
  void UpdateDropdownSelection();
  const std::vector<FilterDropdownMapper>& filterMapper() const { return _filterMapper; }

  void HandleClickScrollToBottom();
  void HandleOnRemoveFilterClick();
  void OnToggleClick(ToggleCustomClick& toggle);
  void HandleFilterToggleValueChanged(bool isOn);

  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  std::vector<FilterDropdownMapper> _filterMapper;
  PooledChatLogFilterData _previousFilter{-1, false};
  int32_t _positionFilter = 0;
  platform::SubscriptionSet subscriptions_;
  platform::Subscription dropdownChanged_;
  bool started_ = false;
};
