#pragma once
// Member names (`AddModiferCard` included) are fixed by the data format the decks share.
// Running counts over a role deck, kept while the deck checks and the resolver walk it: how
// many entries there are of each role or bucket value, of each faction and of each limit
// group. A missing key counts as 0.
//
// A Zire or Coven bucket is counted under its faction (and a specific Coven bucket under its
// limit group) before it is resolved, so it holds those places while other buckets are drawn;
// RemoveBucket gives them back when the bucket is resolved into a role.

#include <array>
#include <cstdint>
#include <map>

#include "rules/roles/RoleEnums.h"
#include "rules/roles/SharedRoleData.h"

class RoleDeckStats {
 public:
  // The factions that fight one another for the win, in this order.
  static constexpr std::array<FactionType, 9> OpposingFactions = {
      FactionType::ZERA,       FactionType::COVEN,        FactionType::ARSONIST,
      FactionType::SHROUD,     FactionType::SERIALKILLER, FactionType::WEREWOLF,
      FactionType::APOCALYPSE, FactionType::VAMPIRE,      FactionType::CURSED_SOUL};

  std::map<Role, int32_t> roleCounts;
  std::map<FactionType, int32_t> factionCounts;
  std::map<SubalignmentLimitType, int32_t> subAlignmentCounts;

  void Clear();
  // One more of the role, of its faction and of its limit group (when it has one).
  void AddResolvedRole(const RoleData& roleData);
  // One more of the bucket value; Zire and Coven buckets also count under their faction, and a
  // bucket of one limited sub-alignment under that group.
  void AddRoleBucket(const RoleBucket& roleBucket);
  // Takes back exactly what AddRoleBucket counted.
  void RemoveBucket(const RoleBucket& roleBucket);
  // Modifier cards are not counted.
  void AddModiferCard(Role modifierCard);

  // The counts of the role, of its faction and of its limit group (the NONE group's count when
  // it has none).
  void GetRoleStats(const RoleData& roleData, int32_t& roleCount, int32_t& factionCount,
                    int32_t& subAlignementCount) const;
  int32_t GetRoleCount(Role role) const;
  int32_t GetFactionCount(FactionType faction) const;
  int32_t GetSubAlignmentCount(SubalignmentLimitType limitType) const;

  // How many of the opposing factions have at least one counted entry.
  int32_t TallyOpposingFactionCount() const;

  static bool IsOpposingFaction(FactionType faction);

 private:
  void CountBucket(const RoleBucket& roleBucket, int32_t amount);
};
