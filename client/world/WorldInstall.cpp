/*
 * Registers the town's templates and connects its cast, repaint materials and scene content to the
 * services that use them. InstallWorld runs the sequence: templates, then the cast's scene side,
 * then the content added for scenes. InstallPhysics stands apart because it needs an engine; it
 * points the queries and the engine at the same physics world.
 */
#include "client/world/WorldInstall.h"

#include <memory>
#include <string>

#include "client/game/GameServices.h"
#include "client/shell/navigation/SceneManifest.h"
#include "client/shell/navigation/SceneTemplates.h"
#include "client/ui/seams/RepaintMaterialSeam.h"
#include "client/world/CastFigures.h"
#include "client/world/RolecardBackgroundView.h"
#include "client/world/achievements/AchievementPanel.h"
#include "client/world/cast/CastWorld.h"
#include "client/world/decorations/DecorationSpots.h"
#include "client/world/houses/Houses.h"
#include "client/world/houses/Interiors.h"
#include "client/world/map/TownProps.h"
#include "client/world/map/TownScene.h"
#include "client/world/pets/Pet.h"
#include "client/world/trial/TrialStage.h"
#include "foundation/extensions/PhysicsQueries.h"
#include "platform/physics/Physics.h"

void RegisterWorldTemplates() {
  RegisterCastTemplates();
  RegisterPetTemplates();
  RegisterHouseTemplates();
  RegisterTrialStageTemplates();
  RegisterDecorationTemplates();
  RegisterInteriorTemplates();
  RegisterRolecardBackgroundTemplate();
}

void InstallRepaintMaterials() {
  struct InteriorRepaints final : IRepaintMaterialSeam {
    std::shared_ptr<platform::render::Material> Find(const std::string& key) override { return interiormaterials::Find(key); }
  };
  // Install is given only a pointer, so the object is static and outlives this call.
  static InteriorRepaints repaints;
  IRepaintMaterialSeam::Install(&repaints);
}

void InstallPhysics(platform::Engine& engine) {
  PhysicsUtils::SetWorld(&TownPhysics());
  TownPhysics().Attach(engine);
}

void InstallWorld() {
  RegisterWorldTemplates();
  CastService& cast = GameServices::Instance().Cast();
  // A repeated call finds the CastWorld already in place and keeps it, along with the state it
  // holds, instead of adopting a fresh one.
  if (!dynamic_cast<CastWorld*>(&cast.World())) cast.AdoptWorld(std::make_unique<CastWorld>(cast));
  // The home's screens (the shop, the cauldron, the home's featured card) ask this cast for
  // skins, pictures and names, and stands outside the town make its figures.
  cast.InstallSkins();
  InstallCastFigures();
  InstallRepaintMaterials();
  // Scenes of other types are passed over, so BuildTown is added for MAP entries alone.
  for (const SceneManifestEntry& entry : SceneManifest::scenes())
    if (entry.sceneType == SceneType::MAP) AddSceneContent(entry.sceneName, SceneContentOrder::Screens, "Town", BuildTown);
  InstallTownProps();
  InstallAchievementPanel();
}
