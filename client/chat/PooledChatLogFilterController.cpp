/*
 * Turns the chosen player number and the toggle into one filter value for the log window.
 * ReapplyFilters, RemoveFilter and RefilterForToggle all lead to ApplyFilter, which stores that
 * value in the window's chatItemPoolEvents and scrolls to the newest line. Player numbers start at
 * 1, and 0 stands for no player.
 */
#include "client/chat/PooledChatLogFilterController.h"

#include "client/chat/PooledChatController.h"
#include "client/ui/InputMasks.h"
#include "platform/ui/Dropdown.h"

platform::Event<>& PooledChatLogFilterController::ReapplyRequest(PooledChatController& window) {
  return window.RequestReapplyFilter;
}

void PooledChatLogFilterController::ReapplyFilters() {
  if (_positionFilter > 0) {
    ApplyFilter();
  } else {
    RemoveFilter(false);
  }
}

void PooledChatLogFilterController::ApplyFilter() {
  PooledChatController* window = chatController.Get();
  if (!window || !window->chatItemPoolEvents) return;
  StateProperty<PooledChatLogFilterData>& current = window->chatItemPoolEvents->OnChatFilterChanged;
  _previousFilter = current.Data();
  const PooledChatLogFilterData next(_positionFilter, LimitOn());
  // A limiting filter decides which lines the list holds, so turning it on, changing it or turning
  // it off needs a refill. Otherwise the same lines stay and setting the new value is enough.
  if (next.LimitToFilteredPlayer || _previousFilter.LimitToFilteredPlayer) {
    current.SetQuietly(next);
    window->PopulateChat();
  } else {
    current.ForceSet(next);
  }
  window->ScrollToBottom();
}

void PooledChatLogFilterController::RemoveFilter(bool resetToggle) {
  PooledChatController* window = chatController.Get();
  if (!window || !window->chatItemPoolEvents) return;
  if (_positionFilter > 0) {
    _positionFilter = 0;
    window->positionFilter = 0;
    UpdateDropdownSelection();
  }
  if (resetToggle && filterToggle && filterToggle->isOn()) {
    // The toggle changes here without notifying its listeners, so the window's flag has to be
    // cleared by hand.
    filterToggle->SetIsOnWithoutNotify(false);
    window->limitToFilteredPlayer = false;
  }
  ApplyFilter();
}

void PooledChatLogFilterController::UpdateDropdownSelection() {
  platform::Dropdown* dropdown = filterDropdown.Get();
  if (!dropdown) return;
  for (size_t i = 0; i < _filterMapper.size(); ++i) {
    if (_filterMapper[i].Index == _positionFilter) {
      if (dropdown->value() != static_cast<int>(i)) dropdown->SetValueWithoutNotify(static_cast<int>(i));
      return;
    }
  }
}

void PooledChatLogFilterController::HandleOnRemoveFilterClick() {
  PlayClickSound();
  RemoveFilter(true);
}

void PooledChatLogFilterController::RefilterForToggle() {
  if (_positionFilter > 0) ApplyFilter();
}
