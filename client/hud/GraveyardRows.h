#pragma once
// The graveyard's rows in the order the list shows them, kept as kill records arrive: one row
// per dead player, in the order of their records, and the players who left the town after a
// single divider row below the dead. Rows are never removed or reordered, and a later record
// of a player already listed changes nothing. The panel (HudGraveyardPanel) mirrors these rows.

#include <cstdint>
#include <functional>
#include <string>
#include <optional>
#include <vector>

#include "rules/records/DeathRecords.h"

struct GraveyardRow {
  bool isDivider = false;
  KillRecord record;  // unused on the divider
};

class GraveyardRows {
 public:
  // Takes every record not yet listed, in list order. A record whose player id names no seat
  // below `seatCount` is skipped with a warning: it may be listed once a valid one comes.
  // The indices of the rows added, in the order they were made.
  std::vector<size_t> Add(const std::vector<KillRecord>& records, int32_t seatCount,
                          const std::function<void(const std::string&)>& warn);

  const std::vector<GraveyardRow>& Rows() const { return rows_; }
  bool HasDivider() const { return dividerAt_.has_value(); }
  bool Empty() const { return rows_.empty(); }
  bool HasPlayer(int32_t playerId) const;

 private:
  std::vector<GraveyardRow> rows_;
  std::optional<size_t> dividerAt_;
};

// The true role a row offers on hover: none when the hidden role is NONE, HIDDEN or the role
// shown.
std::optional<Role> RealRoleToOffer(const KillRecord& record);

// Whether the seat a kill record names is one of the game's, so it may index the seat list.
bool IsSeatInRange(int32_t playerId, int32_t seatCount);
