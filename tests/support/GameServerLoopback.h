#pragma once
// A client network service logged in to the local game test server over loopback, for tests
// that check what reaches the server byte for byte. Header only: the test program links the
// client's game layer and the test server.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "client/game/NetworkService.h"
#include "foundation/codec/ByteCodec.h"
#include "protocol/game/Messages.h"
#include "tests/support/Bytes.h"
#include "tests/support/LoopbackPeer.h"
#include "testserver/GameTestServer.h"

namespace testsupport {

// A game frame as hex without its send time (type, total length, body, trailer).
inline std::string FrameWithoutTicks(const ByteArray& frame) {
  if (frame.size() < 15) return "short frame " + ToHex(frame);
  ByteArray kept(frame.begin(), frame.begin() + 6);
  kept.insert(kept.end(), frame.begin() + 14, frame.end());
  return ToHex(kept);
}

// Polls both sides until `done` holds; the limit only bounds a failing test.
inline bool PumpGame(testserver::GameTestServer& server, NetworkService& network, const std::function<bool()>& done) {
  return PumpUntil(
      [&] {
        server.Poll();
        network.Update();
      },
      done);
}

// The frames of `type` the server has read, without their send times, once `count` have come
// (or those that came when `pump` gave up); `pump` runs both sides until its condition holds.
inline std::vector<std::string> ArrivedFrames(testserver::GameTestServer& server, MessageType type, size_t count,
                                              const std::function<bool(const std::function<bool()>&)>& pump) {
  std::vector<std::string> frames;
  EXPECT_TRUE(pump([&] {
    frames.clear();
    for (const auto& m : server.ReceivedMessages())
      if (m.type == type) frames.push_back(FrameWithoutTicks(*m.message->Bytes));
    return frames.size() >= count;
  }));
  return frames;
}

// Starts the server and logs `network` in to it as "Alice"; false when either fails.
inline bool LoginToGameServer(testserver::GameTestServer& server, NetworkService& network, ILogger& clientLog,
                              const std::string& uuid) {
  if (!server.Start()) return false;
  network.Init(clientLog);
  GameStartParams params;
  params.address = "127.0.0.1";
  params.port = server.Port();
  params.uuid = uuid;
  params.accountName = "Alice";
  bool loggedIn = false;
  auto login = network.MessageReceived.Subscribe([&](GameMessage& message, platform::net::DeliveryMethod) {
    loggedIn = loggedIn || message.MessageId == MessageType::LOGIN;
  });
  network.Login(params);
  return PumpGame(server, network, [&] { return loggedIn; });
}

}  // namespace testsupport
