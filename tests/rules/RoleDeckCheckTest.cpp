// The deck-check record and the lobby's three checks (add an entry, ban a role, add a modifier
// card), each run on a small fixture deck.

#include "rules/decks/RoleDeckCheck.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "rules/decks/RoleDeckResolver.h"
#include "tests/support/CapturingLogger.h"

using testsupport::CapturingLogger;
using testsupport::Level;
using R = RoleDeckInvalidReason;

namespace {

TEST(RoleDeckCheck, ReasonNamesFollowTheirNumbersAndUnknownNumbersPrintAsNumbers) {
  EXPECT_EQ(ToString(R::None), "None");
  EXPECT_EQ(ToString(R::RoleLimitExceeded), "RoleLimitExceeded");
  // Reasons are pinned by number in the middle and at the end, so one inserted before either of
  // them fails here.
  EXPECT_EQ(static_cast<int>(R::BanningRoleBreaksExistingBucket), 14);
  EXPECT_EQ(ToString(R::CantHaveSlowAndFastMode), "CantHaveSlowAndFastMode");
  EXPECT_EQ(static_cast<int>(R::CantHaveSlowAndFastMode), 17);
  // 17 is the last named reason. Past it the name lookup gives an empty string, whereas ToString
  // falls back to the digits.
  EXPECT_EQ(RoleDeckInvalidReasonName(static_cast<R>(18)), "");
  EXPECT_EQ(ToString(static_cast<R>(200)), "200");
}

TEST(RoleDeckCheck, NewCheckIsAllZeroAndFactoriesSetOnlyTheirFields) {
  const RoleDeckCheck blank;
  // A blank check reads as invalid although its reason is None, so only the factory for a valid
  // deck has to set isValid.
  EXPECT_FALSE(blank.isValid);
  EXPECT_EQ(blank, RoleDeckCheck{});

  // Designated fields in declaration order; every other field stays zero.
  EXPECT_EQ(RoleDeckCheck::RoleDeckValid(), RoleDeckCheck{.isValid = true});
  // The count comes before the limit: 5 entries against 4 places.
  EXPECT_EQ(RoleDeckCheck::FactionLimitExceeded(FactionType::COVEN, 5, 4),
            (RoleDeckCheck{.invalidReason = R::FactionLimitExceeded,
                           .invalidFaction = FactionType::COVEN,
                           .exceededCount = 5,
                           .exceededLimit = 4}));
  // The limit record brings the faction, the subalignment and the group type COVEN_POWER. Count
  // and limit are passed separately, so the 3 appears both here and in the call.
  const SubalignmentLimit covenPower(FactionType::COVEN, SubAlignment::POWER, 3);
  EXPECT_EQ(RoleDeckCheck::SubAlignmentLimitExceeded(covenPower, 4, 3),
            (RoleDeckCheck{.invalidReason = R::SubAlignmentLimitExceeded,
                           .invalidFaction = FactionType::COVEN,
                           .invalidSubAlignment = SubAlignment::POWER,
                           .invalidSubalignmentLimitType = SubalignmentLimitType::COVEN_POWER,
                           .exceededCount = 4,
                           .exceededLimit = 3}));
  // The faction comes from the role's record.
  EXPECT_EQ(RoleDeckCheck::RoleLimitExceeded(Role::BAKER, 2, 1),
            (RoleDeckCheck{.invalidReason = R::RoleLimitExceeded,
                           .invalidFaction = FactionType::APOCALYPSE,
                           .invalidRole = Role::BAKER,
                           .exceededCount = 2,
                           .exceededLimit = 1}));
  // Shared expectation for the two factories about a role that breaks a bucket. They fill
  // alignment and subalignment from the role's record but leave invalidFaction at zero, while
  // RoleLimitExceeded above fills the faction and leaves those two alone.
  const RoleDeckCheck jinx{.invalidSubAlignment = SubAlignment::KILLING,
                           .invalidRoleAlignment = RoleAlignment::COVEN,
                           .invalidRole = Role::JINX};
  RoleDeckCheck breaks = jinx;
  breaks.invalidReason = R::AddingRoleBreaksExistingBucket;
  EXPECT_EQ(RoleDeckCheck::AddingRoleBreaksExistingBucket(SharedRoleData::GetRoleData(Role::JINX)), breaks);
  breaks.invalidReason = R::BanningRoleBreaksExistingBucket;
  EXPECT_EQ(RoleDeckCheck::BanningRoleBreaksExistingBucket(SharedRoleData::GetRoleData(Role::JINX)), breaks);
  // The bucket's own role goes into invalidRole. ANY is a value set from the bucket here, not the
  // NONE that a blank check holds.
  EXPECT_EQ(RoleDeckCheck::AddingBucketBrokenByExistingBans(SharedRoleData::GetRoleBucket(Role::RANDOM_NEUTRAL)),
            (RoleDeckCheck{.invalidReason = R::AddingBucketBrokenByExistingBans,
                           .invalidSubAlignment = SubAlignment::ANY,
                           .invalidRoleAlignment = RoleAlignment::NEUTRAL,
                           .invalidRole = Role::RANDOM_NEUTRAL}));

  // The reason-only factories.
  const std::vector<std::pair<RoleDeckCheck, R>> plain = {
      {RoleDeckCheck::DeckTooLarge(), R::DeckTooLarge},
      {RoleDeckCheck::TooManyBans(), R::TooManyBans},
      {RoleDeckCheck::CantBanRandom(), R::CantBanRandom},
      {RoleDeckCheck::CantBanAddedRole(), R::CantBanAddedRole},
      {RoleDeckCheck::CantAddBannedRole(), R::CantAddBannedRole},
      {RoleDeckCheck::CantBanBannedRole(), R::CantBanBannedRole},
      {RoleDeckCheck::CantAddInvalidRole(), R::CantAddInvalidRole},
      {RoleDeckCheck::CantBanInvalidRole(), R::CantBanInvalidRole},
      {RoleDeckCheck::CantBanModifierCard(), R::CantBanModifierCard},
      {RoleDeckCheck::CantAddSameModifierTwice(), R::CantAddSameModifierTwice},
      {RoleDeckCheck::CantHaveSlowAndFastMode(), R::CantHaveSlowAndFastMode},
  };
  for (const auto& [check, reason] : plain) {
    // The whole record is compared, so a reason-only factory that filled another field would fail.
    RoleDeckCheck expected;
    expected.invalidReason = reason;
    EXPECT_EQ(check, expected) << ToString(reason);
  }
}

// The text leaves out two fields of the record, invalidRoleAlignment and
// invalidSubalignmentLimitType, so two different checks can print the same.
TEST(RoleDeckCheck, TextForm) {
  EXPECT_EQ(RoleDeckCheck::RoleDeckValid().ToString(),
            "RoleDeckCheck valid? True | reason: None, invalidFaction: NONE, invalidSubAlignment: NONE, "
            "invalidRole: NONE, exceededCount: 0, exceededLimit: 0");
  EXPECT_EQ(RoleDeckCheck::RoleLimitExceeded(Role::SHERIFF, 7, 6).ToString(),
            "RoleDeckCheck valid? False | reason: RoleLimitExceeded, invalidFaction: ZERA, invalidSubAlignment: NONE, "
            "invalidRole: SHERIFF, exceededCount: 7, exceededLimit: 6");
  RoleDeckCheck odd;
  // Values without a name must come out as numbers, and the count must keep its minus sign.
  odd.invalidReason = static_cast<R>(99);
  odd.invalidRole = static_cast<Role>(77);
  odd.exceededCount = -3;
  EXPECT_EQ(odd.ToString(),
            "RoleDeckCheck valid? False | reason: 99, invalidFaction: NONE, invalidSubAlignment: NONE, "
            "invalidRole: 77, exceededCount: -3, exceededLimit: 0");
}

// ---- the checks on fixture decks --------------------------------------------------------------

enum class Edit { Add, Ban, Modifier };

// One question put to a fixture deck. The three lists are the deck as it stands before the edit;
// value is the entry being tried and is not yet applied to them.
struct CheckCase {
  const char* name;
  std::vector<Role> roles;
  std::vector<Role> bans;
  std::vector<Role> modifiers;
  // Picks the resolver method to ask: CanAddRole, CanBanRole or CanAddModifier.
  Edit edit;
  Role value;
  // Compared as a whole record, so the count and the limit must match as well as the reason.
  RoleDeckCheck expected;
};

std::vector<Role> Repeat(Role role, size_t n) { return std::vector<Role>(n, role); }

RoleDeckCheck Valid() { return RoleDeckCheck::RoleDeckValid(); }
const RoleData& Data(Role role) { return SharedRoleData::GetRoleData(role); }
const RoleBucket& Bucket(Role role) { return SharedRoleData::GetRoleBucket(role); }
// Dereferences the lookup result directly, so the type passed must be one that has a limit, as
// COVEN_POWER and ZERA_POWER do.
const SubalignmentLimit& Group(SubalignmentLimitType type) { return *SharedRoleData::GetSubalignmentLimit(type); }

// A deck that breaks two rules reports only one of them, and some cases fix which. A fifth
// RANDOM_COVEN passes both its own limit of 4 and the 4 Coven places, and the role limit is
// reported. A fourth ban that repeats a banned role reports TooManyBans, not CantBanBannedRole.
// Changing the order of the checks in the resolver changes these answers.
std::vector<CheckCase> CheckCases() {
  using Role::CONJURER, Role::JINX, Role::RITUALIST, Role::COVEN_KILLING;
  // COVEN_KILLING has these three candidates with one place each, and a deck passes while the
  // candidates left cover its COVEN_KILLING entries. With CONJURER in the deck and RITUALIST
  // banned, only JINX is left: a second bucket would make two entries for one candidate, and
  // adding JINX would leave none for the first. Without the ban, adding JINX still leaves
  // RITUALIST, one candidate for one entry, which is enough.
  const std::vector<Role> covenKillers = {CONJURER, JINX, RITUALIST};
  // Limits count the tried entry too, so the reported count is one above the limit, such as 7
  // against 6 for SHERIFF. A bucket takes a place in its faction and group as a role does: three
  // Coven Power roles plus COVEN_POWER make 4 against 3, though the faction's 4 places still
  // suffice. Fifteen entries fill a deck, and modifier cards are not counted: 14 entries with
  // three cards take one more. Three bans are allowed, but HANGMAN does not count as one, so SPY
  // is only the third.
  return {
      // Adding entries.
      {"empty deck takes a role", {}, {}, {}, Edit::Add, Role::JAILOR, Valid()},
      {"empty deck takes a bucket", {}, {}, {}, Edit::Add, Role::ANY, Valid()},
      {"NONE is no deck entry", {}, {}, {}, Edit::Add, Role::NONE, RoleDeckCheck::CantAddInvalidRole()},
      {"a modifier card is no deck entry", {}, {}, {}, Edit::Add, Role::VIP, RoleDeckCheck::CantAddInvalidRole()},
      {"a client-only identity is no deck entry", {}, {}, {}, Edit::Add, Role::FAMINE,
       RoleDeckCheck::CantAddInvalidRole()},
      {"a sixteenth entry", Repeat(Role::RANDOM_ZERA, 15), {}, {}, Edit::Add, Role::SHERIFF,
       RoleDeckCheck::DeckTooLarge()},
      {"modifier cards take no place", Repeat(Role::RANDOM_ZERA, 14), {},
       {Role::VIP, Role::GHOST_ZERA, Role::SLOW_MODE}, Edit::Add, Role::RANDOM_ZERA, Valid()},
      {"a banned role", {}, {Role::SHERIFF}, {}, Edit::Add, Role::SHERIFF, RoleDeckCheck::CantAddBannedRole()},
      {"a second unique role, first pass", {Role::JAILOR}, {}, {}, Edit::Add, Role::JAILOR,
       RoleDeckCheck::RoleLimitExceeded(Role::JAILOR, 2, 1)},
      {"a fifth Random Coven is a limited bucket", Repeat(Role::RANDOM_COVEN, 4), {}, {}, Edit::Add, Role::RANDOM_COVEN,
       RoleDeckCheck::RoleLimitExceeded(Role::RANDOM_COVEN, 5, 4)},
      {"a seventh Sheriff, last pass", Repeat(Role::SHERIFF, 6), {}, {}, Edit::Add, Role::SHERIFF,
       RoleDeckCheck::RoleLimitExceeded(Role::SHERIFF, 7, 6)},
      {"a seventh Vampire: limits only", Repeat(Role::VAMPIRE, 6), {}, {}, Edit::Add, Role::VAMPIRE,
       RoleDeckCheck::RoleLimitExceeded(Role::VAMPIRE, 7, 6)},
      {"a second Vampire", {Role::VAMPIRE}, {}, {}, Edit::Add, Role::VAMPIRE, Valid()},
      {"a fourth Coven Power entry", {Role::COVENLEADER, Role::HEXMASTER, Role::WITCH}, {}, {}, Edit::Add,
       Role::COVEN_POWER, RoleDeckCheck::SubAlignmentLimitExceeded(Group(SubalignmentLimitType::COVEN_POWER), 4, 3)},
      {"a fifth Zire Power entry", {Role::JAILOR, Role::MAYOR, Role::MONARCH, Role::ZERA_POWER}, {}, {}, Edit::Add,
       Role::MARSHAL, RoleDeckCheck::SubAlignmentLimitExceeded(Group(SubalignmentLimitType::ZERA_POWER), 5, 4)},
      {"a fifth Coven entry", {Role::CONJURER, Role::COVENLEADER, Role::DREAMWEAVER, Role::NECROMANCER}, {}, {},
       Edit::Add, Role::RANDOM_COVEN, RoleDeckCheck::FactionLimitExceeded(FactionType::COVEN, 5, 4)},
      {"Coven buckets hold Coven places", Repeat(Role::RANDOM_COVEN, 4), {}, {}, Edit::Add, Role::WITCH,
       RoleDeckCheck::FactionLimitExceeded(FactionType::COVEN, 5, 4)},
      {"bans leave a new bucket without candidates", {}, covenKillers, {}, Edit::Add, COVEN_KILLING,
       RoleDeckCheck::AddingBucketBrokenByExistingBans(Bucket(COVEN_KILLING))},
      {"deck roles leave a second bucket without candidates", {COVEN_KILLING, CONJURER}, {RITUALIST}, {}, Edit::Add,
       COVEN_KILLING, RoleDeckCheck::AddingBucketBrokenByExistingBans(Bucket(COVEN_KILLING))},
      {"a role takes the last candidate of a bucket", {COVEN_KILLING, CONJURER}, {RITUALIST}, {}, Edit::Add, JINX,
       RoleDeckCheck::AddingRoleBreaksExistingBucket(Data(JINX))},
      {"a role leaves one candidate for the bucket", {COVEN_KILLING, CONJURER}, {}, {}, Edit::Add, JINX, Valid()},
      {"a role whose bucket is not in the deck", {Role::RANDOM_COVEN, CONJURER}, {JINX}, {}, Edit::Add, RITUALIST,
       Valid()},
      {"unknown entries and bans only warn", {Role::HANGMAN, Role::UNKNOWN}, {Role::RANDOM_ZERA}, {}, Edit::Add,
       Role::SHERIFF, Valid()},

      // Banning.
      {"a bannable role", {Role::SHERIFF}, {}, {}, Edit::Ban, Role::JAILOR, Valid()},
      {"a bucket", {}, {}, {}, Edit::Ban, Role::RANDOM_ZERA, RoleDeckCheck::CantBanRandom()},
      {"a modifier card", {}, {}, {}, Edit::Ban, Role::VIP, RoleDeckCheck::CantBanModifierCard()},
      {"NONE", {}, {}, {}, Edit::Ban, Role::NONE, RoleDeckCheck::CantBanInvalidRole()},
      {"a client-only identity", {}, {}, {}, Edit::Ban, Role::WAR, RoleDeckCheck::CantBanInvalidRole()},
      {"a fourth ban", {}, {Role::SHERIFF, Role::SPY, Role::LOOKOUT}, {}, Edit::Ban, Role::JAILOR,
       RoleDeckCheck::TooManyBans()},
      {"a fourth ban of a banned role", {}, {Role::SHERIFF, Role::SPY, Role::LOOKOUT}, {}, Edit::Ban, Role::SHERIFF,
       RoleDeckCheck::TooManyBans()},
      {"unknown bans take no ban place", {}, {Role::SHERIFF, Role::HANGMAN, Role::LOOKOUT}, {}, Edit::Ban, Role::SPY,
       Valid()},
      {"a deck entry", {Role::SHERIFF}, {}, {}, Edit::Ban, Role::SHERIFF, RoleDeckCheck::CantBanAddedRole()},
      {"a banned role", {}, {Role::SHERIFF}, {}, Edit::Ban, Role::SHERIFF, RoleDeckCheck::CantBanBannedRole()},
      {"the last candidate of a bucket", {COVEN_KILLING, CONJURER, JINX}, {}, {}, Edit::Ban, RITUALIST,
       RoleDeckCheck::BanningRoleBreaksExistingBucket(Data(RITUALIST))},
      {"one of two candidates left", {COVEN_KILLING, CONJURER}, {}, {}, Edit::Ban, RITUALIST, Valid()},
      {"a role without a bucket", {Role::VAMPIRE}, {}, {}, Edit::Ban, Role::CURSED_SOUL, Valid()},

      // Modifier cards.
      {"a first card", {}, {}, {}, Edit::Modifier, Role::VIP, Valid()},
      {"the same card twice", {}, {}, {Role::VIP}, Edit::Modifier, Role::VIP,
       RoleDeckCheck::CantAddSameModifierTwice()},
      {"slow after fast", {}, {}, {Role::FAST_MODE}, Edit::Modifier, Role::SLOW_MODE,
       RoleDeckCheck::CantHaveSlowAndFastMode()},
      {"fast after slow", {}, {}, {Role::VIP, Role::SLOW_MODE}, Edit::Modifier, Role::FAST_MODE,
       RoleDeckCheck::CantHaveSlowAndFastMode()},
      {"no limit on different cards", {}, {}, {Role::VIP, Role::GHOST_ZERA, Role::SLOW_MODE, Role::ANONYMOUS_VOTES},
       Edit::Modifier, Role::ONE_TRIAL_PER_DAY, Valid()},
  };
}

TEST(RoleDeckChecks, FixtureDecks) {
  // Collects the reasons the resolver gave, not those the table expects.
  std::set<R> reasonsSeen;
  // Counts left over from one question would show up as a wrong answer to a later one.
  RoleDeckResolver resolver;  // one resolver for every question, as the lobby keeps it
  // The returned table lives until the loop ends, so the reference stays valid throughout.
  for (const CheckCase& c : CheckCases()) {
    RoleDeckBuilder deck;
    deck.roles = c.roles;
    deck.bannedRoles = c.bans;
    deck.modifierCards = c.modifiers;
    const RoleDeckBuilder before = deck;
    // Starts blank, which equals no expected value, since each of those is either valid or carries
    // a reason. An edit the switch does not handle would therefore fail.
    RoleDeckCheck check;
    switch (c.edit) {
      case Edit::Add: check = resolver.CanAddRole(deck, c.value); break;
      case Edit::Ban: check = resolver.CanBanRole(deck, c.value); break;
      case Edit::Modifier: check = resolver.CanAddModifier(deck, c.value); break;
    }
    // When only invalidRoleAlignment or invalidSubalignmentLimitType differs, the two texts look
    // alike, because ToString does not print those fields.
    EXPECT_EQ(check, c.expected) << c.name << "\n  got      " << check.ToString() << "\n  expected "
                                 << c.expected.ToString();
    EXPECT_EQ(deck, before) << c.name << ": a check never changes the deck";
    reasonsSeen.insert(check.invalidReason);
  }
  // None is 0 and the last reason is 17, so 18 distinct values cover the whole enum. A new reason
  // needs a fixture of its own and a higher number here.
  EXPECT_EQ(reasonsSeen.size(), 18u) << "every reason, None included, is covered by some fixture";
}

TEST(RoleDeckChecks, UnknownEntriesAndBansAreLoggedAndSkipped) {
  CapturingLogger log;
  RoleDeckResolver resolver(&log);
  RoleDeckBuilder deck;
  // Three kinds of entry: HANGMAN is not found at all, VIP is a modifier card placed among the
  // roles, and SHERIFF is an ordinary role.
  deck.roles = {Role::HANGMAN, Role::VIP, Role::SHERIFF};
  // Only single roles can be banned, so the bucket RANDOM_ZERA fails the lookup just as the
  // unnamed number 99 does.
  deck.bannedRoles = {Role::RANDOM_ZERA, static_cast<Role>(99)};
  // NONE is expanded together with the deck before it is refused, which is why it gets a warning
  // of its own. The bans are gone through too, although the answer is a refusal, so one call
  // produces all the warnings below.
  EXPECT_EQ(resolver.CanAddRole(deck, Role::NONE), RoleDeckCheck::CantAddInvalidRole());
  EXPECT_TRUE(log.Has(Level::Warning, "ExpandRoleIntoRolesAndBuckets:: Failed to find role HANGMAN")) << log.Dump();
  EXPECT_TRUE(log.Has(Level::Warning, "ExpandRoleIntoRolesAndBuckets:: Failed to find role NONE")) << log.Dump();
  EXPECT_TRUE(log.Has(Level::Warning, "AddBanRole:: Failed to find bespoke role RANDOM_ZERA")) << log.Dump();
  EXPECT_TRUE(log.Has(Level::Warning, "AddBanRole:: Failed to find bespoke role 99")) << log.Dump();
  // The modifier card in the deck list is passed over quietly.
  EXPECT_EQ(log.Count(Level::Warning), 4u) << log.Dump();

  // Without a logger the same deck is checked the same way.
  RoleDeckResolver quiet;
  // SHERIFF becomes the second of at most 6, and the skipped entries and bans do not stand in its
  // way.
  EXPECT_EQ(quiet.CanAddRole(deck, Role::SHERIFF), RoleDeckCheck::RoleDeckValid());
}

// CountRoleBucketTargets is given only a bucket and answers from the counts the latest check left
// in the resolver. Each count therefore needs a check just before it, whose own answer is ignored
// here.
TEST(RoleDeckChecks, BucketCoverageCountsCandidatesBeyondTheirLimitAgainstTheBucket) {
  // Two Jailors already break the Jailor limit; the surplus lowers the Zire Power room.
  RoleDeckResolver resolver;
  RoleDeckBuilder deck;
  // The bucket entry itself uses up no candidate, but the role being tried does: five candidates
  // with one place each, less MAYOR, leave 4.
  deck.roles = {Role::ZERA_POWER};
  (void)resolver.CanAddRole(deck, Role::MAYOR);
  EXPECT_EQ(resolver.CountRoleBucketTargets(SharedRoleData::GetRoleBucket(Role::ZERA_POWER)), 4);

  // Three Jailors against a limit of 1 give -2, and the sum keeps that negative: -2 + 0 + 1 + 1 +
  // 1 = 1. Stopping each role at zero would give 3 and overstate the room in the bucket.
  deck.roles = {Role::JAILOR, Role::JAILOR, Role::JAILOR};
  deck.bannedRoles = {Role::MAYOR};
  (void)resolver.CanBanRole(deck, Role::SHERIFF);
  // JAILOR 1 - 3, MAYOR banned, MONARCH, PROSECUTOR and MARSHAL 1 each.
  EXPECT_EQ(resolver.CountRoleBucketTargets(SharedRoleData::GetRoleBucket(Role::ZERA_POWER)), 1);
}

}  // namespace
