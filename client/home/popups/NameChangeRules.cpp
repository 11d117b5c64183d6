/*
 * Checks a proposed account name and turns the server's result codes into a dialog, a sound and a
 * decision to close. Check's result feeds RequestError, whose empty answer means the request may
 * go out. The NameCheck returned here is a struct, while RegistrationRules::NameCheck is the
 * callable rule passed in.
 */
#include "client/home/popups/NameChangeRules.h"

#include "client/shell/audio/Sounds.h"
#include "foundation/text/TextCompare.h"

using Home::Shared::Enums::NameChangeResultCode;

namespace NameChangeRules {

NameCheck Check(std::string_view input, const RegistrationRules::NameCheck& check) {
  NameCheck name;
  // The rule sees the trimmed text, the same text that is later sent: " Anna " is checked and kept
  // as "Anna".
  name.trimmed = std::string(TextCompare::TrimWhiteSpace(input));
  name.valid = check && check(name.trimmed, false, false, false);
  return name;
}

std::string RequestError(const NameCheck& name) {
  // Tested before validity so that blank input gets its own message instead of the length one.
  if (name.trimmed.empty()) return "GUI_ERROR_REG_USERNAME_EMPTY";
  if (!name.valid) return "GUI_ERROR_REG_USERNAME_LENGTH";
  return {};
}

ResultAction OnResult(NameChangeResultCode code) {
  ResultAction a;
  // Error sound and error icon are the defaults; success alone replaces both and closes the popup.
  a.sound = std::string(Sounds::ERROR);
  switch (code) {
    case NameChangeResultCode::Success:
      a.messageKey = "GUI_ACCOUNT_NAME_SUCCESSFULLY_CHANGED";
      a.icon = DialogDetails::IconType::TICK;
      a.sound = std::string(Sounds::FANFARE);
      a.closePopup = true;
      return a;
    case NameChangeResultCode::NameUnavailable:
      a.messageKey = "GUI_ACCOUNT_NAME_CHANGE_FAILED";
      return a;
    case NameChangeResultCode::UserNameContainsProfanity:
      a.messageKey = "GUI_ACCOUNT_NAME_NO_PROFANITY";
      return a;
    case NameChangeResultCode::InvalidUsername:
      a.messageKey = "GUI_ACCOUNT_NAME_INVALID_USERNAME";
      return a;
    default:
      a.messageKey = "GUI_ACCOUNT_NAME_UNRECOGNIZED_RESPONSE";
      // A code of 42, for instance, logs "Unhandled NameChangeResult: 42".
      a.errorLog = "Unhandled NameChangeResult: " + std::to_string(static_cast<int32_t>(code));
      return a;
  }
}

}  // namespace NameChangeRules
