// The whole road of a new player as processes: zire_testserver, then zire_client headless. The
// client signs in as an account the server does not know, registers, picks a mode on the home
// scene, plays the scripted game to its results and comes back home. The sign-in code goes to
// the account service only: neither the player log nor the printed lines hold it (the traffic
// log's own check runs in process, where it is captured whole: HomeRoadInProcessTest).

#include <gtest/gtest.h>

#include "foundation/settings/Storage.h"
#include "platform/storage/KeyValueStore.h"
#include "tests/e2e/ChildProcess.h"
#include "tests/e2e/E2ESupport.h"
#include "tests/support/TestEnv.h"

namespace {

using e2e::ChildProcess;

int PortAfter(const std::string& line, const std::string& label) {
  const size_t at = line.find(label + " server on 127.0.0.1:");
  return at == std::string::npos ? 0 : std::atoi(line.c_str() + at + label.size() + 21);
}

TEST(HomeRoadProcess, ANewPlayerRegistersJoinsFromHomePlaysToTheResultsAndComesBackHome) {
  testsupport::TempDir dir;
  ChildProcess servers(ZIRE_TESTSERVER_EXE, {"--home-port", "0", "--game-port", "0", "--bots", "3", "--phase-seconds", "1",
                                             "--unregistered", "road-player"});
  ASSERT_TRUE(servers.Started());
  const auto line = servers.WaitForLineStartingWith("zire_testserver: home server on");
  ASSERT_TRUE(line);
  const int homePort = PortAfter(*line, "home");
  ASSERT_GT(homePort, 0);

  const auto config = e2e::WriteClientConfig(dir.Path(), e2e::ClientConfig::ForPort(homePort, "road-player", "Roadrunner"));
  // The player log's setting on, so the traffic log (a line per home message) is in it too.
  std::filesystem::create_directories(dir.Path() / "data");
  Utils::Storage::OpenAt(dir.Path() / "data" / platform::storage::StoreFileName);
  Utils::Storage::SetBool(std::string(Utils::Storage::Key::UserSettingKeyPrefix) + "PlayerLogEnabled", true);
  ASSERT_TRUE(Utils::Storage::Save());
  Utils::Storage::Close();
  ChildProcess client(ZIRE_CLIENT_EXE, {"--headless", "--play-mode=Classic", "--exit-after-home"},
                      {"ZIRE_CLIENT_CONFIG=" + config.string()});
  ASSERT_TRUE(client.Started());
  ASSERT_TRUE(client.WaitForLineStartingWith("login: SteamAccountNotCreated"));
  ASSERT_TRUE(client.WaitForLineStartingWith("registration: Success"));
  ASSERT_TRUE(client.WaitForLineStartingWith("home: reached as Roadrunner"));
  ASSERT_TRUE(client.WaitForLineStartingWith("home: playing Classic"));
  ASSERT_TRUE(client.WaitForLineStartingWith("phase: LOBBY"));
  ASSERT_TRUE(client.WaitForLineStartingWith("phase: RESULTS", 120000));
  ASSERT_TRUE(client.WaitForLineStartingWith("game: leaving after the results"));
  ASSERT_TRUE(client.WaitForLineStartingWith("home: back as Roadrunner"));
  EXPECT_EQ(client.WaitForExit(), 0);

  const std::string log = e2e::ReadFile(dir.Path() / "logs" / "Player.log");
  EXPECT_FALSE(log.empty());
  EXPECT_EQ(log.find(e2e::kAuthCode), std::string::npos);
  for (const std::string& printed : client.Lines()) EXPECT_EQ(printed.find(e2e::kAuthCode), std::string::npos) << printed;
  servers.Signal(SIGINT);
  EXPECT_EQ(servers.WaitForExit(), 0);
}

}  // namespace
