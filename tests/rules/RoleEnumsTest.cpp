/*
 * Pins the numeric values, printed names and storage sizes of the role enums, so that renumbering
 * or renaming a checked member fails a test. Named values are checked through a sample table and a
 * full count, and values without a member through their fallbacks. The two printing functions part
 * ways there: RoleName gives an empty string, ToString gives the number.
 */
#include "rules/roles/RoleEnums.h"

#include <gtest/gtest.h>

namespace {

// Scans every value a one-byte Role can hold, so members beyond the gaps in the numbering are
// counted too.
int CountRoleMembers() {
  int count = 0;
  for (int v = 0; v <= 255; ++v) count += IsKnownRole(v) ? 1 : 0;
  return count;
}

TEST(RoleEnumsTest, RoleHasEveryMemberAtItsNumber) {
  // The table below only samples the enum; this count is what notices a member on which
  // IsKnownRole and kRoleMemberCount disagree.
  EXPECT_EQ(CountRoleMembers(), kRoleMemberCount);
  struct Case { Role role; int value; std::string_view name; };
  const Case cases[] = {
      {Role::NONE, 0, "NONE"},           {Role::ADMIRER, 1, "ADMIRER"},
      {Role::VIGILANTE, 24, "VIGILANTE"}, {Role::CONJURER, 25, "CONJURER"},
      {Role::WITCH, 39, "WITCH"},         {Role::ARSONIST, 40, "ARSONIST"},
      {Role::CURSED_SOUL, 53, "CURSED_SOUL"}, {Role::MARSHAL, 55, "MARSHAL"},
      {Role::ROLE_COUNT, 56, "ROLE_COUNT"}, {Role::RANDOM_ZERA, 100, "RANDOM_ZERA"},
      {Role::ANY, 115, "ANY"},            {Role::VIP, 201, "VIP"},
      {Role::ONE_TRIAL_PER_DAY, 210, "ONE_TRIAL_PER_DAY"}, {Role::HANGMAN, 240, "HANGMAN"},
      {Role::HIDDEN, 241, "HIDDEN"},      {Role::FAMINE, 250, "FAMINE"},
      {Role::DEATH, 253, "DEATH"},        {Role::STONED, 254, "STONED"},
      {Role::UNKNOWN, 255, "UNKNOWN"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(static_cast<int>(c.role), c.value) << c.name;
    EXPECT_EQ(RoleName(c.role), c.name);
    EXPECT_EQ(ToString(c.role), c.name);
  }
}

TEST(RoleEnumsTest, ValuesWithoutMemberPrintAsNumbers) {
  EXPECT_EQ(RoleName(static_cast<Role>(57)), "");
  EXPECT_EQ(ToString(static_cast<Role>(57)), "57");
  EXPECT_EQ(ToString(static_cast<Role>(211)), "211");
  EXPECT_EQ(ToString(static_cast<FactionType>(15)), "15");
  // SubAlignment must keep its sign when printed, unlike the one-byte enums above, which are given
  // positive numbers.
  EXPECT_EQ(ToString(static_cast<SubAlignment>(-3)), "-3");
  // The check takes a number wider than a byte. Narrowing first would turn 256 into 0 (NONE) and
  // -1 into 255 (UNKNOWN), and both would wrongly count as known.
  EXPECT_FALSE(IsKnownRole(256));
  EXPECT_FALSE(IsKnownRole(-1));
  EXPECT_FALSE(IsKnownFactionType(15));
  EXPECT_FALSE(IsKnownRoleType(4));
}

TEST(RoleEnumsTest, ClassificationsHaveTheirNumbers) {
  EXPECT_EQ(static_cast<int>(FactionType::ZERA), 1);
  EXPECT_EQ(static_cast<int>(FactionType::APOCALYPSE), 7);
  EXPECT_EQ(static_cast<int>(FactionType::UNKNOWN), 14);
  EXPECT_EQ(ToString(FactionType::CURSED_SOUL), "CURSED_SOUL");
  // Deck statistics count a Zire or Coven bucket under its faction by number.
  EXPECT_EQ(static_cast<int>(RoleAlignment::ZERA), static_cast<int>(FactionType::ZERA));
  EXPECT_EQ(static_cast<int>(RoleAlignment::COVEN), static_cast<int>(FactionType::COVEN));
  EXPECT_EQ(static_cast<int>(RoleAlignment::CURSED_SOUL), 6);
  EXPECT_EQ(static_cast<int>(SubAlignment::EVIL), 10);
  EXPECT_EQ(ToString(SubAlignment::INVESTIGATIVE), "INVESTIGATIVE");
  EXPECT_EQ(static_cast<int>(SubalignmentLimitType::ZERA_POWER), 6);
  EXPECT_EQ(ToString(SubalignmentLimitType::COVEN_UTILITY), "COVEN_UTILITY");
  EXPECT_EQ(ToString(RoleType::HOST_OPTION), "HOST_OPTION");
  // These stop the build rather than fail a test run. The one-byte size of Role is also what makes
  // 0 to 255 the full range for CountRoleMembers.
  static_assert(sizeof(Role) == 1 && sizeof(FactionType) == 1 && sizeof(RoleAlignment) == 1);
  static_assert(sizeof(SubAlignment) == 4 && sizeof(SubalignmentLimitType) == 4);
}

}  // namespace
