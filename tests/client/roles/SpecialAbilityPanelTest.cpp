// The special-ability button on a headless screen: its state by role, phase, uses, jail and
// insanity; the toggle's sends; the popup roles; the one-shot signals; the override; the
// use-soon reminder.

#include <gtest/gtest.h>

#include "client/game/GameModelWrites.h"
#include "client/game/Gamewise.h"
#include "tests/client/roles/SpecialAbilityTestSupport.h"

namespace {

using roletest::kMySeat;
using Choice = std::pair<MenuChoiceMode, int32_t>;

// The tests set role, usable stages, phase and effects in the client's model, hand the panel a
// card through SetData, and click its button. They then read the outcome from the button's state,
// the recorded choices and sounds, and the simulation's signals. The panel needs a card before it
// has a button to click, and a further SetData replaces that button.
struct SpecialAbilityPanelTest : roletest::SpecialAbilityFixture {};

TEST_F(SpecialAbilityPanelTest, TheButtonIsInteractableExactlyWhileTheSpecialIsUsable) {
  struct Case {
    const char* name;
    Role role;
    // A total of -1 means unlimited uses, and remaining is then ignored: -1 with 0 left is usable
    // at night, while 3 with 0 left is not.
    int32_t total, remaining;
    PlayPhase phase;
    RoleAlteringEffectsState effects;
    bool usable;
  };
  RoleAlteringEffectsState none, jailed, insane;
  jailed.bIsJailed = true;
  insane.bIsInsane = true;
  // Each refusal has a usable counterpart: the jail stops a mayor but not a serial killer, while
  // insanity stops the serial killer too.
  const std::vector<Case> cases = {
      {"unlimited at night", Role::JAILOR, -1, 0, PlayPhase::NIGHT, none, true},
      {"three of three", Role::JAILOR, 3, 3, PlayPhase::NIGHT, none, true},
      {"none of three", Role::JAILOR, 3, 0, PlayPhase::NIGHT, none, false},
      {"wrong phase", Role::JAILOR, -1, 0, PlayPhase::DISCUSSION, none, false},
      {"jailed", Role::MAYOR, -1, 0, PlayPhase::NIGHT, jailed, false},
      {"a jailed serial killer", Role::SERIALKILLER, -1, 0, PlayPhase::NIGHT, jailed, true},
      {"insane", Role::SERIALKILLER, -1, 0, PlayPhase::NIGHT, insane, false},
  };
  // One panel serves all the cases, so each of them sets role, phase, effects and card anew;
  // anything left out would carry over from the case before.
  SpecialAbilityPanel& panel = MakePanel();
  SetUsableStages({PlayPhase::NIGHT});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetRole(c.role);
    SetGamePhase(GamePhase::PLAY, c.phase);
    SetEffects(c.effects);
    panel.SetData(nullptr, Card(c.role, c.total, c.remaining));
    EXPECT_EQ(panel.IsSpecialUsable(), c.usable);
    EXPECT_EQ(Button(panel).interactable(), c.usable);
    // The effect follows insanity alone; a button that is unusable for another reason does not
    // show it.
    EXPECT_EQ(panel.buttonEffect->activeSelf(), c.effects.bIsInsane);
  }
}

TEST_F(SpecialAbilityPanelTest, AUseCountPastTheTemplatesTakesTheFirstTemplate) {
  SpecialAbilityPanel& panel = MakePanel();
  SetRole(Role::JAILOR);
  // No template is made for seven uses, so the panel logs that once and falls back to the first.
  panel.SetData(nullptr, Card(Role::JAILOR, 7, 7));
  ASSERT_NE(panel.useButton.Get(), nullptr);
  // The button is a copy placed beside its template, so the shared parent shows where it was put.
  EXPECT_EQ(panel.useButton->transform()->parent(), panel.roleInfoButtonTemplates[0]->transform()->parent());
  EXPECT_EQ(EngineLogCount("No special ability button template for 7 uses"), 1u);
  // A new card replaces the button with a fresh, unselected one.
  SetUsableStages({PlayPhase::NIGHT});
  panel.SetData(nullptr, Card(Role::JAILOR, 3, 2));
  ClickUse(panel);
  ASSERT_TRUE(Button(panel).selected());
  // The same card data again still rebuilds the button, which is why the selection is lost.
  panel.SetData(nullptr, Card(Role::JAILOR, 3, 2));
  EXPECT_FALSE(Button(panel).selected());
  EXPECT_TRUE(panel.useButton->gameObject()->activeSelf());
}

TEST_F(SpecialAbilityPanelTest, ARoleWithoutAPopupTogglesAChoiceAtItsOwnSeat) {
  // The popup prepared here belongs to the Doomsayer, so the Jailor played below has none and his
  // button works as a toggle.
  SpecialAbilityPanel& panel = MakePanel(Role::DOOMSAYER);
  SetRole(Role::JAILOR);
  SetUsableStages({PlayPhase::NIGHT});
  panel.SetData(nullptr, Card(Role::JAILOR, -1, 0));
  ClickUse(panel);
  ClickUse(panel);
  // The first click selects and sends the own seat as target; the second deselects and cancels at
  // the same seat.
  EXPECT_EQ(SpecialChoices(), (std::vector<Choice>{{MenuChoiceMode::TargetPosition, kMySeat}, {MenuChoiceMode::Cancel, kMySeat}}));
  EXPECT_EQ(panel.specialAbilityPopupInstance.Get(), nullptr);
  // A jailor's use drops the player list's night target (the list puts the signal back).
  EXPECT_TRUE(sim()->deselectNightTarget.Data());
}

TEST_F(SpecialAbilityPanelTest, ARoleWithAPopupOpensAndClosesItAndSendsNothing) {
  SpecialAbilityPanel& panel = MakePanel(Role::DOOMSAYER);
  SetRole(Role::DOOMSAYER);
  SetUsableStages({PlayPhase::NIGHT});
  panel.SetData(nullptr, Card(Role::DOOMSAYER, 1, 1));
  ClickUse(panel);
  SpecialAbilityPopupBase* popup = panel.specialAbilityPopupInstance.Get();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->IsShown());
  EXPECT_EQ(popup->transform()->parent(), panel.popupParent->transform());
  // The second click only hides the popup. The instance stays, and the third click below shows it
  // again.
  ClickUse(panel);
  EXPECT_FALSE(popup->IsShown());
  EXPECT_TRUE(SpecialChoices().empty());
  EXPECT_EQ(panel.specialAbilityPopupInstance.Get(), popup) << "one popup for the panel's life";

  // No longer usable: a shown popup is hidden, and a click only plays the error sound.
  ClickUse(panel);
  ASSERT_TRUE(popup->IsShown());
  // Leaving the usable stage is enough to hide the popup, with no click and no new card.
  SetGamePhase(GamePhase::PLAY, PlayPhase::DISCUSSION);
  EXPECT_FALSE(popup->IsShown());
  sounds.Clear();  // the discussion's own sound
  // Calls the handler directly, since the button is no longer interactable in this phase.
  panel.OnClickUseAbility();
  EXPECT_FALSE(popup->IsShown());
  EXPECT_EQ(sounds.Played(), std::vector<std::string>{"Audio/UI/Error.wav"});
}

TEST_F(SpecialAbilityPanelTest, ThePopupsSignalsSetTheButtonAndArePutBackQuietly) {
  SpecialAbilityPanel& panel = MakePanel(Role::DOOMSAYER);
  SetRole(Role::DOOMSAYER);
  SetUsableStages({PlayPhase::NIGHT});
  panel.SetData(nullptr, Card(Role::DOOMSAYER, 1, 1));
  ClickUse(panel);
  ASSERT_TRUE(Button(panel).selected());

  // The popup's side of the exchange is played by writing the signal. The panel deselects its
  // button and sets the signal back to false before Set returns, so no frame is needed in between.
  GameModelWrites::Of(sim()->deselectSpecialAbility).Set(true);
  EXPECT_FALSE(Button(panel).selected());
  EXPECT_FALSE(sim()->deselectSpecialAbility.Data());
  GameModelWrites::Of(sim()->forceSelectSpecialAbility).Set(true);
  EXPECT_FALSE(sim()->forceSelectSpecialAbility.Data());
  // Each signal is raised again the next time, since it was put back.
  ClickUse(panel);
  ASSERT_TRUE(Button(panel).selected());
  GameModelWrites::Of(sim()->deselectSpecialAbility).Set(true);
  EXPECT_FALSE(Button(panel).selected());
}

// A kept selection and a kept night target are separate matters: the investigator and the serial
// killer keep both, the jailor neither. Only the investigator ends with an override of the icon
// and verb.
TEST_F(SpecialAbilityPanelTest, ASelectionSurvivesDayAndNightAndKeepsTheNightTargetOnlyForSomeRoles) {
  struct Case {
    Role role;
    bool kept;
    OverrideAbilityType override;
    bool dropsNightTarget;
  };
  const std::vector<Case> cases = {
      {Role::INVESTIGATOR, true, OverrideAbilityType::INVESTIGATOR, false},
      {Role::SERIALKILLER, true, OverrideAbilityType::NONE, false},
      {Role::JAILOR, false, OverrideAbilityType::NONE, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(RoleName(c.role));
    SpecialAbilityPanel& panel = MakePanel();
    SetRole(c.role);
    // Both phases are usable, so a selection lost on the way from voting to night is lost to the
    // change of phase itself and not to the button becoming unusable.
    SetUsableStages({PlayPhase::NIGHT, PlayPhase::VOTING});
    SetGamePhase(GamePhase::PLAY, PlayPhase::VOTING);
    GameModelWrites::Of(sim()->abilityIconAndVerbOverride).Set(OverrideAbilityType::NONE);
    panel.SetData(nullptr, Card(c.role, -1, 0));
    // The simulation is shared by the cases, so the signal is cleared before the click, quietly so
    // that no listener reacts; otherwise a value left true would pass for this role's doing.
    GameModelWrites::Of(sim()->deselectNightTarget).SetQuietly(false);
    ClickUse(panel);
    ASSERT_TRUE(Button(panel).selected());
    EXPECT_EQ(sim()->deselectNightTarget.Data(), c.dropsNightTarget);
    SetGamePhase(GamePhase::PLAY, PlayPhase::NIGHT);
    EXPECT_EQ(Button(panel).selected(), c.kept);
    EXPECT_EQ(sim()->abilityIconAndVerbOverride.Data(), c.override);
    // The old panel must be gone before the next case makes its own, or two panels would react to
    // the same model.
    platform::Object::Destroy(*panel.gameObject());
    Frame();
  }
}

TEST_F(SpecialAbilityPanelTest, APoisonerWithoutUsesHasTheOverrideForcedBackToDefault) {
  SpecialAbilityPanel& panel = MakePanel();
  SetRole(Role::POISONER);
  // Counted from here on, after the panel and the role are set, so only the card with 0 of 2 uses
  // left can raise it.
  int raised = 0;
  auto sub = sim()->abilityIconAndVerbOverride.OnChanged.Subscribe([&](OverrideAbilityType) { ++raised; });
  panel.SetData(nullptr, Card(Role::POISONER, 2, 0));
  EXPECT_EQ(raised, 1) << "raised even though it was already the default";
  EXPECT_EQ(sim()->abilityIconAndVerbOverride.Data(), OverrideAbilityType::NONE);
}

TEST_F(SpecialAbilityPanelTest, AnEnchanterBecomesUsableOnceATargetIsPicked) {
  SpecialAbilityPanel& panel = MakePanel();
  SetRole(Role::ENCHANTER);
  SetUsableStages({PlayPhase::NIGHT});
  panel.SetData(nullptr, Card(Role::ENCHANTER, 2, 2));
  // The stage and the two uses left are not enough: without a target to alter the button stays
  // off. Picking seat 5 turns it on with no new card.
  EXPECT_FALSE(Button(panel).interactable());
  GameModelWrites::Of(sim()->playerSelectedForAltering).Set(5);
  EXPECT_TRUE(Button(panel).interactable());
}

TEST_F(SpecialAbilityPanelTest, TheUseSoonReminderShowsOnceNearTheEndOfVoting) {
  SpecialAbilityPanel& panel = MakePanel();
  SetRole(Role::JAILOR);
  SetUsableStages({PlayPhase::VOTING});
  // Set before the phase begins, so voting starts with 16 seconds left. After 0.5 there are 15.5
  // and no reminder; after 1.6 more there are 13.9 and it shows.
  store().gameInfo.Data->playPhaseTimeRemaining = 16;
  SetGamePhase(GamePhase::PLAY, PlayPhase::VOTING);
  panel.SetData(nullptr, Card(Role::JAILOR, -1, 0));
  sounds.Clear();
  RunFor(0.5);
  EXPECT_FALSE(panel.useSoonEffect->activeSelf());
  RunFor(1.6);
  EXPECT_TRUE(panel.useSoonEffect->activeSelf());
  // One more second with the reminder up; the sound must still be in the list just once.
  RunFor(1.0);
  EXPECT_EQ(sounds.Played(), std::vector<std::string>{"Audio/Sfx/QuestPowerUp.wav"});
  ClickUse(panel);
  EXPECT_FALSE(panel.useSoonEffect->activeSelf()) << "a click hides it, and a selected button keeps it hidden";

  SetRole(Role::MAYOR);
  // The new card brings an unselected button, so the selection made above is not what keeps the
  // reminder away: the mayor gets none, though the voting is nearer its end.
  panel.SetData(nullptr, Card(Role::MAYOR, -1, 0));
  RunFor(1.0);
  EXPECT_FALSE(panel.useSoonEffect->activeSelf());
}

TEST_F(SpecialAbilityPanelTest, TheTipAndTheHoverTextGoThroughTheirHosts) {
  // Takes the role card's place as the host of the hover text and keeps the last text it was
  // given.
  struct Hover final : ISpecialAbilityHoverSeam {
    void OnRollOverSpecialAbility(const std::string& d) override { shown = d; }
    void OnRollOut() override { shown = "(role)"; }
    std::string shown;
  } hover;
  SpecialAbilityPanel& panel = MakePanel();
  panel.roleCardPanel = &hover;
  // The entry holds localization keys, so the host must receive the translated description, not
  // GUI_DESC and not the verb.
  UIRoleDataInstance entry;
  entry.specialAbilityVerb = "GUI_VERB";
  entry.specialAbilityDesc = "GUI_DESC";
  localization->Set({{"GUI_VERB", "Reveal"}, {"GUI_DESC", "Reveal yourself"}});
  panel.SetData(&entry, Card(Role::MAYOR, 1, 1));
  panel.OnRollOver();
  EXPECT_EQ(hover.shown, "Reveal yourself");
  panel.OnRollOut();
  EXPECT_EQ(hover.shown, "(role)");

  // Puts the tip in a known hidden state first, so the Voting tip is shown to leave it hidden and
  // FirstSpecialAbility to open it.
  panel.CloseExplainer();
  EXPECT_FALSE(panel.tutorialTip->activeSelf());
  panel.ShowTutorialTip(TutorialTip::Voting);
  EXPECT_FALSE(panel.tutorialTip->activeSelf());
  panel.ShowTutorialTip(TutorialTip::FirstSpecialAbility);
  EXPECT_TRUE(panel.tutorialTip->activeSelf());
  panel.CloseExplainer();
  EXPECT_FALSE(panel.tutorialTip->activeSelf());
}

}  // namespace
