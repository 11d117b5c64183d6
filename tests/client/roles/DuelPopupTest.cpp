// The pirate's duel on the HUD: the tints of each pick, the side taken when the duel starts or
// the side changes, and the player's pick kept through later effects updates of the same duel.

#include <gtest/gtest.h>

#include <vector>

#include "client/roles/DuelPopup.h"
#include "client/roles/SpecialAbilityTemplates.h"
#include "tests/client/roles/SpecialAbilityTestSupport.h"

namespace {

using DuelRules::Tint;
using Choice = PirateDuelChoiceMessage::DuelChoiceType;

// A tint speaks for the option that wears it, not for the pick: with weapon 1 picked, defence 1 is
// WinsAgainst because it beats that weapon, and with defence 1 picked, weapon 1 is LosesAgainst.
// The picked option is Selected and the other two on its own side stay Default.
TEST(DuelRulesTest, DefenceNBeatsWeaponNAndLosesToTheOthers) {
  constexpr Tint D = Tint::Default, S = Tint::Selected, L = Tint::LosesAgainst, W = Tint::WinsAgainst;
  struct Case {
    // The bool is true for a weapon and false for a defence; the number counts from 1. Mark()
    // turns the pair into an index from 0 to 5 over weapons then defences, so {false, 2} is 4.
    DuelRules::Pick pick;
    int mark;
    std::array<Tint, 6> tints;  // weapons 1 to 3, then defences 1 to 3
  };
  for (const Case& c : std::vector<Case>{
           {{true, 1}, 0, {S, D, D, W, L, L}},
           {{true, 2}, 1, {D, S, D, L, W, L}},
           {{true, 3}, 2, {D, D, S, L, L, W}},
           {{false, 1}, 3, {L, W, W, S, D, D}},
           {{false, 2}, 4, {W, L, W, D, S, D}},
           {{false, 3}, 5, {W, W, L, D, D, S}},
       }) {
    EXPECT_EQ(c.pick.Mark(), c.mark);
    EXPECT_EQ(DuelRules::Tints(c.pick), c.tints) << c.mark;
  }
}

// The shown and attacker columns are the popup's state before the update. Attacker matters only
// while the popup is open: {true, false, true, true} was attacking and is now dueled, so it must
// Defend, while the same flags with attacker false are Keep.
TEST(DuelRulesTest, TheSideIsTakenOnlyWhenTheDuelStartsOrTheSideChanges) {
  using A = DuelRules::StanceAction;
  const auto effects = [](bool dueled, bool dueling) {
    RoleAlteringEffectsState state;
    state.bIsDueled = dueled;
    state.bIsDueling = dueling;
    state.bIsInsane = true;  // other flags play no part
    return state;
  };
  struct Case {
    // The first two go into the effects, the last two are passed to OnEffects beside them.
    bool dueled, dueling, shown, attacker;
    A action;
  };
  for (const Case& c : std::vector<Case>{
           {false, false, true, true, A::Hide},
           {false, false, false, false, A::Hide},
           {true, false, false, false, A::Defend},
           {false, true, false, false, A::Attack},
           {true, false, true, false, A::Keep},
           {false, true, true, true, A::Keep},
           {true, false, true, true, A::Defend},
           {false, true, true, false, A::Attack},
           {true, true, true, false, A::Keep},  // dueled wins over dueling
       })
    EXPECT_EQ(DuelRules::OnEffects(effects(c.dueled, c.dueling), c.shown, c.attacker), c.action)
        << c.dueled << c.dueling << c.shown << c.attacker;
}

struct DuelPopupTest : roletest::SpecialAbilityFixture {
  DuelPopup& MakeDuel() {
    platform::GameObject& root = platform::GameObject::Create("PirateDuelElementsCanvas");
    root.AddComponent<platform::RectTransform>();
    BuildSpecialAbilityPanels(HudCanvas::PirateDuelElementsCanvas, root);
    DuelPopup* duel = root.GetComponentInChildren<DuelPopup>(true);
    EXPECT_NE(duel, nullptr);
    Frame();
    return *duel;
  }
  // Each call hands over a fresh state, so flags set by an earlier SetEffects do not carry over.
  // Passing the same values twice still counts as an update.
  void Duel(bool dueled, bool dueling) {
    RoleAlteringEffectsState effects;
    effects.bIsDueled = dueled;
    effects.bIsDueling = dueling;
    SetEffects(effects);
  }
  // The list is built anew from everything sent since the test began, so it only grows; checks on
  // a later step use its size or its last entry.
  std::vector<Choice> Choices() const {
    std::vector<Choice> out;
    for (const auto& m : Sent<PirateDuelChoiceMessage>()) out.push_back(m.duelChoice);
    return out;
  }
  // Weapons come first, then defences, the same order as the six tints in the rules, so
  // CurrentPick()->Mark() is also the index of the selected colour here.
  static std::vector<platform::Color> Colors(const DuelPopup& duel) {
    std::vector<platform::Color> out;
    for (const auto* list : {&duel.weapons, &duel.defenses})
      for (const auto& ref : *list) out.push_back(ref->gameObject()->GetComponent<platform::Image>()->color());
    return out;
  }
};

TEST_F(DuelPopupTest, TheDefenderPicksDefenceOneAtOnceAndKeepsALaterPickThroughUpdates) {
  Duel(true, false);
  DuelPopup& duel = MakeDuel();
  EXPECT_FALSE(duel.Shown()) << "only a change of the effects opens the duel";

  Duel(true, false);
  ASSERT_TRUE(duel.Shown());
  // No click has happened yet: opening the popup sends the default pick by itself.
  EXPECT_EQ(Choices(), std::vector<Choice>{Choice::Choice1});
  EXPECT_EQ(duel.headerText->text(), "Choose Yer Defense");
  // The colours are read from the popup, so changing its palette leaves the expectations below
  // valid.
  const auto L = duel.losesAgainstColor, W = duel.winsAgainstColor, S = duel.selectedColor, D = duel.defaultColor;
  EXPECT_EQ(Colors(duel), (std::vector<platform::Color>{L, W, W, S, D, D}));
  for (const auto& weapon : duel.weapons) EXPECT_FALSE(weapon->interactable());
  for (const auto& defense : duel.defenses) EXPECT_TRUE(defense->interactable());

  duel.OnDefenseClicked(3);
  duel.OnDefenseClicked(3);
  EXPECT_EQ(Choices(), (std::vector<Choice>{Choice::Choice1, Choice::Choice3})) << "the marked option is not sent again";
  EXPECT_EQ(Colors(duel), (std::vector<platform::Color>{W, W, L, D, D, S}));

  // Another update of the same duel keeps the pick.
  RoleAlteringEffectsState insane;
  // The insane flag makes this state differ from the last one while the side stays the same, so
  // the popup has to judge by the side and not by whether anything changed.
  insane.bIsDueled = true;
  insane.bIsInsane = true;
  SetEffects(insane);
  EXPECT_EQ(Choices().size(), 2u);
  ASSERT_TRUE(duel.CurrentPick().has_value());
  EXPECT_EQ(duel.CurrentPick()->Mark(), 5);

  // The other side: weapon one at once, the defences closed.
  Duel(false, true);
  // The popup is still open as defender here, so this is a change of side and not a new opening.
  EXPECT_TRUE(duel.isAttacker);
  EXPECT_EQ(Choices().back(), Choice::Choice1);
  EXPECT_EQ(duel.CurrentPick()->Mark(), 0);
  for (const auto& defense : duel.defenses) EXPECT_FALSE(defense->interactable());

  // The phase alone closes the popup; the effects still say dueling.
  SetGamePhase(GamePhase::PLAY, PlayPhase::NIGHT_WRAP_UP);
  EXPECT_FALSE(duel.Shown());
  // The last choice sent is already Choice1, so looking at the back of the list could not tell a
  // new message from the old one. The count can.
  const size_t before = Choices().size();
  Duel(false, true);
  EXPECT_TRUE(duel.Shown()) << "a new duel after the wrap-up";
  ASSERT_EQ(Choices().size(), before + 1) << "a new duel sends its default pick again";
  EXPECT_EQ(Choices().back(), Choice::Choice1);
  Duel(false, false);
  EXPECT_FALSE(duel.Shown());
}

}  // namespace
