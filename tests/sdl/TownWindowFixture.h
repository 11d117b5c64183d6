#pragma once
// The town drawn in a real window, for tests that check it at probe pixels: the GL renderer over
// a window of 128 by 96 pixels, the world's draw lists built and drawn on a black background,
// and the placeholder colours the probes look for.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/input/InputSource.h"
#include "platform/render/WorldFrame.h"
#include "platform/sdl/GlRenderer.h"
#include "tests/sdl/WindowTesting.h"

namespace sdltest {

class TownWindowFixture : public WindowTest {
 protected:
  TownWindowFixture() { width = 128, height = 96; }
  void SetUp() override {
    WindowTest::SetUp();
    if (IsSkipped()) return;
    renderer = std::make_unique<platform::sdl::GlRenderer>();
    ASSERT_TRUE(renderer->ready());
    screen.SetScreen(window.widthPixels(), window.heightPixels());
  }
  void TearDown() override { renderer.reset(); }
  platform::render::FrameImage Draw() {
    platform::render::WorldFrame::BuildDrawLists(lists);
    EXPECT_TRUE(renderer->BeginFrame(window.widthPixels(), window.heightPixels(), {0, 0, 0, 1}));
    for (const platform::render::WorldDrawList& l : lists) renderer->DrawWorld(l);
    renderer->EndFrame();
    return renderer->ReadPixels();
  }
  static Rgb RgbOf(const platform::render::FrameImage& image, platform::Vector3 screenPoint) {
    return RgbAt(image, static_cast<int>(screenPoint.x), static_cast<int>(screenPoint.y));
  }
  // The first skin's placeholder red, and the placeholder house's pale wall.
  static bool IsRed(Rgb c) { return c.r > 180 && c.g < 110 && c.b < 110; }
  static bool IsSkinRed(const platform::render::FrameImage& image, platform::Vector3 at) { return IsRed(RgbOf(image, at)); }
  static bool IsHouseWall(Rgb c) { return c.r > 190 && c.g > 180 && c.b > 140 && c.b < 200; }
  // The first wallpaper's warm beige.
  static bool IsWallpaper(Rgb c) { return c.r > 180 && c.r < 215 && c.g > 150 && c.g < 185 && c.b > 110 && c.b < 145; }

  platform::input::ScriptedInputSource screen;
  platform::input::CurrentInputScope inputScope{screen};
  std::unique_ptr<platform::sdl::GlRenderer> renderer;
  std::vector<platform::render::WorldDrawList> lists;
};

}  // namespace sdltest
