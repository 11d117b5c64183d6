// The town layout of a map file: its house slots, walls and ground colour read from a shipped
// map with one part spoiled at a time. What does not read is logged once and left out, and
// the rest of the town still stands.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "client/shell/navigation/SceneManifest.h"
#include "client/world/map/TownLayout.h"
#include "platform/content/LocalContentSystem.h"
#include "tests/support/EngineScope.h"
#include "tests/support/ShippedContent.h"
#include "tests/support/TestEnv.h"

namespace {

// Names the map in the warnings compared below; the text to read is passed beside it, so the key
// and the text are independent.
constexpr const char* kKey = "Maps/Test.json";
// Taken from a default-built TownLayout instead of being written out as numbers, so a change of
// the default colour needs no edit here.
const platform::Color kDefaultGround = TownLayout{}.ground;

// The first map scene of the scene table.
std::string FirstMapScene() {
  // Table order decides: the first entry of type MAP wins, and the tests below assume that this
  // map has 15 house spots.
  for (const SceneManifestEntry& entry : SceneManifest::scenes())
    if (entry.sceneType == SceneType::MAP) return entry.sceneName;
  return {};
}

// The first map's file as shipped; an empty object when it is missing.
nlohmann::json ShippedMap() {
  std::ifstream file(testsupport::ShippedContentRoot() / "Maps" / (FirstMapScene() + ".json"));
  // With exceptions turned off, a file that is not JSON gives a discarded value instead of
  // throwing. On that value, as on the empty object, contains() is false, so the ASSERTs at the
  // start of the tests stop them.
  return file ? nlohmann::json::parse(file, nullptr, false) : nlohmann::json::object();
}

// Counts the warnings of every source, not only those about the town, so an expected count of 1
// also shows that nothing else complained.
size_t Warnings(const testsupport::PlatformLogCapture& logs) {
  return static_cast<size_t>(std::count_if(logs.lines.begin(), logs.lines.end(), [](const testsupport::PlatformLogLine& line) {
    return line.level == platform::LogLevel::Warning;
  }));
}

TEST(TownLayout, EachSpoiledPartIsLoggedAndLeftOutWhileTheRestStands) {
  const nlohmann::json shipped = ShippedMap();
  // Has to come before the lookup below: shipped is const, and operator[] on a const nlohmann
  // object must not be given a key it lacks.
  ASSERT_TRUE(shipped.contains("townWalls"));
  const size_t shippedWalls = shipped["townWalls"].size();
  // One case spoils the first wall and expects shippedWalls - 1, so at least one other wall is
  // needed to show that the rest stands.
  ASSERT_GT(shippedWalls, 1u);
  const auto wall = [](nlohmann::json center, nlohmann::json size) {
    return nlohmann::json{{"center", std::move(center)}, {"size", std::move(size)}};
  };
  struct Case {
    const char* name;
    // A std::function because some of the lambdas capture the wall helper above, which a plain
    // function pointer could not hold.
    std::function<void(nlohmann::json&)> spoil;
    size_t houseSpots, walls;
    std::optional<platform::Color> ground;  // none: the default
    const char* warning;                     // none: nothing is logged
  };
  // Spoiling wall 0 costs one wall, while a bad wall appended to the list leaves the shipped count
  // as it was. A townWalls that is an object gives no walls and no warning. Erasing "name" fails
  // the map features, which costs all 15 houses but no wall, as the two are read independently.
  const Case cases[] = {
      {"as shipped", [](nlohmann::json&) {}, 15, shippedWalls, std::nullopt, nullptr},
      {"a ground of its own", [](nlohmann::json& j) { j["groundColor"] = {0.25, 0.5, 1}; }, 15, shippedWalls,
       platform::Color{0.25f, 0.5f, 1, 1}, nullptr},
      {"a ground of two numbers", [](nlohmann::json& j) { j["groundColor"] = {0.25, 0.5}; }, 15, shippedWalls, std::nullopt,
       "The ground colour of \"Maps/Test.json\" is not [r, g, b]: the default is used"},
      {"a ground with a text", [](nlohmann::json& j) { j["groundColor"] = {0.25, "green", 1}; }, 15, shippedWalls,
       std::nullopt, "The ground colour of \"Maps/Test.json\" is not [r, g, b]: the default is used"},
      {"a wall without a size", [](nlohmann::json& j) { j["townWalls"][0].erase("size"); }, 15, shippedWalls - 1,
       std::nullopt, "A town wall of \"Maps/Test.json\" is not {center, size}: skipped"},
      {"a wall with a centre of three numbers", [&](nlohmann::json& j) { j["townWalls"].push_back(wall({1, 2, 3}, {4, 5})); },
       15, shippedWalls, std::nullopt, "A town wall of \"Maps/Test.json\" is not {center, size}: skipped"},
      {"a wall with a text for a size", [&](nlohmann::json& j) { j["townWalls"].push_back(wall({1, 2}, {"4", 5})); }, 15,
       shippedWalls, std::nullopt, "A town wall of \"Maps/Test.json\" is not {center, size}: skipped"},
      {"a wall that is a number", [](nlohmann::json& j) { j["townWalls"].push_back(7); }, 15, shippedWalls, std::nullopt,
       "A town wall of \"Maps/Test.json\" is not {center, size}: skipped"},
      {"walls that are no list", [](nlohmann::json& j) { j["townWalls"] = {{"center", {0, 0}}}; }, 15, 0, std::nullopt,
       nullptr},
      {"features that do not read", [](nlohmann::json& j) { j.erase("name"); }, 0, shippedWalls, std::nullopt,
       "Map features \"Maps/Test.json\" do not read: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::PlatformLogCapture logs;
    // A fresh copy for each case, so that one case's damage does not carry over into the next.
    nlohmann::json map = shipped;
    c.spoil(map);
    const TownLayout layout = ReadTownLayout(map.dump(), kKey);
    EXPECT_EQ(layout.houseSpots.size(), c.houseSpots);
    EXPECT_EQ(layout.walls.size(), c.walls);
    EXPECT_EQ(layout.ground, c.ground.value_or(kDefaultGround));
    // The total is checked as well as the text, so a part that is reported twice fails here.
    EXPECT_EQ(Warnings(logs), c.warning ? 1u : 0u);
    if (c.warning) {
      EXPECT_TRUE(testsupport::HasLine(logs, c.warning));
    }
  }
}

TEST(TownLayout, AWallKeepsItsCentreAndSizeOnTheGround) {
  nlohmann::json map = ShippedMap();
  // A missing file would give an empty object, and the assignment below would quietly add
  // townWalls to it. Asking for houseSpots shows that a real map was read.
  ASSERT_TRUE(map.contains("houseSpots"));
  map["townWalls"] = {{{"center", {3, -4}}, {"size", {10, 2}}}};
  const TownLayout layout = ReadTownLayout(map.dump(), kKey);
  ASSERT_EQ(layout.walls.size(), 1u);
  // A wall is a pair of centre and size, each on the ground plane: the second JSON number lands in
  // y of the Vector2.
  EXPECT_EQ(layout.walls[0].first, (platform::Vector2{3, -4}));
  EXPECT_EQ(layout.walls[0].second, (platform::Vector2{10, 2}));
}

TEST(TownLayout, TextThatIsNoJsonGivesAnEmptyTownAndAMapWithoutAFileIsSaidOnce) {
  {
    testsupport::PlatformLogCapture logs;
    // The list is never closed, so nothing can be read. The ground falls back to its default
    // without a warning of its own, and the whole failure is logged once.
    const TownLayout layout = ReadTownLayout("{\"townWalls\": [", kKey);
    EXPECT_TRUE(layout.houseSpots.empty());
    EXPECT_TRUE(layout.walls.empty());
    EXPECT_EQ(layout.ground, kDefaultGround);
    EXPECT_EQ(Warnings(logs), 1u) << "the features' reader says it";
  }
  // The order matters on the way out: locals are destroyed in reverse, so the content scope ends
  // before the content system it refers to.
  testsupport::EngineScope env;
  platform::content::LocalContentSystem content{testsupport::ShippedContentRoot()};
  platform::content::CurrentContentScope useContent{content};
  {
    testsupport::PlatformLogCapture logs;
    // Unlike ReadTownLayout this takes a scene name and makes the key itself: "NoSuchMap" becomes
    // "Maps/NoSuchMap.json" in the log line below.
    const TownLayout layout = LoadTownLayout("NoSuchMap");
    EXPECT_TRUE(layout.houseSpots.empty());
    EXPECT_TRUE(layout.walls.empty());
    // The content system says what it misses too; the town says it once.
    EXPECT_EQ(std::count_if(logs.lines.begin(), logs.lines.end(),
                            [](const testsupport::PlatformLogLine& line) {
                              return line.text == "No map features \"Maps/NoSuchMap.json\": the town has no houses or walls";
                            }),
              1);
  }
  // A new capture, so that the warnings about the missing map are not counted against the shipped
  // one.
  testsupport::PlatformLogCapture logs;
  EXPECT_EQ(LoadTownLayout(FirstMapScene()).houseSpots.size(), 15u);
  EXPECT_EQ(Warnings(logs), 0u);
}

}  // namespace
