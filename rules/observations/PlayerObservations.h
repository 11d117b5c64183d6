#pragma once
// Observations of one player: the local seat, what is known of another player's role, each
// seat's entry in the player list, mutes, cosmetic choices, the local role card, last will
// and death note, the current menu choice, votes, the effects on the local role, the
// executioner's target, a player's visible effects, the phases of the special ability and
// entertaining. Seats are numbers from 0; -1 means no player.

#include <cstdint>
#include <string>
#include <vector>

#include "rules/records/Customization.h"
#include "rules/records/GamePhases.h"
#include "rules/records/MenuChoiceExtraData.h"
#include "rules/observations/Observation.h"
#include "rules/observations/ObservationCollections.h"
#include "rules/observations/ObservationEnums.h"
#include "rules/roles/RoleCardData.h"
#include "rules/roles/RoleEnums.h"

// ---- OWN_INFO (1) ------------------------------------------------------------------------

class OwnInfo {
 public:
  int32_t myPosition = -1;
  bool isChangingPosition = false;
  bool operator==(const OwnInfo&) const = default;
};
ZIRE_LISTED_FIELDS_OF(OwnInfo, myPosition, isChangingPosition)

// Body, 2 bytes: myPosition sbyte, isChangingPosition bool.
class OwnInfoObservation final : public Observation<OwnInfo> {
 public:
  ObservationType type() const override { return ObservationType::OWN_INFO; }
  int32_t GetMessageBodyByteCount() const override { return 2; }
  void WriteBody(WriteBuffer& writer) const override;
  bool ReadFromInternal() override;
};

// ---- PLAYER_IDENTITY (6) -----------------------------------------------------------------

class PlayerIdentityData {
 public:
  int32_t position = 0;
  Role role = Role::NONE;
  FactionType faction = FactionType::NONE;
  // Kept by the client only: how the identity became known.
  MemoryType memoryType = MemoryType::NONE;
  bool operator==(const PlayerIdentityData&) const = default;
};
ZIRE_LISTED_FIELDS_OF(PlayerIdentityData, position, role, faction)

// Body, 6 bytes: position int, role byte, faction byte.
class PlayerIdentityObservation final : public Observation<PlayerIdentityData> {
 public:
  ObservationType type() const override { return ObservationType::PLAYER_IDENTITY; }
  int32_t GetMessageBodyByteCount() const override { return 6; }
  void WriteBody(WriteBuffer& writer) const override;
  bool ReadFromInternal() override;
};

// ---- DISCUSSION_PLAYER (10) --------------------------------------------------------------

class DiscussionPlayerState {
 public:
  int32_t position = 0;
  int32_t lobbyIcon = 0;
  bool valid = false;  // a player occupies the seat
  bool connected = false;
  bool alive = false;
  NameTagState nametag = NameTagState::NONE;
  std::string gameName;
  std::string accountName;
  bool operator==(const DiscussionPlayerState&) const = default;
};
ZIRE_LISTED_FIELDS_OF(DiscussionPlayerState, position, lobbyIcon, valid, connected, alive, nametag, gameName, accountName)

// Body, 6 + both strings: position, lobbyIcon, valid, connected, alive, nametag (one byte
// each), gameName, accountName.
class DiscussionPlayerObservation final : public Observation<DiscussionPlayerState> {
 public:
  ObservationType type() const override { return ObservationType::DISCUSSION_PLAYER; }
  int32_t GetMessageBodyByteCount() const override;
  void WriteBody(WriteBuffer& writer) const override;
  bool ReadFromInternal() override;
};

// ---- MUTES (12) --------------------------------------------------------------------------

class PlayerMuteState {
 public:
  InsertionOrderedSet<int32_t> chatMutedPlayers;
  bool operator==(const PlayerMuteState&) const = default;
};
ZIRE_LISTED_FIELDS_OF(PlayerMuteState, chatMutedPlayers)

// Body, 1 + n: count, then one byte per seat. Reading empties the set first.
class PlayerMuteObservation final : public Observation<PlayerMuteState> {
 public:
  ObservationType type() const override { return ObservationType::MUTES; }
  int32_t GetMessageBodyByteCount() const override;
  void WriteBody(WriteBuffer& writer) const override;
  bool ReadFromInternal() override;
};

// ---- PLAYER_CUSTOMIZATIONS (14) ----------------------------------------------------------

// Body, 42 bytes: 21 of the record's numbers as shorts (low 16 bits), in the order
// playerPosition, characterId, skinId, petId, houseId, mapId, pathwaySelection,
// lawnDecorationA, lawnDecorationB, floorSelection, floorDecoration, wallSelection,
// trimSelection, wallDecorationA to C, cornerA to D, deathAnimation. Streamer mode, scrolls
// and trinket do not travel and keep their defaults in a received observation.
#define ZIRE_CUSTOMIZATION_WIRE_FIELDS(X)                                                                   \
  X(playerPosition) X(characterId) X(skinId) X(petId) X(houseId) X(mapId) X(pathwaySelection) X(lawnDecorationA) \
  X(lawnDecorationB) X(floorSelection) X(floorDecoration) X(wallSelection) X(trimSelection) X(wallDecorationA)    \
  X(wallDecorationB) X(wallDecorationC) X(cornerA) X(cornerB) X(cornerC) X(cornerD) X(deathAnimation)
// The selections as they travel: only the numbers above.
inline void ListFieldsOf(const PlayerCustomizationSelections& zireSelf, FieldLister& zireVisit) {
  ZIRE_CUSTOMIZATION_WIRE_FIELDS(ZIRE_JSON_VISIT_FIELD)
}

class PlayerCustomizationSelectionsObservation final : public Observation<PlayerCustomizationSelections> {
 public:
  ObservationType type() const override { return ObservationType::PLAYER_CUSTOMIZATIONS; }
  int32_t GetMessageBodyByteCount() const override { return 42; }
  void WriteBody(WriteBuffer& writer) const override;
  bool ReadFromInternal() override;
};

// ---- ROLE_CARD (15) ----------------------------------------------------------------------

// Body, 24 bytes: the card's own wire form.
class RoleCardObservation final : public Observation<RoleCardData> {
 public:
  ObservationType type() const override { return ObservationType::ROLE_CARD; }
  int32_t GetMessageBodyByteCount() const override { return RoleCardData::kByteCount; }
  void WriteBody(WriteBuffer& writer) const override;
  bool ReadFromInternal() override;
};

// ---- LWDN (16) ---------------------------------------------------------------------------

class LwdnData {
 public:
  bool hasLastWill = false;
  bool hasDeathNote = false;
  bool operator==(const LwdnData&) const = default;
};
ZIRE_LISTED_FIELDS_OF(LwdnData, hasLastWill, hasDeathNote)

// Body, 2 bytes: hasLastWill bool, hasDeathNote bool.
class LwdnObservation final : public Observation<LwdnData> {
 public:
  ObservationType type() const override { return ObservationType::LWDN; }
  int32_t GetMessageBodyByteCount() const override { return 2; }
  void WriteBody(WriteBuffer& writer) const override;
  bool ReadFromInternal() override;

  // Sets both flags and broadcasts, also when nothing changed.
  void UpdateData(bool hasLastWill, bool hasDeathNote);
};

// ---- MENU_CHOICE (17) --------------------------------------------------------------------

class MenuChoiceState {
 public:
  MenuChoiceType choiceType = MenuChoiceType::None;
  std::vector<int32_t> choices;  // the chosen target seats
  bool operator==(const MenuChoiceState&) const = default;
};
ZIRE_LISTED_FIELDS_OF(MenuChoiceState, choiceType, choices)

// Body, 2 + n: choiceType byte, count, one byte per seat. Reading appends.
class MenuChoiceObservation final : public Observation<MenuChoiceState> {
 public:
  ObservationType type() const override { return ObservationType::MENU_CHOICE; }
  int32_t GetMessageBodyByteCount() const override;
  void WriteBody(WriteBuffer& writer) const override;
  bool ReadFromInternal() override;
};

// ---- PLAYER_VOTING (18) ------------------------------------------------------------------

class PlayerVotingState {
 public:
  int32_t playerPosition = -1;  // the voter
  int32_t targetPosition = -1;  // -1 for no vote
  int32_t voteWeight = 1;
  bool operator==(const PlayerVotingState&) const = default;
};
ZIRE_LISTED_FIELDS_OF(PlayerVotingState, voteWeight, playerPosition, targetPosition)

// Body, 6 bytes: voteWeight short, playerPosition short, targetPosition short.
class PlayerVotingObservation final : public Observation<PlayerVotingState> {
 public:
  ObservationType type() const override { return ObservationType::PLAYER_VOTING; }
  int32_t GetMessageBodyByteCount() const override { return 6; }
  void WriteBody(WriteBuffer& writer) const override;
  bool ReadFromInternal() override;
};

// ---- ROLE_ALERTING_EFFECTS (20) ----------------------------------------------------------

class RoleAlteringEffectsState {
 public:
  bool bIsJailed = false;
  bool bIsJailing = false;
  bool bIsDueled = false;
  bool bIsDueling = false;
  bool bIsInsane = false;
  bool operator==(const RoleAlteringEffectsState&) const = default;
};
ZIRE_LISTED_FIELDS_OF(RoleAlteringEffectsState, bIsJailed, bIsJailing, bIsDueled, bIsDueling, bIsInsane)

// Body, 5 bytes: the five flags in declaration order.
class RoleAlteringEffectsObservation final : public Observation<RoleAlteringEffectsState> {
 public:
  ObservationType type() const override { return ObservationType::ROLE_ALERTING_EFFECTS; }
  int32_t GetMessageBodyByteCount() const override { return 5; }
  void WriteBody(WriteBuffer& writer) const override;
  bool ReadFromInternal() override;
};

// ---- EXE_TARGET (21) ---------------------------------------------------------------------

class ExecutionerTargetInfo {
 public:
  int32_t targetPosition = -1;
  bool operator==(const ExecutionerTargetInfo&) const = default;
};
ZIRE_LISTED_FIELDS_OF(ExecutionerTargetInfo, targetPosition)

// Body, 4 bytes: targetPosition int.
class ExecutionerTargetObservation final : public Observation<ExecutionerTargetInfo> {
 public:
  ObservationType type() const override { return ObservationType::EXE_TARGET; }
  int32_t GetMessageBodyByteCount() const override { return 4; }
  void WriteBody(WriteBuffer& writer) const override;
  bool ReadFromInternal() override;
};

// ---- PLAYER_EFFECTS (22) -----------------------------------------------------------------

class PlayerEffects {
 public:
  int32_t playerPosition = 0;
  std::vector<EffectType> effects;
  bool operator==(const PlayerEffects&) const = default;
};
ZIRE_LISTED_FIELDS_OF(PlayerEffects, playerPosition, effects)

// Body, 2 + n: playerPosition byte, count, one byte per effect. Reading appends.
class PlayerEffectsObservation final : public Observation<PlayerEffects> {
 public:
  ObservationType type() const override { return ObservationType::PLAYER_EFFECTS; }
  int32_t GetMessageBodyByteCount() const override;
  void WriteBody(WriteBuffer& writer) const override;
  bool ReadFromInternal() override;
};

// ---- SPECIAL_ABILITY_ACTIVE_PHASES (23) --------------------------------------------------

class ActiveGameStagesInfo {
 public:
  std::vector<PlayPhase> usableStages;
  bool operator==(const ActiveGameStagesInfo&) const = default;
};
ZIRE_LISTED_FIELDS_OF(ActiveGameStagesInfo, usableStages)

// Body, 1 + n: count, one byte per play phase. Reading empties the list first.
class SpecialAbilityObservation final : public Observation<ActiveGameStagesInfo> {
 public:
  SpecialAbilityObservation() = default;
  // A day ability is usable in DISCUSSION, VOTING and TRIBUNAL, any other at NIGHT. No event.
  explicit SpecialAbilityObservation(bool isDayAbility);

  ObservationType type() const override { return ObservationType::SPECIAL_ABILITY_ACTIVE_PHASES; }
  int32_t GetMessageBodyByteCount() const override;
  void WriteBody(WriteBuffer& writer) const override;
  bool ReadFromInternal() override;

  // The dead use no ability: empties the phases and broadcasts.
  void HandleDeath();
};

// ---- ENTERTAIN (33) ----------------------------------------------------------------------

class EntertainState {
 public:
  bool bIsEntertaining = false;
  bool operator==(const EntertainState&) const = default;
};
ZIRE_LISTED_FIELDS_OF(EntertainState, bIsEntertaining)

// Body, 1 byte: bIsEntertaining bool.
class EntertainObservation final : public Observation<EntertainState> {
 public:
  ObservationType type() const override { return ObservationType::ENTERTAIN; }
  int32_t GetMessageBodyByteCount() const override { return 1; }
  void WriteBody(WriteBuffer& writer) const override;
  bool ReadFromInternal() override;
};
