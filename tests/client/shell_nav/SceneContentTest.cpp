// A scene's contributors: by rising order, those of one order as added, each once.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "client/shell/navigation/SceneManifest.h"
#include "client/shell/navigation/SceneTemplates.h"
#include "platform/core/Scene.h"
#include "tests/support/EngineScope.h"

namespace {

// Contributors append their letters here, so after a load the string spells the build order. It is
// cleared ahead of each load.
std::string built;
// Every letter instantiates a separate function, so adding Contributor<'a'> twice hands over the
// same function, which is how the cases state a duplicate.
template <char Name>
void Contributor(platform::Scene&) {
  built += Name;
}

struct Case {
  const char* name;
  std::vector<std::pair<SceneContributor, int>> added;  // contributor and order, in the order added
  const char* expected;
  // Compared in both directions below, so a drop logged in a case without a null contributor fails
  // as well.
  bool logsDroppedOne = false;
};

TEST(SceneContent, ContributorsBuildByOrderThenAsAddedAndEachOnce) {
  const std::vector<Case> cases = {
      {"rising order", {{Contributor<'a'>, 300}, {Contributor<'b'>, 100}, {Contributor<'c'>, 200}}, "bca"},
      {"ties as added", {{Contributor<'a'>, 100}, {Contributor<'b'>, 100}, {Contributor<'c'>, 50}}, "cab"},
      {"negative orders first", {{Contributor<'a'>, 0}, {Contributor<'b'>, -5}}, "ba"},
      {"a duplicate changes nothing", {{Contributor<'a'>, 100}, {Contributor<'b'>, 200}, {Contributor<'a'>, 100}}, "ab"},
      {"nor at another order", {{Contributor<'a'>, 100}, {Contributor<'b'>, 200}, {Contributor<'a'>, 300}}, "ab"},
      {"an empty one is dropped", {{nullptr, 100}, {Contributor<'a'>, 200}}, "a", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testsupport::PlatformLogCapture log;
    testsupport::EngineScope env;
    // Added content outlives a case; without this clear, the contributors of the case before would
    // still be held here.
    ClearSceneContentForTests();
    for (const auto& [contributor, order] : c.added) AddSceneContent(SceneNames::HomeScene, order, "c", contributor);
    // Another scene's contributors stay out of this one.
    AddSceneContent(SceneNames::GameSceneBase, 0, "x", Contributor<'x'>);
    RegisterShellScenes();
    built.clear();
    ASSERT_TRUE(env.engine.scenes().LoadScene(SceneNames::HomeScene));
    // With orders 300, 100 and 200 for a, b and c, the load appends b, then c, then a.
    EXPECT_EQ(built, c.expected);
    // Every build of the scene runs them again.
    built.clear();
    ASSERT_TRUE(env.engine.scenes().LoadScene(SceneNames::HomeScene));
    EXPECT_EQ(built, c.expected);
    EXPECT_EQ(testsupport::HasLine(log, "an empty contributor was not added"), c.logsDroppedOne);
  }
  // Leaves nothing behind for tests that run later in the same process.
  ClearSceneContentForTests();
}

TEST(SceneContent, TheListNamesEachScenesContributorsInBuildOrder) {
  ClearSceneContentForTests();
  AddSceneContent(SceneNames::HomeScene, 300, "Late", Contributor<'a'>);
  AddSceneContent(SceneNames::HomeScene, 100, "Early", Contributor<'b'>);
  AddSceneContent(SceneNames::GameSceneBase, 200, "Game", Contributor<'x'>);
  AddSceneContent(SceneNames::HomeScene, 100, "Again", Contributor<'b'>);  // held once, under its first name
  std::vector<std::string> listed;
  for (const SceneContentEntry& e : ListSceneContent())
    listed.push_back(e.scene + " " + std::to_string(e.order) + " " + e.name);
  // HomeScene was added to first, yet GameSceneBase leads the list. Within HomeScene 100 comes
  // before 300, and the second add of Contributor<'b'> leaves no "Again" entry.
  EXPECT_EQ(listed, (std::vector<std::string>{"GameSceneBase 200 Game", "HomeScene 100 Early", "HomeScene 300 Late"}));
  ClearSceneContentForTests();
}

}  // namespace
