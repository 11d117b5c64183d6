#pragma once
// What the game server said when it accepted the client (its LOGIN message).

#include <cstdint>
#include <string>

#include "rules/records/GamePhases.h"

struct GameLoginInfo {
  int32_t playerId = -1;
  int32_t userLevel = -1;
  std::string lobbyCode;
  GameType gameType = GameType::None;
};
