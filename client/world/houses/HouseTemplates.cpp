// The town's house and the house slots of a map: a house of walls, a gable roof, a chimney, a
// door that swings open and windows that light at night, in the colours of the house its owner
// chose; and the slot it stands on with its base, its exit point, its door boxes and its lawn and
// pathway spots.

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
using platform::Vector3;

// A house's measures, in world units, its front (+z) towards the square: it stands within its
// slot's eight units (HouseSpotSlot::kPlotWidth), roof included; a figure stands a little over
// half its height, chimney included, and its door is a little taller than a figure's shoulders.
constexpr float kBodyWidth = 6.0f, kBodyDepth = 4.4f, kWallTop = 4.0f, kRoofRise = 3.1f;
constexpr float kDoorWidth = 1.4f, kDoorHeight = 2.6f;
constexpr float kFront = kBodyDepth / 2;

// What each house of the catalog is painted: walls, roof, trim (frames, corners, the sill) and
// door. A house id past the table takes one of its rows.
struct HouseColours {
  Color walls, roof, trim, door;
};
constexpr HouseColours kHouseColours[] = {
    {{0.9f, 0.84f, 0.7f, 1}, {0.66f, 0.25f, 0.2f, 1}, {0.97f, 0.96f, 0.92f, 1}, {0.5f, 0.32f, 0.19f, 1}},
    {{0.62f, 0.72f, 0.82f, 1}, {0.3f, 0.33f, 0.42f, 1}, {0.95f, 0.95f, 0.95f, 1}, {0.62f, 0.2f, 0.18f, 1}},
    {{0.78f, 0.62f, 0.48f, 1}, {0.35f, 0.42f, 0.25f, 1}, {0.92f, 0.86f, 0.72f, 1}, {0.28f, 0.4f, 0.3f, 1}},
};
constexpr Color kWindowGlass{0.46f, 0.56f, 0.64f, 1};
constexpr Color kWindowLit{1, 0.82f, 0.45f, 1};
constexpr Color kChimney{0.55f, 0.4f, 0.34f, 1};
constexpr Color kFoundation{0.5f, 0.48f, 0.44f, 1};

const HouseColours& ColoursOf(int32_t houseId) {
  const auto rows = static_cast<int32_t>(std::size(kHouseColours));
  return kHouseColours[((houseId - 1) % rows + rows) % rows];
}

// Paints the house in its id's colours as the slot says which house it is, and swings the
// door with the animator's "DoorOpen".
class HouseLook final : public platform::Component {
 public:
  platform::Ref<House> house;
  std::shared_ptr<platform::render::Material> walls, roof, trim, door;
  platform::Ref<platform::Transform> doorHinge;
  float doorAngle = 0;

  void Update() override {
    // The slot says which house this is once it is made (and may say it again).
    const int32_t id = house ? house.Get()->houseId : 1;
    if (id != paintedId_) {
      paintedId_ = id;
      const HouseColours& c = ColoursOf(id);
      walls->SetColor(c.walls), roof->SetColor(c.roof), trim->SetColor(c.trim), door->SetColor(c.door);
    }
    const platform::Animator* animator = house ? house.Get()->animator.Get() : nullptr;
    const float target = animator && animator->GetBool("DoorOpen") ? -100.0f : 0.0f;
    if (doorAngle == target) return;
    const float step = 300 * static_cast<float>(platform::Time::deltaTime());
    doorAngle = std::abs(target - doorAngle) <= step ? target : doorAngle + (target > doorAngle ? step : -step);
    if (platform::Transform* hinge = doorHinge.Get()) hinge->SetLocalRotation(platform::Quaternion::Euler(0, doorAngle, 0));
  }

 private:
  int32_t paintedId_ = -1;
};

// The windows of a house wall: their frames (trim) and their glass, on the face at `z` (front
// +, back -) or, with `side`, on the end walls.
void Windows(TownMeshBuilder& frames, TownMeshBuilder& glass) {
  constexpr float kSize = 1.1f, y = 2.7f;
  for (const float x : {-1.95f, 1.95f}) {
    frames.Box({kSize + 0.3f, kSize + 0.3f, 0.12f}, {x, y, kFront + 0.02f});
    frames.Box({kSize + 0.5f, 0.16f, 0.3f}, {x, y - kSize / 2 - 0.2f, kFront + 0.1f});
    glass.Pane({kSize, kSize}, {x, y, kFront + 0.1f});
    frames.Box({kSize + 0.3f, kSize + 0.3f, 0.12f}, {x, y, -kFront - 0.02f});
    glass.Pane({kSize, kSize}, {x, y, -kFront - 0.1f}, 180);
  }
  for (const float x : {-kBodyWidth / 2, kBodyWidth / 2}) {
    const float out = x < 0 ? -1.0f : 1.0f;
    frames.Box({0.12f, kSize + 0.3f, kSize + 0.3f}, {x + out * 0.02f, y, 0});
    glass.Pane({kSize, kSize}, {x + out * 0.1f, y, 0}, out * 90);
  }
}

void BuildHouse(platform::GameObject& root) {
  auto* house = root.AddComponent<House>();
  house->animator = AnimatorControllerBuilder("House").Bool("HasPlayer").Bool("DoorOpen").State("Idle").AddTo(root);
  auto* look = root.AddComponent<HouseLook>();
  look->house = house;
  look->walls = TownMaterial("HouseWalls", ColoursOf(1).walls);
  look->roof = TownMaterial("HouseRoof", ColoursOf(1).roof);
  look->trim = TownMaterial("HouseTrim", ColoursOf(1).trim);
  look->door = TownMaterial("HouseDoor", ColoursOf(1).door);
  // All the town's windows share one glass that lights at night.
  static const std::shared_ptr<platform::render::Material> glass =
      TownMaterial("HouseWindow", kWindowGlass, platform::render::MaterialKind::Unlit, false);

  TownMeshBuilder walls;
  walls.Box({kBodyWidth, kWallTop, kBodyDepth}, {0, kWallTop / 2, 0});
  // The gable's triangles over the end walls are the roof's own ends.
  TownMeshPart(*root.transform(), "Walls", walls.Build("HouseWalls"), {look->walls});
  TownMeshBuilder roof;
  roof.Gable(kBodyWidth + 0.9f, kBodyDepth + 1.3f, kRoofRise, {0, kWallTop, 0});
  roof.NextGroup();
  roof.Box({0.7f, 2.6f, 0.7f}, {1.7f, kWallTop + kRoofRise - 0.1f, -0.8f});
  TownMeshPart(*root.transform(), "Roof", roof.Build("HouseRoof"),
               {look->roof, TownMaterial("HouseChimney", kChimney)});
  TownMeshBuilder frames, panes;
  Windows(frames, panes);
  // Corner boards, the door's frame and a step before it.
  for (const float x : {-kBodyWidth / 2, kBodyWidth / 2})
    for (const float z : {-kFront, kFront}) frames.Box({0.22f, kWallTop, 0.22f}, {x, kWallTop / 2, z});
  frames.Box({kDoorWidth + 0.35f, kDoorHeight + 0.2f, 0.1f}, {0, (kDoorHeight + 0.2f) / 2, kFront + 0.01f});
  frames.NextGroup();
  frames.Box({kBodyWidth + 0.4f, 0.35f, kBodyDepth + 0.4f}, {0, 0.17f, 0});
  frames.Box({kDoorWidth + 0.8f, 0.2f, 0.8f}, {0, 0.1f, kFront + 0.45f});
  TownMeshPart(*root.transform(), "Trim", frames.Build("HouseTrim"), {look->trim, TownMaterial("HouseFoundation", kFoundation)});
  TownMeshPart(*root.transform(), "Windows", panes.Build("HouseWindows"), {glass});
  auto* glow = root.AddComponent<NightGlow>();
  glow->glass = glass;
  glow->dayColor = kWindowGlass;
  glow->litColor = kWindowLit;
  // The door swings on its left edge.
  auto& hinge = platform::GameObject::Create("DoorHinge", *root.transform());
  hinge.transform()->SetLocalPosition({-kDoorWidth / 2, 0, kFront + 0.08f});
  TownMeshBuilder door;
  door.Box({kDoorWidth, kDoorHeight, 0.12f}, {kDoorWidth / 2, kDoorHeight / 2, 0});
  door.NextGroup();
  door.Box({0.14f, 0.14f, 0.12f}, {kDoorWidth - 0.25f, kDoorHeight * 0.45f, 0.1f});
  TownMeshPart(*hinge.transform(), "Door", door.Build("HouseDoor"), {look->door, TownMaterial("DoorKnob", {0.85f, 0.7f, 0.3f, 1})});
  look->doorHinge = hinge.transform();
}

// An empty slot: a bare plot with a low fence round its back, where a house would stand.
void BuildEmptyPlot(platform::Transform& parent) {
  TownMeshBuilder plot;
  plot.Flat({kBodyWidth + 0.6f, kBodyDepth + 0.6f}, {0, 0.04f, 0});
  plot.NextGroup();
  const float w = (kBodyWidth + 0.6f) / 2, d = (kBodyDepth + 0.6f) / 2;
  plot.Box({2 * w, 0.12f, 0.12f}, {0, 0.7f, -d}).Box({0.12f, 0.12f, 2 * d}, {-w, 0.7f, 0}).Box({0.12f, 0.12f, 2 * d}, {w, 0.7f, 0});
  for (int i = 0; i <= 6; ++i) plot.Box({0.18f, 1, 0.18f}, {-w + 2 * w * static_cast<float>(i) / 6, 0.5f, -d});
  for (const float x : {-w, w})
    for (int i = 1; i <= 3; ++i) plot.Box({0.18f, 1, 0.18f}, {x, 0.5f, -d + 2 * d * static_cast<float>(i) / 3});
  TownMeshPart(parent, "HouseBase", plot.Build("EmptyPlot"),
               {TownMaterial("Plot", {0.55f, 0.47f, 0.35f, 1}), TownMaterial("Fence", {0.62f, 0.5f, 0.36f, 1})});
}

}  // namespace

void RegisterHouseTemplates() { platform::Templates::Register(kHousePlaceholder, BuildHouse); }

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
