/*
 * Runs content work as operations that finish over a number of engine ticks. A request checks its
 * keys, settles any early failure and wraps its work in an operation, which Start ties to this
 * system's lifetime and hands to the current Engine. The work itself mostly runs at the last tick,
 * against the system's state at that moment, and ends in Succeed or Fail. The blocking loads drive
 * the same operations to their end. Size queries and downloads share the pack tables, where a
 * finished download marks its packs. Callers without a system of their own go through the current
 * one, by default a local system.
 */
#include "platform/content/ContentSystem.h"

#include <algorithm>
#include <cstdlib>
#include <functional>

#include "platform/content/LocalContentSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/PlatformLog.h"

namespace platform::content {

const char* OperationStatusName(OperationStatus status) { return EnumNameOr(status, "?").data(); }

// Accepts relative paths with forward slashes whose parts are neither empty nor dots, so a key
// cannot climb out of the content root by its text. "a/b" passes; "a//b", "a/../b" and "/a" do
// not.
bool IsValidContentKey(std::string_view key) {
  if (key.empty() || key.front() == '/') return false;
  if (key.find('\\') != std::string_view::npos || key.find('\0') != std::string_view::npos) return false;
  if (key.find(':') != std::string_view::npos) return false;  // drive letters and URLs
  size_t start = 0;
  // The bound includes key.size() so that a trailing slash gets one more pass: for "a/" start
  // becomes 2, the part is empty and the key is refused.
  while (start <= key.size()) {
    const size_t slash = key.find('/', start);
    const std::string_view part = key.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    if (part.empty() || part == "." || part == "..") return false;
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return true;
}

namespace {
std::string InvalidKey(std::string_view key) { return "Content key '" + std::string(key) + "' is not a valid key."; }

// The failure an operation on these keys reports before it starts, if any.
std::optional<std::string> CheckKeys(const std::vector<std::string>& keys) {
  // The first bad key decides the message. An empty list passes.
  for (const auto& k : keys)
    if (!IsValidContentKey(k)) return InvalidKey(k);
  return std::nullopt;
}
}  // namespace

// ---- ContentOperation ----

void ContentOperation::Release() {
  if (!valid_) return;
  // Cleared before OnRelease, so a second or nested Release returns early and OnRelease runs once.
  valid_ = false;
  OnRelease();
}

bool ContentOperation::Tick() {
  // The total is fixed at the first tick and is at least 1. With 3 frames, the first two ticks
  // report 1/3 and 2/3 and the third finishes; a count of 0 finishes on the first tick.
  if (framesTotal_ == 0) framesTotal_ = framesLeft_ < 1 ? 1 : framesLeft_;
  --framesLeft_;
  const int done = framesTotal_ - framesLeft_;
  if (framesLeft_ > 0) {
    SetProgress(static_cast<float>(done) / static_cast<float>(framesTotal_));
    OnProgress(done, framesTotal_);
    return true;
  }
  // A failure known from the start is reported only here, after the same frames as a success. The
  // lifetime check must come before Complete, because the completions hold a plain pointer or
  // reference to the system.
  if (failure_)
    Fail(*failure_);
  else if (startedBy_.expired())
    Fail("The content system that started the operation is gone.");
  else
    Complete();
  return true;
}

// The first outcome stands: once done, further calls to Succeed or Fail change nothing. The status
// is set before Finish, and the automatic release comes last.
void ContentOperation::Succeed() {
  if (IsDone()) return;
  status_ = OperationStatus::Succeeded;
  Finish();
  if (releaseWhenDone_) Release();
}

void ContentOperation::Fail(std::string error) {
  if (IsDone()) return;
  status_ = OperationStatus::Failed;
  exception_ = std::move(error);
  PlatformLog(LogLevel::Warning, "Content operation failed: " + exception_);
  Finish();
  if (releaseWhenDone_) Release();
}

// ---- kinds ----

namespace {

// An operation whose completion is a function of the system's state at that moment.
template <typename T>
class Computed final : public ContentResult<T> {
 public:
  using Fn = std::function<bool(T& result, std::string& error)>;
  Computed(int frames, std::optional<std::string> failure, Fn fn)
      : ContentResult<T>(frames, std::move(failure)), fn_(std::move(fn)) {}

 protected:
  void Complete() override {
    std::string error;
    // The function writes straight into the result and returns whether it worked; on false its
    // error text becomes the operation's failure.
    if (fn_(this->result_, error))
      this->Succeed();
    else
      this->Fail(std::move(error));
  }

 private:
  Fn fn_;
};

// Completes when another operation does.
class Following final : public ContentOperation {
 public:
  Following(std::shared_ptr<AsyncOperation> inner, std::function<void()> after)
      : ContentOperation(1, std::nullopt), inner_(std::move(inner)), after_(std::move(after)) {}

 protected:
  // Replaces the base countdown, so the frame count and the lifetime check play no part here. The
  // follow-up runs before Succeed, so its effect is in place once this operation reports done.
  bool Tick() override {
    if (!inner_->IsDone()) return false;
    if (after_) after_();
    Succeed();
    return true;
  }
  void Complete() override {}

 private:
  std::shared_ptr<AsyncOperation> inner_;
  std::function<void()> after_;
};

// Turns a refusal into an ordinary operation: the message goes in as the early failure, so the
// base Tick fails it on its first tick and Complete is not reached.
class Failing final : public ContentOperation {
 public:
  explicit Failing(std::string error) : ContentOperation(1, std::move(error)) {}

 protected:
  void Complete() override {}
};

}  // namespace

DownloadOperation::DownloadOperation(ContentSystem& owner, std::vector<std::string> packs, int64_t total, int frames,
                                     std::optional<std::string> failure)
    : ContentOperation(frames, std::move(failure)), owner_(owner), packs_(std::move(packs)), total_(total) {}

DownloadStatus DownloadOperation::GetDownloadStatus() const { return {total_, downloaded_, IsDone()}; }

// Multiplying before dividing keeps the integer result useful: 1000 bytes over 3 frames shows 333,
// then 666. Complete sets the exact total.
void DownloadOperation::OnProgress(int done, int total) { downloaded_ = total_ * done / total; }

void DownloadOperation::Complete() {
  downloaded_ = total_;
  // Marked before Succeed, so whoever reacts to the success already finds these packs counted as
  // downloaded.
  owner_.MarkDownloaded(packs_);
  Succeed();
}

std::shared_ptr<AsyncOperation> SceneInstance::ActivateAsync() const {
  // The operation is filled in when the load handle succeeds; until then there is nothing to
  // activate and the result is null.
  if (!op_) return nullptr;
  op_->allowSceneActivation = true;
  return op_;
}

SceneLoadHandle::SceneLoadHandle(std::shared_ptr<SceneLoadOperation> op, bool activateOnLoad,
                                 std::optional<std::string> failure)
    : ContentResult<SceneInstance>(1, std::move(failure)), op_(std::move(op)), activateOnLoad_(activateOnLoad) {}

bool SceneLoadHandle::Tick() {
  // Must come first: a refused load has no engine operation, and the lines below would dereference
  // null.
  if (failure()) {
    Fail(*failure());
    return true;
  }
  // Loaded means 0.9 on the engine's operation; activation takes it to done.
  const bool ready = activateOnLoad_ ? op_->IsDone() : op_->IsDone() || op_->Progress() >= 0.9f - 1e-6f;
  if (!ready) {
    SetProgress(op_->Progress());
    return false;
  }
  // Handed over only now, so a handle that is still loading or has failed gives a result without a
  // scene.
  result_.op_ = op_;
  Succeed();
  return true;
}

// ---- ContentSystem ----

template <typename Op>
std::shared_ptr<Op> ContentSystem::Start(std::shared_ptr<Op> op) {
  // Set before the operation can tick; Tick compares against this token to notice that the system
  // has gone.
  op->startedBy_ = life_.token;
  if (Engine* e = Engine::TryCurrent())
    e->Track(op);
  else
    op->Fail("Content operations need a platform::Engine to run them.");
  // Without an engine the caller still gets an operation, not null, but it has already failed.
  return op;
}

template <typename T, typename F>
std::shared_ptr<ContentResult<T>> ContentSystem::Make(ContentStep step, std::optional<std::string> failure, F complete) {
  // A bad key takes precedence; the step's own failure is asked for only when the caller found
  // none.
  if (!failure) failure = FailureFor(step);
  return Start(std::static_pointer_cast<ContentResult<T>>(
      std::make_shared<Computed<T>>(FramesFor(step), std::move(failure), std::move(complete))));
}

std::shared_ptr<ContentOperation> ContentSystem::InitializeAsync() {
  auto op = Make<bool>(ContentStep::Initialize, std::nullopt, [this](bool& ok, std::string& error) {
    // Scanned into a local list, so a failed scan leaves the earlier locators in place.
    std::vector<ResourceLocator> found;
    if (!Scan(found, error)) return false;
    locators_ = std::move(found);
    initialized_ = ok = true;
    return true;
  });
  return op;
}

std::shared_ptr<SizeOperation> ContentSystem::GetDownloadSizeAsync(const std::string& key) {
  return GetDownloadSizeAsync(std::vector<std::string>{key});
}

std::shared_ptr<SizeOperation> ContentSystem::GetDownloadSizeAsync(const std::vector<std::string>& keys) {
  // The keys are captured by value because this runs at a later tick. The size is worked out then,
  // so a pack downloaded in the meantime no longer counts.
  return Make<int64_t>(ContentStep::SizeQuery, CheckKeys(keys), [this, keys](int64_t& size, std::string&) {
    size = PendingBytes(keys);
    return true;
  });
}

std::shared_ptr<SizeOperation> ContentSystem::GetDownloadSizeAsync(const std::vector<ResourceLocation>& locations) {
  std::vector<std::string> keys;
  for (const auto& l : locations) keys.push_back(l.PrimaryKey);
  std::set<std::string> named;
  for (const auto& l : locations)
    if (!l.PackName.empty()) named.insert(l.PackName);
  return Make<int64_t>(ContentStep::SizeQuery, CheckKeys(keys), [this, keys, named](int64_t& size, std::string&) {
    // The set merges packs found through keys with those the locations name, so each counts once.
    // If a key leads to A (100 bytes) and the locations name A and B (50), the size is 150.
    std::vector<std::string> packs = PacksOf(keys);
    std::set<std::string> all(packs.begin(), packs.end());
    all.insert(named.begin(), named.end());
    size = 0;
    for (const auto& p : all)
      if (const ContentPack* pack = FindPack(p); pack && !pack->Downloaded) size += pack->SizeBytes;
    return true;
  });
}

std::shared_ptr<DownloadOperation> ContentSystem::DownloadDependenciesAsync(const std::vector<std::string>& keys,
                                                                            MergeMode, bool autoReleaseHandle) {
  std::optional<std::string> failure = CheckKeys(keys);
  if (!failure) failure = FailureFor(ContentStep::Download);
  // The packs and the byte count are fixed when the download starts.
  std::vector<std::string> packs;
  int64_t total = 0;
  for (const auto& p : PacksOf(keys))
    if (const ContentPack* pack = FindPack(p); pack && !pack->Downloaded) {
      packs.push_back(p);
      total += pack->SizeBytes;
    }
  std::shared_ptr<DownloadOperation> op(
      new DownloadOperation(*this, std::move(packs), total, FramesFor(ContentStep::Download), std::move(failure)));
  // Must be set before Start, which can fail the operation at once; Fail reads this flag to decide
  // on the release.
  op->releaseWhenDone_ = autoReleaseHandle;
  return Start(op);
}

std::shared_ptr<DownloadOperation> ContentSystem::DownloadDependenciesAsync(const std::vector<ResourceLocation>& locations,
                                                                            bool autoReleaseHandle) {
  std::vector<std::string> keys;
  for (const auto& l : locations) keys.push_back(l.PrimaryKey);
  // The operation has already started, but it reads its packs and total only when ticked, so the
  // additions below still count.
  auto op = DownloadDependenciesAsync(keys, MergeMode::Union, autoReleaseHandle);
  // Packs named by the locations themselves join the download.
  for (const auto& l : locations)
    if (const ContentPack* pack = FindPack(l.PackName);
        pack && !pack->Downloaded && std::find(op->packs_.begin(), op->packs_.end(), l.PackName) == op->packs_.end()) {
      // The search above also sees packs added by this loop, so two locations naming the same pack
      // add its bytes once.
      op->packs_.push_back(l.PackName);
      op->total_ += pack->SizeBytes;
    }
  return op;
}

std::shared_ptr<TextOperation> ContentSystem::LoadTextAsync(const std::string& key) {
  return Make<std::string>(ContentStep::Load, CheckKeys({key}), [this, key](std::string& text, std::string& error) {
    std::optional<std::string> bytes = Read(key, error);
    if (!bytes) return false;
    text = std::move(*bytes);
    return true;
  });
}

namespace {
// Runs the operation to its end at once.
template <typename T>
std::optional<T> Blocking(const std::shared_ptr<ContentResult<T>>& op) {
  op->WaitForCompletion();
  // The error text is not passed on: callers of the blocking loads see only an empty optional, and
  // the reason goes to the log through Fail.
  if (op->Status() != OperationStatus::Succeeded) return std::nullopt;
  return op->Result();
}
}  // namespace

std::optional<std::string> ContentSystem::LoadText(const std::string& key) { return Blocking(LoadTextAsync(key)); }

std::shared_ptr<CatalogOperation> ContentSystem::LoadCatalogAsync(const std::string& key) {
  return Make<nlohmann::json>(ContentStep::Load, CheckKeys({key}), [this, key](nlohmann::json& catalog, std::string& error) {
    std::optional<std::string> bytes = Read(key, error);
    if (!bytes) return false;
    try {
      catalog = nlohmann::json::parse(*bytes);
    } catch (const nlohmann::json::exception& e) {
      // A parse error becomes the operation's failure, so the exception does not escape into the
      // tick that ran it.
      error = "Catalog '" + key + "' is not valid JSON: " + e.what();
      return false;
    }
    return true;
  });
}

std::optional<nlohmann::json> ContentSystem::LoadCatalog(const std::string& key) {
  return Blocking(LoadCatalogAsync(key));
}

std::shared_ptr<SceneLoadHandle> ContentSystem::LoadSceneAsync(const std::string& key, LoadSceneMode mode,
                                                               bool activateOnLoad, int priority) {
  std::optional<std::string> failure = FailureFor(ContentStep::Load);
  std::shared_ptr<SceneLoadOperation> op;
  Engine* e = Engine::TryCurrent();
  if (!IsValidContentKey(key)) {
    // Replaces any failure already chosen for the step, so an invalid key is always what gets
    // reported.
    failure = InvalidKey(key);
  } else if (!failure && e) {
    const std::string name = SceneManager::SceneNameFromPath(key);
    if (e->scenes().IsRegistered(name)) {
      // The engine load starts only once every check has passed. Existence is judged by the
      // registered scene name taken from the key, not by reading content.
      op = e->scenes().LoadSceneAsync(name, mode);
      op->allowSceneActivation = activateOnLoad;
      op->priority = priority;
    } else {
      failure = "No scene under content key '" + key + "'.";
    }
  }
  // Without an engine, a valid key can leave both op and failure empty; Start then fails the
  // handle itself.
  std::shared_ptr<SceneLoadHandle> handle(new SceneLoadHandle(op, activateOnLoad, std::move(failure)));
  return Start(handle);
}

std::shared_ptr<ContentOperation> ContentSystem::UnloadSceneAsync(const std::shared_ptr<SceneLoadHandle>& handle,
                                                                  bool autoReleaseHandle) {
  // A null, released or unfinished handle ends up as a null scene and so shares one failure below.
  Scene* scene = handle && handle->IsValid() ? handle->Result().scene() : nullptr;
  Engine* e = Engine::TryCurrent();
  if (!scene || !e) return Start(std::static_pointer_cast<ContentOperation>(
                        std::make_shared<Failing>("The scene handle holds no loaded scene.")));
  std::shared_ptr<AsyncOperation> inner = e->scenes().UnloadSceneAsync(*scene);
  if (!inner)
    return Start(std::static_pointer_cast<ContentOperation>(
        std::make_shared<Failing>("The scene '" + scene->name() + "' cannot be unloaded.")));
  // Held weakly so that a pending unload does not keep the handle alive; if the caller has dropped
  // it, there is nothing to release.
  std::weak_ptr<SceneLoadHandle> weak = handle;
  return Start(std::static_pointer_cast<ContentOperation>(std::make_shared<Following>(inner, [weak, autoReleaseHandle] {
    if (auto h = weak.lock(); h && autoReleaseHandle) h->Release();
  })));
}

// Adding a name again updates its size and adds keys, but keeps the earlier keys and the
// downloaded mark. A negative size is stored as 0.
void ContentSystem::AddPack(std::string name, int64_t sizeBytes, const std::vector<std::string>& keys) {
  for (const auto& k : keys) {
    auto& list = keyPacks_[k];
    if (std::find(list.begin(), list.end(), name) == list.end()) list.push_back(name);
  }
  ContentPack& pack = packs_[name];
  // Moved only here, after the name has served the key lists and the map lookup.
  pack.Name = std::move(name);
  pack.SizeBytes = sizeBytes < 0 ? 0 : sizeBytes;
}

const ContentPack* ContentSystem::FindPack(std::string_view name) const {
  auto it = packs_.find(name);
  return it == packs_.end() ? nullptr : &it->second;
}

// Lists each pack once, in the order first met: keys leading to {A, B} and {B, C} give A, B, C.
// Unknown keys add nothing, so sizes built on this count a shared pack once.
std::vector<std::string> ContentSystem::PacksOf(const std::vector<std::string>& keys) const {
  std::vector<std::string> out;
  for (const auto& k : keys) {
    auto it = keyPacks_.find(k);
    if (it == keyPacks_.end()) continue;
    for (const auto& p : it->second)
      if (std::find(out.begin(), out.end(), p) == out.end()) out.push_back(p);
  }
  return out;
}

int64_t ContentSystem::PendingBytes(const std::vector<std::string>& keys) const {
  int64_t total = 0;
  for (const auto& p : PacksOf(keys))
    if (const ContentPack* pack = FindPack(p); pack && !pack->Downloaded) total += pack->SizeBytes;
  return total;
}

void ContentSystem::MarkDownloaded(const std::vector<std::string>& packs) {
  for (const auto& p : packs)
    if (auto it = packs_.find(p); it != packs_.end()) it->second.Downloaded = true;
}

// ---- the current system ----

namespace {
// Not owned; null stands for the local system.
ContentSystem* g_current = nullptr;
ContentSystem& Local() {
  // Built on first use, so the content root is read from the environment once and later changes to
  // the variable do not move it.
  static LocalContentSystem local(DefaultContentRoot());
  return local;
}
}  // namespace

ContentSystem& CurrentContent() { return g_current ? *g_current : Local(); }
void SetCurrentContent(ContentSystem* system) { g_current = system; }

std::string DefaultContentRoot() {
  const char* env = std::getenv("ZIRE_CONTENT_DIR");
  // An empty variable counts as unset; the fallback is relative to the working directory.
  return env && *env ? std::string(env) : std::string("content");
}

// Keeps the earlier pointer, possibly null, for the destructor to put back. Nested scopes must end
// in reverse order, and the system must outlive its scope.
CurrentContentScope::CurrentContentScope(ContentSystem& system) : previous_(g_current) { g_current = &system; }
CurrentContentScope::~CurrentContentScope() { g_current = previous_; }

}  // namespace platform::content
