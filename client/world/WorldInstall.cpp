#include "client/world/WorldInstall.h"

#include <memory>

#include "client/game/CameraService.h"
#include "client/game/GameServices.h"
#include "client/shell/navigation/SceneManifest.h"
#include "client/shell/navigation/SceneTemplates.h"
#include "client/world/cast/CastWorld.h"
#include "client/world/cast/CharacterCameraFollow.h"
#include "client/world/cast/CharacterModel.h"
#include "client/world/layers/Layers.h"
#include "foundation/extensions/PhysicsQueries.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsRaycaster.h"
#include "platform/ui/Camera.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"
#include "platform/render/WorldRenderers.h"
#include "platform/ui/Graphic.h"

namespace {

// Placeholder figures are plain quads tinted by their renderers: a white texture of their own,
// so no atlas entry is needed (and none is looked up by name).
std::shared_ptr<platform::Sprite> PlainSprite(const std::string& name, platform::Vector2 size) {
  static const std::shared_ptr<platform::UiTexture> white = [] {
    auto texture = std::make_shared<platform::UiTexture>(platform::UiTexture::InMemory(2, 2, platform::UiTexture::Format::RGBA8));
    for (auto& byte : texture->mutablePixels()) byte = 255;
    return texture;
  }();
  return platform::Sprite::Create(name, size, white);
}

// A standing figure: a quad as wide as the body's capsule and as tall as the capsule, its
// feet at the object's origin, facing the camera from the ground. Its colour comes with the
// skin it is made for.
void BuildTownsfolk(platform::GameObject& root) {
  root.AddComponent<CharacterModel>();
  auto& sprite = platform::GameObject::Create("Sprite", *root.transform());
  auto* renderer = sprite.AddComponent<platform::render::SpriteRenderer>();
  renderer->SetSprite(PlainSprite("Townsfolk", {1000, 1300}));
  renderer->SetPivot({0.5f, 0});
  root.GetComponent<CharacterModel>()->Character = renderer;
}

void BuildPet(platform::GameObject& root) {
  auto& sprite = platform::GameObject::Create("Sprite", *root.transform());
  auto* renderer = sprite.AddComponent<platform::render::SpriteRenderer>();
  renderer->SetSprite(PlainSprite("Pet", {400, 400}));
  renderer->SetPivot({0.5f, 0});
  renderer->SetColor({0.55f, 0.4f, 0.25f, 1});
}

platform::PhysicsWorld& Physics() {
  static platform::PhysicsWorld world;
  return world;
}

// The town's part of a map scene: the ground, and the main camera under an anchor that follows
// the local player, looking down at the town from the front so the standing figures face it.
void BuildTown(platform::Scene&) {
  Layers::EnsureLookedUp();
  auto& town = platform::GameObject::Create("Town");
  auto& ground = platform::GameObject::Create("Ground", *town.transform());
  ground.SetLayer(Layers::OutsideLayer);
  ground.transform()->SetRotation(platform::Quaternion::Euler(90, 0, 0));
  auto* grass = ground.AddComponent<platform::render::SpriteRenderer>();
  grass->SetSprite(PlainSprite("Ground", {40000, 40000}));
  grass->SetColor({0.36f, 0.55f, 0.3f, 1});

  auto& follow = platform::GameObject::Create("CharacterCameraFollow", *town.transform());
  follow.AddComponent<CharacterCameraFollow>();
  auto& cameraObject = platform::GameObject::Create("Main Camera", *follow.transform());
  cameraObject.transform()->SetLocalPosition({0, 120, 170});
  cameraObject.transform()->SetLocalRotation(platform::Quaternion::Euler(-35, 0, 0));
  auto* camera = cameraObject.AddComponent<platform::Camera>();
  camera->SetOrthographicSize(90);
  camera->SetBackgroundColor({0.42f, 0.6f, 0.78f, 1});
  int32_t mask = 1 << Layers::DefaultLayer;
  Layers::SetCullingProfile(CullingProfile::Outside, mask);
  camera->SetCullingMask(static_cast<uint32_t>(mask));
  cameraObject.AddComponent<platform::PhysicsRaycaster>()->SetWorld(&Physics());
  GameServices::Instance().Camera().mainCamera = camera;
}

}  // namespace

void RegisterWorldTemplates() {
  platform::Templates::Register("Characters/TownsfolkPlaceholder", BuildTownsfolk);
  platform::Templates::Register("Pets/PetPlaceholder", BuildPet);
}

void InstallPhysics(platform::Engine& engine) {
  PhysicsUtils::SetWorld(&Physics());
  Physics().Attach(engine);
}

void InstallWorld() {
  RegisterWorldTemplates();
  CastService& cast = GameServices::Instance().Cast();
  if (!dynamic_cast<CastWorld*>(&cast.World())) cast.AdoptWorld(std::make_unique<CastWorld>(cast));
  for (const SceneManifestEntry& entry : SceneManifest::scenes())
    if (entry.sceneType == SceneType::MAP) AddSceneContent(entry.sceneName, SceneContentOrder::Screens, BuildTown);
}
