// The town of the scripted game: every seat's look and avatar in the snapshot, the other
// clients seated in seats of their own, each client's MOVE relayed to the others as an avatar
// update, and the bots wandering the lobby.

#include <cmath>

#include "protocol/game/Messages.h"
#include "rules/observations/PlayerObservations.h"
#include "rules/observations/ZireObservations.h"
#include "rules/records/Customization.h"
#include "testserver/ScriptedGame.h"

namespace testserver {

namespace {

constexpr int32_t kGuidBase = 1000;     // a seat's avatar guid: the base plus the seat
constexpr double kBotStepSeconds = 0.1;  // how often the bots' new places go out
constexpr float kBotSpeed = 15.0f;       // units a second, half a player's run
constexpr float kLobbyRadius = 60.0f;    // the bots wander within this distance of the square

// The seats stand in a ring around the town square.
Location RingSpot(int32_t position) {
  const float angle = static_cast<float>(position) * 6.2831853f / 15.0f;
  return {std::cos(angle) * 40.0f, 2.0f, std::sin(angle) * 40.0f};
}

}  // namespace

void ScriptedGame::PlaceAvatars() {
  avatars_.clear();
  for (const ScriptedSeat& seat : seats_) {
    AvatarSpot spot;
    spot.guid = kGuidBase + seat.position;
    spot.location = spot.target = RingSpot(seat.position);
    avatars_[seat.position] = spot;
  }
  lastBotStepAt_ = Now();
  townRandom_.seed(options_.seed ^ 0x70776e5u);
}

void ScriptedGame::SendTownSnapshot(int32_t viewer) {
  MoveToken token;
  token.token = 1;
  token.speed = 30.0f;
  SendObservation<MoveTokenObservation>(ObservationStatus::STARTED, token);
  for (const ScriptedSeat& seat : seats_) {
    if (!seat.joined) continue;
    SendLook(seat, ObservationStatus::STARTED);
    if (!seat.alive) {
      SendTheDead(seat, viewer);
      continue;
    }
    auto spot = avatars_.find(seat.position);
    if (spot == avatars_.end()) continue;
    AvatarState avatar;
    avatar.playerPosition = seat.position;
    avatar.guid = spot->second.guid;
    avatar.zoneId = -1;
    avatar.location = spot->second.location;
    SendObservation<AvatarObservation>(ObservationStatus::STARTED, avatar);
  }
}

bool ScriptedGame::SeatOtherHuman(const GameSession& session) {
  if (gamePhase_ != GamePhase::LOBBY) {
    logger_.LogWarning("ScriptedGame: " + session.accountName + " came after the lobby; nothing is streamed to it");
    return false;
  }
  ScriptedSeat* seat = SeatAt(session.playerId);
  if (seat == nullptr) {
    ScriptedSeat added;
    added.position = session.playerId;
    seats_.push_back(added);
    seat = &seats_.back();
  }
  // A bot that sat there gives the seat up.
  seat->isBot = false;
  seat->joined = true;
  seat->accountName = seat->gameName = session.accountName;
  if (avatars_.find(seat->position) == avatars_.end()) {
    AvatarSpot spot;
    spot.guid = kGuidBase + seat->position;
    spot.location = spot.target = RingSpot(seat->position);
    avatars_[seat->position] = spot;
  }
  avatars_[seat->position].target = avatars_[seat->position].location;
  avatars_[seat->position].moving = false;
  otherHumans_.push_back(seat->position);
  logger_.Log("ScriptedGame: " + session.accountName + " joins the lobby in seat " + std::to_string(seat->position));
  return true;
}

void ScriptedGame::AnnounceNewcomer(int32_t position, uint64_t newcomerSession) {
  const ScriptedSeat* newcomer = SeatAt(position);
  const auto spot = avatars_.find(position);
  if (newcomer == nullptr || spot == avatars_.end()) return;
  for (int32_t other : HumanSeats()) {
    const GameSession* session = NewestSession(other);
    if (session == nullptr || session->id == newcomerSession) continue;
    snapshotTarget_ = session->id;
    SendDiscussionPlayer(*newcomer, ObservationStatus::UPDATED);
    SendLook(*newcomer, ObservationStatus::UPDATED);
    AvatarState avatar;
    avatar.playerPosition = position;
    avatar.guid = spot->second.guid;
    avatar.location = spot->second.location;
    SendObservation<AvatarObservation>(ObservationStatus::STARTED, avatar);
    snapshotTarget_ = 0;
  }
}

void ScriptedGame::HandleMove(const GameSession& sender, const MoveMessage& move) {
  // A ghost walks its silhouette; the living walk their avatars.
  const ScriptedSeat* seat = SeatAt(sender.playerId);
  const bool ghost = seat != nullptr && !seat->alive;
  auto& spots = ghost ? silhouettes_ : avatars_;
  auto spot = spots.find(sender.playerId);
  if (spot == spots.end()) {
    if (ghost) logger_.LogWarning("ScriptedGame: dropped a MOVE of seat " + std::to_string(sender.playerId) + ": its ghost is not in town");
    return;
  }
  // Only a finite place on the ground counts; a broken one is dropped.
  const Location& l = move.location;
  if (!std::isfinite(l.x) || !std::isfinite(l.y) || !std::isfinite(l.z) || std::fabs(l.x) > 1e5f || std::fabs(l.z) > 1e5f) {
    logger_.LogWarning("ScriptedGame: dropped a MOVE of seat " + std::to_string(sender.playerId) + " to no place on the ground");
    return;
  }
  spot->second.location = spot->second.target = l;
  spot->second.moving = move.moving;
  if (ghost)
    RelaySilhouette(sender.playerId, sender.playerId);
  else
    RelayAvatar(sender.playerId, sender.playerId);
}

void ScriptedGame::RelayAvatar(int32_t position, int32_t exceptSeat) {
  auto spot = avatars_.find(position);
  if (spot == avatars_.end()) return;
  auto observation = std::make_shared<AvatarObservation>();
  AvatarState& avatar = *observation->Data;
  avatar.playerPosition = position;
  avatar.guid = spot->second.guid;
  avatar.zoneId = -1;
  avatar.location = spot->second.location;
  avatar.moving = spot->second.moving;
  observation->observationStatus = ObservationStatus::UPDATED;
  ObservationMessage message(ObservationStatus::UPDATED, observation);
  SendSequencedToAllBut(message, exceptSeat);
}

void ScriptedGame::WalkBots(double now) {
  // The living bots wander the lobby, the dead ones' silhouettes the town while the game runs.
  const bool lobby = gamePhase_ == GamePhase::LOBBY;
  if ((!lobby && gamePhase_ != GamePhase::PLAY) || now - lastBotStepAt_ < kBotStepSeconds) return;
  const float dt = static_cast<float>(now - lastBotStepAt_);
  lastBotStepAt_ = now;
  for (const ScriptedSeat& seat : seats_) {
    if (!seat.isBot || !seat.joined || seat.alive != lobby) continue;
    auto& spots = lobby ? avatars_ : silhouettes_;
    auto found = spots.find(seat.position);
    if (found == spots.end() || !Wander(found->second, dt)) continue;
    if (lobby)
      RelayAvatar(seat.position, -1);
    else
      RelaySilhouette(seat.position, -1);
  }
}

bool ScriptedGame::Wander(AvatarSpot& spot, float dt) {
  std::uniform_real_distribution<float> around(-kLobbyRadius, kLobbyRadius);
  const float dx = spot.target.x - spot.location.x, dz = spot.target.z - spot.location.z;
  const float distance = std::sqrt(dx * dx + dz * dz);
  const float step = kBotSpeed * std::min(dt, 1.0f);
  if (distance > step) {
    spot.location = {spot.location.x + dx / distance * step, 2.0f, spot.location.z + dz / distance * step};
    spot.moving = true;
    return true;
  }
  spot.location = spot.target;
  // A standing bot picks its next place now and then.
  const bool wasMoving = spot.moving;
  spot.moving = false;
  if (std::uniform_int_distribution<int>(0, 9)(townRandom_) == 0) spot.target = {around(townRandom_), 2.0f, around(townRandom_)};
  return wasMoving;
}

}  // namespace testserver
