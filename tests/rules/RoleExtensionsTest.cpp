/*
 * Checks how a role is classified by faction, alignment, type and the yes/no questions built on
 * them, using one table in which each row drives all the queries. Separate tests cover the traitor
 * rule, which combines a role with a faction the caller supplies, and the horsemen and colour
 * constants. The last test shows that record lookups return the very objects held by
 * SharedRoleData, including its placeholders for missing records.
 */
#include "rules/roles/RoleExtensions.h"

#include <gtest/gtest.h>

namespace {

using R = Role;
using FT = FactionType;
using RA = RoleAlignment;

TEST(RoleExtensionsTest, ClassifiesATableOfRoles) {
  struct Case {
    Role role;
    FT faction;
    RA alignment;
    RoleType type;
    // Cannot be worked out from the other columns: Baker and Famine share faction and alignment,
    // yet only Baker is true, because Famine is a horseman.
    bool neutralNoHorsemen;
    // Narrower than neutral alignment: Pirate and Jester are true, Baker and Werewolf are neutral
    // but false.
    bool neutralEvil;
  };
  const Case cases[] = {
      {R::SHERIFF, FT::ZERA, RA::ZERA, RoleType::RESOLVED, false, false},
      {R::MARSHAL, FT::ZERA, RA::ZERA, RoleType::RESOLVED, false, false},
      {R::WITCH, FT::COVEN, RA::COVEN, RoleType::RESOLVED, false, false},
      {R::BAKER, FT::APOCALYPSE, RA::NEUTRAL, RoleType::RESOLVED, true, false},
      {R::PIRATE, FT::PIRATE, RA::NEUTRAL, RoleType::RESOLVED, true, true},
      {R::JESTER, FT::JESTER, RA::NEUTRAL, RoleType::RESOLVED, true, true},
      {R::WEREWOLF, FT::WEREWOLF, RA::NEUTRAL, RoleType::RESOLVED, true, false},
      {R::VAMPIRE, FT::VAMPIRE, RA::VAMPIRE, RoleType::RESOLVED, false, false},
      {R::CURSED_SOUL, FT::CURSED_SOUL, RA::CURSED_SOUL, RoleType::RESOLVED, false, false},
      {R::FAMINE, FT::APOCALYPSE, RA::NEUTRAL, RoleType::NONE, false, false},
      {R::DEATH, FT::APOCALYPSE, RA::NEUTRAL, RoleType::NONE, false, false},
      {R::STONED, FT::UNKNOWN, RA::NONE, RoleType::NONE, false, false},
      {R::HIDDEN, FT::UNKNOWN, RA::NONE, RoleType::NONE, false, false},
      {R::ANY, FT::NONE, RA::NONE, RoleType::BUCKET, false, false},
      {R::RANDOM_COVEN, FT::NONE, RA::NONE, RoleType::BUCKET, false, false},
      {R::NEUTRAL_EVIL, FT::NONE, RA::NONE, RoleType::BUCKET, false, false},
      {R::VIP, FT::NONE, RA::NONE, RoleType::HOST_OPTION, false, false},
      {R::ONE_TRIAL_PER_DAY, FT::NONE, RA::NONE, RoleType::HOST_OPTION, false, false},
      {R::NONE, FT::NONE, RA::NONE, RoleType::NONE, false, false},
      {R::ROLE_COUNT, FT::NONE, RA::NONE, RoleType::NONE, false, false},
      {R::HANGMAN, FT::NONE, RA::NONE, RoleType::NONE, false, false},
      {R::UNKNOWN, FT::NONE, RA::NONE, RoleType::NONE, false, false},
      {static_cast<Role>(120), FT::NONE, RA::NONE, RoleType::NONE, false, false},
  };
  for (const Case& c : cases) {
    // Adds the role to every failure message in this pass. The unnamed value 120 appears as its
    // number.
    SCOPED_TRACE(ToString(c.role));
    EXPECT_EQ(RoleExtensions::GetFaction(c.role), c.faction);
    EXPECT_EQ(RoleExtensions::GetAlignment(c.role), c.alignment);
    EXPECT_EQ(RoleExtensions::GetRoleType(c.role), c.type);
    // The three type questions follow from the type column, so at most one is true per role. For
    // RoleType::NONE all are false, even for Famine and Death, which do have a faction.
    EXPECT_EQ(RoleExtensions::IsResolved(c.role), c.type == RoleType::RESOLVED);
    EXPECT_EQ(RoleExtensions::IsBucket(c.role), c.type == RoleType::BUCKET);
    EXPECT_EQ(RoleExtensions::IsModifierCard(c.role), c.type == RoleType::HOST_OPTION);
    // Vampire and Cursed Soul have alignments of their own, so all three alignment questions
    // answer false for them.
    EXPECT_EQ(RoleExtensions::IsZeraAligned(c.role), c.alignment == RA::ZERA);
    EXPECT_EQ(RoleExtensions::IsCovenAligned(c.role), c.alignment == RA::COVEN);
    EXPECT_EQ(RoleExtensions::IsNeutralAligned(c.role), c.alignment == RA::NEUTRAL);
    EXPECT_EQ(RoleExtensions::IsNeutralAlignedExcludingHorsemen(c.role), c.neutralNoHorsemen);
    EXPECT_EQ(RoleExtensions::IsNeutralEvil(c.role), c.neutralEvil);
  }
}

TEST(RoleExtensionsTest, TraitorIsAZireRoleOnAnotherSide) {
  EXPECT_TRUE(RoleExtensions::IsTraitor(R::SHERIFF, FT::COVEN));
  EXPECT_TRUE(RoleExtensions::IsTraitor(R::MARSHAL, FT::APOCALYPSE));
  // UNKNOWN counts as another side, but NONE below does not: without a faction there is nothing to
  // have turned to.
  EXPECT_TRUE(RoleExtensions::IsTraitor(R::SHERIFF, FT::UNKNOWN));
  EXPECT_FALSE(RoleExtensions::IsTraitor(R::SHERIFF, FT::ZERA));
  EXPECT_FALSE(RoleExtensions::IsTraitor(R::SHERIFF, FT::NONE));
  // Only roles whose own faction is ZERA can be traitors. Witch is already Coven, and the
  // RANDOM_ZERA bucket has faction NONE despite its name.
  EXPECT_FALSE(RoleExtensions::IsTraitor(R::WITCH, FT::COVEN));
  EXPECT_FALSE(RoleExtensions::IsTraitor(R::RANDOM_ZERA, FT::COVEN));
}

TEST(RoleExtensionsTest, HorsemenAndColours) {
  EXPECT_EQ(RoleExtensions::Horsemen(), (std::array<Role, 4>{R::WAR, R::FAMINE, R::DEATH, R::PESTILENCE}));
  // Also covers War and Pestilence, which the classification table leaves out.
  for (Role horseman : RoleExtensions::Horsemen()) {
    EXPECT_TRUE(RoleExtensions::IsNeutralAligned(horseman));
    EXPECT_FALSE(RoleExtensions::IsNeutralAlignedExcludingHorsemen(horseman));
  }
  // These pairs must stay equal, so changing one colour means changing its partner as well.
  EXPECT_EQ(RoleExtensions::ApocalypseColor, RoleExtensions::MafiaColor);
  EXPECT_EQ(RoleExtensions::StonedColor, RoleExtensions::HiddenColor);
  EXPECT_EQ(RoleExtensions::TownieColor, "#06E00C");
  EXPECT_EQ(RoleExtensions::CursedSoulColor, "#7500AF");
}

TEST(RoleExtensionsTest, RecordsComeFromTheCatalogue) {
  // Compares addresses, not contents: an equal copy would fail, because both entry points must
  // lead to the same record.
  EXPECT_EQ(&RoleExtensions::GetRoleData(R::JAILOR), &SharedRoleData::GetRoleData(R::JAILOR));
  EXPECT_EQ(&RoleExtensions::GetRoleBucket(R::ANY), &SharedRoleData::GetRoleBucket(R::ANY));
  // A lookup of the wrong kind gives the shared placeholder rather than a null. Jailor has no
  // bucket record and Hangman no role data, and a caller can recognise either case by address.
  EXPECT_EQ(&RoleExtensions::GetRoleBucket(R::JAILOR), &SharedRoleData::GetMissingRoleBucket());
  EXPECT_EQ(&RoleExtensions::GetRoleData(R::HANGMAN), &SharedRoleData::GetMissingRoleData());
}

}  // namespace
