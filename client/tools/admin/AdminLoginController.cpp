/*
 * Drives the developer login form. Typed text flows from the fields through listeners into three
 * strings and a flag, and the login click reads those, not the widgets. Start attaches the
 * listeners, then launches a routine that waits for the services, refills the form from storage
 * and marks it set up. The login handler runs its checks first, and a failed one ends in an error
 * dialog; after them it sends the login and saves or deletes the remembered values. ShowError and
 * CloseDialog share one dialog reference, so a new error replaces the old one.
 */
#include "client/tools/admin/AdminLoginController.h"

#include <charconv>

#include "client/shell/ApplicationController.h"
#include "client/shell/HomeApplicationService.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "client/tools/admin/AdminCsrRules.h"
#include "client/tools/admin/DevLoginEncryptedStorage.h"
#include "foundation/extensions/WaitConditions.h"
#include "foundation/settings/Storage.h"
#include "protocol/home/HomeNetworkService.h"

namespace {
void Log(const std::string& text) { platform::PlatformLog(platform::LogLevel::Info, text); }
}  // namespace

std::optional<uint64_t> AdminLoginController::ParseSteamId(std::string_view text) {
  const std::string trimmed = AdminCsrRules::Trimmed(text);
  // The digit check also turns away signs and inner spaces: "+5", "-1" and "1 2" give nothing,
  // while " 42 " gives 42 once trimmed.
  if (trimmed.empty() || trimmed.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  uint64_t value = 0;
  const auto [end, error] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), value);
  // Digits alone can still be too large: 18446744073709551616, one above the 64-bit maximum, makes
  // from_chars report an error, so it is refused and not cut down to fit.
  if (error != std::errc() || end != trimmed.data() + trimmed.size()) return std::nullopt;
  return value;
}

void AdminLoginController::Start() {
  // The fields keep the properties in step with the form.
  if (FWK_InputField* field = UsernameField.Get()) Listen(field->onValueChanged, [this](const std::string& t) { Username = t; });
  if (FWK_InputField* field = PasswordField.Get()) {
    field->SetContentType(FWK_InputField::ContentType::Password);
    Listen(field->onValueChanged, [this](const std::string& t) { Password = t; });
  }
  if (FWK_InputField* field = SteamIDField.Get()) Listen(field->onValueChanged, [this](const std::string& t) { SteamID = t; });
  if (platform::Toggle* box = RememberMeCheckbox.Get())
    box->onValueChanged.AddListener([this](bool on) { RememberMe = on; });
  // Launched last, so the listeners are in place when StartScene puts stored text into the fields;
  // this class assigns Username, Password and SteamID nowhere else.
  StartRoutine(StartScene());
}

platform::Routine AdminLoginController::StartScene() {
  co_await WaitForServiceInitialization{};
  try {
    // The three reads come before the first field is written, so a throw among them leaves the
    // form untouched; it is logged and the set-up carries on.
    const std::string username = DevLoginEncryptedStorage::GetDevUsernameFromStorage();
    const std::string password = DevLoginEncryptedStorage::GetDevPasswordFromStorage();
    const std::string steamId = DevLoginEncryptedStorage::GetDevSteamIdFromStorage();
    if (!username.empty() && UsernameField) UsernameField->SetText(username);
    if (!password.empty() && PasswordField) PasswordField->SetText(password);
    if (!steamId.empty() && SteamIDField) SteamIDField->SetText(steamId);
  } catch (const std::exception& e) {
    platform::PlatformLog(platform::LogLevel::Warning, std::string("Error retrieving username, password, or SteamID: ") + e.what());
  }
  RememberMe = DevLoginEncryptedStorage::GetDevRememberMeFromStorage();
  // Set silently, because RememberMe already holds this value and the listener would just assign
  // it again.
  if (platform::Toggle* box = RememberMeCheckbox.Get()) box->SetIsOnWithoutNotify(RememberMe);
  if (FWK_InputField* field = UsernameField.Get()) {
    field->Select();
    field->ActivateInputField();
  }
  setUp_ = true;
}

void AdminLoginController::CloseDialog() {
  if (DialogController* open = m_dialogInstance.Get()) open->Close();
  m_dialogInstance = nullptr;
}

void AdminLoginController::ShowError(std::string title, std::string message) {
  CloseDialog();
  // CloseDialog has already cleared the reference, so a null result here leaves it empty and the
  // next close has nothing to do.
  if (DialogController* shown = ShowDialog(std::move(title), std::move(message), IconType::ERROR, Preset::OK))
    m_dialogInstance = shown->AutoClose();
}

void AdminLoginController::HandleClickDevLogin() {
  PlayClickSound();
  HomeUserService& user = Service::Home().UserService();
  if (user.IsLoggedIn()) {
    ShowError("Already Logged In", "You are already logged in.");
    return;
  }
  const std::string username = AdminCsrRules::Trimmed(Username);
  const std::string password = AdminCsrRules::Trimmed(Password);
  if (username.empty() || password.empty()) {
    ShowError(l10n("GUI_DUDIRORE"), l10n("GUI_LOGIN_ERROR_EMPTYERROR"));
    return;
  }
  ApplicationController* app = ApplicationController::ApplicationContext.Get();
  if (app && app->IsSteamPlatform() && !Service::Home().ApplicationService().IsServiceInitializationComplete()) {
    CloseDialog();
    platform::PlatformLog(platform::LogLevel::Error, "HandleClickLogin: SteamService not initialized.");
    ShowError(l10n("GUI_TARNATION"), l10n("GUI_LOGIN_ERROR_NOT_ON_STEAM"));
    return;
  }
  // A platform id that is not a number would log in as account 0 of the platform; refuse it
  // before anything is sent, saved or deleted.
  const std::optional<uint64_t> steamId = ParseSteamId(SteamID);
  if (!steamId) {
    ShowError(l10n("GUI_TARNATION"), "The platform id must be a decimal number.");
    return;
  }
  CloseDialog();
  user.DeveloperLogin(username, password, *steamId);
  if (RememberMe) {
    DevLoginEncryptedStorage::SaveDevUsernameToStorage(username);
    DevLoginEncryptedStorage::SaveDevPasswordToStorage(password);
    // Stores the parsed number and not the typed text, so "0042" comes back as "42".
    DevLoginEncryptedStorage::SaveDevSteamIdToStorage(std::to_string(*steamId));
  } else {
    DevLoginEncryptedStorage::DeleteAllDevLoginKeysFromStorage();
  }
  // Written after the branch, so the choice itself is kept both when the credentials are saved and
  // when they are deleted.
  DevLoginEncryptedStorage::SaveDevRememberMeToStorage(RememberMe);
  Utils::Storage::Save();
}

void AdminLoginController::HandleClickTestReconnect() {
  Log("Entered HandleClickTestReconnect.");
  StartRoutine(TestReconnect());
}

platform::Routine AdminLoginController::TestReconnect() {
  if (!Service::Home().UserService().IsLoggedIn()) {
    ShowError(l10n("GUI_TARNATION"), "Log in first before trying to test reconnecting.");
    co_return;
  }
  Log("Requesting disconnect.");
  Service::Home().NetworkService().Disconnect(true);
  Log("Waiting 1 second.");
  co_await platform::WaitSeconds{1};
  Service::Home().NetworkService().Ping();
}
