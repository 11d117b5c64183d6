/*
 * Drives the registration panel: switches between its three views, marks the name fields as valid
 * or not while they are edited, and submits either a new account or a link to an existing one.
 * Both submissions take one path: check the input, fetch an auth code from the platform, then send
 * the request to the user service. The answer arrives separately through the status subscription
 * held while the panel is enabled. RegistrationRules makes the decisions; the code here applies
 * them to the widgets.
 */
#include "client/home/login/RegistrationController.h"

#include "client/shell/WebLinks.h"

#include "client/shell/ApplicationController.h"
#include "client/shell/HomeLocalizationService.h"
#include "client/shell/HomeServices.h"
#include "client/shell/PlatformService.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "client/ui/DialogController.h"
#include "client/ui/FWK_InputField.h"
#include "foundation/text/Replace.h"
#include "platform/ui/Button.h"

using Home::Shared::Enums::RegistrationStatus;

namespace {
// A field that is not set reads as empty text, so the rules get a string in either case.
std::string TextOf(const platform::Ref<FWK_InputField>& field) { return field ? field->text() : std::string(); }
}  // namespace

void RegistrationController::OnEnable() {
  if (!Service::Exists()) return;
  // Resubscribing replaces the old subscription: never subscribed twice.
  statusSubscription_ = Service::Home().UserService().OnRegistrationStatus.Subscribe(
      [this](RegistrationStatus status) { HandleServerOnRegistrationStatus(status); });
  ValidateRegistrationForm();
  ShowView();
  if (WelcomeLabel) WelcomeLabel->SetText(l10n("GUI_REGISTER_WELCOME0"));
  if (AgreementLabel) {
    // Each notice's title links to its page, in the link colour, when this installation has an
    // address for it.
    const auto title = [this](std::string_view noticeId, std::string_view titleKey) {
      const std::string text = l10n(titleKey);
      // Without an address the bare title is returned, so the agreement still reads whole but
      // offers no dead link. With one, the notice id becomes the link's id, as in link="eula".
      if (WebLinks::Address(WebLinks::Notice(noticeId)).empty()) return text;
      return "<link=\"" + std::string(noticeId) + "\"><color=#8CB4FF>" + text + "</color></link>";
    };
    std::string agreement = l10n("GUI_REGISTER_AGREEMENT");
    agreement = ReplaceAll(agreement, "%terms_of_use%", title("terms_of_use", "GUI_TERMS_OF_USE_TITLE"));
    agreement = ReplaceAll(agreement, "%eula%", title("eula", "GUI_EULA_TITLE"));
    agreement = ReplaceAll(agreement, "%privacy_policy%", title("privacy_policy", "GUI_PRIVACY_POLICY_TITLE"));
    AgreementLabel->SetText(agreement);
  }
  const auto language = static_cast<Language>(Service::Home().LocalizationService().GetUILanguageId());
  const int32_t limit = RegistrationRules::UsernameCharacterLimit(language);
  if (RegisterUsername) RegisterUsername->characterLimit = limit;
  if (LinkUsername) LinkUsername->characterLimit = limit;
  if (Referer) Referer->characterLimit = RegistrationRules::kRefererCharacterLimit;
}

// A status that arrives while the panel is disabled is not handled; OnEnable subscribes again.
void RegistrationController::OnDisable() { statusSubscription_.Reset(); }

void RegistrationController::ShowForm(REGISTRATION_VIEW next) {
  PlayClickSound();
  view = next;
  // Submit is handed the fields of both forms, so text typed in one view must not linger when
  // another opens.
  ClearInputs();
  ShowView();
}

void RegistrationController::ShowView() {
  SetActive(welcomeGO, view == REGISTRATION_VIEW::WELCOME);
  SetActive(linkGO, view == REGISTRATION_VIEW::LINK);
  SetActive(registerGO, view == REGISTRATION_VIEW::REGISTER);
}

void RegistrationController::ClearInputs() {
  for (const auto* field : {&RegisterUsername, &LinkCode, &LinkUsername, &Referer})
    if (*field) (*field)->SetText("");
}

void RegistrationController::HandleClickResetRegistration() {
  PlayClickSound();
  ClearInputs();
  ValidateRegistrationForm();
}

// Sets only the marks and blocks nothing: submitting checks the fields again with the same name
// rule. Exactly one mark of each pair is on.
void RegistrationController::ValidateRegistrationForm() {
  const auto form = RegistrationRules::CheckForm(TextOf(RegisterUsername), TextOf(Referer), RegistrationRules::SharedNameRule());
  SetActive(usernameValid, form.usernameValid);
  SetActive(usernameInvalid, !form.usernameValid);
  SetActive(refererValid, form.refererValid);
  SetActive(refererInvalid, !form.refererValid);
}

void RegistrationController::SetButtonsEnabled(bool enabled) {
  if (ResetButton) ResetButton->SetInteractable(enabled);
  if (SubmitButton) SubmitButton->SetInteractable(enabled);
}

void RegistrationController::HandleClickSubmitLink() {
  PlayClickSound();
  // The link form shares the submit path below, so the register form's fields are emptied first.
  // As a result, OnRegistered later carries an empty name for a linked account.
  if (RegisterUsername) RegisterUsername->SetText("");
  if (Referer) Referer->SetText("");
  HandleClickSubmitRegistration();
}

void RegistrationController::ShowInputError(const std::string& key) {
  if (DialogController* d = ShowDialog(l10n("GUI_ERROR_REG_INVALID_INPUT"), l10n(key), IconType::ERROR, Preset::OK))
    d->AutoClose();
}

void RegistrationController::HandleClickSubmitRegistration() {
  PlayClickSound();
  const auto submission = RegistrationRules::Submit(view, TextOf(RegisterUsername), TextOf(Referer), TextOf(LinkUsername),
                                                    TextOf(LinkCode), RegistrationRules::SharedNameRule());
  // An empty error key means the input passed. Returning here leaves the buttons enabled, so the
  // player can correct the fields and try again.
  if (!submission.errorKey.empty()) {
    ShowInputError(submission.errorKey);
    return;
  }
  // Stays off while the request runs, to stop a second submission from these buttons. A missing
  // auth code or a refusing status turns them on again.
  SetButtonsEnabled(false);
  // The answer may come on a later frame, after the panel is gone.
  platform::Ref<RegistrationController> self(this);
  // The submission is captured by value, so what is sent is what was checked, even if the fields
  // change before the code arrives.
  Service::Home().PlatformService().GetAuthTicketAsync([self, submission](const std::string& code) {
    RegistrationController* panel = self.Get();
    if (!panel) return;
    // An empty code is how failure shows here. No request goes out and so no status will follow,
    // which is why the buttons are restored on the spot.
    if (code.empty()) {
      panel->SetButtonsEnabled(true);
      platform::PlatformLog(platform::LogLevel::Error,
                            "RegistrationController.HandleClickSubmitRegistration: Unable to retrieve valid Android auth code");
      if (DialogController* d = panel->ShowDialog(panel->l10n("GUI_TARNATION"), panel->l10n("GUI_REGISTER_ERROR_GPGS"),
                                                  IconType::ERROR, Preset::OK))
        d->AutoClose();
      return;
    }
    Service::Home().UserService().RegisterAndroidUser(submission.userName, submission.referer, code, submission.linkCode, false);
  });
}

void RegistrationController::HandleServerOnRegistrationStatus(RegistrationStatus status) {
  // The previous answer's dialog is closed first, so two answers never stack. The pointer is then
  // cleared because the Registered path returns without setting a new one.
  if (currentDialog_) currentDialog_->Close();
  currentDialog_ = nullptr;
  const auto action = RegistrationRules::OnRegistrationStatus(status);
  if (action.kind == RegistrationRules::StatusAction::Kind::Registered) {
    OnRegistered.Raise(TextOf(RegisterUsername), std::string());
    return;
  }
  SetButtonsEnabled(true);
  if (action.errorSound) PlayErrorSound();
  // With no title key the overload without a title is used, instead of looking up an empty key.
  DialogController* d = action.titleKey.empty() ? ShowDialog(l10n(action.messageKey), action.icon, action.preset)
                                                : ShowDialog(l10n(action.titleKey), l10n(action.messageKey), action.icon, action.preset);
  // ShowDialog can return null; currentDialog_ then stays null and the next status has nothing to
  // close.
  if (d) currentDialog_ = d->AutoClose();
}
