#include "client/home/LoginSceneController.h"

#include "client/home/LoginScene.h"
#include "client/shell/ApplicationController.h"
#include "client/shell/HomeLocalizationService.h"
#include "client/shell/HomeLogging.h"
#include "client/shell/HomeServices.h"
#include "client/shell/LaunchFlags.h"
#include "client/shell/LocalConfig.h"
#include "client/shell/NavigationController.h"
#include "client/shell/PlatformService.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "foundation/extensions/WaitConditions.h"
#include "platform/core/EnumNames.h"
#include "platform/core/PlatformLog.h"

using Home::Shared::Enums::LoginStatus;
using Home::Shared::Enums::LoginType;
using Home::Shared::Enums::RegistrationStatus;

namespace {
ILogger* HomeLog() { return Service::Home().LoggingService().logger; }
void Log(const std::string& text) {
  if (ILogger* log = HomeLog()) log->Log(text);
}
void Warn(const std::string& text) {
  if (ILogger* log = HomeLog()) log->LogWarning(text);
}
int32_t BuildId() { return Service::Home().ApplicationService().VersionInfo.build; }
int32_t LanguageId() { return Service::Home().LocalizationService().GetUILanguageId(); }
}  // namespace

void LoginSceneController::Start() {
  configuredName_ = LocalConfig::LoadDefault().Get("NewAccountName");
  HomeUserService& user = Service::Home().UserService();
  subscriptions_ += user.OnLoginStatusReceived.Subscribe([this](LoginStatus s) { HandleLoginStatus(s); });
  subscriptions_ += user.OnRegistrationStatus.Subscribe([this](RegistrationStatus s) { HandleRegistrationStatus(s); });
  StartRoutine(LoginWhenServicesAreReady());
}

void LoginSceneController::OnDestroy() { subscriptions_.Clear(); }

platform::Routine LoginSceneController::LoginWhenServicesAreReady() {
  co_await WaitForServiceInitialization{};
  ApplicationController* app = ApplicationController::ApplicationContext.Get();
  // Only the first showing of the scene logs in by itself; after a logout the player asks.
  if (app && !app->IsFirstLogin) co_return;
  if (app) app->IsFirstLogin = false;
  Login();
}

void LoginSceneController::Login() {
  if (LaunchFlags::IsProxy()) {
    // No home login: the game scene logs in to the game server by itself.
    platform::PlatformLog(platform::LogLevel::Info, "Proxy Login: Showing Game Scene");
    ApplicationController* app = ApplicationController::ApplicationContext.Get();
    if (app && app->navigationController) app->navigationController->ShowGameScene();
    return;
  }
  Log("LoginScene: signing in through the platform.");
  RequestSignInCode(&LoginSceneController::SendLogin);
}

void LoginSceneController::Register(std::string username) {
  pendingName_ = std::move(username);
  RequestSignInCode(&LoginSceneController::SendRegistration);
}

void LoginSceneController::RequestSignInCode(void (LoginSceneController::*then)(const std::string& code)) {
  // The answer may come on a later frame, after this scene is gone.
  platform::Ref<LoginSceneController> self(this);
  Service::Home().PlatformService().GetAuthTicketAsync([self, then](const std::string& code) {
    LoginSceneController* controller = self.Get();
    if (!controller) return;
    if (code.empty()) {
      Warn("LoginScene: the platform gave no sign-in code; not logging in.");
      return;
    }
    (controller->*then)(code);
  });
}

void LoginSceneController::SendLogin(const std::string& code) {
  const std::string playerId = Service::Home().PlatformService().GetPlayerID();
  Service::Home().UserService().LoginViaAndroidAuthCode(code, playerId, LoginType::Android, BuildId(), LanguageId(), false);
}

void LoginSceneController::SendRegistration(const std::string& code) {
  ++registrationAttempts_;
  Log("LoginScene: registering a new account as " + pendingName_ + ".");
  Service::Home().UserService().RegisterAndroidUser(pendingName_, "", code, "", false);
}

void LoginSceneController::HandleLoginStatus(LoginStatus status) {
  if (status == LoginStatus::Success || status == LoginStatus::Authenticating) return;
  if (status == LoginStatus::SteamAccountNotCreated) {
    if (registrationAttempts_ > 0) {
      Warn("LoginScene: the account is still not created after registering; giving up.");
      return;
    }
    Register(LoginScene::RegistrationName(configuredName_, random_));
    return;
  }
  Warn("LoginScene: login refused: " + platform::EnumToString(status));
}

void LoginSceneController::HandleRegistrationStatus(RegistrationStatus status) {
  if (status == RegistrationStatus::Success) {
    Log("LoginScene: account registered; logging in.");
    Login();
    return;
  }
  // A taken generated name gets another; a configured one is the player's to change.
  if (status == RegistrationStatus::UsernameTaken && configuredName_.empty() &&
      registrationAttempts_ < LoginScene::MaxGeneratedNameAttempts) {
    Register(LoginScene::RegistrationName({}, random_));
    return;
  }
  Warn("LoginScene: registration refused: " + platform::EnumToString(status));
}
