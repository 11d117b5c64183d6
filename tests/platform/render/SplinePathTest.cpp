/*
 * Checks where SplinePath puts points along a polyline, by distance and by normalised time.
 * Distances stop at the ends while times wrap around, and both are tried with values that are not
 * finite, as well as on paths too short to have a length.
 */
#include "platform/render/SplinePath.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using platform::SplinePath;
using platform::Vector3;

void ExpectNear(Vector3 a, Vector3 b, const char* what) {
  EXPECT_NEAR(a.x, b.x, 1e-5f) << what;
  EXPECT_NEAR(a.y, b.y, 1e-5f) << what;
  EXPECT_NEAR(a.z, b.z, 1e-5f) << what;
}

// An L of 3 then 4 units, with a repeated vertex in the corner: length 7.
SplinePath Ell() { return SplinePath({{0, 0, 0}, {3, 0, 0}, {3, 0, 0}, {3, 0, 4}}); }

TEST(SplinePathTest, PointsAtADistanceStopAtTheEnds) {
  const SplinePath path = Ell();
  EXPECT_FLOAT_EQ(path.length(), 7);
  struct Case {
    float distance;
    Vector3 point;
  };
  const Case cases[] = {{0, {0, 0, 0}},  {1.5f, {1.5f, 0, 0}}, {3, {3, 0, 0}},      {5, {3, 0, 2}},
                        {7, {3, 0, 4}},  {20, {3, 0, 4}},      {-20, {0, 0, 0}},    {NAN, {0, 0, 0}}};
  // The temporary string lives until the call is over, so the pointer stays valid while it is
  // used.
  for (const Case& c : cases) ExpectNear(path.GetPointAtDistance(c.distance), c.point, std::to_string(c.distance).c_str());
  // Walking back from the end, as the defendant leaves the stand.
  ExpectNear(path.GetPointAtDistance(path.length() - 2), {3, 0, 2}, "two back from the end");
}

TEST(SplinePathTest, PointsAtANormalisedTimeLoop) {
  const SplinePath path = Ell();
  struct Case {
    float t;
    Vector3 point;
  };
  // Time is a share of the length 7: 0.5 is 3.5 units, or 0.5 past the corner. 1 stays at the end
  // and does not wrap to the start, while 1.5 and -0.5 both wrap to 0.5. Infinity counts as the
  // start.
  const Case cases[] = {{0, {0, 0, 0}},     {0.5f, {3, 0, 0.5f}}, {1, {3, 0, 4}},       {1.5f, {3, 0, 0.5f}},
                        {-0.5f, {3, 0, 0.5f}}, {2.0f / 7, {2, 0, 0}}, {INFINITY, {0, 0, 0}}};
  for (const Case& c : cases) ExpectNear(path.GetPointAtTime(c.t), c.point, std::to_string(c.t).c_str());
  // A crowd of three spread over the path at i / (n + 1).
  ExpectNear(path.GetPointAtTime(1 / 4.0f), {1.75f, 0, 0}, "first of three");
  // 0.75 * 7 = 5.25, which is 2.25 along the second leg.
  ExpectNear(path.GetPointAtTime(3 / 4.0f), {3, 0, 2.25f}, "last of three");
}

// A single point has length 0, so neither lookup may divide by the length.
TEST(SplinePathTest, DegeneratePaths) {
  EXPECT_EQ(SplinePath().length(), 0);
  EXPECT_EQ(SplinePath().GetPointAtDistance(3), Vector3::Zero());
  EXPECT_EQ(SplinePath().GetPointAtTime(0.5f), Vector3::Zero());
  const SplinePath one({{1, 2, 3}});
  EXPECT_EQ(one.length(), 0);
  EXPECT_EQ(one.GetPointAtDistance(5), (Vector3{1, 2, 3}));
  EXPECT_EQ(one.GetPointAtTime(0.3f), (Vector3{1, 2, 3}));
}

}  // namespace
