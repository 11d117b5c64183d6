#pragma once
// The common questions about one role value, answered from the role catalogue. A value
// without a record (NONE, a bucket, HANGMAN, ROLE_COUNT, UNKNOWN, a number naming no member)
// gets the missing-role record, whose faction and alignment are NONE: every alignment test
// then answers false and GetFaction answers NONE.

#include <array>
#include <string_view>

#include "rules/roles/RoleEnums.h"
#include "rules/roles/SharedRoleData.h"

class RoleExtensions {
 public:
  // Colours of role and faction names in rich text.
  static constexpr std::string_view TownieColor = "#06E00C";
  static constexpr std::string_view CovenColor = "#B545FF";
  static constexpr std::string_view MafiaColor = "#FF004E";
  static constexpr std::string_view SerialKillerColor = "#1D4DFC";
  static constexpr std::string_view ArsonistColor = "#DB7601";
  static constexpr std::string_view WerewolfColor = "#9D7038";
  static constexpr std::string_view ShroudColor = "#6699FF";
  static constexpr std::string_view ApocalypseColor = "#FF004E";
  static constexpr std::string_view ExecutionerColor = "#949797";
  static constexpr std::string_view JesterColor = "#F5A6D4";
  static constexpr std::string_view PirateColor = "#ECC23E";
  static constexpr std::string_view DoomsayerColor = "#00CC99";
  static constexpr std::string_view ExeTargetColor = "#FFFF00";
  static constexpr std::string_view WhiteColor = "#FFFFFF";
  static constexpr std::string_view NeutralColor = "#A9A9A9";
  static constexpr std::string_view RandomColor = "#1F51FF";
  static constexpr std::string_view DisconnectedColor = "#777777";
  static constexpr std::string_view DeadColor = "#999999";
  static constexpr std::string_view NpcColor = "#FFBE00";
  static constexpr std::string_view StonedColor = "#9C9A9A";
  static constexpr std::string_view HiddenColor = "#9C9A9A";
  static constexpr std::string_view VampireColor = "#A22929";
  static constexpr std::string_view CursedSoulColor = "#7500AF";

  // Resolved roles, then client-only identities, then modifier cards, else the missing record.
  static const RoleData& GetRoleData(Role role) { return SharedRoleData::GetRoleData(role); }
  static const RoleBucket& GetRoleBucket(Role role) { return SharedRoleData::GetRoleBucket(role); }
  static FactionType GetFaction(Role role) { return GetRoleData(role).factionType; }
  static RoleAlignment GetAlignment(Role role) { return GetRoleData(role).roleAlignment; }

  // 1..55 only: the client-only identities are not resolved roles.
  static bool IsResolved(Role role) { return SharedRoleData::HasRoleData(role); }
  static bool IsBucket(Role role) { return SharedRoleData::HasRoleBucket(role); }
  static bool IsModifierCard(Role role) { return SharedRoleData::IsModifierCard(role); }
  // RESOLVED, else BUCKET, else HOST_OPTION (a modifier card), else NONE.
  static RoleType GetRoleType(Role role);

  static bool IsZeraAligned(Role role) { return GetAlignment(role) == RoleAlignment::ZERA; }
  static bool IsCovenAligned(Role role) { return GetAlignment(role) == RoleAlignment::COVEN; }
  static bool IsNeutralAligned(Role role) { return GetAlignment(role) == RoleAlignment::NEUTRAL; }
  static bool IsNeutralAlignedExcludingHorsemen(Role role);
  static bool IsNeutralEvil(Role role);
  // A Zire role playing for another side: any faction above ZERA.
  static bool IsTraitor(Role role, FactionType factionType);

  // The four forms the apocalypse roles turn into.
  static const std::array<Role, 4>& Horsemen() { return horsemen; }

 private:
  static constexpr std::array<Role, 4> horsemen = {Role::WAR, Role::FAMINE, Role::DEATH, Role::PESTILENCE};
};
