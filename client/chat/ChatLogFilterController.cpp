/*
 * Applies the chosen player to the rows a chat window already holds. Both a new filter and a
 * changed toggle end in one of two passes: ApplyFilter hands each row to ProcessItemFilter, and
 * RemoveFilter makes the rows active again and clears their highlight. Either pass finishes by
 * scrolling the window to the bottom, since the visible rows may have changed.
 */
#include "client/chat/ChatLogFilterController.h"

#include "client/chat/ChatController.h"
#include "client/chat/ChatLogRows.h"
#include "client/game/GameObservations.h"
#include "client/game/GameSimulation.h"
#include "client/ui/InputMasks.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/Transform.h"
#include "platform/ui/Dropdown.h"

namespace {

// The kinds whose rows the highlight outlines; removing the filter clears them.
bool IsOutlinedKind(ChatType type) {
  switch (type) {
    case ChatType::CHAT:
    case ChatType::WHISPER:
    case ChatType::WHO_DIED:
    case ChatType::DOOM_DIED:
    case ChatType::TRIAL_VOTE:
    case ChatType::JUDGMENT_VOTE:
    case ChatType::TRIAL_VERDICT:
    case ChatType::TARGET_SELECTION:
    case ChatType::CUSTOM_TEXT: return true;
    default: return false;
  }
}

}  // namespace

platform::Event<>& ChatLogFilterController::ReapplyRequest(ChatController& window) {
  return window.OnRequestReapplyFilter;
}

void ChatLogFilterController::PopulateFilterDropdown() {
  ChatLogFilterBase::PopulateFilterDropdown();
  // The toggle draws with the bar it sits in.
  if (ToggleCustomClick* toggle = filterToggle.Get(); toggle && toggle->transform()->parent()) {
    const int layer = toggle->transform()->parent()->gameObject()->layer();
    // An explicit stack walks the toggle and its descendants, since setting the layer on the
    // parent object alone would leave the children on their old one.
    std::vector<platform::Transform*> pending{toggle->transform()};
    while (!pending.empty()) {
      platform::Transform* at = pending.back();
      pending.pop_back();
      at->gameObject()->SetLayer(layer);
      for (int i = 0; i < at->childCount(); ++i) pending.push_back(at->GetChild(i));
    }
  }
}

// The window's hidden-entries flag is reset before either pass.
void ChatLogFilterController::ReapplyFilters() {
  if (chatController) chatController->IsSomeEntriesHidden = false;
  if (_positionFilter > 0) {
    ApplyFilter();
  } else {
    RemoveFilter();
  }
}

// LimitOn is read for each row, so the toggle's present state decides between outlining and
// hiding.
void ChatLogFilterController::ApplyFilter() {
  ChatController* window = chatController.Get();
  if (!window) return;
  for (BaseHudChatLogListItem* row : window->chatList()) {
    bool hidden = false;
    ProcessItemFilter(_positionFilter, *row, LimitOn(), hidden);
  }
  window->ScrollToBottom();
}

void ChatLogFilterController::RemoveFilter() {
  ChatController* window = chatController.Get();
  if (!window) return;
  for (BaseHudChatLogListItem* row : window->chatList()) {
    row->gameObject()->SetActive(true);
    // A row without a message has no kind to test, so its outline is cleared as well; other kinds
    // keep the outline state they have.
    if (!row->chatLogMessage() || IsOutlinedKind(row->entryType())) row->SetEnableOutline(false);
  }
  window->IsSomeEntriesHidden = false;
  window->ScrollToBottom();
}

void ChatLogFilterController::HandleOnRemoveFilterClick() {
  PlayClickSound();
  // Filter 0 matches the mapper's first entry, so SetPositionFilter calls ReapplyFilters, which
  // takes the RemoveFilter path and returns the drop-down to the unfiltered option.
  if (_positionFilter > 0) SetPositionFilter(0);
}

void ChatLogFilterController::RefilterForToggle() {
  if (_positionFilter > 0) {
    ApplyFilter();
  } else {
    RemoveFilter();
  }
}
