// The chat log's player test: which lines concern the filtered player.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/chat/ChatItemData.h"
#include "protocol/game/EventMessages.h"
#include "rules/chatlog/ChatLogEntries.h"

namespace {

// Player number 4 is seat 3.
const PooledChatLogFilterData kPlayer4{4, true};

// Wraps an entry the way a chat line carries it, as the filter reads the players from the entry
// and not from the line.
std::shared_ptr<ChatLogMessage> Message(std::shared_ptr<ChatLogEntryBase> entry) {
  return std::make_shared<ChatLogMessage>(std::move(entry));
}

// Both players are positions counted from 0, so 3 means player number 4. The choice decides how
// the filter looks at the line: a vote matches by its positions, while the night ability row
// matches through its text.
std::shared_ptr<ChatLogEntryBase> Vote(int32_t p1, int32_t p2, bool cancel, MenuChoiceType choice) {
  auto entry = std::make_shared<ChatLogTargetSelectionFeedbackEntry>();
  entry->playerNumber1 = p1;
  entry->playerNumber2 = p2;
  entry->bIsCancel = cancel;
  entry->menuChoiceType = choice;
  return entry;
}

// Only the seat is filled in, which is enough for the filter; the rest of the record keeps its
// defaults.
std::shared_ptr<ChatLogEntryBase> Death(uint8_t seat) {
  KillRecord record;
  record.playerId = seat;
  return std::make_shared<ChatLogWhoDiedEntry>(record, WhoDiedAndHowSubphase::WhoDied);
}

// The filter holds player number 4 while entries hold position 3, so a match needs the step of one
// between them. Some kinds also match when their text holds the token "[[@4]]".
TEST(ChatItemDataFilter, LinesMatchTheirPlayer) {
  using T = ChatItemType;
  struct Case {
    const char* what;
    T kind;
    std::shared_ptr<ChatLogEntryBase> entry;
    // The token must match up to its closing brackets: "[[@40]]" names player 40 and must not
    // count for player 4. Feedback, is-whispering and death rows carry "[[@4]]" and still do not
    // match.
    std::string encodedText;
    bool matches;
  };
  // Cancelled votes are refused even though position 3 takes part in them. A verdict on the player
  // counts in the log kind but not in the chat kind, with the same entry. In the last row the kind
  // and the entry disagree, which gives no match.
  const std::vector<Case> cases = {
      {"day or night always", T::DayNightItem, std::make_shared<ChatLogDayNightEntry>(true, 1), "", true},
      {"the player's chat", T::ChatItem, std::make_shared<ChatLogChatMessageEntry>(3, true, "hi"), "", true},
      {"another's chat", T::ChatItem, std::make_shared<ChatLogChatMessageEntry>(2, true, "hi"), "[[@40]]", false},
      {"a chat mentioning the player", T::DeadChatItem, std::make_shared<ChatLogChatMessageEntry>(2, false, "x"),
       "look at [[@4]]", true},
      {"feedback never", T::FeedbackItem,
       std::make_shared<ChatLogClientFeedbackEntry>(ClientFeedbackType::Normal, "[[@4]]"), "[[@4]]", false},
      {"whisper to the player", T::WhisperItem, std::make_shared<ChatLogWhisperMessageEntry>(1, 3, "x"), "", true},
      {"someone whispers to the player", T::IsWhisperingItem, std::make_shared<ChatLogWhisperMessageEntry>(1, 3, ""),
       "", true},
      {"a mention does not count for is-whispering", T::IsWhisperingItem,
       std::make_shared<ChatLogWhisperMessageEntry>(1, 2, ""), "[[@4]]", false},
      {"the player's vote", T::TargetSelectionItem, Vote(3, 7, false, MenuChoiceType::Vote), "", true},
      {"a vote for the player", T::TargetSelectionLogItem, Vote(7, 3, false, MenuChoiceType::Vote), "", true},
      {"a cancelled vote", T::TargetSelectionItem, Vote(3, 7, true, MenuChoiceType::Vote), "", false},
      {"a target line by its text", T::TargetSelectionItem, Vote(9, 9, false, MenuChoiceType::NightAbility),
       "on [[@4]]", true},
      {"a cancelled trial vote", T::TrialVoteItem, Vote(3, 7, true, MenuChoiceType::Vote), "", false},
      {"the verdict on the player", T::TrialVerdictLogItem,
       std::make_shared<ChatLogTrialVerdictEntry>(3, TrialVerdict::GUILTY), "", true},
      {"the verdict in the chat never", T::TrialVerdictItem,
       std::make_shared<ChatLogTrialVerdictEntry>(3, TrialVerdict::GUILTY), "", false},
      {"the player's death", T::WhoKilledItem, Death(3), "", true},
      {"another's death", T::WhoDiedRoleItem, Death(5), "[[@4]]", false},
      {"a judgment vote on the player", T::JudgmentVoteLogItem,
       std::make_shared<ChatLogJudgmentVoteEntry>(1, 3, false, JudgmentVote::JudgmentVoteEnum::GUILTY, false, 1), "",
       true},
      {"a game message naming the player", T::GameMessageItem,
       std::make_shared<ChatLogGameMessageEntry>(GameFeedbackMessage::NONE), "[[@4]] did it", true},
      {"a line whose entry is of another kind", T::WhisperItem, std::make_shared<ChatLogDayNightEntry>(true, 1), "",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh item for each case, so no text or entry is carried over.
    ChatItemData data;
    data.chatItemType = c.kind;
    data.chatLogMessage = Message(c.entry);
    data.encodedText = c.encodedText;
    EXPECT_EQ(data.MatchesFilter(kPlayer4), c.matches);
  }
  // With no message attached there is nothing to compare, and the answer is false instead of a
  // null access.
  ChatItemData empty;
  empty.chatItemType = T::ChatItem;
  EXPECT_FALSE(empty.MatchesFilter(kPlayer4));
}

// A limit needs both the flag and a real player number: 4 with the flag applies, while 4 without
// it and 0 with it do not. The event's starting value, -1 with the flag off, therefore limits
// nothing.
TEST(ChatItemDataFilter, LimitAppliesOnlyToAChosenPlayer) {
  EXPECT_TRUE(PooledChatLogFilterData(4, true).IsLimitToPlayerFilterApplied());
  EXPECT_FALSE(PooledChatLogFilterData(4, false).IsLimitToPlayerFilterApplied());
  EXPECT_FALSE(PooledChatLogFilterData(0, true).IsLimitToPlayerFilterApplied());
  EXPECT_EQ(ChatItemPoolEvents().OnChatFilterChanged.Get(), PooledChatLogFilterData(-1, false));
}

}  // namespace
