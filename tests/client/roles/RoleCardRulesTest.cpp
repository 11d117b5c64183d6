// What the role cards show, decided from the card record and the display table: gauges,
// tooltips, the title's lines, the info buttons and their frame, when the special-ability
// button hears of a change, the stamps, the face tint and the steps around the announcements.

#include "client/roles/RoleCardRules.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "client/shell/ClientRoleExtensions.h"
#include "rules/roles/RoleExtensions.h"

namespace {

using RoleCardRules::InfoButton;
using RoleCardRules::InfoButtonKind;

// Stands in for the localiser by returning the key itself, so the expected titles can be spelled
// with key names and do not depend on any language's texts.
std::string Key(std::string_view key) { return std::string(key); }

// Sets the role and the two tiers and leaves the other fields at their defaults, so a test names
// just the fields it is about. The record stores the role as a number, hence the cast.
RoleCardData Card(Role role, int32_t attack = 0, int32_t defense = 0) {
  RoleCardData card;
  card.roleId = static_cast<int32_t>(role);
  card.attack = attack;
  card.defense = defense;
  return card;
}

// Both tooltips read the same tier scale, but the top tier has two names: tier 3 is UNSTOPPABLE
// for attack and INVINCIBLE for defense. The rows for 4 and -1 pin the fallback outside 1 to 3: an
// empty gauge and the NONE keys.
TEST(RoleCardRulesTest, GaugesAndTooltipsFollowTheTiers) {
  struct Case {
    int32_t tier;
    float fill;
    std::string_view attack, defense;
  };
  const std::vector<Case> cases = {
      {0, 0.0f, "GUI_ROLE_CARD_NONE_ATTACK_TOOLTIP", "GUI_ROLE_CARD_NONE_DEFENSE_TOOLTIP"},
      {1, 0.33f, "GUI_ROLE_CARD_BASIC_ATTACK_TOOLTIP", "GUI_ROLE_CARD_BASIC_DEFENSE_TOOLTIP"},
      {2, 0.66f, "GUI_ROLE_CARD_POWERFUL_ATTACK_TOOLTIP", "GUI_ROLE_CARD_POWERFUL_DEFENSE_TOOLTIP"},
      {3, 1.0f, "GUI_ROLE_CARD_UNSTOPPABLE_ATTACK_TOOLTIP", "GUI_ROLE_CARD_INVINCIBLE_DEFENSE_TOOLTIP"},
      // An astral attack is a tier of its own that fills nothing.
      {4, 0.0f, "GUI_ROLE_CARD_NONE_ATTACK_TOOLTIP", "GUI_ROLE_CARD_NONE_DEFENSE_TOOLTIP"},
      {-1, 0.0f, "GUI_ROLE_CARD_NONE_ATTACK_TOOLTIP", "GUI_ROLE_CARD_NONE_DEFENSE_TOOLTIP"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tier);
    // The tolerance covers rounding in the last few bits and no more, so the fills must be 0.33
    // and 0.66 as written; an exact third would fail.
    EXPECT_FLOAT_EQ(RoleCardRules::GaugeFill(c.tier), c.fill);
    EXPECT_EQ(RoleCardRules::AttackTooltipKey(c.tier), c.attack);
    EXPECT_EQ(RoleCardRules::DefenseTooltipKey(c.tier), c.defense);
  }
}

// The popup asks with the whole card because the role can outrank the tier. HIDDEN replaces both
// texts, so tiers 2 and 2 do not read POWERFUL. STONED replaces the attack text even at tier 1,
// but gives way to the tier's defense text at tier 3. TAVERNKEEPER gets the plain tier keys.
TEST(RoleCardRulesTest, ThePopupsTooltipsLetTheHiddenAndStonedCardsSpeak) {
  struct Case {
    Role role;
    int32_t attack, defense;
    std::string_view attackKey, defenseKey;
  };
  const std::vector<Case> cases = {
      {Role::HIDDEN, 2, 2, "GUI_ROLE_CARD_HIDDEN_ATTACK_TOOLTIP", "GUI_ROLE_CARD_HIDDEN_DEFENSE_TOOLTIP"},
      {Role::STONED, 0, 0, "GUI_ROLE_CARD_STONED_ATTACK_TOOLTIP", "GUI_ROLE_CARD_STONED_DEFENSE_TOOLTIP"},
      // A stoned card with a defence tier names the tier.
      {Role::STONED, 1, 3, "GUI_ROLE_CARD_STONED_ATTACK_TOOLTIP", "GUI_ROLE_CARD_INVINCIBLE_DEFENSE_TOOLTIP"},
      {Role::TAVERNKEEPER, 1, 2, "GUI_ROLE_CARD_BASIC_ATTACK_TOOLTIP", "GUI_ROLE_CARD_POWERFUL_DEFENSE_TOOLTIP"},
      {Role::TAVERNKEEPER, 4, 0, "GUI_ROLE_CARD_NONE_ATTACK_TOOLTIP", "GUI_ROLE_CARD_NONE_DEFENSE_TOOLTIP"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(RoleName(c.role));
    const RoleCardData card = Card(c.role, c.attack, c.defense);
    EXPECT_EQ(RoleCardRules::PopupAttackTooltipKey(card), c.attackKey);
    EXPECT_EQ(RoleCardRules::PopupDefenseTooltipKey(card), c.defenseKey);
  }
}

TEST(RoleCardRulesTest, TheTitleAddsTheTraitorLineInTheTownsColourAndTheVipLineInTheRolesOwn) {
  // Looked up by faction and not by the card's role, and kept outside the loop, because the
  // traitor line must have the same colour for both roles.
  const std::string townColor(ClientRoleExtensions::GetFactionColor(FactionType::ZERA));
  struct Case {
    Role role;
    ROLE_MODIFIER modifier;
    std::string secondLine;
  };
  // HEXMASTER belongs to the Coven, so its own colour and the town's come from different factions.
  // With a town role alone, a title that mixed up the two colours would still pass.
  for (Role role : {Role::TAVERNKEEPER, Role::HEXMASTER}) {
    const std::string own(ClientRoleExtensions::GetFactionColor(RoleExtensions::GetFaction(role)));
    // The name key is built from the role's number. The modifier lines take their text from the
    // same GUI_ROLENAME_ series, 202 for the traitor and 201 for the VIP.
    const std::string name = "GUI_ROLENAME_" + std::to_string(static_cast<int>(role));
    const std::vector<Case> cases = {
        {role, ROLE_MODIFIER::NONE, ""},
        {role, ROLE_MODIFIER::TRAITOR, "<br><color=" + townColor + "><size=85%>(GUI_ROLENAME_202)</size></color>"},
        {role, ROLE_MODIFIER::VIP, "<br><color=" + own + "><size=85%>(GUI_ROLENAME_201)</size></color>"},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(RoleName(role)) + " " + std::to_string(static_cast<int>(c.modifier)));
      RoleCardData card = Card(c.role);
      card.modifier = c.modifier;
      EXPECT_EQ(RoleCardRules::Title(card, Key), "<color=" + own + ">" + name + "</color>" + c.secondLine);
    }
  }
}

// The first ability's use count doubles as its template index: 3 uses take template 3, and -1 for
// unlimited takes template 4. Five templates mean indices 0 to 4, so a count of 7 finds none and
// that button is dropped while the later ones stay. The other kinds use template 0.
TEST(RoleCardRulesTest, InfoButtonsComeInTheirOrderFromTheTemplateOfTheirUseCount) {
  // The entries are declared ahead of the table because the cases hold pointers to them; they have
  // to live until the loop is done.
  UIRoleDataInstance full;
  full.abilityIcon = "a1";
  full.abilityIcon2 = "a2";
  full.attributeIcon = "at";
  // No ability icon is set here, so the total of 2 yields no button: the icon decides whether an
  // ability is listed, the count just picks its template.
  UIRoleDataInstance attributeOnly;
  attributeOnly.attributeIcon = "at";
  struct Case {
    const char* name;
    // Null stands for a role without an entry. The plan is then empty, even with the Necronomicon
    // flag set.
    const UIRoleDataInstance* entry;
    int32_t total;
    bool necronomicon;
    size_t templates;
    std::vector<InfoButton> expected;
  };
  const std::vector<Case> cases = {
      {"three uses", &full, 3, false, 5,
       {{InfoButtonKind::Ability, 3, "a1"}, {InfoButtonKind::Ability2, 0, "a2"}, {InfoButtonKind::Attribute, 0, "at"}}},
      {"unlimited uses share the template of four", &full, -1, false, 5,
       {{InfoButtonKind::Ability, 4, "a1"}, {InfoButtonKind::Ability2, 0, "a2"}, {InfoButtonKind::Attribute, 0, "at"}}},
      {"no uses", &full, 0, false, 5,
       {{InfoButtonKind::Ability, 0, "a1"}, {InfoButtonKind::Ability2, 0, "a2"}, {InfoButtonKind::Attribute, 0, "at"}}},
      {"the Necronomicon comes last", &full, 1, true, 5,
       {{InfoButtonKind::Ability, 1, "a1"},
        {InfoButtonKind::Ability2, 0, "a2"},
        {InfoButtonKind::Attribute, 0, "at"},
        {InfoButtonKind::Necronomicon, 0, "necro"}}},
      {"an attribute alone is the first button", &attributeOnly, 2, false, 5, {{InfoButtonKind::Attribute, 0, "at"}}},
      {"a missing template drops only the first ability", &full, 7, false, 5,
       {{InfoButtonKind::Ability2, 0, "a2"}, {InfoButtonKind::Attribute, 0, "at"}}},
      {"no entry, no buttons", nullptr, 1, true, 5, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The "necro" icon is handed over in every case, so its absence from most of the expected
    // plans shows that the flag decides, not the icon.
    EXPECT_EQ(RoleCardRules::PlanInfoButtons(c.entry, c.total, c.necronomicon, "necro", c.templates), c.expected);
  }
}

TEST(RoleCardRulesTest, TheSpecialAbilityHearsOnlyOfChangesToItsOwnFields) {
  RoleCardData card = Card(Role::TAVERNKEEPER);
  // Starts as true so that setting it to false further down is a real change.
  card.specialAbilityAvailable = true;
  // A card with no predecessor counts as changed, which gives the button its first state.
  EXPECT_TRUE(RoleCardRules::SpecialAbilityChanged(std::nullopt, card));
  EXPECT_FALSE(RoleCardRules::SpecialAbilityChanged(card, card));
  RoleCardData other = card;
  other.attack = 3;
  other.normalAbilityRemaining = 2;
  EXPECT_FALSE(RoleCardRules::SpecialAbilityChanged(card, other)) << "gauges and uses are not the button's";
  // Lambdas without captures convert to plain function pointers, which makes a table of edits
  // possible. Each one touches a single field, so a comparison that forgot one of the four fails
  // on that edit.
  for (auto change : std::vector<void (*)(RoleCardData&)>{
           [](RoleCardData& d) { d.specialAbilityRemaining = 1; },
           [](RoleCardData& d) { d.specialAbilityAvailable = false; },
           [](RoleCardData& d) { d.powerUp = POWER_UP_TYPE::NECRONOMICON; },
           [](RoleCardData& d) { d.deadStatus = DEAD_STATUS::DEAD; },
       }) {
    // Each edit gets a fresh copy. On a shared card the first edit would keep the result true and
    // cover for a field the rule ignores.
    RoleCardData changed = card;
    change(changed);
    EXPECT_TRUE(RoleCardRules::SpecialAbilityChanged(card, changed));
  }
}

TEST(RoleCardRulesTest, StampsFaceAndSilhouette) {
  EXPECT_EQ(RoleCardRules::StampOf(DEAD_STATUS::NONE), RoleCardRules::Stamp::None);
  EXPECT_EQ(RoleCardRules::StampOf(DEAD_STATUS::DEAD), RoleCardRules::Stamp::Dead);
  EXPECT_EQ(RoleCardRules::StampOf(DEAD_STATUS::LEFT_ZERA), RoleCardRules::Stamp::LeftTown);

  UIRoleDataInstance entry;
  entry.roleColor = {0.8f, 0.4f, 0.2f, 0.5f};
  // With 1 as the first argument the face stays opaque white, whatever colour the entry has.
  EXPECT_EQ(RoleCardRules::FaceColor(1, &entry), (UIRoleColor{1, 1, 1, 1}));
  // With 0 the entry's colour goes halfway to opaque black: 0.8, 0.4 and 0.2 halve to 0.4, 0.2 and
  // 0.1, while alpha rises from 0.5 to 0.75.
  EXPECT_EQ(RoleCardRules::FaceColor(0, &entry), (UIRoleColor{0.4f, 0.2f, 0.1f, 0.75f}));
  // Without an entry the same step starts from white, which gives a half grey at full alpha.
  EXPECT_EQ(RoleCardRules::FaceColor(0, nullptr), (UIRoleColor{0.5f, 0.5f, 0.5f, 1}));

  // The horseman's picture needs both halves: a role that has a horseman and the HORSEMAN
  // power-up. The next two checks each take one half away and get the card's own role back.
  EXPECT_EQ(RoleCardRules::BackgroundRole(UIRoleData::HorsemanToBase(Role::FAMINE), POWER_UP_TYPE::HORSEMAN), Role::FAMINE);
  EXPECT_EQ(RoleCardRules::BackgroundRole(UIRoleData::HorsemanToBase(Role::FAMINE), POWER_UP_TYPE::NONE),
            UIRoleData::HorsemanToBase(Role::FAMINE));
  EXPECT_EQ(RoleCardRules::BackgroundRole(Role::TAVERNKEEPER, POWER_UP_TYPE::HORSEMAN), Role::TAVERNKEEPER);
}

TEST(RoleCardRulesTest, ThePrintedLineNamesGaugesUsesAndStamp) {
  RoleCardData card = Card(Role::TAVERNKEEPER, 1, 2);
  card.normalAbilityTotal = 3;
  card.normalAbilityRemaining = 2;
  // The colour tags around the name are stripped for the printed line, and the uses read as
  // remaining over total.
  EXPECT_EQ(RoleCardRules::CardLine(card, "<color=#06E00C>Tavern</color>"), "Tavern attack 1 defense 2 uses 2/3");
  card.deadStatus = DEAD_STATUS::DEAD;
  // A total of -1 prints "unlimited" and ignores the remaining count, which is still 2 from above.
  card.normalAbilityTotal = -1;
  EXPECT_EQ(RoleCardRules::CardLine(card, "Tavern"), "Tavern attack 1 defense 2 uses unlimited [dead]");
  card.deadStatus = DEAD_STATUS::LEFT_ZERA;
  // A total of 0 drops the uses part altogether, though the remaining count is still 2.
  card.normalAbilityTotal = 0;
  EXPECT_EQ(RoleCardRules::CardLine(card, "Tavern"), "Tavern attack 1 defense 2 [left town]");
}

TEST(RoleCardRulesTest, APanelStepsAsideForTheAnnouncementsAndComesBackOnlyIfItWasOpen) {
  struct Step {
    PlayPhase phase;
    bool showing;
    // Three answers: true shows the panel, false hides it, and empty leaves it as it is.
    std::optional<bool> expected;
  };
  struct Case {
    const char* name;
    bool keepUIOpen;
    std::vector<Step> steps;
  };
  // The rule remembers whether the panel was open when the announcements began. In the first case
  // WHO_DIED_AND_HOW finds it open and hides it, and DISCUSSION brings it back. In the day-kill
  // case the first PRE_DISCUSSION uses up that memory, so the second one answers nothing.
  const std::vector<Case> cases = {
      {"hidden and restored at the discussion",
       false,
       {{PlayPhase::WHO_DIED_AND_HOW, true, false}, {PlayPhase::DISCUSSION, false, true}, {PlayPhase::NIGHT_START, true, {}}}},
      {"a panel closed by hand stays closed",
       false,
       {{PlayPhase::WHO_DIED_AND_HOW, false, {}}, {PlayPhase::DISCUSSION, false, {}}}},
      {"kept open: nothing hidden, nothing restored",
       true,
       {{PlayPhase::WHO_DIED_AND_HOW, true, {}}, {PlayPhase::DISCUSSION, true, {}}}},
      {"a day kill only remembers; the pre-discussion restores once",
       false,
       {{PlayPhase::DAY_KILL, true, {}}, {PlayPhase::PRE_DISCUSSION, false, true}, {PlayPhase::PRE_DISCUSSION, false, {}}}},
      {"without announcements a discussion restores nothing",
       false,
       {{PlayPhase::DISCUSSION, false, {}}, {PlayPhase::NIGHT_START, false, {}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One rule object per case, because it carries its memory from step to step; sharing it would
    // let one case's open panel leak into the next.
    RoleCardRules::HideRestore rule;
    for (const Step& step : c.steps) EXPECT_EQ(rule.OnPlayPhase(step.phase, step.showing, c.keepUIOpen), step.expected);
  }
}

}  // namespace
