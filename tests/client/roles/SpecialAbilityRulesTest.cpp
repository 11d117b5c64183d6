// The special-ability button's rules: usability by role, phase, uses, jail, duel and insanity;
// the button state a validation leaves; the template a use count takes; the player list
// override; the roles that keep their night target; the use-soon reminder.

#include "client/roles/SpecialAbilityRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace SpecialAbilityRules;

// The ability is marked available on every card, so the rows differ only in their uses. A total of
// -1 stands for unlimited uses.
RoleCardData Card(int32_t total, int32_t remaining) {
  RoleCardData card;
  card.specialAbilityAvailable = true;
  card.specialAbilityTotal = total;
  card.specialAbilityRemaining = remaining;
  return card;
}

TEST(SpecialAbilityRulesTest, UsabilityFollowsTheServersStateInRuleOrder) {
  // Nothing remains on this card, and yet it must be usable: with a total of -1 the remaining
  // count is not consulted. The card with 3 in total and 0 remaining is the opposite case.
  const RoleCardData unlimited = Card(-1, 0);
  const RoleCardData threeLeft = Card(3, 3);
  const RoleCardData noneLeft = Card(3, 0);
  RoleAlteringEffectsState none, jailed, dueled, insane, insaneKiller;
  jailed.bIsJailed = true;
  dueled.bIsDueled = true;
  insane.bIsInsane = true;
  // Jailed as well as insane. A serial killer is let off the jail, as an earlier row shows, so the
  // refusal in this row can only come from the insanity.
  insaneKiller.bIsInsane = insaneKiller.bIsJailed = true;
  // The one phase listed as usable for every row, which is why the same card that works at NIGHT
  // fails at DAY.
  const std::vector<PlayPhase> night = {PlayPhase::NIGHT};
  struct Case {
    const char* name;
    const RoleCardData* card;
    Role role;
    RoleAlteringEffectsState effects;
    PlayPhase phase;
    // The target chosen for altering, with -1 for none. Only the enchanter rows depend on it: -1
    // refuses and seat 4 allows, while the jailor passes with either.
    int32_t altering;
    bool usable;
  };
  const std::vector<Case> cases = {
      {"no card yet", nullptr, Role::JAILOR, none, PlayPhase::NIGHT, -1, false},
      {"unlimited uses never run out", &unlimited, Role::JAILOR, none, PlayPhase::NIGHT, -1, true},
      {"uses left", &threeLeft, Role::JAILOR, none, PlayPhase::NIGHT, -1, true},
      {"no use left", &noneLeft, Role::JAILOR, none, PlayPhase::NIGHT, -1, false},
      {"a phase the server did not list", &threeLeft, Role::JAILOR, none, PlayPhase::DAY, -1, false},
      {"jailed", &threeLeft, Role::DOOMSAYER, jailed, PlayPhase::NIGHT, -1, false},
      {"dueled", &threeLeft, Role::DOOMSAYER, dueled, PlayPhase::NIGHT, -1, false},
      {"a jailed serial killer still acts", &threeLeft, Role::SERIALKILLER, jailed, PlayPhase::NIGHT, -1, true},
      {"a dueled serial killer still acts", &threeLeft, Role::SERIALKILLER, dueled, PlayPhase::NIGHT, -1, true},
      {"insane", &unlimited, Role::JAILOR, insane, PlayPhase::NIGHT, -1, false},
      {"insanity binds the serial killer too", &unlimited, Role::SERIALKILLER, insaneKiller, PlayPhase::NIGHT, -1, false},
      {"an enchanter without a target", &threeLeft, Role::ENCHANTER, none, PlayPhase::NIGHT, -1, false},
      {"an enchanter with a target", &threeLeft, Role::ENCHANTER, none, PlayPhase::NIGHT, 4, true},
      {"a target means nothing to other roles", &threeLeft, Role::JAILOR, none, PlayPhase::NIGHT, 4, true},
  };
  for (const Case& c : cases) {
    // Names the row in every failure, since the expectation itself has the same text for all of
    // them.
    SCOPED_TRACE(c.name);
    Usability state;
    // The state points at the cards above rather than holding a copy, and the first row leaves the
    // pointer null, which must read as not usable.
    state.card = c.card;
    state.myRole = c.role;
    state.effects = c.effects;
    state.phase = c.phase;
    state.usableStages = night;
    state.playerSelectedForAltering = c.altering;
    EXPECT_EQ(IsSpecialUsable(state), c.usable);
  }
}

TEST(SpecialAbilityRulesTest, AUseCountWithoutATemplateTakesTheFirstOne) {
  struct Case {
    int32_t total;
    size_t templates;
    std::optional<size_t> index;
    bool missing;
  };
  // The total is the template's index while it is in range, so 3 uses take index 3 of 4, and -1
  // takes index 0. Four uses with four templates go past the last index, fall back to 0 and report
  // a missing template. Other negatives such as -5 do not count as unlimited and fall back too.
  // Without any template there is no index to give, and nothing is reported missing.
  const std::vector<Case> cases = {
      {-1, 4, 0, false}, {0, 4, 0, false}, {3, 4, 3, false},
      {4, 4, 0, true},   {9, 1, 0, true},  {-5, 4, 0, true},
      {2, 0, std::nullopt, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.total) + " uses, " + std::to_string(c.templates) + " templates");
    // Starts as the opposite of the expected value, so the check fails if the function leaves the
    // flag unwritten, in the false cases as in the true ones.
    bool missing = !c.missing;
    EXPECT_EQ(ButtonTemplateIndex(c.total, c.templates, &missing), c.index);
    EXPECT_EQ(missing, c.missing);
  }
}

TEST(SpecialAbilityRulesTest, AValidationLeavesTheButtonAsTheStateAsks) {
  struct Case {
    const char* name;
    bool usable, selected;
    PlayPhase phase;
    Role role;
    // overrideSel tells whether a selection state is forced, and selState which one: true and
    // false together force a deselect, and with overrideSel false the row is a plain check.
    bool overrideSel, selState;
    ButtonUpdate want;
  };
  //                              interactable hidePopup deselect showSelected checkOverride
  const ButtonUpdate unusable{false, true, true, false, false};
  // The usable button in its neutral outcome, shared by an idle button and by a selection that
  // simply stays. The button's present look is left alone.
  const ButtonUpdate untouched{true, false, false, false, false};
  const ButtonUpdate dropped{true, false, true, false, false};
  const ButtonUpdate lookOnly{true, false, false, true, false};
  // checkOverride is set for the roles that keep their selection through night or day; for the
  // others it stays false, whatever is forced.
  const ButtonUpdate remembered{true, false, false, true, true};
  // The phase is applied before the forced state. A jailor selected at NIGHT is dropped first and
  // then counts as idle, so a forced select sets showSelected beside deselect. In VOTING the same
  // jailor was never dropped, and a forced select has nothing to change. An unusable button skips
  // all this and clears everything, even under a forced select.
  const std::vector<Case> cases = {
      {"not usable clears everything", false, true, PlayPhase::NIGHT, Role::JAILOR, true, true, unusable},
      {"usable, idle, plain check", true, false, PlayPhase::VOTING, Role::JAILOR, false, false, untouched},
      {"usable, idle, forced deselect", true, false, PlayPhase::VOTING, Role::JAILOR, true, false, untouched},
      {"usable, idle, forced select shows the look", true, false, PlayPhase::VOTING, Role::JAILOR, true, true, lookOnly},
      {"selected outside day and night stays", true, true, PlayPhase::VOTING, Role::JAILOR, false, false, untouched},
      {"selected, forced deselect", true, true, PlayPhase::VOTING, Role::JAILOR, true, false, dropped},
      {"selected, forced select keeps it", true, true, PlayPhase::VOTING, Role::JAILOR, true, true, untouched},
      {"selected at night is dropped", true, true, PlayPhase::NIGHT, Role::JAILOR, false, false, dropped},
      {"selected at day is dropped", true, true, PlayPhase::DAY, Role::MAYOR, false, false, dropped},
      {"dropped at night, then forced select shows the look", true, true, PlayPhase::NIGHT, Role::JAILOR, true, true,
       ButtonUpdate{true, false, true, true, false}},
      {"a serial killer keeps it at night", true, true, PlayPhase::NIGHT, Role::SERIALKILLER, false, false, remembered},
      {"a shroud keeps it at day", true, true, PlayPhase::DAY, Role::SHROUD, false, false, remembered},
      {"a coven leader keeps it", true, true, PlayPhase::NIGHT, Role::COVENLEADER, false, false, remembered},
      {"an investigator keeps it", true, true, PlayPhase::NIGHT, Role::INVESTIGATOR, false, false, remembered},
      {"a kept selection still yields to a forced deselect", true, true, PlayPhase::NIGHT, Role::INVESTIGATOR, true,
       false, ButtonUpdate{true, false, true, false, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ButtonUpdate got = ValidateButtonState(c.usable, c.selected, c.phase, c.role, c.overrideSel, c.selState);
    EXPECT_EQ(got.interactable, c.want.interactable);
    EXPECT_EQ(got.hidePopup, c.want.hidePopup);
    EXPECT_EQ(got.deselect, c.want.deselect);
    EXPECT_EQ(got.showSelected, c.want.showSelected);
    EXPECT_EQ(got.checkOverride, c.want.checkOverride);
  }
}

TEST(SpecialAbilityRulesTest, TheOverrideAndTheNightTargetByRole) {
  using O = OverrideAbilityType;
  // Two kinds of nothing are told apart. The three roles with an override give NONE when the flag
  // is false, which is a value; roles without one, here JAILOR and SERIALKILLER, give no value at
  // all.
  EXPECT_EQ(OverrideFor(Role::POISONER, true), O::POISONER_POISON);
  EXPECT_EQ(OverrideFor(Role::SHROUD, true), O::SHROUD);
  EXPECT_EQ(OverrideFor(Role::INVESTIGATOR, true), O::INVESTIGATOR);
  for (Role role : {Role::POISONER, Role::SHROUD, Role::INVESTIGATOR}) EXPECT_EQ(OverrideFor(role, false), O::NONE);
  EXPECT_EQ(OverrideFor(Role::JAILOR, true), std::nullopt);
  EXPECT_EQ(OverrideFor(Role::SERIALKILLER, false), std::nullopt);

  // Wider than the set of roles that keep their button selected: POISONER, ENCHANTER and
  // EXECUTIONER are in this list as well, so the two rules must not be merged.
  for (Role role : {Role::SERIALKILLER, Role::SHROUD, Role::INVESTIGATOR, Role::POISONER, Role::COVENLEADER,
                    Role::ENCHANTER, Role::EXECUTIONER})
    EXPECT_TRUE(KeepsNightTargetOnUse(role)) << RoleName(role);
  for (Role role : {Role::JAILOR, Role::PIRATE, Role::MAYOR, Role::DOOMSAYER})
    EXPECT_FALSE(KeepsNightTargetOnUse(role)) << RoleName(role);
}

TEST(SpecialAbilityRulesTest, TheUseSoonReminderComesForJailorsAndPiratesNearTheEnd) {
  using A = UseSoonAction;
  struct Case {
    const char* name;
    Role role;
    PlayPhase phase;
    bool usable, selected, shown;
    // Seconds left in the phase. 14 already shows the reminder and 15 does not yet, so the limit
    // lies between these two rows.
    double left;
    A want;
  };
  // The answer depends on what is on screen, so that asking again is harmless. In a fitting phase
  // a reminder that is already shown gives None and does not start its sound again. Hide is
  // expected only where a reminder is shown and the button has become unusable or the phase has
  // moved on.
  const std::vector<Case> cases = {
      {"jailor in voting, 14 s left", Role::JAILOR, PlayPhase::VOTING, true, false, false, 14, A::Show},
      {"pirate in tribunal", Role::PIRATE, PlayPhase::TRIBUNAL, true, false, false, 3, A::Show},
      {"first discussion", Role::JAILOR, PlayPhase::FIRST_DISCUSSION, true, false, false, 1, A::Show},
      {"too early", Role::JAILOR, PlayPhase::VOTING, true, false, false, 15, A::None},
      {"already shown: the sound plays once", Role::JAILOR, PlayPhase::VOTING, true, false, true, 5, A::None},
      {"already selected", Role::JAILOR, PlayPhase::VOTING, true, true, false, 5, A::None},
      {"not usable", Role::JAILOR, PlayPhase::VOTING, false, false, true, 5, A::Hide},
      {"another phase", Role::PIRATE, PlayPhase::NIGHT, true, false, true, 5, A::Hide},
      {"a mayor never", Role::MAYOR, PlayPhase::VOTING, true, false, false, 1, A::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(UseSoon(c.role, c.phase, c.usable, c.selected, c.shown, c.left), c.want);
  }
}

}  // namespace
