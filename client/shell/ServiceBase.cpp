/*
 * Gives a service its content loading and its download progress. Loads started here leave their
 * handles in two lists, one for catalogs and one for dependencies, and the progress methods add up
 * bytes over those lists whenever they are asked. The preloaded flag overrides the percentages but
 * not the byte counts. Completion arrives through event callbacks, whose subscriptions are
 * collected in pending_.
 */
#include "client/shell/ServiceBase.h"

#include "platform/core/PlatformLog.h"

namespace {

using platform::content::ContentOperation;

struct Sums {
  float downloaded = 0;
  float total = 0;
};

// A handle that is gone (released, or never started) counts as one byte of one.
Sums Sum(const std::vector<std::shared_ptr<ContentOperation>>& handles) {
  // One handle at 50 of 200 bytes and one that is gone give 51 of 201, about 0.25. Counting the
  // gone one keeps a list of released handles at 100 percent.
  Sums s;
  for (const auto& h : handles) {
    if (!h || !h->IsValid()) {
      s.downloaded += 1;
      s.total += 1;
      continue;
    }
    const auto status = h->GetDownloadStatus();
    s.downloaded += static_cast<float>(status.DownloadedBytes);
    s.total += static_cast<float>(status.TotalBytes);
  }
  return s;
}

// A total of zero means there was nothing to fetch, so it reads as finished and the division by
// zero is avoided.
float Fraction(const Sums& s) { return s.total == 0 ? 1.0f : s.downloaded / s.total; }

}  // namespace

float ServiceBase::GetCatalogsPercentDownloaded() const {
  if (isPreloaded_) return 1;
  // No handles means no load has started, which must read as 0; Fraction would turn the empty sum
  // into 1.
  if (catalogHandles_.empty()) return 0;
  return Fraction(Sum(catalogHandles_));
}

float ServiceBase::GetDependencyPercentDownloaded() const {
  if (isPreloaded_) return 1;
  if (dependencyHandles.empty()) return 0;
  return Fraction(Sum(dependencyHandles));
}

float ServiceBase::GetPercentDownloaded() const {
  if (isPreloaded_) return 1;
  if (catalogHandles_.empty() && dependencyHandles.empty()) return 0;
  // Bytes are pooled, not percentages averaged: a catalog at 10 of 10 and dependencies at 0 of 90
  // give 0.1, not 0.5.
  const Sums a = Sum(catalogHandles_), b = Sum(dependencyHandles);
  return Fraction({a.downloaded + b.downloaded, a.total + b.total});
}

// Never returns zero, so a caller may divide by it. Before any load starts the answer is a nominal
// 1.
float ServiceBase::GetTotalBytes() const {
  if (catalogHandles_.empty() && dependencyHandles.empty()) return 1;
  const float total = Sum(catalogHandles_).total + Sum(dependencyHandles).total;
  return total == 0 ? 1 : total;
}

float ServiceBase::GetRemainingBytes() const {
  // Before any load starts 1 is returned, so a service that has not begun does not look finished;
  // 0 means nothing is left.
  if (catalogHandles_.empty() && dependencyHandles.empty()) return 1;
  const Sums a = Sum(catalogHandles_), b = Sum(dependencyHandles);
  const float remaining = (a.total + b.total) - (a.downloaded + b.downloaded);
  return remaining < 0 ? 0 : remaining;
}

std::optional<std::string> ServiceBase::LoadResource(const std::string& key) {
  return platform::content::CurrentContent().LoadText(key);
}

std::shared_ptr<platform::content::TextOperation> ServiceBase::LoadResourceAsync(const std::string& key) {
  return platform::content::CurrentContent().LoadTextAsync(key);
}

// Works in two steps: the size query completes, then the catalog load starts, whatever size was
// found, since the size is only logged. Until then catalogHandles_ gains no entry, so a first load
// shows 0 progress. The done callback receives null when the load did not succeed.
void ServiceBase::StartCatalogLoad(const std::string& key, std::function<void(const nlohmann::json*)> done) {
  // The engine keeps each operation alive until it completes; its Completed event calls back.
  auto size = platform::content::CurrentContent().GetDownloadSizeAsync(key);
  // The handler captures a plain pointer, since an owning one stored in the operation's own event
  // would keep the operation alive through itself.
  auto* sizeOp = size.get();
  pending_.push_back(sizeOp->Completed.Subscribe([this, key, sizeOp, done = std::move(done)](platform::AsyncOperation&) {
    platform::PlatformLog(platform::LogLevel::Info, "DownloadDependenciesAsync for " + ServiceTypeName() + " has " +
                                                        std::to_string(sizeOp->Result()) + " bytes to download...");
    auto load = platform::content::CurrentContent().LoadCatalogAsync(key);
    auto* loadOp = load.get();
    catalogHandles_.push_back(std::move(load));
    pending_.push_back(loadOp->Completed.Subscribe([loadOp, done](platform::AsyncOperation&) {
      done(loadOp->Status() == platform::content::OperationStatus::Succeeded ? &loadOp->Result() : nullptr);
    }));
  }));
}

void ServiceBase::LogCatalogError(const std::string& typeName) const {
  platform::PlatformLog(platform::LogLevel::Error, "Error loading catalog for " + typeName + " in " + ServiceTypeName() +
                                                       ": Component of type " + typeName + " not found.");
}

// Only records the failure and its message; nothing is logged or thrown here.
void ServiceBase::MarkPreloadFailed() {
  preloadFailed_ = true;
  preloadFailure_ = "Preload failed for " + ServiceTypeName() + ".";
}

int64_t ServiceBase::DownloadDependenciesAsync(const std::vector<std::string>& keys, std::function<void(LoadResult)> onComplete) {
  auto& content = platform::content::CurrentContent();
  auto size = content.GetDownloadSizeAsync(keys);
  // Blocks until the size is known, because the byte count is this method's return value. The
  // download itself is not waited for.
  size->WaitForCompletion();
  const int64_t bytes = size->Status() == platform::content::OperationStatus::Succeeded ? size->Result() : 0;
  if (bytes <= 0) {
    platform::PlatformLog(platform::LogLevel::Info,
                          "DownloadDependenciesAsync for " + ServiceTypeName() + " has " + std::to_string(bytes) + " nothing to download...");
    // With nothing to download the callback runs before this method returns, so a caller must have
    // its state ready before calling. Otherwise it runs when the download completes.
    onComplete(LoadResult::Succeeded);
    return bytes;
  }
  platform::PlatformLog(platform::LogLevel::Info,
                        "DownloadDependenciesAsync for " + ServiceTypeName() + " has " + std::to_string(bytes) + " bytes to download...");
  auto download = content.DownloadDependenciesAsync(keys, platform::content::MergeMode::Union, true);
  const auto status = download->GetDownloadStatus();
  platform::PlatformLog(platform::LogLevel::Info, "DownloadDependenciesAsync handle downloaded bytes: " + std::to_string(status.DownloadedBytes));
  platform::PlatformLog(platform::LogLevel::Info, "DownloadDependenciesAsync handle total bytes: " + std::to_string(status.TotalBytes));
  // Taken before the handle is moved into dependencyHandles below, after which download is empty.
  auto* op = download.get();
  pending_.push_back(op->Completed.Subscribe([op, onComplete = std::move(onComplete)](platform::AsyncOperation&) {
    if (op->Status() == platform::content::OperationStatus::Succeeded) {
      onComplete(LoadResult::Succeeded);
    } else {
      platform::PlatformLog(platform::LogLevel::Error, "Error downloading dependencies.");
      onComplete(LoadResult::Failed);
    }
  }));
  // Kept so that the progress methods count this download.
  dependencyHandles.push_back(std::move(download));
  return bytes;
}
