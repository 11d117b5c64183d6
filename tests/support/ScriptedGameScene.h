#pragma once
// The client's game scene against the scripted local game server, headless, in one process:
// the persistent connection, the scene's LocalClient and whatever else a suite puts in the
// scene, signed in as a fixed account. The server runs on its own manual clock, which moves on
// only once the client shows the phase the server is in (or the server has not started
// streaming), so a whole game plays deterministically; the client runs on engine frames.
//
// Header only: a suite that includes it links the client's game and shell libraries and the
// test server.

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>

#include "client/game/CellServerConnection.h"
#include "client/game/GameServices.h"
#include "client/game/Gamewise.h"
#include "client/game/LocalClient.h"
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

namespace testsupport {

// Stands in for the whole start-up: only makes itself the application context.
class SceneTestApplication final : public ApplicationController {
 protected:
  void Awake() override { ApplicationContext = this; }
  void OnDestroy() override {}
};

// Loads the game scene as navigation's pair load does, once: a loaded scene is not loaded again.
class SceneTestNavigation final : public NavigationController {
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

class ScriptedGameScene {
 public:
  using Phase = std::pair<GamePhase, PlayPhase>;

  explicit ScriptedGameScene(EngineScope& engine) : engine_(engine) {}
  ScriptedGameScene(const ScriptedGameScene&) = delete;
  ScriptedGameScene& operator=(const ScriptedGameScene&) = delete;
  ~ScriptedGameScene() { Stop(); }

  // Starts the server with the scripted game; false when the server could not listen.
  bool StartServer(const testserver::ScriptedGameOptions& options) {
    GameServices::ResetForTests();
    Service::ResetForTests();
    server = std::make_unique<testserver::GameTestServer>(serverLog);
    if (!server->Start()) return false;
    game = std::make_unique<testserver::ScriptedGame>(*server, serverLog, serverClock, options);
    return true;
  }

  // Registers the game scene (LocalClient first, then what `fill` adds), makes the application
  // object with its navigation and the game services, and signs in to the server.
  void SignIn(const std::string& uuid, const std::function<void(platform::Scene&)>& fill = {}) {
    engine_.engine.scenes().RegisterScene("GameSceneBase", [fill](platform::Scene& scene) {
      platform::GameObject::Create("Local Client").AddComponent<LocalClient>();
      if (fill) fill(scene);
    });
    platform::GameObject& app = platform::GameObject::Create("Application");
    platform::Object::DontDestroyOnLoad(app);
    app.AddComponent<SceneTestApplication>();
    navigation = app.AddComponent<SceneTestNavigation>();
    ApplicationController::ApplicationContext->navigationController = navigation;

    GameServices::Instance().Init();
    CellServerConnection::EnsureOnServiceRunner();
    HomeUserService& account = Service::Home().UserService();
    account.UserInfo().UUID = uuid;
    account.UserInfo().AccountName = "Alice";
    account.CellUrl = "127.0.0.1";
    account.CellPort = server->Port();
    GameServices::StartParams params;
    params.address = account.CellUrl;
    params.port = account.CellPort;
    params.uuid = uuid;
    params.accountName = "Alice";
    GameServices::Instance().Login(params);
    // After the home registry was made, which installs its own start-up watch.
    WaitConditionSeams::SetServiceStartup(&startup_);
  }

  void Stop() {
    if (!server && !game) return;
    GameServices::ResetForTests();
    Service::ResetForTests();
    game.reset();
    server.reset();
    WaitConditionSeams::SetServiceStartup(nullptr);
  }

  static Phase ClientPhase() { return {Gamewise::GetCurrentGamePhase(), Gamewise::GetCurrentPlayPhase()}; }
  bool CaughtUp() const {
    return Gamewise::IsGameInfoAvailable() && ClientPhase() == Phase{game->Phase(), game->CurrentPlayPhase()};
  }

  // One frame of both sides.
  void Frame(bool advanceServer = true) {
    if (advanceServer && (game->Phase() == GamePhase::NONE || CaughtUp())) serverClock.Advance(1.0 / 30);
    server->Poll();
    game->Update();
    engine_.engine.Step();
    if (afterFrame) afterFrame();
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

  size_t Received(MessageType type) const {
    size_t n = 0;
    for (const auto& received : server->ReceivedMessages()) n += received.type == type;
    return n;
  }
  std::string Log() const {
    std::string all;
    for (const auto& line : serverLog.lines) all += line.text + "\n";
    return all;
  }

  platform::ManualClock serverClock;
  CapturingLogger serverLog;
  std::unique_ptr<testserver::GameTestServer> server;
  std::unique_ptr<testserver::ScriptedGame> game;
  SceneTestNavigation* navigation = nullptr;
  // Runs after every frame.
  std::function<void()> afterFrame;

 private:
  EngineScope& engine_;
  FinishedStartup startup_;
};

}  // namespace testsupport
