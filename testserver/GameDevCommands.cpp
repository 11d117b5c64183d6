/*
 * Handles requests that only developer accounts may make: it gates each one by the account's user
 * level, then kills a seat, ends a phase or deals a chosen role in the scripted game. Handle is
 * the single entry; it passes command text to Act and role requests either straight to DealRole or
 * into a per-seat map. That map is emptied by the phase subscription when the role reveal begins,
 * so a request made early and one made late end in the same DealRole. All other state belongs to
 * the game and is changed in place.
 */
#include "testserver/GameDevCommands.h"

#include <charconv>
#include <string_view>

#include "protocol/game/Messages.h"
#include "rules/roles/RoleExtensions.h"
#include "testserver/ScriptedGame.h"

namespace testserver {

// An account that is not listed falls back to the common level; a listed one keeps its own even
// when that is lower.
int32_t GameTestServerOptions::UserLevelOf(const std::string& accountName) const {
  const auto it = accountUserLevels.find(accountName);
  return it != accountUserLevels.end() ? it->second : userLevel;
}

namespace {

// Accepts a decimal integer only when it fills the whole word: "12" gives 12, while "", "12x", "
// 12" and a value too large for int give nothing. The check against the end is what rejects
// trailing text, since from_chars stops there without an error.
std::optional<int> Number(std::string_view word) {
  int value = 0;
  const char* end = word.data() + word.size();
  const auto [at, error] = std::from_chars(word.data(), end, value);
  if (word.empty() || error != std::errc() || at != end) return std::nullopt;
  return value;
}

// The reveal itself already counts as dealt, so a request made during it acts at once instead of
// waiting for a phase change that has passed.
bool RolesDealt(GamePhase phase) { return phase == GamePhase::ROLE_REVEAL || phase == GamePhase::PLAY; }

}  // namespace

GameDevCommands::GameDevCommands(ScriptedGame& game) : game_(game) {
  // The callback captures this, so the object must stay at its address for as long as the
  // subscription lives.
  phaseWatch_ = game_.OnPhaseChanged.Subscribe([this](GamePhase phase, PlayPhase) {
    if (phase == GamePhase::ROLE_REVEAL) DealRequestedRoles();
  });
}

// The return value tells only whether the level was high enough. A taken request gives true even
// when its command is unknown or its role cannot be dealt.
bool GameDevCommands::Handle(const ReceivedGameMessage& received, const GameSession& sender) {
  const std::string kind(MessageTypeName(received.type));
  if (game_.server_.UserLevelOf(sender.accountName) < ScriptedGame::kDeveloperUserLevel) {
    ++game_.developerRequestsRefused_;
    game_.logger_.LogWarning("ScriptedGame: refused " + kind + " from " + sender.accountName +
                             ": the account has no developer level");
    return false;
  }
  ++game_.developerRequestsTaken_;
  game_.logger_.Log("ScriptedGame: took " + kind + " from " + sender.accountName);
  if (received.type == MessageType::DEV_COMMAND) {
    // The casts here are unchecked, so the type recorded with a message must match its real class.
    Act(std::string(static_cast<const DevCommandMessage&>(*received.message).command.Get()), sender);
  } else if (received.type == MessageType::ROLE_REQUEST) {
    const Role role = static_cast<const RoleRequestMessage&>(*received.message).role;
    if (RolesDealt(game_.gamePhase_)) {
      DealRole(sender.playerId, role);
    } else {
      // A second request from the same seat before the deal overwrites the first, so the last one
      // wins.
      requestedRoles_[sender.playerId] = role;
      game_.logger_.Log("ScriptedGame: " + sender.accountName + " gets " + ToString(role) + " when the roles are dealt");
    }
  }
  return true;
}

void GameDevCommands::Act(const std::string& command, const GameSession& sender) {
  const size_t blank = command.find(' ');
  const std::string word = command.substr(0, blank);
  // Without a blank, blank + 1 would wrap to 0 and hand the whole command back as its own
  // argument, hence the separate case.
  const std::string rest = blank == std::string::npos ? "" : command.substr(blank + 1);
  if (word == "kill") {
    const std::optional<int> number = Number(rest);
    // Players count from 1 and seats from 0, so "kill 3" looks up seat 2.
    ScriptedSeat* seat = number ? game_.SeatAt(*number - 1) : nullptr;
    if (seat == nullptr || !seat->alive || game_.gamePhase_ != GamePhase::PLAY) {
      game_.logger_.LogWarning("ScriptedGame: kill needs the number of a living player during the game, not \"" + rest +
                               "\"");
      return;
    }
    const KillRecord record = game_.Kill(*seat, KilledByReason::COVEN_ATTACKED, game_.day_, true);
    KillRecordMessage kill(record);
    game_.Send(kill);
    game_.SendDiscussionPlayer(*seat, ObservationStatus::UPDATED);
    game_.ShowDeath(*seat, KillType::DEFAULT);
    game_.SendDeadCard(*seat);
    game_.logger_.Log("ScriptedGame: " + sender.accountName + " killed player " + rest);
    return;
  }
  if (word == "skip") {
    if (game_.gamePhase_ != GamePhase::PLAY) {
      game_.logger_.LogWarning("ScriptedGame: skip needs a play phase");
      return;
    }
    // Only the step's deadline moves; the phase is not changed here.
    game_.stepEndsAt_ = game_.Now();
    game_.logger_.Log("ScriptedGame: " + sender.accountName + " ended " + ToString(game_.playPhase_));
    return;
  }
  game_.logger_.Log("ScriptedGame: the developer command \"" + word + "\" does nothing here");
}

void GameDevCommands::DealRequestedRoles() {
  for (const auto& [seat, role] : requestedRoles_) DealRole(seat, role);
  // Emptied after dealing, so a later reveal does not deal the same requests again.
  requestedRoles_.clear();
}

void GameDevCommands::DealRole(int32_t position, Role role) {
  ScriptedSeat* seat = game_.SeatAt(position);
  if (seat == nullptr || role == Role::NONE || RoleExtensions::IsModifierCard(role)) {
    game_.logger_.LogWarning("ScriptedGame: no role " + ToString(role) + " for seat " + std::to_string(position));
    return;
  }
  // Role and faction are set together so that the two agree. A seat that is not human gets both
  // but no messages.
  seat->role = role;
  seat->faction = RoleExtensions::GetFaction(role);
  if (!game_.IsHumanSeat(position)) return;
  game_.ToSeat(position, [&] {
    game_.SendIdentity(*seat);
    RoleCardData card;
    card.roleId = static_cast<int32_t>(role);
    game_.SendObservation<RoleCardObservation>(ObservationStatus::UPDATED, card);
  });
  game_.logger_.Log("ScriptedGame: dealt " + ToString(role) + " to seat " + std::to_string(position));
}

}  // namespace testserver
