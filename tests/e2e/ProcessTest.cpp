// The two programs as processes on free loopback ports: zire_testserver, then zire_client
// against it, headless. The client starts up, signs in (or registers first), reaches the home
// scene and ends cleanly on a signal, or by itself with --exit-after-home.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>

#include "tests/e2e/ChildProcess.h"
#include "tests/e2e/E2ESupport.h"
#include "tests/support/TestEnv.h"

namespace {

using e2e::ChildProcess;

struct Ports {
  int home = 0;
  int game = 0;
};

// Starts the servers on ephemeral ports and reads them from the start-up line.
std::optional<Ports> StartServers(ChildProcess& servers) {
  const auto line = servers.WaitForLineStartingWith("zire_testserver: home server on");
  if (!line) return std::nullopt;
  // "zire_testserver: home server on 127.0.0.1:<home>, game server on 127.0.0.1:<game>, ..."
  const auto portAfter = [&line](const std::string& label) {
    const size_t at = line->find(label + " server on 127.0.0.1:");
    return at == std::string::npos ? 0 : std::atoi(line->c_str() + at + label.size() + 21);
  };
  const Ports ports{portAfter("home"), portAfter("game")};
  if (ports.home <= 0 || ports.game <= 0) return std::nullopt;
  return ports;
}

std::vector<std::string> ServerArgs(const std::vector<std::string>& more = {}) {
  std::vector<std::string> args = {"--home-port", "0", "--game-port", "0", "--bots", "3", "--phase-seconds", "1"};
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

class ClientProcessTest : public ::testing::Test {
 protected:
  testsupport::TempDir dir;

  std::unique_ptr<ChildProcess> StartClient(const e2e::ClientConfig& config, std::vector<std::string> args,
                                            std::vector<std::string> environment = {}) {
    const auto path = e2e::WriteClientConfig(dir.Path(), config);
    environment.push_back("ZIRE_CLIENT_CONFIG=" + path.string());
    return std::make_unique<ChildProcess>(ZIRE_CLIENT_EXE, args, environment);
  }
  // The client's own log holds no sign-in code.
  void ExpectNoSecretInTheLog() {
    const std::string log = e2e::ReadFile(dir.Path() / "logs" / "Player.log");
    EXPECT_FALSE(log.empty());
    EXPECT_EQ(log.find(e2e::kAuthCode), std::string::npos);
  }
};

TEST_F(ClientProcessTest, StartsUpSignsInReachesHomeAndEndsCleanlyOnASignal) {
  ChildProcess servers(ZIRE_TESTSERVER_EXE, ServerArgs());
  ASSERT_TRUE(servers.Started());
  const auto ports = StartServers(servers);
  ASSERT_TRUE(ports);

  auto client = StartClient(e2e::ClientConfig::ForPort(ports->home), {"--headless"});
  ASSERT_TRUE(client->Started());
  auto& c = *client;
  EXPECT_TRUE(c.WaitForLineStartingWith("scene: LoginScene"));
  EXPECT_TRUE(c.WaitForLineStartingWith("startup: Initializing Network Service (1/13)"));
  EXPECT_TRUE(c.WaitForLineStartingWith("startup: Initializing Game Services (10/13)"));
  ASSERT_TRUE(c.WaitForLineStartingWith("startup: complete"));
  ASSERT_TRUE(c.WaitForLineStartingWith("login: Success"));
  EXPECT_TRUE(c.WaitForLineStartingWith("account: LocalPlayer, 500 Zire Points"));
  ASSERT_TRUE(c.WaitForLineStartingWith("login: completed"));
#if ZIRE_NAVIGATION_SHOWS_SCENES
  EXPECT_TRUE(c.WaitForLineStartingWith("scene: HomeScene"));
  EXPECT_TRUE(c.WaitForLineStartingWith("home: reached as LocalPlayer"));
#endif
  c.Signal(SIGTERM);
  EXPECT_EQ(c.WaitForExit(), 0);
  EXPECT_TRUE(c.WaitForLineStartingWith("client: stopped"));
  ExpectNoSecretInTheLog();

  servers.Signal(SIGINT);
  EXPECT_EQ(servers.WaitForExit(), 0);
#if !ZIRE_NAVIGATION_SHOWS_SCENES
  GTEST_SKIP() << "signed in; the home scene needs the scene navigation";
#endif
}

TEST_F(ClientProcessTest, APlayerWithoutAnAccountRegistersUnderTheConfiguredNameAndSignsIn) {
  ChildProcess servers(ZIRE_TESTSERVER_EXE, ServerArgs({"--unregistered", "newcomer-id"}));
  ASSERT_TRUE(servers.Started());
  const auto ports = StartServers(servers);
  ASSERT_TRUE(ports);

  auto client = StartClient(e2e::ClientConfig::ForPort(ports->home, "newcomer-id", "Newcomer"), {"--headless"});
  auto& c = *client;
  ASSERT_TRUE(c.WaitForLineStartingWith("login: SteamAccountNotCreated"));
  ASSERT_TRUE(c.WaitForLineStartingWith("registration: Success"));
  ASSERT_TRUE(c.WaitForLineStartingWith("login: Success"));
  EXPECT_TRUE(c.WaitForLineStartingWith("account: Newcomer, "));
  EXPECT_TRUE(c.WaitForLineStartingWith("login: completed"));
  c.Signal(SIGINT);
  EXPECT_EQ(c.WaitForExit(), 0);
  ExpectNoSecretInTheLog();
}

// A content folder that is empty, or lacks one catalog, ends start-up at the step that needs it:
// the failure is printed with what failed, and a headless client exits with 1 instead of waiting.
TEST_F(ClientProcessTest, ContentThatCannotBeLoadedEndsStartUpWithItsErrorAndExitCodeOne) {
  struct Case {
    const char* name;
    const char* removed;  // from a copy of the content; nullptr: an empty folder
    const char* failure;
  };
  const Case cases[] = {
      {"an empty folder", nullptr, "startup: failed: Preload failed for "},
      {"no word list", "ProfanityFilter.json", "startup: failed: Preload failed for ProfanityFilterService."},
      {"no scroll catalog", "CatalogOfScrolls.json", "startup: failed: Preload failed for HomeScrollService."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto content = dir.Path() / (std::string("content-") + (c.removed ? c.removed : "empty"));
    std::filesystem::create_directories(content);
    if (c.removed) {
      std::filesystem::copy(ZIRE_CONTENT_ROOT, content, std::filesystem::copy_options::recursive);
      std::filesystem::remove(content / c.removed);
    }
    e2e::ClientConfig config = e2e::ClientConfig::ForPort(1);
    config.contentFolder = content.string();
    auto client = StartClient(config, {"--headless"});
    ASSERT_TRUE(client->Started());
    EXPECT_TRUE(client->WaitForLineStartingWith(c.failure)) << c.failure;
    EXPECT_EQ(client->WaitForExit(), 1);
  }
}

TEST_F(ClientProcessTest, ProxyModeWithoutAGameServerToReachSaysSoAndExitsNonZero) {
  const struct {
    const char* what;
    const char* keys;  // added to the configuration
  } cases[] = {
      {"neither key", ""},
      {"a server but no port", "ProxyGameServer=127.0.0.1\n"},
      {"a port out of range", "ProxyGameServer=127.0.0.1\nProxyGamePort=70000\n"},
      {"a port that is no number", "ProxyGameServer=127.0.0.1\nProxyGamePort=game\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const auto path = e2e::WriteClientConfig(dir.Path(), e2e::ClientConfig::ForPort(1));
    std::ofstream(path, std::ios::app) << c.keys;
    ChildProcess client(ZIRE_CLIENT_EXE, {"--headless", "--proxy"}, {"ZIRE_CLIENT_CONFIG=" + path.string()});
    ASSERT_TRUE(client.Started());
    EXPECT_TRUE(client.WaitForLineStartingWith("client: proxy mode needs ProxyGameServer and ProxyGamePort"));
    const std::optional<int> status = client.WaitForExit();
    ASSERT_TRUE(status.has_value()) << "it must end by itself, not wait in the game scene";
    EXPECT_NE(*status, 0);
  }
}

TEST_F(ClientProcessTest, WithoutADisplayItSaysThereIsNoWindowAndRunsHeadless) {
  // No server and no usable video driver: start-up alone, then a signal.
  const auto path = e2e::WriteClientConfig(dir.Path(), e2e::ClientConfig::ForPort(1));
  ChildProcess c(ZIRE_CLIENT_EXE, {},
                 {"ZIRE_CLIENT_CONFIG=" + path.string(), "DISPLAY=", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER=no-such-driver"});
  ASSERT_TRUE(c.Started());
  EXPECT_TRUE(c.WaitForLineStartingWith("client: no window ("));
  ASSERT_TRUE(c.WaitForLineStartingWith("startup: complete"));
  c.Signal(SIGTERM);
  EXPECT_EQ(c.WaitForExit(), 0);
}

TEST_F(ClientProcessTest, InAWindowItSignsInAndClosesCleanly) {
#if !ZIRE_NAVIGATION_SHOWS_SCENES
  GTEST_SKIP() << "needs the scene navigation to show the home scene";
#else
  ChildProcess servers(ZIRE_TESTSERVER_EXE, ServerArgs());
  const auto ports = StartServers(servers);
  ASSERT_TRUE(ports);
  // The GL driver unloads with the window and leaves allocations without a library name behind;
  // the window tests check leaks with the driver kept loaded, so this run does not.
  auto client = StartClient(e2e::ClientConfig::ForPort(ports->home), {"--exit-after-home"},
                            {"SDL_AUDIODRIVER=dummy", "ASAN_OPTIONS=detect_leaks=0:abort_on_error=1"});
  auto& c = *client;
  ASSERT_TRUE(c.Started());
  const auto opened = c.WaitForLine([](const std::string& l) { return l.rfind("client: window open", 0) == 0 || l.rfind("client: no window", 0) == 0; });
  ASSERT_TRUE(opened);
  if (opened->rfind("client: no window", 0) == 0) {
    c.Signal(SIGTERM);
    (void)c.WaitForExit();
    GTEST_SKIP() << "no display here: " << *opened;
  }
  EXPECT_TRUE(c.WaitForLineStartingWith("home: reached as LocalPlayer"));
  EXPECT_EQ(c.WaitForExit(), 0);
  EXPECT_TRUE(c.WaitForLineStartingWith("client: stopped"));
#endif
}

TEST_F(ClientProcessTest, ExitAfterHomeEndsByItselfOnceTheHomeSceneIsUp) {
#if !ZIRE_NAVIGATION_SHOWS_SCENES
  GTEST_SKIP() << "needs the scene navigation to show the home scene";
#else
  ChildProcess servers(ZIRE_TESTSERVER_EXE, ServerArgs());
  const auto ports = StartServers(servers);
  ASSERT_TRUE(ports);
  auto client = StartClient(e2e::ClientConfig::ForPort(ports->home), {"--headless", "--exit-after-home"});
  auto& c = *client;
  EXPECT_TRUE(c.WaitForLineStartingWith("home: reached as LocalPlayer"));
  EXPECT_EQ(c.WaitForExit(), 0);
  EXPECT_TRUE(c.WaitForLineStartingWith("client: stopped"));
#endif
}

// No home server where the configuration points: each failed connect is a line with the address
// it tried; a run that was to reach home gives up after its attempts with status 1, any other
// says so and waits for Ctrl+C.
TEST_F(ClientProcessTest, ASignInThatCannotReachTheHomeServerSaysWhereItTried) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
    bool exits;
  };
  for (const Case& k : {Case{"play mode", {"--headless", "--play-mode=Classic"}, true},
                        Case{"headless", {"--headless"}, false}}) {
    SCOPED_TRACE(k.name);
    // Port 1 of the loopback: nothing listens there.
    auto client = StartClient(e2e::ClientConfig::ForPort(1), k.args);
    auto& c = *client;
    ASSERT_TRUE(c.Started());
    EXPECT_TRUE(c.WaitForLineStartingWith("home-connection: cannot reach 127.0.0.1:1: "));
    EXPECT_TRUE(c.WaitForLineStartingWith("login: trying again in 2 seconds (2/3)"));
    ASSERT_TRUE(c.WaitForLineStartingWith("login: the home server cannot be reached after 3 attempts"));
    if (k.exits) {
      EXPECT_EQ(c.WaitForExit(), 1);
    } else {
      // Status 0: it waited for the signal rather than giving up by itself.
      c.Signal(SIGINT);
      EXPECT_EQ(c.WaitForExit(), 0);
    }
    const std::string log = e2e::ReadFile(dir.Path() / "logs" / "Player.log");
    EXPECT_NE(log.find("Connection Failed: Connection refused"), std::string::npos) << log;
    EXPECT_NE(log.find("Sign-in gave up: the home server at 127.0.0.1:1 cannot be reached."), std::string::npos);
  }
}

}  // namespace
