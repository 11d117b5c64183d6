// Caret and selection: every key move with and without mentions, the press, double press and
// drag rules, and the auto-scroll step.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/text/TextInfo.h"
#include "tests/client/ui_input/InputFieldFixture.h"

namespace uitest {
namespace {

using LineType = InputFieldModel::LineType;
using platform::input::KeyCode;

// In the texts, | is the caret and ^ the other end of a selection; without ^ nothing is selected.
// The keys are pressed in the order written.
struct MoveCase {
  const char* name;
  bool mentions;
  LineType lineType;
  bool richEditing;
  std::string before, keys, after;
};

TEST_F(InputFieldTest, KeyMovesSnapOutOfMentions) {
  // A mention is 33 raw characters although only three are visible, so it ends at raw position 2 +
  // 33 = 35 and the whole text is 37 long.
  const std::string text = "a " + kBob + " c";
  const std::string below = kBob + "\nxyz";   // a mention on the first of two lines
  const std::string above = "xyz\n" + kBob;   // a mention on the second
  // Vertical moves aim at the same column: from column 2 of the second line, Up would land inside
  // the name, so the caret goes behind the mention, or to its start when Shift extends upwards.
  // Cutting at 36 takes the mention, the line break and "xy".
  const MoveCase cases[] = {
      {"right over a mention", true, LineType::SingleLine, false, "a |" + kBob + " c", "{Right}", text.substr(0, 35) + "| c"},
      {"left over a mention", true, LineType::SingleLine, false, "a " + kBob + "| c", "{Left}", "a |" + kBob + " c"},
      {"shift right selects it", true, LineType::SingleLine, false, "a |" + kBob + " c", "{Shift+Right}", "a ^" + kBob + "| c"},
      {"shift left selects it", true, LineType::SingleLine, false, "a " + kBob + "| c", "{Shift+Left}", "a |" + kBob + "^ c"},
      {"word jump to before it", true, LineType::SingleLine, false, "|" + text, "{Ctrl+Right}", "a |" + kBob + " c"},
      {"word jump over it", true, LineType::SingleLine, false, "a |" + kBob + " c", "{Ctrl+Right}", "a " + kBob + " |c"},
      {"collapse is not snapped", true, LineType::SingleLine, false, "a ^" + kBob + "| c", "{Left}", "a |" + kBob + " c"},
      {"up into it lands after it", true, LineType::MultiLineNewline, false, below.substr(0, 36) + "|z", "{Up}", kBob + "|\nxyz"},
      {"shift up into it goes to its start", true, LineType::MultiLineNewline, false, kBob + "\nxy|z", "{Shift+Up}", "|" + kBob + "\nxy^z"},
      {"down into it lands after it", true, LineType::MultiLineNewline, false, "x|yz\n" + kBob, "{Down}", above + "|"},
      {"shift down into it too", true, LineType::MultiLineNewline, false, "x|yz\n" + kBob, "{Shift+Down}", "x^yz\n" + kBob + "|"},
      {"down below it is untouched", true, LineType::MultiLineNewline, false, "|" + below, "{Down}", kBob + "\n|xyz"},
      {"home is not snapped", true, LineType::SingleLine, false, "a " + kBob + " |c", "{Home}", "|" + text},
      // Without a mention list nothing snaps: the caret stops inside the mark-up.
      {"plain field right", false, LineType::SingleLine, false, "a |" + kBob + " c", "{Right}", "a " + kOpen + "B|ob" + kClose + " c"},
  };
  for (const MoveCase& c : cases) {
    // Each row gets a new field, so no caret, selection or setting is carried over.
    auto f = RowField({c.mentions, c.lineType, c.richEditing});
    SetState(*f, c.before);
    Press(*f, c.keys);
    EXPECT_EQ(State(*f), c.after) << c.name;
  }
}

TEST_F(InputFieldTest, StandardMovesOfAPlainField) {
  // One character that takes four bytes in UTF-8 and a surrogate pair in UTF-16. A single arrow
  // press has to cross both halves, with rich editing on or off.
  const std::string smile = "\xF0\x9F\x98\x80";
  // Without Shift, an arrow on a selection only collapses it to that side: "^ab|c" becomes "ab|c"
  // and the caret does not go past c. Up on the first line goes to the start of the text, and Down
  // on the last line to its end.
  const MoveCase cases[] = {
      {"left", false, LineType::SingleLine, false, "ab|c", "{Left}", "a|bc"},
      {"right to the end", false, LineType::SingleLine, false, "ab|c", "{Right}{Right}", "abc|"},
      {"shift extends", false, LineType::SingleLine, false, "abc|", "{Shift+Left}{Shift+Left}", "a|bc^"},
      {"collapse right", false, LineType::SingleLine, false, "^ab|c", "{Right}", "ab|c"},
      {"collapse left", false, LineType::SingleLine, false, "^ab|c", "{Left}", "|abc"},
      {"word left", false, LineType::SingleLine, false, "one two|", "{Ctrl+Left}", "one |two"},
      {"word right", false, LineType::SingleLine, false, "|one two", "{Ctrl+Right}", "one |two"},
      {"shift word right", false, LineType::SingleLine, false, "|one two", "{Ctrl+Shift+Right}", "^one |two"},
      {"home of the line", false, LineType::MultiLineNewline, false, "ab\ncd|", "{Home}", "ab\n|cd"},
      {"end of the line", false, LineType::MultiLineNewline, false, "a|b\ncd", "{End}", "ab|\ncd"},
      {"ctrl end", false, LineType::MultiLineNewline, false, "a|b\ncd", "{Ctrl+End}", "ab\ncd|"},
      {"ctrl home", false, LineType::MultiLineNewline, false, "ab\nc|d", "{Ctrl+Home}", "|ab\ncd"},
      {"up on the first line", false, LineType::MultiLineNewline, false, "ab|c\nd", "{Up}", "|abc\nd"},
      {"down on the last line", false, LineType::MultiLineNewline, false, "a\nb|cd", "{Down}", "a\nbcd|"},
      {"up keeps the column", false, LineType::MultiLineNewline, false, "abc\nab|c", "{Up}", "ab|c\nabc"},
      {"page down to the end", false, LineType::MultiLineNewline, false, "a|\nb\nc", "{PageDown}", "a\nb\nc|"},
      {"surrogate pair, rich editing", false, LineType::SingleLine, true, "a" + smile + "|", "{Left}", "a|" + smile},
      {"surrogate pair, by character", false, LineType::SingleLine, false, "a" + smile + "|", "{Left}", "a|" + smile},
      {"right over a pair", false, LineType::SingleLine, true, "a|" + smile, "{Right}", "a" + smile + "|"},
  };
  for (const MoveCase& c : cases) {
    auto f = RowField({false, c.lineType, c.richEditing});
    SetState(*f, c.before);
    Press(*f, c.keys);
    EXPECT_EQ(State(*f), c.after) << c.name;
  }
}

TEST_F(InputFieldTest, UpAndDownStayWhileTheListTakesThem) {
  field.SetLineType(LineType::MultiLineNewline);
  // With the flag off the field ignores both keys, with Shift as well, so neither the caret nor a
  // selection changes.
  field.allowUpAndDownNavigation = false;
  SetState(field, "ab\nc|d");
  Press(field, "{Up}{Down}{Shift+Up}");
  EXPECT_EQ(State(field), "ab\nc|d");
}

TEST_F(InputFieldTest, PageMovesSnapOutOfMentions) {
  WithMentions();
  field.SetLineType(LineType::MultiLineNewline);
  // A page of one line makes a page move equal to a line move, so the target column falls inside
  // the name on the neighbouring line and has to be snapped.
  field.pageLineCount = 1;
  SetState(field, kBob + "\nxy|z");
  Press(field, "{PageUp}");
  EXPECT_EQ(State(field), kBob + "|\nxyz");
  SetState(field, "x|yz\n" + kBob);
  Press(field, "{Shift+PageDown}");
  EXPECT_EQ(State(field), "x^yz\n" + kBob + "|");
}

TEST_F(InputFieldTest, PressPutsTheCaretBesideTheCharacterAndAfterAMention) {
  // Characters of "a " + Bob + " c": a 0, space 1, B 2, o 3, b 4, space 5, c 6.
  const std::string text = "a " + kBob + " c";
  struct Case {
    const char* name;
    bool mentions;
    std::string before;
    // The visible character that was hit, and whether the press was on its right half. {1, true}
    // on "abc" puts the caret at 1 + 1 = 2.
    InputFieldModel::Hit hit;
    bool shift;
    std::string after;
  };
  // Inside a mention the caret goes behind it, except for the left half of its first letter, which
  // leaves it in front. In a field without mentions the same press stops within the mark-up. With
  // Shift the old caret becomes the anchor.
  const Case cases[] = {
      {"middle of the name", true, text, {3, false}, false, "a " + kBob + "| c"},
      {"right side of its last letter", true, text, {4, true}, false, "a " + kBob + "| c"},
      {"left side of its first letter", true, text, {2, false}, false, "a |" + kBob + " c"},
      {"left of a text that starts with one", true, kBob + " c", {0, false}, false, "|" + kBob + " c"},
      {"right side of a plain letter", true, text, {6, true}, false, text + "|"},
      {"plain field, left of the first", false, "abc", {0, false}, false, "|abc"},
      {"plain field, right side", false, "abc", {1, true}, false, "ab|c"},
      {"plain field, inside the mark-up", false, text, {3, false}, false, "a " + kOpen + "B|ob" + kClose + " c"},
      {"shift extends", false, "a|bc", {2, true}, true, "a^bc|"},
  };
  for (const Case& c : cases) {
    auto f = RowField({c.mentions});
    SetState(*f, c.before);
    f->PointerPress(c.hit, c.shift);
    EXPECT_EQ(State(*f), c.after) << c.name;
  }
}

TEST_F(InputFieldTest, DoublePressSelectsTheWordOrTheWholeMention) {
  const std::string text = "a " + kBob + " c";
  struct Case {
    const char* name;
    bool mentions;
    std::string before;
    int32_t character;
    // False when the press met no character directly; those rows expect the selection to form
    // around the nearest one.
    bool underPointer;
    int32_t nearest;
    std::string after;
  };
  // A mention is selected whole with its mark-up, whichever letter is hit. A space is selected
  // alone and does not join the word beside it. In a plain field the word ends at the mark-up, so
  // only the three letters are taken.
  const Case cases[] = {
      {"on the name", true, text, 3, true, 3, "a ^" + kBob + "| c"},
      {"on a word", true, text, 6, true, 6, "a " + kBob + " ^c|"},
      {"nearest is in a mention", true, text, 3, false, 3, "a ^" + kBob + "| c"},
      {"nearest is a space", true, text, 5, false, 5, "a " + kBob + "^ |c"},
      {"plain field, a space", false, "ab cd", 2, true, 2, "ab^ |cd"},
      {"plain field, a word", false, "ab cd", 4, true, 4, "ab ^cd|"},
      {"plain field, the word in the mark-up", false, text, 3, true, 3, "a " + kOpen + "^Bob|" + kClose + " c"},
  };
  for (const Case& c : cases) {
    auto f = RowField({c.mentions});
    // The caret starts at the front, away from the pressed character, so the selection must come
    // from the press.
    SetState(*f, "|" + c.before);
    f->DoublePress({c.character, false}, c.underPointer, c.nearest);
    EXPECT_EQ(State(*f), c.after) << c.name;
  }
}

TEST_F(InputFieldTest, DragFollowsTheAnchorAndSnapsToMentionEnds) {
  struct Case {
    const char* name;
    bool mentions;
    std::string before;
    int32_t character;
    std::string after;
  };
  // The character under the pointer is included in either direction. From anchor 2, dragging right
  // to character 3 puts the caret at 4, and dragging left to character 0 puts it at 0. Landing on
  // the anchor changes nothing.
  const Case cases[] = {
      {"rightwards", false, "ab|cd", 3, "ab^cd|"},
      {"leftwards to the first", false, "ab|cd", 0, "|ab^cd"},
      {"onto the anchor", false, "ab^cd|", 2, "ab^cd|"},
      {"leftwards into a mention", true, "a " + kBob + " |c", 3, "a |" + kBob + " ^c"},
      {"rightwards into a mention", true, "a| " + kBob + " c", 3, "a^ " + kBob + "| c"},
      {"plain field into mark-up", false, "a| " + kBob + " c", 3, "a^ " + kOpen + "Bo|b" + kClose + " c"},
  };
  for (const Case& c : cases) {
    auto f = RowField({c.mentions});
    SetState(*f, c.before);
    f->Drag(c.character);
    EXPECT_EQ(State(*f), c.after) << c.name;
  }
}

TEST_F(InputFieldTest, DraggingBackToTheAnchorKeepsTheSelection) {
  WithMentions();
  SetState(field, "a| " + kBob + " c");
  field.Drag(3);
  // Character 1 is where the anchor stands, so this step leaves the selection as the first drag
  // made it and does not collapse it.
  field.Drag(1);
  EXPECT_EQ(State(field), "a^ " + kBob + "| c");
}

TEST_F(InputFieldTest, AutoScrollStepsMoveLikeShiftArrows) {
  WithMentions();
  SetState(field, "a |" + kBob + " c");
  // One step takes the whole mention, as Shift+Right does, so automatic scrolling cannot leave the
  // caret inside the mark-up.
  field.AutoScrollStep(KeyCode::RightArrow);
  EXPECT_EQ(State(field), "a ^" + kBob + "| c");
  EXPECT_FLOAT_EQ(field.AutoScrollInterval(), 0.05f);
  // The line type sets the pace: a step every 0.05 s in a single line, and every 0.1 s when there
  // are several.
  field.SetLineType(LineType::MultiLineSubmit);
  EXPECT_FLOAT_EQ(field.AutoScrollInterval(), 0.1f);
}

TEST_F(InputFieldTest, CaretPositionIsTheVisibleIndexOfTheFocus) {
  WithMentions();
  SetState(field, "a " + kBob + "| c");
  // Five visible characters stand before the caret, "a " and the name, against 35 raw ones
  // including the mark-up.
  EXPECT_EQ(field.caretPosition(), 5);
  EXPECT_EQ(field.stringPosition(), 35);
  field.SetCaretPosition(1);
  EXPECT_EQ(State(field), "a| " + kBob + " c");
  // A position past the end is clamped to the raw length of 37.
  field.SetStringPosition(500);
  EXPECT_EQ(field.stringPosition(), 37);
}

}  // namespace
}  // namespace uitest

namespace uitest {
namespace {

// The rich-text label's table for "ab\nc" (glyphs 5 wide), without the closing space.
platform::TextInfo LabelTable() {
  platform::TextInfo info;
  const char32_t chars[] = {U'a', U'b', U'\n', U'c'};
  for (int32_t i = 0; i < 4; ++i) {
    platform::CharacterInfo c;
    c.character = chars[i], c.index = i, c.stringLength = 1, c.isVisible = chars[i] != U'\n';
    // The line break at index 2 still belongs to the first line, although it is not visible.
    c.lineNumber = i < 3 ? 0 : 1;
    // The origins are 0, 5 and 10 on the first line, and 0 again for the single letter of the
    // second.
    c.origin = static_cast<float>(i < 3 ? i * 5 : 0), c.xAdvance = c.origin + 5;
    info.characterInfo.push_back(c);
  }
  platform::LineInfo first, second;
  first.firstCharacterIndex = 0, first.lastCharacterIndex = 2;
  second.firstCharacterIndex = 3, second.lastCharacterIndex = 3;
  info.lineInfo = {first, second};
  info.rawLength = 4;
  return info;
}

TEST_F(InputFieldTest, TheLabelsTableDrivesTheCaret) {
  const InputFieldLayout layout = LayoutFromTextInfo(LabelTable());
  // The conversion adds the closing character the table lacks, giving 4 + 1. It takes index 4,
  // stands where the last letter's advance ends (0 + 5), and the last line is extended to include
  // it.
  ASSERT_EQ(layout.characterCount(), 5);
  EXPECT_EQ(layout.characterInfo[4].index, 4);
  EXPECT_EQ(layout.characterInfo[4].lineNumber, 1);
  EXPECT_FLOAT_EQ(layout.characterInfo[4].left, 5);
  EXPECT_EQ(layout.lineInfo[1].lastCharacterIndex, 4);

  field.SetLineType(LineType::MultiLineNewline);
  // The provider ignores the text it is handed and returns the fixed table, so the field's text
  // has to stay "ab\nc" for indices and layout to agree.
  field.SetLayoutProvider([](std::u16string_view, bool) { return LayoutFromTextInfo(LabelTable()); });
  SetState(field, "ab\nc|");
  // The caret after c stands at column 1 and x 5, which on the first line is the place between a
  // and b. Down from that line's end goes past the shorter second line and stops at the end of the
  // text.
  Press(field, "{Up}");
  EXPECT_EQ(State(field), "a|b\nc");
  Press(field, "{End}{Down}");
  EXPECT_EQ(State(field), "ab\nc|");
}

// One line of characters ten units wide at the given lefts, the last the zero-width closing one.
InputFieldLayout DrawnLine(const std::u32string& text, const std::vector<float>& lefts) {
  // Needs a text with at least the closing character and one left edge for each character; the
  // loop reads both by the same index.
  InputFieldLayout layout;
  for (size_t i = 0; i < text.size(); ++i) {
    InputFieldCharacter c;
    c.index = static_cast<int32_t>(i), c.character = text[i];
    c.left = lefts[i], c.right = i + 1 == text.size() ? lefts[i] : lefts[i] + 10;
    layout.characterInfo.push_back(c);
  }
  layout.lineInfo.push_back({0, static_cast<int32_t>(text.size()) - 1, 0, -1});
  // Runs after characters and lines are filled in, because it works on the finished layout; the
  // caret checks below read its result.
  ResolveCaretDirections(layout);
  return layout;
}

// "ab <shalom> 12" as a left-to-right line draws it: "ab " then the right-to-left run
// "<shalom> 12" shown as "12 <shalom reversed>", then the closing character.
InputFieldLayout MixedLine() {
  // Indices 3 to 6 are the letters, drawn from 90 down to 60, and 7 is the space at 50. The digits
  // 8 and 9 run left to right inside it at 30 and 40, and the closing character stands at 100.
  return DrawnLine(U"ab \u05E9\u05DC\u05D5\u05DD 12\u200B", {0, 10, 20, 90, 80, 70, 60, 50, 30, 40, 100});
}

TEST(CaretDirectionTest, ACaretInsideARightToLeftRunStandsAtTheRightEdgeOfTheLetterItPrecedes) {
  const InputFieldLayout layout = MixedLine();
  ASSERT_TRUE(layout.mixedDirections);
  // Left to right before "ab " and the digits, right to left before the Hebrew letters and
  // the space inside the run, the line's right end at the end of the text.
  const float expected[] = {0, 10, 20, 100, 90, 80, 70, 60, 30, 40, 100};
  // Index 3 precedes a letter drawn from 90 to 100, so its caret is at 100. Index 8 precedes a
  // digit and takes its left edge, 30. Index 10, the end of the text, is at 100 too.
  for (int32_t i = 0; i < layout.characterCount(); ++i) EXPECT_EQ(CaretX(layout, i), expected[i]) << "index " << i;
}

TEST(CaretDirectionTest, AClickPicksTheIndexWhoseCaretStandsNearest) {
  const InputFieldLayout layout = MixedLine();
  // The nearest caret wins, not the letter under the pointer: 86 is 4 from the caret at 90 and 6
  // from the one at 80, so it gives index 4, while 83 gives 5. Indices 3 and 10 share x 100; 97
  // resolves to the first and 120, beyond the line, to the last.
  const struct {
    float x;
    int32_t index;
  } cases[] = {
      {-5, 0},  {3, 0},   {17, 2},  {24, 2},  // left to right as before
      {97, 3},  {92, 4},  {86, 4},  {83, 5},  {66, 6},  {62, 7},  // inside the Hebrew word
      {33, 8},  {44, 9},  {47, 9},  {120, 10},                     // the digits, beyond the line
  };
  for (const auto& c : cases) EXPECT_EQ(NearestCaretIndex(layout, 0, c.x), c.index) << "x " << c.x;
}

TEST(CaretDirectionTest, LeftToRightTextKeepsEveryCaretAtItsLetterLeftEdge) {
  InputFieldLayout layout = BuildPlainLayout(u"abc\ndef", false);
  ResolveCaretDirections(layout);
  EXPECT_FALSE(layout.mixedDirections);
  // Covers the line break and the closing character as well as the letters on both lines.
  for (int32_t i = 0; i < layout.characterCount(); ++i)
    EXPECT_EQ(CaretX(layout, i), layout.characterInfo[static_cast<size_t>(i)].left) << i;
}

TEST(CaretDirectionTest, TheEndOfARightToLeftParagraphStandsAtItsLineLeftEnd) {
  // "<alef><bet>" in a right-to-left paragraph: bet drawn left of alef, the end at the left.
  const InputFieldLayout layout = DrawnLine(U"\u05D0\u05D1\u200B", {10, 0, 20});
  EXPECT_EQ(CaretX(layout, 0), 20);
  EXPECT_EQ(CaretX(layout, 1), 10);
  // The closing character was placed at 20, yet the caret is expected at 0: in a right-to-left
  // paragraph the text ends at the left, so its own left edge is not used.
  EXPECT_EQ(CaretX(layout, 2), 0);
  EXPECT_EQ(NearestCaretIndex(layout, 0, 2), 2);
  // 18 is 2 away from the caret at 20 and 8 from the one at 10, so a press near the right end
  // gives the start of the text.
  EXPECT_EQ(NearestCaretIndex(layout, 0, 18), 0);
}

}  // namespace
}  // namespace uitest
