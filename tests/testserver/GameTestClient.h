#pragma once
// A client of the local game server, as bare as the transport allows, for the server's tests.

#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <vector>

#include "platform/net/NetManager.h"
#include "protocol/game/EventMessages.h"
#include "protocol/game/MessageFactory.h"
#include "tests/support/RudpTestSupport.h"

namespace testsupport {

// The observation of a message, when it is an OBSERVATION of that kind.
template <class TObservation>
const TObservation* ObservationOf(const GameMessage& message) {
  if (message.MessageId != MessageType::OBSERVATION) return nullptr;
  return dynamic_cast<const TObservation*>(static_cast<const ObservationMessage&>(message).observation.get());
}

inline std::vector<uint8_t> Bytes(GameMessage&& message) {
  const ByteArray& bytes = message.Write();
  return {bytes.begin(), bytes.end()};
}

// One client of the server, as bare as the transport allows.
struct TestClient {
  RecordingListener events;
  platform::net::NetManager manager{events};
  std::shared_ptr<platform::net::NetPeer> peer;

  explicit TestClient(int disconnectTimeoutMs = 5000) {
    manager.settings.disconnectTimeoutMs = disconnectTimeoutMs;
    EXPECT_TRUE(manager.Start());
  }
  void Connect(uint16_t port, const std::vector<uint8_t>& request) { peer = manager.Connect("127.0.0.1", port, request); }
  // The messages received so far, read with the game's factory.
  std::vector<std::unique_ptr<GameMessage>> Messages(ILogger& logger) const {
    std::vector<std::unique_ptr<GameMessage>> result;
    for (const auto& bytes : events.Received()) {
      bool success = false;
      auto message = MessageFactory::ReadMessage(std::span<const uint8_t>(bytes), &logger, success);
      if (success) result.push_back(std::move(message));
    }
    return result;
  }
};

}  // namespace testsupport
