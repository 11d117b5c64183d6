// The shipped English string table against every kind of chat-log line: each entry is routed as a
// pooled window routes it and encoded by the real decoders, and no line may show a missing key
// ("en:KEY", or the bare key the stand-in localization gives back) or a placeholder left unfilled.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "client/chat/ChatLineDecoders.h"
#include "client/chat/ChatRoutingRules.h"
#include "client/game/GameSimulation.h"
#include "foundation/extensions/HomeServicesSeams.h"
#include "foundation/json/XmlDataTables.h"
#include "rules/chatlog/ChatLogEntries.h"
#include "tests/support/ScreenFixture.h"
#include "tests/support/ShippedContent.h"

namespace {

// The seat that the "my" and "to me" cases use, both in the entries and in the routing context, so
// that the first-person forms are reached.
constexpr int32_t kMe = 4;

struct ChatLineTexts : testsupport::ScreenFixture {
  ChatLineTexts() {
    StartGame();
    sim()->myPosition = kMe;
    // This setting reaches beyond the fixture, so the destructor puts it back to null; otherwise
    // it would still refer to this fixture's localization after the test ends.
    HomeServicesSeams::SetLocalization(localization);
    // These are all the seats the cases name as a player. A case that uses another seat needs it
    // added here, or its name will not have been filled in.
    for (int32_t seat : {1, 2, 3, kMe, 6, 7}) Seat(seat, "Player" + std::to_string(seat));
    LoadShippedTable();
  }
  ~ChatLineTexts() override { HomeServicesSeams::SetLocalization(nullptr); }

  // The position doubles as the index into discussionPlayers, so it must lie within that
  // container. Game name and account name are made different, for example Player2 and
  // Player2_account.
  void Seat(int32_t position, std::string gameName) {
    DiscussionPlayerState& state = *store().discussionPlayers[static_cast<size_t>(position)].Data;
    state.position = position;
    state.valid = true;
    state.gameName = gameName;
    state.accountName = gameName + "_account";
  }

  // A separate void function because the ASSERT macros return on failure, which a constructor does
  // not allow. After such a failure gtest does not go on to run the test body.
  void LoadShippedTable() {
    const auto path = testsupport::ShippedContentRoot() / "XML" / "StringTable.en.xml";
    // Binary mode hands the parser the bytes as stored, without line-end translation.
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << path;
    // The extra parentheses around the first iterator are needed: without them the line would
    // declare a function named bytes, not a vector.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto table = XMLStringTable::Load(bytes);
    ASSERT_TRUE(table.has_value());
    for (const auto& entry : table->entries) {
      ASSERT_TRUE(entry.key.has_value());
      // An entry without a value is stored as empty text, so its key is still registered.
      localization->Set(*entry.key, entry.value.value_or(""));
      // Counts table entries, so a key that occurs twice is counted twice. The test uses the total
      // to tell a real table from a nearly empty one.
      ++loaded;
    }
  }

  // The kinds of line the entry makes in the chat and in the chat log, with the case's own kind.
  std::set<ChatItemType> KindsOf(const ChatLogEntryBase& entry, ChatItemType own) const {
    // Starts from the case's own kind, so that kind is checked even when routing does not yield
    // it. Being a set, it drops the duplicates that arise when both windows route the entry to the
    // same kind.
    std::set<ChatItemType> kinds{own};
    for (ChatWindowType window : {ChatWindowType::Chat, ChatWindowType::ChatLog}) {
      ChatRoutingContext context;
      context.windowType = window;
      context.myPosition = kMe;
      context.isGamePhasePlay = true;
      // Nobody counts as muted, so muting cannot keep a line out of the result.
      context.isMuted = [](int32_t) { return false; };
      for (const ChatRouteLine& line : RouteChatEntry(entry, context, false, true).lines) kinds.insert(line.kind);
    }
    return kinds;
  }

  std::string Encode(ChatItemType kind, const std::shared_ptr<ChatLogEntryBase>& entry, ChatWindowType window) {
    BaseDecoder* decoder = factory.GetDecoder(kind);
    // A kind without a decoder gives an empty string, which the test reports as a failure when it
    // is the case's own kind.
    if (!decoder) return {};
    ChatLineContext context;
    context.chatWindowType = window;
    return decoder->Encode(ChatLogMessage(entry), context);
  }

  DecoderFactory factory;
  int loaded = 0;
};

// Returns the base pointer, so entries of different types can sit in one table. The arguments are
// forwarded to the constructor of the entry type E.
template <typename E, typename... A>
std::shared_ptr<ChatLogEntryBase> Make(A&&... args) {
  return std::make_shared<E>(std::forward<A>(args)...);
}

// The step decides which part of the death the entry stands for: WhoDied for the death or its
// causes, Role for the role line. The order of the reasons matters to the callers, who put a
// second cause after the first. The seat must fit in a byte, as it is narrowed for the record.
std::shared_ptr<ChatLogEntryBase> Death(WhoDiedAndHowSubphase step, std::vector<KilledByReason> reasons, bool day,
                                        int32_t seat = 2) {
  KillRecord record;
  record.playerId = static_cast<uint8_t>(seat);
  record.playerRole = Role::SHERIFF;
  record.isDay = day;
  record.killedByReasons = std::move(reasons);
  return std::make_shared<ChatLogWhoDiedEntry>(record, step);
}

// The stage matters as much as the type: the cases use final dooms for both seats, but some new
// ones for the own seat alone.
std::shared_ptr<ChatLogEntryBase> Doom(int32_t seat, DoomStage stage, DoomType type) {
  PlayerDoom doom;
  doom.playerPosition = seat;
  doom.doomStage = stage;
  doom.doomType = type;
  return std::make_shared<ChatLogDoomDiedEntry>(doom);
}

// The target is fixed at seat 6, which is seated by the fixture and is neither of the two voters
// used, so only the voter and the two flags vary.
std::shared_ptr<ChatLogEntryBase> Vote(int32_t voter, bool changing, bool cancel) {
  auto entry = std::make_shared<ChatLogTargetSelectionFeedbackEntry>();
  entry->menuChoiceType = MenuChoiceType::Vote;
  entry->playerNumber1 = voter;
  entry->playerNumber2 = 6;
  entry->bIsChangingTarget = changing;
  entry->bIsCancel = cancel;
  return entry;
}

// Shared by both scans below. Lower-case letters count as well, so that %name% is recognised as a
// placeholder and not only upper-case keys.
bool IsKeyChar(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; }

// "%word%" or "{NUM_SECS}" left in a line.
bool HasPlaceholder(const std::string& line) {
  if (line.find("{NUM_SECS}") != std::string::npos) return true;
  // Tries each percent sign as a possible opening. In "50% of %name%" the first one is followed by
  // a space and is passed over; the second is followed by "name" and a closing sign, so the line
  // is reported.
  for (size_t open = line.find('%'); open != std::string::npos; open = line.find('%', open + 1)) {
    size_t end = open + 1;
    while (end < line.size() && IsKeyChar(line[end])) ++end;
    // At least one key character is required between the signs, so "%%" does not count. The length
    // test comes before the character is read, so a line ending in "100%" stays within bounds.
    if (end > open + 1 && end < line.size() && line[end] == '%') return true;
  }
  return false;
}

// A key shown in place of its text, as the stand-in localization gives back a missing one.
bool HasBareKey(const std::string& line) {
  for (const char* prefix : {"GUI_", "GAME_", "BET_"}) {
    for (size_t at = line.find(prefix); at != std::string::npos; at = line.find(prefix, at + 1)) {
      // A match counts only at the start of a word. "see GUI_X" is reported, but in "MY_GUI_X" the
      // character before the prefix is an underscore, so that match is skipped and the search goes
      // on.
      if (at == 0 || !IsKeyChar(line[at - 1])) return true;
    }
  }
  return false;
}

// The kind is the line the case must produce; routing may add further kinds for the same entry.
// The entry is shared because it is encoded several times.
struct Case {
  std::string what;
  ChatItemType kind;
  std::shared_ptr<ChatLogEntryBase> entry;
};

std::vector<Case> EveryKindOfLine() {
  using V = JudgmentVote::JudgmentVoteEnum;
  using S = WhoDiedAndHowSubphase;
  using K = KilledByReason;
  // Some entries appear under more than one kind: the whisper from 1 to 2 is listed both as the
  // whisper itself and as the notice that someone is whispering, and the verdicts have a chat and
  // a log kind. Seat -1 stands for nobody put on trial. The trial counts 0, 1 and 3 cover none,
  // one and several.
  std::vector<Case> cases = {
      {"my whisper", ChatItemType::WhisperItem, Make<ChatLogWhisperMessageEntry>(kMe, 7, "hi")},
      {"a whisper to me", ChatItemType::WhisperItem, Make<ChatLogWhisperMessageEntry>(7, kMe, "hi")},
      {"a whisper between others", ChatItemType::WhisperItem, Make<ChatLogWhisperMessageEntry>(1, 2, "hi")},
      {"someone is whispering", ChatItemType::IsWhisperingItem, Make<ChatLogWhisperMessageEntry>(1, 2, "hi")},
      {"the elder tells another", ChatItemType::ElderTellItem, Make<ChatLogElderTellFeedbackEntry>(1, 2, "go")},
      {"the elder tells me", ChatItemType::ElderTellItem, Make<ChatLogElderTellFeedbackEntry>(1, kMe, "go")},
      {"I tell as the elder", ChatItemType::ElderTellItem, Make<ChatLogElderTellFeedbackEntry>(kMe, 2, "go")},
      {"day", ChatItemType::DayNightItem, Make<ChatLogDayNightEntry>(true, 3)},
      {"night", ChatItemType::DayNightItem, Make<ChatLogDayNightEntry>(false, 2)},
      {"put on trial", ChatItemType::FinalTrialVoteItem,
       Make<ChatLogTrialVoteEntry>(3, false, true, TrialVote::TrialVoteEnum::FINALRESULT, 1)},
      {"nobody put on trial", ChatItemType::FinalTrialVoteLogItem,
       Make<ChatLogTrialVoteEntry>(-1, false, true, TrialVote::TrialVoteEnum::FINALRESULT, 1)},
      {"guilty verdict", ChatItemType::TrialVerdictItem, Make<ChatLogTrialVerdictEntry>(6, TrialVerdict::GUILTY)},
      {"innocent verdict", ChatItemType::TrialVerdictItem, Make<ChatLogTrialVerdictEntry>(6, TrialVerdict::INNOCENT)},
      {"guilty verdict in the log", ChatItemType::TrialVerdictLogItem,
       Make<ChatLogTrialVerdictEntry>(6, TrialVerdict::GUILTY)},
      {"innocent verdict in the log", ChatItemType::TrialVerdictLogItem,
       Make<ChatLogTrialVerdictEntry>(6, TrialVerdict::INNOCENT)},
      {"no trials left", ChatItemType::TrialsRemainingItem, Make<ChatLogTrialsRemainingEntry>(0)},
      {"one trial left", ChatItemType::TrialsRemainingItem, Make<ChatLogTrialsRemainingEntry>(1)},
      {"three trials left", ChatItemType::TrialsRemainingItem, Make<ChatLogTrialsRemainingEntry>(3)},
      {"died today", ChatItemType::WhoDiedItem, Death(S::WhoDied, {}, true)},
      {"died last night", ChatItemType::WhoDiedItem, Death(S::WhoDied, {}, false)},
      {"role today", ChatItemType::WhoDiedRoleItem, Death(S::Role, {}, true)},
      {"role last night", ChatItemType::WhoDiedRoleItem, Death(S::Role, {}, false)},
      {"hanged", ChatItemType::WhoKilledItem, Death(S::WhoDied, {K::LYNCHED}, true)},
      {"I was hanged", ChatItemType::WhoKilledItem, Death(S::WhoDied, {K::LYNCHED}, true, kMe)},
      {"I vote to start", ChatItemType::VoteToStartItem, Make<ChatLogVoteToStartEntry>(kMe)},
      {"another votes to start", ChatItemType::VoteToStartItem, Make<ChatLogVoteToStartEntry>(2)},
      {"I vote to repick", ChatItemType::VoteToRepickItem, Make<ChatLogVoteToRepickEntry>(kMe)},
      {"another votes to repick", ChatItemType::VoteToRepickItem, Make<ChatLogVoteToRepickEntry>(2)},
  };
  // Two voters with three forms each make six cases, since the wording can differ between the own
  // vote and another's.
  for (int32_t voter : {2, kMe}) {
    const std::string who = voter == kMe ? "my " : "another's ";
    cases.push_back({who + "nomination", ChatItemType::TargetSelectionItem, Vote(voter, false, false)});
    cases.push_back({who + "changed nomination", ChatItemType::TargetSelectionItem, Vote(voter, true, false)});
    cases.push_back({who + "cancelled nomination", ChatItemType::TargetSelectionItem, Vote(voter, false, true)});
  }
  // Every judgement with its anonymous, changed and own forms.
  for (V vote : {V::ABSTAIN, V::GUILTY, V::INNOCENT}) {
    // Three judgements, two voters and both values of the two flags make 24 cases. The flags are
    // also spelled out in the case name, so a failure reads for example "by seat 4, changed,
    // anonymous".
    for (int32_t voter : {2, kMe}) {
      for (bool changed : {false, true}) {
        for (bool anonymous : {false, true}) {
          const std::string what = "judgement " + std::to_string(static_cast<int32_t>(vote)) + " by seat " +
                                   std::to_string(voter) + (changed ? ", changed" : "") +
                                   (anonymous ? ", anonymous" : "");
          cases.push_back({what, ChatItemType::JudgmentVoteItem,
                           Make<ChatLogJudgmentVoteEntry>(voter, 6, changed, vote, anonymous, 1)});
        }
      }
    }
  }
  // Every death cause, first and as a second cause.
  for (int32_t reason = 0; reason <= static_cast<int32_t>(K::KILLED_BY_HIDDEN_ROLE); ++reason) {
    // Hanging is skipped because it has its own cases above, where the death is by day; the deaths
    // built in this loop are by night. The loop runs over the numeric values up to and including
    // KILLED_BY_HIDDEN_ROLE, so a cause numbered after that one is covered only if the bound is
    // moved.
    if (static_cast<K>(reason) == K::LYNCHED) continue;
    cases.push_back({"killed by cause " + std::to_string(reason), ChatItemType::WhoKilledItem,
                     Death(S::WhoDied, {static_cast<K>(reason)}, false)});
    // The cause under test goes second, behind COVEN_ATTACKED, because a later cause is to be
    // checked in its own wording as well as a first one.
    cases.push_back({"also killed by cause " + std::to_string(reason), ChatItemType::WhoKilledItem,
                     Death(S::WhoDied, {K::COVEN_ATTACKED, static_cast<K>(reason)}, false)});
  }
  // Dooms that make a line: every final doom, and the new ones as their seat sees them.
  for (int32_t seat : {2, kMe}) {
    const std::string who = seat == kMe ? " (me)" : "";
    // Four final dooms for two seats give eight cases; the new executioner doom below is added for
    // both seats too.
    for (DoomType type : {DoomType::VIGILANTE_GUILT, DoomType::EXE_CURSE, DoomType::PROSECUTOR_GUILT,
                          DoomType::DEPUTY_GUILT}) {
      cases.push_back({"final doom " + std::to_string(static_cast<int32_t>(type)) + who, ChatItemType::DoomDiedItem,
                       Doom(seat, DoomStage::FINAL, type)});
    }
    cases.push_back({"new executioner doom" + who, ChatItemType::DoomDiedItem,
                     Doom(seat, DoomStage::NEW, DoomType::EXE_CURSE)});
  }
  // Of the new dooms, this one and the next are listed for the own seat alone, whereas the
  // executioner's is listed for another seat as well.
  cases.push_back({"my new prosecutor guilt", ChatItemType::DoomDiedItem,
                   Doom(kMe, DoomStage::NEW, DoomType::PROSECUTOR_GUILT)});
  cases.push_back({"my new doom", ChatItemType::DoomDiedItem, Doom(kMe, DoomStage::NEW, DoomType::VIGILANTE_GUILT)});
  return cases;
}

TEST_F(ChatLineTexts, EveryKindOfLineReadsWithoutMissingKeysOrPlaceholders) {
  // Stops the test at once if the table is far too small, before the loop could report a missing
  // text for case after case.
  ASSERT_GT(loaded, 100);
  for (const Case& c : EveryKindOfLine()) {
    SCOPED_TRACE(c.what);
    // The case's own line must exist: a text that fails to come out is a fault too.
    EXPECT_FALSE(Encode(c.kind, c.entry, ChatWindowType::Chat).empty());
    // Each kind is encoded for both windows, including a kind that routing produced for just one
    // of them, so a decoder that words its line differently per window is read in both forms.
    for (ChatItemType kind : KindsOf(*c.entry, c.kind)) {
      for (ChatWindowType window : {ChatWindowType::Chat, ChatWindowType::ChatLog}) {
        const std::string line = Encode(kind, c.entry, window);
        // Adds the finished line to any failure below, so the message shows the offending text
        // next to the case name.
        SCOPED_TRACE(line);
        EXPECT_EQ(line.find("en:"), std::string::npos);
        EXPECT_FALSE(HasPlaceholder(line));
        EXPECT_FALSE(HasBareKey(line));
      }
    }
  }
}

}  // namespace
