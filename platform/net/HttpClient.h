#pragma once
// Plain HTTP GET requests over libcurl for the client's small web services (the streamer link's
// user lookup, the creator list). Addresses are https with certificates and host names
// verified; plain http is allowed only to a loopback host, which is what tests serve. No
// redirect is followed. Header values may be secrets: nothing here logs a header, and the
// address only when the caller asks.

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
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

// What decides where a request goes, as libcurl reads the address: the scheme and host in
// lower case (the host percent-decoded, an IPv6 address in brackets), and whether the address
// carries user info ("user:password@"), which no address here may.
struct ParsedAddress {
  std::string scheme;
  std::string host;
  bool hostWasEncoded = false;  // the host had percent-escapes
  bool hasUserInfo = false;
};
// Nothing for text that is no absolute address with a host.
std::optional<ParsedAddress> ParseAddress(const std::string& address);
// localhost, 127.0.0.0/8 written in full, or [::1].
bool IsLoopbackHost(const std::string& host);
// Whether an address may be used: `secureScheme`, or `plainScheme` to a loopback host; never
// with user info, never unparsable.
bool IsAllowedAddress(const std::string& address, const char* secureScheme, const char* plainScheme);
// Whether an address may be fetched: https, or http to a loopback host.
bool IsAllowedWebApiAddress(const std::string& url);

// `text` percent-encoded for use as one component (a query value, a path segment) of an address.
std::string EscapeUrlComponent(std::string_view text);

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
