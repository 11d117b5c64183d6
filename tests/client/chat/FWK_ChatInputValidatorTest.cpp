// The chat input checker's per-character rules, its clean and cut, and the "/w" intro typed
// into a field.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/chat/ChatInputRules.h"
#include "client/chat/FWK_ChatInputValidator.h"
#include "client/game/GameModelWrites.h"
#include "client/game/GameObservations.h"
#include "client/game/GameSimulation.h"
#include "client/ui/FWK_InputField.h"
#include "platform/core/GameObject.h"
#include "tests/client/chat/ChatTestSupport.h"

namespace {

// The sound of a visible refusal. Characters that are dropped silently must not play it.
constexpr const char* kError = "Audio/UI/Error.wav";

// Starts from a living local player at seat 0, which the whisper test needs. A test has to call
// MakeValidator before it touches field or message, since both are null until then.
struct FWK_ChatInputValidatorTest : chattest::LocalPlayerChatFixture {
  // Puts the input field and the validator on the same object and sets the options before the
  // frame runs, so they are in place from the first frame on. The message object is created active
  // and is hidden by the time the tests look at it.
  FWK_ChatInputValidator& MakeValidator(bool whisper = false) {
    platform::GameObject& object = platform::GameObject::Create("ChatInput");
    field = object.AddComponent<FWK_InputField>();
    message = &platform::GameObject::Create("ValidationMessage");
    FWK_ChatInputValidator* validator = object.AddComponent<FWK_ChatInputValidator>();
    validator->DoWhisperProcessing = whisper;
    validator->ValidationResultsGO = message;
    Frame();
    return *validator;
  }

  FWK_InputField* field = nullptr;
  platform::GameObject* message = nullptr;
};

// A result of 0 means that the character is refused. The beep then tells two refusals apart:
// brackets and surplus spaces beep, while control characters and unwanted line breaks vanish
// silently.
TEST_F(FWK_ChatInputValidatorTest, EveryTypedCharacterPassesTheRulesAlsoInAnEmptyBox) {
  FWK_ChatInputValidator& validator = MakeValidator();
  struct Case {
    const char* text;
    // The index at which the character would be inserted, so the neighbours to check are pos - 1
    // and pos.
    int32_t pos;
    char32_t ch;
    bool newLines;
    char32_t expected;
    bool beeps;
  };
  // The space rows probe both neighbours. In "a bc" at 2 the character before is a space, in "ab
  // cd" at 2 the one at the index itself is, and both are refused. In "abcd" at 2 both neighbours
  // are letters, so the space passes.
  const Case cases[] = {
      {"", 0, U'a', false, U'a', false},        // the first character of an empty box
      {"", 0, U'<', false, 0, true},            // brackets are refused from the first one on
      {"", 0, U'\0', false, 0, false},          // control characters drop silently
      {"", 0, 0x1B, false, 0, false},
      {"ab", 2, 0x19, false, 0, false},
      {"ab", 2, U'>', false, 0, true},
      {"ab", 2, U'\n', false, 0, false},
      {"ab", 2, U'\n', true, U'\n', false},
      {"ab", 2, U'\r', false, 0, false},
      {"", 0, U' ', false, U' ', false},         // a short text takes a space
      {"ab ", 3, U' ', false, 0, true},          // at the end after a space
      {"ab ", 2, U' ', false, 0, true},          // on the last index before a trailing space
      {"a bc", 2, U' ', false, 0, true},         // right after a space
      {"ab cd", 2, U' ', false, 0, true},        // right before a space
      {"abcd", 2, U' ', false, U' ', false},     // between letters
      {" abc", 0, U' ', false, U' ', false},     // at the start always
      {"abcd", 4, U' ', false, U' ', false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("text '") + c.text + "' char " + std::to_string(static_cast<int>(c.ch)));
    // Assigned for each row, because the validator is shared and the one row that allows line
    // breaks would otherwise affect the rows after it.
    validator.AllowNewLines = c.newLines;
    // Played sounds pile up, so an earlier beep would be counted for this row without the clear.
    sounds.Clear();
    EXPECT_EQ(validator.HandleOnValidateInput(c.text, c.pos, c.ch), c.expected);
    EXPECT_EQ(!sounds.Played().empty(), c.beeps);
  }
  // The same input, a space at index 3 of "ab ", was refused in the table above and passes once
  // this is set.
  validator.AllowDoubleSpaces = true;
  EXPECT_EQ(validator.HandleOnValidateInput("ab ", 3, U' '), U' ');
}

// This validator is built directly, without an object or a field, and then filters nothing: even a
// bracket and a null character come back unchanged.
TEST_F(FWK_ChatInputValidatorTest, WithoutAFieldEveryCharacterPasses) {
  FWK_ChatInputValidator validator;
  EXPECT_EQ(validator.HandleOnValidateInput("", 0, U'<'), U'<');
  EXPECT_EQ(validator.HandleOnValidateInput("ab", 2, U'\0'), U'\0');
}

TEST_F(FWK_ChatInputValidatorTest, ARefusedCharacterShowsItsMessageForThreeSeconds) {
  FWK_ChatInputValidator& validator = MakeValidator();
  EXPECT_FALSE(message->activeSelf());
  validator.HandleOnValidateInput("hi", 2, U'<');
  EXPECT_TRUE(message->activeSelf());
  EXPECT_EQ(validator.validationResultText(), "GUI_INPUT_VALIDATION_INVALID_CHARACTER");
  EXPECT_EQ(sounds.Played(), std::vector<std::string>{kError});
  // The two waits bracket the limit: at 2.9 seconds the message still shows, and at 3.1 it is
  // hidden and its text emptied.
  RunFor(2.9);
  EXPECT_TRUE(message->activeSelf());
  RunFor(0.2);
  EXPECT_FALSE(message->activeSelf());
  EXPECT_TRUE(validator.validationResultText().empty());
}

// The space is a separator, so it appears only when both parts have text.
TEST_F(FWK_ChatInputValidatorTest, ValidationStringsJoinWithOneSpace) {
  EXPECT_EQ(FWK_ChatInputValidator::BuildValidationResultString("a", ""), "a");
  EXPECT_EQ(FWK_ChatInputValidator::BuildValidationResultString("a", "b"), "a b");
  EXPECT_EQ(FWK_ChatInputValidator::BuildValidationResultString("", "b"), "b");
}

// The space that completes "/w 4" is swallowed and sets whisperingTo to 3, because the typed
// number counts from 1 and seats from 0. Without a number, as in "/w ab", the space is ordinary
// text and no whisper opens.
TEST_F(FWK_ChatInputValidatorTest, ASpaceAfterASeatNumberOpensTheWhisperWhileAlive) {
  FWK_ChatInputValidator& validator = MakeValidator(true);
  SetGamePhase(GamePhase::PLAY, PlayPhase::DISCUSSION);
  EXPECT_EQ(validator.HandleOnValidateInput("/w 4", 4, U' '), 0u);
  EXPECT_EQ(sim()->whisperingTo.Get(), 3);
  // Back to -1, the value for no whisper, so that the next checks can tell whether a target was
  // set again.
  GameModelWrites::Of(sim()->whisperingTo).ForceSet(-1);
  EXPECT_EQ(validator.HandleOnValidateInput("/w ab", 5, U' '), U' ');
  EXPECT_EQ(sim()->whisperingTo.Get(), -1);

  // For a dead player the same "/w 4" is plain text: the space passes and the target stays at -1.
  store().myDiscussionPlayer.Data->alive = false;
  EXPECT_EQ(validator.HandleOnValidateInput("/w 4", 4, U' '), U' ');
  EXPECT_EQ(sim()->whisperingTo.Get(), -1);
}

// The limit is 140 characters. Plain text of 141 loses its last one; with a mention in the field
// the visible length counts instead of the raw one.
TEST_F(FWK_ChatInputValidatorTest, TheCutCountsTheVisibleTextWhenMentionsAreIn) {
  FWK_ChatInputValidator& validator = MakeValidator();
  const std::string long141(141, 'a');
  validator.HandleOnValueChanged(long141);
  EXPECT_EQ(field->text(), std::string(140, 'a'));

  // Tags do not count while the field holds a mention.
  const std::string mention = "<style=Mention><link=\"1\">Bo</link></style>";
  // Visible are "Bo", a space and 130 letters, 133 in all, though the raw string has 173
  // characters. It must therefore stay uncut.
  const std::string withMention = mention + " " + std::string(130, 'b');
  // A default item is enough, since the count changes when the list holds a mention, whatever that
  // item contains.
  field->mentions.push_back(MentionItem{});
  validator.HandleOnValueChanged(withMention);
  EXPECT_EQ(field->text(), withMention);
  // Twenty more letters bring the visible length to 153, so now the text has to be cut.
  validator.HandleOnValueChanged(withMention + std::string(20, 'c'));
  // Asserts the upper bound and not the exact text that remains after the cut.
  EXPECT_EQ(ChatInputRules::VisibleLength(field->text()) <= 140, true);
}

}  // namespace
