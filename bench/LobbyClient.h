#pragma once
// The client itself in the lobby of a full game, for the benchmarks that time its frames: the
// local home and game servers in this process, fourteen bots beside the player, a lobby that
// does not end, and the client built through its real installs (the town's ground, walls,
// houses, figures, pets, props, nametags and the HUD are whatever the client's scenes make, so
// the benchmarks grow with the town's art). The client plays headless as `--play-mode` does:
// it signs in and joins by itself. The servers take their turns outside the timed part.

#include <chrono>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "apps/client/ClientApp.h"
#include "client/game/Gamewise.h"
#include "client/shell/LocalConfig.h"
#include "client/world/cast/CastWorld.h"
#include "foundation/logging/Logging.h"
#include "platform/core/Clock.h"
#include "testserver/GameTestServer.h"
#include "testserver/HomeTestServer.h"
#include "testserver/ScriptedGame.h"

namespace bench {

class LobbyClient {
 public:
  static constexpr int kPlayers = 15;

  // The scripted game of a lobby that does not end, whose town has its props.
  static testserver::ScriptedGameOptions EndlessLobby() {
    testserver::ScriptedGameOptions options;
    options.bots = kPlayers - 1;
    options.seed = 5;
    options.SetAllPhaseSeconds(1e6);
    options.lobbySeconds = 1e6;
    options.townProps = true;  // the lobby's lamp, sign, bed, totem and teleporters, as scripts/play has them
    return options;
  }

  // Starts both servers and the client and plays frames until the lobby holds every player's
  // figure; `error` says what failed otherwise. The game server plays `options`.
  bool Start(std::string& error, const testserver::ScriptedGameOptions& options = EndlessLobby()) {
    folder_ = std::filesystem::temp_directory_path() / ("zire-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder_);
    game_ = std::make_unique<testserver::GameTestServer>(log_);
    if (!game_->Start()) return (error = "the game server does not start"), false;
    testserver::HomeTestServerOptions homeOptions;
    homeOptions.gameServerPort = game_->Port();
    home_ = std::make_unique<testserver::HomeTestServer>(log_, homeOptions);
    if (!home_->Start()) return (error = "the home server does not start"), false;
    scripted_ = std::make_unique<testserver::ScriptedGame>(*game_, log_, clock_, options);

    const auto config = folder_ / "client.cfg";
    {
      std::ofstream out(config);
      out << "HomeServerLive=127.0.0.1\nHomeServerTest=127.0.0.1\nHomeServerPort=" << home_->Port() << "\n"
          << "PlatformAuthCode=bench-sign-in\nPlatformPlayerId=bench-player\nNewAccountName=BenchPlayer\n"
          << "ContentFolder=" << ZIRE_BENCH_CONTENT_DIR << "\n"
          << "DataFolder=" << (folder_ / "data").string() << "\nLogFolder=" << (folder_ / "logs").string() << "\n";
    }
    setenv("ZIRE_CLIENT_CONFIG", config.string().c_str(), 1);
    clientapp::ClientSettings settings = clientapp::ClientSettings::Read(LocalConfig::Load(config));
    settings.headless = true;
    settings.playMode = "Classic";
    app_ = std::make_unique<clientapp::ClientApp>(settings, [this](const std::string& line) { lines_.push_back(line); });
    if (!app_->Start()) return (error = "the client does not start"), false;
    const bool seated = Pump(
        [] {
          const CastWorld* world = CastWorld::Current();
          return Gamewise::IsGameInfoAvailable() && Gamewise::IsLobbyPhase() && world &&
                 static_cast<int>(world->GetSpawnedCharacters().size()) >= kPlayers;
        },
        60000);
    if (!seated) {
      error = "the client did not reach a lobby of fifteen figures; its last lines:";
      for (size_t i = lines_.size() > 8 ? lines_.size() - 8 : 0; i < lines_.size(); ++i) error += "\n  " + lines_[i];
      return false;
    }
    // A second of frames, so the lobby's panels, nametags and walks have settled in.
    const auto settle = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    Pump([&] { return std::chrono::steady_clock::now() >= settle; }, 5000);
    return true;
  }

  ~LobbyClient() {
    if (app_) app_->Shutdown();
    app_.reset();
    scripted_.reset();
    game_.reset();
    if (home_) home_->Stop();
    home_.reset();
    unsetenv("ZIRE_CLIENT_CONFIG");
    std::error_code ignored;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
  }

  const testserver::ScriptedGame& Scripted() const { return *scripted_; }
  // The client's frame: its engine's step (network, scripts, the town, the HUD's components).
  void Frame() { app_->RunFrame(); }
  // The servers' turn: what another process does while the client draws.
  void ServerTurn() {
    game_->Poll();
    scripted_->Update();
  }

 private:
  bool Pump(const std::function<bool()>& done, int limitMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    while (!done()) {
      if (std::chrono::steady_clock::now() >= deadline) return false;
      Frame();
      ServerTurn();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
  }

  std::filesystem::path folder_;
  NullLogger log_;
  platform::RealClock clock_;
  std::unique_ptr<testserver::GameTestServer> game_;
  std::unique_ptr<testserver::HomeTestServer> home_;
  std::unique_ptr<testserver::ScriptedGame> scripted_;
  std::unique_ptr<clientapp::ClientApp> app_;
  std::vector<std::string> lines_;
};

}  // namespace bench
