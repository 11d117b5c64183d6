// The shop's records as the catalog service builds them: which category each catalogue list
// files its entries under, which kinds keep their own maximum, multiplier and pack id, the pack
// catalogue's lookups and its value text, and the presentation record's defaults.

#include <gtest/gtest.h>

#include <string>

#include "client/shell/catalogs/HomeShopService.h"
#include "tests/client/shell_catalogs/CatalogTesting.h"

namespace {

using namespace catalogtest;
using IC = ItemTypeCategory;
using nlohmann::json;

// Every list carries one entry of id 1 that claims a maximum, a multiplier and a pack id of
// its own, so the table shows which kinds keep them.
struct ListCase {
  // Key of the list inside the shop JSON; it also serves as the entry's Name, so a record can be
  // traced back to its list.
  const char* list;
  IC category;
  // The value expected after loading, not the one in the entry: each entry claims 7, and a kind
  // that may not set its own maximum ends at 1.
  int32_t maxQuantity;
  // Each entry claims 3; a kind that ignores the claim ends at 1.
  int32_t multiplier;
  // Each entry claims 4; a kind that ignores the claim ends at 0.
  int32_t packInfoId;
};
// A row reads as which claims survive. Scrolls keep the maximum and multiplier but not the pack id
// (7, 3, 0); packs keep just the pack id (1, 1, 4).
const ListCase kLists[] = {
    {"shopCharacters", IC::Character, 1, 1, 0},
    {"shopCharacterSkins", IC::CharacterSkin, 1, 1, 0},
    {"shopPets", IC::Pet, 1, 1, 0},
    {"shopAccountItems", IC::AccountItem, 7, 1, 0},
    {"shopHouses", IC::House, 1, 1, 0},
    {"shopAccountFeatures", IC::AccountFeature, 7, 1, 0},
    {"shopWallpapers", IC::Wallpaper, 1, 1, 0},
    {"shopFloors", IC::Flooring, 1, 1, 0},
    {"shopTrims", IC::Trim, 1, 1, 0},
    {"shopFloorDecorations", IC::FloorDecoration, 1, 1, 0},
    {"shopCornerDecorations", IC::CornerDecoration, 1, 1, 0},
    {"shopWallDecorations", IC::WallDecoration, 1, 1, 0},
    {"shopPathways", IC::Pathway, 1, 1, 0},
    {"shopLawnDecorations", IC::LawnDecoration, 1, 1, 0},
    {"shopDeathAnimations", IC::DeathAnimation, 1, 1, 0},
    {"shopMaps", IC::Map, 1, 1, 0},
    {"shopScrolls", IC::Scroll, 7, 3, 0},
    {"shopCursedScrolls", IC::CursedScroll, 7, 3, 0},
    {"shopPacks", IC::Pack, 1, 1, 4},
    {"shopPotions", IC::Potion, 1, 1, 0},
};

// The product id is 0 so that entries loaded side by side from many lists do not compete for one
// product.
json Entry(const char* list) {
  return {{"id", 1},          {"Name", list},        {"l10nNameKey", "KEY"}, {"ZeraPoints", 40},
          {"MaxQuantity", 7}, {"Multiplier", 3},     {"PackInfoId", 4},      {"TPProductId", 0},
          {"HideFromShop", true}, {"SimpleModelId", 9}};
}

class ShopRecordsTest : public CatalogTest {
 protected:
  // Both catalogs are registered even when a test cares about one, because the preload needs the
  // two of them. A failed ASSERT in here ends this helper, not the test that called it.
  void LoadWith(const json& shopJson, const json& packs) {
    content.AddCatalog("ShopData", {{"shop", shopJson}});
    content.AddCatalog("CatalogOfPacks", {{"Packs", packs}});
    Load(shop);
    ASSERT_TRUE(shop.IsReady());
  }
  HomeShopService shop;
};

TEST_F(ShopRecordsTest, EachListFilesItsEntriesUnderItsCategoryWithItsKindsOwnFields) {
  json shopJson = json::object();
  // Each list holds an entry of id 1, and all are loaded together: ids need to be unique within a
  // category, not across the shop.
  for (const ListCase& c : kLists) shopJson[c.list] = json::array({Entry(c.list)});
  LoadWith(shopJson, json::array());
  for (const ListCase& c : kLists) {
    // Adds the list's name to a failure message, since all rows share the same checks.
    SCOPED_TRACE(c.list);
    auto record = shop.GetCommonData(c.category, 1);
    // Stops before the record is dereferenced below.
    ASSERT_TRUE(record);
    EXPECT_EQ(record->Category, c.category);
    EXPECT_EQ(record->Name, c.list);
    EXPECT_EQ(record->MaxQuantity, c.maxQuantity);
    EXPECT_EQ(record->Multiplier, c.multiplier);
    EXPECT_EQ(record->PackInfoId, c.packInfoId);
    // The copied fields come over whatever the kind.
    EXPECT_EQ(record->ZeraPoints, 40);
    EXPECT_TRUE(record->HideFromShop);
    EXPECT_EQ(record->SimpleModelId, 9);
    EXPECT_EQ(record->l10nNameKey, "KEY");
  }
}

TEST_F(ShopRecordsTest, AnUnlimitedScrollStaysUnlimitedAndAMissingMaximumOnAnAccountItemIsNone) {
  json scroll = Entry("scroll");
  // -1 stands for no limit and must survive loading instead of being replaced by the default of 1.
  scroll["MaxQuantity"] = -1;
  // No MaxQuantity member at all. An account item reads its own maximum, so the result is 0 and
  // not the 1 that other kinds receive.
  json account = {{"id", 2}, {"Name", "no maximum"}};
  json other = Entry("pet");
  other["MaxQuantity"] = -1;
  // The remaining lists are absent from this JSON, and the service must still become ready.
  LoadWith({{"shopScrolls", {scroll}}, {"shopAccountItems", {account}}, {"shopPets", {other}}}, json::array());
  EXPECT_EQ(shop.GetCommonData(IC::Scroll, 1)->MaxQuantity, -1);
  EXPECT_EQ(shop.GetCommonData(IC::AccountItem, 2)->MaxQuantity, 0);
  // Only scrolls and account-type entries may claim a limit of their own.
  EXPECT_EQ(shop.GetCommonData(IC::Pet, 1)->MaxQuantity, 1);
}

TEST_F(ShopRecordsTest, PackLookupsTakeTheFirstEntryOfAnIdAndKeepTheValueAsText) {
  // Two entries share id 3 and differ in name and value, which shows which one a lookup returns.
  json packs = json::array({
      {{"Name", "first"}, {"CatalogEntryId", 3}, {"Value", "Worth 900"}, {"PreviewItems", {{{"ItemType", 9}, {"Id", 2}}, {{"ItemType", 3}, {"Id", 1}}}}},
      {{"Name", "second"}, {"CatalogEntryId", 3}, {"Value", "Worth 100"}},
      {{"Name", "other"}, {"CatalogEntryId", 5}},
  });
  LoadWith(json::object(), packs);
  const PackCatalogEntry* entry = shop.Packs->GetCatalogEntry(3);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->Name, "first");
  EXPECT_EQ(entry->Value, "Worth 900");
  ASSERT_EQ(entry->PreviewItems.size(), 2u);
  // The number in the JSON becomes the category, 9 for Wallpaper and 3 for Character, and the
  // preview items keep their written order.
  EXPECT_EQ(entry->PreviewItems[0].ItemType, IC::Wallpaper);
  EXPECT_EQ(entry->PreviewItems[1].ItemType, IC::Character);
  EXPECT_EQ(entry->PreviewItems[1].Id, 1);
  // This entry has no Value member, and the lookup must still find it.
  EXPECT_EQ(shop.Packs->GetCatalogEntry(5)->Value, "");
  EXPECT_EQ(shop.Packs->GetCatalogEntry(4), nullptr);
}

TEST(ShopCategoryTest, TheNamingConstructorKeepsTheGridDefaults) {
  // The constructor takes three values; the fields checked after the name key come from the type's
  // member defaults.
  const ShopCategory category(IC::Pet, "Pets", "GUI_SHOP_PETS");
  EXPECT_EQ(category.Category, IC::Pet);
  EXPECT_EQ(category.Name, "Pets");
  EXPECT_EQ(category.l10nNameKey, "GUI_SHOP_PETS");
  EXPECT_EQ(category.Id, "");
  EXPECT_EQ(category.Columns, 4);
  EXPECT_EQ(category.Rows, 2);
  EXPECT_FALSE(category.ManualSort);
  EXPECT_EQ(category.MaxQuantity, 0);
  EXPECT_TRUE(category.IsFilterable);
}

}  // namespace
