// The plain field as dialogs and name entry use it: content types, character validation, the
// validator chain, the character limit, select-all, focus and the property setters.

#include <gtest/gtest.h>

#include "client/ui/SetPropertyUtility.h"
#include "tests/client/ui_input/InputFieldFixture.h"

namespace uitest {
namespace {

using ContentType = InputFieldModel::ContentType;
using CharacterValidation = InputFieldModel::CharacterValidation;
using LineType = InputFieldModel::LineType;

TEST_F(InputFieldTest, ContentTypesValidateTypedCharacters) {
  struct Case {
    ContentType type;
    std::string typed, expected;
  };
  // A minus counts only at the front and a decimal number keeps only its first point, so
  // "-1.2.3,4" becomes "-1.234". Names get their capitals corrected, lose a doubled space, and may
  // not begin with a space or an apostrophe. An e-mail address keeps the first "@" and one of two
  // adjacent dots.
  const Case cases[] = {
      {ContentType::Standard, "Any text, 12!", "Any text, 12!"},
      {ContentType::IntegerNumber, "-12a-3.4", "-1234"},
      {ContentType::DecimalNumber, "-1.2.3,4", "-1.234"},
      {ContentType::Alphanumeric, "ab_1 C!", "ab1C"},
      {ContentType::Name, "john o'neil", "John O'neil"},
      {ContentType::Name, "JOHN  DOE", "John Doe"},
      {ContentType::Name, " 'x''y", "X'y"},
      {ContentType::EmailAddress, "a.b@c@d..e", "a.b@cd.e"},
      {ContentType::Pin, "12a3", "123"},
      {ContentType::Password, "s3cret!", "s3cret!"},
  };
  for (const Case& c : cases) {
    // Each row needs its own field, since validation looks at the text already there.
    InputFieldModel f;
    f.SetEnvironment(&env);
    f.SetContentType(c.type);
    f.Focus();
    f.TypeText(c.typed);
    EXPECT_EQ(f.text(), c.expected) << static_cast<int>(c.type) << " " << c.typed;
  }
}

TEST_F(InputFieldTest, ContentTypesSetTheirLineAndInputTypes) {
  // Starting from a multi-line type makes it visible that Pin forces the field back to a single
  // line.
  field.SetLineType(LineType::MultiLineNewline);
  field.SetContentType(ContentType::Pin);
  EXPECT_EQ(field.lineType(), LineType::SingleLine);
  EXPECT_EQ(field.inputType(), InputFieldModel::InputType::Password);
  EXPECT_EQ(field.characterValidation(), CharacterValidation::Digit);
  EXPECT_TRUE(field.IsPasswordField());

  // A multi-line field cannot keep a single-line content type; a changed validation is custom.
  field.SetLineType(LineType::MultiLineSubmit);
  EXPECT_EQ(field.contentType(), ContentType::Custom);
  field.SetContentType(ContentType::Standard);
  field.SetLineType(LineType::MultiLineSubmit);
  EXPECT_EQ(field.contentType(), ContentType::Standard);
  field.SetCharacterValidation(CharacterValidation::Digit);
  EXPECT_EQ(field.contentType(), ContentType::Custom);
}

TEST_F(InputFieldTest, RegexAndCustomValidation) {
  field.SetCharacterValidation(CharacterValidation::Regex);
  // The pattern is applied to each typed character by itself: a, b and c pass, d and z are
  // refused.
  field.regexValue = "[a-c]";
  field.TypeText("abdcz");
  EXPECT_EQ(field.text(), "abc");

  // Cleared because the next validator goes by the text's length: x arrives at length 0, y at 1,
  // and z at 2 is refused.
  field.SetText("");
  field.SetCharacterValidation(CharacterValidation::CustomValidator);
  field.inputValidator = [](const std::string& text, int32_t, char32_t c) -> char32_t {
    return text.size() < 2 ? c : 0;
  };
  field.TypeText("xyz");
  EXPECT_EQ(field.text(), "xy");
}

// Letters get through although the content type is IntegerNumber, because a validator in the chain
// takes the place of the built-in check.
TEST_F(InputFieldTest, TheValidatorChainRunsInOrderAndOverridesTheValidation) {
  field.SetContentType(ContentType::IntegerNumber);
  std::vector<int32_t> indices;
  field.onValidateInput.push_back([&indices](const std::string&, int32_t index, char32_t c) -> char32_t {
    indices.push_back(index);
    return c >= U'a' && c <= U'z' ? c - 32 : c;
  });
  // Runs second and so sees the capital made by the first validator. That is why it compares with
  // 'X', and why the typed "x" is dropped.
  field.onValidateInput.push_back([](const std::string&, int32_t, char32_t c) -> char32_t { return c == U'X' ? 0 : c; });
  field.TypeText("axb1");
  EXPECT_EQ(field.text(), "AB1");
  // The refused x at 1 does not advance the caret, so b is offered at 1 again and the digit at 2.
  EXPECT_EQ(indices, (std::vector<int32_t>{0, 1, 1, 2}));
}

TEST_F(InputFieldTest, TheCharacterLimitHoldsForTypingAndPaste) {
  field.characterLimit = 3;
  field.TypeText("abcd");
  EXPECT_EQ(field.text(), "abc");
  // A supplementary character needs two units.
  SetState(field, "ab|");
  // Two units are used and one is free, so the pair is refused whole and not split.
  field.TypeText("\xF0\x9F\x98\x80");
  EXPECT_EQ(field.text(), "ab");
  // A replaced selection makes room first.
  SetState(field, "^abc|");
  field.TypeText("x");
  EXPECT_EQ(State(field), "x|");
  clipboard.contents = "12345";
  // The "x" leaves room for two units, so the paste is cut to "12" and not refused.
  Press(field, "{Ctrl+V}");
  EXPECT_EQ(field.text(), "x12");
}

TEST_F(InputFieldTest, SelectAllThenTypeReplacesEverything) {
  SetState(field, "old te|xt");
  Press(field, "{Ctrl+A}");
  EXPECT_EQ(State(field), "^old text|");
  Press(field, "new");
  EXPECT_EQ(State(field), "new|");
  // Ctrl with Shift is not select-all: it types nothing (the key carries no character).
  Press(field, "{Ctrl+Shift+A}");
  EXPECT_EQ(State(field), "new|");
}

TEST_F(InputFieldTest, FocusSelectsAllAndEditingEnds) {
  field.Unfocus(false);
  std::vector<std::string> endEdits;
  // Subscribed after the Unfocus above, so the end of that earlier editing is not in the list.
  subscriptions += field.onEndEdit.Subscribe([&endEdits](const std::string& v) { endEdits.push_back(v); });
  SetState(field, "te|xt");
  field.Focus();
  EXPECT_EQ(State(field), "^text|");
  EXPECT_EQ(field.selectedText, "text");
  // End drops the selection made by focusing; without it the "!" would replace "text".
  Press(field, "{End}!");
  Press(field, "{Return}");
  EXPECT_FALSE(field.isFocused());
  EXPECT_EQ(endEdits, std::vector<std::string>{"text!"});
  EXPECT_EQ(field.selectedText, "");

  // With select-all off, focusing puts a bare caret at the end.
  field.onFocusSelectAll = false;
  field.Focus();
  EXPECT_EQ(State(field), "text!|");
}

TEST(SetPropertyUtility, ReportsAChangeOnlyWhenTheValueDiffers) {
  platform::Color color{1, 0, 0, 1};
  EXPECT_FALSE(SetPropertyUtility::SetColor(color, {1, 0, 0, 1}));
  // A difference in alpha alone counts as a change.
  EXPECT_TRUE(SetPropertyUtility::SetColor(color, {1, 0, 0, 0.5f}));
  EXPECT_EQ(color, (platform::Color{1, 0, 0, 0.5f}));

  int value = 3;
  EXPECT_FALSE(SetPropertyUtility::SetStruct(value, 3));
  EXPECT_TRUE(SetPropertyUtility::SetStruct(value, 4));
  EXPECT_EQ(value, 4);

  int a = 0, b = 0;
  int* target = nullptr;
  // Null over null is no change. The type is spelled out because it cannot be deduced from
  // nullptr.
  EXPECT_FALSE(SetPropertyUtility::SetClass<int>(target, nullptr));
  EXPECT_TRUE(SetPropertyUtility::SetClass(target, &a));
  EXPECT_FALSE(SetPropertyUtility::SetClass(target, &a));
  // The pointers are compared, not what they point to: a and b both hold 0, yet this is a change.
  EXPECT_TRUE(SetPropertyUtility::SetClass(target, &b));
  EXPECT_EQ(target, &b);
}

}  // namespace
}  // namespace uitest
