// The paste splitter that sends a long text to the chat in pieces, and its refusals.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/chat/PasteTextController.h"
#include "client/game/GameInterfaceService.h"
#include "client/game/GameModelWrites.h"
#include "client/game/GameObservations.h"
#include "client/game/GameServices.h"
#include "client/game/GameSimulation.h"
#include "protocol/game/ActionMessages.h"
#include "protocol/game/EventMessages.h"
#include "rules/chatlog/ChatLogEntries.h"
#include "tests/client/chat/ChatTestSupport.h"

namespace {

// Checks how a pasted text is cut into chat messages of at most 130 characters and what the player
// is told when a paste is refused. Pastes go through FormatAndPasteToChat and are observed at two
// ends: the serialized chat messages recorded as sent, and the local notice left in the
// simulation's properties. Expected messages are built by serializing the wanted text the same
// way, so the comparison is byte for byte. The chat has to be opened by phase and by usable stage
// before a paste can go out.
constexpr const char* kError = "Audio/UI/Error.wav";

struct PasteTextControllerTest : chattest::LocalPlayerChatFixture {
  void OpenDayChat() {
    SetGamePhase(GamePhase::PLAY, PlayPhase::DISCUSSION);
    GameServices::Instance().Interface().activeChatStages.usablePlayStages.Add(PlayPhase::DISCUSSION);
  }

  // Keeps the order of sending and skips other message types, so the counts in the tests concern
  // chat alone.
  std::vector<ByteArray> SentChats() const {
    std::vector<ByteArray> out;
    for (const auto& s : gameMessages.sent)
      if (s.type == MessageType::CHAT) out.push_back(s.bytes);
    return out;
  }

  // Needs a message in the property, since the value is dereferenced unchecked. A message with no
  // entry or another kind of entry gives no key.
  std::string LastNoticeKey() const {
    const auto& message = *sim()->incomingChatMessage.Get();
    const auto* entry = dynamic_cast<const ChatLogCustomLookupEntry*>(message.entry.get());
    return entry ? entry->lookupKey : std::string{};
  }
};

ByteArray ChatBytes(const std::string& text) {
  ChatMessage chat(text);
  return chat.Write();
}

TEST_F(PasteTextControllerTest, ThePasteSplitterCutsAtSpaces) {
  // Twenty-six times five characters is exactly 130, with a space as the last one at index 129.
  const std::string words130 = [] {
    std::string s;
    while (s.size() < 130) s += "word ";
    return s.substr(0, 130);
  }();
  const std::string unbroken(200, 'x');
  std::string long500;
  while (long500.size() < 500) long500 += "abcdefghi ";
  long500.resize(500);
  const std::vector<std::string> pieces500 = PasteTextController::SplitIntoChunks(long500);
  size_t total = 0;
  // Every piece must fit the limit and have no space at either end. The extra one per piece stands
  // for the space lost at its cut.
  for (const std::string& piece : pieces500) {
    EXPECT_LE(piece.size(), 130u);
    EXPECT_NE(piece.front(), ' ');
    EXPECT_NE(piece.back(), ' ');
    total += piece.size() + 1;
  }
  // At most 391 of 500 characters are accounted for, so the splitter drops the tail of a very long
  // text instead of cutting on until it runs out.
  EXPECT_LE(total, 391u);
  EXPECT_EQ(pieces500.back().back(), 'i');  // the cut fell at a space before index 390

  // With no space to cut at, the text is split hard at the limit: 200 becomes 130 and 70.
  const std::vector<std::string> unbrokenPieces = PasteTextController::SplitIntoChunks(unbroken);
  EXPECT_EQ(unbrokenPieces, (std::vector<std::string>{std::string(130, 'x'), std::string(70, 'x')}));

  // At 131 characters the cut falls on the space at index 129, which is dropped, leaving 129
  // characters and the single x. The 130 characters alone fit and come back whole, trailing space
  // included.
  const std::vector<std::string> twoPieces = PasteTextController::SplitIntoChunks(words130 + "x");
  ASSERT_EQ(twoPieces.size(), 2u);
  EXPECT_EQ(twoPieces, (std::vector<std::string>{words130.substr(0, 129), "x"}));
  EXPECT_EQ(PasteTextController::SplitIntoChunks(words130), std::vector<std::string>{words130});
}

// The expected text has the line breaks turned into spaces and the final space removed. It is cut
// by the splitter itself, so this test covers the flattening, the trimming and the order of
// sending, not the cut positions.
TEST_F(PasteTextControllerTest, APastedWillGoesToTheChatInPieces) {
  OpenDayChat();
  StandInMentionCodec codec;
  std::string will;
  while (will.size() < 200) will += "line\nof will ";
  PasteTextController::FormatAndPasteToChat(will, codec);
  std::string flat;
  while (flat.size() < 200) flat += "line of will ";
  const std::vector<std::string> expected = PasteTextController::SplitIntoChunks(std::string(flat.substr(0, flat.size() - 1)));
  ASSERT_EQ(expected.size(), 2u);
  EXPECT_EQ(SentChats(), (std::vector<ByteArray>{ChatBytes(expected[0]), ChatBytes(expected[1])}));

  gameMessages.Clear();
  PasteTextController::FormatAndPasteToChat(std::string(130, 'z'), codec);
  EXPECT_EQ(SentChats(), std::vector<ByteArray>{ChatBytes(std::string(130, 'z'))});
}

TEST_F(PasteTextControllerTest, PasteRefusalsAreLocalLines) {
  StandInMentionCodec codec;
  struct Case {
    GamePhase phase;
    std::string text;
    std::string notice;
    size_t sent;
  };
  // The space at index 128 is the last one within the first 130 characters, so the first piece is
  // the run of letters and the second starts with the whisper command. The first has already been
  // sent when the second is refused, hence the count of 1.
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
    // The chat is opened in every round before the phase under test is set, so a refusal comes
    // from that phase or from the text.
    OpenDayChat();
    SetGamePhase(c.phase, PlayPhase::DISCUSSION);
    gameMessages.Clear();
    sounds.Clear();
    // Puts in a blank message so that a notice from the round before cannot satisfy the check; two
    // pairs of neighbouring cases expect the same key.
    GameModelWrites::Of(sim()->incomingChatMessage).ForceSet(std::make_shared<ChatLogMessage>());
    PasteTextController::FormatAndPasteToChat(c.text, codec);
    EXPECT_EQ(LastNoticeKey(), c.notice);
    EXPECT_EQ(SentChats().size(), c.sent);
    EXPECT_EQ(sounds.Played(), std::vector<std::string>{kError});
  }
}

TEST_F(PasteTextControllerTest, PastedTagsAreRefusedButALinkAddressIsSent) {
  OpenDayChat();
  StandInMentionCodec codec;
  PasteTextController::FormatAndPasteToChat("see <b>this</b>", codec);
  EXPECT_TRUE(SentChats().empty());
  // The refusal of tags is read from the feedback property, unlike the other refusals, which
  // arrive as incoming chat messages.
  const auto* warning = dynamic_cast<const ChatLogClientFeedbackEntry*>(sim()->feedbackMessage.Get()->entry.get());
  ASSERT_NE(warning, nullptr);
  PasteTextController::FormatAndPasteToChat("see www.example.com", codec);
  // The list holds this one message without being cleared in between, because the refused paste
  // sent nothing.
  EXPECT_EQ(SentChats(), std::vector<ByteArray>{ChatBytes("see www.example.com")});
}

}  // namespace
