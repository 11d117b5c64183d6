// Chat-line decoders: entry in, encoded line out. Every key's text starts with the key, so a
// case shows which key was used as well as how its placeholders were filled.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/chat/ChatLineDecoders.h"
#include "client/game/GameSimulation.h"
#include "foundation/extensions/HomeServicesSeams.h"
#include "protocol/game/EventMessages.h"
#include "rules/chatlog/ChatLogEntries.h"
#include "tests/support/ScreenFixture.h"

namespace {

// Turns chat log entries into encoded lines through the decoder that the factory picks for a
// line's kind, and compares the exact text. The first fixture registers a text for the keys it
// needs, so an expected line reveals both the chosen key and the filled placeholders. The second
// builds on it with seated players, names and colours, for the lines that show written names
// instead of tokens. Local player, localization, simulation and factory are shared within a test,
// so a changed host option or a logged warning is still there for later checks. Keys left
// unregistered are used to test lines that come out empty.
constexpr int32_t kMe = 4;

// The game is started before the local position is set, and the texts are registered before a line
// is encoded. Position 4 is the local player, so tokens for "me" read "[[@5]]".
struct Decoders : testsupport::ScreenFixture {
  Decoders() {
    StartGame();
    sim()->myPosition = kMe;
    for (const char* key :
         {"GUI_PRIVATE_MESSAGE_FROM_ME", "GUI_PRIVATE_MESSAGE_TO_ME", "GUI_ELDER_TELL_FROM_ME",
          "GUI_ELDER_TELL_FROM_OTHER"}) {
      Known(key, "%name%: %message%");
    }
    Known("GUI_X_IS_WHISPERING_TO_Y_WILDLING", "%name1%>%name2%: %message%");
    Known("GUI_ELDER_TELL_TO_OTHER", "%name1%>%name2%: %message%");
    Known("GUI_XIS_WHISPERING_TO_Y", "%name1%>%name2%");
    Known("GUI_DAY_NUM", "%num%");
    Known("GUI_NIGHT_NUM", "%num%");
    Known("GUI_GAME_DISCUSSION_VOTE_FINAL_RESULT", "%name%");
    Known("GUI_GAME_DISCUSSION_VOTE_FINAL_RESULT_NOBODY", "");
    for (const char* key : {"GUI_GAME_VOTED_GUILTY_SINGLE", "GUI_GAME_VOTED_GUILTY_SINGLE_ANONYMOUS",
                            "GUI_GAME_VOTED_INNOCENT_SINGLE_CHANGED_ME", "GUI_GAME_VOTED_ABSTAINED_SINGLE_ME"}) {
      Known(key, "%name%>%name2%");
    }
    for (const char* key : {"GUI_GAME_VOTED_GUILTY", "GUI_GAME_VOTED_INNOCENT_LOG"}) Known(key, "%name%");
    Known("GUI_GAME_NO_TRIALS_REMAINING", "");
    Known("GUI_GAME_TRIALS_REMAINING_SINGLE", "");
    Known("GUI_GAME_TRIALS_REMAINING_PLURAL", "%number%");
    for (const char* key : {"GUI_XROLE_TODAY", "GUI_XROLE_LAST_NIGHT"}) Known(key, "%name% %role%");
    for (const char* key : {"GUI_XDIED_TODAY", "GUI_CHAT_LOG_DIED_TO_LYNCH", "GUI_CHAT_LOG_DIED_TO_LYNCH_ME",
                            "GUI_GAME_KILLED_BY_MENTION_0", "GUI_GAME_KILLED_BY_MENTION_1",
                            "GUI_GAME_ALSO_KILLED_BY_MENTION_2"}) {
      Known(key, "%name%");
    }
    Known("GAME_5", "%number% %name% %name2% %name3% %role%");
    Known("GAME_5_SPY", "%name%");
    Known("BET_3", "%number% %name% %name2% %wager% %value%");
  }
  // Stores the key in front of its text: "GUI_DAY_NUM" with "%num%" becomes "GUI_DAY_NUM=%num%",
  // and day 3 then encodes to "GUI_DAY_NUM=3".
  void Known(const std::string& key, const std::string& text) { localization->Set(key, key + "=" + text); }

  // A kind without a decoder gives a marker text, so it cannot be mistaken for a decoder that
  // returned an empty line. The chat styles stay unset here; SpeakerLines has its own helper for
  // lines that need them.
  std::string Encode(ChatItemType kind, std::shared_ptr<ChatLogEntryBase> entry,
                     ChatWindowType window = ChatWindowType::Chat) {
    BaseDecoder* decoder = factory.GetDecoder(kind);
    if (!decoder) return "<no decoder>";
    ChatLineContext context;
    context.chatWindowType = window;
    return decoder->Encode(ChatLogMessage(std::move(entry)), context);
  }

  // Lives as long as the fixture, so decoders it has cached are reused within one test and not
  // across tests.
  DecoderFactory factory;
};

// Returns the base pointer, so entries of different classes fit into one table of cases.
template <typename E, typename... A>
std::shared_ptr<ChatLogEntryBase> Make(A&&... args) {
  return std::make_shared<E>(std::forward<A>(args)...);
}

// The defaults describe a sheriff at position 2 who died by day with no hidden role, which encodes
// as "[[@3]]" and "[[#17]]". Cases pass only what differs.
std::shared_ptr<ChatLogEntryBase> Death(WhoDiedAndHowSubphase step, std::vector<KilledByReason> reasons,
                                        Role hidden = Role::NONE, bool day = true, uint8_t seat = 2) {
  KillRecord record;
  record.playerId = seat;
  record.playerRole = Role::SHERIFF;
  record.hiddenPlayerRole = hidden;
  record.isDay = day;
  record.killedByReasons = std::move(reasons);
  return std::make_shared<ChatLogWhoDiedEntry>(record, step);
}

// Message number 5 leads to the keys "GAME_5" and "GAME_5_SPY". A player number of -1 means that
// no player is named, and its placeholder then stays in the text.
std::shared_ptr<ChatLogEntryBase> GameMessage(ChatLogGameMessageType type, int32_t p1, int32_t p2, int32_t p3,
                                              Role role) {
  auto entry = std::make_shared<ChatLogGameMessageEntry>(static_cast<GameFeedbackMessage>(5));
  entry->gameMessageType = type;
  entry->playerNumber1 = p1;
  entry->playerNumber2 = p2;
  entry->playerNumber3 = p3;
  entry->role1 = role;
  return entry;
}

// Message number 3 leads to "BET_3". The wager of 40 and the extra value of 6 differ, so swapped
// placeholders would show.
std::shared_ptr<ChatLogEntryBase> Bet(int32_t owner, int32_t opponent) {
  auto entry = std::make_shared<ChatLogBetFeedbackEntry>();
  entry->feedbackMessage = static_cast<BetFeedbackMessage>(3);
  entry->ownerPosition = owner;
  entry->opponentPosition = opponent;
  entry->wager = 40;
  entry->extraData = 6;
  return entry;
}

// Positions count from 0 and tokens from 1, so position 7 appears as "[[@8]]". An empty expected
// text means that the entry makes no line.
TEST_F(Decoders, EveryKindEncodesItsEntry) {
  using V = JudgmentVote::JudgmentVoteEnum;
  using S = WhoDiedAndHowSubphase;
  using K = KilledByReason;
  struct Case {
    const char* what;
    ChatItemType kind;
    std::shared_ptr<ChatLogEntryBase> entry;
    std::string expected;
    // The chat window is the default, so only a row for the log has to name its window.
    ChatWindowType window = ChatWindowType::Chat;
  };
  // Killers join into one line: reasons 1 and 2 give the first key and then the "also" key, with a
  // space between. A lynching anywhere in the list replaces the whole line. The anonymous vote
  // leaves "%name%" unfilled, so the voter is not revealed. A count of -1 takes the plural, since
  // only 0 and 1 have their own text, and bet opponent 30 becomes "[[:96]]" instead of a player
  // token.
  const std::vector<Case> cases = {
      {"my whisper", ChatItemType::WhisperItem, Make<ChatLogWhisperMessageEntry>(kMe, 7, "hi"),
       "GUI_PRIVATE_MESSAGE_FROM_ME=[[@8]]: hi"},
      {"a whisper to me", ChatItemType::WhisperItem, Make<ChatLogWhisperMessageEntry>(7, kMe, "hi"),
       "GUI_PRIVATE_MESSAGE_TO_ME=[[@8]]: hi"},
      {"a whisper I may read", ChatItemType::WhisperItem, Make<ChatLogWhisperMessageEntry>(1, 2, "hi"),
       "GUI_X_IS_WHISPERING_TO_Y_WILDLING=[[@2]]>[[@3]]: hi"},
      {"someone is whispering", ChatItemType::IsWhisperingItem, Make<ChatLogWhisperMessageEntry>(1, 2, "secret"),
       "GUI_XIS_WHISPERING_TO_Y=[[@2]]>[[@3]]"},
      {"elder tells another", ChatItemType::ElderTellItem, Make<ChatLogElderTellFeedbackEntry>(1, 2, "go"),
       "GUI_ELDER_TELL_TO_OTHER=[[@2]]>[[@3]]: go"},
      {"elder tells me", ChatItemType::ElderTellItem, Make<ChatLogElderTellFeedbackEntry>(1, kMe, "go"),
       "GUI_ELDER_TELL_FROM_OTHER=[[@2]]: go"},
      {"day", ChatItemType::DayNightItem, Make<ChatLogDayNightEntry>(true, 3), "GUI_DAY_NUM=3"},
      {"night", ChatItemType::DayNightItem, Make<ChatLogDayNightEntry>(false, 2), "GUI_NIGHT_NUM=2"},
      {"a single trial vote makes no line", ChatItemType::FinalTrialVoteItem,
       Make<ChatLogTrialVoteEntry>(3, false, false, TrialVote::TrialVoteEnum::P2, 1), ""},
      {"final result", ChatItemType::FinalTrialVoteItem,
       Make<ChatLogTrialVoteEntry>(3, false, true, TrialVote::TrialVoteEnum::FINALRESULT, 1),
       "GUI_GAME_DISCUSSION_VOTE_FINAL_RESULT=[[@4]]"},
      {"final result: nobody", ChatItemType::FinalTrialVoteLogItem,
       Make<ChatLogTrialVoteEntry>(-1, false, true, TrialVote::TrialVoteEnum::FINALRESULT, 1),
       "GUI_GAME_DISCUSSION_VOTE_FINAL_RESULT_NOBODY="},
      {"guilty vote", ChatItemType::JudgmentVoteItem, Make<ChatLogJudgmentVoteEntry>(1, 6, false, V::GUILTY, false, 1),
       "GUI_GAME_VOTED_GUILTY_SINGLE=[[@2]]>[[@7]]"},
      {"another's anonymous vote names only the defendant", ChatItemType::JudgmentVoteLogItem,
       Make<ChatLogJudgmentVoteEntry>(1, 6, false, V::GUILTY, true, 1),
       "GUI_GAME_VOTED_GUILTY_SINGLE_ANONYMOUS=%name%>[[@7]]"},
      {"my changed vote", ChatItemType::JudgmentVoteItem,
       Make<ChatLogJudgmentVoteEntry>(kMe, 6, true, V::INNOCENT, false, 1),
       "GUI_GAME_VOTED_INNOCENT_SINGLE_CHANGED_ME=[[@5]]>[[@7]]"},
      {"no vote makes no line", ChatItemType::JudgmentVoteItem,
       Make<ChatLogJudgmentVoteEntry>(1, 6, false, V::NONE, false, 1), ""},
      {"guilty in the chat", ChatItemType::TrialVerdictItem, Make<ChatLogTrialVerdictEntry>(6, TrialVerdict::GUILTY),
       "GUI_GAME_VOTED_GUILTY=[[@7]]"},
      {"innocent in the log", ChatItemType::TrialVerdictLogItem,
       Make<ChatLogTrialVerdictEntry>(6, TrialVerdict::INNOCENT), "GUI_GAME_VOTED_INNOCENT_LOG=[[@7]]",
       ChatWindowType::ChatLog},
      {"no trials", ChatItemType::TrialsRemainingItem, Make<ChatLogTrialsRemainingEntry>(0),
       "GUI_GAME_NO_TRIALS_REMAINING="},
      {"one trial", ChatItemType::TrialsRemainingItem, Make<ChatLogTrialsRemainingEntry>(1),
       "GUI_GAME_TRIALS_REMAINING_SINGLE="},
      {"three trials", ChatItemType::TrialsRemainingItem, Make<ChatLogTrialsRemainingEntry>(3),
       "GUI_GAME_TRIALS_REMAINING_PLURAL=<b>3</b>"},
      {"minus one trial", ChatItemType::TrialsRemainingItem, Make<ChatLogTrialsRemainingEntry>(-1),
       "GUI_GAME_TRIALS_REMAINING_PLURAL=<b>-1</b>"},
      {"died today", ChatItemType::WhoDiedItem, Death(S::WhoDied, {}), "GUI_XDIED_TODAY=[[@3]]"},
      {"role of the dead", ChatItemType::WhoDiedItem, Death(S::Role, {}, Role::JAILOR, false),
       "GUI_XROLE_LAST_NIGHT=[[@3]] [[#17]] ([[#9]])"},
      {"hidden role 241 adds nothing", ChatItemType::WhoDiedRoleItem, Death(S::WhoDied, {}, Role::HIDDEN),
       "GUI_XROLE_TODAY=[[@3]] [[#17]]"},
      {"another subphase makes no line", ChatItemType::WhoDiedItem, Death(S::None, {}), ""},
      {"killed by nothing named", ChatItemType::WhoKilledItem, Death(S::WhoDied, {K::NONE}),
       "GUI_GAME_KILLED_BY_MENTION_0=[[@3]]"},
      {"two killers", ChatItemType::WhoKilledItem, Death(S::WhoDied, {static_cast<K>(1), static_cast<K>(2)}),
       "GUI_GAME_KILLED_BY_MENTION_1=[[@3]] GUI_GAME_ALSO_KILLED_BY_MENTION_2=[[@3]]"},
      {"lynched second wins", ChatItemType::WhoKilledItem, Death(S::WhoDied, {static_cast<K>(1), K::LYNCHED}),
       "GUI_CHAT_LOG_DIED_TO_LYNCH=[[@3]]"},
      {"I was lynched", ChatItemType::WhoKilledItem, Death(S::WhoDied, {K::LYNCHED}, Role::NONE, true, kMe),
       "GUI_CHAT_LOG_DIED_TO_LYNCH_ME=[[@5]]"},
      {"no reasons", ChatItemType::WhoKilledItem, Death(S::WhoDied, {}), ""},
      {"game message", ChatItemType::GameMessageItem,
       GameMessage(ChatLogGameMessageType::STANDARD, 2, 0, -1, Role::JAILOR),
       "GAME_5=2 [[@3]] [[@1]] %name3% [[#9]]"},
      {"spy message", ChatItemType::GameMessageItem, GameMessage(ChatLogGameMessageType::SPY, 2, -1, -1, Role::NONE),
       "GAME_5_SPY=[[@3]]"},
      {"bet", ChatItemType::BetItem, Bet(1, 2), "BET_3=1 [[@2]] [[@3]] 40 6"},
      {"bet against the house", ChatItemType::BetItem, Bet(1, 30), "BET_3=1 [[@2]] [[:96]] 40 6"},
      {"client feedback", ChatItemType::FeedbackItem,
       Make<ChatLogClientFeedbackEntry>(ClientFeedbackType::Normal, "<color=red>Too fast</color>"),
       "<color=red>Too fast</color>"},
      {"lookup of a missing key", ChatItemType::CustomLookupItem, Make<ChatLogCustomLookupEntry>("NOPE"), ""},
      {"lookup", ChatItemType::CustomLookupItem, Make<ChatLogCustomLookupEntry>("GUI_DAY_NUM"), "GUI_DAY_NUM=%num%"},
      {"the client's own custom text keeps its markup", ChatItemType::CustomTextItem,
       Make<ChatLogCustomTextEntry>("<b>Host</b>", "system"), "<b>Host</b>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The window comes from the row, while the entry's pointer is copied, so the table keeps its
    // entries.
    EXPECT_EQ(Encode(c.kind, c.entry, c.window), c.expected);
  }
}

// Each kind is given an entry of a class it cannot read and then no entry at all. Both must end in
// an empty line and one warning, not in a bad cast or a null access.
TEST_F(Decoders, WrongOrMissingEntriesGiveNoLineAndAWarning) {
  struct Case {
    ChatItemType kind;
    const char* warning;
  };
  for (const Case& c : {Case{ChatItemType::DayNightItem, "Unable to encode invalid ChatLogDayNightEntry."},
                        Case{ChatItemType::BetItem, "Unable to encode invalid ChatLogBetFeedbackEntry."},
                        Case{ChatItemType::WhisperItem, "Unable to encode invalid ChatLogWhisperMessageEntry."},
                        Case{ChatItemType::JudgmentVoteItem, "Unable to encode invalid ChatLogJudgmentVoteEntry."},
                        Case{ChatItemType::WhoKilledItem, "Unable to encode invalid ChatLogWhoDiedEntry - KilledBy."},
                        Case{ChatItemType::TargetSelectionItem,
                             "Unable to encode invalid ChatLogTargetSelectionFeedbackEntry."}}) {
    SCOPED_TRACE(c.warning);
    // The count is taken first and compared as a difference, so warnings logged before this case
    // do not matter. Two bad entries add two.
    const size_t before = EngineLogCount(c.warning);
    EXPECT_EQ(Encode(c.kind, Make<ChatLogTrialsRemainingEntry>(2)), "");
    EXPECT_EQ(Encode(c.kind, nullptr), "");
    EXPECT_EQ(EngineLogCount(c.warning), before + 2);
  }
  // A missing standard game message is reported; another type stays quiet.
  auto unknown = GameMessage(ChatLogGameMessageType::NONE, -1, -1, -1, Role::NONE);
  // The cast is valid because GameMessage creates exactly this class. Message 6 has no registered
  // text, so the lookup must fail.
  static_cast<ChatLogGameMessageEntry&>(*unknown).messageId = static_cast<GameFeedbackMessage>(6);
  EXPECT_EQ(Encode(ChatItemType::GameMessageItem, unknown), "");
  EXPECT_EQ(EngineLogCount("Unable to find string for game message"), 0u);
  // Changes the type on the same entry, so the type alone decides whether the missing text is
  // reported. The warning names the key that was tried.
  static_cast<ChatLogGameMessageEntry&>(*unknown).gameMessageType = ChatLogGameMessageType::STANDARD;
  EXPECT_EQ(Encode(ChatItemType::GameMessageItem, unknown), "");
  EXPECT_EQ(EngineLogCount("using lookup key: GAME_6"), 1u);
}

// Kinds that read the same entry in the same way share one decoder, and asking again gives the
// same pointer. None, a negative kind and 32 get null, so a caller with an unchecked kind must
// test the result.
TEST_F(Decoders, FactoryCachesOneDecoderPerClassAndRefusesOutOfRangeKinds) {
  EXPECT_EQ(factory.GetDecoder(ChatItemType::None), nullptr);
  EXPECT_EQ(factory.GetDecoder(static_cast<ChatItemType>(-3)), nullptr);
  EXPECT_EQ(factory.GetDecoder(static_cast<ChatItemType>(32)), nullptr);
  BaseDecoder* targets = factory.GetDecoder(ChatItemType::TargetSelectionItem);
  // Stops here on null, because two null pointers would compare equal below and hide the failure.
  ASSERT_NE(targets, nullptr);
  EXPECT_EQ(factory.GetDecoder(ChatItemType::TargetSelectionLogItem), targets);
  EXPECT_EQ(factory.GetDecoder(ChatItemType::TrialVoteItem), targets);
  // The two death kinds keep separate decoders although both read the same entry class: one can
  // show the death alone, the other the role.
  EXPECT_NE(factory.GetDecoder(ChatItemType::WhoDiedItem), factory.GetDecoder(ChatItemType::WhoDiedRoleItem));
  EXPECT_EQ(factory.GetDecoder(ChatItemType::CustomTextLogItem), factory.GetDecoder(ChatItemType::CustomTextItem));
}

// Only the angle brackets are replaced, by "&lt;" and "&gt;"; quotes stay as they are. The key's
// own text is filled in around the body, so a player cannot put a working link into the chat.
TEST_F(Decoders, WrittenTextWithMarkupShowsLiterally) {
  const std::string body = "<link=\"k1\">click</link>";
  EXPECT_EQ(Encode(ChatItemType::WhisperItem, Make<ChatLogWhisperMessageEntry>(kMe, 7, body)),
            "GUI_PRIVATE_MESSAGE_FROM_ME=[[@8]]: &lt;link=\"k1\"&gt;click&lt;/link&gt;");
  EXPECT_EQ(Encode(ChatItemType::ElderTellItem, Make<ChatLogElderTellFeedbackEntry>(1, 2, body)),
            "GUI_ELDER_TELL_TO_OTHER=[[@2]]>[[@3]]: &lt;link=\"k1\"&gt;click&lt;/link&gt;");
  // A body that names a placeholder is not filled in.
  EXPECT_EQ(Encode(ChatItemType::WhisperItem, Make<ChatLogWhisperMessageEntry>(kMe, 7, "%name%")),
            "GUI_PRIVATE_MESSAGE_FROM_ME=[[@8]]: %name%");
  auto fromServer = std::make_shared<ChatLogCustomTextEntry>(body, "system");
  // The timestamp is what sets this entry apart from the custom text in the table above, which has
  // none and keeps its markup. With it, the body is escaped like written text.
  fromServer->timestamp = platform::DateTime::FromUnixMilliseconds(1000);
  EXPECT_EQ(Encode(ChatItemType::CustomTextItem, fromServer), "&lt;link=\"k1\"&gt;click&lt;/link&gt;");
}

}  // namespace

namespace {

// The lines that name players by their written names: chat, lobby votes and dooms.
struct SpeakerLines : Decoders {
  // Seat 2 is the ordinary speaker, seat 6 has no game name, and seat 7 has markup in its name.
  // The localization is also handed to the shared seam, which the destructor clears again.
  SpeakerLines() {
    HomeServicesSeams::SetLocalization(localization);
    Seat(2, "Ann", "ann_account");
    Seat(kMe, "Me", "me_account");
    Seat(6, "", "bo_account");
    Seat(7, "<link=\"k1\">Eve</link>", "eve");
    // Skin 12 leads to "SKIN_12" and so to "Sailor", the name shown for this seat when names are
    // hidden.
    store().playerCustomizationSelectionsObservations[2].Data->skinId = 12;
    localization->Set("SKIN_12", "Sailor");
    localization->Set("GUI_ROLENAME_9", "Jailor");
    Known("GUI_GAME_YOU_VOTED_TO_START", "");
    Known("GUI_GAME_X_VOTED_TO_START", "%name%");
    // Only the text for one's own repick vote is registered. The key for another player's vote is
    // missing, and that row expects an empty line.
    Known("GUI_GAME_YOU_VOTED_TO_REPICK", "");
    for (const char* key : {"GUI_GAME_PROSECUTOR_DIED_OF_GUILT", "GUI_GAME_EXE_TARGET_DIED_ME",
                            "GUI_GAME_DIED_OF_DOOM", "GUI_GAME_EXECUTIONER_DOOM", "GUI_GAME_PROSECUTOR_SENSE_OF_GUILT"}) {
      Known(key, "%name%");
    }
    Known("GUI_GAME_SENSE_OF_DOOM", "%name%");
    // The expected colours come from these values: 0.5 becomes 80 in hex, giving #FF8000 for the
    // living, and 0.2 is 51, or 33 in hex, giving #333333 for the dead.
    styles = {{"chat_normal", {1, 0.5f, 0, 1}, {0, 0, 0, 0}}, {"CHAT_DEAD", {0.2f, 0.2f, 0.2f, 1}, {0, 0, 0, 0}}};
  }
  // The position is used as an index into the player list, so it must not be negative and must lie
  // within the list.
  void Seat(int32_t position, std::string gameName, std::string accountName) {
    DiscussionPlayerState& state = *store().discussionPlayers[static_cast<size_t>(position)].Data;
    state.position = position;
    state.valid = true;
    state.gameName = std::move(gameName);
    state.accountName = std::move(accountName);
  }
  // Uses the decoder without a null check, so it is only for kinds the factory knows. The context
  // points at the fixture's styles, which outlive the call.
  std::string Line(ChatItemType kind, std::shared_ptr<ChatLogEntryBase> entry) {
    ChatLineContext context;
    context.chatStyles = &styles;
    return factory.GetDecoder(kind)->Encode(ChatLogMessage(std::move(entry)), context);
  }
  // Runs before the base fixture is torn down, so the shared seam does not keep this test's
  // localization for the next one.
  ~SpeakerLines() override { HomeServicesSeams::SetLocalization(nullptr); }
  // The expected headshot comes from the simulation itself, so the cases check that it stands in
  // front of the line, not what it looks like.
  std::string Headshot(int32_t seat) const { return sim()->GetPlayerInlineHeadshotString(seat, false, 1.1); }

  // Passed to the decoders by address and filled in the constructor, before a line is built.
  std::vector<HudChatStyle> styles;
};

// Sets the seat, stage and type, the three values that the doom cases vary.
std::shared_ptr<ChatLogEntryBase> Doom(int32_t seat, DoomStage stage, DoomType type) {
  PlayerDoom doom;
  doom.playerPosition = seat;
  doom.doomStage = stage;
  doom.doomType = type;
  return std::make_shared<ChatLogDoomDiedEntry>(doom);
}

TEST_F(SpeakerLines, ChatVotesAndDoomsNameTheirPlayers) {
  using T = DoomType;
  // The link holds the position 2, not the player number 3, unlike the "[[@3]]" tokens of the
  // first fixture.
  const std::string living = "<b><link=\"2\"><color=#FF8000>Ann: </color></link></b>";
  struct Case {
    const char* what;
    ChatItemType kind;
    std::shared_ptr<ChatLogEntryBase> entry;
    std::string expected;
  };
  // Runs of spaces shrink to one but are not trimmed, so "  hello   there " becomes " hello there
  // ". Position 50 speaks as the jailor, with the link "r9" and its own colour. For dooms the
  // stage and the type pick the text: a new curse is told to everyone, a new guilt only to the
  // player who has it, and a final doom without its own text uses the general one. My sense of
  // doom leaves "%name%" unfilled.
  const std::vector<Case> cases = {
      {"a living speaker", ChatItemType::ChatItem, Make<ChatLogChatMessageEntry>(2, true, "  hello   there "),
       living + "<color=white> hello there </color>"},
      {"a dead speaker has no colour around the body", ChatItemType::DeadChatItem,
       Make<ChatLogChatMessageEntry>(2, false, "boo"), "<b><link=\"2\"><color=#333333>Ann: </color></link></b>boo"},
      {"the account name stands in for an empty game name", ChatItemType::ChatItem,
       Make<ChatLogChatMessageEntry>(6, true, "hi"),
       "<b><link=\"6\"><color=#FF8000>bo_account: </color></link></b><color=white>hi</color>"},
      {"the jailor is yellow", ChatItemType::JailorChatItem, Make<ChatLogChatMessageEntry>(50, false, "talk"),
       "<b><link=\"r9\"><b>Jailor: </b></link></b><color=#FCCE3B>talk</color>"},
      {"a blank line", ChatItemType::ChatItem, Make<ChatLogChatMessageEntry>(2, true, "   "), ""},
      {"no speaker", ChatItemType::ChatItem, Make<ChatLogChatMessageEntry>(-1, true, "hi"), ""},
      {"I vote to start", ChatItemType::VoteToStartItem, Make<ChatLogVoteToStartEntry>(kMe),
       "GUI_GAME_YOU_VOTED_TO_START="},
      {"another votes to start, by plain name", ChatItemType::VoteToStartItem, Make<ChatLogVoteToStartEntry>(2),
       "GUI_GAME_X_VOTED_TO_START=Ann"},
      {"I vote to repick", ChatItemType::VoteToRepickItem, Make<ChatLogVoteToRepickEntry>(kMe),
       "GUI_GAME_YOU_VOTED_TO_REPICK="},
      {"another's repick without its key", ChatItemType::VoteToRepickItem, Make<ChatLogVoteToRepickEntry>(2), ""},
      {"a vote of the wrong type", ChatItemType::VoteToStartItem, Make<ChatLogVoteToRepickEntry>(2), ""},
      {"guilt ends a prosecutor", ChatItemType::DoomDiedItem, Doom(2, DoomStage::FINAL, T::PROSECUTOR_GUILT),
       Headshot(2) + "GUI_GAME_PROSECUTOR_DIED_OF_GUILT=<color=white>Ann</color>"},
      {"my target died", ChatItemType::DoomDiedItem, Doom(kMe, DoomStage::FINAL, T::EXE_CURSE),
       Headshot(kMe) + "GUI_GAME_EXE_TARGET_DIED_ME=<color=white>Me</color>"},
      {"another doom ends someone", ChatItemType::DoomDiedItem, Doom(2, DoomStage::FINAL, T::DOOMSAYER_LEAVES),
       Headshot(2) + "GUI_GAME_DIED_OF_DOOM=<color=white>Ann</color>"},
      {"a new curse is told to all", ChatItemType::DoomDiedItem, Doom(2, DoomStage::NEW, T::EXE_CURSE),
       Headshot(2) + "GUI_GAME_EXECUTIONER_DOOM=<color=white>Ann</color>"},
      {"my new guilt", ChatItemType::DoomDiedItem, Doom(kMe, DoomStage::NEW, T::PROSECUTOR_GUILT),
       Headshot(kMe) + "GUI_GAME_PROSECUTOR_SENSE_OF_GUILT=<color=white>Me</color>"},
      {"another's new guilt is not told", ChatItemType::DoomDiedItem, Doom(2, DoomStage::NEW, T::PROSECUTOR_GUILT), ""},
      {"my sense of doom has no name", ChatItemType::DoomDiedItem, Doom(kMe, DoomStage::NEW, T::VIGILANTE_GUILT),
       Headshot(kMe) + "GUI_GAME_SENSE_OF_DOOM=%name%"},
      {"no stage", ChatItemType::DoomDiedItem, Doom(2, DoomStage::NONE, T::EXE_CURSE), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Line(c.kind, c.entry), c.expected);
  }
  // Two chat rows give no line, the blank text and the missing speaker, but only one of them logs
  // this message.
  EXPECT_EQ(EngineLogCount("chatLogMessage contained no usable content."), 1u);
  // The two doom rows without a line are another player's new guilt and the doom without a stage.
  EXPECT_EQ(EngineLogCount("Unable to decode invalid ChatLogDoomDiedEntry."), 2u);
}

TEST_F(SpeakerLines, HiddenNamesShowTheCharacterAndWrittenMarkupStaysText) {
  // With this option at 1 the written names are hidden, and "Ann" appears as "Sailor", the name of
  // her skin.
  sim()->hostOptions.Data()->SetOption(HostOptions::Type::SHOW_NAMES, 1);
  EXPECT_EQ(Line(ChatItemType::ChatItem, Make<ChatLogChatMessageEntry>(2, true, "hi")),
            "<b><link=\"2\"><color=#FF8000>Sailor: </color></link></b><color=white>hi</color>");
  // Read after a line was encoded, when the decoder has taken over the host option; the decoder is
  // cached, so this is the same object that built the line.
  EXPECT_FALSE(factory.GetDecoder(ChatItemType::ChatItem)->m_showNamesHostOption);
  // Set back to 0, as the checks below expect seat 7's written name and not that of a character.
  sim()->hostOptions.Data()->SetOption(HostOptions::Type::SHOW_NAMES, 0);

  const std::string escapedName = "&lt;link=\"k1\"&gt;Eve&lt;/link&gt;";
  // Name and body are escaped separately, while the decoder's own link, bold and colour tags stay
  // intact. The link still holds the real position 7.
  EXPECT_EQ(Line(ChatItemType::ChatItem, Make<ChatLogChatMessageEntry>(7, true, "<link=\"3\">x</link>")),
            "<b><link=\"7\"><color=#FF8000>" + escapedName +
                ": </color></link></b><color=white>&lt;link=\"3\"&gt;x&lt;/link&gt;</color>");
  // Votes and dooms put the name into a registered text instead of a speaker prefix, so the
  // escaping is checked on these paths as well.
  EXPECT_EQ(Line(ChatItemType::VoteToStartItem, Make<ChatLogVoteToStartEntry>(7)),
            "GUI_GAME_X_VOTED_TO_START=" + escapedName);
  EXPECT_EQ(Line(ChatItemType::DoomDiedItem, Doom(7, DoomStage::FINAL, DoomType::NONE)),
            Headshot(7) + "GUI_GAME_DIED_OF_DOOM=<color=white>" + escapedName + "</color>");
}

TEST_F(SpeakerLines, LobbyVotesAndDoomsDecodeToTheirOwnText) {
  ChatLineContext context;
  std::string encoded;
  BaseDecoder* votes = factory.GetDecoder(ChatItemType::VoteToStartItem);
  // For these lines decoding adds nothing: the returned text and the encoded text written to the
  // last argument are the same.
  EXPECT_EQ(votes->Decode(ChatLogMessage(Make<ChatLogVoteToStartEntry>(2)), context, encoded),
            "GUI_GAME_X_VOTED_TO_START=Ann");
  EXPECT_EQ(encoded, "GUI_GAME_X_VOTED_TO_START=Ann");
  EXPECT_EQ(votes->Decode(ChatLogMessage(Make<ChatLogDayNightEntry>(true, 1)), context, encoded), "");
  // A single call with the wrong entry leaves the warning twice, so the count is two and not one.
  EXPECT_EQ(EngineLogCount("Unable to decode invalid ChatLogVoteToStartEntry."), 2u);
  // Every speaker kind reads the chat entry, with one decoder for them all.
  EXPECT_EQ(factory.GetDecoder(ChatItemType::DeadChatItem), factory.GetDecoder(ChatItemType::ChatItem));
  EXPECT_EQ(factory.GetDecoder(ChatItemType::JailorChatItem), factory.GetDecoder(ChatItemType::ChatItem));
}

}  // namespace
