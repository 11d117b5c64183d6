// The mention typing bed's text rules: "@n " becomes player n's mention for 1 to 15 and nothing
// else, a mention that was partly deleted goes entirely, and mention mark-up typed by hand that
// matches no recorded mention is stripped. The role card bed redraws its card only when its
// role changes to a role; the typewriter bed writes its lines on its own object's tombstone at
// their times.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "client/tools/devscenes/TextTestBeds.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "rules/roles/RoleExtensions.h"
#include "tests/support/EngineScope.h"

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

TEST(RoleCardBed, RedrawsTheCardOnlyWhenItsRoleChangesToARole) {
  testsupport::EngineScope scope;
  std::vector<std::string> calls;
  RoleCardTest* bed = platform::GameObject::Create("Bed").AddComponent<RoleCardTest>();
  bed->rolecardPanel.SetRole = [&](Role role) { calls.push_back("face " + std::string(RoleName(role))); };
  bed->roleCardPanelBackground.SetRoleAndFaction = [&](Role role, FactionType faction) {
    calls.push_back("background " + std::string(RoleName(role)) + " " + std::string(FactionTypeName(faction)));
  };
  bed->role = Role::INVESTIGATOR;
  scope.engine.Step(3);
  EXPECT_EQ(calls, std::vector<std::string>{}) << "the role it starts with is the card's own";
  EXPECT_EQ(bed->lastRole, Role::INVESTIGATOR);

  const struct {
    Role set;
    std::vector<std::string> expected;
  } steps[] = {
      {Role::VIGILANTE,
       {"face VIGILANTE", "background VIGILANTE " + std::string(FactionTypeName(RoleExtensions::GetFaction(Role::VIGILANTE)))}},
      {Role::VIGILANTE, {}},
      {Role::NONE, {}},
      {Role::INVESTIGATOR,
       {"face INVESTIGATOR",
        "background INVESTIGATOR " + std::string(FactionTypeName(RoleExtensions::GetFaction(Role::INVESTIGATOR)))}},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(RoleName(step.set));
    calls.clear();
    bed->role = step.set;
    scope.engine.Step(2);
    EXPECT_EQ(calls, step.expected);
  }
  // A bed whose card was never built just notes the role.
  bed->rolecardPanel = {};
  bed->roleCardPanelBackground = {};
  bed->role = Role::SHERIFF;
  scope.engine.Step();
  EXPECT_EQ(bed->lastRole, Role::SHERIFF);
}

// Stands in for the tombstone: keeps what it is told.
class RecordingTombstone final : public TypewriterTextPlayerBase {
 public:
  explicit RecordingTombstone(std::vector<std::pair<double, std::string>>& told) : told_(told) {}
  void Clear() override { told_.push_back({platform::Time::time(), "clear"}); }
  void AddLine(const std::string& line) override { told_.push_back({platform::Time::time(), line}); }

 private:
  std::vector<std::pair<double, std::string>>& told_;
};

TEST(WhoDiedTypewriterBed, ClearsTheTombstoneThenWritesItsLinesAtTheirTimes) {
  testsupport::EngineScope scope;
  std::vector<std::pair<double, std::string>> told;
  platform::GameObject& stone = platform::GameObject::Create("Tombstone");
  stone.AddComponent<RecordingTombstone>(told);
  told.clear();  // the typewriter clears itself on being enabled
  stone.AddComponent<Tests::WhoDiedTypewriterTest>();
  scope.engine.RunFor(3);
  ASSERT_EQ(told.size(), 4u);
  const double start = told[0].first;
  EXPECT_EQ(told[0].second, "clear");
  EXPECT_LT(start, 0.05) << "at the end of the first frame";
  EXPECT_EQ(told[1].second, "Hi! how are you?");
  EXPECT_EQ(told[2].second, "?????");
  EXPECT_NEAR(told[1].first - start, 0.1, 0.02);
  EXPECT_EQ(told[2].first, told[1].first) << "the two lines together";
  EXPECT_EQ(told[3].second, "Another Line!!!!");
  EXPECT_NEAR(told[3].first - told[1].first, 2, 0.02);

  // Without a tombstone on its object the bed says so and writes nothing.
  testsupport::PlatformLogCapture logs;
  platform::GameObject::Create("Bare").AddComponent<Tests::WhoDiedTypewriterTest>();
  scope.engine.RunFor(3);
  EXPECT_TRUE(testsupport::HasLine(logs, "WhoDiedTypewriterTest: there is no tombstone to write on."));
  EXPECT_EQ(told.size(), 4u);
}

}  // namespace
