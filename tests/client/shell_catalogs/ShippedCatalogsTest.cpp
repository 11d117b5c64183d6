// Every catalog shipped in content/ loads into its service, with no repeated id.

#include <gtest/gtest.h>

#include "client/game/AchievementService.h"
#include "client/shell/ShellServices.h"
#include "rules/roles/AchievementData.h"
#include "tests/client/shell_catalogs/CatalogTesting.h"
#include "tests/support/ShippedContent.h"

namespace {

using namespace catalogtest;

class ShippedCatalogsTest : public CatalogTest {
 protected:
  ShippedCatalogsTest() { EXPECT_GT(testsupport::AddShippedCatalogs(content), 0); }
  // Every warning or error line, for the failure message.
  std::string Problems() const {
    std::string out;
    for (const auto& l : logs.lines)
      if (l.level == Level::Warning || l.level == Level::Error) out += l.text + "\n";
    return out;
  }
};

TEST_F(ShippedCatalogsTest, EveryCatalogLoadsWithUniqueIds) {
  HomeShopService shop;
  DecorationService decorations;
  HomeTrinketService trinkets;
  HomeScrollService scrolls;
  HomeRankedService ranked;
  GameModeService modes;
  HomeCauldronService cauldron;
  AchievementService achievements;
  const std::vector<ServiceBase*> all{&shop, &decorations, &trinkets, &scrolls, &ranked, &modes, &cauldron, &achievements};
  for (ServiceBase* s : all) s->Preload();
  env.engine.StepFrames(6);
  for (ServiceBase* s : all) {
    EXPECT_TRUE(s->IsPreloaded()) << s->ServiceTypeName();
    s->Init();
  }
  env.engine.StepFrames(4);
  for (ServiceBase* s : all) {
    if (s == &modes) continue;  // it never marks itself ready
    EXPECT_TRUE(s->IsReady()) << s->ServiceTypeName();
  }
  // Repeats and refusals are the only warnings loading logs.
  EXPECT_EQ(CountLevel(Level::Warning) + CountLevel(Level::Error), 0) << Problems();

  // Product ids: the map holds as many as the items that name one.
  std::set<int32_t> products;
  int named = 0;
  for (int c = 0; c <= 200; ++c) {
    const auto* items = shop.GetCommonData(static_cast<ItemTypeCategory>(c));
    if (!items) continue;
    for (const auto& [id, item] : *items) {
      if (item->TPProductId <= 0) continue;
      ++named;
      products.insert(item->TPProductId);
    }
  }
  EXPECT_EQ(static_cast<int>(products.size()), named);

  // Ranks are consecutive from 1 and do not overlap.
  ASSERT_TRUE(ranked.Catalog() && trinkets.Catalog());
  const auto& ranks = ranked.Catalog()->Ranks;
  for (size_t i = 0; i < ranks.size(); ++i) {
    EXPECT_EQ(ranks[i].RankIndex, static_cast<int>(i + 1));
    if (i > 0) {
      EXPECT_GT(ranks[i].MinimumElo, ranks[i - 1].MaximumElo);
    }
  }
  // Trinkets: one per tier, tier 0 first.
  const auto& tiers = trinkets.Catalog()->Trinkets;
  for (size_t i = 0; i < tiers.size(); ++i) EXPECT_EQ(tiers[i].Tier, static_cast<int>(i));
  // The book names every achievement.
  EXPECT_EQ(static_cast<int>(achievements.GetAllAchivementIds_SlowAlloc().size()), AchievementData::kAchievementCount);
}

TEST_F(ShippedCatalogsTest, TheMapsNameTheNavigationsMapScenesAndHaveGallows) {
  DecorationService decorations;
  decorations.Preload();
  env.engine.StepFrames(6);
  decorations.Init();
  env.engine.StepFrames(2);
  const char* scenes[] = {"Map1Assets", "Map2Assets", "Map3Assets"};
  for (int map = 0; map < 3; ++map) {
    auto decoration = decorations.GetMapDecoration(map);
    ASSERT_TRUE(decoration) << map;
    EXPECT_EQ(decoration->mapSceneName, scenes[map]);
    EXPECT_TRUE(decorations.GetDefaultDeathAnimationForMap(map)) << map;
  }
  EXPECT_FALSE(decorations.GetMapDecoration(3));
  // Every decoration's template loads with the component its kind needs.
  for (int t = 0; t <= 32; ++t) {
    const auto type = static_cast<DecorationType>(t);
    const auto* assets = decorations.GetAllDecorationAssetsByType(type);
    if (!assets) continue;
    for (const auto& [id, asset] : *assets) {
      const bool repaint = type == DecorationType::Wallpaper || type == DecorationType::Floor || type == DecorationType::Trim;
      const bool loads = type == DecorationType::Map ? decorations.GetMapDecoration(id).has_value()
                         : repaint                   ? decorations.GetRepaintDecorationByDecorationType(type, id).has_value()
                                                     : decorations.GetPropDecorationByType(type, id).has_value();
      EXPECT_TRUE(loads) << asset.templateKey;
    }
  }
}

}  // namespace

// The wardrobe lists the no-scroll entry first and finds every slot's scroll by id alone, so the
// shipped catalog needs an id 0 and no id shared by an increase and a decrease scroll.
TEST_F(ShippedCatalogsTest, TheScrollCatalogHasTheNoScrollEntryAndOneKindPerId) {
  HomeScrollService scrolls;
  Load(scrolls);
  ASSERT_TRUE(scrolls.IsReady());
  ASSERT_NE(scrolls.GetScrollDecoration(0), nullptr);
  EXPECT_EQ(scrolls.GetIncreaseScrolls().front().decorationID, 0);
  for (const ScrollDecoration& d : scrolls.GetDecreaseScrolls()) {
    EXPECT_NE(d.decorationID, 0);
    EXPECT_EQ(scrolls.GetScrollDecoration(d.decorationID), nullptr) << d.decorationID;
    EXPECT_NE(scrolls.GetScrollDecorationByRoleID(d.roleID), nullptr) << "no increase scroll for role " << d.roleID;
  }
}
