#pragma once
// Observations of the town: where each character, ghost and role silhouette stands and
// whether it walks, the bodies of the dead, the movement token, the usable props in houses,
// and the ghost bets of dead players with the points they have staked. Avatars may also
// arrive over the unsequenced channel (isReliable false). A Location goes out as x, y, z.

#include <cstdint>
#include <memory>

#include "rules/observations/BetInfo.h"
#include "rules/records/Customization.h"
#include "rules/records/Geometry.h"
#include "rules/records/KillReasons.h"
#include "rules/observations/Observation.h"
#include "rules/observations/ObservationEnums.h"
#include "rules/roles/RoleEnums.h"
#include "rules/records/Timers.h"

// A position travels as its three floats.
ZIRE_LISTED_FIELDS_OF(Location, x, y, z)

// ---- AVATAR (25), GHOST_AVATAR (26) ------------------------------------------------------

class AvatarState {
 public:
  int32_t playerPosition = 0;
  int32_t guid = 0;
  int32_t zoneId = -1;  // -1 for none
  Location location;
  bool moving = false;
  bool operator==(const AvatarState&) const = default;
};
ZIRE_LISTED_FIELDS_OF(AvatarState, guid, playerPosition, zoneId, location, moving)

// Body, 19 bytes: guid int, playerPosition byte, zoneId sbyte, location, moving bool.
class AvatarObservation : public Observation<AvatarState> {
 public:
  ObservationType type() const override { return ObservationType::AVATAR; }
  int32_t GetMessageBodyByteCount() const override { return 19; }
  void WriteBody(WriteBuffer& writer) const override;
  bool ReadFromInternal() override;
};

// The ghost of a dead player: the avatar's record and body under its own type.
class GhostAvatarObservation final : public AvatarObservation {
 public:
  ObservationType type() const override { return ObservationType::GHOST_AVATAR; }
};

// ---- SILHOUETTE_AVATAR (30) --------------------------------------------------------------

class SilhouetteAvatarState {
 public:
  Role silhouetteRole = Role::NONE;  // the role the silhouette shows
  bool isMe = false;                 // the local player's own silhouette
  int32_t guid = 0;
  int32_t zoneId = -1;
  Location location;
  bool moving = false;

  // Everything but isMe.
  void FromOther(const SilhouetteAvatarState& other);
  bool operator==(const SilhouetteAvatarState&) const = default;
};
ZIRE_LISTED_FIELDS_OF(SilhouetteAvatarState, guid, zoneId, location, moving, silhouetteRole, isMe)

// Body, 20 bytes: guid int, zoneId sbyte, location, moving bool, silhouetteRole byte, isMe.
class SilhouetteAvatarObservation final : public Observation<SilhouetteAvatarState> {
 public:
  ObservationType type() const override { return ObservationType::SILHOUETTE_AVATAR; }
  int32_t GetMessageBodyByteCount() const override { return 20; }
  void WriteBody(WriteBuffer& writer) const override;
  bool ReadFromInternal() override;
};

// ---- DEAD_BODY (27) ----------------------------------------------------------------------

class DeadBodyState {
 public:
  DeadBodyState() = default;
  DeadBodyState(int8_t position, KillType kind) : playerPosition(position), killType(kind) {}

  int8_t playerPosition = -1;
  KillType killType = KillType::NONE;  // how the player was killed
  bool operator==(const DeadBodyState&) const = default;
};
ZIRE_LISTED_FIELDS_OF(DeadBodyState, playerPosition, killType)

// Body, 2 bytes: playerPosition sbyte, killType byte.
class DeadBodyObservation final : public Observation<DeadBodyState> {
 public:
  ObservationType type() const override { return ObservationType::DEAD_BODY; }
  int32_t GetMessageBodyByteCount() const override { return 2; }
  void WriteBody(WriteBuffer& writer) const override;
  bool ReadFromInternal() override;
};

// ---- MOVE_TOKEN (9) ----------------------------------------------------------------------

class MoveToken {
 public:
  uint16_t token = 0;
  float speed = 0.0f;
  Timer timer;
};
ZIRE_LISTED_FIELDS_OF(MoveToken, token, speed, timer)

// Body, 10 bytes: token ushort, speed float, the seconds left on timer float. Reading sets
// the record's timer to run out that long after the read.
class MoveTokenObservation final : public Observation<MoveToken> {
 public:
  ObservationType type() const override { return ObservationType::MOVE_TOKEN; }
  int32_t GetMessageBodyByteCount() const override { return 10; }
  void WriteBody(WriteBuffer& writer) const override;
  bool ReadFromInternal() override;

  // The next token (65535 wraps to 0), its timer due now; broadcasts.
  void Next();
};

// ---- INTERACTABLE (29) -------------------------------------------------------------------

class InteractableState {
 public:
  int32_t guid = 0;
  InteractableLocation location = InteractableLocation::None;
  InteractableType interactableType = InteractableType::None;
  int32_t interactableId = 0;
  int32_t decorationId = 0;
  int32_t playerPosition = 0;
  int32_t state = 0;
  bool editorOnly = false;
  bool operator==(const InteractableState&) const = default;
};
ZIRE_LISTED_FIELDS_OF(InteractableState, guid, decorationId, interactableId, interactableType, location, playerPosition, state, editorOnly)

// Body, 14 bytes: guid int, then decorationId, interactableId, interactableType, location,
// playerPosition (one byte each), state int, editorOnly bool.
class InteractableObservation final : public Observation<InteractableState> {
 public:
  ObservationType type() const override { return ObservationType::INTERACTABLE; }
  int32_t GetMessageBodyByteCount() const override { return 14; }
  void WriteBody(WriteBuffer& writer) const override;
  bool ReadFromInternal() override;
};

// ---- BET_INFO (31) -----------------------------------------------------------------------

// Body: the bet record as its own writer puts it, type byte first. Reading makes a new record
// of that type; a type without a kind refuses the read (and no record replaces the held one).
class BetInfoObservation final : public Observation<BetInfo> {
 public:
  ObservationType type() const override { return ObservationType::BET_INFO; }
  int32_t GetMessageBodyByteCount() const override { return Data->GetTotalByteCount(); }
  void WriteBody(WriteBuffer& writer) const override;
  bool ReadFromInternal() override;
};

// ---- BET_ESCROW (32) ---------------------------------------------------------------------

// Body, 4 bytes: GhostPointsInUse int.
class BettingEscrowObservation final : public Observation<BettingEscrow> {
 public:
  ObservationType type() const override { return ObservationType::BET_ESCROW; }
  int32_t GetMessageBodyByteCount() const override { return 4; }
  void WriteBody(WriteBuffer& writer) const override;
  bool ReadFromInternal() override;
};
