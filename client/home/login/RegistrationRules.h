#pragma once
// The registration panel's rules, without a scene: the character limits of its inputs by
// interface language, the check of the form, what a submit sends (or which input error it
// shows) and the dialog of each registration status.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "client/ui/DialogDetails.h"
#include "foundation/settings/Language.h"
#include "protocol/home/HomeMessageEnums.h"

enum class REGISTRATION_VIEW : int32_t { WELCOME = 0, LINK = 1, REGISTER = 2 };

namespace RegistrationRules {

// The user-name inputs' limit in the interface language; the referrer's is always 20.
int32_t UsernameCharacterLimit(Language language);
inline constexpr int32_t kRefererCharacterLimit = 20;

// The shared user-name rule (trimmed length within the language's bounds, allowed characters).
using NameCheck = std::function<bool(std::string_view name, bool allowNumbers, bool allowSpaces, bool otherAccountNames)>;
// The rule of the interface language in use (the screens' check; tests pass their own).
NameCheck SharedNameRule();

struct FormCheck {
  bool usernameValid = false;
  bool refererValid = false;
};
// The marks next to the register view's inputs: an empty or blank referrer is no referrer.
FormCheck CheckForm(std::string_view registerUsername, std::string_view referer, const NameCheck& check);

struct Submission {
  // Not empty: the input error dialog's message (under "GUI_ERROR_REG_INVALID_INPUT"); nothing is sent.
  std::string errorKey;
  std::string userName;
  std::string referer;
  std::string linkCode;
};
// The link view sends its account name and link code without a check; the others check the
// register view's inputs first.
Submission Submit(REGISTRATION_VIEW view, std::string_view registerUsername, std::string_view referer,
                  std::string_view linkUsername, std::string_view linkCode, const NameCheck& check);

struct StatusAction {
  enum class Kind { Registered, Dialog };
  Kind kind = Kind::Dialog;
  std::string titleKey;  // empty: no title
  std::string messageKey;
  DialogDetails::IconType icon = DialogDetails::IconType::NONE;
  DialogDetails::Preset preset = DialogDetails::Preset::OK;
  bool errorSound = false;
};
StatusAction OnRegistrationStatus(Home::Shared::Enums::RegistrationStatus status);

}  // namespace RegistrationRules
