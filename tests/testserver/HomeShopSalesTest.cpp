// The local home server's shop over a small catalogue: each purchase's answer code, that only a
// grant moves the balance and the ledger, bodies that do not read, and the redeem codes.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/support/CapturingLogger.h"
#include "testserver/HomeShopSales.h"

namespace {

using testserver::HomeShopSales;
using C = HomeShopSales::Category;
using Home::IncomingMessageType;

// Each record has two numbers: purchases name the TPProductId, while the ledger counts by category
// and id. Product 9, for example, is owned as scroll 3. The map has no product id, so it cannot be
// bought.
const char* kCatalogue = R"({"shop":{
  "shopPets":[{"id":1,"ZeraPoints":300,"TPProductId":7},{"id":2,"ZeraPoints":0,"TPProductId":8}],
  "shopScrolls":[{"id":3,"ZeraPoints":50,"TPProductId":9,"MaxQuantity":10,"Multiplier":3}],
  "shopAccountItems":[{"id":4,"ZeraPoints":1000,"TPProductId":10,"MaxQuantity":-1},
                      {"id":5,"ZeraPoints":10,"TPProductId":11,"HideFromShop":true}],
  "shopMaps":[{"id":6,"ZeraPoints":100}]}})";

// Reads the answer code from the first frame; -1 means the request was dropped without an answer.
int ResultOf(const std::vector<HomeShopSales::Frame>& frames) {
  return frames.empty() ? -1 : nlohmann::json::parse(frames.front().json)["Result"].get<int>();
}

TEST(HomeShopSalesTest, EachPurchaseGetsItsCodeAndOnlyAGrantMovesTheBalance) {
  testsupport::CapturingLogger log;
  HomeShopSales sales(log, 1000);
  ASSERT_TRUE(sales.LoadCatalogue(kCatalogue));
  EXPECT_FALSE(sales.ProductOf(0)) << "a record without a product id is not sold";
  struct Case {
    const char* what;
    int32_t product, quantity;
    int result;
    int64_t balance;
  };
  // The rows share one shop and run in order, so each balance builds on the last: 1000 - 3 * 50 =
  // 850, then 850 - 300 = 550. The second pet is refused because the first was granted. 2147484 *
  // 1000 is 2147484000, just above the 32-bit maximum of 2147483647, and must be refused as too
  // dear instead of wrapping to a negative price.
  const Case cases[] = {
      {"unknown product", 99, 1, 2, 1000},
      {"no price", 8, 1, 7, 1000},
      {"hidden from the shop", 11, 1, 7, 1000},
      {"no quantity", 7, 0, 7, 1000},
      {"negative quantity", 10, -3, 7, 1000},
      {"a price past 32 bits", 10, 2147484, 4, 1000},
      {"more than the balance", 10, 2, 4, 1000},
      {"four bundles of three pass ten", 9, 4, 6, 1000},
      {"three bundles of three", 9, 3, 5, 850},
      {"a pet", 7, 1, 5, 550},
      {"the same pet again", 7, 1, 1, 550},
  };
  for (const Case& c : cases) {
    const auto frames = sales.Purchase(R"({"ProductID":)" + std::to_string(c.product) + R"(,"Quantity":)" + std::to_string(c.quantity) + "}");
    EXPECT_EQ(ResultOf(frames), c.result) << c.what;
    EXPECT_EQ(sales.Balance(), c.balance) << c.what;
    // A grant is followed by the balance; a refusal is the answer alone.
    EXPECT_EQ(frames.size(), c.result == 5 ? 2u : 1u) << c.what;
  }
  // Three bundles of three scrolls count as nine single ones.
  EXPECT_EQ(sales.Owned(C::Scroll, 3), 9);
  EXPECT_EQ(sales.Owned(C::Pet, 1), 1);
  // Neither broken JSON, a wrong field type nor an array gets an answer, and the balance below is
  // still that of the last row.
  for (const char* bad : {"", "not json", R"({"ProductID":"seven"})", "[1,2]"}) EXPECT_TRUE(sales.Purchase(bad).empty()) << bad;
  for (const char* bad : {"", "not json", R"({"RedeemCode":7})", "[1,2]"}) EXPECT_TRUE(sales.Redeem(bad).empty()) << bad;
  EXPECT_EQ(sales.Balance(), 550);
}

TEST(HomeShopSalesTest, ARedeemCodeGrantsItsPackageOnceAndIsNeverLogged) {
  testsupport::CapturingLogger log;
  HomeShopSales sales(log, 0);
  // Takes the last frame, because a granted code sends its package before the status.
  const auto status = [](const std::vector<HomeShopSales::Frame>& frames) {
    return frames.empty() ? -1 : nlohmann::json::parse(frames.back().json)["Status"].get<int>();
  };
  // The spaces and lower case are deliberate: the capital spelling below must count as this same
  // code, already used.
  const auto first = sales.Redeem(R"({"RedeemCode":" hearthwall01 "})");
  ASSERT_EQ(first.size(), 2u);
  EXPECT_EQ(first[0].type, IncomingMessageType::PackageGrant);
  EXPECT_EQ(status(first), 3);
  EXPECT_EQ(sales.Owned(C::Wallpaper, 1), 1);
  EXPECT_EQ(sales.Owned(C::Flooring, 1), 1);
  EXPECT_EQ(status(sales.Redeem(R"({"RedeemCode":"HEARTHWALL01"})")), 2);
  EXPECT_EQ(status(sales.Redeem(R"({"RedeemCode":"NOSUCHCODE00"})")), 1);
  for (const auto& line : log.lines) EXPECT_EQ(line.text.find("HEARTHWALL"), std::string::npos) << line.text;
  EXPECT_FALSE(sales.LoadCatalogue("not a catalogue"));
}

}  // namespace
