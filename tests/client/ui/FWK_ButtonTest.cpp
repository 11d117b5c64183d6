/*
 * Drives a selectable button through clicks, forced clicks, pointer moves and the passing of time,
 * and checks its selection, its look and its lock-out. The fixture builds the buttons and records
 * their onClick events in one shared list, which tells accepted clicks from refused ones. An
 * accepted click toggles the selection, reports, and locks the button for a short while, so tests
 * that press a button again first run the clock. In a group, a click also passes through the
 * group, which deselects the other members and announces the clicked one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/ui/FWK_Button.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/ScreenFixture.h"

namespace {

using State = FWK_Button::SelectionState;

struct ButtonTest : testsupport::ScreenFixture {
  // Builds a button with an image as its target graphic, which the tint and sprite looks act on.
  // The subscription is kept in the fixture, so the recording lasts for the whole test.
  FWK_Button& Make(const std::string& name) {
    platform::GameObject& object = platform::GameObject::Create(name);
    object.AddComponent<platform::RectTransform>();
    auto* image = object.AddComponent<platform::Image>();
    auto* button = object.AddComponent<FWK_Button>();
    button->SetTargetGraphic(image);
    clicks.push_back(button->onClick().Subscribe([this, button] { clicked.push_back(button); }));
    return *button;
  }
  // Calls the click handler directly, without a raycast, so only the button's own guards decide.
  void Press(FWK_Button& b, platform::PointerButton which = platform::PointerButton::Left) {
    platform::PointerEventData data(events);
    data.button = which;
    b.OnPointerClick(data);
  }
  platform::PointerEventData Pointer() { return platform::PointerEventData(events); }

  std::vector<FWK_Button*> clicked;
  std::vector<platform::Subscription> clicks;
};

struct ClickCase {
  const char* name;
  bool selectedBefore;
  bool allowDeselect;
  platform::PointerButton button;
  bool clicks;
  bool selectedAfter;
};

TEST_F(ButtonTest, AClickFollowsTheSelectionAndDeselectRules) {
  // A refused click changes nothing and starts no lock-out. The third case is the odd one: the
  // click is accepted and the selection goes off, yet the button still shows Selected at first.
  const ClickCase cases[] = {
      {"unselected, left", false, false, platform::PointerButton::Left, true, true},
      {"selected, no deselect", true, false, platform::PointerButton::Left, false, true},
      {"selected, deselect allowed", true, true, platform::PointerButton::Left, true, false},
      {"unselected, right button", false, false, platform::PointerButton::Right, false, false},
      {"unselected, middle button", false, true, platform::PointerButton::Middle, false, false},
  };
  for (const ClickCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh button for each case, since an accepted click leaves the last one locked.
    FWK_Button& b = Make(c.name);
    b.allowDeselect = c.allowDeselect;
    // Set directly rather than by a click, which would lock the button before the press under
    // test.
    b.hasSelection = c.selectedBefore;
    clicked.clear();
    Press(b, c.button);
    EXPECT_EQ(clicked.size(), c.clicks ? 1u : 0u);
    EXPECT_EQ(b.selected(), c.selectedAfter);
    EXPECT_EQ(b.interactable(), !c.clicks) << "a click locks the button";
    if (c.clicks) {
      EXPECT_EQ(b.shownState(), State::Selected) << "the selected look shows also after a deselect";
    }
  }
}

TEST_F(ButtonTest, TheLockOutRunsOnTheRealClockWhileTheGameIsPaused) {
  FWK_Button& b = Make("Vote");
  b.allowDeselect = true;
  // Stops game time, so a lock-out counted in game time would never end.
  env.engine.SetTimeScale(0);
  Frame();
  const double gameTime = platform::Time::time();

  Press(b);
  Press(b);  // inside the lock-out: ignored
  EXPECT_EQ(clicked.size(), 1u);
  EXPECT_TRUE(b.selected());
  // Still locked at 0.15 seconds and free at 0.25, which brackets the length of the lock-out
  // without fixing it exactly.
  RunFor(0.15);
  EXPECT_FALSE(b.interactable());
  RunFor(0.1);
  EXPECT_EQ(platform::Time::time(), gameTime) << "game time stood still";
  EXPECT_TRUE(b.interactable());
  EXPECT_EQ(b.shownState(), State::Selected);

  Press(b);  // the deselect click, now allowed
  EXPECT_EQ(clicked.size(), 2u);
  EXPECT_FALSE(b.selected());
  // The selection went off with the click, but the look catches up only once the lock-out is over.
  RunFor(0.3);
  EXPECT_EQ(b.shownState(), State::Normal);
}

TEST_F(ButtonTest, DisablingInsideTheLockOutStillEndsInAnInteractableButton) {
  FWK_Button& b = Make("Tab");
  Press(b);
  // Comes while the release from the click is still pending. That release is not cancelled, so the
  // button ends up interactable again although it was disabled in between.
  b.DisableButton();
  EXPECT_EQ(b.shownState(), State::Disabled);
  EXPECT_FALSE(b.selected());
  RunFor(0.3);
  EXPECT_TRUE(b.interactable());
}

TEST_F(ButtonTest, ForceButtonClickObeysEveryGuardButThePointerButton) {
  FWK_Button& b = Make("Forced");
  b.SetEnabled(false);
  b.ForceButtonClick();
  EXPECT_TRUE(clicked.empty()) << "a disabled component";
  b.SetEnabled(true);

  // The click needs a working event system even though no pointer is involved.
  events->SetEnabled(false);
  b.ForceButtonClick();
  EXPECT_TRUE(clicked.empty()) << "no event system";
  events->SetEnabled(true);

  // Also shows that the two refused attempts left neither a lock-out nor a selection behind, as
  // either would spoil this click.
  b.ForceButtonClick();
  EXPECT_EQ(clicked.size(), 1u);
  EXPECT_TRUE(b.selected());
}

TEST_F(ButtonTest, AGroupKeepsOneMemberSelectedAndAnnouncesEveryToggle) {
  auto* group = platform::GameObject::Create("Group").AddComponent<FWK_ButtonGroup>();
  // Stores the selection as it is at the moment of the announcement, since it may change later.
  std::vector<std::pair<FWK_Button*, bool>> announced;
  platform::Subscription s =
      group->OnSelected.Subscribe([&](FWK_Button& b) { announced.emplace_back(&b, b.selected()); });
  FWK_Button& a = Make("A");
  FWK_Button& b = Make("B");
  FWK_Button& c = Make("C");
  for (FWK_Button* m : {&a, &b, &c}) {
    // Membership has two sides, the button's pointer to its group and the group's own list, and
    // both are set here.
    m->buttonGroup = group;
    group->RegisterButtonWithGroup(*m);
  }
  Press(a);
  // Lets the lock-out of a run out; it is then interactable when b is pressed and can fall back to
  // Normal instead of Disabled.
  RunFor(0.3);
  c.hasSelection = true;
  c.DisableButton();
  // Set again because DisableButton() clears the selection. This leaves c both selected and
  // locked, a state the group still has to clear.
  c.hasSelection = true;  // a locked member that was chosen earlier

  Press(b);
  EXPECT_FALSE(a.selected());
  EXPECT_TRUE(b.selected());
  EXPECT_FALSE(c.selected());
  EXPECT_EQ(a.shownState(), State::Normal);
  EXPECT_EQ(c.shownState(), State::Disabled) << "a non-interactable member shows Disabled";

  RunFor(0.3);
  b.allowDeselect = true;
  Press(b);
  // Only clicked members appear: a losing its selection to b is not announced, while b's own
  // deselect is.
  const std::vector<std::pair<FWK_Button*, bool>> expected{{&a, true}, {&b, true}, {&b, false}};
  EXPECT_EQ(announced, expected);

  // Select toggles without the click's guards or onClick.
  clicked.clear();
  a.Select();
  a.Select();
  EXPECT_FALSE(a.selected());
  EXPECT_EQ(a.shownState(), State::Selected) << "the look waits for the next refresh";
  EXPECT_TRUE(clicked.empty());
}

TEST_F(ButtonTest, ADestroyedMemberLeavesItsGroup) {
  auto* group = platform::GameObject::Create("Group").AddComponent<FWK_ButtonGroup>();
  FWK_Button& a = Make("A");
  FWK_Button& b = Make("B");
  for (FWK_Button* m : {&a, &b}) {
    m->buttonGroup = group;
    group->RegisterButtonWithGroup(*m);
  }
  Press(b);
  // Destroyed at once, with no frame in between, so the group's list must be right immediately.
  platform::Object::DestroyImmediate(b.gameObject());
  EXPECT_EQ(group->members(), std::vector<FWK_Button*>{&a});
  Press(a);  // tells the group, which must not reach the destroyed member
  EXPECT_TRUE(a.selected());
}

TEST_F(ButtonTest, PointerLooksRespectTheStickySelection) {
  FWK_Button& plain = Make("Plain");
  FWK_Button& sticky = Make("Sticky");
  sticky.m_stickySelectionAnimation = true;
  platform::PointerEventData p = Pointer();

  plain.OnPointerEnter(p);
  EXPECT_EQ(plain.shownState(), State::Highlighted);
  plain.OnPointerDown(p);
  EXPECT_EQ(plain.shownState(), State::Pressed);
  plain.OnPointerExit(p);
  EXPECT_EQ(plain.shownState(), State::Normal);

  sticky.Select();
  // Waits for the selected look to settle, so the checks below see only what the pointer does.
  RunFor(0.3);
  sticky.OnPointerEnter(p);
  EXPECT_EQ(sticky.shownState(), State::Selected) << "hovering a selected sticky button";
  sticky.OnPointerDown(p);
  EXPECT_EQ(sticky.shownState(), State::Selected) << "pressing a selected sticky button";
  sticky.OnPointerExit(p);
  EXPECT_EQ(sticky.shownState(), State::Selected);

  // Sticky holds only while the button is selected; a deselect returns it to Normal without
  // waiting.
  sticky.Deselect();
  EXPECT_EQ(sticky.shownState(), State::Normal);
}

TEST_F(ButtonTest, LooksTintTheTargetGraphic) {
  FWK_Button& b = Make("Tinted");
  platform::ColorBlock block;
  // Halves the disabled colour, alpha included: 200/255 becomes 100/255 and 128/255 becomes
  // 64/255.
  block.colorMultiplier = 0.5f;
  // With no fade the tint has its final value at once and can be read without running frames.
  block.fadeDuration = 0;
  b.SetColors(block);
  b.DisableButton();
  const platform::Color expected{100 / 255.0f, 100 / 255.0f, 100 / 255.0f, 64 / 255.0f};
  const platform::Color tint = b.targetGraphic()->tintColor();
  EXPECT_NEAR(tint.r, expected.r, 1e-5);
  EXPECT_NEAR(tint.a, expected.a, 1e-5);

  b.SetTransition(FWK_Button::Transition::SpriteSwap);
  platform::SpriteState sprites;
  sprites.disabledSprite = platform::Sprite::Create("off", {8, 8});
  // Set while the button is disabled, so the new sprite must show straight away and not only at
  // the next change of state.
  b.SetSpriteState(sprites);
  EXPECT_EQ(b.image()->overrideSprite(), sprites.disabledSprite);
  b.EnableButton();
  EXPECT_EQ(b.image()->overrideSprite(), nullptr) << "Normal shows the image's own sprite";

  b.InstantClearState();
  EXPECT_EQ(b.shownState(), State::Normal);
}

}  // namespace
