// The name entry, the clock, the timer panel, the first day's rooster and the console are on
// their canvases in both layouts.

#include <gtest/gtest.h>

#include "client/hud/HudDebugPanel.h"
#include "client/hud/HudTimeChangePanel.h"
#include "client/hud/HudTimerPanelController.h"
#include "client/hud/PickNamesPanel.h"
#include "client/hud/SmallHudComponents.h"
#include "platform/core/Templates.h"
#include "platform/ui/TextLabel.h"
#include "tests/client/hud/HudTestSupport.h"

namespace {

// Canvas templates are instantiated by key and searched for the components they should carry, so a
// panel left out of a template or moved to another canvas is noticed. Holds makes one canvas,
// searches it and destroys it again, which keeps the checks for desktop and phone apart. The title
// test keeps its canvas for a frame and reads the text that its label then shows.
struct HudClockTemplatesTest : hudtest::HudFixture {
  template <typename T>
  bool Holds(HudCanvas canvas, bool phone) {
    platform::GameObject* root = platform::Templates::Instantiate(HudCanvasKey(canvas, phone));
    // A template that cannot be made counts as not found. The `true` includes inactive children,
    // since a panel may start hidden.
    const bool found = root && root->GetComponentInChildren<T>(true) != nullptr;
    if (root) platform::Object::Destroy(root);
    // Gives the destruction a frame to finish before the next canvas is made.
    Frame();
    return found;
  }
};

TEST_F(HudClockTemplatesTest, EachPanelIsOnItsCanvasInBothLayouts) {
  for (bool phone : {false, true}) {
    SCOPED_TRACE(phone ? "phone" : "desktop");
    EXPECT_TRUE(Holds<PickNamesPanel>(HudCanvas::PickNamesCanvas, phone));
    EXPECT_TRUE(Holds<HudTimeChangePanel>(HudCanvas::TimerElementsCanvas, phone));
    EXPECT_TRUE(Holds<HudTimerPanelController>(HudCanvas::TimerElementsCanvas, phone));
    EXPECT_TRUE(Holds<MiscSoundHandler>(HudCanvas::TimerElementsCanvas, phone));
    EXPECT_TRUE(Holds<HudDebugPanel>(HudCanvas::DebugElementsCanvas, phone));
    EXPECT_FALSE(Holds<PickNamesPanel>(HudCanvas::DockElementsCanvas, phone));
  }
}

TEST_F(HudClockTemplatesTest, TheNamePickingTitleIsLocalized) {
  // Set before the canvas exists, so the title finds its text when it starts.
  localization->Set({{"GUI_PICK_NAMES", "Pick a name"}});
  platform::GameObject* root = platform::Templates::Instantiate(HudCanvasKey(HudCanvas::PickNamesCanvas, false));
  ASSERT_NE(root, nullptr);
  Frame();
  std::vector<platform::TextLabel*> labels;
  root->GetComponentsInChildren(labels, true);
  platform::TextLabel* title = nullptr;
  // The canvas can hold several labels, so the title is picked by its object's name.
  for (platform::TextLabel* label : labels)
    if (label->gameObject()->name() == "Title") title = label;
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->text(), "Pick a name");
  platform::Object::Destroy(root);
  Frame();
}

}  // namespace
