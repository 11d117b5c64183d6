#pragma once
// The registration panel the login scene shows when the home server does not know the
// platform account yet: a welcome view, a link view (an existing account name and its link
// code) and a register view (a new user name and an optional referrer). Submitting asks the
// platform for a fresh sign-in code and registers through the account service; the server's
// registration status becomes a dialog, or OnRegistered on success. The rules are
// RegistrationRules'.
//
// Main thread only. The sign-in code is handed on, never logged or kept.

#include <string>

#include "client/home/login/RegistrationRules.h"
#include "client/ui/UIController.h"
#include "platform/core/Event.h"

class DialogController;
class FWK_InputField;
class RtxProTextEventHandler;
namespace platform {
class Button;
}

class RegistrationController : public UIController {
 public:
  // Raised with the register view's account name and an empty password on success.
  platform::Event<const std::string&, const std::string&> OnRegistered;
  platform::Ref<platform::TextLabel> WelcomeLabel;
  platform::Ref<FWK_InputField> RegisterUsername;
  platform::Ref<FWK_InputField> LinkCode;
  platform::Ref<FWK_InputField> LinkUsername;
  platform::Ref<FWK_InputField> Referer;
  platform::Ref<platform::TextLabel> AgreementLabel;
  // Reports clicks on the notices' links in the agreement text (the login scene opens them).
  platform::Ref<RtxProTextEventHandler> AgreementLinks;
  platform::Ref<platform::Button> SubmitButton;
  platform::Ref<platform::Button> ResetButton;
  platform::Ref<platform::GameObject> welcomeGO;
  platform::Ref<platform::GameObject> linkGO;
  platform::Ref<platform::GameObject> registerGO;
  // The valid and invalid marks beside the user name and the referrer.
  platform::Ref<platform::GameObject> usernameValid, usernameInvalid, refererValid, refererInvalid;
  REGISTRATION_VIEW view = REGISTRATION_VIEW::WELCOME;

  void HandleClickShowWelcomeForm() { ShowForm(REGISTRATION_VIEW::WELCOME); }
  void HandleClickShowLinkForm() { ShowForm(REGISTRATION_VIEW::LINK); }
  void HandleClickShowRegistrationForm() { ShowForm(REGISTRATION_VIEW::REGISTER); }
  void HandleClickResetRegistration();
  void HandleClickSubmitLink();
  void HandleClickSubmitRegistration();
  void ValidateRegistrationForm();
  void SetButtonsEnabled(bool enabled);
  void HandleServerOnRegistrationStatus(Home::Shared::Enums::RegistrationStatus status);

  DialogController* currentDialog() const { return currentDialog_.Get(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void ShowForm(REGISTRATION_VIEW next);
  void ShowView();
  void ClearInputs();
  void ShowInputError(const std::string& key);

  platform::Ref<DialogController> currentDialog_;
  platform::Subscription statusSubscription_;
};
