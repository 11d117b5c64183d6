/*
 * Keeps three tallies over a deck, by role or bucket value, by faction and by limit group, and
 * answers the lookups made on them. Resolved roles and unresolved buckets land in the same maps,
 * so one lookup sees both. Counts pile up across calls, so Clear must run before another deck is
 * walked.
 */
#include "rules/decks/RoleDeckStats.h"

#include <algorithm>

#include "foundation/containers/DictionaryExtensions.h"

void RoleDeckStats::Clear() {
  roleCounts.clear();
  factionCounts.clear();
  subAlignmentCounts.clear();
}

void RoleDeckStats::AddResolvedRole(const RoleData& roleData) {
  DictionaryExtensions::Increment(roleCounts, roleData.role, 1);
  DictionaryExtensions::Increment(factionCounts, roleData.factionType, 1);
  // The group depends on faction and sub-alignment together. A role without one is skipped here,
  // as in CountBucket, so these methods never raise NONE and GetRoleStats reads 0 for it.
  const SubalignmentLimitType group =
      SubalignmentLimit::GetSubalignmentLimitType(roleData.factionType, roleData.subAlignment);
  if (group != SubalignmentLimitType::NONE) DictionaryExtensions::Increment(subAlignmentCounts, group, 1);
}

// An amount of 1 adds and -1 takes back, over the same keys. A Coven bucket with sub-alignment ANY
// moves its own count and Coven's faction count, but no group count.
void RoleDeckStats::CountBucket(const RoleBucket& roleBucket, int32_t amount) {
  DictionaryExtensions::Increment(roleCounts, roleBucket.role, amount);
  // The two alignments share their numbers with the factions of the same name.
  if (roleBucket.roleAlignment == RoleAlignment::ZERA || roleBucket.roleAlignment == RoleAlignment::COVEN) {
    DictionaryExtensions::Increment(factionCounts, static_cast<FactionType>(roleBucket.roleAlignment), amount);
  }
  if (roleBucket.subAlignment != SubAlignment::NONE && roleBucket.subAlignment != SubAlignment::ANY &&
      roleBucket.subalignmentLimitType != SubalignmentLimitType::NONE) {
    DictionaryExtensions::Increment(subAlignmentCounts, roleBucket.subalignmentLimitType, amount);
  }
}

void RoleDeckStats::AddRoleBucket(const RoleBucket& roleBucket) { CountBucket(roleBucket, 1); }

// The keys are worked out again from the bucket's fields, so the bucket must be unchanged since
// AddRoleBucket.
void RoleDeckStats::RemoveBucket(const RoleBucket& roleBucket) { CountBucket(roleBucket, -1); }

void RoleDeckStats::AddModiferCard(Role) {}

int32_t RoleDeckStats::GetRoleCount(Role role) const { return DictionaryExtensions::GetValue(roleCounts, role, 0); }

int32_t RoleDeckStats::GetFactionCount(FactionType faction) const {
  return DictionaryExtensions::GetValue(factionCounts, faction, 0);
}

int32_t RoleDeckStats::GetSubAlignmentCount(SubalignmentLimitType limitType) const {
  return DictionaryExtensions::GetValue(subAlignmentCounts, limitType, 0);
}

void RoleDeckStats::GetRoleStats(const RoleData& roleData, int32_t& roleCount, int32_t& factionCount,
                                 int32_t& subAlignementCount) const {
  roleCount = GetRoleCount(roleData.role);
  factionCount = GetFactionCount(roleData.factionType);
  subAlignementCount =
      GetSubAlignmentCount(SubalignmentLimit::GetSubalignmentLimitType(roleData.factionType, roleData.subAlignment));
}

int32_t RoleDeckStats::TallyOpposingFactionCount() const {
  int32_t tally = 0;
  // A faction adds at most 1 however many entries it has: three Zire entries and one Coven entry
  // tally 2.
  for (FactionType faction : OpposingFactions) tally += GetFactionCount(faction) > 0 ? 1 : 0;
  return tally;
}

bool RoleDeckStats::IsOpposingFaction(FactionType faction) {
  return std::find(OpposingFactions.begin(), OpposingFactions.end(), faction) != OpposingFactions.end();
}
