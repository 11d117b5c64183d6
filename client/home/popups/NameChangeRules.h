#pragma once
// The name change popup's rules, without a scene: the check of a proposed name on every
// keystroke, what the change button sends (or which input error it shows) and the dialog of
// each result from the home server.

#include <string>
#include <string_view>

#include "client/home/login/RegistrationRules.h"
#include "client/ui/DialogDetails.h"
#include "protocol/home/HomeMessageEnums.h"

namespace NameChangeRules {

struct NameCheck {
  std::string trimmed;
  bool valid = false;
};
// The proposed name trimmed of white space, checked with numbers, spaces and other accounts'
// names all refused.
NameCheck Check(std::string_view input, const RegistrationRules::NameCheck& check);

// The input error for a change request of `trimmed`, or empty when the request is sent.
std::string RequestError(const NameCheck& name);

struct ResultAction {
  std::string messageKey;
  DialogDetails::IconType icon = DialogDetails::IconType::ERROR;
  std::string sound;
  bool closePopup = false;
  // Set for a code the popup does not know.
  std::string errorLog;
};
ResultAction OnResult(Home::Shared::Enums::NameChangeResultCode code);

}  // namespace NameChangeRules
