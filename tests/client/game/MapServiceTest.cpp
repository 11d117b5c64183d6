// The map service over our shipped map data: every map reads whole, the map follows the
// player's choice, and the look-ups answer none, the origin or a clamped path at their edges.

#include "client/game/MapService.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "client/game/GameServices.h"
#include "foundation/containers/Observable.h"
#include "platform/content/FakeContentSystem.h"
#include "platform/content/LocalContentSystem.h"
#include "platform/core/GameObject.h"
#include "rules/records/Customization.h"
#include "tests/support/EngineScope.h"

namespace {

using platform::Vector3;

// Builds the folder of the shipped maps from the test data folder: cuts the last segment, climbs
// three levels and enters "content". "/a/b/c/d/data" becomes "/a/b/c/d" and then "/a/content". A
// trailing slash in the macro would use up the cut and shift the result one level down.
std::filesystem::path ContentDir() {
  std::string folder = ZIRE_TEST_DATA_DIR;
  folder = folder.substr(0, folder.rfind('/'));
  return std::filesystem::path(folder) / ".." / ".." / ".." / "content";
}

// Wires a MapService to plain fixture members in place of the running game: the chosen map, its
// change event, the scene names and the player's position all come from fields a test can set.
class MapServiceTest : public ::testing::Test {
 protected:
  MapServiceTest() {
    // Runs after the members are built, and again in the destructor before they go, so what a test
    // leaves in the shared GameServices instance does not reach the next one.
    GameServices::ResetForTests();
    map.myMapId = [this] { return selections.Get().mapId; };
    // The service gets a pointer to the fixture's own event, so `selections` has to outlive `map`.
    // The member order below sees to that.
    map.myCustomizationsChanged = [this] { return &selections.OnChanged; };
    map.mapSceneOfMap = [this](int32_t id) -> std::optional<std::string> {
      auto found = scenes.find(id);
      // An id without a scene answers nullopt, not an empty name; choosing map 9 goes down this
      // path.
      if (found == scenes.end()) return std::nullopt;
      return found->second;
    };
    map.myPosition = [this] { return myPosition; };
  }
  ~MapServiceTest() override { GameServices::ResetForTests(); }

  void ChooseMap(int32_t id) {
    // Copies the current selections and changes the map alone, so the other choices keep their
    // values. Set then notifies the service, which has reacted by the time this returns.
    PlayerCustomizationSelections s = selections.Get();
    s.mapId = id;
    selections.Set(s);
  }
  bool Logged(std::string_view text) const { return testsupport::HasLine(logs, text); }

  testsupport::PlatformLogCapture logs;
  testsupport::EngineScope env;
  platform::content::LocalContentSystem content{ContentDir()};
  // Makes the shipped content the current one for the fixture's lifetime. A test can cover it with
  // an inner scope and still read the shipped files through `content`.
  platform::content::CurrentContentScope useContent{content};
  std::map<int32_t, std::string> scenes{{0, "Map1Assets"}, {1, "Map2Assets"}, {2, "Map3Assets"}};
  StateProperty<PlayerCustomizationSelections> selections{PlayerCustomizationSelections{}};
  int32_t myPosition = -1;
  // Declared last and so destroyed first, while the selections, scenes and position its callbacks
  // read still exist.
  MapService map;
};

TEST_F(MapServiceTest, EveryShippedMapReadsWholeForFifteenPositions) {
  for (const auto& [id, scene] : scenes) {
    SCOPED_TRACE(scene);
    const std::optional<std::string> text = content.LoadText("Maps/" + scene + ".json");
    // An ASSERT leaves the whole test, not just this round of the loop, so a map that fails here
    // keeps the later ones from being checked.
    ASSERT_TRUE(text);
    std::string error;
    const std::optional<MapFeatures> f = ReadMapFeatures(*text, error);
    ASSERT_TRUE(f) << error;
    EXPECT_EQ(f->walkingPaths.Paths.size(), 15u);
    EXPECT_EQ(f->deadBodyPositions.size(), 15u);
    EXPECT_EQ(f->petPositions.size(), 15u);
    EXPECT_EQ(f->houseSpots.size(), 15u);
    EXPECT_EQ(f->trialFeatures.trialDefensePaths.size(), 15u);
    EXPECT_GT(f->trialFeatures.smallerPathMaximum, 0);
    // The easing curve has to arrive at exactly 1 at time 1, whatever shape it has before that.
    EXPECT_FLOAT_EQ(f->walkingPaths.WalkHomeEasingCurve.Evaluate(1.0f), 1.0f);
    // The exit point is optional in the type, and a spot without one makes GetHouseExitLocation
    // answer the origin, so shipped maps must give one for every house.
    for (const HouseSpot& spot : f->houseSpots) EXPECT_TRUE(spot.exitPoint);
  }
}

TEST_F(MapServiceTest, CurvesReadAsStraightSegmentsAndPathsWalkByDistance) {
  // Starts from a shipped map and replaces two members, so the rest of the document still
  // satisfies the reader.
  nlohmann::json root = nlohmann::json::parse(content.LoadText("Maps/Map1Assets.json").value());
  root["walkingPaths"]["walkHomeHeightCurve"] = nlohmann::json::parse("[[1, 1], [0, 0], [0.5, 0.8]]");
  root["trialFeatures"]["crowdPathClose"] = nlohmann::json::parse("[[0, 0, 0], [3, 0, 0], [3, 4, 0]]");
  std::string error;
  const std::optional<MapFeatures> f = ReadMapFeatures(root.dump(), error);
  ASSERT_TRUE(f) << error;
  const AnimationCurve& height = f->walkingPaths.WalkHomeHeightCurve;
  struct Case {
    float t, value;
  };
  // Between keys the value is linear: 0.25 is halfway from (0, 0) to (0.5, 0.8), giving 0.4, and
  // 0.75 is halfway from 0.8 to 1, giving 0.9. Before the first key and after the last the end
  // values hold.
  for (const Case c : {Case{-1, 0}, {0, 0}, {0.25f, 0.4f}, {0.5f, 0.8f}, {0.75f, 0.9f}, {1, 1}, {2, 1}})
    EXPECT_NEAR(height.Evaluate(c.t), c.value, 1e-6f) << "keys given out of order, at " << c.t;
  const SplinePath& crowd = f->trialFeatures.crowdPath_Close;
  // The legs are 3 and 4 long, 7 in all. Distance 5 uses up the first leg and goes 2 into the
  // second; time 0.5 means half the length, 3.5, which is 0.5 into the second.
  EXPECT_FLOAT_EQ(crowd.length(), 7);
  EXPECT_EQ(crowd.GetPointAtDistance(5), (Vector3{3, 2, 0}));
  EXPECT_EQ(crowd.GetPointAtTime(0.5f), (Vector3{3, 0.5f, 0}));
}

TEST_F(MapServiceTest, TheMapFollowsThePlayersChoiceAndAnUnknownMapKeepsTheFeaturesInUse) {
  map.Init();
  EXPECT_EQ(map.features().name, "Map1Features");
  EXPECT_TRUE(Logged("Loaded Map Features Map1Features for map 0"));

  ChooseMap(2);
  EXPECT_EQ(map.features().name, "Map3Features");

  // 9 is not among the fixture's scenes, so nothing is loaded and map 3's features remain.
  ChooseMap(9);
  EXPECT_TRUE(Logged("No map decoration for map ID: 9"));
  EXPECT_EQ(map.features().name, "Map3Features");

  // Init again (a change of language) follows the choice once, not twice.
  map.Init();
  // Drops the lines of both Init calls, so only loads caused by the next choice are counted. A
  // second subscription left by Init would make it two.
  logs.lines.clear();
  ChooseMap(1);
  int loads = 0;
  for (const auto& l : logs.lines) loads += l.text.find("Loaded Map Features") != std::string::npos;
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(map.features().name, "Map2Features");
}

TEST_F(MapServiceTest, FeaturesThatDoNotReadAreLoggedAndTheEarlierOnesStay) {
  platform::content::FakeContentSystem fake;
  // Covers the fixture's content until the test ends, so the service sees just the two files added
  // here.
  platform::content::CurrentContentScope useFake{fake};
  fake.AddText("Maps/Map1Assets.json", content.LoadText("Maps/Map1Assets.json").value());
  // Valid JSON with a name but an empty walkingPaths, so it is the reader that rejects it, not the
  // parser. Map 3 is not added at all and takes the other log line, for a missing file.
  fake.AddText("Maps/Map2Assets.json", R"({"name":"Broken","walkingPaths":{}})");
  map.Init();
  ASSERT_EQ(map.features().name, "Map1Features");
  ChooseMap(1);
  EXPECT_TRUE(Logged("Map features \"Maps/Map2Assets.json\" do not read"));
  ChooseMap(2);
  EXPECT_TRUE(Logged("No map features \"Maps/Map3Assets.json\" for map ID: 2"));
  EXPECT_EQ(map.features().name, "Map1Features");

  // One text for each way to fail: nothing to parse, an array at the root, a name of the wrong
  // type, and a curve key with one number where two are needed. Each must also fill in `error`.
  for (const char* bad : {"", "[]", R"({"name":3})", "{\"name\":\"x\",\"walkingPaths\":{\"walkHomeEasingCurve\":[[0]]}}"}) {
    std::string error;
    EXPECT_FALSE(ReadMapFeatures(bad, error)) << bad;
    EXPECT_FALSE(error.empty()) << bad;
  }
}

TEST_F(MapServiceTest, PathAndPositionLookupsAtTheirEdges) {
  map.Init();
  const MapFeatures& f = map.features();
  // Walking paths are not clamped: the shipped map has indexes 0 to 14, and -1 and 15 both give
  // null.
  EXPECT_EQ(map.GetWalkingPath(-1), nullptr);
  EXPECT_EQ(map.GetWalkingPath(15), nullptr);
  ASSERT_NE(map.GetWalkingPath(14), nullptr);
  EXPECT_EQ(map.GetDiscussionPointLocation(3), f.walkingPaths.Paths[3].DiscussionPoint);
  EXPECT_EQ(map.GetPetDiscussionPointLocation(4), f.petPositions[4]);
  EXPECT_EQ(map.GetDeadBodyLocation(5), f.deadBodyPositions[5]);
  EXPECT_EQ(map.GetDeadBodyLocation(15), Vector3::Zero());
  EXPECT_TRUE(Logged("The map has no dead-body position for position 15."));

  // Trial paths are clamped, unlike walking paths: -1 gives the first and 99 the last. Only an
  // empty list, made below, gives null.
  ASSERT_NE(map.GetTrialPath(-1), nullptr);
  EXPECT_EQ(*map.GetTrialPath(-1), f.trialFeatures.trialDefensePaths.front());
  EXPECT_EQ(*map.GetTrialPath(99), f.trialFeatures.trialDefensePaths.back());
  EXPECT_EQ(*map.GetTrialPath(6), f.trialFeatures.trialDefensePaths[6]);
  map.mapFeatures.trialFeatures.trialDefensePaths.clear();
  EXPECT_EQ(map.GetTrialPath(0), nullptr);
}

TEST_F(MapServiceTest, HouseSpotsOnlyWhileTheMapSceneHasRegisteredThem) {
  // Uses the shared instance and not the fixture's `map`, because that is where the HouseSpots
  // component registers itself.
  MapService& registry = GameServices::Instance().Map();
  registry.myPosition = [this] { return myPosition; };
  myPosition = 2;
  EXPECT_EQ(registry.GetHouseSpot(0), nullptr);
  EXPECT_EQ(registry.GetMyHouse(), nullptr);
  EXPECT_EQ(registry.GetHouseExitLocation(0), Vector3::Zero());

  auto& object = platform::GameObject::Create("HouseSpots");
  HouseSpots* spots = object.AddComponent<HouseSpots>();
  // The component is looked for in the registry only after a frame has run.
  env.engine.StepFrames(1);
  ASSERT_EQ(registry.houseSpots.Get(), spots);
  // Registered but without a list yet.
  EXPECT_EQ(registry.GetHouseSpot(0), nullptr);
  EXPECT_EQ(registry.GetMyHouse(), nullptr);

  // Spot 1 has no exit point and spot 7 does not exist; both answer the origin, so a caller cannot
  // tell the two apart by the result.
  spots->houseSpots = std::vector<HouseSpot>{{0, {1, 0, 1}, Vector3{1, 0, 2}}, {1, {2, 0, 2}, std::nullopt}, {2, {3, 0, 3}, Vector3{3, 0, 4}}};
  EXPECT_EQ(registry.GetHouseExitLocation(0), (Vector3{1, 0, 2}));
  EXPECT_EQ(registry.GetHouseExitLocation(1), Vector3::Zero());
  EXPECT_EQ(registry.GetHouseExitLocation(7), Vector3::Zero());
  EXPECT_EQ(registry.GetHouseSpot(-1), nullptr);
  ASSERT_NE(registry.GetMyHouse(), nullptr);
  // The player's position, 2, picks the house.
  EXPECT_EQ(registry.GetMyHouse()->spotId, 2);

  // Shutdown forgets the scene's objects; the features still answer.
  registry.mapFeatures.name = "Kept";
  registry.Shutdown();
  EXPECT_EQ(registry.GetMyHouse(), nullptr);
  EXPECT_EQ(registry.features().name, "Kept");

  // The registry's own destruction clears it too.
  registry.RegisterHouseSpots(spots);
  // The frame after Destroy lets the destruction take effect before the registry is checked.
  platform::Object::Destroy(object);
  env.engine.StepFrames(1);
  EXPECT_EQ(registry.houseSpots.Get(), nullptr);
}

}  // namespace
