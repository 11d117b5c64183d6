/*
 * Runs the two content loads and reports each outcome through a callback. Both first ask the
 * content system for a download size; the dependency download blocks on that answer, while the
 * catalog load chains its second step from the size query's completion event. Each handler goes
 * into the caller's subscription set and holds its operation weakly. The logger, and for catalog
 * loads the content system and the set itself, are captured by reference, so they must outlive
 * those subscriptions.
 */
#include "client/shell/ServiceContentLoads.h"

#include <memory>

using platform::content::ContentSystem;
using Status = ServiceContentLoads::Status;

int64_t ServiceContentLoads::DownloadDependenciesAsync(ContentSystem& content, const std::vector<std::string>& keys,
                                                       ILogger& logger, std::string_view serviceName,
                                                       platform::SubscriptionSet& subscriptions,
                                                       std::function<void(Status)> onComplete) {
  auto sizeQuery = content.GetDownloadSizeAsync(keys);
  sizeQuery->WaitForCompletion();
  // A size query that fails counts as 0 bytes and takes the nothing-to-download branch below.
  const int64_t size = sizeQuery->Status() == Status::Succeeded ? sizeQuery->Result() : 0;
  const std::string name(serviceName);
  if (size <= 0) {
    // onComplete runs inside this call, so the caller must have its own state ready before
    // calling.
    logger.Log("DownloadDependenciesAsync for " + name + " has " + std::to_string(size) + " nothing to download...");
    onComplete(Status::Succeeded);
    return size;
  }
  logger.Log("DownloadDependenciesAsync for " + name + " has " + std::to_string(size) + " bytes to download...");
  auto download = content.DownloadDependenciesAsync(keys, platform::content::MergeMode::Union, true);
  const platform::content::DownloadStatus status = download->GetDownloadStatus();
  logger.Log("DownloadDependenciesAsync handle downloaded bytes: " + std::to_string(status.DownloadedBytes));
  logger.Log("DownloadDependenciesAsync handle total bytes: " + std::to_string(status.TotalBytes));
  // The handler is stored in the operation's own event; a shared pointer captured there would make
  // the operation keep itself alive. If the operation is gone when the handler runs, lock() gives
  // null and the load counts as failed.
  std::weak_ptr<platform::content::DownloadOperation> weak = download;
  subscriptions += download->Completed.Subscribe([weak, &logger, onComplete](platform::AsyncOperation&) {
    auto op = weak.lock();
    if (op && op->Status() == Status::Succeeded) {
      onComplete(Status::Succeeded);
      return;
    }
    logger.LogError("Error downloading dependencies.");
    onComplete(Status::Failed);
  });
  return size;
}

void ServiceContentLoads::LoadCatalogAsync(ContentSystem& content, const std::string& key, ILogger& logger,
                                           std::string_view serviceName, std::string_view catalogType,
                                           platform::SubscriptionSet& subscriptions,
                                           std::function<bool(const nlohmann::json&)> accept,
                                           std::function<void(Status, const nlohmann::json*)> onComplete) {
  const std::string service(serviceName), type(catalogType);
  auto sizeQuery = content.GetDownloadSizeAsync(key);
  std::weak_ptr<platform::content::SizeOperation> weakSize = sizeQuery;
  subscriptions += sizeQuery->Completed.Subscribe([=, &content, &logger, &subscriptions](platform::AsyncOperation&) {
    auto size = weakSize.lock();
    // The size only feeds the log line: a failed query logs 0 bytes and the catalog load still
    // starts.
    const int64_t bytes = size && size->Status() == Status::Succeeded ? size->Result() : 0;
    logger.Log("DownloadDependenciesAsync for " + service + " has " + std::to_string(bytes) + " bytes to download...");
    auto load = content.LoadCatalogAsync(key);
    std::weak_ptr<platform::content::CatalogOperation> weakLoad = load;
    // This subscription is added while the size query's handler runs, which is why the set is
    // captured by reference and not copied.
    subscriptions += load->Completed.Subscribe([=, &logger](platform::AsyncOperation&) {
      auto op = weakLoad.lock();
      // accept runs only on a loaded result, so it can turn down a catalog that arrived but does
      // not hold the wanted type; that ends in the same error line as a failed load.
      if (op && op->Status() == Status::Succeeded && accept(op->Result())) {
        onComplete(Status::Succeeded, &op->Result());
        return;
      }
      logger.LogError("Error loading catalog for " + type + " in " + service + ": Component of type " + type +
                      " not found.");
      onComplete(Status::Failed, nullptr);
    });
  });
}
