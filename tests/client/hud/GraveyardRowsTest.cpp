/*
 * Checks how lists of kill records turn into graveyard rows: deaths in record order, then one
 * divider, then the players who left. Records go into GraveyardRows::Add batch by batch, and a
 * player who already has a row is skipped, so a later batch may repeat the whole list so far. Add
 * also takes the number of seats and a sink for warnings, and returns the indices of the rows it
 * added. The last test covers RealRoleToOffer, which works on a single record.
 */
#include "client/hud/GraveyardRows.h"

#include <gtest/gtest.h>

#include <string>

#include "rules/records/KillReasons.h"

namespace {

struct Warnings {
  std::vector<std::string> lines;
  // The returned function keeps a pointer to this object, so the Warnings must outlive each call
  // made through it.
  std::function<void(const std::string&)> Sink() {
    return [this](const std::string& line) { lines.push_back(line); };
  }
};

KillRecord Death(uint8_t id) {
  KillRecord r;
  r.playerId = id;
  r.killedByReasons = {static_cast<KilledByReason>(3)};
  return r;
}

KillRecord Leaver(uint8_t id) {
  KillRecord r;
  r.playerId = id;
  r.killedByReasons = {KilledByReason::LEAVING_ZERA};
  return r;
}

// "D" for the divider, else the player id of each row.
std::string Layout(const GraveyardRows& rows) {
  std::string out;
  for (const auto& row : rows.Rows()) {
    out += row.isDivider ? std::string("D") : std::to_string(row.record.playerId);
    out += ' ';
  }
  return out;
}

TEST(GraveyardRowsTest, DeadComeFirstThenOneDividerThenLeaversAndRepeatsAreDropped) {
  struct Case {
    const char* name;
    std::vector<std::vector<KillRecord>> batches;  // each a later kill-record list
    std::string expected;
  };
  const Case cases[] = {
      {"empty", {{}}, ""},
      {"deaths in record order", {{Death(4), Death(1)}}, "4 1 "},
      {"A, B, a leaver, then C", {{Death(0), Death(1)}, {Death(0), Death(1), Leaver(2)},
                                  {Death(0), Death(1), Leaver(2), Death(3)}}, "0 1 3 D 2 "},
      {"two leavers share one divider", {{Leaver(5), Leaver(6), Death(7)}}, "7 D 5 6 "},
      {"a record arriving twice gives one row", {{Death(2)}, {Death(2), Leaver(2)}}, "2 "},
  };
  for (const auto& c : cases) {
    Warnings log;
    GraveyardRows rows;
    // In the third case the last batch adds only player 3, who has to go in above the divider: "0
    // 1 D 2" becomes "0 1 3 D 2". In the last case player 2 keeps the death row, and the later
    // leaver record adds neither a row nor a divider.
    for (const auto& batch : c.batches) {
      rows.Add(batch, 15, log.Sink());
    }
    EXPECT_EQ(Layout(rows), c.expected) << c.name;
    EXPECT_TRUE(log.lines.empty()) << c.name;
  }
}

TEST(GraveyardRowsTest, AddedIndicesPointAtTheNewRowsAfterInsertion) {
  Warnings log;
  GraveyardRows rows;
  rows.Add({Leaver(2)}, 15, log.Sink());
  // Player 2 is a repeat. Player 0 goes in at index 0, player 5 at the end at index 3, then player
  // 1 at index 1, which pushes player 5 to 4. The indices must therefore be corrected to 0, 4, 1,
  // in record order.
  const auto added = rows.Add({Leaver(2), Death(0), Leaver(5), Death(1)}, 15, log.Sink());
  ASSERT_EQ(added.size(), 3u);
  EXPECT_EQ(Layout(rows), "0 1 D 2 5 ");
  EXPECT_EQ(rows.Rows()[added[0]].record.playerId, 0);
  EXPECT_EQ(rows.Rows()[added[1]].record.playerId, 5);
  EXPECT_EQ(rows.Rows()[added[2]].record.playerId, 1);
}

TEST(GraveyardRowsTest, RecordNamingNoSeatIsSkippedWithAWarning) {
  Warnings log;
  GraveyardRows rows;
  // With 15 seats the valid ids are 0 to 14, so 15 is the first one refused. NONE is refused too
  // and appears as 255 in the warning.
  rows.Add({Death(KillRecord::NONE), Death(15), Death(3)}, 15, log.Sink());
  EXPECT_EQ(Layout(rows), "3 ");
  ASSERT_EQ(log.lines.size(), 2u);
  EXPECT_NE(log.lines[0].find("player id 255"), std::string::npos) << log.lines[0];
  EXPECT_FALSE(rows.HasPlayer(15));
}

TEST(GraveyardRowsTest, RealRoleOfferedOnlyWhenItDiffers) {
  KillRecord r;
  r.playerRole = static_cast<Role>(1);
  // The record's own role is 1. A hidden role of NONE, HIDDEN or the same 1 leaves nothing to
  // offer; only the differing 2 does.
  const struct {
    Role hidden;
    bool offered;
  } cases[] = {{Role::NONE, false}, {Role::HIDDEN, false}, {static_cast<Role>(1), false}, {static_cast<Role>(2), true}};
  for (const auto& c : cases) {
    r.hiddenPlayerRole = c.hidden;
    EXPECT_EQ(RealRoleToOffer(r).has_value(), c.offered) << static_cast<int>(c.hidden);
  }
}

}  // namespace
