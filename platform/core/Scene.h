#pragma once
// Scenes and the scene manager.
//
// There is no editor: a scene is a builder function registered under the scene's name, which
// creates the scene's objects. The build list gives the packaged scenes their build index (by
// path, "Assets/Scenes/LoginScene.scene"; the name is the part after the last "/" and before the
// last "."). Any registered scene can also be loaded by name, which is how content scenes load.
//
// Loading (synchronous LoadScene, or LoadSceneAsync which activates on a later frame):
// - Single: the new scene becomes the active scene first; then every loaded scene is unloaded
//   (its objects destroyed, OnSceneUnloaded raised for each), persistent objects excepted; then
//   the builder runs; then the awake (and enable) of all its objects; then OnSceneLoaded.
// - Additive: the builder, the awakes and OnSceneLoaded; the active scene stays.
// Starts of the new objects run at the start of the next frame (or of the current one, for a
// scene activated by the frame's operation step), after every awake of the scene.
// Unloading (UnloadSceneAsync) happens on the next frame; the last loaded scene cannot be
// unloaded. When the active scene goes, the first remaining loaded scene becomes active.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/AsyncOperation.h"
#include "platform/core/Event.h"

namespace platform {

class Engine;
class GameObject;
class Component;
class SceneManager;

class Scene;
namespace detail {
const std::vector<std::unique_ptr<GameObject>>& SceneRoots(const Scene& scene);
}

enum class LoadSceneMode { Single = 0, Additive = 1 };
const char* LoadSceneModeName(LoadSceneMode mode);

class Scene {
 public:
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  const std::string& name() const { return name_; }
  const std::string& path() const { return path_; }
  // -1 for a scene outside the build list.
  int buildIndex() const { return buildIndex_; }
  // Unique per scene instance for the run.
  int handle() const { return handle_; }
  bool isLoaded() const { return loaded_; }
  // True from the start of the scene's build until it is unloaded.
  bool IsValid() const { return valid_; }

  int rootCount() const { return static_cast<int>(roots_.size()); }
  std::vector<GameObject*> GetRootGameObjects() const;

 private:
  friend class Engine;
  friend class SceneManager;
  friend class GameObject;
  friend class Transform;
  friend const std::vector<std::unique_ptr<GameObject>>& detail::SceneRoots(const Scene&);

  Scene(Engine& engine, std::string name, std::string path, int buildIndex, int handle);

  // The per-frame list: components taking part in FixedUpdate, Update or LateUpdate, by their
  // class's execution order and, within one order, in the order they started (or moved here).
  // Removal leaves a hole, filled in at the frame's end; a component that joins out of order
  // is put in its place before the next phase runs the list.
  struct Slot {
    Component* component;
    int32_t order;
    uint8_t phases;
  };
  void Register(Component& c);
  void Unregister(Component& c);
  void CompactList();
  void SortListIfNeeded();

  Engine& engine_;
  std::string name_;
  std::string path_;
  int buildIndex_;
  int handle_;
  bool loaded_ = false;
  bool valid_ = true;
  std::vector<std::unique_ptr<GameObject>> roots_;
  std::vector<Slot> slots_;
  size_t holes_ = 0;
  bool unsorted_ = false;
};

// A scene load that completes on a later frame. It reaches 0.9 when loaded and then activates
// (builds the scene) as soon as allowSceneActivation is set and every earlier scene load has
// activated; IsDone and progress 1 follow the activation.
class SceneLoadOperation final : public AsyncOperation {
 public:
  bool allowSceneActivation = true;
  // The scene once activated, until it is unloaded; null before and after.
  Scene* scene() const;
  const std::string& sceneName() const { return name_; }
  LoadSceneMode mode() const { return mode_; }

 protected:
  bool Tick() override;

 private:
  friend class SceneManager;
  SceneLoadOperation(SceneManager& manager, std::string name, std::string path, int buildIndex, LoadSceneMode mode)
      : manager_(manager), name_(std::move(name)), path_(std::move(path)), buildIndex_(buildIndex), mode_(mode) {}
  SceneManager& manager_;
  std::string name_;
  std::string path_;
  int buildIndex_;
  LoadSceneMode mode_;
  int sceneHandle_ = 0;
  int framesLoading_ = 0;
  bool activated_ = false;
};

class SceneManager {
 public:
  using Builder = std::function<void(Scene&)>;

  explicit SceneManager(Engine& engine);
  ~SceneManager();
  SceneManager(const SceneManager&) = delete;
  SceneManager& operator=(const SceneManager&) = delete;

  // Registers the builder of a scene by name (replacing an earlier one).
  void RegisterScene(std::string name, Builder builder);
  bool IsRegistered(std::string_view name) const;
  // Appends a packaged scene to the build list; returns its build index.
  int AddToBuild(std::string path);
  int sceneCountInBuildSettings() const { return static_cast<int>(buildPaths_.size()); }
  // The path of a build index, empty when out of range.
  std::string GetScenePathByBuildIndex(int buildIndex) const;
  // The name a build path gives its scene: after the last "/" and before the last ".".
  static std::string SceneNameFromPath(std::string_view path);

  // Frames an async load spends loading before it can activate (at least 1).
  void SetAsyncLoadFrames(int frames) { asyncLoadFrames_ = frames < 1 ? 1 : frames; }
  int asyncLoadFrames() const { return asyncLoadFrames_; }

  // Loads at once. False, with a log line, when no such scene is known.
  bool LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  bool LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  // Null, with a log line, when no such scene is known.
  std::shared_ptr<SceneLoadOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  std::shared_ptr<SceneLoadOperation> LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  // Null, with a log line, when there is no such loaded scene or it is the last one.
  std::shared_ptr<AsyncOperation> UnloadSceneAsync(int buildIndex);
  std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);
  std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene& scene);

  // Loaded scenes (and the one whose builder is running), in load order; the persistent objects' scene is not among them.
  int sceneCount() const { return static_cast<int>(scenes_.size()); }
  Scene* GetSceneAt(int index) const;
  Scene& GetActiveScene() const { return *active_; }
  // False when the scene is not loaded.
  bool SetActiveScene(Scene& scene);
  // The first loaded scene of that name (exact), or null.
  Scene* GetSceneByName(std::string_view name) const;
  Scene* GetSceneByBuildIndex(int buildIndex) const;
  Scene* GetSceneByHandle(int handle) const;
  // Holds the objects kept across loads ("DontDestroyOnLoad").
  Scene& persistentScene() const { return *persistent_; }

  // Raised after a scene is built and awake.
  Event<Scene&, LoadSceneMode> OnSceneLoaded;
  // Raised for every scene removed, including those a single load removes; the scene's objects
  // are gone and isLoaded is false, the name and build index are still there.
  Event<const Scene&> OnSceneUnloaded;

 private:
  friend class Engine;
  friend class SceneLoadOperation;

  struct Target {
    std::string name;
    std::string path;
    int buildIndex = -1;
  };
  bool Resolve(int buildIndex, Target& out) const;
  bool Resolve(std::string_view name, Target& out) const;
  Scene& NewScene(const Target& target);
  // Runs a load on a scene made by NewScene.
  void Activate(Scene& scene, LoadSceneMode mode);
  void Unload(Scene& scene);
  void DestroyRoots(Scene& scene);
  bool FirstPendingLoadIs(const SceneLoadOperation& op) const;
  std::shared_ptr<SceneLoadOperation> StartAsync(const Target& target, LoadSceneMode mode);
  // Destroys every scene (engine shutdown).
  void Shutdown();

  Engine& engine_;
  std::vector<std::pair<std::string, Builder>> builders_;
  std::vector<std::string> buildPaths_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  std::unique_ptr<Scene> persistent_;
  Scene* active_ = nullptr;
  std::vector<std::weak_ptr<SceneLoadOperation>> pendingLoads_;
  int nextHandle_ = 1;
  int asyncLoadFrames_ = 1;
};

}  // namespace platform
