// The placeholder house and the house slots of a map: a house front from plain quads, and the
// slot it stands on with its base, its exit point, its door boxes and its lawn and pathway
// spots.

#include <string>

#include "client/ui/AnimatorControllerBuilder.h"
#include "client/world/art/PlainArt.h"
#include "client/world/decorations/DecorationSpots.h"
#include "client/world/houses/Houses.h"
#include "client/world/layers/Layers.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/render/WorldRenderers.h"

namespace {

// A house front from plain quads: a wall, a roof above it and a door in its middle, facing the
// camera like the figures. The animator holds the two bools the slots and doors set. The ring
// of the smallest map puts neighbouring slots about nine units apart, so a house with its
// lawns stays within its slot's eight (HouseSpotSlot::kPlotWidth), roof included.
constexpr float kHouseWidth = HouseSpotSlot::kPlotWidth * 100 - 40;

void BuildHouse(platform::GameObject& root) {
  auto* house = root.AddComponent<House>();
  house->animator = AnimatorControllerBuilder("HousePlaceholder").Bool("HasPlayer").Bool("DoorOpen").State("Idle").AddTo(root);
  PlainQuad(*root.transform(), "Wall", {kHouseWidth - 60, 620}, {0, 0, 0}, {0.86f, 0.8f, 0.67f, 1});
  PlainQuad(*root.transform(), "Roof", {kHouseWidth, 320}, {0, 6.2f, 0}, {0.59f, 0.24f, 0.2f, 1});
  PlainQuad(*root.transform(), "Door", {170, 340}, {0, 0, 0.1f}, {0.51f, 0.35f, 0.22f, 1}, false, 1);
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
  PlainQuad(*empty.transform(), "HouseBase", {kHouseWidth, 200}, {0, 0, 0}, {0.55f, 0.5f, 0.42f, 1});
  auto& exit = platform::GameObject::Create("ExitSpot", *object.transform());
  exit.transform()->SetPosition(record.exitPoint.value_or(record.position));
  slot->exitSpot = exit.transform();
  // The doors face the centre line: the slot's own forward when the map gives none.
  platform::Vector3 towards = platform::Vector3{0, 0, 0} - record.position;
  towards.y = 0;
  towards = towards.Normalized();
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
