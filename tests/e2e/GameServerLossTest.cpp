// A signed-in client in a game in progress whose game server goes away: the disconnection
// popup reconnects by itself, and either the server comes back on its address and takes the
// player in again, or it stays away and at the 24-second deadline the client gives up, tells the
// player and goes back to the home scene. The sockets keep real time; the process clock, which
// the popup's deadline reads, is skipped forward past the deadline once the retries are seen, and
// the lost game's connection attempts time out quickly so that a few of them fit in a second.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "client/game/GameServices.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/ui/DisconnectedFromCellPopup.h"
#include "platform/core/Object.h"
#include "protocol/home/HomeNetworkService.h"
#include "tests/e2e/InProcessFixture.h"
#include "tests/support/SkippableRealClock.h"
#include "testserver/ScriptedGame.h"

namespace {

// A base of its own so that the clock is installed before the client starts and stays until the
// fixture has shut it down.
struct WithSkippableClock {
  testsupport::SkippableRealClockScope clock;
};

class GameServerLossTest : public WithSkippableClock, public e2e::InProcessFixture {
 protected:
  // How long an attempt to reach the stopped server waits for an answer.
  static constexpr int kAttemptTimeoutMs = 100;

  std::string PlayerLog() const { return e2e::ReadFile(dir.Path() / "logs" / "Player.log"); }
  size_t CountInPlayerLog(const std::string& part) const {
    const std::string log = PlayerLog();
    size_t n = 0;
    for (size_t at = log.find(part); at != std::string::npos; at = log.find(part, at + part.size())) ++n;
    return n;
  }
  static DisconnectedFromCellPopup* Popup() { return platform::Object::FindObjectOfType<DisconnectedFromCellPopup>(); }
  static bool Reconnecting() { return GameServices::Instance().Network().IsReconnecting.Data(); }
  // Counts the connection attempts that end unanswered from now on: the log folds the quick
  // repeats of a line into a summary a second later, so its lines cannot count them.
  void CountFailedAttempts() {
    failures_ = GameServices::Instance().Network().OnDisconnected.Subscribe([this](const NetworkService::DisconnectFromCellInfo& info) {
      if (info.disconnectReason == platform::net::DisconnectReason::ConnectionFailed) ++failedAttempts;
    });
  }

  // A port nothing listens on now, so a stopped game server can come back on its address.
  int FreePort() {
    testserver::GameTestServer probe(serverLog);
    if (!probe.Start()) return 0;
    const int port = probe.Port();
    probe.Stop();
    return port;
  }

  // Signs in, reaches the home scene and joins the scripted game, on until its first day.
  void PlayUntilTheFirstDay() {
    game.port = FreePort();
    ASSERT_GT(game.port, 0);
    options.bots = 4;
    options.seed = 7;
    options.SetAllPhaseSeconds(1.0);
    ASSERT_NO_FATAL_FAILURE(StartServersAndClient(options));
    ASSERT_NO_FATAL_FAILURE(SignInAndRequestClassicGame());
    ASSERT_TRUE(Pump([&] { return HasLine("scene: HomeScene") && HasLine("phase: PLAY"); })) << Dump();
    ASSERT_EQ(CountLines("scene: HomeScene"), 1u) << Dump();
  }

  testserver::ScriptedGameOptions options;
  size_t failedAttempts = 0;

 private:
  platform::Subscription failures_;
};

TEST_F(GameServerLossTest, AServerThatStaysAwayEndsTheRetriesAtTheDeadlineAndTheClientGoesHome) {
  ASSERT_NO_FATAL_FAILURE(PlayUntilTheFirstDay());
  // Only the attempts to reach the lost server use the short time-out: the service takes it at
  // each start, and the game above ran on the usual one.
  GameServices::Instance().Network().disconnectTimeoutMs = kAttemptTimeoutMs;
  CountFailedAttempts();
  gameServer->Stop();
  ASSERT_TRUE(Pump([&] { return Popup() != nullptr && Reconnecting(); })) << Dump();
  EXPECT_EQ(Popup()->Text(), "Reconnecting...");
  const platform::DateTime deadline = Popup()->reconnectByTime;
  EXPECT_GT(deadline.SecondsSince(clock.UtcNow()), DisconnectedFromCellPopup::RECONNECT_TIME - 5.0);
  EXPECT_LE(deadline.SecondsSince(clock.UtcNow()), DisconnectedFromCellPopup::RECONNECT_TIME);

  // Each failed attempt starts the next one, all within the one deadline.
  ASSERT_TRUE(Pump([&] { return failedAttempts >= 3; })) << PlayerLog();
  ASSERT_NE(Popup(), nullptr);
  EXPECT_TRUE(Reconnecting());
  EXPECT_FALSE(Popup()->TimedOut());
  EXPECT_EQ(Popup()->Text(), "Reconnecting...");
  EXPECT_EQ(Popup()->reconnectByTime, deadline) << "a retry must not push the deadline back";
  EXPECT_EQ(CountInPlayerLog("Failed to recconect in time"), 0u) << PlayerLog();

  // Short of the deadline the popup goes on waiting; past it, it gives up.
  clock.Skip(deadline.SecondsSince(clock.UtcNow()) - 5.0);
  int frames = 0;
  ASSERT_TRUE(Pump([&] { return ++frames > 10; }));
  ASSERT_NE(Popup(), nullptr);
  EXPECT_FALSE(Popup()->TimedOut());
  EXPECT_TRUE(Reconnecting());
  clock.Skip(deadline.SecondsSince(clock.UtcNow()) + 0.1);
  // The failure on screen and in a banner for a moment, then home.
  ASSERT_TRUE(Pump([&] { return Popup() != nullptr && Popup()->TimedOut(); })) << Dump();
  EXPECT_EQ(Popup()->Text(), "You have been disconnected from the game.");
  EXPECT_FALSE(Popup()->ReconnectButtonShown());
  EXPECT_FALSE(Reconnecting());
  EXPECT_EQ(CountLines("banner: You have been disconnected from the game."), 1u) << Dump();
  EXPECT_FALSE(GameServices::Instance().Network().HasManager()) << "the attempt under way goes too";
  EXPECT_EQ(CountLines("scene: HomeScene"), 1u) << "the failure stays on screen for a moment\n" << Dump();
  clock.Skip(DisconnectedFromCellPopup::kLeaveAfterFailureSeconds);
  ASSERT_TRUE(Pump([&] { return CountLines("scene: HomeScene") == 2; })) << Dump();
  EXPECT_EQ(Popup(), nullptr);
  EXPECT_EQ(CountInPlayerLog("Failed to recconect in time"), 1u) << PlayerLog();
  EXPECT_EQ(CountInPlayerLog("Leaving the lost game for the home scene"), 1u) << PlayerLog();

  // At home nothing goes on trying to reach the lost game, not even once an attempt that was
  // under way at the deadline would have timed out; the home connection holds.
  const size_t failedBefore = failedAttempts;
  ASSERT_FALSE(Pump([] { return false; }, 3 * kAttemptTimeoutMs));
  EXPECT_EQ(failedAttempts, failedBefore) << PlayerLog();
  EXPECT_FALSE(GameServices::Instance().Network().HasManager()) << PlayerLog();
  EXPECT_FALSE(Reconnecting());
  EXPECT_TRUE(Service::Home().NetworkService().IsConnected());
}

TEST_F(GameServerLossTest, AServerRestartedOnItsAddressTakesThePlayerBackIn) {
  ASSERT_NO_FATAL_FAILURE(PlayUntilTheFirstDay());
  gameServer->Stop();
  ASSERT_TRUE(Pump([&] { return Popup() != nullptr && Reconnecting(); })) << Dump();

  // A new server process on the same port, with no memory of the old one, while the attempt runs.
  scripted.reset();
  gameServer.reset();
  gameServer = std::make_unique<testserver::GameTestServer>(serverLog, game);
  ASSERT_TRUE(gameServer->Start());
  scripted = std::make_unique<testserver::ScriptedGame>(*gameServer, serverLog, realClock, options);
  const size_t leftBefore = CountLines("game: left");
  ASSERT_TRUE(Pump([&] { return Popup() == nullptr; }, 20000)) << Dump() << serverLog.Dump();
  EXPECT_FALSE(Reconnecting());
  ASSERT_EQ(gameServer->Sessions().size(), 1u);
  EXPECT_TRUE(gameServer->Sessions().back().isReconnect);
  // The client sends READY again and follows the new server's game from its lobby on.
  ASSERT_TRUE(Pump([&] { return gameServer->Sessions().back().ready; })) << Dump() << serverLog.Dump();
  ASSERT_TRUE(Pump([&] { return scripted->HumanSeat() >= 0 && scripted->Phase() == GamePhase::PLAY; }, 20000))
      << Dump() << serverLog.Dump();
  ASSERT_TRUE(Pump([&] { return CountLines("phase: PLAY FIRST_DAY") == 2; })) << Dump();
  EXPECT_EQ(CountLines("game: left"), leftBefore) << Dump();
  EXPECT_EQ(CountLines("scene: HomeScene"), 1u) << "the player stayed in the game\n" << Dump();
  EXPECT_EQ(CountInPlayerLog("Failed to recconect in time"), 0u) << PlayerLog();
}

}  // namespace
