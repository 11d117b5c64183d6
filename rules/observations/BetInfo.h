#pragma once
// Enumerator names keep the mixed spellings both sides share: they are fixed by the wire format.
// Ghost bets of dead players: a death bet (each side names who dies next) or a death roll (a
// dice duel taken in turns), and the escrow of ghost points tied up in open bets. The server
// owns every bet; the client shows what it is told and sends the player's bet actions.
//
// Wire form, little-endian: bet type byte, guid int, seconds left on `duration` float, wager
// int, owner and opponent seats as signed bytes (15 bytes); a kind continues with its status
// byte and its own fields. Write puts the type byte first; Read starts after it, because the
// carrier reads the type to choose the class (BetInfoFactory::Create).

#include <cstdint>
#include <memory>

#include "foundation/codec/ByteCodec.h"
#include "platform/core/EnumNames.h"
#include "rules/FieldListing.h"
#include "rules/records/Timers.h"

#define ZIRE_BET_TYPES(X) \
  X(NONE, 0)              \
  X(DEATH_ROLL, 1)        \
  X(DEATH_BET, 2)
// One unsigned byte on the wire.
ZIRE_ENUM(BetType, int32_t, ZIRE_BET_TYPES)

#define ZIRE_BET_STATUSES(X) \
  X(None, 0)                 \
  X(Challenge, 1)            \
  X(ChallengeExpired, 2)     \
  X(ChallengeAccepted, 3)    \
  X(ChallengeDeclined, 4)    \
  X(Active, 5)               \
  X(OwnerWon, 6)             \
  X(OpponentWon, 7)          \
  X(Draw, 8)
// One byte on the wire.
ZIRE_ENUM(BetStatus, int32_t, ZIRE_BET_STATUSES)

#define ZIRE_DEATH_ROLL_ACTIVE_STATES(X) \
  X(Inactive, 0)                         \
  X(RollingOwner, 1)                     \
  X(RollingOpponent, 2)                  \
  X(WaitingOwner, 3)                     \
  X(WaitingOpponent, 4)

class BetInfo {
 public:
  // The seat that stands for the house as opponent (outside the range of player seats).
  static constexpr int32_t MAUDRY = 30;
  static constexpr float CLEANUP_TIME = 5.0f;
  static constexpr int32_t kBaseByteCount = 15;

  BetInfo() = default;
  virtual ~BetInfo() = default;
  BetInfo(const BetInfo&) = default;
  BetInfo& operator=(const BetInfo&) = default;

  // Each kind answers its fixed type; a plain record answers NONE.
  virtual BetType betType() const { return BetType::NONE; }
  BetStatus status = BetStatus::None;
  int32_t guid = 0;  // chosen by the server
  Timer duration;    // time left on the bet
  int32_t wagerAmount = 0;
  int32_t ownerPosition = 0;
  int32_t opponentPosition = 0;  // MAUDRY for the house

  // The whole record from its type byte on.
  virtual void Write(WriteBuffer& writer) const;
  // The record after its type byte: the seconds read start a new timer from now. Throws
  // DecodeError when the bytes end early; then this record is unchanged.
  virtual bool Read(ReadBuffer& reader);
  virtual int32_t GetTotalByteCount() const { return kBaseByteCount; }

 protected:
  void WriteBase(WriteBuffer& writer) const;
  // Reads the base fields into `into` (a scratch copy, so a cut record changes nothing).
  static void ReadBase(ReadBuffer& reader, BetInfo& into);
};

class DeathBetInfo final : public BetInfo {
 public:
  BetType betType() const override { return BetType::DEATH_BET; }
  int32_t ownerChoicePosition = 0;     // the seat the owner bets will die
  int32_t opponentChoicePosition = 0;  // the seat the opponent bets will die

  // Base, status byte, both choices as int.
  void Write(WriteBuffer& writer) const override;
  bool Read(ReadBuffer& reader) override;
  int32_t GetTotalByteCount() const override { return 24; }
};

class DeathRollInfo final : public BetInfo {
 public:
  enum class ActiveState : int32_t { ZIRE_DEATH_ROLL_ACTIVE_STATES(ZIRE_ENUM_MEMBER) };

  static constexpr float TIME_TO_ROLL = 10.0f;
  static constexpr float AI_AUTOROLL_TIME = 3.0f;
  static constexpr float ROLL_ANIM_TIME = 3.0f;

  BetType betType() const override { return BetType::DEATH_ROLL; }
  ActiveState activeState = ActiveState::Inactive;
  int32_t ownerRoll = 0;
  int32_t opponentRoll = 0;

  // Base, status byte, active state byte, both rolls as int.
  void Write(WriteBuffer& writer) const override;
  bool Read(ReadBuffer& reader) override;
  int32_t GetTotalByteCount() const override { return 25; }
};

ZIRE_ENUM_NAMES(DeathRollInfo::ActiveState, ActiveState, ZIRE_DEATH_ROLL_ACTIVE_STATES)

class BetInfoFactory {
 public:
  // A new empty record of the type; null for NONE and every value without a kind.
  static std::shared_ptr<BetInfo> Create(BetType betType);
};

// The ghost points currently held in open bets.
class BettingEscrow {
 public:
  int32_t GhostPointsInUse = 0;
  bool operator==(const BettingEscrow&) const = default;
};
ZIRE_LISTED_FIELDS_OF(BettingEscrow, GhostPointsInUse)

// A bet of any kind, in its wire order: the base, then what its kind adds.
inline void ListFieldsOf(const BetInfo& bet, FieldLister& lister) {
  lister("betType", bet.betType());
  lister("guid", bet.guid);
  lister("duration", bet.duration);
  lister("wagerAmount", bet.wagerAmount);
  lister("ownerPosition", bet.ownerPosition);
  lister("opponentPosition", bet.opponentPosition);
  if (bet.betType() == BetType::NONE) return;
  lister("status", bet.status);
  if (const auto* death = dynamic_cast<const DeathBetInfo*>(&bet)) {
    lister("ownerChoicePosition", death->ownerChoicePosition);
    lister("opponentChoicePosition", death->opponentChoicePosition);
  } else if (const auto* roll = dynamic_cast<const DeathRollInfo*>(&bet)) {
    lister("activeState", roll->activeState);
    lister("ownerRoll", roll->ownerRoll);
    lister("opponentRoll", roll->opponentRoll);
  }
}
