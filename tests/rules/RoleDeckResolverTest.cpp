// Dealing a deck: bucket order, the draws made, limits, repeat weights, the steering towards
// two opposing factions and the Cleric fallback; and the opposing-faction estimate.

#include "rules/decks/RoleDeckResolver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <set>
#include <vector>

#include "foundation/containers/ListExtensions.h"
#include "tests/support/CapturingLogger.h"
#include "tests/support/ScriptedRandom.h"

using testsupport::CapturingLogger;
using testsupport::Level;
using testsupport::RecordingRandom;
using testsupport::ScriptedRandom;

// Failure messages name the roles.
void PrintTo(Role role, std::ostream* out) { *out << ToString(role); }

namespace {

RoleDeckBuilder Deck(std::vector<Role> roles, std::vector<Role> bans = {}, std::vector<Role> modifiers = {}) {
  RoleDeckBuilder deck;
  deck.roles = std::move(roles);
  deck.bannedRoles = std::move(bans);
  deck.modifierCards = std::move(modifiers);
  return deck;
}

// The draw log expected for n double draws and nothing else, so comparing against it also rules
// out integer draws.
std::vector<ScriptedRandom::Draw> Doubles(size_t n) {
  return std::vector<ScriptedRandom::Draw>(n, ScriptedRandom::Double());
}

TEST(RoleDeckResolver, BucketsSortSpecificFirstThenRandomThenNeutralKillingThenAny) {
  // ANY stands last, so it is dealt from what the narrower buckets left over. NEUTRAL_KILLING is
  // the one specific bucket that comes after the random ones.
  const std::vector<Role> expected = {
      Role::ZERA_INVESTIGATIVE, Role::ZERA_PROTECTIVE, Role::ZERA_KILLING,    Role::ZERA_SUPPORT,
      Role::ZERA_POWER,         Role::COVEN_KILLING,   Role::COVEN_UTILITY,   Role::COVEN_DECEPTION,
      Role::COVEN_POWER,        Role::NEUTRAL_EVIL,    Role::NEUTRAL_APOCALYPSE, Role::RANDOM_ZERA,
      Role::RANDOM_COVEN,       Role::RANDOM_NEUTRAL,  Role::NEUTRAL_KILLING, Role::ANY};
  std::vector<const RoleBucket*> buckets;
  // Taken by reference, so that the pointers lead to the table's entries and the identity test
  // below means the same bucket.
  for (const RoleBucket& bucket : SharedRoleData::GetRoleBuckets()) buckets.push_back(&bucket);
  // A bucket added to the table must also be given a place in the expected order.
  ASSERT_EQ(buckets.size(), expected.size());

  // The comparison is a consistent order: antisymmetric, and 0 only for the same bucket.
  for (const RoleBucket* a : buckets) {
    for (const RoleBucket* b : buckets) {
      const int32_t ab = RoleDeckResolver::SortRoleBuckets(*a, *b);
      const int32_t ba = RoleDeckResolver::SortRoleBuckets(*b, *a);
      // An order that contradicts itself would make std::sort undefined, so each pair is asked
      // both ways round.
      EXPECT_EQ(ab > 0, ba < 0) << ToString(a->role) << " / " << ToString(b->role);
      EXPECT_EQ(ab == 0, a == b) << ToString(a->role) << " / " << ToString(b->role);
    }
  }

  for (uint64_t seed : {1u, 2u, 3u, 42u, 1000u}) {
    SeededRandom rng(seed);
    // Shuffles in place, so each seed starts from the arrangement the previous one left.
    ListExtensions::Shuffle(buckets, rng);
    std::vector<const RoleBucket*> sorted = buckets;
    // std::sort may reorder equal elements. The result is the same for each seed only because no
    // two different buckets compare equal.
    std::sort(sorted.begin(), sorted.end(),
              [](const RoleBucket* a, const RoleBucket* b) { return RoleDeckResolver::SortRoleBuckets(*a, *b) < 0; });
    std::vector<Role> order;
    for (const RoleBucket* bucket : sorted) order.push_back(bucket->role);
    EXPECT_EQ(order, expected) << "seed " << seed;
  }
}

TEST(RoleDeckResolver, DealsDeckRolesFirstThenBucketsInOrderUnderTheLimits) {
  ScriptedRandom rng;
  // COVEN_POWER draws its first candidate; RANDOM_ZERA a roll of 8.5 of 25, which would have
  // been JAILOR had JAILOR not been taken out at its limit; ANY its first candidate.
  rng.QueueDoubles({0.0, 0.34, 0.0});
  RoleDeckResolver resolver;
  const std::vector<Role>& dealt =
      resolver.ResolveRoles(Deck({Role::JAILOR, Role::ANY, Role::RANDOM_ZERA, Role::COVEN_POWER}), rng);
  // The result is in dealing order too, so a position in it does not match the same position in
  // the deck.
  EXPECT_EQ(dealt, (std::vector<Role>{Role::JAILOR, Role::COVENLEADER, Role::LOOKOUT, Role::ADMIRER}));
  EXPECT_EQ(rng.Draws(), Doubles(3)) << "one double draw per bucket, no integer draws";
}

TEST(RoleDeckResolver, EveryDealMakesTheSameZireRoleLessLikely) {
  // CORONER is dealt first, so its weight in ZERA_INVESTIGATIVE is 0.75 of a total of 7.75:
  // a roll of 0.9 passes it. (At full weight the same draw, 0.93 of 8, would pick it.)
  ScriptedRandom rng;
  // CORONER covers the roll from 0 to 0.75, so 0.9 falls to the next candidate, INVESTIGATOR.
  // WITCH is in the deck to supply a second opposing faction; without it the last bucket could not
  // deal a Zire role at all.
  rng.QueueDoubles({0.9 / 7.75});
  RoleDeckResolver resolver;
  EXPECT_EQ(resolver.ResolveRoles(Deck({Role::CORONER, Role::WITCH, Role::ZERA_INVESTIGATIVE}), rng),
            (std::vector<Role>{Role::CORONER, Role::WITCH, Role::INVESTIGATOR}));

  ScriptedRandom again;
  // CORONER has its full weight of 1 again, and a total of at most 8 puts the roll at 0.9 or less,
  // inside it. Had the lower weight from the first deal stayed in the resolver, the roll would
  // pass CORONER once more.
  again.QueueDoubles({0.9 / 8.0});
  EXPECT_EQ(resolver.ResolveRoles(Deck({Role::LOOKOUT, Role::WITCH, Role::ZERA_INVESTIGATIVE}), again),
            (std::vector<Role>{Role::LOOKOUT, Role::WITCH, Role::CORONER}));
}

// A deck with the whole deal expected from it when each draw picks the first candidate left.
struct SteeringCase {
  const char* name;
  RoleDeckBuilder deck;
  std::vector<Role> dealt;
  // Counts the buckets that really drew: one without candidates deals CLERIC and uses no draw.
  size_t draws;
  std::vector<std::string> warnings;
};

TEST(RoleDeckResolver, LastTwoBucketsSteerTowardsTwoOpposingFactionsAndEmptyBucketsDealCleric) {
  // With one bucket to go and one opposing faction present, roles of that faction are ruled out:
  // SHERIFF plus ANY gives CONJURER, not the ADMIRER that ANY would otherwise deal first. With two
  // buckets to go the rule applies only while there is no opposing faction. JESTER is none, so
  // NEUTRAL_EVIL has nothing to offer and deals CLERIC, whereas after SHERIFF it is free to deal
  // DOOMSAYER. Two factions already present lift the rule altogether.
  const std::vector<SteeringCase> cases = {
      {"the last bucket must bring a second opposing faction", Deck({Role::SHERIFF, Role::ANY}),
       {Role::SHERIFF, Role::CONJURER}, 1, {}},
      {"a last bucket of the only faction has nothing left", Deck({Role::SHERIFF, Role::ZERA_INVESTIGATIVE}),
       {Role::SHERIFF, Role::CLERIC}, 0,
       {"Role Bucket ZERA_INVESTIGATIVE failed to have any roles after limits were applied."}},
      {"the next-to-last bucket without any opposing faction yet",
       Deck({Role::JESTER, Role::NEUTRAL_EVIL, Role::NEUTRAL_KILLING}),
       {Role::JESTER, Role::CLERIC, Role::ARSONIST}, 1,
       {"Role Bucket NEUTRAL_EVIL failed to have any roles after limits were applied."}},
      {"one opposing faction leaves the next-to-last bucket free",
       Deck({Role::SHERIFF, Role::NEUTRAL_EVIL, Role::NEUTRAL_KILLING}),
       {Role::SHERIFF, Role::DOOMSAYER, Role::ARSONIST}, 2, {}},
      {"two opposing factions leave the last bucket free", Deck({Role::SHERIFF, Role::WITCH, Role::ZERA_INVESTIGATIVE}),
       {Role::SHERIFF, Role::WITCH, Role::CORONER}, 1, {}},
      {"bans empty a bucket", Deck({Role::COVEN_KILLING}, {Role::CONJURER, Role::JINX, Role::RITUALIST}),
       {Role::CLERIC}, 0, {"Role Bucket COVEN_KILLING failed to have any roles after limits were applied."}},
      {"unknown entries are skipped", Deck({Role::HANGMAN, Role::SHERIFF, Role::VIP, Role::WITCH, Role::RANDOM_ZERA}),
       {Role::SHERIFF, Role::WITCH, Role::ADMIRER}, 1,
       {"ExpandRoleIntoRolesAndBuckets:: Failed to find role HANGMAN"}},
      {"the unique Coven roles run out",
       Deck({Role::COVENLEADER, Role::HEXMASTER, Role::SHERIFF, Role::COVEN_POWER, Role::COVEN_POWER}),
       // The second bucket still holds its Coven Power place while the first is drawn, so the
       // first finds the group full; the second then gets WITCH.
       {Role::COVENLEADER, Role::HEXMASTER, Role::SHERIFF, Role::CLERIC, Role::WITCH}, 1,
       {"Role Bucket COVEN_POWER failed to have any roles after limits were applied."}},
  };
  for (const SteeringCase& c : cases) {
    // A new log for each case, so that the warning count below belongs to this deck alone.
    CapturingLogger log;
    RoleDeckResolver resolver(&log);
    ScriptedRandom rng;  // every double draw answers 0.0: the first candidate left
    EXPECT_EQ(resolver.ResolveRoles(c.deck, rng), c.dealt) << c.name;
    EXPECT_EQ(rng.Draws(), Doubles(c.draws)) << c.name;
    // The number must match as well as the texts, so an extra warning fails even in the cases that
    // expect none.
    ASSERT_EQ(log.Count(Level::Warning), c.warnings.size()) << c.name << "\n" << log.Dump();
    for (const std::string& warning : c.warnings) {
      EXPECT_TRUE(log.Has(Level::Warning, warning)) << c.name << "\n" << log.Dump();
    }
  }

  // Without a logger the fallback still deals CLERIC.
  RoleDeckResolver quiet;
  ScriptedRandom rng;
  EXPECT_EQ(quiet.ResolveRoles(Deck({Role::COVEN_KILLING}, {Role::CONJURER, Role::JINX, Role::RITUALIST}), rng),
            std::vector<Role>{Role::CLERIC});
}

RoleDeckBuilder FullLobby() {
  // Fifteen entries: the roles JAILOR and COVENLEADER and thirteen buckets, out of dealing order.
  // The VIP card adds no place to the deal, so fifteen roles come out.
  return Deck({Role::ANY, Role::JAILOR, Role::RANDOM_COVEN, Role::ZERA_INVESTIGATIVE, Role::NEUTRAL_KILLING,
               Role::ZERA_PROTECTIVE, Role::RANDOM_ZERA, Role::COVEN_KILLING, Role::NEUTRAL_EVIL,
               Role::ZERA_INVESTIGATIVE, Role::RANDOM_COVEN, Role::ZERA_SUPPORT, Role::ANY, Role::ZERA_POWER,
               Role::COVENLEADER},
              {Role::SPY, Role::WEREWOLF}, {Role::VIP});
}

TEST(RoleDeckResolver, FixedSeedReproducesARecordedDeal) {
  // Deck entries first, then the buckets in order: ZERA_INVESTIGATIVE twice, ZERA_PROTECTIVE,
  // ZERA_SUPPORT, ZERA_POWER, COVEN_KILLING, NEUTRAL_EVIL, RANDOM_ZERA, RANDOM_COVEN twice,
  // NEUTRAL_KILLING, ANY twice.
  const std::vector<Role> recorded = {
      Role::JAILOR,    Role::COVENLEADER, Role::SHERIFF,     Role::TRACKER,   Role::BODYGUARD,
      Role::SOCIALITE, Role::MAYOR,       Role::CONJURER,    Role::PIRATE,    Role::VIGILANTE,
      Role::ILLUSIONIST, Role::RITUALIST, Role::SHROUD,      Role::VETERAN,   Role::RETRIBUTIONIST};
  // The recorded list hangs on the generator's sequence, the candidate order and the weights, so a
  // change to any of them can alter it even when the rules still hold. COVENLEADER, CONJURER,
  // ILLUSIONIST and RITUALIST fill the four Coven places before the two ANY entries are dealt.
  const RoleDeckBuilder deck = FullLobby();
  RoleDeckResolver resolver;
  for (int run = 0; run < 2; ++run) {  // the same resolver again: nothing carries over into the deal
    // Seeded anew in each run, so that both runs get the same numbers and a difference can come
    // only from the resolver.
    SeededRandom seeded(7);
    RecordingRandom rng(seeded);
    const std::vector<Role> dealt = resolver.ResolveRoles(deck, rng);
    EXPECT_EQ(dealt, recorded) << "run " << run;
    // The two named roles need no draw, which leaves 13 of the 15 entries.
    EXPECT_EQ(rng.Draws(), Doubles(13)) << "one double draw per bucket";
  }
}

TEST(RoleDeckResolver, DealsOfManySeedsKeepTheDeckLimits) {
  const RoleDeckBuilder deck = FullLobby();
  RoleDeckResolver resolver;
  // Checks the rules rather than exact roles, so it keeps its worth when the recorded deal above
  // has to change.
  for (uint64_t seed = 0; seed < 200; ++seed) {
    SeededRandom rng(seed);
    const std::vector<Role>& dealt = resolver.ResolveRoles(deck, rng);
    ASSERT_EQ(dealt.size(), deck.roles.size());
    // Reading a missing key with [] inserts a zero, so factions and groups that were not dealt
    // count as 0 in the checks below.
    std::map<Role, int32_t> roles;
    std::map<FactionType, int32_t> factions;
    std::map<SubalignmentLimitType, int32_t> groups;
    for (Role role : dealt) {
      const RoleData& data = SharedRoleData::GetRoleData(role);
      ++roles[role];
      ++factions[data.factionType];
      // The group follows from faction and subalignment together, the same key that the limit
      // table uses.
      ++groups[SubalignmentLimit::GetSubalignmentLimitType(data.factionType, data.subAlignment)];
      EXPECT_NE(role, Role::SPY) << "seed " << seed;
      EXPECT_NE(role, Role::WEREWOLF) << "seed " << seed;
    }
    // Only the roles dealt are looked at, each against its own limit, such as 1 for JAILOR and 6
    // for SHERIFF.
    for (const auto& [role, count] : roles) EXPECT_LE(count, SharedRoleData::GetRoleLimit(role)) << ToString(role);
    EXPECT_LE(factions[FactionType::COVEN], SharedRoleData::MAX_COVEN_ROLES) << "seed " << seed;
    for (const auto& [type, limit] : SharedRoleData::GetSubalignmentLimits()) EXPECT_LE(groups[type], limit.limit);
    int32_t opposing = 0;
    // A faction adds one however many of its roles were dealt.
    for (FactionType faction : RoleDeckStats::OpposingFactions) opposing += factions[faction] > 0 ? 1 : 0;
    // COVENLEADER and JAILOR are fixed entries of this deck, so two opposing factions are there
    // from the start.
    EXPECT_GE(opposing, 2) << "seed " << seed;
  }
}

// The set grows from deal to deal and is not cleared by ResolveRoles. It holds all candidates a
// bucket could have given, not just the role that was drawn.
TEST(RoleDeckResolver, PossibleRolesGatherOverDealsWithoutBans) {
  RoleDeckResolver resolver;
  ScriptedRandom rng;
  (void)resolver.ResolveRoles(Deck({Role::SHERIFF, Role::WITCH, Role::COVEN_KILLING}, {Role::JINX}), rng);
  // COVEN_KILLING adds its candidates without the banned JINX: CONJURER and RITUALIST.
  EXPECT_EQ(resolver.GetPossibleRoles(), (std::set<Role>{Role::SHERIFF, Role::WITCH, Role::CONJURER, Role::RITUALIST}));
  // A check between deals leaves them alone.
  (void)resolver.CanAddRole(Deck({Role::ANY}), Role::ANY);
  (void)resolver.ResolveRoles(Deck({Role::VAMPIRE, Role::SHERIFF, Role::ZERA_KILLING}), rng);
  // The first four roles remain, and the second deal adds VAMPIRE and the four ZERA_KILLING roles.
  // Had the check on ANY been counted, many more would be here.
  EXPECT_EQ(resolver.GetPossibleRoles(),
            (std::set<Role>{Role::SHERIFF, Role::WITCH, Role::CONJURER, Role::RITUALIST, Role::VAMPIRE, Role::DEPUTY,
                            Role::TRICKSTER, Role::VETERAN, Role::VIGILANTE}));
}

// A deck and the number of opposing factions it is expected to bring, judged without dealing it.
struct OpposingCase {
  const char* name;
  RoleDeckBuilder deck;
  int32_t expected;
};

TEST(RoleDeckResolver, CountOpposingFactions) {
  const Role NK = Role::NEUTRAL_KILLING;
  // Neutral Killing buckets add no more than the killers still free. ARSONIST and SHROUD with
  // three such buckets give 2 + 2 = 4, as only two of the four killers remain; banning two killers
  // cuts three buckets to 2. A traitor card moves one Zire entry to the Coven: SHERIFF and WITCH
  // become Coven only, 1, while SHERIFF and SPY keep one Zire entry, 2. The mix adds one each for
  // JAILOR, RANDOM_COVEN, BERSERKER, the Neutral Killing bucket and ANY, 5 in all.
  const std::vector<OpposingCase> cases = {
      {"empty", Deck({}), 0},
      {"Zire roles and buckets are one faction", Deck({Role::SHERIFF, Role::RANDOM_ZERA, Role::ZERA_POWER}), 1},
      {"Zire and Coven", Deck({Role::SHERIFF, Role::WITCH, Role::RANDOM_COVEN}), 2},
      {"a traitor moves the only Zire entry to the Coven",
       Deck({Role::SHERIFF, Role::WITCH}, {}, {Role::ZERA_TRAITOR}), 1},
      {"a traitor turns a Zire-only deck Coven", Deck({Role::SHERIFF}, {}, {Role::ZERA_TRAITOR}), 1},
      {"a traitor leaves the other Zire entries", Deck({Role::SHERIFF, Role::SPY}, {}, {Role::ZERA_TRAITOR}), 2},
      {"a traitor needs a Zire entry", Deck({Role::WITCH}, {}, {Role::ZERA_TRAITOR}), 1},
      {"apocalypse roles and bucket are one faction", Deck({Role::BAKER, Role::NEUTRAL_APOCALYPSE}), 1},
      {"each killer counts once", Deck({Role::ARSONIST, Role::ARSONIST, Role::SERIALKILLER, Role::SHROUD}), 3},
      {"Werewolf and Vampire", Deck({Role::WEREWOLF, Role::VAMPIRE, Role::VAMPIRE}), 2},
      {"Neutral Killing buckets, all four killers free", Deck({NK, NK, NK}), 3},
      {"no more Neutral Killing factions than killers", Deck({NK, NK, NK, NK, NK}), 4},
      {"killers in the deck are not free", Deck({Role::ARSONIST, Role::SHROUD, NK, NK, NK}), 4},
      {"banned killers are not free", Deck({NK, NK, NK}, {Role::WEREWOLF, Role::SHROUD}), 2},
      {"all killers taken", Deck({Role::ARSONIST, Role::SERIALKILLER, NK}, {Role::WEREWOLF, Role::SHROUD}), 2},
      {"at most two from Any", Deck({Role::ANY, Role::ANY, Role::ANY}), 2},
      {"ignored entries",
       Deck({Role::JESTER, Role::NEUTRAL_EVIL, Role::RANDOM_NEUTRAL, Role::CURSED_SOUL, Role::VIP, Role::HANGMAN}), 0},
      {"a mix", Deck({Role::JAILOR, Role::RANDOM_COVEN, Role::BERSERKER, NK, Role::ANY}), 5},
  };
  // One resolver answers for all the decks, so an estimate must not depend on the deck asked about
  // before it.
  RoleDeckResolver resolver;
  for (const OpposingCase& c : cases) EXPECT_EQ(resolver.CountOpposingFactions(c.deck), c.expected) << c.name;
}

}  // namespace
