// The mention typing bed's text rules: "@n " becomes player n's mention for 1 to 15 and nothing
// else, a mention that was partly deleted goes entirely, and mention mark-up typed by hand that
// matches no recorded mention is stripped.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/tools/devscenes/TextTestBeds.h"

namespace {

const std::string kThree = "<style=Mention>3.<sprite=\"Cast\" name=\"Skin1\">Player 3</style>";

TEST(AtTypingRules, OnlyOneOrTwoDigitsOfASeatBeforeASpaceExpand) {
  const struct {
    const char* typed;
    std::string expected;
  } cases[] = {
      {"hi @3 there", "hi " + kThree + " there"},
      {"@3 @3 ", kThree + " " + kThree + " "},
      {"@16 x", "@16 x"},
      {"@0 x", "@0 x"},
      {"@ab x", "@ab x"},
      {"@123 x", "@123 x"},
      {"@3", "@3"},  // no space yet: still being typed
      {"@-1 x", "@-1 x"},
  };
  for (const auto& c : cases) {
    std::string text = c.typed;
    std::vector<MentionInfo> mentions;
    const bool replaced = AtTypingTest::ExpandMentions(text, mentions);
    EXPECT_EQ(text, c.expected) << c.typed;
    EXPECT_EQ(replaced, text != c.typed) << c.typed;
    for (const MentionInfo& m : mentions) EXPECT_EQ(m.encodedText, "[[@3]]") << c.typed;
  }
}

TEST(AtTypingRules, APartlyDeletedOrHandTypedMentionGoesEntirely) {
  std::string text = "hi @3 there";
  std::vector<MentionInfo> mentions;
  AtTypingTest::ExpandMentions(text, mentions);
  ASSERT_EQ(mentions.size(), 1u);
  std::string kept = text;
  EXPECT_FALSE(AtTypingTest::ValidateMentions(kept, mentions)) << "a whole recorded mention stays";
  EXPECT_EQ(kept, text);

  // A backspace into the closing tag: the mention is no longer whole, and is cut.
  std::string cut = "hi " + kThree.substr(0, kThree.size() - 1);
  EXPECT_TRUE(AtTypingTest::ValidateMentions(cut, mentions));
  EXPECT_EQ(cut, "hi ");
  EXPECT_TRUE(mentions.empty()) << "its record goes with it";

  std::string forged = "a <style=Mention>boss</style> b";
  EXPECT_TRUE(AtTypingTest::ValidateMentions(forged, mentions));
  EXPECT_EQ(forged, "a  b");
}

}  // namespace
