// The chat input checker's per-character rules, its clean and cut, the "/w" intro and the
// paste splitter that sends a long text to the chat in pieces.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/chat/ChatInputChecks.h"
#include "client/game/GameInterfaceService.h"
#include "client/game/GameObservations.h"
#include "client/game/GameServices.h"
#include "client/game/GameSimulation.h"
#include "client/ui/FWK_InputField.h"
#include "platform/core/GameObject.h"
#include "protocol/game/ActionMessages.h"
#include "protocol/game/EventMessages.h"
#include "rules/chatlog/ChatLogEntries.h"
#include "tests/client/chat/ChatTestSupport.h"

namespace {

// Puts a chat input checker on an input field, feeds it single characters and whole texts, and
// compares the returned character, the sounds played, the refusal message and the text left in the
// field. The paste cases skip the checker: they call PasteTextController and read the result from
// the recorded messages and from the simulation's chat values. Both share the fixture's
// simulation, store and recorders, so loops that read the recorders clear them before each case.
// MakeValidator must run before a test touches the field or the message object, which are null
// until then.
constexpr const char* kError = "Audio/UI/Error.wav";

// Seats the local player at position 0 and marks them alive, because the whisper shortcut depends
// on that flag; a test that needs a dead player clears it itself.
struct ChatInputChecksTest : chattest::ChatFixture {
  ChatInputChecksTest() {
    sim()->myPosition = 0;
    Seat(0, "Me", "me");
    store().myDiscussionPlayer.Data->alive = true;
  }

  // The checker shares its object with the input field, and its settings are written before the
  // first Frame() runs. After that frame the message object is expected to be hidden, which the
  // three-second test checks first.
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

  // Sets the phase and also lists the discussion among the usable stages. The list alone does not
  // open the chat: the refusal test keeps it, moves the game to the results or the lobby, and
  // expects the paste to be blocked.
  void OpenDayChat() {
    SetGamePhase(GamePhase::PLAY, PlayPhase::DISCUSSION);
    GameServices::Instance().Interface().activeChatStages.usablePlayStages.Add(PlayPhase::DISCUSSION);
  }

  // Picks the chat messages out of the recorded traffic in sending order, so messages of other
  // types cannot disturb a comparison. The result holds copies and is empty when no chat was sent.
  std::vector<ByteArray> SentChats() const {
    std::vector<ByteArray> out;
    for (const auto& s : gameMessages.sent)
      if (s.type == MessageType::CHAT) out.push_back(s.bytes);
    return out;
  }

  // Gives an empty key when the newest message has no entry or one of another kind, since
  // dynamic_cast turns both into null. The message pointer itself is dereferenced unchecked, so a
  // message must have been set before.
  std::string LastNoticeKey() const {
    const auto& message = *sim()->incomingChatMessage.Get();
    const auto* entry = dynamic_cast<const ChatLogCustomLookupEntry*>(message.entry.get());
    return entry ? entry->lookupKey : std::string{};
  }

  // Set by MakeValidator and not owned here; it stays null in tests that do not call it.
  FWK_InputField* field = nullptr;
  platform::GameObject* message = nullptr;
};

// Builds the expected bytes with the message's own writer, so a comparison covers the whole
// message and not just its text.
ByteArray ChatBytes(const std::string& text) {
  ChatMessage chat(text);
  return chat.Write();
}

// A returned 0 means the character was refused. The sound tells the two kinds of refusal apart:
// brackets and misplaced spaces beep, while control characters and unwanted line breaks vanish
// silently.
TEST_F(ChatInputChecksTest, EveryTypedCharacterPassesTheRulesAlsoInAnEmptyBox) {
  FWK_ChatInputValidator& validator = MakeValidator();
  struct Case {
    const char* text;
    // Where the character would go in, counted from 0. A position equal to the text's length
    // appends: 2 for "ab".
    int32_t pos;
    char32_t ch;
    bool newLines;
    char32_t expected;
    bool beeps;
  };
  // In "ab cd" position 2 is the space itself, so a new space would land right before it and is
  // refused. In "abcd" position 2 lies between b and c, so the space passes.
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
    // The character is printed as a number because some of the cases are control characters that
    // would not show in the output.
    SCOPED_TRACE(std::string("text '") + c.text + "' char " + std::to_string(static_cast<int>(c.ch)));
    // One checker serves all rows, so the setting is written anew each time and cannot leak from
    // the row before.
    validator.AllowNewLines = c.newLines;
    // Without this a beep from an earlier row would still be recorded and count for a silent one.
    sounds.Clear();
    EXPECT_EQ(validator.HandleOnValidateInput(c.text, c.pos, c.ch), c.expected);
    EXPECT_EQ(!sounds.Played().empty(), c.beeps);
  }
  // The same text and position were refused in the table above; with the setting on, the space
  // passes.
  validator.AllowDoubleSpaces = true;
  EXPECT_EQ(validator.HandleOnValidateInput("ab ", 3, U' '), U' ');
}

TEST_F(ChatInputChecksTest, WithoutAFieldEveryCharacterPasses) {
  // Built on its own rather than added to an object, so it has no input field beside it. It then
  // returns even a bracket or a zero character unchanged, both of which it refuses when it has a
  // field.
  FWK_ChatInputValidator validator;
  EXPECT_EQ(validator.HandleOnValidateInput("", 0, U'<'), U'<');
  EXPECT_EQ(validator.HandleOnValidateInput("ab", 2, U'\0'), U'\0');
}

TEST_F(ChatInputChecksTest, ARefusedCharacterShowsItsMessageForThreeSeconds) {
  FWK_ChatInputValidator& validator = MakeValidator();
  EXPECT_FALSE(message->activeSelf());
  validator.HandleOnValidateInput("hi", 2, U'<');
  EXPECT_TRUE(message->activeSelf());
  EXPECT_EQ(validator.validationResultText(), "GUI_INPUT_VALIDATION_INVALID_CHARACTER");
  EXPECT_EQ(sounds.Played(), std::vector<std::string>{kError});
  // 2.9 seconds stays just short of the limit and the next 0.2 brings the total to 3.1, so the
  // test does not depend on which frame falls exactly on three seconds.
  RunFor(2.9);
  EXPECT_TRUE(message->activeSelf());
  RunFor(0.2);
  EXPECT_FALSE(message->activeSelf());
  // The text is emptied together with hiding the object, so an old reason cannot reappear.
  EXPECT_TRUE(validator.validationResultText().empty());
}

// The space is added only between two filled parts; an empty part on either side leaves the other
// unchanged.
TEST_F(ChatInputChecksTest, ValidationStringsJoinWithOneSpace) {
  EXPECT_EQ(FWK_ChatInputValidator::BuildValidationResultString("a", ""), "a");
  EXPECT_EQ(FWK_ChatInputValidator::BuildValidationResultString("a", "b"), "a b");
  EXPECT_EQ(FWK_ChatInputValidator::BuildValidationResultString("", "b"), "b");
}

// A typed number is the player number, so the position is one less: "4" gives 3 and "12" gives 11.
// A link id already is the position, so "2" stays 2. The id "16" and the non-numeric "r9" are
// refused, and a failed parse sets the position to -1.
TEST_F(ChatInputChecksTest, TheWhisperIntroParse) {
  struct Case {
    const char* text;
    char32_t ch;
    const char* linkId;
    bool ok;
    int32_t pos;
  };
  const Case cases[] = {
      {"/w 4", U' ', "", true, 3},
      {"/W 12", U' ', "", true, 11},
      {"/whisper 12", U' ', "", true, 11},
      {"/w 4", U'x', "", false, -1},             // only a typed space ends the intro
      {"/w ab", U' ', "", false, -1},
      {"/w", U' ', "", false, -1},
      {"/w ", U' ', "", false, -1},
      {"/wa4", U' ', "", false, -1},
      {"/w 4 hi", U' ', "", false, -1},           // the rest must be the number alone
      {"/w <style=Mention><link=\"2\">Bo</link></style>", U' ', "2", true, 2},
      {"/w <style=Mention><link=\"r9\">Jailor</link></style>", U' ', "r9", false, -1},
      {"/w <style=Mention><link=\"16\">X</link></style>", U' ', "16", false, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // No row expects 99, so a parse that leaves the position untouched fails the check, also in
    // the rows that are refused.
    int32_t pos = 99;
    EXPECT_EQ(ChatInputChecks::ParseSlashWhisper(c.text, c.ch, c.linkId, pos), c.ok);
    EXPECT_EQ(pos, c.pos);
  }
  EXPECT_EQ(ChatInputChecks::FirstLinkId("a <link=\"7\">x</link> <link=\"8\">"), "7");
  EXPECT_EQ(ChatInputChecks::FirstLinkId("none"), "");
}

// A recognised intro swallows the space, so 0 comes back, and the seat is written to whisperingTo:
// "/w 4" gives 3. Otherwise the space passes as an ordinary character and whisperingTo keeps its
// value.
TEST_F(ChatInputChecksTest, ASpaceAfterASeatNumberOpensTheWhisperWhileAlive) {
  FWK_ChatInputValidator& validator = MakeValidator(true);
  SetGamePhase(GamePhase::PLAY, PlayPhase::DISCUSSION);
  EXPECT_EQ(validator.HandleOnValidateInput("/w 4", 4, U' '), 0u);
  EXPECT_EQ(sim()->whisperingTo.Get(), 3);
  // Takes back the 3 set above, so the next check can show that a failed parse starts no whisper.
  sim()->whisperingTo.ForceSet(-1);
  EXPECT_EQ(validator.HandleOnValidateInput("/w ab", 5, U' '), U' ');
  EXPECT_EQ(sim()->whisperingTo.Get(), -1);

  // The text that opened a whisper a moment ago now only gets its space, because a dead player
  // cannot start one.
  store().myDiscussionPlayer.Data->alive = false;
  EXPECT_EQ(validator.HandleOnValidateInput("/w 4", 4, U' '), U' ');
  EXPECT_EQ(sim()->whisperingTo.Get(), -1);
}

TEST_F(ChatInputChecksTest, TheCutCountsTheVisibleTextWhenMentionsAreIn) {
  FWK_ChatInputValidator& validator = MakeValidator();
  const std::string long141(141, 'a');
  validator.HandleOnValueChanged(long141);
  EXPECT_EQ(field->text(), std::string(140, 'a'));

  // Tags do not count while the field holds a mention.
  const std::string mention = "<style=Mention><link=\"1\">Bo</link></style>";
  // The raw text is 173 characters, 42 of them the mention with its tags, but a reader sees 2 + 1
  // + 130 = 133. That is under 140, so it must stay whole.
  const std::string withMention = mention + " " + std::string(130, 'b');
  // A default item is enough, as the list only has to be non-empty for the visible text to be
  // counted.
  field->mentions.push_back(MentionItem{});
  validator.HandleOnValueChanged(withMention);
  EXPECT_EQ(field->text(), withMention);
  // Twenty more letters bring the visible length to 153, so now a cut is due. The check below
  // fixes only the limit, not the exact text that remains.
  validator.HandleOnValueChanged(withMention + std::string(20, 'c'));
  EXPECT_EQ(ChatInputChecks::VisibleLength(field->text()) <= 140, true);

  // The limit counts UTF-16 units, not bytes: the accented letter is two bytes but one unit, so a
  // limit of 2 keeps three bytes. The emoji below needs two units and would make three with the
  // "a", so it goes entirely.
  EXPECT_EQ(ChatInputChecks::CutToLength("h\xC3\xA9llo", 2), "h\xC3\xA9");
  EXPECT_EQ(ChatInputChecks::CutToLength("a\xF0\x9F\x98\x80", 2), "a");  // never half a pair
}

TEST_F(ChatInputChecksTest, ThePasteSplitterCutsAtSpaces) {
  // Twenty-six times "word " is exactly 130 characters, the last one a space at index 129. The two
  // checks at the end rely on that.
  const std::string words130 = [] {
    std::string s;
    while (s.size() < 130) s += "word ";
    return s.substr(0, 130);
  }();
  const std::string unbroken(200, 'x');
  std::string long500;
  while (long500.size() < 500) long500 += "abcdefghi ";
  long500.resize(500);
  // Thirteen words with the spaces between them make 129 characters, so three pieces and their
  // dropped spaces come to 390. The rest of the 500 characters is not sent.
  const std::vector<std::string> pieces500 = PasteTextController::SplitIntoChunks(long500);
  size_t total = 0;
  for (const std::string& piece : pieces500) {
    EXPECT_LE(piece.size(), 130u);
    EXPECT_NE(piece.front(), ' ');
    EXPECT_NE(piece.back(), ' ');
    // The extra one stands for the space dropped at the cut.
    total += piece.size() + 1;
  }
  EXPECT_LE(total, 391u);
  EXPECT_EQ(pieces500.back().back(), 'i');  // the cut fell at a space before index 390

  // With no space to cut at, the text is split hard at 130, leaving 70.
  const std::vector<std::string> unbrokenPieces = PasteTextController::SplitIntoChunks(unbroken);
  EXPECT_EQ(unbrokenPieces, (std::vector<std::string>{std::string(130, 'x'), std::string(70, 'x')}));

  // At 131 characters the text no longer fits. The cut falls on the space at index 129, which is
  // dropped, leaving 129 characters and the "x".
  const std::vector<std::string> twoPieces = PasteTextController::SplitIntoChunks(words130 + "x");
  ASSERT_EQ(twoPieces.size(), 2u);
  EXPECT_EQ(twoPieces, (std::vector<std::string>{words130.substr(0, 129), "x"}));
  // Exactly 130 characters still fit, so the text comes back whole, including its trailing space.
  EXPECT_EQ(PasteTextController::SplitIntoChunks(words130), std::vector<std::string>{words130});
}

// The will reaches 208 characters, and its line breaks must arrive as spaces and its trailing
// space must be gone. The remaining 207 split at the space at index 129 into pieces of 129 and 77.
TEST_F(ChatInputChecksTest, APastedWillGoesToTheChatInPieces) {
  OpenDayChat();
  StandInMentionCodec codec;
  std::string will;
  while (will.size() < 200) will += "line\nof will ";
  PasteTextController::FormatAndPasteToChat(will, codec);
  std::string flat;
  while (flat.size() < 200) flat += "line of will ";
  // The expectation uses the splitter itself, so this test covers the clean-up, the order and the
  // sending, while the splitting rule is tested above.
  const std::vector<std::string> expected = PasteTextController::SplitIntoChunks(std::string(flat.substr(0, flat.size() - 1)));
  ASSERT_EQ(expected.size(), 2u);
  EXPECT_EQ(SentChats(), (std::vector<ByteArray>{ChatBytes(expected[0]), ChatBytes(expected[1])}));

  gameMessages.Clear();
  PasteTextController::FormatAndPasteToChat(std::string(130, 'z'), codec);
  EXPECT_EQ(SentChats(), std::vector<ByteArray>{ChatBytes(std::string(130, 'z'))});
}

TEST_F(ChatInputChecksTest, PasteRefusalsAreLocalLines) {
  StandInMentionCodec codec;
  struct Case {
    GamePhase phase;
    std::string text;
    std::string notice;
    size_t sent;
  };
  // The space at index 128 is the last one that fits, so the second piece is "/w hello". Pieces
  // are checked as they go out: the first is already sent when the second is refused.
  const std::string secondIsWhisper = std::string(128, 'a') + " /w hello";
  const Case cases[] = {
      {GamePhase::PLAY, "   \n  ", "GUI_COPY_TO_CHAT_EMPTY", 0},
      {GamePhase::RESULTS, "hello", "GUI_COPY_TO_CHAT_BLOCKED_RIGHT_NOW", 0},
      {GamePhase::LOBBY, "hello", "GUI_COPY_TO_CHAT_BLOCKED_RIGHT_NOW", 0},
      {GamePhase::PLAY, "/W 3 hi", "GUI_COPY_TO_CHAT_WHISPER_BLOCKED", 0},
      {GamePhase::PLAY, secondIsWhisper, "GUI_COPY_TO_CHAT_WHISPER_BLOCKED", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.notice);
    // Opening the chat first and then moving the phase leaves the usable stages in place, so only
    // the game phase differs in the blocked rows.
    OpenDayChat();
    SetGamePhase(c.phase, PlayPhase::DISCUSSION);
    gameMessages.Clear();
    sounds.Clear();
    // A blank message gives LastNoticeKey something to read and keeps the notice of the previous
    // case from passing for this one.
    sim()->incomingChatMessage.ForceSet(std::make_shared<ChatLogMessage>());
    PasteTextController::FormatAndPasteToChat(c.text, codec);
    EXPECT_EQ(LastNoticeKey(), c.notice);
    EXPECT_EQ(SentChats().size(), c.sent);
    EXPECT_EQ(sounds.Played(), std::vector<std::string>{kError});
  }
}

// Unlike the refusals above, tags are answered with a client feedback entry in feedbackMessage,
// and nothing is sent. A plain address has no tags and goes out unchanged.
TEST_F(ChatInputChecksTest, PastedTagsAreRefusedButALinkAddressIsSent) {
  OpenDayChat();
  StandInMentionCodec codec;
  PasteTextController::FormatAndPasteToChat("see <b>this</b>", codec);
  EXPECT_TRUE(SentChats().empty());
  const auto* warning = dynamic_cast<const ChatLogClientFeedbackEntry*>(sim()->feedbackMessage.Get()->entry.get());
  ASSERT_NE(warning, nullptr);
  PasteTextController::FormatAndPasteToChat("see www.example.com", codec);
  EXPECT_EQ(SentChats(), std::vector<ByteArray>{ChatBytes("see www.example.com")});
}

}  // namespace
