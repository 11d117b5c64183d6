// The client in this process against the home and game test servers, on the real clock with
// short phases: it signs in, is handed over to the game server as the home scene hands it
// (the ConnectToCell answer goes to GameServices.Login), plays the scripted game to the
// results, sending a name, a vote, a judgment and a chat line on the way, and leaves with
// REMOVE_FROM_CELL. Prints the time to the home scene and the peak resident memory.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <thread>

#include "apps/client/ClientApp.h"
#include "client/game/GameServices.h"
#include "client/game/NetworkService.h"
#include "client/shell/HomeServices.h"
#include "client/shell/LocalConfig.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "foundation/settings/Storage.h"
#include "platform/core/Clock.h"
#include "protocol/game/Messages.h"
#include "tests/e2e/E2ESupport.h"
#include "tests/support/CapturingLogger.h"
#include "tests/support/TestEnv.h"
#include "testserver/GameTestServer.h"
#include "testserver/HomeTestServer.h"
#include "testserver/ScriptedGame.h"

namespace {

using Clock = std::chrono::steady_clock;

class InProcessGameTest : public ::testing::Test {
 protected:
  InProcessGameTest() {
    Service::ResetForTests();
    GameServices::ResetForTests();
    game.disconnectTimeoutMs = 15000;
  }
  ~InProcessGameTest() override {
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

  void StartServersAndClient(const testserver::ScriptedGameOptions& options) {
    gameServer = std::make_unique<testserver::GameTestServer>(serverLog, game);
    ASSERT_TRUE(gameServer->Start());
    home.gameServerPort = gameServer->Port();
    homeServer = std::make_unique<testserver::HomeTestServer>(serverLog, home);
    ASSERT_TRUE(homeServer->Start());
    scripted = std::make_unique<testserver::ScriptedGame>(*gameServer, serverLog, realClock, options);

    const auto config = e2e::WriteClientConfig(dir.Path(), e2e::ClientConfig::ForPort(homeServer->Port()));
    setenv("ZIRE_CLIENT_CONFIG", config.string().c_str(), 1);
    clientapp::ClientSettings settings = clientapp::ClientSettings::Read(LocalConfig::Load(config));
    settings.headless = true;
    app = std::make_unique<clientapp::ClientApp>(settings, [this](const std::string& line) { lines.push_back(line); });
    ASSERT_TRUE(app->Start());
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
  bool HasLine(const std::string& prefix) const {
    for (const auto& l : lines)
      if (l.rfind(prefix, 0) == 0) return true;
    return false;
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
  testserver::HomeTestServerOptions home;
  testserver::GameTestServerOptions game;
  std::unique_ptr<testserver::GameTestServer> gameServer;
  std::unique_ptr<testserver::HomeTestServer> homeServer;
  std::unique_ptr<testserver::ScriptedGame> scripted;
  std::unique_ptr<clientapp::ClientApp> app;
  std::vector<std::string> lines;
};

TEST_F(InProcessGameTest, SignsInPlaysTheScriptedGameToTheResultsAndLeaves) {
  testserver::ScriptedGameOptions options;
  options.bots = 4;
  options.seed = 11;
  options.votingDays = 1;
  options.chatLinesPerDiscussion = 2;
  options.SetAllPhaseSeconds(0.7);
  ASSERT_NO_FATAL_FAILURE(StartServersAndClient(options));
  const auto started = Clock::now();

  ASSERT_TRUE(WaitForLine("login: completed")) << Dump();
  const double toLogin = std::chrono::duration<double>(Clock::now() - started).count();
#if ZIRE_NAVIGATION_SHOWS_SCENES
  ASSERT_TRUE(Pump([&] { return app->HomeReached(); })) << Dump();
#endif
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::cout << "[ measure  ] start to " << (app->HomeReached() ? "home scene" : "login completed") << ": "
            << (app->SecondsToHome() ? *app->SecondsToHome() : toLogin) << " s; peak resident memory " << usage.ru_maxrss / 1024
            << " MiB" << std::endl;

  // The home scene's part: ask for a game and hand the ConnectToCell answer to the game login.
  HomeUserService& user = Service::Home().UserService();
  platform::SubscriptionSet subs;
  subs += user.OnConnectToCell.Subscribe([&user](const Home::Messages::Incoming::ConnectToCellPayload& answer) {
    if (answer.Status != Home::Messages::Incoming::ConnectToCellPayload::Success) return;
    GameServices::StartParams params;
    params.address = answer.IP;
    params.port = answer.Port;
    params.uuid = user.UserInfo().UUID;
    params.accountName = user.UserInfo().AccountName;
    GameServices::Instance().Login(params);
  });
  user.RequestGame("", GameType::Classic, false);
  ASSERT_TRUE(WaitForLine("game: joined lobby LOCAL as player")) << Dump();

  // What the game scene's client does once the scene has started; until it lands, the test.
  ReadyMessage ready;
  ASSERT_TRUE(GameServices::Instance().Network().Send(ready));
  ASSERT_TRUE(WaitForLine("phase: LOBBY")) << Dump();
  const int32_t me = scripted->HumanSeat();
  ASSERT_GE(me, 0);

  // The player's inputs, each in its phase, as the simulation's send operations will send them.
  NetworkService& network = GameServices::Instance().Network();
  ASSERT_TRUE(Pump([&] { return scripted->Phase() == GamePhase::PICK_NAMES; })) << Dump();
  PlayerNameMessage name(static_cast<uint8_t>(me), "Wanderer");
  ASSERT_TRUE(network.Send(name));
  ASSERT_TRUE(Pump([&] { return scripted->CurrentPlayPhase() == PlayPhase::FIRST_DISCUSSION; })) << Dump();
  ChatMessage chat("hello from the client");
  ASSERT_TRUE(network.Send(chat));
  EXPECT_TRUE(WaitForLine("chat: Wanderer: hello from the client")) << Dump();

  ASSERT_TRUE(Pump([&] { return scripted->CurrentPlayPhase() == PlayPhase::VOTING; })) << Dump();
  int32_t target = -1;
  for (const auto& seat : scripted->Seats())
    if (seat.isBot && seat.alive) target = seat.position;
  ASSERT_GE(target, 0);
  MenuChoiceMessage vote;
  vote.choiceType = MenuChoiceType::Vote;
  vote.choiceMode = MenuChoiceMode::TargetPosition;
  vote.targetIndex = target;
  ASSERT_TRUE(network.Send(vote));
  EXPECT_TRUE(Pump([&] { return scripted->Votes().count(me) == 1; })) << Dump();

  ASSERT_TRUE(Pump([&] { return scripted->CurrentTrialPhase() == TrialPhase::VOTING; })) << Dump();
  JudgmentVoteMessage judgment(me, false, JudgmentVote::JudgmentVoteEnum::GUILTY, false, 1);
  ASSERT_TRUE(network.Send(judgment));
  EXPECT_TRUE(Pump([&] { return scripted->Judgments().count(me) == 1; })) << Dump();

  ASSERT_TRUE(WaitForLine("results: ")) << Dump();
  ASSERT_TRUE(Pump([&] { return scripted->GamesFinished() == 1; })) << Dump();
  EXPECT_TRUE(HasLine("phase: PICK_NAMES"));
  EXPECT_TRUE(HasLine("phase: PLAY FIRST_DAY"));
  EXPECT_TRUE(HasLine("phase: PLAY TRIAL"));
  EXPECT_TRUE(HasLine("phase: RESULTS"));
  EXPECT_TRUE(HasLine("log: "));  // the day, night, judgment and verdict entries

  // Leaving from the settings.
  RemovePlayerFromCellMessage leave(false, RemovedFromGameReason::EXIT_TO_MAIN_MENU);
  ASSERT_TRUE(network.Send(leave));
  EXPECT_TRUE(WaitForLine("game: left (")) << Dump();
  EXPECT_TRUE(HasLine("game: left (RemoteConnectionClose, EXIT_TO_MAIN_MENU)")) << Dump();
#if ZIRE_NAVIGATION_SHOWS_SCENES
  // Back home: the game scene's popup returns to the home scene on the server's farewell.
  // (Asserted once the game-scene entry and its popup have landed.)
#endif
  for (const auto& line : lines) EXPECT_EQ(line.find(e2e::kAuthCode), std::string::npos) << line;
}

}  // namespace
