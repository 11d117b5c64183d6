/*
 * Reads, writes and measures the bodies of sequences and victory scenes, and holds the table that
 * makes an entry from its cinematic type. ReadEntry takes a type byte, makes the entry through the
 * table and lets it read its own body; a sequence does the same for each inner entry, so the two
 * recurse through the same lookup. The read, write and byte count methods of a class spell out one
 * layout separately and must be changed together.
 */
#include "rules/cinematics/CinematicEntries.h"

#include <iterator>
#include <string>
#include <vector>

#include "platform/core/TypeTable.h"
#include "rules/RecordCodec.h"

namespace {

// Seats, roles and effects are wider in memory than their one byte on the wire.
template <typename T>
uint8_t ByteOf(T value) {
  // Only the low eight bits go out: a seat of -1 is written as 255.
  return static_cast<uint8_t>(value);
}

using EntryTable = platform::TypeTable<CinematicType, std::unique_ptr<ICinematicEntry> (*)()>;

// Declared ahead because the sequence reader needs the table, while the table is defined at the
// end of the file.
const EntryTable& Entries();

// The entry of a type read from the wire; a type without a row makes the bytes unreadable.
std::unique_ptr<ICinematicEntry> CreateReadEntry(CinematicType type) {
  // Throwing here, instead of returning null, lets the readers use the entry without a check.
  return Entries().Invoke(type, [](CinematicType unknown) {
    throw DecodeError("cinematic entry of type " + ToString(unknown) + " has no kind");
  });
}

}  // namespace

// ---- Sequence ---------------------------------------------------------------------------

void CinematicSequence::ReadBody(ReadBuffer& reader) { ReadNested(reader, 1); }

void CinematicSequence::ReadNested(ReadBuffer& reader, int32_t depth) {
  // The outermost sequence has depth 1, so 16 levels pass and the 17th throws before its count
  // byte is read.
  if (depth > kMaxNesting) {
    throw DecodeError("cinematic sequences nested deeper than " + std::to_string(kMaxNesting));
  }
  const uint8_t count = reader.ReadByte();
  // The entries join the list only once all of them have been read: no partial sequence.
  std::vector<std::unique_ptr<ICinematicEntry>> read;
  read.reserve(count);
  for (int i = 0; i < count; ++i) {
    const auto innerType = rules_codec::ReadAsSent<CinematicType>(reader.ReadByte(), "innerType");
    std::unique_ptr<ICinematicEntry> entry = CreateReadEntry(innerType);
    // An inner sequence must not go through ReadBody, which would restart the depth at 1 and
    // defeat the nesting limit. The cast holds because the table makes a CinematicSequence for
    // this type.
    if (innerType == CinematicType::Sequence) {
      static_cast<CinematicSequence&>(*entry).ReadNested(reader, depth + 1);
    } else {
      entry->ReadBody(reader);
    }
    read.push_back(std::move(entry));
  }
  // Reading twice into one sequence keeps both sets, in order. The entries are moved since a
  // unique_ptr cannot be copied.
  Data.cinematicEntries.insert(Data.cinematicEntries.end(), std::make_move_iterator(read.begin()),
                               std::make_move_iterator(read.end()));
}

void CinematicSequence::WriteBody(WriteBuffer& writer) const {
  // The loop below stops at this count and not at the list size, so the count byte matches the
  // entries that follow even for a list longer than 255.
  const uint8_t count = rules_codec::WireCount(Data.cinematicEntries.size());
  writer.WriteByte(count);
  for (size_t i = 0; i < count; ++i) {
    const ICinematicEntry& entry = *Data.cinematicEntries[i];
    writer.WriteByte(ByteOf(entry.type()));
    entry.WriteBody(writer);
  }
}

int32_t CinematicSequence::GetByteCount() const {
  const uint8_t count = rules_codec::WireCount(Data.cinematicEntries.size());
  // One count byte plus a type byte per entry; the bodies are added below. A mayor reveal (1 byte)
  // and a deputy kill (2 bytes) give 1 + 2 + 1 + 2 = 6.
  int32_t total = 1 + count;
  for (size_t i = 0; i < count; ++i) total += Data.cinematicEntries[i]->GetByteCount();
  return total;
}

float CinematicSequence::GetDuration() const {
  // An empty sequence lasts 0 seconds.
  float total = 0.0f;
  for (const auto& entry : Data.cinematicEntries) total += entry->GetDuration();
  return total;
}

// ---- victory --------------------------------------------------------------------------

void FactionWinsCinematicEntry::ReadBody(ReadBuffer& reader) {
  // Without the reset, players from an earlier read would stay in the list. The record is filled
  // in place, so a read that throws part way leaves the players read up to then.
  Data = FactionWinsCinematicData{};
  // Going through SetFaction keeps the scene type in step with the faction: a body chosen by a
  // CovenWins type byte but naming VAMPIRE becomes VampireWins.
  Data.SetFaction(rules_codec::ReadAsSent<FactionType>(reader.ReadByte(), "faction"));
  const uint8_t count = reader.ReadByte();
  Data.entries.reserve(count);
  for (int i = 0; i < count; ++i) {
    FactionWinsCinematicData::Entry entry;
    entry.position = reader.ReadByte();
    entry.alive = reader.ReadBool();
    entry.skin = reader.ReadShort();
    entry.role = rules_codec::ReadAsSent<Role>(reader.ReadByte(), "role");
    Data.entries.push_back(entry);
  }
}

void FactionWinsCinematicEntry::WriteBody(WriteBuffer& writer) const {
  // The scene type is not part of the body, since the reader derives it from this byte.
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
  // Faction and count take 2 bytes; each player takes 1 + 1 + 2 + 1 = 5, so three players make 17.
  return 2 + 5 * rules_codec::WireCount(Data.entries.size());
}

// ---- factory ----------------------------------------------------------------------------

namespace {

template <typename TEntry>
constexpr auto kMake = &platform::MakeUnique<ICinematicEntry, TEntry>;

// Every victory type makes the one victory entry.
const EntryTable& Entries() {
  // Built on the first call, so the table does not depend on the order in which globals are
  // initialised.
  static const EntryTable table = {
      {CinematicType::Sequence, kMake<CinematicSequence>},
      {CinematicType::Transform, kMake<TransformCinematicEntry>},
      {CinematicType::Visit, kMake<VisitCinematicEntry>},
      {CinematicType::Attack, kMake<AttackCinematicEntry>},
      {CinematicType::DeputyKill, kMake<DeputyKillCinematicEntry>},
      {CinematicType::ConjurerKill, kMake<ConjurerKillCinematicEntry>},
      {CinematicType::MayorReveal, kMake<MayorRevealCinematicEntry>},
      {CinematicType::HexBomb, kMake<HexBombCinematicEntry>},
      {CinematicType::MassDeath, kMake<MassDeathCinematicEntry>},
      {CinematicType::WrapUp, kMake<WrapUpCinematicEntry>},
      {CinematicType::RankedWrapUp, kMake<RankedWrapUpCinematicEntry>},
      {CinematicType::DoomsayerLeaves, kMake<DoomsayerLeavesCinematicEntry>},
      {CinematicType::Attacked, kMake<AttackedCinematicEntry>},
      {CinematicType::PirateSimplyLeaves, kMake<PirateSimplyLeavesCinematicEntry>},
      {CinematicType::MarshalTribunal, kMake<MarshalTribunalCinematicEntry>},
      {CinematicType::FactionWins, kMake<FactionWinsCinematicEntry>},
      {CinematicType::CovenWins, kMake<FactionWinsCinematicEntry>},
      {CinematicType::ArsonistsWins, kMake<FactionWinsCinematicEntry>},
      {CinematicType::ShroudsWin, kMake<FactionWinsCinematicEntry>},
      {CinematicType::WerewolvesWin, kMake<FactionWinsCinematicEntry>},
      {CinematicType::ZeraWins, kMake<FactionWinsCinematicEntry>},
      {CinematicType::SerialKillersWin, kMake<FactionWinsCinematicEntry>},
      {CinematicType::ApocolypseWins, kMake<FactionWinsCinematicEntry>},
      {CinematicType::VampireWins, kMake<FactionWinsCinematicEntry>},
  };
  return table;
}

}  // namespace

std::unique_ptr<ICinematicEntry> CinematicEntryFactory::CreateEntry(CinematicType type) {
  // Unlike the reading path, a type without a row is no error here, so the caller must check for
  // null.
  return Entries().Invoke(type, platform::IgnoreUnknown{});
}

std::unique_ptr<ICinematicEntry> CinematicEntryFactory::ReadEntry(ReadBuffer& reader) {
  std::unique_ptr<ICinematicEntry> entry = CreateReadEntry(rules_codec::ReadAsSent<CinematicType>(reader.ReadByte(), "type"));
  // If the body fails to read, the exception passes through and the half-read entry is destroyed
  // with its unique_ptr.
  entry->ReadBody(reader);
  return entry;
}
