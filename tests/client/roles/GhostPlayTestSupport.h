#pragma once
// What the ghost-play tests share: a tap on the opponent or guess row of a seat, and the frames
// until its sticky button takes taps again.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "client/roles/GhostPlayCreateBetUI.h"

namespace ghostplaytest {

template <typename Fixture>
void TapRow(Fixture& fixture, const std::vector<DeathGuessListItem*>& rows, int32_t seat) {
  for (DeathGuessListItem* row : rows)
    if (row->characterPosition == seat) {
      row->choiceButton->ForceButtonClick();
      fixture.RunFor(0.3);
      return;
    }
  ADD_FAILURE() << "no row for seat " << seat;
}

}  // namespace ghostplaytest
