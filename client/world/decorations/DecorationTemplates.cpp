// Our decorations, drawn from plain tinted quads like the rest of the placeholder town: the
// pathways, a flower bed, a rug, a wall clock, a bed (a decoration players can use), and the
// three execution apparatus of the maps.

#include <string>

#include "client/ui/AnimatorControllerBuilder.h"
#include "client/world/art/PlainArt.h"
#include "client/world/cast/FigureSize.h"
#include "client/world/decorations/DeathAnimation.h"
#include "client/world/decorations/DecorationSpots.h"
#include "client/world/houses/Interiors.h"
#include "client/world/props/InteractableDecoration.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"
#include "platform/render/WorldRenderers.h"
#include "platform/ui/Animator.h"

namespace {

using platform::Color;
using platform::Vector3;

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
  // Small enough to stand beside the pathway in front of a house without reaching the next.
  PlainQuad(*root.transform(), "Bed", {260, 80}, {0, 0, 0}, {0.4f, 0.28f, 0.18f, 1});
  const Color petals[] = {{0.9f, 0.3f, 0.4f, 1}, {0.95f, 0.85f, 0.3f, 1}, {0.7f, 0.4f, 0.9f, 1}};
  for (int i = 0; i < 3; ++i) PlainQuad(*root.transform(), "Flower" + std::to_string(i), {60, 60}, {-0.8f + 0.8f * i, 0.8f, 0.05f}, petals[i], false, 1);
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

// The parts every apparatus shares: the animator on a frame of its own (a restart switches
// that object off and on) and the attachment points.
DeathAnimation& BuildApparatus(platform::GameObject& root, DeathAnimation::DeathAnimationType type) {
  auto* apparatus = root.AddComponent<DeathAnimation>();
  apparatus->deathAnimationType = type;
  // The frames below are drawn in the measures of the figure they were made around, and stand
  // at the figure's scale with their points.
  constexpr float scale = FigureSize::kApparatusScale;
  auto& frame = platform::GameObject::Create("Frame", *root.transform());
  frame.transform()->SetLocalScale(Vector3::One() * scale);
  apparatus->animator = AnimatorControllerBuilder("DeathAnimation").Bool("OnTrial").Bool("Hanging").State("Idle").AddTo(frame);
  apparatus->characterAttachment = Point(root, "CharacterAttachment", Vector3{0, 3, 0.5f} * scale);
  apparatus->propAttachment = Point(root, "PropAttachment", Vector3{7, 0, 0.5f} * scale);
  apparatus->petSpot = Point(root, "PetSpot", Vector3{-11, 0, 4} * scale);
  apparatus->prosAndExeSpot = Point(root, "ProsAndExeSpot", Vector3{13, 0, 3} * scale);
  return *apparatus;
}

void BuildGallows(platform::GameObject& root, DeathAnimation::DeathAnimationCamera camera, Color wood) {
  DeathAnimation& apparatus = BuildApparatus(root, DeathAnimation::DeathAnimationType::HANGING);
  apparatus.deathAnimationCamera = camera;
  platform::Transform& frame = *apparatus.animator.Get()->transform();
  PlainQuad(frame, "Platform", {2400, 300}, {0, 0, 0}, wood);
  PlainQuad(frame, "PostLeft", {120, 2000}, {-6, 3, -0.2f}, wood);
  PlainQuad(frame, "PostRight", {120, 2000}, {6, 3, -0.2f}, wood);
  PlainQuad(frame, "Beam", {1400, 120}, {0, 22, -0.2f}, wood);
  PlainQuad(frame, "Rope", {30, 500}, {0, 17, -0.1f}, {0.85f, 0.8f, 0.6f, 1});
}

void BuildGallows1(platform::GameObject& root) {
  BuildGallows(root, DeathAnimation::DeathAnimationCamera::DEFAULT, {0.45f, 0.32f, 0.2f, 1});
}

void BuildGallows3(platform::GameObject& root) {
  BuildGallows(root, DeathAnimation::DeathAnimationCamera::FURTHER_BACK, {0.75f, 0.78f, 0.82f, 1});
}

// A weight over a plate: it drops on the condemned with a thud.
void BuildGallows2(platform::GameObject& root) {
  DeathAnimation& apparatus = BuildApparatus(root, DeathAnimation::DeathAnimationType::SMOOSHED);
  apparatus.maleSoundEffect = "Audio/Sfx/HangingMale.wav";
  apparatus.femaleSoundEffect = "Audio/Sfx/HangingFemale.wav";
  platform::Transform& frame = *apparatus.animator.Get()->transform();
  PlainQuad(frame, "Plate", {2200, 200}, {0, 0, 0}, {0.4f, 0.4f, 0.42f, 1});
  PlainQuad(frame, "PostLeft", {150, 2400}, {-8, 0, -0.2f}, {0.35f, 0.3f, 0.28f, 1});
  PlainQuad(frame, "PostRight", {150, 2400}, {8, 0, -0.2f}, {0.35f, 0.3f, 0.28f, 1});
  PlainQuad(frame, "Weight", {1400, 600}, {0, 17, -0.1f}, {0.22f, 0.22f, 0.25f, 1});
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
