// The text rules of the chat box, without a window: the "/w" intro, the first link of a
// rendered text, the length a reader sees and the cut to a limit.

#include <gtest/gtest.h>

#include <string>

#include "client/chat/ChatInputRules.h"

namespace {

TEST(ChatInputRules, TheWhisperIntroParse) {
  struct Case {
    const char* text;
    char32_t ch;
    const char* linkId;
    bool ok;
    int32_t pos;
  };
  const Case cases[] = {
      {"/w 4", U' ', "", true, 3},
      {"/W 12", U' ', "", true, 11},
      {"/whisper 12", U' ', "", true, 11},
      {"/w 4", U'x', "", false, -1},             // only a typed space ends the intro
      {"/w ab", U' ', "", false, -1},
      {"/w", U' ', "", false, -1},
      {"/w ", U' ', "", false, -1},
      {"/wa4", U' ', "", false, -1},
      {"/w 4 hi", U' ', "", false, -1},           // the rest must be the number alone
      {"/w <style=Mention><link=\"2\">Bo</link></style>", U' ', "2", true, 2},
      {"/w <style=Mention><link=\"r9\">Jailor</link></style>", U' ', "r9", false, -1},
      {"/w <style=Mention><link=\"16\">X</link></style>", U' ', "16", false, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    int32_t pos = 99;
    EXPECT_EQ(ChatInputRules::ParseSlashWhisper(c.text, c.ch, c.linkId, pos), c.ok);
    EXPECT_EQ(pos, c.pos);
  }
  EXPECT_EQ(ChatInputRules::FirstLinkId("a <link=\"7\">x</link> <link=\"8\">"), "7");
  EXPECT_EQ(ChatInputRules::FirstLinkId("none"), "");
}

TEST(ChatInputRules, ACutNeverSplitsACharacter) {
  EXPECT_EQ(ChatInputRules::CutToLength("h\xC3\xA9llo", 2), "h\xC3\xA9");
  EXPECT_EQ(ChatInputRules::CutToLength("a\xF0\x9F\x98\x80", 2), "a");  // never half a pair
}

TEST(ChatInputRules, TheVisibleLengthCountsWhatAReaderSees) {
  struct Case {
    const char* text;
    size_t length;
  };
  const Case cases[] = {
      {"", 0},
      {"<b>hi</b>", 2},
      {"<style=Mention><link=\"1\">Bo</link></style> x", 4},
      {"a < b", 5},                    // a bracket that closes no tag is text
      {"\xC3\xA9t\xC3\xA9", 3},          // one unit for a letter of the basic plane
      {"<i>\xF0\x9F\x98\x80</i>", 2},  // two for a character beyond it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ChatInputRules::VisibleLength(c.text), c.length);
  }
}

}  // namespace
