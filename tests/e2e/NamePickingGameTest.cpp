// The client in this process against the home and game test servers: the scripted game
// reaches name picking, the name panel sends the picked name and the game server takes it;
// developer requests from the client are taken only from an account with the developer level.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "apps/client/ClientApp.h"
#include "client/game/GameServices.h"
#include "client/game/Gamewise.h"
#include "client/game/NetworkService.h"
#include "client/hud/PickNamesPanel.h"
#include "client/shell/HomeServices.h"
#include "client/shell/LocalConfig.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "foundation/settings/Storage.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "protocol/game/Messages.h"
#include "tests/e2e/E2ESupport.h"
#include "tests/support/CapturingLogger.h"
#include "tests/support/TestEnv.h"
#include "testserver/GameTestServer.h"
#include "testserver/HomeTestServer.h"
#include "testserver/ScriptedGame.h"

namespace {

using Clock = std::chrono::steady_clock;

class NamePickingGameTest : public ::testing::Test {
 protected:
  NamePickingGameTest() {
    Service::ResetForTests();
    GameServices::ResetForTests();
  }
  ~NamePickingGameTest() override {
    if (app) app->Shutdown();
    app.reset();
    scripted.reset();
    gameServer.reset();
    if (homeServer) homeServer->Stop();
    GameServices::ResetForTests();
    Service::ResetForTests();
    Utils::Storage::Close();
    unsetenv("ZIRE_CLIENT_CONFIG");
  }

  // Both servers, the client signed in and seated in the scripted game's lobby.
  void JoinGame(int32_t userLevel) {
    game.userLevel = userLevel;
    gameServer = std::make_unique<testserver::GameTestServer>(serverLog, game);
    ASSERT_TRUE(gameServer->Start());
    home.gameServerPort = gameServer->Port();
    homeServer = std::make_unique<testserver::HomeTestServer>(serverLog, home);
    ASSERT_TRUE(homeServer->Start());
    testserver::ScriptedGameOptions options;
    options.bots = 3;
    options.SetAllPhaseSeconds(30);  // long enough to act in; the test moves on by condition
    options.lobbySeconds = 0.5;
    scripted = std::make_unique<testserver::ScriptedGame>(*gameServer, serverLog, realClock, options);

    const auto config = e2e::WriteClientConfig(dir.Path(), e2e::ClientConfig::ForPort(homeServer->Port()));
    setenv("ZIRE_CLIENT_CONFIG", config.string().c_str(), 1);
    clientapp::ClientSettings settings = clientapp::ClientSettings::Read(LocalConfig::Load(config));
    settings.headless = true;
    app = std::make_unique<clientapp::ClientApp>(settings, [this](const std::string& line) { lines.push_back(line); });
    ASSERT_TRUE(app->Start());
    ASSERT_TRUE(WaitForLine("login: completed")) << Dump();

    HomeUserService& user = Service::Home().UserService();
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
    ASSERT_TRUE(WaitForLine("phase: LOBBY")) << Dump();
    ASSERT_TRUE(Pump([] { return Gamewise::IsLobbyPhase(); })) << Dump();
  }

  // Client frames and server turns until `done`, within a long limit.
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
  bool WaitForLine(const std::string& prefix) {
    return Pump([&] {
      for (const auto& l : lines)
        if (l.rfind(prefix, 0) == 0) return true;
      return false;
    });
  }
  std::string Dump() const {
    std::string all;
    for (const auto& l : lines) all += l + "\n";
    return all;
  }
  const testserver::ScriptedSeat* HumanSeat() const {
    for (const auto& seat : scripted->Seats())
      if (seat.position == scripted->HumanSeat()) return &seat;
    return nullptr;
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
  platform::SubscriptionSet subs;
};

TEST_F(NamePickingGameTest, TheNamePanelSendsThePickedNameAndTheGameServerTakesIt) {
  ASSERT_NO_FATAL_FAILURE(JoinGame(1));
  ASSERT_TRUE(Pump([&] { return Gamewise::IsPickNamesPhase(); })) << Dump();

  // The canvas manager makes the name-picking canvas; its panel takes the name.
  ASSERT_TRUE(WaitForLine("hud: + MobilePickNamesCanvas")) << Dump();
  PickNamesPanel* panel = nullptr;
  ASSERT_TRUE(Pump([&] {
    panel = platform::Object::FindObjectOfType<PickNamesPanel>(false);
    return panel != nullptr && panel->nameInput && panel->nameInput->isFocused();
  })) << Dump();
  panel->nameInput->SetText("  Wanderer ");
  panel->OnClickSubmitButton();

  ASSERT_TRUE(Pump([&] { return HumanSeat() && HumanSeat()->gameName == "Wanderer"; })) << Dump();
  EXPECT_TRUE(serverLog.Has(testsupport::Level::Info, "ScriptedGame: the player picked the name Wanderer"));
  EXPECT_EQ(Utils::Storage::GetString(Utils::Storage::Key::GameName), "Wanderer");
  EXPECT_EQ(panel->nameInput->text(), "");
}

// The console may offer a command to any account the client lets in; the server decides.
TEST_F(NamePickingGameTest, DeveloperRequestsFromAnAccountWithoutTheDeveloperLevelAreRefused) {
  ASSERT_NO_FATAL_FAILURE(JoinGame(1));
  GameSimulation* sim = Gamewise::GetCurrentGameSim();
  ASSERT_NE(sim, nullptr);
  sim->SendDevCommand("give gold");
  sim->SendRoleRequest(Role::CLERIC);
  ASSERT_TRUE(Pump([&] { return scripted->DeveloperRequestsRefused() == 2; })) << Dump();
  EXPECT_EQ(scripted->DeveloperRequestsTaken(), 0);
  EXPECT_TRUE(serverLog.Has(testsupport::Level::Warning,
                            "ScriptedGame: refused DEV_COMMAND from " + std::string(HumanSeat()->accountName) +
                                ": the account has no developer level"));
}

TEST_F(NamePickingGameTest, DeveloperRequestsFromADeveloperAccountAreTaken) {
  ASSERT_NO_FATAL_FAILURE(JoinGame(testserver::ScriptedGame::kDeveloperUserLevel));
  GameSimulation* sim = Gamewise::GetCurrentGameSim();
  ASSERT_NE(sim, nullptr);
  EXPECT_EQ(sim->userLevel.Data(), testserver::ScriptedGame::kDeveloperUserLevel);
  sim->SendDevCommand("give gold");
  sim->SendRoleRequest(Role::CLERIC);
  ASSERT_TRUE(Pump([&] { return scripted->DeveloperRequestsTaken() == 2; })) << Dump();
  EXPECT_EQ(scripted->DeveloperRequestsRefused(), 0);
}

}  // namespace
