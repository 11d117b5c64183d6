#pragma once
// What the game server said when it accepted the client (its LOGIN message).

#include <cstdint>
#include <string>

#include "rules/records/GamePhases.h"

struct GameLoginInfo {
  std::string url;  // the game-server address the client connected to
  int32_t playerId = -1;
  int32_t userLevel = -1;
  std::string lobbyCode;
  GameType gameType = GameType::None;

  bool operator==(const GameLoginInfo&) const = default;
  std::string ToString() const { return "ConnectionInfo: " + url + ":" + lobbyCode; }
};
