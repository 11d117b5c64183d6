// The client joins the scripted local game server end to end: NetworkService, the persistent
// CellServerConnection and the game scene's LocalClient, headless. The server runs on its own
// manual clock, which moves on only once the client has caught up with the phase it was told,
// so the whole game plays deterministically; the client runs on engine frames.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "client/game/CellServerConnection.h"
#include "client/game/GameServices.h"
#include "client/game/Gamewise.h"
#include "client/game/LocalClient.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "foundation/extensions/ServiceRunner.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "tests/support/EngineScope.h"
#include "tests/support/ScriptedGameScene.h"
#include "testserver/GameTestServer.h"
#include "testserver/ScriptedGame.h"

namespace {

using Phase = std::pair<GamePhase, PlayPhase>;

constexpr const char* kUuid = "5e2d7c1a-0b3f-4c6d-9e8f-1a2b3c4d5e6f";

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
  testsupport::ScriptedGameScene scene{engine};
  testserver::ScriptedGame* game = nullptr;
  testserver::GameTestServer* server = nullptr;
  testsupport::SceneTestNavigation* navigation = nullptr;
  std::vector<Phase> serverPhases;
  std::vector<Phase> clientPhases;
  platform::Subscription serverPhaseSubscription;
  platform::Subscription clientPhaseSubscription;
  GameSimulation* watched = nullptr;

  void SetUp() override {
    testserver::ScriptedGameOptions options;
    options.seed = 7;
    ASSERT_TRUE(scene.StartServer(options));
    game = scene.game.get();
    server = scene.server.get();
    serverPhaseSubscription =
        game->OnPhaseChanged.Subscribe([this](GamePhase g, PlayPhase p) { AddIfNew(serverPhases, {g, p}); });
    // The client's phases as its simulation reports them, from the first frame it exists on.
    scene.afterFrame = [this] {
      if (GameSimulation* sim = Sim(); sim && sim != watched) {
        watched = sim;
        clientPhaseSubscription = sim->observations->gameInfo.OnDataChanged.Subscribe(
            [this](const std::shared_ptr<GameInfo>& info) { AddIfNew(clientPhases, {info->gamePhase, info->playPhase}); });
      }
    };
    scene.SignIn(kUuid);
    navigation = scene.navigation;
    CellServerConnection& connection = CellServerConnection::EnsureOnServiceRunner();
    EXPECT_EQ(&CellServerConnection::EnsureOnServiceRunner(), &connection);
  }

  void TearDown() override {
    clientPhaseSubscription.Reset();
    scene.Stop();
  }

  GameSimulation* Sim() { return GameServices::Instance().Sim().simulation(); }

  static Phase ClientPhase() { return testsupport::ScriptedGameScene::ClientPhase(); }
  bool CaughtUp() const { return scene.CaughtUp(); }
  void Frame(bool advanceServer = true) { scene.Frame(advanceServer); }
  bool RunUntil(const std::function<bool()>& done, bool advanceServer = true) { return scene.RunUntil(done, advanceServer); }
  size_t ReadyCount() const { return scene.Received(MessageType::READY); }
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
  if (auto* gameScene = engine.engine.scenes().GetSceneByName("GameSceneBase")) {
    for (platform::GameObject* root : gameScene->GetRootGameObjects()) {
      if (auto* found = root->GetComponent<LocalClient>()) client = found;
    }
  }
  ASSERT_NE(client, nullptr);

  // The connection drops; while it is down the server moves on to the vote.
  GameServices::Instance().Network().Reconnect();
  for (int step = 0; step < 200 && game->CurrentPlayPhase() != PlayPhase::VOTING; ++step) {
    scene.serverClock.Advance(0.1);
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
