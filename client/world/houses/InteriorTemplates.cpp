// The placeholder interior and jail: a floor, three walls with their trim and the anchors of
// the decorations, laid out around the origin where a character entering arrives, lit by its
// own lamp and the sun through its windows, with the door out at the front and the close camera
// over the room.

#include <utility>
#include <vector>

#include "client/world/cameras/CameraFraming.h"
#include "client/world/cameras/CameraSettings.h"
#include "client/world/cameras/GameCameras.h"
#include "client/world/cast/CharacterZoning.h"
#include "client/world/decorations/DecorationSpots.h"
#include "client/world/houses/Houses.h"
#include "client/world/houses/Interiors.h"
#include "client/world/layers/Layers.h"
#include "client/world/map/TownLighting.h"
#include "client/world/map/TownMeshes.h"
#include "client/world/props/InteractableDecoration.h"
#include "client/world/props/PropArt.h"
#include "platform/ui/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/WorldRenderers.h"
#include "platform/render/CameraRig.h"

namespace {

using platform::Vector3;

struct Box {
  Vector3 size, centre;
};

// One mesh of boxes, a sub-mesh (material slot) per group.
std::shared_ptr<platform::render::Mesh> BoxesMesh(const std::vector<std::vector<Box>>& groups) {
  std::vector<Vector3> positions, normals;
  std::vector<platform::Vector2> uvs;
  std::vector<uint32_t> indices;
  std::vector<platform::render::Mesh::SubMesh> subMeshes;
  for (const std::vector<Box>& group : groups) {
    platform::render::Mesh::SubMesh sub;
    sub.firstIndex = static_cast<uint32_t>(indices.size());
    for (const Box& box : group) {
      const auto part = platform::render::Mesh::CreateBox(box.size);
      const auto base = static_cast<uint32_t>(positions.size());
      for (const Vector3& v : part->vertices()) positions.push_back(v + box.centre);
      normals.insert(normals.end(), part->normals().begin(), part->normals().end());
      uvs.insert(uvs.end(), part->uv().begin(), part->uv().end());
      for (uint32_t i : part->indices()) indices.push_back(base + i);
    }
    sub.indexCount = static_cast<uint32_t>(indices.size()) - sub.firstIndex;
    subMeshes.push_back(sub);
  }
  auto mesh = std::make_shared<platform::render::Mesh>();
  mesh->Set(std::move(positions), std::move(normals), std::move(uvs), std::move(indices));
  mesh->SetSubMeshes(std::move(subMeshes));
  return mesh;
}

platform::render::MeshRenderer& MeshPart(platform::Transform& parent, const char* name,
                                         std::shared_ptr<platform::render::Mesh> mesh,
                                         std::vector<std::shared_ptr<platform::render::Material>> materials) {
  auto& part = platform::GameObject::Create(name, parent);
  auto* renderer = part.AddComponent<platform::render::MeshRenderer>();
  renderer->SetMesh(std::move(mesh));
  renderer->SetSharedMaterials(std::move(materials));
  return *renderer;
}

platform::Transform& Anchor(platform::Transform& parent, const char* name, Vector3 at) {
  auto& anchor = platform::GameObject::Create(name, parent);
  anchor.transform()->SetLocalPosition(at);
  return *anchor.transform();
}

constexpr float kHalfWidth = RoomShell::kHalfWidth, kBack = RoomShell::kBack, kFront = RoomShell::kFront,
                kWallHeight = RoomShell::kWallHeight;

void BuildRoomShell(platform::Transform& root, platform::render::MeshRenderer*& walls,
                    platform::render::MeshRenderer*& floors) {
  const float depth = kFront - kBack, midZ = (kFront + kBack) / 2;
  const float shell = 2 * RoomShell::kShellHalfWidth, apron = RoomShell::kApronFront - kBack;
  const std::vector<Box> frame = {{{shell + 4, 2, 3}, {0, kWallHeight + 1, kBack}}};
  const std::vector<Box> trim = {{{2 * kHalfWidth, 4, 1.5f}, {0, 2, kBack + 1.5f}},
                                 {{1.5f, 4, depth}, {-kHalfWidth + 1.5f, 2, midZ}},
                                 {{1.5f, 4, depth}, {kHalfWidth - 1.5f, 2, midZ}}};
  const std::vector<Box> wallpaper = {{{shell, kWallHeight, 1}, {0, kWallHeight / 2, kBack}},
                                      {{1, kWallHeight, depth}, {-kHalfWidth, kWallHeight / 2, midZ}},
                                      {{1, kWallHeight, depth}, {kHalfWidth, kWallHeight / 2, midZ}}};
  walls = &MeshPart(root, "WallsAndTrim", BoxesMesh({frame, trim, wallpaper}),
                    {interiormaterials::Find("Materials/InteriorFrame"), interiormaterials::Find("Materials/Trim1"),
                     interiormaterials::Find("Materials/Wallpaper1")});
  // Two windows in the back wall, between the wall decorations' places: the sky by day, the
  // night's dark by night.
  TownMeshBuilder frames, panes;
  for (const float x : {-16.0f, 16.0f}) {
    frames.Box({10, 13, 0.8f}, {x, 18, kBack + 0.6f}).Box({11.5f, 1, 2.2f}, {x, 11.2f, kBack + 1.4f});
    panes.Pane({8.4f, 11.4f}, {x, 18, kBack + 1.05f});
    frames.Box({0.5f, 11.4f, 0.3f}, {x, 18, kBack + 1.15f}).Box({8.4f, 0.5f, 0.3f}, {x, 18, kBack + 1.15f});
  }
  auto windowFrame = std::make_shared<platform::render::Material>("RoomWindowFrame", platform::render::MaterialKind::Unlit);
  windowFrame->SetColor({0.93f, 0.9f, 0.82f, 1});
  static const auto sky = std::make_shared<platform::render::Material>("RoomWindowSky", platform::render::MaterialKind::Unlit);
  MeshPart(root, "WindowFrames", frames.Build("RoomWindowFrames"), {windowFrame});
  MeshPart(root, "WindowPanes", panes.Build("RoomWindowPanes"), {sky});
  auto* view = root.gameObject()->AddComponent<NightGlow>();
  view->glass = sky;
  view->dayColor = {0.62f, 0.8f, 0.95f, 1};
  view->litColor = {0.1f, 0.13f, 0.27f, 1};
  floors = &MeshPart(root, "Floor", BoxesMesh({{{{shell, 1, apron}, {0, -0.5f, (kBack + RoomShell::kApronFront) / 2}}}}),
                     {interiormaterials::Find("Materials/Floor1")});
}

// The room's own light: a lamp under the ceiling over the middle of the room, and the sun
// through its windows. Neither lights anything until the room's light gives them its layer.
void BuildRoomLight(platform::Transform& root) {
  auto* lights = root.gameObject()->AddComponent<RoomLight>();
  const auto light = [&](const char* name, platform::render::LightType type) {
    auto& object = platform::GameObject::Create(name, root);
    auto* made = object.AddComponent<platform::render::Light>();
    made->SetType(type);
    made->SetCullingMask(0);
    return made;
  };
  platform::render::Light* lamp = light("CeilingLamp", platform::render::LightType::Point);
  lamp->transform()->SetLocalPosition({0, kWallHeight - 2, -10});
  // Far enough to reach the back wall's corners and the floor before the room, faintly.
  lamp->SetRange(130);
  lights->lamp = lamp;
  lights->window = light("WindowLight", platform::render::LightType::Directional);
}

// The close camera over the room and the box it is on in.
void BuildInteriorCamera(platform::Transform& root, CullingProfile profile) {
  auto& area = platform::GameObject::Create("InteriorCamera", root);
  auto* box = area.AddComponent<platform::BoxCollider>();
  box->isTrigger = true;
  // The whole floor, so that a character walking on to the apron keeps the room's camera.
  box->size = {2 * RoomShell::kShellHalfWidth, 20, RoomShell::kApronFront - kBack + 10};
  box->center = {0, 10, (RoomShell::kApronFront + kBack) / 2};
  auto* interiorCamera = area.AddComponent<InteriorCamera>();
  auto& vcam = platform::GameObject::Create("VCam_Interior", *area.transform());
  const CameraFraming framing = RoomShell::View();
  vcam.transform()->SetLocalPosition(framing.offset);
  vcam.transform()->SetLocalRotation(platform::Quaternion::Euler(framing.pitchDegrees, 0, 0));
  auto* camera = vcam.AddComponent<platform::VirtualCamera>();
  camera->lens.orthographicSize = framing.orthographicSize;
  // Above every camera of the phase choice while the room is on.
  camera->SetPriority(100);
  vcam.AddComponent<HxmVirtualCamera>()->cullingProfile = profile;
  // Into the room at once: a blend from the town's view would sweep over the room's open front.
  vcam.AddComponent<CameraBlendSettings>()->standardBlend.style = platform::CameraBlendDefinition::Style::Cut;
  interiorCamera->interiorGameCamera = vcam.AddComponent<GameCamera>();
  interiorCamera->zoneView = profile == CullingProfile::MyHouse ? DefaultCameraState::MyHouseZone : DefaultCameraState::YourHouseZone;
}

// One piece of the room's usable furniture: its object (put away until the room has an owner)
// with the binding to the owner, the trigger a character steps into to use it, the prop of
// kind T and its animator, and its body whose `lit` part shows the prop's state.
template <typename T>
T& Furniture(HouseInteriorModel& model, const char* name, Vector3 at, InteractableLocation location,
             const std::shared_ptr<platform::render::Mesh>& body, platform::Color wood, platform::Color off,
             platform::Color on) {
  auto& object = platform::GameObject::Create(name, *model.transform());
  object.transform()->SetLocalPosition(at);
  auto* usable = object.AddComponent<GameInteractable>();
  usable->interactableLocation = location;
  auto* trigger = object.AddComponent<platform::BoxCollider>();
  trigger->isTrigger = true;
  trigger->size = {12, 12, 12};
  T* prop = object.AddComponent<T>();
  prop->animator = PropAnimator(object);
  prop->parentOfOutlinableObjects = &object;
  auto state = std::make_shared<platform::render::Material>(std::string(name) + "State", platform::render::MaterialKind::Unlit);
  state->SetColor(off);
  // The wood in the room's light; the part that shows the prop's state keeps its own glow.
  auto frame = std::make_shared<platform::render::Material>(std::string(name) + "Frame", platform::render::MaterialKind::Lit);
  frame->SetColor(wood);
  MeshPart(*object.transform(), "Body", body, {frame, state});
  auto* shows = object.AddComponent<PropStateColor>();
  shows->animator = prop->animator;
  shows->material = state;
  shows->off = off, shows->on = on;
  model.furniture.emplace_back(usable);
  object.SetActive(false);
  return *prop;
}

// The bed, the totem and the teleporter pad every room has, sized beside a figure (5.6 tall):
// along the back wall, where the owner's wall and corner decorations do not stand.
void BuildFurniture(HouseInteriorModel& model) {
  TownMeshBuilder bed;
  bed.Box({4.4f, 1.0f, 7.4f}, {0, 0.5f, 0}).Box({4.6f, 3.4f, 0.4f}, {0, 1.7f, -3.7f}).Box({4.6f, 1.8f, 0.4f}, {0, 0.9f, 3.7f});
  bed.NextGroup();
  bed.Box({4.0f, 0.5f, 5.2f}, {0, 1.25f, 0.8f}).Box({3.0f, 0.5f, 1.4f}, {0, 1.3f, -2.6f});
  auto& usableBed = Furniture<InteractableDecorationBed>(model, "Bed", {-22, 0, kBack + 6}, InteractableLocation::WallA,
                                                         bed.Build("Bed"), {0.45f, 0.3f, 0.18f, 1}, {0.55f, 0.62f, 0.82f, 1},
                                                         {0.85f, 0.55f, 0.5f, 1});
  usableBed.characterTeleportLocation = &Anchor(*usableBed.transform(), "InBed", {0, 1.5f, 0.5f});
  usableBed.characterTeleportReturnLocation = &Anchor(*usableBed.transform(), "BesideBed", {0, 0, 7});
  usableBed.petTeleportLocation = &Anchor(*usableBed.transform(), "PetBeside", {4.5f, 0, 3});
  TownMeshBuilder totem;
  totem.Cylinder(0.9f, 3.6f, {0, 0, 0}, 8).Box({2.4f, 0.4f, 2.4f}, {0, 0.2f, 0});
  totem.NextGroup();
  totem.Cone(1.0f, 1.6f, {0, 3.6f, 0}, 6).Box({0.8f, 0.6f, 0.3f}, {0, 2.6f, 0.85f});
  Furniture<InteractableDecorationTotem>(model, "Totem", {-44, 0, kBack + 9}, InteractableLocation::CornerA,
                                         totem.Build("Totem"), {0.4f, 0.33f, 0.27f, 1}, {0.35f, 0.4f, 0.36f, 1},
                                         {0.4f, 0.95f, 0.65f, 1});
  TownMeshBuilder pad;
  pad.Cylinder(2.6f, 0.3f, {0, 0, 0}, 16);
  pad.NextGroup();
  pad.Disc(1.9f, {0, 0.32f, 0}, 16);
  Furniture<InteractableDecorationTeleport>(model, "Teleporter", {18, 0, kBack + 10}, InteractableLocation::WallB,
                                            pad.Build("TeleporterPad"), {0.35f, 0.33f, 0.38f, 1}, {0.45f, 0.35f, 0.7f, 1},
                                            {0.75f, 0.65f, 1, 1});
}

void BuildInterior(platform::GameObject& root) {
  auto* model = root.AddComponent<HouseInteriorModel>();
  root.AddComponent<HouseInterior>();
  platform::render::MeshRenderer* walls = nullptr;
  platform::render::MeshRenderer* floors = nullptr;
  BuildRoomShell(*root.transform(), walls, floors);
  BuildRoomLight(*root.transform());
  model->wallsAndTrimRenderer = walls;
  model->floorsRenderer = floors;
  platform::Transform& t = *root.transform();
  model->floorDecoration = &Anchor(t, "FloorDecoration", {0, 0.1f, -12});
  model->wallDecorationA = &Anchor(t, "WallDecorationA", {-32, 14, kBack + 1});
  model->wallDecorationB = &Anchor(t, "WallDecorationB", {0, 14, kBack + 1});
  model->wallDecorationC = &Anchor(t, "WallDecorationC", {32, 14, kBack + 1});
  model->cornerA = &Anchor(t, "CornerA", {-48, 0, kBack + 8});
  model->cornerB = &Anchor(t, "CornerB", {48, 0, kBack + 8});
  model->cornerC = &Anchor(t, "CornerC", {-50, 0, kFront - 8});
  model->cornerD = &Anchor(t, "CornerD", {50, 0, kFront - 8});
  model->cornerDdecoration = model->cornerD.Get()->gameObject();
  model->characterSpot = platform::GameObject::Create("CharacterSpot", t).AddComponent<DecorationCharacterSpot>();
  model->characterSpot.Get()->transform()->SetLocalPosition({-10, 0, -25});
  model->petSpot = platform::GameObject::Create("PetSpot", t).AddComponent<DecorationPetSpot>();
  model->petSpot.Get()->transform()->SetLocalPosition({4, 0, -25});
  // The way out, at the open front.
  auto& exit = platform::GameObject::Create("DoorExit", t);
  exit.transform()->SetLocalPosition({0, 0, kFront + 4});
  auto* door = exit.AddComponent<platform::BoxCollider>();
  door->isTrigger = true;
  door->size = {24, 10, 4};
  exit.AddComponent<HouseInteriorDoorExitTrigger>();
  BuildFurniture(*model);
}

void BuildJail(platform::GameObject& root) {
  auto& bars = platform::GameObject::Create("Cell", *root.transform());
  std::vector<Box> stone = {{{80, 30, 1}, {0, 15, -30}}, {{1, 30, 50}, {-40, 15, -5}}, {{1, 30, 50}, {40, 15, -5}}};
  for (int i = -3; i <= 3; ++i) stone.push_back({{1.2f, 30, 1.2f}, {i * 11.0f, 15, 20}});
  MeshPart(*bars.transform(), "Stone", BoxesMesh({stone, {{{80, 1, 50}, {0, -0.5f, -5}}}}),
           {interiormaterials::Find("Materials/JailStone"), interiormaterials::Find("Materials/InteriorFrame")});
}

}  // namespace

void RegisterInteriorTemplates() {
  platform::Templates::Register(kInteriorTemplate, BuildInterior);
  platform::Templates::Register(kJailTemplate, BuildJail);
}

void BuildInteriors(platform::Transform& parent) {
  auto& interiors = platform::GameObject::Create("Interiors", parent);
  const auto room = [&](const char* name, int layer, CullingProfile profile) -> HouseInteriorModel* {
    auto* model = platform::Templates::Instantiate<HouseInteriorModel>(kInteriorTemplate, interiors.transform());
    if (!model) return nullptr;
    model->gameObject()->SetName(name);
    BuildInteriorCamera(*model->transform(), profile);
    SetLayerRecursively(*model->gameObject(), layer);
    return model;
  };
  if (HouseInteriorModel* mine = room("MyHouseInterior", Layers::MyHouseLayer, CullingProfile::MyHouse))
    mine->gameObject()->AddComponent<MyHouseInterior>()->houseInteriorModel = mine;
  if (HouseInteriorModel* theirs = room("YourHouseInterior", Layers::YourHouseLayer, CullingProfile::YourHouse))
    theirs->gameObject()->AddComponent<YourHouseInterior>()->houseInteriorModel = theirs;
  auto& jail = platform::GameObject::Create("JailInterior", *interiors.transform());
  jail.AddComponent<JailInterior>()->jailTemplate = kJailTemplate;
}
