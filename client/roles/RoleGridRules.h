#pragma once
// The rules of the lobby's role grids, without a scene: the tabs and their filters, and the
// catalogue entries a tab lists in which order.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "client/game/GameCatalogs.h"

enum class SortType : int32_t { ALPHA = 0, OTHER = 1 };

namespace RoleGridRules {

using Filter = std::function<bool(const RoleInfo&)>;

struct Tab {
  std::string label;  // a fixed text, or a localisation key (see the panel)
  Filter filter;
};

bool EveryRole(const RoleInfo& info);
bool Town(const RoleInfo& info);
bool Coven(const RoleInfo& info);
bool Neutral(const RoleInfo& info);
bool NeutralWithoutHorsemen(const RoleInfo& info);
bool Bucket(const RoleInfo& info);
bool Modifier(const RoleInfo& info);

// The catalogue entries that pass `filter`, in catalogue order or, with ALPHA, non-buckets
// first, each part by display name; buckets by their number when `bucketsByNumber`.
std::vector<RoleInfo> Entries(const std::vector<RoleInfo>& catalogue, const Filter& filter, SortType sort,
                              bool bucketsByNumber);

}  // namespace RoleGridRules
