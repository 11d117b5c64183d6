#pragma once
// Reports the install and the player's account id to the mobile attribution SDK, keeps the
// media source of the campaign that brought the player, and decides when the client asks the
// player for a store review (the prompt itself is the platform service's).
//
// Init runs twice in a run (from FWK_Trakkly when its scene starts, and from HomeServices.Init);
// each run starts the SDK again, and the account id still reaches the SDK once: at the first
// account change after the SDK was started, and never as "0".
//
// The SDK's developer key is the local configuration's "AttributionDevKey" (empty when unset,
// which is logged once as a warning). It is a credential: it is never logged.
//
// Main thread only.

#include <memory>
#include <string>

#include "client/shell/ServiceBase.h"
#include "foundation/logging/Logging.h"
#include "platform/core/Event.h"
#include "protocol/home/HomeData.h"

namespace platform::device {
class IAttributionSdk;
}
class HomeUserService;
class LocalConfig;

class AnalyticsService : public ServiceBase {
 public:
  // The local configuration key of the developer key, and its value when the key is not set.
  static constexpr const char* kDevKeySetting = "AttributionDevKey";
  static constexpr const char* kDefaultDevKey = "";
  static std::string ReadDevKey(const LocalConfig& config);

  // The process's SDK, the key from the local configuration; the account service and the home
  // logger of the home registry, looked up by Init.
  AnalyticsService();
  // The caller's SDK, account service (both must outlive the service) and logger (may be null).
  AnalyticsService(platform::device::IAttributionSdk& sdk, HomeUserService& account, ILogger* logger, std::string devKey);
  ~AnalyticsService() override;

  void Init() override;
  bool IsReady() const override { return isReady_; }
  // Gives the SDK the consent of a player outside the GDPR regime and starts it.
  void StartSDK();
  void GetConsent() { StartSDK(); }
  // Hands the account id to the SDK once, when the SDK was started and the id is not "0".
  void SetID(const std::string& userId);
  void HandleUserInfoChanged(const Home::Data::UserInformation& info);
  void SetLinkToCampaign(std::string name) { mediaLink = std::move(name); }
  // More than 4 games played and the most recent one won.
  bool ShouldShowReviewPrompt() const;
  void RequestAuthorizationTrackingCompleteHandler(int) {}
  void Destroy();

  platform::device::IAttributionSdk& Sdk() const { return *sdk_; }

  bool idIsSet = false;
  // The SDK's developer key (see above).
  std::string DEV_KEY;
  std::string mediaLink;
  bool grantedPerm = false;

 private:
  ILogger& Log() const;
  HomeUserService& Account() const;

  platform::device::IAttributionSdk* sdk_;
  HomeUserService* account_ = nullptr;
  ILogger* logger_ = nullptr;
  bool warnedOfMissingKey_ = false;
  platform::Subscription userInfoSubscription_;
};
