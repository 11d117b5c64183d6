// The game scene with its HUD against the scripted local game server, headless, in a game in
// which the local player dies in the first night: the card shows the dealt role from the
// reveal on, and after the announcements it wears the dead stamp. The server's manual clock
// moves on only once the client shows the server's phase.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "client/game/CellServerConnection.h"
#include "client/game/GameServices.h"
#include "client/game/Gamewise.h"
#include "client/game/LocalClient.h"
#include "client/hud/GameCanvasManager.h"
#include "client/roles/RoleCardPanel.h"
#include "client/roles/RolePanels.h"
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

constexpr const char* kUuid = "3b2c1d0e-5f6a-4b7c-8d9e-0f1a2b3c4d5e";

class App final : public ApplicationController {
 protected:
  void Awake() override { ApplicationContext = this; }
  void OnDestroy() override {}
};

class Navigation final : public NavigationController {
 public:
  void ShowGameScene() override {
    if (!platform::Engine::Current().scenes().GetSceneByName("GameSceneBase"))
      platform::Engine::Current().scenes().LoadSceneAsync("GameSceneBase", platform::LoadSceneMode::Single);
  }
  std::string CurrentSceneName() const override { return platform::Engine::Current().scenes().GetActiveScene().name(); }
};

class RoleCardDeathTest : public ::testing::Test {
 protected:
  testsupport::PlatformLogCapture platformLog;
  testsupport::EngineScope engine;
  testsupport::FinishedStartup startup;
  platform::ManualClock serverClock;
  testsupport::CapturingLogger serverLog;
  std::unique_ptr<testserver::GameTestServer> server;
  std::unique_ptr<testserver::ScriptedGame> game;
  std::vector<std::string> lines;
  platform::Subscription linesSubscription;

  void SetUp() override {
    GameServices::ResetForTests();
    Service::ResetForTests();
    server = std::make_unique<testserver::GameTestServer>(serverLog);
    ASSERT_TRUE(server->Start());
    testserver::ScriptedGameOptions options;
    options.bots = 5;
    options.seed = 3;
    options.killHumanAtFirstNight = true;
    game = std::make_unique<testserver::ScriptedGame>(*server, serverLog, serverClock, options);

    InstallRolePanels();
    RegisterHudCanvasTemplates();
    engine.engine.scenes().RegisterScene("GameSceneBase", [](platform::Scene& scene) {
      platform::GameObject::Create("Local Client").AddComponent<LocalClient>();
      BuildGameSceneControllers(scene);
      platform::GameObject::Create("GameCanvasManager").AddComponent<GameCanvasManager>();
    });
    platform::GameObject& app = platform::GameObject::Create("Application");
    platform::Object::DontDestroyOnLoad(app);
    app.AddComponent<App>();
    ApplicationController::ApplicationContext->navigationController = app.AddComponent<Navigation>();
    linesSubscription = RoleCardPanel::OnCardShown().Subscribe([this](const std::string& line) { lines.push_back(line); });

    GameServices::Instance().Init();
    CellServerConnection::EnsureOnServiceRunner();
    HomeUserService& account = Service::Home().UserService();
    account.UserInfo().UUID = kUuid;
    account.UserInfo().AccountName = "Alice";
    GameServices::StartParams params;
    params.address = "127.0.0.1";
    params.port = server->Port();
    params.uuid = kUuid;
    params.accountName = "Alice";
    GameServices::Instance().Login(params);
    WaitConditionSeams::SetServiceStartup(&startup);
  }

  void TearDown() override {
    linesSubscription.Reset();
    GameServices::ResetForTests();
    Service::ResetForTests();
    game.reset();
    server.reset();
    WaitConditionSeams::SetServiceStartup(nullptr);
  }

  bool CaughtUp() const {
    return Gamewise::IsGameInfoAvailable() && Gamewise::GetCurrentGamePhase() == game->Phase() &&
           Gamewise::GetCurrentPlayPhase() == game->CurrentPlayPhase();
  }
  // Frames of both sides until `done`; the real-time limit only bounds a failing test.
  bool RunUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done()) {
      if (std::chrono::steady_clock::now() >= deadline) return false;
      if (game->Phase() == GamePhase::NONE || CaughtUp()) serverClock.Advance(1.0 / 30);
      server->Poll();
      game->Update();
      engine.engine.Step();
      std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return true;
  }
  static RoleCardPanel* Card() {
    const auto cards = platform::Object::FindObjectsOfType<RoleCardPanel>();
    return cards.empty() ? nullptr : cards.front();
  }
  std::string Log() const {
    std::string all;
    for (const auto& line : serverLog.lines) all += line.text + "\n";
    return all;
  }
};

TEST_F(RoleCardDeathTest, TheLocalPlayersDeathInTheNightStampsTheCard) {
  ASSERT_TRUE(RunUntil([&] { return game->CurrentPlayPhase() == PlayPhase::FIRST_DAY && CaughtUp(); })) << Log();
  // The card's canvas was made with the day; its panels start on the next frame.
  int frames = 0;
  ASSERT_TRUE(RunUntil([&] { return ++frames > 2; }));
  RoleCardPanel* card = Card();
  ASSERT_NE(card, nullptr);
  const Role dealt = game->Seats()[static_cast<size_t>(game->HumanSeat())].role;
  const std::string name = "GUI_ROLENAME_" + std::to_string(static_cast<int>(dealt));
  EXPECT_NE(card->roleNameText->text().find(name), std::string::npos) << card->roleNameText->text();
  ASSERT_NE(card->rolecardBG.Get(), nullptr);
  EXPECT_FALSE(card->rolecardBG->deadStamp->activeSelf());

  ASSERT_TRUE(RunUntil([&] { return game->CurrentPlayPhase() == PlayPhase::DISCUSSION && game->DayNumber() == 2 && CaughtUp(); }))
      << Log();
  card = Card();
  ASSERT_NE(card, nullptr);
  EXPECT_TRUE(card->rolecardBG->deadStamp->activeSelf());
  EXPECT_FALSE(card->rolecardBG->leftDeadStamp->activeSelf());
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines.front().find(name), std::string::npos) << lines.front();
  EXPECT_EQ(lines.front().find("[dead]"), std::string::npos) << lines.front();
  EXPECT_NE(lines.back().find("[dead]"), std::string::npos) << lines.back();
}

}  // namespace
