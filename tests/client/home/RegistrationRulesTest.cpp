/*
 * Covers the rules behind the registration form: the name length allowed per language, the check
 * of the typed name and referrer, what a submit sends and which dialog a status raises. The form
 * and submit tests pass in a recording name check in place of the shared rule, which remembers the
 * latest name and flag it was asked with. Each test runs a table of inputs against expected
 * answers. The recorder itself is looked at only after one extra form check made for that purpose.
 */
#include "client/home/login/RegistrationRules.h"

#include <gtest/gtest.h>

#include <cctype>

namespace {

using Home::Shared::Enums::RegistrationStatus;

// A stand-in for the shared user-name rule: 3 to 20 letters and digits, no spaces; records
// the flags it was asked with.
struct RecordingCheck {
  // Overwritten on each call, so it holds the flag of the latest question only; the name below
  // works the same way.
  bool lastOtherAccountNames = false;
  std::string lastName;
  RegistrationRules::NameCheck Get() {
    return [this](std::string_view name, bool, bool, bool other) {
      // Copied into a string, because the view may point into a trimmed temporary that is gone
      // once the rule returns.
      lastName = std::string(name);
      lastOtherAccountNames = other;
      if (name.size() < 3 || name.size() > 20) return false;
      for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) return false;
      return true;
    };
  }
};

TEST(RegistrationRules, UserNameLimitsFollowTheInterfaceLanguage) {
  // The value 77 is cast from a bare number and gets the same limit as English, so an unknown
  // language still leaves room for a name.
  const std::pair<Language, int32_t> cases[] = {
      {Language::ENGLISH, 20}, {Language::SIMPLIFIED_CHINESE, 8}, {Language::JAPANESE, 8}, {Language::KOREAN, 8},
      {Language::RUSSIAN, 10}, {Language::SPANISH, 20},           {Language::TURKISH, 20},  {static_cast<Language>(77), 20},
  };
  for (const auto& [language, limit] : cases)
    EXPECT_EQ(RegistrationRules::UsernameCharacterLimit(language), limit) << static_cast<int>(language);
  EXPECT_EQ(RegistrationRules::kRefererCharacterLimit, 20);
}

TEST(RegistrationRules, TheFormChecksTrimmedInputsAndABlankReferrerIsNone) {
  RecordingCheck check;
  struct Case {
    const char* name;
    const char* referer;
    bool nameOk;
    bool refererOk;
  };
  // A referrer of blanks counts as none given and passes, although the fake itself would refuse an
  // empty name. "No" fails for having two characters, "bad name!" for its blank and its
  // exclamation mark.
  const Case cases[] = {
      {"  Newcomer ", "", true, true},
      {"Newcomer", "   ", true, true},
      {"Newcomer", " Friend1 ", true, true},
      {"No", "", false, true},
      {"Newcomer", "bad name!", true, false},
  };
  for (const Case& c : cases) {
    const auto form = RegistrationRules::CheckForm(c.name, c.referer, check.Get());
    EXPECT_EQ(form.usernameValid, c.nameOk) << c.name;
    EXPECT_EQ(form.refererValid, c.refererOk) << c.referer;
  }
  // Asked once more with a known pair, since the last row of the loop leaves "bad name!" in the
  // recorder. The referrer is checked after the user name, so its trimmed form is what remains
  // there.
  RegistrationRules::CheckForm("Newcomer", " Friend1 ", check.Get());
  EXPECT_EQ(check.lastName, "Friend1");
  EXPECT_TRUE(check.lastOtherAccountNames) << "the referrer is another account's name";
}

TEST(RegistrationRules, SubmitSendsTrimmedInputsOrNamesTheInputError) {
  RecordingCheck check;
  struct Case {
    REGISTRATION_VIEW view;
    const char* name;
    const char* referer;
    const char* linkName;
    const char* linkCode;
    std::string error;
    std::string sentName;
    std::string sentReferer;
    std::string sentCode;
  };
  // An empty user name gives the length key here, where the name-change rules have a separate key
  // for empty input.
  const Case cases[] = {
      {REGISTRATION_VIEW::REGISTER, " Newcomer ", " Friend1 ", "", "", "", "Newcomer", "Friend1", ""},
      {REGISTRATION_VIEW::REGISTER, "x", "", "", "", "GUI_ERROR_REG_USERNAME_LENGTH", "", "", ""},
      {REGISTRATION_VIEW::REGISTER, "Newcomer", "no way!", "", "", "GUI_ERROR_REG_REFER_INVALID", "", "", ""},
      // The welcome view checks like the register view.
      {REGISTRATION_VIEW::WELCOME, "", "", "", "", "GUI_ERROR_REG_USERNAME_LENGTH", "", "", ""},
      // The link view sends its own account name and code unchecked.
      {REGISTRATION_VIEW::LINK, "", "", " Old Account! ", " CODE1 ", "", "Old Account!", "", "CODE1"},
  };
  for (const Case& c : cases) {
    const auto s = RegistrationRules::Submit(c.view, c.name, c.referer, c.linkName, c.linkCode, check.Get());
    EXPECT_EQ(s.errorKey, c.error) << c.name << c.linkName;
    // A row with an error ends here: what the other fields hold beside an error key is left open.
    if (!c.error.empty()) continue;
    EXPECT_EQ(s.userName, c.sentName);
    EXPECT_EQ(s.referer, c.sentReferer);
    EXPECT_EQ(s.linkCode, c.sentCode);
  }
}

TEST(RegistrationRules, StatusDialogs) {
  using Kind = RegistrationRules::StatusAction::Kind;
  using Icon = DialogDetails::IconType;
  using Preset = DialogDetails::Preset;
  struct Case {
    RegistrationStatus status;
    Kind kind;
    std::string title;
    std::string message;
    Icon icon;
    Preset preset;
    bool errorSound;
  };
  // The message key ends in the number of the status, so 99 gives GUI_ERROR_REG_99. The two
  // validating statuses are progress notes, with no title, icon, button or error sound.
  const Case cases[] = {
      {RegistrationStatus::Success, Kind::Registered, "", "", Icon::NONE, Preset::OK, false},
      {RegistrationStatus::ValidatingSteamId, Kind::Dialog, "", "GUI_ERROR_REG_9", Icon::NONE, Preset::NO_BUTTONS, false},
      {RegistrationStatus::ValidatingId, Kind::Dialog, "", "GUI_ERROR_REG_19", Icon::NONE, Preset::NO_BUTTONS, false},
      {RegistrationStatus::UsernameTaken, Kind::Dialog, "GUI_ERROR_REG_FAILED", "GUI_ERROR_REG_5", Icon::ERROR, Preset::OK, true},
      {static_cast<RegistrationStatus>(99), Kind::Dialog, "GUI_ERROR_REG_FAILED", "GUI_ERROR_REG_99", Icon::ERROR, Preset::OK,
       true},
  };
  for (const Case& c : cases) {
    const auto a = RegistrationRules::OnRegistrationStatus(c.status);
    const std::string at = std::to_string(static_cast<int>(c.status));
    EXPECT_EQ(a.kind, c.kind) << at;
    EXPECT_EQ(a.titleKey, c.title) << at;
    EXPECT_EQ(a.messageKey, c.message) << at;
    EXPECT_EQ(a.icon, c.icon) << at;
    EXPECT_EQ(a.preset, c.preset) << at;
    EXPECT_EQ(a.errorSound, c.errorSound) << at;
  }
}

}  // namespace
