/*
 * Judges edits to a role deck and deals a deck into concrete roles, both from one set of working
 * buffers. Prepare empties the buffers, splits the deck into resolved roles, buckets, bans and
 * modifier cards, and fills roleDeckStats. The checks then only read those numbers, while
 * ResolveRoles replaces one bucket after another with a drawn role and updates the counts as it
 * goes. The private checks and most queries therefore need a Prepare for the same deck first, and
 * one resolver can serve only one call at a time. CountOpposingFactions stands apart and works
 * from the builder alone.
 */
#include "rules/decks/RoleDeckResolver.h"

#include <algorithm>

#include "foundation/containers/DictionaryExtensions.h"
#include "foundation/containers/ListExtensions.h"
#include "rules/roles/RoleExtensions.h"

namespace {

// A deck holds one entry per player.
constexpr size_t kMaxDeckEntries = 15;
// Compared before the new ban is stored, so a third ban is accepted and a fourth refused.
constexpr size_t kMaxBans = 3;

bool Contains(const std::vector<Role>& list, Role role) {
  return std::find(list.begin(), list.end(), role) != list.end();
}

}  // namespace

RoleDeckResolver::RoleDeckResolver(ILogger* logger) : logger(logger) {}

void RoleDeckResolver::Warn(const std::string& message) const {
  if (logger != nullptr) logger->LogWarning(message);
}

// ---- preparation -------------------------------------------------------------------------------

void RoleDeckResolver::ClearBuffers() {
  // possibleRoles is kept on purpose: it gathers over every resolution.
  roleDeckStats.Clear();
  resolvedRoles.clear();
  roleDataList.clear();
  bannedRoles.clear();
  modifierCards.clear();
  roleBucketList.clear();
  roleChances.clear();
}

void RoleDeckResolver::ExtractDataFromRoleDeckBuilder() {
  for (Role entry : roleDeckBuilder->roles) ExpandRoleIntoRolesAndBuckets(entry);
  for (Role ban : roleDeckBuilder->bannedRoles) AddBanRole(ban);
  for (Role card : roleDeckBuilder->modifierCards) modifierCards.push_back(card);
}

// Puts an entry in one list at most. A modifier card is skipped silently because it takes no place
// in the deck, while an unknown value is skipped with a warning. Skipped entries don't count
// towards the deck size in CheckAdd.
void RoleDeckResolver::ExpandRoleIntoRolesAndBuckets(Role role) {
  if (SharedRoleData::IsModifierCard(role)) return;
  const RoleData* roleData = nullptr;
  if (SharedRoleData::TryGetRoleData(role, roleData)) {
    roleDataList.push_back(roleData);
    return;
  }
  const RoleBucket* roleBucket = nullptr;
  if (SharedRoleData::TryGetRoleBucket(role, roleBucket)) {
    roleBucketList.push_back(roleBucket);
    return;
  }
  Warn("ExpandRoleIntoRolesAndBuckets:: Failed to find role " + ToString(role));
}

// A bucket or modifier card among the bans is dropped here with a warning, so it neither blocks a
// role nor uses up one of the allowed bans.
void RoleDeckResolver::AddBanRole(Role role) {
  if (RoleExtensions::IsResolved(role)) {
    bannedRoles.insert(role);
    return;
  }
  Warn("AddBanRole:: Failed to find bespoke role " + ToString(role));
}

void RoleDeckResolver::SortRoleBucketsBeforeAssignment() {
  // Buckets that compare equal are the same bucket, so the order among them cannot matter.
  std::sort(roleBucketList.begin(), roleBucketList.end(),
            [](const RoleBucket* a, const RoleBucket* b) { return SortRoleBuckets(*a, *b) < 0; });
}

void RoleDeckResolver::AddBucketStats() {
  for (const RoleBucket* bucket : roleBucketList) roleDeckStats.AddRoleBucket(*bucket);
}

void RoleDeckResolver::AddModifierStats() {
  for (Role card : modifierCards) roleDeckStats.AddModiferCard(card);
}

void RoleDeckResolver::AddResolvedRoles() {
  for (const RoleData* roleData : roleDataList) AddResolvedRole(*roleData);
}

void RoleDeckResolver::AddResolvedRole(const RoleData& roleData) {
  resolvedRoles.push_back(roleData.role);
  roleDeckStats.AddResolvedRole(roleData);
  // Each deal makes the same role less likely in later draws (Zire and Neutral roles).
  roleChances[roleData.role] = GetRoleChance(roleData.role) * roleData.repeatMultiplier;
}

// The entry to add is counted as if it were already in the deck, but the builder itself is not
// changed. CountDeckEntries reads the builder, so it does not see the new entry.
void RoleDeckResolver::Prepare(const RoleDeckBuilder& builder, std::optional<Role> entryToAdd) {
  // Set first because the extraction below and CountDeckEntries read through it. The builder is
  // not copied, so it must live until the check or deal is done.
  roleDeckBuilder = &builder;
  ClearBuffers();
  ExtractDataFromRoleDeckBuilder();
  if (entryToAdd) ExpandRoleIntoRolesAndBuckets(*entryToAdd);
  SortRoleBucketsBeforeAssignment();
  AddResolvedRoles();
  AddBucketStats();
  AddModifierStats();
}

// Orders buckets from narrow to broad: those with a fixed sub-alignment, then those with
// sub-alignment ANY, then NEUTRAL_KILLING, then those with alignment ANY. Ties fall back to the
// role's number. Narrow buckets so draw while their few candidates still have room, and the broad
// ones take what is left.
int32_t RoleDeckResolver::SortRoleBuckets(const RoleBucket& rb1, const RoleBucket& rb2) {
  if (rb1.roleAlignment != rb2.roleAlignment) {
    if (rb1.roleAlignment == RoleAlignment::ANY) return 1;
    if (rb2.roleAlignment == RoleAlignment::ANY) return -1;
  }
  if (rb1.role != rb2.role) {
    if (rb1.role == Role::NEUTRAL_KILLING) return 1;
    if (rb2.role == Role::NEUTRAL_KILLING) return -1;
  }
  if (rb1.subAlignment != rb2.subAlignment) {
    if (rb1.subAlignment == SubAlignment::ANY) return 1;
    if (rb2.subAlignment == SubAlignment::ANY) return -1;
  }
  if (rb1.role == rb2.role) return 0;
  return rb1.role < rb2.role ? -1 : 1;
}

// ---- shared queries ----------------------------------------------------------------------------

bool RoleDeckResolver::IsRoleBanned(Role role) const { return bannedRoles.count(role) != 0; }

// A role that has not been dealt yet has no entry and weighs 1.
float RoleDeckResolver::GetRoleChance(Role role) const {
  return DictionaryExtensions::GetValue(roleChances, role, 1.0f);
}

int32_t RoleDeckResolver::CountDeckEntries(Role role) const {
  return static_cast<int32_t>(std::count(roleDeckBuilder->roles.begin(), roleDeckBuilder->roles.end(), role));
}

int32_t RoleDeckResolver::CountRoleBucketTargets(const RoleBucket& roleBucket) const {
  // NONE is never a candidate, so nothing extra is left out.
  return CountRoleBucketTargets(roleBucket, Role::NONE);
}

// Adds up the free places of the candidates, not the number of candidates. Two unbanned roles with
// a limit of 1 each, one of them already in the deck, give (1 - 1) + (1 - 0) = 1.
int32_t RoleDeckResolver::CountRoleBucketTargets(const RoleBucket& roleBucket, Role excluded) const {
  int32_t targets = 0;
  for (Role candidate : roleBucket.roles) {
    if (candidate == excluded || IsRoleBanned(candidate)) continue;
    targets += SharedRoleData::GetRoleLimit(candidate) - roleDeckStats.GetRoleCount(candidate);
  }
  return targets;
}

// Looks only at the one bucket that matches the role's alignment and sub-alignment. On a null
// result entries is 0, so callers test the pointer before using the count.
const RoleBucket* RoleDeckResolver::FindBucketInDeck(const RoleData& roleData, int32_t& entries) const {
  entries = 0;
  const RoleBucket* bucket = SharedRoleData::GetRoleBucketByAlignment(roleData.roleAlignment, roleData.subAlignment);
  if (bucket == nullptr) return nullptr;
  entries = CountDeckEntries(bucket->role);
  return entries > 0 ? bucket : nullptr;
}

// ---- checks --------------------------------------------------------------------------------------

RoleDeckCheck RoleDeckResolver::CanAddRole(const RoleDeckBuilder& builder, Role roleToAdd) {
  Prepare(builder, roleToAdd);
  return CheckAdd(roleToAdd);
}

// The role to ban is not part of the prepared data, so bannedRoles holds the earlier bans only and
// CheckBan has to leave the new one out itself.
RoleDeckCheck RoleDeckResolver::CanBanRole(const RoleDeckBuilder& builder, Role roleToBan) {
  Prepare(builder, std::nullopt);
  return CheckBan(roleToBan);
}

RoleDeckCheck RoleDeckResolver::CanAddModifier(const RoleDeckBuilder& builder, Role modifierCard) {
  Prepare(builder, std::nullopt);
  return CheckAddModifier(modifierCard);
}

// With belowIndividual set, only limits under MAX_INDIVIDUAL_ROLE are tested. The check argument
// is written only when the result is true.
bool RoleDeckResolver::FindExceededRoleLimit(bool belowIndividual, RoleDeckCheck& check) const {
  for (const auto& [role, limit] : SharedRoleData::GetRoleLimits()) {
    if (belowIndividual && limit >= SharedRoleData::MAX_INDIVIDUAL_ROLE) continue;
    const int32_t count = roleDeckStats.GetRoleCount(role);
    if (count > limit) {
      check = RoleDeckCheck::RoleLimitExceeded(role, count, limit);
      return true;
    }
  }
  return false;
}

// The order of the tests decides which reason the host sees when several apply. Since the new
// entry is already counted, limits are compared with > and not >=: a deck of 15 passes the size
// test, and a sixteenth entry fails it.
RoleDeckCheck RoleDeckResolver::CheckAdd(Role roleToAdd) const {
  const bool isResolved = RoleExtensions::IsResolved(roleToAdd);
  const bool isBucket = RoleExtensions::IsBucket(roleToAdd);
  if (!isResolved && !isBucket) return RoleDeckCheck::CantAddInvalidRole();
  // The counts already hold the new entry; modifier cards take no place.
  if (roleDataList.size() + roleBucketList.size() > kMaxDeckEntries) return RoleDeckCheck::DeckTooLarge();
  if (IsRoleBanned(roleToAdd)) return RoleDeckCheck::CantAddBannedRole();

  // Unique roles and limited buckets first, so that their own limit is what the host is told.
  RoleDeckCheck check;
  if (FindExceededRoleLimit(true, check)) return check;
  for (const auto& [limitType, subalignmentLimit] : SharedRoleData::GetSubalignmentLimits()) {
    const int32_t count = roleDeckStats.GetSubAlignmentCount(limitType);
    if (count > subalignmentLimit.limit) {
      return RoleDeckCheck::SubAlignmentLimitExceeded(subalignmentLimit, count, subalignmentLimit.limit);
    }
  }
  for (const auto& [faction, limit] : SharedRoleData::GetFactionLimits()) {
    const int32_t count = roleDeckStats.GetFactionCount(faction);
    if (count > limit) return RoleDeckCheck::FactionLimitExceeded(faction, count, limit);
  }
  // The second pass takes in the ordinary role limits, after the group and faction limits had
  // their turn.
  if (FindExceededRoleLimit(false, check)) return check;

  // Every bucket entry must still find a candidate after this one is added.
  if (isBucket) {
    const RoleBucket& bucket = SharedRoleData::GetRoleBucket(roleToAdd);
    // The + 1 stands for the new bucket, which the builder does not hold yet. With one such bucket
    // in the deck and one free place among its candidates, 1 < 2 refuses the second.
    if (CountRoleBucketTargets(bucket) < CountDeckEntries(roleToAdd) + 1) {
      return RoleDeckCheck::AddingBucketBrokenByExistingBans(bucket);
    }
  } else {
    const RoleData& roleData = SharedRoleData::GetRoleData(roleToAdd);
    int32_t entries = 0;
    const RoleBucket* bucket = FindBucketInDeck(roleData, entries);
    // The new role has already used up one free place in the counts, so the rest must still cover
    // the bucket entries in the deck. No + 1 is needed, because the new entry is not a bucket.
    if (bucket != nullptr && CountRoleBucketTargets(*bucket) < entries) {
      return RoleDeckCheck::AddingRoleBreaksExistingBucket(roleData);
    }
  }
  return RoleDeckCheck::RoleDeckValid();
}

// A value that can't be banned at all gets its own reason before any count is looked at. The ban
// limit comes next, so banning a banned role again in a deck with three bans reports TooManyBans.
RoleDeckCheck RoleDeckResolver::CheckBan(Role roleToBan) const {
  if (!RoleExtensions::IsResolved(roleToBan)) {
    if (RoleExtensions::IsBucket(roleToBan)) return RoleDeckCheck::CantBanRandom();
    if (RoleExtensions::IsModifierCard(roleToBan)) return RoleDeckCheck::CantBanModifierCard();
    return RoleDeckCheck::CantBanInvalidRole();
  }
  if (bannedRoles.size() >= kMaxBans) return RoleDeckCheck::TooManyBans();
  if (roleDeckStats.GetRoleCount(roleToBan) > 0) return RoleDeckCheck::CantBanAddedRole();
  if (IsRoleBanned(roleToBan)) return RoleDeckCheck::CantBanBannedRole();

  const RoleData& roleData = SharedRoleData::GetRoleData(roleToBan);
  int32_t entries = 0;
  const RoleBucket* bucket = FindBucketInDeck(roleData, entries);
  // Passing roleToBan as the excluded role counts the free places as if the ban were already in
  // force.
  if (bucket != nullptr && CountRoleBucketTargets(*bucket, roleToBan) < entries) {
    return RoleDeckCheck::BanningRoleBreaksExistingBucket(roleData);
  }
  return RoleDeckCheck::RoleDeckValid();
}

// Tests against the cards already in the deck. The mode test is written both ways round because
// either card may be the one that was there first.
RoleDeckCheck RoleDeckResolver::CheckAddModifier(Role modifierCard) const {
  if (Contains(modifierCards, modifierCard)) return RoleDeckCheck::CantAddSameModifierTwice();
  if ((modifierCard == Role::FAST_MODE && Contains(modifierCards, Role::SLOW_MODE)) ||
      (modifierCard == Role::SLOW_MODE && Contains(modifierCards, Role::FAST_MODE))) {
    return RoleDeckCheck::CantHaveSlowAndFastMode();
  }
  return RoleDeckCheck::RoleDeckValid();
}

// ---- dealing -------------------------------------------------------------------------------------

bool RoleDeckResolver::IsRoleAtCurrentLimit(Role role) const {
  const RoleData& roleData = SharedRoleData::GetRoleData(role);
  // Only limits that exist stop a candidate (the lookups' defaults would stop some). The role
  // limits are those of the resolved roles and the buckets, so presence is a catalogue lookup.
  const bool hasRoleLimit = SharedRoleData::HasRoleData(role) || SharedRoleData::HasRoleBucket(role);
  // Uses >= where CheckAdd uses >, because a candidate is not counted yet: a role with limit 1 and
  // count 1 has no room for another.
  if (hasRoleLimit && roleDeckStats.GetRoleCount(role) >= SharedRoleData::GetRoleLimit(role)) return true;

  const auto& factionLimits = SharedRoleData::GetFactionLimits();
  const auto factionLimit = factionLimits.find(roleData.factionType);
  if (factionLimit != factionLimits.end() &&
      roleDeckStats.GetFactionCount(roleData.factionType) >= factionLimit->second) {
    return true;
  }

  const SubalignmentLimitType group =
      SubalignmentLimit::GetSubalignmentLimitType(roleData.factionType, roleData.subAlignment);
  // A role outside the limited groups has passed the other limits by now, so it has room.
  if (group == SubalignmentLimitType::NONE) return false;
  const SubalignmentLimit* groupLimit = SharedRoleData::GetSubalignmentLimit(group);
  return groupLimit != nullptr && roleDeckStats.GetSubAlignmentCount(group) >= groupLimit->limit;
}

// True means the candidate should be removed: its faction is not an opposing one, or is already
// counted in the deck. Buckets that are still waiting count as well.
bool RoleDeckResolver::RoleIsNotNewOpposingFaction(Role role) const {
  const FactionType faction = RoleExtensions::GetFaction(role);
  return !RoleDeckStats::IsOpposingFaction(faction) || roleDeckStats.GetFactionCount(faction) > 0;
}

// The result holds the deck's own roles first, then one role per bucket in sorted order, so it
// does not follow the host's order. It refers to an internal buffer that the next check or deal
// clears; a caller that needs it longer must copy it.
const std::vector<Role>& RoleDeckResolver::ResolveRoles(const RoleDeckBuilder& builder, IRandom& rng) {
  // The deck's own roles are dealt first, in deck order; every bucket stays counted under its
  // value, faction and group until its turn comes.
  Prepare(builder, std::nullopt);
  possibleRoles.insert(resolvedRoles.begin(), resolvedRoles.end());

  const size_t bucketCount = roleBucketList.size();
  for (size_t i = 0; i < bucketCount; ++i) {
    const RoleBucket& bucket = *roleBucketList[i];
    candidates.assign(bucket.roles.begin(), bucket.roles.end());
    // Gathered before the filters below, so these are the roles a bucket could name, not only
    // those with room left.
    possibleRoles.insert(candidates.begin(), candidates.end());
    // Must come before the limit filter, or the bucket would compete with its own replacement.
    // With a faction limit of 4 and 4 counted including this bucket, each candidate of that
    // faction would be refused; without it the count is 3 and one place is free.
    roleDeckStats.RemoveBucket(bucket);

    ListExtensions::RemoveMatches(candidates, [this](Role role) { return IsRoleBanned(role); });
    ListExtensions::RemoveMatches(candidates, [this](Role role) { return IsRoleAtCurrentLimit(role); });
    // The last two buckets steer the deal towards at least two opposing factions.
    const size_t remaining = bucketCount - i;
    if (remaining <= 2) {
      const int32_t tally = roleDeckStats.TallyOpposingFactionCount();
      // With two buckets left and no opposing faction, both must bring a new one; with one left
      // and a tally of 0 or 1, the last must. In other cases the draw is left open.
      if ((remaining == 2 && tally == 0) || (remaining == 1 && tally <= 1)) {
        ListExtensions::RemoveMatches(candidates, [this](Role role) { return RoleIsNotNewOpposingFaction(role); });
      }
    }

    // Stays the result when no candidate is left, so a bucket still yields a role and the number
    // of dealt roles matches the entries.
    Role chosen = Role::CLERIC;
    if (candidates.empty()) {
      Warn("Role Bucket " + ToString(bucket.role) + " failed to have any roles after limits were applied.");
    } else {
      chosen =
          ListExtensions::WeightedRandomElement(candidates, rng, [this](Role role) { return GetRoleChance(role); });
    }
    // Counts the chosen role straight away, so the limits and weights of the next bucket take it
    // into account.
    AddResolvedRole(SharedRoleData::GetRoleData(chosen));
  }

  // Done last because both inserts above add roles without looking at the bans. The set also
  // carries roles from earlier deals, and those banned in this deck go too.
  for (Role banned : bannedRoles) possibleRoles.erase(banned);
  return resolvedRoles;
}

// Estimates how many opposing factions the deck can bring into play. A faction counts once however
// many entries it has, while the buckets add what they could still contribute.
int32_t RoleDeckResolver::CountOpposingFactions(const RoleDeckBuilder& builder) const {
  int32_t zera = 0, coven = 0, apocalypse = 0, arsonist = 0, serialKiller = 0, shroud = 0, werewolf = 0,
          vampire = 0, neutralKillingBuckets = 0, anyBuckets = 0;
  for (Role entry : builder.roles) {
    if (SharedRoleData::IsZeraRole(entry)) {
      ++zera;
    } else if (SharedRoleData::IsCovenRole(entry)) {
      ++coven;
    } else if (SharedRoleData::IsApocalypseRole(entry)) {
      ++apocalypse;
    } else {
      switch (entry) {
        case Role::ARSONIST: ++arsonist; break;
        case Role::SERIALKILLER: ++serialKiller; break;
        case Role::SHROUD: ++shroud; break;
        case Role::WEREWOLF: ++werewolf; break;
        case Role::VAMPIRE: ++vampire; break;
        case Role::NEUTRAL_KILLING: ++neutralKillingBuckets; break;
        case Role::ANY: ++anyBuckets; break;
        default: break;  // Neutral Evil, Random Neutral, Cursed Soul, modifier cards
      }
    }
  }
  // A traitor plays one Zire entry for the Coven.
  if (zera > 0 && Contains(builder.modifierCards, Role::ZERA_TRAITOR)) {
    --zera;
    ++coven;
  }
  // Each Neutral Killing bucket can only become a killer that is not in the deck already.
  int32_t freeKillers = 0;
  for (Role killer : {Role::ARSONIST, Role::SERIALKILLER, Role::SHROUD, Role::WEREWOLF}) {
    if (!Contains(builder.roles, killer) && !Contains(builder.bannedRoles, killer)) ++freeKillers;
  }
  // The cap of 1 turns entry counts into present or absent. ANY buckets add 2 at most, so three of
  // them count the same as two.
  return std::min(1, zera) + std::min(1, coven) + std::min(1, apocalypse) + std::min(1, arsonist) +
         std::min(1, serialKiller) + std::min(1, shroud) + std::min(1, werewolf) + std::min(1, vampire) +
         std::min(freeKillers, neutralKillingBuckets) + std::min(2, anyBuckets);
}
