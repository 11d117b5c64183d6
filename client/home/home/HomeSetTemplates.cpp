// The home scene's set, built in the map scene that joins the home scene: a lawn before a hedge
// under the sky and, on the look stage, the house with its lawns and pathway, the player's
// character beside its door with the pet at its feet, the map's execution apparatus at the
// set's right, and the stage's camera looking at them from the front and a little above. It
// stands in the upper half of the screen, between the account line and the Play button, so the
// home panels (which open below it) leave the character in sight. HomeScenePersonalizations
// dresses the stage in the account's selections.

#include <memory>

#include "client/home/HomeInstall.h"
#include "client/home/home/HomeSceneController.h"
#include "client/shell/navigation/SceneTemplates.h"
#include "client/ui/seams/LookStageSeam.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/WorldRenderers.h"

namespace {

using platform::GameObject;
using platform::Vector3;

// Where things stand on the set (x across, z towards the camera; the ground is y = 0).
constexpr Vector3 kHouseAt{8, 0, -4};
constexpr Vector3 kCharacterAt{-6.5f, 0, 2};
constexpr Vector3 kPetAt{-13, 0, 3};
// The apparatus stands smaller at the right, below the top row's buttons; the house, seen
// from further off than in the town, stands larger beside the character.
constexpr Vector3 kApparatusAt{48, 0, -10};
constexpr float kApparatusScale = 0.6f, kHouseScale = 2;
// The camera aims a little below the lawn's front so the figures stand in the screen's upper
// half; it looks down at 18 degrees from far enough that the lawn fills the screen below them.
constexpr LookStageView kView{{-1.5f, -3, 0}, 18, 0, 150, 32};
constexpr platform::Color kSky{0.55f, 0.74f, 0.9f, 1};

// A block of plain colour: the set's ground and hedge, drawn unlit.
void Block(GameObject& parent, const char* name, Vector3 size, Vector3 at, platform::Color color) {
  auto& block = GameObject::Create(name, *parent.transform());
  block.transform()->SetLocalPosition(at);
  auto* mesh = block.AddComponent<platform::render::MeshRenderer>();
  mesh->SetMesh(platform::render::Mesh::CreateBox(size));
  auto material = std::make_shared<platform::render::Material>(std::string("HomeSet") + name, platform::render::MaterialKind::Unlit);
  material->SetColor("_Color", color);
  mesh->SetSharedMaterial(material);
}

void BuildHomeSet(platform::Scene&) {
  GameObject& set = GameObject::Create("HomeSet");
  Block(set, "Lawn", {400, 0.2f, 300}, {0, -0.1f, 136}, {0.4f, 0.62f, 0.32f, 1});
  Block(set, "Hedge", {400, 6, 3}, {0, 3, -14}, {0.24f, 0.42f, 0.22f, 1});

  LookStagePlan plan;
  plan.character = kCharacterAt;
  plan.pet = kPetAt;
  plan.house = kHouseAt;
  plan.gallows = kApparatusAt;
  plan.mapDefaultApparatus = true;
  plan.houseScale = kHouseScale;
  plan.gallowsScale = kApparatusScale;
  plan.views = {kView};
  plan.background = kSky;
  auto* personalizations = set.AddComponent<HomeScenePersonalizations>();
  personalizations->stage = ILookStageSeam::Current().Build(set, plan);
}

}  // namespace

void RegisterHomeSetContent() { AddSceneContent(kHomeMapSceneContent, SceneContentOrder::Screens, "HomeSet", BuildHomeSet); }
