#include "client/chat/ChatLogFilterController.h"

#include "client/chat/ChatController.h"
#include "client/chat/ChatLogRows.h"
#include "client/game/GameObservations.h"
#include "client/game/GameSimulation.h"
#include "client/game/Gamewise.h"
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

void ChatLogFilterController::Start() {
  if (filterToggle) {
    subscriptions_ += filterToggle->onValueChanged.Subscribe([this](bool on) { HandleFilterToggleValueChanged(on); });
    subscriptions_ += filterToggle->OnToggleClicked.Subscribe([this](ToggleCustomClick& t) { OnToggleClick(t); });
  }
  if (chatController) subscriptions_ += chatController->OnRequestReapplyFilter.Subscribe([this] { ReapplyFilters(); });
  // Players who join later get their option too.
  if (GameSimulation* sim = Gamewise::GetCurrentGameSim(); sim && sim->observations) {
    subscriptions_ += sim->observations->OnDiscussionPlayerUpdated.Subscribe(
        [this](int32_t, const DiscussionPlayerState&) { PopulateFilterDropdown(); });
  }
  PopulateFilterDropdown();
  started_ = true;
}

void ChatLogFilterController::OnEnable() {
  if (started_) ReapplyFilters();
}

void ChatLogFilterController::OnDestroy() {
  subscriptions_.Clear();
  dropdownChanged_ = {};
}

bool ChatLogFilterController::LimitOn() const { return filterToggle && filterToggle->isOn(); }

void ChatLogFilterController::PopulateFilterDropdown() {
  dropdownChanged_ = {};
  dropdownChanged_ = FillFilterDropdown(filterDropdown.Get(), l10n("GUI_CHAT_LOG_FILTER_UNFILTERED"), _positionFilter,
                                        _filterMapper, [this](int32_t filter) { SetPositionFilter(filter); });
  // The toggle draws with the bar it sits in.
  if (ToggleCustomClick* toggle = filterToggle.Get(); toggle && toggle->transform()->parent()) {
    const int layer = toggle->transform()->parent()->gameObject()->layer();
    std::vector<platform::Transform*> pending{toggle->transform()};
    while (!pending.empty()) {
      platform::Transform* at = pending.back();
      pending.pop_back();
      at->gameObject()->SetLayer(layer);
      for (int i = 0; i < at->childCount(); ++i) pending.push_back(at->GetChild(i));
    }
  }
}

void ChatLogFilterController::SetPositionFilter(int32_t filter) {
  if (filter == _positionFilter) return;
  _positionFilter = filter;
  if (chatController) chatController->positionFilter = filter;
  for (size_t i = 0; i < _filterMapper.size(); ++i) {
    if (_filterMapper[i].Index != filter) continue;
    ReapplyFilters();
    if (filterDropdown) filterDropdown->SetValueWithoutNotify(static_cast<int>(i));
    return;
  }
}

void ChatLogFilterController::ReapplyFilters() {
  if (chatController) chatController->IsSomeEntriesHidden = false;
  if (_positionFilter > 0) {
    ApplyFilter();
  } else {
    RemoveFilter();
  }
}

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
    if (!row->chatLogMessage() || IsOutlinedKind(row->entryType())) row->SetEnableOutline(false);
  }
  window->IsSomeEntriesHidden = false;
  window->ScrollToBottom();
}

void ChatLogFilterController::ProcessItemFilter(int32_t positionFilter, BaseHudChatLogListItem& item,
                                                bool limitToSelectedPlayer, bool& isItemHidden) {
  isItemHidden = false;
  platform::GameObject& object = *item.gameObject();
  if (positionFilter < 1) {
    object.SetActive(true);
    return;
  }
  const int32_t p = positionFilter - 1;
  if (!limitToSelectedPlayer) {
    object.SetActive(true);
    item.SetEnableOutline(item.Involves(p, positionFilter));
    return;
  }
  item.SetEnableOutline(false);
  if (!item.chatLogMessage()) {
    platform::PlatformLog(platform::LogLevel::Warning,
                          "ChatLogFilterController::ProcessItemFilter - item.chatLogMessage is null");
    return;
  }
  // The day and night separators keep the filtered lines in their time.
  const bool shown = item.entryType() == ChatType::DAY_NIGHT || item.Involves(p, positionFilter);
  object.SetActive(shown);
  isItemHidden = !shown;
}

void ChatLogFilterController::ProcessFilter(ChatWindowType chatWindowType, int32_t positionFilter,
                                            bool limitToFilteredPlayer, BaseHudChatLogListItem& newItem, bool doScroll,
                                            bool& isEntryHidden) {
  isEntryHidden = false;
  if (chatWindowType != ChatWindowType::ChatLog) return;
  if (positionFilter > 0) {
    ProcessItemFilter(positionFilter, newItem, limitToFilteredPlayer, isEntryHidden);
  } else if (doScroll) {
    newItem.gameObject()->SetActive(true);
  }
}

void ChatLogFilterController::HandleOnRemoveFilterClick() {
  PlaySound("Audio/UI/ClickSound.wav");
  if (_positionFilter > 0) SetPositionFilter(0);
}

void ChatLogFilterController::HandleClickScrollToBottom() {
  PlaySound("Audio/UI/ClickSound2.wav");
  if (chatController) chatController->ScrollToBottom();
}

void ChatLogFilterController::OnToggleClick(ToggleCustomClick&) { PlaySound("Audio/UI/ClickSound.wav"); }

void ChatLogFilterController::HandleFilterToggleValueChanged(bool isOn) {
  if (chatController) chatController->limitToFilteredPlayer = isOn;
  if (_positionFilter > 0) {
    ApplyFilter();
  } else {
    RemoveFilter();
  }
}
