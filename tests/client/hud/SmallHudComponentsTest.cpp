// The pips, the first day's rooster and the parts that make way for the phone's keyboard.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/interface/HomeInterfaceService.h"
#include "client/hud/SmallHudComponents.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Animator.h"
#include "client/game/GameObservations.h"
#include "client/game/GameSimulation.h"
#include "client/ui/ScreenLayout.h"
#include "tests/support/ScreenFixture.h"

namespace {

using Sounds = std::vector<std::string>;

// The screen fixture alone: the screen layout's header and the canvas manager's do not mix.
struct SmallHudComponentsTest : testsupport::ScreenFixture {};

TEST_F(SmallHudComponentsTest, PipsOnlyEverEmptyFromTheLastDownToTheCount) {
  auto controller = std::make_shared<platform::AnimatorController>();
  // State starts at 1, the value of a full pip; 0 is an emptied one.
  controller->parameters = {{"State", platform::AnimatorControllerParameterType::Int, 1}};
  controller->states = {{"Pip"}};
  auto* row = platform::GameObject::Create("Pips").AddComponent<PipController>();
  std::vector<platform::Animator*> animators;
  for (int i = 0; i < 5; ++i) {
    platform::GameObject& pip = platform::GameObject::Create("Pip" + std::to_string(i));
    // The row is given just the image. The animator sits on the same object, and its State is what
    // the test reads back.
    row->pips.emplace_back(pip.AddComponent<platform::Image>());
    animators.push_back(pip.AddComponent<platform::Animator>());
    animators.back()->SetRuntimeAnimatorController(controller);
  }
  // Lets the controller and the animators start before the first count is set.
  Frame();
  const auto states = [&] {
    std::vector<int> s;
    for (auto* a : animators) s.push_back(a->GetInteger("State"));
    return s;
  };
  ASSERT_EQ(states(), (std::vector<int>{1, 1, 1, 1, 1}));
  row->SetCurrentPips(5);
  EXPECT_EQ(states(), (std::vector<int>{1, 1, 1, 1, 1})) << "as many uses as pips: nothing changes";
  // With a count of 2, the pips at index 0 and 1 stay full and those at 2, 3 and 4 are emptied.
  row->SetCurrentPips(2);
  EXPECT_EQ(states(), (std::vector<int>{1, 1, 0, 0, 0}));
  row->SetCurrentPips(4);
  EXPECT_EQ(states(), (std::vector<int>{1, 1, 0, 0, 0})) << "never refills";
  // A count below zero acts like zero: all five pips empty and no index runs below the first.
  row->SetCurrentPips(-1);
  EXPECT_EQ(states(), (std::vector<int>{0, 0, 0, 0, 0}));
}

TEST_F(SmallHudComponentsTest, TheRoosterCrowsOnceAsTheFirstDayBeginsNotAtEveryUpdateDuringIt) {
  const std::string rooster(MiscSoundHandler::RoosterSound);
  StartGame();
  // The handler starts in a phase that is not the first day, so its start must stay silent.
  SetGamePhase(GamePhase::ROLE_REVEAL);
  platform::GameObject::Create("Sounds").AddComponent<MiscSoundHandler>();
  Frame();
  EXPECT_EQ(sounds.Played(), Sounds{});
  SetGamePhase(GamePhase::PLAY, PlayPhase::FIRST_DAY);
  EXPECT_EQ(sounds.Played(), Sounds{rooster});
  // Changes the data in place and broadcasts it, so the handler sees a new observation with the
  // phase unchanged.
  store().gameInfo.Data->playPhaseTimeRemaining = 3;
  store().gameInfo.Broadcast();  // another update of the same phase
  SetGamePhase(GamePhase::PLAY, PlayPhase::FIRST_DAY);
  EXPECT_EQ(sounds.Played(), Sounds{rooster}) << "one crow per first day";
  // Leaving the first day arms the crow again; the lobby in between makes the next first day that
  // of another game.
  SetGamePhase(GamePhase::PLAY, PlayPhase::FIRST_DISCUSSION);
  SetGamePhase(GamePhase::LOBBY);
  SetGamePhase(GamePhase::PLAY, PlayPhase::FIRST_DAY);
  // The discussion's own sound comes from the game model, between the two crows.
  EXPECT_EQ(sounds.Played(), (Sounds{rooster, "Audio/Sfx/DiscussionSFX.wav", rooster})) << "the next game's first day";

  sounds.Clear();
  // The phase is still FIRST_DAY and the first handler is still there. A single crow shows that
  // the new handler crows on its own start while the old one stays quiet.
  platform::GameObject::Create("LateSounds").AddComponent<MiscSoundHandler>();
  Frame();
  EXPECT_EQ(sounds.Played(), Sounds{rooster}) << "a HUD that starts during the first day crows too";
}

TEST_F(SmallHudComponentsTest, PartsHideWhileTheKeyboardIsUpUnlessTheyHoldTheFocus) {
  struct Part {
    const char* name;
    bool focused;
    bool hideEvenIfFocused;
    bool hiddenWhileUp;
  };
  // Focus keeps a part visible unless hideEvenIfIAmFocused overrides it, as in the last row.
  const std::vector<Part> parts = {
      {"not focused", false, false, true},
      {"focused", true, false, false},
      {"focused but told to hide", true, true, true},
  };
  std::vector<HideWhenKeyboardUp*> made;
  for (const Part& part : parts) {
    platform::GameObject& object = platform::GameObject::Create(part.name);
    auto* hider = object.AddComponent<HideWhenKeyboardUp>();
    hider->canvasGroup = object.AddComponent<platform::CanvasGroup>();
    auto* safeArea = object.AddComponent<SafeAreaController>();
    safeArea->SetInputFocus(part.focused);
    hider->safeAreaController = safeArea;
    hider->hideEvenIfIAmFocused = part.hideEvenIfFocused;
    made.push_back(hider);
  }
  // The references are all set by now, so each part starts with its canvas group and safe area in
  // place.
  Frame();
  StateProperty<bool>& keyboard = Service::Home().Interface().IsVirtualKeyboardVisible;
  // No frame runs between this and the checks, so the parts have to react within Set itself.
  keyboard.Set(true);
  for (size_t i = 0; i < parts.size(); ++i) {
    SCOPED_TRACE(parts[i].name);
    const platform::CanvasGroup& group = *made[i]->canvasGroup;
    // All three values must change together: a group with alpha 0 that still took raycasts would
    // catch touches while invisible.
    EXPECT_EQ(group.alpha(), parts[i].hiddenWhileUp ? 0.0f : 1.0f);
    EXPECT_EQ(group.interactable(), !parts[i].hiddenWhileUp);
    EXPECT_EQ(group.blocksRaycasts(), !parts[i].hiddenWhileUp);
  }
  keyboard.Set(false);
  // Every part comes back, including the one that was hidden despite its focus.
  for (size_t i = 0; i < parts.size(); ++i) {
    SCOPED_TRACE(parts[i].name);
    EXPECT_EQ(made[i]->canvasGroup->alpha(), 1.0f);
    EXPECT_TRUE(made[i]->canvasGroup->interactable());
  }
}

}  // namespace
