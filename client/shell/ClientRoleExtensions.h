#pragma once
// The texts a player reads for a role: its localized name, a random-role bucket's name, and a
// rich-text coloured name showing the faction, a traitor mark or the neutral colours.

#include <string>
#include <string_view>

#include "rules/roles/RoleEnums.h"

class ClientRoleExtensions {
 public:
  ClientRoleExtensions() = delete;
  static std::string GetBucketDisplayString(Role role);
  static std::string ToDisplayString(Role role);
  static std::string_view GetFactionColor(FactionType faction);
  static std::string ToColorizedDisplayString(Role role, FactionType faction);
  static std::string ToColorizedDisplayString(Role role);
};
