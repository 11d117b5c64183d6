#pragma once
// The one table of the game server's messages on their way into the game: one row per type,
// saying who handles it and with what. The game scene's client (LocalClient) looks each
// message up here once; the simulation's HandleMessage uses the same rows and takes only its
// own. A type without a row is not the game's: the client logs it and drops it.
//
// Rows owned by the client need the scene's LocalClient (the login marks the account logged
// in); the simulation never calls them.

#include <cstdint>

#include "platform/net/RudpTypes.h"
#include "protocol/game/MessageType.h"

class GameMessage;
class GameSimulation;
class LocalClient;

enum class GameMessageOwner : uint8_t {
  Simulation,  // the model's state: its handlers and its store of observations
  Client,      // the scene's connection end: the login, the chat clearing and what is ignored
};

// What a row's handler reaches: the model always, the scene's client only for its own rows.
struct GameMessageTarget {
  GameSimulation& sim;
  LocalClient* client = nullptr;
};

using GameMessageHandler = void (*)(const GameMessageTarget&, GameMessage&, platform::net::DeliveryMethod);

struct GameMessageRoute {
  GameMessageOwner owner = GameMessageOwner::Simulation;
  GameMessageHandler handle = nullptr;
};

// The row of the type; null for a type the game does not handle.
const GameMessageRoute* FindGameMessageRoute(MessageType type);
