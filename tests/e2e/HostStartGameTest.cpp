// The host's road to a started game, with the client in this process against the home and game
// test servers (real clock, short phases): in a custom lobby that waits for its host, the
// client's own lobby panels show the start blocked until enough players have joined; the host
// changes a host option and starts the game; the server receives both requests and counts down
// to the name picking, and the client's countdown line follows it.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "apps/client/ClientApp.h"
#include "client/game/GameServices.h"
#include "client/game/Gamewise.h"
#include "client/game/LocalClient.h"
#include "client/hud/GameCanvasManager.h"
#include "client/hud/GameOptionsController.h"
#include "client/hud/HostOptionsController.h"
#include "client/hud/LobbyTimerController.h"
#include "client/shell/HomeServices.h"
#include "client/shell/LocalConfig.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "foundation/settings/Storage.h"
#include "platform/core/Clock.h"
#include "platform/core/Templates.h"
#include "protocol/game/Messages.h"
#include "tests/e2e/E2ESupport.h"
#include "tests/support/CapturingLogger.h"
#include "tests/support/TestEnv.h"
#include "testserver/GameTestServer.h"
#include "testserver/HomeTestServer.h"
#include "testserver/ScriptedGame.h"

namespace {

using Clock = std::chrono::steady_clock;

class HostStartGameTest : public ::testing::Test {
 protected:
  HostStartGameTest() {
    Service::ResetForTests();
    GameServices::ResetForTests();
    game.disconnectTimeoutMs = 15000;
  }
  ~HostStartGameTest() override {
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

  void StartAll(const testserver::ScriptedGameOptions& options) {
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

  // Frames of the client and turns of the game server until `done`, within a long limit.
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
  std::string Dump() const {
    std::string all;
    for (const auto& l : lines) all += l + "\n";
    return all;
  }
  // The game requests the server read from this client, by type.
  std::vector<const GameMessage*> Received(MessageType type) const {
    std::vector<const GameMessage*> found;
    for (const auto& r : gameServer->ReceivedMessages())
      if (r.type == type && r.message) found.push_back(r.message.get());
    return found;
  }
  // A lobby canvas of the phone layout with its panels, as the canvas manager makes it.
  template <typename T>
  T* MakeCanvas(HudCanvas canvas) {
    if (!platform::Templates::IsRegistered(HudCanvasKey(canvas, true))) RegisterHudCanvasTemplates();
    platform::GameObject* root = platform::Templates::Instantiate(HudCanvasKey(canvas, true));
    app->RunFrame();
    return root ? root->GetComponentInChildren<T>(true) : nullptr;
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

TEST_F(HostStartGameTest, TheHostSetsAnOptionAndStartsOnceEnoughPlayersHaveJoined) {
  testserver::ScriptedGameOptions options;
  options.bots = 3;
  options.seed = 5;
  options.SetAllPhaseSeconds(0.7);
  options.hostStart.enabled = true;
  options.hostStart.minPlayers = 4;
  options.hostStart.botsAtStart = 1;
  options.hostStart.botJoinSeconds = 1.5;
  options.hostStart.countdownSeconds = 2;
  ASSERT_NO_FATAL_FAILURE(StartAll(options));
  ASSERT_TRUE(Pump([&] { return HasLine("login: completed"); })) << Dump();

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
  user.RequestGame("", GameType::Custom, false);
  ASSERT_TRUE(Pump([&] { return HasLine("game: joined lobby LOCAL as player"); })) << Dump();
  // The game scene's client, which the game scene will carry: it starts the game services and
  // the simulation, routes the server's messages to it and sends READY.
  ASSERT_TRUE(Pump([&] { return HasLine("scene: GameSceneBase"); })) << Dump();
  platform::GameObject::Create("LocalClient").AddComponent<LocalClient>();
  ASSERT_TRUE(Pump([&] { return HasLine("phase: LOBBY") && Gamewise::AmIHost(); })) << Dump();
  ASSERT_TRUE(Pump([&] { return !Gamewise::GetCurrentGameMode().blockedReasons.empty(); })) << Dump();

  GameOptions* column = MakeCanvas<GameOptions>(HudCanvas::LobbyRoleDeckElementsCanvas);
  HostOptionsPanel* hostOptions = MakeCanvas<HostOptionsPanel>(HudCanvas::LobbyInfoElementsCanvas);
  LobbyTimer* timer = MakeCanvas<LobbyTimer>(HudCanvas::LobbyTimerElementsCanvas);
  ASSERT_TRUE(column && hostOptions && timer);
  ASSERT_EQ(hostOptions->listItems.size(), 1u);
  platform::Button& start = *column->startButton;

  // Too few players: the host sees the start blocked and why; a request anyway is refused.
  EXPECT_TRUE(start.gameObject()->activeSelf());
  EXPECT_FALSE(start.interactable());
  EXPECT_TRUE(column->splatImage->gameObject()->activeSelf());
  EXPECT_NE(column->splatTooltipTrigger->NonLocalizedString.find("GUI_GAME_START_REASON_4"), std::string::npos)
      << column->splatTooltipTrigger->NonLocalizedString;
  start.onClick.Invoke();
  ASSERT_TRUE(Pump([&] { return scripted->StartsRefused() == 1; })) << Dump();
  EXPECT_EQ(scripted->Phase(), GamePhase::LOBBY);

  // The others join; the start opens up.
  ASSERT_TRUE(Pump([&] { return start.interactable(); })) << Dump();
  EXPECT_EQ(scripted->SeatedPlayers(), 4);
  EXPECT_FALSE(column->splatImage->gameObject()->activeSelf());

  // The host shows the characters' names instead of the picked ones.
  hostOptions->listItems[0]->right->onClick.Invoke();
  ASSERT_TRUE(Pump([&] { return scripted->HostOptionMessages() == 1; })) << Dump();
  const std::vector<const GameMessage*> optionRequests = Received(MessageType::HOST_OPTIONS);
  ASSERT_EQ(optionRequests.size(), 1u);
  const auto& sentOptions = static_cast<const HostOptionsMessage&>(*optionRequests[0]);
  EXPECT_EQ(sentOptions.numOptions(), HostOptions::TypeCount);
  EXPECT_EQ(sentOptions.hostOptions.GetOptionSelection(HostOptions::Type::SHOW_NAMES), 1);
  // The choice's key through the string tables.
  EXPECT_NE(hostOptions->listItems[0]->bodyText->text().find("Hide"), std::string::npos);

  start.onClick.Invoke();
  ASSERT_TRUE(Pump([&] { return scripted->IsStarting(); })) << Dump();
  const std::vector<const GameMessage*> startRequests = Received(MessageType::SET_GAME_PHASE);
  ASSERT_EQ(startRequests.size(), 2u) << "the refused request and this one";
  EXPECT_EQ(static_cast<const GamePhaseMessage&>(*startRequests[1]).gamePhase, GamePhase::PLAY);

  // Everybody hears the countdown; then the names are picked.
  ASSERT_TRUE(Pump([&] { return Gamewise::GetCurrentLobby().isStarting; })) << Dump();
  EXPECT_TRUE(timer->canvas->gameObject()->activeSelf());
  EXPECT_FALSE(start.interactable()) << "no second start during the countdown";
  ASSERT_TRUE(Pump([&] { return scripted->Phase() == GamePhase::PICK_NAMES; })) << Dump();
  EXPECT_TRUE(Pump([&] { return HasLine("phase: PICK_NAMES"); })) << Dump();
  EXPECT_EQ(scripted->Seats().size(), 4u) << "the game is played by those seated";
}

}  // namespace
