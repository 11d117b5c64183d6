#include "platform/net/HttpClient.h"

#include <curl/curl.h>

#include <thread>

namespace platform::net {

namespace {

size_t AppendBody(char* data, size_t size, size_t count, void* target) {
  static_cast<std::string*>(target)->append(data, size * count);
  return size * count;
}

bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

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

bool IsAllowedWebApiAddress(const std::string& url) {
  if (StartsWith(url, "https://")) return true;
  return StartsWith(url, "http://127.0.0.1:") || StartsWith(url, "http://127.0.0.1/") || StartsWith(url, "http://localhost:") ||
         StartsWith(url, "http://localhost/");
}

HttpResponse HttpGet(const std::string& url, const std::vector<std::string>& headers, long timeoutSeconds) {
  HttpResponse response;
  if (!IsAllowedWebApiAddress(url)) {
    response.result = HttpResponse::Result::ConnectionError;
    response.error = "refusing an address that is neither https nor loopback";
    return response;
  }
  InitCurlOnce();
  CURL* curl = curl_easy_init();
  if (!curl) {
    response.result = HttpResponse::Result::ConnectionError;
    response.error = "no request could be made";
    return response;
  }
  curl_slist* list = nullptr;
  for (const std::string& header : headers) list = curl_slist_append(list, header.c_str());
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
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
