/*
 * Picks the home server's address from local configuration and launch flags, and drives the
 * platform's sign-in, review and notification facilities. Construction settles the hosts and the
 * port. Init comes next, because it stores the logger that later steps write to and, on the phone
 * platform, activates sign-in and asks for the review info. Getting a ticket is a chain of
 * callbacks: silent sign-in, interactive sign-in if that fails, then a server code handed to the
 * caller. Review and notification calls keep their state in members, so a repeated call acts on
 * what the earlier one left.
 */
#include "client/shell/PlatformService.h"

#include <charconv>
#include <stdexcept>

#include "client/shell/HomeServices.h"
#include "client/shell/LaunchFlags.h"
#include "client/shell/LocalConfig.h"
#include "client/shell/Service.h"
#include "foundation/extensions/HomeServicesSeams.h"
#include "platform/core/PlatformLog.h"

using namespace platform::device;

PlatformServiceBase::PlatformServiceBase() {
  const LocalConfig config = LocalConfig::LoadDefault();
  liveHost = config.Get("HomeServerLive", "127.0.0.1");
  testHost = config.Get("HomeServerTest", "127.0.0.1");
  if (config.Has("HomeServerPort")) {
    const std::string text = config.Get("HomeServerPort");
    int32_t port = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), port);
    // The whole text must be a number from 1 to 65535. "3900x" stops short of the end and "70000"
    // is out of range, so both leave homePort at its default and log the warning. from_chars also
    // refuses an empty text, leading spaces and a plus sign.
    if (error == std::errc{} && end == text.data() + text.size() && port > 0 && port <= 65535)
      homePort = port;
    else
      platform::PlatformLog(platform::LogLevel::Warning, "Local configuration: HomeServerPort is not a port number; using " +
                                                             std::to_string(HomeServerPort) + ".");
  }
}

void PlatformServiceBase::Init(ILogger* logger) {
  logger_ = logger;
  m_lastInitException.clear();
}

void PlatformServiceBase::HandleOnException(const std::exception& e) {
  if (logger_) logger_->LogException(e);
  m_lastInitException = e.what();
  // Inside a catch block the bare throw passes on the active exception with its own type, which
  // "throw e" would slice to std::exception. With no active exception a bare throw would end the
  // program, so a runtime_error carrying the same message is thrown instead.
  if (std::current_exception()) throw;
  throw std::runtime_error(e.what());
}

// The live flag outranks the test-realm flag, and the beta branch counts only when neither is set.
// AndroidPlatformService overrides this with false, so GetQuarnUrl gives it liveHost whatever the
// flags say.
bool PlatformServiceBase::UsePtrUrlAndPort() {
  if (LaunchFlags::ConnectToLive()) return false;
  if (LaunchFlags::ConnectToPtr()) return true;
  return IsOnBetaBranch();
}

std::string PlatformServiceBase::GetQuarnUrl() { return UsePtrUrlAndPort() ? testHost : liveHost; }

void PlatformServiceBase::GetAuthTicketAsync(std::function<void(const std::string&)>) {
  if (logger_) logger_->LogWarning("You are trying to fecth an auth ticket, but we're not a real platform... are you in proxy mode???");
}

namespace {
std::unique_ptr<IGameSignIn> ConfiguredSignIn() {
  const LocalConfig config = LocalConfig::LoadDefault();
  return std::make_unique<StandInGameSignIn>(config.Get("PlatformAuthCode"), config.Get("PlatformPlayerId"));
}
}  // namespace

AndroidPlatformService::AndroidPlatformService()
    : AndroidPlatformService(ConfiguredSignIn(), std::make_unique<StandInReviewService>(), std::make_unique<StandInNotifications>()) {}

AndroidPlatformService::AndroidPlatformService(std::unique_ptr<IGameSignIn> signIn, std::unique_ptr<IReviewService> review,
                                               std::unique_ptr<INotifications> notifications)
    : signIn_(std::move(signIn)), review_(std::move(review)), notifications_(std::move(notifications)) {}

void AndroidPlatformService::Init(ILogger* logger) {
  // The base goes first because it sets logger_, which the lines below use.
  PlatformServiceBase::Init(logger);
  if (logger_) logger_->Log("Initializing Android Service...");
  IsSteamSupported = false;
  signIn_->Activate(true);
  // Dropped before the new request, so info left by an earlier Init is not used if this request
  // fails.
  _reviewInfo.reset();
  RequestReviewFlow();
  // The group is registered before the channel that names it. CreateNotification repeats both ids,
  // so a change here must be made there too.
  notifications_->RegisterChannelGroup("fwk_group", "Notifications");
  notifications_->RegisterChannel("fwk_channel", "Notifications", "Generic notifications", 3, "fwk_group");
  if (logger_) logger_->Log("NotificationCenter Initd");
}

void AndroidPlatformService::RequestServerSideAccess(const std::function<void(const std::string&)>& callback) {
  signIn_->RequestServerSideAccess(true, [this, callback](const std::string& code) {
    // Stored before the caller hears of it, so AuthCode() already returns the code inside the
    // callback.
    _authCode = code;
    // The code is a credential: say that one came, never what it is.
    if (logger_) logger_->Log("Received a server authorisation code for platform user " + signIn_->LocalUserId() + ".");
    callback(code);
  });
}

// The callback gets an empty string only from here, once both sign-ins have failed. It is copied
// into each step's lambda because a step may answer after this method has returned.
void AndroidPlatformService::GetAuthTicketAsync(std::function<void(const std::string&)> callback) {
  signIn_->SilentSignIn([this, callback](SignInStatus status) {
    if (status == SignInStatus::Success) {
      RequestServerSideAccess(callback);
      return;
    }
    if (logger_) logger_->LogWarning(std::string("Platform sign-in failed: ") + SignInStatusName(status));
    signIn_->InteractiveSignIn([this, callback](SignInStatus interactive) {
      if (interactive == SignInStatus::Success) {
        RequestServerSideAccess(callback);
        return;
      }
      if (logger_) logger_->LogWarning(std::string("Interactive platform sign-in failed: ") + SignInStatusName(interactive));
      callback(std::string());
    });
  });
}

void AndroidPlatformService::RequestReviewFlow() {
  review_->RequestReviewFlow([this](std::optional<ReviewInfo> info, const std::string& error) {
    if (info && error.empty())
      _reviewInfo = info;
    else if (logger_)
      logger_->LogError("Error in requesting review flow: " + error);
  });
}

void AndroidPlatformService::LaunchReviewFlow() {
  if (!_reviewInfo) {
    if (logger_)
      logger_->LogError(
          "Review info is null- this most likely means we already request a review this session, so just silently quit out of the "
          "review flow");
    return;
  }
  if (_reviewRequested) return;
  const ReviewInfo info = *_reviewInfo;
  // The info is used up before the launch, so a second call made before the callback arrives finds
  // none and stops. The callback sets _reviewRequested even on an error, so later calls stop too,
  // even if new info has been fetched since.
  _reviewInfo.reset();
  review_->LaunchReviewFlow(info, [this](const std::string& error) {
    _reviewRequested = true;
    if (!logger_) return;
    if (error.empty())
      logger_->Log("Review flow should have successfully launched!");
    else
      logger_->LogError("Error in launching review flow: " + error);
  });
}

void AndroidPlatformService::CreateNotification() {
  auto& l10n = HomeServicesSeams::Localization();
  LocalNotification n;
  n.title = l10n.GetLocalizedString("GUI_NOTIFICATION_CAULDRON_READY_TITLE");
  n.text = l10n.GetLocalizedString("GUI_NOTIFICATION_CAULDRON_READY");
  n.smallIcon = "icon_0";
  n.largeIcon = "icon_1";
  n.group = "fwk_group";
  // Due 23 hours after this call: calls at 10:00 and 12:00 leave one notification for 11:00 the
  // next day, as long as the first was still scheduled and could be replaced.
  n.fireTime = platform::CurrentClock().UtcNow().AddSeconds(23 * 3600.0);
  // An id of -1 means this object has sent nothing yet. Otherwise a notification that is still
  // scheduled is replaced under its id; in any other state a new one is sent and its id takes
  // over.
  if (_pendingNotificationId == -1) {
    if (logger_) logger_->Log("Creating new notif" + n.title);
    _pendingNotificationId = notifications_->Send(n, "fwk_channel");
  } else if (notifications_->Status(_pendingNotificationId) == NotificationStatus::Scheduled) {
    if (logger_) logger_->Log("Found scheduled notif, updating it" + n.title);
    notifications_->Replace(_pendingNotificationId, n, "fwk_channel");
  } else {
    if (logger_) logger_->Log("Should have a scheduled notif but found none, creating one" + n.title);
    _pendingNotificationId = notifications_->Send(n, "fwk_channel");
  }
}

