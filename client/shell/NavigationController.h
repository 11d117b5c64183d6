#pragma once
// The one component through which every scene change goes. It lives on the application
// controller's object, which survives every scene load, and is reached as
// ApplicationController::ApplicationContext->navigationController.
//
// It loads a scene alone or beside the others, loads a base scene together with the player's
// map scene (the base alone, then the map beside it, unloading unused assets after each),
// unloads the admin and map scenes, reloads the login scene, announces each completed load with
// the application service's OnSceneLoaded, opens the home scene when a login completes, and
// shuts the game services down when the game scene goes away. The loading itself is the scene
// service's. Routines run on this component and are not serialised: two requests close
// together run side by side, each skipping the scenes already loaded when it reaches them.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "client/shell/navigation/SceneManifest.h"
#include "platform/core/AsyncOperation.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"

class MapSceneRoot;
class SceneOperation;

class NavigationController : public platform::Component {
 public:
  using LoadSceneMode = platform::LoadSceneMode;

  // Invoked by the game-scene entry when the server removes the player while the home scene is
  // active; nothing adds a handler.
  std::function<void()> OnFailedToJoinGame = [] {};

  void Initialize();

  // By type (the name from SceneTypeExtensions::ToSceneName).
  virtual void ShowScene(SceneType type);
  void ShowSceneAdditive(SceneType type);
  void CloseScene(SceneType type);
  bool IsSceneLoaded(SceneType type) const;
  bool DoesSceneExist(SceneType type) const;

  // By name.
  static bool DoesSceneExist(std::string_view sceneName);
  bool IsSceneLoaded(std::string_view sceneName) const;
  static bool IsSceneLoaded(const platform::Scene* scene);
  virtual std::string CurrentSceneName() const;

  // A base scene with the player's map scene.
  void ShowHomeScene();
  virtual void ShowGameScene();
  void ShowSceneWithMapSelection(const std::string& baseSceneName);
  void ShowProxyGameScene(const std::string& baseSceneName, const std::string& mapSceneName);
  platform::Routine LoadMapScenePair(std::string baseSceneName, std::string mapSceneName);

  // The preview scenes' map swap: the caller runs the returned routines. ShowMapSceneAdditive
  // returns an empty routine when there is nothing to load.
  platform::Routine ShowMapSceneAdditive(const std::string& scene);
  platform::Routine LoadNewMapSceneAsync(std::string scene, LoadSceneMode mode);
  platform::Routine CleanlyUnloadMap(std::string mapName);
  MapSceneRoot* GetMapSceneRoot(std::string_view mapName) const;

  platform::Routine LoadNewSceneAsync(SceneType type, LoadSceneMode mode);
  // Loads the login scene at once and announces it.
  virtual void ReloadLoginScene();
  void UnloadAdminScene();
  void ReturnHome() { ShowHomeScene(); }
  void OnDisconnectedFromCell() {}
  platform::Routine GiveProgressOnAsyncOperation(std::shared_ptr<platform::AsyncOperation> operation, std::string friendlyName);

  void HandleServerOnLoginCompleted();
  void HandleOnSceneUnloaded(const platform::Scene& scene);

 protected:
  void OnDestroy() override;

 private:
  // Keeps the operation alive while its wait runs on this component.
  static platform::Routine Await(std::shared_ptr<SceneOperation> operation);

  // Starts the pair's load unless that same pair is loading already (a second request, such as
  // the game server's LOGIN arriving while the game scene still loads, would load its map twice).
  void StartPairLoad(const std::string& baseSceneName, const std::string& mapSceneName);

  platform::Subscription loginCompleted_;
  platform::Subscription sceneUnloaded_;
  std::string pairInFlight_;  // "base|map" while LoadMapScenePair runs
};
