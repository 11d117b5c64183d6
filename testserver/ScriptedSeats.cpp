// The seats of the scripted game's clients: who hears what. The public stream goes to every
// seated client, what only one seat may know (its identity, its card, its lists and the
// answers to its picks) to that seat's client alone.

#include <algorithm>

#include "rules/observations/PlayerObservations.h"
#include "testserver/ScriptedGame.h"

namespace testserver {

std::vector<int32_t> ScriptedGame::HumanSeats() const {
  std::vector<int32_t> seats;
  if (humanSeat_ >= 0) seats.push_back(humanSeat_);
  seats.insert(seats.end(), otherHumans_.begin(), otherHumans_.end());
  return seats;
}

bool ScriptedGame::IsHumanSeat(int32_t position) const {
  return position >= 0 && (position == humanSeat_ || std::find(otherHumans_.begin(), otherHumans_.end(), position) != otherHumans_.end());
}

const GameSession* ScriptedGame::NewestSession(int32_t position) const {
  const auto& sessions = server_.Sessions();
  for (auto it = sessions.rbegin(); it != sessions.rend(); ++it)
    if (it->connected && it->playerId == position) return it->ready ? &*it : nullptr;
  return nullptr;
}

bool ScriptedGame::Send(GameMessage& message) {
  if (snapshotTarget_ != 0) return server_.SendTo(snapshotTarget_, message);
  if (audienceSeat_ >= 0) {
    const GameSession* session = NewestSession(audienceSeat_);
    return session != nullptr && server_.SendTo(session->id, message);
  }
  // A connection of an account that holds no seat of this game hears nothing of it.
  bool sent = false;
  for (int32_t position : HumanSeats())
    if (const GameSession* session = NewestSession(position)) sent = server_.SendTo(session->id, message) || sent;
  return sent;
}

void ScriptedGame::SendSequencedToAllBut(GameMessage& message, int32_t exceptSeat) {
  for (int32_t position : HumanSeats())
    if (const GameSession* session = NewestSession(position); session != nullptr && position != exceptSeat)
      server_.SendTo(session->id, message, platform::net::DeliveryMethod::Sequenced);
}

void ScriptedGame::ToSeat(int32_t position, const std::function<void()>& send) {
  const int32_t saved = audienceSeat_;
  audienceSeat_ = position;
  send();
  audienceSeat_ = saved;
}

void ScriptedGame::ToEachHuman(const std::function<void(const ScriptedSeat&)>& send) {
  for (int32_t position : HumanSeats())
    if (const ScriptedSeat* seat = SeatAt(position)) ToSeat(position, [&] { send(*seat); });
}

Capability ScriptedGame::CapabilityOf(int32_t position) const {
  int32_t bits = static_cast<int32_t>(Capability::MOVE);
  // Only the host starts the game.
  if (position == humanSeat_) bits |= static_cast<int32_t>(Capability::START);
  // While the town judges, every living seat but the defendant's may cast a judgment.
  const ScriptedSeat* seat = SeatAt(position);
  if (trialPhase_ == TrialPhase::VOTING && seat != nullptr && seat->alive && position != defendant_)
    bits |= static_cast<int32_t>(Capability::TRIAL);
  return static_cast<Capability>(bits);
}

void ScriptedGame::SendCapabilities() {
  ToEachHuman([this](const ScriptedSeat& seat) {
    CapabilitiesMessage capabilities(CapabilityOf(seat.position));
    Send(capabilities);
  });
}

void ScriptedGame::SendDeadCard(const ScriptedSeat& seat) {
  if (!IsHumanSeat(seat.position)) return;
  RoleCardData card;
  card.roleId = static_cast<int32_t>(seat.role);
  card.deadStatus = DEAD_STATUS::DEAD;
  ToSeat(seat.position, [&] { SendObservation<RoleCardObservation>(ObservationStatus::UPDATED, card); });
}

const std::vector<int32_t>& ScriptedGame::NightPicksOf(int32_t position) const {
  static const std::vector<int32_t> kNone;
  const auto found = nightPicks_.find(position);
  return found == nightPicks_.end() ? kNone : found->second;
}

ChatAvailableStagesObservation& ScriptedGame::ChatStagesOf(int32_t position) { return chatStages_[position]; }

const ActiveChatStagesInfo& ScriptedGame::HumanChatStages() const {
  static const ChatAvailableStagesObservation kStandard;
  const auto found = chatStages_.find(humanSeat_);
  return *(found == chatStages_.end() ? kStandard : found->second).Data;
}

}  // namespace testserver
