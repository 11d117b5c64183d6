/*
 * Loads and unloads scenes by way of their manifest rows, wraps each request in an operation that
 * routines can wait on, and indexes audio content keys. A fetchable scene goes through the content
 * system, and its handle is kept by scene name because unloading needs that same handle; a
 * packaged scene goes through the engine by build index. Preload asks for the dependencies of the
 * fetchable scenes ahead of time. The audio index is filled by its own Preload, and lookups find
 * nothing before that has run.
 */
#include "client/shell/navigation/SceneService.h"

#include <algorithm>
#include <cctype>

#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "platform/core/Engine.h"
#include "platform/core/PlatformLog.h"

namespace {

void Debug(const std::string& text) { platform::PlatformLog(platform::LogLevel::Info, text); }

// Falls back to the platform log when the services or their logger do not exist yet, so early
// errors are still written somewhere.
void HomeError(const std::string& text) {
  if (Service::Exists())
    if (ILogger* log = Service::Home().LoggingService().logger) {
      log->LogError(text);
      return;
    }
  platform::PlatformLog(platform::LogLevel::Error, text);
}

void HomeWarning(const std::string& text) {
  if (Service::Exists())
    if (ILogger* log = Service::Home().LoggingService().logger) {
      log->LogWarning(text);
      return;
    }
  platform::PlatformLog(platform::LogLevel::Warning, text);
}

std::string Progress(const std::string& text, float fraction) { return text + " [" + FormatPercent(fraction) + "%]"; }

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  // The lengths are compared first because std::equal reads as many characters from b as a has.
  // The casts are needed because tolower is undefined for negative char values.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

std::string FormatPercent(float fraction) {
  // The conversion always writes six decimals: 0.5 becomes "50.000000" and is trimmed to "50", and
  // 0.125 ends as "12.5".
  std::string number = std::to_string(static_cast<double>(fraction) * 100.0);
  // Trimming depends on a decimal point being there; without this test the zeros of a whole number
  // such as "100" would be stripped too.
  if (number.find('.') != std::string::npos) {
    while (!number.empty() && number.back() == '0') number.pop_back();
    if (!number.empty() && number.back() == '.') number.pop_back();
  }
  return number;
}

// ---- operations ----

platform::Routine SceneOperation::WaitUntilDone() {
  while (!IsDone()) co_await platform::NextFrame{};
}

// The text is taken by value so that it lives in the coroutine's frame; a reference to a caller's
// temporary could dangle after the first suspension. Progress is logged once per frame.
platform::Routine SceneOperation::WaitUntilDone(std::string progressString) {
  while (!IsDone()) {
    Debug(Progress(progressString, PercentComplete()));
    co_await platform::NextFrame{};
  }
}

platform::Routine FetchableSceneLoadOperation::WaitUntilDone() {
  auto handle = asyncOperationHandle;
  while (handle && !handle->IsDone()) co_await platform::NextFrame{};
  // A missing handle or a failed load ends the wait quietly, so the end of this routine does not
  // prove that the scene is there.
  if (!handle || handle->Status() != platform::content::OperationStatus::Succeeded) co_return;
  // The loaded scene must be activated too before it counts as there.
  std::shared_ptr<platform::AsyncOperation> activation = handle->Result().ActivateAsync();
  while (activation && !activation->IsDone()) co_await platform::NextFrame{};
}

platform::Routine FetchableSceneLoadOperation::WaitUntilDone(std::string progressString) {
  // Logs only before and after the wait, unlike the base version, which logs each frame.
  Debug(Progress(progressString, PercentComplete()));
  co_await WaitUntilDone();
  Debug(Progress(progressString, PercentComplete()));
}

// ---- SceneService ----

int64_t SceneService::Preload() {
  Debug("Reload SceneService...");
  std::vector<std::string> keys;
  for (const auto& entry : SceneManifest::scenes())
    if (entry.isFetchable() && std::find(keys.begin(), keys.end(), entry.fetchableKey) == keys.end())
      keys.push_back(entry.fetchableKey);
  return DownloadDependenciesAsync(keys, [this](LoadResult result) { OnPreloadScenes(result); });
}

void SceneService::OnPreloadScenes(LoadResult result) {
  const char* name = result == LoadResult::Succeeded ? "Succeeded" : result == LoadResult::Failed ? "Failed" : "None";
  Debug(std::string("OnPreloadScenes - loadResult = ") + name);
  if (result == LoadResult::Succeeded) isPreloaded_ = true;
}

std::shared_ptr<SceneOperation> SceneService::LoadSceneAsync(std::string_view sceneName, LoadSceneMode mode) {
  return LoadSceneAsync(SceneManifest::GetSceneManifestEntry(sceneName), mode);
}

std::shared_ptr<SceneOperation> SceneService::LoadSceneAsync(const SceneManifestEntry* entry, LoadSceneMode mode) {
  if (!entry) {
    HomeError("Logic Error! - LoadSceneAsync called with a null SceneManifestEntry");
    // An already completed operation lets a caller wait on the result without testing for null.
    return std::make_shared<CompletedSceneOperation>();
  }
  // A single load replaces every loaded scene, so no stored handle stays valid.
  if (mode == LoadSceneMode::Single) PurgeSceneHandles();
  if (entry->isFetchable()) {
    auto handle = platform::content::CurrentContent().LoadSceneAsync(entry->fetchableKey, mode, true, 100);
    // Stored after the purge above, so a single load leaves its own handle in the map for a later
    // unload.
    sceneHandlesBySceneName[entry->sceneName] = handle;
    return std::make_shared<FetchableSceneLoadOperation>(handle);
  }
  std::shared_ptr<platform::AsyncOperation> op;
  if (auto* engine = platform::Engine::TryCurrent()) op = engine->scenes().LoadSceneAsync(GetBuildIndex(entry->sceneName), mode);
  return std::make_shared<PackagedSceneOperation>(op);
}

std::shared_ptr<SceneOperation> SceneService::UnloadAdditiveScene(std::string_view sceneName) {
  return UnloadAdditiveScene(SceneManifest::GetSceneManifestEntry(sceneName));
}

std::shared_ptr<SceneOperation> SceneService::UnloadAdditiveScene(const SceneManifestEntry* entry) {
  if (!entry) {
    HomeError("Logic Error! - UnloadAdditiveScene called with a null SceneManifestEntry");
    return nullptr;
  }
  if (!entry->isFetchable()) {
    std::shared_ptr<platform::AsyncOperation> op;
    if (auto* engine = platform::Engine::TryCurrent()) op = engine->scenes().UnloadSceneAsync(GetBuildIndex(entry->sceneName));
    return std::make_shared<PackagedSceneOperation>(op);
  }
  auto it = sceneHandlesBySceneName.find(entry->sceneName);
  // No stored handle means the scene was not loaded through here or was already released. Callers
  // must be ready for null, which an unknown scene name gives as well.
  if (it == sceneHandlesBySceneName.end()) return nullptr;
  // Copied out before the erase, which invalidates the iterator. As the entry goes when the unload
  // starts, a second request for the same scene returns null.
  auto handle = it->second;
  sceneHandlesBySceneName.erase(it);
  return std::make_shared<FetchableSceneUnloadOperation>(platform::content::CurrentContent().UnloadSceneAsync(handle, true));
}

int SceneService::GetBuildIndex(std::string_view scene) {
  if (scene.empty()) return -1;
  auto* engine = platform::Engine::TryCurrent();
  if (!engine) return -1;
  const auto& scenes = engine->scenes();
  for (int i = 0; i < scenes.sceneCountInBuildSettings(); ++i)
    if (EqualsIgnoringCase(platform::SceneManager::SceneNameFromPath(scenes.GetScenePathByBuildIndex(i)), scene)) return i;
  return -1;
}

void SceneService::LoadLoginSceneScnychronously() {
  if (auto* engine = platform::Engine::TryCurrent())
    engine->scenes().LoadScene(GetBuildIndex(SceneNames::LoginScene), LoadSceneMode::Single);
}

// ---- HomeFetchablesService ----

int64_t HomeFetchablesService::Preload() {
  // Set at once because the index is built from key lists already in memory, with nothing to wait
  // for.
  isPreloaded_ = true;
  for (const auto& locator : platform::content::CurrentContent().ResourceLocators())
    for (const std::string& key : locator.Keys) {
      if (!key.starts_with("Audio/")) continue;
      // The three endings are four characters long, which the cut below relies on:
      // "Audio/Click.wav" is stored under "Audio/Click". A longer ending would need its own
      // length. The match is case-sensitive, so ".WAV" lands in the warning.
      if (key.ends_with(".wav") || key.ends_with(".mp3") || key.ends_with(".ogg"))
        audioKeyToFullPath_.try_emplace(key.substr(0, key.size() - 4), key);  // the first key listed stays
      else
        HomeWarning("Unexpected audio asset format " + key);
    }
  return 0;
}

// Expects the key with its "Audio/" prefix and without an ending. On a miss the output text is
// left as it was.
bool HomeFetchablesService::TryGetFetchableKeyForAudio(std::string_view audioKey, std::string& fetchableKey) const {
  auto it = audioKeyToFullPath_.find(audioKey);
  if (it == audioKeyToFullPath_.end()) return false;
  fetchableKey = it->second;
  return true;
}

std::shared_ptr<platform::AsyncOperation> HomeFetchablesService::UnloadUnusedAssets() {
  auto* engine = platform::Engine::TryCurrent();
  // Null without an engine, so callers must test the result before waiting on it.
  return engine ? engine->UnloadUnusedAssets() : nullptr;
}
