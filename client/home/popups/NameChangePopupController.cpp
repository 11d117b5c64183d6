/*
 * Drives the name change popup from opening to the server's answer. ShowPopup prepares the labels
 * with the button disabled, ValidateName enables it for a valid name, and OnActionButtonClick
 * checks the name again before asking the user service for the change. The answer comes back
 * through the subscription held while the popup is enabled and ends in HandleNameChangeResult,
 * which closes the popup on success. newName_ links these steps: it holds the trimmed name last
 * checked and fills the success message.
 */
#include "client/home/popups/NameChangePopupController.h"

#include "client/shell/ApplicationController.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "client/ui/DialogController.h"
#include "client/ui/FWK_InputField.h"
#include "foundation/text/Replace.h"
#include "platform/input/InputSource.h"
#include "platform/ui/Button.h"

using Home::Shared::Enums::NameChangeResultCode;

namespace {
constexpr platform::Color kEnabledText{1, 1, 1, 1};
constexpr platform::Color kDisabledText{0.5f, 0.5f, 0.5f, 1};

}  // namespace

void NameChangePopupController::OnEnable() {
  if (!ApplicationController::IsReadyServices() || !Service::Exists()) return;
  // Resubscribing replaces the old subscription, so the handler is never there twice.
  resultSubscription_ = Service::Home().UserService().OnNameChangeResult.Subscribe(
      [this](NameChangeResultCode code) { HandleNameChangeResult(code); });
}

// Dropping the subscription matters because its handler captures this; a result raised after the
// popup is gone would otherwise call into it.
void NameChangePopupController::OnDisable() {
  StopAllRoutines();
  resultSubscription_.Reset();
}

void NameChangePopupController::ShowPopup(bool /*isJustPurchased*/, bool isNameChangeRequired) {
  isNameChangedRequired_ = isNameChangeRequired;
  gameObject()->SetActive(true);
  if (instructionText) {
    instructionText->SetText("");
    SetActive(instructionText, false);
  }
  SetActive(ProcessingImage, false);
  if (isNameChangeRequired) SetActive(CloseButtonClusterGo, false);
  if (title) title->SetText(l10n("GUI_NAME_CHANGE_TITLE"));
  // Disabled until ValidateName accepts a name.
  SetActionButtonEnabled(false);
  if (actionButtonText) actionButtonText->SetText(l10n("GUI_NAME_CHANGE_BUTTON"));
  const std::string name = Service::Exists() ? Service::Home().UserService().UserInfo().AccountName : "";
  if (currentNameText) currentNameText->SetText(ReplaceAll(l10n("GUI_NAME_CHANGE_CURRENTLY"), "%name%", name));
}

// The label is coloured by hand alongside the button's state: white when enabled, half grey when
// not.
void NameChangePopupController::SetActionButtonEnabled(bool enabled) {
  if (actionButton) actionButton->SetInteractable(enabled);
  if (actionButtonText) actionButtonText->SetColor(enabled ? kEnabledText : kDisabledText);
}

void NameChangePopupController::ValidateName() {
  const auto name = NameChangeRules::Check(nameInputField ? nameInputField->text() : "", RegistrationRules::SharedNameRule());
  newName_ = name.trimmed;
  SetActive(toggleValid, name.valid);
  SetActive(toggleInvalid, !name.valid);
  SetActionButtonEnabled(name.valid);
}

// The previous input error dialog is closed first, so repeated clicks do not stack dialogs. The
// name is checked afresh because Return reaches this method without regard to the button's state.
void NameChangePopupController::OnActionButtonClick() {
  PlayClickSound();
  if (m_dialogInstance) m_dialogInstance->Close();
  m_dialogInstance = nullptr;
  // Without an input field the last checked name is used.
  const auto name = NameChangeRules::Check(nameInputField ? nameInputField->text() : newName_, RegistrationRules::SharedNameRule());
  newName_ = name.trimmed;
  const std::string error = NameChangeRules::RequestError(name);
  if (!error.empty()) {
    if (name.trimmed.empty()) platform::PlatformLog(platform::LogLevel::Warning, "Requested username is null.");
    PlayErrorSound();
    DialogController* dialog = ShowDialog(l10n("GUI_ERROR_REG_INVALID_INPUT"), l10n(error), IconType::ERROR, Preset::OK);
    if (dialog) {
      // Only this dialog is remembered in m_dialogInstance; while it is open, Update ignores
      // Return.
      dialog->AutoClose();
      m_dialogInstance = dialog;
    }
    return;
  }
  HomeUserService& user = Service::Home().UserService();
  user.SetRequestedNewAccountName(newName_);
  user.ChangeUserName(newName_);
}

void NameChangePopupController::Update() {
  // A closed input-error dialog is gone by the next frame.
  if (m_dialogInstance && !m_dialogInstance->gameObject()->activeInHierarchy()) m_dialogInstance = nullptr;
  const platform::input::IInputSource& input = platform::input::CurrentInput();
  const bool enter = input.GetKeyDown(platform::input::KeyCode::Return) || input.GetKeyDown(platform::input::KeyCode::KeypadEnter);
  // Also with the button disabled: an invalid name gets its input error dialog.
  if (enter && !m_dialogInstance) OnActionButtonClick();
}

void NameChangePopupController::HandleNameChangeResult(NameChangeResultCode code) {
  if (instructionText) {
    instructionText->SetText("");
    SetActive(instructionText, false);
  }
  const auto result = NameChangeRules::OnResult(code);
  if (!result.errorLog.empty()) platform::PlatformLog(platform::LogLevel::Error, result.errorLog);
  PlaySound(result.sound);
  std::string message = l10n(result.messageKey);
  // Only the success text has the new name filled in.
  if (code == NameChangeResultCode::Success) message = ReplaceAll(message, "%name%", newName_);
  // Result dialogs are not the popup's own: Enter over one sends again.
  if (DialogController* dialog = ShowDialog(message, result.icon, Preset::OK)) dialog->AutoClose();
  // Comes last because Close destroys the popup's object, and the message above still reads
  // newName_.
  if (result.closePopup) Close();
}

void NameChangePopupController::OnClickClose() {
  PlayClickSound();
  Close();
}

// The event is raised before the destruction, so listeners run while the popup still exists.
void NameChangePopupController::Close() {
  OnNameChangePopupClose.Raise();
  if (gameObject()) platform::Object::Destroy(gameObject());
}
