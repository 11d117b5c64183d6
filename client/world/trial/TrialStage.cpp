/*
 * Builds the stage node of a map's trial scene, and plain box-built gallows for catalog keys that
 * have no other template. BuildTrialStage makes only the node, its spot and its controller; no
 * gallows appear there. Registration merely stores BuildGallows under each key, to run on the root
 * object of an apparatus. BuildGallows then hangs beams and empty marker spots under that root and
 * hands the spots to a DeathAnimation component.
 */
#include "client/world/trial/TrialStage.h"

#include <memory>
#include <string>

#include "client/game/GameServices.h"
#include "client/game/MapService.h"
#include "client/ui/AnimatorControllerBuilder.h"
#include "client/world/cast/FigureSize.h"
#include "client/world/decorations/DeathAnimation.h"
#include "client/world/layers/Layers.h"
#include "client/world/trial/TrialController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"
#include "platform/render/WorldRenderers.h"

namespace {

constexpr const char* kGallowsKeys[] = {"Decorations/Props/Gallows1", "Decorations/Props/Gallows2", "Decorations/Props/Gallows3"};

// The frame's measures below are those of the figure it was drawn around; they are drawn at the
// figure's scale.
constexpr float kScale = FigureSize::kApparatusScale;

// Position and size are both multiplied by kScale, so the frame keeps its proportions when the
// figure scale changes. Callers pass unscaled measures.
void Beam(platform::Transform& parent, const std::string& name, platform::Vector3 at, platform::Vector3 size,
          platform::Color color) {
  platform::GameObject& beam = platform::GameObject::Create(name, parent);
  beam.SetLayer(Layers::OutsideLayer);
  beam.transform()->SetLocalPosition(at * kScale);
  auto* mesh = beam.AddComponent<platform::render::MeshRenderer>();
  mesh->SetMesh(platform::render::Mesh::CreateBox(size * kScale));
  auto material = std::make_shared<platform::render::Material>("Gallows", platform::render::MaterialKind::Unlit);
  material->SetColor("_Color", color);
  mesh->SetSharedMaterial(material);
}

// An empty marker: it has no mesh, so unlike a beam it is given no layer or material.
platform::Transform& Spot(platform::Transform& parent, const std::string& name, platform::Vector3 at) {
  platform::GameObject& spot = platform::GameObject::Create(name, parent);
  spot.transform()->SetLocalPosition(at * kScale);
  return *spot.transform();
}

// A wooden frame behind the spot where the condemned stands: two posts, a crossbeam and a
// platform; the prosecutor's spot to its left, the prop's hook on the beam.
void BuildGallows(platform::GameObject& root) {
  platform::Transform& t = *root.transform();
  constexpr platform::Color wood{0.42f, 0.27f, 0.14f, 1};
  // With boxes centred on their position, the platform spans y 0 to 1 before scaling, so spots at
  // y 1 are level with its top.
  Beam(t, "Platform", {0, 0.5f, -2}, {26, 1, 8}, wood);
  Beam(t, "LeftPost", {-9, 11, -5}, {1.5f, 22, 1.5f}, wood);
  Beam(t, "RightPost", {9, 11, -5}, {1.5f, 22, 1.5f}, wood);
  Beam(t, "Crossbeam", {0, 21.5f, -5}, {20, 1.5f, 1.5f}, wood);
  auto* apparatus = root.AddComponent<DeathAnimation>();
  apparatus->characterAttachment = &Spot(t, "CharacterAttachment", {0, 1, 0});
  apparatus->petSpot = &Spot(t, "PetSpot", {8, 1, 3});
  apparatus->animator = AnimatorControllerBuilder("Gallows").Bool("OnTrial").Bool("Hanging").State("Idle").AddTo(root);
  apparatus->prosAndExeSpot = &Spot(t, "ProsAndExeSpot", {-14, 1, 0});
  apparatus->propAttachment = &Spot(t, "PropAttachment", {0, 20, -4});
}

}  // namespace

void RegisterTrialStageTemplates() {
  // A key that already has a template keeps it, so other art must be registered before this runs;
  // a second call changes nothing.
  for (const char* key : kGallowsKeys)
    if (!platform::Templates::IsRegistered(key)) platform::Templates::Register(key, BuildGallows);
}

void BuildTrialStage(platform::Transform& town) {
  platform::GameObject& stage = platform::GameObject::Create("TrialStage", town);
  platform::GameObject& spot = platform::GameObject::Create("DeathAnimationSpot", *stage.transform());
  // The map's features are read once, here, so the map must be chosen before the stage is built.
  spot.transform()->SetPosition(GameServices::Instance().Map().features().trialFeatures.defendantTransform);
  stage.AddComponent<TrialController>()->deathAnimationSpot = spot.transform();
}
