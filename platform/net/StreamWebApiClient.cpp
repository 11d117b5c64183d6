#include "platform/net/StreamWebApiClient.h"

#include <curl/curl.h>

#include <nlohmann/json.hpp>
#include <utility>

#include "platform/core/PlatformLog.h"

namespace platform::net {

namespace {

size_t AppendBody(char* data, size_t size, size_t count, void* target) {
  static_cast<std::string*>(target)->append(data, size * count);
  return size * count;
}

bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

}  // namespace

bool IsAllowedWebApiAddress(const std::string& url) {
  if (StartsWith(url, "https://")) return true;
  return StartsWith(url, "http://127.0.0.1:") || StartsWith(url, "http://127.0.0.1/") ||
         StartsWith(url, "http://localhost:") || StartsWith(url, "http://localhost/");
}

std::optional<std::vector<std::string>> ParseUserDisplayNames(const std::string& body) {
  const nlohmann::json doc = nlohmann::json::parse(body, nullptr, false);
  if (!doc.is_object() || !doc.contains("data") || !doc["data"].is_array()) return std::nullopt;
  std::vector<std::string> names;
  for (const auto& user : doc["data"]) {
    if (!user.is_object() || !user.contains("display_name") || !user["display_name"].is_string()) return std::nullopt;
    names.push_back(user["display_name"].get<std::string>());
  }
  return names;
}

StreamWebApiClient::StreamWebApiClient(std::string baseUrl) : baseUrl_(std::move(baseUrl)) {
  curl_global_init(CURL_GLOBAL_DEFAULT);
}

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
  worker_ = std::thread([url, clientId = clientId_, token = token_, done = std::move(done)] {
    CURL* curl = curl_easy_init();
    if (!curl) {
      done(std::nullopt);
      return;
    }
    std::string body;
    const std::string auth = "Authorization: Bearer " + token;
    const std::string client = "Client-Id: " + clientId;
    curl_slist* headers = curl_slist_append(nullptr, auth.c_str());
    headers = curl_slist_append(headers, client.c_str());
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, AppendBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https,http");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_TIMEOUT, 30L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    const CURLcode result = curl_easy_perform(curl);
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    curl_slist_free_all(headers);
    curl_easy_cleanup(curl);
    if (result != CURLE_OK || status != 200) {
      // The request carried the token in a header; only the outcome is logged.
      PlatformLog(LogLevel::Warning, std::string("Web API: user lookup failed (") + curl_easy_strerror(result) +
                                         ", status " + std::to_string(status) + ").");
      done(std::nullopt);
      return;
    }
    done(ParseUserDisplayNames(body));
  });
}

}  // namespace platform::net
