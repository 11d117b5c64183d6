#pragma once
// Messages that open and close a client's place in a game, and those of the lobby.

#include <string>

#include "protocol/game/GameMessage.h"

// Client to server, only as the data of the connection request.
class ConnectMessage : public GameMessage {
 public:
  ConnectMessage() : GameMessage(MessageType::CONNECT) {}
  ConnectMessage(std::string uuid, std::string accountName, bool isReconnect)
      : GameMessage(MessageType::CONNECT), UUID(std::move(uuid)), AccountName(std::move(accountName)), IsReconnect(isReconnect) {}

  std::string UUID;
  std::string AccountName;
  bool IsReconnect = false;

  int32_t GetMessageBodyByteCount() const override;
  void WriteBody(WriteBuffer& writer) const override;
  bool ReadFromInternal() override;
};

// Server to client: the server accepted the connection.
class LoginMessage : public GameMessage {
 public:
  LoginMessage() : GameMessage(MessageType::LOGIN) {}
  LoginMessage(int32_t playerId_, int32_t userLevel_, std::string lobbyCode_, uint8_t gameType_)
      : GameMessage(MessageType::LOGIN), playerId(playerId_), userLevel(userLevel_), lobbyCode(std::move(lobbyCode_)), gameType(gameType_) {}

  int32_t playerId = -1;
  int32_t userLevel = -1;
  std::string lobbyCode;
  uint8_t gameType = 0;  // GameType on the wire

  int32_t GetMessageBodyByteCount() const override;
  void WriteBody(WriteBuffer& writer) const override;
  bool ReadFromInternal() override;
};

// Client to server: the developer console's reset command. No body.
class ResetMessage : public GameMessage {
 public:
  ResetMessage() : GameMessage(MessageType::RESET) {}
};

// Client to server: ready for the game stream. No body.
class ReadyMessage : public GameMessage {
 public:
  ReadyMessage() : GameMessage(MessageType::READY) {}
};
