#include "protocol/game/LobbyMessages.h"

#include "rules/RoleExtensions.h"

RoleRequestMessage::RoleRequestMessage(Role role_)
    : role(role_), requestType(RoleExtensions::IsModifierCard(role_) ? RequestType::ModifierCard : RequestType::Role) {}

bool PlayerNameMessage::ReadFromInternal() {
  // Names shown beside a player are short; whatever the sender allowed, keep the first 20 units.
  nameString.MaxLength = ReceivedNameMaxLength;
  return FieldMessage::ReadFromInternal();
}
