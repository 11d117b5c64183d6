/*
 * Works out where a town's scenery stands and then builds it as meshes, colliders and lights.
 * PlanTown turns the layout's houses and walls into plain numbers: ring, square, road, box, trees
 * and lamps. The builders read that plan and the layout and choose no positions at random, so
 * equal layouts give equal towns. Large surfaces are merged into a few meshes whose groups take
 * their materials by order. Lamps and sun hand their lights to components that drive them
 * afterwards.
 */
#include "client/world/map/TownScenery.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>

#include "client/world/layers/Layers.h"
#include "client/world/map/TownLayout.h"
#include "client/world/map/TownLighting.h"
#include "client/world/map/TownMeshes.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/render/WorldRenderers.h"

namespace {

using platform::Color;
using platform::Vector2;
using platform::Vector3;
using platform::render::MaterialKind;

constexpr Color kCobble{0.7f, 0.66f, 0.58f, 1};
constexpr Color kCobbleEdge{0.55f, 0.51f, 0.45f, 1};
constexpr Color kRoad{0.66f, 0.55f, 0.4f, 1};
constexpr Color kStone{0.62f, 0.6f, 0.56f, 1};
constexpr Color kStoneCap{0.5f, 0.48f, 0.45f, 1};
constexpr Color kBark{0.42f, 0.29f, 0.18f, 1};
constexpr Color kLeaves{0.2f, 0.45f, 0.22f, 1};
constexpr Color kIron{0.18f, 0.18f, 0.2f, 1};
// The glass has one colour by day and one when lit; the third colour is that of the light it
// throws around it.
constexpr Color kLampGlass{0.72f, 0.76f, 0.74f, 1};
constexpr Color kLampLit{1, 0.86f, 0.5f, 1};
constexpr Color kLampLight{1, 0.78f, 0.45f, 1};
// A wall a little lower than a figure (5.6), so the figures behind it still show.
constexpr float kWallHeight = 3.2f;

// A small, fixed hash: the trees of a map stand where they stood last time.
float Noise(int32_t x, int32_t z, uint32_t salt) {
  // Unsigned arithmetic lets negative coordinates and large products wrap in a defined way. The
  // salt gives one grid point several independent values.
  uint32_t h = static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(z) * 19349663u ^ salt * 83492791u;
  h ^= h >> 13, h *= 0x5bd1e995u, h ^= h >> 15;
  // The low 16 bits scaled to 0 to 1, both ends included.
  return static_cast<float>(h & 0xffffu) / 65535.0f;
}

// The meadow outside the walls, a shade darker than the map's own grass.
Color Darker(Color c) { return {c.r * 0.85f, c.g * 0.88f, c.b * 0.85f, 1}; }

// Distance from the town's centre along the ground; height is left out.
float Flat(Vector3 v) { return std::sqrt(v.x * v.x + v.z * v.z); }

}  // namespace

TownPlan PlanTown(const TownLayout& layout) {
  TownPlan plan;
  float ring = 0;
  for (const HouseSpot& spot : layout.houseSpots) {
    plan.houses.push_back(spot.position);
    ring += Flat(spot.position);
  }
  // The ring is the houses' average distance from the centre. Without houses the default 22 stays,
  // which also avoids a division by zero, and gives a square of 9.9 and a road at 15.4.
  if (!plan.houses.empty()) plan.houseRing = ring / static_cast<float>(plan.houses.size());
  plan.square = plan.houseRing * 0.45f;
  plan.road = plan.houseRing * 0.7f;
  if (!layout.walls.empty()) {
    // An inside-out box, so the first wall sets all four sides. Walls count with their full
    // thickness: one centred at x 40 and 2 wide moves max.x to 41. The y of these vectors is the
    // world's z.
    plan.min = {1e9f, 1e9f}, plan.max = {-1e9f, -1e9f};
    for (const auto& [centre, size] : layout.walls) {
      plan.min = {std::min(plan.min.x, centre.x - size.x / 2), std::min(plan.min.y, centre.y - size.y / 2)};
      plan.max = {std::max(plan.max.x, centre.x + size.x / 2), std::max(plan.max.y, centre.y + size.y / 2)};
    }
  } else {
    plan.min = {-plan.houseRing * 2, -plan.houseRing * 2}, plan.max = {plan.houseRing * 2, plan.houseRing * 2};
  }
  // Trees on a shaken grid: behind the houses inside the walls, and a wood outside them.
  constexpr float kStep = 6.5f;
  // The grid starts 34 outside the box, a little past the wood's depth.
  const float reach = TownPlan::kWoodDepth + 4;
  for (float x = plan.min.x - reach; x <= plan.max.x + reach; x += kStep) {
    for (float z = plan.min.y - reach; z <= plan.max.y + reach; z += kStep) {
      // The hash takes whole numbers. Grid points 6.5 apart round to different ones, so neighbours
      // do not share their noise.
      const auto ix = static_cast<int32_t>(std::lround(x)), iz = static_cast<int32_t>(std::lround(z));
      // Two salts shift x and z separately, by at most 2.275 either way, which hides the grid's
      // rows.
      const Vector3 at{x + (Noise(ix, iz, 1) - 0.5f) * kStep * 0.7f, 0, z + (Noise(ix, iz, 2) - 0.5f) * kStep * 0.7f};
      const bool inside = at.x > plan.min.x && at.x < plan.max.x && at.z > plan.min.y && at.z < plan.max.y;
      // Distance to the nearest side when inside, negative when outside. With a side at x 44, a
      // tree at x 50 gets -6 and may stay, while one at 46 gets -2 and is dropped, so a strip of 3
      // stays free on both sides of the box's edge.
      const float toWall = std::min({at.x - plan.min.x, plan.max.x - at.x, at.z - plan.min.y, plan.max.y - at.z});
      if (inside && (toWall < 3 || Flat(at) < plan.houseRing + 5)) continue;
      if (!inside && toWall > -3) continue;
      // The ring is only an average, so a house can lie well off it; this keeps 7 units free
      // around the real positions.
      if (std::any_of(plan.houses.begin(), plan.houses.end(), [&](Vector3 h) { return Vector3::Distance(h, at) < 7; })) continue;
      // Inside the walls the trees stand apart, outside they make a wood.
      if (inside && Noise(ix, iz, 3) < 0.35f) continue;
      // The scale runs from 0.8 to 1.3.
      plan.trees.push_back({at, 0.8f + Noise(ix, iz, 4) * 0.5f});
    }
  }
  // Six lamps round the square, between the paths that come in from the houses.
  for (int i = 0; i < 6; ++i) {
    // The half step puts the lamps at 30, 90, 150 degrees and so on, measured from +z. With a
    // square of 9.9 the first stands at about x 5.45, z 9.44.
    const float a = (static_cast<float>(i) + 0.5f) * std::numbers::pi_v<float> / 3;
    plan.lamps.push_back({std::sin(a) * (plan.square + 1), 0, std::cos(a) * (plan.square + 1)});
  }
  return plan;
}

namespace {

// Five groups in one mesh, matched by order to the five materials at the end: meadow, grass, road,
// cobbles, edge. Moving a group means moving its material too. The layers lie at heights 0 to
// 0.03, because surfaces at the same height would flicker through each other.
void BuildGround(platform::Transform& town, const TownLayout& layout, const TownPlan& plan) {
  TownMeshBuilder ground;
  ground.Flat({600, 600}, {0, 0, 0});
  ground.NextGroup();
  const float w = plan.max.x - plan.min.x, d = plan.max.y - plan.min.y;
  ground.Flat({w, d}, {(plan.min.x + plan.max.x) / 2, 0.01f, (plan.min.y + plan.max.y) / 2});
  ground.NextGroup();
  ground.Ring(plan.square, plan.square + 0.8f, {0, 0.03f, 0});
  // For a house ring of 22 the road spans 14.1 to 16.7, and the edge stones below widen that to
  // 13.8 and 17.
  ground.Ring(plan.road - 1.3f, plan.road + 1.3f, {0, 0.02f, 0}, 64);
  ground.NextGroup();
  ground.Disc(plan.square, {0, 0.03f, 0}, 48);
  ground.NextGroup();
  // The ring road's cobbled rim and the square's: a darker edge stone.
  ground.Ring(plan.road + 1.3f, plan.road + 1.6f, {0, 0.02f, 0}, 64);
  ground.Ring(plan.road - 1.6f, plan.road - 1.3f, {0, 0.02f, 0}, 64);
  TownMeshPart(town, "Ground", ground.Build("TownGround"),
               {TownMaterial("Meadow", Darker(layout.ground)), TownMaterial("Grass", layout.ground), TownMaterial("Road", kRoad),
                TownMaterial("Cobbles", kCobble), TownMaterial("CobbleEdge", kCobbleEdge)});
}

// The wall objects carry just the colliders; the visible stone of all walls is merged into two
// meshes on their parent. That is why the boxes are placed at each wall's own position instead of
// at zero.
void BuildWalls(platform::Transform& town, const TownLayout& layout) {
  auto& walls = platform::GameObject::Create("Walls", town);
  walls.SetLayer(Layers::OutsideLayer);
  TownMeshBuilder stone;
  TownMeshBuilder caps;
  int wallIndex = 0;
  for (const auto& [centre, size] : layout.walls) {
    auto& wall = platform::GameObject::Create("Wall" + std::to_string(wallIndex++), *walls.transform());
    wall.SetLayer(Layers::OutsideLayer);
    wall.transform()->SetPosition({centre.x, 0, centre.y});
    wall.AddComponent<platform::BoxCollider>()->size = {size.x, 6, size.y};
    const Vector3 base{centre.x, 0, centre.y};
    stone.Box({size.x, kWallHeight, size.y}, base + Vector3{0, kWallHeight / 2, 0});
    // Half the cap's 0.4 height is added, so it rests on the wall's top at 3.2 and ends at 3.6.
    caps.Box({size.x + 0.5f, 0.4f, size.y + 0.5f}, base + Vector3{0, kWallHeight + 0.2f, 0});
    // Pillars every eight units along the wall.
    const bool alongX = size.x >= size.y;
    const float length = alongX ? size.x : size.y;
    // At least two, one at each end, which also keeps the division by pillars - 1 from being by
    // zero. A wall 40 long gets 6 pillars 8 apart; one 44 long also gets 6, then 8.8 apart.
    const int pillars = std::max(2, static_cast<int>(length / 8) + 1);
    for (int i = 0; i < pillars; ++i) {
      const float t = -length / 2 + length * static_cast<float>(i) / static_cast<float>(pillars - 1);
      const Vector3 at = base + (alongX ? Vector3{t, 0, 0} : Vector3{0, 0, t});
      // Pillars end at 4.2, above the cap, and sit in the caps' mesh to share its darker stone.
      caps.Box({1.3f, kWallHeight + 1, 1.3f}, at + Vector3{0, (kWallHeight + 1) / 2, 0});
    }
  }
  stone.NextGroup();
  auto mesh = stone.Build("TownWalls");
  TownMeshPart(*walls.transform(), "Stone", std::move(mesh), {TownMaterial("WallStone", kStone)});
  TownMeshPart(*walls.transform(), "Caps", caps.Build("TownWallCaps"), {TownMaterial("WallCap", kStoneCap)});
}

void BuildTrees(platform::Transform& town, const TownPlan& plan) {
  TownMeshBuilder trees;
  // Trunks and leaves are separate loops because a group holds one material: all the bark comes
  // first, then all the leaves.
  for (const TownPlan::Tree& tree : plan.trees) trees.Cylinder(0.35f * tree.scale, 1.8f * tree.scale, tree.at, 6);
  trees.NextGroup();
  for (const TownPlan::Tree& tree : plan.trees) {
    const float s = tree.scale;
    // At scale 1 the lower cone starts at 1.4, below the trunk's top at 1.8, and the upper at 3.3,
    // inside the lower one, so no gap shows.
    trees.Cone(2.3f * s, 3.6f * s, tree.at + Vector3{0, 1.4f * s, 0}, 8);
    trees.Cone(1.7f * s, 3.0f * s, tree.at + Vector3{0, 3.3f * s, 0}, 8);
  }
  TownMeshPart(town, "Trees", trees.Build("TownTrees"), {TownMaterial("Bark", kBark), TownMaterial("Leaves", kLeaves)});
}

void BuildLamps(platform::Transform& town, const TownPlan& plan) {
  auto& lamps = platform::GameObject::Create("LampPosts", town);
  lamps.SetLayer(Layers::OutsideLayer);
  TownMeshBuilder post;
  post.Cylinder(0.16f, 4.4f, {0, 0, 0}, 8).Box({0.5f, 0.3f, 0.5f}, {0, 0.15f, 0}).Box({0.8f, 0.12f, 0.8f}, {0, 5.25f, 0});
  post.Cone(0.55f, 0.45f, {0, 5.3f, 0}, 4);
  post.NextGroup();
  post.Box({0.6f, 0.8f, 0.6f}, {0, 4.8f, 0});
  // One mesh around the origin serves all posts; the lamp's object gives the place.
  const auto mesh = post.Build("LampPost");
  const auto iron = TownMaterial("LampIron", kIron);
  const auto glass = TownMaterial("LampGlass", kLampGlass, MaterialKind::Unlit, false);
  int index = 0;
  for (const Vector3& at : plan.lamps) {
    auto& lamp = platform::GameObject::Create("LampPost" + std::to_string(index++), *lamps.transform());
    lamp.SetLayer(Layers::OutsideLayer);
    lamp.transform()->SetPosition(at);
    TownMeshPart(*lamp.transform(), "Post", mesh, {iron, glass});
    auto& bulb = platform::GameObject::Create("Light", *lamp.transform());
    bulb.SetLayer(Layers::OutsideLayer);
    // The middle of the glass box, which reaches from 4.4 to 5.2.
    bulb.transform()->SetLocalPosition({0, 4.8f, 0});
    auto* light = bulb.AddComponent<platform::render::Light>();
    light->SetType(platform::render::LightType::Point);
    light->SetColor(kLampLight);
    light->SetRange(13);
    // Limited to the outside layer, so the lamp does not light objects on other layers.
    light->SetCullingMask(static_cast<uint32_t>(Layers::Outside));
    // The glow gets the glass material the post is drawn with, both its colours and the light. The
    // intensity of 1.4 goes to the glow and is not set on the light here.
    auto* glow = lamp.AddComponent<NightGlow>();
    glow->glass = glass;
    glow->dayColor = kLampGlass;
    glow->litColor = kLampLit;
    glow->lamp = light;
    glow->lampIntensity = 1.4f;
  }
}

void BuildSun(platform::Transform& town) {
  auto& sun = platform::GameObject::Create("Sun", town);
  auto* light = sun.AddComponent<platform::render::Light>();
  light->SetType(platform::render::LightType::Directional);
  light->SetCullingMask(static_cast<uint32_t>(Layers::Outside));
  // Only the kind and the mask of the sun are set here; the light itself is handed to the town's
  // lighting.
  sun.AddComponent<TownLighting>()->sun = light;
}

}  // namespace

// The sun hangs on the town itself, while the rest goes under the Scenery object.
void BuildTownScenery(platform::Transform& town, const TownLayout& layout, const TownPlan& plan) {
  auto& scenery = platform::GameObject::Create("Scenery", town);
  scenery.SetLayer(Layers::OutsideLayer);
  BuildGround(*scenery.transform(), layout, plan);
  BuildWalls(*scenery.transform(), layout);
  BuildTrees(*scenery.transform(), plan);
  BuildLamps(*scenery.transform(), plan);
  BuildSun(town);
}
