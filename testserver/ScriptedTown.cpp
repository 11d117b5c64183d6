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

void ScriptedGame::SendTownSnapshot() {
  MoveToken token;
  token.token = 1;
  token.speed = 30.0f;
  SendObservation<MoveTokenObservation>(ObservationStatus::STARTED, token);
  for (const ScriptedSeat& seat : seats_) {
    if (!seat.joined) continue;
    PlayerCustomizationSelections look;
    look.playerPosition = seat.position;
    look.skinId = seat.position % 8;
    look.petId = seat.position % 3 == 0 ? 1 : 0;
    SendObservation<PlayerCustomizationSelectionsObservation>(ObservationStatus::STARTED, look);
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

void ScriptedGame::SeatOtherHuman(const GameSession& session) {
  if (gamePhase_ != GamePhase::LOBBY) {
    logger_.LogWarning("ScriptedGame: " + session.accountName + " came after the lobby; nothing is streamed to it");
    return;
  }
  ScriptedSeat* seat = SeatAt(session.playerId);
  if (seat == nullptr) {
    ScriptedSeat added;
    added.position = session.playerId;
    seats_.push_back(added);
    seat = &seats_.back();
  }
  const bool isNew = seat->isBot || seat->accountName != session.accountName;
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
  if (std::find(otherHumans_.begin(), otherHumans_.end(), seat->position) == otherHumans_.end())
    otherHumans_.push_back(seat->position);
  logger_.Log("ScriptedGame: " + session.accountName + " joins the lobby in seat " + std::to_string(seat->position));

  // Its own snapshot: the lobby as it stands, seen from its seat.
  snapshotTarget_ = session.id;
  CapabilitiesMessage capabilities(Capability::MOVE);
  Send(capabilities);
  OwnInfo own;
  own.myPosition = seat->position;
  SendObservation<OwnInfoObservation>(ObservationStatus::STARTED, own);
  for (const ScriptedSeat& s : seats_)
    if (s.joined) SendDiscussionPlayer(s, ObservationStatus::STARTED);
  SendObservation<GameModeObservation>(ObservationStatus::STARTED, CurrentGameMode());
  SendObservation<LobbyObservation>(ObservationStatus::STARTED, CurrentLobby());
  SendTownSnapshot();
  GameInfo info;
  info.gamePhase = GamePhase::LOBBY;
  info.hostPosition = humanSeat_;
  SendObservation<GameInfoObservation>(ObservationStatus::STARTED, info);
  snapshotTarget_ = 0;

  // The others see the newcomer sit down in its place.
  if (!isNew) return;
  const ScriptedSeat newcomer = *seat;
  const AvatarSpot spot = avatars_[newcomer.position];
  for (const GameSession& other : server_.Sessions()) {
    if (!other.connected || !other.ready || other.id == session.id) continue;
    snapshotTarget_ = other.id;
    SendDiscussionPlayer(newcomer, ObservationStatus::UPDATED);
    PlayerCustomizationSelections look;
    look.playerPosition = newcomer.position;
    look.skinId = newcomer.position % 8;
    SendObservation<PlayerCustomizationSelectionsObservation>(ObservationStatus::UPDATED, look);
    AvatarState avatar;
    avatar.playerPosition = newcomer.position;
    avatar.guid = spot.guid;
    avatar.location = spot.location;
    SendObservation<AvatarObservation>(ObservationStatus::STARTED, avatar);
    snapshotTarget_ = 0;
  }
}

void ScriptedGame::HandleMove(const GameSession& sender, const MoveMessage& move) {
  auto spot = avatars_.find(sender.playerId);
  if (spot == avatars_.end()) return;
  // Only a finite place on the ground counts; a broken one is dropped.
  const Location& l = move.location;
  if (!std::isfinite(l.x) || !std::isfinite(l.y) || !std::isfinite(l.z) || std::fabs(l.x) > 1e5f || std::fabs(l.z) > 1e5f) {
    logger_.LogWarning("ScriptedGame: dropped a MOVE of seat " + std::to_string(sender.playerId) + " to no place on the ground");
    return;
  }
  spot->second.location = spot->second.target = l;
  spot->second.moving = move.moving;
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
  for (const GameSession& session : server_.Sessions())
    if (session.connected && session.ready && session.playerId != exceptSeat)
      server_.SendTo(session.id, message, platform::net::DeliveryMethod::Sequenced);
}

void ScriptedGame::WalkBots(double now) {
  if (gamePhase_ != GamePhase::LOBBY || now - lastBotStepAt_ < kBotStepSeconds) return;
  const float dt = static_cast<float>(now - lastBotStepAt_);
  lastBotStepAt_ = now;
  std::uniform_real_distribution<float> around(-kLobbyRadius, kLobbyRadius);
  for (const ScriptedSeat& seat : seats_) {
    if (!seat.isBot || !seat.joined) continue;
    auto found = avatars_.find(seat.position);
    if (found == avatars_.end()) continue;
    AvatarSpot& spot = found->second;
    const float dx = spot.target.x - spot.location.x, dz = spot.target.z - spot.location.z;
    const float distance = std::sqrt(dx * dx + dz * dz);
    const float step = kBotSpeed * std::min(dt, 1.0f);
    if (distance <= step) {
      spot.location = spot.target;
      // A standing bot picks its next place now and then.
      const bool wasMoving = spot.moving;
      spot.moving = false;
      if (std::uniform_int_distribution<int>(0, 9)(townRandom_) == 0) spot.target = {around(townRandom_), 2.0f, around(townRandom_)};
      if (!wasMoving) continue;
    } else {
      spot.location = {spot.location.x + dx / distance * step, 2.0f, spot.location.z + dz / distance * step};
      spot.moving = true;
    }
    RelayAvatar(seat.position, -1);
  }
}

}  // namespace testserver
