#pragma once
// What both chat logs' filter bars share: a drop-down of the game's players and a
// limit-to-player toggle. The base fills the drop-down (each option filters the player it
// names, and the list follows players as they join), tells its window the chosen player and
// the toggle's state, and asks its filter kind to refilter when either changes. How a window
// shows the filtered lines is its filter kind's.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "client/ui/UIController.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"

class DiscussionPlayerState;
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

// Window is the chat window the bar filters.
template <typename Window>
class ChatLogFilterBase : public UIController {
 public:
  platform::Ref<Window> chatController;
  platform::Ref<platform::Dropdown> filterDropdown;
  platform::Ref<ToggleCustomClick> filterToggle;

  int32_t PositionFilter() const { return _positionFilter; }
  // A player number from 1 (0 for none).
  void SetPositionFilter(int32_t filter);
  const std::vector<FilterDropdownMapper>& filterMapper() const { return _filterMapper; }

  // Shows the window's lines under the current filter.
  virtual void ReapplyFilters() = 0;
  virtual void PopulateFilterDropdown();
  void HandleClickScrollToBottom();
  void OnToggleClick(ToggleCustomClick& toggle);
  void HandleFilterToggleValueChanged(bool isOn);

  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;

 protected:
  // The window's request to refilter, raised when its held lines come into view.
  virtual platform::Event<>& ReapplyRequest(Window& window) = 0;
  // Refilters after the limit toggle changed.
  virtual void RefilterForToggle() = 0;
  bool LimitOn() const;

  std::vector<FilterDropdownMapper> _filterMapper;
  int32_t _positionFilter = 0;

 private:
  platform::SubscriptionSet subscriptions_;
  platform::Subscription dropdownChanged_;
  bool started_ = false;
};

class ChatController;
class PooledChatController;
extern template class ChatLogFilterBase<ChatController>;
extern template class ChatLogFilterBase<PooledChatController>;
