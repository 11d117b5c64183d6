// The developer console: who can open it and how, the slash rule, and what each command line
// sends or says, as a table.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/game/GameInterfaceService.h"
#include "client/game/GameServices.h"
#include "client/game/GameSimulation.h"
#include "client/game/HudMessageService.h"
#include "client/hud/HudDebugPanel.h"
#include "client/shell/HomeChatService.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/input/InputService.h"
#include "platform/core/GameObject.h"
#include "protocol/game/Messages.h"
#include "tests/client/hud/HudTestMessages.h"
#include "tests/client/hud/HudTestSupport.h"

namespace {

using platform::input::KeyCode;

// The two command-line helpers are checked on their own, and then the console is driven through
// its keys, OnEndEdit and RunCommandLine. The fixture starts a game with the local player at
// position 2 and user level 3, builds the panel in code and collects HUD messages in `shown`, so a
// test can compare what was sent with what was said. OnEndEdit works only on an open console.
// RunCommandLine is called on a closed one, which keeps the command table free of focus and frame
// timing.
TEST(DebugCommandLineTest, SplitsAtEverySingleSpaceKeepingEmptyWords) {
  using DebugCommandsDetail::JoinAfterKeyword;
  using DebugCommandsDetail::SplitCommandLine;
  EXPECT_EQ(SplitCommandLine("/name Two Words"), (std::vector<std::string>{"/name", "Two", "Words"}));
  // The second space closes an empty word, so two spaces give three words. Removing empty words
  // would change the text that is later joined and sent.
  EXPECT_EQ(SplitCommandLine("/dev  x"), (std::vector<std::string>{"/dev", "", "x"}));
  EXPECT_EQ(SplitCommandLine("/dev"), (std::vector<std::string>{"/dev"}));
  // A trailing space also starts a word, so this line has two words where "/dev" has one.
  EXPECT_EQ(SplitCommandLine("/dev "), (std::vector<std::string>{"/dev", ""}));
  // The keyword is dropped and the rest joined with single spaces: "" and "x" give " x", which is
  // exactly what followed "/dev " in the typed line.
  EXPECT_EQ(JoinAfterKeyword({"/dev", "", "x"}), " x");
  EXPECT_EQ(JoinAfterKeyword({"/dev"}), "");
}

struct HudDebugPanelTest : hudtest::HudFixture {
  HudDebugPanelTest() {
    StartGame();
    // This position is the playerId expected in the name and dev command messages below.
    sim()->myPosition = 2;
    sim()->userLevel.Set(3);
    platform::GameObject& root = platform::GameObject::Create("DebugCanvas");
    root.AddComponent<platform::RectTransform>();
    BuildHudDebugPanel(root);
    // Inactive objects are searched too, because the console starts closed.
    console = root.GetComponentInChildren<HudDebugPanel>(true);
    hudMessages = GameServices::Instance().HudMessage().OnHudMessageSent.Subscribe(
        [this](const HudMessage& m) { shown.push_back(m); });
    Frame();
  }
  // Only presses the key and waits. Whether the console opened is left to the caller, since one
  // test uses this at a level where it must stay closed.
  void Open() {
    Tap(KeyCode::Slash);
    Frames(2);
  }
  bool WindowFlag() const { return GameServices::Instance().Interface().IsDevCommandWindowOpen.Data(); }
  // The console itself is the input mask, so this tells whether it is claiming the keyboard.
  bool Masked() const { return Service::Home().InputService().HasMask(console); }

  HudDebugPanel* console = nullptr;
  std::vector<HudMessage> shown;
  // Declared after `shown` and so destroyed before it, which ends the subscription while the
  // vector its callback fills still exists.
  platform::Subscription hudMessages;
};

TEST_F(HudDebugPanelTest, TheSlashOpensTheConsoleAboveUserLevelTwoWithoutShiftAndEscapeClosesIt) {
  ASSERT_NE(console, nullptr);
  // A command added to or taken from the table changes this number. The help test compares its
  // line count with the same list.
  EXPECT_EQ(console->commandList.size(), 22u);
  EXPECT_FALSE(console->IsOpen());

  sim()->userLevel.Set(2);
  Open();
  EXPECT_FALSE(console->IsOpen()) << "user level 2 cannot open it";
  // Back at a level that may open the console, so Shift alone is what keeps it closed in the next
  // step.
  sim()->userLevel.Set(3);
  Tap(KeyCode::Slash, {KeyCode::LeftShift});
  Frames(2);
  EXPECT_FALSE(console->IsOpen()) << "not with Shift held";

  Open();
  ASSERT_TRUE(console->IsOpen());
  EXPECT_EQ(console->debugInput->text(), "/");
  EXPECT_TRUE(console->debugInput->isFocused());
  EXPECT_TRUE(console->hasFocus());
  EXPECT_TRUE(WindowFlag());
  EXPECT_TRUE(Masked());

  // Typed text is put in first, so a second slash that reset the line to "/" would show.
  console->debugInput->SetText("/he");
  Open();
  EXPECT_EQ(console->debugInput->text(), "/he") << "the slash does not reset an open console";

  console->debugInput->SetText("help");
  EXPECT_EQ(console->debugInput->text(), "/help") << "the line always starts with the slash";

  Tap(KeyCode::Escape);
  Frames(2);
  EXPECT_FALSE(console->IsOpen());
  EXPECT_FALSE(console->hasFocus());
  EXPECT_FALSE(WindowFlag());
  EXPECT_FALSE(Masked());
  EXPECT_EQ(console->debugInput->text(), "");
  EXPECT_TRUE(shown.empty()) << "Escape runs nothing";
  EXPECT_TRUE(gameMessages.sent.empty());
}

TEST_F(HudDebugPanelTest, EndingTheEditRunsTheLineAndClosesAtTheEndOfTheFrame) {
  Open();
  console->debugInput->SetText("/reset");
  console->OnEndEdit(console->debugInput->text());
  EXPECT_EQ(gameMessages.Types(), std::vector<MessageType>{MessageType::RESET});
  EXPECT_TRUE(console->hasFocus()) << "closing waits for the end of the frame";
  Frame();
  EXPECT_FALSE(console->IsOpen());
  EXPECT_FALSE(Masked());
  // The same line again, now that the console is closed: the count stays at the one message from
  // before.
  console->OnEndEdit("/reset");
  EXPECT_EQ(gameMessages.sent.size(), 1u) << "a closed console runs nothing";
}

TEST_F(HudDebugPanelTest, CommandLinesAndWhatTheySendOrSay) {
  // The payload is compared for names, dev commands and chat lines only. An accepted role is
  // compared with CLERIC in the loop, so a row with another role would need a column of its own.
  struct Row {
    std::string line;
    MessageType sent;     // NONE: nothing sent
    std::string payload;  // the name, command or chat line sent
    std::string message;  // the HUD message shown; empty: none
  };
  const std::string notEnough(HudDebugPanel::NotEnoughArgsMessage);
  // The pairs mark the edges of the rules. "/NAME" works like "/name", so case does not matter in
  // the keyword. "/dev" alone sends an empty command, while "/name" alone is refused. "/skin 12"
  // travels as a dev command whose text still begins with "/dev". "/quality 2" is taken, but 99
  // and "high" are refused.
  const std::vector<Row> rows = {
      {"/name", MessageType::NONE, "", notEnough},
      {"/name Two Words", MessageType::PLAYER_NAME, "Two Words", ""},
      {"/NAME Caps", MessageType::PLAYER_NAME, "Caps", ""},
      {"/dev", MessageType::DEV_COMMAND, "", ""},
      {"/dev give gold", MessageType::DEV_COMMAND, "give gold", ""},
      {"/skin 12", MessageType::DEV_COMMAND, "/dev skin 12", ""},
      {"/skin", MessageType::NONE, "", notEnough},
      {"/chat hi there", MessageType::CHAT, "hi there", ""},
      {"/role cleric", MessageType::ROLE_REQUEST, "", ""},
      {"/role NONE", MessageType::NONE, "", notEnough},
      {"/role nobody", MessageType::NONE, "", notEnough},
      {"/role", MessageType::NONE, "", notEnough},
      {"/reset", MessageType::RESET, "", ""},
      {"/pet", MessageType::NONE, "", notEnough},
      {"/pet 3", MessageType::NONE, "", ""},
      {"/quality 2", MessageType::NONE, "", ""},
      {"/quality 99", MessageType::NONE, "", notEnough},
      {"/quality high", MessageType::NONE, "", notEnough},
      {"/mapTrigger 3", MessageType::NONE, "", notEnough},
      {"/purgeAchievements", MessageType::NONE, "", ""},
      {"/grantAchievement 7", MessageType::NONE, "", ""},
      {"/bogus word", MessageType::NONE, "", "Did you mistype your command? You typed: /bogus word"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    gameMessages.Clear();
    shown.clear();
    sounds.Clear();
    console->RunCommandLine(row.line);
    if (row.sent == MessageType::NONE) {
      EXPECT_TRUE(gameMessages.sent.empty());
    } else {
      // An ASSERT, because the next line reads the first message and needs it to exist. A failure
      // here ends the whole table, not just this row.
      ASSERT_EQ(gameMessages.Types(), std::vector<MessageType>{row.sent});
      const auto& sent = gameMessages.sent[0];
      if (row.sent == MessageType::PLAYER_NAME) {
        const auto m = hudtest::DecodeSent<PlayerNameMessage>(sent);
        EXPECT_EQ(m.playerId, 2);
        EXPECT_EQ(m.nameString.Get(), row.payload);
      } else if (row.sent == MessageType::DEV_COMMAND) {
        const auto m = hudtest::DecodeSent<DevCommandMessage>(sent);
        EXPECT_EQ(m.playerId, 2);
        EXPECT_EQ(m.command.Get(), row.payload);
      } else if (row.sent == MessageType::CHAT) {
        EXPECT_EQ(hudtest::DecodeSent<ChatMessage>(sent).chatMessage.Get(), row.payload);
      } else if (row.sent == MessageType::ROLE_REQUEST) {
        EXPECT_EQ(hudtest::DecodeSent<RoleRequestMessage>(sent).role, Role::CLERIC);
      }
    }
    if (row.message.empty()) {
      // A command that is accepted stays silent: no HUD message and no error sound.
      EXPECT_TRUE(shown.empty());
      EXPECT_TRUE(sounds.Played().empty());
    } else {
      ASSERT_EQ(shown.size(), 1u);
      EXPECT_EQ(shown[0].Text, row.message);
      EXPECT_EQ(shown[0].Duration, 8.0f);
      EXPECT_TRUE(shown[0].Interrupt);
      EXPECT_FALSE(shown[0].RetainUntilNextMessage);
      EXPECT_EQ(shown[0].MessageType, HudMessageType::Critical);
      EXPECT_EQ(sounds.Played(), std::vector<std::string>{"Audio/UI/Error.wav"});
    }
  }
}

TEST_F(HudDebugPanelTest, SwitchesAndTheHelpText) {
  GameInterfaceService& game = GameServices::Instance().Interface();
  console->RunCommandLine("/toggleui");
  EXPECT_TRUE(game.DevDisableUi.Data());
  console->RunCommandLine("/toggleui");
  EXPECT_FALSE(game.DevDisableUi.Data());
  console->RunCommandLine("/debugHud");
  EXPECT_TRUE(sim()->showDebugHud.Data());
  // The second argument is the switch: 1 puts trigger 3 into the set and 0 takes it out. Without
  // it the command is refused, as the table shows.
  console->RunCommandLine("/mapTrigger 3 1");
  EXPECT_EQ(sim()->mapTriggers.Data().count(static_cast<MapTriggerType>(3)), 1u);
  console->RunCommandLine("/mapTrigger 3 0");
  EXPECT_EQ(sim()->mapTriggers.Data().count(static_cast<MapTriggerType>(3)), 0u);

  console->RunCommandLine("/help");
  // The help goes to the chat's info text and not to a HUD message, which is why `shown` is still
  // empty at the end.
  const std::string help = Service::Home().ChatService().infoText.Data();
  EXPECT_EQ(help.find("/help"), 0u) << "in table order";
  EXPECT_NE(help.find("/testchat"), std::string::npos);
  EXPECT_NE(help.find("<b>/purgeAchievements #</b> - This command allows you to ungrant all steam achievements\n"),
            std::string::npos);
  EXPECT_NE(help.find("<b>/grantAchievement #</b> - This command allows you to grant an achievement by numer\n"),
            std::string::npos);
  size_t lines = 0;
  // The comparison adds 1 for each newline and 0 otherwise, so 22 commands, each ending its own
  // line, give 22.
  for (char c : help) lines += c == '\n';
  EXPECT_EQ(lines, console->commandList.size()) << "one line per command";
  EXPECT_TRUE(shown.empty());
}

}  // namespace
