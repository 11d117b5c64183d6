/*
 * Decides whether a chat line concerns the player picked in the log's filter. The line's kind
 * tells which entry class to expect; As casts the message's entry to it, its seats are compared
 * with the filter, and for some kinds encodedText is searched for the player's mention code as
 * well or instead. Only PositionFilter is read here, so the caller has to weigh
 * LimitToFilteredPlayer itself.
 */
#include "client/chat/ChatItemData.h"

#include "protocol/game/EventMessages.h"
#include "rules/chatlog/ChatLogEntries.h"

namespace ChatRowDataDetail {
namespace {

template <typename Entry>
const Entry* As(const ChatLogMessage* message) {
  // Null for a null message, a message without an entry or an entry of another class, so one test
  // covers all three.
  return message && message->entry ? dynamic_cast<const Entry*>(message->entry.get()) : nullptr;
}

}  // namespace
}  // namespace ChatRowDataDetail

bool ChatItemData::MatchesFilter(const PooledChatLogFilterData& filter) const {
  using ChatRowDataDetail::As;
  const int32_t f = filter.PositionFilter;
  const ChatLogMessage* message = chatLogMessage.get();
  // Seats count from 0 and the filter from 1: filter 4 matches seat 3.
  auto is = [f](int32_t position) { return position + 1 == f; };
  // The closing brackets keep filter 1 from matching [[@12]]. An empty encodedText matches
  // nothing, so the line must be encoded first.
  auto mentioned = [&] { return encodedText.find("[[@" + std::to_string(f) + "]]") != std::string::npos; };

  switch (chatItemType) {
    case ChatItemType::ChatItem:
    case ChatItemType::DeadChatItem: {
      // The speaker is compared by seat because ChatDecoder writes the speaker as a link, not as a
      // mention code.
      const auto* entry = As<ChatLogChatMessageEntry>(message);
      return (entry && is(entry->speakerId)) || mentioned();
    }
    case ChatItemType::WhisperItem: {
      const auto* entry = As<ChatLogWhisperMessageEntry>(message);
      return (entry && (is(entry->targetId) || is(entry->speakerId))) || mentioned();
    }
    case ChatItemType::IsWhisperingItem: {
      const auto* entry = As<ChatLogWhisperMessageEntry>(message);
      return entry && (is(entry->speakerId) || is(entry->targetId));
    }
    case ChatItemType::TargetSelectionItem:
    case ChatItemType::TargetSelectionLogItem: {
      const auto* entry = As<ChatLogTargetSelectionFeedbackEntry>(message);
      if (!entry) return false;
      // A vote goes by its two seats and stops matching once cancelled; other choices go by the
      // mentions in the text.
      if (entry->menuChoiceType == MenuChoiceType::Vote) {
        return (is(entry->playerNumber1) || is(entry->playerNumber2)) && !entry->bIsCancel;
      }
      return mentioned();
    }
    case ChatItemType::TrialVoteItem: {
      const auto* entry = As<ChatLogTargetSelectionFeedbackEntry>(message);
      return entry && (is(entry->playerNumber1) || is(entry->playerNumber2)) && !entry->bIsCancel;
    }
    case ChatItemType::FactionTargetSelectionItem: {
      const auto* entry = As<ChatLogFactionTargetSelectionFeedbackEntry>(message);
      return entry && (is(entry->teammatePosition) || is(entry->teammateTargetingPosition1) ||
                       is(entry->teammateTargetingPosition2));
    }
    case ChatItemType::DayNightItem:
      return true;
    case ChatItemType::TrialVerdictLogItem: {
      const auto* entry = As<ChatLogTrialVerdictEntry>(message);
      return entry && is(entry->defendantPosition);
    }
    case ChatItemType::WhoDiedItem:
    case ChatItemType::WhoKilledItem:
    case ChatItemType::WhoDiedRoleItem: {
      const auto* entry = As<ChatLogWhoDiedEntry>(message);
      return entry && entry->killRecord && is(entry->killRecord->playerId);
    }
    case ChatItemType::DoomDiedItem: {
      const auto* entry = As<ChatLogDoomDiedEntry>(message);
      return entry && is(entry->playerDoom.playerPosition);
    }
    case ChatItemType::GameMessageItem:
    case ChatItemType::CustomTextLogItem:
      return mentioned();
    case ChatItemType::JudgmentVoteLogItem: {
      const auto* entry = As<ChatLogJudgmentVoteEntry>(message);
      return entry && (is(entry->position) || is(entry->defendantPosition));
    }
    default:
      return false;
  }
}
