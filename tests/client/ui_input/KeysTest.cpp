// The key table: escape-sequence suppression, the character path per line type, Enter and
// Escape, Backspace and Delete with the text before the latest deleting edit, and the report of
// a Backspace that does not fit the text.

#include <gtest/gtest.h>

#include "tests/client/ui_input/InputFieldFixture.h"

namespace uitest {
namespace {

using LineType = InputFieldModel::LineType;
using platform::input::KeyCode;

// A backslash and an escape letter may never end up side by side, whichever of them is typed
// second. Typing "\n" after "ab" first gives "ab\"; the n then takes the backslash away and is not
// typed itself. With the caret before an n, typing the backslash removes that n and the backslash
// is not typed.
TEST_F(InputFieldTest, EscapeSequencesCannotBeTyped) {
  struct Case {
    std::string before, keys, after;
  };
  std::vector<Case> cases = {
      {"ab|", "\\n", "ab|"},
      {"|n", "\\", "|"},            // the letter after the caret goes, no backslash
      {"x|Ny", "\\", "x|y"},
      {"|\\", "\\", "|"},           // a backslash after the caret is an escape letter too
      {"a|", "\\", "a\\|"},         // nothing after the caret: typed
      {"a|", "\\\\", "a|"},         // a second backslash removes the first
      {"a|", "\\x", "a\\x|"},       // not an escape letter
      {"a|c", "\\", "a\\|c"},
      {"a|b", "\\", "a|"},        // b after the caret is an escape letter
      {"\\|", "{Ctrl+B}", "|"},     // the key counts, whatever the modifiers
  };
  // Adds a row for each escape letter in lower and upper case, all with the same outcome: the
  // waiting backslash goes and the letter is not typed.
  for (const char letter : std::string("bfnrstvBFNRSTV")) cases.push_back({"ab|", std::string("\\") + letter, "ab|"});
  for (const Case& c : cases) {
    SetState(field, c.before);
    Press(field, c.keys);
    EXPECT_EQ(State(field), c.after) << c.before << " + " << c.keys;
  }
}

// Text handed over as a whole goes through the same suppression as single keys, so a pair cannot
// slip in by this way.
TEST_F(InputFieldTest, TypedTextTakesTheSamePathAsKeys) {
  SetState(field, "ab|");
  field.TypeText("\\n");
  EXPECT_EQ(State(field), "ab|");
  // One character of one, two and four UTF-8 bytes each. The last takes two UTF-16 units, so the
  // caret at the end shows that both were counted.
  field.TypeText("c\xC3\xA9\xF0\x9F\x98\x80");
  EXPECT_EQ(State(field), "ab" "c\xC3\xA9\xF0\x9F\x98\x80" "|");
}

TEST_F(InputFieldTest, TheCharacterPathFollowsTheLineType) {
  struct Case {
    LineType lineType;
    bool rejectEnter;
    char32_t character;
    std::string after;  // "a" + character + "b" typed
  };
  // Tab (9) and vertical tab (11) are dropped in these rows. A line feed or carriage return is
  // dropped on a single line but becomes "\n" in the submitting multi-line type. Character 3
  // becomes "\n" even on a single line. With the Enter refusal on, 10, 13 and 3 all go.
  const Case cases[] = {
      {LineType::SingleLine, false, 9, "ab"},         {LineType::SingleLine, false, 10, "ab"},
      {LineType::SingleLine, false, 11, "ab"},        {LineType::SingleLine, false, 13, "ab"},
      {LineType::SingleLine, false, 3, "a\nb"},       {LineType::SingleLine, false, 127, "ab"},
      {LineType::MultiLineSubmit, false, 9, "ab"},    {LineType::MultiLineSubmit, false, 11, "ab"},
      {LineType::MultiLineSubmit, false, 13, "a\nb"}, {LineType::MultiLineSubmit, false, 3, "a\nb"},
      {LineType::MultiLineSubmit, false, 10, "a\nb"}, {LineType::MultiLineNewline, true, 10, "ab"},
      {LineType::MultiLineNewline, true, 13, "ab"},   {LineType::MultiLineNewline, true, 3, "ab"},
      {LineType::MultiLineNewline, true, 9, "ab"},    {LineType::MultiLineNewline, false, 0, "ab"},
  };
  for (const Case& c : cases) {
    auto f = RowField({false, c.lineType, false, c.rejectEnter});
    // The key code is None, so the character alone decides and the handling of the Return key
    // stays out. The "b" typed afterwards shows that a dropped character does not stop the typing.
    for (const char32_t typed : {U'a', c.character, U'b'}) f->ProcessKey({KeyCode::None, typed, {}});
    EXPECT_EQ(f->text(), c.after) << static_cast<int>(c.lineType) << " " << static_cast<uint32_t>(c.character);
  }
}

TEST_F(InputFieldTest, EnterSubmitsOrBreaksTheLineByLineType) {
  struct Case {
    LineType lineType;
    bool rejectEnter;
    std::string keys;
    bool submitted;
    std::string text;
  };
  // Only the multi-line newline type breaks the line on Return, with or without Shift. When Enter
  // is refused, the field neither submits nor changes its text, and it keeps its focus.
  const Case cases[] = {
      {LineType::SingleLine, false, "{Return}", true, "a"},
      {LineType::SingleLine, false, "{KeypadEnter}", true, "a"},
      {LineType::MultiLineSubmit, false, "{Return}", true, "a"},
      {LineType::MultiLineNewline, false, "{Return}", false, "a\n"},
      {LineType::MultiLineNewline, false, "{Shift+Return}", false, "a\n"},
      {LineType::MultiLineNewline, true, "{Return}", false, "a"},  // a note's list is open
  };
  for (const Case& c : cases) {
    auto f = RowField({false, c.lineType, false, c.rejectEnter});
    std::vector<std::string> submits;
    auto sub = f->onSubmit.Subscribe([&submits](const std::string& v) { submits.push_back(v); });
    SetState(*f, "a|");
    Press(*f, c.keys);
    EXPECT_EQ(f->text(), c.text) << c.keys;
    EXPECT_EQ(submits.size(), c.submitted ? 1u : 0u) << c.keys;
    // Submitting also ends the editing, so focus is lost exactly in the rows that submit.
    EXPECT_EQ(f->isFocused(), !c.submitted) << c.keys;
  }
}

TEST_F(InputFieldTest, EnterServesTheOpenCandidateListFirst) {
  WithMentions();
  int submits = 0;
  subscriptions += field.onSubmit.Subscribe([&submits](const std::string&) { ++submits; });
  SetState(field, "hi @b|");
  panel.open = true;
  // The test sets this flag together with the open panel and turns both back below, so it covers
  // the pair and not either one alone.
  field.allowSubmit = false;
  Press(field, "{Return}");
  EXPECT_EQ(submits, 0);
  EXPECT_TRUE(field.isFocused());

  // The list closed: Enter submits.
  panel.open = false;
  field.allowSubmit = true;
  Press(field, "{Return}");
  EXPECT_EQ(submits, 1);
  EXPECT_FALSE(field.isFocused());
}

TEST_F(InputFieldTest, EscapeCancelsAndPutsTheOriginalTextBack) {
  int submits = 0, endEdits = 0;
  subscriptions += field.onSubmit.Subscribe([&submits](const std::string&) { ++submits; });
  subscriptions += field.onEndEdit.Subscribe([&endEdits](const std::string&) { ++endEdits; });
  // SetUp has already focused the field while it was empty. Focus has to be given up and taken
  // again so that "before" becomes the original text; otherwise Escape would bring back an empty
  // one. This call also raises the first of the two end-edit events.
  field.Unfocus(false);
  SetState(field, "before|");
  field.Focus();
  // Focusing selected the whole text. End drops that selection, so " more" is appended and does
  // not replace "before".
  Press(field, "{End} more");
  EXPECT_EQ(field.text(), "before more");
  EXPECT_FALSE(field.IsReleased());
  Press(field, "{Escape}");
  EXPECT_EQ(field.text(), "before");
  EXPECT_EQ(field.TextBeforeLatestKeypress, "before");
  EXPECT_EQ(submits, 0);
  EXPECT_EQ(endEdits, 2);  // the one above and this one
  EXPECT_FALSE(field.isFocused());
}

TEST_F(InputFieldTest, BackspaceRemovesOneCharacter) {
  const std::string smile = "\xF0\x9F\x98\x80";
  struct Case {
    const char* name;
    bool richEditing, mentions;
    std::string before, after;
    int valueChanges;
  };
  // At the start of the text the two modes differ: rich editing stays silent, while deleting by
  // character notifies although nothing changed. A mention is not removed as a unit unless it is
  // selected. Backspace behind it skips the closing tags and takes the "b" of "Bob", leaving the
  // caret inside the mark-up.
  const Case cases[] = {
      {"a letter", false, false, "ab|c", "a|c", 1},
      {"surrogate pair, rich editing", true, false, "a" + smile + "|", "a|", 1},
      {"surrogate pair, by character", false, false, "a" + smile + "|b", "a|b", 1},
      {"at the start, rich editing", true, false, "|ab", "|ab", 0},
      {"at the start, by character", false, false, "|ab", "|ab", 1},  // still notifies
      {"a selection", false, false, "a^bc|d", "a|d", 1},
      {"after a mention: its last letter", false, true, "a " + kBob + "|", "a " + kOpen + "Bo|" + kClose, 1},
      {"a selected mention: all of it", false, true, "a ^" + kBob + "|", "a |", 1},
  };
  for (const Case& c : cases) {
    auto f = RowField({c.mentions, InputFieldModel::LineType::SingleLine, c.richEditing});
    SetState(*f, c.before);
    // The text before the key is recorded even in the rows where Backspace removes nothing.
    const std::string textBefore = f->text();
    int changes = 0;
    auto sub = f->onValueChanged.Subscribe([&changes](const std::string&) { ++changes; });
    Press(*f, "{Backspace}");
    EXPECT_EQ(State(*f), c.after) << c.name;
    EXPECT_EQ(changes, c.valueChanges) << c.name;
    EXPECT_EQ(f->TextBeforeLatestKeypress, textBefore) << c.name;
  }
}

TEST_F(InputFieldTest, TheTextBeforeTheLatestDeletingEdit) {
  // The chat tells a Backspace on an empty box from the one that emptied it.
  SetState(field, "a|");
  Press(field, "{Backspace}");
  EXPECT_EQ(field.TextBeforeLatestKeypress, "a");
  // The box is already empty, and the recorded text becomes empty too. After the first Backspace
  // it was still "a", which is how the two presses can be told apart.
  Press(field, "{Backspace}");
  EXPECT_EQ(field.TextBeforeLatestKeypress, "");

  // Typing, pasting and setting the text leave it.
  field.TextBeforeLatestKeypress = "kept";
  Press(field, "xy");
  clipboard.contents = "z";
  Press(field, "{Ctrl+V}");
  field.SetText("other");
  EXPECT_EQ(field.TextBeforeLatestKeypress, "kept");

  // Delete records only when something goes.
  SetState(field, "ab|");
  Press(field, "{Delete}");
  EXPECT_EQ(field.TextBeforeLatestKeypress, "kept");
  SetState(field, "a|b");
  Press(field, "{Delete}");
  EXPECT_EQ(field.TextBeforeLatestKeypress, "ab");
  EXPECT_EQ(State(field), "a|");

  // A read-only field records nothing.
  field.readOnly = true;
  field.TextBeforeLatestKeypress = "kept";
  Press(field, "{Backspace}");
  EXPECT_EQ(field.TextBeforeLatestKeypress, "kept");
  EXPECT_EQ(field.text(), "a");
}

TEST_F(InputFieldTest, DeleteRemovesTheCharacterAfterTheCaret) {
  const std::string smile = "\xF0\x9F\x98\x80";
  struct Case {
    bool richEditing;
    std::string before, after;
  };
  // An emoji goes as a whole in both modes, never half a surrogate pair. With a selection, Delete
  // removes the selection and not the character after it.
  const Case cases[] = {
      {false, "a|bc", "a|c"}, {true, "a|bc", "a|c"},  {false, "a|" + smile + "b", "a|b"},
      {true, "a|" + smile, "a|"}, {false, "ab|", "ab|"}, {false, "^ab|c", "|c"},
  };
  for (const Case& c : cases) {
    field.isRichTextEditingAllowed = c.richEditing;
    SetState(field, c.before);
    Press(field, "{Delete}");
    EXPECT_EQ(State(field), c.after) << c.before;
  }
}

// A label whose character list no longer matches the text: every character claims three code
// units.
InputFieldLayout StaleLayout(std::u16string_view text, bool richText) {
  InputFieldLayout layout = BuildPlainLayout(text, richText);
  // Backspace takes the size of the character before the caret from this list, so a wrong length
  // here makes it ask for more than the text can give.
  for (InputFieldCharacter& c : layout.characterInfo) c.length = 3;
  return layout;
}

// The caret is at 2 in a text of 2 units, and the layout claims 3 for the last character. The edit
// is given up before any change or notification, and the same message goes to the log and to the
// bug report.
TEST_F(InputFieldTest, ABackspaceThatDoesNotFitIsReportedAndChangesNothing) {
  field.SetLayoutProvider(StaleLayout);
  SetState(field, "ab|");
  Press(field, "{Backspace}");
  EXPECT_EQ(State(field), "ab|");
  EXPECT_EQ(valueChanges, 0);
  const std::string message =
      "Error removing 3 characters from \"ab\" len=2 at string position 2, caret position 2, char info len = 3";
  EXPECT_TRUE(env.log.Has(testsupport::Level::Error, message)) << env.log.Dump();
  ASSERT_EQ(env.bugs.reports.size(), 1u);
  EXPECT_EQ(env.bugs.reports[0].title, "FWK_InputField Backspace Error 1");
  EXPECT_EQ(env.bugs.reports[0].description, message);

  // The field stays usable.
  Press(field, "c");
  EXPECT_EQ(field.text(), "abc");
}

// For a password the report gives the number of characters, 7 here, in place of the text. The log
// is checked line by line as well, because the same failure is written there.
TEST_F(InputFieldTest, APasswordNeverReachesTheBackspaceReport) {
  field.SetContentType(InputFieldModel::ContentType::Password);
  field.SetLayoutProvider(StaleLayout);
  SetState(field, "hunter2|");
  Press(field, "{Backspace}");
  ASSERT_EQ(env.bugs.reports.size(), 1u);
  EXPECT_EQ(env.bugs.reports[0].description.find("hunter2"), std::string::npos);
  EXPECT_NE(env.bugs.reports[0].description.find("7 characters"), std::string::npos);
  for (const testsupport::LogLine& line : env.log.lines) EXPECT_EQ(line.text.find("hunter2"), std::string::npos);
}

TEST_F(InputFieldTest, ReadOnlyFieldsTakeNoEdits) {
  SetState(field, "ab|");
  field.readOnly = true;
  Press(field, "x{Backspace}{Delete}");
  clipboard.contents = "paste";
  Press(field, "{Ctrl+V}");
  EXPECT_EQ(field.text(), "ab");
  // Read-only blocks edits, not navigation: the caret still moves.
  Press(field, "{Left}");
  EXPECT_EQ(State(field), "a|b");
}

}  // namespace
}  // namespace uitest
