// The table of account handlers: what Init registers, in which order, and one row per handler
// showing the frame it takes and what it changes; and how a handler that meets bad input fails.

#include <gtest/gtest.h>

#include <functional>

#include "tests/client/shell_account/AccountTestSupport.h"

namespace {

using namespace accounttest;
using Home::IncomingMessageType;
using testsupport::Level;

// Records the order of registrations.
class RecordingNetwork : public Home::Services::HomeNetworkService {
 public:
  using HomeNetworkService::RegisterCallback;
  platform::Subscription RegisterCallback(IncomingMessageType type, Home::Services::IncomingHandler handler) override {
    order.push_back(static_cast<int>(type));
    return HomeNetworkService::RegisterCallback(type, std::move(handler));
  }
  std::vector<int> order;
};

TEST(HomeUserServiceInit, RegistersEveryAccountTypeOnceInTableOrder) {
  testsupport::PlatformLogCapture platformLog;
  TempStore store;
  RecordingNetwork network;
  network.Init(nullptr, nullptr, std::make_unique<FakeSocket>());
  HomeUserService service;
  service.Init(0, network, nullptr, Home::Shared::Enums::Platform::ANDROID);
  EXPECT_EQ(network.order, (std::vector<int>{1,  10, 5,  9,  18, 16, 19, 13, 15, 23, 22, 31, 32, 33, 34, 35, 36, 37,
                                             38, 39, 40, 41, 42, 49, 21, 20, 43, 17, 12, 11, 14, 2,  3,  8,  27, 6,
                                             24, 44, 25, 26, 46, 47, 48, 50, 51, 52, 53, 54, 55, 56, 57, 59, 60, 62}));
  EXPECT_EQ(platformLog.lines.front().text, "Initializing UserService...");
  ASSERT_NE(service.Settings(), nullptr);
}

// Names every event as it is raised, so a row can say what its frame announced.
class HandlerTableTest : public AccountFixture {
 protected:
  HandlerTableTest() {
    Watch(service.OnUserInformationChanged, "UserInformationChanged");
    Watch(service.OnModeratorMessageReceived, "ModeratorMessageReceived");
    Watch(service.OnTrialMessageReceived, "TrialMessageReceived");
    Watch(service.OnRegistrationStatus, "RegistrationStatus");
    Watch(service.OnLoginStatusReceived, "LoginStatusReceived");
    Watch(service.OnReconnectStatusReceived, "ReconnectStatusReceived");
    Watch(service.OnLoginCompleted, "LoginCompleted");
    Watch(service.OnConnectionStatusReceived, "ConnectionStatusReceived");
    Watch(service.OnNameChangeRequired, "NameChangeRequired");
    Watch(service.OnNameChangeResult, "NameChangeResult");
    Watch(service.OnInventoryUpdatedWithPurchaseResult, "PurchaseResult");
    Watch(service.OnInventoryUpdatedWithPackageGrantResult, "PackageGrantResult");
    Watch(service.OnInventoryUpdated, "InventoryUpdated");
    Watch(service.OnRedeemResult, "RedeemResult");
    Watch(service.OnOwnedAccountFeatureReceived, "OwnedAccountFeature");
    Watch(service.OnCurrencyUpdated, "CurrencyUpdated");
    Watch(service.OnGameBrowserUpdated, "GameBrowserUpdated");
    Watch(service.OnGeneralNotification, "GeneralNotification");
    Watch(service.OnConnectToCell, "ConnectToCell");
    Watch(service.OnFailedToJoinGame, "FailedToJoinGame");
    Watch(service.OnGameTimeout, "GameTimeout");
    Watch(service.OnLoginPopup, "LoginPopup");
    Watch(service.OnNUEPopup, "NUEPopup");
    Watch(service.OnAcceptRankedPopup, "AcceptRankedPopup");
    Watch(service.OnAccountDeletionProcessedPopup, "AccountDeletionProcessedPopup");
    Watch(service.OnEarnedAchievementReceived, "EarnedAchievement");
    Watch(service.UserStats.OnChanged, "UserStats");
    Watch(service.PlayerCustomizations.OnChanged, "PlayerCustomizations");
    Watch(service.CauldronStatus.OnChanged, "CauldronStatus");
    Watch(service.RankedQueueInfo.OnChanged, "RankedQueueInfo");
    Watch(service.DailyActiveGameMode.OnChanged, "DailyActiveGameMode");
    Watch(service.IsElder.OnChanged, "IsElder");
    Watch(service.CurrencyMultiplier.OnChanged, "CurrencyMultiplier");
    Watch(service.Subscriptions.OnChanged, "Subscriptions");
    Watch(service.LinkCode.OnChanged, "LinkCode");
  }

  template <class... Args>
  void Watch(platform::Event<Args...>& event, std::string name) {
    subs += event.Subscribe([this, name](Args...) { events.push_back(name); });
  }

  platform::SubscriptionSet subs;
  std::vector<std::string> events;

 public:
  // For the row checks.
  HomeUserService& Service() { return service; }
  StandInAccountHomeServices& HomeServices() { return homeServices; }
  StandInAccountApplication& Application() { return application; }
  StandInAccountPlatform& Platform() { return platformSeam; }
};

struct Row {
  int type;
  std::string body;
  std::vector<std::string> events;
  std::function<void(HandlerTableTest&)> check;
};

using C = ItemTypeCategory;
std::function<void(HandlerTableTest&)> Owns(C category, int id) {
  return [=](HandlerTableTest& t) { EXPECT_TRUE(t.Service().Inventory().OwnsItem(category, id)); };
}

const std::vector<Row>& Rows() {
  static const std::vector<Row> rows = {
      {1, R"({"Status":7,"SuspensionTime":5,"DeletionTime":0,"Reason":2,"Message":""})", {"ConnectionStatusReceived"}, {}},
      {10, R"({"Status":0})", {"ReconnectStatusReceived"}, [](HandlerTableTest& t) { EXPECT_TRUE(t.Service().IsLoggedIn()); }},
      {5, R"({"MapSelection":3})", {"LoginCompleted"}, [](HandlerTableTest& t) { EXPECT_EQ(t.Service().UserInfo().MapSelection, 3); }},
      {9, R"({"AccountName":"Ann","UUID":"u","CharacterSelection":4,"IsOffseason":true})", {"UserInformationChanged", "PlayerCustomizations"},
       [](HandlerTableTest& t) {
         EXPECT_EQ(t.Service().PlayerCustomizations.Get().characterId, 4);
         EXPECT_TRUE(t.HomeServices().isOffseason);
       }},
      {18, R"({"CharactersOwned":[1]})", {"InventoryUpdated"}, Owns(C::Character, 1)},
      {16, R"({"CharacterSkinsOwned":[2]})", {"InventoryUpdated"}, Owns(C::CharacterSkin, 2)},
      {19, R"({"PetsOwned":[3]})", {"InventoryUpdated"}, Owns(C::Pet, 3)},
      {13, R"({"AccountItemsOwned":[{"AccountItem":4,"Quantity":5}]})", {"InventoryUpdated"},
       [](HandlerTableTest& t) { EXPECT_EQ(t.Service().Inventory().GetOwnedCountOfItem(C::AccountItem, 4), 5); }},
      {15, R"({"ProductID":1,"Quantity":1,"Source":1,"Result":5,"PackageItems":[{"ItemType":5,"ItemID":9,"ItemQuantity":1}]})",
       {"InventoryUpdated", "PurchaseResult"}, Owns(C::Pet, 9)},
      {23, R"({"PackageID":8,"Quantity":1,"Source":4,"PackageItems":[{"ItemType":3,"ItemID":7,"ItemQuantity":1}]})",
       {"PackageGrantResult", "InventoryUpdated", "NUEPopup"}, Owns(C::Character, 7)},
      {22, R"({"Status":3})", {"RedeemResult"}, {}},
      {31, R"({"AccountFeaturesOwned":[3]})", {"OwnedAccountFeature", "InventoryUpdated"},
       [](HandlerTableTest& t) { EXPECT_TRUE(t.Service().Inventory().OwnsTrinket()); }},
      {32, R"({"LawnDecorationsOwned":[1]})", {"InventoryUpdated"}, Owns(C::LawnDecoration, 1)},
      {33, R"({"PathwaysOwned":[1]})", {"InventoryUpdated"}, Owns(C::Pathway, 1)},
      {34, R"({"WallpaperOwned":[1]})", {"InventoryUpdated"}, Owns(C::Wallpaper, 1)},
      {35, R"({"FlooringOwned":[1]})", {"InventoryUpdated"}, Owns(C::Flooring, 1)},
      {36, R"({"TrimOwned":[1]})", {"InventoryUpdated"}, Owns(C::Trim, 1)},
      {37, R"({"WallDecorationOwned":[1]})", {"InventoryUpdated"}, Owns(C::WallDecoration, 1)},
      {38, R"({"FloorDecorationOwned":[1]})", {"InventoryUpdated"}, Owns(C::FloorDecoration, 1)},
      {39, R"({"CornerDecorationOwned":[1]})", {"InventoryUpdated"}, Owns(C::CornerDecoration, 1)},
      {40, R"({"HousesOwned":[1]})", {"InventoryUpdated"}, Owns(C::House, 1)},
      {41, R"({"ScrollsOwned":[{"ScrollID":6,"Quantity":2}]})", {"InventoryUpdated"},
       [](HandlerTableTest& t) { EXPECT_EQ(t.Service().Inventory().GetOwnedCountOfItem(C::Scroll, 6), 2); }},
      {42, R"({"DeathAnimationsOwned":[1]})", {"InventoryUpdated"}, Owns(C::DeathAnimation, 1)},
      {49, R"({"MapsOwned":[1]})", {"InventoryUpdated"}, Owns(C::Map, 1)},
      {21, R"({"AchievementID":1})", {"EarnedAchievement"},
       [](HandlerTableTest& t) { EXPECT_EQ(t.Platform().grantedAchievements, (std::vector<std::string>{"Win5GamesAsAdmirer"})); }},
      {20, R"({"AchievementsOwned":[0,1]})", {"EarnedAchievement", "EarnedAchievement"}, {}},
      {43, R"({"BucketID":1,"Cooldown":60,"Progress":0,"ProgressTarget":3,"IsCompleted":false,"ValidPotions":[2],"PackageItems":[]})",
       {"CauldronStatus"}, [](HandlerTableTest& t) { EXPECT_EQ(t.HomeServices().cauldronTimeRemainingServer, 60); }},
      {17, R"({"ZeraPoints":250,"GhostPoints":0,"Source":1,"Type":1})", {"CurrencyUpdated"},
       [](HandlerTableTest& t) { EXPECT_EQ(t.Service().UserInfo().ZeraPoints, 250); }},
      {12, "", {"NameChangeRequired"}, [](HandlerTableTest& t) { EXPECT_TRUE(t.Service().IsNameChangeRequired()); }},
      {11, R"({"Status":2})", {"NameChangeResult"}, {}},
      {14, R"({"AccountItemID":"4","QuantityConsumed":1,"QuantityRemaining":3})", {"InventoryUpdated"},
       [](HandlerTableTest& t) { EXPECT_EQ(t.Service().Inventory().GetOwnedCountOfItem(C::AccountItem, 4), 3); }},
      {2, R"({"Status":5})", {"RegistrationStatus"}, {}},
      {3, R"({"Status":4})", {"LoginStatusReceived"}, {}},
      {8, R"({"Status":14,"ColumnNames":["a"],"TableData":["b"]})", {"ModeratorMessageReceived"}, {}},
      {27, R"({"Response":1,"Usernames":["x"],"NumberOfReports":[2]})", {"TrialMessageReceived"}, {}},
      {6, R"({"Status":3,"MessageID":4})", {"GeneralNotification"}, {}},
      {24, R"({"Status":"Success","Reason":0,"IP":"10.0.0.1","Port":7000,"GameType":1})", {"ConnectToCell"},
       [](HandlerTableTest& t) { EXPECT_EQ(t.Service().CellPort, 7000); }},
      {44, R"({"Reason":1,"Time":30})", {"GameTimeout"}, {}},
      {25, R"({"Games":[{"GameID":5}]})", {"GameBrowserUpdated"},
       [](HandlerTableTest& t) { EXPECT_EQ(t.Service().GameBrowserGameEntries.size(), 1u); }},
      {26, R"({"PopupID":200})", {"LoginPopup"}, {}},
      {46, "", {"RankedQueueInfo"}, {}},
      {47, "", {"AcceptRankedPopup"},
       [](HandlerTableTest& t) { EXPECT_EQ(t.Application().sounds, (std::vector<std::string>{"Audio/Sfx/ZeraBellRing.wav"})); }},
      {48, R"({"IsAutoRequeue":true})", {"RankedQueueInfo"},
       [](HandlerTableTest& t) { EXPECT_TRUE(t.Service().RankedQueueInfo.Get().IsInRankedQueue); }},
      {50, R"({"ELOChange":12,"CurrentELO":1200,"SeasonHighELO":1300,"RankedUp":false,"SeasonGamesPlayed":3,"PlacementGamesRequired":0})", {},
       [](HandlerTableTest& t) { EXPECT_EQ(t.HomeServices().rankedResults->CurrentELO, 1200); }},
      {51, R"({"GamesWon":2})", {"UserStats"}, {}},
      {52, R"({"ReportsProcessed":77})", {}, [](HandlerTableTest& t) { EXPECT_EQ(t.Service().ReportsProcessed, 77); }},
      {53, R"({"GameType":6})", {"DailyActiveGameMode"}, {}},
      {54, R"({"CurrencyType":1,"Multiplier":3})", {"CurrencyMultiplier"}, {}},
      {55, R"({"IsZeraElder":true})", {"IsElder"}, {}},
      {56, R"({"Subscriptions":[]})", {"Subscriptions"}, {}},
      {57, R"({"LinkCode":"L"})", {"LinkCode"}, {}},
      {59, R"({"Trinket":{"Level":3,"Tier":1,"RoleID":2,"CurrentProgressXP":0,"BoostedXPRemaining":0,"BoostedXPMultiplier":0}})",
       {"InventoryUpdated"}, [](HandlerTableTest& t) { EXPECT_EQ(t.Service().Inventory().GetTrinket().Level, 3); }},
      {60, R"({"BaseXPGained":5,"BoostedXPGained":0,"BoostedXPMultiplier":2,"LevelUp":true,"TierEvolution":false,)"
           R"("CurrentProgressXP":9,"Level":4,"Tier":1,"BoostedXPRemaining":0})",
       {}, [](HandlerTableTest& t) {
         EXPECT_TRUE(t.Service().cachedTrinketInfo);
         EXPECT_EQ(t.Service().Inventory().GetTrinket().Level, 4);
       }},
      {62, R"({"Status":1})", {"AccountDeletionProcessedPopup"}, {}},
  };
  return rows;
}

TEST_F(HandlerTableTest, EveryRegisteredHandlerTakesItsFrame) {
  ASSERT_EQ(Rows().size(), 54u);
  for (const Row& row : Rows()) {
    SCOPED_TRACE("type " + std::to_string(row.type));
    events.clear();
    Feed(static_cast<uint8_t>(row.type), row.body);
    EXPECT_EQ(events, row.events);
    if (row.check) row.check(*this);
  }
  EXPECT_TRUE(shell.reports.empty()) << networkLog.Dump();
}

// ---- bad input ----

TEST_F(HandlerTableTest, AFailingHandlerStopsOnlyItsOwnMessage) {
  int laterHandler = 0, anyMessage = 0;
  auto later = network.RegisterCallback(IncomingMessageType::EarnedAchievement,
                                        [&](const Home::Messages::Incoming::IncomingHomeMessage&) { ++laterHandler; });
  auto any = network.OnAnyMessage.Subscribe([&](const MessageBase&) { ++anyMessage; });

  Feed(21, R"({"AchievementID":9999})");  // no platform key for that id
  EXPECT_EQ(events, (std::vector<std::string>{"EarnedAchievement"}));
  EXPECT_TRUE(platformSeam.grantedAchievements.empty());
  EXPECT_EQ(laterHandler, 0);
  EXPECT_EQ(anyMessage, 0);
  ASSERT_EQ(shell.reports.size(), 1u);
  EXPECT_TRUE(networkLog.Has(Level::Exception, "Achievement 9999 has no platform key."));

  // The already-earned list stops at the bad id: what came before it was announced.
  events.clear();
  Feed(20, R"({"AchievementsOwned":[5,-1,0]})");
  EXPECT_EQ(events, (std::vector<std::string>{"EarnedAchievement", "EarnedAchievement"}));
  EXPECT_EQ(shell.reports.size(), 2u);

  // A body without a record.
  events.clear();
  Feed(5, "null");
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(shell.reports.size(), 3u);
  EXPECT_TRUE(networkLog.Has(Level::Exception, "Message LoadHomePage carried no record."));

  // The next frame is handled as usual.
  Feed(21, R"({"AchievementID":0})");
  EXPECT_EQ(laterHandler, 1);
  EXPECT_EQ(anyMessage, 1);
  EXPECT_EQ(platformSeam.grantedAchievements.back(), "Win1GameAsAdmirer");
}

TEST_F(HandlerTableTest, AlreadyEarnedAchievementsAreAnnouncedAndGrantedInListOrder) {
  Feed(20, R"({"AchievementsOwned":[5,0,5]})");
  EXPECT_EQ(events, (std::vector<std::string>{"EarnedAchievement", "EarnedAchievement", "EarnedAchievement"}));
  EXPECT_EQ(platformSeam.grantedAchievements,
            (std::vector<std::string>{"Win5GamesAsAmnesiac", "Win1GameAsAdmirer", "Win5GamesAsAmnesiac"}));
}

}  // namespace
