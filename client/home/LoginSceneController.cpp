/*
 * Runs the login scene through events: a start-up routine picks a layout, waits for the services,
 * subscribes to their events and may then start a login. The login asks the platform for a code
 * and passes it to the user service; the answers come back through the status handlers, which set
 * buttons, overlay and dialogs or log in again. The layout has to be chosen first, because later
 * steps work through the m_ references it fills. Dialogs passed to ShowOwnDialog share one
 * reference, so a newer answer can close an older one.
 */
#include "client/home/LoginSceneController.h"

#include "foundation/text/Replace.h"

#include "client/home/LoginScene.h"
#include "client/home/login/LoginSceneRules.h"
#include "client/home/login/RegistrationController.h"
#include "client/shell/ApplicationController.h"
#include "client/shell/HomeApplicationService.h"
#include "client/shell/HomeLocalizationService.h"
#include "client/shell/HomeServices.h"
#include "client/shell/LaunchFlags.h"
#include "client/shell/LocalConfig.h"
#include "client/shell/NavigationController.h"
#include "client/shell/PlatformService.h"
#include "client/shell/Service.h"
#include "client/shell/WebLinks.h"
#include "client/shell/account/HomeUserService.h"
#include "client/shell/interface/HomeInterfaceService.h"
#include "client/ui/DialogController.h"
#include "client/ui/FWK_InputField.h"
#include "client/ui/RichTextLinks.h"
#include "client/ui/SmallDialogs.h"
#include "foundation/extensions/WaitConditions.h"
#include "foundation/settings/Storage.h"
#include "foundation/text/Replace.h"
#include "platform/core/Templates.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Toggle.h"
#include "protocol/home/HomeNetworkService.h"

using Home::Shared::Enums::ConnectionStatus;
using Home::Shared::Enums::LoginStatus;
using Home::Shared::Enums::LoginType;
using Home::Shared::Enums::RegistrationStatus;
using Kind = LoginSceneRules::LoginStatusAction::Kind;

namespace {
constexpr std::string_view kAutologinKey = Utils::Storage::Key::Autologin;
void Log(const std::string& text) { platform::PlatformLog(platform::LogLevel::Info, text); }
void Warn(const std::string& text) { platform::PlatformLog(platform::LogLevel::Warning, text); }
// The result can be null, so it is tested wherever it is used here.
ApplicationController* App() { return ApplicationController::ApplicationContext.Get(); }
void Overlay(bool on) {
  if (ApplicationController* app = App()) app->EnableTransitionOverlay(on, false, "");
}
int32_t BuildId() { return Service::Home().ApplicationService().VersionInfo.build; }
int32_t LanguageId() { return Service::Home().LocalizationService().GetUILanguageId(); }
}  // namespace

// The configured name is read before the routine starts, because a later login answer may open the
// registration panel and need it.
void LoginSceneController::Start() {
  configuredName_ = LocalConfig::LoadDefault().Get("NewAccountName");
  StartRoutine(StartScene());
}

void LoginSceneController::OnDestroy() { Log("BaseLoginSceneController listeners destroyed."); }

// Shows one layout's groups, hides the other's and points the m_ references at the chosen one, so
// later code can work on either layout through the same names. IOSOverride counts as a phone. This
// runs once, at scene start; DisplayPatchNotes reads the screen mode again for itself.
void LoginSceneController::ChooseLayout() {
  const ScreenMode mode = HomeInterfaceService::GetScreenMode();
  const bool phone = mode == ScreenMode::Mobile || mode == ScreenMode::IOSOverride;
  ShowGroup(LoginSceneElementsUI, !phone);
  ShowGroup(LoginSceneRegistrationElementsUI, !phone);
  ShowGroup(MobileLoginSceneElementsUI, phone);
  ShowGroup(MobileLoginSceneRegistrationElementsUI, phone);
  m_loginSceneElementsUI = phone ? MobileLoginSceneElementsUI : LoginSceneElementsUI;
  m_registrationElementsUI = phone ? MobileLoginSceneRegistrationElementsUI : LoginSceneRegistrationElementsUI;
  m_registrationController = phone ? MobileRegistrationController : DesktopRegistrationController;
  m_autologin = phone ? MobileAutologin : Autologin;
  m_versionLabel = phone ? MobileVersionLabel : VersionLabel;
  // Hides the chooser of the unused layout. The chosen one is hidden and shown again by
  // StartScene.
  SetActive(phone ? uiLanguageGO : mobile_uiLanguageGO, false);
  m_uiLanguageGO = phone ? mobile_uiLanguageGO : uiLanguageGO;
  m_uiLanguageDropdown = phone ? mobile_uiLanguageDropdown : uiLanguageDropdown;
}

// Works in two halves around the wait for the services. The first half touches them only when they
// are already up; the second half may rely on them.
platform::Routine LoginSceneController::StartScene() {
  ChooseLayout();
  ShowRegistration(false);
  SetButtonsEnabled(false);
  // Services that are already up mean the scene was entered again, perhaps with a connection still
  // open. The heartbeat is stopped before the connection is dropped, and the user is marked as
  // logged out. This controller has not subscribed to OnDisconnected yet, so a disconnect event
  // raised during the call does not reach its own handler.
  if (!ApplicationController::IsReadyServices()) {
    Log("Disconnect not required as services have not completed initialization.");
  } else {
    if (ApplicationController* app = App()) app->DisableHeartbeat();
    Log("Requesting disconnection during Login Scene start.");
    Service::Home().NetworkService().Disconnect(false);
    Service::Home().UserService().SetIsLoggedIn(false);
  }
  // Set without notifying, so the toggle's listeners do not take restoring the stored value for a
  // click by the player.
  if (m_autologin) m_autologin->SetIsOnWithoutNotify(Utils::Storage::GetBool(kAutologinKey, false));
  SetActive(m_uiLanguageGO, false);
  co_await WaitForServiceInitialization{};
  // Nobody reads notes in a run that signs in by itself; they wait for the next windowed start.
  const bool patchNotesShown = !signInByItself && AutoShowPatchNotes();

  Log("Initializing LoginSceneController listeners.");
  HomeUserService& user = Service::Home().UserService();
  // The handlers are attached before the automatic login further down, so that its answers find a
  // listener.
  Listen(user.OnLoginStatusReceived, [this](LoginStatus s) { HandleOnLoginStatusReceived(s); });
  Listen(user.OnConnectionStatusReceived, [this](ConnectionStatus s, int32_t time, int32_t reason, const std::string& message) {
    HandleOnConnectionStatusReceived(s, time, reason, message);
  });
  Listen(user.OnSendMessageToServerFailed, [this](const std::string& reason) { HandleServerOnSendMessageToServerFailed(reason); });
  Listen(user.OnGeneralNotification, [this](int32_t status, int32_t id) { HandleOnGeneralNotification(status, id); });
  Listen(Service::Home().ApplicationService().OnDisconnected, [this](auto&&...) { HandleServerOnDisconnected(); });
  // Whatever the registration's result, the buttons come back on. A run that signs in by itself
  // also uses the result to decide whether to submit another name.
  Listen(user.OnRegistrationStatus, [this](RegistrationStatus s) {
    SetButtonsEnabled(true);
    if (signInByItself) SubmitRegistrationByItself(s);
  });
  if (m_registrationController) {
    Listen(m_registrationController->OnRegistered, [this](const std::string&, const std::string&) { HandleOnRegistered(); });
    if (RtxProTextEventHandler* links = m_registrationController->AgreementLinks.Get())
      agreementLinks_ = links->onLinkClicked.Subscribe(
          [this](const std::string& id, const std::string& text, int32_t index) { HandleClickLink(id, text, index); });
  }
  Listen(Service::Home().LocalizationService().OnUILanguageChanged, [this](auto&&...) { UpdateLabels(); });
  user.ForceLeaveRankedQueue();

  // Buttons come on before the automatic login is considered, because Login turns them off again.
  // In the reverse order they would be usable while a login is under way.
  SetButtonsEnabled(true);
  Overlay(false);
  UpdateLabels();
  Service::Home().PlatformService().CancelAuthTicket();
  if (ApplicationController::IsReadyServices()) PlayMusic(Sounds::LOGIN_MUSIC_LOOP);
  const bool messageShown = ShowLoginMessage();
  ApplicationController* app = App();
  // A shown message or open patch notes hold the automatic login back, so the player can read them
  // first. The first-login flag then stays set until the player presses the login button, since
  // Login clears it too.
  if (!messageShown && !patchNotesShown && app && app->IsFirstLogin) {
    app->IsFirstLogin = false;
    if (Utils::Storage::GetBool(kAutologinKey, false)) {
      Log("Autologin is set to 'ON' and patch notes are not taking precedent. Starting AutoLogin.");
      Login();
    } else if (signInByItself) {
      Login();
    }
  }
  // The chooser is filled before it is shown, so it does not appear with missing or outdated
  // options.
  FillLanguageDropdown();
  SetActive(m_uiLanguageGO, true);
}

// Compares versions as text: with build 413, a stored "412" brings the notes up and a stored "413"
// does not. A localized value of "0" for the autodisplay key switches the automatic showing off.
// The seen version is read here but not written.
bool LoginSceneController::AutoShowPatchNotes() {
  const std::string last = Utils::Storage::GetString(Utils::Storage::Key::LastPatchNotesVersionSeen, "");
  const std::string current = std::to_string(BuildId());
  if (last == current || l10n("GUI_PATCH_NOTES_AUTODISPLAY") == "0") {
    Log("Patch Notes Versions match - App Version: " + last + " | PatchNotesXML Version: " + current);
    return false;
  }
  Log("Patch Notes Versions do not match - Last Seen Version: " + last + " | Current Version: " + current);
  DisplayPatchNotes();
  // Tells whether a popup really exists, since a missing template leaves none. StartScene then
  // does not hold back the automatic login for notes that nobody can see.
  return m_patchNotesInstance.Get() != nullptr;
}

void LoginSceneController::HandleClickReadPatchNotes() {
  SetButtonsEnabled(false);
  PlayClickSound();
  DisplayPatchNotes();
}

void LoginSceneController::DisplayPatchNotes() {
  SetButtonsEnabled(false);
  // A popup that is still open is closed first, so asking again replaces it instead of stacking a
  // second one.
  if (PatchNotesController* open = m_patchNotesInstance.Get()) open->Close();
  m_patchNotesInstance = nullptr;
  const ScreenMode mode = HomeInterfaceService::GetScreenMode();
  const bool phone = mode == ScreenMode::Mobile || mode == ScreenMode::IOSOverride;
  const std::string& key = phone ? MobilePatchNotesPopupTemplate : PatchNotesPopupTemplate;
  // Over the whole screen: the scene's popup parent, else the scene's canvas.
  platform::Transform* parent = PopupParent ? static_cast<platform::Transform*>(PopupParent.Get()) : transform();
  if (auto* notes = key.empty() ? nullptr : platform::Templates::Instantiate<PatchNotesController>(key, parent)) {
    m_patchNotesInstance = notes;
    notes->ShowPopup(std::to_string(BuildId()));
  }
  // The buttons come back as soon as the popup is made, not when it closes. They also come back
  // when no popup could be made, so a click on the patch notes button cannot leave them off.
  SetButtonsEnabled(true);
}

void LoginSceneController::HandleClickLink(const std::string& linkID, const std::string&, int32_t) {
  PlayClickSound();
  ShowNotices(linkID);
}

void LoginSceneController::ShowNotices(const std::string& notice) { WebLinks::Open(WebLinks::Notice(notice)); }

void LoginSceneController::FillLanguageDropdown() {
  platform::Dropdown* dropdown = m_uiLanguageDropdown.Get();
  if (!dropdown) return;
  // Old listeners come off before the options change, and the new one goes on at the end.
  // Refilling therefore neither counts as a choice nor leaves two listeners on the dropdown.
  dropdown->onValueChanged.RemoveAllListeners();
  dropdown->ClearOptions();
  _uiLanguageMapper.clear();
  HomeLocalizationService& localization = Service::Home().LocalizationService();
  std::vector<std::string> names;
  for (const GameLanguageData& language : localization.GetAllGameLanguageData()) {
    if (!language.Active) continue;
    // The index counts the active languages so far, not the place in the full list. With ids 1, 2
    // and 3 where 2 is inactive, the entries are (0, 1) and (1, 3), so position 1 leads to id 3.
    _uiLanguageMapper.push_back({static_cast<int32_t>(names.size()), language.id});
    names.push_back(language.uiText.empty() ? language.Name : language.uiText);
  }
  dropdown->AddOptions(names);
  if (Service::Home().HasUserService() && Service::Home().UserService().Settings()) {
    const LanguageDropdownMapper* chosen = nullptr;
    // If the current language is inactive it has no entry, chosen stays null, and the language
    // setting is left as it is.
    for (const LanguageDropdownMapper& mapper : _uiLanguageMapper)
      if (mapper.languageId == localization.GetUILanguageId()) chosen = &mapper;
    if (chosen) {
      dropdown->SetValueWithoutNotify(chosen->Index);
      localization.SetUILanguageId(chosen->languageId);
    }
  }
  dropdown->onValueChanged.AddListener([this](int position) { OnLanguageChosen(position); });
}

void LoginSceneController::OnLanguageChosen(int32_t position) {
  // The negative test comes before the cast to size_t, which would turn -1 into a huge index. With
  // three entries, positions 0 to 2 pass.
  if (position < 0 || static_cast<size_t>(position) >= _uiLanguageMapper.size()) {
    Log("SettingsController: Could not update UI Language to: " + std::to_string(position));
    return;
  }
  PlayClickSound();
  HomeLocalizationService& localization = Service::Home().LocalizationService();
  const int32_t id = _uiLanguageMapper[static_cast<size_t>(position)].languageId;
  // Picking the language already in use ends here, after the click sound, so nothing is changed or
  // saved.
  if (id == localization.GetUILanguageId()) return;
  localization.SetUILanguageId(id);
  if (Service::Home().HasUserService())
    if (UserSettings* settings = Service::Home().UserService().Settings()) settings->SaveSettings();
  Log("SettingsController: Update UI Language to: " + std::to_string(id));
}

void LoginSceneController::UpdateLabels() {
  if (m_versionLabel) m_versionLabel->SetText("Hexmoor 2 v" + Service::Home().ApplicationService().VersionInfo.ToString());
}

// A disabled group keeps full alpha and goes on blocking raycasts, so clicks on it do not fall
// through to what lies behind. The flag is recorded even when there is no group to change.
void LoginSceneController::SetButtonsEnabled(bool enabled) {
  buttonsEnabled_ = enabled;
  if (platform::CanvasGroup* group = m_loginSceneElementsUI.Get()) {
    group->SetAlpha(1);
    group->SetInteractable(enabled);
    group->SetBlocksRaycasts(true);
  }
  Log(std::string("SetButtonsEnabled ") + (enabled ? "True" : "False"));
}

bool LoginSceneController::registrationShown() const {
  return m_registrationController && m_registrationController->gameObject()->activeSelf();
}

void LoginSceneController::ShowRegistration(bool shown) {
  if (m_registrationController) m_registrationController->gameObject()->SetActive(shown);
}

// With no dialog open, this just takes the overlay down. Handlers call it before they make their
// own dialog, because calling it after ShowOwnDialog would close the new one.
void LoginSceneController::CloseDialog() {
  if (m_dialogInstance) m_dialogInstance->Close();
  m_dialogInstance = nullptr;
  Overlay(false);
}

// Replaces the tracked reference without closing the dialog it held, so callers run CloseDialog
// first; otherwise the older dialog would stay up untracked. A null dialog leaves the reference
// unchanged.
void LoginSceneController::ShowOwnDialog(DialogController* dialog, bool selfClosing) {
  if (!dialog) return;
  m_dialogInstance = selfClosing ? dialog->AutoClose() : dialog;
}

void LoginSceneController::OnToggleClick(bool isOn) {
  PlayClickSound();
  Utils::Storage::SetBool(kAutologinKey, isOn);
  Utils::Storage::Save();
}

void LoginSceneController::HandleClickSteamLogin() {
  PlayClickSound();
  Login();
}

void LoginSceneController::Login() {
  // Cleared for a login by button as well, so that coming back to this scene later does not start
  // an automatic one.
  if (ApplicationController* app = App()) app->IsFirstLogin = false;
  // Buttons stay off while the request is under way, which keeps a second press from starting a
  // second login. A failure here or one of the answer handlers turns them back on.
  SetButtonsEnabled(false);
  Log("LoginSceneController, starting Login");
  if (LaunchFlags::IsProxy()) {
    // No home login: the game scene logs in to the game server by itself.
    Log("Proxy Login: Showing Game Scene");
    ApplicationController* app = App();
    if (app && app->navigationController) app->navigationController->ShowGameScene();
    return;
  }
  Log("Fetching Auth Ticket Async");
  // The answer may come on a later frame, after this scene is gone.
  platform::Ref<LoginSceneController> self(this);
  Service::Home().PlatformService().GetAuthTicketAsync([self](const std::string& code) {
    LoginSceneController* controller = self.Get();
    if (!controller) return;
    // An empty code is treated as a failed platform sign-in: nothing is sent to the user service,
    // and the buttons return so the player can try again.
    if (code.empty()) {
      platform::PlatformLog(platform::LogLevel::Error, "No android auth code");
      if (DialogController* d = controller->ShowDialog(controller->l10n("GUI_TARNATION"), controller->l10n("GUI_REGISTER_ERROR_GPGS"),
                                                       IconType::ERROR, Preset::OK))
        d->AutoClose();
      Overlay(false);
      controller->SetButtonsEnabled(true);
      return;
    }
    // The overlay goes up only once there is a code to send. From then on it is up to the answer
    // handlers to take it down.
    Overlay(true);
    const std::string playerId = Service::Home().PlatformService().GetPlayerID();
    Service::Home().UserService().LoginViaAndroidAuthCode(code, playerId, LoginType::Android, BuildId(), LanguageId(), false);
    // Stores the box as it stands when the login is sent, without waiting for the server's answer.
    if (controller->m_autologin) Utils::Storage::SetBool(kAutologinKey, controller->m_autologin->isOn());
  });
}

void LoginSceneController::HandleClickCloseRegister() {
  PlayClickSound();
  SetButtonsEnabled(true);
  ShowRegistration(false);
  // Closing the panel gives up the login that led to it, so the connection goes too, and the next
  // login starts over with a new ticket request.
  Service::Home().NetworkService().Disconnect(true);
}

// Registering does not itself finish the login. The connection is dropped and the full login runs
// again, now that the account exists.
void LoginSceneController::HandleOnRegistered() {
  ShowRegistration(false);
  Service::Home().NetworkService().Disconnect(true);
  Login();
}

// Sends at most one registration per call; the server's next answer calls it again, so the answers
// drive the loop. The first submission, made in HandleOnLoginStatusReceived, sets the count to 1.
// Two "taken" answers raise it to 2 and 3, and a third one stops, because 3 is not below
// MaxGeneratedNameAttempts.
void LoginSceneController::SubmitRegistrationByItself(RegistrationStatus previous) {
  // A taken generated name gets another; a configured one is the player's to change.
  const bool retry = previous == RegistrationStatus::UsernameTaken && configuredName_.empty() &&
                     registrationAttempts_ < LoginScene::MaxGeneratedNameAttempts;
  if (!retry) return;
  RegistrationController* panel = m_registrationController.Get();
  if (!panel || !panel->RegisterUsername) return;
  ++registrationAttempts_;
  // The empty argument makes RegistrationName generate a name; the test above has already
  // established that none is configured.
  panel->RegisterUsername->SetText(LoginScene::RegistrationName({}, random_));
  panel->HandleClickSubmitRegistration();
}

void LoginSceneController::HandleOnLoginStatusReceived(LoginStatus status) {
  // The rules choose the action from the status and the attempt count, and the switch carries it
  // out. The warning is logged first, so it is written even when the action is Nothing.
  const auto action = LoginSceneRules::OnLoginStatus(status, loginAttempts_);
  if (!action.warning.empty()) Warn(action.warning);
  switch (action.kind) {
    case Kind::Nothing:
      return;
    case Kind::ButtonsOn:
      SetButtonsEnabled(true);
      return;
    case Kind::ShowRegistration: {
      Overlay(false);
      SetButtonsEnabled(true);
      ShowRegistration(true);
      RegistrationController* panel = m_registrationController.Get();
      if (!signInByItself || !panel || !panel->RegisterUsername) return;
      // A count above zero means a registration was already submitted in this scene. Stopping here
      // keeps an unattended run from going round between login and registration without end.
      if (registrationAttempts_ > 0) {
        Warn("LoginScene: the account is still not created after registering; giving up.");
        return;
      }
      // Nobody can type in a headless run: the name it registers under is filled in for it.
      ++registrationAttempts_;
      // Follows the order a player would: open the form, enter the name, submit.
      panel->HandleClickShowRegistrationForm();
      panel->RegisterUsername->SetText(LoginScene::RegistrationName(configuredName_, random_));
      panel->HandleClickSubmitRegistration();
      return;
    }
    case Kind::Retry:
      // Repeats the whole login, including a new ticket request, instead of sending the earlier
      // code again.
      Login();
      return;
    case Kind::Error:
      HandleCommonLoginError("GUI_TARNATION", action.messageKey, action.troubleshooting, action.additionalMessage);
      return;
  }
}

void LoginSceneController::HandleCommonLoginError(const std::string& titleKey, const std::string& messageKey,
                                                  bool troubleshooting, const std::string& additionalMessage) {
  const std::string title = l10n(titleKey);
  std::string message = l10n(messageKey);
  SetButtonsEnabled(true);
  PlayErrorSound();
  CloseDialog();
  // The text grows in a fixed order: the base message, then the additional part, then the
  // troubleshooting hint.
  if (!additionalMessage.empty()) message += additionalMessage;
  if (troubleshooting) message += l10n("GUI_LOGIN_ERROR_STEAM_TROUBLESHOOTING");
  Overlay(false);
  ShowOwnDialog(ShowDialog(title, message, IconType::ERROR, Preset::OK), true);
}

void LoginSceneController::HandleOnConnectionStatusReceived(ConnectionStatus status, int32_t statusTime, int32_t reason,
                                                           const std::string& directMessage) {
  CloseDialog();
  // The lookup lets the rules ask for localized texts without knowing this controller. For an
  // unknown key it returns false and leaves the text untouched, so the rules can tell that there
  // is none.
  const auto d = LoginSceneRules::OnConnectionStatus(status, statusTime, reason, directMessage,
                                                     [this](const std::string& key, std::string& text) {
                                                       if (!l10nStringExists(key)) return false;
                                                       text = l10n(key);
                                                       return true;
                                                     });
  Log("HandleOnConnectionStatusReceived - " + Home::Shared::Enums::ToString(status));
  Overlay(false);
  if (d.buttonsOn) SetButtonsEnabled(true);
  // A status without a dialog ends as a log warning. The previous dialog is already closed by
  // then, and the buttons have changed only if the rules asked for it.
  if (!d.show) {
    Warn(d.warning);
    return;
  }
  DialogController* dialog =
      d.titleKey.empty() ? ShowDialog(d.message, d.icon, d.preset) : ShowDialog(l10n(d.titleKey), d.message, d.icon, d.preset);
  ShowOwnDialog(dialog, d.selfClosing);
}

void LoginSceneController::HandleServerOnSendMessageToServerFailed(const std::string& reason) {
  // Read once and used in both the log line and the dialog, so the two name the same address.
  const std::string address = Service::Home().NetworkService().Endpoint();
  platform::PlatformLog(platform::LogLevel::Error,
                        "Entered HandleServerOnSendMessageToServerFailed: reason: " + reason + " (home server " + address + ")");
  SetButtonsEnabled(true);
  CloseDialog();
  PlayErrorSound();
  Overlay(false);
  // Where it tried and why, and the choice to try again: a wrong address or a server that is
  // down must not look like a client that waits.
  const std::string text = ReplaceAll(ReplaceAll(l10n("GUI_HOME_SERVER_UNREACHABLE"), "%address%", address), "%reason%", reason);
  DialogController* dialog = ShowDialog(l10n("GUI_TARNATION"), text, IconType::ERROR, Preset::YES_NO);
  if (!dialog) return;
  platform::Ref<LoginSceneController> self(this);
  // The subscription is kept in a member, so a later failure's dialog takes over from the earlier
  // one.
  retrySubscription_ = dialog->OnButtonActivated.Subscribe([self](int32_t button) {
    LoginSceneController* controller = self.Get();
    if (!controller) return;
    // Closing comes before the new login because CloseDialog also takes the overlay down, which
    // could undo the one Login puts up. Answering no simply leaves the scene with its buttons on.
    controller->CloseDialog();
    if (button == DialogDetails::Button::YES) controller->Login();
  });
  // Not self-closing, because the button callback above closes the dialog itself.
  ShowOwnDialog(dialog, false);
}

// The explanation comes from the message held by the application service. If that is empty, the
// player gets the error sound and working buttons but no dialog.
void LoginSceneController::HandleServerOnDisconnected() {
  Log("Entered HandleServerOnDisconnected. Notifying user of disconnection.");
  SetButtonsEnabled(true);
  PlayErrorSound();
  Overlay(false);
  ShowLoginMessage();
}

bool LoginSceneController::ShowLoginMessage() {
  Overlay(false);
  HomeApplicationService& application = Service::Home().ApplicationService();
  bool shown = false;
  if (!application.LoginMessagel10nKey.empty()) {
    // While disconnect notifications are muted no dialog appears, but the message is still cleared
    // below, so it does not turn up later.
    if (!Service::Home().NetworkService().IsDisconnectNotificationMuted()) {
      CloseDialog();
      const std::string text = l10n(application.LoginMessagel10nKey);
      const std::string& description = application.LoginMessageDescription;
      if (description.empty()) {
        Log("Showing error message during login: " + text);
        ShowOwnDialog(ShowDialog(text, Preset::OK), true);
      } else {
        Log("Showing error message during login: " + text + " | " + description);
        ShowOwnDialog(ShowDialog(text, description, Preset::OK), true);
      }
      shown = true;
    }
    // Clearing makes a message appear at most once. It has to follow the dialog code, because
    // description refers to this very field and would be empty otherwise.
    application.LoginMessagel10nKey.clear();
    application.LoginMessageDescription.clear();
  }
  // Buttons come on whether or not there was a message. StartScene uses the returned value to hold
  // back the automatic login.
  SetButtonsEnabled(true);
  return shown;
}

void LoginSceneController::HandleOnGeneralNotification(int32_t status, int32_t messageID) {
  const std::string key = "GUI_GENERAL_NOTIFICATION_MESSAGE_" + std::to_string(messageID);
  // An id without a text is ignored entirely: the open dialog, the buttons and the overlay stay as
  // they are. For id 12 the key ends in "_12".
  if (!l10nStringExists(key)) return;
  CloseDialog();
  const std::string text = l10n(key);
  Log("LOGIN - HandleOnGeneralNotification - " + std::to_string(status) + ": " + text);
  SetButtonsEnabled(true);
  Overlay(false);
  // Statuses other than 2 and 3 fall through to the information icon, so an unfamiliar value still
  // gets a dialog.
  const IconType icon = status == 3 ? IconType::WARNING : status == 2 ? IconType::ERROR : IconType::INFORMATION;
  ShowOwnDialog(ShowDialog(text, icon, Preset::OK), true);
}
