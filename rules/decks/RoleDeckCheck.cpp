/*
 * Builds the result records for deck checks. The failure factories start from Invalid, which sets
 * the reason, and some then fill in the fields that explain it. ToString renders the main fields
 * as one line of text.
 */
#include "rules/decks/RoleDeckCheck.h"

#include "rules/roles/RoleExtensions.h"

// Leaves isValid at its default of false, so a failure can't be marked valid by accident. The
// other fields stay at NONE or 0 until a factory sets them.
RoleDeckCheck RoleDeckCheck::Invalid(RoleDeckInvalidReason reason) {
  RoleDeckCheck check;
  check.invalidReason = reason;
  return check;
}

RoleDeckCheck RoleDeckCheck::RoleDeckValid() {
  RoleDeckCheck check;
  check.isValid = true;
  return check;
}

// The count is the one that broke the limit, not the room left: with a limit of 4 and a fifth
// entry, count is 5 and limit is 4.
RoleDeckCheck RoleDeckCheck::FactionLimitExceeded(FactionType faction, int32_t count, int32_t limit) {
  RoleDeckCheck check = Invalid(RoleDeckInvalidReason::FactionLimitExceeded);
  check.invalidFaction = faction;
  check.exceededCount = count;
  check.exceededLimit = limit;
  return check;
}

// A limit of this kind covers a group, so the group's type, sub-alignment and faction are all
// copied from the limit record, and invalidRole stays NONE.
RoleDeckCheck RoleDeckCheck::SubAlignmentLimitExceeded(const SubalignmentLimit& subalignmentLimit, int32_t count,
                                                       int32_t limit) {
  RoleDeckCheck check = Invalid(RoleDeckInvalidReason::SubAlignmentLimitExceeded);
  check.invalidSubalignmentLimitType = subalignmentLimit.subalignmentLimitType;
  check.invalidSubAlignment = subalignmentLimit.subAlignment;
  check.invalidFaction = subalignmentLimit.faction;
  check.exceededCount = count;
  check.exceededLimit = limit;
  return check;
}

RoleDeckCheck RoleDeckCheck::RoleLimitExceeded(Role role, int32_t count, int32_t limit) {
  RoleDeckCheck check = Invalid(RoleDeckInvalidReason::RoleLimitExceeded);
  check.invalidRole = role;
  check.invalidFaction = RoleExtensions::GetFaction(role);
  check.exceededCount = count;
  check.exceededLimit = limit;
  return check;
}

RoleDeckCheck RoleDeckCheck::DeckTooLarge() { return Invalid(RoleDeckInvalidReason::DeckTooLarge); }
RoleDeckCheck RoleDeckCheck::TooManyBans() { return Invalid(RoleDeckInvalidReason::TooManyBans); }
RoleDeckCheck RoleDeckCheck::CantBanRandom() { return Invalid(RoleDeckInvalidReason::CantBanRandom); }
RoleDeckCheck RoleDeckCheck::CantBanAddedRole() { return Invalid(RoleDeckInvalidReason::CantBanAddedRole); }
RoleDeckCheck RoleDeckCheck::CantAddBannedRole() { return Invalid(RoleDeckInvalidReason::CantAddBannedRole); }
RoleDeckCheck RoleDeckCheck::CantBanBannedRole() { return Invalid(RoleDeckInvalidReason::CantBanBannedRole); }
RoleDeckCheck RoleDeckCheck::CantAddInvalidRole() { return Invalid(RoleDeckInvalidReason::CantAddInvalidRole); }
RoleDeckCheck RoleDeckCheck::CantBanInvalidRole() { return Invalid(RoleDeckInvalidReason::CantBanInvalidRole); }
RoleDeckCheck RoleDeckCheck::CantBanModifierCard() { return Invalid(RoleDeckInvalidReason::CantBanModifierCard); }
RoleDeckCheck RoleDeckCheck::CantAddSameModifierTwice() {
  return Invalid(RoleDeckInvalidReason::CantAddSameModifierTwice);
}
RoleDeckCheck RoleDeckCheck::CantHaveSlowAndFastMode() {
  return Invalid(RoleDeckInvalidReason::CantHaveSlowAndFastMode);
}

namespace {

// The three fields that name the role or bucket a bucket check is about.
template <typename Record>
RoleDeckCheck& NameRecord(RoleDeckCheck& check, const Record& record) {
  check.invalidRole = record.role;
  check.invalidRoleAlignment = record.roleAlignment;
  check.invalidSubAlignment = record.subAlignment;
  return check;
}

}  // namespace

RoleDeckCheck RoleDeckCheck::AddingRoleBreaksExistingBucket(const RoleData& roleData) {
  RoleDeckCheck check = Invalid(RoleDeckInvalidReason::AddingRoleBreaksExistingBucket);
  return NameRecord(check, roleData);
}

RoleDeckCheck RoleDeckCheck::BanningRoleBreaksExistingBucket(const RoleData& roleData) {
  RoleDeckCheck check = Invalid(RoleDeckInvalidReason::BanningRoleBreaksExistingBucket);
  return NameRecord(check, roleData);
}

// Here invalidRole holds the bucket's own value, not one of the roles it could become.
RoleDeckCheck RoleDeckCheck::AddingBucketBrokenByExistingBans(const RoleBucket& roleBucket) {
  RoleDeckCheck check = Invalid(RoleDeckInvalidReason::AddingBucketBrokenByExistingBans);
  return NameRecord(check, roleBucket);
}

std::string RoleDeckCheck::ToString() const {
  std::string text = "RoleDeckCheck valid? ";
  text += isValid ? "True" : "False";
  // The leading :: is needed because inside the class the name ToString finds this member first
  // and hides the free functions for the enums.
  text += " | reason: " + ::ToString(invalidReason);
  text += ", invalidFaction: " + ::ToString(invalidFaction);
  text += ", invalidSubAlignment: " + ::ToString(invalidSubAlignment);
  text += ", invalidRole: " + ::ToString(invalidRole);
  text += ", exceededCount: " + std::to_string(exceededCount);
  text += ", exceededLimit: " + std::to_string(exceededLimit);
  return text;
}
