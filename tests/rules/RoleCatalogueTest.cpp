/*
 * Checks the static role tables behind SharedRoleData: roles, client-only forms, modifier cards,
 * buckets, limits and starting cards. Some tests compare the tables with lists written out here,
 * others derive the expected result again from a rule, so a change to the catalogue usually needs
 * a matching change in both. Order counts as much as content, since bucket candidates and limits
 * follow the catalogue order. Lookups hand out pointers and references to shared table entries,
 * and several tests compare addresses to prove it, while starting cards are copies.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "rules/roles/RoleExtensions.h"
#include "rules/roles/SharedRoleData.h"

namespace {

using R = Role;
using FT = FactionType;
using RA = RoleAlignment;
using SA = SubAlignment;
using LT = SubalignmentLimitType;

// Keeps the table's order, so comparing the result checks position as well as membership.
std::vector<Role> ValuesOf(const std::vector<RoleData>& records) {
  std::vector<Role> values;
  for (const RoleData& r : records) values.push_back(r.role);
  return values;
}

// Both ends are included: Range(25, 39) gives 15 roles.
std::vector<Role> Range(int from, int to) {
  std::vector<Role> values;
  for (int v = from; v <= to; ++v) values.push_back(static_cast<Role>(v));
  return values;
}

std::vector<Role> Concat(std::vector<Role> a, const std::vector<Role>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The catalogue order: Zire roles 1..24 with SOCIALITE and MARSHAL, then Coven 25..39, then
// Neutral 40..53.
std::vector<Role> CatalogueOrder() {
  // The count is 24 + 2 + 15 + 14 = 55. SOCIALITE and MARSHAL sit with the Zire roles, outside the
  // number order, and everything derived from this list inherits that place.
  return Concat(Concat(Concat(Range(1, 24), {R::SOCIALITE, R::MARSHAL}), Range(25, 39)), Range(40, 53));
}

TEST(RoleCatalogueTest, TablesHaveTheirSizesAndOrder) {
  EXPECT_EQ(ValuesOf(SharedRoleData::GetRoles()), CatalogueOrder());
  EXPECT_EQ(ValuesOf(SharedRoleData::GetClientOnlyRoles()),
            (std::vector<Role>{R::FAMINE, R::WAR, R::PESTILENCE, R::DEATH, R::STONED, R::HIDDEN}));
  EXPECT_EQ(ValuesOf(SharedRoleData::GetModifierCards()), Range(201, 210));
  std::vector<Role> buckets;
  for (const RoleBucket& b : SharedRoleData::GetRoleBuckets()) buckets.push_back(b.role);
  EXPECT_EQ(buckets, Range(100, 115));
  ASSERT_EQ(SharedRoleData::GetClientOnlyRoleBuckets().size(), 2u);
  EXPECT_EQ(SharedRoleData::GetUniqueRoles().size(), 25u);
  EXPECT_EQ(SharedRoleData::GetApocalypseRoles(),
            (std::vector<Role>{R::BERSERKER, R::PLAGUEBEARER, R::SOULCOLLECTOR, R::BAKER}));
  EXPECT_EQ(SharedRoleData::GetPowerLevelRoles(),
            (std::vector<Role>{R::BERSERKER, R::PIRATE, R::SOULCOLLECTOR, R::SERIALKILLER}));
  // A priority list, so its order is the point of the check. It names 15 roles, as many as the
  // Coven range 25 to 39 holds.
  EXPECT_EQ(SharedRoleData::GetNecronomiconPriorities(),
            (std::vector<Role>{R::COVENLEADER, R::CONJURER, R::MEDUSA, R::POISONER, R::WITCH, R::WILDLING,
                               R::DREAMWEAVER, R::ENCHANTER, R::VOODOOMASTER, R::NECROMANCER, R::POTIONMASTER,
                               R::HEXMASTER, R::ILLUSIONIST, R::RITUALIST, R::JINX}));
}

TEST(RoleCatalogueTest, ResolvedRecordsFollowTheirFactionRules) {
  for (const RoleData& r : SharedRoleData::GetRoles()) {
    SCOPED_TRACE(ToString(r.role));
    const int v = static_cast<int>(r.role);
    // SOCIALITE and MARSHAL have to be named because their numbers lie outside 1 to 24; the number
    // bands below would judge them by the wrong rules.
    if (v <= 24 || r.role == R::SOCIALITE || r.role == R::MARSHAL) {
      EXPECT_EQ(r.factionType, FT::ZERA);
      EXPECT_EQ(r.roleAlignment, RA::ZERA);
      EXPECT_EQ(r.repeatMultiplier, SharedRoleData::DECAY_1);
    } else if (v <= 39) {
      EXPECT_EQ(r.factionType, FT::COVEN);
      EXPECT_EQ(r.roleAlignment, RA::COVEN);
      EXPECT_EQ(r.repeatMultiplier, SharedRoleData::DECAY_0);
      EXPECT_EQ(r.limit, 1);
    } else if (v <= 51) {
      // This band is 40 to 51. VAMPIRE and CURSED_SOUL, 52 and 53, go to the last branch, where
      // only the missing sub-alignment is checked.
      EXPECT_EQ(r.roleAlignment, RA::NEUTRAL);
      EXPECT_EQ(r.repeatMultiplier, SharedRoleData::DECAY_1);
      // Apocalypse roles win together; every other Neutral role is its own faction.
      EXPECT_EQ(r.factionType == FT::APOCALYPSE, r.subAlignment == SA::APOCALYPSE);
    } else {
      EXPECT_EQ(r.subAlignment, SA::NONE);
    }
    // A resolved role has one of just two limits. SHERIFF, whose limit is 6 in the limit test
    // below, has the larger one.
    EXPECT_TRUE(r.limit == 1 || r.limit == SharedRoleData::MAX_INDIVIDUAL_ROLE);
    // Unique roles are exactly those a deck may hold once.
    EXPECT_EQ(SharedRoleData::IsUniqueRole(r.role), r.limit == 1);
    EXPECT_FALSE(r.roleName.empty());
  }
  // A set drops repeats, so 25 here together with the list size of 25 checked above means that no
  // unique role is listed twice.
  std::set<Role> unique(SharedRoleData::GetUniqueRoles().begin(), SharedRoleData::GetUniqueRoles().end());
  EXPECT_EQ(unique.size(), 25u);

  for (const RoleData& r : SharedRoleData::GetModifierCards()) {
    EXPECT_EQ(r.factionType, FT::NONE);
    EXPECT_EQ(r.roleAlignment, RA::NONE);
    EXPECT_EQ(r.subAlignment, SA::NONE);
    EXPECT_EQ(r.limit, 1);
    EXPECT_EQ(r.repeatMultiplier, 1.0f);
  }
  const RoleData& missing = SharedRoleData::GetMissingRoleData();
  EXPECT_EQ(missing.roleName, "MissingRole");
  EXPECT_EQ(missing.limit, 0);
  EXPECT_EQ(missing.repeatMultiplier, 0.0f);
}

// Every bucket's candidates, re-derived here from the rule: resolved roles in catalogue order
// whose alignment matches (ANY takes all) and whose sub-alignment matches (an ANY
// sub-alignment takes all but VAMPIRE and CURSED_SOUL).
TEST(RoleCatalogueTest, BucketCandidatesFollowTheirRule) {
  for (const RoleBucket& bucket : SharedRoleData::GetRoleBuckets()) {
    SCOPED_TRACE(ToString(bucket.role));
    std::vector<Role> expected;
    for (const RoleData& r : SharedRoleData::GetRoles()) {
      const bool alignment = bucket.roleAlignment == RA::ANY || bucket.roleAlignment == r.roleAlignment;
      const bool sub = bucket.subAlignment == SA::ANY ? r.role != R::VAMPIRE && r.role != R::CURSED_SOUL
                                                      : bucket.subAlignment == r.subAlignment;
      if (alignment && sub) expected.push_back(r.role);
    }
    EXPECT_EQ(bucket.roles, expected);
    // This has to be an ASSERT: the loop below indexes both lists with the same position and would
    // run past a shorter roleDatas.
    ASSERT_EQ(bucket.roleDatas.size(), bucket.roles.size());
    for (size_t i = 0; i < bucket.roles.size(); ++i) {
      // Addresses are compared, not contents: a bucket points at the catalogue's own records and
      // holds no copies of them.
      EXPECT_EQ(bucket.roleDatas[i], &SharedRoleData::GetRoleData(bucket.roles[i]));
    }
    EXPECT_FALSE(bucket.roles.empty());
    // The limit field stays 0 in buckets. The number that applies comes from GetRoleLimit, for
    // example 4 for RANDOM_COVEN.
    EXPECT_EQ(bucket.limit, 0);
  }
}

TEST(RoleCatalogueTest, BucketsHoldTheListedCandidates) {
  // One row per dealt bucket with everything written out, as a check that does not depend on the
  // derivation rule used in the previous test. Candidates must be in catalogue order.
  struct Case {
    Role bucket;
    std::string name;
    LT limitType;
    int32_t limit;
    std::vector<Role> candidates;
  };
  const std::vector<Role> zire = Concat(Range(1, 24), {R::SOCIALITE, R::MARSHAL});
  // Each bucket has its own limit, which is not capped by its faction: Coven Utility allows 5
  // while the Coven faction limit is 4.
  const Case cases[] = {
      {R::RANDOM_ZERA, "Random Zire", LT::NONE, 15, zire},
      {R::ZERA_INVESTIGATIVE, "Zire Investigative", LT::NONE, 15,
       {R::CORONER, R::INVESTIGATOR, R::LOOKOUT, R::PSYCHIC, R::SEER, R::SHERIFF, R::SPY, R::TRACKER}},
      {R::ZERA_PROTECTIVE, "Zire Protective", LT::NONE, 15, {R::BODYGUARD, R::CLERIC, R::CRUSADER, R::TRAPPER}},
      {R::ZERA_KILLING, "Zire Killing", LT::NONE, 15, {R::DEPUTY, R::TRICKSTER, R::VETERAN, R::VIGILANTE}},
      {R::ZERA_SUPPORT, "Zire Support", LT::NONE, 15,
       {R::ADMIRER, R::AMNESIAC, R::RETRIBUTIONIST, R::TAVERNKEEPER, R::SOCIALITE}},
      {R::ZERA_POWER, "Zire Power", LT::ZERA_POWER, 4, {R::JAILOR, R::MAYOR, R::MONARCH, R::PROSECUTOR, R::MARSHAL}},
      {R::RANDOM_COVEN, "Random Coven", LT::NONE, 4, Range(25, 39)},
      {R::COVEN_KILLING, "Coven Killing", LT::COVEN_KILLING, 3, {R::CONJURER, R::JINX, R::RITUALIST}},
      {R::COVEN_UTILITY, "Coven Utility", LT::COVEN_UTILITY, 5,
       {R::NECROMANCER, R::POISONER, R::POTIONMASTER, R::VOODOOMASTER, R::WILDLING}},
      {R::COVEN_DECEPTION, "Coven Deception", LT::COVEN_DECEPTION, 4,
       {R::DREAMWEAVER, R::ENCHANTER, R::ILLUSIONIST, R::MEDUSA}},
      {R::COVEN_POWER, "Coven Power", LT::COVEN_POWER, 3, {R::COVENLEADER, R::HEXMASTER, R::WITCH}},
      {R::RANDOM_NEUTRAL, "Random Neutral", LT::NONE, 6, Range(40, 51)},
      {R::NEUTRAL_KILLING, "Neutral Killing", LT::NONE, 6, {R::ARSONIST, R::SERIALKILLER, R::SHROUD, R::WEREWOLF}},
      {R::NEUTRAL_EVIL, "Neutral Evil", LT::NONE, 6, {R::DOOMSAYER, R::EXECUTIONER, R::JESTER, R::PIRATE}},
      {R::NEUTRAL_APOCALYPSE, "Neutral Apocalypse", LT::APOCALYPSE, 4,
       {R::BAKER, R::BERSERKER, R::PLAGUEBEARER, R::SOULCOLLECTOR}},
      {R::ANY, "Any", LT::NONE, 15, Concat(Concat(zire, Range(25, 39)), Range(40, 51))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToString(c.bucket));
    const RoleBucket& bucket = SharedRoleData::GetRoleBucket(c.bucket);
    EXPECT_EQ(bucket.role, c.bucket);
    EXPECT_EQ(bucket.roleName, c.name);
    EXPECT_EQ(bucket.subalignmentLimitType, c.limitType);
    EXPECT_EQ(SharedRoleData::GetRoleLimit(c.bucket), c.limit);
    EXPECT_EQ(bucket.roles, c.candidates);
  }
  // 26 Zire, 15 Coven and 12 Neutral roles make 53. The two left out of the 55 in the catalogue
  // are VAMPIRE and CURSED_SOUL.
  EXPECT_EQ(SharedRoleData::GetRoleBucket(R::ANY).roles.size(), 53u);
}

TEST(RoleCatalogueTest, ClientOnlyBucketsAddTheTransformedForms) {
  const RoleBucket* apocalypse = nullptr;
  // The ASSERT stops the test before the pointer is followed, should the lookup fail.
  ASSERT_TRUE(SharedRoleData::TryGetClientOnlyOrServerRoleBucket(R::NEUTRAL_APOCALYPSE, apocalypse));
  EXPECT_EQ(apocalypse->roles, (std::vector<Role>{R::BAKER, R::BERSERKER, R::PLAGUEBEARER, R::SOULCOLLECTOR,
                                                  R::FAMINE, R::WAR, R::PESTILENCE, R::DEATH}));
  // The dealt bucket of the same role counts against the APOCALYPSE group; the client-only one
  // counts against none.
  EXPECT_EQ(apocalypse->subalignmentLimitType, LT::NONE);
  const RoleBucket* any = nullptr;
  ASSERT_TRUE(SharedRoleData::TryGetClientOnlyOrServerRoleBucket(R::ANY, any));
  // All 55 catalogue roles plus four transformed forms give 59. Unlike the dealt Any bucket, this
  // one includes VAMPIRE and CURSED_SOUL; STONED and HIDDEN stay out.
  EXPECT_EQ(any->roles, Concat(CatalogueOrder(), {R::FAMINE, R::WAR, R::PESTILENCE, R::DEATH}));
  EXPECT_EQ(any->roles.size(), 59u);
  EXPECT_EQ(any->roleName, "Any");
  // The wider bucket is a separate object, so code that asks for the dealt bucket never sees the
  // transformed forms.
  EXPECT_NE(any, &SharedRoleData::GetRoleBucket(R::ANY));

  // Other buckets fall back to the dealt ones; non-buckets to the missing bucket.
  const RoleBucket* coven = nullptr;
  ASSERT_TRUE(SharedRoleData::TryGetClientOnlyOrServerRoleBucket(R::RANDOM_COVEN, coven));
  EXPECT_EQ(coven, &SharedRoleData::GetRoleBucket(R::RANDOM_COVEN));
  const RoleBucket* none = nullptr;
  EXPECT_FALSE(SharedRoleData::TryGetClientOnlyOrServerRoleBucket(R::SHERIFF, none));
  EXPECT_EQ(none, &SharedRoleData::GetMissingRoleBucket());
  EXPECT_TRUE(SharedRoleData::HasClientOnlyRoleBucket(R::ANY));
  // This asks about the client-only table alone. It is false for RANDOM_COVEN, although the
  // combined lookup above succeeds by falling back.
  EXPECT_FALSE(SharedRoleData::HasClientOnlyRoleBucket(R::RANDOM_COVEN));
}

TEST(RoleCatalogueTest, RoleLimitsEnumerateRolesThenBuckets) {
  const RoleLimitMap& limits = SharedRoleData::GetRoleLimits();
  // 55 resolved roles and 16 buckets have an entry. Client-only roles and modifier cards have
  // none.
  ASSERT_EQ(limits.size(), 55u + 16u);
  std::vector<Role> order;
  // Iterating the map must give the catalogue order, not number order: SOCIALITE and MARSHAL come
  // between 24 and 25.
  for (const auto& [role, limit] : limits) {
    order.push_back(role);
    EXPECT_EQ(SharedRoleData::GetRoleLimit(role), limit);
    // Buckets have a limit but no role record, so comparing with the record's limit makes sense
    // for the first 55 entries only.
    if (SharedRoleData::HasRoleData(role)) {
      EXPECT_EQ(limit, SharedRoleData::GetRoleData(role).limit);
    }
  }
  EXPECT_EQ(order, Concat(CatalogueOrder(), Range(100, 115)));

  // Anything without an entry has limit 0 instead of failing: a client-only form such as FAMINE, a
  // modifier card such as VIP, and a number such as 77 that names no role.
  struct Case { Role role; int32_t limit; };
  const Case cases[] = {{R::JAILOR, 1},     {R::SHERIFF, 6}, {R::RANDOM_COVEN, 4}, {R::ANY, 15},
                        {R::FAMINE, 0},     {R::VIP, 0},     {R::NONE, 0},         {R::UNKNOWN, 0},
                        {static_cast<Role>(77), 0}};
  for (const Case& c : cases) EXPECT_EQ(SharedRoleData::GetRoleLimit(c.role), c.limit) << ToString(c.role);
}

TEST(RoleCatalogueTest, FactionAndGroupLimits) {
  // Coven has the only entry. Every other faction value falls back to 15, even a number like 200
  // that is no listed faction.
  EXPECT_EQ(SharedRoleData::GetFactionLimits().size(), 1u);
  EXPECT_EQ(SharedRoleData::GetFactionLimit(FT::COVEN), 4);
  EXPECT_EQ(SharedRoleData::GetFactionLimit(FT::ZERA), 15);
  EXPECT_EQ(SharedRoleData::GetFactionLimit(static_cast<FT>(200)), 15);

  struct Case { LT type; FT faction; SA sub; int32_t limit; };
  const Case cases[] = {
      {LT::APOCALYPSE, FT::APOCALYPSE, SA::APOCALYPSE, 4}, {LT::COVEN_KILLING, FT::COVEN, SA::KILLING, 3},
      {LT::COVEN_POWER, FT::COVEN, SA::POWER, 3},          {LT::COVEN_DECEPTION, FT::COVEN, SA::DECEPTION, 4},
      {LT::COVEN_UTILITY, FT::COVEN, SA::UTILITY, 5},      {LT::ZERA_POWER, FT::ZERA, SA::POWER, 4},
  };
  EXPECT_EQ(SharedRoleData::GetSubalignmentLimits().size(), 6u);
  for (const Case& c : cases) {
    SCOPED_TRACE(ToString(c.type));
    const SubalignmentLimit* limit = SharedRoleData::GetSubalignmentLimit(c.type);
    // The lookup returns null for a type without a group, as the NONE case below shows, so the
    // pointer is checked before use.
    ASSERT_NE(limit, nullptr);
    EXPECT_EQ(limit->subalignmentLimitType, c.type);
    EXPECT_EQ(limit->faction, c.faction);
    EXPECT_EQ(limit->subAlignment, c.sub);
    EXPECT_EQ(limit->limit, c.limit);
    // The way back: faction and sub-alignment together must lead to the type the row started from.
    EXPECT_EQ(SubalignmentLimit::GetSubalignmentLimitType(c.faction, c.sub), c.type);
  }
  EXPECT_EQ(SharedRoleData::GetSubalignmentLimit(LT::NONE), nullptr);
  // Both parts of the pair matter. KILLING forms a group for Coven but not for Zire, and
  // APOCALYPSE forms one only with its own faction.
  EXPECT_EQ(SubalignmentLimit::GetSubalignmentLimitType(FT::ZERA, SA::KILLING), LT::NONE);
  EXPECT_EQ(SubalignmentLimit::GetSubalignmentLimitType(FT::COVEN, SA::APOCALYPSE), LT::NONE);
  EXPECT_EQ(SubalignmentLimit::GetSubalignmentLimitType(FT::APOCALYPSE, SA::POWER), LT::NONE);

  // A bucket that counts against a group names the group its candidates derive.
  for (const RoleBucket& bucket : SharedRoleData::GetRoleBuckets()) {
    // The rule holds in one direction only. Random Coven has type NONE although CONJURER, one of
    // its candidates, belongs to the COVEN_KILLING group, so such buckets are skipped.
    if (bucket.subalignmentLimitType == LT::NONE) continue;
    for (const RoleData* r : bucket.roleDatas) {
      EXPECT_EQ(SubalignmentLimit::GetSubalignmentLimitType(r->factionType, r->subAlignment),
                bucket.subalignmentLimitType);
    }
  }
}

// The starting cards as the design lists them: normal uses, special uses, special ability
// available, attack, defense, power level maximum (-1: no limit / none).
struct CardCase {
  Role role;
  int32_t normal, special;
  bool available;
  int32_t attack, defense, powerMax;
};

// As an example, PIRATE starts with unlimited uses, its special ability available, attack 3,
// defense 0 and a power level that can rise to 2. A role added to the catalogue or to the
// client-only table needs a row here, because the test below checks coverage.
const CardCase kCards[] = {
    {R::NONE, 0, 0, false, 0, 0, -1},          {R::ADMIRER, 2, 2, true, 0, 0, -1},
    {R::AMNESIAC, -1, -1, false, 0, 0, -1},    {R::BODYGUARD, -1, 2, true, 0, 0, -1},
    {R::CLERIC, -1, 1, true, 0, 0, -1},        {R::CORONER, -1, -1, true, 0, 0, -1},
    {R::CRUSADER, -1, -1, false, 1, 0, -1},    {R::DEPUTY, -1, 1, true, 0, 0, -1},
    {R::INVESTIGATOR, -1, -1, true, 0, 0, -1}, {R::JAILOR, 3, -1, true, 0, 0, -1},
    {R::LOOKOUT, -1, -1, false, 0, 0, -1},     {R::MAYOR, -1, 1, true, 0, 0, -1},
    {R::MONARCH, 2, -1, false, 0, 0, -1},      {R::PROSECUTOR, -1, 2, true, 0, 0, -1},
    {R::PSYCHIC, -1, -1, false, 0, 0, -1},     {R::RETRIBUTIONIST, -1, -1, false, 0, 0, -1},
    {R::SEER, -1, -1, false, 0, 0, -1},        {R::SHERIFF, -1, -1, false, 0, 0, -1},
    {R::SPY, -1, -1, false, 0, 0, -1},         {R::TAVERNKEEPER, -1, -1, false, 0, 0, -1},
    {R::TRACKER, -1, -1, false, 0, 0, -1},     {R::TRAPPER, -1, -1, true, 0, 0, -1},
    {R::TRICKSTER, -1, -1, false, 0, 0, -1},   {R::VETERAN, -1, 3, true, 0, 0, -1},
    {R::VIGILANTE, 3, -1, false, 1, 0, -1},    {R::SOCIALITE, -1, 2, true, 0, 0, -1},
    {R::MARSHAL, -1, 1, true, 0, 0, -1},       {R::CONJURER, -1, 1, true, 0, 0, -1},
    {R::COVENLEADER, -1, -1, true, 0, 0, -1},  {R::DREAMWEAVER, -1, -1, false, 0, 0, -1},
    {R::ENCHANTER, -1, 2, true, 0, 0, -1},     {R::HEXMASTER, -1, -1, false, 0, 0, -1},
    {R::ILLUSIONIST, -1, -1, false, 0, 0, -1}, {R::JINX, -1, -1, false, 1, 0, -1},
    {R::MEDUSA, 3, -1, false, 0, 0, -1},       {R::NECROMANCER, -1, -1, false, 0, 0, -1},
    {R::POISONER, -1, 1, true, 0, 0, -1},      {R::POTIONMASTER, -1, -1, true, 0, 0, -1},
    {R::RITUALIST, -1, 3, true, 0, 0, -1},     {R::VOODOOMASTER, -1, -1, false, 0, 0, -1},
    {R::WILDLING, -1, -1, false, 0, 0, -1},    {R::WITCH, -1, -1, false, 0, 0, -1},
    {R::ARSONIST, -1, -1, true, 3, 1, -1},     {R::BAKER, -1, -1, false, 0, 1, -1},
    {R::BERSERKER, -1, -1, false, 2, 1, 3},    {R::DOOMSAYER, -1, 1, true, 0, 1, -1},
    {R::EXECUTIONER, -1, -1, true, 0, 1, -1},  {R::JESTER, -1, 1, true, 0, 0, -1},
    {R::PIRATE, -1, -1, true, 3, 0, 2},        {R::PLAGUEBEARER, -1, -1, false, 0, 1, -1},
    {R::SERIALKILLER, -1, -1, true, 1, 1, 2},  {R::SHROUD, -1, -1, true, 1, 1, -1},
    {R::SOULCOLLECTOR, -1, -1, false, 0, 1, 6}, {R::WEREWOLF, -1, -1, false, 2, 1, -1},
    {R::VAMPIRE, -1, -1, false, 1, 0, -1},     {R::CURSED_SOUL, -1, -1, false, 0, 1, -1},
    {R::FAMINE, -1, -1, false, 0, 3, -1},      {R::WAR, -1, -1, false, 3, 3, -1},
    {R::PESTILENCE, -1, -1, false, 0, 3, -1},  {R::DEATH, -1, -1, false, 0, 3, -1},
    {R::HIDDEN, -1, -1, false, 0, 0, -1},      {R::STONED, -1, -1, false, 0, 0, -1},
};

TEST(RoleCatalogueTest, DefaultCardsOfEveryRole) {
  std::set<Role> covered;
  for (const CardCase& c : kCards) {
    SCOPED_TRACE(ToString(c.role));
    // Collects the roles that have a row. The loops after this one compare it with the tables, so
    // a new role without an expected card fails the test.
    covered.insert(c.role);
    const RoleCardData card = SharedRoleData::GetRoleCardData(c.role);
    EXPECT_EQ(card.roleId, static_cast<int32_t>(c.role));
    // Remaining and total are both compared with the same number because a fresh card has used
    // nothing: JAILOR starts with 3 of 3.
    EXPECT_EQ(card.normalAbilityRemaining, c.normal);
    EXPECT_EQ(card.normalAbilityTotal, c.normal);
    EXPECT_EQ(card.specialAbilityRemaining, c.special);
    EXPECT_EQ(card.specialAbilityTotal, c.special);
    EXPECT_EQ(card.specialAbilityAvailable, c.available);
    EXPECT_EQ(card.attack, c.attack);
    EXPECT_EQ(card.defense, c.defense);
    EXPECT_EQ(card.powerLevelMax, c.powerMax);
    EXPECT_EQ(card.powerUp, POWER_UP_TYPE::NONE);
    EXPECT_EQ(card.deadStatus, DEAD_STATUS::NONE);
    EXPECT_EQ(card.modifier, ROLE_MODIFIER::NONE);
    EXPECT_EQ(card.powerLevelCurrent, 0);
    // A power level shows exactly on the power-level roles.
    if (SharedRoleData::HasRoleData(c.role)) {
      EXPECT_EQ(card.powerLevelMax != -1, SharedRoleData::IsPowerLevelRole(c.role));
    }
  }
  // Every resolved and client-only role is in the list above.
  for (const RoleData& r : SharedRoleData::GetRoles()) EXPECT_TRUE(covered.count(r.role)) << ToString(r.role);
  for (const RoleData& r : SharedRoleData::GetClientOnlyRoles()) EXPECT_TRUE(covered.count(r.role));

  for (const RoleData& r : SharedRoleData::GetModifierCards()) {
    // A default card has 0 uses, so the four counts must be set to -1 to mean no limit. Apart from
    // the role id, a modifier's card equals the default in everything else.
    RoleCardData expected;
    expected.roleId = static_cast<int32_t>(r.role);
    expected.normalAbilityRemaining = expected.normalAbilityTotal = -1;
    expected.specialAbilityRemaining = expected.specialAbilityTotal = -1;
    EXPECT_EQ(SharedRoleData::GetRoleCardData(r.role), expected) << ToString(r.role);
  }
}

TEST(RoleCatalogueTest, CardsAreFreshCopies) {
  RoleCardData first = SharedRoleData::GetRoleCardData(R::JAILOR);
  const RoleCardData second = SharedRoleData::GetRoleCardData(R::JAILOR);
  EXPECT_EQ(first, second);
  // Spending the copy's uses must not reach the stored card; the next request still gives 3.
  first.normalAbilityRemaining = 0;
  EXPECT_EQ(SharedRoleData::GetRoleCardData(R::JAILOR).normalAbilityRemaining, 3);

  // Values without a starting card get a plain default card, whose role id is the default one and
  // not the number asked for. A caller cannot recognise the requested role from it.
  for (Role role : {R::HANGMAN, R::RANDOM_ZERA, R::UNKNOWN, static_cast<Role>(99)}) {
    EXPECT_EQ(SharedRoleData::GetRoleCardData(role), RoleCardData{}) << ToString(role);
  }
  EXPECT_EQ(RoleCardData{}.powerLevelMax, -1);
}

TEST(RoleCatalogueTest, DisplayNames) {
  struct Case { Role role; std::string name; };
  // Names come from roles, client-only roles, buckets and modifier cards alike. Anything else
  // becomes "Missing: " and the enumerator's name, or the bare number when it has none, as with
  // 150.
  const Case cases[] = {
      {R::TAVERNKEEPER, "Tavern Keeper"},     {R::COVENLEADER, "Coven Leader"},
      {R::HEXMASTER, "Hex Master"},           {R::SERIALKILLER, "Serial Killer"},
      {R::CURSED_SOUL, "Cursed Soul"},        {R::MARSHAL, "Marshal"},
      {R::RANDOM_ZERA, "Random Zire"},        {R::NEUTRAL_APOCALYPSE, "Neutral Apocalypse"},
      {R::ANY, "Any"},                        {R::WAR, "War"},
      {R::STONED, "Stoned"},                  {R::HIDDEN, "Hidden"},
      {R::NO_ZERA_HANGED, "Perfect Zire"},    {R::ANONYMOUS_VOTES, "Anon Voting"},
      {R::ONE_TRIAL_PER_DAY, "One Trial"},    {R::HANGMAN, "Missing: HANGMAN"},
      {R::NONE, "Missing: NONE"},             {R::ROLE_COUNT, "Missing: ROLE_COUNT"},
      {R::UNKNOWN, "Missing: UNKNOWN"},       {static_cast<Role>(150), "Missing: 150"},
  };
  for (const Case& c : cases) EXPECT_EQ(SharedRoleData::GetDisplayName(c.role), c.name);
}

TEST(RoleCatalogueTest, LookupsNeverFailForAnyValue) {
  // Covers every value a byte can hold. The counter is an int so that it can pass 255 and end the
  // loop.
  for (int v = 0; v <= 255; ++v) {
    const Role role = static_cast<Role>(v);
    SCOPED_TRACE(v);
    const RoleData& data = SharedRoleData::GetRoleData(role);
    const RoleData* tried = nullptr;
    const bool found = SharedRoleData::TryGetRoleData(role, tried);
    ASSERT_NE(tried, nullptr);
    // Success means a resolved or client-only role. On failure the out pointer is set to the
    // shared missing record, never left null.
    EXPECT_EQ(found, SharedRoleData::HasRoleData(role) || SharedRoleData::HasClientOnlyRoleData(role));
    if (!found) {
      EXPECT_EQ(tried, &SharedRoleData::GetMissingRoleData());
    }
    // GetRoleData knows one group more than TryGetRoleData, the modifier cards, so the two may
    // disagree for 201 to 210.
    const bool known = found || SharedRoleData::IsModifierCard(role);
    // Identity is what counts: callers can detect a miss by comparing addresses, which works
    // because there is a single missing record.
    EXPECT_EQ(&data == &SharedRoleData::GetMissingRoleData(), !known);
    if (known) {
      EXPECT_EQ(data.role, role);
    }

    const RoleBucket* bucket = nullptr;
    EXPECT_EQ(SharedRoleData::TryGetRoleBucket(role, bucket), v >= 100 && v <= 115);
    ASSERT_NE(bucket, nullptr);
    // Both lookups must return the same object, also on a miss.
    EXPECT_EQ(&SharedRoleData::GetRoleBucket(role), bucket);
    EXPECT_FALSE(SharedRoleData::GetDisplayName(role).empty());
  }
}

// VIP shows the difference between the two lookups: GetRoleData returns its record, while
// TryGetRoleData reports a miss. Replacing one call with the other changes how modifier cards are
// treated.
TEST(RoleCatalogueTest, ModifierCardsAreFoundOnlyByGetRoleData) {
  EXPECT_EQ(SharedRoleData::GetRoleData(R::VIP).roleName, "VIP");
  const RoleData* tried = nullptr;
  EXPECT_FALSE(SharedRoleData::TryGetRoleData(R::VIP, tried));
  EXPECT_EQ(tried, &SharedRoleData::GetMissingRoleData());
  EXPECT_TRUE(SharedRoleData::IsModifierCard(R::ONE_TRIAL_PER_DAY));
  EXPECT_FALSE(SharedRoleData::IsModifierCard(R::HANGMAN));
  // The two Has checks cover separate tables: FAMINE is in the client-only one and not among the
  // resolved roles.
  EXPECT_FALSE(SharedRoleData::HasRoleData(R::FAMINE));
  EXPECT_TRUE(SharedRoleData::HasClientOnlyRoleData(R::FAMINE));
}

TEST(RoleCatalogueTest, BucketByAlignment) {
  // A pair without a bucket gives null, not the missing bucket that the lookups by role return, so
  // callers must check for it.
  EXPECT_EQ(SharedRoleData::GetRoleBucketByAlignment(RA::VAMPIRE, SA::NONE), nullptr);
  EXPECT_EQ(SharedRoleData::GetRoleBucketByAlignment(RA::ZERA, SA::EVIL), nullptr);
  // Every dealt bucket is found by its own pair, which also proves that no two buckets share an
  // alignment and sub-alignment.
  for (const RoleBucket& bucket : SharedRoleData::GetRoleBuckets()) {
    EXPECT_EQ(SharedRoleData::GetRoleBucketByAlignment(bucket.roleAlignment, bucket.subAlignment), &bucket);
  }
  EXPECT_EQ(SharedRoleData::GetRoleBucketByAlignment(RA::ZERA, SA::POWER)->role, R::ZERA_POWER);
}

TEST(RoleCatalogueTest, Classifications) {
  // role, apocalypse, neutral killing, zire, coven, zire power, coven killing/utility/deception/power
  struct Case { Role role; bool apoc, nk, zera, coven, zeraPower, ck, cu, cd, cp; };
  // Buckets are not classified evenly. ZERA_POWER and COVEN_KILLING count for their faction but
  // not for their power or killing group, whereas NEUTRAL_KILLING and NEUTRAL_APOCALYPSE do count
  // for theirs. FAMINE is not an apocalypse role here, although BAKER is, and ANY belongs nowhere.
  const Case cases[] = {
      {R::JAILOR, false, false, true, false, true, false, false, false, false},
      {R::SHERIFF, false, false, true, false, false, false, false, false, false},
      {R::ZERA_POWER, false, false, true, false, false, false, false, false, false},
      {R::RANDOM_ZERA, false, false, true, false, false, false, false, false, false},
      {R::CONJURER, false, false, false, true, false, true, false, false, false},
      {R::POISONER, false, false, false, true, false, false, true, false, false},
      {R::MEDUSA, false, false, false, true, false, false, false, true, false},
      {R::WITCH, false, false, false, true, false, false, false, false, true},
      {R::COVEN_KILLING, false, false, false, true, false, false, false, false, false},
      {R::BAKER, true, false, false, false, false, false, false, false, false},
      {R::NEUTRAL_APOCALYPSE, true, false, false, false, false, false, false, false, false},
      {R::FAMINE, false, false, false, false, false, false, false, false, false},
      {R::SHROUD, false, true, false, false, false, false, false, false, false},
      {R::NEUTRAL_KILLING, false, true, false, false, false, false, false, false, false},
      {R::PIRATE, false, false, false, false, false, false, false, false, false},
      {R::VAMPIRE, false, false, false, false, false, false, false, false, false},
      {R::ANY, false, false, false, false, false, false, false, false, false},
      {R::VIP, false, false, false, false, false, false, false, false, false},
      {R::UNKNOWN, false, false, false, false, false, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToString(c.role));
    EXPECT_EQ(SharedRoleData::IsApocalypseRole(c.role), c.apoc);
    EXPECT_EQ(SharedRoleData::IsNeutralKilling(c.role), c.nk);
    EXPECT_EQ(SharedRoleData::IsZeraRole(c.role), c.zera);
    EXPECT_EQ(SharedRoleData::IsCovenRole(c.role), c.coven);
    EXPECT_EQ(SharedRoleData::IsZeraPower(c.role), c.zeraPower);
    EXPECT_EQ(SharedRoleData::IsCovenKilling(c.role), c.ck);
    EXPECT_EQ(SharedRoleData::IsCovenUtility(c.role), c.cu);
    EXPECT_EQ(SharedRoleData::IsCovenDeception(c.role), c.cd);
    EXPECT_EQ(SharedRoleData::IsCovenPower(c.role), c.cp);
  }
  EXPECT_TRUE(SharedRoleData::IsPowerLevelRole(R::SERIALKILLER));
  EXPECT_FALSE(SharedRoleData::IsPowerLevelRole(R::WEREWOLF));
  // PIRATE is unique as well as a power-level role. FAMINE, a client-only form, is not in the
  // unique list even though it is no deck role at all.
  EXPECT_TRUE(SharedRoleData::IsUniqueRole(R::PIRATE));
  EXPECT_FALSE(SharedRoleData::IsUniqueRole(R::FAMINE));
}

TEST(RoleCatalogueTest, RoleListsAndBucketsSortsADeck) {
  // The deck mixes buckets (100, 106, 111, 115), roles of each faction, a modifier card (201), a
  // client-only form (250) and a number without a role (77). The second list holds the bans, 17
  // and 33.
  const RoleListsAndBuckets lists = SharedRoleData::GetRoleListsAndBuckets(
      {115, 106, 9, 201, 100, 111, 40, 52, 53, 26, 250, 77, 256 + 17}, {17, 33});
  std::vector<std::string> keys;
  for (const auto& [key, roles] : lists) keys.push_back(key);
  // The key order is part of the result and is not alphabetical, so the container must keep it
  // when iterated.
  EXPECT_EQ(keys, (std::vector<std::string>{"zeraRoles", "zeraBuckets", "covenRoles", "covenBuckets", "neutralRoles",
                                            "neutralBuckets", "anyBuckets", "banRoles"}));
  EXPECT_EQ(lists.at("anyBuckets"), (std::vector<Role>{R::ANY}));
  EXPECT_EQ(lists.at("covenBuckets"), (std::vector<Role>{R::RANDOM_COVEN}));
  EXPECT_EQ(lists.at("zeraBuckets"), (std::vector<Role>{R::RANDOM_ZERA}));
  EXPECT_EQ(lists.at("neutralBuckets"), (std::vector<Role>{R::RANDOM_NEUTRAL}));
  // 256 + 17 keeps its low byte: SHERIFF.
  EXPECT_EQ(lists.at("zeraRoles"), (std::vector<Role>{R::JAILOR, R::SHERIFF}));
  EXPECT_EQ(lists.at("covenRoles"), (std::vector<Role>{R::COVENLEADER}));
  // Neutral roles are the catch-all: VIP, FAMINE and the unknown 77 land here too. Within a list
  // the deck's order is kept, which is why 201 comes before 40.
  EXPECT_EQ(lists.at("neutralRoles"), (std::vector<Role>{R::VIP, R::ARSONIST, R::VAMPIRE, R::CURSED_SOUL, R::FAMINE,
                                                         static_cast<Role>(77)}));
  // SHERIFF stands both here and in zeraRoles: a ban is listed beside the deck and removes nothing
  // from it.
  EXPECT_EQ(lists.at("banRoles"), (std::vector<Role>{R::SHERIFF, R::NECROMANCER}));

  const RoleListsAndBuckets empty = SharedRoleData::GetRoleListsAndBuckets({}, {});
  // All eight keys exist even for an empty deck, so reading any of them with at() cannot throw.
  EXPECT_EQ(empty.size(), 8u);
  for (const auto& [key, roles] : empty) EXPECT_TRUE(roles.empty()) << key;
}

TEST(RoleCatalogueTest, RecordConstructorDefaults) {
  // The constructor's default limit is 1 and is not looked up: the catalogue's own SHERIFF has 6.
  // A table row for a role that may repeat has to set its limit explicitly.
  const RoleData data(R::SHERIFF, "Sheriff", FT::ZERA, RA::ZERA, SA::INVESTIGATIVE);
  EXPECT_EQ(data.limit, 1);
  EXPECT_EQ(data.repeatMultiplier, 1.0f);
  const RoleBucket bucket;
  EXPECT_TRUE(bucket.roles.empty());
  EXPECT_TRUE(bucket.roleDatas.empty());
  EXPECT_EQ(bucket.limit, 0);
}

}  // namespace
