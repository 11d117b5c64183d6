#pragma once
// The town drawn in a real window, for tests that check it at probe pixels: the GL renderer over
// a window of 128 by 96 pixels, the world's draw lists built and drawn on a black background,
// and the placeholder colours the probes look for.

#include <gtest/gtest.h>

#include <cmath>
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
  // The first wallpaper's warm beige (199, 168, 128) in the room's own light: that colour, made
  // darker or brighter by the light but not turned to another.
  static bool IsWallpaper(Rgb c) {
    constexpr float r = 199, g = 168, b = 128;
    const float k = (static_cast<float>(c.r) * r + static_cast<float>(c.g) * g + static_cast<float>(c.b) * b) / (r * r + g * g + b * b);
    const auto near = [k](int seen, float flat) { return std::abs(static_cast<float>(seen) - flat * k) < 14; };
    return k > 0.5f && k < 1.3f && near(c.r, r) && near(c.g, g) && near(c.b, b);
  }
};

}  // namespace sdltest
