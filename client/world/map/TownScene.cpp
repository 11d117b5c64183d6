/*
 * Builds a map scene's town under one root object and holds the physics world the town shares. The
 * layout found by the scene's name gives the plan, which places the scenery and later sets the
 * bounds of the main camera. House slots, trial stage, interiors and virtual cameras hang under
 * the same root. The main camera is built before the clamp, because the clamp goes on the camera
 * that the camera service holds at that moment.
 */
#include "client/world/map/TownScene.h"

#include "client/game/CameraService.h"
#include "client/game/GameServices.h"
#include "client/world/cameras/CameraEdgeClamp.h"
#include "client/world/cameras/TownCameras.h"
#include "client/world/cast/CharacterCameraFollow.h"
#include "client/world/houses/Houses.h"
#include "client/world/houses/Interiors.h"
#include "client/world/layers/Layers.h"
#include "client/world/map/FigureShadows.h"
#include "client/world/map/TownLayout.h"
#include "client/world/map/TownScenery.h"
#include "client/world/trial/TrialStage.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Camera.h"

platform::PhysicsWorld& TownPhysics() {
  // Made at the first call and kept until the program ends, so a reference to it outlives a map
  // scene.
  static platform::PhysicsWorld world;
  return world;
}

void BuildTown(platform::Scene& scene) {
  Layers::EnsureLookedUp();
  const TownLayout layout = LoadTownLayout(scene.name());
  auto& town = platform::GameObject::Create("Town");
  const TownPlan plan = PlanTown(layout);
  BuildTownScenery(*town.transform(), layout, plan);

  auto& spotsObject = platform::GameObject::Create("HouseSpots", *town.transform());
  auto* spots = spotsObject.AddComponent<TownHouseSpots>();
  for (const HouseSpot& record : layout.houseSpots) BuildHouseSlot(*spotsObject.transform(), *spots, record);
  spots->houseSpots = layout.houseSpots;
  BuildTrialStage(*town.transform());
  BuildInteriors(*town.transform());
  platform::GameObject::Create("FigureShadows", *town.transform()).AddComponent<FigureShadows>();

  auto& follow = platform::GameObject::Create("CharacterCameraFollow", *town.transform());
  follow.AddComponent<CharacterCameraFollow>();
  BuildCameraList(*follow.transform());
  BuildMainCamera(*town.transform(), TownPhysics());
  // The view keeps within the wood round the walls: past it the town has nothing to show.
  if (platform::Camera* camera = GameServices::Instance().Camera().mainCamera.Get()) {
    auto* clamp = camera->gameObject()->AddComponent<CameraEdgeClamp>();
    // With no walls and a house ring of 22 the plan's box runs from -44 to 44, so the clamp runs
    // from -74 to 74.
    clamp->min = plan.min - platform::Vector2{TownPlan::kWoodDepth, TownPlan::kWoodDepth};
    clamp->max = plan.max + platform::Vector2{TownPlan::kWoodDepth, TownPlan::kWoodDepth};
  }
}
