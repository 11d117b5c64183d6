// Proxy mode: no home login, the game scene's client logs in to the game server itself, as
// scripts/play runs the client. The player still has a name there.

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "apps/client/ClientApp.h"
#include "client/game/ConnectDisconnectListener.h"
#include "client/shell/HomeServices.h"
#include "client/shell/LocalConfig.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "foundation/settings/CommandLineArgs.h"
#include "platform/core/Object.h"
#include "tests/e2e/InProcessFixture.h"
#include "testserver/ScriptedGame.h"

namespace {

class ProxyModeGameTest : public e2e::InProcessFixture {
 protected:
  ProxyModeGameTest() { CommandLineArgs::Set(std::vector<std::string>{"zire_client", "--proxy"}); }
  ~ProxyModeGameTest() override {
    CommandLineArgs::Set(std::vector<std::string>{});
    unsetenv("ZIRE_PLAY_ACCOUNT");
  }
};

TEST_F(ProxyModeGameTest, TheNameComesFromTheConfigurationElseFromTheEnvironment) {
  struct Case {
    const char* configured;
    std::optional<std::string> environment;
    const char* expected;
  };
  const Case cases[] = {
      {"Ana", std::nullopt, "Ana"},
      {"", std::string("Bea"), "Bea"},
      {"Ana", std::string("Bea"), "Ana"},  // the configuration wins, as for every other key
      {"", std::nullopt, ""},
  };
  for (const Case& c : cases) {
    if (c.environment) {
      setenv("ZIRE_PLAY_ACCOUNT", c.environment->c_str(), 1);
    } else {
      unsetenv("ZIRE_PLAY_ACCOUNT");
    }
    const std::string text = std::string("ProxyAccountName=") + c.configured + "\n";
    EXPECT_EQ(clientapp::ClientSettings::Read(LocalConfig::FromText(text)).proxyAccountName, c.expected) << c.configured;
  }
}

TEST_F(ProxyModeGameTest, ThePlayerJoinsTheScriptedGameUnderTheConfiguredName) {
  testserver::ScriptedGameOptions options;
  options.bots = 3;
  options.seed = 5;
  options.SetAllPhaseSeconds(5);
  ASSERT_NO_FATAL_FAILURE(StartServersAndClient(options, [this](e2e::ClientConfig& c) {
    c.proxyGamePort = gameServer->Port();
    c.proxyAccountName = "Ana";
  }));
  ASSERT_TRUE(Pump([&] { return scripted->HumanSeat() >= 0; })) << Dump() << serverLog.Dump();
  EXPECT_TRUE(serverLog.HasPrefix(testsupport::Level::Info, "GameTestServer: accepted Ana as player")) << serverLog.Dump();
  EXPECT_EQ(Service::Home().UserService().UserInfo().AccountName, "Ana");
  ASSERT_TRUE(WaitForLine("phase: LOBBY")) << Dump();
  // Without a home connection there is nothing to watch: a watch would count its failed
  // attempts and take the player to the login scene in the middle of the game.
  EXPECT_EQ(platform::Object::FindObjectOfType<ConnectDisconnectListener>(true), nullptr);
}

}  // namespace
