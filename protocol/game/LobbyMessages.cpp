#include "protocol/game/LobbyMessages.h"

#include "protocol/game/OutgoingValues.h"
#include "rules/roles/RoleExtensions.h"

RoleRequestMessage::RoleRequestMessage(Role role_)
    : role(role_), requestType(RoleExtensions::IsModifierCard(role_) ? RequestType::ModifierCard : RequestType::Role) {}

bool PlayerNameMessage::ReadFromInternal() {
  // Names shown beside a player are short; whatever the sender allowed, keep the first 20 units.
  nameString.MaxLength = ReceivedNameMaxLength;
  return FieldMessage::ReadFromInternal();
}

bool HostOptionsMessage::ReadFromInternal() {
  ReadBuffer reader = CreateReadBuffer();
  HostOptions received;
  const uint8_t count = received.ReadBody(reader);
  AdvanceTo(reader);
  // Selections for option types this client does not know would be silently dropped; refuse
  // the set instead, so the host's screen never shows a set the server does not hold.
  if (count > HostOptions::TypeCount) {
    throw DecodeError(std::to_string(count) + " host options announced, " + std::to_string(HostOptions::TypeCount) +
                      " known");
  }
  hostOptions = received;
  return true;
}

// ---- values the client picks ------------------------------------------------------------------

bool GamePhaseMessage::CheckOutgoingValues(std::string& why) const {
  return outgoing_values::Names(gamePhase, "gamePhase", why);
}

// A role the host adds (or bans) comes from the client's own menus and must be one it knows; a
// role it removes is whatever the deck holds, the server's value given back as it came.
bool UpdateRoleDeckMessage::CheckOutgoingValues(std::string& why) const {
  if (!outgoing_values::Names(updateType, "updateType", why)) return false;
  if (updateType != UpdateDeckType::ADD) return true;
  if (!outgoing_values::Names(roleID, "roleID", why)) return false;
  if (roleID == Role::NONE) {
    why = "roleID 0 adds no role";
    return false;
  }
  return true;
}

bool HostActionMessage::CheckOutgoingValues(std::string& why) const {
  return outgoing_values::Names(actionType, "actionType", why);
}

bool AfkMessage::CheckOutgoingValues(std::string& why) const { return outgoing_values::Names(afkStatus, "afkStatus", why); }

bool RemovePlayerFromCellMessage::CheckOutgoingValues(std::string& why) const {
  return outgoing_values::Names(reason, "reason", why);
}
