#pragma once
// Cinematic entries: the server's order to play a scripted scene, with the data the scene
// needs. An entry's body has no type byte and no length of its own; the carrier writes a body
// length and the type byte in front, and a sequence writes a type byte before each of its
// entries. Seats and roles go out as one byte each and read back 0 to 255 (the doomsayer's
// guessed targets are signed, so -1 survives); a list is one count byte and its items.
//
// Every kind but the transform and the sequence reads into a fresh data record, so a read
// never mixes old and new values. Reads past the end throw DecodeError.

#include <cstdint>
#include <memory>
#include <span>
#include <utility>

#include "foundation/ByteCodec.h"
#include "rules/CinematicData.h"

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

  // Appends the entries read to those already held. An inner type without an entry, or
  // nesting deeper than kMaxNesting, fails the whole read with DecodeError.
  void ReadBody(ReadBuffer& reader) override;
  void WriteBody(WriteBuffer& writer) const override;
  int32_t GetByteCount() const override;
  float GetDuration() const override;

 private:
  void ReadNested(ReadBuffer& reader, int32_t depth);
};

class TransformCinematicEntry : public CinematicEntry<TransformCinematicData> {
 public:
  using CinematicEntry::CinematicEntry;
  // skinId int16, role byte.
  void ReadBody(ReadBuffer& reader) override;
  void WriteBody(WriteBuffer& writer) const override;
  int32_t GetByteCount() const override { return 3; }
  float GetDuration() const override;
};

class VisitCinematicEntry : public CinematicEntry<VisitCinematicData> {
 public:
  using CinematicEntry::CinematicEntry;
  // visitPosition byte, visitorRole byte, skinId int16, count byte, effects one byte each.
  void ReadBody(ReadBuffer& reader) override;
  void WriteBody(WriteBuffer& writer) const override;
  int32_t GetByteCount() const override;
  float GetDuration() const override;
};

class AttackCinematicEntry : public CinematicEntry<AttackCinematicData> {
 public:
  using CinematicEntry::CinematicEntry;

  void AddEffect(CinematicAttackEffect effect) { Data.effects.push_back(effect); }
  void AddEffects(std::span<const CinematicAttackEffect> effects) {
    Data.effects.insert(Data.effects.end(), effects.begin(), effects.end());
  }

  // attackedPosition byte, attackerRole byte, count byte, effects one byte each.
  void ReadBody(ReadBuffer& reader) override;
  void WriteBody(WriteBuffer& writer) const override;
  int32_t GetByteCount() const override;
  float GetDuration() const override;
};

class DeputyKillCinematicEntry : public CinematicEntry<DeputyKillCinematicData> {
 public:
  using CinematicEntry::CinematicEntry;
  // deputyPosition byte, otherPosition byte.
  void ReadBody(ReadBuffer& reader) override;
  void WriteBody(WriteBuffer& writer) const override;
  int32_t GetByteCount() const override { return 2; }
  float GetDuration() const override;
};

class ConjurerKillCinematicEntry : public CinematicEntry<ConjurerKillCinematicData> {
 public:
  using CinematicEntry::CinematicEntry;
  // otherPosition byte, didKill bool.
  void ReadBody(ReadBuffer& reader) override;
  void WriteBody(WriteBuffer& writer) const override;
  int32_t GetByteCount() const override { return 2; }
  float GetDuration() const override;
};

class MayorRevealCinematicEntry : public CinematicEntry<MayorRevealCinematicData> {
 public:
  using CinematicEntry::CinematicEntry;
  // playerPosition byte.
  void ReadBody(ReadBuffer& reader) override;
  void WriteBody(WriteBuffer& writer) const override;
  int32_t GetByteCount() const override { return 1; }
  float GetDuration() const override;
};

// The tribunal scene, timed like the mayor's reveal.
class MarshalTribunalCinematicEntry : public CinematicEntry<MarshalTribunalCinematicData> {
 public:
  using CinematicEntry::CinematicEntry;
  // playerPosition byte.
  void ReadBody(ReadBuffer& reader) override;
  void WriteBody(WriteBuffer& writer) const override;
  int32_t GetByteCount() const override { return 1; }
  float GetDuration() const override;
};

class HexBombCinematicEntry : public CinematicEntry<HexBombCinematicData> {
 public:
  using CinematicEntry::CinematicEntry;
  // hexMasterPosition byte, then the two seat lists.
  void ReadBody(ReadBuffer& reader) override;
  void WriteBody(WriteBuffer& writer) const override;
  int32_t GetByteCount() const override;
  float GetDuration() const override;
};

class MassDeathCinematicEntry : public CinematicEntry<MassDeathCinematicData> {
 public:
  using CinematicEntry::CinematicEntry;
  // deathPosition byte, then the two seat lists.
  void ReadBody(ReadBuffer& reader) override;
  void WriteBody(WriteBuffer& writer) const override;
  int32_t GetByteCount() const override;
  float GetDuration() const override;
};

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
  float GetDuration() const override;
};

class WrapUpCinematicEntry : public CinematicEntry<WrapUpCinematicData> {
 public:
  using CinematicEntry::CinematicEntry;
  // count byte, one bool per player.
  void ReadBody(ReadBuffer& reader) override;
  void WriteBody(WriteBuffer& writer) const override;
  int32_t GetByteCount() const override;
  float GetDuration() const override;
};

class RankedWrapUpCinematicEntry : public CinematicEntry<RankedWrapUpCinematicData> {
 public:
  using CinematicEntry::CinematicEntry;
  // count byte, one bool per player, winningFaction byte.
  void ReadBody(ReadBuffer& reader) override;
  void WriteBody(WriteBuffer& writer) const override;
  int32_t GetByteCount() const override;
  float GetDuration() const override;
};

class DoomsayerLeavesCinematicEntry : public CinematicEntry<DoomsayerLeavesCinematicData> {
 public:
  using CinematicEntry::CinematicEntry;
  // playerPosition byte, three signed target bytes, three role bytes.
  void ReadBody(ReadBuffer& reader) override;
  void WriteBody(WriteBuffer& writer) const override;
  int32_t GetByteCount() const override { return 7; }
  float GetDuration() const override;
};

class AttackedCinematicEntry : public CinematicEntry<AttackedCinematicData> {
 public:
  using CinematicEntry::CinematicEntry;
  // attackedPosition byte, attackerRole byte.
  void ReadBody(ReadBuffer& reader) override;
  void WriteBody(WriteBuffer& writer) const override;
  int32_t GetByteCount() const override { return 2; }
  float GetDuration() const override;
};

class PirateSimplyLeavesCinematicEntry : public CinematicEntry<PirateSimplyLeavesCinematicData> {
 public:
  using CinematicEntry::CinematicEntry;
  // playerPosition byte.
  void ReadBody(ReadBuffer& reader) override;
  void WriteBody(WriteBuffer& writer) const override;
  int32_t GetByteCount() const override { return 1; }
  float GetDuration() const override;
};

// The factory has no row for it: a Knighted type on the wire is unreadable, and only code
// that builds the entry itself uses this class.
class KnightedCinematicEntry : public CinematicEntry<KnightedCinematicData> {
 public:
  using CinematicEntry::CinematicEntry;
  // knightedPosition byte.
  void ReadBody(ReadBuffer& reader) override;
  void WriteBody(WriteBuffer& writer) const override;
  int32_t GetByteCount() const override { return 1; }
  float GetDuration() const override;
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
