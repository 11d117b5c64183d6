// A signed-in client whose home server goes away: the watch the program installs tells the
// player, retries every 3 seconds up to its limit, and either gets back in when the server
// returns or goes back to the login scene when it stays away. On the real clock: the waits are
// the watch's own timers.

#include <gtest/gtest.h>

#include <string>

#include "client/game/ConnectDisconnectListener.h"
#include "client/game/GameServices.h"
#include "client/game/Gamewise.h"
#include "platform/core/Object.h"
#include "tests/e2e/InProcessFixture.h"

namespace {

class HomeConnectionLossTest : public e2e::InProcessFixture {
 protected:
  size_t Banners() const { return CountLines("banner: "); }
  void SignIn() {
    ASSERT_NO_FATAL_FAILURE(StartServersAndClient(testserver::ScriptedGameOptions{}));
    ASSERT_TRUE(Pump([&] { return HasLine("scene: HomeScene") && watch() && watch()->AreListenersInitialized(); }))
        << Dump();
  }
  static ConnectDisconnectListener* watch() { return platform::Object::FindObjectOfType<ConnectDisconnectListener>(true); }
};

TEST_F(HomeConnectionLossTest, AServerThatStaysAwayEndsInTheLoginSceneAfterTheLastAttempt) {
  ASSERT_NO_FATAL_FAILURE(SignIn());
  const size_t bannersBefore = Banners();
  homeServer->Stop();
  const auto lost = e2e::Clock::now();
  // Five attempts, 3 s apart, then the limit's notice and, 2 s later, the login scene.
  ASSERT_TRUE(Pump([&] { return CountLines("scene: LoginScene") == 2; }, 60000)) << "the first was before the sign-in\n" << Dump();
  // One attempt per break, whatever notices it raises: each retry waits its 3 seconds, and the
  // login scene comes 2 more after the fifth is refused.
  const double seconds = std::chrono::duration<double>(e2e::Clock::now() - lost).count();
  EXPECT_GE(seconds, 5 * ConnectDisconnectListener::kReconnectDelaySeconds + ConnectDisconnectListener::kReturnToLoginDelaySeconds)
      << Dump();
  EXPECT_EQ(Banners() - bannersBefore, 6u) << "a notice per attempt and one at the limit\n" << Dump();
  EXPECT_EQ(CountLines("Reconnect attempt 5..."), 1u) << Dump();
  EXPECT_EQ(CountLines("Could not reconnect. Please try again later."), 1u) << Dump();
  EXPECT_EQ(watch()->connectionAttempts, 0) << "the login scene signs in afresh";
}

TEST_F(HomeConnectionLossTest, AServerThatComesBackTakesTheClientBackWithoutANewLogin) {
  ASSERT_NO_FATAL_FAILURE(SignIn());
  const size_t bannersBefore = Banners();
  home.port = homeServer->Port();
  homeServer->Stop();
  ASSERT_TRUE(Pump([&] { return Banners() > bannersBefore; })) << "the player is told\n" << Dump();
  homeServer = std::make_unique<testserver::HomeTestServer>(serverLog, home);
  ASSERT_TRUE(homeServer->Start());
  ASSERT_TRUE(Pump([&] { return watch()->resultReceived; }, 30000)) << Dump();
  EXPECT_EQ(watch()->connectionAttempts, 0) << "a reconnect result starts the count again";
  EXPECT_EQ(CountLines("scene: LoginScene"), 1u) << "only the first, before the sign-in\n" << Dump();
}

// During a game whose own connection is fine, a home server that stays away for longer than the
// home scene's five attempts last is retried in the background: the player is told once, the
// game goes on, and the client is back without a new login when the server returns.
TEST_F(HomeConnectionLossTest, DuringAHealthyGameTheHomeConnectionComesBackInTheBackground) {
  ASSERT_NO_FATAL_FAILURE(JoinScriptedGame(QuickGameOptions()));
  ASSERT_TRUE(Pump([&] { return HasLine("scene: GameSceneBase") && watch() && watch()->AreListenersInitialized(); })) << Dump();
  ASSERT_TRUE(GameServices::Instance().Network().IsConnected());
  home.port = homeServer->Port();
  homeServer->Stop();
  ASSERT_TRUE(Pump([&] { return watch()->connectionAttempts > watch()->MaxConnectionAttempts; }, 40000)) << Dump();
  EXPECT_EQ(CountLines("Reconnect attempt"), 1u) << "told once\n" << Dump();
  homeServer = std::make_unique<testserver::HomeTestServer>(serverLog, home);
  ASSERT_TRUE(homeServer->Start());
  ASSERT_TRUE(Pump([&] { return watch()->resultReceived; }, 30000)) << Dump();
  EXPECT_EQ(CountLines("scene: LoginScene"), 1u) << "only the first, before the sign-in\n" << Dump();
  EXPECT_TRUE(GameServices::Instance().Network().IsConnected()) << "the game went on";
  EXPECT_TRUE(Gamewise::IsGameInfoAvailable());
}

}  // namespace
