#include "client/world/map/TownScene.h"

#include <memory>
#include <string>

#include "client/world/art/PlainArt.h"
#include "client/world/cameras/TownCameras.h"
#include "client/world/cast/CharacterCameraFollow.h"
#include "client/world/houses/Houses.h"
#include "client/world/houses/Interiors.h"
#include "client/world/layers/Layers.h"
#include "client/world/map/TownLayout.h"
#include "client/world/trial/TrialStage.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/WorldRenderers.h"

platform::PhysicsWorld& TownPhysics() {
  static platform::PhysicsWorld world;
  return world;
}

void BuildTown(platform::Scene& scene) {
  Layers::EnsureLookedUp();
  const TownLayout layout = LoadTownLayout(scene.name());
  auto& town = platform::GameObject::Create("Town");
  auto& ground = platform::GameObject::Create("Ground", *town.transform());
  ground.SetLayer(Layers::OutsideLayer);
  ground.transform()->SetRotation(platform::Quaternion::Euler(90, 0, 0));
  auto* grass = ground.AddComponent<platform::render::SpriteRenderer>();
  grass->SetSprite(PlainSprite("Ground", {40000, 40000}));
  grass->SetColor(layout.ground);

  auto& walls = platform::GameObject::Create("Walls", *town.transform());
  int wallIndex = 0;
  for (const auto& [centre, size] : layout.walls) {
    auto& wall = platform::GameObject::Create("Wall" + std::to_string(wallIndex++), *walls.transform());
    wall.SetLayer(Layers::OutsideLayer);
    wall.transform()->SetPosition({centre.x, 0, centre.y});
    wall.AddComponent<platform::BoxCollider>()->size = {size.x, 6, size.y};
    auto* mesh = wall.AddComponent<platform::render::MeshRenderer>();
    mesh->SetMesh(platform::render::Mesh::CreateBox({size.x, 6, size.y}));
    auto material = std::make_shared<platform::render::Material>("TownWall", platform::render::MaterialKind::Unlit);
    material->SetColor("_Color", {0.5f, 0.42f, 0.33f, 1});
    mesh->SetSharedMaterial(material);
  }

  auto& spotsObject = platform::GameObject::Create("HouseSpots", *town.transform());
  auto* spots = spotsObject.AddComponent<TownHouseSpots>();
  for (const HouseSpot& record : layout.houseSpots) BuildHouseSlot(*spotsObject.transform(), *spots, record);
  spots->houseSpots = layout.houseSpots;
  BuildTrialStage(*town.transform());
  BuildInteriors(*town.transform());

  auto& follow = platform::GameObject::Create("CharacterCameraFollow", *town.transform());
  follow.AddComponent<CharacterCameraFollow>();
  BuildCameraList(*follow.transform());
  BuildMainCamera(*town.transform(), TownPhysics());
}
