/*
 * Turns scene requests into coroutine loads. The Show methods check the name against
 * SceneManifest, announce a scene that is already loaded, or start a routine that asks the scene
 * service for the load, waits, stops on failure and raises the loaded event. The pair loader does
 * this for a base scene and then its map, with one event for both, and marks itself in
 * pairInFlight_ while it runs. Initialize has to run before a completed login or an unloaded game
 * scene can reach the two handlers.
 */
#include "client/shell/NavigationController.h"

#include <cmath>

#include "client/shell/ApplicationController.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Homewise.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "client/shell/navigation/MapSceneRoot.h"
#include "client/shell/navigation/SceneService.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"

namespace {

// The engine's log output (the player log).
void Debug(const std::string& text) { platform::PlatformLog(platform::LogLevel::Info, text); }

// The logger may be null; the three helpers below then drop their message. They go through
// Service::Home(), so they need the home services to exist.
ILogger* HomeLogger() { return Service::Home().LoggingService().logger; }
void Log(const std::string& text) {
  if (ILogger* log = HomeLogger()) log->Log(text);
}
void LogWarning(const std::string& text) {
  if (ILogger* log = HomeLogger()) log->LogWarning(text);
}
void LogError(const std::string& text) {
  if (ILogger* log = HomeLogger()) log->LogError(text);
}

// Null while no engine is current, which the lookups below report as a scene that is not loaded.
platform::SceneManager* Scenes() {
  platform::Engine* engine = platform::Engine::TryCurrent();
  return engine ? &engine->scenes() : nullptr;
}

platform::Scene* SceneNamed(std::string_view name) {
  platform::SceneManager* scenes = Scenes();
  return scenes ? scenes->GetSceneByName(name) : nullptr;
}

bool LoadedByName(std::string_view name) {
  const platform::Scene* scene = SceneNamed(name);
  return scene && scene->isLoaded();
}

// A stopwatch on the process clock, in whole milliseconds.
class Stopwatch {
 public:
  Stopwatch() { Restart(); }
  void Restart() { start_ = platform::CurrentClock().MonotonicSeconds(); }
  // Rounds down, so 1.2345 seconds reads as 1234.
  long long ElapsedMilliseconds() const {
    return static_cast<long long>(std::floor((platform::CurrentClock().MonotonicSeconds() - start_) * 1000.0));
  }

 private:
  double start_ = 0;
};

void RaiseLoaded(SceneType type, platform::LoadSceneMode mode) { Service::Home().ApplicationService().OnSceneLoaded.Raise(type, mode); }

// A load the engine or the content system refused: the navigation ends where it was, with no
// loaded event, so nothing starts on a scene that is not there.
bool LoadFailed(const SceneOperation& op, const std::string& name) {
  // Called once the wait on the operation has ended; true means the failure is already logged and
  // the routine should leave without raising the loaded event.
  if (!op.Failed()) return false;
  platform::SceneManager* scenes = Scenes();
  const std::string current = scenes ? scenes->GetActiveScene().name() : std::string();
  LogError("Scene " + name + " could not be loaded; staying in " + (current.empty() ? "the current scene" : current) + ".");
  return true;
}

}  // namespace

void NavigationController::Initialize() {
  Debug("Navigation Controller initializing.");
  Debug("Initializing NavigationController listeners.");
  loginCompleted_ = Service::Home().UserService().OnLoginCompleted.Subscribe([this] { HandleServerOnLoginCompleted(); });
  if (platform::SceneManager* scenes = Scenes())
    sceneUnloaded_ = scenes->OnSceneUnloaded.Subscribe([this](const platform::Scene& s) { HandleOnSceneUnloaded(s); });
}

void NavigationController::OnDestroy() {
  // The subscription belongs to the user service's event, and at teardown the services may be gone
  // already, so their existence is checked before it is reset.
  if (Service::Exists() && Service::Home().HasApplicationService() && Service::Home().HasUserService()) loginCompleted_.Reset();
  Debug("NavigationController listeners destroyed.");
}

// ---- by type ----

void NavigationController::ShowScene(SceneType type) {
  const std::string name = SceneTypeExtensions::ToSceneName(type);
  if (!DoesSceneExist(name)) {
    Log(name + " is not a recognized scene. Cannot show scene.");
    return;
  }
  if (IsSceneLoaded(name)) {
    Log(name + " is already loaded.");
    // The event is raised although nothing was loaded, so whoever waits for this scene goes on as
    // after a real load.
    RaiseLoaded(type, LoadSceneMode::Single);
    return;
  }
  StartRoutine(LoadNewSceneAsync(type, LoadSceneMode::Single));
}

void NavigationController::ShowSceneAdditive(SceneType type) {
  const std::string name = SceneTypeExtensions::ToSceneName(type);
  if (!DoesSceneExist(name)) {
    Log(name + " is not a recognized scene. Cannot show scene additively.");
    return;
  }
  if (IsSceneLoaded(name)) {
    Log(name + " is already loaded.");
    RaiseLoaded(type, LoadSceneMode::Additive);
    return;
  }
  Log("Loading scene " + name + " additively.");
  StartRoutine(LoadNewSceneAsync(type, LoadSceneMode::Additive));
}

void NavigationController::CloseScene(SceneType type) {
  // A scene that is not loaded raises no event. Otherwise the event follows the unload request at
  // once, without waiting for the unload to finish, so a listener must not assume that the scene
  // is gone.
  if (!IsSceneLoaded(type)) return;
  if (platform::SceneManager* scenes = Scenes()) scenes->UnloadSceneAsync(SceneTypeExtensions::ToSceneName(type));
  Service::Home().ApplicationService().OnSceneUnloaded.Raise(type, LoadSceneMode::Additive);
}

bool NavigationController::IsSceneLoaded(SceneType type) const {
  const platform::Scene* scene = SceneNamed(SceneTypeExtensions::ToSceneName(type));
  return scene && scene->IsValid() && scene->isLoaded();
}

bool NavigationController::DoesSceneExist(SceneType type) const { return DoesSceneExist(SceneTypeExtensions::ToSceneName(type)); }

// ---- by name ----

bool NavigationController::DoesSceneExist(std::string_view sceneName) {
  Debug("DoesSceneExist " + std::string(sceneName));
  return !sceneName.empty() && SceneManifest::GetSceneManifestEntry(sceneName) != nullptr;
}

bool NavigationController::IsSceneLoaded(std::string_view sceneName) const {
  const bool loaded = LoadedByName(sceneName);
  Debug("NavigationControlller::IsSceneLoaded scene " + std::string(sceneName) + " tmpScene.isLoaded " + (loaded ? "True" : "False"));
  return loaded;
}

bool NavigationController::IsSceneLoaded(const platform::Scene* scene) { return scene && scene->IsValid() && scene->isLoaded(); }

// Empty without an engine, which the login handler treats as being somewhere other than the login
// scene.
std::string NavigationController::CurrentSceneName() const {
  platform::SceneManager* scenes = Scenes();
  return scenes ? scenes->GetActiveScene().name() : std::string();
}

// ---- single loads ----

platform::Routine NavigationController::LoadNewSceneAsync(SceneType type, LoadSceneMode mode) {
  const std::string name = SceneTypeExtensions::ToSceneName(type);
  if (!SceneManifest::GetSceneManifestEntry(name)) {
    Log(name + " is not a recognized scene. Cannot load scene async.");
    co_return;
  }
  // Checked again because the routine can be run without going through ShowScene, and the scene
  // may have been loaded since. This exit raises no event, unlike the same case in ShowScene.
  if (LoadedByName(name)) {
    Log(name + " is already loaded.");
    co_return;
  }
  Debug("SCENE LOAD: loading ASYNC " + std::string(SceneTypeName(type)));
  Stopwatch watch;
  std::shared_ptr<SceneOperation> op = Service::Home().Scenes().LoadSceneAsync(name, mode);
  co_await op->WaitUntilDone("Loading scene {scene}");
  if (LoadFailed(*op, name)) co_return;
  // Cleanup comes before the loaded event, so listeners start after the unused assets are
  // released. A null operation means there is nothing to wait for.
  std::shared_ptr<platform::AsyncOperation> unload = Service::Home().HomeFetchablesService().UnloadUnusedAssets();
  while (unload && !unload->IsDone()) {
    Log("Unload Assets after scene " + name + " progress: " + FormatPercent(unload->Progress()) + "%");
    co_await platform::NextFrame{};
  }
  Log("Switched async to scene " + name);
  Log("Scene " + name + " took " + std::to_string(watch.ElapsedMilliseconds()) + "ms to load.");
  RaiseLoaded(type, mode);
}

// ---- pairs ----

void NavigationController::ShowHomeScene() {
  // Both names are checked before anything loads, since loading the base alone already removes the
  // current scene. A map id that names no map gives an empty name, which DoesSceneExist rejects,
  // so the player stays put.
  const std::string map = Homewise::GetMapScene();
  const std::string base(SceneNames::HomeScene);
  if (!DoesSceneExist(base)) {
    LogError(base + " is not a recognized scene. Cannot show scene.");
  } else if (!DoesSceneExist(map)) {
    LogError(map + " is not a recognized scene. Cannot show scene.");
  } else {
    StartRoutine(LoadMapScenePair(base, map));
  }
}

void NavigationController::ShowGameScene() { ShowSceneWithMapSelection(std::string(SceneNames::GameSceneBase)); }

void NavigationController::ShowSceneWithMapSelection(const std::string& baseSceneName) {
  const std::string map = Homewise::GetMapScene();
  if (!DoesSceneExist(baseSceneName)) {
    Log(baseSceneName + " is not a recognized scene. Cannot show scene.");
  } else if (!DoesSceneExist(map)) {
    Log(map + " is not a recognized scene. Cannot show scene.");
  } else {
    StartPairLoad(baseSceneName, map);
  }
}

void NavigationController::StartPairLoad(const std::string& baseSceneName, const std::string& mapSceneName) {
  // Compares the pair as a whole: while "Base|MapA" loads, a second request for it is dropped, but
  // "Base|MapB" still starts.
  if (pairInFlight_ == baseSceneName + "|" + mapSceneName) {
    Log(baseSceneName + " and " + mapSceneName + " are loading already.");
    return;
  }
  StartRoutine(LoadMapScenePair(baseSceneName, mapSceneName));
}

void NavigationController::ShowProxyGameScene(const std::string& baseSceneName, const std::string& mapSceneName) {
  // Filled before the load starts, so the scenes find the proxy inventory in place when they come
  // up.
  Service::Home().UserService().Inventory().SetupProxyData();
  StartPairLoad(baseSceneName, mapSceneName);
}

// The names are taken by value because the coroutine outlives the call that starts it; references
// could dangle after the first wait.
platform::Routine NavigationController::LoadMapScenePair(std::string baseSceneName, std::string mapSceneName) {
  const std::string names[2] = {baseSceneName, mapSceneName};
  pairInFlight_ = baseSceneName + "|" + mapSceneName;
  // Clears the mark however the routine ends: at its last line, at the early return or when its
  // frame is destroyed. A mark left behind would make StartPairLoad refuse this pair from then on.
  // It refers to a member, so the frame must not outlive the component.
  struct InFlight {
    std::string& pair;
    ~InFlight() { pair.clear(); }
  } inFlight{pairInFlight_};
  for (int i = 0; i < 2; ++i) {
    const std::string& name = names[i];
    // Asked anew at each turn, because the base's load changes the answer for the map: a map that
    // stood beside the old scene goes away with it and has to be loaded again. When the base is
    // loaded already, only the map is added.
    if (LoadedByName(name)) continue;
    Log("Loading " + name + " scene async.");
    Stopwatch watch;
    const bool isBase = i == 0;
    // The base goes alone (taking every other scene, the old map too, with it); the map joins it.
    Debug((isBase ? "SCENE LOAD: loading " : "SCENE LOAD: Additively loading ") + mapSceneName);
    std::shared_ptr<SceneOperation> op =
        Service::Home().Scenes().LoadSceneAsync(name, isBase ? LoadSceneMode::Single : LoadSceneMode::Additive);
    co_await op->WaitUntilDone("Loading " + name);
    if (LoadFailed(*op, name)) {
      // The player stays where they were, not behind the overlay that covered the change.
      if (ApplicationController* context = ApplicationController::ApplicationContext.Get())
        context->EnableTransitionOverlay(false, false, "");
      // Skips the loaded event below and, through inFlight, lets the same pair be requested again.
      co_return;
    }
    Log(name + " took " + std::to_string(watch.ElapsedMilliseconds()) + "ms to load.");
    // Restarted so that the cleanup is timed apart from the load.
    watch.Restart();
    std::shared_ptr<platform::AsyncOperation> unload = Service::Home().HomeFetchablesService().UnloadUnusedAssets();
    while (unload && !unload->IsDone()) {
      Log("Unloading asets after loading " + name + ", progress : " + FormatPercent(unload->Progress()) + "%");
      co_await platform::NextFrame{};
    }
    Log("Post load " + name + " cleanup took " + std::to_string(watch.ElapsedMilliseconds()) + "ms to load.");
  }
  // One event stands for the pair, raised after both turns, and also when both scenes were loaded
  // already and the loop did nothing. A base other than HomeScene counts as GAME, and the mode is
  // Single although the map was added beside it.
  RaiseLoaded(baseSceneName == SceneNames::HomeScene ? SceneType::HOME : SceneType::GAME, LoadSceneMode::Single);
  if (ApplicationController* context = ApplicationController::ApplicationContext.Get()) context->EnableTransitionOverlay(false, false, "");
}

// ---- map swap ----

platform::Routine NavigationController::ShowMapSceneAdditive(const std::string& scene) {
  // This is a plain function, not a coroutine, so the checks, log lines and the event for a loaded
  // map happen during the call. Only the load itself waits for the caller to run the routine.
  if (!SceneManifest::GetSceneManifestEntry(scene)) {
    LogWarning(scene + " is not a recognized scene. Cannot show map scene additively.");
    return {};
  }
  if (LoadedByName(scene)) {
    LogWarning(scene + " is already loaded.");
    RaiseLoaded(SceneType::MAP, LoadSceneMode::Additive);
    return {};
  }
  Log("Loading scene " + scene + " map additively.");
  return LoadNewMapSceneAsync(scene, LoadSceneMode::Additive);
}

platform::Routine NavigationController::LoadNewMapSceneAsync(std::string scene, LoadSceneMode mode) {
  if (!SceneManifest::GetSceneManifestEntry(scene)) {
    Log(scene + " is not a recognized scene. Cannot load scene async.");
    co_return;
  }
  // The map may have been loaded between the creation of the routine and its run; a second
  // additive load would put it in the scene twice.
  if (LoadedByName(scene)) {
    Log(scene + " is already loaded.");
    co_return;
  }
  Debug("SCENE LOAD: loading ASYNC " + scene);
  Stopwatch watch;
  std::shared_ptr<SceneOperation> op = Service::Home().Scenes().LoadSceneAsync(scene, mode);
  co_await op->WaitUntilDone("Loading scene " + scene);
  if (LoadFailed(*op, scene)) co_return;
  Log("Switched async to scene " + scene);
  Log("Scene " + scene + " took " + std::to_string(watch.ElapsedMilliseconds()) + "ms to load.");
  // No asset cleanup is awaited here, unlike in LoadNewSceneAsync; the outgoing map's MapSceneRoot
  // asks for it when destroyed.
  RaiseLoaded(SceneType::MAP, mode);
}

platform::Routine NavigationController::CleanlyUnloadMap(std::string mapName) {
  // The content is destroyed at once, before the scene's unload is requested, so it does not
  // linger while that runs. Without a MapSceneRoot the scene is simply unloaded.
  if (MapSceneRoot* root = GetMapSceneRoot(mapName))
    if (platform::GameObject* content = root->sceneRoot.Get()) platform::Object::DestroyImmediate(content);
  std::shared_ptr<SceneOperation> op = Service::Home().Scenes().UnloadAdditiveScene(mapName);
  // A null operation means there is no unload to wait for.
  if (!op) co_return;
  co_await op->WaitUntilDone("Cleanly Unloading " + mapName);
}

MapSceneRoot* NavigationController::GetMapSceneRoot(std::string_view mapName) const {
  const std::string name(mapName);
  if (!SceneManifest::GetSceneManifestEntry(mapName)) {
    Log(name + " is not a recognized scene. Cannot GetMapSceneRoot.");
    return nullptr;
  }
  platform::Scene* scene = SceneNamed(mapName);
  if (!scene || !scene->IsValid()) {
    LogWarning(name + " is is not a valid scene at the moment.");
    return nullptr;
  }
  const auto roots = scene->GetRootGameObjects();
  if (roots.empty()) return nullptr;
  // Only the first root object is examined, so a map scene must carry its MapSceneRoot there; one
  // on a later root is not found.
  return roots.front()->GetComponent<MapSceneRoot>();
}

// ---- other ----

void NavigationController::ReloadLoginScene() {
  Service::Home().Scenes().LoadLoginSceneScnychronously();
  RaiseLoaded(SceneType::LOGIN, LoadSceneMode::Single);
}

platform::Routine NavigationController::Await(std::shared_ptr<SceneOperation> operation) { co_await operation->WaitUntilDone(); }

void NavigationController::UnloadAdminScene() {
  std::shared_ptr<SceneOperation> op = Service::Home().Scenes().UnloadAdditiveScene(SceneNames::AdminSceneUI);
  if (op) StartRoutine(Await(std::move(op)));
}

// Only reports, one line per frame, and does not affect the operation. Progress is cut to whole
// percent, so 0.567 prints 56, and a null operation goes straight to the finished line.
platform::Routine NavigationController::GiveProgressOnAsyncOperation(std::shared_ptr<platform::AsyncOperation> operation,
                                                                     std::string friendlyName) {
  while (operation && !operation->IsDone()) {
    Debug("GiveProgressOnAsyncOperation " + friendlyName + " - " + std::to_string(static_cast<int>(operation->Progress() * 100.0f)) +
          "% done");
    co_await platform::NextFrame{};
  }
  Debug("GiveProgressOnAsyncOperation " + friendlyName + " - finished");
}

void NavigationController::HandleServerOnLoginCompleted() {
  const std::string active = CurrentSceneName();
  if (active == SceneNames::LoginScene) {
    Debug("Login Completed. Navigating to HomeScene.");
    ApplicationController* context = ApplicationController::ApplicationContext.Get();
    // Prefers the application controller's own component, so the home load runs on the object that
    // survives scene changes; this one is the fallback when there is no context.
    NavigationController* nav = context && context->navigationController ? context->navigationController : this;
    nav->ShowHomeScene();
    return;
  }
  Debug("Autologin Completed. Ignoring command to navigate to HomeScene. Remaining on current scene " + active + ".");
}

void NavigationController::HandleOnSceneUnloaded(const platform::Scene& scene) {
  // Either game scene name ends the game; the unloading of maps, menus and other scenes leaves the
  // game services running.
  if (scene.name() != SceneNames::HxmGameScene && scene.name() != SceneNames::GameSceneBase) return;
  // Scenes are also unloaded while the client closes, when the services may no longer exist.
  if (Service::Exists()) Service::GameSeam().Shutdown();
}

// Requests the release of the assets the departing map used, without waiting for it. During
// shutdown there may be no engine left to ask.
void MapSceneRoot::OnDestroy() {
  if (platform::Engine* engine = platform::Engine::TryCurrent()) engine->UnloadUnusedAssets();
}
