// The home scene's set, built in the map scene that joins the home scene: a lawn before a hedge
// under the sky, the house slot, the player's character beside its door with the pet at its
// feet, and a camera of the set's own that looks at them from the front and a little above. It
// stands in the upper half of the screen, between the account line and the Play button, so the
// home panels (which open below it) leave the character in sight. The character and the pet
// start as animated placeholders; HomeScenePersonalizations swaps them for the account's
// selections and puts the chosen house on the slot.

#include <memory>

#include "client/cinematics/AnimationWrapper.h"
#include "client/home/HomeInstall.h"
#include "client/home/home/HomeSceneController.h"
#include "client/shell/navigation/SceneTemplates.h"
#include "client/ui/AnimatorControllerBuilder.h"
#include "client/world/houses/Houses.h"
#include "client/world/layers/Layers.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/WorldRenderers.h"
#include "platform/ui/Camera.h"

namespace {

using platform::GameObject;
using platform::Vector3;

// Where things stand on the set (x across, z towards the camera; the ground is y = 0).
constexpr Vector3 kHouseAt{3, 0, -4};
constexpr Vector3 kCharacterAt{-6.5f, 0, 2};
constexpr Vector3 kPetAt{-13, 0, 3};
// The camera aims a little below the lawn's front so the figures stand in the screen's upper
// half; it looks down at 18 degrees from far enough that the lawn fills the screen below them.
constexpr Vector3 kCameraAim{-1.5f, -6, 0};
constexpr float kCameraPitch = 18;
constexpr float kCameraDistance = 150;
constexpr float kCameraSize = 32;
constexpr platform::Color kSky{0.55f, 0.74f, 0.9f, 1};

// A block of plain colour: the set's ground and hedge, drawn unlit.
void Block(GameObject& parent, const char* name, Vector3 size, Vector3 at, platform::Color color) {
  auto& block = GameObject::Create(name, *parent.transform());
  block.SetLayer(Layers::DefaultLayer);
  block.transform()->SetLocalPosition(at);
  auto* mesh = block.AddComponent<platform::render::MeshRenderer>();
  mesh->SetMesh(platform::render::Mesh::CreateBox(size));
  auto material = std::make_shared<platform::render::Material>(std::string("HomeSet") + name, platform::render::MaterialKind::Unlit);
  material->SetColor("_Color", color);
  mesh->SetSharedMaterial(material);
}

// An animated placeholder (a child with an animator) under a wrapper standing at `at`.
AnimationWrapper* Wrapper(GameObject& parent, const char* name, Vector3 at) {
  auto& object = GameObject::Create(name, *parent.transform());
  object.transform()->SetLocalPosition(at);
  auto* wrapper = object.AddComponent<AnimationWrapper>();
  auto& placeholder = GameObject::Create("Placeholder", *object.transform());
  wrapper->animator = AnimatorControllerBuilder(std::string(name) + "Placeholder").State("Idle").AddTo(placeholder);
  return wrapper;
}

void BuildHomeSet(platform::Scene&) {
  Layers::EnsureLookedUp();
  GameObject& set = GameObject::Create("HomeSet");
  Block(set, "Lawn", {400, 0.2f, 300}, {0, -0.1f, 136}, {0.4f, 0.62f, 0.32f, 1});
  Block(set, "Hedge", {400, 6, 3}, {0, 3, -14}, {0.24f, 0.42f, 0.22f, 1});
  Block(set, "Path", {3.5f, 0.22f, 16}, {kHouseAt.x, -0.09f, kHouseAt.z + 8}, {0.76f, 0.68f, 0.52f, 1});

  auto& slotObject = GameObject::Create("HouseSpot", *set.transform());
  slotObject.transform()->SetLocalPosition(kHouseAt);
  auto* personalizations = set.AddComponent<HomeScenePersonalizations>();
  personalizations->houseSpot = slotObject.AddComponent<HouseSpotSlot>();
  personalizations->characterWrapper = Wrapper(set, "CharacterWrapper", kCharacterAt);
  personalizations->petWrapper = Wrapper(set, "PetWrapper", kPetAt);

  auto& cameraObject = GameObject::Create("HomeCamera", *set.transform());
  const platform::Quaternion pitch = platform::Quaternion::Euler(-kCameraPitch, 0, 0);
  cameraObject.transform()->SetLocalRotation(pitch);
  cameraObject.transform()->SetLocalPosition(kCameraAim + (pitch * Vector3::Forward()) * kCameraDistance);
  auto* camera = cameraObject.AddComponent<platform::Camera>();
  camera->SetOrthographicSize(kCameraSize);
  camera->SetBackgroundColor(kSky);
  camera->SetCullingMask((1u << Layers::DefaultLayer) | (1u << Layers::OutsideLayer));
}

}  // namespace

void RegisterHomeSetContent() { AddSceneContent(kHomeMapSceneContent, SceneContentOrder::Screens, BuildHomeSet); }
