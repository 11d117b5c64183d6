#pragma once
// Observations of the game as a whole: the game, play and results phase with the host and the
// phase clock, the game type with what blocks the start, the lobby and its props, day or
// night, map events, the lobby's role deck, the votes of the current day and the previous
// game's summary; and the two shared rules over these records (SharedUtils).

#include <cstdint>
#include <string>
#include <vector>

#include "rules/records/GamePhases.h"
#include "rules/observations/Observation.h"
#include "rules/observations/ObservationCollections.h"
#include "rules/observations/ObservationEnums.h"
#include "rules/observations/PlayerObservations.h"
#include "rules/decks/RoleDeckBuilder.h"
#include "rules/roles/RoleEnums.h"
#include "rules/records/Timers.h"

// ---- GAME_INFO (2) -----------------------------------------------------------------------

class GameInfo {
 public:
  static constexpr float TIMELESS = 0.0f;

  GamePhase gamePhase = GamePhase::NONE;
  PlayPhase playPhase = PlayPhase::NONE;
  ResultsPhase resultsPhase = ResultsPhase::NONE;
  int32_t hostPosition = 0;
  float playPhaseTimeRemaining = 0.0f;  // seconds left in the current play phase
  bool operator==(const GameInfo&) const = default;
};
ZIRE_LISTED_FIELDS_OF(GameInfo, gamePhase, playPhase, resultsPhase, hostPosition, playPhaseTimeRemaining)

// Body, 11 bytes: gamePhase, playPhase, resultsPhase (one byte each), hostPosition int,
// playPhaseTimeRemaining float.
class GameInfoObservation final : public Observation<GameInfo> {
 public:
  ObservationType type() const override { return ObservationType::GAME_INFO; }
  int32_t GetMessageBodyByteCount() const override { return 11; }
  void WriteBody(WriteBuffer& writer) const override;
  bool ReadFromInternal() override;
};

// ---- GAME_MODE (11) ----------------------------------------------------------------------

class GameMode {
 public:
  GameType gameType = GameType::Custom;
  int32_t minPlayers = 1;
  std::vector<GameStartBlockedReason> blockedReasons;
  std::vector<GameCanBePublicReason> canBePublicReason;
  bool operator==(const GameMode&) const = default;
};
ZIRE_LISTED_FIELDS_OF(GameMode, gameType, minPlayers, blockedReasons, canBePublicReason)

// Body, 10 + a + b: gameType int, minPlayers int, then both reason lists counted, one byte
// per reason. Reading clears both lists first.
class GameModeObservation final : public Observation<GameMode> {
 public:
  ObservationType type() const override { return ObservationType::GAME_MODE; }
  int32_t GetMessageBodyByteCount() const override;
  void WriteBody(WriteBuffer& writer) const override;
  bool ReadFromInternal() override;
};

// ---- LOBBY (8) ---------------------------------------------------------------------------

class LobbyInfo {
 public:
  bool isPublic = false;
  bool isStarting = false;  // the start countdown runs
  Timer startTimer;
  bool isShuttingDown = false;
  Timer restartTimer;
  std::string description;
  int32_t icon = 0;
  std::string code;  // the lobby code players join by
};
ZIRE_LISTED_FIELDS_OF(LobbyInfo, isPublic, isStarting, isShuttingDown, startTimer, restartTimer, description, icon, code)

// Body, 15 + both strings: isPublic, isStarting, isShuttingDown, the seconds left on
// startTimer and on restartTimer (float each), description, icon int, code. Reading sets the
// record's timers to run out that long after the read.
class LobbyObservation final : public Observation<LobbyInfo> {
 public:
  ObservationType type() const override { return ObservationType::LOBBY; }
  int32_t GetMessageBodyByteCount() const override;
  void WriteBody(WriteBuffer& writer) const override;
  bool ReadFromInternal() override;
};

// ---- LOBBY_INTERACTIONS (13) -------------------------------------------------------------

// A lobby prop's interaction number to the animation state the prop is in.
class LobbyIneractions {
 public:
  InsertionOrderedMap<int32_t, int32_t> states;
  bool operator==(const LobbyIneractions&) const = default;
};
ZIRE_LISTED_FIELDS_OF(LobbyIneractions, states)

// Body, 1 + 2n: count, then per entry key byte and value byte, in the table's order. A key
// that appears twice in one body refuses the read.
class LobbyInteractionObservation final : public Observation<LobbyIneractions> {
 public:
  ObservationType type() const override { return ObservationType::LOBBY_INTERACTIONS; }
  int32_t GetMessageBodyByteCount() const override;
  void WriteBody(WriteBuffer& writer) const override;
  bool ReadFromInternal() override;
};

// ---- DAY_NIGHT (4) -----------------------------------------------------------------------

class DaytimeState {
 public:
  DaytimeType daytimeType = DaytimeType::NONE;
  uint16_t daynightNumber = 0;  // counts the days (and the nights) of the game

  bool IsDaytime() const { return daytimeType == DaytimeType::DAY; }
  bool IsNighttime() const { return daytimeType == DaytimeType::NIGHT; }
  // "DAY:3".
  std::string ToString() const;
  bool operator==(const DaytimeState&) const = default;
};
ZIRE_LISTED_FIELDS_OF(DaytimeState, daytimeType, daynightNumber)

// Body, 3 bytes: daytimeType byte, daynightNumber ushort.
class DaytimeObservation final : public Observation<DaytimeState> {
 public:
  ObservationType type() const override { return ObservationType::DAY_NIGHT; }
  int32_t GetMessageBodyByteCount() const override { return 3; }
  void WriteBody(WriteBuffer& writer) const override;
  bool ReadFromInternal() override;
};

// ---- MAP_TRIGGER (5) ---------------------------------------------------------------------

class MapTriggerData {
 public:
  MapTriggerType triggerType = MapTriggerType::NONE;
  bool operator==(const MapTriggerData&) const = default;
};
ZIRE_LISTED_FIELDS_OF(MapTriggerData, triggerType)

// Body, 1 byte: triggerType.
class MapTriggerObservation final : public Observation<MapTriggerData> {
 public:
  ObservationType type() const override { return ObservationType::MAP_TRIGGER; }
  int32_t GetMessageBodyByteCount() const override { return 1; }
  void WriteBody(WriteBuffer& writer) const override;
  bool ReadFromInternal() override;
};

// ---- ROLE_DECK_BUILDER (7) ---------------------------------------------------------------

// Body: the deck's own binary form (three counted role lists). Reading replaces all three.
class RoleDeckBuilderObservation final : public Observation<RoleDeckBuilder> {
 public:
  ObservationType type() const override { return ObservationType::ROLE_DECK_BUILDER; }
  int32_t GetMessageBodyByteCount() const override { return Data->GetByteCount(); }
  void WriteBody(WriteBuffer& writer) const override;
  bool ReadFromInternal() override;
};

// ---- VOTES_NEEDED (19) -------------------------------------------------------------------

class VotesNeededState {
 public:
  int32_t currentVotes = 0;      // votes against the leading player
  int32_t requiredVotes = 0;     // votes that put a player on trial
  int32_t mostVotedPlayer = -1;  // -1 for none
  bool operator==(const VotesNeededState&) const = default;
};
ZIRE_LISTED_FIELDS_OF(VotesNeededState, currentVotes, requiredVotes, mostVotedPlayer)

// Body, 4 bytes: currentVotes byte, requiredVotes byte, mostVotedPlayer short.
class VotesNeededObservation final : public Observation<VotesNeededState> {
 public:
  ObservationType type() const override { return ObservationType::VOTES_NEEDED; }
  int32_t GetMessageBodyByteCount() const override { return 4; }
  void WriteBody(WriteBuffer& writer) const override;
  bool ReadFromInternal() override;
};

// ---- PREVIOUS_GAME (28) ------------------------------------------------------------------

class PreviousGameEntry {
 public:
  int32_t playerPosition = -1;
  std::string gameName;
  std::string accountName;
  int32_t skin = -1;  // travels as ushort: -1 goes out as 65535 and comes back so
  bool won = false;
  Role role = Role::NONE;          // at the end of the game
  Role originalRole = Role::NONE;  // as dealt
  Role modifier = Role::NONE;      // a modifier card or NONE
  bool alive = false;

  // "Entry {position} | {gameName} | Won: {won}| Role: {originalRole} ({role}) |".
  std::string ToString() const;
  bool operator==(const PreviousGameEntry&) const = default;
};
ZIRE_LISTED_FIELDS_OF(PreviousGameEntry, playerPosition, gameName, accountName, skin, won, alive, role, originalRole, modifier)

class PreviousGameData {
 public:
  std::vector<PreviousGameEntry> entries;
  FactionType winningFaction = FactionType::NONE;
  bool operator==(const PreviousGameData&) const = default;
};
ZIRE_LISTED_FIELDS_OF(PreviousGameData, winningFaction, entries)

// Body, 2 + entries: winningFaction byte, count, then per entry playerPosition byte,
// gameName, accountName, skin ushort, won, alive, role, originalRole, modifier. Reading
// appends the entries read.
class PreviousGameDataObservation final : public Observation<PreviousGameData> {
 public:
  ObservationType type() const override { return ObservationType::PREVIOUS_GAME; }
  int32_t GetMessageBodyByteCount() const override;
  void WriteBody(WriteBuffer& writer) const override;
  bool ReadFromInternal() override;
};

// ---- Shared rules ------------------------------------------------------------------------

namespace SharedUtils {

// Tallies the votes per target (votes for -1 or below are ignored) and finds the leader: the
// first seat to reach the highest total; totals of 0 or less never lead. Stores leader, total
// and threshold in `state` and answers true, unless they equal what it holds (then false and
// no change).
bool UpdateVotesNeeded(const std::vector<PlayerVotingState>& votes, int32_t threshold, VotesNeededState& state);

// Players may use the town's props in the lobby and at night.
bool IsInteractionAllowed(const GameInfo& gameInfo);

}  // namespace SharedUtils
