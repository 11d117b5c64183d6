#pragma once
// Server events: what the game server tells the client as the game goes on.

#include "protocol/game/GameMessage.h"

// The client raises its clear-chat event. No body.
class ClearChatMessage : public GameMessage {
 public:
  ClearChatMessage() : GameMessage(MessageType::CLEAR_CHAT) {}
};
