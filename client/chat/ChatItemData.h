#pragma once
// The line record of the pooled chat windows, the chat log's player filter and the events that
// carry the filter to every shown row.

#include <cstdint>
#include <memory>
#include <string>

#include "client/chat/ChatRowTypes.h"
#include "client/ui/PoolItemsContainer.h"
#include "foundation/containers/Observable.h"

class ChatLogMessage;
class IMentionPanelSeam;

// The chat log's filter: a player number from 1 (0 for none; -1 before the first choice), and
// whether the log shows only that player's lines.
struct PooledChatLogFilterData {
  int32_t PositionFilter = -1;
  bool LimitToFilteredPlayer = false;

  PooledChatLogFilterData() = default;
  PooledChatLogFilterData(int32_t positionFilter, bool limitToFilteredPlayer)
      : PositionFilter(positionFilter), LimitToFilteredPlayer(limitToFilteredPlayer) {}

  bool IsLimitToPlayerFilterApplied() const { return PositionFilter > 0 && LimitToFilteredPlayer; }
  bool operator==(const PooledChatLogFilterData&) const = default;
};

struct ChatItemData : FWK::Pooling::PoolItemData {
  ChatItemType chatItemType = ChatItemType::None;
  ChatWindowType chatWindowType = ChatWindowType::Chat;
  IMentionPanelSeam* mentionPanel = nullptr;
  std::shared_ptr<ChatLogMessage> chatLogMessage;
  std::string encodedText;
  std::string decodedText;  // empty until a row decodes it
  bool isFirstTimeAnimation = true;

  // Whether the line concerns the filter's player.
  bool MatchesFilter(const PooledChatLogFilterData& filter) const;
};

struct ChatItemPoolEvents : FWK::Pooling::ItemPoolEvents {
  StateProperty<PooledChatLogFilterData> OnChatFilterChanged{PooledChatLogFilterData(-1, false)};
};
