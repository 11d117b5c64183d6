#include "client/shell/navigation/SceneTemplates.h"

#include <map>
#include <utility>

#include "client/shell/ApplicationController.h"
#include "client/shell/NavigationController.h"
#include "client/shell/navigation/MapSceneRoot.h"
#include "client/shell/navigation/SceneManifest.h"
#include "client/shell/navigation/TransitionOverlay.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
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
  OnApplicationObjectBuilt().Raise(*controller);
  app.SetActive(true);
  return app;
}

platform::Event<ApplicationController&>& OnApplicationObjectBuilt() {
  static platform::Event<ApplicationController&> built;
  return built;
}

namespace {

std::map<std::string, std::function<void(platform::Scene&)>>& SceneContents() {
  static std::map<std::string, std::function<void(platform::Scene&)>> contents;
  return contents;
}

void BuildSceneContent(const std::string& name, platform::Scene& scene) {
  auto& contents = SceneContents();
  if (auto it = contents.find(name); it != contents.end() && it->second) it->second(scene);
}

void BuildMapScene(platform::Scene&) {
  auto& root = platform::GameObject::Create("MapSceneRoot");
  auto& content = platform::GameObject::Create("MapContent", *root.transform());
  root.AddComponent<MapSceneRoot>()->sceneRoot = &content;
}

}  // namespace

void SetSceneContent(const std::string& sceneName, std::function<void(platform::Scene&)> content) {
  SceneContents()[sceneName] = std::move(content);
}

void RegisterShellScenes() {
  platform::SceneManager& scenes = platform::Engine::Current().scenes();
  for (const SceneManifestEntry& entry : SceneManifest::scenes()) {
    const std::string name = entry.sceneName;
    if (entry.sceneType == SceneType::MAP)
      scenes.RegisterScene(name, BuildMapScene);
    else if (entry.sceneType == SceneType::LOGIN)
      scenes.RegisterScene(name, [](platform::Scene&) { BuildApplicationObject(); });
    else
      scenes.RegisterScene(name, [name](platform::Scene& scene) {
        platform::GameObject::Create(name);
        BuildSceneContent(name, scene);
      });
    bool inBuild = false;
    for (int i = 0; i < scenes.sceneCountInBuildSettings(); ++i)
      if (platform::SceneManager::SceneNameFromPath(scenes.GetScenePathByBuildIndex(i)) == name) inBuild = true;
    if (!inBuild) scenes.AddToBuild(entry.assetPath);
  }
}
