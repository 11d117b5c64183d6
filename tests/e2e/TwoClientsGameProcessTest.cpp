// Two whole client programs, headless in proxy mode, against one zire_testserver: both sit in
// the scripted game's lobby, each in a seat of its own, each is dealt its own role card, and
// both play the game to its results.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "tests/e2e/ChildProcess.h"
#include "tests/e2e/E2ESupport.h"
#include "tests/support/TestEnv.h"

namespace {

using e2e::ChildProcess;

TEST(TwoClientsGameProcess, TwoProxyClientsPlayOneScriptedGameToTheResults) {
  // A lobby long enough for both programs to start; every other phase short.
  ChildProcess servers(ZIRE_TESTSERVER_EXE, {"--home-port", "0", "--game-port", "0", "--bots", "4", "--phase-seconds", "1",
                                             "--lobby-seconds", "12"});
  ASSERT_TRUE(servers.Started());
  const auto line = servers.WaitForLineStartingWith("zire_testserver: home server on");
  ASSERT_TRUE(line);
  const std::string label = "game server on 127.0.0.1:";
  const size_t at = line->find(label);
  ASSERT_NE(at, std::string::npos) << *line;
  const int gamePort = std::atoi(line->c_str() + at + label.size());
  ASSERT_GT(gamePort, 0);

  struct Player {
    const char* name;
    testsupport::TempDir dir;
    std::unique_ptr<ChildProcess> process;
  };
  Player players[] = {{"Ana", {}, nullptr}, {"Bea", {}, nullptr}};
  for (Player& p : players) {
    e2e::ClientConfig config = e2e::ClientConfig::ForPort(1, std::string("e2e-") + p.name);
    config.proxyGamePort = gamePort;
    config.proxyAccountName = p.name;
    const auto path = e2e::WriteClientConfig(p.dir.Path(), config);
    p.process = std::make_unique<ChildProcess>(ZIRE_CLIENT_EXE, std::vector<std::string>{"--headless", "--proxy"},
                                               std::vector<std::string>{"ZIRE_CLIENT_CONFIG=" + path.string()});
    ASSERT_TRUE(p.process->Started());
  }
  std::string seats[2];
  for (int i = 0; i < 2; ++i) {
    const auto joined = players[i].process->WaitForLineStartingWith("game: joined lobby LOCAL as player");
    ASSERT_TRUE(joined) << players[i].name << testing::PrintToString(players[i].process->Lines());
    seats[i] = *joined;
  }
  EXPECT_NE(seats[0], seats[1]) << "each in a seat of its own";
  for (Player& p : players) {
    SCOPED_TRACE(p.name);
    // Its own role card, dealt at the role reveal.
    ASSERT_TRUE(p.process->WaitForLineStartingWith("card: ", 60000));
    // The results message comes just before the results phase.
    EXPECT_TRUE(p.process->WaitForLineStartingWith("results: ", 120000));
    EXPECT_TRUE(p.process->WaitForLineStartingWith("phase: RESULTS", 30000));
  }
  for (Player& p : players) {
    p.process->Signal(SIGINT);
    EXPECT_EQ(p.process->WaitForExit(), 0) << p.name;
  }
  EXPECT_TRUE(servers.WaitForLine([](const std::string& l) { return l.find(" joins the lobby in seat ") != std::string::npos; }))
      << "the second client took a seat of its own";
  servers.Signal(SIGINT);
  EXPECT_EQ(servers.WaitForExit(), 0);
}

}  // namespace
