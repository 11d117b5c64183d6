/*
 * Writes and reads bet records, and makes the empty record that a bet type calls for. Each kind
 * handles the shared fields through WriteBase and ReadBase, then its own. Nothing in the bytes
 * marks a field, so a Write and its Read must keep the same order.
 */
#include "rules/observations/BetInfo.h"

#include "platform/core/TypeTable.h"
#include "rules/RecordCodec.h"

void BetInfo::WriteBase(WriteBuffer& writer) const {
  writer.WriteByte(static_cast<uint8_t>(betType()));
  writer.WriteInt(guid);
  // Sends the time left, not an end time, so the two sides need no common clock.
  writer.WriteFloat(duration.GetSecondsRemaining());
  writer.WriteInt(wagerAmount);
  // A seat must lie within -128 to 127 to come back unchanged; MAUDRY, at 30, does.
  writer.WriteSbyte(static_cast<int8_t>(ownerPosition));
  writer.WriteSbyte(static_cast<int8_t>(opponentPosition));
}

void BetInfo::ReadBase(ReadBuffer& reader, BetInfo& into) {
  into.guid = reader.ReadInt();
  into.duration = Timer(reader.ReadFloat());
  into.wagerAmount = reader.ReadInt();
  into.ownerPosition = reader.ReadSbyte();
  into.opponentPosition = reader.ReadSbyte();
}

void BetInfo::Write(WriteBuffer& writer) const { WriteBase(writer); }

bool BetInfo::Read(ReadBuffer& reader) {
  // Starting from a copy keeps what these bytes do not carry, here the status.
  BetInfo read(*this);
  ReadBase(reader, read);
  *this = read;
  return true;
}

void DeathBetInfo::Write(WriteBuffer& writer) const {
  WriteBase(writer);
  // The 15 base bytes, 1 for the status and 4 for each choice make the 24 that GetTotalByteCount
  // answers; a new field must change both.
  writer.WriteByte(static_cast<uint8_t>(status));
  writer.WriteInt(ownerChoicePosition);
  writer.WriteInt(opponentChoicePosition);
}

bool DeathBetInfo::Read(ReadBuffer& reader) {
  DeathBetInfo read(*this);
  ReadBase(reader, read);
  read.status = rules_codec::ReadAsSent<BetStatus>(reader.ReadByte(), "status");
  read.ownerChoicePosition = reader.ReadInt();
  read.opponentChoicePosition = reader.ReadInt();
  *this = read;
  return true;
}

void DeathRollInfo::Write(WriteBuffer& writer) const {
  WriteBase(writer);
  writer.WriteByte(static_cast<uint8_t>(status));
  writer.WriteByte(static_cast<uint8_t>(activeState));
  writer.WriteInt(ownerRoll);
  writer.WriteInt(opponentRoll);
}

bool DeathRollInfo::Read(ReadBuffer& reader) {
  DeathRollInfo read(*this);
  ReadBase(reader, read);
  read.status = rules_codec::ReadAsSent<BetStatus>(reader.ReadByte(), "status");
  read.activeState = rules_codec::ReadAsSent<ActiveState>(reader.ReadByte(), "activeState");
  read.ownerRoll = reader.ReadInt();
  read.opponentRoll = reader.ReadInt();
  *this = read;
  return true;
}

std::shared_ptr<BetInfo> BetInfoFactory::Create(BetType betType) {
  using Creator = std::shared_ptr<BetInfo> (*)();
  // Built on the first call and then kept. A new kind needs its row here, or Create answers null
  // for it.
  static const platform::TypeTable<BetType, Creator> table = {
      {BetType::DEATH_ROLL, &platform::MakeShared<BetInfo, DeathRollInfo>},
      {BetType::DEATH_BET, &platform::MakeShared<BetInfo, DeathBetInfo>},
  };
  return table.Invoke(betType, platform::IgnoreUnknown{});
}
