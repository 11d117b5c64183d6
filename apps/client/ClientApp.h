#pragma once
// The client as a program: the settings it reads (launch flags and the local configuration),
// the engine on the real clock, every folder's scenes and screens, the first scene with the
// global application controller, the frame loop and an orderly end. main() owns one; the end-to-end
// test runs one in its own process.
//
// Local configuration keys read here (besides those of the platform service and the
// application controller): "ContentFolder" (the content; else $ZIRE_CONTENT_DIR or
// ./content), "DataFolder" (the preferences store; else the platform's data folder),
// "LogFolder" (the player log "Player.log"; else ./logs).
//
// Launch flags read here: "headless" (no window; lines on standard output; the login scene
// signs in and registers by itself), "exit-after-home" (end once the home scene is up, for
// tests and scripts; signs in by itself too), "play-mode" (the run joins this mode from
// the home scene and comes back home after the results), "proxy" (no home
// login: the game scene's client logs in to the game server named by "ProxyGameServer" and
// "ProxyGamePort" in the configuration, as the player named by "ProxyAccountName" or else the
// environment's ZIRE_PLAY_ACCOUNT) and "test-scene" (a toolkit test scene shown alone in
// place of the login: "ChatPoolTestScene", the recycled list, "InputFieldDemoScene", a text
// box, or one of the developers' test beds of DevScenes::TestBedSceneNames).

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "apps/client/GamePrinter.h"
#include "apps/client/HeadlessPrinter.h"
#include "apps/client/PrintedLines.h"
#include "platform/core/FrameWork.h"
#include "platform/core/LogFloodGuard.h"

class LocalConfig;
namespace platform {
class Engine;
namespace render {
class SpriteAtlas;
}
namespace content {
class ContentSystem;
}
}  // namespace platform

namespace clientapp {

struct ClientSettings {
  bool headless = false;
  bool exitAfterHome = false;
  std::filesystem::path contentFolder;
  std::filesystem::path dataFolder;
  std::filesystem::path logFolder;
  bool proxy = false;
  std::string proxyGameServer;
  int32_t proxyGamePort = 0;
  std::string proxyAccountName;  // the player's name in proxy mode, where no home login gives one
  std::string testScene;
  // "play-mode": the mode a headless run picks on the home scene, as a player would: Play, the
  // mode, Join; after the game's results it leaves for home. Empty: no such driving.
  std::string playMode;
  // A person plays in the client's window: a matchmade game joined by hand ends at home once
  // its results are over, as a game played by "play-mode" does. Off for the tests that drive
  // the client in their own process and stay in the lobby after the results.
  bool homeAfterResults = false;

  // From the process's launch flags (CommandLineArgs) and the configuration.
  static ClientSettings Read(const LocalConfig& config);
};

// Every screen folder's Install on the current engine: its scenes, templates, canvas panels and
// scene contributors. The client calls it once its engine exists; a second call changes nothing.
void InstallScreens();

// What builds each scene and each game canvas, as `zire_client --list-scene-content` prints it:
// every scene's contributors in build order, then the panel families every canvas asks, then
// each canvas's own panels in build order, one line each with its order.
std::vector<std::string> DescribeSceneContent();
// Installs what the client installs (the game layer, every screen folder, the program's own end
// of the game connection) on an engine of its own, and writes DescribeSceneContent's lines.
void PrintSceneContent(const LineWriter& write);

class ClientApp {
 public:
  // Why the frame loop ended.
  enum class EndReason { Running, Signal, HomeReached, Quit, StartupFailed, SignInFailed };

  // A run that signs in by itself without a window tries this many times, this far apart, when
  // the home server cannot be reached; then a run that was to reach home (--play-mode,
  // --exit-after-home) ends with status 1, any other waits at the login scene for Ctrl+C.
  static constexpr int kSignInAttempts = 3;
  static constexpr double kSignInRetrySeconds = 2.0;

  ClientApp(ClientSettings settings, LineWriter write);
  ~ClientApp();
  ClientApp(const ClientApp&) = delete;
  ClientApp& operator=(const ClientApp&) = delete;

  // Content, store, player log, the scenes and the first scene with the application
  // controller. False (with a printed line) when the content or data folders are unusable.
  bool Start();
  // Before Start: the content system to use in place of the content folder's own (a test's
  // that fails on demand). The content folder must still exist: the fonts come from it.
  void UseContentSystem(std::unique_ptr<platform::content::ContentSystem> content);
  // One frame of the engine, the presenter (a window draws and swaps), then the checks that
  // may end the run.
  void RunFrame();
  // Called after every engine frame; none in a headless run.
  void SetPresenter(std::function<void()> present) { present_ = std::move(present); }
  // Frames on the real clock at the engine's target rate until the run ends; `stopRequested`
  // (a signal) is read once per frame. Returns the process's exit status.
  int Run(const std::atomic<bool>& stopRequested);
  // Closes the connections, saves the store and tears the engine down. Safe to call twice.
  void Shutdown();

  // The game scene's end of the game-server connection, which the program's contributor builds
  // after everything else of the scene: it starts the simulation and sends READY; in proxy mode
  // it also signs in at the game server itself.
  void StartGameConnection();

  EndReason endReason() const { return endReason_; }
  bool HomeReached() const { return homeReachedAt_.has_value(); }
  // Seconds from Start to the home scene being up; none before.
  std::optional<double> SecondsToHome() const;
  platform::Engine& engine() { return *engine_; }
  HeadlessPrinter& printer() { return printer_; }
  GamePrinter& gamePrinter() { return gamePrinter_; }

 private:
  void OpenPlayerLog();
  // A toolkit test scene alone, with the shipped fonts; false (with a line) for an unknown one.
  bool StartTestScene();
  // Proxy mode: the game scene's client, logging in to the configured game server.
  void StartProxyClient();
  void CheckHomeReached();
  // The "play-mode" road: join from the home scene, and leave once the game has had its results.
  void DrivePlayMode();
  // A headless sign-in whose connect failed: tried again, then given up.
  void OnSignInConnectFailed();
  void RetrySignInIfDue();

  ClientSettings settings_;
  LineWriter write_;
  std::function<void()> present_;
  // A frame of the client's work over 50 ms is logged once per cause (what the frame did).
  platform::SlowFrameWatch slowFrames_;
  HeadlessPrinter printer_;
  GamePrinter gamePrinter_;
  std::unique_ptr<platform::content::ContentSystem> content_;
  std::unique_ptr<platform::Engine> engine_;
  std::unique_ptr<platform::render::SpriteAtlas> atlas_;
  std::ofstream playerLog_;
  // Between the platform log and the player log: a peer that floods the log with alike lines
  // gets one line a kind and a count a second (see LogFloodGuard).
  std::unique_ptr<platform::LogFloodGuard> logGuard_;
  platform::SubscriptionSet subscriptions_;
  std::chrono::steady_clock::time_point startedAt_;
  bool homeSceneLoaded_ = false;
  std::optional<std::chrono::steady_clock::time_point> homeReachedAt_;
  EndReason endReason_ = EndReason::Running;
  enum class PlayStep { Home, Joining, SawResults, Leaving, Back };
  PlayStep playStep_ = PlayStep::Home;
  bool started_ = false;
  bool shutDown_ = false;
  int signInFailures_ = 0;
  std::optional<std::chrono::steady_clock::time_point> signInRetryAt_;
};

}  // namespace clientapp
