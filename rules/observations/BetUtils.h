#pragma once
// Questions about the ghost bets of the current game. The game simulation keeps the latest
// bet observations by bet number and the local player's seat; it hands them in through
// IGameBetStateSeam (GameBetStateSeam.h) so this layer never reaches up into it.

#include <cstdint>

#include "rules/observations/BetInfo.h"
#include "rules/observations/GameBetStateSeam.h"
#include "rules/observations/ZireObservations.h"

struct BetUtils {
  // True when a death bet or death roll of `betType`, challenged or active, stands between
  // `player` and the local player (either as owner or opponent). Bets are looked at in the
  // order of their numbers; the first that counts answers. False when `myPosition` or
  // `player` is below 0 (no seat).
  static bool HasOpenBetWithPlayer(const BetObservationsByGuid& bets, int32_t myPosition, BetType betType,
                                   int32_t player);
  // The same over the game state installed with SetGameState; false when there is none.
  static bool HasOpenBetWithPlayer(BetType betType, int32_t player);

  // The game simulation installs its state while a game runs and clears it (nullptr) after.
  static void SetGameState(const IGameBetStateSeam* state);
};
