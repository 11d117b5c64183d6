#pragma once
// Loading and unloading the scenes of the scene table. A scene from the content system is
// loaded by its content key and its handle kept, so that it can be unloaded again; a packaged
// scene is loaded by its build index. Every request answers with a SceneOperation, which tells
// whether it is done and how far it has come, and offers routines that wait for it frame by
// frame. HomeFetchablesService is the home side's content service: the map from sound paths to
// their content keys, and the unloading of assets nothing uses any more.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "client/shell/ServiceBase.h"
#include "client/shell/navigation/SceneManifest.h"
#include "platform/content/ContentSystem.h"
#include "platform/core/AsyncOperation.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"

// A fraction as the percentage the load logs print: a plain floating-point number without
// trailing zeros ("45.5", "100").
std::string FormatPercent(float fraction);

// The awaitable result of a scene load or unload. Keep the operation alive (the shared_ptr)
// while one of its routines runs.
class SceneOperation {
 public:
  virtual ~SceneOperation() = default;
  virtual bool IsDone() const = 0;
  // 0 to 1.
  virtual float PercentComplete() const = 0;
  // Waits frame by frame until done.
  virtual platform::Routine WaitUntilDone();
  // The same, writing "<progressString> [<percent>%]" to the engine log on every frame it waits.
  virtual platform::Routine WaitUntilDone(std::string progressString);
  // Done without the scene: the engine or the content system refused or failed the load, so
  // whoever waited must not carry on as if the scene were there.
  virtual bool Failed() const { return false; }
};

// Nothing to wait for: done at once, at 100 %.
class CompletedSceneOperation final : public SceneOperation {
 public:
  bool IsDone() const override { return true; }
  float PercentComplete() const override { return 1; }
};

// A load or unload by the engine itself. An operation the engine refused is done and failed.
class PackagedSceneOperation final : public SceneOperation {
 public:
  explicit PackagedSceneOperation(std::shared_ptr<platform::AsyncOperation> operation) : asyncOperation(std::move(operation)) {}
  bool IsDone() const override { return !asyncOperation || asyncOperation->IsDone(); }
  bool Failed() const override { return !asyncOperation; }
  float PercentComplete() const override { return asyncOperation ? asyncOperation->Progress() : 1; }
  std::shared_ptr<platform::AsyncOperation> asyncOperation;
};

// A content-system scene load; waiting also activates the loaded scene.
class FetchableSceneLoadOperation final : public SceneOperation {
 public:
  explicit FetchableSceneLoadOperation(std::shared_ptr<platform::content::SceneLoadHandle> handle)
      : asyncOperationHandle(std::move(handle)) {}
  bool IsDone() const override { return !asyncOperationHandle || asyncOperationHandle->IsDone(); }
  float PercentComplete() const override { return asyncOperationHandle ? asyncOperationHandle->PercentComplete() : 1; }
  bool Failed() const override {
    return !asyncOperationHandle ||
           (asyncOperationHandle->IsDone() && asyncOperationHandle->Status() != platform::content::OperationStatus::Succeeded);
  }
  platform::Routine WaitUntilDone() override;
  platform::Routine WaitUntilDone(std::string progressString) override;
  std::shared_ptr<platform::content::SceneLoadHandle> asyncOperationHandle;
};

class FetchableSceneUnloadOperation final : public SceneOperation {
 public:
  explicit FetchableSceneUnloadOperation(std::shared_ptr<platform::content::ContentOperation> handle)
      : asyncOperationHandle(std::move(handle)) {}
  bool IsDone() const override { return !asyncOperationHandle || asyncOperationHandle->IsDone(); }
  float PercentComplete() const override { return asyncOperationHandle ? asyncOperationHandle->PercentComplete() : 1; }
  std::shared_ptr<platform::content::ContentOperation> asyncOperationHandle;
};

class SceneService : public ServiceBase {
 public:
  using LoadSceneMode = platform::LoadSceneMode;

  // Downloads what the content scenes depend on; preloaded once that has succeeded.
  int64_t Preload() override;
  void Init() override { isReady_ = true; }

  std::shared_ptr<SceneOperation> LoadSceneAsync(std::string_view sceneName, LoadSceneMode mode);
  std::shared_ptr<SceneOperation> LoadSceneAsync(const SceneManifestEntry* entry, LoadSceneMode mode);
  // Null when there is nothing to wait for (no such row, or a content scene not loaded here).
  std::shared_ptr<SceneOperation> UnloadAdditiveScene(std::string_view sceneName);
  std::shared_ptr<SceneOperation> UnloadAdditiveScene(const SceneManifestEntry* entry);
  void PurgeSceneHandles() { sceneHandlesBySceneName.clear(); }
  // The build index of the packaged scene of that name (ignoring case), or -1.
  static int GetBuildIndex(std::string_view scene);
  void LoadLoginSceneScnychronously();

  std::map<std::string, std::shared_ptr<platform::content::SceneLoadHandle>, std::less<>> sceneHandlesBySceneName;

 private:
  void OnPreloadScenes(LoadResult result);
};

class HomeFetchablesService : public ServiceBase {
 public:
  // Builds the audio map from the content's keys; nothing to download.
  int64_t Preload() override;
  void Init() override { isReady_ = true; }

  bool TryGetFetchableKeyForAudio(std::string_view audioKey, std::string& fetchableKey) const;
  // The engine's unloading of every asset no longer referenced (null without an engine).
  std::shared_ptr<platform::AsyncOperation> UnloadUnusedAssets();

  std::map<std::string, std::string, std::less<>> audioKeyToFullPath_;
};
