/*
 * Keeps the graveyard's rows in order: the dead first, then one divider, then the players who
 * left. Add skips known players and invalid seats, and reports where the new rows ended up.
 */
#include "client/hud/GraveyardRows.h"

#include <algorithm>
#include <string>

#include "rules/records/KillReasons.h"

bool IsSeatInRange(int32_t playerId, int32_t seatCount) { return playerId >= 0 && playerId < seatCount; }

bool GraveyardRows::HasPlayer(int32_t playerId) const {
  return std::any_of(rows_.begin(), rows_.end(), [playerId](const GraveyardRow& row) {
    return !row.isDivider && static_cast<int32_t>(row.record.playerId) == playerId;
  });
}

std::vector<size_t> GraveyardRows::Add(const std::vector<KillRecord>& records, int32_t seatCount,
                                       const std::function<void(const std::string&)>& warn) {
  std::vector<size_t> added;
  for (const KillRecord& record : records) {
    const int32_t playerId = record.playerId;
    // Rows added earlier in the same call count too, so a repeated record adds one row.
    if (HasPlayer(playerId)) {
      continue;
    }
    if (!IsSeatInRange(playerId, seatCount)) {
      warn("Graveyard: kill record for player id " + std::to_string(playerId) +
                        " names no seat; row skipped.");
      continue;
    }
    const bool left = std::find(record.killedByReasons.begin(), record.killedByReasons.end(),
                                KilledByReason::LEAVING_ZERA) != record.killedByReasons.end();
    GraveyardRow row{false, record};
    if (left) {
      // The first leaver brings the divider, whose index is reported along with the row's own.
      if (!dividerAt_) {
        dividerAt_ = rows_.size();
        rows_.push_back(GraveyardRow{true, {}});
        added.push_back(*dividerAt_);
      }
      rows_.push_back(std::move(row));
      added.push_back(rows_.size() - 1);
    } else if (dividerAt_) {
      // The dead come before the divider; the rows after it move down by one.
      const size_t at = *dividerAt_;
      rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(at), std::move(row));
      dividerAt_ = at + 1;
      // Indices already collected must follow the shift. On an empty list a leaver gives {0, 1}; a
      // dead player then goes in at 0, and the result is {1, 2, 0}, with the divider at 1.
      for (size_t& index : added) {
        if (index >= at) {
          ++index;
        }
      }
      added.push_back(at);
    } else {
      rows_.push_back(std::move(row));
      added.push_back(rows_.size() - 1);
    }
  }
  return added;
}

// Offers the hidden role only when it is a real one and differs from the record's playerRole.
std::optional<Role> RealRoleToOffer(const KillRecord& record) {
  const Role hidden = record.hiddenPlayerRole;
  if (hidden == Role::NONE || hidden == Role::HIDDEN || hidden == record.playerRole) {
    return std::nullopt;
  }
  return hidden;
}
