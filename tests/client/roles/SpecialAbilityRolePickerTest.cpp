// The role order every role picker shares, the prefix search, the role buttons' backgrounds and
// the forged will's checks.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/roles/SpecialAbilityPopupEnchanter.h"
#include "client/roles/SpecialAbilityPopupRadialIcon.h"
#include "rules/roles/RoleExtensions.h"

namespace {

using R = Role;
namespace Order = SpecialAbilityRoleOrder;

// Runs the search on each role in turn and keeps the order of the input, so an expected list also
// fixes where a match stands in its picker. An empty result means that the search leaves no role
// enabled.
std::vector<Role> Enabled(const std::vector<Role>& roles, std::string_view search) {
  std::vector<Role> out;
  for (Role role : roles)
    if (Order::SearchEnables(role, search)) out.push_back(role);
  return out;
}

TEST(SpecialAbilityRoleOrderTest, EachPickerListsItsRolesZireByNameThenTheRestByValue) {
  // 18 Zire roles by name, then 12 others, make the 30 buttons that the Ritualist's popup test
  // counts. ARSONIST after VIGILANTE marks where the second group begins.
  EXPECT_EQ(Order::Order(Order::RitualistOffers),
            (std::vector<Role>{R::ADMIRER, R::AMNESIAC, R::BODYGUARD, R::CLERIC, R::CRUSADER, R::DEPUTY, R::JAILOR,
                               R::MARSHAL, R::MAYOR, R::MONARCH, R::PROSECUTOR, R::RETRIBUTIONIST, R::SOCIALITE,
                               R::TAVERNKEEPER, R::TRAPPER, R::TRICKSTER, R::VETERAN, R::VIGILANTE, R::ARSONIST,
                               R::BAKER, R::BERSERKER, R::DOOMSAYER, R::EXECUTIONER, R::JESTER, R::PIRATE,
                               R::PLAGUEBEARER, R::SERIALKILLER, R::SHROUD, R::SOULCOLLECTOR, R::WEREWOLF}));
  // The same 18 Zire roles as the Ritualist's, but followed by four buckets such as NEUTRAL_EVIL
  // in place of single roles.
  EXPECT_EQ(Order::DoomsayerRoles(),
            (std::vector<Role>{R::ADMIRER, R::AMNESIAC, R::BODYGUARD, R::CLERIC, R::CRUSADER, R::DEPUTY, R::JAILOR,
                               R::MARSHAL, R::MAYOR, R::MONARCH, R::PROSECUTOR, R::RETRIBUTIONIST, R::SOCIALITE,
                               R::TAVERNKEEPER, R::TRAPPER, R::TRICKSTER, R::VETERAN, R::VIGILANTE, R::RANDOM_COVEN,
                               R::NEUTRAL_APOCALYPSE, R::NEUTRAL_EVIL, R::NEUTRAL_KILLING}));

  // Without a filter: every Zire role by name (MARSHAL, value 55, among them), then CONJURER to
  // WEREWOLF in value order; never VAMPIRE or CURSED_SOUL.
  const std::vector<Role> all = Order::Order({});
  // An assertion, because the checks below read the first twelve entries and index 26, which must
  // exist.
  ASSERT_EQ(all.size(), 53u);
  // CORONER, INVESTIGATOR and LOOKOUT appear here between names the Ritualist's list also has: the
  // filter leaves roles out without changing the order of the rest.
  EXPECT_EQ(std::vector<Role>(all.begin(), all.begin() + 12),
            (std::vector<Role>{R::ADMIRER, R::AMNESIAC, R::BODYGUARD, R::CLERIC, R::CORONER, R::CRUSADER, R::DEPUTY,
                               R::INVESTIGATOR, R::JAILOR, R::LOOKOUT, R::MARSHAL, R::MAYOR}));
  // Indices 0 to 25 hold the 26 Zire roles, so the part ordered by value starts at 26 and its 27
  // roles end at index 52.
  EXPECT_EQ(all[26], R::CONJURER);
  EXPECT_EQ(all.back(), R::WEREWOLF);
  for (Role role : all) EXPECT_TRUE(role != R::VAMPIRE && role != R::CURSED_SOUL) << RoleName(role);
}

TEST(SpecialAbilityRoleOrderTest, TheSearchMatchesTheStartOfTheRoleNameInAnyCase) {
  const std::vector<Role> ritualist = Order::Order(Order::RitualistOffers);
  struct Case {
    const char* search;
    std::vector<Role> enabled;
  };
  // SOCIALITE comes before SERIALKILLER because the Zire roles lead the picker; the search only
  // filters and does not sort its matches.
  const std::vector<Case> cases = {
      {"s", {R::SOCIALITE, R::SERIALKILLER, R::SHROUD, R::SOULCOLLECTOR}},
      {"S", {R::SOCIALITE, R::SERIALKILLER, R::SHROUD, R::SOULCOLLECTOR}},
      {"tav", {R::TAVERNKEEPER}},
      {"serial killer", {}},  // the names have no spaces
      {"xyz", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Enabled(ritualist, c.search), c.enabled) << c.search;
  // An empty search is no filter at all: every role stays enabled. The popup relies on this when
  // closing empties its search field.
  EXPECT_EQ(Enabled(ritualist, ""), ritualist);
  // CORONER precedes CONJURER although it sorts after it by name, since the Zire group comes first
  // and only the second group goes by value.
  EXPECT_EQ(Enabled(Order::Order({}), "co"), (std::vector<Role>{R::CORONER, R::CONJURER, R::COVENLEADER}));
}

TEST(SpecialAbilityRoleOrderTest, ARoleButtonTakesItsBackgroundFromTheAlignmentOrTheBucket) {
  struct Case {
    Role role;
    RadialBackground shown;
  };
  // The table mixes single roles with buckets, because pickers such as the Doomsayer's offer both.
  // NEUTRAL_APOCALYPSE has a background of its own, unlike NEUTRAL_EVIL, which shares the one
  // JESTER takes, and NONE has none.
  for (const Case& c : std::vector<Case>{{R::MAYOR, RadialBackground::Zera},
                                         {R::POISONER, RadialBackground::Coven},
                                         {R::JESTER, RadialBackground::Neutral},
                                         {R::RANDOM_ZERA, RadialBackground::Zera},
                                         {R::RANDOM_COVEN, RadialBackground::Coven},
                                         {R::NEUTRAL_EVIL, RadialBackground::Neutral},
                                         {R::NEUTRAL_APOCALYPSE, RadialBackground::Apocalypse},
                                         {R::NONE, RadialBackground::None}})
    EXPECT_EQ(RadialBackgroundFor(c.role), c.shown) << RoleName(c.role);
}

TEST(SpecialAbilityForgeryTest, TheWillPassesTheFilterNeedsARoleAndIsTrimmedAndEncodedWithoutMarkUp) {
  using SpecialAbilityForgery::Decide;
  using O = SpecialAbilityForgery::Outcome;
  // Replaces each "@Bob" with a mention of seat 2. In "ask @Bob" the match at index 4 is replaced,
  // giving "ask [[@2]]", and the next find ends the loop. It must end, since the replacement does
  // not contain the text searched for.
  const auto encode = [](const std::string& text) {
    std::string out = text;
    for (size_t at = out.find("@Bob"); at != std::string::npos; at = out.find("@Bob")) out.replace(at, 4, "[[@2]]");
    return out;
  };
  struct Case {
    const char* will;
    bool blocked;
    bool role;
    O outcome;
    const char* encoded;
  };
  // The order of the checks matters where a will fails twice: blocked and without a role gives
  // Vulgar, not NoRole. Mark-up is refused both as plain tags and as escaped ones, while the lone
  // "<" in "a < b" is ordinary text and is sent.
  for (const Case& c : std::vector<Case>{
           {"  hello  ", false, true, O::Send, "hello"},
           {"ask @Bob", false, true, O::Send, "ask [[@2]]"},
           {"hello", true, true, O::Vulgar, ""},
           {"hello", true, false, O::Vulgar, ""},  // the filter speaks first
           {"hello", false, false, O::NoRole, ""},
           {"<b>bold</b>", false, true, O::Tags, ""},
           {"&lt;b&gt;", false, true, O::Tags, ""},
           {"a < b", false, true, O::Send, "a < b"},
       }) {
    const auto decision = Decide(c.will, c.blocked, c.role, encode);
    EXPECT_EQ(decision.outcome, c.outcome) << c.will;
    // Only a will that may be sent comes back encoded; every refused row expects an empty string.
    EXPECT_EQ(decision.encoded, c.encoded) << c.will;
  }
}

}  // namespace
