/*
 * Turns the card's three enumerations into text and moves a card to and from its fixed 24-byte
 * wire form. Write and Read mirror each other field by field, so a change to the order or width of
 * one must be made in the other and in kByteCount.
 */
#include "rules/RoleCardData.h"

namespace {
template <typename E>
std::string NameOrNumber(E value, std::string_view name) {
  return name.empty() ? std::to_string(static_cast<int>(value)) : std::string(name);
}
}  // namespace

#define ZIRE_NAME_CASE(name, value) \
  case name:                        \
    return #name;

// The switch has no default, so a number without a member falls through to the empty view, which
// ToString turns into digits: POWER_UP_TYPE 1 gives "NECRONOMICON", 9 gives "9".
#define ZIRE_DEFINE_NAMES(Type, Func, LIST) \
  std::string_view Func(Type value) {       \
    using enum Type;                        \
    switch (value) { LIST(ZIRE_NAME_CASE) } \
    return {};                              \
  }                                         \
  std::string ToString(Type value) { return NameOrNumber(value, Func(value)); }

ZIRE_DEFINE_NAMES(POWER_UP_TYPE, PowerUpTypeName, ZIRE_POWER_UP_TYPES)
ZIRE_DEFINE_NAMES(DEAD_STATUS, DeadStatusName, ZIRE_DEAD_STATUSES)
ZIRE_DEFINE_NAMES(ROLE_MODIFIER, RoleModifierName, ZIRE_ROLE_MODIFIERS)

#undef ZIRE_DEFINE_NAMES
#undef ZIRE_NAME_CASE

void RoleCardData::Write(WriteBuffer& writer) const {
  // The widths add up to kByteCount: 4 for the role, 8 for the four counts, 1 for the flag, 4 for
  // attack and defense, 3 for the enumerations, 4 for the power levels.
  writer.WriteInt(roleId);
  // The 32-bit members must fit -32768..32767 to keep their value here; INFINITE (-1) does.
  writer.WriteShort(static_cast<int16_t>(normalAbilityRemaining));
  writer.WriteShort(static_cast<int16_t>(normalAbilityTotal));
  writer.WriteShort(static_cast<int16_t>(specialAbilityRemaining));
  writer.WriteShort(static_cast<int16_t>(specialAbilityTotal));
  writer.WriteBool(specialAbilityAvailable);
  writer.WriteShort(static_cast<int16_t>(attack));
  writer.WriteShort(static_cast<int16_t>(defense));
  writer.WriteByte(static_cast<uint8_t>(powerUp));
  writer.WriteByte(static_cast<uint8_t>(deadStatus));
  writer.WriteByte(static_cast<uint8_t>(modifier));
  writer.WriteShort(static_cast<int16_t>(powerLevelCurrent));
  writer.WriteShort(static_cast<int16_t>(powerLevelMax));
}

void RoleCardData::Read(ReadBuffer& reader) {
  // Read into a fresh card first: a record cut short must not leave this one half-changed.
  RoleCardData card;
  card.roleId = reader.ReadInt();
  card.normalAbilityRemaining = reader.ReadShort();
  card.normalAbilityTotal = reader.ReadShort();
  card.specialAbilityRemaining = reader.ReadShort();
  card.specialAbilityTotal = reader.ReadShort();
  card.specialAbilityAvailable = reader.ReadBool();
  card.attack = reader.ReadShort();
  card.defense = reader.ReadShort();
  // The enumerations have uint8_t underneath, so each byte from 0 to 255 is a valid value to hold,
  // named or not.
  card.powerUp = static_cast<POWER_UP_TYPE>(reader.ReadByte());
  card.deadStatus = static_cast<DEAD_STATUS>(reader.ReadByte());
  card.modifier = static_cast<ROLE_MODIFIER>(reader.ReadByte());
  card.powerLevelCurrent = reader.ReadShort();
  card.powerLevelMax = reader.ReadShort();
  *this = card;
}
