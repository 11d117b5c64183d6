/*
 * Looks up users' display names with one HTTP GET at a time, run on a worker thread that the next
 * request and the destructor both join first. GetUsers checks the address, copies the credentials
 * into the worker and gives the handler what ParseUserDisplayNames made of the body, or nothing.
 */
#include "platform/net/StreamWebApiClient.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "platform/core/PlatformLog.h"
#include "platform/net/HttpClient.h"

namespace platform::net {

std::optional<std::vector<std::string>> ParseUserDisplayNames(const std::string& body) {
  // With exceptions off, malformed text yields a discarded value, which is_object() then rejects.
  const nlohmann::json doc = nlohmann::json::parse(body, nullptr, false);
  if (!doc.is_object() || !doc.contains("data") || !doc["data"].is_array()) return std::nullopt;
  std::vector<std::string> names;
  for (const auto& user : doc["data"]) {
    // One bad entry voids the whole answer, while an empty array gives an empty list.
    if (!user.is_object() || !user.contains("display_name") || !user["display_name"].is_string()) return std::nullopt;
    names.push_back(user["display_name"].get<std::string>());
  }
  return names;
}

StreamWebApiClient::StreamWebApiClient(std::string baseUrl) : baseUrl_(std::move(baseUrl)) {}

StreamWebApiClient::~StreamWebApiClient() {
  if (worker_.joinable()) worker_.join();
}

void StreamWebApiClient::GetUsers(UsersHandler done) {
  if (worker_.joinable()) worker_.join();
  const std::string url = baseUrl_ + "/helix/users";
  if (!IsAllowedWebApiAddress(url)) {
    PlatformLog(LogLevel::Error, "Web API: refusing an address that is neither https nor loopback.");
    worker_ = std::thread([done = std::move(done)] { done(std::nullopt); });
    return;
  }
  // Captured by value, so setting another token meanwhile does not touch the running request.
  worker_ = std::thread([url, clientId = clientId_, token = token_, done = std::move(done)] {
    const HttpResponse response = HttpGet(url, {"Authorization: Bearer " + token, "Client-Id: " + clientId});
    if (response.result != HttpResponse::Result::Success) {
      // The request carried the token in a header; only the outcome is logged.
      PlatformLog(LogLevel::Warning, "Web API: user lookup failed (" + response.error + ").");
      done(std::nullopt);
      return;
    }
    done(ParseUserDisplayNames(response.body));
  });
}

}  // namespace platform::net
