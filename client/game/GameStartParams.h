#pragma once
// Where and as whom to join a game server (GameServices::StartParams).

#include <cstdint>
#include <string>

struct GameStartParams {
  std::string address;  // host name or address of the game server
  int32_t port = 0;
  std::string uuid;  // the account's unique id: a session secret, never logged
  std::string accountName;
  bool isReconnect = false;
};
