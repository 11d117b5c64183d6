#pragma once
// Where things are on the current map: the features of the map the local player has chosen
// (walking paths, the trial stage, the name-picking spot, the dead-body and pet spots of every
// player position) and the scene objects of the loaded map scene that register themselves (the
// house spots, the gallows' death animation, the skybox, the shader colours). Characters, pets,
// dead bodies, the trial stage and cinematics ask it for positions.
//
// The features of a map scene are our own content: "Maps/<map scene name>.json" (for example
// "Maps/Map1Assets.json"). The map scene of a map id comes from the map's decoration entry.
// A map id without a decoration, or whose features do not read, is logged and the features in
// use stay. Main thread only.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "client/game/ServiceCallTrace.h"
#include "platform/core/AnimationCurve.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/render/SplinePath.h"

struct PlayerCustomizationSelections;

// The walks' curves are read as straight segments through their (time, value) keys; the paths
// are their vertices in order.
using platform::AnimationCurve;
using platform::SplinePath;

struct WalkingPath {
  platform::Vector3 AtHomePoint;
  platform::Vector3 DiscussionPoint;
};

struct WalkingPaths {
  AnimationCurve WalkHomeEasingCurve;
  AnimationCurve WalkToDiscussionEasingCurve;
  AnimationCurve WalkHomeHeightCurve;
  AnimationCurve WalkToDiscussionHeightCurve;
  // By player position.
  std::vector<WalkingPath> Paths;
};

struct TrialFeatures {
  // The named points of the executioner-leaves scene.
  std::vector<platform::Vector3> executionerLeavesFeatures;
  platform::Vector3 defendantTransform;
  platform::Vector3 prosecutorTransform;
  platform::Vector3 preDefenseTransform;
  platform::Vector3 preDefenseEndTransform;
  platform::Vector3 executionerTransform;
  // The crowd size up to which the smaller crowd paths are used.
  int32_t smallerPathMaximum = 0;
  SplinePath crowdPath_Close, smallerCrowdPath_Close;
  SplinePath crowdPath_Middle, smallerCrowdPath_Middle;
  SplinePath crowdPath_Far, smallerCrowdPath_Far;
  platform::Vector3 offstageLocaction;
  // By player position: the defendant's walk to the stand.
  std::vector<SplinePath> trialDefensePaths;
};

// One house slot of a map scene.
struct HouseSpot {
  int32_t spotId = 0;
  platform::Vector3 position;
  std::optional<platform::Vector3> exitPoint;
  // The way the house faces; the house indicators hang in front of it.
  platform::Vector3 forward = platform::Vector3::Forward();
};

struct MapFeatures {
  // The name of the features' object, for the log.
  std::string name;
  WalkingPaths walkingPaths;
  TrialFeatures trialFeatures;
  platform::Vector3 pickNamesPosition;
  // By player position.
  std::vector<platform::Vector3> deadBodyPositions;
  std::vector<platform::Vector3> petPositions;
  // The house slots the map scene's house-spot registry is made with.
  std::vector<HouseSpot> houseSpots;
};

// Reads a map's features from their JSON; none, with the reason in `error`, when it does not read.
std::optional<MapFeatures> ReadMapFeatures(const std::string& json, std::string& error);

// The house-spot registry of a loaded map scene: registers itself with the map service when it
// starts and clears the registration when it is destroyed.
class HouseSpots : public platform::Component {
 public:
  // None until the scene fills it.
  std::optional<std::vector<HouseSpot>> houseSpots;

  void Start() override;
  void OnDestroy() override;
};

// The execution apparatus of the current trial (the town's decorations define it).
class DeathAnimation;
// The day and night tint a map asks for in place of the game scene's own; it registers itself
// with the map service when it starts.
class MapShaderColors : public platform::Component {
 public:
  platform::Color dayColor = platform::Color::White();
  platform::Color nightColor = platform::Color::White();
  void Start() override;
};

class MapService {
 public:
  // What the service reads of the home side; each default reaches the running client.
  // The local player's own map choice.
  std::function<int32_t()> myMapId;
  // The event raised when the local player's customization choices change.
  std::function<platform::Event<const PlayerCustomizationSelections&>*()> myCustomizationsChanged;
  // The map scene of a map decoration; none when the map id has no decoration.
  std::function<std::optional<std::string>(int32_t mapId)> mapSceneOfMap;
  // The local player's position, -1 for none.
  std::function<int32_t()> myPosition;

  MapService();

  void Init();
  void Start();
  void Shutdown();
  void ValidateMap();
  void OnMyCustoimizationsChanged(const PlayerCustomizationSelections& selections);

  void RegisterHouseSpots(HouseSpots* spots) { houseSpots = spots; }
  void RegisterDeathAnimation(platform::Ref<DeathAnimation> animation) { deathAnimation = std::move(animation); }
  void RegisterMapShaderColors(MapShaderColors* colors) { mapShaderColors = colors; }
  // The map's sky (the town's GameSkybox); the service only holds it.
  void RegisterSkybox(platform::Component* sky) { skybox = sky; }

  const MapFeatures& features() const { return mapFeatures; }
  const WalkingPaths& GetWalkingPaths() const { return mapFeatures.walkingPaths; }
  // None outside the list.
  const WalkingPath* GetWalkingPath(int index) const;
  // The position clamped into the list; none when the list is empty.
  const SplinePath* GetTrialPath(int position) const;
  // None without registered house spots, without their list, or outside it.
  const HouseSpot* GetHouseSpot(int spotId) const;
  // The origin when the spot or its exit point is missing.
  platform::Vector3 GetHouseExitLocation(int spotId) const;
  // The three below give the origin, with a warning, for a position the map does not cover.
  platform::Vector3 GetDiscussionPointLocation(int playerPosition) const;
  platform::Vector3 GetPetDiscussionPointLocation(int playerPosition) const;
  platform::Vector3 GetDeadBodyLocation(int playerPosition) const;
  const HouseSpot* GetMyHouse() const;

  MapFeatures mapFeatures;
  platform::Ref<HouseSpots> houseSpots;
  platform::Ref<DeathAnimation> deathAnimation;
  platform::Ref<platform::Component> skybox;
  platform::Ref<MapShaderColors> mapShaderColors;

 private:
  platform::Subscription customizationsChanged_;
};
