// The player list's frame and the small role pieces of the HUD: the frame's rules through the
// who-died sequence, the vote and the toggles, and the jail sound and the party effects on
// their canvases.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/game/GameServices.h"
#include "client/roles/AbilityMenuElementsPanel.h"
#include "client/roles/RoleHudElements.h"
#include "tests/client/roles/RolesTestSupport.h"

namespace {

using AbilityMenuRules::Memory;
using AbilityMenuRules::Step;

// Feeds each sequence of phases to the rule and collects the answers, one step per phase. The
// cases separate hiding from restoring: a list that was closed before still gets Hide, but the
// later DISCUSSION answers None because there is nothing to restore.
TEST(AbilityMenuRulesTest, TheWhoDiedSequenceHidesTheListAndRestoresItOnlyWhenItWasOpen) {
  struct Case {
    const char* name;
    std::vector<PlayPhase> phases;
    bool shownAtStart;
    bool keepUIOpen;
    std::vector<Step> steps;
  } cases[] = {
      {"hidden and restored", {PlayPhase::WHO_DIED_AND_HOW, PlayPhase::DISCUSSION}, true, false, {Step::Hide, Step::Show}},
      {"kept open by the setting", {PlayPhase::WHO_DIED_AND_HOW, PlayPhase::DISCUSSION}, true, true, {Step::None, Step::None}},
      {"closed before, closed after", {PlayPhase::WHO_DIED_AND_HOW, PlayPhase::DISCUSSION}, false, false,
       {Step::Hide, Step::None}},
      {"a day kill leaves it open", {PlayPhase::DAY_KILL, PlayPhase::PRE_DISCUSSION}, true, false, {Step::None, Step::None}},
      {"restored once only", {PlayPhase::WHO_DIED_AND_HOW, PlayPhase::NIGHT_START, PlayPhase::DISCUSSION}, true, false,
       {Step::Hide, Step::Show, Step::None}},
      {"the vote opens it", {PlayPhase::VOTING}, false, false, {Step::Show}},
      {"other phases touch nothing", {PlayPhase::NIGHT, PlayPhase::DISCUSSION}, false, false, {Step::None, Step::None}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // One memory per case, shared by its phases: it carries from the hiding phase to the later one
    // whether the list has to come back. A fresh memory per phase would lose the restore.
    Memory memory;
    bool shown = c.shownAtStart;
    std::vector<Step> steps;
    for (PlayPhase phase : c.phases) {
      const Step step = AbilityMenuRules::OnPlayPhase(phase, shown, c.keepUIOpen, memory).step;
      // Plays the part of the panel: None keeps the state, Show opens and Hide closes. In
      // "restored once only" shown goes true, false, true, and DISCUSSION then adds nothing, since
      // NIGHT_START has used up the restore.
      if (step != Step::None) shown = step == Step::Show;
      steps.push_back(step);
    }
    EXPECT_EQ(steps, c.steps);
  }
}

// The rule keeps no memory, so each row is a single call. On desktop only the list's own trigger
// counts; on a phone the trigger of another right-side panel also closes an open list, but never
// opens a closed one.
TEST(AbilityMenuRulesTest, TogglesOpenAndCloseAndOnAPhoneAnotherRightPanelCloses) {
  using T = InterfaceTrigger;
  struct Case {
    const char* name;
    T trigger;
    // rightSide tells whether the panel that belongs to the trigger sits on the right; the chat
    // row passes false and so leaves the open list alone.
    bool mobile, shown, rightSide;
    Step step;
  } cases[] = {
      {"desktop toggle opens", T::TOGGLE_GAME_PLAYER_LIST, false, false, true, Step::Show},
      {"desktop toggle closes", T::TOGGLE_GAME_PLAYER_LIST, false, true, true, Step::Hide},
      {"desktop ignores others", T::TOGGLE_ROLE_LIST, false, true, true, Step::None},
      {"phone toggle opens", T::TOGGLE_GAME_PLAYER_LIST, true, false, true, Step::Show},
      {"phone: another right panel closes it", T::TOGGLE_ROLE_LIST, true, true, true, Step::Hide},
      {"phone: another right panel leaves it closed", T::TOGGLE_ROLE_LIST, true, false, true, Step::None},
      {"phone: the left side does not matter", T::TOGGLE_CHAT, true, true, false, Step::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(AbilityMenuRules::OnTrigger(c.trigger, c.mobile, c.shown, c.rightSide), c.step);
  }
}

struct RoleHudTest : rolestest::RolesFixture {};

// Three things must move together: the panel, the shared open flag and the maximise button, which
// is visible only while the panel is closed.
TEST_F(RoleHudTest, TheFrameKeepsTheInterfaceFlagInStep) {
  auto* frame = Make<AbilityMenuElementsPanel>(HudCanvas::AbilityMenuCanvas);
  ASSERT_NE(frame, nullptr);
  GameInterfaceService& hub = GameServices::Instance().Interface();
  // The frame starts open and must already have set the flag, before a trigger or phase change has
  // reached it.
  EXPECT_TRUE(frame->IsShowing());
  EXPECT_TRUE(hub.IsGamePlayerListOpen.Data());
  EXPECT_FALSE(frame->maximizeGO->activeSelf());
  hub.OnTrigger.Raise(InterfaceTrigger::TOGGLE_GAME_PLAYER_LIST);
  EXPECT_FALSE(frame->IsShowing());
  EXPECT_FALSE(hub.IsGamePlayerListOpen.Data());
  EXPECT_TRUE(frame->maximizeGO->activeSelf());
  // The vote reopens a list that was closed by its toggle, so a choice made by hand does not
  // outlast the start of voting.
  EnterPhase(PlayPhase::VOTING);
  EXPECT_TRUE(frame->IsShowing());
  EXPECT_TRUE(hub.IsGamePlayerListOpen.Data());
}

// Both controllers react to observations in the store, so the test drives them by setting data and
// never calls them directly.
TEST_F(RoleHudTest, EveryJailChangeRingsTheDoorAndAPartyShowsOnlyAtNight) {
  auto* jail = Make<JailorElementsController>(HudCanvas::JailorElementsCanvas);
  auto* party = Make<SocaliteElementsController>(HudCanvas::SocialitePartyFXElementsCanvas);
  ASSERT_TRUE(jail && party);
  sounds.Clear();
  auto jailed = std::make_shared<RoleAlteringEffectsState>();
  jailed->bIsJailed = true;
  // The same jailed state is set twice and must ring twice, so the controller may not skip a
  // repeated value. The state set after that is not jailed and makes no sound, which leaves two
  // sounds for three updates.
  store().roleAlteringEffectsObservation.SetData(jailed);
  store().roleAlteringEffectsObservation.SetData(jailed);
  store().roleAlteringEffectsObservation.SetData(std::make_shared<RoleAlteringEffectsState>());
  EXPECT_EQ(sounds.Played(), (std::vector<std::string>{JailorElementsController::kJailSound, JailorElementsController::kJailSound}));

  auto entertain = [&](bool on) {
    // A new state object is made for each call, so an update never changes an object that was
    // handed over earlier.
    auto state = std::make_shared<EntertainState>();
    state->bIsEntertaining = on;
    store().entertainObservation.SetData(state);
  };
  sounds.Clear();
  // An entertaining state that arrives by day is not shown and plays nothing; the single party
  // sound expected further down belongs to the update at night.
  entertain(true);  // during the discussion
  EXPECT_FALSE(party->partyElements->activeSelf());
  EnterPhase(PlayPhase::NIGHT_START);
  entertain(true);
  EXPECT_TRUE(party->partyElements->activeSelf());
  EXPECT_EQ(sounds.Played(), std::vector<std::string>{SocaliteElementsController::kPartySound});
  EnterPhase(PlayPhase::NIGHT);
  EXPECT_TRUE(party->partyElements->activeSelf());
  // The effects end with the phase alone: no update with entertaining switched off is sent.
  EnterPhase(PlayPhase::NIGHT_WRAP_UP);
  EXPECT_FALSE(party->partyElements->activeSelf());
}

}  // namespace
