/*
 * Picks the catalogue entries a role tab lists and puts them in order. The small predicates adapt
 * the role classification functions to the Filter signature, so a tab can hold one of them, and
 * Entries applies it to the catalogue. Nothing is kept between calls, and the catalogue itself is
 * not changed.
 */
#include "client/roles/RoleGridRules.h"

#include <algorithm>

#include "client/shell/ClientRoleExtensions.h"
#include "rules/roles/RoleExtensions.h"

namespace RoleGridRules {

bool EveryRole(const RoleInfo&) { return true; }
bool Town(const RoleInfo& info) { return RoleExtensions::IsZeraAligned(info.role); }
bool Coven(const RoleInfo& info) { return RoleExtensions::IsCovenAligned(info.role); }
bool Neutral(const RoleInfo& info) { return RoleExtensions::IsNeutralAligned(info.role); }
bool NeutralWithoutHorsemen(const RoleInfo& info) { return RoleExtensions::IsNeutralAlignedExcludingHorsemen(info.role); }
bool Bucket(const RoleInfo& info) { return RoleExtensions::IsBucket(info.role); }
bool Modifier(const RoleInfo& info) { return RoleExtensions::IsModifierCard(info.role); }

// An empty filter lets everything through, and any sort other than ALPHA returns the catalogue
// order.
std::vector<RoleInfo> Entries(const std::vector<RoleInfo>& catalogue, const Filter& filter, SortType sort,
                              bool bucketsByNumber) {
  std::vector<RoleInfo> entries;
  for (const RoleInfo& info : catalogue)
    if (!filter || filter(info)) entries.push_back(info);
  if (sort != SortType::ALPHA) return entries;
  // Bucket flag and display name are worked out once per entry, not again in each comparison.
  struct Keyed {
    RoleInfo info;
    bool bucket;
    std::string name;
  };
  std::vector<Keyed> keyed;
  keyed.reserve(entries.size());
  for (const RoleInfo& info : entries)
    keyed.push_back({info, RoleExtensions::IsBucket(info.role), ClientRoleExtensions::ToDisplayString(info.role)});
  // The sort is stable, so entries that compare equal keep their catalogue order.
  std::stable_sort(keyed.begin(), keyed.end(), [bucketsByNumber](const Keyed& a, const Keyed& b) {
    if (a.bucket != b.bucket) return !a.bucket;
    // Both entries have the same bucket flag by now, so testing a covers b too.
    if (a.bucket && bucketsByNumber) return static_cast<int>(a.info.role) < static_cast<int>(b.info.role);
    return a.name < b.name;
  });
  entries.clear();
  for (const Keyed& k : keyed) entries.push_back(k.info);
  return entries;
}

}  // namespace RoleGridRules
