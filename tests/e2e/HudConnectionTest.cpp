// The client's game scene with its HUD against the scripted local game server, headless: the
// server drops the connection during play and the disconnection popup reconnects until the
// server's LOGIN closes it; a removal shows its text and reconnects by hand; a server shutting
// down takes the client home; and the HUD canvases the headless client prints follow every
// phase of a whole game. The server runs on its own manual clock, which moves on only once the
// client has caught up with the phase it was told; the client runs on engine frames of the
// manual process clock.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "apps/client/GamePrinter.h"
#include "client/game/CellServerConnection.h"
#include "client/game/GameServices.h"
#include "client/game/GameSimulation.h"
#include "client/game/Gamewise.h"
#include "client/game/LocalClient.h"
#include "client/hud/GameCanvasManager.h"
#include "client/hud/PopupController.h"
#include "client/shell/ApplicationController.h"
#include "client/shell/HomeServices.h"
#include "client/shell/NavigationController.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "foundation/extensions/WaitConditionSeams.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "tests/support/CapturingLogger.h"
#include "tests/support/EngineScope.h"
#include "tests/support/FinishedStartup.h"
#include "testserver/GameTestServer.h"
#include "testserver/ScriptedGame.h"

namespace {

using Phase = std::pair<GamePhase, PlayPhase>;

constexpr const char* kUuid = "7a1c2e3f-4b5d-4e6f-8a9b-0c1d2e3f4a5b";

using testsupport::FinishedStartup;

class TestApplicationController final : public ApplicationController {
 protected:
  void Awake() override { ApplicationContext = this; }
  void OnDestroy() override {}
};

// Loads the game scene once, as navigation's pair load does.
class TestNavigation final : public NavigationController {
 public:
  void ShowGameScene() override {
    if (platform::Engine::Current().scenes().GetSceneByName("GameSceneBase")) return;
    platform::Engine::Current().scenes().LoadSceneAsync("GameSceneBase", platform::LoadSceneMode::Single);
  }
  std::string CurrentSceneName() const override { return platform::Engine::Current().scenes().GetActiveScene().name(); }
};

class HudConnectionTest : public ::testing::Test {
 protected:
  testsupport::PlatformLogCapture platformLog;
  testsupport::EngineScope engine;
  FinishedStartup startup;
  platform::ManualClock serverClock;
  testsupport::CapturingLogger serverLog;
  std::unique_ptr<testserver::GameTestServer> server;
  std::unique_ptr<testserver::ScriptedGame> game;
  std::vector<std::string> printed;
  std::unique_ptr<clientapp::GamePrinter> printer;
  int wentHome = 0;
  platform::SubscriptionSet subscriptions;

  void Start(testserver::ScriptedGameOptions options) {
    GameServices::ResetForTests();
    Service::ResetForTests();
    server = std::make_unique<testserver::GameTestServer>(serverLog);
    ASSERT_TRUE(server->Start());
    options.seed = 5;
    game = std::make_unique<testserver::ScriptedGame>(*server, serverLog, serverClock, options);

    RegisterHudCanvasTemplates();
    engine.engine.scenes().RegisterScene("GameSceneBase", [](platform::Scene& scene) {
      platform::GameObject::Create("Local Client").AddComponent<LocalClient>();
      BuildGameSceneControllers(scene);
      platform::GameObject::Create("GameCanvasManager").AddComponent<GameCanvasManager>();
    });
    platform::GameObject& app = platform::GameObject::Create("Application");
    platform::Object::DontDestroyOnLoad(app);
    app.AddComponent<TestApplicationController>();
    ApplicationController::ApplicationContext->navigationController = app.AddComponent<TestNavigation>();

    GameServices::Instance().Init();
    CellServerConnection::EnsureOnServiceRunner();
    printer = std::make_unique<clientapp::GamePrinter>([this](const std::string& line) { printed.push_back(line); });
    printer->FollowHud(GameServices::Instance().HudMessage());
    subscriptions += Service::Home().ApplicationService().OnReturnToHome.Subscribe([this] { ++wentHome; });

    HomeUserService& account = Service::Home().UserService();
    account.UserInfo().UUID = kUuid;
    account.UserInfo().AccountName = "Alice";
    GameServices::StartParams params;
    params.address = "127.0.0.1";
    params.port = server->Port();
    params.uuid = kUuid;
    params.accountName = "Alice";
    GameServices::Instance().Login(params);
    // After the home registry was made, which installs its own start-up watch.
    WaitConditionSeams::SetServiceStartup(&startup);
  }

  void TearDown() override {
    subscriptions.Clear();
    printer.reset();
    GameServices::ResetForTests();
    Service::ResetForTests();
    game.reset();
    server.reset();
    WaitConditionSeams::SetServiceStartup(nullptr);
  }

  Phase ClientPhase() const { return {Gamewise::GetCurrentGamePhase(), Gamewise::GetCurrentPlayPhase()}; }
  bool CaughtUp() const {
    return Gamewise::IsGameInfoAvailable() && ClientPhase() == Phase{game->Phase(), game->CurrentPlayPhase()};
  }
  void Frame() {
    if (game->Phase() == GamePhase::NONE || CaughtUp()) serverClock.Advance(1.0 / 30);
    server->Poll();
    game->Update();
    engine.engine.Step();
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  // Frames until `done`; the real-time limit only bounds a failing test.
  bool RunUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done()) {
      if (std::chrono::steady_clock::now() >= deadline) return false;
      Frame();
    }
    return true;
  }

  static DisconnectedFromCellPopup* Popup() {
    PopupController* controller = GameServices::Instance().Interface().popupController;
    return controller ? controller->disconnectedFromCellPopupInstance.Get() : nullptr;
  }
  static bool Reconnecting() { return GameServices::Instance().Network().IsReconnecting.Data(); }
  size_t ReadyCount() const {
    size_t n = 0;
    for (const auto& received : server->ReceivedMessages()) n += received.type == MessageType::READY;
    return n;
  }
  std::string Log() const {
    std::string all;
    for (const auto& line : serverLog.lines) all += line.text + "\n";
    return all;
  }
};

TEST_F(HudConnectionTest, ADroppedConnectionInPlayReconnectsAndTheServersLoginClosesThePopup) {
  testserver::ScriptedGameOptions options;
  options.bots = 5;
  options.dropPeerAt = PlayPhase::DISCUSSION;
  ASSERT_NO_FATAL_FAILURE(Start(options));
  ASSERT_TRUE(RunUntil([] { return Popup() != nullptr; })) << Log();
  EXPECT_NE(Popup()->Text().find("GUI_RECONNECTING"), std::string::npos) << Popup()->Text();
  EXPECT_TRUE(Reconnecting());
  EXPECT_TRUE(Popup()->ReconnectButtonShown());
  EXPECT_FALSE(Popup()->ReconnectButtonClickable());

  ASSERT_TRUE(RunUntil([] { return Popup() == nullptr; })) << Log();
  EXPECT_FALSE(Reconnecting());
  EXPECT_TRUE(server->Sessions().back().isReconnect);
  ASSERT_TRUE(RunUntil([&] { return ReadyCount() == 2 && CaughtUp(); })) << Log();
  EXPECT_EQ(wentHome, 0);
  // The game plays on to its results and back to the lobby.
  ASSERT_TRUE(RunUntil([&] { return game->GamesFinished() == 1 && Gamewise::IsLobbyPhase(); })) << Log();
  EXPECT_EQ(Popup(), nullptr);
}

TEST_F(HudConnectionTest, ARemovalShowsItsTextAndTheReconnectButtonBringsThePlayerBack) {
  testserver::ScriptedGameOptions options;
  options.bots = 5;
  options.removeAt = PlayPhase::VOTING;
  options.removalReason = RemovedFromGameReason::AFK;
  options.removalCanReconnect = true;
  ASSERT_NO_FATAL_FAILURE(Start(options));
  ASSERT_TRUE(RunUntil([] { return Popup() != nullptr; })) << Log();
  Frame();
  EXPECT_NE(Popup()->Text().find("GUI_DISCONNECT_10"), std::string::npos) << Popup()->Text();
  EXPECT_TRUE(Popup()->ReconnectButtonClickable());
  EXPECT_FALSE(Reconnecting()) << "a removal starts no attempt by itself";

  Popup()->AttemptReconnectButton->onClick.Invoke();
  EXPECT_TRUE(Reconnecting());
  ASSERT_TRUE(RunUntil([] { return Popup() == nullptr; })) << Log();
  ASSERT_TRUE(RunUntil([&] { return ReadyCount() == 2 && CaughtUp(); })) << Log();
  EXPECT_EQ(wentHome, 0);
}

TEST_F(HudConnectionTest, AServerShuttingDownTakesTheClientHome) {
  testserver::ScriptedGameOptions options;
  options.bots = 5;
  options.removeAt = PlayPhase::NIGHT;
  options.removalReason = RemovedFromGameReason::GAME_SHUTTING_DOWN;
  ASSERT_NO_FATAL_FAILURE(Start(options));
  ASSERT_TRUE(RunUntil([&] { return wentHome > 0; })) << Log();
  Frame();
  EXPECT_EQ(Popup(), nullptr);
  EXPECT_FALSE(Reconnecting());
  EXPECT_FALSE(testsupport::HasLine(platformLog, "Attempt Reconnect"));
  EXPECT_EQ(ReadyCount(), 1u);
}

TEST_F(HudConnectionTest, ThePrintedCanvasesFollowEveryPhaseOfAWholeGame) {
  testserver::ScriptedGameOptions options;
  options.bots = 6;
  options.doomNotices = true;
  ASSERT_NO_FATAL_FAILURE(Start(options));
  std::set<std::string> shown;
  size_t read = 0;
  std::set<Phase> checked;
  std::vector<std::string> mismatches;
  bool sawDoom = false;
  ASSERT_TRUE(RunUntil([&] {
    if (GameSimulation* sim = Gamewise::GetCurrentGameSim(); sim && sim->playerDoom.Data())
      sawDoom |= sim->playerDoom.Data()->doomType != DoomType::NONE;
    for (; read < printed.size(); ++read) {
      const std::string& line = printed[read];
      if (line.rfind("hud: + ", 0) == 0) {
        EXPECT_TRUE(shown.insert(line.substr(7)).second) << "made twice: " << line;
      } else if (line.rfind("hud: - ", 0) == 0) {
        EXPECT_EQ(shown.erase(line.substr(7)), 1u) << "destroyed unmade: " << line;
      }
    }
    const auto managers = platform::Object::FindObjectsOfType<GameCanvasManager>();
    if (managers.size() == 1 && managers.front()->Started() && Gamewise::IsGameInfoAvailable()) {
      // The rules' canvases, and the settings canvas that lives for the whole scene.
      std::set<std::string> expected = HudCanvasesFor(HudCanvasState::Current(), true);
      expected.insert(std::string(kSettingsElementsCanvasKey));
      if (shown != expected && mismatches.size() < 5) {
        std::string diff = platform::EnumToString(ClientPhase().first) + " " + platform::EnumToString(ClientPhase().second) + ":";
        for (const auto& key : expected)
          if (!shown.count(key)) diff += " missing " + key;
        for (const auto& key : shown)
          if (!expected.count(key)) diff += " extra " + key;
        mismatches.push_back(diff);
      }
      checked.insert(ClientPhase());
    }
    return game->GamesFinished() == 1 && Gamewise::IsLobbyPhase();
  })) << Log();
  for (const auto& m : mismatches) ADD_FAILURE() << m;
  for (Phase phase : {Phase{GamePhase::LOBBY, PlayPhase::NONE}, Phase{GamePhase::PICK_NAMES, PlayPhase::NONE},
                      Phase{GamePhase::PLAY, PlayPhase::FIRST_DAY}, Phase{GamePhase::PLAY, PlayPhase::NIGHT},
                      Phase{GamePhase::PLAY, PlayPhase::WHO_DIED_AND_HOW}, Phase{GamePhase::PLAY, PlayPhase::VOTING},
                      Phase{GamePhase::PLAY, PlayPhase::TRIAL}, Phase{GamePhase::RESULTS, PlayPhase::NONE}})
    EXPECT_TRUE(checked.count(phase)) << platform::EnumToString(phase.first) << " " << platform::EnumToString(phase.second);
  // The play canvases came with the play phase and went with it.
  EXPECT_FALSE(shown.count("MobileHeaderElementsCanvas"));
  bool headerMade = false, headerGone = false;
  for (const auto& line : printed) {
    headerMade |= line == "hud: + MobileHeaderElementsCanvas";
    headerGone |= headerMade && line == "hud: - MobileHeaderElementsCanvas";
  }
  EXPECT_TRUE(headerMade && headerGone);
  // The doom notices reached the simulation the header reads.
  EXPECT_TRUE(sawDoom);
}

}  // namespace
