// The player's notes: the rules of a save and of showing another player's note as tables, then
// the will and death-note editors on their canvases in a live game: what a close sends, alive
// and dead, the refusals with their warnings, the editor made again in one game, another
// player's will or note shown filtered or redacted, and the re-render on a mention setting.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/game/NoteRules.h"
#include "protocol/game/Messages.h"
#include "tests/client/hud/NotesTestSupport.h"
#include "tests/support/CapturingLogger.h"

namespace {

using hudtest::NotesFixture;
using NoteRules::SaveOutcome;

// Checks notes at two levels: the bare rules called as plain functions, then the same rules seen
// through editor panels driven by the open flags. Typed text goes from the input field, when the
// flag changes to closed, through the save rules to the stored text and a message; stored codes
// come back as mention links when an editor is made or a note is shown. Message counts are running
// totals within a test, while sounds and banners are cleared where a step needs a fresh start.
TEST(NoteRulesTest, ASaveChecksWordsThenLifeThenMarkUpAndSendsTheTrimmedEncodedText) {
  // Only the exact text @Alice turns into a code, so the second row can tell the encoded text from
  // the typed one.
  const auto encode = [](const std::string& t) { return t == "@Alice" ? std::string("[[@1]]") : t; };
  // Two rows fix the order of the checks. The blocked x of a dead player still gives Vulgar, so
  // words are looked at before life; the dead player's bold text gives Nothing and not Tags, so
  // life is looked at before mark-up.
  const struct {
    const char* name;
    const char* text;
    bool blocked, alive;
    SaveOutcome outcome;
    const char* encoded;
  } rows[] = {
      {"plain text, trimmed", "  my will \n", false, true, SaveOutcome::Send, "my will"},
      {"a mention goes as its code", "@Alice", false, true, SaveOutcome::Send, "[[@1]]"},
      {"an empty will is a will", "", false, true, SaveOutcome::Send, ""},
      {"a blocked word while alive", "x", true, true, SaveOutcome::Vulgar, ""},
      {"a blocked word while dead still warns", "x", true, false, SaveOutcome::Vulgar, ""},
      {"dead: nothing at all", "<b>x</b>", false, false, SaveOutcome::Nothing, ""},
      {"mark-up", "<b>x</b>", false, true, SaveOutcome::Tags, ""},
      {"escaped mark-up", "&lt;b&gt;", false, true, SaveOutcome::Tags, ""},
      {"one bracket is no mark-up", "a < b", false, true, SaveOutcome::Send, "a < b"},
  };
  for (const auto& r : rows) {
    const NoteRules::SaveDecision d = NoteRules::DecideSave(r.text, r.blocked, r.alive, encode);
    // The outcome is what separates a sent empty will from a refusal, as encoded is empty for
    // both.
    EXPECT_EQ(d.outcome, r.outcome) << r.name;
    EXPECT_EQ(d.encoded, r.encoded) << r.name;
  }
}

TEST(NoteRulesTest, AnotherPlayersNoteShowsRedactedFilteredOrAsWritten) {
  ProfanityFilterService filter;
  // With these entries darn redacts the whole note whether the filter is on or off, while heck is
  // swapped for its replacement, and only with the filter on.
  filter.filteredWords = {{"darn", "", true, false}, {"heck", "h**k", false, false}};
  const struct {
    const char* name;
    const char* stored;
    bool filterOn;
    std::optional<std::string> shown;
  } rows[] = {
      {"blank is no note", "  \n ", true, std::nullopt},
      {"empty is no note", "", true, std::nullopt},
      {"trimmed", "  kind words ", true, "kind words"},
      {"a blocked word with the filter on", "oh darn", true, "REDACTED"},
      {"a blocked word with the filter off", "oh darn", false, "REDACTED"},
      {"mark-up", "<color=red>hi</color>", false, "REDACTED"},
      {"replaced with the filter on", "what the heck", true, "what the h**k"},
      {"as written with the filter off", "what the heck", false, "what the heck"},
  };
  // The label goes in as Redacted and the rows expect REDACTED, so the result is upper-cased on
  // the way.
  for (const auto& r : rows)
    EXPECT_EQ(NoteRules::ShownText(r.stored, &filter, 0, r.filterOn, "Redacted"), r.shown) << r.name;
}

TEST(NoteRulesTest, OnlyTheFirstDeathNoteMessageOfThePositionCounts) {
  using S = WhoDiedAndHowSubphase;
  // Position 4 has a will ahead of its two notes and a null pointer lies in between, so the search
  // has to match both subphase and position and step over null.
  std::vector<std::shared_ptr<WhoDiedAndHowPhaseMessage>> messages = {
      std::make_shared<WhoDiedAndHowPhaseMessage>(S::LastWill, 4, 1.0f, 0, "a will"),
      std::make_shared<WhoDiedAndHowPhaseMessage>(S::DeathNote, 2, 1.0f, 0, "for two"),
      nullptr,
      std::make_shared<WhoDiedAndHowPhaseMessage>(S::DeathNote, 4, 1.0f, 0, "first"),
      std::make_shared<WhoDiedAndHowPhaseMessage>(S::DeathNote, 4, 1.0f, 0, "second"),
  };
  ASSERT_NE(NoteRules::FindDeathNote(messages, 4), nullptr);
  EXPECT_EQ(NoteRules::FindDeathNote(messages, 4)->extraData, "first");
  EXPECT_EQ(NoteRules::FindDeathNote(messages, 2)->extraData, "for two");
  EXPECT_EQ(NoteRules::FindDeathNote(messages, 7), nullptr);
}

struct LastWillTest : NotesFixture {
  LastWillPanel* Editor() { return Make<LastWillPanel>(HudCanvas::LastWillElementsCanvas); }
  GameInterfaceService& hub() { return GameServices::Instance().Interface(); }
  // Opens the editor, types `text` and closes it through the flag.
  void Write(LastWillPanel& editor, const std::string& text) {
    // Closing is the flag going from true to false, so the text has to be typed between the two
    // calls to count for that close.
    hub().IsLastWillOpen.Set(true);
    editor.inputField->SetText(text);
    hub().IsLastWillOpen.Set(false);
  }
};

TEST_F(LastWillTest, EveryCloseSavesAChangedWillOnceAndOnlyWhileAlive) {
  LastWillPanel* editor = Editor();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->inputField->text(), "");
  EXPECT_FALSE(editor->lastWillCanvas->interactable());

  hub().IsLastWillOpen.Set(true);
  EXPECT_TRUE(editor->lastWillCanvas->interactable());
  Frames(2);
  EXPECT_TRUE(editor->inputField->isFocused());
  EXPECT_TRUE(editor->isMasked) << "game keys rest while the field takes typing";
  // The field holds the displayed link with spaces round the text; what is stored below is
  // trimmed, with the link turned back into its code.
  editor->inputField->SetText("  I trust " + codec.Link() + " ");
  EXPECT_EQ(Sent(MessageType::LAST_WILL), 0u) << "nothing is saved while the editor stays open";
  hub().IsLastWillOpen.Set(false);
  EXPECT_FALSE(editor->lastWillCanvas->interactable());
  EXPECT_FALSE(editor->isMasked);
  EXPECT_EQ(Sent(MessageType::LAST_WILL), 1u);
  EXPECT_EQ(sim()->lastWillText, "I trust [[@1]]");
  EXPECT_TRUE(gameLog.Has(testsupport::Level::Info, "Sending last will to server."));

  // Unchanged: nothing goes; the close button saves once.
  hub().IsLastWillOpen.Set(true);
  // The button lowers the flag, and so runs into the same save as a direct close; the total stays
  // at 1 because the text is the same as the last one saved.
  editor->lastWillCommonElementsPanel->OnClickClose();
  EXPECT_FALSE(hub().IsLastWillOpen.Data());
  EXPECT_EQ(Sent(MessageType::LAST_WILL), 1u);

  // Cleared: the empty will is sent.
  Write(*editor, "");
  EXPECT_EQ(Sent(MessageType::LAST_WILL), 2u);
  EXPECT_EQ(sim()->lastWillText, "");

  // Dead: edits stay on the client, silently.
  SetAlive(false);
  // Drops the sounds of the closes above, so the empty list at the end speaks for this close
  // alone.
  sounds.Clear();
  Write(*editor, "too late");
  EXPECT_EQ(Sent(MessageType::LAST_WILL), 2u);
  EXPECT_TRUE(banners.empty());
  EXPECT_TRUE(sounds.Played().empty());
}

TEST_F(LastWillTest, ARefusedWillWarnsOnceAsBannerAndChatLineAndStaysInTheField) {
  LastWillPanel* editor = Editor();
  ASSERT_NE(editor, nullptr);
  const struct {
    const char* name;
    const char* text;
    bool alive;
    const char* warning;
  } rows[] = {
      {"a blocked word", "darn them all", true, "Watch your words"},
      {"a blocked word while dead", "darn them all", false, "Watch your words"},
      {"mark-up", "<b>bold</b>", true, "No links"},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    // Set for each row, as the second row leaves the player dead and the third needs a living one
    // to reach the mark-up check.
    SetAlive(r.alive);
    banners.clear();
    chatLines = 0;
    sounds.Clear();
    hub().IsLastWillOpen.Set(true);
    editor->inputField->SetText(r.text);
    editor->lastWillCommonElementsPanel->OnClickClose();  // the close button
    EXPECT_EQ(banners, std::vector<std::string>{r.warning});
    EXPECT_EQ(chatLines, 1);
    const auto* line = dynamic_cast<const ChatLogClientFeedbackEntry*>(sim()->feedbackMessage.Data()->entry.get());
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->feedbackMessage, r.warning);
    EXPECT_TRUE(line->showInChat);
    EXPECT_FALSE(line->showInChatLog);
    EXPECT_EQ(sim()->clientFeedbackMessage.Data()->feedbackType, ClientFeedbackType::Warning);
    // Order matters: the button's click comes first, then the error from the refused save.
    EXPECT_EQ(sounds.Played(), (std::vector<std::string>{"Audio/UI/ClickSound.wav", "Audio/UI/Error.wav"}));
    EXPECT_EQ(editor->inputField->text(), r.text);
    EXPECT_EQ(Sent(MessageType::LAST_WILL), 0u);
  }
}

TEST_F(LastWillTest, AnEditorMadeAgainInOneGameStartsWithTheStoredWillDecoded) {
  LastWillPanel* editor = Editor();
  ASSERT_NE(editor, nullptr);
  Write(*editor, "ask " + codec.Link());
  ASSERT_EQ(Sent(MessageType::LAST_WILL), 1u);
  // The first editor has to be gone before the next is made; Frame() comes in between for the
  // destroy to take effect.
  platform::Object::Destroy(roots.back());
  Frame();

  editor = Editor();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->inputField->text(), "ask " + codec.Link());
  hub().IsLastWillOpen.Set(true);
  Frames(2);
  EXPECT_FALSE(editor->inputField->HasSelection()) << "the caret goes to the end, nothing selected";
  // The caret is counted in UTF-16 units, so it is held against the UTF-16 length and not the byte
  // length of text().
  EXPECT_EQ(editor->inputField->stringPosition(), static_cast<int32_t>(editor->inputField->textUtf16().size()));
  hub().IsLastWillOpen.Set(false);
  // Opening and closing without typing must not count as a change, although the field holds a link
  // and the stored will holds a code.
  EXPECT_EQ(Sent(MessageType::LAST_WILL), 1u) << "the stored will is not overwritten";
  EXPECT_EQ(sim()->lastWillText, "ask [[@1]]");
}

TEST_F(LastWillTest, AnotherPlayersWillShowsReadOnlyFilteredOrRedacted) {
  LastWillPanel* editor = Editor();
  ASSERT_NE(editor, nullptr);
  LastWillCommonElementsPanel& view = *editor->lastWillCommonElementsPanel;
  EXPECT_TRUE(view.SendToChatButton->gameObject()->activeSelf());
  // Position 5 has a will to filter, 6 has mark-up and 7 only blanks; 9, asked for below, is given
  // no will.
  sim()->playerLastWills[5] = "  what the heck, [[@1]] ";
  sim()->playerLastWills[6] = "<sprite=1>";
  sim()->playerLastWills[7] = "   ";

  for (int32_t missing : {7, 9}) {
    sounds.Clear();
    view.HandleOnClickLastWill(missing);
    EXPECT_EQ(sounds.Played(), std::vector<std::string>{"Audio/UI/Error.wav"});
    EXPECT_FALSE(view.IsReadOnlyShowing());
  }

  sounds.Clear();
  view.HandleOnClickLastWill(5);
  EXPECT_EQ(sounds.Played(), std::vector<std::string>{"Audio/UI/ClickSound.wav"});
  EXPECT_TRUE(view.IsReadOnlyShowing());
  EXPECT_FALSE(view.inputField->gameObject()->activeSelf());
  EXPECT_FALSE(view.SendToChatButton->gameObject()->activeSelf());
  // The mention stays a code in this text and only becomes a link in the label, so the label can
  // be rendered again from it later.
  EXPECT_EQ(view.readOnlyEncodedText, "what the h**k, [[@1]]");
  EXPECT_EQ(view.readOnlyText->text(), "what the h**k, " + codec.Link());
  EXPECT_EQ(view.canvasGroup->alpha(), 1.0f);

  // The setting is read at the click, so the same will now comes up as written; mark-up is still
  // redacted.
  settings().ChatFilterEnabled = false;
  view.HandleOnClickLastWill(5);
  EXPECT_EQ(view.readOnlyEncodedText, "what the heck, [[@1]]");
  view.HandleOnClickLastWill(6);
  EXPECT_EQ(view.readOnlyText->text(), "REDACTED");

  // Its close button raises only the read-only close: the editor's flag stays.
  int readOnly = 0, editable = 0;
  auto a = view.OnClickCloseReadOnly.Subscribe([&] { ++readOnly; });
  auto b = view.OnClickCloseEditable.Subscribe([&] { ++editable; });
  // Raised first so the last check has something to lose: a close that reached the editor would
  // lower it.
  hub().IsLastWillOpen.Set(true);
  view.OnClickClose();
  EXPECT_EQ(readOnly, 1);
  EXPECT_EQ(editable, 0);
  EXPECT_TRUE(hub().IsLastWillOpen.Data());
}

TEST_F(LastWillTest, AMentionSettingReRendersBothTextsFromTheirCodes) {
  LastWillPanel* editor = Editor();
  ASSERT_NE(editor, nullptr);
  LastWillCommonElementsPanel& view = *editor->lastWillCommonElementsPanel;
  sim()->playerLastWills[5] = "see [[@1]]";
  view.HandleOnClickLastWill(5);

  settings().MentionsUseColorsEnabled = false;
  // The event is raised by hand after the setting is changed, as the new render picks its style
  // from the setting: MentionMono with colours off.
  settings().RaiseOnMentionsUseColorsEnabledSettingChanged(false);
  EXPECT_EQ(view.readOnlyText->text(), "see <style=MentionMono>Alice</font></style>");
  // One rebuild is recorded for this change, covering everything; the player setting further down
  // asks only for the players.
  EXPECT_EQ(codec.builds, std::vector<int32_t>{IMentionCodecSeam::kRebuildAll});

  // The field the same way, from its own text.
  view.inputField->gameObject()->SetActive(true);
  view.inputField->SetText("hi " + codec.Link());
  // The colour event is not raised here. The player event alone redraws the field, and Mention
  // instead of MentionMono shows that it used the current colour setting.
  settings().MentionsUseColorsEnabled = true;
  settings().RaiseOnMentionsPlayerSettingChanged(1);
  EXPECT_EQ(view.inputField->text(), "hi <style=Mention>Alice</font></style>");
  EXPECT_EQ(codec.builds.back(), IMentionCodecSeam::kRebuildPlayers);
}

TEST_F(LastWillTest, TheSendToChatButtonHandsTheFieldsTextToTheChatPaste) {
  LastWillPanel* editor = Editor();
  ASSERT_NE(editor, nullptr);
  std::vector<std::string> pasted;
  editor->formatAndPasteToChat = [&](const std::string& text, IMentionCodecSeam& mentions) {
    pasted.push_back(text);
    EXPECT_EQ(&mentions, &codec);
  };
  editor->inputField->SetText("read this");
  editor->lastWillCommonElementsPanel->HandleClickSendToChat();
  EXPECT_EQ(pasted, std::vector<std::string>{"read this"});
}

struct DeathNoteTest : NotesFixture {
  DeathNotePanel* Editor() { return Make<DeathNotePanel>(HudCanvas::DeathNoteElementsCanvas); }
  // Messages keep the order of the calls, on which the first-match rule depends. The position is
  // narrowed to uint8_t, so it must lie within 0 to 255.
  void Died(int32_t position, WhoDiedAndHowSubphase subphase, std::string note) {
    sim()->whoDiedAndHowMessages.push_back(std::make_shared<WhoDiedAndHowPhaseMessage>(
        subphase, static_cast<uint8_t>(position), 1.0f, 0, std::move(note)));
  }
};

TEST_F(DeathNoteTest, TheEditorStartsWithTheStoredNoteDecodedAndSavesOnClose) {
  sim()->SetDeathNote("for [[@1]]");
  // Drops whatever storing the note recorded, so the counts below start from zero.
  gameMessages.Clear();
  DeathNotePanel* editor = Editor();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->inputField->text(), "for " + codec.Link());

  GameInterfaceService& hub = GameServices::Instance().Interface();
  hub.IsDeathNoteOpen.Set(true);
  EXPECT_TRUE(editor->deathNoteCanvas->interactable());
  hub.IsDeathNoteOpen.Set(false);
  EXPECT_EQ(Sent(MessageType::DEATH_NOTE), 0u) << "unchanged";

  hub.IsDeathNoteOpen.Set(true);
  editor->inputField->SetText("gone, " + codec.Link());
  editor->deathNoteCommonElementsPanel->OnClickClose();
  EXPECT_FALSE(hub.IsDeathNoteOpen.Data());
  EXPECT_EQ(Sent(MessageType::DEATH_NOTE), 1u);
  EXPECT_EQ(sim()->deathNoteText, "gone, [[@1]]");
  EXPECT_TRUE(gameLog.Has(testsupport::Level::Info, "Sending death note to server."));

  hub.IsDeathNoteOpen.Set(true);
  editor->inputField->SetText("oh darn");
  hub.IsDeathNoteOpen.Set(false);
  EXPECT_EQ(banners, std::vector<std::string>{"Watch your words"});
  EXPECT_EQ(Sent(MessageType::DEATH_NOTE), 1u);
}

TEST_F(DeathNoteTest, TheNoteOnADeadPlayerComesFromTheirFirstDeathNoteMessage) {
  DeathNotePanel* editor = Editor();
  ASSERT_NE(editor, nullptr);
  DeathNoteCommonElementsPanel& view = *editor->deathNoteCommonElementsPanel;
  // The will at position 4 must be passed over and the later note ignored; 6 has a blank note, and
  // 2 has no message.
  Died(4, WhoDiedAndHowSubphase::LastWill, "a will, not a note");
  Died(4, WhoDiedAndHowSubphase::DeathNote, " you were next, [[@1]] ");
  Died(4, WhoDiedAndHowSubphase::DeathNote, "a later one");
  Died(6, WhoDiedAndHowSubphase::DeathNote, "  ");
  Died(8, WhoDiedAndHowSubphase::DeathNote, "<b>x</b>");

  for (int32_t none : {6, 2}) {
    sounds.Clear();
    view.HandleOnClickDeathNote(none);
    EXPECT_EQ(sounds.Played(), std::vector<std::string>{"Audio/UI/Error.wav"}) << none;
    EXPECT_FALSE(view.IsReadOnlyShowing());
  }
  view.HandleOnClickDeathNote(4);
  EXPECT_TRUE(view.IsReadOnlyShowing());
  EXPECT_EQ(view.readOnlyText->text(), "you were next, " + codec.Link());
  view.HandleOnClickDeathNote(8);
  EXPECT_EQ(view.readOnlyText->text(), "REDACTED");
  EXPECT_EQ(view.mentionPanelType, MentionPanelType::DEATH_NOTE);
}

}  // namespace
