/*
 * Converts the game-wide records to and from their wire bodies, and keeps the vote tally and the
 * prop rule that work on the same records. ObservationBase drives the conversion: Write puts the
 * type in front, calls WriteBody and adds the footer 0, while ReadAt calls ReadFromInternal and
 * then expects that footer. Each reader must therefore consume exactly the fields its writer
 * emits, in the same order and widths, or the footer check lands on the wrong byte. The body byte
 * counts must change together with the writers, since a frame is promised to be
 * GetTotalByteCount() long.
 */
#include "rules/observations/GameObservations.h"

#include <unordered_map>

#include "foundation/containers/DictionaryExtensions.h"
#include "rules/observations/ObservationBodies.h"
#include "rules/RecordCodec.h"

using observation_bodies::CountedBytesSize;
using observation_bodies::ReadCountedBytes;
using observation_bodies::WriteCountedBytes;

// ---- GAME_INFO ----

void GameInfoObservation::WriteBody(WriteBuffer& writer) const {
  writer.WriteByte(static_cast<uint8_t>(Data->gamePhase));
  writer.WriteByte(static_cast<uint8_t>(Data->playPhase));
  writer.WriteByte(static_cast<uint8_t>(Data->resultsPhase));
  writer.WriteInt(Data->hostPosition);
  writer.WriteFloat(Data->playPhaseTimeRemaining);
}

bool GameInfoObservation::ReadFromInternal() {
  Data->gamePhase = rules_codec::ReadAsSent<GamePhase>(ReadByte(), "gamePhase");
  Data->playPhase = rules_codec::ReadAsSent<PlayPhase>(ReadByte(), "playPhase");
  Data->resultsPhase = rules_codec::ReadAsSent<ResultsPhase>(ReadByte(), "resultsPhase");
  Data->hostPosition = ReadInt();
  Data->playPhaseTimeRemaining = ReadFloat();
  return true;
}

// ---- GAME_MODE ----

int32_t GameModeObservation::GetMessageBodyByteCount() const {
  // The 8 is the two ints; each list adds its count byte even when empty. Two blocked reasons and
  // no public reason give 8 + 3 + 1 = 12.
  return 8 + CountedBytesSize(Data->blockedReasons) + CountedBytesSize(Data->canBePublicReason);
}

void GameModeObservation::WriteBody(WriteBuffer& writer) const {
  writer.WriteInt(static_cast<int32_t>(Data->gameType));
  writer.WriteInt(Data->minPlayers);
  WriteCountedBytes(writer, Data->blockedReasons);
  WriteCountedBytes(writer, Data->canBePublicReason);
}

bool GameModeObservation::ReadFromInternal() {
  Data->gameType = rules_codec::ReadAsSent<GameType>(ReadInt(), "gameType");
  Data->minPlayers = ReadInt();
  // The lambdas below append, so without clearing, a second read into the same record would pile
  // up reasons.
  Data->blockedReasons.clear();
  Data->canBePublicReason.clear();
  ReadCountedBytes(*this, [this](uint8_t r) { Data->blockedReasons.push_back(rules_codec::ReadAsSent<GameStartBlockedReason>(r, "blockedReasons")); });
  ReadCountedBytes(*this, [this](uint8_t r) { Data->canBePublicReason.push_back(rules_codec::ReadAsSent<GameCanBePublicReason>(r, "canBePublicReason")); });
  return true;
}

// ---- LOBBY ----

int32_t LobbyObservation::GetMessageBodyByteCount() const {
  // The 15 is three bools (3), two floats (8) and the icon int (4).
  return 15 + GetStringByteCount(Data->description) + GetStringByteCount(Data->code);
}

void LobbyObservation::WriteBody(WriteBuffer& writer) const {
  writer.WriteBool(Data->isPublic);
  writer.WriteBool(Data->isStarting);
  writer.WriteBool(Data->isShuttingDown);
  // Seconds left are sent rather than an end time, so the two ends need not agree on a clock.
  writer.WriteFloat(Data->startTimer.GetSecondsRemaining());
  writer.WriteFloat(Data->restartTimer.GetSecondsRemaining());
  writer.Write(Data->description);
  writer.WriteInt(Data->icon);
  writer.Write(Data->code);
}

bool LobbyObservation::ReadFromInternal() {
  Data->isPublic = ReadBool();
  Data->isStarting = ReadBool();
  Data->isShuttingDown = ReadBool();
  Data->startTimer.SetSeconds(ReadFloat());
  Data->restartTimer.SetSeconds(ReadFloat());
  Data->description = ReadString();
  Data->icon = ReadInt();
  Data->code = ReadString();
  return true;
}

// ---- LOBBY_INTERACTIONS ----

int32_t LobbyInteractionObservation::GetMessageBodyByteCount() const {
  return 1 + 2 * static_cast<int32_t>(rules_codec::WireCount(Data->states.size()));
}

void LobbyInteractionObservation::WriteBody(WriteBuffer& writer) const {
  // The same cut count limits the size, the count byte and the loop. With 300 states, 255 pairs go
  // out and the body is 1 + 2 * 255 = 511 bytes.
  const size_t count = rules_codec::WireCount(Data->states.size());
  writer.WriteByte(static_cast<uint8_t>(count));
  for (size_t i = 0; i < count; ++i) {
    const auto& [key, value] = Data->states.Entries()[i];
    // Only the low byte of the key travels, so keys must stay within 0 to 255. Keys 3 and 259
    // would both go out as 3, and the reader would refuse the body as a duplicate.
    writer.WriteByte(static_cast<uint8_t>(key));
    writer.WriteByte(static_cast<uint8_t>(value));
  }
}

bool LobbyInteractionObservation::ReadFromInternal() {
  const uint8_t count = ReadByte();
  // A byte counter is enough: count is at most 255, so i reaches it and stops before it could
  // wrap.
  for (uint8_t i = 0; i < count; ++i) {
    // Key and value are read in separate statements because C++ leaves the order of function
    // arguments open; two reads inside the TryAdd call could swap them.
    const int32_t key = ReadByte();
    const int32_t value = ReadByte();
    // Two states for one prop: the writer and this reader disagree on the table.
    if (!Data->states.TryAdd(key, value)) return false;
  }
  return true;
}

// ---- DAY_NIGHT ----

std::string DaytimeState::ToString() const { return ::ToString(daytimeType) + ":" + std::to_string(daynightNumber); }

void DaytimeObservation::WriteBody(WriteBuffer& writer) const {
  writer.WriteByte(static_cast<uint8_t>(Data->daytimeType));
  writer.WriteUShort(Data->daynightNumber);
}

bool DaytimeObservation::ReadFromInternal() {
  Data->daytimeType = rules_codec::ReadAsSent<DaytimeType>(ReadByte(), "daytimeType");
  Data->daynightNumber = ReadUShort();
  return true;
}

// ---- MAP_TRIGGER ----

void MapTriggerObservation::WriteBody(WriteBuffer& writer) const {
  writer.WriteByte(static_cast<uint8_t>(Data->triggerType));
}

bool MapTriggerObservation::ReadFromInternal() {
  Data->triggerType = rules_codec::ReadAsSent<MapTriggerType>(ReadByte(), "triggerType");
  return true;
}

// ---- ROLE_DECK_BUILDER ----

void RoleDeckBuilderObservation::WriteBody(WriteBuffer& writer) const { Data->Write(writer); }

bool RoleDeckBuilderObservation::ReadFromInternal() {
  // The deck parses itself through a reader of its own. AdvanceTo then carries the position
  // reached back to this observation; without it the footer check would read from the start of the
  // deck.
  ReadBuffer reader = CreateReadBuffer();
  Data->Read(reader);
  AdvanceTo(reader);
  return true;
}

// ---- VOTES_NEEDED ----

void VotesNeededObservation::WriteBody(WriteBuffer& writer) const {
  writer.WriteByte(static_cast<uint8_t>(Data->currentVotes));
  writer.WriteByte(static_cast<uint8_t>(Data->requiredVotes));
  // A signed short, unlike the two counts, so that -1 for no leader survives the trip.
  writer.WriteShort(static_cast<int16_t>(Data->mostVotedPlayer));
}

bool VotesNeededObservation::ReadFromInternal() {
  Data->currentVotes = ReadByte();
  Data->requiredVotes = ReadByte();
  Data->mostVotedPlayer = ReadShort();
  return true;
}

// ---- PREVIOUS_GAME ----

std::string PreviousGameEntry::ToString() const {
  return "Entry " + std::to_string(playerPosition) + " | " + gameName + " | Won: " + (won ? "True" : "False") +
         "| Role: " + ::ToString(originalRole) + " (" + ::ToString(role) + ") |";
}

int32_t PreviousGameDataObservation::GetMessageBodyByteCount() const {
  // Starts with the faction byte and the count byte.
  int32_t count = 2;
  const size_t n = rules_codec::WireCount(Data->entries.size());
  for (size_t i = 0; i < n; ++i) {
    const PreviousGameEntry& entry = Data->entries[i];
    // The 8 is position (1), skin (2), won and alive (2) and the three roles (3); the names vary
    // in length.
    count += 8 + GetStringByteCount(entry.gameName) + GetStringByteCount(entry.accountName);
  }
  return count;
}

void PreviousGameDataObservation::WriteBody(WriteBuffer& writer) const {
  writer.WriteByte(static_cast<uint8_t>(Data->winningFaction));
  const size_t n = rules_codec::WireCount(Data->entries.size());
  writer.WriteByte(static_cast<uint8_t>(n));
  for (size_t i = 0; i < n; ++i) {
    const PreviousGameEntry& entry = Data->entries[i];
    writer.WriteByte(static_cast<uint8_t>(entry.playerPosition));
    writer.Write(entry.gameName);
    writer.Write(entry.accountName);
    writer.WriteUShort(static_cast<uint16_t>(entry.skin));
    writer.WriteBool(entry.won);
    writer.WriteBool(entry.alive);
    writer.WriteByte(static_cast<uint8_t>(entry.role));
    writer.WriteByte(static_cast<uint8_t>(entry.originalRole));
    writer.WriteByte(static_cast<uint8_t>(entry.modifier));
  }
}

bool PreviousGameDataObservation::ReadFromInternal() {
  Data->winningFaction = rules_codec::ReadAsSent<FactionType>(ReadByte(), "winningFaction");
  const uint8_t n = ReadByte();
  for (uint8_t i = 0; i < n; ++i) {
    // A fresh entry for each turn, so moving it into the list leaves no emptied strings for the
    // next one.
    PreviousGameEntry entry;
    entry.playerPosition = ReadByte();
    entry.gameName = ReadString();
    entry.accountName = ReadString();
    entry.skin = ReadUShort();
    entry.won = ReadBool();
    entry.alive = ReadBool();
    entry.role = rules_codec::ReadAsSent<Role>(ReadByte(), "role");
    entry.originalRole = rules_codec::ReadAsSent<Role>(ReadByte(), "originalRole");
    entry.modifier = rules_codec::ReadAsSent<Role>(ReadByte(), "modifier");
    Data->entries.push_back(std::move(entry));
  }
  return true;
}

// ---- Shared rules ----

bool SharedUtils::UpdateVotesNeeded(const std::vector<PlayerVotingState>& votes, int32_t threshold,
                                    VotesNeededState& state) {
  // Running totals per target; the leader is tracked during the pass, so the map's own order never
  // matters.
  std::unordered_map<int32_t, int32_t> totals;
  int32_t leader = -1;
  int32_t leaderVotes = 0;
  for (const PlayerVotingState& vote : votes) {
    if (vote.targetPosition < 0) continue;
    const int32_t total = DictionaryExtensions::Increment(totals, vote.targetPosition, vote.voteWeight);
    // Strictly greater, so a tie keeps the earlier leader. Votes of weight 1 for 3, 5, 5, 3 make 3
    // lead with 1, then 5 with 2; the last vote only draws level and 5 stays.
    if (total > leaderVotes) {
      leader = vote.targetPosition;
      leaderVotes = total;
    }
  }
  // With no countable votes the result is leader -1 with 0 votes, which equals a default state, so
  // only a different threshold then reports a change.
  if (leader == state.mostVotedPlayer && leaderVotes == state.currentVotes && threshold == state.requiredVotes) {
    return false;
  }
  state.requiredVotes = threshold;
  state.mostVotedPlayer = leader;
  state.currentVotes = leaderVotes;
  return true;
}

bool SharedUtils::IsInteractionAllowed(const GameInfo& gameInfo) {
  // The play phase counts only during PLAY; a NIGHT value left in the record during another game
  // phase allows nothing.
  return gameInfo.gamePhase == GamePhase::LOBBY ||
         (gameInfo.gamePhase == GamePhase::PLAY && gameInfo.playPhase == PlayPhase::NIGHT);
}
