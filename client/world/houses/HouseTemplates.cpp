// The town's houses and the house slots of a map: the house looks a player can own (a cottage,
// a round tower, a tall townhouse with its gable to the front, a wide house with a porch), each
// with its walls, roof, chimney, a door that swings open and windows that light at night, in its
// own colours; and the slot a house stands on with its base, its exit point, its door boxes and
// its lawn and pathway spots.

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "client/ui/AnimatorControllerBuilder.h"
#include "client/world/decorations/DecorationSpots.h"
#include "client/world/houses/Houses.h"
#include "client/world/layers/Layers.h"
#include "client/world/map/TownLighting.h"
#include "client/world/map/TownMeshes.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/render/WorldRenderers.h"
#include "platform/ui/Animator.h"

namespace {

using platform::Color;
using platform::Vector2;
using platform::Vector3;

// What a house is painted: walls, roof, trim (frames, corners, bands, the sill) and door.
struct HousePalette {
  Color walls, roof, trim, door;
};
constexpr HousePalette kCottage{{0.9f, 0.84f, 0.7f, 1}, {0.66f, 0.25f, 0.2f, 1}, {0.97f, 0.96f, 0.92f, 1}, {0.5f, 0.32f, 0.19f, 1}};
constexpr HousePalette kTower{{0.7f, 0.69f, 0.66f, 1}, {0.3f, 0.33f, 0.42f, 1}, {0.52f, 0.5f, 0.48f, 1}, {0.62f, 0.2f, 0.18f, 1}};
constexpr HousePalette kTownhouse{{0.62f, 0.72f, 0.82f, 1}, {0.32f, 0.3f, 0.36f, 1}, {0.95f, 0.95f, 0.95f, 1}, {0.7f, 0.55f, 0.2f, 1}};
constexpr HousePalette kPorchHouse{{0.78f, 0.62f, 0.48f, 1}, {0.35f, 0.42f, 0.25f, 1}, {0.92f, 0.86f, 0.72f, 1}, {0.28f, 0.4f, 0.3f, 1}};
constexpr Color kWindowGlass{0.46f, 0.56f, 0.64f, 1};
constexpr Color kWindowLit{1, 0.82f, 0.45f, 1};
constexpr Color kChimney{0.55f, 0.4f, 0.34f, 1};
constexpr Color kFoundation{0.5f, 0.48f, 0.44f, 1};

// The template keys the catalog's house decorations name.
constexpr const char* kCottageTemplate = "Houses/Cottage";
constexpr const char* kTowerTemplate = "Houses/Tower";
constexpr const char* kTownhouseTemplate = "Houses/Townhouse";
constexpr const char* kPorchHouseTemplate = "Houses/PorchHouse";

// Swings the door with the animator's "DoorOpen".
class HouseLook final : public platform::Component {
 public:
  platform::Ref<House> house;
  platform::Ref<platform::Transform> doorHinge;
  float doorAngle = 0;

  void Update() override {
    const platform::Animator* animator = house ? house.Get()->animator.Get() : nullptr;
    const float target = animator && animator->GetBool("DoorOpen") ? -100.0f : 0.0f;
    if (doorAngle == target) return;
    const float step = 300 * static_cast<float>(platform::Time::deltaTime());
    doorAngle = std::abs(target - doorAngle) <= step ? target : doorAngle + (target > doorAngle ? step : -step);
    if (platform::Transform* hinge = doorHinge.Get()) hinge->SetLocalRotation(platform::Quaternion::Euler(0, doorAngle, 0));
  }
};

// The pieces one house look is made of, in world units with its front (+z) towards the square,
// each drawn in its own material, and where its door stands: the bottom middle of the door on
// the front wall's face. A house stands within its slot's eight units (HouseSpotSlot::kPlotWidth),
// roof included, and a figure stands at most a little over half its height.
struct HouseMeshes {
  TownMeshBuilder walls, roof, chimney, trim, footing, glass;
  Vector3 door;
  float doorWidth = 1.4f, doorHeight = 2.6f;
  // Whether a step stands before the door (a porch's deck is its own).
  bool step = true;

  // A window on a wall whose outside faces `yaw` degrees from the front (180 the back, 90 the
  // right-hand end): its frame and sill (trim) and its pane, `centre` on the wall's face.
  void Window(Vector3 centre, Vector2 size, float yaw = 0, bool sill = true) {
    const Vector3 out = platform::Quaternion::Euler(0, yaw, 0) * Vector3::Forward();
    trim.Box({size.x + 0.3f, size.y + 0.3f, 0.12f}, centre + out * 0.02f, yaw);
    if (sill) trim.Box({size.x + 0.5f, 0.16f, 0.3f}, centre + out * 0.1f - Vector3{0, size.y / 2 + 0.2f, 0}, yaw);
    glass.Pane(size, centre + out * 0.1f, yaw);
  }
  // Boards up the four corners of a box-shaped body of `width` by `depth` around `middle`.
  void Corners(float width, float depth, float height, Vector3 middle = {}) {
    for (const float x : {-width / 2, width / 2})
      for (const float z : {-depth / 2, depth / 2}) trim.Box({0.22f, height, 0.22f}, middle + Vector3{x, height / 2, z});
  }
};

// The cottage: one storey under a gable roof, two windows to each side, the chimney at the back.
void CottageShape(HouseMeshes& m) {
  constexpr float width = 6.0f, depth = 4.4f, top = 4.0f, rise = 3.1f, front = depth / 2;
  m.walls.Box({width, top, depth}, {0, top / 2, 0});
  // The gable's triangles over the end walls are the roof's own ends.
  m.roof.Gable(width + 0.9f, depth + 1.3f, rise, {0, top, 0});
  m.chimney.Box({0.7f, 2.6f, 0.7f}, {1.7f, top + rise - 0.1f, -0.8f});
  for (const float x : {-1.95f, 1.95f}) {
    m.Window({x, 2.7f, front}, {1.1f, 1.1f});
    m.Window({x, 2.7f, -front}, {1.1f, 1.1f}, 180);
  }
  for (const float x : {-width / 2, width / 2}) m.Window({x, 2.7f, 0}, {1.1f, 1.1f}, x < 0 ? -90.0f : 90.0f);
  m.Corners(width, depth, top);
  m.footing.Box({width + 0.4f, 0.35f, depth + 0.4f}, {0, 0.17f, 0});
  m.door = {0, 0, front};
}

// The tower: a round stone tower of two storeys under a pointed roof, a band between its floors,
// the chimney through the roof at the back.
void TowerShape(HouseMeshes& m) {
  // An even number of sides that is not a multiple of four turns a face, not an edge, to the
  // front, where the door stands.
  constexpr int kSides = 14;
  constexpr float radius = 2.6f, top = 7.2f;
  const float face = radius * std::cos(std::numbers::pi_v<float> / kSides);
  m.walls.Cylinder(radius, top, {0, 0, 0}, kSides);
  m.roof.Cone(radius + 0.65f, 3.6f, {0, top, 0}, kSides);
  m.chimney.Box({0.6f, 2.4f, 0.6f}, {1.2f, top + 2.3f, -1.2f});
  m.trim.Cylinder(radius + 0.08f, 0.25f, {0, 3.4f, 0}, kSides).Cylinder(radius + 0.1f, 0.3f, {0, top - 0.3f, 0}, kSides);
  // A window on the face whose middle stands `angle` degrees round from the right-hand end
  // (+x) towards the front.
  const auto window = [&](float angle, float y, Vector2 size) {
    const float a = angle * std::numbers::pi_v<float> / 180;
    m.Window({face * std::cos(a), y, face * std::sin(a)}, size, 90 - angle);
  };
  window(90, 4.9f, {0.9f, 1.2f});
  for (const float y : {2.2f, 4.9f}) {
    window(270, y, {0.8f, 1.1f});
    // The faces nearest either end.
    window(180.0f / kSides, y, {0.8f, 1.1f});
    window(180 - 180.0f / kSides, y, {0.8f, 1.1f});
  }
  m.footing.Cylinder(radius + 0.25f, 0.35f, {0, 0, 0}, kSides);
  m.door = {0, 0, face};
  m.doorWidth = 1.2f, m.doorHeight = 2.5f;
}

// The townhouse: tall and narrow, two storeys with a band between them, its gable to the front
// with an attic window in it, the door to one side.
void TownhouseShape(HouseMeshes& m) {
  constexpr float width = 4.6f, depth = 4.6f, top = 6.4f, rise = 3.0f, front = depth / 2, overhang = 0.5f;
  m.walls.Box({width, top, depth}, {0, top / 2, 0});
  m.roof.Gable(depth + 2 * overhang, width + 0.8f, rise, {0, top, 0}, 90);
  m.chimney.Box({0.6f, 2.2f, 0.6f}, {0.95f, top + 2.7f, -1.3f});
  m.trim.Box({width + 0.16f, 0.22f, depth + 0.16f}, {0, 3.3f, 0});
  m.Window({1.15f, 2.0f, front}, {0.9f, 1.1f});
  for (const float x : {-1.05f, 1.05f}) {
    m.Window({x, 4.8f, front}, {0.9f, 1.2f});
    m.Window({x, 4.8f, -front}, {0.9f, 1.2f}, 180);
  }
  m.Window({0, 2.0f, -front}, {0.9f, 1.1f}, 180);
  for (const float x : {-width / 2, width / 2})
    for (const float y : {2.0f, 4.8f}) m.Window({x, y, 0}, {0.9f, 1.1f}, x < 0 ? -90.0f : 90.0f);
  // Under the ridge, in the front gable's own face.
  m.Window({0, top + 0.95f, front + overhang}, {0.7f, 0.7f}, 0, false);
  m.Corners(width, depth, top);
  m.footing.Box({width + 0.4f, 0.35f, depth + 0.4f}, {0, 0.17f, 0});
  m.door = {-0.85f, 0, front};
  m.doorWidth = 1.2f, m.doorHeight = 2.5f;
}

// The porch house: wide and low under a long roof, a porch with its own roof on two posts before
// the door, two windows on either side of it. It stands a little back on its plot, so that the
// porch keeps clear of the lawns before it.
void PorchHouseShape(HouseMeshes& m) {
  constexpr float width = 7.0f, depth = 4.2f, top = 3.6f, rise = 2.7f, middle = -0.5f;
  constexpr float front = middle + depth / 2, back = middle - depth / 2, porch = 0.9f;
  m.walls.Box({width, top, depth}, {0, top / 2, middle});
  m.roof.Gable(width + 0.6f, depth + 1.2f, rise, {0, top, middle});
  m.roof.Box({3.3f, 0.16f, porch + 0.15f}, {0, 2.95f, front + (porch + 0.15f) / 2});
  m.chimney.Box({0.8f, 3.0f, 0.8f}, {2.5f, 6.3f, middle - 0.9f});
  for (const float x : {-1.45f, 1.45f}) {
    m.trim.Box({0.18f, 2.62f, 0.18f}, {x, 0.25f + 1.31f, front + porch - 0.1f});
    m.trim.Box({0.08f, 0.08f, porch - 0.1f}, {x, 1.0f, front + (porch - 0.1f) / 2});
  }
  for (const float x : {-2.5f, 2.5f}) {
    m.Window({x, 2.1f, front}, {1.2f, 1.2f});
    m.Window({x, 2.1f, back}, {1.2f, 1.2f}, 180);
  }
  for (const float x : {-width / 2, width / 2}) m.Window({x, 2.1f, middle}, {1.1f, 1.2f}, x < 0 ? -90.0f : 90.0f);
  m.Corners(width, depth, top, {0, 0, middle});
  m.footing.Box({width + 0.4f, 0.35f, depth + 0.4f}, {0, 0.17f, middle});
  m.footing.Box({3.2f, 0.25f, porch}, {0, 0.125f, front + porch / 2});
  m.door = {0, 0, front};
  m.step = false;
}

// A house of `shape` in `palette`: the house and its animator, its parts, windows that light at
// night and the door on its hinge.
void BuildHouse(platform::GameObject& root, void (*shape)(HouseMeshes&), const HousePalette& palette) {
  auto* house = root.AddComponent<House>();
  house->animator = AnimatorControllerBuilder("House").Bool("HasPlayer").Bool("DoorOpen").State("Idle").AddTo(root);
  auto* look = root.AddComponent<HouseLook>();
  look->house = house;
  // All the town's windows share one glass that lights at night.
  static const std::shared_ptr<platform::render::Material> glass =
      TownMaterial("HouseWindow", kWindowGlass, platform::render::MaterialKind::Unlit, false);

  HouseMeshes m;
  shape(m);
  const Vector3 door = m.door;
  // The door's frame, and the step before it.
  m.trim.Box({m.doorWidth + 0.35f, m.doorHeight + 0.2f, 0.1f}, door + Vector3{0, (m.doorHeight + 0.2f) / 2, 0.01f});
  if (m.step) m.footing.Box({m.doorWidth + 0.8f, 0.2f, 0.8f}, door + Vector3{0, 0.1f, 0.45f});
  platform::Transform& t = *root.transform();
  TownMeshPart(t, "Walls", m.walls.Build("HouseWalls"), {TownMaterial("HouseWalls", palette.walls)});
  TownMeshPart(t, "Roof", m.roof.Build("HouseRoof"), {TownMaterial("HouseRoof", palette.roof)});
  TownMeshPart(t, "Chimney", m.chimney.Build("HouseChimney"), {TownMaterial("HouseChimney", kChimney)});
  TownMeshPart(t, "Trim", m.trim.Build("HouseTrim"), {TownMaterial("HouseTrim", palette.trim)});
  TownMeshPart(t, "Foundation", m.footing.Build("HouseFoundation"), {TownMaterial("HouseFoundation", kFoundation)});
  TownMeshPart(t, "Windows", m.glass.Build("HouseWindows"), {glass});
  auto* glow = root.AddComponent<NightGlow>();
  glow->glass = glass;
  glow->dayColor = kWindowGlass;
  glow->litColor = kWindowLit;
  // The door swings on its left edge.
  auto& hinge = platform::GameObject::Create("DoorHinge", t);
  hinge.transform()->SetLocalPosition(door + Vector3{-m.doorWidth / 2, 0, 0.08f});
  TownMeshBuilder leaf;
  leaf.Box({m.doorWidth, m.doorHeight, 0.12f}, {m.doorWidth / 2, m.doorHeight / 2, 0});
  leaf.NextGroup();
  leaf.Box({0.14f, 0.14f, 0.12f}, {m.doorWidth - 0.25f, m.doorHeight * 0.45f, 0.1f});
  TownMeshPart(*hinge.transform(), "Door", leaf.Build("HouseDoor"),
               {TownMaterial("HouseDoor", palette.door), TownMaterial("DoorKnob", {0.85f, 0.7f, 0.3f, 1})});
  look->doorHinge = hinge.transform();
}

// An empty slot: a bare plot with a low fence round its back, where a house would stand.
void BuildEmptyPlot(platform::Transform& parent) {
  constexpr float w = 3.3f, d = 2.5f;
  TownMeshBuilder plot;
  plot.Flat({2 * w, 2 * d}, {0, 0.04f, 0});
  plot.NextGroup();
  plot.Box({2 * w, 0.12f, 0.12f}, {0, 0.7f, -d}).Box({0.12f, 0.12f, 2 * d}, {-w, 0.7f, 0}).Box({0.12f, 0.12f, 2 * d}, {w, 0.7f, 0});
  for (int i = 0; i <= 6; ++i) plot.Box({0.18f, 1, 0.18f}, {-w + 2 * w * static_cast<float>(i) / 6, 0.5f, -d});
  for (const float x : {-w, w})
    for (int i = 1; i <= 3; ++i) plot.Box({0.18f, 1, 0.18f}, {x, 0.5f, -d + 2 * d * static_cast<float>(i) / 3});
  TownMeshPart(parent, "HouseBase", plot.Build("EmptyPlot"),
               {TownMaterial("Plot", {0.55f, 0.47f, 0.35f, 1}), TownMaterial("Fence", {0.62f, 0.5f, 0.36f, 1})});
}

}  // namespace

void RegisterHouseTemplates() {
  const auto cottage = [](platform::GameObject& root) { BuildHouse(root, CottageShape, kCottage); };
  platform::Templates::Register(kHousePlaceholder, cottage);
  platform::Templates::Register(kCottageTemplate, cottage);
  platform::Templates::Register(kTowerTemplate, [](platform::GameObject& root) { BuildHouse(root, TowerShape, kTower); });
  platform::Templates::Register(kTownhouseTemplate, [](platform::GameObject& root) { BuildHouse(root, TownhouseShape, kTownhouse); });
  platform::Templates::Register(kPorchHouseTemplate, [](platform::GameObject& root) { BuildHouse(root, PorchHouseShape, kPorchHouse); });
}

void BuildHouseSlot(platform::Transform& parent, TownHouseSpots& spots, const HouseSpot& record) {
  auto& object = platform::GameObject::Create("HouseSpot" + std::to_string(record.spotId), parent);
  object.SetLayer(Layers::OutsideLayer);
  object.transform()->SetPosition(record.position);
  auto* slot = object.AddComponent<HouseSpotSlot>();
  slot->spotId = record.spotId;
  slot->houseBaseAnimator = AnimatorControllerBuilder("HouseBase").Int("State", HouseSpotSlot::kShown).AddTo(object);
  auto& empty = platform::GameObject::Create("EmptySlot", *object.transform());
  empty.SetLayer(Layers::OutsideLayer);
  empty.AddComponent<platform::BoxCollider>()->size = {HouseSpotSlot::kPlotWidth - 1, 4, HouseSpotSlot::kPlotWidth - 1};
  BuildEmptyPlot(*empty.transform());
  auto& exit = platform::GameObject::Create("ExitSpot", *object.transform());
  exit.transform()->SetPosition(record.exitPoint.value_or(record.position));
  slot->exitSpot = exit.transform();
  // The doors face the centre line: the slot's own forward when the map gives none.
  platform::Vector3 towards = platform::Vector3{0, 0, 0} - record.position;
  towards.y = 0;
  towards = towards.Normalized();
  // The house's front, its door, faces the square.
  object.transform()->SetRotation(
      platform::Quaternion::Euler(0, std::atan2(towards.x, towards.z) * 180 / std::numbers::pi_v<float>, 0));
  // A trigger box on the outside layer, `ahead` units in front of the house.
  const auto doorBox = [&](const char* name, float ahead, platform::Vector3 size) -> platform::GameObject& {
    auto& box = platform::GameObject::Create(name, *object.transform());
    box.SetLayer(Layers::OutsideLayer);
    box.transform()->SetPosition(record.position + towards * ahead);
    auto* collider = box.AddComponent<platform::BoxCollider>();
    collider->isTrigger = true;
    collider->size = size;
    return box;
  };
  doorBox("DoorOpenTrigger", 3, {6, 10, 6}).AddComponent<HouseSpotDoorOpenTrigger>()->houseSpot = slot;
  doorBox("DoorEnterTrigger", 1, {3, 10, 2}).AddComponent<HouseSpotDoorEnterTrigger>()->houseSpot = slot;
  slot->emptySlotCollision = &empty;
  // The pathway runs from the door towards the centre, a lawn decoration stands on each side
  // of it in front of the house, within the house's width.
  const platform::Vector3 side{towards.z, 0, -towards.x};
  const auto spotAt = [&](const char* name, platform::Vector3 at) -> platform::GameObject& {
    auto& spot = platform::GameObject::Create(name, *object.transform());
    spot.SetLayer(Layers::OutsideLayer);
    spot.transform()->SetPosition(at);
    return spot;
  };
  auto* ground = spotAt("GroundSpot", record.position + towards * 7).AddComponent<DecorationGroundSpot>();
  ground->spotId = record.spotId;
  ground->defaultPathway = kDefaultPathwayTemplate;
  slot->groundSpot = ground;
  slot->lawnA = spotAt("LawnA", record.position + towards * 3 + side * 2.2f).AddComponent<DecorationLawnSpot>();
  slot->lawnB = spotAt("LawnB", record.position + towards * 3 - side * 2.2f).AddComponent<DecorationLawnSpot>();
  spots.Houses.emplace_back(slot);
}
