/*
 * Keeps the loaded scenes, builds and tears them down, and maintains each scene's ordered list of
 * components. A load resolves a name or build index to a Target, NewScene adds an unloaded scene
 * for it, and Activate unloads the others in Single mode, runs the registered builder and raises
 * OnSceneLoaded. Async loads take the same path from their Tick, in the order they were requested.
 * Unload empties a scene and moves it to the engine's deadScenes_, so references held by running
 * callbacks outlast it. Since callbacks may load or unload scenes at many points, the code looks
 * scenes up again by handle after running them.
 */
#include "platform/core/Scene.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/FrameWork.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"

namespace platform {

const char* LoadSceneModeName(LoadSceneMode mode) { return mode == LoadSceneMode::Single ? "Single" : "Additive"; }

namespace detail {
const std::vector<std::unique_ptr<GameObject>>& SceneRoots(const Scene& scene) { return scene.roots_; }
}  // namespace detail

// ---- Scene ----

Scene::Scene(Engine& engine, std::string name, std::string path, int buildIndex, int handle)
    : engine_(engine), name_(std::move(name)), path_(std::move(path)), buildIndex_(buildIndex), handle_(handle) {}

// Defined here, where GameObject is complete, because the scene owns its roots through unique_ptr.
Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> out;
  out.reserve(roots_.size());
  for (const auto& r : roots_)
    if (r && r->IsAlive()) out.push_back(r.get());
  return out;
}

void Scene::Register(Component& c) {
  c.listScene_ = this;
  c.listSlot_ = static_cast<int32_t>(slots_.size());
  // Only an append that breaks the order asks for a sort: after orders 0 and 10, adding 5 sets the
  // flag, while adding 10 does not. The order is copied into the slot, so this also works when the
  // last slot is a hole.
  if (!slots_.empty() && slots_.back().order > c.executionOrder_) unsorted_ = true;
  slots_.push_back(Slot{&c, c.executionOrder_, c.phases_});
}

void Scene::SortListIfNeeded() {
  if (!unsorted_) return;
  unsorted_ = false;
  // Holes must go first, because the renumbering below dereferences every slot's component.
  CompactList();
  // Stable, so components of equal order keep the order in which they were registered.
  std::stable_sort(slots_.begin(), slots_.end(), [](const Slot& a, const Slot& b) { return a.order < b.order; });
  for (size_t i = 0; i < slots_.size(); ++i) slots_[i].component->listSlot_ = static_cast<int32_t>(i);
}

// Leaves a hole instead of erasing, so the listSlot_ of the other components stays right. A
// component that is not in this scene's list is ignored, which makes a second call harmless.
void Scene::Unregister(Component& c) {
  if (c.listScene_ != this || c.listSlot_ < 0) return;
  slots_[static_cast<size_t>(c.listSlot_)].component = nullptr;
  ++holes_;
  c.listScene_ = nullptr;
  c.listSlot_ = -1;
}

void Scene::CompactList() {
  if (holes_ == 0) return;
  size_t out = 0;
  for (size_t i = 0; i < slots_.size(); ++i) {
    if (!slots_[i].component) continue;
    // Slides live slots down in order and renumbers them: with A, hole, C, the component C moves
    // from slot 2 to slot 1 and its listSlot_ becomes 1.
    slots_[out] = slots_[i];
    slots_[out].component->listSlot_ = static_cast<int32_t>(out);
    ++out;
  }
  slots_.resize(out);
  holes_ = 0;
}

// ---- operations ----

Scene* SceneLoadOperation::scene() const { return sceneHandle_ ? manager_.GetSceneByHandle(sceneHandle_) : nullptr; }

bool SceneLoadOperation::Tick() {
  if (activated_) return false;
  bool moved = false;
  const int frames = manager_.asyncLoadFrames();
  if (framesLoading_ < frames) {
    ++framesLoading_;
    // With three load frames the progress goes 0.3, 0.6, 0.9. A frame count of zero skips this
    // block, so the division never sees it.
    SetProgress(0.9f * static_cast<float>(framesLoading_) / static_cast<float>(frames));
    moved = true;
    // The last loading frame falls through, so the scene can activate in that same tick.
    if (framesLoading_ < frames) return true;
  }
  // Loaded: activation waits for permission and for every earlier load to activate.
  if (!allowSceneActivation || !manager_.FirstPendingLoadIs(*this)) return moved;
  // Marked and taken off the pending list before the build, so code run by Activate already sees
  // the next load as the first one.
  activated_ = true;
  std::erase_if(manager_.pendingLoads_, [this](const std::weak_ptr<SceneLoadOperation>& w) {
    auto p = w.lock();
    return !p || p.get() == this;
  });
  SceneManager::Target target{name_, path_, buildIndex_};
  Scene& s = manager_.NewScene(target);
  // Stored before Activate, so callbacks during the build can already get the scene from this
  // operation; Finish comes last, when the build is over.
  sceneHandle_ = s.handle();
  manager_.Activate(s, mode_);
  Finish();
  return true;
}

namespace {
// Unloads its scene on the first tick. It keeps a handle, not a reference, because the scene may
// be unloaded between the request and that tick; the operation then just finishes.
class SceneUnloadOperation final : public AsyncOperation {
 public:
  SceneUnloadOperation(SceneManager& manager, int handle, std::string name, std::function<void(Scene&)> unload)
      : manager_(manager), handle_(handle), name_(std::move(name)), unload_(std::move(unload)) {}

 protected:
  bool Tick() override {
    if (Scene* s = manager_.GetSceneByHandle(handle_)) {
      // UnloadSceneAsync checked this too, but other unloads may have run since and left this
      // scene as the last one.
      if (manager_.sceneCount() <= 1)
        PlatformLog(LogLevel::Warning, "Unloading the last loaded scene '" + name_ + "' is not supported.");
      else
        unload_(*s);
    }
    Finish();
    return true;
  }

 private:
  SceneManager& manager_;
  int handle_;
  std::string name_;
  std::function<void(Scene&)> unload_;
};
}  // namespace

// ---- SceneManager ----

SceneManager::SceneManager(Engine& engine) : engine_(engine) {
  // Kept outside scenes_, so the lookups by name, index and handle do not find it and Single loads
  // leave it alone.
  persistent_.reset(new Scene(engine, "DontDestroyOnLoad", "", -1, nextHandle_++));
  persistent_->loaded_ = true;
  // The engine starts with one empty scene, so there is always an active scene.
  std::unique_ptr<Scene> untitled(new Scene(engine, "Untitled", "", -1, nextHandle_++));
  // Set by hand, because this scene does not go through Activate.
  untitled->loaded_ = true;
  active_ = untitled.get();
  scenes_.push_back(std::move(untitled));
}

SceneManager::~SceneManager() = default;

void SceneManager::RegisterScene(std::string name, Builder builder) {
  for (auto& [n, b] : builders_)
    if (n == name) {
      // Registering a name again replaces its builder, so each name has one entry at most.
      b = std::move(builder);
      return;
    }
  builders_.emplace_back(std::move(name), std::move(builder));
}

bool SceneManager::IsRegistered(std::string_view name) const {
  return std::any_of(builders_.begin(), builders_.end(), [&](const auto& e) { return e.first == name; });
}

int SceneManager::AddToBuild(std::string path) {
  buildPaths_.push_back(std::move(path));
  return static_cast<int>(buildPaths_.size()) - 1;
}

std::string SceneManager::GetScenePathByBuildIndex(int buildIndex) const {
  if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) return {};
  return buildPaths_[static_cast<size_t>(buildIndex)];
}

// Takes the part after the last slash and cuts it at its last dot: "levels/cave.v2.scene" gives
// "cave.v2". A path without either comes back unchanged.
std::string SceneManager::SceneNameFromPath(std::string_view path) {
  const size_t slash = path.rfind('/');
  std::string_view file = slash == std::string_view::npos ? path : path.substr(slash + 1);
  const size_t dot = file.rfind('.');
  if (dot != std::string_view::npos) file = file.substr(0, dot);
  return std::string(file);
}

bool SceneManager::Resolve(int buildIndex, Target& out) const {
  if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
    PlatformLog(LogLevel::Error, "Scene with build index " + std::to_string(buildIndex) +
                                     " couldn't be loaded: the build list has " +
                                     std::to_string(sceneCountInBuildSettings()) + " scenes.");
    return false;
  }
  out.path = buildPaths_[static_cast<size_t>(buildIndex)];
  out.name = SceneNameFromPath(out.path);
  out.buildIndex = buildIndex;
  // By now out is already filled in, so callers may use it only when the result is true.
  if (!IsRegistered(out.name)) {
    PlatformLog(LogLevel::Error, "Scene '" + out.name + "' (build index " + std::to_string(buildIndex) +
                                     ") couldn't be loaded: no builder is registered for it.");
    return false;
  }
  return true;
}

bool SceneManager::Resolve(std::string_view name, Target& out) const {
  if (!IsRegistered(name)) {
    PlatformLog(LogLevel::Error, "Scene '" + std::string(name) + "' couldn't be loaded: no builder is registered for it.");
    return false;
  }
  out.name = std::string(name);
  out.path.clear();
  // A registered scene need not be in the build list; it then loads with an empty path and index
  // -1. If several paths give the same name, the first one wins.
  out.buildIndex = -1;
  for (size_t i = 0; i < buildPaths_.size(); ++i)
    if (SceneNameFromPath(buildPaths_[i]) == name) {
      out.path = buildPaths_[i];
      out.buildIndex = static_cast<int>(i);
      break;
    }
  return true;
}

Scene& SceneManager::NewScene(const Target& target) {
  std::unique_ptr<Scene> s(new Scene(engine_, target.name, target.path, target.buildIndex, nextHandle_++));
  Scene& ref = *s;
  // The scene can be found by lookups from here on, but loaded_ stays false until Activate has run
  // its builder.
  scenes_.push_back(std::move(s));
  return ref;
}

void SceneManager::Activate(Scene& scene, LoadSceneMode mode) {
  Engine::Dispatch d(engine_);
  if (mode == LoadSceneMode::Single) {
    // The new scene is the active one before anything of the old ones is torn down, so objects
    // made from now on (also by OnDestroy callbacks) land in it.
    active_ = &scene;
    // Works on a copy of the list, since Unload erases from scenes_ and its callbacks may change
    // it further. The handle check skips scenes that such a callback has already unloaded.
    std::vector<Scene*> others;
    for (auto& s : scenes_)
      if (s.get() != &scene) others.push_back(s.get());
    for (Scene* o : others)
      if (GetSceneByHandle(o->handle())) Unload(*o);
  }
  const Builder* builder = nullptr;
  for (const auto& [n, b] : builders_)
    if (n == scene.name()) builder = &b;
  // The builder runs from a copy, because it may register scenes itself and so replace or move the
  // stored function while it executes. With no builder the scene starts empty.
  Builder copy = builder ? *builder : Builder{};
  FrameWork::Scope work(FrameWorkKind::SceneBuild, scene.name());
  engine_.BeginBuild(&scene);
  if (copy) {
    // Exceptions stop here so that EndBuild still runs to match BeginBuild; whatever the builder
    // made before the throw stays in the scene.
    try {
      copy(scene);
    } catch (const std::exception& e) {
      PlatformLog(LogLevel::Error, "Exception in the builder of scene '" + scene.name() + "': " + e.what());
    } catch (...) {
      PlatformLog(LogLevel::Error, "Exception in the builder of scene '" + scene.name() + "': unknown exception");
    }
  }
  // Set before EndBuild, and also after a failed builder, so the scene counts as loaded by the
  // time the build is closed.
  scene.loaded_ = true;
  engine_.EndBuild();
  if (!GetSceneByHandle(scene.handle())) return;  // unloaded again by an awake
  OnSceneLoaded.Raise(scene, mode);
}

void SceneManager::Unload(Scene& scene) {
  Engine::Dispatch d(engine_);
  // Hands the active role to the first other scene before teardown, so OnDestroy callbacks do not
  // create objects in the scene being emptied. With no other scene, active_ stays null until the
  // end of the teardown.
  if (active_ == &scene) {
    active_ = nullptr;
    for (auto& s : scenes_)
      if (s.get() != &scene) {
        active_ = s.get();
        break;
      }
  }
  DestroyRoots(scene);
  // Searched only after the teardown, whose callbacks may have changed scenes_. If the scene is
  // gone, a nested Unload has finished the job and raised the event.
  auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& p) { return p.get() == &scene; });
  if (it == scenes_.end()) return;
  // Ownership moves instead of ending, because the scene is still passed to OnSceneUnloaded below.
  engine_.deadScenes_.push_back(std::move(*it));
  scenes_.erase(it);
  if (!active_) {
    // Nothing left: an empty scene keeps the engine in a usable state.
    Target t{"Untitled", "", -1};
    active_ = &NewScene(t);
    active_->loaded_ = true;
  }
  OnSceneUnloaded.Raise(scene);
}

bool SceneManager::FirstPendingLoadIs(const SceneLoadOperation& op) const {
  for (const auto& w : pendingLoads_) {
    auto p = w.lock();
    // Expired and already activated loads do not block the queue; the first one left decides, and
    // an empty queue lets the load pass.
    if (!p || p->activated_) continue;
    return p.get() == &op;
  }
  return true;
}

bool SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
  Target t;
  if (!Resolve(buildIndex, t)) return false;
  // The whole load happens inside this call. True means that the scene was resolved; an exception
  // in its builder is logged and does not change the result.
  Activate(NewScene(t), mode);
  return true;
}

bool SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
  Target t;
  if (!Resolve(name, t)) return false;
  Activate(NewScene(t), mode);
  return true;
}

std::shared_ptr<SceneLoadOperation> SceneManager::StartAsync(const Target& target, LoadSceneMode mode) {
  std::shared_ptr<SceneLoadOperation> op(new SceneLoadOperation(*this, target.name, target.path, target.buildIndex, mode));
  // The list holds weak pointers: it records the order of requests and does not keep an operation
  // alive.
  pendingLoads_.push_back(op);
  engine_.Track(op);
  return op;
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
  Target t;
  if (!Resolve(buildIndex, t)) return nullptr;
  return StartAsync(t, mode);
}

std::shared_ptr<SceneLoadOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
  Target t;
  if (!Resolve(name, t)) return nullptr;
  return StartAsync(t, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene& scene) {
  if (!GetSceneByHandle(scene.handle())) {
    PlatformLog(LogLevel::Warning, "Scene '" + scene.name() + "' is not loaded; nothing to unload.");
    return nullptr;
  }
  if (sceneCount() <= 1) {
    PlatformLog(LogLevel::Warning, "Unloading the last loaded scene '" + scene.name() + "' is not supported.");
    return nullptr;
  }
  // The request goes by handle and name, so nothing is torn down until the operation ticks.
  auto op = std::make_shared<SceneUnloadOperation>(*this, scene.handle(), scene.name(), [this](Scene& s) { Unload(s); });
  engine_.Track(op);
  return op;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(int buildIndex) {
  if (Scene* s = GetSceneByBuildIndex(buildIndex)) return UnloadSceneAsync(*s);
  PlatformLog(LogLevel::Warning, "No loaded scene has build index " + std::to_string(buildIndex) + "; nothing to unload.");
  return nullptr;
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
  if (Scene* s = GetSceneByName(name)) return UnloadSceneAsync(*s);
  PlatformLog(LogLevel::Warning, "No loaded scene is named '" + std::string(name) + "'; nothing to unload.");
  return nullptr;
}

Scene* SceneManager::GetSceneAt(int index) const {
  if (index < 0 || index >= sceneCount()) return nullptr;
  return scenes_[static_cast<size_t>(index)].get();
}

bool SceneManager::SetActiveScene(Scene& scene) {
  // Refuses a scene that is unloaded or still being built; Activate sets active_ directly for a
  // Single load.
  if (!GetSceneByHandle(scene.handle()) || !scene.isLoaded()) return false;
  active_ = &scene;
  return true;
}

Scene* SceneManager::GetSceneByName(std::string_view name) const {
  for (const auto& s : scenes_)
    if (s->name() == name) return s.get();
  return nullptr;
}

Scene* SceneManager::GetSceneByBuildIndex(int buildIndex) const {
  // Scenes outside the build list carry index -1, and a search for -1 would otherwise return one
  // of them.
  if (buildIndex < 0) return nullptr;
  for (const auto& s : scenes_)
    if (s->buildIndex() == buildIndex) return s.get();
  return nullptr;
}

Scene* SceneManager::GetSceneByHandle(int handle) const {
  for (const auto& s : scenes_)
    if (s->handle() == handle) return s.get();
  return nullptr;
}

void SceneManager::DestroyRoots(Scene& scene) {
  scene.valid_ = false;
  // Callbacks may make new roots here; they go too.
  while (!scene.roots_.empty()) {
    // The roots are moved out before teardown, so a root made by a callback lands in the emptied
    // scene.roots_ instead of the vector being walked, and the outer loop takes it in its next
    // round.
    auto roots = std::move(scene.roots_);
    scene.roots_.clear();
    for (auto& r : roots) engine_.TearDown(std::move(r));
  }
  scene.loaded_ = false;
}

void SceneManager::Shutdown() {
  // Scene objects first, the persistent ones (the application's own) last.
  for (int guard = 0; guard < 8 && !scenes_.empty(); ++guard) {
    auto scenes = std::move(scenes_);
    scenes_.clear();
    active_ = persistent_.get();  // whatever teardown callbacks make goes last, with it
    for (auto& s : scenes) DestroyRoots(*s);
    for (auto& s : scenes) engine_.deadScenes_.push_back(std::move(s));
  }
  for (int guard = 0; guard < 8 && !persistent_->roots_.empty(); ++guard) DestroyRoots(*persistent_);
}

}  // namespace platform
