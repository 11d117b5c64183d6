#pragma once
// The client in this process against the home and game test servers on loopback, on the real
// clock: the servers, the scripted game, the client's settings written to a temporary folder,
// a pump that runs client frames and server turns until a condition holds (within a long
// limit), and the client's printed lines.
//
// Only declarations here: every window and end-to-end test includes this, and the client, the
// servers and the scripted game behind it are compiled once, in the fixture's own library
// (tests/support/inprocess). A test includes the headers of what it uses itself: the client app
// for `app`, the scripted game for `scripted`, the client's services for what it asks them.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Event.h"
#include "tests/e2e/E2ESupport.h"
#include "tests/support/CapturingLogger.h"
#include "tests/support/TestEnv.h"
#include "testserver/GameTestServer.h"
#include "testserver/HomeTestServer.h"
#include "testserver/ScriptedGameOptions.h"

namespace clientapp {
class ClientApp;
struct ClientSettings;
}  // namespace clientapp
namespace testserver {
class ScriptedGame;
}  // namespace testserver
class HomeUserService;

namespace e2e {

using Clock = std::chrono::steady_clock;

// The phase as a player names it ("lobby", "names", "role-reveal", "day", "voting",
// "trial", "night", "who-died", "results"), from what the client knows; empty between them.
std::string PhaseName();

class InProcessFixture : public ::testing::Test {
 protected:
  InProcessFixture();
  ~InProcessFixture() override;

  // `adjust` changes the client's configuration before it is written (proxy mode's keys),
  // `adjustSettings` the client's settings read from it.
  void StartServersAndClient(const testserver::ScriptedGameOptions& options,
                             const std::function<void(e2e::ClientConfig&)>& adjust = {},
                             const std::function<void(clientapp::ClientSettings&)>& adjustSettings = {});

  // A short road into the game: three bots, phases of 30 seconds that the test leaves by
  // condition, and the steps before the first discussion quick.
  static testserver::ScriptedGameOptions QuickGameOptions();
  // A game run to its end scenes: half-second phases, then the results, `resultsSeconds`
  // long, with the victory scene and the wrap-up.
  static testserver::ScriptedGameOptions EndScenesGameOptions(double resultsSeconds);
  // A short game of `bots` bots dealt by `seed` whose phases last `phaseSeconds`, the opening
  // ones (name picking, role reveal, the first day) only `openingSeconds`: the games that run
  // to a particular scene.
  static testserver::ScriptedGameOptions PacedGameOptions(int bots, int seed, double phaseSeconds, double openingSeconds);
  // A whole game at its fullest: fourteen bots beside the player, a day with a vote and a trial
  // that ends in an execution, the server's target lists; every phase `phaseSeconds` long.
  static testserver::ScriptedGameOptions FullGameOptions(double phaseSeconds);
  // Both servers and the client, signed in and handed over to the game server as the home scene
  // hands it, until the client has the game's state (a short lobby may be over already by the
  // time a loaded machine looks).
  void JoinScriptedGame(const testserver::ScriptedGameOptions& options);

  // One frame of the client and a turn of the game server, until `done` or the long limit.
  bool Pump(const std::function<bool()>& done, int limitMs = 20000);
  // The home scene's part of joining: the ConnectToCell answer goes to the game login. A home
  // scene that is up hands over by itself; this stands in for it before it is.
  static platform::Subscription HandOverToGameServer(HomeUserService& user);
  // Waits for the sign-in, then asks the home server for a game of `type`, whose answer the
  // hand-over takes to the game login.
  void SignInAndRequestClassicGame(GameType type = GameType::Classic);
  // Signs in and joins the scripted game's lobby as the home scene would.
  void JoinLobby(GameType type);
  bool HasLine(const std::string& prefix) const;
  // Printed lines that hold `part` anywhere.
  size_t CountLines(const std::string& part) const;
  bool WaitForLine(const std::string& prefix);
  std::string Dump() const;

  testsupport::TempDir dir;
  testsupport::CapturingLogger serverLog;
  platform::RealClock realClock;
  // The scripted game's clock: the real one, unless a suite sets a manual clock it steps itself
  // before it starts the servers.
  platform::Clock* scriptClock = &realClock;
  testserver::HomeTestServerOptions home;
  testserver::GameTestServerOptions game;
  std::unique_ptr<testserver::GameTestServer> gameServer;
  std::unique_ptr<testserver::HomeTestServer> homeServer;
  std::unique_ptr<testserver::ScriptedGame> scripted;
  std::unique_ptr<clientapp::ClientApp> app;
  std::vector<std::string> lines;
  platform::Subscription handOver;
};

}  // namespace e2e
