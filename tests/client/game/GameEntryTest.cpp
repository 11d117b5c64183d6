// The client joins the scripted local game server end to end: NetworkService, the persistent
// CellServerConnection and the game scene's LocalClient, headless. The server runs on its own
// manual clock, which moves on only once the client has caught up with the phase it was told,
// so the whole game plays deterministically; the client runs on engine frames.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "client/game/CellServerConnection.h"
#include "client/game/GameServices.h"
#include "client/game/Gamewise.h"
#include "client/game/LocalClient.h"
#include "client/shell/ApplicationController.h"
#include "client/shell/HomeServices.h"
#include "client/shell/NavigationController.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "foundation/extensions/ServiceRunner.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "tests/support/CapturingLogger.h"
#include "tests/support/EngineScope.h"
#include "testserver/GameTestServer.h"
#include "testserver/ScriptedGame.h"

namespace {

using testsupport::CapturingLogger;
using Phase = std::pair<GamePhase, PlayPhase>;

constexpr const char* kUuid = "5e2d7c1a-0b3f-4c6d-9e8f-1a2b3c4d5e6f";

// Stands in for the whole start-up: only makes itself the application context.
class TestApplicationController final : public ApplicationController {
 protected:
  void Awake() override { ApplicationContext = this; }
  void OnDestroy() override {}
};

// Loads the game scene as navigation's pair load does, once: a loaded scene is not loaded again.
class TestNavigation final : public NavigationController {
 public:
  int showGameSceneCalls = 0;
  int gameSceneLoads = 0;
  void ShowGameScene() override {
    ++showGameSceneCalls;
    if (platform::Engine::Current().scenes().GetSceneByName("GameSceneBase")) return;
    ++gameSceneLoads;
    platform::Engine::Current().scenes().LoadSceneAsync("GameSceneBase", platform::LoadSceneMode::Single);
  }
  std::string CurrentSceneName() const override { return platform::Engine::Current().scenes().GetActiveScene().name(); }
};

std::string Describe(const std::vector<Phase>& phases) {
  std::string text;
  for (const auto& [game, play] : phases) text += ToString(game) + "/" + ToString(play) + " ";
  return text;
}

void AddIfNew(std::vector<Phase>& phases, Phase phase) {
  if (phases.empty() || phases.back() != phase) phases.push_back(phase);
}

class GameEntryTest : public ::testing::Test {
 protected:
  testsupport::PlatformLogCapture platformLog;
  testsupport::EngineScope engine;
  platform::ManualClock serverClock;
  CapturingLogger serverLog;
  std::unique_ptr<testserver::GameTestServer> server;
  std::unique_ptr<testserver::ScriptedGame> game;
  TestNavigation* navigation = nullptr;
  std::vector<Phase> serverPhases;
  std::vector<Phase> clientPhases;
  platform::Subscription serverPhaseSubscription;
  platform::Subscription clientPhaseSubscription;
  GameSimulation* watched = nullptr;

  void SetUp() override {
    GameServices::ResetForTests();
    Service::ResetForTests();
    server = std::make_unique<testserver::GameTestServer>(serverLog);
    ASSERT_TRUE(server->Start());
    testserver::ScriptedGameOptions options;
    options.seed = 7;
    game = std::make_unique<testserver::ScriptedGame>(*server, serverLog, serverClock, options);
    serverPhaseSubscription =
        game->OnPhaseChanged.Subscribe([this](GamePhase g, PlayPhase p) { AddIfNew(serverPhases, {g, p}); });

    engine.engine.scenes().RegisterScene("GameSceneBase", [](platform::Scene&) {
      platform::GameObject::Create("Local Client").AddComponent<LocalClient>();
    });
    platform::GameObject& app = platform::GameObject::Create("Application");
    platform::Object::DontDestroyOnLoad(app);
    app.AddComponent<TestApplicationController>();
    navigation = app.AddComponent<TestNavigation>();
    ApplicationController::ApplicationContext->navigationController = navigation;

    GameServices::Instance().Init();
    CellServerConnection& connection = CellServerConnection::EnsureOnServiceRunner();
    EXPECT_EQ(&CellServerConnection::EnsureOnServiceRunner(), &connection);

    HomeUserService& account = Service::Home().UserService();
    account.UserInfo().UUID = kUuid;
    account.UserInfo().AccountName = "Alice";
    account.CellUrl = "127.0.0.1";
    account.CellPort = server->Port();
    GameServices::StartParams params;
    params.address = account.CellUrl;
    params.port = account.CellPort;
    params.uuid = kUuid;
    params.accountName = "Alice";
    GameServices::Instance().Login(params);
  }

  void TearDown() override {
    clientPhaseSubscription.Reset();
    GameServices::ResetForTests();
    Service::ResetForTests();
    game.reset();
    server.reset();
  }

  GameSimulation* Sim() { return GameServices::Instance().Sim().simulation(); }

  Phase ClientPhase() const { return {Gamewise::GetCurrentGamePhase(), Gamewise::GetCurrentPlayPhase()}; }
  bool CaughtUp() const { return Gamewise::IsGameInfoAvailable() && ClientPhase() == Phase{game->Phase(), game->CurrentPlayPhase()}; }

  // One frame of both sides. The server's clock moves on only while the client shows the
  // phase the server is in (or the server has not started streaming).
  void Frame(bool advanceServer = true) {
    if (advanceServer && (game->Phase() == GamePhase::NONE || CaughtUp())) serverClock.Advance(1.0 / 30);
    server->Poll();
    game->Update();
    engine.engine.Step();
    if (GameSimulation* sim = Sim(); sim && sim != watched) {
      watched = sim;
      clientPhaseSubscription = sim->observations->gameInfo.OnDataChanged.Subscribe(
          [this](const std::shared_ptr<GameInfo>& info) { AddIfNew(clientPhases, {info->gamePhase, info->playPhase}); });
    }
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }

  // Frames until `done`; the real-time limit only bounds a failing test.
  bool RunUntil(const std::function<bool()>& done, bool advanceServer = true) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done()) {
      if (std::chrono::steady_clock::now() >= deadline) return false;
      Frame(advanceServer);
    }
    return true;
  }

  size_t ReadyCount() const {
    size_t n = 0;
    for (const auto& received : server->ReceivedMessages()) n += received.type == MessageType::READY;
    return n;
  }
};

TEST_F(GameEntryTest, TheClientPlaysAWholeScriptedGameThroughEveryPhaseInOrder) {
  ASSERT_TRUE(RunUntil([&] { return Gamewise::IsLobbyPhase(); })) << Describe(clientPhases);
  EXPECT_EQ(navigation->gameSceneLoads, 1);
  EXPECT_EQ(ReadyCount(), 1u);
  ASSERT_NE(Sim(), nullptr);
  EXPECT_EQ(Sim()->loginInfo.Data().url, "127.0.0.1");
  EXPECT_EQ(Sim()->loginInfo.Data().ToString(), "ConnectionInfo: 127.0.0.1:LOCAL");
  EXPECT_EQ(Sim()->userLevel.Data(), 1);
  EXPECT_EQ(Gamewise::GetMyPosition(), game->HumanSeat());
  EXPECT_TRUE(Gamewise::AmIHost());
  EXPECT_EQ(Gamewise::GetCurrentHostId(), game->HumanSeat());

  bool checkedPlay = false;
  size_t chatLines = 0;
  ASSERT_TRUE(RunUntil([&] {
    if (Sim()) chatLines = std::max(chatLines, Sim()->chatMessages.Data().size());
    if (!checkedPlay && Gamewise::IsGamePhasePlay()) {
      checkedPlay = true;
      const testserver::ScriptedSeat& me = game->Seats().at(static_cast<size_t>(game->HumanSeat()));
      EXPECT_EQ(Gamewise::GetMyRole(), me.role);
      EXPECT_EQ(Gamewise::GetMyFaction(), me.faction);
      EXPECT_NE(Gamewise::GetMyRole(), Role::NONE);
    }
    return game->GamesFinished() == 1 && Gamewise::IsLobbyPhase();
  })) << Describe(clientPhases);
  EXPECT_TRUE(checkedPlay);

  // What the client showed is exactly what the server went through, in order (the server
  // announces its changes from the lobby on; the client starts in the lobby).
  ASSERT_FALSE(clientPhases.empty());
  EXPECT_EQ(clientPhases.front(), (Phase{GamePhase::LOBBY, PlayPhase::NONE}));
  EXPECT_EQ(Describe({clientPhases.begin() + 1, clientPhases.end()}), Describe(serverPhases));
  const std::vector<GamePhase> order = {GamePhase::LOBBY, GamePhase::PICK_NAMES, GamePhase::ROLE_REVEAL, GamePhase::PLAY,
                                        GamePhase::RESULTS, GamePhase::LOBBY};
  std::vector<GamePhase> seen;
  for (const auto& phase : clientPhases) {
    if (seen.empty() || seen.back() != phase.first) seen.push_back(phase.first);
  }
  EXPECT_EQ(seen, order);
  for (PlayPhase play : {PlayPhase::FIRST_DAY, PlayPhase::FIRST_DISCUSSION, PlayPhase::NIGHT, PlayPhase::WHO_DIED_AND_HOW,
                         PlayPhase::DISCUSSION, PlayPhase::VOTING, PlayPhase::TRIAL}) {
    EXPECT_NE(std::find(clientPhases.begin(), clientPhases.end(), Phase{GamePhase::PLAY, play}), clientPhases.end())
        << ToString(play);
  }
  // The bots' chat and the day and night lines reached the chat log through the routing.
  EXPECT_GT(chatLines, 0u);
  EXPECT_FALSE(Sim()->killRecords.Data().empty() && game->LastVerdict() == TrialVerdict::NONE);
  EXPECT_EQ(navigation->gameSceneLoads, 1);
}

TEST_F(GameEntryTest, AReconnectInTheMiddleOfADayResynchronisesFromTheFullSnapshot) {
  ASSERT_TRUE(RunUntil([&] { return CaughtUp() && game->CurrentPlayPhase() == PlayPhase::DISCUSSION; }))
      << Describe(clientPhases);
  LocalClient* client = nullptr;
  if (auto* scene = engine.engine.scenes().GetSceneByName("GameSceneBase")) {
    for (platform::GameObject* root : scene->GetRootGameObjects()) {
      if (auto* found = root->GetComponent<LocalClient>()) client = found;
    }
  }
  ASSERT_NE(client, nullptr);

  // The connection drops; while it is down the server moves on to the vote.
  GameServices::Instance().Network().Reconnect();
  for (int step = 0; step < 200 && game->CurrentPlayPhase() != PlayPhase::VOTING; ++step) {
    serverClock.Advance(0.1);
    server->Poll();
    game->Update();
  }
  ASSERT_EQ(game->CurrentPlayPhase(), PlayPhase::VOTING);

  // The new connection sends READY again; the server answers LOGIN and the whole state.
  ASSERT_TRUE(RunUntil([&] { return ReadyCount() == 2 && CaughtUp(); }, false)) << Describe(clientPhases);
  EXPECT_EQ(ClientPhase(), (Phase{GamePhase::PLAY, PlayPhase::VOTING}));
  EXPECT_EQ(Gamewise::GetMyPosition(), game->HumanSeat());
  EXPECT_EQ(Gamewise::GetMyRole(), game->Seats().at(static_cast<size_t>(game->HumanSeat())).role);
  // The same scene and client go on: the second LOGIN loads nothing.
  EXPECT_EQ(navigation->gameSceneLoads, 1);
  EXPECT_EQ(navigation->showGameSceneCalls, 2);
  EXPECT_TRUE(server->Sessions().back().isReconnect);

  // And the game plays on to its results.
  ASSERT_TRUE(RunUntil([&] { return game->GamesFinished() == 1 && Gamewise::IsLobbyPhase(); })) << Describe(clientPhases);
}

}  // namespace
