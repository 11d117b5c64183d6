// The rules the rows of both chat windows share, without a window: which players a line
// involves for the chat log's player filter, and the style key a line takes.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/chat/ChatRowRules.h"
#include "rules/chatlog/ChatLogEntries.h"

namespace {

using namespace ChatRowRules;

// The text lives in the entry itself, where SpeakerOrMentioned looks for mention codes.
// MentionedInLine reads the separate encoded text instead.
std::shared_ptr<ChatLogEntryBase> Said(int32_t speaker, std::string text) {
  return std::make_shared<ChatLogChatMessageEntry>(speaker, true, std::move(text));
}
std::shared_ptr<ChatLogEntryBase> Whisper(int32_t speaker, int32_t target, std::string text) {
  return std::make_shared<ChatLogWhisperMessageEntry>(speaker, target, std::move(text));
}
// The voter goes into playerNumber1 and the voted-for seat into playerNumber2. The withdrawn flag
// matters to VoteOrMentionedInLine, which then no longer counts the voted-for seat as involved.
std::shared_ptr<ChatLogEntryBase> Vote(int32_t voter, int32_t votedFor, bool withdrawn) {
  auto vote = std::make_shared<ChatLogTargetSelectionFeedbackEntry>();
  vote->menuChoiceType = MenuChoiceType::Vote;
  vote->playerNumber1 = voter;
  vote->playerNumber2 = votedFor;
  vote->bIsCancel = withdrawn;
  return vote;
}
// Reuses Vote and changes the choice alone, so a vote and a night target differ in nothing else.
// The static cast is valid because Vote creates exactly this entry type; it must be revisited if
// Vote ever returns another one.
std::shared_ptr<ChatLogEntryBase> NightTarget(int32_t me, int32_t target) {
  auto choice = std::static_pointer_cast<ChatLogTargetSelectionFeedbackEntry>(Vote(me, target, false));
  choice->menuChoiceType = MenuChoiceType::NightAbility;
  return choice;
}
// The seat is narrowed to eight bits, so pass 0 to 255; 256 would wrap to 0.
std::shared_ptr<ChatLogEntryBase> Death(int32_t seat) {
  KillRecord record;
  record.playerId = static_cast<uint8_t>(seat);
  return std::make_shared<ChatLogWhoDiedEntry>(record, WhoDiedAndHowSubphase::WhoDied);
}

// Seats count from 0 and mention codes from 1, so seat 4 is found by [[@5]] and not by [[@4]]. The
// rows also set the two windows' rules side by side: for a whisper from 3 to 4, the log's rule is
// tried with the whisperer and the pooled rule with the target.
TEST(ChatRowRules, EachLineInvolvesItsPlayersBySeatAndByMentionCode) {
  struct Case {
    std::string what;
    // Called with the entry, the encoded text and the seat, which is not the order of the fields
    // here.
    Involvement rule;
    int32_t seat;
    std::shared_ptr<ChatLogEntryBase> entry;
    // The text of the finished line, empty where the rule under test does not need it. A night
    // target has no text of its own, so its row finds seat 6 through the line's code [[@7]].
    std::string encodedText;
    bool involved;
  };
  const std::string mentionsSeat4 = "hi [[@5]]";
  // The report without a record is asked about seat 255 and must still involve no one, so an unset
  // record cannot match a seat by its number.
  const Case cases[] = {
      {"the speaker", &SpeakerOrMentioned, 3, Said(3, "hello"), "", true},
      {"a mention counts from 1", &SpeakerOrMentioned, 4, Said(1, mentionsSeat4), "", true},
      {"a seat's own number is not its code", &SpeakerOrMentioned, 4, Said(1, "hi [[@4]]"), "", false},
      {"another type involves no one", &SpeakerOrMentioned, 3, Whisper(3, 4, "x"), "", false},
      {"the log's whisper: its whisperer", &WhispererOrMentioned, 3, Whisper(3, 4, "x"), "", true},
      {"the pooled whisper: its target", &WhisperPartyOrMentioned, 4, Whisper(3, 4, "x"), "", true},
      {"the pooled whisper: a mention", &WhisperPartyOrMentioned, 4, Whisper(1, 2, mentionsSeat4), "", true},
      {"is-whispering: no mention", &WhisperParty, 4, Whisper(1, 2, mentionsSeat4), "", false},
      {"the log's vote: the voted-for", &VoteTarget, 6, Vote(1, 6, false), "", true},
      {"the log's night target: no one", &VoteTarget, 6, NightTarget(1, 6), "", false},
      {"the pooled vote: not withdrawn", &VoteOrMentionedInLine, 6, Vote(1, 6, true), "", false},
      {"the pooled target: its line's code", &VoteOrMentionedInLine, 6, NightTarget(1, 6), "[[@7]]", true},
      {"the line's code", &MentionedInLine, 4, Said(0, "no"), mentionsSeat4, true},
      {"the dead", &TheDead, 9, Death(9), "", true},
      {"a report without its record", &TheDead, 255, std::make_shared<ChatLogWhoDiedEntry>(), "", false},
      {"the voter", &Voter, 2,
       std::make_shared<ChatLogTrialVoteEntry>(2, false, false, TrialVote::TrialVoteEnum::P0, 1), "", true},
      {"the defendant", &VoterOrDefendant, 7,
       std::make_shared<ChatLogJudgmentVoteEntry>(2, 7, false, JudgmentVote::JudgmentVoteEnum::GUILTY, false, 1), "",
       true},
      {"a custom text's mention", &MentionedInCustomText, 4,
       std::make_shared<ChatLogCustomTextEntry>(mentionsSeat4, ""), "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.rule(*c.entry, c.encodedText, c.seat), c.involved);
  }
}

// The key is built from a prefix and the feedback's number, and a SPY message adds a suffix: NONE
// gives "GAME_0" and, for the spy entry, "GAME_0_SPY".
TEST(ChatRowRules, GameMessagesAndBetsTakeTheStyleOfTheirFeedbackKey) {
  ChatLogGameMessageEntry spy(GameFeedbackMessage::NONE);
  // The type is changed after construction, so both game message entries share the same feedback
  // and the suffix can come from the type alone.
  spy.gameMessageType = ChatLogGameMessageType::SPY;
  EXPECT_EQ(GameMessageStyleKey(ChatLogGameMessageEntry(GameFeedbackMessage::NONE)), "GAME_0");
  EXPECT_EQ(GameMessageStyleKey(spy), "GAME_0_SPY");
  EXPECT_EQ(BetStyleKey(ChatLogBetFeedbackEntry()), "BET_0");
  // Any other entry asks for the key of feedback 0.
  EXPECT_EQ(BetStyleKey(spy), "BET_0");
}

}  // namespace
