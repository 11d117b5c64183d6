#pragma once
// The ghost bets of the current game as the rules layer sees them. The game simulation keeps
// the latest bet observations by bet number and the local player's seat; it implements this
// seam and installs it (BetUtils::SetGameState), so this layer never reaches up into it.

#include <cstdint>
#include <map>
#include <memory>

#include "rules/observations/ZireObservations.h"

using BetObservationsByGuid = std::map<int32_t, std::shared_ptr<BetInfoObservation>>;

class IGameBetStateSeam {
 public:
  virtual ~IGameBetStateSeam() = default;
  virtual const BetObservationsByGuid& betObservationsByGuid() const = 0;
  // Below 0 while the local player has no seat.
  virtual int32_t myPosition() const = 0;
};
