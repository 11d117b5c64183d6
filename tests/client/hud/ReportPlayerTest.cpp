// The report dialog: its text checks and reason list as tables, then the host on the report
// canvas in a live game: opening and filling the dialog, the refusals that keep it open, the
// report and its once-per-game rule, ban and suspend for developer accounts (sent by user
// name), and closing through the open flag.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "client/game/GameModelWrites.h"
#include "client/hud/ReportPlayerRules.h"
#include "platform/ui/text/RichTextParser.h"
#include "protocol/game/Messages.h"
#include "tests/client/hud/NotesTestSupport.h"
#include "tests/support/CapturingLogger.h"

namespace {

using Check = ReportPlayerRules::TextCheck;
using hudtest::NotesFixture;

// Length is counted after trimming: "  ab  " has two characters and fails, " abc " has three and
// passes. The accented word takes five bytes for its three characters. A lone < or > is allowed,
// while a pair forming a tag, or an escaped one, is refused. "<>" is shorter than three characters
// and still reports InvalidCharacter, so the markup check comes before the length check.
TEST(ReportPlayerRulesTest, TheReasonTextNeedsThreeCharactersAndNoMarkUp) {
  const struct {
    const char* text;
    Check check;
  } rows[] = {
      {"ab", Check::TooShort},
      {"  ab  ", Check::TooShort},
      {"", Check::TooShort},
      {"abc", Check::Ok},
      {" abc ", Check::Ok},
      {"\xC3\xA9t\xC3\xA9", Check::Ok},
      {"<b>spam</b>", Check::InvalidCharacter},
      {"&lt;x&gt;", Check::InvalidCharacter},
      {"a < b", Check::Ok},
      {"b > a", Check::Ok},
      {"<>", Check::InvalidCharacter},
  };
  for (const auto& r : rows) EXPECT_EQ(ReportPlayerRules::CheckReasonText(r.text), r.check) << r.text;
}

// A shown name that is empty or just spaces gives way to the account name.
TEST(ReportPlayerRulesTest, NamesAndReasons) {
  EXPECT_EQ(ReportPlayerRules::DisplayedName("acct", "Shown"), "Shown");
  EXPECT_EQ(ReportPlayerRules::DisplayedName("acct", "   "), "acct");
  EXPECT_EQ(ReportPlayerRules::DisplayedName("acct", ""), "acct");

  // Reason 3 has no text and reason 5 has one, yet neither is offered: a reason needs its text,
  // and a text alone does not create a reason.
  const std::map<std::string, std::string> table = {{"GUI_REPORT_REASON1", "Abuse"},
                                                    {"GUI_REPORT_REASON2", "Spam"},
                                                    {"GUI_REPORT_REASON4", "Name"},
                                                    {"GUI_REPORT_REASON5", "x"}};
  // Returning false tells OfferedReasons that the key has no text, so the reason is left out
  // instead of being listed under its raw key.
  const auto offered = ReportPlayerRules::OfferedReasons([&](const std::string& key, std::string& text) {
    const auto found = table.find(key);
    if (found == table.end()) return false;
    text = found->second;
    return true;
  });
  ASSERT_EQ(offered.size(), 3u);
  EXPECT_EQ(offered[0].reason, ReportReason::AbusiveChat);
  EXPECT_EQ(offered[1].text, "Spam");
  // The gap left by reason 3 closes up, so a position in the list is not the number in the
  // reason's key. Code that reads a selection has to go through the list.
  EXPECT_EQ(offered[2].reason, ReportReason::OffensiveUsername);
}

// All four reason texts are set here, so the dialog offers every reason. HUD messages are
// collected from construction on, and tests look at the latest one.
struct ReportPlayerTest : NotesFixture {
  ReportPlayerTest() {
    localization->Set({{"GUI_REPORT_PLAYER", "Report"},
                       {"GUI_REPORT_REASON1", "Abuse"},
                       {"GUI_REPORT_REASON2", "Spam"},
                       {"GUI_REPORT_REASON3", "Throwing"},
                       {"GUI_REPORT_REASON4", "Name"},
                       {"GUI_REPORT_SUBMITTED", "Reported %name%"},
                       {"GUI_REPORT_PLAYER_REPORTED_ALREADY", "Already reported"},
                       {"GUI_REPORT_REPORTS_PROCESSED", "%num% of your reports were processed"},
                       {"GUI_INPUT_VALIDATION_MIN_CHARS", "Too short"},
                       {"GUI_INPUT_VALIDATION_INVALID_CHARACTER", "Bad character"}});
    hudMessages_ = GameServices::Instance().HudMessage().OnHudMessageSent.Subscribe(
        [this](const HudMessage& m) { hudMessages.push_back(m); });
  }
  ReportPlayerPopupElementsPanel* Host() {
    return Make<ReportPlayerPopupElementsPanel>(HudCanvas::ReportPlayerPopupElementsCanvas);
  }
  // Raises the simulation's report event, then gives the host a frame to react. Returns null when
  // the host opens no dialog, as for a player already reported.
  ReportPlayerPanel* Open(ReportPlayerPopupElementsPanel& host, const std::string& acct, const std::string& name) {
    sim()->onReportPlayer.Raise(acct, name);
    Frame();
    return host.OpenDialog();
  }
  // The home frames of system commands, as JSON.
  std::vector<std::string> SystemCommands() const {
    std::vector<std::string> bodies;
    // The first byte of a home frame is its message type and the rest is the body. The empty check
    // has to come first, because frame[0] must not be read from an empty frame.
    for (const auto& frame : homeMessages->sent)
      if (!frame.empty() &&
          static_cast<Home::OutgoingMessageType>(frame[0]) == Home::OutgoingMessageType::SystemCommand)
        bodies.emplace_back(frame.begin() + 1, frame.end());
    return bodies;
  }
  std::vector<HudMessage> hudMessages;

 private:
  // Declared after hudMessages, so it is destroyed first and the callback cannot push into a
  // vector that is already gone.
  platform::Subscription hudMessages_;
};

TEST_F(ReportPlayerTest, ThePlayerPopupsReportOpensAFilledDialog) {
  // Set before the dialog opens, since the count replaces %num% in the text filled in at that
  // point.
  Service::Home().UserService().ReportsProcessed = 2;
  ReportPlayerPopupElementsPanel* host = Host();
  ASSERT_NE(host, nullptr);
  EXPECT_FALSE(host->reportPlayerPopupTemplate->gameObject()->activeSelf());
  // The two spaces count as no name, so the dialog falls back to the account name in displayedName
  // and in the title.
  ReportPlayerPanel* dialog = Open(*host, "bob_acct", "  ");
  ASSERT_NE(dialog, nullptr);
  // The dialog is a copy and the template itself stays inactive, ready for the next request.
  EXPECT_NE(dialog, host->reportPlayerPopupTemplate.Get());
  EXPECT_TRUE(GameServices::Instance().Interface().IsReportPlayerPopupOpen.Data());
  EXPECT_EQ(dialog->displayedName, "bob_acct");
  EXPECT_EQ(dialog->TitleText->text(), "Report - bob_acct");
  EXPECT_EQ(dialog->ReportsProcessedText->text(), "2 of your reports were processed");
  EXPECT_FALSE(dialog->ActionPanel->activeSelf()) << "below the developer level";
  // optionsList and the dropdown run in the same order: index 1 is Spam in both. The tests that
  // call SetValue(1) rely on this to report spam.
  EXPECT_EQ(dialog->optionsList,
            (std::vector<ReportReason>{ReportReason::AbusiveChat, ReportReason::Spam, ReportReason::ChatingGamethrowing,
                                       ReportReason::OffensiveUsername}));
  ASSERT_EQ(dialog->ReasonDropdown->options().size(), 4u);
  EXPECT_EQ(dialog->ReasonDropdown->options()[1].text, "Spam");

  // A second report request replaces the open dialog.
  ReportPlayerPanel* second = Open(*host, "carl", "Carl");
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, dialog);
  EXPECT_EQ(second->TitleText->text(), "Report - Carl");
}

TEST_F(ReportPlayerTest, AReportedNameIsDrawnAsTypedInTheTitleAndTheConfirmation) {
  // Drawn as text: the label applies no format of the name's, and its tag's words show.
  const auto drawnAsText = [](const std::string& richText) {
    // An applied size tag would be taken out of the parsed text and would add a second format. One
    // format, with "size=300" still in the text, means that the tag was escaped.
    const platform::ParsedText parsed = platform::RichTextParser::Parse(richText);
    return parsed.formats.size() == 1 && parsed.parsedText.find("size=300") != std::string::npos &&
           parsed.parsedText.find("Mal") != std::string::npos;
  };
  ReportPlayerPopupElementsPanel* host = Host();
  ASSERT_NE(host, nullptr);
  ReportPlayerPanel* dialog = Open(*host, "mal", "<size=300>Mal</size>");
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(drawnAsText(dialog->TitleText->text())) << dialog->TitleText->text();
  // A valid reason and text are needed to get as far as the confirmation, the second place where
  // the name is drawn.
  dialog->ReasonDropdown->SetValue(1);
  dialog->ReasonInputText->SetText("spam spam");
  dialog->HandleSubmit();
  Frame();
  ASSERT_FALSE(hudMessages.empty());
  EXPECT_TRUE(drawnAsText(hudMessages.back().Text)) << hudMessages.back().Text;
}

TEST_F(ReportPlayerTest, ARefusedTextKeepsTheDialogOpenWithItsMessage) {
  ReportPlayerPopupElementsPanel* host = Host();
  ASSERT_NE(host, nullptr);
  ReportPlayerPanel* dialog = Open(*host, "bob", "Bobby");
  ASSERT_NE(dialog, nullptr);
  // " ab " trims to two characters and fails on length; the second text is long enough and fails
  // on its tags.
  const struct {
    const char* text;
    const char* message;
  } rows[] = {{" ab ", "Too short"}, {"<i>xyz</i>", "Bad character"}};
  for (const auto& r : rows) {
    sounds.Clear();
    dialog->ReasonInputText->SetText(r.text);
    dialog->HandleSubmit();
    Frame();
    // The same pointer, so the dialog was kept and not closed and opened anew, which would lose
    // the typed text.
    EXPECT_EQ(host->OpenDialog(), dialog) << r.text;
    EXPECT_EQ(dialog->validationText->text(), r.message);
    // The click sounds before the text is checked, and the error follows it.
    EXPECT_EQ(sounds.Played(), (std::vector<std::string>{"Audio/UI/ClickSound.wav", "Audio/UI/Error.wav"}));
  }
  EXPECT_EQ(Sent(MessageType::REPORT_PLAYER), 0u);
}

TEST_F(ReportPlayerTest, AReportGoesToTheGameServerOncePerGame) {
  ReportPlayerPopupElementsPanel* host = Host();
  ASSERT_NE(host, nullptr);
  ReportPlayerPanel* dialog = Open(*host, "bob", "Bobby");
  ASSERT_NE(dialog, nullptr);
  dialog->ReasonDropdown->SetValue(1);
  // The outer spaces are there on purpose: trimming serves the length check alone, and the message
  // carries the text as typed.
  dialog->ReasonInputText->SetText(" spam spam ");
  dialog->HandleSubmit();
  Frame();

  ASSERT_EQ(Sent(MessageType::REPORT_PLAYER), 1u);
  ReportPlayerMessage expected("bob", ReportReason::Spam, " spam spam ");
  const ByteArray want = expected.Write();
  const ByteArray& got = gameMessages.sent.back().bytes;
  // Same type, length and body; the send time in between differs.
  ASSERT_EQ(got.size(), want.size());
  EXPECT_TRUE(std::equal(got.begin() + 14, got.end(), want.begin() + 14));
  // The account name is recorded, not the shown one. This list is what refuses the second request
  // below.
  EXPECT_EQ(sim()->reportedPlayers, std::vector<std::string>{"bob"});
  EXPECT_TRUE(gameLog.Has(testsupport::Level::Info,
                          "Do report Action | reportedPlayer: bob | ingameName: Bobby | selectedReason: Spam"));
  ASSERT_FALSE(hudMessages.empty());
  EXPECT_EQ(hudMessages.back().Text, "Reported Bobby");
  EXPECT_EQ(hudMessages.back().MessageType, HudMessageType::Success);
  EXPECT_EQ(host->OpenDialog(), nullptr);
  EXPECT_FALSE(GameServices::Instance().Interface().IsReportPlayerPopupOpen.Data());

  sounds.Clear();
  // The refusal comes when the dialog is requested, not on submit, so no dialog appears and the
  // player gets a warning with the error sound.
  EXPECT_EQ(Open(*host, "bob", "Bobby"), nullptr);
  EXPECT_EQ(hudMessages.back().Text, "Already reported");
  EXPECT_EQ(hudMessages.back().MessageType, HudMessageType::Warning);
  EXPECT_EQ(sounds.Played(), std::vector<std::string>{"Audio/UI/Error.wav"});
  EXPECT_NE(Open(*host, "Bob", "Bobby"), nullptr) << "account names compare exactly";
}

TEST_F(ReportPlayerTest, DevelopersBanAndSuspendByUserNameThroughTheHomeServer) {
  // Raised before the dialog opens, which shows ActionPanel at this level. The tests that leave
  // the level alone find it hidden.
  GameModelWrites::Of(sim()->userLevel).Set(3);
  ReportPlayerPopupElementsPanel* host = Host();
  ASSERT_NE(host, nullptr);
  const struct {
    int32_t action;
    const char* message;
    const char* command;
  } rows[] = {
      {ReportPlayerPanel::kActionBan, "Your ban on 12345 has been submitted.", "\"SystemCommandID\":1"},
      {ReportPlayerPanel::kActionSuspend, "Your suspension for 12345 has been submitted.", "\"SystemCommandID\":4"}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.message);
    // The empty name makes the dialog show the account name, which is why both confirmations speak
    // of 12345.
    ReportPlayerPanel* dialog = Open(*host, "12345", "");
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->ActionPanel->activeSelf());
    ASSERT_EQ(dialog->ActionDropdown->options().size(), 3u);
    EXPECT_EQ(dialog->ActionDropdown->options()[2].text, "Suspend");
    // The action constants serve as dropdown indexes, so the order of the options has to agree
    // with them.
    dialog->ActionDropdown->SetValue(r.action);
    dialog->ReasonInputText->SetText("cheating");
    dialog->HandleSubmit();
    Frame();
    const std::vector<std::string> commands = SystemCommands();
    ASSERT_FALSE(commands.empty());
    // Frames pile up over both passes, so the last command is the one this submit sent.
    const std::string& body = commands.back();
    EXPECT_NE(body.find(r.command), std::string::npos) << body;
    // An all-digit account name still travels as a user name, never as an account id.
    EXPECT_NE(body.find("\"Username\":\"12345\""), std::string::npos) << body;
    EXPECT_NE(body.find("\"AccountID\":0"), std::string::npos) << body;
    EXPECT_NE(body.find("\"Message\":\"cheating\""), std::string::npos) << body;
    EXPECT_NE(body.find("\"Reason\":1"), std::string::npos) << body;
    EXPECT_EQ(hudMessages.back().Text, r.message);
    EXPECT_EQ(host->OpenDialog(), nullptr);
  }
  // Nothing is recorded for these actions, which is why the second pass can open a dialog for the
  // same account.
  EXPECT_TRUE(sim()->reportedPlayers.empty()) << "ban and suspend can be repeated";
  EXPECT_EQ(Sent(MessageType::REPORT_PLAYER), 0u);
}

TEST_F(ReportPlayerTest, ClearingTheOpenFlagOrTheCloseButtonClosesTheDialog) {
  ReportPlayerPopupElementsPanel* host = Host();
  ASSERT_NE(host, nullptr);
  ASSERT_NE(Open(*host, "bob", "Bobby"), nullptr);
  // Clearing the flag is enough: the host watches it and removes the dialog, so other code can
  // close it without a pointer to it.
  GameServices::Instance().Interface().IsReportPlayerPopupOpen.Set(false);
  Frame();
  EXPECT_EQ(host->OpenDialog(), nullptr);

  // Opening works again for the same account, because closing without a submit records no report.
  ReportPlayerPanel* dialog = Open(*host, "bob", "Bobby");
  ASSERT_NE(dialog, nullptr);
  sounds.Clear();
  // The button takes the same way out: the dialog goes and the flag is cleared with it, and no
  // report is sent.
  dialog->OnCloseClick();
  Frame();
  EXPECT_EQ(host->OpenDialog(), nullptr);
  EXPECT_FALSE(GameServices::Instance().Interface().IsReportPlayerPopupOpen.Data());
  EXPECT_EQ(sounds.Played(), std::vector<std::string>{"Audio/UI/ClickSound.wav"});
  EXPECT_EQ(Sent(MessageType::REPORT_PLAYER), 0u);
}

}  // namespace
