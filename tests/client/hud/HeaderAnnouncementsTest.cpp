// The header across the top of the play phase on the manual clock: the line of each play phase
// and trial step with its timing, the verdict's counts and texts, the doom notices for the
// doomed player and for the others, and the typewriter that reveals every line.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/game/GameModelWrites.h"
#include "client/game/GameObservations.h"
#include "client/game/GameSimulation.h"
#include "client/hud/HeaderAnnouncements.h"
#include "client/shell/ClientRoleExtensions.h"
#include "platform/core/EnumNames.h"
#include "platform/core/GameObject.h"
#include "protocol/game/EventMessages.h"
#include "rules/chatlog/ChatLogEntries.h"
#include "tests/support/ScreenFixture.h"

namespace {

// Stands for a header that is not shown, so a failed check prints differently from a header shown
// with an empty text.
constexpr const char* kHidden = "<hidden>";

std::string White(const std::string& name) { return "<color=white>" + name + "</color>"; }

struct HeaderTest : testsupport::ScreenFixture {
  HeaderTest() {
    game = &StartGame();
    // Makes seat 0 the local player. Trials and dooms at position 0 therefore take the wording
    // meant for the player concerned.
    game->myPosition = 0;
    game->hostOptions.Data()->SetOption(HostOptions::Type::SHOW_NAMES, 0);  // "Show"
    // The name at seat 2 contains markup on purpose: it is the default defendant, so the trial
    // lines also prove that names are escaped.
    const char* names[] = {"Me", "Ann", "Bo<b>b", "Cy", "Di"};
    for (int32_t seat = 0; seat < 5; ++seat) {
      DiscussionPlayerState& player = *store().discussionPlayers[static_cast<size_t>(seat)].Data;
      player.position = seat;
      player.valid = true;
      player.alive = true;
      player.gameName = names[seat];
    }
    // Only texts with placeholders, or ones compared word for word, are set here. A key left out
    // shows up as the key itself, which is why some checks expect a GUI_ name.
    localization->Set({
        {"GUI_XVOTES_NEEDED", "%x% votes needed"},
        {"GUI_ZERA_PUT_THEM_ON_TRIAL", "%name% is on trial"},
        {"GUI_GAME_TRIAL_STATEMENTS", "statements of %name%"},
        {"GUI_XSTART_DEFENSE", "%name% defends"},
        {"GUI_GAME_VOTING_TITLE", "judge %name%"},
        {"GUI_GAME_VOTING_ME_TITLE", "they judge you, %name%"},
        {"GUI_DO_YOU_HAVE_LAST_WORDS", "last words, %name%?"},
        {"GUI_GAME_TRIAL_PROSECUTION_GUILTY", "prosecuted %name% %x%-%y%"},
        {"GUI_LYNCH_USER_MAY_GOD_HAVE_MERCY", "mercy on %name%"},
        {"GUI_GAME_WHO_DIED_AND_HOW_1_2", "%name% was %role%"},
        {"GUI_GAME_RETURN_TO_PLAY", "%name% returns"},
        {"GUI_ZERA_DECIDED_TO_PARDON_THEM", "%name% pardoned %x% to %y%"},
        {"GUI_ZERA_DECIDED_TO_LYNCH_THEM", "%name% lynched %x% to %y%"},
        {"GUI_GAME_HANGMAN_GUILTY", "%name% hanged %x% to %y%"},
        {"GUI_GAME_DISCUSSION_VOTE_FINAL_RESULT", "final: %name%"},
        {"GUI_GAME_SENSE_OF_DOOM", "doom nears"},
        {"GUI_GAME_PROSECUTOR_SENSE_OF_GUILT", "guilt nears %name%"},
        {"GUI_GAME_EXECUTIONER_DOOM", "%name% is cursed"},
        {"GUI_GAME_EXECUTIONER_DOOM_ME", "you, %name%, are cursed"},
        {"GUI_GAME_VIG_DIED_OF_GUILT", "%name% died of guilt"},
        {"GUI_GAME_VIG_DIED_OF_GUILT_ME", "you died of guilt, %name%"},
        {"GUI_GAME_DIED_OF_DOOM", "%name% met doom"},
    });
    platform::GameObject& root = platform::GameObject::Create("HeaderElementsCanvas");
    root.AddComponent<platform::RectTransform>()->SetSizeDelta({1600, 1200});
    root.AddComponent<platform::Canvas>();
    BuildHeaderAnnouncements(root);
    header = root.GetComponentInChildren<HeaderAnnouncements>();
    Frame();
  }

  // Reads the complete text, not the part the typewriter has revealed, so a line can be checked
  // the moment it is set.
  std::string Shown() const { return header->IsShown() ? header->shownText : kHidden; }
  // Publishes a fresh TrialData for each step. A prosecutor of -1 means an ordinary trial without
  // one.
  void Trial(TrialPhase phase, int32_t defendant = 2, TrialVerdict verdict = TrialVerdict::NONE, int32_t prosecutor = -1) {
    GameModelWrites::Of(game->trialData).Set(std::make_shared<TrialData>(defendant, prosecutor, phase, 10.0f, verdict, false));
  }
  // The place in the list is the voter's seat, as the verdict pairs votes with seats by index.
  // Each vote has a weight of 1.
  void Votes(std::vector<JudgmentVote::JudgmentVoteEnum> votes, bool anonymous = false) {
    std::vector<JudgmentVote> list;
    for (auto v : votes) list.push_back({v, 1});
    if (anonymous)
      GameModelWrites::Of(game->anonymousJudgmentVotes).Set(list);
    else
      GameModelWrites::Of(game->judgmentVotes).Set(list);
  }
  // Gives the text followed by its style in brackets, so one comparison covers both. Call it only
  // once a message has been posted, because it reads through the current one.
  std::string LastChatNotice() const {
    const auto* entry = dynamic_cast<const ChatLogCustomTextEntry*>(game->incomingChatLogMessage.Data()->entry.get());
    return entry ? entry->customText + " [" + entry->style + "]" : "<none>";
  }

  GameSimulation* game = nullptr;
  HeaderAnnouncements* header = nullptr;
};

// Before the server said how many votes it takes (or when it says none), the header names no
// count: "0 votes are needed" would tell the player nothing true.
TEST_F(HeaderTest, AVotingWithoutACountFromTheServerNamesNone) {
  ASSERT_NE(header, nullptr);
  SetGamePhase(GamePhase::PLAY, PlayPhase::VOTING);
  // Long enough for the opening line to go and for the votes line to fall due, so the hidden
  // header is down to the missing count.
  RunFor(Tuning::VOTE_START_ANNOUNCEMENT_TIME + 1.5);
  EXPECT_EQ(Shown(), kHidden);
  // A required count of zero is treated like no count at all, even though a vote has already been
  // cast.
  store().votesNeededObservation.Data->requiredVotes = 0;
  store().votesNeededObservation.Data->currentVotes = 1;
  store().votesNeededObservation.Broadcast();
  EXPECT_EQ(Shown(), kHidden);
  // The moment for the votes line has passed by now, so the broadcast itself has to draw it.
  store().votesNeededObservation.Data->requiredVotes = 5;
  store().votesNeededObservation.Broadcast();
  EXPECT_EQ(Shown(), White("5") + " votes needed") << "the count shows once it came";
}

TEST_F(HeaderTest, PlayPhasesShowTheirLinesForTheirTimes) {
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(Shown(), kHidden) << "starts cleared";

  // Voting: the opening line for 3 s, then nothing, then at 4 s the votes needed.
  store().votesNeededObservation.Data->requiredVotes = 3;
  // Sent before voting starts: the number is kept and used by the votes line later, without
  // another broadcast.
  store().votesNeededObservation.Broadcast();
  EXPECT_EQ(header->m_votesNeeded, 3);
  EXPECT_EQ(Shown(), kHidden) << "outside voting a change only stores the number";
  SetGamePhase(GamePhase::PLAY, PlayPhase::VOTING);
  EXPECT_EQ(Shown(), "GUI_VOTE_WILL_BEGIN");
  RunFor(2.9);
  EXPECT_EQ(Shown(), "GUI_VOTE_WILL_BEGIN");
  RunFor(0.2);
  EXPECT_EQ(Shown(), kHidden);
  // 2.9 + 0.2 + 1.0 makes 4.1 s since voting began, just past the moment when the votes line
  // appears.
  RunFor(1.0);
  EXPECT_EQ(Shown(), White("3") + " votes needed");
  RunFor(10);
  EXPECT_EQ(Shown(), White("3") + " votes needed") << "the votes line stays";
  store().votesNeededObservation.Data->requiredVotes = 4;
  store().votesNeededObservation.Broadcast();
  EXPECT_EQ(Shown(), White("4") + " votes needed") << "a change during voting redraws at once";

  // Night start: nothing on the first, the too-late line for 5 s on later ones; night clears.
  for (uint16_t day : {1, 2}) {
    // The day number is set before the phase, because the header reads it when the night start
    // arrives. On day 1 the votes line left over from the voting above has to disappear as well.
    store().daytime.Data->daynightNumber = day;
    SetGamePhase(GamePhase::PLAY, PlayPhase::NIGHT_START);
    if (day == 1) {
      EXPECT_EQ(Shown(), kHidden);
      continue;
    }
    EXPECT_EQ(Shown(), "GUI_GAME_DISCUSSION_TOO_LATE_TO_VOTE");
    RunFor(4.9);
    EXPECT_EQ(Shown(), "GUI_GAME_DISCUSSION_TOO_LATE_TO_VOTE");
    RunFor(0.2);
    EXPECT_EQ(Shown(), kHidden);
  }
  store().daytime.Data->daynightNumber = 3;
  SetGamePhase(GamePhase::PLAY, PlayPhase::NIGHT_START);
  SetGamePhase(GamePhase::PLAY, PlayPhase::NIGHT);
  EXPECT_EQ(Shown(), kHidden) << "night clears the too-late line";

  // Voting that ends before 4 s never shows the votes line; other phases change nothing.
  SetGamePhase(GamePhase::PLAY, PlayPhase::TRIBUNAL);
  EXPECT_EQ(Shown(), "GUI_VOTE_WILL_BEGIN");
  RunFor(1);
  // Leaving after 1 s does not take the opening line away; its own timer does. After 5 s in all
  // the header is empty, although a count of 4 is stored, so the votes line was dropped with the
  // phase.
  SetGamePhase(GamePhase::PLAY, PlayPhase::DISCUSSION);
  EXPECT_EQ(Shown(), "GUI_VOTE_WILL_BEGIN");
  RunFor(4);
  EXPECT_EQ(Shown(), kHidden);
  SetGamePhase(GamePhase::LOBBY, PlayPhase::VOTING);
  EXPECT_EQ(Shown(), kHidden) << "outside the play phase nothing happens";
}

TEST_F(HeaderTest, TrialStepsShowTheirLinesWithTheDefendantsEscapedName) {
  // The angle brackets of the name become entities, while the white colour around it stays real
  // markup.
  const std::string bob = White("Bo&lt;b&gt;b");
  // The rows run in this order on one header, so moving a row changes what "=" stands for in the
  // rows after it. The prosecution's last words use the verdict text without counts, so %x% and
  // %y% remain in the expected line.
  const struct {
    TrialPhase phase;
    int32_t prosecutor;
    std::string line;  // after the step; "=" for the line before it
  } rows[] = {
      {TrialPhase::STARTING, -1, bob + " is on trial"},
      {TrialPhase::PROSECUTION, 3, "statements of " + bob},
      {TrialPhase::STARTING, 3, "="},  // a prosecution's start leaves the header alone
      {TrialPhase::STARTING, TrialData::HangmanProsecutor, "="},
      {TrialPhase::PRE_DEFENSE, -1, "="},
      {TrialPhase::VOTING, -1, "judge " + bob},
      {TrialPhase::LAST_WORDS, -1, "last words, " + bob + "?"},
      {TrialPhase::PROSECUTION_LAST_WORDS, 3, "prosecuted " + bob + " %x%-%y%"},
      {TrialPhase::EXECUTION, -1, "mercy on " + bob},
      {TrialPhase::EXECUTION_LAST_WILL, -1, "="},
      {TrialPhase::HANGMAN_EXECUTION, TrialData::HangmanProsecutor, "mercy on " + bob},
      {TrialPhase::EXECUTIONER_REVEAL, -1, "="},
      {TrialPhase::HANGMAN, -1, "="},
      {TrialPhase::HANGMAN_EXECUTION_LAST_WILL, -1, "="},
      {TrialPhase::NONE, -1, "="},
      {TrialPhase::EXECUTION_REVEAL, -1, kHidden},  // no kill record of the defendant yet
  };
  std::string before = kHidden;
  for (const auto& r : rows) {
    Trial(r.phase, 2, TrialVerdict::NONE, r.prosecutor);
    const std::string expected = r.line == "=" ? before : r.line;
    EXPECT_EQ(Shown(), expected) << platform::EnumToString(r.phase) << " prosecutor " << r.prosecutor;
    // Takes what is really shown, so one wrong line does not make the "=" rows after it fail too.
    before = Shown();
  }

  auto record = std::make_shared<KillRecord>();
  record->playerId = 2;
  record->playerRole = Role::MAYOR;
  record->playerFaction = FactionType::ZERA;
  // The reveal finds the role through the defendant's kill record, so the record must be published
  // first. Without it the step hides the header, as in the last row above.
  GameModelWrites::Of(game->killRecords).Set({record});
  Trial(TrialPhase::HANGMAN_EXECUTION_REVEAL);
  EXPECT_EQ(Shown(), bob + " was " + ClientRoleExtensions::ToColorizedDisplayString(Role::MAYOR, FactionType::ZERA));

  // The defendant's own view of the judgment.
  Trial(TrialPhase::VOTING, 0);
  SetGamePhase(GamePhase::PLAY, PlayPhase::TRIAL);
  // The defence puts another line in the header, so the check below reads a line written by the
  // last voting step. The defendant is seat 0, the local player, hence the personal wording.
  Trial(TrialPhase::DEFENSE, 0);
  Trial(TrialPhase::VOTING, 0);
  EXPECT_EQ(Shown(), "they judge you, " + White("Me"));
}

TEST_F(HeaderTest, TheDefenceFollowsUpAfterThreeSecondsAndReturningClearsAfterFour) {
  Trial(TrialPhase::DEFENSE);
  EXPECT_EQ(Shown(), White("Bo&lt;b&gt;b") + " defends");
  RunFor(1);
  // This writes the judgment line at 1 s. At 3.1 s the defence's follow-up must have replaced it,
  // so a change of step must not cancel that timer.
  Trial(TrialPhase::VOTING);  // the trial moves on; the follow-up still comes
  RunFor(2.1);
  EXPECT_EQ(Shown(), "GUI_GAME_DEFENSE");

  // 3.9 s and then 0.2 s put the two checks on either side of the 4 s limit.
  Trial(TrialPhase::RETURNING, 1);
  EXPECT_EQ(Shown(), White("Ann") + " returns");
  RunFor(3.9);
  EXPECT_EQ(Shown(), White("Ann") + " returns");
  RunFor(0.2);
  EXPECT_EQ(Shown(), kHidden);
}

TEST_F(HeaderTest, LastWillsAndTheFinalTrialVote) {
  game->executedPlayerLastWill.Raise(2, "");
  EXPECT_EQ(Shown(), "GUI_THERE_WAS_NO_WILL");
  RunFor(3.1);
  EXPECT_EQ(Shown(), kHidden);
  // The header says only that there is a will; the text itself does not appear in it.
  game->executedPlayerLastWill.Raise(2, "my will");
  EXPECT_EQ(Shown(), "GUI_THERE_WAS_A_HANGING_WILL");
  RunFor(3.1);
  EXPECT_EQ(Shown(), kHidden);

  // Sends a trial vote the way it reaches the header, as an entry in an incoming chat message. The
  // position is the seat the vote settled on, or -1 for nobody.
  const auto final = [&](int32_t position, TrialVote::TrialVoteEnum vote) {
    auto entry = std::make_shared<ChatLogTrialVoteEntry>(position, false, true, vote, 1);
    GameModelWrites::Of(game->incomingChatMessage).ForceSet(std::make_shared<ChatLogMessage>(entry));
  };
  final(3, TrialVote::TrialVoteEnum::FINALRESULT);
  EXPECT_EQ(Shown(), "final: " + White("Cy"));
  // A final result that names nobody gives the too-late line instead of a name.
  final(-1, TrialVote::TrialVoteEnum::FINALRESULT);
  EXPECT_EQ(Shown(), "GUI_GAME_DISCUSSION_TOO_LATE_TO_VOTE");
  final(1, TrialVote::TrialVoteEnum::P1);
  EXPECT_EQ(Shown(), "GUI_GAME_DISCUSSION_TOO_LATE_TO_VOTE") << "an ordinary trial vote changes nothing";
}

// Needs no game or fixture: the count depends on the arguments alone.
TEST(HeaderRulesTest, VerdictCountsPairVotesWithSeats) {
  using JV = JudgmentVote::JudgmentVoteEnum;
  using HeaderRules::Voter;
  // The first flag says whether the seat is taken, the second whether its player is alive. An
  // empty seat is marked alive here, to show that being alive is not enough.
  const Voter alive{true, true}, dead{true, false}, empty{false, true};
  // The weights differ so that a wrongly counted or skipped seat changes the sums. With defendant
  // 4, guilty is 1 + 3 = 4 and innocent is 2, as the 7 belongs to the defendant. With defendant 0,
  // guilty is 3 + 7 = 10.
  const std::vector<JudgmentVote> open = {{JV::GUILTY, 1}, {JV::INNOCENT, 2}, {JV::GUILTY, 3}, {JV::ABSTAIN, 5}, {JV::GUILTY, 7}};
  const struct {
    const char* what;
    std::vector<JudgmentVote> anonymous;
    std::vector<Voter> seats;
    bool ghost;
    int32_t defendant;
    HeaderRules::VerdictCount count;
  } rows[] = {
      {"every seat alive, defendant 4", {}, {alive, alive, alive, alive, alive}, false, 4, {4, 2}},
      {"the defendant's own vote never counts", {}, {alive, alive, alive, alive, alive}, false, 0, {10, 2}},
      {"dead voters count only with the ghost card", {}, {alive, dead, dead, alive, alive}, false, -1, {8, 0}},
      {"with the ghost card", {}, {alive, dead, dead, alive, alive}, true, -1, {11, 2}},
      {"an empty seat never counts", {}, {empty, alive, alive, alive, alive}, true, -1, {10, 2}},
      {"fewer seats than votes: only the paired ones", {}, {alive, alive}, false, -1, {1, 2}},
      {"anonymous votes alone", {{JV::GUILTY, 2}, {JV::INNOCENT, 1}, {JV::INNOCENT, 1}}, {}, false, -1, {2, 2}},
  };
  // The open votes are passed in every row. The anonymous row has no seats to pair them with, so
  // its 2 to 2 comes from the anonymous list alone.
  for (const auto& r : rows)
    EXPECT_EQ(HeaderRules::CountVerdict(r.anonymous, open, r.seats, r.ghost, r.defendant), r.count) << r.what;
  // More seats than votes reads no vote past the list.
  EXPECT_EQ(HeaderRules::CountVerdict({}, {{JV::GUILTY, 1}}, std::vector<Voter>(15, alive), false, -1),
            (HeaderRules::VerdictCount{1, 0}));
}

TEST_F(HeaderTest, TheVerdictShowsItsCountsAndPostsAGreenNoticeWithAMention) {
  using JV = JudgmentVote::JudgmentVoteEnum;
  // The defendant in seat 2 voted guilty and is not counted. That leaves seats 0 and 3 for guilty
  // and seats 1 and 4 for innocent, the 2 to 2 in each row below.
  Votes({JV::GUILTY, JV::INNOCENT, JV::GUILTY, JV::GUILTY, JV::INNOCENT});
  const std::string bob = White("Bo&lt;b&gt;b");
  // The header shows the escaped name, while the notice mentions the player by seat number plus
  // one, so seat 2 becomes [[@3]]. The notice also has its counts in bold.
  const struct {
    TrialPhase phase;
    TrialVerdict verdict;
    int32_t prosecutor;
    std::string line, notice;
  } rows[] = {
      {TrialPhase::RESULTS, TrialVerdict::GUILTY, -1, bob + " lynched 2 to 2", "[[@3]] lynched <b>2</b> to <b>2</b> [green_text]"},
      {TrialPhase::RESULTS, TrialVerdict::INNOCENT, -1, bob + " pardoned 2 to 2", "[[@3]] pardoned <b>2</b> to <b>2</b> [green_text]"},
      {TrialPhase::RESULTS, TrialVerdict::GUILTY, 1, "prosecuted " + bob + " 2-2", "prosecuted [[@3]] <b>2</b>-<b>2</b> [green_text]"},
      {TrialPhase::HANGMAN_RESULTS, TrialVerdict::GUILTY, TrialData::HangmanProsecutor, bob + " hanged 2 to 2",
       "[[@3]] hanged <b>2</b> to <b>2</b> [green_text]"},
  };
  for (const auto& r : rows) {
    // A guilty verdict has three wordings, chosen by the prosecutor and the phase: lynched without
    // a prosecutor, prosecuted with a player as prosecutor, and hanged in the hangman's results.
    Trial(r.phase, 2, r.verdict, r.prosecutor);
    EXPECT_EQ(Shown(), r.line) << platform::EnumToString(r.verdict);
    EXPECT_EQ(LastChatNotice(), r.notice) << platform::EnumToString(r.verdict);
    const auto* chat = dynamic_cast<const ChatLogCustomTextEntry*>(game->incomingChatMessage.Data()->entry.get());
    ASSERT_NE(chat, nullptr) << "the chat gets the notice too";
    EXPECT_TRUE(chat->showInChat && chat->showInChatLog);
  }

  // A results step without a verdict clears the header and posts nothing.
  const auto noticeBefore = game->incomingChatLogMessage.Data();
  Trial(TrialPhase::RESULTS, 2, TrialVerdict::NONE);
  EXPECT_EQ(Shown(), kHidden);
  // Read directly, because Shown reports a hidden header without telling whether old text is still
  // in it.
  EXPECT_EQ(header->shownText, "");
  EXPECT_EQ(game->incomingChatLogMessage.Data(), noticeBefore);
}

TEST_F(HeaderTest, DoomNoticesForTheDoomedPlayerAndForTheOthers) {
  // A new guilt is announced to the doomed player alone, whereas a new curse is announced to the
  // others as well. Once the doom is final, the others get a line for each type listed here.
  const struct {
    DoomStage stage;
    DoomType type;
    int32_t position;  // 0 is me
    std::string line;
  } rows[] = {
      {DoomStage::NEW, DoomType::VIGILANTE_GUILT, 0, "doom nears"},
      {DoomStage::NEW, DoomType::VIGILANTE_GUILT, 1, kHidden},
      {DoomStage::NEW, DoomType::PROSECUTOR_GUILT, 0, "guilt nears " + White("Me")},
      {DoomStage::NEW, DoomType::PROSECUTOR_GUILT, 1, kHidden},
      {DoomStage::NEW, DoomType::EXE_CURSE, 0, "you, " + White("Me") + ", are cursed"},
      {DoomStage::NEW, DoomType::EXE_CURSE, 1, White("Ann") + " is cursed"},
      {DoomStage::FINAL, DoomType::VIGILANTE_GUILT, 0, "you died of guilt, " + White("Me")},
      {DoomStage::FINAL, DoomType::VIGILANTE_GUILT, 3, White("Cy") + " died of guilt"},
      {DoomStage::FINAL, DoomType::DOOMSAYER_LEAVES, 3, White("Cy") + " met doom"},
      {DoomStage::FINAL, DoomType::PROSECUTOR_GUILT, 1, "GUI_GAME_PROSECUTOR_DIED_OF_GUILT"},
      {DoomStage::FINAL, DoomType::EXE_CURSE, 0, "GUI_GAME_EXE_TARGET_DIED_ME"},
      {DoomStage::NONE, DoomType::EXE_CURSE, 1, kHidden},
  };
  for (const auto& r : rows) {
    // Gives every row something to remove. A notice must replace this line, not go below it, and a
    // row expecting a hidden header proves that it was cleared.
    header->AddLine("before");
    GameModelWrites::Of(game->playerDoom).Set(std::make_shared<PlayerDoom>(PlayerDoom{r.position, r.stage, r.type}));
    // A shown notice starts with the doomed player's inline head-shot.
    const std::string expected = r.line == kHidden ? r.line : game->GetPlayerInlineHeadshotString(r.position, 1.1) + r.line;
    EXPECT_EQ(Shown(), expected) << platform::EnumToString(r.stage) << " " << platform::EnumToString(r.type) << " at "
                               << r.position;
  }
  // With an empty head-shot string the comparisons above would pass even if the header left the
  // prefix out.
  EXPECT_NE(game->GetPlayerInlineHeadshotString(1, 1.1), "") << "the prefix above was not empty";
  // An empty doom or one of nobody leaves the header as it is.
  header->Clear();
  header->AddLine("kept");
  // Position -1 means nobody and type NONE means no doom, and each is tried on its own. Unlike a
  // doom with stage NONE, which clears the header in the table above, neither may touch the line.
  GameModelWrites::Of(game->playerDoom).Set(std::make_shared<PlayerDoom>(PlayerDoom{-1, DoomStage::FINAL, DoomType::EXE_CURSE}));
  GameModelWrites::Of(game->playerDoom).Set(std::make_shared<PlayerDoom>(PlayerDoom{2, DoomStage::FINAL, DoomType::NONE}));
  EXPECT_EQ(Shown(), "kept");
}

TEST_F(HeaderTest, LinesTypeOutBelowEachOtherAndTheDelayedClearIsReplaced) {
  header->AddLine("abc");
  platform::TextLabel& label = *header->textLabel;
  // The label has the whole text from the start; the typewriter only raises the number of visible
  // characters. One frame must not be enough for all three.
  Frame();
  EXPECT_LT(label.maxVisibleCharacters(), 3) << "revealed letter by letter";
  RunFor(0.2);
  EXPECT_EQ(label.maxVisibleCharacters(), 3);
  // A line added to a header that already has text goes after a line break. The first line is
  // kept.
  header->AddLine("de");
  EXPECT_EQ(header->shownText, "abc\nde");
  EXPECT_EQ(label.text(), "abc\nde");
  RunFor(0.2);
  EXPECT_TRUE(header->textPlayer.isFinished());
  EXPECT_EQ(label.maxVisibleCharacters(), header->textPlayer.characterCount());

  header->ClearLinesIn(2);
  RunFor(1);
  // The first wait would end at 2 s, the second ends at 3 s. The header is still there at 2.5 s,
  // so the first was dropped, and it is gone at 3.1 s.
  header->ClearLinesIn(2);  // starts the wait again
  RunFor(1.5);
  EXPECT_EQ(Shown(), "abc\nde");
  RunFor(0.6);
  EXPECT_EQ(Shown(), kHidden);
  EXPECT_EQ(label.text(), "");

  header->AddLine("skip me");
  // No frame runs between adding and skipping, so all seven characters must be made visible by the
  // call itself.
  header->SkipTypewriter();
  EXPECT_EQ(label.maxVisibleCharacters(), 7) << "all at once";
  header->ClearLinesIn(1);
  // A pending clear that survived this would later wipe a line added in the meantime.
  header->Clear();
  EXPECT_FALSE(header->HasPendingClear()) << "a clear cancels the pending one";
}

}  // namespace
