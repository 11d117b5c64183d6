/*
 * Drives the two rule functions behind the login dialogs directly, with no scene loaded.
 * OnLoginStatus takes a login answer and the caller's attempt counter, which it changes in place,
 * and returns what to do next. OnConnectionStatus takes a status, a time, a reason, a direct
 * message and a text lookup, and returns a filled dialog or a warning. The lookups are small local
 * lambdas, so each expected text can be traced to a row in the same test.
 */
#include "client/home/login/LoginSceneRules.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using Home::Shared::Enums::ConnectionStatus;
using Home::Shared::Enums::LoginStatus;
using Kind = LoginSceneRules::LoginStatusAction::Kind;
using IconType = DialogDetails::IconType;
using Preset = DialogDetails::Preset;

TEST(LoginStatusRules, FinalAnswersResetTheCounterAndSayWhatToShow) {
  struct Case {
    LoginStatus status;
    Kind kind;
    // Empty for the two answers that show no error. InvalidSteamId is the one row here that also
    // asks for troubleshooting.
    std::string messageKey;
    bool troubleshooting;
  };
  const Case cases[] = {
      {LoginStatus::Success, Kind::ButtonsOn, "", false},
      {LoginStatus::SteamAccountNotCreated, Kind::ShowRegistration, "", false},
      {LoginStatus::InvalidClientVersion, Kind::Error, "GUI_LOGIN_STATUS_4", false},
      {LoginStatus::InvalidPlatform, Kind::Error, "GUI_LOGIN_STATUS_5", false},
      {LoginStatus::InvalidUsername, Kind::Error, "GUI_LOGIN_STATUS_6", false},
      {LoginStatus::InvalidLoginType, Kind::Error, "GUI_LOGIN_STATUS_9", false},
      {LoginStatus::InvalidSteamId, Kind::Error, "GUI_LOGIN_STATUS_7", true},
  };
  for (const Case& c : cases) {
    // Starts above zero so that the reset can be seen: with 0 here, a rule that never touched the
    // counter would pass too.
    int32_t attempts = 3;
    const auto action = LoginSceneRules::OnLoginStatus(c.status, attempts);
    EXPECT_EQ(action.kind, c.kind) << static_cast<int>(c.status);
    EXPECT_EQ(action.messageKey, c.messageKey) << static_cast<int>(c.status);
    EXPECT_EQ(action.troubleshooting, c.troubleshooting) << static_cast<int>(c.status);
    EXPECT_EQ(attempts, 0) << static_cast<int>(c.status);
  }
  // The counter must keep its 2, neither reset as by a final answer nor raised as by a retry.
  int32_t attempts = 2;
  EXPECT_EQ(LoginSceneRules::OnLoginStatus(LoginStatus::Authenticating, attempts).kind, Kind::Nothing);
  EXPECT_EQ(attempts, 2) << "authenticating is no answer yet";
}

// One counter runs through six calls: the first four raise it from 0 to 4 and ask for a retry, the
// fifth returns the error and sets it back to 0, and the sixth is counted as attempt 1 again.
TEST(LoginStatusRules, RetriedStatusesRetryFourTimesThenShowTheErrorAndCountAgain) {
  struct Case {
    LoginStatus status;
    std::string messageKey;
    // Text put after the looked-up message. An invalid ticket has a message key of its own and
    // adds nothing; the two rows with the general key add the status, so that they can be told
    // apart.
    std::string additional;
  };
  const Case cases[] = {
      {LoginStatus::SteamAuthTicketInvalid, "GUI_LOGIN_STATUS_8", ""},
      {LoginStatus::GenericFailure, "GUI_LOGIN_ERROR_AUTH_INVALID", "\n\nStatus: GenericFailure"},
      // A value without a row of its own is retried like a generic failure, named by its number.
      {static_cast<LoginStatus>(42), "GUI_LOGIN_ERROR_AUTH_INVALID", "\n\nStatus: 42"},
  };
  for (const Case& c : cases) {
    int32_t attempts = 0;
    for (int i = 1; i <= 4; ++i) {
      const auto retry = LoginSceneRules::OnLoginStatus(c.status, attempts);
      EXPECT_EQ(retry.kind, Kind::Retry) << c.messageKey << " attempt " << i;
      EXPECT_EQ(attempts, i);
    }
    const auto fifth = LoginSceneRules::OnLoginStatus(c.status, attempts);
    EXPECT_EQ(fifth.kind, Kind::Error) << c.messageKey;
    EXPECT_EQ(fifth.messageKey, c.messageKey);
    EXPECT_TRUE(fifth.troubleshooting);
    EXPECT_EQ(fifth.additionalMessage, c.additional);
    // The warning says 5 although the counter reads 0 after the call, so the number has to be
    // taken before the reset.
    EXPECT_EQ(fifth.warning, "Login attempt 5: Unable to login. LoginStatus (" +
                                 std::to_string(static_cast<int>(c.status)) + ") received.");
    EXPECT_EQ(attempts, 0);
    const auto sixth = LoginSceneRules::OnLoginStatus(c.status, attempts);
    EXPECT_EQ(sixth.kind, Kind::Retry);
    // Only a retry's warning ends with "Retrying..."; the error's warning above stops after
    // "received."
    EXPECT_EQ(sixth.warning, "Login attempt 1: Unable to login. LoginStatus (" +
                                 std::to_string(static_cast<int>(c.status)) + ") received. Retrying...");
  }
}

TEST(ConnectionStatusRules, EachStatusHasItsTitleIconButtonsAndFilledMessage) {
  // The texts the lookup knows. Names between percent signs are filled in by the rule: the
  // suspension and deletion times from the seconds given, the address from
  // GUI_FROZEN_ACCOUNT_EMAIL by a second lookup. Titles are compared as keys, so they need no row
  // here.
  const std::map<std::string, std::string> texts = {
      {"GUI_CONNECTION_STATUS_0", "Resolving"},
      {"GUI_CONNECTION_STATUS_5", "Failed"},
      {"GUI_CONNECTION_STATUS_6", "Banned"},
      {"GUI_CONNECTION_STATUS_7", "Suspended for %suspensiontime%"},
      {"GUI_CONNECTION_STATUS_8", "Maintenance"},
      {"GUI_CONNECTION_STATUS_9", "Write to %email%"},
      {"GUI_FROZEN_ACCOUNT_EMAIL", "help@example.org"},
      {"GUI_CONNECTION_STATUS_12", "Deleted in %deletiontime%"},
      {"GUI_CONNECTION_STATUS_1_REASON_3", "Connecting, reason three"},
  };
  // Returns false and leaves the text as it was when the key is unknown, as for DirectMessage,
  // which has no row above.
  const auto tryGet = [&texts](const std::string& key, std::string& text) {
    auto it = texts.find(key);
    if (it == texts.end()) return false;
    text = it->second;
    return true;
  };
  struct Case {
    ConnectionStatus status;
    // In seconds: 90000 is 86400 + 3600, shown as "1d 1h", and 3599 is 59 * 60 + 59, shown as "59m
    // 59s".
    int32_t time;
    // With -1 the plain key of the status is read; 3 with status 1 reads
    // GUI_CONNECTION_STATUS_1_REASON_3 instead.
    int32_t reason;
    // For a ban this follows the text after a blank line and "Moderator Message: ", and when empty
    // that whole part is left out. For DirectMessage it is the message itself.
    std::string direct;
    std::string title;
    std::string message;
    IconType icon;
    Preset preset;
    // Not the same as the dialog's own buttons: VerifyingConnecting has the NO_BUTTONS preset and
    // still expects true here. Only the resolving row expects false for this and for selfClosing.
    bool buttonsOn;
    bool selfClosing;
  };
  const Case cases[] = {
      {ConnectionStatus::VerifyingResolving, 0, -1, "", "", "Resolving", IconType::INFORMATION, Preset::NO_BUTTONS, false, false},
      {ConnectionStatus::GenericFailure, 0, -1, "", "GUI_DUDIRORE", "Failed", IconType::ERROR, Preset::OK, true, true},
      {ConnectionStatus::Banned, 0, -1, "cheating", "GUI_LOGIN_ACCOUNT_BANNED", "Banned\n\nModerator Message: cheating",
       IconType::WARNING, Preset::OK, true, true},
      {ConnectionStatus::Banned, 0, -1, "", "GUI_LOGIN_ACCOUNT_BANNED", "Banned", IconType::WARNING, Preset::OK, true, true},
      // More than a day: days and hours.
      {ConnectionStatus::Suspended, 90000, -1, "", "GUI_LOGIN_ACCOUNT_SUSPENDED", "Suspended for 1d 1h", IconType::WARNING,
       Preset::OK, true, true},
      {ConnectionStatus::UnderMaintenance, 0, -1, "", "GUI_DUDIRORE", "Maintenance", IconType::WARNING, Preset::OK, true, true},
      {ConnectionStatus::Frozen, 0, -1, "", "", "Write to help@example.org", IconType::WARNING, Preset::OK, true, true},
      {ConnectionStatus::AccountDeletionProcessed, 3599, -1, "", "GUI_LOGIN_ACCOUNT_DELETED", "Deleted in 59m 59s",
       IconType::WARNING, Preset::OK, true, true},
      {ConnectionStatus::DirectMessage, 0, -1, "Hello from staff", "", "Hello from staff", IconType::INFORMATION, Preset::OK,
       true, true},
      // The reason's own key; no buttons for status 1.
      {ConnectionStatus::VerifyingConnecting, 0, 3, "", "", "Connecting, reason three", IconType::INFORMATION,
       Preset::NO_BUTTONS, true, true},
  };
  for (const Case& c : cases) {
    const auto d = LoginSceneRules::OnConnectionStatus(c.status, c.time, c.reason, c.direct, tryGet);
    const std::string at = std::to_string(static_cast<int>(c.status));
    EXPECT_TRUE(d.show) << at;
    EXPECT_EQ(d.titleKey, c.title) << at;
    EXPECT_EQ(d.message, c.message) << at;
    EXPECT_EQ(d.icon, c.icon) << at;
    EXPECT_EQ(d.preset, c.preset) << at;
    EXPECT_EQ(d.buttonsOn, c.buttonsOn) << at;
    EXPECT_EQ(d.selfClosing, c.selfClosing) << at;
  }
}

TEST(ConnectionStatusRules, AStatusWithoutRowOrTextOnlyWarnsAndAReasonNeverFallsBackToThePlainKey) {
  // Knows the plain keys of statuses 1 and 5 and no reason key, so a fallback to the plain key
  // would show itself as the message "plain".
  const auto tryGet = [](const std::string& key, std::string& text) {
    if (key != "GUI_CONNECTION_STATUS_1" && key != "GUI_CONNECTION_STATUS_5") return false;
    text = "plain";
    return true;
  };
  // Reason 4 has no text, and the plain text of status 1 must not stand in for it: nothing is
  // shown, and the warning names the status.
  const auto missingReason = LoginSceneRules::OnConnectionStatus(ConnectionStatus::VerifyingConnecting, 0, 4, "", tryGet);
  EXPECT_FALSE(missingReason.show);
  EXPECT_EQ(missingReason.warning, "Unrecognized connection status: VerifyingConnecting");
  // A value outside the enum has no name to print, so the warning carries its number.
  const auto unknown = LoginSceneRules::OnConnectionStatus(static_cast<ConnectionStatus>(-3), 0, -1, "", tryGet);
  EXPECT_FALSE(unknown.show);
  EXPECT_EQ(unknown.warning, "Unrecognized connection status: -3");
  // A row of its own shows even without a text, with an empty message.
  const auto failure = LoginSceneRules::OnConnectionStatus(ConnectionStatus::GenericFailure, 0, 2, "", tryGet);
  // Reason 2 has no text either, but GenericFailure still gets its dialog. The message stays empty
  // rather than "plain".
  EXPECT_TRUE(failure.show);
  EXPECT_EQ(failure.message, "");
}

}  // namespace
