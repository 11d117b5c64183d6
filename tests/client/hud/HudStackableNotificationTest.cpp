// The stackable notification from its registered template: the record fills its label and
// tints its spiral, a full-screen overlay (already up, or coming up later) hides its label and
// decorations for good, and the exit animation removes it once its time is up.

#include "client/hud/HudStackableNotification.h"

#include <gtest/gtest.h>

#include <vector>

#include "client/game/GameServices.h"
#include "client/ui/AnimatorStateController.h"
#include "platform/core/Templates.h"
#include "tests/client/hud/HudTestSupport.h"

namespace {

// Makes the stackable notification from its template and checks how it takes its record, how
// full-screen overlays blank it and how it removes itself. Make instantiates it and lets a frame
// pass, so an overlay can be put up before the element starts, before Initialize fills it, or
// later. PartsShown reads its six visible parts in a fixed order for comparison with the two
// constant vectors.
struct StackableNotificationTest : hudtest::HudFixture {
  StackableNotificationTest() { StartGame(); }
  // Overlays are kept by the shared interface service and not by the element, so any left up would
  // carry over beyond this fixture.
  ~StackableNotificationTest() override { GameServices::Instance().Interface().FullScreenUIRemoveAll(); }

  HudStackableNotification* Make() {
    platform::GameObject* object = platform::Templates::Instantiate(HudStackableNotification::TemplateKey);
    Frame();
    return object ? object->GetComponent<HudStackableNotification>() : nullptr;
  }
  static StackableNotificationData Data() {
    StackableNotificationData data;
    data.type = StackableNotificationData::Type::NORMAL;
    data.imageTintColor = {0.2f, 0.6f, 0.4f, 1};
    data.text = "Your friend is online";
    data.durationTimer.SetSeconds(4);
    return data;
  }
  static std::vector<bool> PartsShown(const HudStackableNotification& n) {
    std::vector<bool> shown;
    // A missing part counts as not shown, so a template without one fails the "no overlay" case
    // instead of crashing here.
    for (const auto* part : {n.GlowGO.Get(), n.FXGO.Get(), n.FX_2GO.Get(), n.TextLabelGO.Get(), n.SpiralGO.Get(), n.RingGO.Get()})
      shown.push_back(part && part->activeSelf());
    return shown;
  }
  // The six entries match the parts listed in PartsShown. Vectors of different length never
  // compare equal, so a part added there needs both constants changed.
  const std::vector<bool> allShown = std::vector<bool>(6, true);
  const std::vector<bool> noneShown = std::vector<bool>(6, false);
};

TEST_F(StackableNotificationTest, TheRecordFillsItAndAnOverlayHidesItsPartsForGood) {
  struct Case {
    const char* name;
    bool overlayBeforeStart;
    bool overlayBeforeInitialize;
    bool overlayAfter;
    bool partsShown;
  };
  const Case cases[] = {
      {"no overlay", false, false, false, true},
      {"an overlay already up when it starts", true, false, false, false},
      {"an overlay up when it is filled", false, true, false, false},
      {"an overlay coming up later", false, false, true, false},
  };
  GameInterfaceService& ui = GameServices::Instance().Interface();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui.FullScreenUIRemoveAll();
    if (c.overlayBeforeStart) ui.FullScreenUIAdded(nullptr);
    HudStackableNotification* n = Make();
    ASSERT_NE(n, nullptr);
    if (c.overlayBeforeInitialize) ui.FullScreenUIAdded(nullptr);
    n->Initialize(Data());
    EXPECT_EQ(n->textLabel->text(), "Your friend is online");
    EXPECT_EQ(n->spiralImage->color(), (platform::Color{0.2f, 0.6f, 0.4f, 1}));
    EXPECT_EQ(n->timer().targetTime(), Data().durationTimer.targetTime()) << "the element keeps the record's timer";
    if (c.overlayAfter) ui.FullScreenUIAdded(nullptr);
    // The overlay comes down before the parts are read. Parts that are still hidden then show that
    // the hiding lasts, and does not just follow the overlay.
    ui.FullScreenUIRemoveAll();
    Frame();
    EXPECT_EQ(PartsShown(*n), c.partsShown ? allShown : noneShown) << "nothing shows them again";
    platform::Object::Destroy(n->gameObject());
    Frame();
  }
}

TEST_F(StackableNotificationTest, TheExitAnimationPlaysForItsTimeAndThenTheElementGoes) {
  HudStackableNotification* n = Make();
  ASSERT_NE(n, nullptr);
  // Half a second lies between the two checks after DestroyWithAnimation, at 0.3 seconds and at
  // 0.6.
  n->removeTimeTotal = 0.5f;
  // The Ref turns false once the element is destroyed, which the raw pointer cannot tell; `n` must
  // not be used after that.
  platform::Ref<HudStackableNotification> alive = n;
  auto* states = n->gameObject()->GetComponent<AnimatorStateController>();
  ASSERT_NE(states, nullptr);
  // Twice the removal time passes first, so setting removeTimeTotal alone is shown to start no
  // countdown.
  RunFor(1);
  EXPECT_TRUE(alive) << "it stays until told to go";
  n->DestroyWithAnimation();
  EXPECT_TRUE(n->isRemoving);
  EXPECT_FLOAT_EQ(n->removeIn, 0.5f);
  RunFor(0.3);
  EXPECT_TRUE(alive) << "the exit animation still plays";
  RunFor(0.3);
  EXPECT_FALSE(alive) << "gone once the animation's time is up";
}

}  // namespace
