// The town's scenery plan, its light by phase and the view's hold on the town's edge, without a
// window: where trees and lamps go, which phases are day, dusk and night, and where a view too
// near the edge is moved to.

#include <gtest/gtest.h>

#include <cmath>

#include "client/world/cameras/CameraEdgeClamp.h"
#include "client/world/map/LineOfSightUtilities.h"
#include "client/world/map/TownLayout.h"
#include "client/world/map/TownLighting.h"
#include "client/world/map/TownScenery.h"
#include "platform/core/Transform.h"
#include "platform/physics/DebugRays.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Camera.h"
#include "tests/client/world/WorldFixture.h"

namespace {

using platform::Vector2;
using platform::Vector3;

// A small town whose measures are easy to work out: 15 houses 24 degrees apart at 22 from the
// centre, the first at (0, 0, 22). Walls are given as centre and full size, so one centred at -42
// and 2 thick has its outer face at -43, and a length of 86 reaches from -43 to 43.
TownLayout RingOfHouses() {
  TownLayout layout;
  for (int i = 0; i < 15; ++i) {
    const float a = 6.2831853f * static_cast<float>(i) / 15;
    HouseSpot spot;
    spot.spotId = i;
    spot.position = {22 * std::sin(a), 0, 22 * std::cos(a)};
    layout.houseSpots.push_back(spot);
  }
  layout.walls = {{{0, -42}, {86, 2}}, {{0, 42}, {86, 2}}, {{-42, 0}, {2, 86}}, {{42, 0}, {2, 86}}};
  return layout;
}

TEST(TownSceneryTest, TreesStandClearOfTheHousesTheSquareAndTheWallsAndTheSameMapPlantsTheSameWood) {
  const TownLayout layout = RingOfHouses();
  const TownPlan plan = PlanTown(layout);
  // The ring is worked out from the house positions. The bounds are the outer faces of the walls,
  // and y of min and max stands for world z.
  EXPECT_NEAR(plan.houseRing, 22, 0.01f);
  EXPECT_FLOAT_EQ(plan.min.x, -43);
  EXPECT_FLOAT_EQ(plan.max.y, 43);
  // Asserted first because the loop below would pass without checking anything if no tree were
  // planted.
  ASSERT_GT(plan.trees.size(), 50u) << "a wood round the town";
  for (const TownPlan::Tree& tree : plan.trees) {
    const float r = std::hypot(tree.at.x, tree.at.z);
    // Measured from the town's centre: with the ring at 22, no tree may stand nearer than 26.9.
    EXPECT_GT(r, plan.houseRing + 4.9f) << "no tree in the square or the ring of houses";
    for (const Vector3& house : plan.houses) EXPECT_GT(Vector3::Distance(house, tree.at), 6.9f) << "no tree on a house";
    const bool inside = tree.at.x > plan.min.x && tree.at.x < plan.max.x && tree.at.z > plan.min.y && tree.at.z < plan.max.y;
    // The smallest signed distance to the four bounds, positive inside and negative outside. A
    // tree at (41, 0) gives 2 and fails; one at (50, 0) gives -7 and passes, as trees may also
    // stand beyond the walls.
    const float toWall = std::min({tree.at.x - plan.min.x, plan.max.x - tree.at.x, tree.at.z - plan.min.y, plan.max.y - tree.at.z});
    EXPECT_GT(std::abs(toWall), 2.9f) << "no tree in a wall, inside " << inside;
  }
  // A second plan from the same layout must list the same trees in the same order. The sizes are
  // asserted first because the loop indexes both lists.
  const TownPlan again = PlanTown(layout);
  ASSERT_EQ(again.trees.size(), plan.trees.size());
  for (size_t i = 0; i < plan.trees.size(); ++i) EXPECT_EQ(again.trees[i].at, plan.trees[i].at);
  ASSERT_EQ(plan.lamps.size(), 6u);
  for (const Vector3& lamp : plan.lamps) EXPECT_NEAR(std::hypot(lamp.x, lamp.z), plan.square + 1, 0.01f) << "round the square";
}

TEST(TownSceneryTest, TheTownIsLitByDayAtDuskAndByNightAsThePhaseGoes) {
  struct Case {
    GamePhase game;
    PlayPhase play;
    TownDaylight daylight;
  };
  // The play phase counts only while the game phase is PLAY: the last case still carries NIGHT at
  // RESULTS and wants day. The start and the wrap-up of the night are dusk, so the light passes
  // through it both ways.
  const Case cases[] = {
      {GamePhase::LOBBY, PlayPhase::NONE, TownDaylight::Day},          {GamePhase::PICK_NAMES, PlayPhase::NONE, TownDaylight::Day},
      {GamePhase::PLAY, PlayPhase::DAY, TownDaylight::Day},            {GamePhase::PLAY, PlayPhase::TRIAL, TownDaylight::Day},
      {GamePhase::PLAY, PlayPhase::NIGHT_START, TownDaylight::Dusk},   {GamePhase::PLAY, PlayPhase::NIGHT, TownDaylight::Night},
      {GamePhase::PLAY, PlayPhase::NIGHT_END_CINEMATIC, TownDaylight::Night},
      {GamePhase::PLAY, PlayPhase::NIGHT_WRAP_UP, TownDaylight::Dusk}, {GamePhase::RESULTS, PlayPhase::NIGHT, TownDaylight::Day},
  };
  for (const Case& c : cases)
    EXPECT_EQ(DaylightOf(c.game, c.play), c.daylight) << static_cast<int>(c.game) << "/" << static_cast<int>(c.play);
  EXPECT_EQ(LookOf(TownDaylight::Day).glow, 0) << "no lamps by day";
  EXPECT_EQ(LookOf(TownDaylight::Night).glow, 1);
  // Only the order of the two is fixed here, so the colours can be tuned as long as the night's
  // sun has less red than the day's.
  EXPECT_LT(LookOf(TownDaylight::Night).sun.r, LookOf(TownDaylight::Day).sun.r);
}

TEST(TownSceneryTest, AViewNearTheEdgeIsHeldInsideAndOneLargerThanTheTownIsCentred) {
  struct Case {
    Vector2 centre, half, want;
  };
  const Vector2 min{-70, -70}, max{70, 70};
  // The half size is added on both sides of the centre. At 45 with 40 the view would reach 85,
  // past 70, so it moves back to 70 - 40 = 30. A half width of 80 covers 160 of a town 140 wide,
  // so x goes to the middle, while y, reaching only 60, stays at 20.
  const Case cases[] = {
      {{0, 0}, {40, 40}, {0, 0}},       // fits: unchanged
      {{25, -10}, {40, 40}, {25, -10}},  // still fits
      {{45, 0}, {40, 40}, {30, 0}},     // past the east edge: back in
      {{-60, 50}, {40, 40}, {-30, 30}},  // a corner: both axes
      {{20, 20}, {80, 40}, {0, 20}},    // wider than the town: centred across it
  };
  for (const Case& c : cases) {
    const Vector2 got = CameraEdgeClamp::Clamp(c.centre, c.half, min, max);
    EXPECT_FLOAT_EQ(got.x, c.want.x) << c.centre.x << "," << c.centre.y;
    EXPECT_FLOAT_EQ(got.y, c.want.y) << c.centre.x << "," << c.centre.y;
  }
}

// A box collider's corners each get a green ray, kept a second, down the camera's view to the
// ground.
TEST(TownSceneryTest, TheBoxVisualizerDropsAGreenRayFromEachCornerToTheGroundAlongTheView) {
  worldtest::WorldScene town;
  // The rays are kept in one shared list, so any left from before would upset the count; the list
  // is emptied again at the end for the same reason.
  platform::DebugRays::Clear();
  platform::GameObject& eye = platform::GameObject::Create("Main Camera");
  eye.transform()->SetPosition({0, 50, 50});
  eye.transform()->SetRotation(platform::Quaternion::Euler(-45, 0, 0));
  // The visualizer takes its direction from the town's main camera, so this has to be set before
  // Update() is called below.
  town.town.camera.mainCamera = eye.AddComponent<platform::Camera>();
  platform::GameObject& crate = platform::GameObject::Create("Crate");
  crate.transform()->SetPosition({10, 3, 0});
  // A side of 2 centred at height 3 puts the corners at heights 2 and 4, all above the ground.
  crate.AddComponent<platform::BoxCollider>()->size = {2, 2, 2};
  // Called directly instead of by a frame, so the eight rays come from a single call and their
  // remaining time is still the full one.
  crate.AddComponent<BoxColliderVisualizer>()->Update();
  const auto& rays = platform::DebugRays::Current();
  ASSERT_EQ(rays.size(), 8u);
  // The direction carries the length too, so start plus direction is where the ray lands. A corner
  // at height 4 and z 1 has to land at z -3.
  for (const platform::DebugRay& ray : rays) {
    const Vector3 end = ray.start + ray.direction;
    EXPECT_NEAR(end.y, 0, 1e-4f) << "on the ground";
    // Down a 45-degree view, a corner h above the ground lands h further from the camera.
    EXPECT_NEAR(end.z, ray.start.z - ray.start.y, 1e-4f);
    EXPECT_NEAR(end.x, ray.start.x, 1e-4f);
    EXPECT_EQ(ray.color, (platform::Color{0, 1, 0, 1}));
    EXPECT_FLOAT_EQ(ray.remaining, BoxColliderVisualizer::kShownSeconds);
  }
  platform::DebugRays::Clear();
}

}  // namespace
