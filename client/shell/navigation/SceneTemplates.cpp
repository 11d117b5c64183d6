/*
 * Turns the rows of the scene table into engine scenes: RegisterShellScenes registers one builder
 * per row, and each builder makes its root objects and then runs the contributors stored under a
 * content name. Those contributors sit in one static table that AddSceneContent fills. Builders
 * read it only when a scene is built, so content may be added after registration, but a scene
 * already built gains nothing until it is built again.
 */
#include "client/shell/navigation/SceneTemplates.h"

#include <algorithm>
#include <map>
#include <vector>

#include "client/shell/ApplicationController.h"
#include "client/shell/NavigationController.h"
#include "client/shell/navigation/MapSceneRoot.h"
#include "client/shell/navigation/SceneManifest.h"
#include "client/shell/navigation/TransitionOverlay.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"

platform::GameObject& BuildApplicationObject(platform::Transform* parent) {
  platform::GameObject& app = parent ? platform::GameObject::Create("ApplicationController", *parent)
                                     : platform::GameObject::Create("ApplicationController");
  // Everything is in place before the controller wakes and starts the client.
  app.SetActive(false);
  app.AddComponent<NavigationController>();
  platform::GameObject& overlay = platform::GameObject::Create("TransitionOverlay", *app.transform());
  auto* overlayController = overlay.AddComponent<TransitionOverlayController>();
  auto* controller = app.AddComponent<ApplicationController>();
  controller->TransitionOverlay = overlayController;
  // Listeners run while the object is still inactive, with the overlay already assigned. Raising
  // this after SetActive(true) would make them miss the controller's first steps.
  OnApplicationObjectBuilt().Raise(*controller);
  app.SetActive(true);
  return app;
}

platform::Event<ApplicationController&>& OnApplicationObjectBuilt() {
  static platform::Event<ApplicationController&> built;
  return built;
}

namespace {

struct SceneContribution {
  int order;
  std::string name;
  SceneContributor contributor;
};

// Each scene's contributors, kept sorted by order (a stable insert keeps ties as added).
std::map<std::string, std::vector<SceneContribution>, std::less<>>& SceneContents() {
  static std::map<std::string, std::vector<SceneContribution>, std::less<>> contents;
  return contents;
}

void BuildSceneContent(const std::string& name, platform::Scene& scene) {
  auto& contents = SceneContents();
  auto it = contents.find(name);
  // A scene without contributors is valid and keeps just its root objects.
  if (it == contents.end()) return;
  // A copy: a contributor may add to the table while the scene builds.
  const std::vector<SceneContribution> contributions = it->second;
  for (const SceneContribution& contribution : contributions) contribution.contributor(scene);
}

void BuildMapScene(platform::Scene&) {
  auto& root = platform::GameObject::Create("MapSceneRoot");
  auto& content = platform::GameObject::Create("MapContent", *root.transform());
  root.AddComponent<MapSceneRoot>()->sceneRoot = &content;
}

}  // namespace

void AddSceneContent(std::string_view sceneName, int order, std::string_view name, SceneContributor contributor) {
  // A null function pointer would otherwise be stored here and only crash later, when the scene is
  // built.
  if (!contributor) {
    platform::PlatformLog(platform::LogLevel::Error,
                          "Scene '" + std::string(sceneName) + "': an empty contributor was not added.");
    return;
  }
  std::vector<SceneContribution>& list = SceneContents()[std::string(sceneName)];
  // Only the function pointer is compared, so the first order and name stay. The same function
  // under another scene name is a separate entry.
  if (std::any_of(list.begin(), list.end(), [&](const SceneContribution& c) { return c.contributor == contributor; }))
    return;
  // Finds the first entry with a higher order. With 100, 200, 300 in the list, a new 200 lands
  // between the old 200 and the 300.
  const auto after = std::upper_bound(list.begin(), list.end(), order,
                                      [](int o, const SceneContribution& c) { return o < c.order; });
  list.insert(after, SceneContribution{order, std::string(name), contributor});
}

std::vector<SceneContentEntry> ListSceneContent() {
  std::vector<SceneContentEntry> list;
  for (const auto& [scene, contributions] : SceneContents())
    for (const SceneContribution& c : contributions) list.push_back({scene, c.order, c.name});
  return list;
}

// Registered builders stay in the engine, so scenes built after this hold only their root objects
// until content is added again.
void ClearSceneContentForTests() { SceneContents().clear(); }

void RegisterShellScenes() {
  platform::SceneManager& scenes = platform::Engine::Current().scenes();
  for (const SceneManifestEntry& entry : SceneManifest::scenes()) {
    // The builders capture this string by value because they run long after the loop has ended.
    const std::string name = entry.sceneName;
    if (entry.sceneType == SceneType::MAP)
      scenes.RegisterScene(name, [name](platform::Scene& scene) {
        BuildMapScene(scene);
        // The home scene loads first and its map joins it: the player's own corner, not a town.
        const platform::Scene* home = platform::Engine::Current().scenes().GetSceneByName(SceneNames::HomeScene);
        // Decided at each build, not at registration, so one map can get the home set once and its
        // own set another time.
        BuildSceneContent(home && home->isLoaded() ? std::string(kHomeMapSceneContent) : name, scene);
      });
    else if (entry.sceneType == SceneType::LOGIN)
      scenes.RegisterScene(name, [name](platform::Scene& scene) {
        BuildApplicationObject();
        BuildSceneContent(name, scene);
      });
    else
      scenes.RegisterScene(name, [name](platform::Scene& scene) {
        platform::GameObject::Create(name);
        BuildSceneContent(name, scene);
      });
    // Matches by scene name rather than by path, which keeps a repeated call from listing a scene
    // twice.
    bool inBuild = false;
    for (int i = 0; i < scenes.sceneCountInBuildSettings(); ++i)
      if (platform::SceneManager::SceneNameFromPath(scenes.GetScenePathByBuildIndex(i)) == name) inBuild = true;
    if (!inBuild) scenes.AddToBuild(entry.assetPath);
  }
}
