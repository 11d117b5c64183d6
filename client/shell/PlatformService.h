#pragma once
// The client's seam to the operating platform: where the home server lives, the platform
// sign-in that proves who the player is, the review prompt and the daily local notification.
// PlatformServiceBase gives every operation a neutral default; AndroidPlatformService is the
// phone platform's, over the facilities of platform/device (stand-ins on a desktop, whose sign-in
// code and player id come from the local configuration).
//
// Local configuration keys: "HomeServerLive" and "HomeServerTest" (host names of the live and the
// test-realm home server, both "127.0.0.1" unless set), "HomeServerPort" (both servers' port,
// 3900 unless set; a local test server listens wherever it is told), "PlatformAuthCode" and
// "PlatformPlayerId" (what the desktop sign-in stand-in answers; empty unless set). The auth
// code is a credential and never logged.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "foundation/extensions/SeamSlots.h"
#include "foundation/logging/Logging.h"
#include "platform/core/Event.h"
#include "platform/device/PhoneServices.h"

class PlatformServiceBase {
 public:
  static constexpr int32_t HomeServerPort = 3900;

  PlatformServiceBase();
  virtual ~PlatformServiceBase() = default;

  virtual void Init(ILogger* logger);
  // Logs the failure, keeps its message and throws it again.
  [[noreturn]] virtual void HandleOnException(const std::exception& e);
  virtual bool UsePtrUrlAndPort();
  virtual void Poll() {}
  virtual void Destroy() {}
  virtual void GetAuthTicketAsync(std::function<void(const std::string&)> callback);
  virtual void CancelAuthTicket() {}
  virtual void GrantAchievement(const std::string&) {}
  virtual uint64_t GetUserID() { return 0; }
  virtual std::string GetPlayerID() { return "0"; }
  virtual void LoadUserPrefs() {}
  virtual void SaveUserPrefs() {}
  virtual bool IsOnBetaBranch() { return false; }
  virtual std::string GetBetaBranchName() { return {}; }
  virtual std::string GetPlayerLanguage() { return {}; }
  virtual uint32_t GetAppID() { return 0; }
  virtual void RequestReviewFlow() {}
  virtual void LaunchReviewFlow() {}
  virtual void CreateNotification() {}

  std::string GetQuarnUrl();
  int32_t GetQuarnPort() const { return homePort; }
  const std::string& LastInitException() const { return m_lastInitException; }

  bool IsInitialized = false;
  bool IsSteamSupported = false;
  platform::Event<const std::string&> OnAuthTicket;

  // The two home servers' host names (from the local configuration at construction).
  std::string liveHost;
  std::string testHost;
  int32_t homePort = HomeServerPort;

 protected:
  std::string m_lastInitException;
  ILogger* logger_ = nullptr;
};

class AndroidPlatformService : public PlatformServiceBase {
 public:
  // Uses the desktop stand-ins, the sign-in one answering with the configured code and id.
  AndroidPlatformService();
  AndroidPlatformService(std::unique_ptr<platform::device::IGameSignIn> signIn, std::unique_ptr<platform::device::IReviewService> review,
                         std::unique_ptr<platform::device::INotifications> notifications);

  void Init(ILogger* logger) override;
  bool UsePtrUrlAndPort() override { return false; }
  void GetAuthTicketAsync(std::function<void(const std::string&)> callback) override;
  // The signed-in player's id, which the login sends beside the code.
  std::string GetPlayerID() override { return signIn_->LocalUserId(); }
  void RequestReviewFlow() override;
  void LaunchReviewFlow() override;
  void CreateNotification() override;

  const std::string& AuthCode() const { return _authCode; }

 private:
  void RequestServerSideAccess(const std::function<void(const std::string&)>& callback);

  std::unique_ptr<platform::device::IGameSignIn> signIn_;
  std::unique_ptr<platform::device::IReviewService> review_;
  std::unique_ptr<platform::device::INotifications> notifications_;
  std::string _authCode;
  std::optional<platform::device::ReviewInfo> _reviewInfo;
  bool _reviewRequested = false;
  int _pendingNotificationId = -1;
  // The desktop has no phone platform behind these; they stay on their stand-ins here.
  const SeamSlots::Slot signInSlot_{"IGameSignIn", "StandInGameSignIn",
                                    [this] { return dynamic_cast<platform::device::StandInGameSignIn*>(signIn_.get()) != nullptr; }};
  const SeamSlots::Slot reviewSlot_{"IReviewService", "StandInReviewService",
                                    [this] { return dynamic_cast<platform::device::StandInReviewService*>(review_.get()) != nullptr; }};
  const SeamSlots::Slot notificationsSlot_{
      "INotifications", "StandInNotifications",
      [this] { return dynamic_cast<platform::device::StandInNotifications*>(notifications_.get()) != nullptr; }};
};
