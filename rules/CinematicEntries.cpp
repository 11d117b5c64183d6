/*
 * Turns cinematic entries into wire bytes and back and gives each its play time. A read starts in
 * ReadEntry, which takes a type byte, has the factory table make an empty entry of the matching
 * class and lets it read its own body; a sequence repeats this for each inner entry. ReadBody,
 * WriteBody and GetByteCount of one kind describe the same layout, so they must change together,
 * including the fixed sizes in the header. The bytes carry no field tags, so only the order of
 * reads and writes keeps them aligned. Durations come from Tuning constants and are not sent.
 */
#include "rules/CinematicEntries.h"

#include <string>
#include <vector>

#include "rules/RecordCodec.h"
#include "rules/Tuning.h"

namespace {

// Seats, roles and effects are wider in memory than their one byte on the wire.
template <typename T>
uint8_t ByteOf(T value) {
  // Keeps the low eight bits without a range check: seat 300 would go out as 44, and -1 as 255,
  // which ReadByteList<int32_t> then reads back as 255.
  return static_cast<uint8_t>(value);
}

// A list of one-byte items: count byte, then the items (at most 255 go out).
template <typename T>
void WriteByteList(WriteBuffer& writer, const std::vector<T>& items) {
  // The loop below runs to this count and not to items.size(), so the count byte and the number of
  // items behind it agree even for an overlong list.
  const uint8_t count = rules_codec::WireCount(items.size());
  writer.WriteByte(count);
  for (size_t i = 0; i < count; ++i) writer.WriteByte(ByteOf(items[i]));
}

// Reads what WriteByteList wrote. Item values are cast without a check, so an enum number unknown
// to this build is kept as it is. If the bytes run out midway, the exception discards the partial
// list.
template <typename T>
std::vector<T> ReadByteList(ReadBuffer& reader) {
  const uint8_t count = reader.ReadByte();
  std::vector<T> items;
  // The count is a single byte, so a corrupt one can reserve room for no more than 255 items.
  items.reserve(count);
  for (int i = 0; i < count; ++i) items.push_back(static_cast<T>(reader.ReadByte()));
  return items;
}

// Uses the same wire count as WriteByteList, so the size matches what is written: three items take
// 4 bytes, an empty list takes 1.
template <typename T>
int32_t ByteListSize(const std::vector<T>& items) {
  return 1 + rules_codec::WireCount(items.size());
}

// The entry of a type read from the wire; a type without a row makes the bytes unreadable.
std::unique_ptr<ICinematicEntry> CreateReadEntry(CinematicType type) {
  // The factory answers null for an unknown type; turning that into an exception here means the
  // callers can use the entry without a null check.
  std::unique_ptr<ICinematicEntry> entry = CinematicEntryFactory::CreateEntry(type);
  if (entry == nullptr) throw DecodeError("cinematic entry of type " + ToString(type) + " has no kind");
  return entry;
}

}  // namespace

// ---- Sequence ---------------------------------------------------------------------------

void CinematicSequence::ReadBody(ReadBuffer& reader) { ReadNested(reader, 1); }

// The outermost sequence has depth 1 and each inner one adds 1, so depth 16 is still read and
// depth 17 throws before its count byte is consumed.
void CinematicSequence::ReadNested(ReadBuffer& reader, int32_t depth) {
  if (depth > kMaxNesting) {
    throw DecodeError("cinematic sequences nested deeper than " + std::to_string(kMaxNesting));
  }
  const uint8_t count = reader.ReadByte();
  // Entries are appended, so the room asked for covers those already held as well as the new ones.
  Data.cinematicEntries.reserve(Data.cinematicEntries.size() + count);
  for (int i = 0; i < count; ++i) {
    const auto innerType = static_cast<CinematicType>(reader.ReadByte());
    std::unique_ptr<ICinematicEntry> entry = CreateReadEntry(innerType);
    // An inner sequence must go through ReadNested: its ReadBody would start again at depth 1 and
    // the nesting limit would never be reached. The cast holds because the factory's Sequence row
    // makes a CinematicSequence.
    if (innerType == CinematicType::Sequence) {
      static_cast<CinematicSequence&>(*entry).ReadNested(reader, depth + 1);
    } else {
      entry->ReadBody(reader);
    }
    // Added only once its body is complete, so a failed read leaves no half-read entry in the
    // list. Entries finished before the failure stay.
    Data.cinematicEntries.push_back(std::move(entry));
  }
}

void CinematicSequence::WriteBody(WriteBuffer& writer) const {
  const uint8_t count = rules_codec::WireCount(Data.cinematicEntries.size());
  writer.WriteByte(count);
  for (size_t i = 0; i < count; ++i) {
    // Entries are dereferenced without a check here and in the size and duration sums, so code
    // that fills the list must not put a null pointer in it.
    const ICinematicEntry& entry = *Data.cinematicEntries[i];
    // The type byte belongs to the sequence's layout, not to the entry's body, which is why
    // GetByteCount below adds it separately.
    writer.WriteByte(ByteOf(entry.type()));
    entry.WriteBody(writer);
  }
}

int32_t CinematicSequence::GetByteCount() const {
  const uint8_t count = rules_codec::WireCount(Data.cinematicEntries.size());
  // One count byte plus one type byte per entry; the bodies follow. A visit with two effects (7
  // bytes) and a mayor reveal (1 byte) give 1 + 2 + 7 + 1 = 11.
  int32_t total = 1 + count;
  for (size_t i = 0; i < count; ++i) total += Data.cinematicEntries[i]->GetByteCount();
  return total;
}

// An inner sequence contributes its own sum, so nesting does not change the total; an empty
// sequence lasts 0 seconds.
float CinematicSequence::GetDuration() const {
  float total = 0.0f;
  for (const auto& entry : Data.cinematicEntries) total += entry->GetDuration();
  return total;
}

// ---- Transform --------------------------------------------------------------------------

void TransformCinematicEntry::ReadBody(ReadBuffer& reader) {
  // The record is not replaced first; the two fields read here are overwritten and anything else
  // in it keeps its value.
  Data.skinId = reader.ReadShort();
  Data.role = static_cast<Role>(reader.ReadByte());
}

void TransformCinematicEntry::WriteBody(WriteBuffer& writer) const {
  // Only 16 bits go out: a skin id of 40000 would be written as -25536.
  writer.WriteShort(static_cast<int16_t>(Data.skinId));
  writer.WriteByte(ByteOf(Data.role));
}

float TransformCinematicEntry::GetDuration() const { return Tuning::TRANSFORM_TIME; }

// ---- Visit and Attack -------------------------------------------------------------------

void VisitCinematicEntry::ReadBody(ReadBuffer& reader) {
  // Starting from a default record means that a read which throws midway leaves defaults in the
  // fields not reached, not values from an earlier read.
  Data = VisitCinematicData{};
  Data.visitPosition = reader.ReadByte();
  Data.visitorRole = static_cast<Role>(reader.ReadByte());
  Data.skinId = reader.ReadShort();
  Data.effects = ReadByteList<CinematicVisitEffect>(reader);
}

void VisitCinematicEntry::WriteBody(WriteBuffer& writer) const {
  writer.WriteByte(ByteOf(Data.visitPosition));
  writer.WriteByte(ByteOf(Data.visitorRole));
  writer.WriteShort(static_cast<int16_t>(Data.skinId));
  WriteByteList(writer, Data.effects);
}

// Position, role and the two-byte skin id make the 4; with three effects the body is 4 + 1 + 3 = 8
// bytes.
int32_t VisitCinematicEntry::GetByteCount() const { return 4 + ByteListSize(Data.effects); }

// A fixed time: the number of effects does not lengthen the scene.
float VisitCinematicEntry::GetDuration() const { return Tuning::VISIT_TIME; }

void AttackCinematicEntry::ReadBody(ReadBuffer& reader) {
  Data = AttackCinematicData{};
  Data.attackedPosition = reader.ReadByte();
  Data.attackerRole = static_cast<Role>(reader.ReadByte());
  Data.effects = ReadByteList<CinematicAttackEffect>(reader);
}

void AttackCinematicEntry::WriteBody(WriteBuffer& writer) const {
  writer.WriteByte(ByteOf(Data.attackedPosition));
  writer.WriteByte(ByteOf(Data.attackerRole));
  WriteByteList(writer, Data.effects);
}

// Position and role, then the list: two effects give 2 + 1 + 2 = 5 bytes.
int32_t AttackCinematicEntry::GetByteCount() const { return 2 + ByteListSize(Data.effects); }

float AttackCinematicEntry::GetDuration() const { return Tuning::ATTACK_TIME; }

// ---- two-seat and one-seat scenes -------------------------------------------------------

void DeputyKillCinematicEntry::ReadBody(ReadBuffer& reader) {
  Data = DeputyKillCinematicData{};
  // Both fields are plain seat bytes, so reading them in the wrong order would raise no error and
  // would just exchange the two players.
  Data.deputyPosition = reader.ReadByte();
  Data.otherPosition = reader.ReadByte();
}

void DeputyKillCinematicEntry::WriteBody(WriteBuffer& writer) const {
  writer.WriteByte(ByteOf(Data.deputyPosition));
  writer.WriteByte(ByteOf(Data.otherPosition));
}

float DeputyKillCinematicEntry::GetDuration() const { return Tuning::DEPUTY_KILL_TIME; }

void ConjurerKillCinematicEntry::ReadBody(ReadBuffer& reader) {
  Data = ConjurerKillCinematicData{};
  Data.otherPosition = reader.ReadByte();
  Data.didKill = reader.ReadBool();
}

void ConjurerKillCinematicEntry::WriteBody(WriteBuffer& writer) const {
  writer.WriteByte(ByteOf(Data.otherPosition));
  writer.WriteBool(Data.didKill);
}

float ConjurerKillCinematicEntry::GetDuration() const { return Tuning::CONJURER_KILL_TIME; }

void AttackedCinematicEntry::ReadBody(ReadBuffer& reader) {
  Data = AttackedCinematicData{};
  // The same two leading bytes as an attack entry but with no effect list behind them, so the two
  // bodies are not interchangeable.
  Data.attackedPosition = reader.ReadByte();
  Data.attackerRole = static_cast<Role>(reader.ReadByte());
}

void AttackedCinematicEntry::WriteBody(WriteBuffer& writer) const {
  writer.WriteByte(ByteOf(Data.attackedPosition));
  writer.WriteByte(ByteOf(Data.attackerRole));
}

float AttackedCinematicEntry::GetDuration() const { return Tuning::YOU_GOT_ATTACKED_TIME; }

void MayorRevealCinematicEntry::ReadBody(ReadBuffer& reader) {
  Data = MayorRevealCinematicData{};
  Data.playerPosition = reader.ReadByte();
}

void MayorRevealCinematicEntry::WriteBody(WriteBuffer& writer) const { writer.WriteByte(ByteOf(Data.playerPosition)); }

float MayorRevealCinematicEntry::GetDuration() const { return Tuning::MAYOR_REVEAL_TIME; }

void MarshalTribunalCinematicEntry::ReadBody(ReadBuffer& reader) {
  Data = MarshalTribunalCinematicData{};
  Data.playerPosition = reader.ReadByte();
}

void MarshalTribunalCinematicEntry::WriteBody(WriteBuffer& writer) const {
  writer.WriteByte(ByteOf(Data.playerPosition));
}

// Shares the mayor's constant, so changing that value retimes both scenes.
float MarshalTribunalCinematicEntry::GetDuration() const { return Tuning::MAYOR_REVEAL_TIME; }

void PirateSimplyLeavesCinematicEntry::ReadBody(ReadBuffer& reader) {
  Data = PirateSimplyLeavesCinematicData{};
  Data.playerPosition = reader.ReadByte();
}

void PirateSimplyLeavesCinematicEntry::WriteBody(WriteBuffer& writer) const {
  writer.WriteByte(ByteOf(Data.playerPosition));
}

float PirateSimplyLeavesCinematicEntry::GetDuration() const { return Tuning::PIRTE_SIMPLY_LEAVES_TIME; }

void KnightedCinematicEntry::ReadBody(ReadBuffer& reader) {
  Data = KnightedCinematicData{};
  Data.knightedPosition = reader.ReadByte();
}

void KnightedCinematicEntry::WriteBody(WriteBuffer& writer) const { writer.WriteByte(ByteOf(Data.knightedPosition)); }

float KnightedCinematicEntry::GetDuration() const { return Tuning::KNIGHTED_TIME; }

// ---- seat lists -------------------------------------------------------------------------

void HexBombCinematicEntry::ReadBody(ReadBuffer& reader) {
  Data = HexBombCinematicData{};
  Data.hexMasterPosition = reader.ReadByte();
  // Each list brings its own count, so the second starts wherever the first ends. Both hold seats,
  // so exchanging them would decode without an error.
  Data.otherCovenPositions = ReadByteList<int32_t>(reader);
  Data.hexedPositions = ReadByteList<int32_t>(reader);
}

void HexBombCinematicEntry::WriteBody(WriteBuffer& writer) const {
  writer.WriteByte(ByteOf(Data.hexMasterPosition));
  WriteByteList(writer, Data.otherCovenPositions);
  WriteByteList(writer, Data.hexedPositions);
}

int32_t HexBombCinematicEntry::GetByteCount() const {
  // With two coven seats and three hexed seats this is 1 + 3 + 4 = 8 bytes.
  return 1 + ByteListSize(Data.otherCovenPositions) + ByteListSize(Data.hexedPositions);
}

float HexBombCinematicEntry::GetDuration() const { return Tuning::HEX_BOMB_WIN_TIME; }

void MassDeathCinematicEntry::ReadBody(ReadBuffer& reader) {
  Data = MassDeathCinematicData{};
  Data.deathPosition = reader.ReadByte();
  Data.otherHorsemen = ReadByteList<int32_t>(reader);
  Data.massDeadPositions = ReadByteList<int32_t>(reader);
}

void MassDeathCinematicEntry::WriteBody(WriteBuffer& writer) const {
  writer.WriteByte(ByteOf(Data.deathPosition));
  WriteByteList(writer, Data.otherHorsemen);
  WriteByteList(writer, Data.massDeadPositions);
}

int32_t MassDeathCinematicEntry::GetByteCount() const {
  // Both lists send their count byte even when empty, so the smallest body is 3 bytes.
  return 1 + ByteListSize(Data.otherHorsemen) + ByteListSize(Data.massDeadPositions);
}

float MassDeathCinematicEntry::GetDuration() const { return Tuning::MASS_DEATH_TIME; }

// ---- victory and wrap-up ----------------------------------------------------------------

void FactionWinsCinematicEntry::ReadBody(ReadBuffer& reader) {
  Data = FactionWinsCinematicData{};
  // Goes through SetFaction so that the cinematic type follows the faction byte: COVEN makes
  // type() answer CovenWins, and a faction without its own scene makes it FactionWins.
  Data.SetFaction(static_cast<FactionType>(reader.ReadByte()));
  Data.entries.clear();
  const uint8_t count = reader.ReadByte();
  Data.entries.reserve(count);
  for (int i = 0; i < count; ++i) {
    FactionWinsCinematicData::Entry entry;
    entry.position = reader.ReadByte();
    entry.alive = reader.ReadBool();
    entry.skin = reader.ReadShort();
    entry.role = static_cast<Role>(reader.ReadByte());
    Data.entries.push_back(entry);
  }
}

void FactionWinsCinematicEntry::WriteBody(WriteBuffer& writer) const {
  // Only the faction is written, not the cinematic type, since the reader derives the type from
  // it.
  writer.WriteByte(ByteOf(Data.winningFaction()));
  const uint8_t count = rules_codec::WireCount(Data.entries.size());
  writer.WriteByte(count);
  for (size_t i = 0; i < count; ++i) {
    const FactionWinsCinematicData::Entry& entry = Data.entries[i];
    writer.WriteByte(ByteOf(entry.position));
    writer.WriteBool(entry.alive);
    writer.WriteShort(static_cast<int16_t>(entry.skin));
    writer.WriteByte(ByteOf(entry.role));
  }
}

int32_t FactionWinsCinematicEntry::GetByteCount() const {
  // The 2 is the faction and count bytes; each player takes 5: position 1, alive 1, skin 2, role
  // 1. Ten players give 52 bytes.
  return 2 + 5 * rules_codec::WireCount(Data.entries.size());
}

float FactionWinsCinematicEntry::GetDuration() const { return Tuning::VICTORY_CINEMATIC_TIME; }

void WrapUpCinematicEntry::ReadBody(ReadBuffer& reader) {
  Data = WrapUpCinematicData{};
  // Any nonzero byte counts as a win, and such a value is written back as 1.
  Data.didWin = ReadByteList<bool>(reader);
}

void WrapUpCinematicEntry::WriteBody(WriteBuffer& writer) const { WriteByteList(writer, Data.didWin); }

int32_t WrapUpCinematicEntry::GetByteCount() const { return ByteListSize(Data.didWin); }

float WrapUpCinematicEntry::GetDuration() const { return Tuning::WRAPUP_TIME; }

void RankedWrapUpCinematicEntry::ReadBody(ReadBuffer& reader) {
  Data = RankedWrapUpCinematicData{};
  Data.didWin = ReadByteList<bool>(reader);
  // Sits behind the variable list, so its place depends on the player count: with four players it
  // is the sixth and last byte.
  Data.winningFaction = static_cast<FactionType>(reader.ReadByte());
}

void RankedWrapUpCinematicEntry::WriteBody(WriteBuffer& writer) const {
  WriteByteList(writer, Data.didWin);
  writer.WriteByte(ByteOf(Data.winningFaction));
}

int32_t RankedWrapUpCinematicEntry::GetByteCount() const { return ByteListSize(Data.didWin) + 1; }

float RankedWrapUpCinematicEntry::GetDuration() const { return Tuning::WRAPUP_TIME; }

// ---- doomsayer --------------------------------------------------------------------------

void DoomsayerLeavesCinematicEntry::ReadBody(ReadBuffer& reader) {
  Data = DoomsayerLeavesCinematicData{};
  Data.playerPosition = reader.ReadByte();
  // The number of targets and roles is fixed by the record and no count is sent. Resizing either
  // array therefore changes the wire layout and the constant 7 in GetByteCount.
  for (int32_t& target : Data.targets) target = reader.ReadSbyte();
  for (Role& role : Data.roles) role = static_cast<Role>(reader.ReadByte());
}

void DoomsayerLeavesCinematicEntry::WriteBody(WriteBuffer& writer) const {
  writer.WriteByte(ByteOf(Data.playerPosition));
  // All targets go out before the first role, not in pairs. A target must fit -128 to 127 to
  // survive the signed byte.
  for (int32_t target : Data.targets) writer.WriteSbyte(static_cast<int8_t>(target));
  for (Role role : Data.roles) writer.WriteByte(ByteOf(role));
}

float DoomsayerLeavesCinematicEntry::GetDuration() const { return Tuning::DOOMSAYER_LEAVES_TIME; }

// ---- factory ----------------------------------------------------------------------------

namespace {

using EntryCreator = std::unique_ptr<ICinematicEntry> (*)();

// Gives every entry class a creator with the same signature, so the table can hold plain function
// pointers. Each entry class needs a default constructor for this.
template <typename TEntry>
std::unique_ptr<ICinematicEntry> Make() {
  return std::make_unique<TEntry>();
}

// One wire type and the function that makes its entry. A new kind becomes readable, alone or
// inside a sequence, once it has a row.
struct FactoryRow {
  CinematicType type;
  EntryCreator create;
};

// In the order they were added; every victory type makes the one victory entry.
constexpr FactoryRow kRows[] = {
    {CinematicType::Sequence, &Make<CinematicSequence>},
    {CinematicType::Transform, &Make<TransformCinematicEntry>},
    {CinematicType::Visit, &Make<VisitCinematicEntry>},
    {CinematicType::Attack, &Make<AttackCinematicEntry>},
    {CinematicType::DeputyKill, &Make<DeputyKillCinematicEntry>},
    {CinematicType::ConjurerKill, &Make<ConjurerKillCinematicEntry>},
    {CinematicType::MayorReveal, &Make<MayorRevealCinematicEntry>},
    {CinematicType::HexBomb, &Make<HexBombCinematicEntry>},
    {CinematicType::MassDeath, &Make<MassDeathCinematicEntry>},
    {CinematicType::WrapUp, &Make<WrapUpCinematicEntry>},
    {CinematicType::RankedWrapUp, &Make<RankedWrapUpCinematicEntry>},
    {CinematicType::DoomsayerLeaves, &Make<DoomsayerLeavesCinematicEntry>},
    {CinematicType::Attacked, &Make<AttackedCinematicEntry>},
    {CinematicType::PirateSimplyLeaves, &Make<PirateSimplyLeavesCinematicEntry>},
    {CinematicType::MarshalTribunal, &Make<MarshalTribunalCinematicEntry>},
    {CinematicType::FactionWins, &Make<FactionWinsCinematicEntry>},
    {CinematicType::CovenWins, &Make<FactionWinsCinematicEntry>},
    {CinematicType::ArsonistsWins, &Make<FactionWinsCinematicEntry>},
    {CinematicType::ShroudsWin, &Make<FactionWinsCinematicEntry>},
    {CinematicType::WerewolvesWin, &Make<FactionWinsCinematicEntry>},
    {CinematicType::ZeraWins, &Make<FactionWinsCinematicEntry>},
    {CinematicType::SerialKillersWin, &Make<FactionWinsCinematicEntry>},
    {CinematicType::ApocolypseWins, &Make<FactionWinsCinematicEntry>},
    {CinematicType::VampireWins, &Make<FactionWinsCinematicEntry>},
};

}  // namespace

// Scans the rows in order and the first match wins, so a second row for the same type would never
// be used. The requested type is not stored in the entry: a victory entry made for CovenWins
// reports its default record's type until SetFaction or ReadBody runs.
std::unique_ptr<ICinematicEntry> CinematicEntryFactory::CreateEntry(CinematicType type) {
  for (const FactoryRow& row : kRows) {
    if (row.type == type) return row.create();
  }
  // Null is an ordinary answer here, unlike in CreateReadEntry, so direct callers must test for
  // it.
  return nullptr;
}

// Reads exactly one entry and leaves any bytes behind it in the reader; checking them against a
// body length is up to the caller.
std::unique_ptr<ICinematicEntry> CinematicEntryFactory::ReadEntry(ReadBuffer& reader) {
  std::unique_ptr<ICinematicEntry> entry = CreateReadEntry(static_cast<CinematicType>(reader.ReadByte()));
  entry->ReadBody(reader);
  return entry;
}
