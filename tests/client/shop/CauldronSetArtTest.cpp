// The cauldron set's lathe: the round things it makes face outward (a pot or a bottle lit from
// inside would draw dark where the light falls), stand where their profile says, and a profile
// too short to turn makes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "client/shop/cauldron/CauldronSetArt.h"
#include "platform/render/Mesh.h"

namespace {

using platform::Vector2;
using platform::Vector3;

struct LatheCase {
  const char* what;
  std::vector<Vector2> profile;
  // A point inside the solid that every face looks away from.
  Vector3 inside;
  // Every edge is a crease: each face keeps its own flat normal (up, down or straight out).
  bool creased = false;
};

TEST(CauldronSetArtTest, LatheShapesFaceOutwardAndFillTheirProfile) {
  const std::vector<LatheCase> cases = {
      {"a closed cylinder with creased rims", {{0, 0}, {1, 0}, {1, 0}, {1, 2}, {1, 2}, {0, 2}}, {0, 1, 0}, true},
      {"a cone on a creased base", {{0, 0}, {0.5f, 0}, {0.5f, 0}, {0, 1}}, {0, 0.3f, 0}},
      {"a round flask with a neck", {{0, 0}, {0.14f, 0.01f}, {0.24f, 0.08f}, {0.28f, 0.22f}, {0.24f, 0.37f}, {0.12f, 0.46f}, {0.075f, 0.5f},
                                     {0.075f, 0.68f}, {0, 0.7f}},
       {0, 0.22f, 0}},
  };
  for (const LatheCase& c : cases) {
    SCOPED_TRACE(c.what);
    const auto mesh = CauldronArt::Lathe("Test", c.profile, 12);
    ASSERT_NE(mesh, nullptr);
    ASSERT_FALSE(mesh->indices().empty());
    const auto& p = mesh->vertices();
    const auto& n = mesh->normals();
    ASSERT_EQ(p.size(), n.size());
    for (size_t i = 0; i < p.size(); ++i) {
      EXPECT_NEAR(n[i].Magnitude(), 1, 1e-3f) << i;
      // Every vertex looks away from the inside of the solid.
      const Vector3 out = p[i] - c.inside;
      if (out.Magnitude() > 1e-3f) {
        EXPECT_GT(Vector3::Dot(n[i], out), 0) << "vertex " << i << " faces inward";
      }
      if (c.creased) {
        EXPECT_TRUE(std::fabs(n[i].y) < 1e-4f || std::fabs(std::fabs(n[i].y) - 1) < 1e-4f) << "vertex " << i << " is rounded off";
      }
    }
    float widest = 0, low = c.profile.front().y, high = low;
    for (const Vector2& q : c.profile) widest = std::max(widest, q.x), low = std::min(low, q.y), high = std::max(high, q.y);
    EXPECT_NEAR(mesh->bounds().extents.x, widest, 1e-3f);
    EXPECT_NEAR(mesh->bounds().extents.z, widest, 1e-3f);
    EXPECT_NEAR(mesh->bounds().center.y - mesh->bounds().extents.y, low, 1e-4f);
    EXPECT_NEAR(mesh->bounds().center.y + mesh->bounds().extents.y, high, 1e-4f);
  }
  EXPECT_EQ(CauldronArt::Lathe("Dot", {{1, 1}}), nullptr);
  EXPECT_EQ(CauldronArt::Lathe("Nothing", {}), nullptr);
}

}  // namespace
