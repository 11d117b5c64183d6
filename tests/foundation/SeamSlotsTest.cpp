// A seam slot answers while it lives, with what its question says now; one pair of names is
// listed once however many holders share it, and only while one of them answers "stand-in".

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "foundation/extensions/SeamSlots.h"

namespace {

using SeamSlots::Slot;
using SeamSlots::StandInInUse;

std::vector<StandInInUse> Of(std::initializer_list<StandInInUse> pairs) { return pairs; }

TEST(SeamSlots, ListsTheLiveSlotsOnTheirStandInSortedAndOnce) {
  const auto before = SeamSlots::StandInsInUse();
  bool installed = false;
  {
    const Slot holderB{"IZSeamB", "StandInB", [&] { return !installed; }};
    const Slot holderA{"IZSeamA", "StandInA"};
    const Slot sameAsA{"IZSeamA", "StandInA"};
    auto later = std::make_unique<Slot>("IZSeamC", "StandInC", [] { return false; });

    std::vector<StandInInUse> now = SeamSlots::StandInsInUse();
    std::erase_if(now, [&](const StandInInUse& u) { return std::find(before.begin(), before.end(), u) != before.end(); });
    EXPECT_EQ(now, Of({{"IZSeamA", "StandInA"}, {"IZSeamB", "StandInB"}}));

    installed = true;
    later.reset();
    now = SeamSlots::StandInsInUse();
    std::erase_if(now, [&](const StandInInUse& u) { return std::find(before.begin(), before.end(), u) != before.end(); });
    EXPECT_EQ(now, Of({{"IZSeamA", "StandInA"}}));
  }
  EXPECT_EQ(SeamSlots::StandInsInUse(), before);
}

}  // namespace
