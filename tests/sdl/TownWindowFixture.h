#pragma once
// The town drawn in a real window, for tests that check it at probe pixels: the GL renderer over
// a window of 128 by 96 pixels, the world's draw lists built and drawn on a black background,
// and the placeholder colours the probes look for.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/WorldFrame.h"
#include "tests/sdl/RendererWindowFixture.h"
#include "tests/sdl/WindowTesting.h"

namespace sdltest {

class TownWindowFixture : public RendererWindowTest {
 protected:
  TownWindowFixture() { width = 128, height = 96; }
  platform::render::FrameImage Draw() { return DrawWorld(); }
  static Rgb RgbOf(const platform::render::FrameImage& image, platform::Vector3 screenPoint) {
    return RgbAt(image, static_cast<int>(screenPoint.x), static_cast<int>(screenPoint.y));
  }
  // The first skin's red coat under the figures' light, and a wall of the first two houses
  // (cream, ochre) facing the camera by day, in the sun or in the shade of the figures' own light.
  static bool IsRed(Rgb c) { return c.r > 60 && c.r > c.g * 1.6 && c.r > c.b * 1.6; }
  static bool IsSkinRed(const platform::render::FrameImage& image, platform::Vector3 at) { return IsRed(RgbOf(image, at)); }
  static bool IsHouseWall(Rgb c) { return c.r > 105 && c.r < 200 && c.g > 80 && c.g < 185 && c.b > 60 && c.b < 165 && c.r > c.b + 25; }
  // The first wallpaper's warm beige.
  static bool IsWallpaper(Rgb c) { return c.r > 180 && c.r < 215 && c.g > 150 && c.g < 185 && c.b > 110 && c.b < 145; }
};

}  // namespace sdltest
