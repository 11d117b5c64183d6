#pragma once
// The outcome of one deck check: whether a lobby edit (adding a deck entry, a ban or a
// modifier card) keeps the deck legal, and if not, why. A failed check is an ordinary result,
// never an error; the interface turns its reason into a localized warning.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/EnumNames.h"
#include "rules/roles/RoleEnums.h"
#include "rules/roles/SharedRoleData.h"

#define ZIRE_ROLE_DECK_INVALID_REASONS(X)  \
  X(None, 0)                               \
  X(FactionLimitExceeded, 1)               \
  X(SubAlignmentLimitExceeded, 2)          \
  X(RoleLimitExceeded, 3)                  \
  X(DeckTooLarge, 4)                       \
  X(TooManyBans, 5)                        \
  X(CantBanRandom, 6)                      \
  X(CantBanAddedRole, 7)                   \
  X(CantAddBannedRole, 8)                  \
  X(CantBanBannedRole, 9)                  \
  X(CantAddInvalidRole, 10)                \
  X(CantBanInvalidRole, 11)                \
  X(AddingRoleBreaksExistingBucket, 12)    \
  X(AddingBucketBrokenByExistingBans, 13)  \
  X(BanningRoleBreaksExistingBucket, 14)   \
  X(CantBanModifierCard, 15)               \
  X(CantAddSameModifierTwice, 16)          \
  X(CantHaveSlowAndFastMode, 17)
// RoleDeckInvalidReasonName (empty when the number names none) and ToString (the name, or the
// number as text).
ZIRE_ENUM(RoleDeckInvalidReason, uint8_t, ZIRE_ROLE_DECK_INVALID_REASONS)

class RoleDeckCheck {
 public:
  bool isValid = false;
  RoleDeckInvalidReason invalidReason = RoleDeckInvalidReason::None;
  FactionType invalidFaction = FactionType::NONE;
  SubAlignment invalidSubAlignment = SubAlignment::NONE;
  RoleAlignment invalidRoleAlignment = RoleAlignment::NONE;
  SubalignmentLimitType invalidSubalignmentLimitType = SubalignmentLimitType::NONE;
  Role invalidRole = Role::NONE;
  int32_t exceededCount = 0;  // limit failures: the count found
  int32_t exceededLimit = 0;  // limit failures: the limit it broke

  // One factory per outcome; fields a factory does not name stay zero.
  static RoleDeckCheck RoleDeckValid();
  static RoleDeckCheck FactionLimitExceeded(FactionType faction, int32_t count, int32_t limit);
  static RoleDeckCheck SubAlignmentLimitExceeded(const SubalignmentLimit& subalignmentLimit, int32_t count,
                                                 int32_t limit);
  // Also names the role's faction.
  static RoleDeckCheck RoleLimitExceeded(Role role, int32_t count, int32_t limit);
  static RoleDeckCheck DeckTooLarge();
  static RoleDeckCheck TooManyBans();
  static RoleDeckCheck CantBanRandom();
  static RoleDeckCheck CantBanAddedRole();
  static RoleDeckCheck CantAddBannedRole();
  static RoleDeckCheck CantBanBannedRole();
  static RoleDeckCheck CantAddInvalidRole();
  static RoleDeckCheck CantBanInvalidRole();
  static RoleDeckCheck CantBanModifierCard();
  static RoleDeckCheck CantAddSameModifierTwice();
  static RoleDeckCheck CantHaveSlowAndFastMode();
  // The role, alignment and sub-alignment of the role that would be left without room.
  static RoleDeckCheck AddingRoleBreaksExistingBucket(const RoleData& roleData);
  static RoleDeckCheck BanningRoleBreaksExistingBucket(const RoleData& roleData);
  // The bucket that the bans leave without enough candidates.
  static RoleDeckCheck AddingBucketBrokenByExistingBans(const RoleBucket& roleBucket);

  // "RoleDeckCheck valid? True | reason: None, invalidFaction: NONE, ..." for logs.
  std::string ToString() const;

  friend bool operator==(const RoleDeckCheck&, const RoleDeckCheck&) = default;

 private:
  static RoleDeckCheck Invalid(RoleDeckInvalidReason reason);
};
