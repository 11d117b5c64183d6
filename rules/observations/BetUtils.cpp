#include "rules/observations/BetUtils.h"

namespace {
const IGameBetStateSeam* g_state = nullptr;
}

bool BetUtils::HasOpenBetWithPlayer(const BetObservationsByGuid& bets, int32_t myPosition, BetType betType,
                                    int32_t player) {
  // A seat below 0 is nobody: a local player without a seat, or a bet side that names no
  // player, must not match each other.
  if (myPosition < 0 || player < 0) return false;
  for (const auto& [guid, observation] : bets) {
    if (!observation || !observation->Data) continue;
    const BetInfo& bet = *observation->Data;
    const BetType type = bet.betType();
    if (type != betType || (type != BetType::DEATH_BET && type != BetType::DEATH_ROLL)) continue;
    if (bet.status != BetStatus::Challenge && bet.status != BetStatus::Active) continue;
    const bool involvesPlayer = bet.ownerPosition == player || bet.opponentPosition == player;
    const bool involvesMe = bet.ownerPosition == myPosition || bet.opponentPosition == myPosition;
    if (involvesPlayer && involvesMe) return true;
  }
  return false;
}

bool BetUtils::HasOpenBetWithPlayer(BetType betType, int32_t player) {
  return g_state && HasOpenBetWithPlayer(g_state->betObservationsByGuid(), g_state->myPosition(), betType, player);
}

void BetUtils::SetGameState(const IGameBetStateSeam* state) { g_state = state; }
