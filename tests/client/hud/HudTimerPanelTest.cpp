// The HUD timer panel on the timer service, the timer's label, and the mask's insets.

#include <gtest/gtest.h>

#include <vector>

#include "client/game/GameServices.h"
#include "client/hud/HudTimerPanelController.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectClip.h"
#include "tests/client/hud/HudTestSupport.h"

namespace {

// Tests the HUD timer from three sides: the panel's answer to the timer service, the arithmetic of
// the mask's insets, and the mask component on a real clip. SetTimer on the service makes the
// panel show itself, pick label and icon by the timer's type and restart its two countdowns, and
// HideTimer hides it. The service is shared and is still called after the panel is gone, so the
// panel has to give up its handler when destroyed.
struct HudTimerPanelTest : hudtest::HudFixture {
  HudTimerPanelTest() {
    // Discussion and HexSpell have strings here and Minigame has none, which the empty-label check
    // relies on.
    localization->Set({{"GUI_TIMER_DISCUSSION", "Discussion"}, {"GUI_TIMER_HEXSPELL", "Hex"}});
    platform::GameObject& root = platform::GameObject::Create("TimerCanvas");
    root.AddComponent<platform::RectTransform>();
    BuildHudTimerPanel(root);
    panel = root.GetComponentInChildren<HudTimerPanelController>(true);
    // Discussion is given an icon and HexSpell is not, so going from one to the other must switch
    // the icon off. It is added before any timer is announced.
    panel->TimerPanelIcons[HudTimerType::Discussion] = platform::Sprite::Create("Icons/Discussion", {60, 60});
    Frame();
  }
  static HudTimerService& Timers() { return GameServices::Instance().HudTimer(); }
  bool IconShown() const { return panel->CurrentTimerPanelIcon->gameObject()->activeSelf(); }

  HudTimerPanelController* panel = nullptr;
};

TEST_F(HudTimerPanelTest, HiddenUntilATimerIsAnnouncedThenEachAnnouncementRestartsBothCountdowns) {
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->IsShown());

  Timers().SetTimer(HudTimerType::Discussion, 30);
  EXPECT_TRUE(panel->IsShown());
  EXPECT_EQ(panel->TimerTypeLabel->text(), "Discussion");
  EXPECT_TRUE(IconShown());
  EXPECT_EQ(panel->CurrentTimerPanelIcon->sprite()->name(), "Icons/Discussion");
  RunFor(10);
  EXPECT_NEAR(panel->ProgressTimer->Seconds(), 20, 0.1);
  EXPECT_NEAR(panel->TextTimer->Seconds(), 20, 0.1);

  // Announced while the first timer still has about 20 seconds left, so reading 12 proves a
  // restart, with nothing queued or added up.
  Timers().SetTimer(HudTimerType::HexSpell, 12);
  EXPECT_EQ(panel->TimerTypeLabel->text(), "Hex");
  EXPECT_FALSE(IconShown()) << "a kind without an icon hides the icon";
  EXPECT_NEAR(panel->ProgressTimer->Seconds(), 12, 0.1);
  EXPECT_NEAR(panel->TextTimer->Seconds(), 12, 0.1);

  Timers().HideTimer();
  EXPECT_FALSE(panel->IsShown());
  Timers().SetTimer(HudTimerType::Minigame, 5);
  EXPECT_TRUE(panel->IsShown()) << "hidden and announced again";
  EXPECT_EQ(panel->TimerTypeLabel->text(), "") << "no label in the string tables: empty, not the key";
  EXPECT_NEAR(panel->TextTimer->Seconds(), 5, 0.1);
}

TEST_F(HudTimerPanelTest, ADestroyedPanelHearsNoMoreTimers) {
  platform::GameObject* object = panel->gameObject();
  platform::GameObject::Destroy(object);
  // The frame lets the destruction finish before the next announcement. The handler count of zero
  // then shows that the panel really unsubscribed, and did not merely ignore the call.
  Frame();
  Timers().SetTimer(HudTimerType::Voting, 10);  // must not reach the destroyed panel
  EXPECT_EQ(Timers().OnHudTimerSet.HandlerCount(), 0u);
}

TEST(HudTimerMaskRulesTest, TheMaskedAmountGoesToTheLeftOrTheRightInset) {
  struct Row {
    float percent;
    bool leftToRight;
    bool invert;
    float left;
    float right;
  };
  // On a width of 200 the masked amount is 200 times the percentage, or 200 times the rest when
  // inverted, and inverting also swaps the side. At 0.25 that is 50 plain and 150 inverted: left
  // to right puts the 50 on the left and the 150 on the right, and right to left does the
  // opposite.
  const std::vector<Row> rows = {
      {1, true, false, 200, 0},     // the defaults: the whole width from the left
      {1, true, true, 0, 0},        // inverted and full: nothing masked
      {0.25f, true, false, 50, 0},  //
      {0.25f, false, false, 0, 50}, // right to left masks from the right
      {0.25f, true, true, 0, 150},  // inverted: the rest, from the right
      {0.25f, false, true, 150, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.percent << " ltr " << row.leftToRight << " invert " << row.invert);
    const platform::RectClip::Padding p = HudTimerMaskRules::Insets(200, row.percent, row.leftToRight, row.invert);
    EXPECT_FLOAT_EQ(p.left, row.left);
    EXPECT_FLOAT_EQ(p.right, row.right);
    EXPECT_FLOAT_EQ(p.top, 0);
    EXPECT_FLOAT_EQ(p.bottom, 0);
  }
}

TEST_F(HudTimerPanelTest, TheMaskSetsItsClipAndSwapsItsLook) {
  platform::GameObject& object = platform::GameObject::Create("Mask");
  object.AddComponent<platform::RectTransform>()->SetSizeDelta({300, 20});
  auto* clip = object.AddComponent<platform::RectClip>();
  auto* mask = object.AddComponent<HudTimerMask>();
  // Half of the 300 set as width gives 150, and it lands on the left because a new mask runs left
  // to right and is not inverted.
  mask->SetPercentage(0.5f);
  EXPECT_FLOAT_EQ(clip->padding().left, 150);

  auto* fill = platform::GameObject::Create("Fill").AddComponent<platform::Image>();
  mask->fillImage = fill;
  mask->SetActive();  // no active sprite: nothing changes
  EXPECT_EQ(fill->sprite(), nullptr);
  mask->activeSprite = platform::Sprite::Create("On", {10, 10});
  mask->inactiveSprite = platform::Sprite::Create("Off", {10, 10});
  // Assigning the sprites does not touch the image by itself; SetActive has to be called again to
  // apply one.
  mask->SetActive();
  EXPECT_EQ(fill->sprite(), mask->activeSprite);
  mask->SetInactive();
  EXPECT_EQ(fill->sprite(), mask->inactiveSprite);

  platform::GameObject& bare = platform::GameObject::Create("NoClip");
  bare.AddComponent<platform::RectTransform>();
  bare.AddComponent<HudTimerMask>()->SetPercentage(0.3f);  // without a clip: nothing to set, no fault
}

}  // namespace
