#pragma once
// The streaming service's web API, as far as the streamer link needs it: the signed-in user's
// own record. Requests run on a worker thread of the client; answers arrive there too, so the
// caller hands them to the main thread itself.

#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace platform::net {

class IStreamWebApi {
 public:
  using UsersHandler = std::function<void(std::optional<std::vector<std::string>> displayNames)>;
  virtual ~IStreamWebApi() = default;
  virtual void SetClientId(const std::string& clientId) = 0;
  virtual void SetAccessToken(const std::string& token) = 0;
  // Looks up the access token's own user (no ids, no logins); the display names of the users
  // returned, or nothing when the request or its answer failed.
  virtual void GetUsers(UsersHandler done) = 0;
};

// The display names of a user lookup's answer ({"data":[{"display_name":...},...]}); nothing
// when the text is not such an answer.
std::optional<std::vector<std::string>> ParseUserDisplayNames(const std::string& body);

// Over libcurl. The base address is https (certificates and host names verified); plain http
// is accepted only for a loopback host, which is what tests run against.
class StreamWebApiClient final : public IStreamWebApi {
 public:
  explicit StreamWebApiClient(std::string baseUrl);
  ~StreamWebApiClient() override;
  void SetClientId(const std::string& clientId) override { clientId_ = clientId; }
  void SetAccessToken(const std::string& token) override { token_ = token; }
  void GetUsers(UsersHandler done) override;

 private:
  std::string baseUrl_;
  std::string clientId_;
  std::string token_;
  std::thread worker_;
};

}  // namespace platform::net
