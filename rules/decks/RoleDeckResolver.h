#pragma once
// The rules of role decks. The lobby asks, before it sends an edit to the game server, whether
// a deck entry, a ban or a modifier card may be added; every answer is a RoleDeckCheck. The
// same rules deal a deck: ResolveRoles turns every entry into one role, drawing the buckets at
// random under the deck limits with the caller's generator, so a seeded generator replays a
// deal exactly.
//
// One resolver is kept and reused for every question. Its working buffers are rebuilt at the
// start of each operation (all but possibleRoles, which gathers over every resolution), so a
// resolver serves one thread at a time.

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "foundation/logging/Logging.h"
#include "foundation/codec/Random.h"
#include "rules/decks/RoleDeckBuilder.h"
#include "rules/decks/RoleDeckCheck.h"
#include "rules/decks/RoleDeckStats.h"
#include "rules/roles/RoleEnums.h"
#include "rules/roles/SharedRoleData.h"

class RoleDeckResolver {
 public:
  // Warnings about unknown entries and unfillable buckets go to the logger; without one they
  // are dropped. The logger must outlive the resolver.
  explicit RoleDeckResolver(ILogger* logger = nullptr);

  // Adding one deck entry (a resolved role or a bucket) to the deck.
  RoleDeckCheck CanAddRole(const RoleDeckBuilder& builder, Role roleToAdd);
  // Adding one ban.
  RoleDeckCheck CanBanRole(const RoleDeckBuilder& builder, Role roleToBan);
  // Adding one modifier card.
  RoleDeckCheck CanAddModifier(const RoleDeckBuilder& builder, Role modifierCard);

  // One dealt role per deck entry: the resolved entries in deck order, then one role per bucket
  // in bucket order (SortRoleBuckets). Each bucket that still has candidates makes exactly one
  // double draw of `rng`; one left without candidates is dealt CLERIC with a warning and draws
  // nothing. The list is the resolver's own buffer, valid until its next operation.
  const std::vector<Role>& ResolveRoles(const RoleDeckBuilder& roleDeckBuilder, IRandom& rng);

  // An estimate of how many opposing factions the deck can yield.
  int32_t CountOpposingFactions(const RoleDeckBuilder& builder) const;

  // What is left of the bucket's candidates under the current counts: the sum over them of 0
  // for a banned one, else its role limit minus its count (not clamped, so a candidate counted
  // beyond its limit lowers the sum).
  int32_t CountRoleBucketTargets(const RoleBucket& roleBucket) const;

  // The order buckets are resolved in, as a comparison (negative: rb1 first): the specific
  // buckets by value, then Random Zire, Random Coven and Random Neutral, then Neutral Killing,
  // then Any.
  static int32_t SortRoleBuckets(const RoleBucket& rb1, const RoleBucket& rb2);

  // Every role some resolution with this resolver could have dealt, bans left out.
  const std::set<Role>& GetPossibleRoles() const { return possibleRoles; }

 private:
  void ClearBuffers();
  void ExtractDataFromRoleDeckBuilder();
  void ExpandRoleIntoRolesAndBuckets(Role role);
  void AddBanRole(Role role);
  void SortRoleBucketsBeforeAssignment();
  void AddBucketStats();
  void AddModifierStats();
  void AddResolvedRoles();
  void AddResolvedRole(const RoleData& roleData);
  // Clears the buffers, takes the deck (and the entry about to be added, when there is one),
  // sorts the buckets and counts everything.
  void Prepare(const RoleDeckBuilder& builder, std::optional<Role> entryToAdd);

  RoleDeckCheck CheckAdd(Role roleToAdd) const;
  RoleDeckCheck CheckBan(Role roleToBan) const;
  RoleDeckCheck CheckAddModifier(Role modifierCard) const;
  // The limits in check order; `belowIndividual` keeps only those under MAX_INDIVIDUAL_ROLE.
  bool FindExceededRoleLimit(bool belowIndividual, RoleDeckCheck& check) const;
  // The room left in the bucket; `excluded` (a role about to be banned) counts as banned.
  int32_t CountRoleBucketTargets(const RoleBucket& roleBucket, Role excluded) const;
  // The deck's bucket for a role's alignment and sub-alignment, and how often it is entered;
  // null when the role has no such bucket or the deck does not hold it.
  const RoleBucket* FindBucketInDeck(const RoleData& roleData, int32_t& entries) const;
  int32_t CountDeckEntries(Role role) const;

  bool IsRoleBanned(Role role) const;
  bool IsRoleAtCurrentLimit(Role role) const;
  bool RoleIsNotNewOpposingFaction(Role role) const;
  float GetRoleChance(Role role) const;
  void Warn(const std::string& message) const;

  ILogger* logger;
  const RoleDeckBuilder* roleDeckBuilder = nullptr;  // the deck of the current operation only
  std::vector<Role> resolvedRoles;
  std::set<Role> possibleRoles;
  std::vector<const RoleData*> roleDataList;
  std::set<Role> bannedRoles;
  std::vector<Role> modifierCards;
  std::vector<const RoleBucket*> roleBucketList;
  std::map<Role, float> roleChances;
  RoleDeckStats roleDeckStats;
  std::vector<Role> candidates;  // reused by every bucket draw
};
