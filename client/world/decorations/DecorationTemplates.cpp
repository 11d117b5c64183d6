// Our decorations, drawn from plain tinted quads like the rest of the placeholder town: the
// pathways, a flower bed, a rug, a wall clock, a bed (a decoration players can use), and the
// three execution apparatus of the maps.

#include <memory>
#include <string>
#include <vector>

#include "client/ui/AnimatorControllerBuilder.h"
#include "client/world/art/PlainArt.h"
#include "client/world/cast/FigureSize.h"
#include "client/world/decorations/DeathAnimation.h"
#include "client/world/decorations/DecorationSpots.h"
#include "client/world/houses/Interiors.h"
#include "client/world/map/TownMeshes.h"
#include "client/world/props/InteractableDecoration.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"
#include "platform/render/WorldRenderers.h"
#include "platform/ui/AnimationClip.h"
#include "platform/ui/Animator.h"

namespace {

using platform::Color;
using platform::Vector3;

// The platform's height: where the condemned stands (the attachment point).
constexpr float kStandHeight = 3 * FigureSize::kApparatusScale;
// The weight's bottom at rest, over a figure's head, and on the plate.
constexpr float kWeightTop = 8.2f, kWeightBottom = kStandHeight;

// An empty point under `root`: where a character, a pet or a prop is put.
platform::Transform* Point(platform::GameObject& root, const char* name, Vector3 at) {
  auto& point = platform::GameObject::Create(name, *root.transform());
  point.transform()->SetLocalPosition(at);
  return point.transform();
}

void BuildDefaultPathway(platform::GameObject& root) {
  PlainQuad(*root.transform(), "Dirt", {500, 1200}, {0, 0.05f, 0}, {0.55f, 0.45f, 0.32f, 1}, true);
}

void BuildPathway1(platform::GameObject& root) {
  for (int i = 0; i < 4; ++i)
    PlainQuad(*root.transform(), "Stone" + std::to_string(i), {420, 240}, {0, 0.05f, -4.5f + 3.0f * i}, {0.7f, 0.7f, 0.68f, 1}, true);
}

void BuildFlowerBed1(platform::GameObject& root) {
  // Small enough to stand beside the pathway in front of a house without reaching the next; a
  // low bed of soil with its flowers, seen whole from every side of the square.
  TownMeshBuilder bed;
  bed.Box({2.6f, 0.35f, 1.1f}, {0, 0.17f, 0});
  bed.NextGroup();
  for (int i = 0; i < 5; ++i) bed.Cylinder(0.05f, 0.6f, {-1.0f + 0.5f * static_cast<float>(i), 0.3f, (i % 2) * 0.3f - 0.15f}, 4);
  const Color petals[] = {{0.9f, 0.3f, 0.4f, 1}, {0.95f, 0.85f, 0.3f, 1}, {0.7f, 0.4f, 0.9f, 1}};
  std::vector<std::shared_ptr<platform::render::Material>> materials = {TownMaterial("Soil", {0.4f, 0.28f, 0.18f, 1}),
                                                                        TownMaterial("Stems", {0.3f, 0.55f, 0.25f, 1})};
  for (int colour = 0; colour < 3; ++colour) {
    bed.NextGroup();
    for (int i = colour; i < 5; i += 3)
      bed.Box({0.38f, 0.3f, 0.38f}, {-1.0f + 0.5f * static_cast<float>(i), 1.0f, (i % 2) * 0.3f - 0.15f}, 45);
    materials.push_back(TownMaterial("Petals" + std::to_string(colour), petals[colour]));
  }
  TownMeshPart(*root.transform(), "Bed", bed.Build("FlowerBed"), std::move(materials));
}

void BuildRug1(platform::GameObject& root) {
  PlainQuad(*root.transform(), "Rug", {2400, 1400}, {}, {0.62f, 0.2f, 0.22f, 1}, true);
  PlainQuad(*root.transform(), "Border", {2000, 1000}, {0, 0.02f, 0}, {0.85f, 0.7f, 0.35f, 1}, true, 1);
}

void BuildClock1(platform::GameObject& root) {
  PlainQuad(*root.transform(), "Case", {500, 700}, {0, -3.5f, 0}, {0.45f, 0.3f, 0.18f, 1});
  PlainQuad(*root.transform(), "Face", {360, 360}, {0, -1.2f, 0.1f}, {0.95f, 0.93f, 0.85f, 1}, false, 1);
}

// A bed players can lie in: its usable part follows the owner's interactable, the bed prop on
// it is used as any other (walk up, press the key, lie in it), and a lamp lights only the
// interior it stands in.
void BuildBed1(platform::GameObject& root) {
  PlainQuad(*root.transform(), "Frame", {1400, 600}, {}, {0.5f, 0.33f, 0.2f, 1});
  PlainQuad(*root.transform(), "Blanket", {1200, 350}, {0, 1.5f, 0.1f}, {0.3f, 0.45f, 0.75f, 1}, false, 1);
  auto* usable = root.AddComponent<GameInteractable>();
  auto* trigger = root.AddComponent<platform::BoxCollider>();
  trigger->isTrigger = true;
  trigger->size = {18, 10, 12};
  auto* bed = root.AddComponent<InteractableDecorationBed>();
  bed->animator = AnimatorControllerBuilder("Bed").Int("State").State("Idle").AddTo(root);
  bed->characterTeleportLocation = Point(root, "InBed", {0, 1.5f, 0.2f});
  bed->characterTeleportReturnLocation = Point(root, "BesideBed", {0, 0, 6});
  bed->petTeleportLocation = Point(root, "PetBeside", {9, 0, 3});
  auto& lamp = platform::GameObject::Create("Lamp", *root.transform());
  lamp.transform()->SetLocalPosition({0, 12, 4});
  auto* light = lamp.AddComponent<platform::render::Light>();
  light->SetType(platform::render::LightType::Point);
  light->SetRange(25);
  auto* layered = lamp.AddComponent<InteractableLayeredLight>();
  layered->_light = light;
  usable->_layeredLights.emplace_back(layered);
}

// The apparatus' animator: "Idle" until a defendant is put on it ("OnTrial"), then the
// execution ("Hanging") when both are set; back to "Idle" as the trial lets go. The clips are
// ours: the trapdoor falls open and the rope swings, or the weight drops on to the plate.
std::shared_ptr<const platform::AnimatorController> ApparatusController(bool smooshed) {
  using platform::AnimationCurve;
  using platform::ClipTrack;
  using platform::ClipTrackKind;
  const auto still = [](const char* name, const char* path, ClipTrackKind kind, platform::Vector3 v) {
    auto clip = std::make_shared<platform::AnimationClip>();
    clip->name = name;
    clip->length = 0.1f;
    clip->tracks.push_back(ClipTrack::Vector(kind, path, AnimationCurve::Constant(0, 0.1f, v.x), AnimationCurve::Constant(0, 0.1f, v.y),
                                             AnimationCurve::Constant(0, 0.1f, v.z)));
    return clip;
  };
  std::shared_ptr<platform::AnimationClip> rest, hanging;
  if (smooshed) {
    rest = still("WeightRaised", "Weight", ClipTrackKind::Position, {0, kWeightTop, 0});
    hanging = std::make_shared<platform::AnimationClip>();
    hanging->name = "WeightDrops";
    hanging->length = 1.2f;
    // Down in a third of a second, a small bounce, and it stays down.
    hanging->tracks.push_back(ClipTrack::Vector(
        ClipTrackKind::Position, "Weight", AnimationCurve::Constant(0, 1.2f, 0),
        AnimationCurve::Polyline({{0, kWeightTop}, {0.1f, kWeightTop - 0.6f}, {0.32f, kWeightBottom}, {0.45f, kWeightBottom + 0.5f},
                                  {0.6f, kWeightBottom}, {1.2f, kWeightBottom}}),
        AnimationCurve::Constant(0, 1.2f, 0)));
  } else {
    rest = still("TrapdoorShut", "Trapdoor", ClipTrackKind::Rotation, {0, 0, 0});
    rest->tracks.push_back(ClipTrack::Vector(ClipTrackKind::Rotation, "Rope", AnimationCurve::Constant(0, 0.1f, 0),
                                             AnimationCurve::Constant(0, 0.1f, 0), AnimationCurve::Constant(0, 0.1f, 0)));
    hanging = std::make_shared<platform::AnimationClip>();
    hanging->name = "TrapdoorDrops";
    hanging->length = 2.4f;
    hanging->tracks.push_back(ClipTrack::Vector(ClipTrackKind::Rotation, "Trapdoor",
                                                AnimationCurve::Polyline({{0, 0}, {0.25f, 100}, {0.4f, 84}, {0.55f, 92}, {2.4f, 90}}),
                                                AnimationCurve::Constant(0, 2.4f, 0), AnimationCurve::Constant(0, 2.4f, 0)));
    // The rope jerks and swings out.
    hanging->tracks.push_back(ClipTrack::Vector(
        ClipTrackKind::Rotation, "Rope", AnimationCurve::Polyline({{0, 0}, {0.3f, 0}, {0.6f, 9}, {1.0f, -7}, {1.4f, 5}, {1.8f, -3}, {2.4f, 0}}),
        AnimationCurve::Constant(0, 2.4f, 0),
        AnimationCurve::Polyline({{0, 0}, {0.3f, 0}, {0.7f, -6}, {1.1f, 5}, {1.6f, -3}, {2.4f, 0}})));
  }
  auto controller = std::make_shared<platform::AnimatorController>();
  controller->name = smooshed ? "WeightApparatus" : "Gallows";
  controller->parameters = {{"OnTrial", platform::AnimatorControllerParameterType::Bool, 0},
                            {"Hanging", platform::AnimatorControllerParameterType::Bool, 0}};
  controller->states = {{"Idle", rest}, {"OnTrial", rest}, {"Hanging", hanging}};
  using Mode = platform::AnimatorConditionMode;
  controller->transitions = {{0, 1, {{Mode::If, "OnTrial", 0}}},
                             {1, 2, {{Mode::If, "Hanging", 0}}},
                             {2, 0, {{Mode::IfNot, "OnTrial", 0}}},
                             {1, 0, {{Mode::IfNot, "OnTrial", 0}}}};
  return controller;
}

// The parts every apparatus shares: the animator on a frame of its own (a restart switches
// that object off and on) and the attachment points, in the measures of a standing figure.
DeathAnimation& BuildApparatus(platform::GameObject& root, DeathAnimation::DeathAnimationType type) {
  auto* apparatus = root.AddComponent<DeathAnimation>();
  apparatus->deathAnimationType = type;
  constexpr float scale = FigureSize::kApparatusScale;
  auto& frame = platform::GameObject::Create("Frame", *root.transform());
  auto* animator = frame.AddComponent<platform::Animator>();
  static const auto gallows = ApparatusController(false), weight = ApparatusController(true);
  animator->SetRuntimeAnimatorController(type == DeathAnimation::DeathAnimationType::SMOOSHED ? weight : gallows);
  apparatus->animator = animator;
  apparatus->characterAttachment = Point(root, "CharacterAttachment", Vector3{0, 3, 0.5f} * scale);
  apparatus->propAttachment = Point(root, "PropAttachment", Vector3{7, 0, 0.5f} * scale);
  apparatus->petSpot = Point(root, "PetSpot", Vector3{-11, 0, 4} * scale);
  apparatus->prosAndExeSpot = Point(root, "ProsAndExeSpot", Vector3{13, 0, 3} * scale);
  return *apparatus;
}

// A gallows: a platform as high as the defendant stands, with a trapdoor under the defendant,
// steps down on the executioner's side, two posts, a beam with its arm over the trapdoor and
// the rope.
void BuildGallows(platform::GameObject& root, DeathAnimation::DeathAnimationCamera camera, Color wood, Color dark) {
  DeathAnimation& apparatus = BuildApparatus(root, DeathAnimation::DeathAnimationType::HANGING);
  apparatus.deathAnimationCamera = camera;
  platform::Transform& frame = *apparatus.animator.Get()->transform();
  constexpr float top = kStandHeight, door = 1.9f;
  TownMeshBuilder deck;
  // Round the trapdoor's hole: behind, before and to both sides.
  deck.Box({6.4f, top, 1.6f}, {0, top / 2, -1.75f}).Box({6.4f, top, 1.2f}, {0, top / 2, 1.55f});
  deck.Box({2.25f, top, door}, {-2.08f, top / 2, 0}).Box({2.25f, top, door}, {2.08f, top / 2, 0});
  for (int i = 0; i < 3; ++i) {
    const float h = top * static_cast<float>(3 - i) / 4;
    deck.Box({0.8f, h, 2.6f}, {3.6f + 0.8f * static_cast<float>(i), h / 2, 0.4f});
  }
  deck.NextGroup();
  deck.Box({0.45f, 6.8f, 0.45f}, {-2.0f, top + 3.4f, -1.6f}).Box({0.45f, 6.8f, 0.45f}, {2.0f, top + 3.4f, -1.6f});
  deck.Box({4.9f, 0.45f, 0.5f}, {0, top + 6.6f, -1.6f}).Box({0.45f, 0.45f, 2.2f}, {0, top + 6.6f, -0.6f});
  deck.Box({0.3f, 2.2f, 0.3f}, {-1.2f, top + 5.6f, -1.6f}, 0);
  const auto timber = TownMaterial("GallowsWood", wood);
  TownMeshPart(frame, "Gallows", deck.Build("Gallows"), {timber, timber});
  // The trapdoor swings down on its back edge.
  auto& trapdoor = platform::GameObject::Create("Trapdoor", frame);
  trapdoor.transform()->SetLocalPosition({0, top, -door / 2});
  TownMeshBuilder leaf;
  leaf.Box({door, 0.2f, door}, {0, -0.1f, door / 2});
  TownMeshPart(*trapdoor.transform(), "Leaf", leaf.Build("Trapdoor"), {TownMaterial("Trapdoor", dark)});
  // The rope hangs from the arm's end over the trapdoor, its noose at a figure's neck.
  auto& rope = platform::GameObject::Create("Rope", frame);
  rope.transform()->SetLocalPosition({0, top + 6.4f, 0.3f});
  TownMeshBuilder cord;
  cord.Box({0.09f, 1.3f, 0.09f}, {0, -0.65f, 0}).Box({0.5f, 0.5f, 0.09f}, {0, -1.5f, 0});
  TownMeshPart(*rope.transform(), "Cord", cord.Build("Rope"), {TownMaterial("Rope", {0.8f, 0.72f, 0.5f, 1})});
}

void BuildGallows1(platform::GameObject& root) {
  BuildGallows(root, DeathAnimation::DeathAnimationCamera::DEFAULT, {0.55f, 0.4f, 0.25f, 1}, {0.38f, 0.26f, 0.16f, 1});
}

// The iron gallows, seen from further back.
void BuildGallows3(platform::GameObject& root) {
  BuildGallows(root, DeathAnimation::DeathAnimationCamera::FURTHER_BACK, {0.62f, 0.62f, 0.64f, 1}, {0.28f, 0.29f, 0.32f, 1});
}

// A weight over a plate: it drops on the condemned with a thud.
void BuildGallows2(platform::GameObject& root) {
  DeathAnimation& apparatus = BuildApparatus(root, DeathAnimation::DeathAnimationType::SMOOSHED);
  apparatus.maleSoundEffect = "Audio/Sfx/HangingMale.wav";
  apparatus.femaleSoundEffect = "Audio/Sfx/HangingFemale.wav";
  platform::Transform& frame = *apparatus.animator.Get()->transform();
  TownMeshBuilder stand;
  stand.Box({5, kStandHeight, 4}, {0, kStandHeight / 2, 0});
  stand.NextGroup();
  stand.Box({0.6f, 10.5f, 0.6f}, {-2.6f, 5.25f, 0}).Box({0.6f, 10.5f, 0.6f}, {2.6f, 5.25f, 0}).Box({5.8f, 0.6f, 0.8f}, {0, 10.5f, 0});
  TownMeshPart(frame, "Stand", stand.Build("WeightStand"),
               {TownMaterial("Plate", {0.45f, 0.45f, 0.48f, 1}), TownMaterial("WeightPosts", {0.36f, 0.31f, 0.28f, 1})});
  auto& weight = platform::GameObject::Create("Weight", frame);
  weight.transform()->SetLocalPosition({0, kWeightTop, 0});
  TownMeshBuilder block;
  block.Box({4.2f, 1.8f, 3}, {0, 0.9f, 0}).Box({0.3f, 1.4f, 0.3f}, {0, 2.5f, 0});
  TownMeshPart(*weight.transform(), "Block", block.Build("Weight"), {TownMaterial("Weight", {0.22f, 0.22f, 0.25f, 1})});
}

}  // namespace

void RegisterDecorationTemplates() {
  platform::Templates::Register(kDefaultPathwayTemplate, BuildDefaultPathway);
  platform::Templates::Register("Decorations/Objects/Pathway1", BuildPathway1);
  platform::Templates::Register("Decorations/Objects/FlowerBed1", BuildFlowerBed1);
  platform::Templates::Register("Decorations/Objects/Rug1", BuildRug1);
  platform::Templates::Register("Decorations/Objects/Clock1", BuildClock1);
  platform::Templates::Register("Decorations/Objects/Bed1", BuildBed1);
  platform::Templates::Register("Decorations/Props/Gallows1", BuildGallows1);
  platform::Templates::Register("Decorations/Props/Gallows2", BuildGallows2);
  platform::Templates::Register("Decorations/Props/Gallows3", BuildGallows3);
}
