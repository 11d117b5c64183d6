/*
 * Runs proposed account names through trimming, checking and the choice of an error key, then
 * turns result codes into what the popup shows. The first test hands the rules a fake name check
 * that accepts ASCII letters only and remembers whether it was asked with a flag set. The second
 * is a table of codes, one of them cast from a bare number, with the expected message, icon,
 * sound, closing and log text.
 */
#include "client/home/popups/NameChangeRules.h"

#include <gtest/gtest.h>

#include <cctype>

namespace {

using Home::Shared::Enums::NameChangeResultCode;

// 3 to 20 ASCII letters, recording the flags asked for.
struct Check {
  // Sticky across calls: once a call sets a flag this stays true, so one look after the loop
  // covers every row of the table.
  bool anyFlag = false;
  RegistrationRules::NameCheck Get() {
    // The lambda captures this, so the Check object has to outlive the function it hands out.
    return [this](std::string_view name, bool numbers, bool spaces, bool other) {
      anyFlag = anyFlag || numbers || spaces || other;
      if (name.size() < 3 || name.size() > 20) return false;
      for (char c : name)
        if (!std::isalpha(static_cast<unsigned char>(c))) return false;
      return true;
    };
  }
};

TEST(NameChangeRules, ProposedNamesAreTrimmedThenCheckedAndErrorsNameTheProblem) {
  Check check;
  struct Case {
    const char* input;
    std::string trimmed;
    bool valid;
    std::string error;
  };
  const Case cases[] = {
      {"  Wanderer  ", "Wanderer", true, ""},
      {"     ", "", false, "GUI_ERROR_REG_USERNAME_EMPTY"},
      {"", "", false, "GUI_ERROR_REG_USERNAME_EMPTY"},
      {" ab ", "ab", false, "GUI_ERROR_REG_USERNAME_LENGTH"},
      {"Wander3r", "Wander3r", false, "GUI_ERROR_REG_USERNAME_LENGTH"},
  };
  // The fake refuses "Wander3r" for its digit, not for its eight characters, and the expected key
  // is still the length one: the rules see only a refusal, not its reason.
  for (const Case& c : cases) {
    const auto name = NameChangeRules::Check(c.input, check.Get());
    EXPECT_EQ(name.trimmed, c.trimmed) << c.input;
    EXPECT_EQ(name.valid, c.valid) << c.input;
    EXPECT_EQ(NameChangeRules::RequestError(name), c.error) << c.input;
  }
  EXPECT_FALSE(check.anyFlag) << "numbers, spaces and other accounts' names are all refused";
}

TEST(NameChangeRules, ResultsSayWhatToShowAndOnlySuccessCloses) {
  using Icon = DialogDetails::IconType;
  struct Case {
    NameChangeResultCode code;
    std::string key;
    Icon icon;
    std::string sound;
    bool closes;
    std::string errorLog;
  };
  // DoesNotOwnNameChange and the bare 40 share one message key; only the log text, which carries
  // the number of the code, tells them apart.
  const Case cases[] = {
      {NameChangeResultCode::Success, "GUI_ACCOUNT_NAME_SUCCESSFULLY_CHANGED", Icon::TICK, "Audio/UI/Fanfare.wav", true, ""},
      {NameChangeResultCode::NameUnavailable, "GUI_ACCOUNT_NAME_CHANGE_FAILED", Icon::ERROR, "Audio/UI/Error.wav", false, ""},
      {NameChangeResultCode::UserNameContainsProfanity, "GUI_ACCOUNT_NAME_NO_PROFANITY", Icon::ERROR, "Audio/UI/Error.wav",
       false, ""},
      {NameChangeResultCode::InvalidUsername, "GUI_ACCOUNT_NAME_INVALID_USERNAME", Icon::ERROR, "Audio/UI/Error.wav", false, ""},
      {NameChangeResultCode::DoesNotOwnNameChange, "GUI_ACCOUNT_NAME_UNRECOGNIZED_RESPONSE", Icon::ERROR,
       "Audio/UI/Error.wav", false, "Unhandled NameChangeResult: 3"},
      {static_cast<NameChangeResultCode>(40), "GUI_ACCOUNT_NAME_UNRECOGNIZED_RESPONSE", Icon::ERROR, "Audio/UI/Error.wav",
       false, "Unhandled NameChangeResult: 40"},
  };
  for (const Case& c : cases) {
    const auto a = NameChangeRules::OnResult(c.code);
    EXPECT_EQ(a.messageKey, c.key);
    EXPECT_EQ(a.icon, c.icon) << c.key;
    EXPECT_EQ(a.sound, c.sound) << c.key;
    EXPECT_EQ(a.closePopup, c.closes) << c.key;
    EXPECT_EQ(a.errorLog, c.errorLog) << c.key;
  }
}

}  // namespace
