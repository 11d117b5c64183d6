// Ownership, purchases, grants and currencies; game requests and assignments; ranked queue,
// cauldron and the staff requests.

#include <gtest/gtest.h>

#include <limits>

#include "tests/client/shell_account/AccountTestSupport.h"

namespace {

using namespace accounttest;
using testsupport::Level;
using C = ItemTypeCategory;
using Home::Messages::Incoming::LoginPopupType;
using Home::Shared::Enums::SystemCommand;

// A shop item record as the purchase check reads it.
struct ItemData {
  int32_t ZeraPoints = 0;
};

class InventoryTest : public AccountFixture {
 protected:
  InventoryTest() {
    subs += service.OnInventoryUpdated.Subscribe([this] { events.push_back("inventory"); });
    subs += service.OnInventoryUpdatedWithPurchaseResult.Subscribe([this](const auto&) { events.push_back("purchase"); });
    subs += service.OnLoginPopup.Subscribe([this] { events.push_back("popup"); });
    subs += service.OnNUEPopup.Subscribe([this] { events.push_back("nue"); });
    subs += service.OnCurrencyUpdated.Subscribe([this](int32_t, auto, auto) { events.push_back("currency"); });
    subs += service.OnOwnedAccountFeatureReceived.Subscribe([this](int32_t id) { events.push_back("feature " + std::to_string(id)); });
  }
  platform::SubscriptionSet subs;
  std::vector<std::string> events;
};

// A list that names an id twice keeps it once, finishes and still replaces the category.
TEST_F(InventoryTest, AnOwnedListWithARepeatedIdIsAppliedWholeWithAWarning) {
  Feed(19, R"({"PetsOwned":[9]})");
  events.clear();
  Feed(19, R"({"PetsOwned":[3,3,4]})");
  EXPECT_EQ(events, (std::vector<std::string>{"inventory"}));
  EXPECT_EQ(*service.Inventory().GetItems(C::Pet), (UserInventory::ItemCounts{{3, 1}, {4, 1}}));
  EXPECT_TRUE(log.Has(Level::Warning, "Item 3 is listed twice among the owned Pet items; kept once."));
  EXPECT_TRUE(shell.reports.empty());

  events.clear();
  Feed(13, R"({"AccountItemsOwned":[{"AccountItem":1,"Quantity":2},{"AccountItem":1,"Quantity":5},{"AccountItem":2,"Quantity":1}]})");
  EXPECT_EQ(events, (std::vector<std::string>{"inventory"}));
  EXPECT_EQ(*service.Inventory().GetItems(C::AccountItem), (UserInventory::ItemCounts{{1, 2}, {2, 1}}));
  EXPECT_TRUE(log.Has(Level::Warning, "Account item 1 is listed twice; the first quantity is kept."));
}

TEST_F(InventoryTest, ScrollListsStartWithScrollZeroAndALaterRepeatWins) {
  Feed(41, R"({"ScrollsOwned":[]})");
  EXPECT_EQ(*service.Inventory().GetItems(C::Scroll), (UserInventory::ItemCounts{{0, 1}}));
  Feed(41, R"({"ScrollsOwned":[{"ScrollID":0,"Quantity":4},{"ScrollID":7,"Quantity":1},{"ScrollID":7,"Quantity":2}]})");
  EXPECT_EQ(*service.Inventory().GetItems(C::Scroll), (UserInventory::ItemCounts{{0, 4}, {7, 2}}));
  int errors = 0;
  for (const auto& line : platformLog.lines) errors += line.level == platform::LogLevel::Error;
  EXPECT_EQ(errors, 2);
  EXPECT_EQ(platformLog.lines.back().text, "Scroll 7 already exists in inventory list!");
}

TEST_F(InventoryTest, APurchaseChangesCountsOnlyWhenEligible) {
  const std::string line = R"("PackageItems":[{"ItemType":2,"ItemID":7,"ItemQuantity":2},{"ItemType":6,"ItemID":1,"ItemQuantity":1}])";
  Feed(15, R"({"ProductID":1,"Quantity":3,"Source":1,"Result":4,)" + line + "}");  // InsufficientFunds
  EXPECT_EQ(service.Inventory().GetOwnedCountOfItem(C::AccountItem, 7), 0);
  EXPECT_EQ(events, (std::vector<std::string>{"purchase"}));
  events.clear();
  Feed(15, R"({"ProductID":1,"Quantity":3,"Source":1,"Result":5,)" + line + "}");
  EXPECT_EQ(service.Inventory().GetOwnedCountOfItem(C::AccountItem, 7), 6);
  EXPECT_EQ(events, (std::vector<std::string>{"inventory", "purchase"}));
  EXPECT_EQ(platformLog.lines.back().text, "Failed to handle UpdateInventory for item type Pack");
}

TEST_F(InventoryTest, GrantsAddOnceOwnedItemsOnceAndOpenTheirPopups) {
  service.Inventory().SetAmount(C::Character, 4, 1);
  Feed(23, R"({"PackageID":8,"Quantity":2,"Source":1,"PackageItems":[{"ItemType":3,"ItemID":4,"ItemQuantity":5}]})");
  EXPECT_EQ(service.Inventory().GetOwnedCountOfItem(C::Character, 4), 1);
  ASSERT_TRUE(service.LoginPopup);
  EXPECT_EQ(service.LoginPopup->PopupID, LoginPopupType::ADMIN);
  EXPECT_EQ(service.LoginPopup->popupData, 8);

  // An admin grant leaves a pending popup alone; a refer-a-friend grant replaces it.
  events.clear();
  Feed(23, R"({"PackageID":9,"Quantity":1,"Source":1,"PackageItems":[]})");
  EXPECT_EQ(service.LoginPopup->popupData, 8);
  EXPECT_EQ(events, (std::vector<std::string>{"inventory"}));
  Feed(23, R"({"PackageID":9,"Quantity":1,"Source":3,"PackageItems":[]})");
  EXPECT_EQ(service.LoginPopup->PopupID, LoginPopupType::RAF);
  EXPECT_EQ(service.UserInfo().FriendsReferred, 1);
  Feed(23, R"({"PackageID":12,"Quantity":1,"Source":4,"PackageItems":[]})");
  ASSERT_TRUE(service.NUEPopup);
  EXPECT_EQ(service.NUEPopup->popupData, 12);
  EXPECT_TRUE(log.Has(Level::Info, "Got a Admin package."));
  EXPECT_TRUE(log.Has(Level::Info, "Got a Refer a Friend package."));
  EXPECT_TRUE(log.Has(Level::Info, "Got a NewUserExperience package."));
}

TEST_F(InventoryTest, AccountFeaturesAreOnlyAdded) {
  Feed(31, R"({"AccountFeaturesOwned":[]})");
  EXPECT_EQ(events, (std::vector<std::string>{"inventory"}));
  Feed(31, R"({"AccountFeaturesOwned":[3,5]})");
  Feed(31, R"({"AccountFeaturesOwned":[5]})");
  EXPECT_TRUE(service.Inventory().OwnsItem(C::AccountFeature, 3));
  EXPECT_EQ(events, (std::vector<std::string>{"inventory", "feature 3", "feature 5", "inventory", "feature 5", "inventory"}));
}

TEST_F(InventoryTest, AConsumedItemWithABadIdChangesNothingButIsAnnounced) {
  service.Inventory().SetAmount(C::AccountItem, 4, 5);
  Feed(14, R"({"AccountItemID":"4x","QuantityConsumed":1,"QuantityRemaining":0})");
  EXPECT_EQ(service.Inventory().GetOwnedCountOfItem(C::AccountItem, 4), 5);
  EXPECT_EQ(events, (std::vector<std::string>{"inventory"}));
  EXPECT_EQ(platformLog.lines.back().text, "Failed to parse account item id in OnAccountItemConsumed");
}

TEST_F(InventoryTest, CurrencyUpdatesSetTotalsAndIgnoreOtherCurrencies) {
  Feed(17, R"({"ZeraPoints":100,"GhostPoints":7,"Source":8,"Type":1})");
  Feed(17, R"({"ZeraPoints":100,"GhostPoints":7,"Source":8,"Type":3})");
  Feed(17, R"({"ZeraPoints":1,"GhostPoints":1,"Source":8,"Type":2})");  // USD
  EXPECT_EQ(service.UserInfo().ZeraPoints, 100);
  EXPECT_EQ(service.UserInfo().GhostPoints, 7);
  EXPECT_EQ(events, (std::vector<std::string>{"currency", "currency"}));

  Feed(54, R"({"CurrencyType":3,"Multiplier":3})");
  EXPECT_EQ(service.CurrencyMultiplier.Get(), 1);
}

TEST_F(InventoryTest, ThePurchaseCheckMultipliesWithoutWrapping) {
  service.UserInfo().ZeraPoints = 100;
  ItemData item{50};
  EXPECT_TRUE(service.HasEnoughCurrencyForPurchase(&item, 2));
  EXPECT_FALSE(service.HasEnoughCurrencyForPurchase(&item, 3));
  // 2^30 * 4 is 0 in 32 bits.
  ItemData dear{1 << 30};
  EXPECT_FALSE(service.HasEnoughCurrencyForPurchase(&dear, 4));
  ItemData cheap{std::numeric_limits<int32_t>::max()};
  EXPECT_FALSE(service.HasEnoughCurrencyForPurchase(&cheap, std::numeric_limits<int32_t>::max()));
  EXPECT_FALSE(service.HasEnoughCurrencyForPurchase(static_cast<const ItemData*>(nullptr), 1));
  EXPECT_TRUE(log.Has(Level::Warning, "CommonItemData was null."));
}

TEST_F(InventoryTest, ConsumingTheLastScrollClearsItsSlotInTheAccountAndTheSelections) {
  service.UserInfo().IncreaseScrollEquip2 = 30;
  homeServices.selections.increaseScrollEquip2 = 30;
  service.Inventory().SetAmount(C::Scroll, 30, 1);
  service.ConsumeScroll(30);
  EXPECT_EQ(service.UserInfo().IncreaseScrollEquip2, 0);
  EXPECT_EQ(homeServices.selections.increaseScrollEquip2, 0);
}

// ---- games ----

class GamesTest : public AccountFixture {};

TEST_F(GamesTest, GameRequestsNameTheBetaServerOnlyOnTheBetaBranch) {
  service.RequestGame("", GameType::Ranked, false);
  service.RequestGame("ABCD", GameType::None, true);
  service.CreateGame(GameType::Party, false);
  service.RequestGameBrowserInfo();
  service.RequestGameFromBrowser(12);
  service.RequestCauldronStatusInfo();
  service.RequestCauldronCompleteInfo();
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 7u);
  EXPECT_EQ(sent[0].body.dump(), R"({"Code":"","Server":"","GameType":10})");
  EXPECT_EQ(sent[1].body.dump(), R"({"Code":"ABCD","Server":"test-realm","GameType":0})");
  EXPECT_EQ(sent[2].type, 10);
  EXPECT_EQ(sent[2].body.dump(), R"({"GameType":8,"Server":""})");
  EXPECT_EQ(sent[3].body.dump(), R"({"NumberOfAny":"Any"})");
  EXPECT_EQ(sent[4].body.dump(), R"({"GameID":12})");
  EXPECT_EQ(socket->sent[5], (ByteArray{0x12, 0x00}));
  EXPECT_EQ(socket->sent[6], (ByteArray{0x13, 0x00}));
}

TEST_F(GamesTest, AnAssignmentIsKeptAndAnnouncedOutsideAGame) {
  std::vector<std::string> seen;
  auto sub = service.OnConnectToCell.Subscribe([&](const HomeUserService::ConnectToCellPayload& p) { seen.push_back(p.Status); });
  service.RequestGame("", GameType::Classic, false);
  Feed(24, R"({"Status":"Success","Reason":0,"IP":"127.0.0.1","Port":5055,"GameType":1})");
  EXPECT_EQ(service.CellUrl, "127.0.0.1");
  EXPECT_EQ(service.CellPort, 5055);
  EXPECT_EQ(platformLog.lines.back().text, "Connect to Cell: Status: Success");
  // A failure still overwrites the address.
  Feed(24, R"({"Status":"Failure","Reason":9,"IP":"","Port":0,"GameType":1})");
  EXPECT_EQ(service.CellUrl, "");
  EXPECT_EQ(service.CellPort, 0);
  EXPECT_EQ(seen, (std::vector<std::string>{"Success", "Failure"}));
  EXPECT_EQ(application.returnsHome, 0);
}

TEST_F(GamesTest, InsideAGameAFailureGoesToTheLobbyAndASuccessReturnsHomeFirst) {
  application.gameScene = true;
  int failed = 0, assigned = 0;
  auto a = service.OnFailedToJoinGame.Subscribe([&](const auto&) { ++failed; });
  auto b = service.OnConnectToCell.Subscribe([&](const auto&) { ++assigned; });
  Feed(24, R"({"Status":"Failure","Reason":4,"IP":"","Port":0,"GameType":1})");
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(assigned, 0);
  EXPECT_FALSE(service.IgnoreNextDisconnectPopup);

  Feed(24, R"({"Status":"Success","Reason":0,"IP":"10.1.1.1","Port":6000,"GameType":8})");
  EXPECT_TRUE(service.IgnoreNextDisconnectPopup);
  ASSERT_TRUE(application.pendingConnectToCellInfo);
  EXPECT_EQ(application.pendingConnectToCellInfo->Port, 6000);
  EXPECT_EQ(assigned, 1);
  EXPECT_EQ(application.returnsHome, 1);

  // At home again, the kept assignment is handled as a fresh one.
  application.gameScene = false;
  service.HandleOnConnectToCell(*application.pendingConnectToCellInfo);
  EXPECT_EQ(assigned, 2);
  EXPECT_EQ(service.CellUrl, "10.1.1.1");
}

TEST_F(GamesTest, TheRankedQueueKeepsItsFirstStartTime) {
  std::vector<RankedQueueInfo> seen;
  auto sub = service.RankedQueueInfo.OnChanged.Subscribe([&](const RankedQueueInfo& i) { seen.push_back(i); });
  Feed(46, "");  // leave while not queued: the unchanged record again
  Feed(48, R"({"IsAutoRequeue":false})");
  const platform::DateTime start = platform::CurrentClock().UtcNow();
  clock.clock.Advance(30.0);
  Feed(48, R"({"IsAutoRequeue":true})");
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_FALSE(seen[0].IsInRankedQueue);
  EXPECT_EQ(seen[2].QueueStartTime, start);
  EXPECT_TRUE(seen[2].IsAutoRequeue);
  service.ForceLeaveRankedQueue();
  EXPECT_FALSE(service.RankedQueueInfo.Get().IsInRankedQueue);
  EXPECT_EQ(service.RankedQueueInfo.Get().QueueStartTime, start);
  EXPECT_TRUE(socket->sent.empty());  // the forced leave tells nobody
}

TEST_F(GamesTest, ACauldronStatusReannouncesEvenWhenTheTimeIsUnchanged) {
  int statuses = 0;
  auto sub = service.CauldronStatus.OnChanged.Subscribe([&](const auto&) { ++statuses; });
  const std::string body =
      R"({"BucketID":1,"Cooldown":60,"Progress":1,"ProgressTarget":3,"IsCompleted":false,"ValidPotions":[2,4],"PackageItems":[]})";
  Feed(43, body);
  Feed(43, body);
  EXPECT_EQ(homeServices.cauldronTimeChanges, 1);
  EXPECT_EQ(homeServices.potionBroadcasts, 2);
  EXPECT_EQ(statuses, 2);
  EXPECT_EQ(homeServices.availablePotions, (std::vector<int32_t>{2, 4}));
  EXPECT_EQ(platformSeam.cauldronNotifications, 2);
  EXPECT_EQ(service.Inventory().GetItems(C::Scroll), nullptr);

  Feed(43, R"({"BucketID":1,"Cooldown":0,"Progress":3,"ProgressTarget":3,"IsCompleted":true,"ValidPotions":[],)"
           R"("PackageItems":[{"ItemType":16,"ItemID":5,"ItemQuantity":2}]})");
  EXPECT_EQ(service.Inventory().GetOwnedCountOfItem(C::Scroll, 5), 2);
}

TEST_F(GamesTest, StaffAndReportRequestsFillTheirFields) {
  service.SendSystemCommand(SystemCommand::GrantPackage, std::string("42"), 7);
  service.SendTrialRequest(5, 4);
  service.SendTrialRequest(9, std::string("Ann"));
  service.SendCustomizationSettings(PlayerCustomizationSelections{});
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 4u);
  EXPECT_EQ(sent[0].type, 3);
  EXPECT_EQ(sent[0].body["AccountID"], 42);
  EXPECT_EQ(sent[0].body["PackageID"], 7);
  EXPECT_EQ(sent[1].body["RequestType"], 5);
  EXPECT_EQ(sent[1].body["Reason"], 4);
  EXPECT_EQ(sent[1].body["ReportID"], 0);
  EXPECT_EQ(sent[2].body["Username"], "Ann");
  EXPECT_EQ(sent[3].type, 16);
}

}  // namespace
