// Conversions, distances, intersection and containment of the shared geometry types.

#include <gtest/gtest.h>

#include <unordered_set>
#include <vector>

#include "rules/records/Geometry.h"
#include "rules/records/Tuning.h"

namespace {

// The second ground coordinate travels as z, not y: (3, 4) becomes (3, 0, 4) and comes back as (3,
// 4). Equals between the two types also demands height 0, so (3, 1, 4) is refused.
TEST(LocationTest, ConversionsBetweenTheGroundPlaneAndSpace) {
  const Location fromGround(Location2d(3, 4));
  EXPECT_EQ(fromGround, Location(3, 0, 4));
  EXPECT_EQ(fromGround.ToLocation2d(), Location2d(3, 4));
  EXPECT_TRUE(Location2d(3, 4).Equals(Location(3, 0, 4)));
  EXPECT_FALSE(Location2d(3, 4).Equals(Location(3, 1, 4)));

  struct ListCase {
    std::vector<float> list;
    Location expected;
  };
  // A list of the wrong length is accepted: missing elements become 0 and extras are dropped, so
  // {1, 2} gives (1, 2, 0) and {1, 2, 3, 4} gives (1, 2, 3).
  for (const ListCase& c : {ListCase{{}, {0, 0, 0}}, ListCase{{1}, {1, 0, 0}}, ListCase{{1, 2}, {1, 2, 0}},
                            ListCase{{1, 2, 3, 4}, {1, 2, 3}}}) {
    EXPECT_EQ(Location(c.list), c.expected) << c.list.size() << " elements";
  }
  EXPECT_EQ(Location(Float3{5, 6, 7}), Location(5, 6, 7));
  // The parentheses around the braced value are needed, because the preprocessor would otherwise
  // split the macro's arguments at the commas inside the braces.
  EXPECT_EQ(Location(5, 6, 7).ToVector3(), (Float3{5, 6, 7}));
  EXPECT_EQ(Location(5, 6, 7).ToList(), (std::vector<float>{5, 6, 7}));
  EXPECT_EQ(Location2d(Float2{1, 2}).ToVector2(), (Float2{1, 2}));
}

TEST(LocationTest, TheOriginCountsAsNoLocation) {
  EXPECT_TRUE(Location(0, 0, 0).IsInvalid());
  EXPECT_TRUE(Location::Invalid().IsInvalid());
  // A tolerance of a thousandth or more in IsInvalid would fail here: a location this close to the
  // origin still counts as real.
  EXPECT_FALSE(Location(0, 0.001f, 0).IsInvalid());
}

TEST(LocationTest, DistancesAndArithmetic) {
  const Location a(1, 2, 3);
  // b lies 3, -4 and 0.5 away from a along x, y and z; the expected distances below are built from
  // these differences.
  const Location b(4, -2, 3.5f);
  EXPECT_EQ(a + b, Location(5, 0, 6.5f));
  EXPECT_EQ(b - a, Location(3, -4, 0.5f));
  EXPECT_FLOAT_EQ(a.ManhattanDistance(b), 3 + 4 + 0.5f);
  EXPECT_FLOAT_EQ(a.ManhattanDistance2D(Location2d(2, 1)), 1 + 2);  // x against x, z against y
  // The planar form leaves out the height difference of 4, giving 9.25, while the 3D form adds its
  // square and gives 25.25. Neither takes a root, so compare them with squared ranges.
  EXPECT_FLOAT_EQ(a.GetPlanarSqrDistanceTo(b), 9 + 0.25f);
  EXPECT_FLOAT_EQ(a.Get3dSqrDistanceTo(b), 9 + 16 + 0.25f);
}

TEST(LocationTest, EqualValuesHashEquallyAndPrintInShortForm) {
  // 0.0f and -0.0f compare equal but differ in their bits, so hashing the raw bits would give
  // equal keys different hashes and break lookups in unordered containers.
  EXPECT_EQ(Location(0.0f, 1, 2).GetHashCode(), Location(-0.0f, 1, 2).GetHashCode());
  EXPECT_EQ(Location2d(-0.0f, 3).GetHashCode(), Location2d(0.0f, 3).GetHashCode());
  std::unordered_set<Location> set{Location(1, 2, 3), Location(1, 2, 3), Location(3, 2, 1)};
  EXPECT_EQ(set.size(), 2u);
  EXPECT_EQ(Location(1.5f, -2, 30).ToString(), "Location: 1.5,-2,30");
  EXPECT_EQ(Location2d(0.25f, 7).ToString(), "Location2D: 0.25,7");
}

TEST(Location2dTest, VectorOperations) {
  const Location2d a(3, 4);
  const Location2d b(1, -2);
  EXPECT_EQ(a + b, Location2d(4, 2));
  EXPECT_EQ(a - b, Location2d(2, 6));
  EXPECT_EQ(a * 2.0f, Location2d(6, 8));
  EXPECT_EQ(0.5f * a, Location2d(1.5f, 2));
  // Between two vectors * is the dot product, 3 * 1 + 4 * -2 = -5, whereas with a float it scales.
  // Cross is signed, so swapping its operands flips the -10 below.
  EXPECT_FLOAT_EQ(a * b, 3 - 8);
  EXPECT_FLOAT_EQ(a.Cross(b), 3 * -2 - 4 * 1);
  EXPECT_FLOAT_EQ(a.GetDistanceSqr(b), 4 + 36);
  EXPECT_FLOAT_EQ(Location2d(0, 0).GetEuclideanDistance(a), 5);
  EXPECT_FLOAT_EQ(a.ManhattanDistance(b), 2 + 6);
  EXPECT_FLOAT_EQ(a.GetMagnitude(), 5);
  EXPECT_TRUE(a != b);
}

TEST(Location2dTest, NormalizeGivesTheUnitVectorAndLeavesZeroAlone) {
  const Location2d unit = Location2d(3, 4).Normalize();
  EXPECT_FLOAT_EQ(unit.x, 0.6f);
  EXPECT_FLOAT_EQ(unit.y, 0.8f);
  // Dividing by a length of 0 would give NaN, which equals nothing, itself included, so this check
  // also rules out NaN in the result.
  EXPECT_EQ(Location2d(0, 0).Normalize(), Location2d(0, 0));
}

TEST(Location2dTest, PointInPolygon) {
  const std::vector<Location2d> square{{0, 0}, {2, 0}, {2, 2}, {0, 2}};
  EXPECT_TRUE(Location2d(1, 1).IsInsideQuad(square));
  EXPECT_FALSE(Location2d(3, 1).IsInsideQuad(square));
  EXPECT_FALSE(Location2d(1, -0.5f).IsInsideQuad(square));
  // Fewer than three corners enclose no area, so the answer is false even though (1, 1) lies on
  // the line between these two.
  EXPECT_FALSE(Location2d(1, 1).IsInsideQuad({{0, 0}, {2, 2}}));
  EXPECT_FALSE(Location2d(1, 1).IsInsideQuad({}));
  // Any simple polygon: a concave L shape.
  const std::vector<Location2d> ell{{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 4}, {0, 4}};
  EXPECT_TRUE(Location2d(0.5f, 3).IsInsideQuad(ell));
  EXPECT_TRUE(Location2d(3, 0.5f).IsInsideQuad(ell));
  // (3, 3) is inside the bounding box of the L but in its notch, so a plain box check would
  // wrongly accept it.
  EXPECT_FALSE(Location2d(3, 3).IsInsideQuad(ell));
}

TEST(LineSegment2dTest, Intersections) {
  struct Case {
    const char* name;
    LineSegment2d a, b;
    bool withOverlap;
    bool meets;
    Location2d at;
  };
  // Segments that share a stretch count as meeting only with withOverlap set, and even then the
  // point reported is (0, 0), which need not lie on the shared part: here that runs from (1, 0) to
  // (2, 0). In the last row the full lines cross at (1.5, 1.5), beyond both segments.
  const Case cases[] = {
      {"crossing", {{0, 0}, {2, 2}}, {{0, 2}, {2, 0}}, false, true, {1, 1}},
      {"touching at an end", {{0, 0}, {2, 0}}, {{2, 0}, {2, 5}}, false, true, {2, 0}},
      {"apart on one line", {{0, 0}, {1, 0}}, {{2, 0}, {3, 0}}, false, false, {0, 0}},
      {"apart on one line, overlap counted", {{0, 0}, {1, 0}}, {{2, 0}, {3, 0}}, true, false, {0, 0}},
      {"overlapping", {{0, 0}, {2, 0}}, {{1, 0}, {3, 0}}, false, false, {0, 0}},
      {"overlapping, overlap counted", {{0, 0}, {2, 0}}, {{1, 0}, {3, 0}}, true, true, {0, 0}},
      {"parallel", {{0, 0}, {1, 0}}, {{0, 1}, {1, 1}}, true, false, {0, 0}},
      {"lines cross beyond the segments", {{0, 0}, {1, 1}}, {{3, 0}, {2, 1}}, false, false, {0, 0}},
  };
  for (const Case& c : cases) {
    // Starting from (9, 9) shows that FindIntersection writes the point in each case, setting it
    // to (0, 0) when the segments do not meet.
    Location2d at(9, 9);
    EXPECT_EQ(c.a.FindIntersection(c.b, at, c.withOverlap), c.meets) << c.name;
    EXPECT_EQ(at, c.at) << c.name;
  }
}

TEST(LineSegment2dTest, EqualInEitherOrder) {
  const LineSegment2d a({0, 0}, {1, 2});
  EXPECT_TRUE(a.Equals(LineSegment2d({1, 2}, {0, 0})));
  EXPECT_TRUE(a == LineSegment2d({0, 0}, {1, 2}));
  EXPECT_FALSE(a.Equals(LineSegment2d({0, 0}, {2, 1})));
}

TEST(Bounds2dTest, ContainsIsStrictAndDistanceIsZeroInside) {
  // The arguments are opposite corners, not a centre and a size, hence the centre (1, 1).
  const Bounds2d box({0, 0}, {2, 2});
  EXPECT_EQ(box.center(), Location2d(1, 1));
  EXPECT_TRUE(box.Contains({1, 1}));
  EXPECT_FALSE(box.Contains({0, 1}));  // on the edge
  EXPECT_FALSE(box.Contains({3, 1}));
  // The distance runs to the nearest point of the box: (3, 3) is 1 past the corner on both axes,
  // giving 1 + 1. On the edge it is 0 although Contains is false there, so a distance of 0 does
  // not imply containment.
  EXPECT_FLOAT_EQ(box.GetDistanceSqr({3, 3}), 2);
  EXPECT_FLOAT_EQ(box.GetDistanceSqr({1, 1}), 0);
  EXPECT_FLOAT_EQ(box.GetDistanceSqr({0, 1}), 0);
  EXPECT_FLOAT_EQ(box.GetDistanceSqr({-3, 1}), 9);
}

TEST(NavigationRecordsTest, StartEmptyAndNameTheirKinds) {
  const NavMapData map;
  EXPECT_TRUE(map.rooms.empty() && map.portals.empty() && map.warpZones.empty());
  const NavRoomData room;
  EXPECT_TRUE(room.corners.empty() && room.portals.empty() && room.obstacles.empty());
  EXPECT_EQ(ToString(NavWarpZoneType::BarnyardDeath), "BarnyardDeath");
  EXPECT_EQ(ToString(NavPortalGroupType::Lockout), "Lockout");
  // A value without a name is printed as its number instead of failing.
  EXPECT_EQ(ToString(static_cast<NavWarpZoneType>(6)), "6");
}

TEST(TuningTest, ValuesOthersRelyOn) {
  EXPECT_EQ(Tuning::VICTORY_CINEMATIC_TIME_APOCOLYPSE, 15.0f);
  EXPECT_EQ(Tuning::VICTORY_CINEMATIC_TIME_ZERA, 10.0f);
  EXPECT_EQ(Tuning::CLEANUP_TIME, 0.0f);
  EXPECT_EQ(Tuning::FINAL_KILL_TEXT_ANIMATION_TIME, 0.0f);
  EXPECT_EQ(Tuning::OUTSIDE_ZONE, -1);
  EXPECT_EQ(Tuning::NOWHERE_ZONE, 100);
  EXPECT_EQ(Tuning::JAIL_ZONE, 101);
  EXPECT_EQ(Tuning::JAIL_CELL, Location(-30, 2, 30));
  EXPECT_EQ(Tuning::PICK_NAMES_TIME, 21.0f);
  EXPECT_EQ(Tuning::ENTITY_UPDATE_TIME, 0.03f);
  EXPECT_EQ(Tuning::LOGIN_AUTOKICK_TIME_MS, 90000.0f);
  EXPECT_EQ(Tuning::MAX_RECENT_PLAYERS, 35);
  EXPECT_EQ(Tuning::WARNING_ROUNDS, 2);
  EXPECT_FALSE(Tuning::ZERA_TRAITOR_USES_FACTION_LIMIT);
  // Only the sum is pinned, so the two parts may shift against each other as long as they still
  // add up to 24.
  EXPECT_EQ(SimulationTuning::INTERACT_DISTANCE + SimulationTuning::INTERACT_DISTANCE_PADDING, 24.0f);
  EXPECT_EQ(SimulationTuning::NO_ABILITY_DISTANCE, -1.0f);
  EXPECT_TRUE(SimulationTuning::SPAWN_NPCS);
}

}  // namespace
