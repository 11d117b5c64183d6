/*
 * Builds a small 3D street, films it with an orthographic camera into a texture and shows that
 * texture as an image on a canvas. Build makes the picture under the canvas and the set apart from
 * it, so OnDestroy has to remove the set. The point helpers use the same camera turn and position
 * as the real camera, which lets figures on the canvas stand where the set shows a door or the
 * lamp. StageDirections then moves such figures and fires their cues from its own running clock.
 */
#include "client/cinematics/CinematicStage.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "client/cinematics/AnimationWrapper.h"
#include "client/world/art/FigureArt.h"
#include "foundation/extensions/ClientExtensions.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderLayers.h"
#include "platform/render/WorldRenderers.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace {

using platform::Color;
using platform::GameObject;
using platform::Vector2;
using platform::Vector3;
using platform::render::Material;
using platform::render::MaterialKind;

// The set's camera: looking a little down on the street from before it. Its aim is the set
// point at the canvas's centre; the ground's front edge then shows in the canvas's lower part,
// the houses' roofs and the sky above the middle.
constexpr float kPitch = 12;
// The aim always shows at the canvas's centre: CanvasPoint(kAim) has only depth left after the
// camera's turn is undone, so it gives {0, 0}.
constexpr Vector3 kAim{0, 4.7f, 0};
// The camera is orthographic, so this distance does not change the size of things. It has to keep
// the set between the clip planes at 1 and 200; SkyAt adds 45, which puts the sky at depth 105.
constexpr float kDistance = 60;
// Half the picture's height in set units. It ties the camera to kCanvasUnitsPerUnit, which
// CanvasPoint and SkyAt rely on; a different size here would shift figures off their places in the
// picture.
constexpr float kOrthographicSize = CinematicStage::kPictureSize.y / 2 / CinematicStage::kCanvasUnitsPerUnit;
// A figure frame is 300 high; the picture in it keeps a little room under the feet.
constexpr float kFrameHalfHeight = 150, kFeetAboveFrameBottom = 14;

// Houses stand in a row behind the path, the first right of the middle.
constexpr float kHouseFront = -6;
// The order counts: Build fills the row from the front of this list, so two houses stand at x 6
// and -12, and DoorOf uses the same index.
constexpr std::array<float, 3> kHouseX{6, -12, 22};
// Each house's plaster in turn.
constexpr std::array<Color, 3> kWalls{{{0.78f, 0.7f, 0.58f, 1}, {0.66f, 0.72f, 0.76f, 1}, {0.8f, 0.62f, 0.5f, 1}}};

// Wall colours are not held here: they come from kWalls, multiplied by wallShade. At night the
// first wall's red goes from 0.78 to about 0.33.
struct Palette {
  Color sky, ground, path, roof, door, window, trim;
  float wallShade;
};
// The night's colours are the day's under a cold dim light; its windows are lit from inside.
constexpr Palette kNight{{0.03f, 0.05f, 0.15f, 1}, {0.1f, 0.14f, 0.13f, 1}, {0.24f, 0.22f, 0.2f, 1}, {0.16f, 0.1f, 0.12f, 1},
                         {0.2f, 0.12f, 0.07f, 1}, {1, 0.78f, 0.38f, 1},     {0.18f, 0.16f, 0.15f, 1}, 0.42f};
constexpr Palette kDay{{0.52f, 0.74f, 0.93f, 1}, {0.36f, 0.58f, 0.28f, 1}, {0.78f, 0.68f, 0.5f, 1}, {0.55f, 0.24f, 0.2f, 1},
                       {0.45f, 0.27f, 0.14f, 1}, {0.6f, 0.75f, 0.85f, 1},  {0.5f, 0.44f, 0.38f, 1},  1.0f};
constexpr Color kLampGlow{1, 0.84f, 0.5f, 1};

platform::Quaternion CameraTurn() { return platform::Quaternion::Euler(-kPitch, 0, 0); }
// In the set's own coordinates, not the world's. The set is moved but never turned, so CanvasPoint
// needs no knowledge of where a set was put.
Vector3 CameraPosition() { return kAim + (CameraTurn() * Vector3::Forward()) * kDistance; }

// Makes a new material on each call. An alpha below 1, such as the lamp pool's 0.32, also turns on
// blending; without that the alpha would not let the ground show through.
std::shared_ptr<Material> Paint(const std::string& name, Color color, bool lit) {
  auto material = std::make_shared<Material>("CinematicSet" + name, lit ? MaterialKind::Lit : MaterialKind::Unlit);
  material->SetColor("_Color", color);
  if (color.a < 1) material->SetBlendMode(platform::render::BlendMode::Transparent);
  return material;
}

GameObject& Piece(GameObject& parent, const std::string& name, std::shared_ptr<platform::render::Mesh> mesh, Vector3 at,
                  std::shared_ptr<Material> material) {
  GameObject& object = GameObject::Create(name, *parent.transform());
  object.transform()->SetLocalPosition(at);
  auto* renderer = object.AddComponent<platform::render::MeshRenderer>();
  renderer->SetMesh(std::move(mesh));
  renderer->SetSharedMaterial(std::move(material));
  return object;
}

// The position is the box's centre, so a box that stands on the ground needs half its height as y:
// walls 6.5 high sit at 3.25.
GameObject& Block(GameObject& parent, const std::string& name, Vector3 size, Vector3 at, Color color, bool lit = true) {
  return Piece(parent, name, platform::render::Mesh::CreateBox(size), at, Paint(name, color, lit));
}

Color Shade(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

// The house's origin is the foot of its front wall, with the body reaching back to z -6. Door and
// windows are centred at small positive z so that they stick out of the wall instead of vanishing
// in it.
void House(GameObject& set, int index, Color wall, const Palette& p) {
  GameObject& house = GameObject::Create("House" + std::to_string(index + 1), *set.transform());
  const float x = kHouseX[static_cast<size_t>(index)];
  house.transform()->SetLocalPosition({x, 0, kHouseFront});
  Block(house, "Walls", {10, 6.5f, 6}, {0, 3.25f, -3}, Shade(wall, p.wallShade));
  // A stepped gable: the eaves, then the ridge.
  Block(house, "Eaves", {11, 1.4f, 7}, {0, 7.2f, -3}, p.roof);
  // The eaves reach from 6.5, the top of the walls, to 7.9, and the ridge from there to 9.3. A
  // change to one height must move the parts above it.
  Block(house, "Ridge", {7.4f, 1.4f, 6}, {0, 8.6f, -3}, p.roof);
  Block(house, "Chimney", {1.2f, 2.4f, 1.2f}, {3, 9.4f, -4}, Shade(p.trim, 1.1f));
  Block(house, "Door", {2, 3.6f, 0.3f}, {0, 1.8f, 0.05f}, p.door);
  Block(house, "Step", {3, 0.3f, 1.2f}, {0, 0.15f, 0.6f}, p.trim);
  for (float side : {-3.0f, 3.0f}) {
    const std::string name = side < 0 ? "WindowLeft" : "WindowRight";
    // The frame's front is at z 0.15 and the pane's at 0.205, so the smaller pane shows before the
    // frame, which remains as a border.
    Block(house, name + "Frame", {2, 2, 0.2f}, {side, 3.9f, 0.05f}, p.trim);
    // Lit from inside at night: unlit, so they glow whatever light falls on the wall.
    Block(house, name, {1.5f, 1.5f, 0.25f}, {side, 3.9f, 0.08f}, p.window, false);
  }
}

void Lamp(GameObject& set, bool night, platform::Ref<platform::render::Light>& lampLight) {
  const Vector3 at = CinematicStage::LampAt();
  GameObject& lamp = GameObject::Create("Lamp", *set.transform());
  lamp.transform()->SetLocalPosition(at);
  Piece(lamp, "Post", platform::render::Mesh::CreateCylinder(0.16f, 6.4f), {0, 3.2f, 0}, Paint("LampPost", {0.12f, 0.12f, 0.14f, 1}, true));
  // At night the head is unlit and keeps its full glow colour; by day it is a plain grey block
  // shaded like the rest.
  Block(lamp, "Head", {0.9f, 1.0f, 0.9f}, {0, 6.8f, 0}, night ? kLampGlow : Color{0.85f, 0.85f, 0.8f, 1}, !night);
  Block(lamp, "Cap", {1.2f, 0.25f, 1.2f}, {0, 7.4f, 0}, {0.12f, 0.12f, 0.14f, 1});
  // By day lampLight stays as the caller passed it, so stage->lamp_ is set only for a night stage
  // with a lamp.
  if (!night) return;
  GameObject& bulb = GameObject::Create("LampLight", *lamp.transform());
  bulb.transform()->SetLocalPosition({0, 6.2f, 0.6f});
  auto* light = bulb.AddComponent<platform::render::Light>();
  light->SetType(platform::render::LightType::Point);
  light->SetColor(kLampGlow);
  light->SetIntensity(2.2f);
  light->SetRange(11);
  light->SetCullingMask(platform::render::LayerMask::Bit(CinematicStage::kSetLayer));
  lampLight = light;
  // The pool of light on the ground, drawn as well as lit: it shows where lighting is off
  // (the low quality levels draw every lit material unlit).
  Piece(lamp, "LightPool", platform::render::Mesh::CreateCylinder(3.6f, 0.02f, 24), {0, 0.07f, 0.8f},
        Paint("LampPool", {1, 0.8f, 0.45f, 0.32f}, false));
  // Its top is at 0.09, over the pool's 0.08 and the path's 0.06, so the three surfaces do not
  // share a plane. The two blended discs together give a brighter middle.
  Piece(lamp, "LightPoolCore", platform::render::Mesh::CreateCylinder(2.0f, 0.02f, 24), {0, 0.08f, 0.8f},
        Paint("LampPoolCore", {1, 0.85f, 0.55f, 0.3f}, false));
}

// The set point far behind the houses that shows at a canvas point.
Vector3 SkyAt(Vector2 canvasPoint) {
  // Undoes CanvasPoint: it divides by the scale that one multiplies by. The depth can be chosen
  // freely within the clip planes, as it does not move a point in an orthographic picture.
  const Vector3 local{canvasPoint.x / CinematicStage::kCanvasUnitsPerUnit, canvasPoint.y / CinematicStage::kCanvasUnitsPerUnit,
                      -(kDistance + 45)};
  return CameraPosition() + CameraTurn() * local;
}

void Sky(GameObject& set, bool night) {
  GameObject& sky = GameObject::Create("Sky", *set.transform());
  // A disc facing the camera, right of the houses where the sky shows down to the hills.
  auto disc = [&](const char* name, float radius, Vector2 at, Color color) {
    GameObject& d = Piece(sky, name, platform::render::Mesh::CreateCylinder(radius, 0.1f, 32), SkyAt(at), Paint(name, color, false));
    // A cylinder's axis stands upright, as in the lamp post, so the quarter turn about x brings
    // its flat end round to the camera.
    d.transform()->SetLocalRotation(CameraTurn() * platform::Quaternion::Euler(90, 0, 0));
  };
  if (!night) {
    disc("Sun", 1.7f, {720, 300}, {1, 0.95f, 0.7f, 1});
    return;
  }
  disc("Moon", 1.5f, {720, 300}, {0.93f, 0.93f, 0.84f, 1});
  // A few stars, placed by a fixed rule so that every night scene has the same sky.
  for (int i = 0; i < 16; ++i) {
    // Star 0 lands at {-1300, 200} and star 1 at {-1300 + 170 + 40, 200 + 45 * 5}, which is
    // {-1090, 425}. The remainders break up the even steps without random numbers.
    const float x = -1300.0f + 170.0f * static_cast<float>(i) + 40.0f * static_cast<float>((i * 7) % 3);
    const float y = 200.0f + 45.0f * static_cast<float>((i * 5) % 8);
    GameObject& star = Block(sky, "Star" + std::to_string(i + 1), {0.14f, 0.14f, 0.05f}, SkyAt({x, y}), {0.85f, 0.88f, 1, 1}, false);
    star.transform()->SetLocalRotation(CameraTurn());
  }
}

void Gallows(GameObject& set, const Palette& p) {
  GameObject& g = GameObject::Create("Gallows", *set.transform());
  g.transform()->SetLocalPosition(CinematicStage::GallowsAt());
  const Color wood = Shade(p.door, 1.2f);
  Block(g, "Platform", {9, 1.6f, 5}, {0, 0.8f, 0}, wood);
  Block(g, "Stairs", {2.4f, 0.8f, 2}, {-5.6f, 0.4f, 1}, wood);
  // The posts run from y 1.5 to 10.5, so they sink 0.1 into the platform's top at 1.6 and leave no
  // gap.
  Block(g, "PostLeft", {0.5f, 9, 0.5f}, {-3, 6, -1.5f}, wood);
  Block(g, "PostRight", {0.5f, 9, 0.5f}, {3, 6, -1.5f}, wood);
  Block(g, "Beam", {7, 0.6f, 0.6f}, {0, 10.3f, -1.5f}, wood);
  Block(g, "Rope", {0.12f, 2.2f, 0.12f}, {0, 9, -1.5f}, {0.7f, 0.62f, 0.45f, 1});
}

void Sunlight(GameObject& set, bool night) {
  GameObject& object = GameObject::Create(night ? "MoonLight" : "SunLight", *set.transform());
  object.transform()->SetLocalRotation(platform::Quaternion::Euler(night ? 35 : 50, night ? 140 : 160, 0));
  auto* light = object.AddComponent<platform::render::Light>();
  light->SetType(platform::render::LightType::Directional);
  light->SetColor(night ? Color{0.5f, 0.58f, 0.95f, 1} : Color{1, 0.96f, 0.86f, 1});
  light->SetIntensity(night ? 0.45f : 1.0f);
  // A directional light has no range to limit it, so the distance between sets does not hold it
  // back; the mask confines it to objects on the set layer.
  light->SetCullingMask(platform::render::LayerMask::Bit(CinematicStage::kSetLayer));
}

// Each set stands apart from the others and from the figures' portraits.
Vector3 NextSetPosition() {
  static int next = 0;
  // Slots form an 8 by 8 grid with steps of 200, wide enough for ground 90 across. Slot 9 is at
  // {-20200, -20200}, and the 65th set gets the first one's place again.
  const int slot = next++ % 64;
  return {-20000.0f - 200.0f * static_cast<float>(slot % 8), -20000.0f - 200.0f * static_cast<float>(slot / 8), 0};
}

}  // namespace

// Takes a point in set coordinates and gives canvas units from the picture's centre. Depth is
// dropped, so points behind one another along the view give the same result.
Vector2 CinematicStage::CanvasPoint(Vector3 setPoint) {
  const Vector3 local = CameraTurn().Inverse() * (setPoint - CameraPosition());
  return {local.x * kCanvasUnitsPerUnit, local.y * kCanvasUnitsPerUnit};
}

// Gives the centre of the figure's frame, which lies 150 - 14 = 136 above the feet: feet at canvas
// y -200 put the centre at -64.
Vector2 CinematicStage::StandingAt(Vector3 feet) {
  const Vector2 at = CanvasPoint(feet);
  return {at.x, at.y + kFrameHalfHeight - kFeetAboveFrameBottom};
}

Vector3 CinematicStage::DoorOf(int index) {
  // An index outside the row is clamped to its ends, so -1 means the first house and 5 the third.
  // The point returned is 1.6 before the front wall, just clear of the step.
  const size_t i = static_cast<size_t>(std::clamp(index, 0, static_cast<int>(kHouseX.size()) - 1));
  return {kHouseX[i], 0, kHouseFront + 1.6f};
}

Vector3 CinematicStage::LampAt() { return {-3.5f, 0, -2.5f}; }
Vector3 CinematicStage::GallowsAt() { return {0, 0, -4}; }

// Returns the stage, which lives on the new picture object under the canvas, or null if the
// transform has no Canvas. The check comes before anything is created, so a refusal leaves nothing
// behind.
CinematicStage* CinematicStage::Build(platform::Transform& canvas, const StagePlan& plan) {
  if (!canvas.gameObject()->GetComponent<platform::Canvas>()) {
    platform::PlatformLog(platform::LogLevel::Warning, "CinematicStage: " + canvas.gameObject()->name() + " is no canvas; no set is built");
    return nullptr;
  }
  const bool night = plan.light == StageLight::Night;
  const Palette& p = night ? kNight : kDay;

  GameObject& picture = GameObject::Create("Set", canvas);
  auto* rect = picture.AddComponent<platform::RectTransform>();
  rect->SetSizeDelta(kPictureSize);
  auto* stage = picture.AddComponent<CinematicStage>();
  stage->light_ = plan.light;
  stage->sky_ = p.sky;

  // Created without a parent, so the canvas's scale and layout do not touch it. The stage's
  // reference is what leads OnDestroy to it.
  GameObject& set = GameObject::Create("CinematicSet");
  set.transform()->SetPosition(NextSetPosition());
  stage->set_ = &set;
  // From behind the houses to under the camera, so that it fills the canvas's foot.
  Block(set, "Ground", {90, 1, 76}, {0, -0.5f, -1}, p.ground);
  Block(set, "Path", {90, 0.06f, 3.4f}, {0, 0.03f, 1}, p.path);
  // Keeps the index within kHouseX and kWalls, which must have the same length: a count of 7
  // builds three houses and -1 none.
  const int houses = std::clamp(plan.houseCount, 0, static_cast<int>(kHouseX.size()));
  for (int i = 0; i < houses; ++i) {
    House(set, i, kWalls[static_cast<size_t>(i)], p);
    // The walk from the path to the door.
    const float x = kHouseX[static_cast<size_t>(i)];
    // The strip runs from z -6.1, just under the house front, to -0.7, where the path's back edge
    // lies.
    Block(set, "Walk" + std::to_string(i + 1), {2.4f, 0.06f, 5.4f}, {x, 0.035f, -3.4f}, p.path);
  }
  if (plan.lamp) Lamp(set, night, stage->lamp_);
  if (plan.gallows) Gallows(set, p);
  Sky(set, night);
  Sunlight(set, night);

  GameObject& cameraObject = GameObject::Create("SetCamera", *set.transform());
  cameraObject.transform()->SetLocalRotation(CameraTurn());
  cameraObject.transform()->SetLocalPosition(CameraPosition());
  auto* camera = cameraObject.AddComponent<platform::Camera>();
  camera->SetOrthographic(true);
  camera->SetOrthographicSize(kOrthographicSize);
  camera->SetNearClipPlane(1);
  camera->SetFarClipPlane(200);
  camera->SetClearFlags(platform::CameraClearFlags::SolidColor);
  // This clear colour is the sky itself; Sky only adds the sun or the moon and stars on top.
  camera->SetBackgroundColor(p.sky);
  camera->SetCullingMask(platform::render::LayerMask::Bit(kSetLayer));
  // Half the canvas's resolution: the set is a backdrop, its edges soft enough.
  auto texture = std::make_shared<platform::UiTexture>(
      platform::UiTexture::RenderTarget(static_cast<int32_t>(kPictureSize.x / 2), static_cast<int32_t>(kPictureSize.y / 2)));
  camera->SetTargetTexture(texture);
  stage->camera_ = camera;
  // Must follow the creation of the set's pieces: the camera and lights work on this layer alone,
  // so a piece added later stays out of the picture until it gets the layer too.
  ExtensionMethods::SetLayerRecursive(set, kSetLayer);

  auto* image = picture.AddComponent<platform::RawImage>();
  image->SetTexture(std::move(texture));
  image->SetRaycastTarget(false);
  return stage;
}

void CinematicStage::OnDestroy() {
  // Takes the set's camera, lights and pieces along as its children. The reference may already be
  // empty if the set went first.
  if (GameObject* set = set_.Get()) platform::Object::Destroy(set);
}

// Works out positions from the given time rather than adding up steps, so the frame rate does not
// change where a figure ends.
void StageDirections::Place(float at) {
  // Old flags are kept and new ones start as false. Flags match walks by index, so walks may be
  // appended during play but not reordered.
  walking_.resize(walks.size(), false);
  for (size_t i = 0; i < walks.size(); ++i) {
    const Walk& walk = walks[i];
    AnimationWrapper* figure = walk.figure.Get();
    if (!figure) continue;
    auto* rect = dynamic_cast<platform::RectTransform*>(figure->transform());
    const float span = walk.end - walk.start;
    // A walk from time 2 to 6 is a quarter done at 3. One with no length would divide by zero, so
    // it jumps from start to finish at its end time.
    const float t = span > 0 ? std::clamp((at - walk.start) / span, 0.0f, 1.0f) : (at >= walk.end ? 1.0f : 0.0f);
    if (rect) rect->SetAnchoredPosition(walk.from + (walk.to - walk.from) * t);
    const bool walking = at >= walk.start && at < walk.end;
    // The animation is told only when the state changes, not on every frame. The end time counts
    // as standing, so a walk without length never starts the run.
    if (walking == walking_[i]) continue;
    walking_[i] = walking;
    if (walking)
      figure->BoolOn("isRunning");
    else
      figure->BoolOff("isRunning");
  }
}

void StageDirections::Update() {
  elapsed_ += static_cast<float>(platform::Time::deltaTime());
  Place(elapsed_);
  fired_.resize(cues.size(), false);
  for (size_t i = 0; i < cues.size(); ++i) {
    // A cue fires in the first frame at or after its time, and once only. After a long frame
    // several may fire together, in list order rather than by time.
    if (fired_[i] || elapsed_ < cues[i].at) continue;
    // Marked before the figure is looked up, so a cue whose figure is gone at that moment is used
    // up and not tried later.
    fired_[i] = true;
    if (AnimationWrapper* figure = cues[i].figure.Get()) figure->Trigger(cues[i].trigger);
  }
  // Repeated on every Update, since the model, portrait or copy may be missing; a copy that
  // appears later gets its heading in the next pass.
  for (const Facing& facing : facings) {
    AnimationWrapper* figure = facing.figure.Get();
    platform::GameObject* model = figure ? figure->model() : nullptr;
    auto* portrait = model ? model->GetComponentInChildren<FigurePortrait>() : nullptr;
    if (FigureRig* copy = portrait ? portrait->copy() : nullptr) copy->SetHeading(facing.heading);
  }
}
