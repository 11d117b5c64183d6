// The settings popup drawn in the client's window over the home scene: a probe pixel at the
// popup's middle changes when it opens (to the popup's own ground, neither an unloaded white
// nor the missing-picture magenta) and comes back when it closes.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "client/home/settings/SettingsController.h"
#include "client/shell/Homewise.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/ui/Canvas.h"
#include "tests/sdl/InProcessWindowFixture.h"

namespace {

using platform::render::FrameImage;

class SettingsPopupWindowTest : public sdltest::InProcessWindowFixture {};

TEST_F(SettingsPopupWindowTest, ThePopupDrawsOverTheHomeSceneAndGoesAgainWhenClosed) {
  if (!probe.Open()) GTEST_SKIP() << "no window with GL can be opened here";
  ASSERT_NO_FATAL_FAILURE(StartServersAndClient(QuickGameOptions()));
  ASSERT_TRUE(WaitForLine("login: completed")) << Dump();
  ASSERT_TRUE(Pump([] { return Homewise::IsHomeScene(); })) << Dump();
  Pump([] { return false; }, 300);

  platform::GameObject& parent = platform::GameObject::Create("SettingsParent");
  parent.AddComponent<platform::RectTransform>()->SetSizeDelta(
      {static_cast<float>(probe.window->widthPixels()), static_cast<float>(probe.window->heightPixels())});
  parent.AddComponent<platform::Canvas>();
  auto* opener = parent.AddComponent<SettingsPopupOpener>();
  opener->popupParent = parent.GetComponent<platform::RectTransform>();

  const int x = probe.window->widthPixels() / 2, y = probe.window->heightPixels() / 2;
  const FrameImage before = DrawFrame();
  ASSERT_FALSE(before.rgba.empty());

  opener->Toggle();
  ASSERT_TRUE(Pump([&] { return opener->popup() && opener->popup()->isSetUp(); })) << Dump();
  const FrameImage open = DrawFrame();
  const uint32_t shown = Rgb(open, x, y);
  const int r = shown & 0xff, g = shown >> 8 & 0xff, b = shown >> 16 & 0xff;
  EXPECT_NE(shown, Rgb(before, x, y)) << "the popup's middle is drawn over the scene";
  EXPECT_FALSE(r > 240 && g > 240 && b > 240) << "white: a picture without its pixels";
  EXPECT_FALSE(r > 200 && g < 60 && b > 200) << "magenta: a missing picture";
  // The popup's ground is a dark panel.
  EXPECT_LT(r + g + b, 3 * 128) << r << "/" << g << "/" << b;

  opener->Toggle();
  ASSERT_TRUE(Pump([&] { return platform::Object::FindObjectsOfType<SettingsController>().empty(); })) << Dump();
  const FrameImage closed = DrawFrame();
  EXPECT_EQ(Rgb(closed, x, y), Rgb(before, x, y));
}

}  // namespace
