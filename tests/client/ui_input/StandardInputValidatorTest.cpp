// The name rules: the per-character check with its messages, the repair pass on text that
// arrives whole, the capitals-count-twice limit, the language's own name rule, and the set
// matcher behind the allowed letters.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/ui/CharacterClass.h"
#include "client/ui/InputFieldModel.h"
#include "client/ui/StandardInputValidator.h"
#include "tests/support/CapturingLogger.h"

namespace {

// Test double for what the validator asks of its surroundings. Its answers are fixed or come from
// plain fields, and it records sounds and name-rule questions, so a test can check what the
// validator did as well as what it returned.
class RecordingValidatorEnvironment final : public IInputValidatorEnvironment {
 public:
  // Returning the key unchanged lets the tables below compare messages by key, free of any
  // translation.
  std::string Localize(std::string_view key) override { return std::string(key); }
  void PlaySound(std::string_view sound) override { sounds.emplace_back(sound); }
  int32_t UILanguageId() override { return language; }
  // The character arrives as UTF-8, so é is the two bytes C3 A9. The size test on digits matters
  // because string comparison alone would also place a longer text such as "1x" between "0" and
  // "9".
  bool IsCharacterInNameValid(std::string_view c, bool digits, bool, bool other) override {
    // Recorded before any answer is given, so an empty list proves that the rule was never
    // consulted.
    asked.emplace_back(c);
    if (c >= "0" && c <= "9" && c.size() == 1) return digits;
    return other || c == "\xC3\xA9";  // é: the only extra letter of the test language
  }
  // The result is the inside of a bracket set, without the brackets, the form CharacterClass
  // takes. Capitals-only wins over the default set.
  std::string ValidInputCharacters(bool defaultSet, bool upperCaseOnly) override {
    return upperCaseOnly ? "A-Z" : defaultSet ? "a-zA-Z" : "a-zA-Z\xC3\xA9";
  }
  ILogger& logger() override { return log; }
  int32_t language = 0;
  std::vector<std::string> sounds;
  std::vector<std::string> asked;
  testsupport::CapturingLogger log;
};

// One row's settings. A default-made Rules forbids everything optional and has limit 0, under
// which the rows below keep their whole text.
struct Rules {
  bool spaces = false, leading = false, doubles = false, digits = false, upper = false, consecutive = false,
       twice = false;
  int32_t limit = 0;
};

class ValidatorTest : public ::testing::Test {
 protected:
  // Assigning the new validator destroys the old one, which takes its hook off the field, so two
  // validators never share it. The environment, flags and limit are all in place before Attach and
  // Start run.
  void Make(const Rules& r) {
    validator = std::make_unique<StandardInputValidator>();
    validator->SetEnvironment(&env);
    validator->AllowSpaces = r.spaces;
    validator->AllowLeadingSpaces = r.leading;
    validator->AllowDoubleSpaces = r.doubles;
    validator->AllowDigits = r.digits;
    validator->UpperCaseOnly = r.upper;
    validator->AllowConsecutiveUpperCase = r.consecutive;
    validator->CountUcaseAsTwoChars = r.twice;
    field.characterLimit = r.limit;
    validator->Attach(field);
    validator->Start();
  }
  RecordingValidatorEnvironment env;
  InputFieldModel field;
  // Declared last so that it is destroyed first, while the field and the environment it was given
  // still exist.
  std::unique_ptr<StandardInputValidator> validator;
};

TEST_F(ValidatorTest, TypedCharacters) {
  struct Row {
    const char* name;
    Rules rules;
    std::string text;
    int32_t pos;
    char32_t ch;
    // 0 means the character is refused. Any other value is what goes into the text, which may
    // differ in case from what was typed.
    char32_t expected;
    std::string message;  // "" : none shown
  };
  Rules spaces;
  spaces.spaces = true;
  Rules digits;
  digits.digits = true;
  Rules upper;
  upper.upper = true;
  Rules twice;
  // Under a limit of 10, eight small letters and a capital weigh 8 + 2 = 10 and fit, while nine
  // and a capital weigh 11.
  twice.twice = true, twice.limit = 10;
  // A message does not always mean refusal: 'C' after "aB" comes back as 'c' along with the
  // warning. For the weighted limit, "Abcdefgh" weighs 2 + 7 = 9, so 'i' brings it to 10 and
  // passes, whereas "Abcdefghi" already weighs 10 and 'j' is refused. Eleven small letters plus
  // one more pass, since without a capital this limit is not applied.
  const std::vector<Row> rows = {
      {"a letter", {}, "ab", 2, U'c', U'c', ""},
      {"a space where none are allowed", {}, "ab", 2, U' ', 0, "GUI_INPUT_VALIDATION_SPACE"},
      {"a space in the middle", spaces, "ab", 1, U' ', U' ', ""},
      {"a leading space", spaces, "ab", 0, U' ', 0, "GUI_INPUT_VALIDATION_LEADING_SPACE"},
      {"a space after a space", spaces, "a b", 2, U' ', 0, "GUI_INPUT_VALIDATION_DBL_SPACE"},
      {"a space before a space", spaces, "a bc", 1, U' ', 0, "GUI_INPUT_VALIDATION_DBL_SPACE"},
      {"a space at the end after a space", spaces, "ab ", 3, U' ', 0, "GUI_INPUT_VALIDATION_DBL_SPACE"},
      {"a digit refused", {}, "ab", 2, U'4', 0, "GUI_INPUT_VALIDATION_INVALID_CHARACTER"},
      {"a digit allowed", digits, "ab", 2, U'4', U'4', ""},
      {"punctuation", {}, "ab", 2, U'#', 0, "GUI_INPUT_VALIDATION_INVALID_CHARACTER"},
      {"a capital after a capital is lowered", {}, "aB", 2, U'C', U'c', "GUI_INPUT_VALIDATION_CONSEC_UCASE"},
      {"a capital before a capital is lowered", {}, "aBc", 1, U'D', U'd', "GUI_INPUT_VALIDATION_CONSEC_UCASE"},
      {"a capital after a small letter", {}, "ab", 2, U'C', U'C', ""},
      {"capitals only raises small letters", upper, "AB", 2, U'c', U'C', ""},
      {"capitals twice: 8 small and a capital fit 10", twice, "abcdefgh", 8, U'X', U'X', ""},
      {"capitals twice: 9 small and a capital exceed 10", twice, "abcdefghi", 9, U'X', 0,
       "GUI_INPUT_VALIDATION_UCASE_LIMIT"},
      {"capitals twice: a capital and 7 small take an eighth", twice, "Abcdefgh", 8, U'i', U'i', ""},
      {"capitals twice: a capital and 8 small refuse a ninth", twice, "Abcdefghi", 9, U'j', 0,
       "GUI_INPUT_VALIDATION_UCASE_LIMIT"},
      {"capitals twice: small letters alone are not limited", twice, "abcdefghijk", 11, U'l', U'l', ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The environment outlives the rows, so sounds from the row before would otherwise be counted
    // again.
    env.sounds.clear();
    Make(row.rules);
    // The text is passed as an argument and never put into the field, which supplies just the
    // character limit here.
    EXPECT_EQ(validator->HandleOnValidateInput(row.text, row.pos, row.ch), row.expected);
    EXPECT_EQ(validator->messageShowing(), !row.message.empty());
    if (!row.message.empty()) {
      EXPECT_EQ(validator->shownMessage(), row.message);
      // Comparing the whole list also proves that a message plays its sound once, not several
      // times.
      EXPECT_EQ(env.sounds, std::vector<std::string>{"Audio/UI/Error.wav"});
    }
  }
}

// The message is state kept between calls: the refused space sets it, and the accepted 'c' clears
// it.
TEST_F(ValidatorTest, TheNextCharacterHidesTheMessage) {
  Make({});
  validator->HandleOnValidateInput("ab", 2, U' ');
  EXPECT_TRUE(validator->messageShowing());
  validator->HandleOnValidateInput("ab", 2, U'c');
  EXPECT_FALSE(validator->messageShowing());
}

TEST_F(ValidatorTest, LanguageRules) {
  Make({});
  // In English the allowed set decides alone.
  EXPECT_EQ(validator->HandleOnValidateInput("ab", 2, U'\u00E9'), 0);
  // é was refused by the allowed set without a question to the environment.
  EXPECT_TRUE(env.asked.empty());
  // In another language its name rule decides.
  env.language = 3;
  // The double accepts é and no other extra letter, so è in the next check fails although both lie
  // outside a-zA-Z.
  EXPECT_EQ(validator->HandleOnValidateInput("ab", 2, U'\u00E9'), U'\u00E9');
  EXPECT_EQ(validator->HandleOnValidateInput("ab", 2, U'\u00E8'), 0);
  EXPECT_EQ(validator->shownMessage(), "GUI_INPUT_VALIDATION_INVALID_CHARACTER");
  // Another player's account name asks the rule in English too.
  env.language = 0;
  validator->OtherAccountName = true;
  // The allowed sets do not hold this character, so it can pass only through the double's last
  // flag, which shows that OtherAccountName reaches the rule.
  EXPECT_EQ(validator->HandleOnValidateInput("ab", 2, U'\u4E2D'), U'\u4E2D');
}

TEST_F(ValidatorTest, RepairPassOnPastedText) {
  struct Row {
    const char* name;
    Rules rules;
    std::string pasted;
    std::string expected;
    std::string message;
  };
  Rules spaces;
  spaces.spaces = true;
  // Built on the spaces rule, because a leading space can stay only where spaces are allowed at
  // all.
  Rules leading = spaces;
  leading.leading = true;
  Rules consecutive;
  consecutive.consecutive = true;
  Rules twice;
  twice.twice = true, twice.limit = 5;
  // Repairs run one after another on the result so far. "A BC" first loses its space, giving
  // "ABC"; then B is lowered, and C is kept because it now follows a small letter: "AbC". Both
  // messages are joined in that order. With limit 5, "Abcdefg" keeps A (2) and b, c, d (3), which
  // makes "Abcd".
  const std::vector<Row> rows = {
      {"spaces removed", {}, "a b c", "abc", "GUI_INPUT_VALIDATION_SPACE"},
      {"three spaces keep one", spaces, "a   b", "a b", "GUI_INPUT_VALIDATION_DBL_SPACE"},
      {"a leading space removed", spaces, " ab", "ab", "GUI_INPUT_VALIDATION_LEADING_SPACE"},
      {"a leading space allowed", leading, " ab", " ab", ""},
      {"capitals alternate", {}, "ABCD", "AbCd", "GUI_INPUT_VALIDATION_CONSEC_UCASE"},
      {"capitals kept when allowed", consecutive, "ABCD", "ABCD", ""},
      {"messages join", {}, "A BC", "AbC", "GUI_INPUT_VALIDATION_SPACE GUI_INPUT_VALIDATION_CONSEC_UCASE"},
      {"bad characters go with a repair", {}, "AB#c", "Abc", "GUI_INPUT_VALIDATION_CONSEC_UCASE"},
      {"capital limit cuts", twice, "Abcdefg", "Abcd", "GUI_INPUT_VALIDATION_UCASE_LIMIT"},
      {"clean text untouched", {}, "Anna", "Anna", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    env.sounds.clear();
    Make(row.rules);
    field.SetText(row.pasted);
    EXPECT_EQ(field.text(), row.expected);
    EXPECT_EQ(validator->messageShowing(), !row.message.empty());
    if (!row.message.empty()) {
      EXPECT_EQ(validator->shownMessage(), row.message);
    }
    EXPECT_EQ(env.sounds.empty(), row.message.empty());
    // The validator goes first, so emptying the field does not pass through it. The empty field
    // then makes the next row's text a real change.
    validator.reset();
    field.SetTextWithoutNotify("");
  }
}

// Of "ab c#D" the hook drops the space and the '#'; D stays a capital because it follows c. Once
// the validator is destroyed, the same signs get in.
TEST_F(ValidatorTest, TypingGoesThroughTheFieldsHookAndLeavesWithTheValidator) {
  Make({});
  field.Focus();
  field.TypeText("ab c#D");
  EXPECT_EQ(field.text(), "abcD");
  validator.reset();
  EXPECT_TRUE(field.onValidateInput.empty());
  field.TypeText(" #");
  EXPECT_EQ(field.text(), "abcD #");
}

TEST_F(ValidatorTest, ABrokenSetLogsAndRefuses) {
  Make({});
  // Set after Make, which shows that the set is read at check time and not fixed at Start.
  validator->charactersAllowed = "z-a";
  EXPECT_EQ(validator->HandleOnValidateInput("ab", 2, U'c'), 0);
  EXPECT_TRUE(env.log.HasPrefix(testsupport::Level::Warning, "StandardInputValidator: Exception during regex matching: "))
      << env.log.Dump();
  EXPECT_EQ(env.sounds, std::vector<std::string>{"Audio/UI/Error.wav"});
  // A faulty set is a configuration error: the character is refused with a sound and a log line,
  // but the player sees no message.
  EXPECT_FALSE(validator->messageShowing());
}

TEST(CharacterClassTest, Sets) {
  struct Row {
    const char* body;
    std::u32string in, out;
  };
  // A hyphen is literal at either end of the body or after a backslash, and a range includes both
  // its ends, as ÿ shows for à-ÿ.
  const std::vector<Row> rows = {
      {"a-zA-Z", U"amzAMZ", U"09 -[]\u00E9"},
      {"a-z0-9 .", U"q5 .", U",-A"},
      {"-a", U"-a", U"b"},
      {"a-", U"a-", U"b"},
      {"\\-\\]\\\\", U"-]\\", U"a"},
      {"\\d", U"07", U"d"},
      {"a-z\u00E0-\u00FF", U"\u00E9\u00FF", U"\u0100"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.body);
    const CharacterClass set(row.body);
    // ASSERT ends the test here, since a set that failed to parse would make each check below fail
    // too.
    ASSERT_TRUE(set.valid()) << set.error();
    for (char32_t c : row.in) EXPECT_EQ(set.Matches(c), CharacterClass::Result::Match) << static_cast<uint32_t>(c);
    for (char32_t c : row.out) EXPECT_EQ(set.Matches(c), CharacterClass::Result::NoMatch) << static_cast<uint32_t>(c);
  }
  // A reversed range, a backslash with nothing after it, and a range that ends in a class instead
  // of a character.
  for (const char* broken : {"z-a", "ab\\", "a-\\d"}) {
    SCOPED_TRACE(broken);
    const CharacterClass set(broken);
    EXPECT_FALSE(set.valid());
    // Error is kept apart from NoMatch so that a caller can log the bad set; 'a' gets it even from
    // the body that begins with "ab".
    EXPECT_EQ(set.Matches(U'a'), CharacterClass::Result::Error);
  }
}

}  // namespace
