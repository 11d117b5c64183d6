#pragma once
// The content loads of the catalog-backed services, over the content system: a dependency
// download whose size is known before it returns, and a catalog load that first asks for its
// download size. Completion callbacks run on the main thread, from the content system's
// completion events; the subscriptions go into the caller's set, so a service that goes away
// hears nothing more.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/logging/Logging.h"
#include "platform/content/ContentSystem.h"
#include "platform/core/Event.h"

class ServiceContentLoads {
 public:
  ServiceContentLoads() = delete;
  using Status = platform::content::OperationStatus;

  // Blocks until the download size of the keys is known and returns it. With nothing to
  // download, onComplete(Succeeded) runs before the return; otherwise the download starts (its
  // handle released once done) and onComplete gets its outcome.
  static int64_t DownloadDependenciesAsync(platform::content::ContentSystem& content,
                                           const std::vector<std::string>& keys, ILogger& logger,
                                           std::string_view serviceName, platform::SubscriptionSet& subscriptions,
                                           std::function<void(Status)> onComplete);

  // Asks for the catalog's download size, then loads it; onComplete gets Succeeded with the
  // catalog when `accept` takes it, else (with the error line naming the service and the
  // catalog type) Failed and null.
  static void LoadCatalogAsync(platform::content::ContentSystem& content, const std::string& key, ILogger& logger,
                               std::string_view serviceName, std::string_view catalogType,
                               platform::SubscriptionSet& subscriptions,
                               std::function<bool(const nlohmann::json&)> accept,
                               std::function<void(Status, const nlohmann::json*)> onComplete);
};
