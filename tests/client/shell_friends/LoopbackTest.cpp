// The friends and analytics services beside the account service on a real home connection to
// the local home server: a login, then a friend request answered and confirmed, a conversation
// both ways and an invite, with the account id reaching the attribution SDK once.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "client/shell/analytics/AnalyticsService.h"
#include "client/shell/friends/FriendsService.h"
#include "platform/device/PhoneServices.h"
#include "tests/client/shell_account/AccountTestSupport.h"
#include "tests/client/shell_friends/FriendsTestSupport.h"
#include "tests/support/LoopbackPeer.h"
#include "testserver/HomeTestServer.h"

namespace {

using namespace accounttest;
using Home::IncomingMessageType;
using Home::OutgoingMessageType;
using Home::Shared::Enums::LoginType;
using FT = FriendMessageType;

// Holds a client and a server in one process. The client's side moves only while a test polls it,
// so each expectation about an incoming message has to wait through PollUntil first.
class FriendsOverLoopback : public ::testing::Test {
 protected:
  void SetUp() override {
    testserver::HomeTestServerOptions options;
    options.accountName = "Ann";
    options.accountId = 31;
    server = std::make_unique<testserver::HomeTestServer>(serverLog, options);
    ASSERT_TRUE(server->Start());
    network.Init(&log, &shell);
    // The port is known only once the server has started, and the account service gets it through
    // this seam, so it must be set before account.Init.
    platformSeam.port = server->Port();
    account.Init(0, network, &log, Home::Shared::Enums::Platform::ANDROID, AccountCollaborators{&platformSeam});
    friends.Init(network, &log);
    analytics.Init();
    subs += account.OnLoginCompleted.Subscribe([this] { ++loginsCompleted; });
  }
  void TearDown() override {
    // The client leaves first, so the server is not stopped under an open connection.
    network.Disconnect(true);
    server->Stop();
  }

  bool PollUntil(const std::function<bool()>& done) {
    return testsupport::PumpUntil([&] { network.Poll(); }, done);
  }
  void LogIn() {
    account.LoginViaAndroidAuthCode("code-1", "g-ann", LoginType::Android, 59, 0, false);
    // Waiting for one completion more than now, instead of for the first, lets the same helper
    // serve a second login in one test.
    const int before = loginsCompleted;
    ASSERT_TRUE(PollUntil([&] { return loginsCompleted > before; })) << log.Dump();
  }
  // The server's friend event, as the server would send it.
  void ServerSends(const std::string& name, FT type, const std::string& message = "", const std::string& code = "",
                   FriendStatus status = FriendStatus::ONLINE) {
    // ASSERT macros need a function that returns void, which is why this helper and LogIn return
    // nothing.
    ASSERT_TRUE(server->SendRaw(IncomingMessageType::FriendMessage, friendstest::FriendJson(name, type, status, message, code).dump()));
  }
  // The count-th friend message the client sent, as JSON.
  nlohmann::json Received(size_t count) {
    const auto frame = server->WaitForReceived(OutgoingMessageType::SendFriendMessage, count);
    // A frame that never came gives JSON null, so the caller's comparison fails instead of the
    // parser.
    if (!frame) return nullptr;
    // The body is cut at its first zero byte, which the JSON parser would refuse. Without one,
    // find gives npos and the whole body is taken.
    return nlohmann::json::parse(frame->body.substr(0, frame->body.find('\0')));
  }

  testsupport::ManualClockScope clock{platform::DateTime::FromDate(2026, 6, 1)};
  testsupport::PlatformLogCapture platformLog;
  TempStore store;
  testsupport::CapturingLogger serverLog;
  testsupport::CapturingLogger log;
  std::unique_ptr<testserver::HomeTestServer> server;
  RecordingShell shell;
  Home::Services::HomeNetworkService network;
  StandInAccountPlatform platformSeam;
  HomeUserService account;
  // Built from the account service, so it must be declared after it, as analytics must come after
  // both the SDK and the account.
  FriendsService friends{account};
  platform::device::StandInAttributionSdk sdk;
  AnalyticsService analytics{sdk, account, &log, "testkey0123456789abcde"};
  int loginsCompleted = 0;
  platform::SubscriptionSet subs;
};

TEST_F(FriendsOverLoopback, FriendRequestAnsweredThenAConversationAndAnInvite) {
  LogIn();
  EXPECT_TRUE(friends.GetFriends().empty());

  // Request: nothing changes until the server answers.
  friends.SendFriendRequest("bob");
  const auto request = Received(1);
  // Both sides are JSON values here, so the order of the fields does not matter, unlike in the
  // tests that compare dumped text.
  EXPECT_EQ(request, (nlohmann::json{{"AccountName", "bob"}, {"Type", 0}, {"Message", ""}, {"Status", 2}}));
  EXPECT_TRUE(friends.GetSessionFriendRequests().empty());
  ServerSends("Bob", FT::Add_Success);
  ASSERT_TRUE(PollUntil([&] { return friends.HasSessionFriendRequest("bob"); }));

  std::vector<std::string> accepted;
  // Subscribed before the server sends the confirm, so the acceptance cannot be missed.
  subs += friends.OnFriendRequestAccepted.Subscribe([&](const std::string& n) { accepted.push_back(n); });
  ServerSends("Bob", FT::Confirm);
  ASSERT_TRUE(PollUntil([&] { return friends.HasFriend("Bob"); }));
  EXPECT_FALSE(friends.HasSessionFriendRequest("bob"));
  EXPECT_EQ(accepted, (std::vector<std::string>{"Bob"}));

  // Conversation: Bob writes, the player reads and answers.
  ServerSends("Bob", FT::Message, "hello Ann");
  ASSERT_TRUE(PollUntil([&] { return friends.DoesFriendHaveUnreadChatMessage("Bob"); }));
  EXPECT_EQ(friends.GetFriendMessages().at("Bob")[0].message, "hello Ann");
  friends.SetMessagesAsRead("Bob");
  EXPECT_FALSE(friends.IsAnyUnreadFriendMessages());
  friends.SendFriendMessage("Bob", "hi Bob");
  // Received counts the friend messages since the start: 1 was the request and 2 is this one.
  // Marking the conversation as read in between therefore sent none.
  EXPECT_EQ(Received(2)["Message"], "hi Bob");

  // Status and invite.
  friends.SendMyStatusUpdate(FriendStatus::IN_LOBBY);
  // The name "Ann" comes from the server's login answer, set in the options in SetUp.
  EXPECT_EQ(Received(3), (nlohmann::json{{"AccountName", "Ann"}, {"Type", 5}, {"Message", ""}, {"Status", 6}}));
  ServerSends("Bob", FT::Update, "", "LOBBY7", FriendStatus::IN_LOBBY);
  // GetFriend is dereferenced without a check, which relies on Bob having become a friend through
  // the confirm above.
  ASSERT_TRUE(PollUntil([&] { return friends.GetFriend("Bob")->gameCode == "LOBBY7"; }));
  ServerSends("Bob", FT::Game_Invite, "", "LOBBY7");
  // The count reaches 1 through the invite alone, since chat markers are not counted.
  ASSERT_TRUE(PollUntil([&] { return friends.GetNotificationsCount() == 1; }));
  EXPECT_EQ(friends.GetNotifications()[0].code, "LOBBY7");
  friends.SendGameInvite("Bob");
  EXPECT_EQ(Received(4)["Type"], 10);
  // No frame on either path led to a report through the shell.
  EXPECT_TRUE(shell.reports.empty()) << log.Dump();
}

TEST_F(FriendsOverLoopback, TheAccountIdReachesTheAttributionSdkOnce) {
  LogIn();
  // The server's account id, the number 31, reaches the SDK as text.
  EXPECT_EQ(sdk.customerUserIds, (std::vector<std::string>{"31"}));
  EXPECT_TRUE(log.Has(testsupport::Level::Info, "Trakkly Setting userId 31"));
  // A second login on the same run (and a second start of the SDK) sends nothing new.
  network.Disconnect(true);
  analytics.Init();
  LogIn();
  // LogIn has waited for the second completion, so an id sent twice would show by now. The two
  // starts show that the SDK did start again and that only the id was held back.
  EXPECT_EQ(sdk.customerUserIds, (std::vector<std::string>{"31"}));
  EXPECT_EQ(sdk.starts, 2);
  // The key passed to the analytics service must not appear in any line it logs.
  for (const auto& line : log.lines) EXPECT_EQ(line.text.find("testkey0123456789abcde"), std::string::npos) << line.text;
}

}  // namespace
