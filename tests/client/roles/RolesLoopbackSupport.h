#pragma once
// The role screens' fixture signed in to the scripted local game server over loopback: the
// server's stream feeds the fixture's simulation and the simulation's sends reach the server.
// The server runs on its own manual clock, moved on only while a test waits for the server.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "client/game/NetworkService.h"
#include "platform/core/Clock.h"
#include "protocol/game/Messages.h"
#include "tests/client/roles/RolesTestSupport.h"
#include "tests/support/CapturingLogger.h"
#include "tests/support/GameServerLoopback.h"
#include "testserver/GameTestServer.h"
#include "testserver/ScriptedGame.h"

namespace rolestest {

class RolesLoopbackFixture : public RolesFixture {
 public:
  RolesLoopbackFixture(const testserver::ScriptedGameOptions& options, const char* uuid)
      : game{server, serverLog, serverClock, options} {
    // The server's stream sets the seats and the identity anew.
    for (auto& player : store().discussionPlayers) *player.Data = DiscussionPlayerState{};
    EXPECT_TRUE(testsupport::LoginToGameServer(server, network, clientLog, uuid));
    const_cast<GameSimulationContext&>(sim()->context()).network = &network;
    received_ = network.MessageReceived.Subscribe(
        [this](GameMessage& message, platform::net::DeliveryMethod delivery) { sim()->HandleMessage(message, delivery); });
    ReadyMessage ready;
    network.Send(ready);
  }

  // One frame of both sides.
  void Step() {
    server.Poll();
    game.Update();
    network.Update();
    Frame();
  }
  // Frames until `done`; the real-time limit only bounds a failing test.
  bool Pump(const std::function<bool()>& done) { return testsupport::PumpUntil([&] { Step(); }, done); }
  // The server's clock runs in quarter seconds until `serverThere`, the frames until `done`.
  bool RunUntil(const std::function<bool()>& serverThere, const std::function<bool()>& done) {
    return testsupport::PumpUntil(
        [&] {
          if (!serverThere()) serverClock.Advance(0.25);
          Step();
        },
        done);
  }
  // The frames of `type` that reached the server, once `count` of them have.
  std::vector<std::string> Arrived(MessageType type, size_t count) {
    return testsupport::ArrivedFrames(server, type, count, [this](const std::function<bool()>& done) { return Pump(done); });
  }

  testsupport::CapturingLogger serverLog;
  testsupport::CapturingLogger clientLog;
  testserver::GameTestServer server{serverLog};
  platform::ManualClock serverClock;
  testserver::ScriptedGame game;
  NetworkService network;

 private:
  platform::Subscription received_;
};

}  // namespace rolestest
