// The account service against the local home server: sign-in with the account state in the
// server's order, a game request answered with the game server's address, and a lost
// connection resumed with the encrypted reconnect.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "foundation/codec/Crypto.h"
#include "testserver/HomeTestServer.h"
#include "tests/client/shell_account/AccountTestSupport.h"
#include "tests/support/LoopbackPeer.h"

namespace {

using namespace accounttest;
using Home::Shared::Enums::LoginType;
using Home::Shared::Enums::ReconnectStatus;

std::string DevelopmentKey() {
  // This folder has no data of its own: the key is the protocol tests' fixture.
  const std::filesystem::path tests = std::filesystem::path(ZIRE_TEST_DATA_DIR).parent_path().parent_path().parent_path();
  std::ifstream in(tests / "protocol_home" / "data" / "dev-home-server-key.pem");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(AccountAgainstTheHomeServer, SignsInRequestsAGameAndResumesALostConnection) {
  testsupport::PlatformLogCapture platformLog;
  TempStore store;
  testsupport::CapturingLogger serverLog;
  testserver::HomeTestServerOptions options;
  options.privateKeyPem = DevelopmentKey();
  ASSERT_FALSE(options.privateKeyPem.empty());
  options.accountName = "Ann";
  options.zeraPoints = 650;
  options.gameServerPort = 4455;
  testserver::HomeTestServer server(serverLog, options);
  ASSERT_TRUE(server.Start());

  AccountOverSocket rig(server.Port());
  auto& [log, shell, network, platformSeam, service, events, subs] = rig;

  service.LoginViaAndroidAuthCode("code-1", "g-player", LoginType::Android, 59, 0, false);
  ASSERT_TRUE(testsupport::PumpUntil([&] { network.Poll(); }, [&] { return !events.empty() && events.back() == "completed"; }))
      << log.Dump();
  EXPECT_EQ(events.front(), "user Ann");
  EXPECT_TRUE(service.IsLoggedIn());
  EXPECT_EQ(service.UserInfo().AccountName, "Ann");
  EXPECT_EQ(service.UserInfo().ZeraPoints, 650);
  const auto login = server.WaitForReceived(Home::OutgoingMessageType::Login);
  ASSERT_TRUE(login);
  EXPECT_NE(login->body.find("\"AuthCode\":\"code-1\""), std::string::npos);

  // A game request is answered with where the game server is.
  events.clear();
  service.RequestGame("", GameType::Classic, false);
  ASSERT_TRUE(testsupport::PumpUntil([&] { network.Poll(); }, [&] { return !events.empty(); })) << log.Dump();
  EXPECT_EQ(events, (std::vector<std::string>{"cell Success"}));
  EXPECT_EQ(service.CellUrl, "127.0.0.1");
  EXPECT_EQ(service.CellPort, 4455);

  // The server drops the connection; the encrypted reconnect carries the session and succeeds.
  events.clear();
  server.DropConnection();
  ASSERT_TRUE(testsupport::PumpUntil([&] { network.Poll(); }, [&] { return !service.IsLoggedIn(); }));
  service.Reconnect();
  ASSERT_TRUE(testsupport::PumpUntil([&] { network.Poll(); }, [&] { return !events.empty(); })) << log.Dump();
  EXPECT_EQ(events.back(), "reconnect Success");
  const auto reconnect = server.WaitForReceived(Home::OutgoingMessageType::Reconnect);
  ASSERT_TRUE(reconnect);
  EXPECT_TRUE(reconnect->wasEncrypted);
  EXPECT_NE(reconnect->body.find(server.SessionUuid()), std::string::npos);
  EXPECT_TRUE(service.IsLoggedIn());
  EXPECT_TRUE(shell.reports.empty()) << log.Dump();
  server.Stop();
  for (const auto& line : log.lines) EXPECT_EQ(line.text.find(server.SessionUuid()), std::string::npos) << line.text;
}

}  // namespace
