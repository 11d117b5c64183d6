#pragma once
// The player filter over a reported game's log: one option per player the log names; with a
// player chosen the toggle either outlines that player's chat among all rows (off) or shows only
// that player's chat (on). The chosen option stays from one report to the next; a newly shown
// report has every row visible until the filter is changed or enabled again.

#include <cstdint>
#include <string>
#include <vector>

#include "client/ui/InputMasks.h"
#include "client/ui/UIController.h"
#include "platform/core/Event.h"
#include "platform/core/Object.h"
#include "platform/ui/Dropdown.h"

class AdminTrialController;

struct FilterDropdownMapper {
  int32_t Index = 0;
};

class AdminTrialFilterController : public UIController {
 public:
  platform::Ref<AdminTrialController> adminTrialController;
  platform::Ref<platform::Dropdown> filterDropdown;
  platform::Ref<ToggleCustomClick> filterToggle;
  std::vector<std::string> playersInDropdown;
  std::vector<FilterDropdownMapper> filterMapper;

  void Start() override;
  void OnEnable() override;

  void PopulateFilterDropdown();
  std::vector<std::string> GetPlayersFromItems() const;
  int32_t PositionFilter() const { return positionFilter_; }
  void SetPositionFilter(int32_t value);
  // The text of the chosen option; empty when it is not among the options.
  std::string FilterName() const;

  void ReapplyFilters();
  void ApplyFilter();
  void RemoveFilter();
  void ClearFilter();
  void UpdateDropdownSelection();

  void HandleFilterToggleValueChanged(bool on);
  void OnToggleClick(ToggleCustomClick& toggle);
  void HandleOnRemoveFilterClick();
  void HandleClickScrollToTop();
  void HandleClickScrollToBottom();

 private:
  void ScrollTo(float value) const;
  // The chosen player's name, empty when none is chosen or the option is gone.
  std::string ChosenName() const;

  int32_t positionFilter_ = 0;
  platform::Subscription dropdownValue_;
};
