// Login, registration, reconnect and names, with server frames fed into the real dispatcher.

#include <gtest/gtest.h>

#include "tests/client/shell_account/AccountTestSupport.h"

namespace {

using namespace accounttest;
using Home::Shared::Enums::ConnectionStatus;
using Home::Shared::Enums::LoginStatus;
using Home::Shared::Enums::LoginType;
using Home::Shared::Enums::NameChangeResultCode;
using Home::Shared::Enums::ReconnectStatus;
using Home::Shared::Enums::RegistrationStatus;
using testsupport::Level;
using Json = nlohmann::ordered_json;

// Body of frame 9 for several tests. The selections have recognizable values, so checks can tell
// them apart: CharacterSelection 3 shows up as "char 3" in the event list, and MapSelection 1
// differs from the 2 that the home page frame sends later.
constexpr const char* kUserInformation =
    R"({"AccountName":"Ann","AccountID":42,"UserLevel":1,"ZeraPoints":500,"FriendsReferred":1,"UUID":"uuid-1",)"
    R"("CharacterSelection":3,"CharacterSkinSelection":4,"HouseSelection":5,"MapSelection":1,"PetSelection":2,)"
    R"("LawnDecorationASelection":0,"LawnDecorationBSelection":0,"PathwaySelection":0,"WallpaperSelection":0,)"
    R"("FlooringSelection":0,"TrimSelection":0,"WallDecorationASelection":0,"WallDecorationBSelection":0,)"
    R"("WallDecorationCSelection":0,"FloorDecorationSelection":0,"CornerDecorationASelection":0,)"
    R"("CornerDecorationBSelection":0,"CornerDecorationCSelection":0,"CornerDecorationDSelection":0,)"
    R"("DeathAnimationSelection":6,"StreamerMode":false,"IncreaseScrollEquip1":5,"IncreaseScrollEquip2":0,)"
    R"("IncreaseScrollEquip3":0,"IncreaseScrollEquip4":0,"IncreaseScrollEquip5":0,"DecreaseScrollEquip1":0,)"
    R"("DecreaseScrollEquip2":0,"DecreaseScrollEquip3":0,"DecreaseScrollEquip4":0,"DecreaseScrollEquip5":0,)"
    R"("IsOffseason":true,"TrinketRoleSelection":7})";

class LoginTest : public AccountFixture {};

// The frames of a login in the order the home server sends them, LoadHomePage last.
TEST_F(LoginTest, ALoginSequenceFillsTheAccountAndEndsWithLoginCompleted) {
  // The handlers below share this list, so one comparison checks the order between different
  // events as well as their content. It is declared before subs and therefore outlives the
  // subscriptions whose handlers write to it.
  std::vector<std::string> events;
  platform::SubscriptionSet subs;
  subs += service.OnConnectionStatusReceived.Subscribe([&](ConnectionStatus s, int32_t, int32_t, const std::string&) {
    events.push_back("status " + Home::Shared::Enums::ToString(s));
  });
  subs += service.OnLoginStatusReceived.Subscribe([&](LoginStatus s) { events.push_back("login " + Home::Shared::Enums::ToString(s)); });
  // The handler reads PlayerCustomizations while the user event is still running. It sees
  // character 0 there, and the 3 from the frame arrives only with the customizations event after
  // it.
  subs += service.OnUserInformationChanged.Subscribe([&](const Home::Data::UserInformation& u) {
    // Followers of the record run before the selections are copied.
    events.push_back("user " + u.AccountName + " char " + std::to_string(service.PlayerCustomizations.Get().characterId));
  });
  subs += service.PlayerCustomizations.OnChanged.Subscribe([&](const PlayerCustomizationSelections& s) {
    events.push_back("customizations char " + std::to_string(s.characterId));
  });
  // Counted apart from events, so the ownership frames do not have to appear in the expected
  // order.
  int inventoryUpdates = 0;
  subs += service.OnInventoryUpdated.Subscribe([&] { ++inventoryUpdates; });
  subs += service.OnCurrencyUpdated.Subscribe([&](int32_t amount, auto, Server::Shared::State::CurrencyType type) {
    events.push_back("currency " + Server::Shared::State::ToString(type) + " " + std::to_string(amount));
  });
  subs += service.OnEarnedAchievementReceived.Subscribe([&](AchievementData::Achievements a) {
    events.push_back("achievement " + std::to_string(static_cast<int>(a)));
  });
  subs += service.OnLoginPopup.Subscribe([&] { events.push_back("popup"); });
  subs += service.OnLoginCompleted.Subscribe([&] { events.push_back("completed"); });

  // The login only opens the connection and waits; the message goes out from the handler that runs
  // once the connection is reported up.
  service.LoginViaAndroidAuthCode("code-1", "g-player", LoginType::Android, 59, 0, false);
  EXPECT_EQ(socket->connects, (std::vector<std::string>{"127.0.0.1:3900"}));
  EXPECT_TRUE(socket->sent.empty());  // nothing before the connection is up
  Connected();
  ASSERT_EQ(socket->sent.size(), 1u);
  EXPECT_EQ(Sent()[0].type, 1);
  // Comparing the dumped text checks field order as well as values. LoginType::Android travels as
  // 3, the 59 as BuildID and the following 0 as QueueLanguage.
  EXPECT_EQ(Sent()[0].body.dump(),
            R"({"SteamID":"0","SteamAuthTicket":"","LoginType":3,"Platform":2,"BuildID":59,"QueueLanguage":0,"AuthCode":"code-1","PlayerID":"g-player"})");
  EXPECT_TRUE(log.Has(Level::Info, "UserService: Connected notification received. Sending LoginViaAndroidAuthCode message."));
  EXPECT_TRUE(log.Has(Level::Info, "Logging in.  playerID: g-player, loginType: Android, platform: ANDROID, build: 59"));

  Feed(1, R"({"Status":1,"SuspensionTime":0,"DeletionTime":0,"Reason":0,"Message":""})");
  Feed(3, R"({"Status":0})");
  // This frame alone is enough to make IsLoggedIn true; other tests feed just this one to get a
  // logged-in user.
  Feed(9, kUserInformation);
  Feed(18, R"({"CharactersOwned":[1,3]})");
  Feed(16, R"({"CharacterSkinsOwned":[4]})");
  Feed(19, R"({"PetsOwned":[2]})");
  Feed(13, R"({"AccountItemsOwned":[{"AccountItem":1,"Quantity":2}]})");
  Feed(32, R"({"LawnDecorationsOwned":[8]})");
  Feed(40, R"({"HousesOwned":[5]})");
  Feed(41, R"({"ScrollsOwned":[{"ScrollID":5,"Quantity":3}]})");
  Feed(42, R"({"DeathAnimationsOwned":[6]})");
  Feed(49, R"({"MapsOwned":[1,2]})");
  // OwnsTrinket is answered from the account features, so this list and not the trinket frame
  // below is what lets that check pass.
  Feed(31, R"({"AccountFeaturesOwned":[3]})");
  Feed(59, R"({"Trinket":{"Level":2,"Tier":1,"RoleID":4,"CurrentProgressXP":10,"BoostedXPRemaining":0,"BoostedXPMultiplier":1}})");
  // Both currency frames carry both balances, but each raises one event, for the currency its Type
  // names: Type 1 announces ZeraPoints 500, Type 3 announces GhostPoints 40.
  Feed(17, R"({"ZeraPoints":500,"GhostPoints":0,"Source":0,"Type":1})");
  Feed(17, R"({"ZeraPoints":500,"GhostPoints":40,"Source":0,"Type":3})");
  // GetGamesPlayed adds won, lost, drawn and disconnected: 3 + 2 + 1 + 1 = 7. The 4 practice games
  // and 20 ranked games are left out of that sum.
  Feed(51, R"({"GamesWon":3,"GamesLost":2,"GamesDrawn":1,"GamesDisconnected":1,"RankedPracticeGamesPlayed":4,)"
           R"("RankedGamesPlayed":20,"RankedGamesWon":0,"RankedGamesLost":0,"RankedGamesDrawn":0,"RankedGamesDisconnected":0})");
  Feed(20, R"({"AchievementsOwned":[0]})");
  Feed(53, R"({"GameType":4})");
  Feed(54, R"({"CurrencyType":1,"Multiplier":2})");
  Feed(55, R"({"IsZeraElder":true})");
  Feed(56, R"({"Subscriptions":[{"AccountFeatureID":3,"SubscriptionEndDate":100}]})");
  Feed(57, R"({"LinkCode":"LINK-1"})");
  Feed(26, R"({"PopupID":100})");
  // The home page frame raises the completed event, so it has to come last. Its map replaces the 1
  // from the user frame in the account record and in the customization service, while
  // PlayerCustomizations keeps the 1.
  Feed(5, R"({"MapSelection":2})");

  // A frame that the dispatcher could not handle would show up as a report, so both logs are
  // printed to explain a failure here.
  EXPECT_TRUE(shell.reports.empty()) << log.Dump() << networkLog.Dump();
  EXPECT_EQ(events, (std::vector<std::string>{"status VerifyingConnecting", "login Success", "user Ann char 0", "customizations char 3",
                                              "currency ZeraPoints 500", "currency GhostPoints 40", "achievement 0", "popup",
                                              "completed"}));
  // Ten ownership lists (frames 18, 16, 19, 13, 32, 40, 41, 42, 49 and 31) plus trinket frame 59
  // make 11.
  EXPECT_EQ(inventoryUpdates, 11);  // every ownership list and the trinket

  const Home::Data::UserInformation& user = service.UserInfo();
  EXPECT_TRUE(service.IsLoggedIn());
  EXPECT_EQ(user.AccountID, 42);
  EXPECT_EQ(user.UUID, "uuid-1");
  EXPECT_EQ(user.ZeraPoints, 500);
  EXPECT_EQ(user.GhostPoints, 40);
  EXPECT_EQ(user.MapSelection, 2);                     // from the home page
  EXPECT_EQ(homeServices.selections.mapId, 2);         // the customization service's record too
  EXPECT_EQ(service.PlayerCustomizations.Get().mapId, 1);  // not re-announced
  EXPECT_TRUE(homeServices.isOffseason);
  UserInventory& inv = service.Inventory();
  EXPECT_TRUE(inv.OwnsItem(ItemTypeCategory::Character, 3));
  EXPECT_TRUE(inv.OwnsItem(ItemTypeCategory::CharacterSkin, 4));
  EXPECT_TRUE(inv.OwnsItem(ItemTypeCategory::Map, 2));
  EXPECT_EQ(inv.GetOwnedCountOfItem(ItemTypeCategory::AccountItem, 1), 2);
  EXPECT_EQ(inv.GetOwnedCountOfItem(ItemTypeCategory::Scroll, 5), 3);
  // Scroll id 0 counts as one owned although the scroll frame lists only id 5.
  EXPECT_EQ(inv.GetOwnedCountOfItem(ItemTypeCategory::Scroll, 0), 1);
  EXPECT_TRUE(inv.OwnsTrinket());
  EXPECT_EQ(inv.GetTrinket().Level, 2);
  EXPECT_EQ(GetGamesPlayed(service.UserStats.Get()), 7);
  EXPECT_EQ(service.DailyActiveGameMode.Get(), GameType::FourHorsemen);
  EXPECT_EQ(service.CurrencyMultiplier.Get(), 2);
  EXPECT_TRUE(service.IsElder.Get());
  EXPECT_EQ(service.Subscriptions.Get().size(), 1u);
  EXPECT_EQ(service.LinkCode.Get(), "LINK-1");
  // Achievement 0 from frame 20 is passed on to the platform under its string name.
  EXPECT_EQ(platformSeam.grantedAchievements, (std::vector<std::string>{"Win1GameAsAdmirer"}));
  // Stops the test when no popup was stored, because the next line dereferences it.
  ASSERT_TRUE(service.LoginPopup);
  EXPECT_EQ(service.LoginPopup->PopupID, Home::Messages::Incoming::LoginPopupType::RAF);
  // Secrets stay out of every log.
  for (const auto* lines : {&log.lines, &networkLog.lines})
    for (const auto& line : *lines) {
      // The three values take different routes: the UUID comes in with frame 9, the link code with
      // frame 57, and the auth code goes out with the login. Searching the service log and the
      // network log covers both directions.
      EXPECT_EQ(line.text.find("uuid-1"), std::string::npos) << line.text;
      EXPECT_EQ(line.text.find("LINK-1"), std::string::npos) << line.text;
      EXPECT_EQ(line.text.find("code-1"), std::string::npos) << line.text;
    }
  for (const auto& line : platformLog.lines) EXPECT_EQ(line.text.find("LINK-1"), std::string::npos) << line.text;
}

// The whole chain runs from event handlers: login status 2 starts the registration, and its
// success starts a second login. The service must therefore accept a new request while it is still
// raising an event for the previous one.
TEST_F(LoginTest, ANewUserRegistersAndLogsInAgain) {
  std::vector<RegistrationStatus> registrations;
  platform::SubscriptionSet subs;
  subs += service.OnLoginStatusReceived.Subscribe([&](LoginStatus s) {
    if (s == LoginStatus::SteamAccountNotCreated) service.RegisterAndroidUser("NewName", "Friend", "code-2", "LINK", false);
  });
  subs += service.OnRegistrationStatus.Subscribe([&](RegistrationStatus s) {
    registrations.push_back(s);
    if (s == RegistrationStatus::Success) service.LoginViaAndroidAuthCode("code-3", "g-player", LoginType::Android, 59, 0, false);
  });

  service.LoginViaAndroidAuthCode("code-1", "g-player", LoginType::Android, 59, 0, false);
  Connected();
  Feed(3, R"({"Status":2})");
  // Registration opens a connection of its own instead of sending on the one that carried the
  // refused login.
  EXPECT_EQ(socket->connects.size(), 2u);
  Connected();
  // Exactly two frames: the first login's handler must not fire again on the second connection, or
  // a repeated login would make it three.
  ASSERT_EQ(socket->sent.size(), 2u);
  const SentFrame reg = Sent()[1];
  EXPECT_EQ(reg.type, 2);
  EXPECT_EQ(reg.body["Username"], "NewName");
  EXPECT_EQ(reg.body["Referer"], "Friend");
  EXPECT_EQ(reg.body["AuthCode"], "code-2");
  EXPECT_EQ(reg.body["PlayerID"], "g-player");  // read from the sign-in service
  EXPECT_EQ(reg.body["LoginType"], 3);
  EXPECT_EQ(reg.body["LinkToken"], "LINK");
  EXPECT_TRUE(log.Has(Level::Info, "UserService: Attempting to register Android user. Sending RegisterAccount message."));

  Feed(2, R"({"Status":0})");
  EXPECT_EQ(registrations, (std::vector<RegistrationStatus>{RegistrationStatus::Success}));
  Connected();
  // The same holds for the registration handler: the third connection carries the new login and no
  // second registration.
  ASSERT_EQ(socket->sent.size(), 3u);
  EXPECT_EQ(Sent()[2].type, 1);
  EXPECT_EQ(Sent()[2].body["AuthCode"], "code-3");
}

// Statuses are compared as integers, so a value that was remapped, dropped or raised twice shows
// up as a difference between the lists.
TEST_F(LoginTest, EveryStatusOfTheLoginTablesIsPassedOnUnchanged) {
  std::vector<int> login, registration, reconnect;
  platform::SubscriptionSet subs;
  subs += service.OnLoginStatusReceived.Subscribe([&](LoginStatus s) { login.push_back(static_cast<int>(s)); });
  subs += service.OnRegistrationStatus.Subscribe([&](RegistrationStatus s) { registration.push_back(static_cast<int>(s)); });
  subs += service.OnReconnectStatusReceived.Subscribe([&](ReconnectStatus s) { reconnect.push_back(static_cast<int>(s)); });

  std::vector<int> expected;
  for (int s = 0; s <= 9; ++s) {
    Feed(3, R"({"Status":)" + std::to_string(s) + "}");
    expected.push_back(s);
  }
  EXPECT_EQ(login, expected);

  expected.clear();
  for (int s = 0; s <= 20; ++s) {
    Feed(2, R"({"Status":)" + std::to_string(s) + "}");
    expected.push_back(s);
  }
  EXPECT_EQ(registration, expected);

  // Only a successful reconnect logs the user in again; each result is raised once.
  for (int s = 1; s <= 4; ++s) {
    // The failing results come first because success would leave the user logged in and make the
    // check below meaningless. The login and registration successes fed above have not left the
    // user logged in either.
    Feed(10, R"({"Status":)" + std::to_string(s) + "}");
    EXPECT_FALSE(service.IsLoggedIn()) << s;
  }
  Feed(10, R"({"Status":0})");
  EXPECT_TRUE(service.IsLoggedIn());
  EXPECT_EQ(reconnect, (std::vector<int>{1, 2, 3, 4, 0}));
  EXPECT_TRUE(shell.reports.empty());
}

TEST_F(LoginTest, ConnectionStatusCarriesTheDeletionTimeOnlyForAProcessedDeletion) {
  // Copies the arguments of one event, so the checks can run after all frames were fed.
  struct Seen {
    ConnectionStatus status;
    int32_t time, reason;
    std::string message;
  };
  std::vector<Seen> seen;
  auto sub = service.OnConnectionStatusReceived.Subscribe(
      [&](ConnectionStatus s, int32_t t, int32_t r, const std::string& m) { seen.push_back({s, t, r, m}); });
  // Each frame carries both times, 111 and 222, so the service has to choose by status. The list
  // starts with 0 to 12 in order, which makes an index into seen equal to the status number; 99
  // stands for a value outside that run and must still be passed on.
  for (int status : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 99})
    Feed(1, R"({"Status":)" + std::to_string(status) + R"(,"SuspensionTime":111,"DeletionTime":222,"Reason":3,"Message":"m"})");
  ASSERT_EQ(seen.size(), 14u);
  // Every status reaches the scenes; the record keeps a time only where its status has one.
  for (size_t i = 0; i < seen.size(); ++i) {
    const int32_t expectedTime = seen[i].status == ConnectionStatus::AccountDeletionProcessed ? 222
                                 : seen[i].status == ConnectionStatus::Suspended               ? 111
                                                                                                : 0;
    EXPECT_EQ(seen[i].time, expectedTime) << Home::Shared::Enums::ToString(seen[i].status);
  }
  // Index 7 is status 7 because of the feeding order above.
  EXPECT_EQ(seen[7].status, ConnectionStatus::Suspended);
  EXPECT_EQ(seen[7].reason, 3);
  EXPECT_EQ(seen[6].message, "m");  // Banned
  EXPECT_TRUE(shell.reports.empty());
}

TEST_F(LoginTest, AReconnectNoticeEndsALoginHandlerWithoutSending) {
  service.LoginViaAndroidAuthCode("code-1", "g-player", LoginType::Android, 59, 0, false);
  // The argument true marks the connection as a reconnect. That notice uses up the waiting login
  // handler, so the ordinary connection on the next line finds nothing to send.
  Connected(true);
  Connected(false);
  EXPECT_TRUE(socket->sent.empty());
}

TEST_F(LoginTest, AFailedConnectIsReportedAndTheLoginWaitsForTheNextConnect) {
  std::vector<std::string> failures;
  auto sub = service.OnSendMessageToServerFailed.Subscribe([&](const std::string& r) { failures.push_back(r); });
  service.LoginViaAndroidAuthCode("code-1", "g-player", LoginType::Android, 59, 0, false);
  // The failure is raised to followers with its reason, but the login handler stays subscribed.
  // That is why the next connection still sends frame 1 without a second login call.
  network.HandleOnConnectionFailed("refused");
  EXPECT_EQ(failures, (std::vector<std::string>{"refused"}));
  Connected();
  EXPECT_EQ(SentTypes(), (std::vector<int>{1}));
}

TEST_F(LoginTest, WithoutABuildProfileTheConnectUsesLogLevel99) {
  // Shares the fixture's network service, so the log level read below is whatever the latest
  // connect set. The fixture's own service then brings it back to 0, which shows that the level is
  // applied on each of these connects and not once at start.
  HomeUserService other;
  other.Init(std::nullopt, network, &log, Home::Shared::Enums::Platform::ANDROID, AccountCollaborators{&platformSeam});
  other.LoginViaAndroidAuthCode("c", "p", LoginType::Android, 59, 0, false);
  EXPECT_EQ(network.NetworkLogLevel(), 99);
  service.LoginViaAndroidAuthCode("c", "p", LoginType::Android, 59, 0, false);
  EXPECT_EQ(network.NetworkLogLevel(), 0);
}

TEST_F(LoginTest, ADeveloperLoginGoesEncryptedAndNeverLogsThePassword) {
  service.DeveloperLogin("staff", "hunter2", 0);
  Connected();
  ASSERT_EQ(socket->sent.size(), 1u);
  const SentFrame frame = Sent()[0];
  EXPECT_EQ(frame.type, 4);
  // The body holds only the envelope's parts in readable form; user name and password are inside
  // payload.
  EXPECT_TRUE(frame.body.contains("key") && frame.body.contains("iv") && frame.body.contains("payload"));
  // The mask has six characters while the password has seven, so the logged text does not follow
  // the password's length.
  EXPECT_TRUE(log.Has(Level::Info, "DevLogging in. Username: staff, Password: xxxxxx, SteamID 0"));
  for (const auto& line : log.lines) EXPECT_EQ(line.text.find("hunter2"), std::string::npos);
}

// ---- reconnect ----

TEST_F(LoginTest, ADroppedConnectionIsResumedWithTheEncryptedReconnect) {
  // Fills the account record, from which the reconnect message takes its UUID and account name.
  Feed(9, kUserInformation);
  ASSERT_TRUE(service.IsLoggedIn());
  // A drop ends the logged-in state at once; a successful reconnect status turns it on again
  // without another user frame.
  Dropped();
  EXPECT_FALSE(service.IsLoggedIn());

  std::vector<ReconnectStatus> results;
  auto sub = service.OnReconnectStatusReceived.Subscribe([&](ReconnectStatus s) { results.push_back(s); });
  service.Reconnect();
  EXPECT_EQ(socket->disconnects, 1);
  // This test makes no login call, so the single connect is the one Reconnect started.
  EXPECT_EQ(socket->connects.size(), 1u);
  EXPECT_TRUE(log.Has(Level::Info, "Attempting network reconnect..."));
  Connected(false);  // the socket reports a reconnect's connection as a first one
  ASSERT_EQ(socket->sent.size(), 1u);
  const SentFrame frame = Sent()[0];
  EXPECT_EQ(frame.type, 5);
  EXPECT_TRUE(frame.body.contains("key") && frame.body.contains("iv") && frame.body.contains("payload"));
  EXPECT_TRUE(log.Has(Level::Info, "UserService: Socket connection re-established. Sending ReconnectMessage."));

  Feed(10, R"({"Status":0})");
  EXPECT_TRUE(service.IsLoggedIn());
  EXPECT_EQ(results, (std::vector<ReconnectStatus>{ReconnectStatus::Success}));
}

TEST_F(LoginTest, ReconnectingTwiceLeavesOneReconnectHandler) {
  service.Reconnect();
  // The second call must replace the first call's handler. If handlers piled up, the single
  // connection below would send frame 5 twice.
  service.Reconnect();
  Connected();
  EXPECT_EQ(SentTypes(), (std::vector<int>{5}));
  // It stays: a later connect resumes again.
  Connected(true);
  // Unlike the login handler, which a reconnect notice ends, this one answers the notice with
  // another frame 5.
  EXPECT_EQ(SentTypes(), (std::vector<int>{5, 5}));
  EXPECT_TRUE(log.Has(Level::Info, "UserService: Sending ReconnectMessage."));
}

// With the connection already up no connected event would follow, so waiting for one would leave
// the message unsent.
TEST_F(LoginTest, AStillConnectedReconnectSendsAtOnce) {
  Connected();  // the connection counts itself connected
  service.Reconnect();
  EXPECT_EQ(SentTypes(), (std::vector<int>{5}));
  EXPECT_TRUE(socket->connects.empty());
}

// A sign-in after a reconnect must not also resume the old session on its new connection.
TEST_F(LoginTest, AFreshSignInRemovesThePreviousReconnectHandler) {
  Dropped();
  service.Reconnect();
  // Each of the three sign-in calls has to drop the resume handler itself. Sent frames accumulate
  // through the test, so a 5 anywhere in the lists below would mean that the handler survived.
  service.LoginViaAndroidAuthCode("code-1", "g-player", LoginType::Android, 59, 0, false);
  Connected();
  EXPECT_EQ(SentTypes(), (std::vector<int>{1}));

  Dropped();
  service.Reconnect();
  service.RegisterAndroidUser("Name", "", "code-2", "", false);
  Connected();
  EXPECT_EQ(SentTypes(), (std::vector<int>{1, 2}));

  Dropped();
  service.Reconnect();
  service.DeveloperLogin("staff", "pw", 0);
  Connected();
  EXPECT_EQ(SentTypes(), (std::vector<int>{1, 2, 4}));
}

// ---- names ----

TEST_F(LoginTest, ANameChangeAppliesTheRequestedNameOnlyOnSuccess) {
  // Fed before the subscriptions exist, so the event list starts with the name change and holds no
  // "user Ann".
  Feed(9, kUserInformation);
  std::vector<std::string> events;
  platform::SubscriptionSet subs;
  subs += service.OnNameChangeRequired.Subscribe([&] { events.push_back("required"); });
  subs += service.OnUserInformationChanged.Subscribe([&](const Home::Data::UserInformation& u) { events.push_back("user " + u.AccountName); });
  subs += service.OnNameChangeResult.Subscribe([&](NameChangeResultCode c) { events.push_back("result " + Home::Shared::Enums::ToString(c)); });

  Feed(12, "");
  EXPECT_TRUE(service.IsNameChangeRequired());
  // The result frame carries only a status, so the service must remember the requested name to
  // apply it on success.
  service.SetRequestedNewAccountName("Bea");
  // The surrounding blanks are trimmed before sending; "  Bea " leaves as "Bea".
  service.ChangeUserName("  Bea ");
  EXPECT_EQ(Sent().back().body.dump(), R"({"NewUsername":"Bea"})");

  // Status 2 is NameUnavailable: the result is raised, but the old name and the pending
  // requirement both stay, so the user can try again.
  Feed(11, R"({"Status":2})");
  EXPECT_EQ(service.UserInfo().AccountName, "Ann");
  EXPECT_TRUE(service.IsNameChangeRequired());
  Feed(11, R"({"Status":1})");
  EXPECT_EQ(service.UserInfo().AccountName, "Bea");
  EXPECT_FALSE(service.IsNameChangeRequired());
  // On success the record changes before the result is raised, so a result handler already reads
  // "Bea".
  EXPECT_EQ(events, (std::vector<std::string>{"required", "result NameUnavailable", "user Bea", "result Success"}));
}

}  // namespace
