#pragma once
// Cinematic entries: the server's order to play a scripted scene, with the data the scene
// needs. An entry's body has no type byte and no length of its own; the carrier writes a body
// length and the type byte in front, and a sequence writes a type byte before each of its
// entries. Seats and roles go out as one byte each and read back 0 to 255 (the doomsayer's
// guessed targets are signed, so -1 survives); a list is one count byte and its items.
// Every kind but the sequence reads into a fresh data record, so a read never mixes old and
// new values. Reads past the end throw DecodeError.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <utility>

#include "foundation/codec/ByteCodec.h"
#include "rules/cinematics/CinematicData.h"
#include "rules/RecordCodec.h"
#include "rules/records/Tuning.h"

// The entry of one data record type; type() and GetData() answer from the record.
template <typename TData>
class CinematicEntry : public ICinematicEntry {
 public:
  TData Data;

  CinematicEntry() = default;
  explicit CinematicEntry(TData data) : Data(std::move(data)) {}

  CinematicType type() const override { return Data.cinematicType(); }
  const ICinematicData& GetData() const override { return Data; }
  ICinematicData& GetData() override { return Data; }
};

// Several entries played one after the other: count byte, then each entry's type byte and
// body. It lasts as long as its entries together.
class CinematicSequence : public CinematicEntry<SequenceCinematicData> {
 public:
  // How deep sequences may nest inside one another on the wire; deeper input is refused
  // before it can exhaust the stack.
  static constexpr int32_t kMaxNesting = 16;

  using CinematicEntry::CinematicEntry;

  // Appends the entries read to those already held. An inner type without an entry, a body
  // cut short, or nesting deeper than kMaxNesting fails the whole read with DecodeError and
  // appends nothing.
  void ReadBody(ReadBuffer& reader) override;
  void WriteBody(WriteBuffer& writer) const override;
  int32_t GetByteCount() const override;
  float GetDuration() const override;

 private:
  void ReadNested(ReadBuffer& reader, int32_t depth);
};

// ---- field lists ------------------------------------------------------------------------
// Most kinds are a fixed list of fields of their data record. One list drives the reader, the
// writer and the byte count, so the three cannot disagree. A field names the record member it
// carries and gives its wire form.
namespace cinematic_wire {

template <typename>
struct MemberOf;
template <typename C, typename T>
struct MemberOf<T C::*> {
  using Record = C;
  using Type = T;
};

template <auto M>
using RecordOf = typename MemberOf<decltype(M)>::Record;
template <auto M>
using TypeOf = typename MemberOf<decltype(M)>::Type;

// An integral or enumeration member (seat, role, faction, bool) as one unsigned byte: a seat
// reads back 0 to 255; a bool goes out as 0 or 1 and any other byte reads as true.
template <auto M>
struct U8 {
  static void Read(ReadBuffer& reader, RecordOf<M>& data) { data.*M = static_cast<TypeOf<M>>(reader.ReadByte()); }
  static void Write(WriteBuffer& writer, const RecordOf<M>& data) { writer.WriteByte(static_cast<uint8_t>(data.*M)); }
  static int32_t Size(const RecordOf<M>&) { return 1; }
};

// An int32 member as a signed 16-bit value: -1 survives, 40000 comes back as -25536.
template <auto M>
struct I16 {
  static void Read(ReadBuffer& reader, RecordOf<M>& data) { data.*M = reader.ReadShort(); }
  static void Write(WriteBuffer& writer, const RecordOf<M>& data) { writer.WriteShort(static_cast<int16_t>(data.*M)); }
  static int32_t Size(const RecordOf<M>&) { return 2; }
};

// A list of one-byte items: count byte, then the items. At most 255 go out, and exactly those
// are counted.
template <auto M>
struct U8List {
  using Item = typename TypeOf<M>::value_type;
  static uint8_t Count(const RecordOf<M>& data) { return rules_codec::WireCount((data.*M).size()); }
  static void Read(ReadBuffer& reader, RecordOf<M>& data) {
    const uint8_t count = reader.ReadByte();
    (data.*M).reserve(count);
    for (int i = 0; i < count; ++i) (data.*M).push_back(rules_codec::ReadAsSent<Item>(reader.ReadByte(), "item"));
  }
  static void Write(WriteBuffer& writer, const RecordOf<M>& data) {
    const uint8_t count = Count(data);
    writer.WriteByte(count);
    for (size_t i = 0; i < count; ++i) writer.WriteByte(static_cast<uint8_t>((data.*M)[i]));
  }
  static int32_t Size(const RecordOf<M>& data) { return 1 + Count(data); }
};

// A fixed array of one-byte items without a count; signed items bring -1 back.
template <auto M, bool Signed>
struct U8Array {
  using Item = typename TypeOf<M>::value_type;
  static void Read(ReadBuffer& reader, RecordOf<M>& data) {
    for (Item& item : data.*M) item = static_cast<Item>(Signed ? reader.ReadSbyte() : reader.ReadByte());
  }
  static void Write(WriteBuffer& writer, const RecordOf<M>& data) {
    for (Item item : data.*M) writer.WriteByte(static_cast<uint8_t>(item));
  }
  static int32_t Size(const RecordOf<M>& data) { return static_cast<int32_t>((data.*M).size()); }
};

}  // namespace cinematic_wire

// A kind made of a field list, lasting a fixed tuning time. Reading starts from a fresh record,
// so nothing of the old one survives.
template <typename TData, const float& kDuration, typename... Fields>
class FieldListCinematicEntry : public CinematicEntry<TData> {
 public:
  using CinematicEntry<TData>::CinematicEntry;

  void ReadBody(ReadBuffer& reader) override {
    this->Data = TData{};
    (Fields::Read(reader, this->Data), ...);
  }
  void WriteBody(WriteBuffer& writer) const override { (Fields::Write(writer, this->Data), ...); }
  int32_t GetByteCount() const override { return (0 + ... + Fields::Size(this->Data)); }
  float GetDuration() const override { return kDuration; }
};

// The kinds, each with its body in wire order.
using TransformCinematicEntry =
    FieldListCinematicEntry<TransformCinematicData, Tuning::TRANSFORM_TIME,
                            cinematic_wire::I16<&TransformCinematicData::skinId>,
                            cinematic_wire::U8<&TransformCinematicData::role>>;

using VisitCinematicEntry =
    FieldListCinematicEntry<VisitCinematicData, Tuning::VISIT_TIME,
                            cinematic_wire::U8<&VisitCinematicData::visitPosition>,
                            cinematic_wire::U8<&VisitCinematicData::visitorRole>,
                            cinematic_wire::I16<&VisitCinematicData::skinId>,
                            cinematic_wire::U8List<&VisitCinematicData::effects>>;

class AttackCinematicEntry
    : public FieldListCinematicEntry<AttackCinematicData, Tuning::ATTACK_TIME,
                                     cinematic_wire::U8<&AttackCinematicData::attackedPosition>,
                                     cinematic_wire::U8<&AttackCinematicData::attackerRole>,
                                     cinematic_wire::U8List<&AttackCinematicData::effects>> {
 public:
  using FieldListCinematicEntry::FieldListCinematicEntry;

  void AddEffect(CinematicAttackEffect effect) { Data.effects.push_back(effect); }
  void AddEffects(std::span<const CinematicAttackEffect> effects) {
    Data.effects.insert(Data.effects.end(), effects.begin(), effects.end());
  }
};

using DeputyKillCinematicEntry =
    FieldListCinematicEntry<DeputyKillCinematicData, Tuning::DEPUTY_KILL_TIME,
                            cinematic_wire::U8<&DeputyKillCinematicData::deputyPosition>,
                            cinematic_wire::U8<&DeputyKillCinematicData::otherPosition>>;

using ConjurerKillCinematicEntry =
    FieldListCinematicEntry<ConjurerKillCinematicData, Tuning::CONJURER_KILL_TIME,
                            cinematic_wire::U8<&ConjurerKillCinematicData::otherPosition>,
                            cinematic_wire::U8<&ConjurerKillCinematicData::didKill>>;

using MayorRevealCinematicEntry =
    FieldListCinematicEntry<MayorRevealCinematicData, Tuning::MAYOR_REVEAL_TIME,
                            cinematic_wire::U8<&MayorRevealCinematicData::playerPosition>>;

// The tribunal scene is timed like the mayor's reveal.
using MarshalTribunalCinematicEntry =
    FieldListCinematicEntry<MarshalTribunalCinematicData, Tuning::MAYOR_REVEAL_TIME,
                            cinematic_wire::U8<&MarshalTribunalCinematicData::playerPosition>>;

using HexBombCinematicEntry =
    FieldListCinematicEntry<HexBombCinematicData, Tuning::HEX_BOMB_WIN_TIME,
                            cinematic_wire::U8<&HexBombCinematicData::hexMasterPosition>,
                            cinematic_wire::U8List<&HexBombCinematicData::otherCovenPositions>,
                            cinematic_wire::U8List<&HexBombCinematicData::hexedPositions>>;

using MassDeathCinematicEntry =
    FieldListCinematicEntry<MassDeathCinematicData, Tuning::MASS_DEATH_TIME,
                            cinematic_wire::U8<&MassDeathCinematicData::deathPosition>,
                            cinematic_wire::U8List<&MassDeathCinematicData::otherHorsemen>,
                            cinematic_wire::U8List<&MassDeathCinematicData::massDeadPositions>>;

using WrapUpCinematicEntry =
    FieldListCinematicEntry<WrapUpCinematicData, Tuning::WRAPUP_TIME,
                            cinematic_wire::U8List<&WrapUpCinematicData::didWin>>;

using RankedWrapUpCinematicEntry =
    FieldListCinematicEntry<RankedWrapUpCinematicData, Tuning::WRAPUP_TIME,
                            cinematic_wire::U8List<&RankedWrapUpCinematicData::didWin>,
                            cinematic_wire::U8<&RankedWrapUpCinematicData::winningFaction>>;

// The guessed targets are signed, so an untouched -1 survives.
using DoomsayerLeavesCinematicEntry =
    FieldListCinematicEntry<DoomsayerLeavesCinematicData, Tuning::DOOMSAYER_LEAVES_TIME,
                            cinematic_wire::U8<&DoomsayerLeavesCinematicData::playerPosition>,
                            cinematic_wire::U8Array<&DoomsayerLeavesCinematicData::targets, true>,
                            cinematic_wire::U8Array<&DoomsayerLeavesCinematicData::roles, false>>;

using AttackedCinematicEntry =
    FieldListCinematicEntry<AttackedCinematicData, Tuning::YOU_GOT_ATTACKED_TIME,
                            cinematic_wire::U8<&AttackedCinematicData::attackedPosition>,
                            cinematic_wire::U8<&AttackedCinematicData::attackerRole>>;

using PirateSimplyLeavesCinematicEntry =
    FieldListCinematicEntry<PirateSimplyLeavesCinematicData, Tuning::PIRTE_SIMPLY_LEAVES_TIME,
                            cinematic_wire::U8<&PirateSimplyLeavesCinematicData::playerPosition>>;

// The factory has no row for it: a Knighted type on the wire is unreadable, and only code that
// builds the entry itself uses this kind.
using KnightedCinematicEntry =
    FieldListCinematicEntry<KnightedCinematicData, Tuning::KNIGHTED_TIME,
                            cinematic_wire::U8<&KnightedCinematicData::knightedPosition>>;

// Every victory type makes this entry; reading takes the type from the faction byte, whichever
// type byte chose the class. It lasts the default victory time whatever the faction (the
// victory scene asks CinematicFactionWinsTimes for its own length).
class FactionWinsCinematicEntry : public CinematicEntry<FactionWinsCinematicData> {
 public:
  using CinematicEntry::CinematicEntry;
  // faction byte, count byte, per player: position byte, alive bool, skin int16, role byte.
  void ReadBody(ReadBuffer& reader) override;
  void WriteBody(WriteBuffer& writer) const override;
  int32_t GetByteCount() const override;
  float GetDuration() const override { return Tuning::VICTORY_CINEMATIC_TIME; }
};

// Makes the entry class of a cinematic type. None, RoleReveal, Prosecution, Proposal,
// TownieGuilt, Hangman, Knighted and every number above MarshalTribunal have no row.
class CinematicEntryFactory {
 public:
  // A new entry holding a default record, or null when the type has no row. Reads nothing.
  static std::unique_ptr<ICinematicEntry> CreateEntry(CinematicType type);

  // One type byte, then the entry's body. A type without a row fails the read with
  // DecodeError after consuming only the type byte.
  static std::unique_ptr<ICinematicEntry> ReadEntry(ReadBuffer& reader);
};
