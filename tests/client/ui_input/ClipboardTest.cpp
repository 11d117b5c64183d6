// Copy, cut and paste with and without a mention list, and InsertText with its spacing.

#include <gtest/gtest.h>

#include "client/ui/FWK_Clipboard.h"
#include "tests/client/ui_input/InputFieldFixture.h"

namespace uitest {
namespace {

// Drives the field with scripted keys and compares its text, caret and clipboard with written-out
// states, where | is the caret and ^ the other end of the selection. The field and the tests share
// one fake clipboard, so a test fills it before a paste and reads it after a copy. With a mention
// list installed, copying turns visible names into codes such as [[@1]] and pasting turns them
// back. Without one, text travels as it stands. Refused tags show up as a played sound in the
// first setup and as a counted error in the second.
TEST_F(InputFieldTest, CopyAndCutGiveMentionsAsTheirCodes) {
  WithMentions();
  SetState(field, "a ^" + kBob + " x|");
  Press(field, "{Ctrl+C}");
  EXPECT_EQ(clipboard.contents, "[[@1]] x");
  EXPECT_EQ(field.text(), "a " + kBob + " x");

  clipboard.contents.clear();
  SetState(field, "a ^" + kBob + "|");
  Press(field, "{Ctrl+X}");
  EXPECT_EQ(clipboard.contents, "[[@1]]");
  // Cutting is the standard removal: the visible name goes, its empty mark-up stays.
  EXPECT_EQ(State(field), "a " + kOpen + "|" + kClose);
  EXPECT_EQ(lastValue, field.text());
}

TEST_F(InputFieldTest, CopyAndCutWithAMentionListOtherwise) {
  WithMentions();
  struct Case {
    const char* name;
    std::string state, keys, clipboard, after;
  };
  // Mark-up alone separates the two keys: copying "x ^<b>|y" has nothing to write and changes
  // nothing, while cutting it also writes nothing but still deletes the selection, giving "x |y".
  const Case cases[] = {
      {"plain selection", "x ^ab| y", "{Ctrl+C}", "ab", "x ^ab| y"},
      {"nothing selected", "x ab| y", "{Ctrl+C}", "kept", "x ab| y"},
      {"only mark-up: encodes to nothing", "x ^<b>|y", "{Ctrl+C}", "kept", "x ^<b>|y"},
      {"cut of plain text", "x ^ab| y", "{Ctrl+X}", "ab", "x | y"},
      {"cut of nothing", "x ab| y", "{Ctrl+X}", "kept", "x ab| y"},
      {"cut of mark-up alone still removes", "x ^<b>|y", "{Ctrl+X}", "kept", "x |y"},
  };
  for (const Case& c : cases) {
    // A marker value, so that a row expecting "kept" proves the clipboard was left alone and not
    // overwritten with an empty string.
    clipboard.contents = "kept";
    SetState(field, c.state);
    Press(field, c.keys);
    EXPECT_EQ(clipboard.contents, c.clipboard) << c.name;
    EXPECT_EQ(State(field), c.after) << c.name;
  }
}

TEST_F(InputFieldTest, APlainFieldCopiesTheSubstringAndNeverAPassword) {
  SetState(field, "a^bc|d");
  Press(field, "{Ctrl+C}");
  EXPECT_EQ(clipboard.contents, "bc");
  // The copy left "bc" selected, so the cut needs no new state.
  Press(field, "{Ctrl+X}");
  EXPECT_EQ(clipboard.contents, "bc");
  EXPECT_EQ(State(field), "a|d");

  field.SetContentType(InputFieldModel::ContentType::Password);
  SetState(field, "^secret|");
  // The clipboard still holds "bc" here, so the empty result shows that copying a password
  // overwrites it.
  Press(field, "{Ctrl+C}");
  EXPECT_EQ(clipboard.contents, "");
  // Refilled because the copy already emptied it; otherwise the cut's own clearing could not be
  // seen. The cut still deletes the text.
  clipboard.contents = "other";
  Press(field, "{Ctrl+X}");
  EXPECT_EQ(clipboard.contents, "");
  EXPECT_EQ(field.text(), "");
}

TEST_F(InputFieldTest, PasteAddsASpaceBeforeALetterAndDecodesMentions) {
  WithMentions();
  struct Case {
    const char* name;
    std::string state, clip, after;
  };
  // Only the character after the insertion decides the space: "hi" at "a|b" gives "ahi |b", with
  // the caret past the added space, and nothing is put between "a" and "hi". With a selection, the
  // character following it counts, here the z.
  const Case cases[] = {
      {"between two letters", "a|b", "hi", "ahi |b"},
      {"before a comma", "a|,b", "hi", "ahi|,b"},
      {"before a space", "a| b", "hi", "ahi| b"},
      {"text ending in a space", "a|b", "hi ", "ahi |b"},
      {"at the end", "a|", "hi", "ahi|"},
      {"over a selection", "^xy|z", "hi", "hi |z"},
      {"a code becomes the mention", "hi |", "[[@1]]", "hi " + kBob + "|"},
      {"a code before a word", "|there", "[[@2]]", kAnn + " |there"},
  };
  for (const Case& c : cases) {
    SetState(field, c.state);
    clipboard.contents = c.clip;
    Press(field, "{Ctrl+V}");
    EXPECT_EQ(State(field), c.after) << c.name;
  }
  // The rows share one sound record, so this covers every paste above.
  EXPECT_TRUE(env.sounds.played.empty());
}

TEST_F(InputFieldTest, PasteCopiedMentionRoundTrips) {
  WithMentions();
  SetState(field, "^" + kBob + "| said");
  // End drops the selection first; otherwise the paste would replace the copied name instead of
  // adding a second one.
  Press(field, "{Ctrl+C}{End}{Ctrl+V}");
  EXPECT_EQ(field.text(), kBob + " said" + kBob);
  // The pasted name must be registered as a mention of its own, not merely look like one.
  EXPECT_EQ(field.mentions.size(), 2u);
}

TEST_F(InputFieldTest, APasteOfTagsIsRefused) {
  WithMentions();
  // The second clip has no literal angle bracket, so the check has to recognise escaped tags too.
  for (const std::string clip : {"<b>bold</b>", "&lt;b&gt;", "<color=red>"}) {
    // Cleared each round, so each refusal must play the sound exactly once.
    env.sounds.played.clear();
    SetState(field, "ab|");
    clipboard.contents = clip;
    Press(field, "{Ctrl+V}");
    EXPECT_EQ(State(field), "ab|") << clip;
    EXPECT_EQ(env.sounds.played, std::vector<std::string>{"Audio/UI/Error.wav"}) << clip;
  }
  // An empty clipboard does nothing at all.
  env.sounds.played.clear();
  clipboard.contents.clear();
  Press(field, "{Ctrl+V}");
  EXPECT_EQ(State(field), "ab|");
  EXPECT_TRUE(env.sounds.played.empty());
}

TEST_F(InputFieldTest, APlainFieldRefusesTagsUnlessRichEditingIsOn) {
  SetState(field, "ab|");
  clipboard.contents = "<b>x</b>";
  Press(field, "{Ctrl+V}");
  EXPECT_EQ(field.text(), "ab");
  EXPECT_EQ(errorSounds, 1);
  EXPECT_TRUE(env.sounds.played.empty());

  field.isRichTextEditingAllowed = true;
  // The clipboard is unchanged since the refusal, so the flag alone makes the difference.
  Press(field, "{Ctrl+V}");
  EXPECT_EQ(field.text(), "ab<b>x</b>");

  // Plain text pastes as typed: no spacing, line breaks dropped in a single-line field.
  SetState(field, "a|b");
  clipboard.contents = "x\r\ny";
  Press(field, "{Ctrl+V}");
  EXPECT_EQ(State(field), "axy|b");
}

TEST_F(InputFieldTest, PasteIntoAMultiLineFieldKeepsOneBreakPerLine) {
  field.SetLineType(InputFieldModel::LineType::MultiLineNewline);
  SetState(field, "|");
  // Holds a CR LF pair, a lone CR and a lone LF; each becomes one \n, so three breaks stay three
  // and the last is kept.
  clipboard.contents = "one\r\ntwo\rthree\n";
  Press(field, "{Ctrl+V}");
  EXPECT_EQ(field.text(), "one\ntwo\nthree\n");
}

TEST_F(InputFieldTest, InsertTextSpacesTheCodeFromItsNeighbours) {
  WithMentions();
  struct Case {
    const char* name;
    std::string state, inserted, after;
  };
  // Unlike a paste, an insertion is also spaced from the character before it, and gets its
  // trailing space even when a space follows. No space is added at either end of the text, before
  // punctuation, or after inserted text that already ends in one.
  const Case cases[] = {
      // After a word and before a space: a space either side, so two follow the mention.
      {"after a word, before a space", "word| next", "[[@1]]", "word " + kBob + " | next"},
      {"empty box", "|", "[[@1]]", kBob + "|"},
      {"after a space", "hi |", "[[@2]]", "hi " + kAnn + "|"},
      {"before punctuation", "hi|!", "[[@1]]", "hi " + kBob + "|!"},
      {"ending in a space", "a|b", "x ", "a x |b"},
      {"over a selection", "a ^xyz| b", "[[@1]]", "a " + kBob + " | b"},
      {"plain text", "a|", "text", "a text|"},
  };
  for (const Case& c : cases) {
    SetState(field, c.state);
    field.InsertText(c.inserted);
    EXPECT_EQ(State(field), c.after) << c.name;
  }
}

TEST_F(InputFieldTest, InsertTextRefusesTags) {
  WithMentions();
  SetState(field, "ab|");
  field.InsertText("<b>x</b>");
  EXPECT_EQ(State(field), "ab|");
  EXPECT_EQ(env.sounds.played, std::vector<std::string>{"Audio/UI/Error.wav"});
}

TEST(FWK_Clipboard, ReadsAndWritesTheCurrentClipboard) {
  platform::FakeClipboard fake;
  platform::SetCurrentClipboard(&fake);
  FWK_Clipboard::SetClipboard("copied");
  EXPECT_EQ(fake.contents, "copied");
  // Changed behind the wrapper's back: a value remembered from SetClipboard would still read
  // "copied".
  fake.contents = "from elsewhere";
  EXPECT_EQ(FWK_Clipboard::Clipboard(), "from elsewhere");
  // The fake is a local, so it must be unregistered before it goes out of scope.
  platform::SetCurrentClipboard(nullptr);
}

}  // namespace
}  // namespace uitest
