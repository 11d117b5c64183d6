/*
 * Connects the account service to the attribution SDK. Init subscribes to account changes and
 * starts the SDK; each later change passes through HandleUserInfoChanged to SetID, which lets one
 * id through. The logger and account service are either given by the caller or looked up in the
 * home registry at each use.
 */
#include "client/shell/analytics/AnalyticsService.h"

#include "client/shell/HomeServices.h"
#include "client/shell/LocalConfig.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "foundation/extensions/SeamSlots.h"
#include "platform/device/PhoneServices.h"

namespace {
// The desktop has no attribution SDK: the stand-in stays.
const SeamSlots::Slot attributionSlot{"IAttributionSdk", "StandInAttributionSdk", [] {
  return dynamic_cast<platform::device::StandInAttributionSdk*>(&platform::device::CurrentAttribution()) != nullptr;
}};
}  // namespace

std::string AnalyticsService::ReadDevKey(const LocalConfig& config) { return config.Get(kDevKeySetting, kDefaultDevKey); }

// Leaves account_ and logger_ null, which makes Account and Log fall back to the home registry.
AnalyticsService::AnalyticsService() : DEV_KEY(ReadDevKey(LocalConfig::LoadDefault())), sdk_(&platform::device::CurrentAttribution()) {}

AnalyticsService::AnalyticsService(platform::device::IAttributionSdk& sdk, HomeUserService& account, ILogger* logger, std::string devKey)
    : DEV_KEY(std::move(devKey)), sdk_(&sdk), account_(&account), logger_(logger) {}

AnalyticsService::~AnalyticsService() = default;

// The caller's logger comes first, then the home logger, then a silent one. The silent one is
// static so that the returned reference outlives the call.
ILogger& AnalyticsService::Log() const {
  static NullLogger silent;
  if (logger_) return *logger_;
  if (ILogger* home = Service::Home().LoggingService().logger) return *home;
  return silent;
}

HomeUserService& AnalyticsService::Account() const { return account_ ? *account_ : Service::Home().UserService(); }

void AnalyticsService::Init() {
  Log().Log("Init AnalyticsService");
  if (DEV_KEY.empty() && !warnedOfMissingKey_) {
    warnedOfMissingKey_ = true;
    Log().LogWarning(std::string("The attribution SDK has no developer key: set ") + kDevKeySetting + " in the local configuration");
  }
  isReady_ = true;
  // A second Init replaces the subscription of the first, so one change is handled once.
  userInfoSubscription_ =
      Account().OnUserInformationChanged.Subscribe([this](const Home::Data::UserInformation& info) { HandleUserInfoChanged(info); });
  StartSDK();
}

void AnalyticsService::StartSDK() {
  sdk_->SetConsentData(platform::device::AttributionConsent::ForNonGdprUser());
  // Opens the gate in SetID. An id that arrives earlier is dropped, not queued, and needs another
  // account change to be sent.
  grantedPerm = true;
  sdk_->StartSdk();
}

void AnalyticsService::SetID(const std::string& userId) {
  if (idIsSet || userId == "0" || !grantedPerm) return;
  Log().Log("Trakkly Setting userId " + userId);
  sdk_->SetCustomerUserId(userId);
  idIsSet = true;
}

// An account id of 0 becomes the text "0", which SetID refuses without using up its single send.
void AnalyticsService::HandleUserInfoChanged(const Home::Data::UserInformation& info) { SetID(std::to_string(info.AccountID)); }

// The fifth game is the first that can qualify: 4 games played is not enough, and a lost latest
// game rules the prompt out.
bool AnalyticsService::ShouldShowReviewPrompt() const {
  const HomeUserService& account = Account();
  return GetGamesPlayed(account.UserStats.Get()) > 4 && account.LatestGameWon;
}

// Ends the callback that captures this service. The SDK keeps running and IsReady stays true.
void AnalyticsService::Destroy() { userInfoSubscription_.Reset(); }
