// The non-pooled chat rows: entry in, text and colours out, one table per family of rows. The
// mention panel here marks what it decodes with braces, so a case shows whether the row
// decoded its line; every key's text starts with the key, so a case shows the key used.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/chat/ChatLineTextTargets.h"
#include "client/chat/ChatLogRows.h"
#include "client/chat/ChatPanelTemplates.h"
#include "client/game/GameSimulation.h"
#include "client/shell/ClientRoleExtensions.h"
#include "foundation/extensions/ClientExtensions.h"
#include "platform/core/EnumNames.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TextLabel.h"
#include "protocol/game/EventMessages.h"
#include "rules/chatlog/ChatLogEntries.h"
#include "rules/chatlog/ClientFeedbackMessage.h"
#include "tests/client/chat/ChatTestSupport.h"

namespace {

// Builds single rows from their templates, hands each one a log entry and compares the text,
// colour and removal that result. Most tests fill a table of cases and pass it to Check, which
// makes each row through Make; the rest hold on to a row and change its state or the settings
// afterwards. Texts must be registered before a row gets its message, since the row builds its
// line at that moment. Seats count from 0 while mention codes count from 1, so Ann at seat 2 reads
// as [[@3]] and this constant as [[@5]].
constexpr int32_t kMe = 4;
using Color4 = BaseHudChatLogListItem::Color4;

class BraceProvider final : public StandInMentionsProvider {
 public:
  // Leaves the codes inside the braces untouched, so a case can compare the exact line that the
  // row passed on for decoding.
  std::string DecodeText(const std::string& text) override { return "{" + text + "}"; }
};
class BracePanel final : public IMentionPanelSeam {
 public:
  // Hands out a reference to its own member, so the panel has to outlive the rows that use it.
  IMentionsProviderSeam& mentionsProvider() override { return provider_; }
  bool isOpen() const override { return false; }
  void Close() override {}

 private:
  BraceProvider provider_;
};

// One line of a table. The entry is shared with the row that is made from it, so each case needs
// an entry in the state it wants to show.
struct Case {
  const char* what;
  const char* row;  // the window's template
  std::shared_ptr<ChatLogEntryBase> entry;
  // An empty string is a different result from none: the row stays and shows nothing.
  std::optional<std::string> text;  // none: the row removed itself
  // Without a value the colour is simply not checked.
  std::optional<Color4> colour = std::nullopt;
  // Some rows choose another key by window, as the trial verdict does, so a case may ask for the
  // plain chat.
  ChatWindowType window = ChatWindowType::ChatLog;
};

// Seats the players and registers the templates once for each test; Make can only instantiate
// names that are registered.
struct ChatLogRowsTest : chattest::ChatFixture {
  ChatLogRowsTest() {
    SeatAnnAndMeInTheDiscussion(kMe);
    RegisterChatLogRowTemplates();
  }
  // Puts the key in front of its text. "%name%" under GUI_XDIED_TODAY comes out for Ann as
  // "GUI_XDIED_TODAY=[[@3]]".
  void Known(const std::string& key, const std::string& text) { localization->Set(key, key + "=" + text); }

  // The row type is a parameter so that a test can reach members of one kind of row; tables use
  // the base type. The template name is given without the "ChatLogRow." prefix.
  template <typename Row = BaseHudChatLogListItem>
  Row* Make(const char* name, std::shared_ptr<ChatLogEntryBase> entry, ChatWindowType window = ChatWindowType::ChatLog,
            GamePhase phase = GamePhase::PLAY) {
    auto* row = platform::Templates::Instantiate<Row>(std::string("ChatLogRow.") + name);
    // Reports the template's name and returns null, so callers must check the pointer before using
    // the row.
    EXPECT_NE(row, nullptr) << name;
    if (!row) return nullptr;
    // Window, mention panel and phase all go in before the message, because the message builds the
    // line from them. Set later, they would not be part of the text a case reads.
    row->SetChatWindowType(window);
    row->SetMentionPanel(&panel);
    row->SetChatPhase(phase);
    row->SetChatLogMessage(std::make_shared<ChatLogMessage>(std::move(entry)));
    return row;
  }

  void Check(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      // The scoped trace names the case in any failure below, which matters because all cases
      // share these few expectations.
      BaseHudChatLogListItem* row = Make(c.row, c.entry, c.window);
      ASSERT_NE(row, nullptr);
      if (!c.text) {
        // A removed row still exists until the end of the frame, so its flag and its text can be
        // read here. The text in the failure message shows what the row kept by mistake.
        EXPECT_TRUE(row->removed()) << row->chatText->text();
        // A removed row has no line or colour to compare, so the loop moves on to the next case.
        continue;
      }
      EXPECT_FALSE(row->removed());
      EXPECT_EQ(row->chatText->text(), *c.text);
      if (c.colour) {
        EXPECT_EQ(row->ChatColor(), *c.colour);
      }
    }
  }

  // Styles live with the texts in the table; this loads both at once.
  void LoadTable(const std::vector<std::tuple<std::string, std::string, std::string>>& entries) {
    // The stub answers the texts; the service's own table holds the styles.
    for (const auto& [key, text, style] : entries) localization->Set(key, key + "=" + text);
    // Builds the same "key=text" values as the stub, so both sources agree on the text and only
    // the style is extra.
    std::string xml = "<StringTable>";
    for (const auto& [key, text, style] : entries) {
      // An entry with an empty style gets no style attribute at all. Keys and texts go into the
      // XML as they are, so a table must not hold characters such as < or &.
      xml += "<Entry key=\"" + key + "\"" + (style.empty() ? "" : " style=\"" + style + "\"") + ">" + key + "=" + text +
             "</Entry>";
    }
    ASSERT_TRUE(localization->LoadStringTableText(xml + "</StringTable>"));
  }

  // Rows keep a pointer to this panel, so it belongs to the fixture and not to a single call of
  // Make.
  BracePanel panel;
};

// Returns the base pointer, so that entries of different kinds fit the same table column.
template <typename E, typename... A>
std::shared_ptr<ChatLogEntryBase> Entry(A&&... args) {
  return std::make_shared<E>(std::forward<A>(args)...);
}

// The colour a row keeps when its style is not found in the template.
const Color4 kWhite{1, 1, 1, 1};
// Expected wherever a row takes the first style of its template instead of one named by the entry.
const Color4 kFirstStyle{0.92f, 0.92f, 0.92f, 1};
// Expected for the "green_text" style, whether it comes from the string table or from the server's
// own text.
const Color4 kGreenText{0.45f, 0.95f, 0.45f, 1};

TEST_F(ChatLogRowsTest, SpeakersAndWhispers) {
  // Only the keys that a case needs are registered, so the key at the front of a line also proves
  // which variant the row chose.
  for (const char* key : {"GUI_PRIVATE_MESSAGE_FROM_ME", "GUI_PRIVATE_MESSAGE_TO_ME"}) Known(key, "%name%: %message%");
  Known("GUI_X_IS_WHISPERING_TO_Y_WILDLING", "%name1%>%name2%: %message%");
  Known("GUI_XIS_WHISPERING_TO_Y", "%name1%>%name2%");
  const Color4 whisper{0.8f, 0.6f, 1, 1};
  const Color4 isWhispering{0.7f, 0.6f, 0.85f, 1};
  // The same colour appears in the markup as FAD159: 0.98, 0.82 and 0.35 times 255 round to 250,
  // 209 and 89, in hex FA, D1 and 59.
  const Color4 nameColour{0.98f, 0.82f, 0.35f, 1};
  // The speaker's headshot goes in front of the decoded line.
  const std::string ann = sim()->GetPlayerInlineHeadshotString(2, 1.1);
  const std::string jailor = sim()->GetRoleInlineHeadshotString(Role::JAILOR, 1.1);
  // An empty headshot would make the prefix in the expected lines prove nothing.
  ASSERT_FALSE(ann.empty());
  // The headshot stands outside the braces because it is added after decoding. The link carries
  // the seat from 0, "2" for Ann, while whispers name seats by mention, so seat 7 is [[@8]]. The
  // double space in the first line comes out as one. The last case expects an empty string, as
  // that row stays without a line.
  Check({
      {"another's line: the name in the template's name colour, linked by seat", "ChatLogItemOtherTemplate",
       Entry<ChatLogChatMessageEntry>(2, true, "hello  there"),
       ann + "{<b><link=\"2\"><color=#FAD159>Ann: </color></link></font></b>hello there}", kWhite},
      {"a dead speaker's name in the dead colour", "ChatLogItemOtherDeadTemplate",
       Entry<ChatLogChatMessageEntry>(2, false, "boo"),
       ann + "{<b><link=\"2\"><color=#999999>Ann: </color></link></font></b>boo}"},
      {"the jailor speaks as the role, in the name colour", "ChatLogItemOtherTemplate",
       Entry<ChatLogChatMessageEntry>(ChatLogChatMessageEntry::JAILOR_SPEAKING_ID, true, "talk"),
       jailor + "{<b><link=\"r9\"><b>Jailor: </b></link></b>talk}", nameColour},
      {"markup a player writes shows as written", "ChatLogItemOtherTemplate",
       Entry<ChatLogChatMessageEntry>(2, true, "<link=\"k1\">x</link>"),
       ann + "{<b><link=\"2\"><color=#FAD159>Ann: </color></link></font></b>&lt;link=\"k1\"&gt;x&lt;/link&gt;}"},
      {"no speaker seat: no row", "ChatLogItemOtherTemplate", Entry<ChatLogChatMessageEntry>(-1, true, "x"),
       std::nullopt},
      {"my whisper", "ChatLogWhisperItemTemplate", Entry<ChatLogWhisperMessageEntry>(kMe, 7, "hi"),
       "{GUI_PRIVATE_MESSAGE_FROM_ME=[[@8]]: hi}", whisper},
      {"a whisper I may read, its markup escaped", "ChatLogWhisperItemTemplate",
       Entry<ChatLogWhisperMessageEntry>(1, 2, "<b>hi</b>"),
       "{GUI_X_IS_WHISPERING_TO_Y_WILDLING=[[@2]]>[[@3]]: &lt;b&gt;hi&lt;/b&gt;}", whisper},
      {"someone is whispering", "ChatLogIsWhisperingItemTemplate", Entry<ChatLogWhisperMessageEntry>(1, 2, " "),
       "{GUI_XIS_WHISPERING_TO_Y=[[@2]]>[[@3]]}", isWhispering},
      {"a whisper row keeps an entry of another kind out", "ChatLogWhisperItemTemplate",
       Entry<ChatLogChatMessageEntry>(2, true, "x"), ""},
  });
}

// Builds the row in the lobby, where names can still change, and then follows what Validate does
// in each phase.
TEST_F(ChatLogRowsTest, TheSpeakerRowLightsForMeAndRebuildsBeforeTheGame) {
  // The text mentions [[@5]], which is seat 4 and so me; that is what switches the highlight on.
  auto* row = Make<HudPlayerChatLogListItem>("ChatLogItemOtherTemplate",
                                             Entry<ChatLogChatMessageEntry>(2, true, "hi [[@5]]"), ChatWindowType::Chat,
                                             GamePhase::LOBBY);
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(row->highlight->enabled());
  // The row keeps the seat counted from 0, not the player number.
  EXPECT_EQ(row->position, 2);
  // A player who picks a new name in the lobby shows under it at the next validation.
  store().discussionPlayers[2].Data->gameName = "Annabel";
  // The last argument asks for a rebuild. It is false here, so the lobby phase alone causes the
  // new text.
  row->Validate(&panel, GamePhase::LOBBY, false);
  EXPECT_NE(row->chatText->text().find("Annabel: "), std::string::npos) << row->chatText->text();
  store().discussionPlayers[2].Data->gameName = "Bea";
  // Same arguments as before except for the phase: in play the finished line is kept and the new
  // name does not appear.
  row->Validate(&panel, GamePhase::PLAY, false);
  EXPECT_EQ(row->chatText->text().find("Bea"), std::string::npos) << "a built row in play rebuilds only when asked";
  // Asking for the rebuild overrides the phase, and now the new name comes through.
  row->Validate(&panel, GamePhase::PLAY, true);
  EXPECT_NE(row->chatText->text().find("Bea: "), std::string::npos);
}

TEST_F(ChatLogRowsTest, VotesAndTrials) {
  using V = JudgmentVote::JudgmentVoteEnum;
  Known("GUI_GAME_DISCUSSION_VOTE_FINAL_RESULT", "%name%");
  for (const char* key : {"GUI_GAME_VOTED_GUILTY_SINGLE_ANONYMOUS", "GUI_GAME_VOTED_GUILTY_SINGLE_ME",
                          "GUI_GAME_VOTED_INNOCENT_SINGLE_CHANGED"}) {
    Known(key, "%name%>%name2%");
  }
  for (const char* key : {"GUI_GAME_VOTED_GUILTY", "GUI_GAME_VOTED_GUILTY_LOG"}) Known(key, "%name%");
  Known("GUI_GAME_TRIALS_REMAINING_PLURAL", "%number%");
  Known("GUI_GAME_X_VOTED_TO_START", "%name%");
  // An empty text, unlike the other entries, leaves the row with nothing to say, so it removes
  // itself.
  localization->Set("GUI_GAME_NO_TRIALS_REMAINING", "");
  auto vote = std::make_shared<ChatLogTargetSelectionFeedbackEntry>();
  vote->menuChoiceType = MenuChoiceType::Vote;
  vote->playerNumber1 = 2;
  bool valid = false;
  // The expected line comes from the shared handler itself. The table therefore checks that the
  // row decodes and colours that line, not how it is worded.
  const std::string voteLine = HudTargetSelectionChatLogShared::HandleMessage(ChatLogMessage(vote), valid);
  // A teammate at seat 1 targets seat 2; its line is also taken from the shared handler.
  auto faction = std::make_shared<ChatLogFactionTargetSelectionFeedbackEntry>();
  faction->teammatePosition = 1;
  faction->teammateTargetingPosition1 = 2;
  faction->menuChoiceType = MenuChoiceType::NightAbility;
  const std::string factionLine = HudFactionTargetSelectionChatLogShared::HandleMessage(ChatLogMessage(faction), valid);
  // Two empty lines would compare equal, so an empty result from the handler has to stop the test
  // here.
  ASSERT_FALSE(voteLine.empty());
  // My own vote carries my seat even when the trial's votes are anonymous.
  auto myAnonymousVote = std::make_shared<ChatLogJudgmentVoteEntry>(kMe, 6, false, V::GUILTY, false, 1);
  // Set after construction, so the entry still holds my seat as the voter when the row decides
  // whose vote it is.
  myAnonymousVote->isAnonymous = true;
  ASSERT_FALSE(factionLine.empty());
  // Accused and defendant are seats, so 3 reads as [[@4]] and 6 as [[@7]]. An unfilled "%name%" in
  // an expected line is deliberate: it proves that the voter was not put in. Lines without braces,
  // such as the trials left, were never handed to the decoder.
  Check({
      {"a vote choice reads green", "TrialVoteChatLogTemplate", vote, "{" + voteLine + "}", Color4{0, 1, 0, 1}},
      {"a teammate's target takes the first style", "FactionTargetSelectionMessageTemplate", faction,
       "{" + factionLine + "}", kFirstStyle},
      {"the final result names the accused", "FinalTrialVoteChatLogTemplate",
       Entry<ChatLogTrialVoteEntry>(3, false, true, TrialVote::TrialVoteEnum::FINALRESULT, 1),
       "{GUI_GAME_DISCUSSION_VOTE_FINAL_RESULT=[[@4]]}", kFirstStyle},
      {"a single trial vote: no row", "FinalTrialVoteChatLogTemplate",
       Entry<ChatLogTrialVoteEntry>(3, false, false, TrialVote::TrialVoteEnum::P2, 1), std::nullopt},
      {"another's anonymous vote names only the defendant", "JudgmentVoteChatLogTemplate",
       Entry<ChatLogJudgmentVoteEntry>(1, 6, false, V::GUILTY, true, 1),
       "{GUI_GAME_VOTED_GUILTY_SINGLE_ANONYMOUS=%name%>[[@7]]}", kFirstStyle},
      // It reads as mine, but an anonymous vote never fills in the voter's name.
      {"my own anonymous vote is mine and names only the defendant", "JudgmentVoteChatLogTemplate",
       myAnonymousVote, "{GUI_GAME_VOTED_GUILTY_SINGLE_ME=%name%>[[@7]]}"},
      {"a changed vote", "JudgmentVoteChatLogTemplate", Entry<ChatLogJudgmentVoteEntry>(1, 6, true, V::INNOCENT, false, 1),
       "{GUI_GAME_VOTED_INNOCENT_SINGLE_CHANGED=[[@2]]>[[@7]]}"},
      {"no vote: no row", "JudgmentVoteChatLogTemplate", Entry<ChatLogJudgmentVoteEntry>(1, 6, false, V::NONE, false, 1),
       std::nullopt},
      {"the verdict in the chat", "TrialVerdictChatLogTemplate", Entry<ChatLogTrialVerdictEntry>(2, TrialVerdict::GUILTY),
       "{GUI_GAME_VOTED_GUILTY=[[@3]]}", kFirstStyle, ChatWindowType::Chat},
      {"the verdict in the log", "ChatLogTrialVerdictChatLogTemplate",
       Entry<ChatLogTrialVerdictEntry>(2, TrialVerdict::GUILTY), "{GUI_GAME_VOTED_GUILTY_LOG=[[@3]]}"},
      {"trials left, the count in bold and not decoded", "TrialsRemainingChatLogTemplate",
       Entry<ChatLogTrialsRemainingEntry>(3), "GUI_GAME_TRIALS_REMAINING_PLURAL=<b>3</b>", Color4{1, 0.8f, 0.5f, 1}},
      {"no trials left and no text: no row", "TrialsRemainingChatLogTemplate", Entry<ChatLogTrialsRemainingEntry>(0),
       std::nullopt},
      {"the trials row removes itself for an entry of another kind", "TrialsRemainingChatLogTemplate",
       Entry<ChatLogDayNightEntry>(true, 1), std::nullopt},
      {"my vote to start", "VoteToStartChatItemTemplate", Entry<ChatLogVoteToStartEntry>(kMe),
       "GUI_GAME_YOU_VOTED_TO_START", kFirstStyle},
      {"another's vote to start, by plain name", "VoteToStartChatItemTemplate", Entry<ChatLogVoteToStartEntry>(2),
       "GUI_GAME_X_VOTED_TO_START=Ann"},
      {"another's vote to repick without its text: no row", "VoteToRepickChatItemTemplate",
       Entry<ChatLogVoteToRepickEntry>(2), std::nullopt},
  });
}

TEST_F(ChatLogRowsTest, Deaths) {
  using S = WhoDiedAndHowSubphase;
  using K = KilledByReason;
  // The day flag picks between the "today" and "last night" keys, so a case that read the flag
  // wrongly would not find its text.
  Known("GUI_XDIED_TODAY", "%name%");
  Known("GUI_XROLE_LAST_NIGHT", "%name% %role%");
  Known("GUI_CHAT_LOG_DIED_TO_LYNCH", "%name%");
  // The first reason takes the plain key and a further one takes the "also" key, so two reasons
  // need both texts.
  Known("GUI_GAME_KILLED_BY_MENTION_1", "%name%");
  Known("GUI_GAME_ALSO_KILLED_BY_MENTION_2", "also");
  Known("GUI_GAME_EXECUTIONER_DOOM", "%name%");
  // Ann, seat 2, dies as a sheriff, whose role code is [[#17]]. The optional last role is the one
  // shown in brackets after it.
  auto death = [](S step, std::vector<K> reasons, bool day, Role hidden = Role::NONE) {
    KillRecord record;
    record.playerId = 2;
    record.playerRole = Role::SHERIFF;
    record.hiddenPlayerRole = hidden;
    record.isDay = day;
    record.killedByReasons = std::move(reasons);
    return std::make_shared<ChatLogWhoDiedEntry>(record, step);
  };
  // Position, stage and type are what the doom cases vary or rely on; the type decides whether
  // other players see the row.
  auto doom = [](DoomStage stage, DoomType type, int32_t seat) {
    auto entry = std::make_shared<ChatLogDoomDiedEntry>();
    entry->playerDoom.playerPosition = seat;
    entry->playerDoom.doomStage = stage;
    entry->playerDoom.doomType = type;
    return entry;
  };
  // The doom line is not decoded, so it carries the finished name in white where the other rows
  // carry a mention code.
  const std::string annInWhite = ExtensionMethods::ToWhiteNameString(sim()->GetDisplayName(2));
  const std::string annHeadshot = sim()->GetPlayerInlineHeadshotString(2, false, 1.1);
  // Hiding behind the jailor adds "([[#9]])", while Role::HIDDEN adds nothing. The two killers
  // give one line of two sentences joined by a space, with a single pair of braces, so they are
  // decoded together.
  Check({
      {"who died today", "WhoDiedChatLogTemplate", death(S::WhoDied, {K::LYNCHED}, true), "{GUI_XDIED_TODAY=[[@3]]}"},
      {"the role step on the who-died row", "WhoDiedChatLogTemplate", death(S::Role, {}, false),
       "{GUI_XROLE_LAST_NIGHT=[[@3]] [[#17]]}"},
      {"a step with no line: no row", "WhoDiedChatLogTemplate", death(S::None, {}, false), std::nullopt},
      {"the role row with the role it hid behind", "WhoDiedRoleChatLogTemplate", death(S::WhoDied, {}, false, Role::JAILOR),
       "{GUI_XROLE_LAST_NIGHT=[[@3]] [[#17]] ([[#9]])}"},
      {"a hidden role is not named twice", "WhoDiedRoleChatLogTemplate", death(S::WhoDied, {}, false, Role::HIDDEN),
       "{GUI_XROLE_LAST_NIGHT=[[@3]] [[#17]]}"},
      {"a lynching", "WhoKilledChatLogTemplate", death(S::WhoDied, {K::LYNCHED}, true), "{GUI_CHAT_LOG_DIED_TO_LYNCH=[[@3]]}"},
      {"two killers joined by a space", "WhoKilledChatLogTemplate",
       death(S::WhoDied, {static_cast<K>(1), static_cast<K>(2)}, false),
       "{GUI_GAME_KILLED_BY_MENTION_1=[[@3]] GUI_GAME_ALSO_KILLED_BY_MENTION_2=also}"},
      {"the executioner's doom is shown to everyone, not decoded", "DoomDiedChatLogTemplate",
       doom(DoomStage::NEW, DoomType::EXE_CURSE, 2), annHeadshot + "GUI_GAME_EXECUTIONER_DOOM=" + annInWhite},
      {"another's sense of guilt is theirs alone: no row", "DoomDiedChatLogTemplate",
       doom(DoomStage::NEW, DoomType::PROSECUTOR_GUILT, 2), std::nullopt},
  });
  // The step without a line is reported as well as removed, and just once for the one case that
  // has it.
  EXPECT_EQ(EngineLogCount("Invalid SubPhase None in HudWhoDiedChatLogListItem"), 1u);
}

// Follows one lynch row past its first text: a later role reveal writes the line again for the
// seat it names.
TEST_F(ChatLogRowsTest, ALynchLineStaysOpenToTheRoleReveal) {
  Known("GUI_CHAT_LOG_DIED_TO_LYNCH", "%name%");
  Known("GUI_CHAT_LOG_DIED_TO_LYNCH_ME", "%name%");
  KillRecord record;
  record.playerId = 2;
  record.isDay = true;
  // Lynching is the reason that keeps the row waiting; the reveal calls below depend on it.
  record.killedByReasons = {KilledByReason::LYNCHED};
  auto* row = Make<HudWhoKilledChatLogListItem>("WhoKilledChatLogTemplate",
                                                std::make_shared<ChatLogWhoDiedEntry>(record, WhoDiedAndHowSubphase::WhoDied));
  ASSERT_NE(row, nullptr);
  // Not validated means that the row still expects the reveal, although it already has a text.
  EXPECT_FALSE(row->isValidated);
  // The reveal names my seat, not Ann's, so the key changes to the "_ME" variant and the mention
  // to [[@5]]. Any change in the text can only come from this call.
  row->HandleTrialRoleReveal(kMe, Role::SHERIFF, FactionType::ZERA);
  EXPECT_EQ(row->chatText->text(), "{GUI_CHAT_LOG_DIED_TO_LYNCH_ME=[[@5]]}");
  // Emptied after the row was built, so only the next reveal meets the missing text.
  localization->Set("GUI_CHAT_LOG_DIED_TO_LYNCH", "");
  row->HandleTrialRoleReveal(2, Role::SHERIFF, FactionType::ZERA);
  EXPECT_FALSE(row->removed()) << "an empty lynch line leaves the row as it was";
  // Still the line from the previous reveal: an empty result neither clears the text nor removes
  // the row.
  EXPECT_EQ(row->chatText->text(), "{GUI_CHAT_LOG_DIED_TO_LYNCH_ME=[[@5]]}");
}

TEST_F(ChatLogRowsTest, NoticesLookupsGameMessagesAndBets) {
  // Needs the real table as well as the stub, because the style of a lookup or a game message is
  // stored with its key.
  LoadTable({{"CUSTOM_LOOKUP_FULL_MOON", "Full moon", "full_moon"},
             {"CUSTOM_LOOKUP_ODD", "odd", "no_such_style"},
             {"GAME_5", "%number% %name% %name2% %role%", "green_text"},
             {"GAME_6", "%name% is now %role%", ""},
             {"BET_3", "%number% %name% %name2% %wager% %value%", ""},
             {"GUI_NIGHT_NUM", "%num%", ""}});
  // The id becomes part of the key, so 5 looks up GAME_5. A player number of -1 stands for no
  // player.
  auto game = [](int32_t id, int32_t p1, int32_t p2, Role role) {
    auto entry = std::make_shared<ChatLogGameMessageEntry>(static_cast<GameFeedbackMessage>(id));
    entry->playerNumber1 = p1;
    entry->playerNumber2 = p2;
    entry->role1 = role;
    return entry;
  };
  // The wager of 40 and the extra 6 fill %wager% and %value%, and differ so that a swap would
  // show.
  auto bet = [](int32_t id, int32_t owner, int32_t opponent) {
    auto entry = std::make_shared<ChatLogBetFeedbackEntry>();
    entry->feedbackMessage = static_cast<BetFeedbackMessage>(id);
    entry->ownerPosition = owner;
    entry->opponentPosition = opponent;
    entry->wager = 40;
    entry->extraData = 6;
    return entry;
  };
  // The tags are escaped but the mention code is left whole, so the server's text can name players
  // but cannot bring its own markup.
  auto serverText = std::make_shared<ChatLogCustomTextEntry>("<b>[[@3]]</b> waves", "green_text");
  serverText->timestamp = clock().UtcNow();
  // A transformed role is written out in colour, not as a role code, so the expected text is built
  // by the same extension.
  const std::string sheriff = ClientRoleExtensions::ToColorizedDisplayString(Role::SHERIFF);
  // In GAME_5 the seat fills %number% as plain 1, while the name for that same seat is [[@2]]. The
  // opponent value 30 gives the house keyword [[:96]] instead of a mention. Missing texts differ
  // by kind: a game message removes its row, a bet keeps an empty one.
  Check({
      {"a full-moon lookup in its style, not decoded", "CustomLookupChatLogTemplate",
       Entry<ChatLogCustomLookupEntry>("CUSTOM_LOOKUP_FULL_MOON"), "CUSTOM_LOOKUP_FULL_MOON=Full moon",
       Color4{1, 0.93f, 0.6f, 1}},
      {"a style the template lacks keeps the colour", "CustomLookupChatLogTemplate",
       Entry<ChatLogCustomLookupEntry>("CUSTOM_LOOKUP_ODD"), "CUSTOM_LOOKUP_ODD=odd", kWhite},
      {"a lookup key missing from the table: no row", "CustomLookupChatLogTemplate",
       Entry<ChatLogCustomLookupEntry>("CUSTOM_LOOKUP_NONE"), std::nullopt},
      {"the server's custom text shows as written, in its style", "CustomTextChatLogTemplate", serverText,
       "{&lt;b&gt;[[@3]]&lt;/b&gt; waves}", kGreenText},
      {"an empty custom text: no row", "CustomTextChatLogTemplate", Entry<ChatLogCustomTextEntry>("", ""), std::nullopt},
      {"a game message: the seat as number, codes for names and role, the key's style", "GameMessageTemplate",
       game(5, 1, 2, Role::SHERIFF), "{GAME_5=1 [[@2]] [[@3]] [[#17]]}", kGreenText},
      {"a game message without its text: no row", "GameMessageTemplate", game(7, 1, -1, Role::NONE), std::nullopt},
      {"a transformed game message names the role in colour", "TransformGameMessageTemplate",
       game(6, 1, -1, Role::SHERIFF), "{GAME_6=[[@2]] is now " + sheriff + "}"},
      {"a bet against the house names it by its keyword", "BetMessageChatLogListItemTemplate", bet(3, 1, 30),
       "{BET_3=1 [[@2]] [[:96]] 40 6}"},
      {"a bet without its text still shows, empty", "BetMessageChatLogListItemTemplate", bet(4, 1, 2), ""},
      {"a night, not decoded, in the night colour", "DayNightChatLogTemplate", Entry<ChatLogDayNightEntry>(false, 2),
       "GUI_NIGHT_NUM=2", Color4{0.65f, 0.75f, 1, 1}},
  });
  // The unknown style is logged once and the row still shows its text.
  EXPECT_EQ(EngineLogCount("Unable to locate style: no_such_style"), 1u);
  // Only the game message with id 7 looks up this key, so one log line is expected.
  EXPECT_EQ(EngineLogCount("using lookup key: GAME_7"), 1u);
}

TEST_F(ChatLogRowsTest, DayAndNightRowsSwapTheirIcons) {
  // Set without the key in front, so the finished text is simply "Day 3".
  localization->Set("GUI_DAY_NUM", "Day %num%");
  auto* row = Make<HudDayNightChatLogListItem>("DayNightChatLogTemplate", Entry<ChatLogDayNightEntry>(true, 3));
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->chatText->text(), "Day 3");
  // Both icons are checked, since a row that only switched one on could show the two together.
  EXPECT_TRUE(row->DayIconGO->activeSelf());
  EXPECT_FALSE(row->NightIconGO->activeSelf());
  // Compared with the row's own field, so the test holds whatever colour the template gives to
  // days.
  EXPECT_EQ(row->ChatColor(), row->DayTextColor);
}

TEST_F(ChatLogRowsTest, FeedbackRowsColourAndMarkTheirNoticeByType) {
  // Holds pointers to members, so each type names the field that it should use and the values are
  // read from the row under test.
  struct FeedbackCase {
    ClientFeedbackType type;
    Color4 HudClientFeedbackChatListItem::*colour;
    std::string HudClientFeedbackChatListItem::*icon;
  };
  using F = HudClientFeedbackChatListItem;
  for (const FeedbackCase& c : std::vector<FeedbackCase>{{ClientFeedbackType::Critical, &F::CriticalColor, &F::iconCritical},
                                                         {ClientFeedbackType::Warning, &F::WarningColor, &F::iconWarning},
                                                         {ClientFeedbackType::Success, &F::SuccessColor, &F::iconSuccess},
                                                         {ClientFeedbackType::Info, &F::InfoColor, &F::iconInfo}}) {
    SCOPED_TRACE(platform::EnumToString(c.type));
    // Made directly and not through Make, because this row takes a feedback message instead of a
    // log entry.
    auto* row = platform::Templates::Instantiate<F>("ChatLogRow.FeedbackChatItemTemplate");
    ASSERT_NE(row, nullptr);
    row->SetMentionPanel(&panel);
    // The client's own notice keeps its markup and is not decoded.
    row->SetFeedbackMessage(std::make_shared<ClientFeedbackMessage>(c.type, "<b>Too long</b> [[@2]]"));
    EXPECT_EQ(row->chatText->text(), "<b>Too long</b> [[@2]]");
    EXPECT_EQ(row->ChatColor(), row->*c.colour);
    // Stops before the name is read through a null sprite.
    ASSERT_NE(row->ItemImage->sprite(), nullptr);
    EXPECT_EQ(row->ItemImage->sprite()->name(), row->*c.icon);
    // The image has its colour in named channels, so it is put together as a Color4 to compare
    // with the row's field.
    const platform::Color tint = row->ItemImage->color();
    EXPECT_EQ((Color4{tint.r, tint.g, tint.b, tint.a}), row->*c.colour);
  }
}

TEST_F(ChatLogRowsTest, ARemovedRowIsGoneAfterTheFrame) {
  // Held through a Ref, which turns false once the object is destroyed; a raw pointer could not be
  // tested after the frame.
  platform::Ref<BaseHudChatLogListItem> row(
      Make("FinalTrialVoteChatLogTemplate", Entry<ChatLogTrialVoteEntry>(3, false, false, TrialVote::TrialVoteEnum::P2, 1)));
  ASSERT_TRUE(row);
  // The flag is set at once, but the object lives on until the frame below has run.
  EXPECT_TRUE(row->removed());
  Frame();
  EXPECT_FALSE(row);
}

// ---- the friends panel's rows, built as that panel builds them

TEST_F(ChatLogRowsTest, AnInviteShowsOrHidesItsCodeWithTheSetting) {
  localization->Set("GUI_FRIEND_MESSAGE_GAME_INVITE", "Join me: %code%");
  localization->Set("GUI_FRIEND_MESSAGE_GAME_INVITE_HIDDEN", "Join me (code hidden)");
  // Written straight to the field before the row listens, so the hidden text below comes from the
  // start of listening and not from a change of the setting.
  settings().HideLobbyCodes = true;
  auto* invite = platform::Templates::Instantiate<HudFriendChatListItem>(kFriendChatInviteTemplate);
  auto* other = platform::Templates::Instantiate<HudFriendChatListItem>(kFriendChatOtherTemplate);
  ASSERT_TRUE(invite && other);
  // Given a text of its own to show later that an ordinary message is left alone when the setting
  // changes.
  other->chatText->SetText("see you");
  invite->chatText->SetText("invite");
  // Has to be known before listening starts, and contains angle brackets to show that the code is
  // escaped while the bold tags around it are not.
  invite->code = "AB<12>";
  // Rewrites the text immediately from the current setting, replacing "invite", and follows later
  // changes.
  invite->SetListeningForHideCodes(true);
  EXPECT_EQ(invite->chatText->text(), "Join me (code hidden)");

  // Uses the setter, which tells listeners about the change, unlike the plain write above.
  settings().SetHideLobbyCodes(false);
  EXPECT_EQ(invite->chatText->text(), "Join me: <b>AB&lt;12&gt;</b>");
  EXPECT_EQ(other->chatText->text(), "see you") << "only invites follow the setting";
  // Switching back shows that the row keeps its code and can build either text again.
  settings().SetHideLobbyCodes(true);
  EXPECT_EQ(invite->chatText->text(), "Join me (code hidden)");

  // A closed conversation no longer listens.
  platform::Object::Destroy(invite->gameObject());
  // The destruction takes effect with the frame, so the setting may only change after it.
  Frame();
  // There is no expectation here: the change must simply pass without reaching the destroyed row.
  settings().SetHideLobbyCodes(false);
}

}  // namespace
