#pragma once
// The kinds of chat line, the chat windows and the named line styles the rows and decoders
// share.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/EnumNames.h"

#define ZIRE_CHAT_ITEM_TYPES(X)       \
  X(None, 0)                          \
  X(ChatItem, 1)                      \
  X(DeadChatItem, 2)                  \
  X(WhisperItem, 3)                   \
  X(IsWhisperingItem, 4)              \
  X(JailorChatItem, 5)                \
  X(FeedbackItem, 6)                  \
  X(VoteToRepickItem, 7)              \
  X(VoteToStartItem, 8)               \
  X(TargetSelectionItem, 9)           \
  X(TargetSelectionLogItem, 10)       \
  X(FactionTargetSelectionItem, 11)   \
  X(DayNightItem, 12)                 \
  X(TrialVoteItem, 13)                \
  X(FinalTrialVoteItem, 14)           \
  X(FinalTrialVoteLogItem, 15)        \
  X(JudgmentVoteItem, 16)             \
  X(TrialVerdictItem, 17)             \
  X(TrialVerdictLogItem, 18)          \
  X(TrialsRemainingItem, 19)          \
  X(WhoDiedItem, 20)                  \
  X(WhoKilledItem, 21)                \
  X(DoomDiedItem, 22)                 \
  X(CustomLookupItem, 23)             \
  X(CustomTextItem, 24)               \
  X(GameMessageItem, 25)              \
  X(TransformGameItem, 26)            \
  X(BetItem, 27)                      \
  X(WhoDiedRoleItem, 28)              \
  X(JudgmentVoteLogItem, 29)          \
  X(CustomTextLogItem, 30)            \
  X(ElderTellItem, 31)
ZIRE_ENUM(ChatItemType, int32_t, ZIRE_CHAT_ITEM_TYPES)

#define ZIRE_CHAT_WINDOW_TYPES(X) X(Chat, 0) X(ChatLog, 1) X(Friends, 2)
ZIRE_ENUM(ChatWindowType, int32_t, ZIRE_CHAT_WINDOW_TYPES)

// A named colour pair of a line; found by name without regard to case.
struct HudChatStyle {
  std::string ChatStyleName;
  std::array<float, 4> ChatStyleFontColor{1, 1, 1, 1};
  std::array<float, 4> ChatStyleBackgroundColor{0, 0, 0, 0};
};

// The style of that name (compared without regard to ASCII case), or null.
const HudChatStyle* FindChatStyle(const std::vector<HudChatStyle>& styles, const std::string& name);

// A chat window's line styles and the sprites its rows show (content keys).
struct PooledChatStyles {
  std::vector<HudChatStyle> ChatStyles;
  std::string iconDefault;
  std::string iconCritical;
  std::string iconWarning;
  std::string iconInfo;
  std::string iconSuccess;
  std::string moonSprite;
};
