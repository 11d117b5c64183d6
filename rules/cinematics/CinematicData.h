#pragma once
// Enumerator names keep the mixed spellings both sides share: they are fixed by the wire format.
// What a scripted scene needs: the cinematic type that picks the scene, the effects a visit or
// an attack shows, and one data record per kind of scene (seats, roles, skins, lists of
// players). The server sends most of them inside cinematic entries (CinematicEntries.h); the
// client builds a few itself (role reveal, prosecution, proposal, hangman) and hands them to
// the cinematic player, which picks the scene by the record's cinematicType().
//
// Seats are 0-based player positions held as int32.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/codec/ByteCodec.h"
#include "platform/core/EnumNames.h"
#include "rules/roles/RoleEnums.h"

// One unsigned byte on the wire. The victory types 19 to 26 are subtypes of FactionWins.
#define ZIRE_CINEMATIC_TYPES(X) \
  X(None, 0)                    \
  X(RoleReveal, 1)              \
  X(Sequence, 2)                \
  X(Transform, 3)               \
  X(Visit, 4)                   \
  X(Attack, 5)                  \
  X(Prosecution, 6)             \
  X(Proposal, 7)                \
  X(DeputyKill, 8)              \
  X(ConjurerKill, 9)            \
  X(MayorReveal, 10)            \
  X(HexBomb, 11)                \
  X(MassDeath, 12)              \
  X(FactionWins, 13)            \
  X(WrapUp, 14)                 \
  X(TownieGuilt, 15)            \
  X(DoomsayerLeaves, 16)        \
  X(Hangman, 17)                \
  X(Knighted, 18)               \
  X(CovenWins, 19)              \
  X(ArsonistsWins, 20)          \
  X(ShroudsWin, 21)             \
  X(WerewolvesWin, 22)          \
  X(ZeraWins, 23)               \
  X(SerialKillersWin, 24)       \
  X(ApocolypseWins, 25)         \
  X(VampireWins, 26)            \
  X(Attacked, 27)               \
  X(PirateSimplyLeaves, 28)     \
  X(RankedWrapUp, 29)           \
  X(MarshalTribunal, 30)
ZIRE_ENUM(CinematicType, int32_t, ZIRE_CINEMATIC_TYPES)

#define ZIRE_CINEMATIC_VISIT_EFFECTS(X) \
  X(None, 0)                            \
  X(SHERIFF_NOT_SUSPICIOUS, 1)          \
  X(SHERIFF_SUSPICIOUS, 2)              \
  X(ClericBubble, 3)                    \
  X(Visit1, 4)                          \
  X(Visit2, 5)                          \
  X(Count, 6)
// One byte on the wire.
ZIRE_ENUM(CinematicVisitEffect, int32_t, ZIRE_CINEMATIC_VISIT_EFFECTS)

#define ZIRE_CINEMATIC_ATTACK_EFFECTS(X) \
  X(None, 0)                             \
  X(AttackHits, 1)                       \
  X(AttackDefended, 2)                   \
  X(DefenderDies, 3)                     \
  X(ClericBubble, 4)                     \
  X(Count, 5)
// One byte on the wire.
ZIRE_ENUM(CinematicAttackEffect, int32_t, ZIRE_CINEMATIC_ATTACK_EFFECTS)

// Every data record: which scene to play.
class ICinematicData {
 public:
  virtual ~ICinematicData() = default;
  virtual CinematicType cinematicType() const = 0;

 protected:
  ICinematicData() = default;
  ICinematicData(const ICinematicData&) = default;
  ICinematicData(ICinematicData&&) = default;
  ICinematicData& operator=(const ICinematicData&) = default;
  ICinematicData& operator=(ICinematicData&&) = default;
};

// Every cinematic entry. The body has no type byte and no length: the carrier writes both.
// Reads past the end throw DecodeError.
class ICinematicEntry {
 public:
  virtual ~ICinematicEntry() = default;
  virtual CinematicType type() const = 0;
  virtual void ReadBody(ReadBuffer& reader) = 0;
  virtual void WriteBody(WriteBuffer& writer) const = 0;
  virtual int32_t GetByteCount() const = 0;
  // Seconds the scene lasts.
  virtual float GetDuration() const = 0;
  virtual const ICinematicData& GetData() const = 0;
  virtual ICinematicData& GetData() = 0;

 protected:
  ICinematicEntry() = default;
  ICinematicEntry(const ICinematicEntry&) = default;
  ICinematicEntry& operator=(const ICinematicEntry&) = default;
};

// The records whose scene is fixed by their class.
template <CinematicType kType>
class FixedCinematicData : public ICinematicData {
 public:
  CinematicType cinematicType() const override { return kType; }
};

struct RoleRevealCinematicData : FixedCinematicData<CinematicType::RoleReveal> {
  int32_t skinId = 0;
};

// Several entries played one after the other; the sequence owns them.
struct SequenceCinematicData : FixedCinematicData<CinematicType::Sequence> {
  std::vector<std::unique_ptr<ICinematicEntry>> cinematicEntries;
};

struct TransformCinematicData : FixedCinematicData<CinematicType::Transform> {
  int32_t skinId = 0;
  Role role = Role::NONE;
};

struct VisitCinematicData : FixedCinematicData<CinematicType::Visit> {
  int32_t visitPosition = 0;
  Role visitorRole = Role::NONE;
  int32_t skinId = 0;
  std::vector<CinematicVisitEffect> effects;
};

struct AttackCinematicData : FixedCinematicData<CinematicType::Attack> {
  int32_t attackedPosition = 0;
  Role attackerRole = Role::NONE;
  std::vector<CinematicAttackEffect> effects;
};

struct ProsecutionCinematicData : FixedCinematicData<CinematicType::Prosecution> {
  int32_t prosecutorPostion = 0;  // so spelled
  int32_t targetPosition = 0;
};

struct ProposeCinematicData : FixedCinematicData<CinematicType::Proposal> {
  int32_t admirerPosition = 0;
  int32_t otherPosition = 0;
};

struct DeputyKillCinematicData : FixedCinematicData<CinematicType::DeputyKill> {
  int32_t deputyPosition = 0;
  int32_t otherPosition = 0;
};

struct ConjurerKillCinematicData : FixedCinematicData<CinematicType::ConjurerKill> {
  int32_t otherPosition = 0;
  bool didKill = false;
};

struct MayorRevealCinematicData : FixedCinematicData<CinematicType::MayorReveal> {
  int32_t playerPosition = 0;
};

struct HexBombCinematicData : FixedCinematicData<CinematicType::HexBomb> {
  int32_t hexMasterPosition = 0;
  std::vector<int32_t> otherCovenPositions;
  std::vector<int32_t> hexedPositions;
};

struct MassDeathCinematicData : FixedCinematicData<CinematicType::MassDeath> {
  int32_t deathPosition = 0;
  std::vector<int32_t> otherHorsemen;
  std::vector<int32_t> massDeadPositions;
};

// A victory scene. Its cinematic type follows the winning faction (SetFaction), so one record
// class serves FactionWins and the eight victory subtypes.
struct FactionWinsCinematicData : ICinematicData {
  struct Entry {
    int32_t position = 0;
    bool alive = false;
    int32_t skin = 0;
    Role role = Role::NONE;

    friend bool operator==(const Entry&, const Entry&) = default;
  };

  CinematicType cinematicType_ = CinematicType::FactionWins;
  FactionType winningFaction_ = FactionType::NONE;
  std::vector<Entry> entries;

  CinematicType cinematicType() const override { return cinematicType_; }
  FactionType winningFaction() const { return winningFaction_; }
  // Stores the faction and takes the victory subtype of it; a faction without a scene of its
  // own (the neutral ones, or a number the client does not know) gives FactionWins.
  void SetFaction(FactionType faction);
};

struct WrapUpCinematicData : FixedCinematicData<CinematicType::WrapUp> {
  std::vector<bool> didWin;
};

struct DoomsayerLeavesCinematicData : FixedCinematicData<CinematicType::DoomsayerLeaves> {
  int32_t playerPosition = 0;
  // -1 where no player was guessed.
  std::array<int32_t, 3> targets{-1, -1, -1};
  std::array<Role, 3> roles{};
};

struct HangmanCinematicData : FixedCinematicData<CinematicType::Hangman> {
  int32_t playerPosition = 0;
};

struct KnightedCinematicData : FixedCinematicData<CinematicType::Knighted> {
  int32_t knightedPosition = 0;
};

struct AttackedCinematicData : FixedCinematicData<CinematicType::Attacked> {
  int32_t attackedPosition = 0;
  Role attackerRole = Role::NONE;
};

struct PirateSimplyLeavesCinematicData : FixedCinematicData<CinematicType::PirateSimplyLeaves> {
  int32_t playerPosition = 0;
};

struct RankedWrapUpCinematicData : FixedCinematicData<CinematicType::RankedWrapUp> {
  std::vector<bool> didWin;
  FactionType winningFaction = FactionType::NONE;
};

struct MarshalTribunalCinematicData : FixedCinematicData<CinematicType::MarshalTribunal> {
  int32_t playerPosition = 0;
};

class CinematicTypeExtensions {
 public:
  // FactionWins and its victory subtypes.
  static constexpr std::array<CinematicType, 9> factionWinsSubtypes{
      CinematicType::FactionWins,   CinematicType::CovenWins,        CinematicType::ArsonistsWins,
      CinematicType::ShroudsWin,    CinematicType::WerewolvesWin,    CinematicType::ZeraWins,
      CinematicType::SerialKillersWin, CinematicType::ApocolypseWins, CinematicType::VampireWins};

  static constexpr bool IsFactionWinsSubtype(CinematicType cinematicType) {
    for (CinematicType subtype : factionWinsSubtypes) {
      if (subtype == cinematicType) return true;
    }
    return false;
  }
};

class CinematicFactionWinsTimes {
 public:
  // Seconds of the victory scene of the winning faction; the default victory time for a
  // faction without a scene of its own.
  static float GetWinTimeByFaction(FactionType faction);
};
