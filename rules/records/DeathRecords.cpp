/*
 * Encodes and decodes the records of deaths and game results, and builds the ready-made ways a
 * kill is shown. A WriteBody, its ReadBody and the byte count describe one layout and must change
 * together. Each ReadBody decodes into a fresh local record and assigns it to this one as its last
 * step, which is what keeps the old contents when decoding throws partway. It also means that
 * fields not on the wire return to their defaults.
 */
#include "rules/records/DeathRecords.h"

#include <utility>

#include "rules/RecordCodec.h"

// ---- KillRecord

int32_t KillRecord::GetByteCount() const { return 9 + rules_codec::WireCount(killedByReasons.size()); }

// With two reasons the body takes 5 + 2 + 1 + 1 + 2 = 11 bytes. wasSent and recentlyDead are not
// written, so a record that was read has them as false and true.
void KillRecord::WriteBody(WriteBuffer& writer) const {
  writer.WriteByte(playerId);
  writer.WriteByte(static_cast<uint8_t>(playerRole));
  writer.WriteByte(static_cast<uint8_t>(hiddenPlayerRole));
  writer.WriteByte(static_cast<uint8_t>(playerFaction));
  writer.WriteByte(static_cast<uint8_t>(hiddenPlayerFaction));
  writer.WriteUShort(dayNumber);
  writer.WriteBool(isDay);
  // The loop runs to this count and not to size(), so the count byte matches the reasons that
  // follow. GetByteCount uses the same WireCount, which keeps the size in step.
  const uint8_t count = rules_codec::WireCount(killedByReasons.size());
  writer.WriteByte(count);
  for (size_t i = 0; i < count; ++i) writer.WriteByte(static_cast<uint8_t>(killedByReasons[i]));
}

void KillRecord::ReadBody(ReadBuffer& reader) {
  KillRecord read;
  read.playerId = reader.ReadByte();
  read.playerRole = rules_codec::ReadAsSent<Role>(reader.ReadByte(), "playerRole");
  read.hiddenPlayerRole = rules_codec::ReadAsSent<Role>(reader.ReadByte(), "hiddenPlayerRole");
  read.playerFaction = rules_codec::ReadAsSent<FactionType>(reader.ReadByte(), "playerFaction");
  read.hiddenPlayerFaction = rules_codec::ReadAsSent<FactionType>(reader.ReadByte(), "hiddenPlayerFaction");
  read.dayNumber = reader.ReadUShort();
  read.isDay = reader.ReadBool();
  const uint8_t count = reader.ReadByte();
  // The 1 is the width of one reason on the wire and must follow any change to it. The call comes
  // before reserve and the loop, so both use a count that has passed it.
  rules_codec::RequireItems(reader, count, 1, "KillRecord");
  read.killedByReasons.reserve(count);
  for (int i = 0; i < count; ++i) read.killedByReasons.push_back(rules_codec::ReadAsSent<KilledByReason>(reader.ReadByte(), "killedByReason"));
  *this = std::move(read);
}

// ---- KillData

KillData KillData::TraitorKill() {
  KillData data;
  data.killType = KillType::DEFAULT;
  data.killerAnimation = CharacterAnimation::KILL;
  data.targetAnimation = CharacterAnimation::KILLED;
  data.createsCorpse = true;
  return data;
}

// killerAnimation stays NONE: unlike TraitorKill, only the target is animated.
KillData KillData::DoomKill() {
  KillData data;
  data.killType = KillType::DOOM;
  data.targetAnimation = CharacterAnimation::KILLED;
  data.createsCorpse = true;
  return data;
}

KillData KillData::GuiltKill() {
  // Starts from DoomKill, so later changes there carry over; killType stays DOOM.
  KillData data = DoomKill();
  data.createsCorpse = false;
  return data;
}

// ---- PlayerDoom

void PlayerDoom::WriteBody(WriteBuffer& writer) const {
  // A full int, so the default position -1 survives; with the two enum bytes that makes the 6 of
  // ByteCount.
  writer.WriteInt(playerPosition);
  writer.WriteByte(static_cast<uint8_t>(doomStage));
  writer.WriteByte(static_cast<uint8_t>(doomType));
}

void PlayerDoom::ReadBody(ReadBuffer& reader) {
  PlayerDoom read;
  read.playerPosition = reader.ReadInt();
  read.doomStage = rules_codec::ReadAsSent<DoomStage>(reader.ReadByte(), "doomStage");
  read.doomType = rules_codec::ReadAsSent<DoomType>(reader.ReadByte(), "doomType");
  *this = read;
}

// ---- PreDiscussionInfoRecord

void PreDiscussionInfoRecord::WriteBody(WriteBuffer& writer) const {
  // The type takes four bytes here, where the doom enums take one: 4 + 1 makes the 5 of ByteCount.
  writer.WriteInt(static_cast<int32_t>(infoRecordType));
  writer.WriteByte(targetApparentId);
}

// wasSent is not on the wire either, so it comes back false.
void PreDiscussionInfoRecord::ReadBody(ReadBuffer& reader) {
  PreDiscussionInfoRecord read;
  read.infoRecordType = rules_codec::ReadAsSent<InfoRecordType>(reader.ReadInt(), "infoRecordType");
  read.targetApparentId = reader.ReadByte();
  *this = read;
}

// ---- GameResults

int32_t GameResults::GetByteCount() const { return 3 + 6 * rules_codec::WireCount(entries.size()); }

// The winning faction goes before the win type, the reverse of their order in the struct. Two
// entries give 3 + 6 × 2 = 15 bytes.
void GameResults::WriteBody(WriteBuffer& writer) const {
  const uint8_t count = rules_codec::WireCount(entries.size());
  writer.WriteByte(static_cast<uint8_t>(winningFaction));
  writer.WriteByte(static_cast<uint8_t>(winType));
  writer.WriteByte(count);
  for (size_t i = 0; i < count; ++i) {
    const PlayerEntry& entry = entries[i];
    // The id is an int in the entry but one byte here, so only 0 to 255 come back unchanged.
    writer.WriteByte(static_cast<uint8_t>(entry.playerId));
    writer.WriteByte(static_cast<uint8_t>(entry.role));
    writer.WriteByte(static_cast<uint8_t>(entry.factionType));
    writer.WriteByte(entry.won ? 1 : 0);
    writer.WriteByte(static_cast<uint8_t>(entry.playerType));
    writer.WriteBool(entry.isAlive);
  }
}

void GameResults::ReadBody(ReadBuffer& reader) {
  GameResults read;
  read.winningFaction = rules_codec::ReadAsSent<FactionType>(reader.ReadByte(), "winningFaction");
  read.winType = rules_codec::ReadAsSent<WinType>(reader.ReadByte(), "winType");
  const uint8_t count = reader.ReadByte();
  // The 6 is the number of bytes the loop below reads per entry; a field added to the entry's wire
  // form changes it here and in GetByteCount.
  rules_codec::RequireItems(reader, count, 6, "GameResults");
  read.entries.reserve(count);
  for (int i = 0; i < count; ++i) {
    PlayerEntry entry;
    entry.playerId = reader.ReadByte();
    entry.role = rules_codec::ReadAsSent<Role>(reader.ReadByte(), "role");
    entry.factionType = rules_codec::ReadAsSent<FactionType>(reader.ReadByte(), "factionType");
    // Written as 1 or 0, but any nonzero byte reads as a win.
    entry.won = reader.ReadByte() != 0;
    entry.playerType = rules_codec::ReadAsSent<PlayerType>(reader.ReadByte(), "playerType");
    entry.isAlive = reader.ReadBool();
    read.entries.push_back(entry);
  }
  *this = std::move(read);
}
