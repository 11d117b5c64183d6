#pragma once
// The phone platform's online facilities the client uses: game sign-in (a one-time server
// authorisation code and the signed-in player's id), the in-app review prompt and local
// notifications. Desktop builds and tests use the stand-ins below; the sign-in stand-in answers
// with the code and player id it was given (a local test server accepts them).
//
// Callbacks run on the main thread; the stand-ins call back at once.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/core/Clock.h"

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

}  // namespace platform::device
