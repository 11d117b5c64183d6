#pragma once
// The content system: catalogs (JSON) and text assets loaded by key, content packs that may
// have to be downloaded first, and scenes loaded by content key.
//
// Keys are relative paths with "/" ("XML/StringTable.en.xml", "Audio/UI/ClickSound.wav"); a
// catalog key may leave out its ".json" ("ShopData"). A key that is empty, absolute, holds a
// backslash, a NUL or a ".." part is refused: keys come from catalogs too, and must never reach
// outside the content.
//
// Every operation is asynchronous and advanced by the engine once per frame; completion
// (the Completed event, the status, the result) happens on the main thread. The blocking forms
// (LoadText, LoadCatalog, WaitForCompletion) advance the operation at once instead.
//
// Packs: each key may depend on packs (named byte bundles). The download size of some keys is the
// sum of their packs not yet downloaded; downloading them merges the packs of all the keys.
//
// LocalContentSystem serves the `content/` folder, where everything is already present;
// FakeContentSystem (tests) can report any size, fail any step and take any number of frames.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/AsyncOperation.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Scene.h"

namespace platform::content {

class ContentSystem;

#define ZIRE_OPERATION_STATUSES(X) X(None, 0) X(Succeeded, 1) X(Failed, 2)
enum class OperationStatus { ZIRE_OPERATION_STATUSES(ZIRE_ENUM_MEMBER) };
ZIRE_ENUM_TABLE(OperationStatus, ZIRE_OPERATION_STATUSES)
// The status's name; "?" for a number that names none.
const char* OperationStatusName(OperationStatus status);

struct DownloadStatus {
  int64_t TotalBytes = 0;
  int64_t DownloadedBytes = 0;
  bool IsDone = false;
};

// Where one key's content lives: the key and the pack that carries it.
struct ResourceLocation {
  std::string PrimaryKey;
  std::string PackName;  // empty: part of the installed content
  friend bool operator==(const ResourceLocation&, const ResourceLocation&) = default;
};

// One source of keys. A content catalog's locator maps every key to its locations.
struct ResourceLocator {
  std::string LocatorId;
  bool IsContentCatalog = false;
  std::vector<std::string> Keys;
  std::map<std::string, std::vector<ResourceLocation>> Locations;
};

struct ContentPack {
  std::string Name;
  int64_t SizeBytes = 0;
  bool Downloaded = false;
};

// True when the key may be looked up (see the rules above).
bool IsValidContentKey(std::string_view key);

// The handle of one content operation.
class ContentOperation : public AsyncOperation {
 public:
  OperationStatus Status() const { return status_; }
  // The failure's text; empty unless Failed.
  const std::string& OperationException() const { return exception_; }
  // False once released; a released handle's results and counts are gone.
  bool IsValid() const { return valid_; }
  void Release();
  float PercentComplete() const { return Progress(); }
  // Bytes of the download behind the operation (none for most kinds).
  virtual DownloadStatus GetDownloadStatus() const { return {0, 0, IsDone()}; }

 protected:
  ContentOperation(int frames, std::optional<std::string> failure) : framesLeft_(frames), failure_(std::move(failure)) {}
  bool Tick() override;
  // Called on the last frame when no failure is set: produce the result or fail.
  virtual void Complete() = 0;
  virtual void OnProgress(int /*framesDone*/, int /*framesTotal*/) {}
  virtual void OnRelease() {}
  void Succeed();
  void Fail(std::string error);
  const std::optional<std::string>& failure() const { return failure_; }

 private:
  friend class ContentSystem;
  int framesLeft_;
  int framesTotal_ = 0;
  std::optional<std::string> failure_;
  OperationStatus status_ = OperationStatus::None;
  std::string exception_;
  bool valid_ = true;
  bool releaseWhenDone_ = false;
  // The system that started the operation; its work reaches into it.
  std::weak_ptr<const bool> startedBy_;
};

template <typename T>
class ContentResult : public ContentOperation {
 public:
  // The result once Succeeded (a default value otherwise).
  const T& Result() const { return result_; }

 protected:
  using ContentOperation::ContentOperation;
  void OnRelease() override { result_ = T{}; }
  void Complete() override {}
  T result_{};
};

using SizeOperation = ContentResult<int64_t>;
using TextOperation = ContentResult<std::string>;
using CatalogOperation = ContentResult<nlohmann::json>;

class DownloadOperation final : public ContentOperation {
 public:
  DownloadStatus GetDownloadStatus() const override;

 private:
  friend class ContentSystem;
  DownloadOperation(ContentSystem& owner, std::vector<std::string> packs, int64_t total, int frames,
                    std::optional<std::string> failure);
  void OnProgress(int done, int total) override;
  void Complete() override;
  void OnRelease() override { downloaded_ = total_ = 0; }
  ContentSystem& owner_;
  std::vector<std::string> packs_;
  int64_t total_;
  int64_t downloaded_ = 0;
};

// A scene loaded through the content system.
class SceneInstance {
 public:
  // The loaded scene, once activated and until unloaded.
  Scene* scene() const { return op_ ? op_->scene() : nullptr; }
  // Lets a scene loaded without activation activate; the engine operation completes with it.
  std::shared_ptr<AsyncOperation> ActivateAsync() const;

 private:
  friend class SceneLoadHandle;
  std::shared_ptr<SceneLoadOperation> op_;
};

// Done when the scene is loaded (and activated, when asked to activate on load).
class SceneLoadHandle final : public ContentResult<SceneInstance> {
 private:
  friend class ContentSystem;
  SceneLoadHandle(std::shared_ptr<SceneLoadOperation> op, bool activateOnLoad, std::optional<std::string> failure);
  bool Tick() override;
  std::shared_ptr<SceneLoadOperation> op_;
  bool activateOnLoad_;
};

enum class MergeMode { Union };

// The kinds of work a content system does, for fakes that delay or fail one of them.
enum class ContentStep { Initialize, SizeQuery, Download, Load };

class ContentSystem {
 public:
  virtual ~ContentSystem() = default;

  std::shared_ptr<ContentOperation> InitializeAsync();
  bool IsInitialized() const { return initialized_; }
  const std::vector<ResourceLocator>& ResourceLocators() const { return locators_; }

  std::shared_ptr<SizeOperation> GetDownloadSizeAsync(const std::string& key);
  std::shared_ptr<SizeOperation> GetDownloadSizeAsync(const std::vector<std::string>& keys);
  std::shared_ptr<SizeOperation> GetDownloadSizeAsync(const std::vector<ResourceLocation>& locations);
  std::shared_ptr<DownloadOperation> DownloadDependenciesAsync(const std::vector<std::string>& keys,
                                                               MergeMode mode = MergeMode::Union,
                                                               bool autoReleaseHandle = false);
  std::shared_ptr<DownloadOperation> DownloadDependenciesAsync(const std::vector<ResourceLocation>& locations,
                                                               bool autoReleaseHandle = false);

  std::shared_ptr<TextOperation> LoadTextAsync(const std::string& key);
  // Blocking; none (with a log line) on failure.
  std::optional<std::string> LoadText(const std::string& key);
  std::shared_ptr<CatalogOperation> LoadCatalogAsync(const std::string& key);
  std::optional<nlohmann::json> LoadCatalog(const std::string& key);

  // The scene under the key's last part ("Scenes/HomeScene" is the registered scene "HomeScene").
  std::shared_ptr<SceneLoadHandle> LoadSceneAsync(const std::string& key, LoadSceneMode mode = LoadSceneMode::Single,
                                                  bool activateOnLoad = true, int priority = 100);
  std::shared_ptr<ContentOperation> UnloadSceneAsync(const std::shared_ptr<SceneLoadHandle>& handle,
                                                     bool autoReleaseHandle = true);

  // Packs.
  void AddPack(std::string name, int64_t sizeBytes, const std::vector<std::string>& keys);
  const ContentPack* FindPack(std::string_view name) const;
  int64_t PendingBytes(const std::vector<std::string>& keys) const;

 protected:
  // Fills the locators; false with a text on failure.
  virtual bool Scan(std::vector<ResourceLocator>& locators, std::string& error) = 0;
  // The asset's bytes, or none with a text.
  virtual std::optional<std::string> Read(const std::string& key, std::string& error) = 0;
  // Frames an operation of the step takes (at least 1) and a failure to report, for fakes.
  virtual int FramesFor(ContentStep) const { return 1; }
  virtual std::optional<std::string> FailureFor(ContentStep) const { return std::nullopt; }
  // Each key that depends on packs, with its packs.
  const std::map<std::string, std::vector<std::string>, std::less<>>& PacksByKey() const { return keyPacks_; }

 private:
  friend class DownloadOperation;
  template <typename Op>
  std::shared_ptr<Op> Start(std::shared_ptr<Op> op);
  template <typename T, typename F>
  std::shared_ptr<ContentResult<T>> Make(ContentStep step, std::optional<std::string> failure, F complete);
  std::vector<std::string> PacksOf(const std::vector<std::string>& keys) const;
  void MarkDownloaded(const std::vector<std::string>& packs);

  // Lives as long as this system (a copy gets its own), so that an operation still tracked by
  // the engine after the system is gone fails instead of reaching into it.
  struct Life {
    std::shared_ptr<const bool> token = std::make_shared<const bool>(true);
    Life() = default;
    Life(const Life&) : Life() {}
    Life& operator=(const Life&) { return *this; }
  };

  std::vector<ResourceLocator> locators_;
  bool initialized_ = false;
  std::map<std::string, ContentPack, std::less<>> packs_;
  std::map<std::string, std::vector<std::string>, std::less<>> keyPacks_;
  Life life_;
};

// The process-wide content system: the local one over DefaultContentRoot() unless another was
// installed (it must outlive its use; null restores the local one).
ContentSystem& CurrentContent();
void SetCurrentContent(ContentSystem* system);
// $ZIRE_CONTENT_DIR when set, else "content" in the working directory.
std::string DefaultContentRoot();

// Installs a content system for a scope, putting the previous one back after.
class CurrentContentScope {
 public:
  explicit CurrentContentScope(ContentSystem& system);
  ~CurrentContentScope();
  CurrentContentScope(const CurrentContentScope&) = delete;
  CurrentContentScope& operator=(const CurrentContentScope&) = delete;

 private:
  ContentSystem* previous_;
};

}  // namespace platform::content
