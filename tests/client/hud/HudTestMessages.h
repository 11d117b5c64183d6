#pragma once
// Reads back a game message the screen fixture's recorder kept.

#include <memory>

#include "protocol/game/GameMessage.h"
#include "tests/support/ScreenFixture.h"

namespace hudtest {

template <typename T>
T DecodeSent(const testsupport::GameMessageRecorder::Sent& sent) {
  T message;
  auto bytes = std::make_shared<const ByteArray>(sent.bytes);
  const MessageHeader header = GameMessage::PeekHeader(bytes.get(), nullptr, 0);
  EXPECT_TRUE(message.ReadFrom(header, bytes, nullptr, 0));
  return message;
}

}  // namespace hudtest
