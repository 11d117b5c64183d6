#include "protocol/game/LobbyMessages.h"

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
