// The chat box of the game screen against the scripted local game server: a line typed with a
// mention picked from the menu reaches the server as a CHAT carrying the mention's code, and
// the server's chat-log line comes back; in the day "/w" and a seat turn the next text into a
// WHISPER, an elder tell goes out as ELDER_TELL, and a long will pasted to the chat arrives as
// CHAT pieces. Every message is compared byte for byte with the one the protocol writes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/client/ClientApp.h"
#include "client/chat/ChatInputController.h"
#include "client/chat/ChatInputRules.h"
#include "client/chat/PasteTextController.h"
#include "client/game/GameInterfaceService.h"
#include "client/game/GameModelWrites.h"
#include "client/game/GameServices.h"
#include "client/game/GameSimulation.h"
#include "client/game/Gamewise.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "client/ui/FWK_InputField.h"
#include "client/ui/MentionPanel.h"
#include "platform/core/GameObject.h"
#include "protocol/game/Messages.h"
#include "rules/chatlog/ChatLogEntries.h"
#include "tests/e2e/InProcessFixture.h"
#include "testserver/ScriptedGame.h"

namespace {

using platform::input::KeyCode;

class ChatBoxGameTest : public e2e::InProcessFixture {
 protected:
  // Both servers, the client seated in the scripted game's lobby, chat held to its stages.
  void JoinGame(double lobbySeconds) {
    testserver::ScriptedGameOptions options = QuickGameOptions();
    options.lobbySeconds = lobbySeconds;
    options.chatLinesPerDiscussion = 0;
    options.chatByPhase = true;
    ASSERT_NO_FATAL_FAILURE(JoinScriptedGame(options));
    ASSERT_TRUE(Pump([&] {
      box = platform::Object::FindObjectOfType<ChatInputController>(false);
      return box != nullptr && box->chatInput != nullptr;
    })) << Dump();
  }

  const testserver::ScriptedSeat& FirstBot() const {
    for (const auto& seat : scripted->Seats())
      if (seat.isBot) return seat;
    return scripted->Seats().front();
  }

  // Focuses the box, types the text and presses Enter, as a player at the keyboard would.
  void TypeAndEnter(const std::string& text) {
    FWK_InputField& field = *box->chatInput;
    field.ActivateInputField();
    ASSERT_TRUE(Pump([&] { return field.isFocused(); })) << Dump();
    field.TypeText(text);
    app->RunFrame();
    field.ProcessKey({KeyCode::Return, U'\r', {}});
  }

  // A message as written on the wire, its send time left out (the rest is the protocol's).
  static ByteArray WithoutSendTime(ByteArray bytes) {
    for (size_t i = 6; i < static_cast<size_t>(GameMessage::HeaderByteCount) && i < bytes.size(); ++i) bytes[i] = 0;
    return bytes;
  }
  template <class TMessage>
  static ByteArray Wire(TMessage&& message) {
    return WithoutSendTime(message.Write());
  }
  // The client's messages of one type that reached the server.
  std::vector<ByteArray> Received(MessageType type) const {
    std::vector<ByteArray> bytes;
    for (const auto& received : gameServer->ReceivedMessages())
      if (received.type == type && received.message) bytes.push_back(Wire(*received.message));
    return bytes;
  }

  size_t Taken() const { return scripted->TakenChats().size(); }

  ChatInputController* box = nullptr;
};

TEST_F(ChatBoxGameTest, ATypedMentionReachesTheServerAsItsCodeAndTheLineComesBack) {
  ASSERT_NO_FATAL_FAILURE(JoinGame(60));
  const testserver::ScriptedSeat& bot = FirstBot();
  FWK_InputField& field = *box->chatInput;
  field.ActivateInputField();
  ASSERT_TRUE(Pump([&] { return field.isFocused(); })) << Dump();
  field.TypeText("hi @" + bot.gameName.substr(0, 3));
  MentionPanel* menu = box->mentionPanel.Get();
  ASSERT_NE(menu, nullptr);
  ASSERT_TRUE(Pump([&] { return menu->isOpen() && !menu->currentItems().empty(); })) << Dump();
  EXPECT_TRUE(GameServices::Instance().Interface().IsChatMentionsListOpen.Get());
  menu->currentItems().front()->HandleClick();  // the player taps the first candidate
  ASSERT_TRUE(Pump([&] { return !menu->isOpen(); })) << Dump();
  field.ProcessKey({KeyCode::Return, U'\r', {}});

  ASSERT_TRUE(Pump([&] { return Taken() == 1; })) << Dump();
  const std::string sent = "hi [[@" + std::to_string(bot.position + 1) + "]]";
  EXPECT_EQ(scripted->TakenChats()[0].text, sent);
  EXPECT_EQ(Received(MessageType::CHAT), std::vector<ByteArray>{Wire(ChatMessage(sent))});
  EXPECT_EQ(field.text(), "");
  GameSimulation* sim = Gamewise::GetCurrentGameSim();
  ASSERT_TRUE(Pump([&] {
    for (const auto& line : sim->chatMessages.Data())
      if (const auto* chat = dynamic_cast<const ChatLogChatMessageEntry*>(line->entry.get()))
        if (chat->speakerId == scripted->HumanSeat()) return true;
    return false;
  })) << Dump();
}

TEST_F(ChatBoxGameTest, InTheDayWhispersElderTellsAndAPastedWillGoOutWithTheirBytes) {
  ASSERT_NO_FATAL_FAILURE(JoinGame(0.3));
  ASSERT_TRUE(Pump([&] { return Gamewise::GetCurrentPlayPhase() == PlayPhase::FIRST_DISCUSSION; }, 30000)) << Dump();
  ASSERT_TRUE(Pump([&] {
    box = platform::Object::FindObjectOfType<ChatInputController>(false);
    return box != nullptr;
  })) << Dump();
  // The chat window is open (its own family sets the flag when it shows).
  GameServices::Instance().Interface().IsChatOpen.Set(true);
  const testserver::ScriptedSeat& bot = FirstBot();
  const std::string seat = std::to_string(bot.position + 1);

  // "/w" and the seat, with the space the player types after it: whisper mode to that seat.
  ASSERT_NO_FATAL_FAILURE(TypeAndEnter("/w " + seat + " "));
  ASSERT_TRUE(Pump([&] { return box->_isWhisperMode; })) << Dump();
  EXPECT_EQ(Gamewise::GetCurrentGameSim()->whisperingTo.Get(), bot.position);
  EXPECT_EQ(box->chatInput->text(), "");
  ASSERT_NO_FATAL_FAILURE(TypeAndEnter("meet me at dusk"));
  ASSERT_TRUE(Pump([&] { return Taken() == 1; })) << Dump();
  EXPECT_FALSE(box->_isWhisperMode);

  GameModelWrites::Of(Gamewise::GetCurrentGameSim()->elderTellingTo).ForceSet(bot.position);
  ASSERT_TRUE(box->_isElderTellMode);
  ASSERT_NO_FATAL_FAILURE(TypeAndEnter("I know your secret"));
  ASSERT_TRUE(Pump([&] { return Taken() == 2; })) << Dump();

  std::string will;
  while (will.size() < 200) will += "the quiet baker slept all night ";
  StandInMentionsProvider plain;
  PasteTextController::FormatAndPasteToChat(will, plain);
  const std::vector<std::string> pieces = PasteTextController::SplitIntoChunks(std::string(ChatInputRules::Trim(will)));
  ASSERT_EQ(pieces.size(), 2u);
  ASSERT_TRUE(Pump([&] { return Taken() == 4; })) << Dump();

  EXPECT_EQ(Received(MessageType::WHISPER),
            std::vector<ByteArray>{Wire(WhisperMessage(static_cast<uint8_t>(bot.position), "meet me at dusk"))});
  EXPECT_EQ(Received(MessageType::ELDER_TELL),
            std::vector<ByteArray>{Wire(ElderTellMessage(static_cast<uint8_t>(bot.position), "I know your secret"))});
  EXPECT_EQ(Received(MessageType::CHAT), (std::vector<ByteArray>{Wire(ChatMessage(pieces[0])), Wire(ChatMessage(pieces[1]))}));
  EXPECT_EQ(scripted->ChatsRefused(), 0);
  // The server's answer to the whisper reaches the chat.
  GameSimulation* sim = Gamewise::GetCurrentGameSim();
  ASSERT_TRUE(Pump([&] {
    for (const auto& line : sim->chatMessages.Data())
      if (dynamic_cast<const ChatLogWhisperMessageEntry*>(line->entry.get())) return true;
    return false;
  })) << Dump();
}

}  // namespace
