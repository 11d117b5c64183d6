// Setting the text (escape pairs, clamping, notification), the mention span scan and its
// queries, and the selection fields that follow the selection.

#include <gtest/gtest.h>

#include <functional>

#include "tests/client/ui_input/InputFieldFixture.h"

namespace uitest {
namespace {

using LineType = InputFieldModel::LineType;

// The pairs are two visible characters, a backslash and a letter, not control characters. Each
// kind is taken out in a pass of its own, and the line type decides which passes run.
TEST_F(InputFieldTest, SettingTheTextRemovesEscapePairsByLineType) {
  struct Case {
    LineType lineType;
    std::string input, expected;
  };
  // Pass order shows in the doubled backslashes. From \\0n the 0 pass takes the inner \0 and
  // leaves \n, which the later n pass removes in a single-line field but not in MultiLineNewline.
  // From \\n0 the n pass leaves \0, and the 0 pass is already over.
  const Case cases[] = {
      {LineType::SingleLine, "a\\nb", "ab"},
      {LineType::MultiLineNewline, "a\\nb", "a\\nb"},
      {LineType::SingleLine, "a\\vb", "ab"},
      {LineType::MultiLineSubmit, "a\\vb", "ab"},
      {LineType::MultiLineNewline, "a\\0b", "ab"},
      {LineType::SingleLine, "x\\ty\\rz\\bw", "xyzw"},
      {LineType::MultiLineSubmit, "x\\ty\\rz\\bw", "x\\ty\\rz\\bw"},
      // A pair that a pass forms anew stays...
      {LineType::SingleLine, "\\\\nn", "\\n"},
      // ...unless a later pass removes it (0 runs before n)...
      {LineType::SingleLine, "\\\\0n", ""},
      {LineType::MultiLineNewline, "\\\\0n", "\\n"},
      // ...and a pair formed for an earlier pass stays.
      {LineType::SingleLine, "\\\\n0", "\\0"},
      {LineType::SingleLine, "plain text", "plain text"},
  };
  for (const Case& c : cases) {
    // A new model for each case, so that no text or line type carries over and the listener hears
    // this one alone.
    InputFieldModel f;
    f.SetEnvironment(&env);
    f.SetLineType(c.lineType);
    std::vector<std::string> seen;
    auto sub = f.onValueChanged.Subscribe([&seen](const std::string& v) { seen.push_back(v); });
    f.SetText(c.input);
    EXPECT_EQ(f.text(), c.expected) << c.input;
    // One notification, carrying the cleaned text; the raw input is never announced.
    EXPECT_EQ(seen, std::vector<std::string>{c.expected}) << c.input;
  }
}

// The count stays at 0 for an equal text even though the first text was set silently: the
// comparison is with the current text, not with the last one announced.
TEST_F(InputFieldTest, SetTextWithoutNotifyAndAnEqualTextRaiseNothing) {
  field.SetTextWithoutNotify("abc");
  EXPECT_EQ(field.text(), "abc");
  field.SetText("abc");
  EXPECT_EQ(valueChanges, 0);
  field.SetText("abd");
  EXPECT_EQ(valueChanges, 1);
  EXPECT_EQ(lastValue, "abd");
}

// In these strings ^ marks the anchor and | the focus; a lone | means both stand there. For
// "^ab|cdef" cut to "a", the focus moves from 2 to 1 and the anchor stays at 0.
TEST_F(InputFieldTest, ASetTextPullsAnchorAndFocusIntoTheNewText) {
  struct Case {
    std::string before, newText, after;
  };
  const Case cases[] = {
      {"abcdef|", "abc", "abc|"},
      {"^ab|cdef", "a", "^a|"},     // only the focus was beyond
      {"abcd^ef|", "ab", "ab|"},    // the anchor was beyond: both go to the end
      {"a|bcdef", "xyz", "x|yz"},   // in range: untouched
  };
  for (const Case& c : cases) {
    SetState(field, c.before);
    field.SetText(c.newText);
    EXPECT_EQ(State(field), c.after) << c.before << " -> " << c.newText;
  }
}

TEST_F(InputFieldTest, TheScanRecordsEveryMentionAndItsTagCounts) {
  WithMentions();
  SetState(field, "hi " + kBob + " and " + kAnn);
  // A span holds the index of its first character and of its last one, not one past it. Each
  // mention is 33 characters long, so the first runs from 3 to 35, " and " takes 36 to 40, and the
  // second starts at 41.
  EXPECT_EQ(field.mentions, (std::vector<MentionItem>{{3, 35}, {41, 73}}));
  EXPECT_EQ(field.countOfOpeningTags, 2);
  EXPECT_EQ(field.countOfClosingTags, 2);

  // Tags are matched without regard to case.
  SetState(field, "<STYLE=mention>Bob</FONT></Style>!");
  EXPECT_EQ(field.mentions, (std::vector<MentionItem>{{0, 32}}));
}

// Without WithMentions the text is not scanned, so even the dangling tag stays as written.
TEST_F(InputFieldTest, APlainFieldHasNoSpans) {
  SetState(field, "hi " + kBob + " " + kOpen + "dangling");
  EXPECT_TRUE(field.mentions.empty());
  EXPECT_EQ(field.text(), "hi " + kBob + " " + kOpen + "dangling");
}

TEST_F(InputFieldTest, AnOpeningTagWithoutItsClosingTagLosesOnlyThatTag) {
  WithMentions();
  field.SetText("a " + kBob + " b " + kOpen + "Ann and what I wrote after");
  EXPECT_EQ(field.text(), "a " + kBob + " b Ann and what I wrote after");
  EXPECT_EQ(lastValue, field.text());
  // Bob's span is still right after the repair because the dropped tag stood behind it.
  EXPECT_EQ(field.mentions, (std::vector<MentionItem>{{2, 34}}));
  EXPECT_EQ(env.log.Count(testsupport::Level::Warning), 1u) << env.log.Dump();

  // Two unclosed tags: both go, the text stays, still one warning.
  env.log.Clear();
  field.SetText(kOpen + "x " + kOpen + "y");
  EXPECT_EQ(field.text(), "x y");
  // The warning is given per repair, not per tag.
  EXPECT_EQ(env.log.Count(testsupport::Level::Warning), 1u) << env.log.Dump();
}

TEST_F(InputFieldTest, AnEditTheRedrawMendsRaisesOneChangeWithTheMendedText) {
  // Owners save or clean on every change, so a mended edit must reach them once.
  WithMentions();
  struct Case {
    const char* what;
    std::function<void()> edit;
    std::string expected;
  };
  const Case cases[] = {
      {"an unclosed tag given as the text", [&] { field.SetText("a " + kOpen + "Ann"); }, "a Ann"},
      {"two unclosed tags", [&] { field.SetText(kOpen + "x " + kOpen + "y"); }, "x y"},
      {"a Backspace that unpairs a tag",
       [&] {
         field.isRichTextEditingAllowed = true;
         // SetState may itself raise a change, so the counter is set back just before the key
         // press that is being measured.
         SetState(field, kBob + "|x");
         valueChanges = 0;
         Press(field, "{Backspace}");
       },
       "Bob</font></stylex"},
      {"a text past the line limit",
       [&] {
         field.SetLineType(LineType::MultiLineNewline);
         field.lineLimit = 2;
         field.SetText("one\ntwo\nthree");
       },
       "one\ntwo"},
  };
  for (const Case& c : cases) {
    // The cases share one field, and some change its settings. The counter is cleared last so that
    // the resetting itself is not counted.
    field.SetLineType(LineType::SingleLine);
    field.lineLimit = 0;
    field.isRichTextEditingAllowed = false;
    field.SetTextWithoutNotify("");
    valueChanges = 0;
    c.edit();
    EXPECT_EQ(field.text(), c.expected) << c.what;
    EXPECT_EQ(valueChanges, 1) << c.what;
    EXPECT_EQ(lastValue, c.expected) << c.what;
  }
}

TEST_F(InputFieldTest, TheCaretKeepsItsPlaceWhenAnUnclosedTagIsDropped) {
  // Deleting the last sign of a closing tag leaves the opening tag unclosed.
  WithMentions();
  field.isRichTextEditingAllowed = true;
  SetState(field, kBob + "|x");
  Press(field, "{Backspace}");
  // The caret stood at 33 and Backspace moves it to 32. Dropping the 15 characters of the opening
  // tag in front of it gives 17, still just before the x.
  EXPECT_EQ(State(field), "Bob</font></style|x");
}

TEST_F(InputFieldTest, SpanQueriesAnswerTheFirstSpanHoldingThePosition) {
  WithMentions();
  SetState(field, "hi " + kBob + " and " + kAnn);
  struct Case {
    int32_t position;
    bool inside;
    int32_t start, end;
  };
  // Positions lie between characters. 4 to 35 have part of the span on both sides or its last sign
  // just ahead; 36 is already past the closing tag.
  const Case cases[] = {
      {0, false, -1, -1}, {3, false, -1, -1},  // the start is the position just before the span
      {4, true, 3, 35},   {35, true, 3, 35},   {36, false, -1, -1},
      {42, true, 41, 73}, {73, true, 41, 73},  {74, false, -1, -1},
  };
  for (const Case& c : cases) {
    // Starting from 99 proves that both outputs are written, as -1, even when the answer is false.
    int32_t start = 99, end = 99;
    EXPECT_EQ(field.IsPositionInMentionTag(c.position, start, end), c.inside) << c.position;
    EXPECT_EQ(start, c.start) << c.position;
    EXPECT_EQ(end, c.end) << c.position;
  }
}

TEST_F(InputFieldTest, SelectMentionSelectsTheWholeRunOrNothing) {
  WithMentions();
  SetState(field, "|hi " + kBob + " x");
  field.SelectMention(2);
  EXPECT_EQ(State(field), "|hi " + kBob + " x");
  field.SelectMention(20);
  // The span 3 to 35 puts the anchor at 3 and the focus at 36, one past its last character, so the
  // closing tag is selected whole.
  EXPECT_EQ(State(field), "hi ^" + kBob + "| x");
}

TEST_F(InputFieldTest, SelectionFieldsFollowTheSelection) {
  SetState(field, "ab^cd|e");
  EXPECT_EQ(field.selectedText, "cd");
  EXPECT_EQ(field.fullText, "abcde");
  EXPECT_EQ(field.startPos, 2);
  EXPECT_EQ(field.endPos, 4);
  EXPECT_EQ(field.length, 2);

  // Right to left: the text from the smaller end.
  SetState(field, "a|bc^de");
  EXPECT_EQ(field.selectedText, "bc");
  EXPECT_EQ(field.startPos, 3);
  EXPECT_EQ(field.endPos, 1);

  Press(field, "{Right}");
  EXPECT_EQ(field.selectedText, "");
  EXPECT_EQ(field.length, 0);
}

// Text and positions can still be set without focus, but selectedText stays empty.
TEST_F(InputFieldTest, AnUnfocusedFieldKeepsNoSelectedText) {
  field.Unfocus(false);
  field.SetTextWithoutNotify("abc");
  field.SetSelectionStringAnchorPosition(0);
  EXPECT_EQ(field.selectedText, "");
}

TEST_F(InputFieldTest, TheLineLimitCutsExtraLinesAndRaisesTheErrorHookOnce) {
  field.SetLineType(LineType::MultiLineNewline);
  field.lineLimit = 2;
  SetState(field, "one\ntwo|");
  // The paste would make three lines. The cut takes the line break as well as "three", so no empty
  // third line is left behind.
  clipboard.contents = "\nthree";
  Press(field, "{Ctrl+V}");
  EXPECT_EQ(field.text(), "one\ntwo");
  EXPECT_EQ(errorSounds, 1);
  EXPECT_EQ(lastValue, "one\ntwo");
}

// The composition is shown underlined in the display text before it belongs to the text itself.
// The placeholder gives way to either of them.
TEST_F(InputFieldTest, DisplayTextMasksPasswordsAndShowsTheComposition) {
  SetState(field, "ab|");
  field.SetComposition("ka");
  EXPECT_EQ(platform::text::Utf16ToUtf8(field.DisplayText()), "ab<u>ka</u>");
  EXPECT_FALSE(field.ShowsPlaceholder());
  // Ended here so that the unfinished input does not appear among the asterisks below.
  field.SetComposition("");

  field.SetContentType(InputFieldModel::ContentType::Password);
  // The emoji is four bytes in UTF-8 and two units in UTF-16, so masking has to go by whole
  // characters to give three asterisks.
  SetState(field, "s\xF0\x9F\x98\x80t|");  // a supplementary character is one asterisk
  EXPECT_EQ(platform::text::Utf16ToUtf8(field.DisplayText()), "***");

  SetState(field, "|");
  EXPECT_TRUE(field.ShowsPlaceholder());
  field.SetComposition("k");
  EXPECT_FALSE(field.ShowsPlaceholder());
}

}  // namespace
}  // namespace uitest
