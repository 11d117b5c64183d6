#pragma once
// The login scene's controller. It lays the screen out for the phone or the desktop, drops a
// home connection left from before, waits for start-up, shows a message the previous login left,
// and signs the player in: the platform gives a one-time sign-in code, which goes with the
// platform player id to the account service's login. Every answer of the home server becomes
// buttons on or off, a dialog, a retry or the registration panel (LoginSceneRules decides).
// The home scene follows the login's completion (navigation listens for it).
//
// The first showing of the scene logs in by itself when the auto-login box is ticked, and
// always when signInByItself is set (a run without a window, where nobody can press the
// button); such a run also fills in and submits the registration panel, under the local
// configuration's "NewAccountName" or a generated name. In proxy mode ("proxy" launch flag)
// it shows the game scene instead.
//
// Main thread only. The sign-in code is a credential: it is handed on, never logged.

#include <random>
#include <string>
#include <vector>

#include "client/ui/UIController.h"
#include "platform/core/Event.h"
#include "platform/core/Routine.h"
#include "protocol/home/HomeEnums.h"
#include "protocol/home/HomeMessageEnums.h"

class DialogController;
class PatchNotesController;
class RegistrationController;
namespace platform {
class Button;
class CanvasGroup;
class Dropdown;
class Toggle;
}  // namespace platform

class LoginSceneController : public UIController {
 public:
  // The two layouts: main elements, registration elements, the panel and the auto-login box.
  platform::Ref<platform::CanvasGroup> LoginSceneElementsUI, LoginSceneRegistrationElementsUI;
  platform::Ref<platform::CanvasGroup> MobileLoginSceneElementsUI, MobileLoginSceneRegistrationElementsUI;
  platform::Ref<RegistrationController> DesktopRegistrationController, MobileRegistrationController;
  platform::Ref<platform::Toggle> Autologin, MobileAutologin;
  platform::Ref<platform::TextLabel> VersionLabel, MobileVersionLabel;
  // The patch notes popup of each layout (template keys), made under PopupParent.
  std::string PatchNotesPopupTemplate, MobilePatchNotesPopupTemplate;
  platform::Ref<platform::RectTransform> PopupParent;
  // The interface-language chooser of each layout.
  platform::Ref<platform::GameObject> uiLanguageGO, mobile_uiLanguageGO;
  platform::Ref<platform::Dropdown> uiLanguageDropdown, mobile_uiLanguageDropdown;
  // Set by the program before the scene starts, for a run without a window.
  bool signInByItself = false;

  void HandleClickSteamLogin();
  // The auto-login box: stored at once.
  void OnToggleClick(bool isOn);
  // Signs in through the platform and logs in with the code it gives.
  void Login();
  void HandleClickCloseRegister();
  // The patch notes button: the notes of this build.
  void HandleClickReadPatchNotes();
  void DisplayPatchNotes();
  // A notice's link in the registration's agreement text: its page in the system browser.
  void HandleClickLink(const std::string& linkID, const std::string& linkText, int32_t linkIndex);
  void ShowNotices(const std::string& notice);
  // The language chooser's choice (an option's position).
  void OnLanguageChosen(int32_t position);
  void SetButtonsEnabled(bool enabled);
  void CloseDialog();
  bool ShowLoginMessage();

  void HandleOnLoginStatusReceived(Home::Shared::Enums::LoginStatus status);
  void HandleOnConnectionStatusReceived(Home::Shared::Enums::ConnectionStatus status, int32_t statusTime, int32_t reason,
                                        const std::string& directMessage);
  void HandleServerOnSendMessageToServerFailed(const std::string& reason);
  void HandleServerOnDisconnected();
  void HandleOnGeneralNotification(int32_t status, int32_t messageID);

  int32_t loginAttempts() const { return loginAttempts_; }
  bool buttonsEnabled() const { return buttonsEnabled_; }
  bool registrationShown() const;
  RegistrationController* registration() const { return m_registrationController.Get(); }
  DialogController* dialog() const { return m_dialogInstance.Get(); }
  PatchNotesController* patchNotes() const { return m_patchNotesInstance.Get(); }
  platform::Dropdown* languageDropdown() const { return m_uiLanguageDropdown.Get(); }
  // One entry per option of the language chooser: its position and the language's id.
  struct LanguageDropdownMapper {
    int32_t Index = 0;
    int32_t languageId = 0;
  };
  const std::vector<LanguageDropdownMapper>& languageMapper() const { return _uiLanguageMapper; }
  // Registrations a headless run has sent in this scene.
  int registrationAttempts() const { return registrationAttempts_; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  platform::Routine StartScene();
  void ChooseLayout();
  void ShowRegistration(bool shown);
  void HandleCommonLoginError(const std::string& titleKey, const std::string& messageKey, bool troubleshooting,
                              const std::string& additionalMessage);
  void HandleOnRegistered();
  void SubmitRegistrationByItself(Home::Shared::Enums::RegistrationStatus previous);
  void UpdateLabels();
  void ShowOwnDialog(DialogController* dialog, bool selfClosing);
  // Shows the notes when this build's were not seen yet; whether they were shown.
  bool AutoShowPatchNotes();
  void FillLanguageDropdown();

  platform::Ref<RegistrationController> m_registrationController;
  platform::Ref<platform::CanvasGroup> m_loginSceneElementsUI;
  platform::Ref<platform::CanvasGroup> m_registrationElementsUI;
  platform::Ref<platform::Toggle> m_autologin;
  platform::Ref<platform::TextLabel> m_versionLabel;
  platform::Ref<DialogController> m_dialogInstance;
  platform::Ref<PatchNotesController> m_patchNotesInstance;
  platform::Ref<platform::GameObject> m_uiLanguageGO;
  platform::Ref<platform::Dropdown> m_uiLanguageDropdown;
  std::vector<LanguageDropdownMapper> _uiLanguageMapper;
  platform::Subscription agreementLinks_;
  // The answer of the connection failure's dialog: try again or not.
  platform::Subscription retrySubscription_;
  int32_t loginAttempts_ = 0;
  bool buttonsEnabled_ = false;
  std::mt19937 random_{std::random_device{}()};
  std::string configuredName_;
  int registrationAttempts_ = 0;
};
