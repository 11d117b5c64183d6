#pragma once
// Plain HTTP GET requests over libcurl for the client's small web services (the streamer link's
// user lookup, the creator list). Addresses are https with certificates and host names
// verified; plain http is allowed only to a loopback host, which is what tests serve. No
// redirect is followed. Header values may be secrets: nothing here logs a header, and the
// address only when the caller asks.

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace platform::net {

struct HttpResponse {
  // How a request ended: the kinds a caller tells apart in its log line.
  enum class Result { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };
  Result result = Result::InProgress;
  long status = 0;  // the HTTP status, 0 without an answer
  std::string body;
  std::string error;  // why it failed; never holds a header value
};
const char* ToString(HttpResponse::Result result);

// Whether an address may be fetched: https, or http to 127.0.0.1 / localhost.
bool IsAllowedWebApiAddress(const std::string& url);

// One GET, blocking the calling thread (at most `timeoutSeconds`). `headers` are "Name: value"
// lines. A 2xx answer is Success; another status a ProtocolError; no answer (or a refused
// address) a ConnectionError.
HttpResponse HttpGet(const std::string& url, const std::vector<std::string>& headers, long timeoutSeconds = 30);

// One GET on a thread of its own, for callers on the main thread that check `done()` once a
// frame. Dropping the handle early is safe: the thread finishes on its own.
class HttpRequest {
 public:
  static std::shared_ptr<HttpRequest> Start(std::string url, std::vector<std::string> headers, long timeoutSeconds = 30);
  bool done() const { return done_.load(); }
  // The answer once done; a response still InProgress before.
  HttpResponse response() const;

 private:
  mutable std::mutex mutex_;
  HttpResponse response_;
  std::atomic<bool> done_{false};
};

}  // namespace platform::net
