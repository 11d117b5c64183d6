// The decoration catalog: lookups by type and id, templates loaded on demand, map decorations
// and their gallows, and the tables between shop categories and decoration types.

#include <gtest/gtest.h>

#include "client/shell/catalogs/DecorationService.h"
#include "tests/client/shell_catalogs/CatalogTesting.h"

namespace {

using namespace catalogtest;
using IC = ItemTypeCategory;
using DT = DecorationType;
using nlohmann::json;

// Runs DecorationService over a small fake content system and checks what its lookups return and
// log. Data comes in two stages: a catalogue list whose entries each name a template key, and
// separate template catalogs registered under those keys, so an entry can be listed while its
// template is absent. The fixture registers both, and Load then preloads, steps frames, calls Init
// and steps again before a test asks for anything. Failed lookups return an empty result and leave
// a log line, so the tests check both. The last test reads static tables and needs no fixture.
json Asset(const std::string& type, int id, const std::string& templateKey) {
  return {{"templateKey", templateKey}, {"baseDecoration", {{"decorationType", type}, {"decorationID", id}, {"l10nNameKey", type + std::to_string(id)}}}};
}

class DecorationTest : public CatalogTest {
 protected:
  // All catalogs are registered here, before a test calls Load, because Preload starts the
  // reading. The keys T/NoTemplate, T/Path2 and T/Other are left without a template catalog.
  DecorationTest() {
    json bed = Asset("CornerA", 4, "T/Bed");
    bed["baseDecoration"]["isInteractable"] = true;
    bed["baseDecoration"]["interactableDefinition"] = {{"decorationCategoryId", 14}};
    // The order and the repeats matter: Pathway 9 comes before Pathway 2, and a second Pathway 9
    // carries a different template key, so a test can tell which one was kept.
    content.AddCatalog("CatalogOfDecorationsFlatpacked",
                       {{"decorationDefinitions",
                         {Asset("Map", 0, "T/Map0"), Asset("Map", 2, "T/Map2"), Asset("Map", 5, "T/NoTemplate"),
                          Asset("DeathAnimation", 1, "T/Gallows1"), Asset("AlternativeDeathAnimation", 3, "T/Gallows3"),
                          Asset("Pathway", 9, "T/Path9"), Asset("Pathway", 2, "T/Path2"), Asset("Pathway", 9, "T/Other"), bed,
                          Asset("Wallpaper", 1, "T/Paper1")}}});
    content.AddCatalog("T/Map0", {{"mapDecoration", {{"defaultGallowsID", 1}, {"mapSceneName", "Map1Assets"}}}});
    // Gallows 3 is listed as an AlternativeDeathAnimation, not a DeathAnimation, so resolving the
    // gallows of map 2 has to look beyond the first type.
    content.AddCatalog("T/Map2", {{"mapDecoration", {{"defaultGallowsID", 3}, {"mapSceneName", "Map3Assets"}}}});
    content.AddCatalog("T/Gallows1", {{"propDecoration", {{"prop", "Props/Gallows1"}}}});
    content.AddCatalog("T/Gallows3", {{"propDecoration", {{"prop", "Props/Gallows3"}}}});
    content.AddCatalog("T/Path9", {{"propDecoration", {{"prop", "Props/Path9"}}}});
    content.AddCatalog("T/Bed", {{"propDecoration", {{"prop", "Props/Bed"}}}});
    content.AddCatalog("T/Paper1", {{"repaintDecoration", {{"material", "M/Paper"}, {"LitMaterial", "M/PaperLit"}}}});
  }
  DecorationService service;
};

TEST_F(DecorationTest, InitSortsEachTypeByIdAndSkipsARepeatedEntry) {
  Load(service);
  ASSERT_TRUE(service.IsReady());
  EXPECT_TRUE(Has(Level::Info, "Initializing DecorationService..."));
  const auto* paths = service.GetAllDecorationAssetsByType(DT::Pathway);
  ASSERT_NE(paths, nullptr);
  std::vector<int> ids;
  for (const auto& [id, asset] : *paths) ids.push_back(id);
  // The list gives 9, 2, 9; iteration gives 2, 9.
  EXPECT_EQ(ids, (std::vector<int>{2, 9}));
  // The first Pathway 9 wins; the later one would have shown T/Other.
  EXPECT_EQ(paths->at(9).templateKey, "T/Path9");
  EXPECT_EQ(Count(Level::Warning, "Skipped duplicate decoration Pathway 9."), 1);
  // A second Init must not add the entries on top of the first set, so the size stays 2.
  service.Init();
  env.engine.StepFrames(2);
  EXPECT_EQ(service.GetAllDecorationAssetsByType(DT::Pathway)->size(), 2u);
}

TEST_F(DecorationTest, MapDecorationsNameTheirSceneAndGallows) {
  Load(service);
  auto map = service.GetMapDecoration(2);
  ASSERT_TRUE(map);
  EXPECT_EQ(map->mapSceneName, "Map3Assets");
  EXPECT_EQ(map->decorationID, 2);
  // Map 7 is not in the list. The warning carries the prop lookup's wording although a map was
  // asked for.
  EXPECT_FALSE(service.GetMapDecoration(7));
  EXPECT_TRUE(Has(Level::Warning, "GetPropDecorationByType failed to find Map 7"));

  // Map 0 names gallows 1, which is found as DeathAnimation 1.
  auto gallows0 = service.GetDefaultDeathAnimationForMap(0);
  ASSERT_TRUE(gallows0);
  EXPECT_EQ(gallows0->decorationType, DT::DeathAnimation);
  EXPECT_EQ(gallows0->prop, "Props/Gallows1");
  auto gallows2 = service.GetDefaultDeathAnimationForMap(2);
  ASSERT_TRUE(gallows2);
  EXPECT_EQ(gallows2->decorationType, DT::AlternativeDeathAnimation);
  EXPECT_EQ(gallows2->decorationID, 3);

  // An unknown map is logged as an error here, on top of the warning from the lookup itself.
  EXPECT_FALSE(service.GetDefaultDeathAnimationForMap(7));
  EXPECT_TRUE(Has(Level::Error, "No map decoration for map ID: 7"));
}

TEST_F(DecorationTest, AMissingTemplateIsAWarningAndNone) {
  Load(service);
  // Map 5 is listed, but its template does not exist. The caller sees the same empty result and
  // the same warning as for an unlisted id.
  EXPECT_FALSE(service.GetMapDecoration(5));
  EXPECT_TRUE(Has(Level::Warning, "GetPropDecorationByType failed to find Map 5"));
  // A prop asked of a repaint template is not there either.
  EXPECT_FALSE(service.GetPropDecorationByType(DT::Wallpaper, 1));
  // The same type and id succeed through the repaint lookup, so the refusal above comes from the
  // kind of template and not from a missing entry.
  auto paper = service.GetRepaintDecorationByDecorationType(DT::Wallpaper, 1);
  ASSERT_TRUE(paper);
  EXPECT_EQ(paper->LitMaterial, "M/PaperLit");
}

TEST_F(DecorationTest, CatalogLookupsWarnWhatTheyCannotFind) {
  Load(service);
  ASSERT_NE(service.GetDecorationByItemType(IC::Pathway, 2), nullptr);
  EXPECT_EQ(service.GetDecorationByItemType(IC::Pathway, 2)->l10nNameKey, "Pathway2");
  EXPECT_EQ(service.GetDecorationByItemType(IC::Pet, 3), nullptr);
  EXPECT_TRUE(Has(Level::Warning, "Failed to GetDecorationByItemType Pet 3"));
  EXPECT_EQ(service.GetDecorationByDecorationType(DT::House, 1), nullptr);
  EXPECT_TRUE(Has(Level::Warning, "Failed to GetDecorationByDecorationType House 1"));
  EXPECT_EQ(service.GetAllDecorationAssetsByType(DT::Skin), nullptr);
  EXPECT_TRUE(Has(Level::Warning, "GetAllDecorationAssetsByType doesn't support decoration type Skin"));
}

TEST_F(DecorationTest, InteractablesComeFromCornerAndWallProps) {
  Load(service);
  // The item category is wider than the decoration type: the bed is listed as CornerA and found
  // through CornerDecoration.
  auto bed = service.GetInteractableDefinition(IC::CornerDecoration, 4);
  ASSERT_TRUE(bed);
  EXPECT_EQ(bed->decorationCategoryId, 14);
  EXPECT_FALSE(service.GetInteractableDefinition(IC::House, 1));
  EXPECT_TRUE(Has(Level::Warning, "GetInteractableDefinition doesn't support item type House"));
  // A supported category with an unknown id logs two warnings: the failed prop lookup, then the
  // same "doesn't support" text that an unsupported category gets.
  EXPECT_FALSE(service.GetInteractableDefinition(IC::CornerDecoration, 8));
  EXPECT_TRUE(Has(Level::Warning, "GetPropDecorationByType failed to find CornerA 8"));
  EXPECT_TRUE(Has(Level::Warning, "GetInteractableDefinition doesn't support item type CornerDecoration"));
}

TEST_F(DecorationTest, AFailedPreloadNamesTheService) {
  DecorationService other;
  // The test relies on this registration taking the place of the fixture's catalog. It has no
  // decorationDefinitions member, which makes the preload fail.
  content.AddCatalog("CatalogOfDecorationsFlatpacked", {{"something", 1}});
  other.Preload();
  env.engine.StepFrames(6);
  EXPECT_FALSE(other.IsPreloaded());
  EXPECT_EQ(other.PreloadFailure(), "Preload failed for DecorationService.");
}

TEST_F(DecorationTest, AFailedTemplateDownloadLeavesTheServiceNotReady) {
  // Putting T/Map0 in a pack gives Init something to download. The pack and the failure must both
  // be set before Load.
  content.AddPack("Decorations", 1000, {"T/Map0"});
  content.Fail(platform::content::ContentStep::Download, "offline");
  Load(service);
  EXPECT_FALSE(service.IsReady());
  EXPECT_TRUE(Has(Level::Error, "Error downloading dependencies."));
}

TEST(DecorationTables, CategoriesAndTypesMapAsListed) {
  const auto& toItem = DecorationService::DecorationToItemTypeMap;
  EXPECT_EQ(toItem.at(DT::Wall_DecorationB), IC::WallDecoration);
  EXPECT_EQ(toItem.at(DT::CornerD), IC::CornerDecoration);
  EXPECT_EQ(toItem.at(DT::DecreaseScroll5), IC::Scroll);
  // These types have no shop category, so the test uses count; at() would throw for them.
  for (DT none : {DT::None, DT::Skin, DT::AlternativeDeathAnimation, DT::Trinket}) EXPECT_EQ(toItem.count(none), 0u);
  const auto& toType = DecorationService::ItemTypeToDecorationTypeMap;
  EXPECT_EQ(toType.at(IC::Pet), DT::Pet);
  // The two tables are not inverses: DecreaseScroll5 maps to Scroll above, while CursedScroll maps
  // to DecreaseScroll1.
  EXPECT_EQ(toType.at(IC::CursedScroll), DT::DecreaseScroll1);
  EXPECT_EQ(toType.count(IC::CharacterSkin), 0u);
  EXPECT_FALSE(ItemTypeCategoryExtensions::IsInteriorCategory(IC::Pathway));
  EXPECT_TRUE(ItemTypeCategoryExtensions::IsInteriorCategory(IC::Trim));
  EXPECT_FALSE(ItemTypeCategoryExtensions::UsesL10nTitleInShopPurchaseResults(IC::AccountItem));
  EXPECT_TRUE(ItemTypeCategoryExtensions::UsesL10nTitleInShopPurchaseResults(IC::CursedScroll));
}

}  // namespace
