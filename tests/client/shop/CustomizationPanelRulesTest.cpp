// The wardrobe's decisions over a small scroll catalogue: each side's list (no-scroll entry
// first, town roles by name, the rest in inventory order, nothing with no count left), one role
// per slot across the ten, the trinket's role list and texts, which characters other seats hold,
// and the bytes of the messages it sends.

#include <gtest/gtest.h>

#include "client/game/GameObservations.h"
#include "client/shell/catalogs/HomeScrollService.h"
#include "client/shell/catalogs/HomeTrinketService.h"
#include "client/shop/wardrobe/CustomizationPanelRules.h"
#include "tests/client/shell_catalogs/CatalogTesting.h"
#include "tests/support/Bytes.h"
#include "tests/support/CapturingLogger.h"

namespace {

using namespace Game::Interface::Customization;
using catalogtest::Level;
using nlohmann::json;

json Scroll(int id, Role role, int type) {
  return {{"name", "Scroll" + std::to_string(id)},
          {"sprite", "S" + std::to_string(id)},
          {"gameScrollInfo", {{"id", id}, {"role", static_cast<int>(role)}, {"scrollType", type}}}};
}

// Increase: none, Sheriff, Admirer, Conjurer, Medusa, Cleric; decrease: Sheriff, Conjurer and
// one bound to no role.
struct CustomizationPanelRulesTest : catalogtest::CatalogTest {
  CustomizationPanelRulesTest() {
    content.AddCatalog("CatalogOfScrolls",
                       {{"scrolls",
                         {Scroll(0, Role::NONE, 0), Scroll(10, Role::SHERIFF, 0), Scroll(11, Role::ADMIRER, 0),
                          Scroll(12, Role::CONJURER, 0), Scroll(13, Role::MEDUSA, 0), Scroll(14, Role::CLERIC, 0),
                          Scroll(110, Role::SHERIFF, 1), Scroll(111, Role::CONJURER, 1), Scroll(112, Role::NONE, 1)}}});
    Load(scrolls);
  }
  HomeScrollService scrolls;
};

TEST_F(CustomizationPanelRulesTest, EachSideListsTheNoScrollEntryThenTownRolesByNameThenTheRest) {
  const std::map<int32_t, int32_t> owned{{0, 0}, {10, 2}, {11, 1}, {12, 3}, {13, 0}, {14, 1}, {110, 1}, {111, 2}, {112, 1}, {999, 4}};
  EXPECT_EQ(ScrollList(true, &owned, scrolls), (std::vector<ScrollRow>{{0, 1}, {11, 1}, {14, 1}, {10, 2}, {12, 3}}));
  EXPECT_EQ(ScrollList(false, &owned, scrolls), (std::vector<ScrollRow>{{0, 1}, {110, 1}, {111, 2}}));
  EXPECT_EQ(Count(Level::Warning, "owned scroll 999 is not in the catalog"), 2);
  // No scroll category: only the no-scroll row, on both sides.
  EXPECT_EQ(ScrollList(true, nullptr, scrolls), (std::vector<ScrollRow>{{0, 1}}));
  EXPECT_EQ(ScrollList(false, nullptr, scrolls), (std::vector<ScrollRow>{{0, 1}}));
}

TEST_F(CustomizationPanelRulesTest, OneRoleFillsAtMostOneOfTheTenSlots) {
  ScrollSlots slots{};
  slots[0] = 10;  // the Sheriff's increase scroll
  slots[6] = 111;  // the Conjurer's decrease scroll
  struct Case {
    int slot;
    int32_t scroll;
    bool excluded;
  };
  const Case cases[] = {
      {0, 10, false},  // the slot that holds it
      {1, 10, true},   // the same scroll in another increase slot
      {5, 110, true},  // the decrease scroll of the same role
      {0, 12, true},   // the Conjurer, held on the decrease side
      {6, 12, false},  // ... unless it is that slot being edited
      {2, 11, false},  // a role nobody holds
      {3, 0, false},   // the no-scroll entry is never excluded
      {4, 999, false}, // a scroll the catalogue does not know
  };
  for (const Case& c : cases)
    EXPECT_EQ(IsScrollEquippedInAnotherSlot(slots, c.slot, c.scroll, scrolls), c.excluded) << c.slot << " " << c.scroll;
  // A role-less decrease scroll shares the no-scroll entry's role, which empty slots hold.
  EXPECT_TRUE(IsScrollEquippedInAnotherSlot(slots, 5, 112, scrolls));
}

TEST_F(CustomizationPanelRulesTest, TheTrinketOffersEveryRoleWithAnIncreaseScrollTownRolesFirst) {
  std::vector<int32_t> ids;
  for (const ScrollDecoration* d : TrinketRoleList(scrolls)) ids.push_back(d->decorationID);
  EXPECT_EQ(ids, (std::vector<int32_t>{0, 11, 14, 10, 12, 13}));
  EXPECT_TRUE(IsScrollZeraRoleScroll(scrolls, 110));
  EXPECT_FALSE(IsScrollZeraRoleScroll(scrolls, 12));
  EXPECT_FALSE(IsScrollZeraRoleScroll(scrolls, 999));
}

TEST(CustomizationPanelTrinket, LevelTierAndProgressTexts) {
  const Localize l10n = [](std::string_view key) -> std::string {
    if (key == "GUI_TRINKET_LEVEL") return "Level %level%";
    if (key == "GUI_TRINKET_XP") return "%current% / %total% XP";
    return std::string(key);
  };
  struct Case {
    int level, tier, xp;
    bool evolving, maxLevel;
    std::string levelAndTier, progress;
    bool showProgress;
  };
  const Case cases[] = {
      {3, 0, 120, false, false, "Level 3", "120 / " + std::to_string(HomeTrinketService::GetXPForNextLevel(3)) + " XP", true},
      {7, 2, 50, false, false, "GUI_TRINKET_TIER_2 Level 7", "50 / " + std::to_string(HomeTrinketService::GetXPForNextLevel(7)) + " XP", true},
      {10, 1, 9, true, false, "GUI_TRINKET_TIER_1 Level 10",
       "9 / " + std::to_string(HomeTrinketService::GetXPForNextEvolution(1)) + " XP", true},
      {50, 3, 0, false, true, "GUI_TRINKET_TIER_3 Level 50", "0 / " + std::to_string(HomeTrinketService::GetXPForNextLevel(50)) + " XP",
       false},
  };
  for (const Case& c : cases) {
    Trinket t;
    t.Level = c.level;
    t.Tier = c.tier;
    t.CurrentProgressXP = c.xp;
    const TrinketTexts texts = TrinketTextsFor(t, c.evolving, c.maxLevel, l10n);
    EXPECT_EQ(texts.levelAndTier, c.levelAndTier);
    EXPECT_EQ(texts.progress, c.progress);
    EXPECT_EQ(texts.showProgress, c.showProgress);
  }
}

// Seats 0 (me, a non-base skin), 2 and 4 are valid; seat 3 is not and blocks nothing.
TEST(CustomizationPanelCharacters, OtherValidSeatsHoldTheirCharactersAndMySkinComesFromTheServer) {
  testsupport::CapturingLogger log;
  GameObservations store(log, nullptr, nullptr);
  const auto seat = [&](int32_t position, bool valid, int32_t skin) {
    auto state = std::make_shared<DiscussionPlayerState>();
    state->position = position;
    state->valid = valid;
    store.discussionPlayers[static_cast<size_t>(position)].Data = state;
    store.playerCustomizationSelectionsObservations[static_cast<size_t>(position)].Data->skinId = skin;
  };
  seat(0, true, 105);
  seat(2, true, 3);
  seat(3, false, 6);
  seat(4, true, 207);
  // Skins above 100 belong to the character of their last two digits.
  const auto characterOf = [](int32_t skin) { return skin % 100; };
  const CharacterMarks marks = MarksFrom(store, 0, characterOf);
  EXPECT_EQ(marks.mySkin, 105);
  EXPECT_EQ(marks.taken, (std::set<int32_t>{3, 7}));
}

TEST(CustomizationPanelMessages, AScrollClickSendsAllTenSlotsIncreaseFirst) {
  ScrollSlots slots{1, 2, 0, 0, 0, 101, 0, 0, 0, 105};
  ScrollEquipMessage m = EquipMessageFor(slots);
  EXPECT_EQ(m.IncreaseScrollsEquipped, (std::vector<int32_t>{1, 2, 0, 0, 0}));
  EXPECT_EQ(m.DecreaseScrollsEquipped, (std::vector<int32_t>{101, 0, 0, 0, 105}));
  const ByteArray& all = m.Write();
  const ByteArray body(all.begin() + GameMessage::HeaderByteCount, all.end() - GameMessage::FooterByteCount);
  EXPECT_EQ(testsupport::ToHex(body),
            "05 01 00 00 00 02 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 "
            "05 65 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 69 00 00 00");
  PlayerCustomizationSelections s;
  WriteSlots(s, slots);
  EXPECT_EQ(s.increaseScrollEquip2, 2);
  EXPECT_EQ(s.decreaseScrollEquip1, 101);
  EXPECT_EQ(s.decreaseScrollEquip5, 105);
  Home::Data::UserInformation account;
  WriteSlots(account, SlotsOf(s));
  EXPECT_EQ(SlotsOf(account), slots);
}

}  // namespace
