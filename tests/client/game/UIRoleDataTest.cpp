// The role display table: reading it, the lookup rules by kind of user, the horseman mapping,
// the shipped table's coverage, and the routing of role clicks.

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>

#include "client/game/GameInterfaceService.h"
#include "client/game/UIRoleData.h"
#include "client/shell/HomeLocalizationService.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "rules/roles/RoleExtensions.h"
#include "tests/support/EngineScope.h"
#include "tests/support/ShippedContent.h"
#include "tests/support/TestEnv.h"

namespace {

// Checks the role display table and the routing of role clicks. A small hand-built table pins
// which list each lookup searches and in what order, while the shipped JSON file is read from the
// content folder to check that the roles, buckets, modifiers and horsemen have entries and that
// ability verbs have captions. The routing tests turn a link click into a click record, ask each
// listener's predicate whether it takes such a record, and finally send records through the hub,
// which fills in the previous role. Most expectations are rows of a table, so a new rule usually
// means a new row.
UIRoleDataInstance Entry(Role role, std::string icon) {
  UIRoleDataInstance entry;
  entry.role = role;
  entry.roleIcon = std::move(icon);
  return entry;
}

// Every entry carries a different icon, so the icon alone tells which list and which position a
// lookup used. JAILOR stands twice to show that the first entry wins, and RANDOM_ZERA also sits in
// the role list as a decoy that bucket lookups must pass over.
struct Table {
  UIRoleData data;
  Table() {
    data.roleDataList = {Entry(Role::JAILOR, "first jailor"), Entry(Role::JAILOR, "second jailor"),
                         Entry(Role::BAKER, "baker"), Entry(Role::RANDOM_ZERA, "bucket in the role list")};
    data.horsemenRoleDataList = {Entry(Role::BAKER, "famine"), Entry(Role::BERSERKER, "war")};
    data.roleBucketDataList = {Entry(Role::RANDOM_ZERA, "random zera")};
    data.hostOptionsDataList = {Entry(Role::VIP, "vip")};
  }
};

// Turns a failed lookup into a printable value, so hits and misses compare in the same way and a
// null entry is never dereferenced.
std::string Icon(const UIRoleDataInstance* entry) { return entry ? entry->roleIcon : "<none>"; }

// A file of the shipped content, whole; empty when it cannot be read.
std::string ShippedText(const char* path) {
  std::ifstream file(testsupport::ShippedContentRoot() / path);
  std::stringstream text;
  // Inserting the buffer of a file that did not open adds no characters and only sets the stream's
  // fail state, so str() still returns an empty string.
  text << file.rdbuf();
  return text.str();
}

std::optional<UIRoleData> ShippedTable() {
  // The last argument turns parse exceptions off. A missing or malformed file therefore reaches
  // FromJson as a discarded value, and the calling test fails on its own assertion with the file's
  // name.
  return UIRoleData::FromJson(nlohmann::json::parse(ShippedText("UIRoleData.json"), nullptr, false));
}

TEST(UIRoleDataTest, EachUserSearchesItsListsAndTheFirstEntryWins) {
  const Table t;
  // The cases below hold raw entry pointers that are read again in the loop, so the table has to
  // stay alive and unchanged until the loop ends.
  const UIRoleData& d = t.data;
  struct Case {
    const char* user;
    const UIRoleDataInstance* found;
    std::string icon;
  } cases[] = {
      {"deck: resolved role", d.FindDeckEntry(Role::JAILOR), "first jailor"},
      {"deck: bucket from its own list", d.FindDeckEntry(Role::RANDOM_ZERA), "random zera"},
      {"deck: modifier card", d.FindDeckEntry(Role::VIP), "vip"},
      {"deck: bucket without entry", d.FindDeckEntry(Role::RANDOM_COVEN), "<none>"},
      {"card: resolved role", d.FindForCard(Role::JAILOR), "first jailor"},
      {"card: modifier through the second list", d.FindForCard(Role::VIP), "vip"},
      {"card: missing", d.FindForCard(Role::SHERIFF), "<none>"},
      {"menu: bucket never from the role list", d.FindForRoleMenu(Role::RANDOM_ZERA), "random zera"},
      {"menu: modifier", d.FindForRoleMenu(Role::VIP), "vip"},
      {"menu: unknown", d.FindForRoleMenu(Role::UNKNOWN), "<none>"},
      {"local role", d.FindLocalRole(Role::BAKER, false), "baker"},
      {"local horseman by base", d.FindLocalRole(Role::BAKER, true), "famine"},
      {"local horseman by horseman", d.FindLocalRole(Role::WAR, true), "war"},
      {"local horseman without entry", d.FindLocalRole(Role::DEATH, true), "<none>"},
      {"icon", d.FindIcon(Role::JAILOR), "first jailor"},
      {"icon: modifier is not a role", d.FindIcon(Role::VIP), "<none>"},
  };
  for (const Case& c : cases) EXPECT_EQ(Icon(c.found), c.icon) << c.user;
}

TEST(UIRoleDataTest, HorsemenMapToTheirBaseRolesAndBack) {
  const std::pair<Role, Role> pairs[] = {{Role::FAMINE, Role::BAKER},
                                         {Role::WAR, Role::BERSERKER},
                                         {Role::PESTILENCE, Role::PLAGUEBEARER},
                                         {Role::DEATH, Role::SOULCOLLECTOR}};
  // Each mapping must also leave its own result alone: HorsemanToBase(WAR) gives BERSERKER, and
  // HorsemanToBase(BERSERKER) gives BERSERKER again. Callers can thus convert without knowing
  // which form they hold.
  for (const auto& [horseman, base] : pairs) {
    EXPECT_EQ(UIRoleData::HorsemanToBase(horseman), base);
    EXPECT_EQ(UIRoleData::BaseToHorseman(base), horseman);
    EXPECT_EQ(UIRoleData::HorsemanToBase(base), base);
    EXPECT_EQ(UIRoleData::BaseToHorseman(horseman), horseman);
  }
  // Roles outside the four pairs pass through both mappings unchanged, including NONE and UNKNOWN.
  for (Role other : {Role::NONE, Role::JAILOR, Role::STONED, Role::UNKNOWN}) {
    EXPECT_EQ(UIRoleData::HorsemanToBase(other), other);
    EXPECT_EQ(UIRoleData::BaseToHorseman(other), other);
  }
  // Pins the numeric values and not just the names, so reordering either enum fails here.
  EXPECT_EQ(static_cast<int32_t>(AttackType::ASTRAL), 4);
  EXPECT_EQ(static_cast<int32_t>(DefenseType::INVINCIBLE), 3);
}

TEST(UIRoleDataTest, TheTableReadsWholeOrNotAtAll) {
  const nlohmann::json good = nlohmann::json::parse(R"({
    "generalData": {"role": 0, "abilityVerb": "GUI_VOTE", "abilityIcon": "vote", "abilityIcon2": "necro",
                    "attackIcon": "atk"},
    "roleDataList": [{"role": 9, "roleIcon": "jailor", "roleColor": [1, 0.5, 0, 1], "hasDeathNote": true,
                      "abilityIcon2": null}],
    "hostOptionsDataList": []
  })");
  const auto table = UIRoleData::FromJson(good);
  // Stops the test on a failed read, because the lines below dereference the optional.
  ASSERT_TRUE(table);
  EXPECT_EQ(table->generalData.abilityIcon2, "necro");
  EXPECT_EQ(table->generalData.attackIcon, "atk");
  ASSERT_EQ(table->roleDataList.size(), 1u);
  // Exact comparison works because 0.5 has an exact float representation.
  EXPECT_EQ(table->roleDataList[0].roleColor, (UIRoleColor{1, 0.5f, 0, 1}));
  EXPECT_TRUE(table->roleDataList[0].hasDeathNote);
  EXPECT_EQ(table->roleDataList[0].abilityIcon2, "") << "an empty slot";
  // The JSON has no horsemen list at all: an absent list reads as empty and does not reject the
  // table.
  EXPECT_TRUE(table->horsemenRoleDataList.empty());

  testsupport::PlatformLogCapture log;
  // Each text breaks one thing: the root's type, a list's type, two role numbers that are not
  // accepted, a missing role, an icon that is a number, a colour with two components, and a role
  // given as a string. One bad entry rejects the whole table.
  for (const char* bad : {R"([])", R"({"roleDataList": {}})", R"({"roleDataList": [{"role": 57}]})",
                          R"({"roleDataList": [{"role": 300}]})", R"({"roleDataList": [{"roleIcon": "x"}]})",
                          R"({"roleDataList": [{"role": 9, "roleIcon": 4}]})",
                          R"({"roleBucketDataList": [{"role": 100, "roleColor": [1, 1]}]})",
                          R"({"generalData": {"role": "x"}})"}) {
    // The captured log keeps growing over the loop, so each text is measured against the count
    // just before it.
    const size_t before = log.lines.size();
    // All of these texts are valid JSON, so parse does not throw and the refusal comes from
    // FromJson itself.
    EXPECT_FALSE(UIRoleData::FromJson(nlohmann::json::parse(bad))) << bad;
    EXPECT_EQ(log.lines.size(), before + 1) << "one warning for " << bad;
  }
}

TEST(UIRoleDataTest, TheShippedTableCoversEveryKind) {
  const auto table = ShippedTable();
  ASSERT_TRUE(table) << "content/UIRoleData.json";
  // Starts at 1, so value 0 needs no entry; ROLE_COUNT itself is excluded.
  for (int32_t n = 1; n < static_cast<int32_t>(Role::ROLE_COUNT); ++n)
    EXPECT_NE(table->FindIcon(static_cast<Role>(n)), nullptr) << n;
  // Both bounds are included, which makes sixteen values here and ten in the next loop. They are
  // written as numbers, so values added beyond them are not covered until the bounds are raised.
  for (int32_t n = 100; n <= 115; ++n) EXPECT_NE(table->FindDeckEntry(static_cast<Role>(n)), nullptr) << n;
  for (int32_t n = 201; n <= 210; ++n) EXPECT_NE(table->FindForCard(static_cast<Role>(n)), nullptr) << n;
  // With the horseman flag set, the lookup also accepts an entry stored under the base role, as
  // WAR finds the BERSERKER entry in the small table above.
  for (Role horseman : {Role::FAMINE, Role::WAR, Role::PESTILENCE, Role::DEATH})
    EXPECT_NE(table->FindLocalRole(horseman, true), nullptr) << ToString(horseman);
  EXPECT_FALSE(table->generalData.abilityIcon.empty());
  EXPECT_FALSE(table->generalData.abilityIcon2.empty());
}

TEST(UIRoleDataTest, EveryAbilityButtonOfTheShippedTableHasItsCaption) {
  testsupport::EngineScope env;
  // The string table is loaded into the shared home services, so they are reset before the test
  // and again at its end to keep the captions out of other tests.
  Service::ResetForTests();
  auto& l10n = Service::Home().LocalizationService();
  ASSERT_TRUE(l10n.LoadStringTableText(ShippedText("XML/StringTable.en.xml")));
  const auto table = ShippedTable();
  ASSERT_TRUE(table) << "content/UIRoleData.json";
  size_t captions = 0;
  for (const auto* list : {&table->roleDataList, &table->horsemenRoleDataList})
    for (const UIRoleDataInstance& entry : *list)
      for (const std::string& key : {entry.abilityVerb, entry.abilityVerb2}) {
        // An entry without a verb has no caption to find, and it must not add to the count checked
        // at the end.
        if (key.empty()) continue;
        ++captions;
        // A result containing "en:" is taken as a key without a translation, so a real caption
        // with that text in it would fail too.
        EXPECT_EQ(l10n.GetLocalizedString(key).find("en:"), std::string::npos) << key;
      }
  // Keeps the loop from passing on an empty or nearly empty table. Verbs are counted per entry, so
  // a key shared by two roles counts twice.
  EXPECT_GT(captions, 50u);
  Service::ResetForTests();
}

TEST(RoleClickRoutingTest, LinkClicksCarryTheKeysAndTheMentionRule) {
  using RoleClickRouting::Keys;
  // The rows show that the mention rule pairs a shift key with a button: left shift makes a
  // mention with the left button but not with the right, while right shift does so with the right
  // and middle buttons. isShift is set in all of these cases, and control alone makes no mention.
  struct Case {
    PointerButton button;
    Keys keys;
    bool shift, control, mention;
  } cases[] = {
      {PointerButton::Left, {}, false, false, false},
      {PointerButton::Left, {.leftShift = true}, true, false, true},
      {PointerButton::Right, {.leftShift = true}, true, false, false},
      {PointerButton::Right, {.rightShift = true}, true, false, true},
      {PointerButton::Middle, {.rightShift = true}, true, false, true},
      {PointerButton::Left, {.rightControl = true}, false, true, false},
      {PointerButton::Right, {.rightShift = true, .leftControl = true}, true, true, true},
  };
  for (const Case& c : cases) {
    const RoleClickData click = RoleClickRouting::FromLink(Role::SHERIFF, c.button, c.keys);
    SCOPED_TRACE(static_cast<int>(c.button));
    EXPECT_EQ(click.role, Role::SHERIFF);
    EXPECT_EQ(click.isShift, c.shift);
    EXPECT_EQ(click.isControl, c.control);
    EXPECT_EQ(click.isMention, c.mention);
    EXPECT_TRUE(click.allowAdd);
    EXPECT_FALSE(click.allowRemove || click.isBan);
    EXPECT_EQ(click.popupOwner, nullptr);
  }
}

TEST(RoleClickRoutingTest, EachListenerTakesOnlyItsClicks) {
  const auto click = [](Role role, PointerButton button, bool shift, bool control, bool mention) {
    RoleClickData c;
    c.role = role, c.button = button, c.isShift = shift, c.isControl = control, c.isMention = mention;
    return c;
  };
  const auto L = PointerButton::Left, R = PointerButton::Right, M = PointerButton::Middle;
  // Each row gives one click and the answer expected from every listener. A plain left click on
  // SHERIFF is taken by the card popup, the random role list and the preview, whereas the same
  // click as a mention goes to the chat box alone.
  struct Case {
    RoleClickData c;
    bool chat, card, randomList, menu, preview, modifier;
  } cases[] = {
      {click(Role::SHERIFF, L, false, false, false), false, true, true, false, true, false},
      {click(Role::SHERIFF, L, true, false, true), true, false, false, false, false, false},
      {click(Role::SHERIFF, R, false, false, false), false, false, true, true, false, false},
      {click(Role::SHERIFF, R, true, false, false), false, false, false, false, false, false},
      {click(Role::SHERIFF, M, false, false, false), false, false, false, false, false, false},
      {click(Role::SHERIFF, L, false, true, false), false, false, true, false, false, false},
      {click(Role::VIP, L, false, false, false), false, true, true, false, true, true},
      {click(Role::NONE, L, true, false, true), false, false, false, false, false, false},
      {click(Role::UNKNOWN, R, false, false, true), false, false, false, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToString(c.c.role) + " button " + std::to_string(static_cast<int>(c.c.button)));
    EXPECT_EQ(RoleClickRouting::ChatBoxInsertsMention(c.c), c.chat);
    EXPECT_EQ(RoleClickRouting::RoleCardPopupTakes(c.c), c.card);
    EXPECT_EQ(RoleClickRouting::RandomRoleListTakes(c.c), c.randomList);
    EXPECT_EQ(RoleClickRouting::RoleMenuOpens(c.c), c.menu);
    EXPECT_EQ(RoleClickRouting::ExpandedRoleCardPreviews(c.c, true), c.preview);
    // With the second argument false the preview refuses every click in the table, even those it
    // takes otherwise.
    EXPECT_FALSE(RoleClickRouting::ExpandedRoleCardPreviews(c.c, false));
    EXPECT_EQ(RoleClickRouting::ModifierPopupTakes(c.c), c.modifier);
  }
}

TEST(RoleClickRoutingTest, EveryBroadcastReachesListenersWithThePreviousRole) {
  GameInterfaceService hub;
  std::vector<std::pair<Role, Role>> seen;
  // The handler writes into seen by reference; seen is declared first, so it outlives the
  // subscription.
  platform::Subscription s =
      hub.OnRoleClicked.OnChanged.Subscribe([&](const RoleClickData& c) { seen.emplace_back(c.role, c.prevRole); });
  RoleClickData click = RoleClickRouting::FromLink(Role::JAILOR, PointerButton::Left, {});
  click.prevRole = Role::DOOMSAYER;  // producers' value is overwritten
  hub.BroadcastRoleClicked(click);
  // Sends the same click again on purpose: a repeated role must still reach the listeners and is
  // not dropped as unchanged.
  hub.BroadcastRoleClicked(click);
  hub.BroadcastRoleClicked(RoleClickRouting::FromLink(Role::VIP, PointerButton::Right, {}));
  // The hub remembers the last role it sent: NONE before the first click, then JAILOR for the
  // second and third. The DOOMSAYER set above appears nowhere.
  EXPECT_EQ(seen, (std::vector<std::pair<Role, Role>>{
                      {Role::JAILOR, Role::NONE}, {Role::JAILOR, Role::JAILOR}, {Role::VIP, Role::JAILOR}}));
}

}  // namespace
