// The report-review tab built as the client builds it, on the manual clock: a fixture log with
// every kind of line read into rows (the dropped first day line, speakers, mentions, escaped
// player text, malformed lines), where each query puts its argument, the ban confirmation, the
// one-verdict-per-report guard, the grid replies, and the player filter's options and modes.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "client/game/GameServices.h"
#include "client/shell/HomeApplicationService.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "client/shell/navigation/SceneManifest.h"
#include "client/shell/navigation/SceneService.h"
#include "client/tools/admin/AdminSceneTemplates.h"
#include "client/tools/admin/AdminSceneUIController.h"
#include "client/tools/admin/AdminTrialController.h"
#include "client/tools/admin/AdminTrialLogRules.h"
#include "client/ui/DialogController.h"
#include "foundation/settings/Storage.h"
#include "platform/core/GameObject.h"
#include "tests/support/ScreenFixture.h"
#include "tests/support/TestEnv.h"

namespace {

using Home::Shared::Enums::TrialResponse;
using T = TrialInfoTypes;
using Utils::Storage;

// A reported game's log with every kind of line, in the order a game writes them.
const std::string kFixtureLog = std::string() +
    "\x08" "1 Ann (Mayor)\n"
    "\x08" "2 B<i>b (Doctor)\r\n"
    "\x08" "3 (Unnamed)\r"
    "\x08" "4 Cid (Jester)\n"
    "\x11" "Kind 1\n"
    "\x12" "Mode 3\n"
    "\x01" "Ann (Mayor): before the day [[@2]]\n"
    "\x04" "Day 1\n"
    "\x01" "B<i>b (Doctor): I heal [[@1]] <b>now</b>\n"
    "\x02" "Cid (Jester): boo\x1B from the grave\n"
    "\x03" "Ann (Mayor): psst [[@3]]\n"
    "0Ann (Zire Elder Mayor): 10 votes\n"
    "\x05" "Ann's will names [[#7]] and [[:3]]\n"
    "\x06" "a death note\n"
    "\x07" "a forged will\n"
    "\x09" "Ann was the Mayor\n"
    "\x04" "NIGHT 1 [[@4]]\n"
    "\x01" "a chat line without a speaker\n"
    "\x08" "x Nobody\n"
    "\x11" "Kind many\n"
    "Words words words\n"
    "x\n"
    "\n"
    "   \n" +
    std::string("plain text\0 here\n", 17);

// Base of the screen tests below. The member dir is built before the constructor body and
// destroyed after the destructor body, so the store file has a directory for as long as it is
// open.
struct AdminTrialTest : testsupport::ScreenFixture {
  AdminTrialTest() {
    Storage::OpenAt(dir.Path() / "store.db");
    RegisterDialogTemplates();
    RegisterAdminSceneTemplates();
    // Marks start-up as finished by hand, since no test here runs the real service initialization.
    Service::Home().ApplicationService().SetIsServiceInitializationComplete(true);
    // Only the texts the assertions look for are set: "Kind 1" in the log must come out as "Kind
    // Newcomer", "Mode 3" as "Mode Tutorial", and mention [[:3]] as "Vigil".
    localization->Set({{"GUI_TARNATION", "Tarnation"},
                       {"GUI_PLAYER_TYPE_1", "Newcomer"},
                       {"GUI_GAME_TYPE_3", "Tutorial"},
                       {"GUI_CHAT_LOG_FILTER_UNFILTERED", "Everyone"},
                       {"GUI_KW_3", "Vigil"}});
    Service::Home().UserService().Init(0, Service::Home().NetworkService(), &homeLog, Home::Shared::Enums::Platform::ANDROID);
    // Trial() loads the scene by this name, so its builder has to be registered before any test
    // body runs.
    env.engine.scenes().RegisterScene(std::string(SceneNames::AdminSceneUI), BuildAdminSceneContent);
  }
  // Takes down the admin scene if the test opened one and gives the unload three frames to finish
  // while the store is still open. The plain log tests do not use this fixture and need none of
  // it.
  ~AdminTrialTest() override {
    if (platform::Object::FindObjectOfType<AdminSceneUIController>()) {
      Service::Home().Scenes().UnloadAdditiveScene(SceneNames::AdminSceneUI);
      Frames(3);
    }
    Storage::Close();
  }

  // Opens the admin scene as a logged-in user, switches to the tab at index 5 and returns the
  // controller found there. Every screen test calls it once and first; each further call would
  // load the scene additively again.
  AdminTrialController& Trial() {
    Service::Home().UserService().SetIsLoggedIn(true);
    Service::Home().Scenes().LoadSceneAsync(SceneNames::AdminSceneUI, platform::LoadSceneMode::Additive);
    // The load is asynchronous, so the controller can be looked up only after some frames have
    // run. The same holds for the tab's own content after the toggle below.
    Frames(3);
    auto* admin = platform::Object::FindObjectOfType<AdminSceneUIController>();
    admin->Tabs->ToggleButtons[5]->SetIsOn(true);
    Frames(2);
    return *platform::Object::FindObjectOfType<AdminTrialController>();
  }

  // The report requests sent, as JSON, oldest first.
  std::vector<nlohmann::json> Requests() const {
    // Filters everything sent so far down to the report requests. The list is rebuilt on each call
    // and never cleared, so tests compare its size before and after an action, or look at its last
    // entry.
    std::vector<nlohmann::json> sent;
    for (const auto& frame : homeMessages->sent) {
      // The first byte of a frame is its message type. The empty check has to come first because
      // frame[0] is read right after it.
      if (frame.empty() || static_cast<Home::OutgoingMessageType>(frame[0]) != Home::OutgoingMessageType::TrialInfo) continue;
      std::string body(frame.begin() + 1, frame.end());
      while (!body.empty() && body.back() == '\0') body.pop_back();
      // What is left after the type byte and without the trailing zero bytes is plain JSON. A
      // malformed body throws here and fails the test.
      sent.push_back(nlohmann::json::parse(body));
    }
    return sent;
  }
  // Raises the service's event directly, so a reply reaches the tab without passing through a
  // connection or the message decoding.
  static void Reply(const Home::Data::TrialMessageInfo& info) { Service::Home().UserService().OnTrialMessageReceived.Raise(info); }
  // Builds a report reply. Status 0 reads as "Open" and offers the verdict buttons, 3 reads as
  // "Closed - Banned". The details carry markup on purpose, to show that they are escaped.
  static Home::Data::TrialMessageInfo Report(int32_t id, int32_t status, std::string log = kFixtureLog) {
    Home::Data::TrialMessageInfo info;
    info.Response = TrialResponse::Report;
    info.ReportID = id;
    info.Status = status;
    info.Username = "Ann";
    info.ProcessorUsername = "Warden";
    info.Reason = 1;
    // This is 2026-01-01 00:00:00 UTC in Unix seconds, which the date text is checked against.
    info.ReportTime = 1767225600;
    info.ReportDetails = "kept <b>shouting</b>";
    info.Report = std::move(log);
    return info;
  }
  // Selects a query by its command rather than its dropdown position, because the two differ: the
  // list runs 1, 2, 3, 5, 4, 9, so command 5 sits at index 3. A command that is not offered
  // selects nothing and only runs the frame.
  void Choose(AdminTrialController& trial, Home::Shared::Enums::TrialCommands command) {
    for (size_t i = 0; i < trial._trialCommandEnums.size(); ++i)
      if (trial._trialCommandEnums[i] == static_cast<int32_t>(command)) trial.HandleTrialDropdownSelected(static_cast<int32_t>(i));
    Frame();
  }
  // A null part counts as not shown, so a caller can pass an unset reference.
  static bool Shown(const platform::Component* part) { return part && part->gameObject()->activeSelf(); }
  // True only if all three buttons are shown. Its negation would already hold with one button
  // hidden, so tests that expect no buttons use AnyVerdictButtonShown instead.
  static bool VerdictButtonsShown(const AdminTrialController& trial) {
    return Shown(trial.BanButton.Get()) && Shown(trial.SuspendButton.Get()) && Shown(trial.InnocentButton.Get());
  }
  static bool AnyVerdictButtonShown(const AdminTrialController& trial) {
    return Shown(trial.BanButton.Get()) || Shown(trial.SuspendButton.Get()) || Shown(trial.InnocentButton.Get());
  }
  // The pointers are borrowed from the controller's list, in log order. They have to be fetched
  // again after another report has replaced the rows.
  static std::vector<AdminTrialTextListItem*> Rows(const AdminTrialController& trial) {
    std::vector<AdminTrialTextListItem*> rows;
    for (const auto& row : trial.ReportTextList) rows.push_back(row.Get());
    return rows;
  }
  // Null while no dialog is open. Callers assert on that before they read its message.
  static DialogController* OpenDialog() { return platform::Object::FindObjectOfType<DialogController>(); }

  testsupport::TempDir dir;
};

TEST(AdminTrialLogTest, LinesSplitAtEveryLineEndAndTheFirstDayLineOnlyStartsMentions) {
  // A carriage return with a line feed counts as one line end, so no empty line appears between b
  // and c.
  EXPECT_EQ(AdminTrialLog::SplitLines("a\nb\r\nc\rd"), (std::vector<std::string>{"a", "b", "c", "d"}));
  // An empty line in the middle is kept, while a line end at the very end of the text adds no
  // empty last line.
  EXPECT_EQ(AdminTrialLog::SplitLines("a\n\nb\n"), (std::vector<std::string>{"a", "", "b"}));
  // The marker byte is a literal of its own because a hex escape takes in every hex digit that
  // follows: written together, "\x01A" would be the single character 0x1A. Four lines go in and
  // three rows come out, as "Day 1" is dropped.
  const auto rows = AdminTrialLog::PlanRows("\x01" "A (x): one\n\x04" "Day 1\n\x01" "A (x): two\n\x04" "Day 2\n");
  ASSERT_EQ(rows.size(), 3u);
  // This row stands before the first day line, so its mentions stay unresolved. The rows after
  // that line have the flag set, and the second day line is kept as a row.
  EXPECT_FALSE(rows[0].canProcessPlayerMentions);
  EXPECT_EQ(rows[1].text, "\x01" "A (x): two");
  EXPECT_TRUE(rows[1].canProcessPlayerMentions);
  EXPECT_EQ(rows[2].text, "\x04" "Day 2");
  // Without a day line nothing resolves mentions.
  for (const auto& row : AdminTrialLog::PlanRows("\x01" "A (x): [[@1]]\n\x08" "1 A (x)\n")) EXPECT_FALSE(row.canProcessPlayerMentions);
}

TEST(AdminTrialLogTest, SpeakersAndDayNightHeadingsReadAsTheLogWritesThem) {
  struct Case {
    std::string line;
    std::optional<std::string> speaker;
  };
  // A speaker is the name with the role in brackets. The long elder title is shortened to
  // "(Mayor)" when it follows a name; a line that starts with the bracket gives an empty name, and
  // a line without a speaker gives no value at all.
  const std::vector<Case> speakers = {{"\x01" "Bob (Doctor): hi", "Bob (Doctor)"},
                                      {"\x01" "(Zire Elder Mayor) Ann: x", ""},
                                      {"\x01" "Ann (Zire Elder Mayor): x", "Ann (Mayor)"},
                                      {"\x01" "no speaker here", std::nullopt}};
  // Comparing optionals keeps an empty name apart from a missing one, which a plain string
  // comparison could not do.
  for (const Case& c : speakers) EXPECT_EQ(AdminTrialLog::SpeakerName(c.line), c.speaker) << c.line;

  const std::string day = "<color=white><sprite=\"TrialReportIcons\" name=\"DAY\"></color>";
  const std::string night = "<color=white><sprite=\"TrialReportIcons\" name=\"NIGHT\"></color>";
  // The marker byte stays in front, then comes the icon, then the heading in bold. With both words
  // in the heading the day icon wins.
  EXPECT_EQ(AdminTrialLog::SetDayNightIcons("\x04" "Day and Night"), "\x04" + day + "<b>Day and Night</b>");
  EXPECT_EQ(AdminTrialLog::SetDayNightIcons("\x04" "NIGHT 3"), "\x04" + night + "<b>NIGHT 3</b>");
  // A heading with neither word still turns bold but gets no icon. Empty input comes back empty,
  // without a marker or tags.
  EXPECT_EQ(AdminTrialLog::SetDayNightIcons("\x04" "Dusk"), "\x04<b>Dusk</b>");
  EXPECT_EQ(AdminTrialLog::SetDayNightIcons(""), "");
}

// Checks the whole path from a report reply to the text on screen: kind, speaker, shown text and
// row visibility for each line of the fixture log.
TEST_F(AdminTrialTest, TheFixtureLogReadsIntoOneRowPerLineWithKindsSpeakersAndMentions) {
  AdminTrialController& trial = Trial();
  ASSERT_TRUE(trial.isSetUp());
  // The log mentions role 7 and keyword 3. Both get an entry before the reply arrives, so that the
  // mentions can be resolved when the rows are built.
  GameServices::Instance().Roles().roleInfoLookup[static_cast<Role>(7)] = {};
  GameServices::Instance().Keyword().keywordInfo.push_back({"Vigil", 3, "GUI_KW_3", ""});
  Reply(Report(41, 0));
  Frame();

  struct Expected {
    T type;
    std::string playerName;
    std::string shows;  // a part of the shown text
  };
  const std::string aliveIcon = AdminTrialLog::GetInlineIcon(T::ALIVE_CHAT, "white");
  // Mention numbers count the offered players, not the positions in the log. "(Unnamed)" at
  // position 3 is skipped, so Cid at position 4 is mention 3 and "psst [[@3]]" shows "psst <b>Cid
  // (Jester)</b>". The playerName column holds the raw name, while the shown text has its markup
  // escaped.
  const std::vector<Expected> expected = {
      {T::NAMES_AND_POSITIONS, "Ann (Mayor)", AdminTrialLog::GetInlineIcon(T::NAMES_AND_POSITIONS, "white") + "1 Ann (Mayor)"},
      {T::NAMES_AND_POSITIONS, "B<i>b (Doctor)", "2 B&lt;i&gt;b (Doctor)"},
      {T::NAMES_AND_POSITIONS, "(Unnamed)", "3 (Unnamed)"},
      {T::NAMES_AND_POSITIONS, "Cid (Jester)", "4 Cid (Jester)"},
      {T::PLAYER_TYPES, "", "Kind Newcomer"},
      {T::GAME_MODE, "", "Mode Tutorial"},
      // Before the first day line mentions stay as they are.
      {T::ALIVE_CHAT, "Ann (Mayor)", aliveIcon + "Ann (Mayor): before the day [[@2]]"},
      // The day line itself is gone; player text is escaped, mentions resolve by the offered names.
      {T::ALIVE_CHAT, "B<i>b (Doctor)", "I heal <b>Ann (Mayor)</b> &lt;b&gt;now&lt;/b&gt;"},
      {T::DEAD_CHAT, "Cid (Jester)", "boo from the grave"},
      {T::WHISPER, "Ann (Mayor)", "psst <b>Cid (Jester)</b>"},
      {T::ELDER_TELL, "Ann (Mayor)", AdminTrialLog::GetInlineIcon(T::ELDER_TELL, "white") + "Ann (Zire Elder Mayor): 10 votes"},
      {T::LAST_WILL, "", "Ann's will names <b>"},
      {T::DEATH_NOTE, "", "a death note"},
      {T::FORGED_LAST_WILL, "", "a forged will"},
      {T::ROLE, "", "Ann was the Mayor"},
      {T::DAY_NIGHT_NUMBER, "", "<b>NIGHT 1 [[@4]]</b>"},
      // Malformed lines show as plain text.
      {T::NONE, "", "a chat line without a speaker"},
      {T::NONE, "", "x Nobody"},
      {T::NONE, "", "Kind many"},
      {T::NONE, "", "plain text here"},
  };
  const std::vector<AdminTrialTextListItem*> rows = Rows(trial);
  // The log has 25 lines and 20 of them become rows. The first day line, "Words words words", the
  // lone "x", the empty line and the line of blanks get none. The assertion also guards the
  // indexing below.
  ASSERT_EQ(rows.size(), expected.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_NE(rows[i], nullptr);
    EXPECT_EQ(rows[i]->trialInfoType, expected[i].type);
    EXPECT_EQ(rows[i]->playerName, expected[i].playerName);
    // Only a part of the text is compared, so an expected value can leave out the icon. Where it
    // includes the icon, the check also proves that the text follows it directly.
    EXPECT_NE(rows[i]->processedMessage.find(expected[i].shows), std::string::npos) << rows[i]->processedMessage;
    EXPECT_EQ(rows[i]->messageText->text(), rows[i]->processedMessage);
    EXPECT_TRUE(rows[i]->gameObject()->activeSelf());
  }
  // The numbers are read from the lines themselves: "1 Ann (Mayor)", "Kind 1" and "Mode 3".
  EXPECT_EQ(rows[0]->speakerId, 1);
  EXPECT_EQ(rows[4]->playerType, 1);
  EXPECT_EQ(rows[5]->gameMode, 3);
  // The control byte inside "boo from the grave" is gone from the stored raw line too, not just
  // from the shown text.
  EXPECT_EQ(rows[8]->rawMessage.find('\x1B'), std::string::npos);
  // The role and the keyword are shown by name; the escape of a player's markup holds.
  EXPECT_EQ(rows[11]->processedMessage.find("[[#7]]"), std::string::npos);
  EXPECT_NE(rows[11]->processedMessage.find("<b>Vigil</b>"), std::string::npos);
  EXPECT_EQ(rows[7]->processedMessage.find("<b>now"), std::string::npos);
  // The later night heading is kept (the fourth player offered is the fourth named one, since a
  // name in brackets takes no number) and drawn on the heading's background.
  EXPECT_TRUE(rows[15]->backgroundImage->enabled());
  // A byte that marks no known kind maps to NONE instead of to a neighbouring kind.
  EXPECT_EQ(AdminTrialLog::KindOfMarker('\x0B'), T::NONE);
  // At least one log line is expected for each of the three malformed lines: the chat line without
  // a speaker, "x Nobody" and "Kind many".
  EXPECT_GE(EngineLogCount("it is shown as plain text."), 3u);
  // The report's own texts are player-written too.
  EXPECT_EQ(trial.DetailsText->text(), "kept &lt;b&gt;shouting&lt;/b&gt;");
  EXPECT_EQ(trial.ReportStatusText->text(), "Open");
  EXPECT_EQ(trial.ReportDateText->text(), "2026-01-01 00:00:00 UTC");
}

TEST_F(AdminTrialTest, EachQueryPutsItsArgumentWhereTheServerReadsIt) {
  using K = Home::Shared::Enums::TrialCommands;
  AdminTrialController& trial = Trial();
  EXPECT_EQ(trial.TrialSelectionDropdown->options().size(), 6u);
  // Dropdown positions are turned into commands through this list, so its order must match the
  // options. Command 5 stands before 4 here.
  EXPECT_EQ(trial._trialCommandEnums, (std::vector<int32_t>{1, 2, 3, 5, 4, 9}));
  struct Case {
    K command;
    std::string input;
    int32_t reason;
    nlohmann::json fields;
  };
  // Each case lists only the fields that matter to it. Text made of digits goes out as the account
  // id with an empty username, other text as the username with account id 0, and blanks around a
  // report id are trimmed, so " 57 " sends 57.
  const std::vector<Case> cases = {
      {K::MostOpenReports, "", 0, {{"RequestType", 1}, {"AccountID", 0}, {"Username", ""}}},
      {K::OpenReportsAgainstPlayer, "12345", 0, {{"RequestType", 2}, {"AccountID", 12345}, {"Username", ""}}},
      {K::OpenReportsAgainstPlayer, "Ann", 0, {{"RequestType", 2}, {"AccountID", 0}, {"Username", "Ann"}}},
      {K::GetReportByID, " 57 ", 0, {{"RequestType", 3}, {"ReportID", 57}}},
      {K::GetReportsByCategory, "", 2, {{"RequestType", 5}, {"Reason", 2}}},
      {K::ClearGamethrowingReports, "", 0, {{"RequestType", 4}, {"ReportID", 0}}},
      {K::AllReportsAgainstPlayer, "Ann", 0, {{"RequestType", 9}, {"Username", "Ann"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fields.dump());
    Choose(trial, c.command);
    // Three of the six queries take typed text and one takes a reason from the second dropdown.
    // The remaining two show neither control.
    const bool takesText = c.command == K::OpenReportsAgainstPlayer || c.command == K::GetReportByID || c.command == K::AllReportsAgainstPlayer;
    EXPECT_EQ(trial.InputField->gameObject()->activeSelf(), takesText);
    EXPECT_EQ(trial.DataDropdown2->gameObject()->activeSelf(), c.command == K::GetReportsByCategory);
    if (c.command == K::GetReportsByCategory) {
      std::vector<std::string> reasons;
      for (const auto& option : trial.DataDropdown2->options()) reasons.push_back(option.text);
      EXPECT_EQ(reasons, (std::vector<std::string>{"Unknown", "Abusive Chat", "Spam", "Cheating/Gamethrowing", "Offensive Username"}));
      // Sets the choice without raising the change event, so the submit has to read the dropdown's
      // current value. The position is the reason itself: option 2, "Spam", sends Reason 2.
      trial.DataDropdown2->SetValueWithoutNotify(c.reason);
    }
    trial.InputField->SetText(c.input);
    // The count is taken just before the submit, so the check below demands exactly one new
    // request and the last entry is sure to be this one.
    const size_t before = Requests().size();
    trial.OnSubmitClicked();
    ASSERT_EQ(Requests().size(), before + 1);
    // A field missing from the request reads as null here and so fails the comparison instead of
    // passing unnoticed.
    for (const auto& [field, value] : c.fields.items()) EXPECT_EQ(Requests().back()[field], value) << field;
  }

  // A report id that is not a number above 0 is refused in a dialog.
  for (const char* bad : {"57a", "", "-3", "99999999999"}) {
    // The four inputs cover a trailing letter, nothing typed, a negative number, and a number too
    // large for the 32-bit report id, whose limit is 2147483647.
    SCOPED_TRACE(bad);
    Choose(trial, K::GetReportByID);
    trial.InputField->SetText(bad);
    const size_t before = Requests().size();
    trial.OnSubmitClicked();
    EXPECT_EQ(Requests().size(), before);
    ASSERT_NE(OpenDialog(), nullptr);
    EXPECT_EQ(OpenDialog()->message->text(), "A report id is a whole number above 0.");
    // The dialog is closed and a frame is run before the next input, so that the next lookup finds
    // that input's own dialog and not this one.
    OpenDialog()->Close();
    Frame();
  }
}

TEST_F(AdminTrialTest, GridRepliesListTheirRowsAndTheirCellsOpenWhatTheyName) {
  AdminTrialController& trial = Trial();
  Home::Data::TrialMessageInfo most;
  most.Response = TrialResponse::MostOpenReports;
  // A reply without entries still lists the headings. The third heading is blank because its
  // column holds the cells to click.
  Reply(most);
  EXPECT_EQ(trial.CellTexts(), (std::vector<std::string>{"<b>Username</b>", "<b>Number of Reports</b>", ""}));
  EXPECT_EQ(trial.gridColumns(), 3);

  most.Usernames = {"<Ann>", "Bob"};
  most.NumberOfReports = {4};  // one short: the row without a count is left out
  Reply(most);
  // Three headings and three cells of one row. Bob has no count, so his row is missing as a whole
  // and no cell slides into a wrong column.
  ASSERT_EQ(trial.CellTexts().size(), 6u);
  EXPECT_EQ(trial.CellTexts()[3], "&lt;Ann&gt;");
  // Cells are numbered row by row with the headings first, so index 5 is the last cell of Ann's
  // row. A click asks for the open reports against that player.
  trial._trialDataList[5]->HandleClicked();
  ASSERT_EQ(Requests().size(), 1u);
  EXPECT_EQ(Requests()[0]["RequestType"], 2);
  // The request carries the raw name, while the grid shows it escaped. Sending the shown text
  // would ask for a player called "&lt;Ann&gt;".
  EXPECT_EQ(Requests()[0]["Username"], "<Ann>");

  Home::Data::TrialMessageInfo category;
  category.Response = TrialResponse::ReportsByCategory;
  category.Usernames = {"Ann"};
  category.Reasons = {2};
  category.ReportTimes = {0};
  category.ReportIDs = {57};
  Reply(category);
  EXPECT_EQ(trial.gridColumns(), 4);
  // With four columns the first data row starts at index 4, so 5 is the reason, shown by name, and
  // 7 is the cell that opens the report.
  EXPECT_EQ(trial.CellTexts()[5], "Spam");
  EXPECT_EQ(trial.CellTexts()[7], "View Report: 57");
  trial._trialDataList[7]->HandleClicked();
  EXPECT_EQ(Requests().back()["RequestType"], 3);
  EXPECT_EQ(Requests().back()["ReportID"], 57);

  Home::Data::TrialMessageInfo error;
  error.Response = TrialResponse::Error;
  error.Error = "No such <report>";
  Reply(error);
  // An error empties the grid, so rows from an earlier query cannot be taken for its answer. The
  // error text is escaped like player text.
  EXPECT_TRUE(trial.CellTexts().empty());
  EXPECT_TRUE(trial.FeedbackPanel->activeSelf());
  EXPECT_EQ(trial.TrialFeedbackText->text(), "No such &lt;report&gt;");
}

TEST_F(AdminTrialTest, TheBanNeedsTheWordTypedOut) {
  AdminTrialController& trial = Trial();
  struct Case {
    std::string typed;
    bool bans;
  };
  // The typed word must match "ban" in full but in any letter case. "ban " is refused for its
  // trailing blank, so the input is not trimmed.
  for (const Case& c : std::vector<Case>{{"ban ", false}, {"nope", false}, {"BAN", true}}) {
    SCOPED_TRACE(c.typed);
    // Each round starts from a newly shown open report, so that no earlier round can decide
    // whether this verdict goes out.
    Reply(Report(41, 0));
    trial.OnBanClicked();
    EXPECT_TRUE(trial.banConfirmationDialogGO->activeSelf());
    // Clears the sounds played up to here, so the list checked below holds just those of the
    // confirmation.
    sounds.Clear();
    trial.banConfirmationInputField->SetText(c.typed);
    const size_t before = Requests().size();
    trial.OnBanOkayClicked();
    EXPECT_EQ(Requests().size(), before + (c.bans ? 1 : 0));
    // A refused word leaves the dialog open for another try; an accepted one closes it.
    EXPECT_EQ(trial.banConfirmationDialogGO->activeSelf(), !c.bans);
    if (c.bans) {
      EXPECT_EQ(Requests().back()["RequestType"], 6);
      EXPECT_EQ(Requests().back()["ReportID"], 41);
      EXPECT_TRUE(testsupport::HasLine(engineLog, "User successfully banned!"));
    } else {
      // The click sounds first and the error after it, so a refusal is heard even though nothing
      // is sent.
      EXPECT_EQ(sounds.Played(), (std::vector<std::string>{"Audio/UI/ClickSound.wav", "Audio/UI/Error.wav"}));
      // Cancelling also empties the field, so a half-typed word does not carry over to the next
      // confirmation.
      trial.OnBanCancelClicked();
      EXPECT_FALSE(trial.banConfirmationDialogGO->activeSelf());
      EXPECT_EQ(trial.banConfirmationInputField->text(), "");
    }
  }
}

TEST_F(AdminTrialTest, AVerdictGoesOutOncePerShownReportAndNeverForNoReport) {
  AdminTrialController& trial = Trial();
  // No report shown yet.
  trial.OnSuspendClicked();
  // The tab is open but shows no report, so the click has no report id to send and must stay
  // without effect.
  EXPECT_TRUE(Requests().empty());

  Reply(Report(41, 0));
  EXPECT_TRUE(VerdictButtonsShown(trial));
  EXPECT_FALSE(Shown(trial.ProcessedByEntryText.Get()));
  trial.OnSuspendClicked();
  ASSERT_EQ(Requests().size(), 1u);
  EXPECT_EQ(Requests()[0]["RequestType"], 7);
  EXPECT_EQ(Requests()[0]["ReportID"], 41);
  // The buttons go away as soon as the verdict is sent, before any reply arrives.
  EXPECT_FALSE(AnyVerdictButtonShown(trial));
  // The handlers are called directly, past the hidden buttons, which shows that they refuse a
  // second verdict themselves. The ban word is typed correctly, so the word check cannot be what
  // stops the ban.
  trial.OnInnocentClicked();
  trial.banConfirmationInputField->SetText("ban");
  trial.OnBanOkayClicked();
  EXPECT_EQ(Requests().size(), 1u);
  EXPECT_TRUE(testsupport::HasLine(engineLog, "Report review: no report is shown; the verdict was not sent."));

  // The reply names no report. The status text of the report still on screen changes with it.
  Home::Data::TrialMessageInfo done;
  done.Response = TrialResponse::SuccessfulSuspension;
  Reply(done);
  EXPECT_EQ(trial.ReportStatusText->text(), "Closed - Suspended");
  EXPECT_EQ(trial.TrialFeedbackText->text(), "Report Successfully Processed - SUSPENDED");

  // A closed report names who closed it and offers no verdict; report 0 never takes one.
  Reply(Report(42, 3));
  EXPECT_EQ(trial.ReportStatusText->text(), "Closed - Banned");
  EXPECT_TRUE(Shown(trial.ProcessedByEntryText.Get()));
  EXPECT_EQ(trial.ProcessedByEntryText->text(), "Warden");
  EXPECT_FALSE(AnyVerdictButtonShown(trial));
  Reply(Report(0, 0));
  trial.OnInnocentClicked();
  // Still the one suspension of report 41: neither the closed report 42 nor report 0 has added a
  // request.
  EXPECT_EQ(Requests().size(), 1u);
  // Showing another open report makes a verdict possible again, and it goes out with the new id,
  // 43.
  Reply(Report(43, 0));
  trial.OnInnocentClicked();
  ASSERT_EQ(Requests().size(), 2u);
  EXPECT_EQ(Requests()[1]["RequestType"], 8);
  EXPECT_EQ(Requests()[1]["ReportID"], 43);
}

// Builds a log of name lines only, numbered from 1: NamesLog(2) gives "1 P1 (Role)" and "2 P2
// (Role)", each behind its marker byte. Zero players give an empty log.
std::string NamesLog(int players) {
  std::string log;
  for (int n = 1; n <= players; ++n) log += "\x08" + std::to_string(n) + " P" + std::to_string(n) + " (Role)\n";
  return log;
}

TEST_F(AdminTrialTest, TheFilterOffersEveryNamedPlayerLinedUp) {
  AdminTrialController& trial = Trial();
  Reply(Report(41, 0, NamesLog(12) + "\x08" "13 (Unnamed)\n"));
  AdminTrialFilterController& filter = *trial.adminTrialFilterController.Get();
  const auto& options = filter.filterDropdown->options();
  // Twelve named players and the unfiltered option. The thirteenth name line is "(Unnamed)" and is
  // not offered.
  ASSERT_EQ(options.size(), 13u);
  // One-digit numbers and the unfiltered option get a leading blank, so that they line up with the
  // two-digit entries.
  EXPECT_EQ(options[0].text, " Everyone");
  EXPECT_EQ(options[1].text, " 1. P1 (Role)");
  EXPECT_EQ(options[9].text, " 9. P9 (Role)");
  EXPECT_EQ(options[10].text, "10. P10 (Role)");
  EXPECT_EQ(options[12].text, "12. P12 (Role)");
  // The player list has no entry for the unfiltered option, so it is one shorter than the options
  // and dropdown value 1 stands for its first player.
  EXPECT_EQ(filter.playersInDropdown.size(), 12u);
}

TEST_F(AdminTrialTest, TheFilterOutlinesOrIsolatesOnePlayersChat) {
  AdminTrialController& trial = Trial();
  Reply(Report(41, 0));
  Frame();  // the filter starts with the report panel that shows it
  AdminTrialFilterController& filter = *trial.adminTrialFilterController.Get();
  const std::vector<AdminTrialTextListItem*> rows = Rows(trial);
  // Both conditions are needed: Ann's name line carries her playerName as well but is not chat, so
  // the filter must not treat it as hers.
  const auto annsChat = [](const AdminTrialTextListItem* row) {
    return AdminTrialLog::IsChatLike(row->trialInfoType) && row->playerName == "Ann (Mayor)";
  };
  // Ann's alive chat, whisper and elder tell.
  ASSERT_EQ(std::count_if(rows.begin(), rows.end(), annsChat), 3);

  filter.filterDropdown->SetValue(1);  // Ann, toggle off: everything shows, Ann's chat outlined
  EXPECT_EQ(filter.PositionFilter(), 1);
  for (const AdminTrialTextListItem* row : rows) {
    EXPECT_TRUE(row->gameObject()->activeSelf());
    EXPECT_EQ(row->EnableOutline(), annsChat(row)) << row->rawMessage;
  }
  // With the toggle on, the other rows are hidden and the outline is dropped, as nothing is left
  // to set Ann's chat apart from.
  filter.filterToggle->SetIsOn(true);  // only Ann's chat
  for (const AdminTrialTextListItem* row : rows) {
    EXPECT_EQ(row->gameObject()->activeSelf(), annsChat(row)) << row->rawMessage;
    EXPECT_FALSE(row->EnableOutline());
  }
  // Moves the view away from its resting value, so that the return to 1 after removing the filter
  // can be seen.
  trial.ReportScrollBar->SetValue(0.3f);
  filter.HandleOnRemoveFilterClick();
  EXPECT_EQ(filter.PositionFilter(), 0);
  EXPECT_FALSE(filter.filterToggle->isOn());
  EXPECT_FLOAT_EQ(trial.ReportScrollBar->value(), 1);
  for (const AdminTrialTextListItem* row : rows) {
    EXPECT_TRUE(row->gameObject()->activeSelf());
    EXPECT_FALSE(row->EnableOutline());
  }

  // The choice stays from one report to the next, but a report that lacks the chosen player
  // shows everything and offers the unfiltered option.
  filter.filterDropdown->SetValue(3);
  // Value 3 was Cid. This log names only P1 and P2, so the choice cannot be kept and falls back to
  // 0.
  Reply(Report(42, 0, NamesLog(2) + "\x04" "Day 1\n\x01" "P1 (Role): hi\n\x01" "P2 (Role): hey\n"));
  EXPECT_EQ(filter.filterDropdown->value(), 0);
  for (const AdminTrialTextListItem* row : Rows(trial)) EXPECT_TRUE(row->gameObject()->activeSelf());
  // The toggle alone hides nothing: with the unfiltered option there is no player to isolate.
  filter.filterToggle->SetIsOn(true);
  for (const AdminTrialTextListItem* row : Rows(trial)) EXPECT_TRUE(row->gameObject()->activeSelf());
  // The toggle is still on, so choosing P2 isolates that player at once.
  filter.filterDropdown->SetValue(2);
  const std::vector<AdminTrialTextListItem*> second = Rows(trial);
  // Two name lines and two chat lines; the day line is the first one and gets no row. Only the
  // last row, P2's chat, stays visible, and P2's own name line is hidden as well.
  ASSERT_EQ(second.size(), 4u);
  EXPECT_EQ(std::vector<bool>({second[0]->gameObject()->activeSelf(), second[1]->gameObject()->activeSelf(),
                               second[2]->gameObject()->activeSelf(), second[3]->gameObject()->activeSelf()}),
            (std::vector<bool>{false, false, false, true}));
}

}  // namespace
