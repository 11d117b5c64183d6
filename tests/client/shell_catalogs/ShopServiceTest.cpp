// The shop catalog: categories and their records, the product map, purchases, codes and the
// two home messages the shop follows.

#include <gtest/gtest.h>

#include "client/shell/catalogs/HomeShopService.h"
#include "client/shell/ShellServices.h"
#include "foundation/settings/Storage.h"
#include "protocol/home/IncomingMessages.h"
#include "protocol/home/IncomingShopMessages.h"
#include "tests/client/shell_catalogs/CatalogTesting.h"

namespace {

using namespace catalogtest;
using IC = ItemTypeCategory;
using nlohmann::json;

// Drives HomeShopService through its fixture catalogue and a recording network. Load builds the
// category records and the map from product id to record; Inject connects the network, after which
// outgoing messages collect in the network's sent list and incoming ones are fed in through
// Deliver. A purchase needs both steps, because the product id is resolved through the loaded map
// before anything is sent, while codes and incoming messages need only Inject. The fixture data
// holds deliberate repeats, so the tests can see which entry wins.
json Item(int id, int product = 0) { return {{"id", id}, {"Name", "Item " + std::to_string(id)}, {"TPProductId", product}}; }

json FixtureShop() {
  // Every list starts as an empty array, so those not filled below are present but empty.
  json shop = json::object();
  for (const char* list : {"shopCharacters", "shopCharacterSkins", "shopPets", "shopHouses", "shopAccessories", "shopPacks",
                           "shopAccountItems", "shopCurrencyItems", "shopAccountFeatures", "shopWallpapers", "shopFloors",
                           "shopTrims", "shopFloorDecorations", "shopCornerDecorations", "shopWallDecorations", "shopPathways",
                           "shopLawnDecorations", "shopDeathAnimations", "shopMaps", "shopScrolls", "shopCursedScrolls",
                           "shopPotions", "shopTrinketBoostOrSkips"})
    shop[list] = json::array();
  shop["shopCharacters"] = {Item(1, 11), Item(2, 12)};
  shop["shopCharacterSkins"] = {Item(101, 21), Item(102, 22)};
  // A repeated id: the first one stays.
  shop["shopPets"] = {Item(7, 31), Item(7, 32), Item(8, 0)};
  shop["shopHouses"] = {Item(1, 41)};
  // Gives the accessories a product id, 51, that nothing else uses, so a test can prove it never
  // reaches the product map.
  shop["shopAccessories"] = {Item(1, 51)};
  json scroll = Item(5, 61);
  scroll["Multiplier"] = 5;
  scroll["MaxQuantity"] = 10;
  shop["shopScrolls"] = {scroll};
  json account = Item(4, 71);
  // -1 means no limit, and account items are a kind that keeps its own maximum.
  account["MaxQuantity"] = -1;
  shop["shopAccountItems"] = {account};
  json currency = Item(1, 81);
  currency["TPCurrencyValue"] = 500;
  currency["MaxQuantity"] = 3;
  shop["shopCurrencyItems"] = {currency};
  json pack = Item(2, 91);
  // Matches the CatalogEntryId 9 of the pack catalog that the fixture registers.
  pack["PackInfoId"] = 9;
  shop["shopPacks"] = {pack};
  // A product id also named by an earlier category: the character keeps it.
  shop["shopMaps"] = {Item(0, 0), Item(1, 11)};
  return shop;
}

class ShopTest : public CatalogTest {
 protected:
  ShopTest() {
    content.AddCatalog("ShopData", {{"shop", FixtureShop()}});
    content.AddCatalog("CatalogOfPacks", {{"Packs", {{{"Name", "P"}, {"CatalogEntryId", 9}, {"PreviewItems", {{{"ItemType", 5}, {"Id", 7}}}}}}}});
    shop.SetBugReporter(&shell);
  }
  // Kept apart from the constructor so a test can load without a network, open storage first, or
  // inject twice.
  void Inject() { shop.InjectDependencies(profile, network, config); }

  HomeShopService shop;
  RecordingNetwork network;
  CountingShell shell;
  SharedInfoProfile profile;
  PlatformConfig config;
};

TEST_F(ShopTest, PreloadNeedsBothCatalogs) {
  HomeShopService alone;
  // The shop catalog stays good and only the pack catalog loses its Packs member, so the failure
  // has one cause.
  content.AddCatalog("CatalogOfPacks", {{"wrong", 1}});
  alone.Preload();
  env.engine.StepFrames(6);
  EXPECT_FALSE(alone.IsPreloaded());
  // The good half is parsed and kept even though the preload as a whole fails.
  EXPECT_TRUE(alone.shop.has_value());
  EXPECT_TRUE(alone.HasPreloadFailed()) << "start-up must hear of the bad pack catalog rather than wait";
}

TEST_F(ShopTest, InitBuildsEveryCategoryWithItsKindsFields) {
  Load(shop);
  ASSERT_TRUE(shop.IsReady());
  EXPECT_TRUE(Has(Level::Info, "Shop data controller loaded."));
  // The list has three pets, 7, 7 and 8. The count is taken after the repeat is dropped.
  EXPECT_TRUE(Has(Level::Info, "Loaded 2 Pet items."));
  EXPECT_TRUE(Has(Level::Info, "Loaded 0 Potion items."));
  // The accessories list must not create a category under Undefined.
  EXPECT_EQ(shop.GetCommonData(IC::Undefined), nullptr);

  auto scroll = shop.GetCommonData(IC::Scroll, 5);
  ASSERT_TRUE(scroll);
  EXPECT_EQ(scroll->Multiplier, 5);
  EXPECT_EQ(scroll->MaxQuantity, 10);
  EXPECT_EQ(scroll->Category, IC::Scroll);
  auto character = shop.GetCommonData(IC::Character, 1);
  // The entry names neither field, and both default to 1.
  EXPECT_EQ(character->MaxQuantity, 1);
  EXPECT_EQ(character->Multiplier, 1);
  EXPECT_EQ(shop.GetCommonData(IC::AccountItem, 4)->MaxQuantity, -1);
  // Entries of shopCurrencyItems are filed under ZeraPoints.
  auto currency = shop.GetCommonData(IC::ZeraPoints, 1);
  EXPECT_EQ(currency->TPCurrencyValue, 500);
  EXPECT_EQ(currency->MaxQuantity, 3);
  EXPECT_EQ(shop.GetCommonData(IC::Pack, 2)->PackInfoId, 9);
  // The shop record's PackInfoId leads to this entry; its preview item type 5 reads as Pet.
  EXPECT_EQ(shop.Packs->GetCatalogEntry(9)->PreviewItems.at(0).ItemType, IC::Pet);
}

TEST_F(ShopTest, DuplicatesKeepTheFirstAndAreWarnedOnce) {
  Load(shop);
  EXPECT_EQ(shop.GetCommonData(IC::Pet, 7)->TPProductId, 31);
  // Product 32 belonged to the dropped second pet, so it must not be left in the product map.
  EXPECT_EQ(shop.GetCommonData(32), nullptr);
  EXPECT_EQ(Count(Level::Warning, "Skipped duplicate Pet item 7."), 1);
  // Product 11 is named by character 1 and by map 1: the earlier category keeps it.
  EXPECT_EQ(shop.GetCommonData(11)->Category, IC::Character);
  // Losing the product id does not remove the record: map 1 can still be found by category and id.
  EXPECT_TRUE(shop.ItemExists(IC::Map, 1));
  // The accessories are never loaded.
  EXPECT_FALSE(shop.ItemExists(IC::Undefined, 1));
  EXPECT_EQ(shop.GetCommonData(51), nullptr);
}

TEST_F(ShopTest, InitAgainRebuildsFromEmpty) {
  Load(shop);
  auto before = shop.GetCommonData(IC::Character, 1);
  // Init runs again without another Preload, so it must be able to rebuild from the data it
  // already holds.
  shop.Init();
  EXPECT_EQ(shop.GetCommonData(IC::Pet)->size(), 2u);
  // Two in total, one for each build.
  EXPECT_EQ(Count(Level::Warning, "Skipped duplicate Pet item 7."), 2);
  // A record handed out before stays valid.
  EXPECT_EQ(before->id, 1);
}

TEST_F(ShopTest, LookupsOfAbsentCategoriesAndIdsLogTheirErrors) {
  // Preload without Init leaves the categories unbuilt, so the first lookup fails on the category.
  // After Init the same lookup fails on the id, with a different error.
  shop.Preload();
  env.engine.StepFrames(6);
  EXPECT_EQ(shop.GetCommonData(IC::Map, 4), nullptr);
  EXPECT_TRUE(Has(Level::Error, "Failed to find item data dictionary for category Map"));
  shop.Init();
  EXPECT_EQ(shop.GetCommonData(IC::Map, 4), nullptr);
  EXPECT_TRUE(Has(Level::Error, "Failed to find item data for category Map, itemId 4"));
  EXPECT_FALSE(shop.ItemExists(IC::Map, 4));
}

TEST_F(ShopTest, AValidPurchaseRaisesItsAttemptBeforeTheMessageLeaves) {
  Load(shop);
  Inject();
  std::vector<std::string> order;
  auto sub = shop.OnProductPurchaseAttempt.Subscribe([&](const CommonItemData& item, int32_t quantity) {
    order.push_back("attempt " + std::to_string(item.id) + " x" + std::to_string(quantity));
  });
  // Runs inside SendMessage, so the shared list shows whether the attempt was raised before or
  // after the send.
  network.onSend = [&] { order.push_back("sent"); };
  // Product 21 is skin 101: listeners receive the item with its own id, while the message carries
  // the product id.
  shop.PurchaseStoreProduct(21, 2);
  EXPECT_EQ(order, (std::vector<std::string>{"attempt 101 x2", "sent"}));
  ASSERT_EQ(network.sent.size(), 1u);
  EXPECT_EQ(network.sent[0].first, Home::OutgoingMessageType::PurchaseProduct);
  // Comparing parsed JSON keeps the check independent of member order.
  EXPECT_EQ(json::parse(network.sent[0].second), (json{{"ProductID", 21}, {"Quantity", 2}}));
  // No result has been delivered yet, so the purchase still counts as running.
  EXPECT_TRUE(shop.IsActivelyPurchasing());
}

TEST_F(ShopTest, RefusedPurchasesSendNothing) {
  Load(shop);
  Inject();
  int attempts = 0;
  auto sub = shop.OnProductPurchaseAttempt.Subscribe([&](const CommonItemData&, int32_t) { ++attempts; });
  // Product 21 exists, so the quantity alone causes the refusal.
  for (int quantity : {0, -3}) {
    shop.PurchaseStoreProduct(21, quantity);
    EXPECT_TRUE(Has(Level::Warning, "Quantity must be greater than zero. Quantity: " + std::to_string(quantity)));
  }
  // A bad quantity is only a warning. An unknown product, below, is an error and also files a bug
  // report.
  EXPECT_TRUE(shell.reports.empty());
  shop.PurchaseStoreProduct(999, 1);
  EXPECT_TRUE(Has(Level::Error, "Unknown Product Id: 999"));
  ASSERT_EQ(shell.reports.size(), 1u);
  EXPECT_EQ(shell.reports[0].second, "Unknown Product Id: 999");
  // Covers all three refusals: listeners must not hear of a purchase that never leaves.
  EXPECT_EQ(attempts, 0);
  EXPECT_TRUE(network.sent.empty());
  EXPECT_FALSE(shop.IsActivelyPurchasing());
}

TEST_F(ShopTest, PurchaseIsAllowedOnlyForASkinWhoseCharacterIsNotOwned) {
  Load(shop);
  TestAccount account;
  TestCast cast;
  cast.characterOfSkin = {{101, 1}, {102, 2}};
  // Skin 101 belongs to character 1, which is not owned, and skin 102 to character 2, which is.
  // Only the first may be bought.
  account.owned = {{IC::Character, 2}};
  // The seams are static and outlast this test body, so the fixture's destructor sets them back to
  // null.
  CatalogSeams::SetAccount(&account);
  CatalogSeams::SetCastSkins(&cast);
  EXPECT_TRUE(shop.IsPurchaseAllowed(*shop.GetCommonData(IC::CharacterSkin, 101)));
  EXPECT_FALSE(shop.IsPurchaseAllowed(*shop.GetCommonData(IC::CharacterSkin, 102)));
  // Neither a pet nor a house is owned here, yet both are refused: the permission applies to skins
  // alone.
  EXPECT_FALSE(shop.IsPurchaseAllowed(*shop.GetCommonData(IC::Pet, 7)));
  EXPECT_FALSE(shop.IsPurchaseAllowed(*shop.GetCommonData(IC::House, 1)));
}

TEST_F(ShopTest, CodesGoOutUnchanged) {
  // No Load: codes are sent without consulting the catalog.
  Inject();
  shop.Redeem(" CODE-1 ");
  shop.SendCreatorCode("maker");
  ASSERT_EQ(network.sent.size(), 2u);
  EXPECT_EQ(network.sent[0].first, Home::OutgoingMessageType::RedeemCode);
  // The surrounding spaces must survive; the client does not trim the code.
  EXPECT_EQ(json::parse(network.sent[0].second)["RedeemCode"], " CODE-1 ");
  EXPECT_EQ(network.sent[1].first, Home::OutgoingMessageType::ContentCreatorCode);
  EXPECT_EQ(json::parse(network.sent[1].second)["Code"], "maker");
}

TEST_F(ShopTest, InjectingTwiceLeavesOneHandlerPerMessageAndStoresTheLatestName) {
  testsupport::TempDir dir;
  // Storage has to be open before a user message arrives, since the name is read back from it
  // below.
  Utils::Storage::OpenAt(dir.Path() / "store.db");
  Inject();
  // The second injection must replace the first one's handlers; otherwise the single result below
  // would be recorded twice.
  Inject();
  EXPECT_TRUE(Has(Level::Info, "Initializing ShopService..."));
  std::vector<int> results;
  auto sub = shop.OnProductPurchaseResult.Subscribe([&](const Home::Shop::ProductPurchaseResult& r) { results.push_back(r.ProductID); });
  network.Deliver<Home::Messages::Incoming::ProductPurchaseResultMessage>(R"({"ProductID":21,"Quantity":1,"Source":1,"Result":5})");
  EXPECT_EQ(results, (std::vector<int>{21}));
  network.Deliver<Home::Messages::Incoming::UserInformationMessage>(R"({"AccountName":"First"})");
  network.Deliver<Home::Messages::Incoming::UserInformationMessage>(R"({"AccountName":"Second"})");
  EXPECT_EQ(Utils::Storage::GetString(Utils::Storage::Key::Username, ""), "Second");
  // Closed while the temporary directory still exists; it goes out of scope right after.
  Utils::Storage::Close();
}

TEST_F(ShopTest, TheResultReachesShopListenersBeforeLaterHandlers) {
  // Injecting first registers the shop's handler ahead of the one added below, and the network
  // runs handlers in registration order.
  Inject();
  std::vector<std::string> order;
  auto sub = shop.OnProductPurchaseResult.Subscribe([&](const Home::Shop::ProductPurchaseResult&) { order.push_back("shop"); });
  // The account service registers after the shop's step of start-up.
  auto account = network.RegisterCallback(Home::IncomingMessageType::ProductPurchaseResult,
                                          Home::Services::IncomingHandler([&](const auto&) { order.push_back("account"); }));
  network.Deliver<Home::Messages::Incoming::ProductPurchaseResultMessage>(R"({"ProductID":1,"Quantity":1,"Source":1,"Result":5})");
  EXPECT_EQ(order, (std::vector<std::string>{"shop", "account"}));
}

TEST_F(ShopTest, AnEntryWithAWrongTypeIsDroppedWithItsMemberAndTheRestKept) {
  HomeShopService other;
  // The first id is text where a number is expected; the second entry is valid.
  content.AddCatalog("ShopData", {{"shop", {{"shopPets", {{{"id", "seven"}}, {{"id", 8}}}}}}});
  other.Preload();
  env.engine.StepFrames(6);
  ASSERT_TRUE(other.shop.has_value());
  ASSERT_TRUE(other.shop->shopPets.has_value());
  // The bad entry is left out rather than kept with a default id, so pet 8 moves to index 0. The
  // warning still names the position in the source list.
  ASSERT_EQ(other.shop->shopPets->Pets.size(), 1u);
  EXPECT_EQ(other.shop->shopPets->Pets[0].id, 8);
  EXPECT_TRUE(Has(Level::Warning, "Catalog list shopPets dropped entry 0: member \"id\" is not an integer"));
}

}  // namespace
