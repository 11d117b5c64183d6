#pragma once
// A scripted game with two bare transport clients, Alice and Bob, on a manual clock: the
// network is pumped in real time, the game's phases are stepped on the clock.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

#include "protocol/game/Messages.h"
#include "tests/support/CapturingLogger.h"
#include "tests/testserver/GameTestClient.h"
#include "testserver/ScriptedGame.h"

namespace testsupport {

class TwoClientsFixture : public ::testing::Test {
 protected:
  CapturingLogger logger;
  platform::ManualClock clock;
  std::unique_ptr<testserver::GameTestServer> server;
  std::unique_ptr<testserver::ScriptedGame> game;
  TestClient alice, bob;

  void StartGame(testserver::ScriptedGameOptions options) {
    server = std::make_unique<testserver::GameTestServer>(logger);
    ASSERT_TRUE(server->Start());
    game = std::make_unique<testserver::ScriptedGame>(*server, logger, clock, options);
  }
  // Polls the server, the game and both clients until `done` holds (false after 20 s).
  bool Pump(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (true) {
      server->Poll();
      game->Update();
      alice.events.Poll(alice.manager);
      bob.events.Poll(bob.manager);
      if (done()) return true;
      if (std::chrono::steady_clock::now() >= deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  void Join(TestClient& client, const char* uuid, const char* name) {
    client.Connect(server->Port(), Bytes(ConnectMessage(uuid, name, false)));
    ASSERT_TRUE(Pump([&] { return client.events.Count(RecordingListener::Kind::Receive) >= 1; }));
    SendAndWait(client, ReadyMessage());
  }
  // Sends a client message and waits until the server has read it.
  void SendAndWait(TestClient& client, GameMessage&& message,
                   platform::net::DeliveryMethod method = platform::net::DeliveryMethod::ReliableOrdered) {
    const size_t before = server->ReceivedMessages().size();
    ASSERT_TRUE(client.peer->Send(Bytes(std::move(message)), method));
    ASSERT_TRUE(Pump([&] { return server->ReceivedMessages().size() > before; }));
  }
  // Steps the clock a tenth of a second at a time until `done` holds.
  bool StepUntil(const std::function<bool()>& done, int maxSteps = 3000) {
    for (int i = 0; i < maxSteps && !done(); ++i) {
      clock.Advance(0.1);
      game->Update();
    }
    return done();
  }
};

}  // namespace testsupport
