#pragma once
// A seat of the town's benchmarks as the lobby brings it: a player there and connected, with
// a skin of the world tests' small catalog and the one house.

#include <string>

#include "tests/client/world/WorldFixture.h"

namespace bench {

inline void FillLobbySeat(worldtest::WorldScene& scene, int seat) {
  scene.Feed<PlayerCustomizationSelectionsObservation>(ObservationStatus::UPDATED, [&](PlayerCustomizationSelections& d) {
    d.playerPosition = seat;
    d.skinId = seat % 3;
    d.houseId = 1;
  });
  scene.Feed<DiscussionPlayerObservation>(ObservationStatus::UPDATED, [&](DiscussionPlayerState& d) {
    d.position = seat;
    d.valid = d.connected = d.alive = true;
    d.gameName = "Player" + std::to_string(seat + 1);
  });
}

}  // namespace bench
