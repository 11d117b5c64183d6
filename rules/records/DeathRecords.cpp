#include "rules/records/DeathRecords.h"

#include <utility>

#include "rules/RecordCodec.h"

// ---- KillRecord

int32_t KillRecord::GetByteCount() const { return 9 + rules_codec::WireCount(killedByReasons.size()); }

void KillRecord::WriteBody(WriteBuffer& writer) const {
  writer.WriteByte(playerId);
  writer.WriteByte(static_cast<uint8_t>(playerRole));
  writer.WriteByte(static_cast<uint8_t>(hiddenPlayerRole));
  writer.WriteByte(static_cast<uint8_t>(playerFaction));
  writer.WriteByte(static_cast<uint8_t>(hiddenPlayerFaction));
  writer.WriteUShort(dayNumber);
  writer.WriteBool(isDay);
  const uint8_t count = rules_codec::WireCount(killedByReasons.size());
  writer.WriteByte(count);
  for (size_t i = 0; i < count; ++i) writer.WriteByte(static_cast<uint8_t>(killedByReasons[i]));
}

void KillRecord::ReadBody(ReadBuffer& reader) {
  KillRecord read;
  read.playerId = reader.ReadByte();
  read.playerRole = static_cast<Role>(reader.ReadByte());
  read.hiddenPlayerRole = static_cast<Role>(reader.ReadByte());
  read.playerFaction = static_cast<FactionType>(reader.ReadByte());
  read.hiddenPlayerFaction = static_cast<FactionType>(reader.ReadByte());
  read.dayNumber = reader.ReadUShort();
  read.isDay = reader.ReadBool();
  const uint8_t count = reader.ReadByte();
  rules_codec::RequireItems(reader, count, 1, "KillRecord");
  read.killedByReasons.reserve(count);
  for (int i = 0; i < count; ++i) read.killedByReasons.push_back(static_cast<KilledByReason>(reader.ReadByte()));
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

KillData KillData::DoomKill() {
  KillData data;
  data.killType = KillType::DOOM;
  data.targetAnimation = CharacterAnimation::KILLED;
  data.createsCorpse = true;
  return data;
}

KillData KillData::GuiltKill() {
  KillData data = DoomKill();
  data.createsCorpse = false;
  return data;
}

// ---- PlayerDoom

void PlayerDoom::WriteBody(WriteBuffer& writer) const {
  writer.WriteInt(playerPosition);
  writer.WriteByte(static_cast<uint8_t>(doomStage));
  writer.WriteByte(static_cast<uint8_t>(doomType));
}

void PlayerDoom::ReadBody(ReadBuffer& reader) {
  PlayerDoom read;
  read.playerPosition = reader.ReadInt();
  read.doomStage = static_cast<DoomStage>(reader.ReadByte());
  read.doomType = static_cast<DoomType>(reader.ReadByte());
  *this = read;
}

// ---- PreDiscussionInfoRecord

void PreDiscussionInfoRecord::WriteBody(WriteBuffer& writer) const {
  writer.WriteInt(static_cast<int32_t>(infoRecordType));
  writer.WriteByte(targetApparentId);
}

void PreDiscussionInfoRecord::ReadBody(ReadBuffer& reader) {
  PreDiscussionInfoRecord read;
  read.infoRecordType = static_cast<InfoRecordType>(reader.ReadInt());
  read.targetApparentId = reader.ReadByte();
  *this = read;
}

// ---- GameResults

int32_t GameResults::GetByteCount() const { return 3 + 6 * rules_codec::WireCount(entries.size()); }

void GameResults::WriteBody(WriteBuffer& writer) const {
  const uint8_t count = rules_codec::WireCount(entries.size());
  writer.WriteByte(static_cast<uint8_t>(winningFaction));
  writer.WriteByte(static_cast<uint8_t>(winType));
  writer.WriteByte(count);
  for (size_t i = 0; i < count; ++i) {
    const PlayerEntry& entry = entries[i];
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
  read.winningFaction = static_cast<FactionType>(reader.ReadByte());
  read.winType = static_cast<WinType>(reader.ReadByte());
  const uint8_t count = reader.ReadByte();
  rules_codec::RequireItems(reader, count, 6, "GameResults");
  read.entries.reserve(count);
  for (int i = 0; i < count; ++i) {
    PlayerEntry entry;
    entry.playerId = reader.ReadByte();
    entry.role = static_cast<Role>(reader.ReadByte());
    entry.factionType = static_cast<FactionType>(reader.ReadByte());
    entry.won = reader.ReadByte() != 0;
    entry.playerType = static_cast<PlayerType>(reader.ReadByte());
    entry.isAlive = reader.ReadBool();
    read.entries.push_back(entry);
  }
  *this = std::move(read);
}
