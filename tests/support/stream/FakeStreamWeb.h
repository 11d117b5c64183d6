#pragma once
// Local stand-ins for the streaming service's web side, on 127.0.0.1 and free ports:
//  - the authorize page, which answers the sign-in address with a redirect to the client's
//    loopback listener, the outcome in the address's fragment;
//  - the web API's user lookup;
//  - a browser that does with the sign-in address what the system's would: loads the
//    authorize page, follows its redirect, loads the listener's page and runs its script
//    (posting the page's own address back).

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/device/Browser.h"

namespace testsupport {

// The parts of an http address: host, port, and the path with its query (fragment dropped).
struct HttpAddress {
  std::string host;
  uint16_t port = 80;
  std::string target = "/";
  std::string fragment;
};
bool ParseHttpAddress(const std::string& url, HttpAddress& out);
// The query value of `key` in `url`, as written (still escaped); empty when missing.
std::string QueryValue(const std::string& url, const std::string& key);
std::string UrlDecode(const std::string& text);

class LocalHttpServer;

class FakeStreamAuthorizePage {
 public:
  enum class Outcome { Grant, Deny, ForeignState };
  FakeStreamAuthorizePage(std::string clientId, std::string token);
  ~FakeStreamAuthorizePage();
  bool Start();
  std::string Address() const;  // http://127.0.0.1:<port>
  // Every sign-in address the page was asked for (path and query).
  std::vector<std::string> Requests() const;

  std::atomic<Outcome> outcome{Outcome::Grant};

 private:
  std::string clientId_, token_;
  std::unique_ptr<LocalHttpServer> server_;
  mutable std::mutex mutex_;
  std::vector<std::string> requests_;
};

class FakeStreamWebApi {
 public:
  enum class Outcome { Answer, Unauthorized, Garbled, NoUsers };
  FakeStreamWebApi(std::string clientId, std::string token, std::string displayName);
  ~FakeStreamWebApi();
  bool Start();
  std::string Address() const;
  int Lookups() const { return lookups_; }

  std::atomic<Outcome> outcome{Outcome::Answer};

 private:
  std::string clientId_, token_, displayName_;
  std::unique_ptr<LocalHttpServer> server_;
  std::atomic<int> lookups_{0};
};

class LoopbackBrowser final : public platform::device::IBrowser {
 public:
  ~LoopbackBrowser() override;
  // Runs the page visits on a thread of its own, as the system browser runs apart from us.
  bool Launch(const std::string& url) override;
  // Waits for every visit so far to end.
  void Finish();
  // What each visit did, one line a step (for failure messages).
  std::string Journal() const;
  int Launches() const { return launches_; }

 private:
  void Visit(const std::string& url);
  void Note(const std::string& line);

  std::vector<std::thread> visits_;
  mutable std::mutex mutex_;
  std::string journal_;
  int launches_ = 0;
};

}  // namespace testsupport
