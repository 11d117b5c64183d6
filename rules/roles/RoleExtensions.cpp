/*
 * Sorts a role value into resolved, bucket, modifier card or none, and answers alignment questions
 * that need more than one field of its record.
 */
#include "rules/roles/RoleExtensions.h"

#include <algorithm>

RoleType RoleExtensions::GetRoleType(Role role) {
  if (IsResolved(role)) return RoleType::RESOLVED;
  if (IsBucket(role)) return RoleType::BUCKET;
  if (IsModifierCard(role)) return RoleType::HOST_OPTION;
  return RoleType::NONE;
}

bool RoleExtensions::IsNeutralAlignedExcludingHorsemen(Role role) {
  // The transformed forms carry NEUTRAL records too, so alignment alone would let WAR through.
  return IsNeutralAligned(role) && std::find(horsemen.begin(), horsemen.end(), role) == horsemen.end();
}

bool RoleExtensions::IsNeutralEvil(Role role) {
  const RoleData& data = GetRoleData(role);
  return data.roleAlignment == RoleAlignment::NEUTRAL && data.subAlignment == SubAlignment::EVIL;
}

bool RoleExtensions::IsTraitor(Role role, FactionType factionType) {
  return IsZeraAligned(role) && static_cast<uint8_t>(factionType) > static_cast<uint8_t>(FactionType::ZERA);
}
