#include "platform/net/HttpClient.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <thread>

namespace platform::net {

namespace {

size_t AppendBody(char* data, size_t size, size_t count, void* target) {
  static_cast<std::string*>(target)->append(data, size * count);
  return size * count;
}

void InitCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

const char* ToString(HttpResponse::Result result) {
  switch (result) {
    case HttpResponse::Result::InProgress:
      return "InProgress";
    case HttpResponse::Result::Success:
      return "Success";
    case HttpResponse::Result::ConnectionError:
      return "ConnectionError";
    case HttpResponse::Result::ProtocolError:
      return "ProtocolError";
    case HttpResponse::Result::DataProcessingError:
      return "DataProcessingError";
  }
  return "InProgress";
}

namespace {

struct UrlDeleter {
  void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
using UrlHandle = std::unique_ptr<CURLU, UrlDeleter>;

// A part of a parsed address, or nothing when the address has no such part.
std::optional<std::string> UrlPart(CURLU* url, CURLUPart part, unsigned int flags) {
  char* text = nullptr;
  if (curl_url_get(url, part, &text, flags) != CURLUE_OK || !text) return std::nullopt;
  std::string out(text);
  curl_free(text);
  return out;
}

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The address as libcurl itself will read it when the request is made, so the checks below
// judge the very scheme and host that libcurl connects to. Schemes libcurl was built without
// (ws and wss with some builds) still parse.
UrlHandle ParseUrl(const std::string& address) {
  UrlHandle url(curl_url());
  if (!url || curl_url_set(url.get(), CURLUPART_URL, address.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) return nullptr;
  return url;
}

}  // namespace

std::optional<ParsedAddress> ParseAddress(const std::string& address) {
  const UrlHandle url = ParseUrl(address);
  if (!url) return std::nullopt;
  ParsedAddress parsed;
  const std::optional<std::string> scheme = UrlPart(url.get(), CURLUPART_SCHEME, 0);
  const std::optional<std::string> rawHost = UrlPart(url.get(), CURLUPART_HOST, 0);
  const std::optional<std::string> host = UrlPart(url.get(), CURLUPART_HOST, CURLU_URLDECODE);
  if (!scheme || !rawHost || !host || rawHost->empty()) return std::nullopt;
  parsed.scheme = Lower(*scheme);
  parsed.host = Lower(*host);
  parsed.hostWasEncoded = *rawHost != *host;
  // Also an empty "user:password@", which libcurl may not report as a part at all.
  const size_t authority = address.find("://");
  const size_t authorityEnd = authority == std::string::npos ? std::string::npos : address.find_first_of("/?#", authority + 3);
  const bool atInAuthority = authority != std::string::npos &&
                             address.substr(authority + 3, authorityEnd == std::string::npos ? std::string::npos
                                                                                             : authorityEnd - authority - 3)
                                     .find('@') != std::string::npos;
  parsed.hasUserInfo = atInAuthority || UrlPart(url.get(), CURLUPART_USER, 0).has_value() ||
                       UrlPart(url.get(), CURLUPART_PASSWORD, 0).has_value() || UrlPart(url.get(), CURLUPART_OPTIONS, 0).has_value();
  return parsed;
}

bool IsLoopbackHost(const std::string& host) {
  if (host == "localhost") return true;
  if (host.size() > 2 && host.front() == '[' && host.back() == ']') {
    in6_addr address{};
    const std::string inner = host.substr(1, host.size() - 2);
    return inet_pton(AF_INET6, inner.c_str(), &address) == 1 && std::memcmp(&address, &in6addr_loopback, sizeof address) == 0;
  }
  // Only the full dotted form: libcurl writes the short and hexadecimal forms of an IPv4
  // address out in full when it parses one, and anything else here is a name.
  in_addr address{};
  if (inet_pton(AF_INET, host.c_str(), &address) != 1) return false;
  return (ntohl(address.s_addr) >> 24) == 127;
}

bool IsAllowedAddress(const std::string& address, const char* secureScheme, const char* plainScheme) {
  const std::optional<ParsedAddress> parsed = ParseAddress(address);
  // A user name or password in an address is a way to make one host look like another.
  if (!parsed || parsed->hasUserInfo) return false;
  if (parsed->scheme == secureScheme) return true;
  return parsed->scheme == plainScheme && !parsed->hostWasEncoded && IsLoopbackHost(parsed->host);
}

bool IsAllowedWebApiAddress(const std::string& url) { return IsAllowedAddress(url, "https", "http"); }

std::string EscapeUrlComponent(std::string_view text) {
  InitCurlOnce();
  char* escaped = curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()));
  if (!escaped) return std::string();
  std::string out(escaped);
  curl_free(escaped);
  return out;
}

HttpResponse HttpGet(const std::string& url, const std::vector<std::string>& headers, long timeoutSeconds) {
  HttpResponse response;
  InitCurlOnce();
  // The request goes to the parsed address that was checked, not to a second reading of the text.
  const UrlHandle parsed = ParseUrl(url);
  if (!parsed || !IsAllowedWebApiAddress(url)) {
    response.result = HttpResponse::Result::ConnectionError;
    response.error = "refusing an address that is neither https nor loopback";
    return response;
  }
  CURL* curl = curl_easy_init();
  if (!curl) {
    response.result = HttpResponse::Result::ConnectionError;
    response.error = "no request could be made";
    return response;
  }
  curl_slist* list = nullptr;
  for (const std::string& header : headers) list = curl_slist_append(list, header.c_str());
  curl_easy_setopt(curl, CURLOPT_CURLU, parsed.get());
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, list);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, AppendBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response.body);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https,http");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, timeoutSeconds);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  const CURLcode code = curl_easy_perform(curl);
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
  curl_slist_free_all(list);
  curl_easy_cleanup(curl);
  if (code != CURLE_OK) {
    response.result = HttpResponse::Result::ConnectionError;
    response.error = curl_easy_strerror(code);
  } else if (response.status < 200 || response.status > 299) {
    response.result = HttpResponse::Result::ProtocolError;
    response.error = "HTTP status " + std::to_string(response.status);
  } else {
    response.result = HttpResponse::Result::Success;
  }
  return response;
}

std::shared_ptr<HttpRequest> HttpRequest::Start(std::string url, std::vector<std::string> headers, long timeoutSeconds) {
  auto request = std::make_shared<HttpRequest>();
  std::thread([request, url = std::move(url), headers = std::move(headers), timeoutSeconds] {
    HttpResponse response = HttpGet(url, headers, timeoutSeconds);
    {
      std::lock_guard lock(request->mutex_);
      request->response_ = std::move(response);
    }
    request->done_.store(true);
  }).detach();
  return request;
}

HttpResponse HttpRequest::response() const {
  std::lock_guard lock(mutex_);
  return response_;
}

}  // namespace platform::net
