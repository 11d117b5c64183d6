#pragma once
// Turns received bytes into a message object of the right class. The table (a
// platform::TypeTable) maps every message type to the make function of a default message; it
// is built on first use and only read afterwards. A type without a row is refused.
//
// A frame whose header cannot be read is logged by its size and its first three bytes only:
// a damaged connection request carries the session identifier.

#include <memory>
#include <vector>

#include "platform/net/PacketReader.h"
#include "protocol/game/GameMessage.h"

class MessageFactory {
 public:
  using Creator = std::unique_ptr<GameMessage> (*)();

  // Reads one message at `offset` of the array. Returns the message object even when reading
  // it failed (success then false); nothing for a type without a row. `receivedAt`, when
  // given, is the time stamp the new message starts with (one clock reading per poll of the
  // connection, see GameMessage::MessageTime), else the header's sent time; a read that gets
  // past the header leaves the sent time on the message either way.
  static std::unique_ptr<GameMessage> ReadMessage(SharedBytes bytes, ILogger* logger, bool& success, int32_t offset = 0,
                                                  const platform::DateTime* receivedAt = nullptr);
  static std::unique_ptr<GameMessage> ReadMessage(std::span<const uint8_t> bytes, ILogger* logger, bool& success,
                                                  int32_t offset = 0);

  // Reads one message from a received packet, in place (the message shares the packet's
  // bytes); the reader moves past exactly the message's bytes, and the message's reads stop at
  // its length. A packet whose header cannot be read is consumed whole. Returns nothing on
  // failure.
  static std::unique_ptr<GameMessage> ReadMessage(platform::net::PacketReader& reader, ILogger& logger, bool& success,
                                                  bool ignoreError, const platform::DateTime* receivedAt = nullptr);

  static std::vector<MessageType> GetMessageTypes();
  static bool HasType(MessageType type);
  // A fresh default message of the type, or nothing.
  static std::unique_ptr<GameMessage> Create(MessageType type);
};
