// Purchases and redeem codes against the local home server, in this process: the server sells
// from the client's own catalogue, and the balance and the inventory change only when its
// answer arrives; a refused purchase (already owned, or a quantity whose price passes 32 bits)
// changes nothing; a redeem code grants its package once.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "tests/e2e/InProcessFixture.h"

namespace {

using IC = ItemTypeCategory;
using Home::Shop::ResultCode;

std::string ShopCatalogue() {
  std::ifstream file(std::string(ZIRE_CONTENT_ROOT) + "/ShopData.json");
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

class ShopPurchaseServerTest : public e2e::InProcessFixture {
 protected:
  static HomeUserService& User() { return Service::Home().UserService(); }
  static int32_t Balance() { return User().UserInfo().ZeraPoints; }
  static int32_t Owned(IC category, int32_t id) { return User().Inventory().GetOwnedCountOfItem(category, id); }

  // Buys and waits for the server's answer; `beforeAnswer` runs once the request is out.
  std::optional<ResultCode> Buy(int32_t productId, int32_t quantity, const std::function<void()>& beforeAnswer = {}) {
    std::optional<ResultCode> answer;
    platform::Subscription result = User().OnInventoryUpdatedWithPurchaseResult.Subscribe(
        [&](const Home::Shop::ProductPurchaseResult& r) { answer = r.Code; });
    Service::Home().Shop().PurchaseStoreProduct(productId, quantity);
    if (beforeAnswer) beforeAnswer();
    Pump([&] { return answer.has_value(); });
    return answer;
  }
};

TEST_F(ShopPurchaseServerTest, OnlyTheServersAnswerChangesTheBalanceAndTheInventory) {
  home.shopCatalogue = ShopCatalogue();
  home.zeraPoints = 1000;
  ASSERT_NO_FATAL_FAILURE(StartServersAndClient(QuickGameOptions()));
  ASSERT_TRUE(WaitForLine("home: reached as LocalPlayer")) << Dump();
  ASSERT_TRUE(Pump([] { return Balance() == 1000; })) << Dump();

  // Pet 1 for 300: nothing changes until the answer.
  EXPECT_EQ(Buy(1007, 1,
                [] {
                  EXPECT_EQ(Owned(IC::Pet, 1), 0);
                  EXPECT_EQ(Balance(), 1000);
                }),
            ResultCode::Eligible)
      << Dump();
  EXPECT_EQ(Owned(IC::Pet, 1), 1);
  ASSERT_TRUE(Pump([] { return Balance() == 700; })) << Dump();

  // Again: already owned, and nothing changes.
  EXPECT_EQ(Buy(1007, 1), ResultCode::AlreadyOwned);
  EXPECT_EQ(Owned(IC::Pet, 1), 1);
  EXPECT_EQ(Balance(), 700);

  // 2,147,484 of a 1000-point item: a price past 32 bits, which must not wrap into a cheap one.
  EXPECT_EQ(Buy(1014, 2147484), ResultCode::InsufficientFunds);
  EXPECT_EQ(Owned(IC::AccountItem, 4), 0);
  EXPECT_EQ(Balance(), 700);

  // More scrolls than the maximum of ten.
  EXPECT_EQ(Buy(1027, 11), ResultCode::MaxQuantity);
  EXPECT_EQ(Owned(IC::Scroll, 1), 0);
  EXPECT_EQ(Buy(1027, 4), ResultCode::Eligible);
  EXPECT_EQ(Owned(IC::Scroll, 1), 4);
  ASSERT_TRUE(Pump([] { return Balance() == 500; })) << Dump();
}

TEST_F(ShopPurchaseServerTest, ARedeemCodeGrantsItsPackageOnce) {
  ASSERT_NO_FATAL_FAILURE(StartServersAndClient(QuickGameOptions()));
  ASSERT_TRUE(WaitForLine("home: reached as LocalPlayer")) << Dump();
  std::vector<Home::Shared::Enums::RedeemResult> results;
  platform::Subscription redeem = User().OnRedeemResult.Subscribe([&](Home::Shared::Enums::RedeemResult r) { results.push_back(r); });
  Service::Home().Shop().Redeem("lanternpet02");
  ASSERT_TRUE(Pump([&] { return results.size() == 1; })) << Dump();
  EXPECT_EQ(results[0], Home::Shared::Enums::RedeemResult::Success);
  EXPECT_EQ(Owned(IC::Pet, 2), 1);
  Service::Home().Shop().Redeem("LANTERNPET02");
  Service::Home().Shop().Redeem("NOSUCHCODE00");
  ASSERT_TRUE(Pump([&] { return results.size() == 3; })) << Dump();
  EXPECT_EQ(results[1], Home::Shared::Enums::RedeemResult::AlreadyUsed);
  EXPECT_EQ(results[2], Home::Shared::Enums::RedeemResult::Failed);
}

}  // namespace
