// The admin window drawn in the client's window over the home scene: for a staff account a
// probe pixel on the window's panel turns to the panel's dark ground when the scene opens, and
// comes back when it closes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "client/shell/Homewise.h"
#include "client/shell/NavigationController.h"
#include "client/tools/admin/AdminSceneUIController.h"
#include "client/ui/UiPalette.h"
#include "platform/core/Object.h"
#include "platform/sdl/SdlWindow.h"
#include "protocol/home/StaffLevel.h"
#include "tests/sdl/InProcessWindowFixture.h"
#include "tests/sdl/Screenshot.h"

namespace {

using platform::render::FrameImage;

class AdminWindowTest : public sdltest::InProcessWindowFixture {};

TEST_F(AdminWindowTest, TheAdminWindowDrawsOverTheHomeSceneAndGoesAgainWhenClosed) {
  if (!probe.Open()) GTEST_SKIP() << "no window with GL can be opened here";
  home.userLevel = 5;
  ASSERT_NO_FATAL_FAILURE(StartServersAndClient(QuickGameOptions()));
  ASSERT_TRUE(WaitForLine("login: completed")) << Dump();
  ASSERT_TRUE(Pump([] { return Homewise::IsHomeScene(); })) << Dump();
  Pump([] { return false; }, 300);

  // A point on the window's own ground, clear of its tabs and controls: (600, -480) from the
  // middle of the 1600 x 1200 reference, scaled as the canvas scales it (the frame's rows run
  // bottom up).
  const int w = probe.window->widthPixels(), h = probe.window->heightPixels();
  const float scale = std::min(static_cast<float>(w) / 1600.0f, static_cast<float>(h) / 1200.0f);
  const int x = w / 2 + static_cast<int>(600 * scale), y = h / 2 - static_cast<int>(480 * scale);
  const FrameImage before = DrawFrame();
  ASSERT_FALSE(before.rgba.empty());

  auto* navigation = platform::Object::FindObjectOfType<NavigationController>(false);
  ASSERT_NE(navigation, nullptr);
  navigation->ShowSceneAdditive(SceneType::ADMIN);
  ASSERT_TRUE(Pump([] {
    auto* admin = platform::Object::FindObjectOfType<AdminSceneUIController>(false);
    return admin && admin->isSetUp();
  })) << Dump();
  const FrameImage open = DrawFrame();
  sdltest::KeepScreenshot(open, "admin-window");
  const uint32_t shown = Rgb(open, x, y);
  const int r = shown & 0xff, g = shown >> 8 & 0xff, b = shown >> 16 & 0xff;
  EXPECT_NE(shown, Rgb(before, x, y)) << "the window is drawn over the scene";
  // The panel's ground, nearly opaque over whatever lies under it.
  const auto near = [](int channel, float value) { return std::abs(channel - static_cast<int>(value * 255)) <= 14; };
  EXPECT_TRUE(near(r, UiPalette::Panel.r) && near(g, UiPalette::Panel.g) && near(b, UiPalette::Panel.b))
      << r << "/" << g << "/" << b;

  // The customer-service tab, for a person to look at.
  platform::Object::FindObjectOfType<AdminSceneUIController>(false)->Tabs->ToggleButtons[2]->SetIsOn(true);
  sdltest::KeepScreenshot(DrawFrame(), "admin-window-customer-service");

  navigation->UnloadAdminScene();
  ASSERT_TRUE(Pump([] { return platform::Object::FindObjectsOfType<AdminSceneUIController>().empty(); })) << Dump();
  const FrameImage closed = DrawFrame();
  EXPECT_EQ(Rgb(closed, x, y), Rgb(before, x, y));
}

}  // namespace
