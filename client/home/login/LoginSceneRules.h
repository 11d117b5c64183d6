#pragma once
// The login scene's answers to the home server, without a scene: what a login status does to
// the attempt counter and the screen, and which dialog a connection status shows. The controller
// turns these decisions into buttons, dialogs and retries.

#include <cstdint>
#include <functional>
#include <string>

#include "client/ui/DialogDetails.h"
#include "protocol/home/HomeEnums.h"

namespace LoginSceneRules {

// Failures in a row of a retried status that show the error: the first four retry at once.
inline constexpr int32_t MAX_LOGIN_ATTEMPTS = 5;

struct LoginStatusAction {
  enum class Kind { Nothing, ButtonsOn, ShowRegistration, Retry, Error };
  Kind kind = Kind::Nothing;
  // For Retry and Error: the warning logged ("Login attempt {n}: ...").
  std::string warning;
  // For Error, under the title "GUI_TARNATION".
  std::string messageKey;
  bool troubleshooting = false;
  std::string additionalMessage;
};

// What `status` does; `loginAttempts` is the counter of failures in a row, updated here.
LoginStatusAction OnLoginStatus(Home::Shared::Enums::LoginStatus status, int32_t& loginAttempts);

struct ConnectionStatusDialog {
  bool show = false;
  // The warning logged when nothing is shown.
  std::string warning;
  bool buttonsOn = true;
  std::string titleKey;  // empty: no title
  std::string message;   // already localised and filled
  DialogDetails::IconType icon = DialogDetails::IconType::INFORMATION;
  DialogDetails::Preset preset = DialogDetails::Preset::OK;
  // The verifying dialogs stay until the next status replaces them.
  bool selfClosing = true;
};

// `tryGet(key, text)` gives the localised text of a key when it exists; `localise(key)` any text.
using TryGetText = std::function<bool(const std::string& key, std::string& text)>;
ConnectionStatusDialog OnConnectionStatus(Home::Shared::Enums::ConnectionStatus status, int32_t statusTime,
                                          int32_t reason, const std::string& directMessage, const TryGetText& tryGet);

}  // namespace LoginSceneRules
