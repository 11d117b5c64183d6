#pragma once
// Base of the services that take their data from a content catalog. Start-up drives every
// such service through Preload (start loading), IsPreloaded (loading done), Init (make it
// usable) and IsReady (usable).
//
// The loading operations go through the process content system (platform::content). A catalog
// type T reads itself from the catalog's JSON with `static std::optional<T> FromCatalog(const
// nlohmann::json&)`; none means the catalog does not hold a T (logged as a missing component).
// Every completion callback runs on the main thread, from the content system's events.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/content/ContentSystem.h"
#include "platform/core/Object.h"

class ServiceBase {
 public:
  enum class LoadResult { None = 0, Succeeded = 1, Failed = 2 };

  ServiceBase() = default;
  virtual ~ServiceBase() = default;
  ServiceBase(const ServiceBase&) = delete;
  ServiceBase& operator=(const ServiceBase&) = delete;

  // Starts loading the service's content; returns the bytes it must download when that is
  // known at once, else 0.
  virtual int64_t Preload() { return 0; }
  virtual bool IsPreloaded() const { return isPreloaded_; }
  virtual void Init() {}
  virtual bool IsReady() const { return isReady_; }

  // A preload that ended in failure (the text names the service). Start-up stops waiting for
  // such a service and reports the failure instead.
  bool HasPreloadFailed() const { return preloadFailed_; }
  const std::string& PreloadFailure() const { return preloadFailure_; }

  // Downloaded share of the content behind the service, from 0 to 1.
  float GetCatalogsPercentDownloaded() const;
  float GetDependencyPercentDownloaded() const;
  float GetPercentDownloaded() const;
  float GetTotalBytes() const;
  // Bytes still to come: total minus downloaded, 1 with nothing started.
  float GetRemainingBytes() const;

  // The class name, for log lines.
  std::string ServiceTypeName() const { return platform::TypeName(typeid(*this)); }

 protected:
  // Blocking loads; none (logged) on failure.
  std::optional<std::string> LoadResource(const std::string& key);
  std::shared_ptr<platform::content::TextOperation> LoadResourceAsync(const std::string& key);
  template <typename T>
  std::optional<T> LoadResourceStagelet(const std::string& key) {
    auto json = platform::content::CurrentContent().LoadCatalog(key);
    if (!json) return std::nullopt;
    return T::FromCatalog(*json);
  }
  template <typename T>
  std::optional<T> LoadCatalogSync(const std::string& key) {
    return LoadResourceStagelet<T>(key);
  }

  template <typename T>
  using CatalogCallback = std::function<void(LoadResult, std::optional<T>)>;

  template <typename T>
  void LoadCatalogAsync(const std::string& key, CatalogCallback<T> onComplete) {
    const std::string typeName = platform::TypeName(typeid(T));
    StartCatalogLoad(key, [this, typeName, onComplete = std::move(onComplete)](const nlohmann::json* json) {
      std::optional<T> catalog;
      if (json) catalog = T::FromCatalog(*json);
      if (catalog) {
        onComplete(LoadResult::Succeeded, std::move(catalog));
        return;
      }
      LogCatalogError(typeName);
      onComplete(LoadResult::Failed, std::nullopt);
    });
  }

  template <typename T>
  void PreloadSingleCatalog(const std::string& key, CatalogCallback<T> onComplete) {
    const std::string typeName = platform::TypeName(typeid(T));
    LoadCatalogAsync<T>(key, [this, typeName, onComplete = std::move(onComplete)](LoadResult result, std::optional<T> catalog) {
      if (result != LoadResult::Succeeded) {
        LogCatalogError(typeName);
        MarkPreloadFailed();
        onComplete(LoadResult::Failed, std::nullopt);
        return;
      }
      try {
        onComplete(LoadResult::Succeeded, std::move(catalog));
      } catch (...) {
        // The flag is set only after the callback returned; a throwing one leaves the service
        // not preloaded, and start-up must hear of it rather than wait.
        MarkPreloadFailed();
        throw;
      }
      isPreloaded_ = true;
    });
  }

  int64_t DownloadDependenciesAsync(const std::vector<std::string>& keys, std::function<void(LoadResult)> onComplete);

  // Records a failed preload ("Preload failed for <Service>.").
  void MarkPreloadFailed();

  bool isReady_ = false;
  bool isPreloaded_ = false;
  std::vector<std::shared_ptr<platform::content::ContentOperation>> catalogHandles_;
  std::vector<std::shared_ptr<platform::content::ContentOperation>> dependencyHandles;

 private:
  // Size query, then catalog load; `done` gets the JSON or null on failure.
  void StartCatalogLoad(const std::string& key, std::function<void(const nlohmann::json*)> done);
  void LogCatalogError(const std::string& typeName) const;

  bool preloadFailed_ = false;
  std::string preloadFailure_;
  std::vector<platform::Subscription> pending_;
};
