/*
 * Turns a role card into its 24-byte wire record and back. The record holds no field tags, so
 * Write and Read must keep the same order and widths; a new field changes both and kByteCount.
 */
#include "rules/roles/RoleCardData.h"
#include "rules/RecordCodec.h"

void RoleCardData::Write(WriteBuffer& writer) const {
  writer.WriteInt(roleId);
  // The cast keeps only the low 16 bits: INFINITE (-1) fits, but 40000 would go out as -25536.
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
  // Each read moves the buffer on, so these statements cannot be reordered. If one throws, the
  // assignment at the end is never reached.
  card.roleId = reader.ReadInt();
  card.normalAbilityRemaining = reader.ReadShort();
  card.normalAbilityTotal = reader.ReadShort();
  card.specialAbilityRemaining = reader.ReadShort();
  card.specialAbilityTotal = reader.ReadShort();
  card.specialAbilityAvailable = reader.ReadBool();
  card.attack = reader.ReadShort();
  card.defense = reader.ReadShort();
  // A byte without a member, such as 9, stays 9, so writing the card again sends the same byte.
  card.powerUp = rules_codec::ReadAsSent<POWER_UP_TYPE>(reader.ReadByte(), "powerUp");
  card.deadStatus = rules_codec::ReadAsSent<DEAD_STATUS>(reader.ReadByte(), "deadStatus");
  card.modifier = rules_codec::ReadAsSent<ROLE_MODIFIER>(reader.ReadByte(), "modifier");
  card.powerLevelCurrent = reader.ReadShort();
  card.powerLevelMax = reader.ReadShort();
  *this = card;
}
