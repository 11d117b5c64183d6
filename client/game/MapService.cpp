/*
 * Loads the features of the chosen map from JSON and answers position queries from them and from
 * the objects the map scene registers. Init, Start and each customization change lead to
 * ValidateMap, which goes from map id to scene name to content text to ReadMapFeatures, and
 * replaces the features in use only when all of these succeed. House spots are the exception among
 * the queries: they are looked up in the registered scene object, not in the loaded features. The
 * home side is reached through replaceable functions, set in the constructor.
 */
#include "client/game/MapService.h"

#include <algorithm>
#include <exception>

#include <nlohmann/json.hpp>

#include "client/game/GameServices.h"
#include "client/game/Gamewise.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/catalogs/DecorationService.h"
#include "client/shell/catalogs/HomeCustomizationService.h"
#include "platform/content/ContentSystem.h"
#include "platform/core/PlatformLog.h"
#include "rules/records/Customization.h"

namespace {

using platform::LogLevel;
using platform::PlatformLog;
using platform::Vector3;
using Json = nlohmann::json;

// Every reader below throws on a value of the wrong shape; ReadMapFeatures reports it.
struct MapFormatError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The result refers into the parsed document, so it is valid only while the root value lives.
const Json& Member(const Json& object, const char* name) {
  if (!object.is_object() || !object.contains(name)) throw MapFormatError(std::string("missing \"") + name + "\"");
  return object.at(name);
}

float Number(const Json& value, const char* what) {
  if (!value.is_number()) throw MapFormatError(std::string("\"") + what + "\" holds a value that is not a number");
  return value.get<float>();
}

// Takes exactly three numbers, in order: [1, 2] and [1, 2, 3, 4] are both refused.
Vector3 Point(const Json& value, const char* what) {
  if (!value.is_array() || value.size() != 3) throw MapFormatError(std::string("\"") + what + "\" is not a point of three numbers");
  return Vector3{Number(value[0], what), Number(value[1], what), Number(value[2], what)};
}

Vector3 PointMember(const Json& object, const char* name) { return Point(Member(object, name), name); }

// One bad point throws for the whole list, and so for the whole map; an empty list is accepted.
std::vector<Vector3> Points(const Json& value, const char* what) {
  if (!value.is_array()) throw MapFormatError(std::string("\"") + what + "\" is not a list");
  std::vector<Vector3> out;
  for (const Json& p : value) out.push_back(Point(p, what));
  return out;
}

std::vector<Vector3> PointsMember(const Json& object, const char* name) { return Points(Member(object, name), name); }

SplinePath PathMember(const Json& object, const char* name) { return SplinePath{PointsMember(object, name)}; }

// Each key is a [time, value] pair: [[0, 0], [1, 2]] makes a straight line that passes 1 at time
// 0.5. The order of the times is not checked here.
AnimationCurve CurveMember(const Json& object, const char* name) {
  const Json& keys = Member(object, name);
  if (!keys.is_array()) throw MapFormatError(std::string("\"") + name + "\" is not a list of keys");
  std::vector<platform::Vector2> points;
  for (const Json& key : keys) {
    if (!key.is_array() || key.size() != 2) throw MapFormatError(std::string("\"") + name + "\" holds a key that is not a (time, value) pair");
    points.push_back({Number(key[0], name), Number(key[1], name)});
  }
  return AnimationCurve::Polyline(std::move(points));
}

// Element or none outside the list.
template <class T>
const T* ElementOrNone(const std::vector<T>& list, int index) {
  // In a list of 15, indexes 0 to 14 give an element, while -1 and 15 give null. The pointer leads
  // into the list itself and does not outlive a change to it.
  if (index < 0 || static_cast<size_t>(index) >= list.size()) return nullptr;
  return &list[static_cast<size_t>(index)];
}

// The origin can also be a real position, so a caller cannot tell a missing entry from the result;
// only the warning shows it.
Vector3 LocationOrOrigin(const std::vector<Vector3>& list, int position, const char* what) {
  if (const Vector3* p = ElementOrNone(list, position)) return *p;
  PlatformLog(LogLevel::Warning, std::string("The map has no ") + what + " for position " + std::to_string(position) + ".");
  return Vector3::Zero();
}

}  // namespace

// Fills a local object and returns it only after every required member was read, so a caller never
// gets half a map. Errors of the JSON parser are caught along with MapFormatError, since both
// derive from std::exception.
std::optional<MapFeatures> ReadMapFeatures(const std::string& json, std::string& error) {
  try {
    const Json root = Json::parse(json);
    MapFeatures f;
    const Json& name = Member(root, "name");
    if (!name.is_string()) throw MapFormatError("\"name\" is not a text");
    f.name = name.get<std::string>();

    const Json& walking = Member(root, "walkingPaths");
    f.walkingPaths.WalkHomeEasingCurve = CurveMember(walking, "walkHomeEasingCurve");
    f.walkingPaths.WalkToDiscussionEasingCurve = CurveMember(walking, "walkToDiscussionEasingCurve");
    f.walkingPaths.WalkHomeHeightCurve = CurveMember(walking, "walkHomeHeightCurve");
    f.walkingPaths.WalkToDiscussionHeightCurve = CurveMember(walking, "walkToDiscussionHeightCurve");
    const Json& paths = Member(walking, "paths");
    if (!paths.is_array()) throw MapFormatError("\"paths\" is not a list");
    // The place in the list is the player position, so reordering the entries in the JSON moves
    // players to other paths.
    for (const Json& p : paths) f.walkingPaths.Paths.push_back({PointMember(p, "atHomePoint"), PointMember(p, "discussionPoint")});

    const Json& trial = Member(root, "trialFeatures");
    TrialFeatures& t = f.trialFeatures;
    t.executionerLeavesFeatures = PointsMember(trial, "executionerLeavesFeatures");
    t.defendantTransform = PointMember(trial, "defendant");
    t.prosecutorTransform = PointMember(trial, "prosecutor");
    t.preDefenseTransform = PointMember(trial, "preDefense");
    t.preDefenseEndTransform = PointMember(trial, "preDefenseEnd");
    t.executionerTransform = PointMember(trial, "executioner");
    const Json& maximum = Member(trial, "smallerPathMaximum");
    // A number written as 5.0 is refused too, because the parser stores it as floating point.
    if (!maximum.is_number_integer()) throw MapFormatError("\"smallerPathMaximum\" is not a whole number");
    t.smallerPathMaximum = maximum.get<int32_t>();
    t.crowdPath_Close = PathMember(trial, "crowdPathClose");
    t.smallerCrowdPath_Close = PathMember(trial, "smallerCrowdPathClose");
    t.crowdPath_Middle = PathMember(trial, "crowdPathMiddle");
    t.smallerCrowdPath_Middle = PathMember(trial, "smallerCrowdPathMiddle");
    t.crowdPath_Far = PathMember(trial, "crowdPathFar");
    t.smallerCrowdPath_Far = PathMember(trial, "smallerCrowdPathFar");
    t.offstageLocaction = PointMember(trial, "offstage");
    const Json& defense = Member(trial, "trialDefensePaths");
    if (!defense.is_array()) throw MapFormatError("\"trialDefensePaths\" is not a list");
    // Each entry is itself a list of points, one path per player position.
    for (const Json& p : defense) t.trialDefensePaths.push_back(SplinePath{Points(p, "trialDefensePaths")});

    f.pickNamesPosition = PointMember(root, "pickNamesPosition");
    f.deadBodyPositions = PointsMember(root, "deadBodyPositions");
    f.petPositions = PointsMember(root, "petPositions");
    const Json& houses = Member(root, "houseSpots");
    if (!houses.is_array()) throw MapFormatError("\"houseSpots\" is not a list");
    for (const Json& h : houses) {
      HouseSpot spot;
      // The id is the number of spots read so far, 0 for the first and 2 for the third. It
      // therefore equals the index, and GetHouseSpot uses a spot id as an index.
      spot.spotId = static_cast<int32_t>(f.houseSpots.size());
      spot.position = PointMember(h, "position");
      // Both members may be absent: the exit point is then none, and the facing keeps its default.
      // One that is present but malformed still fails the whole map.
      if (h.contains("exitPoint")) spot.exitPoint = PointMember(h, "exitPoint");
      if (h.contains("forward")) spot.forward = PointMember(h, "forward");
      f.houseSpots.push_back(spot);
    }
    return f;
  } catch (const std::exception& e) {
    error = e.what();
    return std::nullopt;
  }
}

void HouseSpots::Start() { GameServices::Instance().Map().RegisterHouseSpots(this); }

void HouseSpots::OnDestroy() {
  MapService& map = GameServices::Instance().Map();
  // Clears only its own registration; if another scene's spots have registered in the meantime,
  // they stay.
  if (map.houseSpots.Get() == this) map.RegisterHouseSpots(nullptr);
}

// These defaults look up the home services when called, not when set, so constructing the service
// does not touch them. Each one can be replaced, or left empty, as the callers test for that.
MapService::MapService() {
  myMapId = [] { return Service::Home().Customizations().myCustomizationSelections.Get().mapId; };
  myCustomizationsChanged = []() -> platform::Event<const PlayerCustomizationSelections&>* {
    return &Service::Home().Customizations().myCustomizationSelections.OnChanged;
  };
  mapSceneOfMap = [](int32_t mapId) -> std::optional<std::string> {
    const std::optional<MapDecoration> decoration = Service::Home().Decorations().GetMapDecoration(mapId);
    if (!decoration) return std::nullopt;
    return decoration->mapSceneName;
  };
  myPosition = [] { return Gamewise::GetMyPosition(); };
}

void MapService::Init() {
  ServiceCallTrace::Note("MapService", "Init");
  PlatformLog(LogLevel::Info, "Initializing MapService...");
  // Init runs again with every change of the interface language: one subscription, not two.
  customizationsChanged_.Reset();
  // Without an event there is no subscription, and the map is then read only by Init, Start or a
  // direct call of ValidateMap.
  if (auto* changed = myCustomizationsChanged ? myCustomizationsChanged() : nullptr)
    customizationsChanged_ = changed->Subscribe([this](const PlayerCustomizationSelections& s) { OnMyCustoimizationsChanged(s); });
  // The event reports only later changes, so the choice already made is applied here.
  ValidateMap();
}

void MapService::Start() {
  ServiceCallTrace::Note("MapService", "Start");
  PlatformLog(LogLevel::Info, "MapService::Start");
  ValidateMap();
}

void MapService::Shutdown() {
  ServiceCallTrace::Note("MapService", "Shutdown");
  PlatformLog(LogLevel::Info, "MapService::Shutdown");
  // Only the scene objects are let go. The features and the customization subscription stay, so
  // the service goes on following the player's map choice after a game.
  houseSpots = nullptr;
  deathAnimation = nullptr;
  skybox = nullptr;
  mapShaderColors = nullptr;
}

// The argument is not used, as ValidateMap asks for the map id itself. A change to some other
// customization therefore reads the map again as well.
void MapService::OnMyCustoimizationsChanged(const PlayerCustomizationSelections&) { ValidateMap(); }

void MapService::ValidateMap() {
  // Without a source for the map id, 0 is looked up like any other id.
  const int32_t mapId = myMapId ? myMapId() : 0;
  const std::optional<std::string> scene = mapSceneOfMap ? mapSceneOfMap(mapId) : std::nullopt;
  if (!scene) {
    PlatformLog(LogLevel::Error, "No map decoration for map ID: " + std::to_string(mapId));
    return;
  }
  const std::string key = "Maps/" + *scene + ".json";
  const std::optional<std::string> text = platform::content::CurrentContent().LoadText(key);
  if (!text) {
    PlatformLog(LogLevel::Error, "No map features \"" + key + "\" for map ID: " + std::to_string(mapId));
    return;
  }
  std::string error;
  std::optional<MapFeatures> features = ReadMapFeatures(*text, error);
  if (!features) {
    PlatformLog(LogLevel::Error, "Map features \"" + key + "\" do not read: " + error);
    return;
  }
  // The one place where the features change. Pointers from GetWalkingPath and GetTrialPath, and
  // references from the header's accessors, lead into this object, so they must not be kept across
  // a reload.
  mapFeatures = std::move(*features);
  PlatformLog(LogLevel::Info, "Loaded Map Features " + mapFeatures.name + " for map " + std::to_string(mapId));
}

const WalkingPath* MapService::GetWalkingPath(int index) const { return ElementOrNone(mapFeatures.walkingPaths.Paths, index); }

const SplinePath* MapService::GetTrialPath(int position) const {
  const auto& paths = mapFeatures.trialFeatures.trialDefensePaths;
  // Must come before the clamp, whose upper bound would be -1 for an empty list, below its lower
  // bound of 0.
  if (paths.empty()) return nullptr;
  const int last = static_cast<int>(paths.size()) - 1;
  // With three paths, position -1 gives the first and position 7 the last, whereas GetWalkingPath
  // gives null for both.
  return &paths[static_cast<size_t>(std::clamp(position, 0, last))];
}

// Reads the registered scene object, so it gives null before registration even when the loaded
// features list house spots.
const HouseSpot* MapService::GetHouseSpot(int spotId) const {
  const HouseSpots* spots = houseSpots.Get();
  if (!spots || !spots->houseSpots) return nullptr;
  return ElementOrNone(*spots->houseSpots, spotId);
}

Vector3 MapService::GetHouseExitLocation(int spotId) const {
  const HouseSpot* spot = GetHouseSpot(spotId);
  return spot && spot->exitPoint ? *spot->exitPoint : Vector3::Zero();
}

// Checks the path itself instead of using LocationOrOrigin, because the point is a field of a
// walking path and not an entry in a list of points.
Vector3 MapService::GetDiscussionPointLocation(int playerPosition) const {
  if (const WalkingPath* path = GetWalkingPath(playerPosition)) return path->DiscussionPoint;
  PlatformLog(LogLevel::Warning, "The map has no discussion point for position " + std::to_string(playerPosition) + ".");
  return Vector3::Zero();
}

Vector3 MapService::GetPetDiscussionPointLocation(int playerPosition) const {
  return LocationOrOrigin(mapFeatures.petPositions, playerPosition, "pet position");
}

Vector3 MapService::GetDeadBodyLocation(int playerPosition) const {
  return LocationOrOrigin(mapFeatures.deadBodyPositions, playerPosition, "dead-body position");
}

// The player position serves as the spot id, so position 4 gets the fifth spot. A position of -1,
// or no position source, gives null.
const HouseSpot* MapService::GetMyHouse() const { return GetHouseSpot(myPosition ? myPosition() : -1); }

// Replaces whatever colours were registered before.
void MapShaderColors::Start() { GameServices::Instance().Map().RegisterMapShaderColors(this); }
