/*
 * Checks that a ScreenMapping made from a local rectangle and its four screen corners leads screen
 * points back to local ones. Each case gives the corners under one view: they must map back to the
 * rectangle's corners, and inner points must survive the trip out and back. Degenerate input must
 * yield no mapping.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/text/ScreenMapping.h"

namespace {

using platform::ScreenMapping;
using platform::UiRect;
using platform::Vector2;

TEST(ScreenMapping, MapsScreenPointsBackOntoTheRectangleUnderAnyView) {
  const UiRect local{-50, -20, 100, 40};
  struct Case {
    const char* name;
    std::array<Vector2, 4> corners;
  };
  const std::vector<Case> cases = {
      {"moved", {{{100, 200}, {200, 200}, {200, 240}, {100, 240}}}},
      {"scaled and flipped", {{{0, 80}, {200, 80}, {200, 0}, {0, 0}}}},
      {"rotated", {{{0, 0}, {0, 100}, {-40, 100}, {-40, 0}}}},
      {"in perspective", {{{10, 10}, {300, 30}, {260, 120}, {40, 90}}}},
  };
  for (const Case& c : cases) {
    const auto map = ScreenMapping::Create(local, c.corners);
    ASSERT_TRUE(map) << c.name;
    // The same order as the screen corners: opposite (-50, -20) stands (-50 + 100, -20 + 40) =
    // (50, 20).
    const Vector2 corners[4] = {{-50, -20}, {50, -20}, {50, 20}, {-50, 20}};
    for (int k = 0; k < 4; ++k) {
      const Vector2 back = map->ScreenToLocal(c.corners[static_cast<size_t>(k)]);
      EXPECT_NEAR(back.x, corners[k].x, 1e-3f) << c.name << " corner " << k;
      EXPECT_NEAR(back.y, corners[k].y, 1e-3f) << c.name << " corner " << k;
    }
    for (const Vector2 p : {Vector2{0, 0}, Vector2{-31, 7}, Vector2{44, -19}}) {
      const Vector2 back = map->ScreenToLocal(map->LocalToScreen(p));
      EXPECT_NEAR(back.x, p.x, 1e-2f) << c.name;
      EXPECT_NEAR(back.y, p.y, 1e-2f) << c.name;
    }
  }
  EXPECT_FALSE(ScreenMapping::Create(local, {{{0, 0}, {10, 0}, {20, 0}, {30, 0}}})) << "seen edge on";
  // Here the rectangle itself has no width, although the screen corners form a proper square.
  EXPECT_FALSE(ScreenMapping::Create({0, 0, 0, 10}, {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}}));
}

}  // namespace
