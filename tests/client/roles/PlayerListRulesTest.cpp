// The player list's rules without a scene: buttons, targets, filters, the phase's filter, the
// buttons' faces and the menu choice each tap makes.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "client/roles/PlayerListRules.h"

namespace {

using namespace PlayerListRules;

// Builds the lists in one expression so that each table row stays short. The second list defaults
// to empty and live, so a row that leaves it out cannot light the second button by accident, while
// nightLive has no default and must be stated.
ChoiceLists Lists(std::vector<int32_t> vote, std::vector<int32_t> night, bool nightLive, std::vector<int32_t> night2 = {},
                  bool night2Live = true) {
  ChoiceLists lists;
  lists.vote = std::move(vote);
  lists.night = std::move(night);
  lists.nightLive = nightLive;
  lists.night2 = std::move(night2);
  lists.night2Live = night2Live;
  return lists;
}

// HasFirstButton needs the phase to choose between the vote list and the night list;
// HasSecondButton takes no phase at all. Both are asked about each row, so a seat that lights one
// button must also leave the other dark.
TEST(PlayerListRulesTest, TheFirstButtonFollowsTheVoteListWhileVotingAndTheLiveNightListOtherwise) {
  struct Case {
    const char* name;
    PlayPhase phase;
    ChoiceLists lists;
    int32_t seat;
    bool first, second;
  } cases[] = {
      {"voting: the vote list", PlayPhase::VOTING, Lists({2}, {3}, true), 2, true, false},
      {"voting: not the night list", PlayPhase::VOTING, Lists({2}, {3}, true), 3, false, false},
      {"tribunal votes too", PlayPhase::TRIBUNAL, Lists({4}, {}, true), 4, true, false},
      {"night: the night list", PlayPhase::NIGHT, Lists({2}, {3}, true), 3, true, false},
      {"night: not the vote list", PlayPhase::NIGHT, Lists({2}, {3}, true), 2, false, false},
      {"a stopped night list shows nothing", PlayPhase::NIGHT, Lists({}, {3}, false), 3, false, false},
      {"the second follows its own list", PlayPhase::NIGHT, Lists({}, {}, true, {5}), 5, false, true},
      {"the second also while voting", PlayPhase::VOTING, Lists({}, {}, true, {5}), 5, false, true},
      {"a stopped second list shows nothing", PlayPhase::NIGHT, Lists({}, {}, true, {5}, false), 5, false, false},
      {"seats compare as one byte", PlayPhase::NIGHT, Lists({}, {256 + 3}, true), 3, true, false},
  };
  for (const Case& c : cases) {
    // The row's name is added to any failure below, and since the checks are EXPECTs one wrong row
    // does not stop the rest.
    SCOPED_TRACE(c.name);
    // Only the low byte of a listed seat counts: 256 + 3 = 259 leaves 3, so seat 3 matches that
    // entry.
    EXPECT_EQ(HasFirstButton(c.seat, c.phase, c.lists), c.first);
    EXPECT_EQ(HasSecondButton(c.seat, c.lists), c.second);
  }
}

// Two separate ways to be a target. During a vote it takes a living player other than me; a place
// on either night list is enough by itself, whatever the phase, the player's death or the list's
// live flag.
TEST(PlayerListRulesTest, TargetsAreTheOtherLivingWhileVotingAndTheNightListsLiveOrNot) {
  const int32_t me = 1;
  struct Case {
    const char* name;
    PlayPhase phase;
    int32_t seat;
    // Life matters to the voting rule only: dead seat 4 is refused with empty lists but accepted
    // during VOTING once the night list holds 4.
    bool alive;
    // The vote list plays no part here. At DISCUSSION seat 4 is alive and on the vote list, yet it
    // is no target.
    ChoiceLists lists;
    bool targetable;
  } cases[] = {
      {"another living player while voting", PlayPhase::VOTING, 4, true, Lists({}, {}, false), true},
      {"never my own seat", PlayPhase::VOTING, me, true, Lists({}, {}, false), false},
      {"never a dead player", PlayPhase::TRIBUNAL, 4, false, Lists({}, {}, false), false},
      {"a dead player on a night list counts", PlayPhase::VOTING, 4, false, Lists({}, {4}, false), true},
      {"not at day without a list", PlayPhase::DISCUSSION, 4, true, Lists({4}, {}, false), false},
      {"a stopped night list still counts", PlayPhase::NIGHT, 6, true, Lists({}, {6}, false), true},
      {"the second list counts", PlayPhase::NIGHT, 7, true, Lists({}, {}, false, {7}, false), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IsTargetable(c.seat, c.phase, me, c.alive, c.lists), c.targetable);
  }
}

// Admits judges a row by its facts alone, and the viewer's faction matters just to the faction
// filter. The shared rows below each differ in the one fact their filter reads.
TEST(PlayerListRulesTest, FiltersAdmitTheirRows) {
  // Its role is NONE, so this row also serves as the player of unknown role that the faction
  // filter must refuse.
  const RowFacts living{true, Role::NONE, false};
  const RowFacts dead{false, Role::NONE, false};
  const RowFacts covenMate{true, Role::HEXMASTER, false};
  // Dead on purpose: the targets filter has to admit it by the targetable flag without looking at
  // whether the player lives.
  const RowFacts target{false, Role::NONE, true};
  struct Case {
    const char* name;
    FilterType filter;
    RowFacts row;
    bool admitted;
  } cases[] = {
      {"all", FilterType::SHOW_ALL, dead, true},
      {"living: alive", FilterType::SHOW_LIVING, living, true},
      {"living: dead", FilterType::SHOW_LIVING, dead, false},
      {"dead: dead", FilterType::SHOW_DEAD, dead, true},
      {"dead: alive", FilterType::SHOW_DEAD, living, false},
      {"faction: a known mate", FilterType::SHOW_FACTION, covenMate, true},
      {"faction: unknown role", FilterType::SHOW_FACTION, living, false},
      {"faction: another faction", FilterType::SHOW_FACTION, {true, Role::SHERIFF, false}, false},
      {"faction: hidden never counts", FilterType::SHOW_FACTION, {true, Role::HIDDEN, false}, false},
      {"faction: stoned never counts", FilterType::SHOW_FACTION, {true, Role::STONED, false}, false},
      {"targets", FilterType::SHOW_TARGETABLE, target, true},
      {"targets: not targetable", FilterType::SHOW_TARGETABLE, living, false},
      {"an unknown filter filters as targets", static_cast<FilterType>(9), target, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The viewer is COVEN in each case, so HEXMASTER passes the faction filter and SHERIFF does
    // not. The filter value 9 admits the dead target row, so it cannot be falling back to the
    // living filter.
    EXPECT_EQ(Admits(c.filter, c.row, FactionType::COVEN), c.admitted);
  }
  // These four values stand for a role the viewer cannot name, so none may count as known. The
  // faction filter relies on the same distinction when it refuses HIDDEN and STONED.
  for (Role role : {Role::NONE, Role::UNKNOWN, Role::HIDDEN, Role::STONED}) EXPECT_FALSE(IsRoleKnown(role));
  EXPECT_TRUE(IsRoleKnown(Role::SHERIFF));
}

// AutoFilter answers with a filter to switch to, or with nothing when the player's own choice
// should stand. An empty answer is therefore a real result and not a failure.
TEST(PlayerListRulesTest, EachPhaseChoosesItsFilter) {
  struct Case {
    const char* name;
    Role role;
    // Whether there are any targets does not matter to a sheriff at night, who gets the targets
    // filter even with false. It decides the necromancer rows, where true switches the filter and
    // false keeps it.
    bool targets;
    // The two phases can disagree. The necromancer rows pair a NIGHT state with DISCUSSION info,
    // which is the combination where the role and its targets decide; do not merge the two
    // arguments.
    PlayPhase statePhase, infoPhase;
    // In each row this differs from the expected answer, so returning the current selection in
    // place of an empty optional would fail the test.
    FilterType selected;
    std::optional<FilterType> chosen;
  } cases[] = {
      {"voting shows the living", Role::SHERIFF, true, PlayPhase::VOTING, PlayPhase::VOTING, FilterType::SHOW_DEAD,
       FilterType::SHOW_LIVING},
      {"night shows targets even with none", Role::SHERIFF, false, PlayPhase::NIGHT, PlayPhase::NIGHT,
       FilterType::SHOW_LIVING, FilterType::SHOW_TARGETABLE},
      {"discussion keeps the choice", Role::SHERIFF, true, PlayPhase::DISCUSSION, PlayPhase::DISCUSSION,
       FilterType::SHOW_DEAD, std::nullopt},
      {"a necromancer's targets at night", Role::NECROMANCER, true, PlayPhase::NIGHT, PlayPhase::DISCUSSION,
       FilterType::SHOW_LIVING, FilterType::SHOW_TARGETABLE},
      {"a necromancer without targets keeps it", Role::NECROMANCER, false, PlayPhase::NIGHT, PlayPhase::DISCUSSION,
       FilterType::SHOW_LIVING, std::nullopt},
      {"a retributionist returns to the living at wrap-up", Role::RETRIBUTIONIST, true, PlayPhase::NIGHT_WRAP_UP,
       PlayPhase::NIGHT_WRAP_UP, FilterType::SHOW_TARGETABLE, FilterType::SHOW_LIVING},
      {"others keep the targets at wrap-up", Role::SHERIFF, true, PlayPhase::NIGHT_WRAP_UP, PlayPhase::NIGHT_WRAP_UP,
       FilterType::SHOW_TARGETABLE, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(AutoFilter(c.role, c.targets, c.statePhase, c.infoPhase, c.selected), c.chosen);
  }
}

// WorkOutOverride returns two things: the value to use now and, optionally, the value to remember.
// The phase comes first: a necromancer holding the book still gets VOTING while the vote runs.
TEST(PlayerListRulesTest, TheOverrideComesFromThePhaseTheBookTheHorsemanAndTheMoon) {
  using O = OverrideAbilityType;
  struct Case {
    const char* name;
    PlayPhase phase;
    Role role;
    POWER_UP_TYPE powerUp;
    bool fullMoon;
    // The override remembered so far. It survives where no rule replaces it, as with
    // POISONER_POISON, and a potion master's POTIONMASTER_ATTACK wins even over the book.
    O current;
    O value;
    // Empty means leave the remembered value alone, so SHROUD outlasts a vote that shows VOTING.
    // NONE is different: on a full moon the werewolf's leftover VOTING is actively overwritten
    // with NONE.
    std::optional<O> stored;
  } cases[] = {
      {"voting", PlayPhase::VOTING, Role::NECROMANCER, POWER_UP_TYPE::NECRONOMICON, false, O::SHROUD, O::VOTING,
       std::nullopt},
      {"the book", PlayPhase::NIGHT, Role::MEDUSA, POWER_UP_TYPE::NECRONOMICON, false, O::NONE, O::NECRO_ATTACK,
       O::NECRO_ATTACK},
      {"a potion master keeps its potion with the book", PlayPhase::NIGHT, Role::POTIONMASTER,
       POWER_UP_TYPE::NECRONOMICON, false, O::POTIONMASTER_ATTACK, O::POTIONMASTER_ATTACK, std::nullopt},
      {"a horseman", PlayPhase::NIGHT, Role::BAKER, POWER_UP_TYPE::HORSEMAN, false, O::NONE, O::HORSEMAN, O::HORSEMAN},
      {"a werewolf on a full moon", PlayPhase::NIGHT, Role::WEREWOLF, POWER_UP_TYPE::NONE, true, O::VOTING, O::NONE,
       O::NONE},
      {"a werewolf otherwise", PlayPhase::NIGHT, Role::WEREWOLF, POWER_UP_TYPE::NONE, false, O::NONE,
       O::WEREWOLF_NON_FULL_MOON, O::WEREWOLF_NON_FULL_MOON},
      {"others keep the last one set", PlayPhase::NIGHT, Role::POISONER, POWER_UP_TYPE::NONE, false,
       O::POISONER_POISON, O::POISONER_POISON, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const RowOverride worked = WorkOutOverride(c.phase, c.role, c.powerUp, c.fullMoon, c.current);
    EXPECT_EQ(worked.value, c.value);
    EXPECT_EQ(worked.store, c.stored);
  }
}

// FacesFor turns an override into a verb and an icon for each button. Each source field holds its
// own text, so a face built from the wrong field shows up in the comparison.
TEST(PlayerListRulesTest, TheOverrideGivesTheButtonsTheirVerbsAndIcons) {
  UIRoleData table;
  table.generalData.abilityVerb = "VOTE_VERB";
  table.generalData.abilityIcon = "vote.png";
  // One icon with two users: the book's face and the potion master's attack both take it, each
  // with a fixed verb key that does not come from the table.
  table.generalData.abilityIcon2 = "book.png";
  // The role's own entry. Its special verb and icon serve the poisoner and investigator overrides,
  // and the werewolf row takes just the second icon from here, with a fixed verb key.
  UIRoleDataInstance entry;
  entry.abilityVerb = "A1";
  entry.abilityIcon = "a1.png";
  entry.abilityVerb2 = "A2";
  entry.abilityIcon2 = "a2.png";
  entry.specialAbilityVerb = "SP";
  entry.specialAbilityIcon = "sp.png";
  // The horseman's face is stored under the role before its change: a player who is WAR is
  // expected to get the BERSERKER entry, and FAMINE the BAKER one.
  UIRoleDataInstance berserker;
  berserker.role = Role::BERSERKER;
  berserker.abilityVerb = "WAR";
  berserker.abilityIcon = "war.png";
  UIRoleDataInstance baker = berserker;
  baker.role = Role::BAKER;
  baker.abilityVerb = "FAMINE";
  baker.abilityIcon = "famine.png";
  // DEATH has no matching entry among these two, so its row proves that a failed lookup leaves
  // both buttons without a face and does not fall back to the role's own.
  table.horsemenRoleDataList = {berserker, baker};

  using O = OverrideAbilityType;
  using F = std::optional<ButtonFace>;
  // Heal and reveal both use the first button: heal puts own1 there and reveal moves own2 onto it,
  // leaving the second button empty.
  const F own1 = ButtonFace{"A1", "a1.png"}, own2 = ButtonFace{"A2", "a2.png"};
  const F book = ButtonFace{"GUI_ROLE_CARD_NECRONOMICON_ABILITY", "book.png"};
  struct Case {
    const char* name;
    O override;
    Role role;
    // An empty optional means the override gives that button no face, which differs from a face
    // with blank text. The illusionist's book is the case where the first is empty and the second
    // is filled.
    F first, second;
  } cases[] = {
      {"the role's own", O::NONE, Role::SHERIFF, own1, own2},
      {"a value past the known ones", static_cast<O>(42), Role::SHERIFF, own1, own2},
      {"voting", O::VOTING, Role::SHERIFF, ButtonFace{"VOTE_VERB", "vote.png"}, std::nullopt},
      {"heal", O::POTIONMASTER_HEAL, Role::POTIONMASTER, own1, std::nullopt},
      {"reveal", O::POTIONMASTER_REVEAL, Role::POTIONMASTER, own2, std::nullopt},
      {"attack", O::POTIONMASTER_ATTACK, Role::POTIONMASTER,
       ButtonFace{"GUI_ROLE_ABILITY3_POTIONMASTER_VERB", "book.png"}, std::nullopt},
      {"poison", O::POISONER_POISON, Role::POISONER, ButtonFace{"SP", "sp.png"}, std::nullopt},
      {"investigator", O::INVESTIGATOR, Role::INVESTIGATOR, ButtonFace{"SP", "sp.png"}, std::nullopt},
      {"the book", O::NECRO_ATTACK, Role::MEDUSA, book, std::nullopt},
      {"the illusionist's book is its second", O::NECRO_ATTACK, Role::ILLUSIONIST, std::nullopt, book},
      {"war on both buttons", O::HORSEMAN, Role::WAR, ButtonFace{"WAR", "war.png"}, ButtonFace{"WAR", "war.png"}},
      {"famine on the first", O::HORSEMAN, Role::FAMINE, ButtonFace{"FAMINE", "famine.png"}, std::nullopt},
      {"a horseman without an entry", O::HORSEMAN, Role::DEATH, std::nullopt, std::nullopt},
      {"a werewolf off the full moon", O::WEREWOLF_NON_FULL_MOON, Role::WEREWOLF,
       ButtonFace{"GUI_ROLE_ABILITY2_WEREWOLF_VERB", "a2.png"}, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The same role goes into both role arguments, so these rows say nothing about what happens
    // when the two differ.
    const ButtonFaces faces = FacesFor(c.override, entry, table, c.role, c.role);
    EXPECT_EQ(faces.first, c.first);
    EXPECT_EQ(faces.second, c.second);
  }
}

// FirstChoiceTap only describes what a tap should cause; the test reads the result field by field.
// The phase picks the choice type, the selection picks the mode, and the role decides the side
// effects at night.
TEST(PlayerListRulesTest, ATapPicksOrCancelsByTheButtonsSelection) {
  const int32_t me = 2;
  struct Case {
    const char* name;
    int32_t seat;
    // True gives TargetPosition and false gives Cancel, for votes and night abilities alike.
    bool selected;
    PlayPhase phase;
    Role role;
    bool send;
    // VOTING and TRIBUNAL give Vote. Other phases here give NightAbility, including DISCUSSION.
    MenuChoiceType type;
    MenuChoiceMode mode;
    // At night a tap normally drops the special ability, but SERIALKILLER, COVENLEADER and
    // ENCHANTER keep theirs. The enchanter also sets altering, even on a cancel, and neither flag
    // is set outside the night.
    bool altering, deselectSpecial;
  } cases[] = {
      {"a vote", 5, true, PlayPhase::VOTING, Role::SHERIFF, true, MenuChoiceType::Vote, MenuChoiceMode::TargetPosition,
       false, false},
      {"a withdrawn vote", 5, false, PlayPhase::TRIBUNAL, Role::SHERIFF, true, MenuChoiceType::Vote,
       MenuChoiceMode::Cancel, false, false},
      {"my own seat sends nothing", me, true, PlayPhase::VOTING, Role::SHERIFF, false, MenuChoiceType::Vote,
       MenuChoiceMode::TargetPosition, false, false},
      {"a night pick drops the special ability", 5, true, PlayPhase::NIGHT, Role::SHERIFF, true,
       MenuChoiceType::NightAbility, MenuChoiceMode::TargetPosition, false, true},
      {"a night cancel", 5, false, PlayPhase::NIGHT, Role::SHERIFF, true, MenuChoiceType::NightAbility,
       MenuChoiceMode::Cancel, false, true},
      {"a serial killer keeps its special", 5, true, PlayPhase::NIGHT, Role::SERIALKILLER, true,
       MenuChoiceType::NightAbility, MenuChoiceMode::TargetPosition, false, false},
      {"a coven leader keeps its special", 5, true, PlayPhase::NIGHT, Role::COVENLEADER, true,
       MenuChoiceType::NightAbility, MenuChoiceMode::TargetPosition, false, false},
      {"an enchanter's cancel still marks the seat", 5, false, PlayPhase::NIGHT, Role::ENCHANTER, true,
       MenuChoiceType::NightAbility, MenuChoiceMode::Cancel, true, false},
      {"a day pick touches nothing else", 5, true, PlayPhase::DISCUSSION, Role::ENCHANTER, true,
       MenuChoiceType::NightAbility, MenuChoiceMode::TargetPosition, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ChoiceTap tap = FirstChoiceTap(c.seat, c.selected, c.phase, me, c.role);
    EXPECT_EQ(tap.send, c.send);
    EXPECT_EQ(tap.type, c.type);
    EXPECT_EQ(tap.mode, c.mode);
    // The target is filled in for each row, including a cancel and the tap on my own seat, so
    // callers must look at send and not at the target to know whether anything goes out.
    EXPECT_EQ(tap.target, c.seat);
    EXPECT_EQ(tap.setAltering, c.altering);
    EXPECT_EQ(tap.deselectSpecialAbility, c.deselectSpecial);
  }
  // The second button has no own-seat rule: seat 2 is me and the choice is still sent. Its false
  // selection gives Cancel, as on the first button.
  const ChoiceTap second = SecondChoiceTap(me, false);
  EXPECT_TRUE(second.send);
  EXPECT_EQ(second.type, MenuChoiceType::NightAbility2);
  EXPECT_EQ(second.mode, MenuChoiceMode::Cancel);
}

}  // namespace
