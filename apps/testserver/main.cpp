// zire_testserver: the local home server (TCP) and game server (reliable UDP) for running the
// client against, on loopback. One line per noteworthy event; SIGINT or SIGTERM stops both.
// `zire_testserver --help` prints the flags (testserver/ServerFlags.cpp holds their table).

#include <atomic>
#include <chrono>
#include <csignal>
#include <fstream>
#include <iostream>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "foundation/logging/Logging.h"
#include "platform/core/Clock.h"
#include "testserver/GameTestServer.h"
#include "testserver/HomeShopSales.h"
#include "testserver/HomeTestServer.h"
#include "testserver/ScriptedGame.h"
#include "testserver/ServerFlags.h"

namespace {

// A signal handler receives only the signal number, so the flag it sets has to live outside main.
std::atomic<bool> g_stop{false};

// Only sets the flag: printing, locking or stopping servers is not allowed inside a signal
// handler, so the main loop does that work once it sees the flag.
void OnSignal(int) { g_stop.store(true); }

// One line per event on standard output; the home server logs from its own thread.
class PrintingLogger : public ILogger {
 public:
  // Read without the mutex, so main sets it before any server starts.
  bool verbose = false;
  std::string TimeStampedLoggingPrefix() const override { return ""; }
  // Prefixes are ignored; returning the same logger keeps every caller on this one mutex and
  // output.
  ILogger& Init(std::string_view) override { return *this; }
  ILogger& ChangePrefix(std::string_view) override { return *this; }
  void Log(std::string_view m) override { Print("", m); }
  void LogVerbose(std::string_view m) override {
    if (verbose) Print("", m);
  }
  void LogWarning(std::string_view m) override { Print("warning: ", m); }
  void LogError(std::string_view m) override { Print("error: ", m); }
  void LogException(const std::exception& e) override { Print("exception: ", e.what()); }

 private:
  void Print(std::string_view level, std::string_view text) {
    // Held for the whole line, so a level, its text and the newline are not mixed with a line from
    // another thread.
    std::lock_guard lock(mutex_);
    std::cout << level << text << std::endl;
  }
  std::mutex mutex_;
};

}  // namespace

int main(int argc, char** argv) {
  PrintingLogger logger;
  // The defaults go in first and the parser then changes the same options, so a flag left out
  // keeps its default.
  testserver::ServerOptions options = testserver::DefaultServerOptions(ZIRE_DEFAULT_HOME_KEY, ZIRE_DEFAULT_SHOP_DATA);
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  // Exit codes: 0 after the help or a normal stop, 2 for refused flags, 1 when the key cannot be
  // read or a server does not start.
  switch (testserver::ParseServerFlags(arguments, options, std::cerr)) {
    case testserver::FlagParse::Help:
      std::cout << testserver::ServerFlagsHelp();
      return 0;
    case testserver::FlagParse::Refused:
      return 2;
    case testserver::FlagParse::Run:
      break;
  }
  logger.verbose = options.verbose;

  std::ifstream keyFile(options.keyPath);
  if (!keyFile) {
    logger.LogError("cannot read the home server key at " + options.keyPath);
    return 1;
  }
  std::stringstream pem;
  pem << keyFile.rdbuf();
  options.home.privateKeyPem = pem.str();

  // Unlike the key, the catalogue is optional: a failed open leaves a warning and the run goes on.
  if (std::ifstream shopFile(options.shopDataPath); shopFile) {
    std::stringstream catalogue;
    catalogue << shopFile.rdbuf();
    options.home.shopCatalogue = catalogue.str();
  } else {
    logger.LogWarning("cannot read the shop catalogue at " + options.shopDataPath + "; the shop sells nothing");
  }

  // Installed before the servers start, so a signal during start-up is remembered and the loop
  // below ends without a single pass.
  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);

  platform::RealClock clock;
  testserver::GameTestServer gameServer(logger, options.game);
  if (!gameServer.Start()) return 1;
  // The home server's options need the game server's port, so the game server has to be started
  // first.
  options.home.gameServerPort = gameServer.Port();
  testserver::HomeTestServer homeServer(logger, options.home);
  if (!homeServer.Start()) return 1;
  testserver::ScriptedGame scripted(gameServer, logger, clock, options.script);
  // Each game's awards reach the account as its first discussion begins, before its wrap-up.
  const platform::Subscription awards = scripted.OnPhaseChanged.Subscribe([&](GamePhase, PlayPhase play) {
    // Every other phase change passes through here without sending anything, as does a run with
    // the end scenes turned off.
    if (options.script.endScenes.enabled && play == PlayPhase::FIRST_DISCUSSION)
      homeServer.SendGameAwards(options.script.endScenes.ranked);
  });
  // Stays empty when no creator key is set, which is why the shutdown below tests it before
  // calling Stop.
  std::optional<testserver::CreatorListService> creatorList;
  if (!options.creators.key.empty()) {
    creatorList.emplace(logger, options.creators);
    if (!creatorList->Start()) return 1;
    logger.Log("zire_testserver: creator service on " + creatorList->Address() + " for the group " + options.creators.groupId);
  }
  logger.Log("zire_testserver: home server on 127.0.0.1:" + std::to_string(homeServer.Port()) + ", game server on 127.0.0.1:" +
             std::to_string(gameServer.Port()) + ", " + std::to_string(options.script.bots) + " bots; Ctrl+C stops");

  // The game server is polled before the script is updated in each pass. The 5 ms sleep limits the
  // loop to about 200 passes a second and delays noticing a stop by about one pass.
  while (!g_stop.load()) {
    gameServer.Poll();
    scripted.Update();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  logger.Log("zire_testserver: stopping");
  // Stops in the reverse order of starting: creator service, home server, then the game server
  // whose port the home server was given.
  if (creatorList) creatorList->Stop();
  homeServer.Stop();
  gameServer.Stop();
  return 0;
}
