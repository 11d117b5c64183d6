#pragma once
// The client in this process against the home and game test servers on loopback, on the real
// clock: the servers, the scripted game, the client's settings written to a temporary folder,
// a pump that runs client frames and server turns until a condition holds (within a long
// limit), and the client's printed lines.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "apps/client/ClientApp.h"
#include "client/home/home/HomeSceneController.h"
#include "client/game/GameServices.h"
#include "client/game/Gamewise.h"
#include "client/shell/HomeServices.h"
#include "client/shell/LocalConfig.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "foundation/settings/Storage.h"
#include "platform/core/Clock.h"
#include "tests/e2e/E2ESupport.h"
#include "tests/support/CapturingLogger.h"
#include "tests/support/TestEnv.h"
#include "testserver/GameTestServer.h"
#include "testserver/HomeTestServer.h"
#include "testserver/ScriptedGame.h"

namespace e2e {

using Clock = std::chrono::steady_clock;

// The phase as a player names it ("lobby", "names", "role-reveal", "day", "voting",
// "trial", "night", "who-died", "results"), from what the client knows; empty between them.
inline std::string PhaseName() {
  if (!Gamewise::IsGameInfoAvailable()) return {};
  if (Gamewise::IsLobbyPhase()) return "lobby";
  if (Gamewise::IsPickNamesPhase()) return "names";
  if (Gamewise::IsRoleRevealPhase()) return "role-reveal";
  if (Gamewise::IsResultsPhase()) return "results";
  if (!Gamewise::IsGamePhasePlay()) return {};
  if (Gamewise::IsWhoDiedAndHowPhase()) return "who-died";
  switch (Gamewise::GetCurrentPlayPhase()) {
    case PlayPhase::FIRST_DAY:
    case PlayPhase::FIRST_DISCUSSION:
    case PlayPhase::DISCUSSION:
      return "day";
    case PlayPhase::VOTING:
      return "voting";
    case PlayPhase::TRIAL:
      return "trial";
    case PlayPhase::NIGHT:
      return "night";
    default:
      return {};
  }
}

class InProcessFixture : public ::testing::Test {
 protected:
  InProcessFixture() {
    Service::ResetForTests();
    GameServices::ResetForTests();
  }
  ~InProcessFixture() override {
    handOver.Reset();
    if (app) app->Shutdown();
    app.reset();
    if (scripted) scripted.reset();
    gameServer.reset();
    if (homeServer) homeServer->Stop();
    GameServices::ResetForTests();
    Service::ResetForTests();
    Utils::Storage::Close();
    unsetenv("ZIRE_CLIENT_CONFIG");
  }

  // `adjust` changes the client's configuration before it is written (proxy mode's keys),
  // `adjustSettings` the client's settings read from it.
  void StartServersAndClient(const testserver::ScriptedGameOptions& options,
                             const std::function<void(e2e::ClientConfig&)>& adjust = {},
                             const std::function<void(clientapp::ClientSettings&)>& adjustSettings = {}) {
    gameServer = std::make_unique<testserver::GameTestServer>(serverLog, game);
    ASSERT_TRUE(gameServer->Start());
    home.gameServerPort = gameServer->Port();
    homeServer = std::make_unique<testserver::HomeTestServer>(serverLog, home);
    ASSERT_TRUE(homeServer->Start());
    scripted = std::make_unique<testserver::ScriptedGame>(*gameServer, serverLog, *scriptClock, options);

    e2e::ClientConfig clientConfig = e2e::ClientConfig::ForPort(homeServer->Port());
    if (adjust) adjust(clientConfig);
    const auto config = e2e::WriteClientConfig(dir.Path(), clientConfig);
    setenv("ZIRE_CLIENT_CONFIG", config.string().c_str(), 1);
    clientapp::ClientSettings settings = clientapp::ClientSettings::Read(LocalConfig::Load(config));
    settings.headless = true;
    if (adjustSettings) adjustSettings(settings);
    app = std::make_unique<clientapp::ClientApp>(settings, [this](const std::string& line) { lines.push_back(line); });
    ASSERT_TRUE(app->Start());
  }

  // A short road into the game: three bots, phases of 30 seconds that the test leaves by
  // condition, and the steps before the first discussion quick.
  static testserver::ScriptedGameOptions QuickGameOptions() {
    testserver::ScriptedGameOptions options;
    options.bots = 3;
    options.SetAllPhaseSeconds(30);
    options.pickNamesSeconds = 0.3;
    options.roleRevealSeconds = 0.3;
    options.firstDaySeconds = 0.3;
    return options;
  }
  // A game run to its end scenes: half-second phases, then the results, `resultsSeconds`
  // long, with the victory scene and the wrap-up.
  static testserver::ScriptedGameOptions EndScenesGameOptions(double resultsSeconds) {
    testserver::ScriptedGameOptions options = QuickGameOptions();
    options.SetAllPhaseSeconds(0.5);
    options.resultsSeconds = resultsSeconds;
    options.endScenes.enabled = true;
    return options;
  }
  // A short game of `bots` bots dealt by `seed` whose phases last `phaseSeconds`, the opening
  // ones (name picking, role reveal, the first day) only `openingSeconds`: the games that run
  // to a particular scene.
  static testserver::ScriptedGameOptions PacedGameOptions(int bots, int seed, double phaseSeconds, double openingSeconds) {
    testserver::ScriptedGameOptions options = QuickGameOptions();
    options.bots = bots;
    options.seed = seed;
    options.SetAllPhaseSeconds(phaseSeconds);
    options.pickNamesSeconds = options.roleRevealSeconds = options.firstDaySeconds = openingSeconds;
    return options;
  }
  // A whole game at its fullest: fourteen bots beside the player, a day with a vote and a trial
  // that ends in an execution, the server's target lists; every phase `phaseSeconds` long.
  static testserver::ScriptedGameOptions FullGameOptions(double phaseSeconds) {
    testserver::ScriptedGameOptions options;
    options.bots = 14;
    options.seed = 5;
    options.votingDays = 1;
    options.botsJudgeGuilty = true;
    options.targetLists = true;
    options.SetAllPhaseSeconds(phaseSeconds);
    return options;
  }
  // Both servers and the client, signed in and handed over to the game server as the home scene
  // hands it, until the client has the game's state (a short lobby may be over already by the
  // time a loaded machine looks).
  void JoinScriptedGame(const testserver::ScriptedGameOptions& options) {
    ASSERT_NO_FATAL_FAILURE(StartServersAndClient(options));
    ASSERT_NO_FATAL_FAILURE(SignInAndRequestClassicGame());
    ASSERT_TRUE(Pump([] { return Gamewise::IsGameInfoAvailable() && !Gamewise::IsNonePhase(); })) << Dump();
  }

  // One frame of the client and a turn of the game server, until `done` or the long limit.
  bool Pump(const std::function<bool()>& done, int limitMs = 20000) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(limitMs);
    while (!done()) {
      if (Clock::now() >= deadline) return false;
      app->RunFrame();
      gameServer->Poll();
      scripted->Update();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }
  // The home scene's part of joining: the ConnectToCell answer goes to the game login. A home
  // scene that is up hands over by itself; this stands in for it before it is.
  static platform::Subscription HandOverToGameServer(HomeUserService& user) {
    return user.OnConnectToCell.Subscribe([&user](const Home::Messages::Incoming::ConnectToCellPayload& answer) {
      if (answer.Status != Home::Messages::Incoming::ConnectToCellPayload::Success) return;
      const auto* home = platform::Object::FindObjectOfType<HomeSceneController>(false);
      if (home && home->started()) return;
      GameServices::StartParams params;
      params.address = answer.IP;
      params.port = answer.Port;
      params.uuid = user.UserInfo().UUID;
      params.accountName = user.UserInfo().AccountName;
      GameServices::Instance().Login(params);
    });
  }
  // Waits for the sign-in, then asks the home server for a game of `type`, whose answer the
  // hand-over takes to the game login.
  void SignInAndRequestClassicGame(GameType type = GameType::Classic) {
    ASSERT_TRUE(WaitForLine("login: completed")) << Dump();
    HomeUserService& user = Service::Home().UserService();
    handOver = HandOverToGameServer(user);
    user.RequestGame("", type, false);
  }
  // Signs in and joins the scripted game's lobby as the home scene would.
  void JoinLobby(GameType type) {
    ASSERT_NO_FATAL_FAILURE(SignInAndRequestClassicGame(type));
    ASSERT_TRUE(WaitForLine("phase: LOBBY")) << Dump();
  }
  bool HasLine(const std::string& prefix) const {
    for (const auto& l : lines)
      if (l.rfind(prefix, 0) == 0) return true;
    return false;
  }
  // Printed lines that hold `part` anywhere.
  size_t CountLines(const std::string& part) const {
    size_t n = 0;
    for (const auto& l : lines) n += l.find(part) != std::string::npos;
    return n;
  }
  bool WaitForLine(const std::string& prefix) {
    return Pump([&] { return HasLine(prefix); });
  }
  std::string Dump() const {
    std::string all;
    for (const auto& l : lines) all += l + "\n";
    return all;
  }

  testsupport::TempDir dir;
  testsupport::CapturingLogger serverLog;
  platform::RealClock realClock;
  // The scripted game's clock: the real one, unless a suite sets a manual clock it steps itself
  // before it starts the servers.
  platform::Clock* scriptClock = &realClock;
  testserver::HomeTestServerOptions home;
  testserver::GameTestServerOptions game;
  std::unique_ptr<testserver::GameTestServer> gameServer;
  std::unique_ptr<testserver::HomeTestServer> homeServer;
  std::unique_ptr<testserver::ScriptedGame> scripted;
  std::unique_ptr<clientapp::ClientApp> app;
  std::vector<std::string> lines;
  platform::Subscription handOver;
};

}  // namespace e2e
