/*
 * Checks the order and selection of the game guide's entries, and the rules of the hot-key rows,
 * as plain data without a screen. BuildEntries takes the faction lookup and the keywords as
 * arguments, so the tests supply small tables of their own, and Visible and Select then work on
 * the list it returned. The hot-key tests hand a table to RowOrder and drive PressedKey with a
 * scripted input source. That source moves on with each Sample call, so the number and place of
 * these calls decide what counts as held and what as just pressed.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "client/home/settings/GameGuideRules.h"
#include "client/home/settings/HotKeyRules.h"
#include "platform/input/InputSource.h"

namespace {

using Category = GameGuideCategory;

// A small faction table: a few town roles whose names sort differently from their numbers, two
// coven roles, and everything else neutral.
FactionType Faction(Role role) {
  // The horsemen fall under the default here as well, so their place at the end of the list cannot
  // come from this table.
  switch (role) {
    case Role::SEER:
    case Role::CLERIC:
    case Role::MAYOR:
      return FactionType::ZERA;
    case Role::COVENLEADER:
    case Role::HEXMASTER:
      return FactionType::COVEN;
    default:
      return FactionType::NONE;
  }
}

// Headers carry the category of their section too, so they must be filtered out by isCategory and
// not by category alone.
std::vector<Role> Roles(const std::vector<GameGuideRules::Entry>& entries) {
  std::vector<Role> roles;
  for (const auto& e : entries)
    if (e.category == Category::ROLES && !e.isCategory) roles.push_back(e.role);
  return roles;
}

TEST(GameGuideList, IntroThenTownByNameThenCovenAndOthersByNumberThenHorsemenThenKeywords) {
  // The mixed case matters: in plain byte order "KEYWORD_zeal" would come before "keyword_bane",
  // because capitals sort first. The ids 1 to 3 follow another order than the expected one too.
  std::vector<KeywordInfo> keywords = {{"", 1, "KEYWORD_zeal", "TIP_1"}, {"", 2, "KEYWORD_Alibi", "TIP_2"}, {"", 3, "keyword_bane", "TIP_3"}};
  const auto entries = GameGuideRules::BuildEntries(Faction, keywords);
  ASSERT_GE(entries.size(), 11u);
  EXPECT_TRUE(entries[0].isCategory);
  EXPECT_EQ(entries[0].labelKey, "GUI_SETTINGS_GAME_GUIDE_INTRO");
  EXPECT_EQ(entries[1].labelKey, "GUI_SETTINGS_GAME_GUIDE_INTRO_HOW_TO");
  EXPECT_FALSE(entries[1].isIntro);
  EXPECT_EQ(entries[2].titleKey, "GUI_SETTINGS_GAME_GUIDE_NEW_PLAYERS");
  EXPECT_EQ(entries[2].contentKey, "GUI_TUTORIAL_TIP_0");
  EXPECT_EQ(entries[10].contentKey, "GUI_SETTINGS_GAME_GUIDE_TOME_TEXT");
  EXPECT_TRUE(entries[11].isCategory);
  EXPECT_EQ(entries[11].category, Category::ROLES);

  const std::vector<Role> roles = Roles(entries);
  // Three town roles, two coven roles and four horsemen make nine. With fewer, the slices below
  // would overlap or run out of the vector.
  ASSERT_GE(roles.size(), 9u);
  // Town by name, not by number (SEER 16, CLERIC 4, MAYOR 11).
  EXPECT_EQ((std::vector<Role>(roles.begin(), roles.begin() + 3)), (std::vector<Role>{Role::CLERIC, Role::MAYOR, Role::SEER}));
  // Coven in number order, right after the town.
  const std::vector<Role> coven(roles.begin() + 3, roles.begin() + 5);
  EXPECT_TRUE(std::is_sorted(coven.begin(), coven.end()));
  EXPECT_EQ(Faction(coven[0]), FactionType::COVEN);
  EXPECT_EQ(Faction(coven[1]), FactionType::COVEN);
  const std::vector<Role> others(roles.begin() + 5, roles.end() - 4);
  EXPECT_TRUE(std::is_sorted(others.begin(), others.end()));
  EXPECT_EQ((std::vector<Role>(roles.end() - 4, roles.end())), (std::vector<Role>{Role::FAMINE, Role::WAR, Role::PESTILENCE, Role::DEATH}));
  // Index 11 is the header of the roles, so 12 is the first role, the cleric, whose number 4 ends
  // the label key.
  EXPECT_EQ(entries[12].labelKey, "GUI_ROLENAME_4");

  // Keywords by key, case ignored.
  std::vector<std::string> keys;
  for (const auto& e : entries)
    if (e.category == Category::KEYWORDS && !e.isCategory) keys.push_back(e.keyword.KeywordKey);
  EXPECT_EQ(keys, (std::vector<std::string>{"KEYWORD_Alibi", "keyword_bane", "KEYWORD_zeal"}));
}

TEST(GameGuideList, ChoosingACategoryKeepsEveryHeaderAndPointsAtItsFirstEntry) {
  // One keyword is enough to give that category an entry behind its header for Select to point at.
  const auto entries = GameGuideRules::BuildEntries(Faction, {{"", 1, "K", "T"}});
  for (Category category : {Category::INTRO, Category::ROLES, Category::KEYWORDS}) {
    const std::vector<bool> visible = GameGuideRules::Visible(entries, category);
    for (size_t i = 0; i < entries.size(); ++i)
      EXPECT_EQ(visible[i], entries[i].isCategory || entries[i].category == category) << i;
    const auto selection = GameGuideRules::Select(entries, category);
    // Asserted because header is used as an index right after.
    ASSERT_GE(selection.header, 0);
    EXPECT_TRUE(entries[selection.header].isCategory);
    EXPECT_EQ(entries[selection.header].category, category);
    EXPECT_EQ(selection.first, selection.header + 1);
  }
  EXPECT_EQ(GameGuideRules::HowToText("Watch %link% now", "the video"), "Watch <u><color=#FFBE00>the video</color></u> now");
}

TEST(HotKeyRows, ConfigurableFirstThenFixedWithoutStaffOrSlash) {
  using T = InputService::HotKeyType;
  // The third value marks a configurable key; chat and notes have it and move to the front. Within
  // each part the rows keep the table's order and are not sorted by key code: CLOSE with 27 stays
  // before RETURN with 13.
  const std::vector<InputService::HotKey> table = {
      {T::CLOSE, 27, false}, {T::SLASH, 47, false}, {T::CHAT, 99, true}, {T::ADMIN, 96, false}, {T::NOTES, 110, true}, {T::RETURN, 13, false}};
  EXPECT_EQ(HotKeyRules::RowOrder(table), (std::vector<T>{T::CHAT, T::NOTES, T::CLOSE, T::RETURN}));
  struct Case {
    T type;
    const char* name;
  };
  for (const Case& c : std::vector<Case>{{T::LAST_WILL, "Last Will"}, {T::KEYBOARD_UP, "Keyboard Up"}, {T::CHAT, "Chat"}, {T::ROLE_CARD, "Role Card"}})
    EXPECT_EQ(HotKeyRules::RowName(c.type), c.name);
}

TEST(HotKeyRows, AnArmedRowTakesTheLowestHeldKeyOnlyWhenAKeyWentDown) {
  using platform::input::KeyCode;
  platform::input::ScriptedInputSource input;
  EXPECT_EQ(HotKeyRules::PressedKey(input), std::nullopt);
  // Z going down while A is held tries A, the lower code of the two.
  input.Press(KeyCode::A);
  // The first sample sees A go down, the second sees it merely held, which is the state the next
  // check needs.
  input.Sample();
  input.Sample();
  EXPECT_EQ(HotKeyRules::PressedKey(input), std::nullopt) << "held, nothing went down";
  input.Press(KeyCode::Z);
  input.Sample();
  EXPECT_EQ(HotKeyRules::PressedKey(input), KeyCode::A);
  // A key that went down and up within the frame leaves the row armed.
  input.Release(KeyCode::A);
  input.Release(KeyCode::Z);
  input.Sample();
  input.Press(KeyCode::F2);
  input.Release(KeyCode::F2);
  // Press and release both fall before this one sample. F2 is no longer held when the rule looks,
  // so there is no key to take.
  input.Sample();
  EXPECT_EQ(HotKeyRules::PressedKey(input), std::nullopt);
}

}  // namespace
