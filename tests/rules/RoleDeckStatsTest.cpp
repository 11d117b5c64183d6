// Running counts over a deck: what a resolved role and a bucket add, and the opposing-faction
// tally.

#include "rules/decks/RoleDeckStats.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using LT = SubalignmentLimitType;

// Both helpers hand out references to records in SharedRoleData, so the counters are fed the
// catalogue's own data. A change to a role's faction or group there shows up as a failure here.
const RoleBucket& Bucket(Role role) { return SharedRoleData::GetRoleBucket(role); }
const RoleData& Data(Role role) { return SharedRoleData::GetRoleData(role); }

// Expected maps after one AddRoleBucket. They are compared whole, so an empty map means that no
// entry may appear at all, not even one with a count of zero.
struct BucketCase {
  Role bucket;
  std::map<FactionType, int32_t> factions;
  std::map<LT, int32_t> groups;
};

TEST(RoleDeckStats, BucketsCountUnderTheirFactionAndGroupAndRemoveBucketTakesItBack) {
  const std::vector<BucketCase> cases = {
      {Role::NEUTRAL_KILLING, {}, {}},
      {Role::RANDOM_NEUTRAL, {}, {}},
      {Role::ANY, {}, {}},
      {Role::COVEN_KILLING, {{FactionType::COVEN, 1}}, {{LT::COVEN_KILLING, 1}}},
      {Role::RANDOM_COVEN, {{FactionType::COVEN, 1}}, {}},  // sub-alignment ANY: no group
      {Role::RANDOM_ZERA, {{FactionType::ZERA, 1}}, {}},
      {Role::ZERA_INVESTIGATIVE, {{FactionType::ZERA, 1}}, {}},  // no limit group
      {Role::ZERA_POWER, {{FactionType::ZERA, 1}}, {{LT::ZERA_POWER, 1}}},
      {Role::NEUTRAL_APOCALYPSE, {}, {{LT::APOCALYPSE, 1}}},  // Neutral: no faction of its own
  };
  // Each case gets a new RoleDeckStats, since a count left by an earlier bucket would break the
  // whole-map comparisons.
  for (const BucketCase& c : cases) {
    RoleDeckStats stats;
    stats.AddRoleBucket(Bucket(c.bucket));
    // The bucket is counted under its own Role value, in the same map that holds resolved roles.
    EXPECT_EQ(stats.roleCounts, (std::map<Role, int32_t>{{c.bucket, 1}})) << ToString(c.bucket);
    EXPECT_EQ(stats.factionCounts, c.factions) << ToString(c.bucket);
    EXPECT_EQ(stats.subAlignmentCounts, c.groups) << ToString(c.bucket);

    // The count goes 1, 2, then back through 1 to 0. The loops check values rather than emptiness,
    // so entries may stay behind at zero; for a bucket without a faction or group the loop simply
    // has nothing to visit.
    stats.AddRoleBucket(Bucket(c.bucket));
    stats.RemoveBucket(Bucket(c.bucket));
    stats.RemoveBucket(Bucket(c.bucket));
    for (const auto& [role, count] : stats.roleCounts) EXPECT_EQ(count, 0) << ToString(c.bucket);
    for (const auto& [faction, count] : stats.factionCounts) EXPECT_EQ(count, 0) << ToString(c.bucket);
    for (const auto& [group, count] : stats.subAlignmentCounts) EXPECT_EQ(count, 0) << ToString(c.bucket);
  }
}

TEST(RoleDeckStats, ResolvedRolesCountUnderRoleFactionAndGroup) {
  RoleDeckStats stats;
  stats.AddResolvedRole(Data(Role::VAMPIRE));
  EXPECT_EQ(stats.roleCounts, (std::map<Role, int32_t>{{Role::VAMPIRE, 1}}));
  EXPECT_EQ(stats.factionCounts, (std::map<FactionType, int32_t>{{FactionType::VAMPIRE, 1}}));
  // A role without a limit group must leave this map empty rather than add an entry under NONE.
  EXPECT_TRUE(stats.subAlignmentCounts.empty());

  stats.AddResolvedRole(Data(Role::WITCH));
  stats.AddResolvedRole(Data(Role::HEXMASTER));
  stats.AddRoleBucket(Bucket(Role::COVEN_POWER));
  stats.AddModiferCard(Role::VIP);  // not counted
  // Starting at -1 shows that GetRoleStats writes all three outputs, as no expected count is
  // negative.
  int32_t roleCount = -1, factionCount = -1, groupCount = -1;
  stats.GetRoleStats(Data(Role::WITCH), roleCount, factionCount, groupCount);
  EXPECT_EQ(roleCount, 1);
  // Witch, Hexmaster and the COVEN_POWER bucket make 3 for both faction and group, while the role
  // count takes Witch alone. The Vampire added earlier belongs to another faction.
  EXPECT_EQ(factionCount, 3);
  EXPECT_EQ(groupCount, 3);
  EXPECT_EQ(stats.GetRoleCount(Role::VIP), 0);

  // A role without a limit group reads the NONE group's count, which nothing fills.
  stats.GetRoleStats(Data(Role::SHERIFF), roleCount, factionCount, groupCount);
  // The outputs still held 1, 3 and 3 from the previous call, so they must be overwritten with
  // zero and not left alone when nothing is found.
  EXPECT_EQ(roleCount, 0);
  EXPECT_EQ(factionCount, 0);
  EXPECT_EQ(groupCount, 0);

  // Clear has to drop the entries themselves; counts merely set to zero would fail here.
  stats.Clear();
  EXPECT_TRUE(stats.roleCounts.empty() && stats.factionCounts.empty() && stats.subAlignmentCounts.empty());
}

TEST(RoleDeckStats, OpposingFactionTally) {
  // Array equality goes position by position, so reordering the list fails as surely as changing a
  // member.
  EXPECT_EQ(RoleDeckStats::OpposingFactions,
            (std::array<FactionType, 9>{FactionType::ZERA, FactionType::COVEN, FactionType::ARSONIST,
                                        FactionType::SHROUD, FactionType::SERIALKILLER, FactionType::WEREWOLF,
                                        FactionType::APOCALYPSE, FactionType::VAMPIRE, FactionType::CURSED_SOUL}));
  RoleDeckStats stats;
  EXPECT_EQ(stats.TallyOpposingFactionCount(), 0);
  stats.AddResolvedRole(Data(Role::JESTER));  // Neutral Evil factions oppose nobody
  stats.AddRoleBucket(Bucket(Role::NEUTRAL_KILLING));
  EXPECT_EQ(stats.TallyOpposingFactionCount(), 0);
  // Sheriff brings in ZERA and Spy raises the tally no further: it counts opposing factions
  // present, not roles.
  stats.AddResolvedRole(Data(Role::SHERIFF));
  stats.AddResolvedRole(Data(Role::SPY));
  EXPECT_EQ(stats.TallyOpposingFactionCount(), 1);
  stats.AddRoleBucket(Bucket(Role::RANDOM_COVEN));  // a Coven bucket already holds a Coven place
  EXPECT_EQ(stats.TallyOpposingFactionCount(), 2);
  // Removal may leave a COVEN entry at zero, so the tally has to look at the count and not just at
  // whether the key exists.
  stats.RemoveBucket(Bucket(Role::RANDOM_COVEN));
  EXPECT_EQ(stats.TallyOpposingFactionCount(), 1);
  // Cursed Soul adds its own faction and Baker adds APOCALYPSE, taking the tally from 1 to 3.
  stats.AddResolvedRole(Data(Role::CURSED_SOUL));
  stats.AddResolvedRole(Data(Role::BAKER));
  EXPECT_EQ(stats.TallyOpposingFactionCount(), 3);
}

}  // namespace
