// With every folder installed as the client installs them, every scene the client can load
// builds with the layers its folders add, and every registered template instantiates once
// without an error line, each canvas with panels on it: so a registration a folder forgot (a
// scene contributor, a canvas panel, a template its builder asks for) fails here.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "apps/client/ClientApp.h"
#include "client/shell/navigation/SceneManifest.h"
#include "client/shell/navigation/SceneTemplates.h"
#include "client/ui/GameCanvasTable.h"
#include "client/ui/InputFieldDemo.h"
#include "client/ui/RecycledListExample.h"
#include "foundation/settings/Storage.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Templates.h"
#include "tests/support/ScreenFixture.h"
#include "tests/support/TestEnv.h"

namespace {

struct EveryRegistrationBuilds : testsupport::ScreenFixture {
  EveryRegistrationBuilds() {
    // A store of its own: what other runs left in the default one (an auto-login box ticked)
    // would have the login scene sign in here.
    Utils::Storage::OpenAt(store.Path() / "prefs.sqlite3");
    clientapp::InstallScreens();
    RegisterShellScenes();
    StartGame();
  }
  ~EveryRegistrationBuilds() override { Utils::Storage::Close(); }
  testsupport::TempDir store;
  // The error lines logged since the last call.
  std::vector<std::string> TakeErrors() {
    std::vector<std::string> errors;
    for (const auto& line : engineLog.lines)
      if (line.level == platform::LogLevel::Error) errors.push_back(line.text);
    engineLog.lines.clear();
    return errors;
  }
};

TEST_F(EveryRegistrationBuilds, EverySceneBuildsAndEveryTemplateInstantiatesOnce) {
  // The objects the folders' contributors put in a scene, beside whatever else it holds.
  const std::map<std::string, std::set<std::string>> layers = {
      {"LoginScene", {"LoginSceneController"}},
      {"HomeScene", {"HomeSceneCanvas", "HomePopupsCanvas"}},
      {"ShopScene", {"ShopSceneCanvas"}},
      {"GameSceneBase", {"GameSceneBase", "GameSceneControllers", "GameCanvasManager"}},
  };
  std::vector<std::string> scenes;
  for (const SceneManifestEntry& entry : SceneManifest::scenes()) scenes.push_back(entry.sceneName);
  scenes.push_back(FWK::Pooling::Examples::ChatPoolTestSceneController::SceneName);
  scenes.push_back(InputFieldDemo::SceneName);
  for (const std::string& name : scenes) {
    SCOPED_TRACE(name);
    TakeErrors();
    ASSERT_TRUE(env.engine.scenes().LoadScene(name, platform::LoadSceneMode::Additive));
    Frames(2);
    EXPECT_EQ(TakeErrors(), std::vector<std::string>{});
    platform::Scene* scene = env.engine.scenes().GetSceneByName(name);
    ASSERT_NE(scene, nullptr);
    std::set<std::string> roots;
    for (platform::GameObject* root : scene->GetRootGameObjects()) roots.insert(root->name());
    EXPECT_FALSE(roots.empty());
    if (auto it = layers.find(name); it != layers.end()) {
      for (const std::string& layer : it->second) EXPECT_TRUE(roots.count(layer)) << layer;
    }
  }

  // The canvases nothing puts a panel on yet (in both layouts); every other one holds some.
  std::set<std::string> emptyCanvases = {std::string(kSettingsElementsCanvasKey)};
  for (HudCanvas canvas : {HudCanvas::AchievementsElementsCanvas})
    for (bool phone : {false, true}) emptyCanvases.insert(HudCanvasKey(canvas, phone));
  std::set<std::string> canvases;
  for (const HudCanvasEntry& entry : kHudCanvases)
    for (bool phone : {false, true}) canvases.insert(HudCanvasKey(entry.canvas, phone));

  // A builder may register the templates of its parts the first time it runs: go on until a
  // round finds no key it has not built.
  std::set<std::string> done;
  for (bool found = true; found;) {
    found = false;
    for (const std::string& key : platform::Templates::Keys()) {
      if (!done.insert(key).second) continue;
      found = true;
      SCOPED_TRACE(key);
      TakeErrors();
      // Held weakly: a template whose object ends itself on its first frame (a popup that
      // closes when there is nothing to show) is gone by the time the loop comes back to it.
      platform::Ref<platform::GameObject> built = platform::Templates::Instantiate(key);
      ASSERT_NE(built.Get(), nullptr);
      Frame();
      EXPECT_EQ(TakeErrors(), std::vector<std::string>{});
      if (canvases.count(key)) {
        ASSERT_NE(built.Get(), nullptr);
        EXPECT_EQ(built->transform()->childCount() == 0, emptyCanvases.count(key) == 1);
      }
      if (platform::GameObject* object = built.Get()) platform::Object::Destroy(object);
      Frame();
    }
  }
  for (const std::string& canvas : canvases) EXPECT_TRUE(done.count(canvas)) << canvas;
}

}  // namespace
