// The pooled chat's routing: every type of entry to its line kinds, sounds, delays and drops.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/chat/ChatRoutingRules.h"
#include "rules/chatlog/ChatLogEntries.h"
#include "tests/support/TestEnv.h"

namespace {

using K = ChatItemType;
using Lines = std::vector<ChatRouteLine>;
// The mute rule in the table test answers true for this seat as well as for kMuted. That lets the
// cases show that my own chat line still appears although my seat is muted, while my own whisper
// is dropped.
constexpr int32_t kMe = 4;
constexpr int32_t kMuted = 6;

// An entry of a type the window does not route.
class FriendEntry final : public ChatLogEntryBase {
 public:
  // The expected result for this type is a route without lines, plus a log message that names
  // FRIEND.
  ChatType type() const override { return ChatType::FRIEND; }
};

// Builds the death report of seat 2. The step, the day flag and the reasons together decide the
// lines: an execution by day adds a role line after the killer line, while a night death or a day
// death with an empty reason list stops at two lines.
std::shared_ptr<ChatLogEntryBase> Death(WhoDiedAndHowSubphase step, bool day, std::vector<KilledByReason> reasons) {
  KillRecord record;
  record.playerId = 2;
  record.isDay = day;
  record.killedByReasons = std::move(reasons);
  return std::make_shared<ChatLogWhoDiedEntry>(record, step);
}

// Sets the choice and leaves the rest of the entry at its defaults, because the choice and the
// window are what separate TrialVoteItem, TargetSelectionItem and TargetSelectionLogItem.
std::shared_ptr<ChatLogEntryBase> Target(MenuChoiceType choice) {
  auto entry = std::make_shared<ChatLogTargetSelectionFeedbackEntry>();
  entry->menuChoiceType = choice;
  return entry;
}

// The cast lets a case name a message by its bare number. What matters is whether the number is in
// the context's transformGameMessages: 7 is and becomes TransformGameItem, 5 is not and stays
// GameMessageItem.
std::shared_ptr<ChatLogEntryBase> GameMessage(int32_t id) {
  return std::make_shared<ChatLogGameMessageEntry>(static_cast<GameFeedbackMessage>(id));
}

// Expected in the route's windowSound, not in a line's own sound flag. A whisper or an elder tell
// asks for it in the Chat window; in the ChatLog window windowSound stays empty.
constexpr const char* kWhisper = "Audio/UI/WhisperSound.wav";

// One row of the table, mixing inputs with expected results. Rows are filled by position, so a row
// that needs a late field must spell out the ones before it, and a new field is best added at the
// end. The defaults describe the common case: the Chat window during play, with sound and delays,
// and no window sound or full moon.
struct Case {
  const char* what;
  std::shared_ptr<ChatLogEntryBase> entry;
  // Expected lines in order. An empty list means that the entry is dropped.
  Lines lines;
  ChatWindowType window = ChatWindowType::Chat;
  bool playSound = true;
  // Input. When true the delays vanish: the daytime execution with delays 0, 1 and 2 comes out as
  // three lines with delay 0.
  bool skipDelay = false;
  std::string windowSound = {};
  // Expected notice, not to be confused with the input fullMoonNight below. With that input true,
  // night 2 raises the notice and day 2 does not.
  bool fullMoon = false;
  // Input for isGamePhasePlay. With false, a night entry makes no line at all.
  bool play = true;
  bool fullMoonNight = false;
};

// Neighbouring rows often differ in one input, which shows what the rule depends on. For a muted
// whisperer, a text of two blanks becomes the IsWhisperingItem notice, while "psst" is dropped.
// Markup is refused in its escaped form too, as the "&lt;b&gt;" row shows.
TEST(ChatRoutingRules, EveryChatTypeMakesItsLines) {
  using S = WhoDiedAndHowSubphase;
  using R = KilledByReason;
  const auto log = ChatWindowType::ChatLog;
  // In an expected line the second value is the delay and the third says whether the line plays
  // its sound; both may be left out, which means no delay and no sound. A night death therefore
  // reads as WhoDiedItem at once and WhoKilledItem after 2. The elder tell in the log expects its
  // sound flag true even though playSound is false.
  const std::vector<Case> cases = {
      {"a living speaker", std::make_shared<ChatLogChatMessageEntry>(1, true, "hi"), {{K::ChatItem, 0, true}}},
      {"a dead speaker, quiet", std::make_shared<ChatLogChatMessageEntry>(1, false, "hi"), {{K::DeadChatItem, 0, false}},
       ChatWindowType::Chat, false},
      {"the jailor is never muted", std::make_shared<ChatLogChatMessageEntry>(50, false, "hi"),
       {{K::JailorChatItem, 0, true}}},
      {"a muted speaker", std::make_shared<ChatLogChatMessageEntry>(kMuted, true, "hi"), {}},
      {"my own line though I muted my seat", std::make_shared<ChatLogChatMessageEntry>(kMe, true, "hi"),
       {{K::ChatItem, 0, true}}},
      {"chat with a tag", std::make_shared<ChatLogChatMessageEntry>(1, true, "<b>x</b>"), {}},
      {"chat with a link", std::make_shared<ChatLogChatMessageEntry>(1, true, "see www.example.com"), {}},
      {"a death by night", Death(S::WhoDied, false, {static_cast<R>(1)}), {{K::WhoDiedItem}, {K::WhoKilledItem, 2}}},
      {"a lynching by day", Death(S::WhoDied, true, {R::LYNCHED}),
       {{K::WhoDiedItem}, {K::WhoKilledItem, 1}, {K::WhoDiedRoleItem, 2}}},
      {"a prosecution", Death(S::WhoDied, true, {R::PROSECUTION}),
       {{K::WhoDiedItem}, {K::WhoKilledItem, 1}, {K::WhoDiedRoleItem, 2}}},
      {"a day death without reasons is no execution", Death(S::WhoDied, true, {}),
       {{K::WhoDiedItem}, {K::WhoKilledItem, 2}}},
      {"a lynching while populating", Death(S::WhoDied, true, {R::HANGMAN}),
       {{K::WhoDiedItem}, {K::WhoKilledItem}, {K::WhoDiedRoleItem}}, ChatWindowType::Chat, false, true},
      {"the role step", Death(S::Role, true, {R::LYNCHED}), {{K::WhoDiedItem}}},
      {"a vote in the chat log", Target(MenuChoiceType::Vote), {{K::TrialVoteItem}}, log},
      {"a night target", Target(MenuChoiceType::NightAbility), {{K::TargetSelectionItem}}},
      {"a night target in the log", Target(MenuChoiceType::NightAbility), {{K::TargetSelectionLogItem}}, log},
      {"a trial vote", std::make_shared<ChatLogTrialVoteEntry>(1, false, true, TrialVote::TrialVoteEnum::FINALRESULT, 1),
       {{K::FinalTrialVoteLogItem}}, log},
      {"a judgment", std::make_shared<ChatLogJudgmentVoteEntry>(1, 2, false, JudgmentVote::JudgmentVoteEnum::GUILTY, false, 1),
       {{K::JudgmentVoteItem}}},
      {"a day", std::make_shared<ChatLogDayNightEntry>(true, 2), {{K::DayNightItem}}},
      {"a night before the game", std::make_shared<ChatLogDayNightEntry>(false, 1), {}, ChatWindowType::Chat, true,
       false, "", false, false},
      {"a full-moon night", std::make_shared<ChatLogDayNightEntry>(false, 2), {{K::DayNightItem}}, ChatWindowType::Chat,
       true, false, "", true, true, true},
      {"a full-moon day", std::make_shared<ChatLogDayNightEntry>(true, 2), {{K::DayNightItem}}, ChatWindowType::Chat,
       true, false, "", false, true, true},
      {"a doom", std::make_shared<ChatLogDoomDiedEntry>(PlayerDoom{}), {{K::DoomDiedItem}}},
      {"a vote to start", std::make_shared<ChatLogVoteToStartEntry>(1), {{K::VoteToStartItem, 0, true}}},
      {"a vote to repick", std::make_shared<ChatLogVoteToRepickEntry>(1), {{K::VoteToRepickItem, 0, true}}},
      {"a lookup", std::make_shared<ChatLogCustomLookupEntry>("KEY"), {{K::CustomLookupItem}}},
      {"a game message", GameMessage(5), {{K::GameMessageItem}}},
      {"a transformed game message", GameMessage(7), {{K::TransformGameItem}}},
      {"a teammate's target", std::make_shared<ChatLogFactionTargetSelectionFeedbackEntry>(),
       {{K::FactionTargetSelectionItem}}},
      {"a custom text in the log", std::make_shared<ChatLogCustomTextEntry>("x", "system"), {{K::CustomTextLogItem}}, log},
      {"a whisper", std::make_shared<ChatLogWhisperMessageEntry>(1, 2, "psst"), {{K::WhisperItem}}, ChatWindowType::Chat,
       true, false, kWhisper},
      {"a whisper in the log plays nothing", std::make_shared<ChatLogWhisperMessageEntry>(1, 2, "psst"),
       {{K::WhisperItem}}, log},
      {"the notice of a whisper from a muted player", std::make_shared<ChatLogWhisperMessageEntry>(kMuted, 2, "  "),
       {{K::IsWhisperingItem}}},
      {"a whisper of a muted player", std::make_shared<ChatLogWhisperMessageEntry>(kMuted, 2, "psst"), {}},
      {"a whisper of mine muted too", std::make_shared<ChatLogWhisperMessageEntry>(kMe, 2, "psst"), {}},
      {"a whisper with a tag", std::make_shared<ChatLogWhisperMessageEntry>(1, 2, "&lt;b&gt;"), {}},
      {"a verdict in the log", std::make_shared<ChatLogTrialVerdictEntry>(1, TrialVerdict::GUILTY),
       {{K::TrialVerdictLogItem}}, log},
      {"trials remaining", std::make_shared<ChatLogTrialsRemainingEntry>(1), {{K::TrialsRemainingItem}}},
      {"a bet", std::make_shared<ChatLogBetFeedbackEntry>(), {{K::BetItem, 0, true}}},
      {"client feedback", std::make_shared<ChatLogClientFeedbackEntry>(ClientFeedbackType::Normal, "x"),
       {{K::FeedbackItem, 0, true}}},
      {"an elder tell in the chat", std::make_shared<ChatLogElderTellFeedbackEntry>(1, 2, "go"), {{K::ElderTellItem}},
       ChatWindowType::Chat, true, false, kWhisper},
      {"an elder tell in the log always sounds", std::make_shared<ChatLogElderTellFeedbackEntry>(1, 2, "go"),
       {{K::ElderTellItem, 0, true}}, log, false},
      {"an elder tell with a link", std::make_shared<ChatLogElderTellFeedbackEntry>(1, 2, "http://x.example"), {}},
      {"a friend's entry", std::make_shared<FriendEntry>(), {}},
  };
  for (const Case& c : cases) {
    // Names the row in a failure message. The checks below are EXPECTs, so a failing row does not
    // keep the later ones from running.
    SCOPED_TRACE(c.what);
    // Built anew for each row, so no setting leaks from one case into the next.
    ChatRoutingContext context;
    context.windowType = c.window;
    context.myPosition = kMe;
    context.isGamePhasePlay = c.play;
    context.isFullMoonNight = c.fullMoonNight;
    context.isMuted = [](int32_t seat) { return seat == kMuted || seat == kMe; };
    context.transformGameMessages = {7};
    // The entry is dereferenced here, so each row must hold a non-null one.
    const ChatRoute route = RouteChatEntry(*c.entry, context, c.playSound, c.skipDelay);
    // Compares the whole list: a missing, extra or reordered line fails, and so does a wrong delay
    // or sound flag.
    EXPECT_EQ(route.lines, c.lines);
    EXPECT_EQ(route.windowSound, c.windowSound);
    EXPECT_EQ(route.fullMoonNotice, c.fullMoon);
  }
}

// Checks the log instead of the routes, whose return values are ignored. Each of the five calls
// should leave a different message. The elder tell reports under the whisper wording, which is why
// the link count for whispers is 1 without a whisper that holds a link.
TEST(ChatRoutingRules, RefusalsSayWhy) {
  // Must exist before the first RouteChatEntry call, or the messages would not be captured.
  testsupport::PlatformLogCapture log;
  // Captures the log by reference and reads it when called, so it can be defined before the
  // entries are routed.
  auto count = [&](const std::string& part) {
    size_t n = 0;
    // Adds 1 for each log line that contains the part. Two hits inside the same line still count
    // once.
    for (const auto& line : log.lines) n += line.text.find(part) != std::string::npos;
    return n;
  };
  // No field is set, so these refusals do not depend on a chosen window, seat or mute rule.
  ChatRoutingContext context;
  RouteChatEntry(ChatLogChatMessageEntry(1, true, "<i>x</i>"), context, true, false);
  RouteChatEntry(ChatLogChatMessageEntry(1, true, "https://x.example"), context, true, false);
  RouteChatEntry(ChatLogWhisperMessageEntry(1, 2, "<i>x</i>"), context, true, false);
  RouteChatEntry(ChatLogElderTellFeedbackEntry(1, 2, "www.x.example"), context, true, false);
  RouteChatEntry(FriendEntry(), context, true, false);
  // An exact count of 1 also shows that the whisper with a tag is not reported under the chat
  // wording as well.
  EXPECT_EQ(count("Received chat message containing html."), 1u);
  EXPECT_EQ(count("Received chat message containing link."), 1u);
  EXPECT_EQ(count("Received whisper message containing html."), 1u);
  EXPECT_EQ(count("Received whisper message containing link."), 1u);
  EXPECT_EQ(count("ChatLogType FRIEND has not been implemented yet."), 1u);
}

}  // namespace
