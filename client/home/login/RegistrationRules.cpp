/*
 * Decides what the registration panel may send and which dialog answers it, as free functions that
 * hold no state. CheckForm and Submit share the same two helper tests, so the marks beside the
 * inputs and the submit errors agree. The name rule comes in as a callable, and an empty one
 * refuses a name instead of being called.
 */
#include "client/home/login/RegistrationRules.h"

#include "client/home/HomeTextKeys.h"
#include "foundation/text/StringUtils.h"
#include "foundation/text/TextCompare.h"

using Home::Shared::Enums::RegistrationStatus;

namespace RegistrationRules {

NameCheck SharedNameRule() {
  return [](std::string_view name, bool numbers, bool spaces, bool other) {
    return Home::Utils::StringUtils::IsUsernameValidFormat(name, numbers, spaces, other);
  };
}

int32_t UsernameCharacterLimit(Language language) {
  switch (language) {
    case Language::SIMPLIFIED_CHINESE:
    case Language::JAPANESE:
    case Language::KOREAN:
      return 8;
    case Language::RUSSIAN:
      return 10;
    default:
      return 20;
  }
}

namespace {
bool UsernameOk(std::string_view name, const NameCheck& check) { return check && check(TextCompare::TrimWhiteSpace(name), true, false, false); }
// A blank referrer passes before the rule is consulted, so it is valid even with an empty
// callable. Unlike the user name, a referrer may be another account's name, hence the last true.
bool RefererOk(std::string_view referer, const NameCheck& check) {
  const std::string_view trimmed = TextCompare::TrimWhiteSpace(referer);
  return trimmed.empty() || (check && check(trimmed, true, false, true));
}
}  // namespace

FormCheck CheckForm(std::string_view registerUsername, std::string_view referer, const NameCheck& check) {
  return {UsernameOk(registerUsername, check), RefererOk(referer, check)};
}

Submission Submit(REGISTRATION_VIEW view, std::string_view registerUsername, std::string_view referer,
                  std::string_view linkUsername, std::string_view linkCode, const NameCheck& check) {
  Submission s;
  // The welcome view takes this branch too, not just the register view. A failed test returns with
  // the other fields still empty, and the user name's error wins when both inputs are bad.
  if (view != REGISTRATION_VIEW::LINK) {
    if (!UsernameOk(registerUsername, check)) {
      s.errorKey = "GUI_ERROR_REG_USERNAME_LENGTH";
      return s;
    }
    if (!RefererOk(referer, check)) {
      s.errorKey = "GUI_ERROR_REG_REFER_INVALID";
      return s;
    }
  }
  s.userName = std::string(TextCompare::TrimWhiteSpace(view == REGISTRATION_VIEW::LINK ? linkUsername : registerUsername));
  s.referer = std::string(TextCompare::TrimWhiteSpace(referer));
  s.linkCode = std::string(TextCompare::TrimWhiteSpace(linkCode));
  return s;
}

StatusAction OnRegistrationStatus(RegistrationStatus status) {
  StatusAction a;
  // Every status gets a numbered key first; success clears it again because no dialog follows.
  a.messageKey = HomeTextKeys::Numbered(HomeTextKeys::kRegistrationError, static_cast<int32_t>(status));
  if (status == RegistrationStatus::Success) {
    a.kind = StatusAction::Kind::Registered;
    a.messageKey.clear();
  } else if (status == RegistrationStatus::ValidatingSteamId || status == RegistrationStatus::ValidatingId) {
    a.preset = DialogDetails::Preset::NO_BUTTONS;
  } else {
    a.titleKey = "GUI_ERROR_REG_FAILED";
    a.icon = DialogDetails::IconType::ERROR;
    a.errorSound = true;
  }
  return a;
}

}  // namespace RegistrationRules
