#pragma once
// Server events: what the game server tells the client as the game goes on. The client reads
// these and never sends them; the same classes write them, which is how a server produces
// them. Several only frame a record of the rules model, which reads and writes its own bytes.

#include <cstdint>

#include "protocol/game/GameMessage.h"
#include "protocol/game/MessageFields.h"
#include "rules/RoleEnums.h"

// CLEAR_CHAT: the client raises its clear-chat event. No body.
class ClearChatMessage : public GameMessage {
 public:
  static constexpr MessageType Type = MessageType::CLEAR_CHAT;
  ClearChatMessage() : GameMessage(Type) {}
};

// GENERAL_NOTIFICATION: a banner for the HUD, its text or a localization key.
class GeneralNotificationMessage : public FieldMessage<GeneralNotificationMessage, MessageType::GENERAL_NOTIFICATION> {
 public:
  GeneralNotificationMessage() = default;
  GeneralNotificationMessage(uint8_t hudMessageType, bool isL10nKey, std::string_view text)
      : HudMessageType(hudMessageType), IsL10nKey(isL10nKey), textString_(text) {}

  uint8_t HudMessageType = 0;  // the HUD's message kind: Normal 0 to Info 4
  bool IsL10nKey = false;
  MessageString textString_;

  template <typename Self, typename V>
  static void Fields(Self& m, V& v) {
    v.Byte(m.HudMessageType);
    v.Bool(m.IsL10nKey);
    v.FreeText(m.textString_);
  }
};

// ALIGNMENT: a player's alignment revealed to this client.
class PlayerAlignmentMessage : public FieldMessage<PlayerAlignmentMessage, MessageType::ALIGNMENT> {
 public:
  PlayerAlignmentMessage() = default;
  PlayerAlignmentMessage(uint8_t playerId_, RoleAlignment alignment_) : playerId(playerId_), alignment(alignment_) {}

  uint8_t playerId = 0;
  RoleAlignment alignment{};

  template <typename Self, typename V>
  static void Fields(Self& m, V& v) {
    v.Byte(m.playerId);
    v.Byte(m.alignment);
  }
};
