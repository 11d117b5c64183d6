/*
 * Turns a login status or a connection status from the server into a plain decision value: what to
 * do next, or which dialog to show with which text. Nothing here touches the screen. The only
 * state that outlives a call is the attempt counter, which the caller owns and passes by reference
 * to OnLoginStatus. Both entry points switch over the status, and a value with no case of its own
 * drops out of the switch into a shared fallback.
 */
#include "client/home/login/LoginSceneRules.h"

#include "client/home/HomeTextKeys.h"
#include "foundation/text/Replace.h"
#include "foundation/text/TimeUtils.h"

using Home::Shared::Enums::ConnectionStatus;
using Home::Shared::Enums::LoginStatus;
using IconType = DialogDetails::IconType;
using Preset = DialogDetails::Preset;

namespace LoginSceneRules {

namespace {

std::string AttemptWarning(int32_t attempt, LoginStatus status, bool retrying) {
  return "Login attempt " + std::to_string(attempt) + ": Unable to login. LoginStatus (" +
         std::to_string(static_cast<int32_t>(status)) + ") received." + (retrying ? " Retrying..." : "");
}

std::string StatusKey(LoginStatus status) { return HomeTextKeys::Numbered(HomeTextKeys::kLoginStatus, static_cast<int32_t>(status)); }

// A retried status: four silent retries, the fifth failure shows the error and counting starts over.
LoginStatusAction Retried(LoginStatus status, int32_t& attempts, std::string messageKey, std::string additional) {
  // Counted before the comparison: a counter of 3 becomes 4 and retries, a counter of 4 becomes 5
  // and shows the error.
  ++attempts;
  LoginStatusAction action;
  if (attempts < MAX_LOGIN_ATTEMPTS) {
    action.kind = LoginStatusAction::Kind::Retry;
    action.warning = AttemptWarning(attempts, status, true);
    return action;
  }
  action.kind = LoginStatusAction::Kind::Error;
  // Built before the counter is cleared, so the warning names attempt 5 and not 0.
  action.warning = AttemptWarning(attempts, status, false);
  attempts = 0;
  action.messageKey = std::move(messageKey);
  action.troubleshooting = true;
  action.additionalMessage = std::move(additional);
  return action;
}

}  // namespace

// The counter must live as long as the run of failures, so the caller passes the same variable
// each time. Final answers set it to 0; only Retried raises it.
LoginStatusAction OnLoginStatus(LoginStatus status, int32_t& attempts) {
  LoginStatusAction action;
  switch (status) {
    case LoginStatus::Success:
      attempts = 0;
      action.kind = LoginStatusAction::Kind::ButtonsOn;
      return action;
    case LoginStatus::Authenticating:
      // Kind stays Nothing and the counter is left alone, so this status between two failures does
      // not interrupt the run.
      return action;
    case LoginStatus::SteamAccountNotCreated:
      attempts = 0;
      action.kind = LoginStatusAction::Kind::ShowRegistration;
      return action;
    case LoginStatus::InvalidClientVersion:
    case LoginStatus::InvalidPlatform:
    case LoginStatus::InvalidUsername:
    case LoginStatus::InvalidLoginType:
      attempts = 0;
      action.kind = LoginStatusAction::Kind::Error;
      action.messageKey = StatusKey(status);
      return action;
    case LoginStatus::InvalidSteamId:
      attempts = 0;
      action.kind = LoginStatusAction::Kind::Error;
      action.warning = AttemptWarning(attempts, status, false);
      action.messageKey = StatusKey(status);
      action.troubleshooting = true;
      return action;
    case LoginStatus::SteamAuthTicketInvalid:
      return Retried(status, attempts, StatusKey(status), "");
    case LoginStatus::GenericFailure:
      break;
  }
  // GenericFailure and every value the table has no row for.
  return Retried(status, attempts, "GUI_LOGIN_ERROR_AUTH_INVALID", "\n\nStatus: " + Home::Shared::Enums::ToString(status));
}

ConnectionStatusDialog OnConnectionStatus(ConnectionStatus status, int32_t statusTime, int32_t reason,
                                          const std::string& directMessage, const TryGetText& tryGet) {
  const int32_t number = static_cast<int32_t>(status);
  // No fallback from the reason's key to the plain one: a reason without a text has none.
  const std::string plain = HomeTextKeys::Numbered(HomeTextKeys::kConnectionStatus, number);
  // A reason of -1 means none. Reason 3 appends "_REASON_3" to the plain key, and reason 0 still
  // counts as a reason.
  const std::string key = reason != -1 ? plain + "_REASON_" + std::to_string(reason) : plain;
  std::string message;
  // Calling an empty std::function throws, hence the first test. Clearing drops whatever a failed
  // lookup may have written.
  if (!tryGet || !tryGet(key, message)) message.clear();
  // Unlike the message above, a missing text here yields the key itself, so the gap stays visible.
  const auto text = [&tryGet](const std::string& k) {
    std::string t;
    return tryGet && tryGet(k, t) ? t : k;
  };
  const std::string moderator = directMessage.empty() ? "" : "\n\nModerator Message: " + directMessage;
  const std::string duration = TimeUtils::ConvertToDHMSwLargestTwoElements(statusTime, true, false);

  ConnectionStatusDialog d;
  d.show = true;
  d.message = message;
  // Goes by the enum's numeric value: 4 gets no buttons, 5 or a negative number gets OK.
  // Renumbering the enum changes which dialogs can be dismissed.
  d.preset = number >= 0 && number <= 4 ? Preset::NO_BUTTONS : Preset::OK;
  switch (status) {
    case ConnectionStatus::VerifyingResolving:
    case ConnectionStatus::VerifyingHandshaking:
    case ConnectionStatus::VerifyingStep1:
    case ConnectionStatus::VerifyingStep2:
      d.buttonsOn = false;
      d.selfClosing = false;
      return d;
    case ConnectionStatus::GenericFailure:
    case ConnectionStatus::IncorrectUserLevel:
    case ConnectionStatus::DevOnlyLogin:
      d.titleKey = "GUI_DUDIRORE";
      d.icon = IconType::ERROR;
      return d;
    case ConnectionStatus::Banned:
      d.titleKey = "GUI_LOGIN_ACCOUNT_BANNED";
      d.message += moderator;
      d.icon = IconType::WARNING;
      return d;
    case ConnectionStatus::Suspended:
      d.titleKey = "GUI_LOGIN_ACCOUNT_SUSPENDED";
      // The placeholder is filled before the moderator's words are appended, so the replacement
      // never alters what the moderator wrote.
      d.message = ReplaceAll(message, "%suspensiontime%", duration) + moderator;
      d.icon = IconType::WARNING;
      return d;
    case ConnectionStatus::UnderMaintenance:
      d.titleKey = "GUI_DUDIRORE";
      d.icon = IconType::WARNING;
      return d;
    case ConnectionStatus::Frozen:
      d.message = ReplaceAll(message, "%email%", text("GUI_FROZEN_ACCOUNT_EMAIL"));
      d.icon = IconType::WARNING;
      return d;
    case ConnectionStatus::AccountDeletionProcessed:
      d.titleKey = "GUI_LOGIN_ACCOUNT_DELETED";
      d.message = ReplaceAll(message, "%deletiontime%", duration);
      d.icon = IconType::WARNING;
      return d;
    case ConnectionStatus::DirectMessage:
      d.message = directMessage;
      return d;
    case ConnectionStatus::VerifyingConnecting:
      break;
  }
  // VerifyingConnecting and every value without a row: shown only when it has a text.
  if (message.empty()) {
    // The empty message decides, so adding a text for a status is enough to make its dialog
    // appear, with the default icon and no title.
    d.show = false;
    d.warning = "Unrecognized connection status: " + Home::Shared::Enums::ToString(status);
  }
  return d;
}

}  // namespace LoginSceneRules
