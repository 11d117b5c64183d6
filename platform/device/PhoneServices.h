#pragma once
// The phone platform's online facilities the client uses: game sign-in (a one-time server
// authorisation code and the signed-in player's id), the in-app review prompt, local
// notifications and the mobile attribution SDK. Desktop builds and tests use the stand-ins
// below; the sign-in stand-in answers with the code and player id it was given (a local test
// server accepts them), the attribution stand-in records every call.
//
// Callbacks run on the main thread; the stand-ins call back at once.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Event.h"

namespace platform::device {

enum class SignInStatus { Success = 0, InternalError = 1, Canceled = 2 };
const char* SignInStatusName(SignInStatus status);

class IGameSignIn {
 public:
  virtual ~IGameSignIn() = default;
  virtual void Activate(bool debugLogging) = 0;
  virtual void SilentSignIn(std::function<void(SignInStatus)> done) = 0;
  virtual void InteractiveSignIn(std::function<void(SignInStatus)> done) = 0;
  // A one-time code for the game's server; the empty text when none could be had.
  virtual void RequestServerSideAccess(bool forceRefreshToken, std::function<void(const std::string&)> done) = 0;
  virtual std::string LocalUserId() const = 0;
};

struct ReviewInfo {
  int64_t id = 0;
};

class IReviewService {
 public:
  virtual ~IReviewService() = default;
  // Calls back with a description, or none and the error's name.
  virtual void RequestReviewFlow(std::function<void(std::optional<ReviewInfo>, const std::string& error)> done) = 0;
  // Calls back when the prompt is over, with the error's name (empty on success).
  virtual void LaunchReviewFlow(const ReviewInfo& info, std::function<void(const std::string& error)> done) = 0;
};

enum class NotificationStatus { Unavailable = -1, Unknown = 0, Scheduled = 1, Delivered = 2 };

struct LocalNotification {
  std::string title;
  std::string text;
  std::string smallIcon;
  std::string largeIcon;
  std::string group;
  DateTime fireTime;
};

class INotifications {
 public:
  virtual ~INotifications() = default;
  virtual void RegisterChannelGroup(const std::string& id, const std::string& name) = 0;
  virtual void RegisterChannel(const std::string& id, const std::string& name, const std::string& description,
                               int importance, const std::string& group) = 0;
  virtual int Send(const LocalNotification& notification, const std::string& channel) = 0;
  virtual NotificationStatus Status(int id) const = 0;
  virtual void Replace(int id, const LocalNotification& notification, const std::string& channel) = 0;
};

// Signs in when it holds a code: silent sign-in succeeds, the code goes to the server as is.
class StandInGameSignIn final : public IGameSignIn {
 public:
  StandInGameSignIn(std::string authCode, std::string playerId) : authCode_(std::move(authCode)), playerId_(std::move(playerId)) {}
  void Activate(bool) override {}
  void SilentSignIn(std::function<void(SignInStatus)> done) override { done(authCode_.empty() ? SignInStatus::Canceled : SignInStatus::Success); }
  void InteractiveSignIn(std::function<void(SignInStatus)> done) override { SilentSignIn(std::move(done)); }
  void RequestServerSideAccess(bool, std::function<void(const std::string&)> done) override { done(authCode_); }
  std::string LocalUserId() const override { return playerId_; }

 private:
  std::string authCode_;
  std::string playerId_;
};

// Every request succeeds; launches are counted.
class StandInReviewService final : public IReviewService {
 public:
  void RequestReviewFlow(std::function<void(std::optional<ReviewInfo>, const std::string&)> done) override { done(ReviewInfo{++next_}, {}); }
  void LaunchReviewFlow(const ReviewInfo&, std::function<void(const std::string&)> done) override {
    ++launches;
    done({});
  }
  int launches = 0;

 private:
  int64_t next_ = 0;
};

// Keeps scheduled notifications in memory; one is delivered once its time has passed.
class StandInNotifications final : public INotifications {
 public:
  void RegisterChannelGroup(const std::string&, const std::string&) override {}
  void RegisterChannel(const std::string&, const std::string&, const std::string&, int, const std::string&) override {}
  int Send(const LocalNotification& notification, const std::string&) override {
    scheduled[++next_] = notification;
    return next_;
  }
  NotificationStatus Status(int id) const override;
  void Replace(int id, const LocalNotification& notification, const std::string&) override { scheduled[id] = notification; }
  std::map<int, LocalNotification> scheduled;

 private:
  int next_ = 0;
};

// ---- attribution ----

// What the player agreed to share. A player outside the GDPR regime is asked nothing.
struct AttributionConsent {
  bool isUserSubjectToGdpr = false;
  bool hasConsentForDataUsage = false;
  bool hasConsentForAdsPersonalization = false;
  static AttributionConsent ForNonGdprUser() { return {}; }
  bool operator==(const AttributionConsent&) const = default;
};

// The outcome of one request the SDK made to its service.
struct AttributionRequestResponse {
  int statusCode = 0;
  std::string errorDescription;
};

// Receives what the SDK learns about how the player came to install the game. The texts are the
// SDK's own (JSON on the phone platform).
class IConversionDataListener {
 public:
  virtual ~IConversionDataListener() = default;
  virtual void OnConversionDataSuccess(const std::string& conversionData) = 0;
  virtual void OnConversionDataFail(const std::string& error) = 0;
  virtual void OnAppOpenAttribution(const std::string& attributionData) = 0;
  virtual void OnAppOpenAttributionFailure(const std::string& error) = 0;
};

// The mobile attribution SDK: initialised with the game's developer key, given the player's
// consent, started, and told the account id. The developer key is a credential: it never
// reaches a log. The SDK keeps only a weak hold on its listener, so a listener may go away
// before the SDK does.
class IAttributionSdk {
 public:
  virtual ~IAttributionSdk() = default;
  virtual void InitSdk(const std::string& devKey, const std::string& appId, std::weak_ptr<IConversionDataListener> listener) = 0;
  virtual void SetConsentData(const AttributionConsent& consent) = 0;
  virtual void StartSdk() = 0;
  virtual void SetCustomerUserId(const std::string& id) = 0;
  // The SDK's own log.
  virtual void Log(const std::string& tag, const std::string& text) = 0;
  // The SDK's reading of conversion data: the members of a JSON object, each as text (a string
  // member as its text, any other as its JSON); empty when the text is not a JSON object.
  virtual std::map<std::string, std::string> ConversionDataToDictionary(const std::string& conversionData) const;

  Event<const AttributionRequestResponse&> OnRequestResponse;
};

// Records every call; tests (and a desktop run) drive its callbacks by hand. Log lines also go
// to the platform log.
class StandInAttributionSdk final : public IAttributionSdk {
 public:
  struct InitCall {
    std::string devKey;  // a credential: tests compare it, nothing prints it
    std::string appId;
  };
  struct LogCall {
    std::string tag;
    std::string text;
  };

  void InitSdk(const std::string& devKey, const std::string& appId, std::weak_ptr<IConversionDataListener> listener) override;
  void SetConsentData(const AttributionConsent& consent) override { consents.push_back(consent); }
  void StartSdk() override { ++starts; }
  void SetCustomerUserId(const std::string& id) override { customerUserIds.push_back(id); }
  void Log(const std::string& tag, const std::string& text) override;

  // The SDK's callbacks, as its service would deliver them; false when no listener is alive.
  bool DeliverConversionData(const std::string& conversionData);
  bool DeliverConversionDataFailure(const std::string& error);
  bool DeliverAppOpenAttribution(const std::string& attributionData);
  bool DeliverAppOpenAttributionFailure(const std::string& error);
  void RespondToRequest(int statusCode, std::string errorDescription = {});

  std::vector<InitCall> inits;
  std::vector<AttributionConsent> consents;
  int starts = 0;
  std::vector<std::string> customerUserIds;
  std::vector<LogCall> logs;

 private:
  bool Deliver(void (IConversionDataListener::*callback)(const std::string&), const std::string& text);

  std::weak_ptr<IConversionDataListener> listener_;
};

// The process-wide SDK: the one installed, else a process stand-in.
IAttributionSdk& CurrentAttribution();
void SetCurrentAttribution(IAttributionSdk* sdk);

}  // namespace platform::device
