/*
 * Decides a row's active state and outline from a player number and the limit flag, asking the row
 * itself through Involves whether it concerns that player. ProcessFilter is the gate for new rows
 * and passes them on to ProcessItemFilter only when a filter is set.
 */
#include "client/chat/ChatLogRowFilter.h"

#include "client/chat/ChatLogRows.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"

void ChatLogRowFilter::ProcessItemFilter(int32_t positionFilter, BaseHudChatLogListItem& item,
                                         bool limitToSelectedPlayer, bool& isItemHidden) {
  isItemHidden = false;
  platform::GameObject& object = *item.gameObject();
  if (positionFilter < 1) {
    object.SetActive(true);
    return;
  }
  // Filters count from 1 and seats from 0: filter 3 asks about seat 2.
  const int32_t p = positionFilter - 1;
  if (!limitToSelectedPlayer) {
    object.SetActive(true);
    item.SetEnableOutline(item.Involves(p, positionFilter));
    return;
  }
  // In limit mode a visible row already involves the player or is a separator, so no outline is
  // used.
  item.SetEnableOutline(false);
  if (!item.chatLogMessage()) {
    platform::PlatformLog(platform::LogLevel::Warning,
                          "ChatLogFilterController::ProcessItemFilter - item.chatLogMessage is null");
    // Without a message the row keeps its active state and is reported as not hidden.
    return;
  }
  // The day and night separators keep the filtered lines in their time.
  const bool shown = item.entryType() == ChatType::DAY_NIGHT || item.Involves(p, positionFilter);
  object.SetActive(shown);
  isItemHidden = !shown;
}

void ChatLogRowFilter::ProcessFilter(ChatWindowType chatWindowType, int32_t positionFilter, bool limitToFilteredPlayer,
                                     BaseHudChatLogListItem& newItem, bool doScroll, bool& isEntryHidden) {
  isEntryHidden = false;
  if (chatWindowType != ChatWindowType::ChatLog) return;
  if (positionFilter > 0) {
    // doScroll has no effect here; it matters only without a filter, where it makes the row
    // active.
    ProcessItemFilter(positionFilter, newItem, limitToFilteredPlayer, isEntryHidden);
  } else if (doScroll) {
    newItem.gameObject()->SetActive(true);
  }
}
