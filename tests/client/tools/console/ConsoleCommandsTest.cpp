// The developer console: who can open it and how, the slash rule, and what each command line
// of the tools' table sends, switches or says, as a table; the help texts in order; role
// matching.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "client/game/GameInterfaceService.h"
#include "client/game/GameModelWrites.h"
#include "client/game/GameServices.h"
#include "client/game/GameSimulation.h"
#include "client/game/HudMessageService.h"
#include "client/hud/HudDebugPanel.h"
#include "client/tools/console/DebugCommands.h"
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

// Adjacent spaces are not merged, so two spaces leave an empty word between them and a trailing
// space leaves one at the end. Keeping them lets the text after the keyword be rebuilt exactly as
// it was typed.
TEST(DebugCommandLineTest, SplitsAtEverySingleSpaceKeepingEmptyWords) {
  using DebugCommandLine::JoinAfterKeyword;
  const auto SplitCommandLine = DebugCommandLine::Split;
  EXPECT_EQ(SplitCommandLine("/name Two Words"), (std::vector<std::string>{"/name", "Two", "Words"}));
  EXPECT_EQ(SplitCommandLine("/dev  x"), (std::vector<std::string>{"/dev", "", "x"}));
  EXPECT_EQ(SplitCommandLine("/dev"), (std::vector<std::string>{"/dev"}));
  EXPECT_EQ(SplitCommandLine("/dev "), (std::vector<std::string>{"/dev", ""}));
  // Joining puts one space back between the words after the first: "" and "x" give "" + " " + "x",
  // which is " x". A keyword alone has nothing after it and gives an empty string.
  EXPECT_EQ(JoinAfterKeyword({"/dev", "", "x"}), " x");
  EXPECT_EQ(JoinAfterKeyword({"/dev"}), "");
}

struct HudDebugPanelTest : hudtest::HudFixture {
  HudDebugPanelTest() {
    // The table is installed for this fixture and taken out again in the destructor, so it does
    // not outlast the test.
    InstallConsoleCommands();
    StartGame();
    // The decoded name and dev command messages are expected to carry this position as their
    // playerId.
    sim()->myPosition = 2;
    // The console opens above level 2, so 3 is the lowest level that lets the tests use it.
    GameModelWrites::Of(sim()->userLevel).Set(3);
    platform::GameObject& root = platform::GameObject::Create("DebugCanvas");
    root.AddComponent<platform::RectTransform>();
    BuildHudDebugPanel(root);
    console = root.GetComponentInChildren<HudDebugPanel>(true);
    // The callback writes to shown through this. The handle is a member declared after shown, and
    // members are destroyed in reverse order, so the handle goes before the vector does.
    hudMessages = GameServices::Instance().HudMessage().OnHudMessageSent.Subscribe(
        [this](const HudMessage& m) { shown.push_back(m); });
    Frame();
  }
  ~HudDebugPanelTest() override { IDebugCommandTableSeam::Install(nullptr); }
  // Taps the key and lets two frames pass, so a test reads the state after the key has been
  // handled. Whether the console really opened is left to the caller to check.
  void Open() {
    Tap(KeyCode::Slash);
    Frames(2);
  }
  bool WindowFlag() const { return GameServices::Instance().Interface().IsDevCommandWindowOpen.Data(); }
  // The input mask is held under the console's own pointer, so this asks about the console's mask
  // and not about one set by another owner.
  bool Masked() const { return Service::Home().InputService().HasMask(console); }

  HudDebugPanel* console = nullptr;
  std::vector<HudMessage> shown;
  platform::Subscription hudMessages;
};

TEST_F(HudDebugPanelTest, TheSlashOpensTheConsoleAboveUserLevelTwoWithoutShiftAndEscapeClosesIt) {
  ASSERT_NE(console, nullptr);
  // The same 22 commands are listed one by one in the help text test below, so a new command
  // changes both places.
  EXPECT_EQ(console->commandList.size(), 22u);
  EXPECT_FALSE(console->IsOpen());

  // Level 2 is the boundary value: the rule is strictly above two, so 2 is refused and 3 is
  // accepted.
  GameModelWrites::Of(sim()->userLevel).Set(2);
  Open();
  EXPECT_FALSE(console->IsOpen()) << "user level 2 cannot open it";
  // The level goes back to 3 before the Shift case, so that Shift is the one thing left that can
  // keep the console shut.
  GameModelWrites::Of(sim()->userLevel).Set(3);
  Tap(KeyCode::Slash, {KeyCode::LeftShift});
  Frames(2);
  EXPECT_FALSE(console->IsOpen()) << "not with Shift held";

  Open();
  ASSERT_TRUE(console->IsOpen());
  // Opening does several things together: it puts the slash in the field, focuses it, marks the
  // panel as focused, raises the window flag and masks other input. Closing has to undo each of
  // them, which the checks after Escape confirm.
  EXPECT_EQ(console->debugInput->text(), "/");
  EXPECT_TRUE(console->debugInput->isFocused());
  EXPECT_TRUE(console->hasFocus());
  EXPECT_TRUE(WindowFlag());
  EXPECT_TRUE(Masked());

  // The unfinished "/he" tells the two outcomes apart: opening anew would put the line back to
  // "/", while an open console leaves it alone.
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
  // The field is emptied on closing, without even the slash that is put in front of the line while
  // the console is open.
  EXPECT_EQ(console->debugInput->text(), "");
  EXPECT_TRUE(shown.empty()) << "Escape runs nothing";
  EXPECT_TRUE(gameMessages.sent.empty());
}

// The command runs inside OnEndEdit itself, while closing is put off. The message can therefore be
// checked before the frame ends, and the focus is still there at that point.
TEST_F(HudDebugPanelTest, EndingTheEditRunsTheLineAndClosesAtTheEndOfTheFrame) {
  Open();
  console->debugInput->SetText("/reset");
  console->OnEndEdit(console->debugInput->text());
  EXPECT_EQ(gameMessages.Types(), std::vector<MessageType>{MessageType::RESET});
  EXPECT_TRUE(console->hasFocus()) << "closing waits for the end of the frame";
  Frame();
  EXPECT_FALSE(console->IsOpen());
  EXPECT_FALSE(Masked());
  // Ending an edit on a closed console is ignored, so the count stays at 1 instead of rising to 2.
  console->OnEndEdit("/reset");
  EXPECT_EQ(gameMessages.sent.size(), 1u) << "a closed console runs nothing";
}

TEST_F(HudDebugPanelTest, CommandLinesAndWhatTheySendOrSay) {
  // The last two fields have defaults so that just the role rows need to fill them in. A role row
  // that leaves out requestType is still checked, against Role.
  struct Row {
    std::string line;
    MessageType sent;     // NONE: nothing sent
    std::string payload;  // the name, command or chat line sent
    std::string message;  // the HUD message shown; empty: none
    Role role = Role::NONE;  // the role asked for by a ROLE_REQUEST
    RoleRequestMessage::RequestType requestType = RoleRequestMessage::RequestType::Role;
  };
  // One text answers missing arguments and unusable ones alike: "/quality" values outside 0-5,
  // "2x" which is no whole number, and role words or numbers that name no role to ask for.
  const std::string notEnough(HudDebugPanel::NotEnoughArgsMessage);
  using Request = RoleRequestMessage::RequestType;
  // Keywords match in any case, and text arguments keep their spaces: "/name  Ann" splits into
  // "/name", "" and "Ann" and sends " Ann". "/dev kill 3" sends the words after the keyword, but
  // "/skin 12" is sent as a dev command whose text is "/dev skin 12". "/dev" and "/chat" alone
  // still send, with empty text, while "/name" and "/skin" alone are refused.
  const std::vector<Row> rows = {
      {"/name", MessageType::NONE, "", notEnough},
      {"/name Two Words", MessageType::PLAYER_NAME, "Two Words", ""},
      {"/name  Ann", MessageType::PLAYER_NAME, " Ann", ""},
      {"/NAME Caps", MessageType::PLAYER_NAME, "Caps", ""},
      {"/dev", MessageType::DEV_COMMAND, "", ""},
      {"/dev give gold", MessageType::DEV_COMMAND, "give gold", ""},
      {"/dev kill 3", MessageType::DEV_COMMAND, "kill 3", ""},
      {"/skin 12", MessageType::DEV_COMMAND, "/dev skin 12", ""},
      {"/skin", MessageType::NONE, "", notEnough},
      {"/chat hi there", MessageType::CHAT, "hi there", ""},
      {"/chat", MessageType::CHAT, "", ""},
      {"/role cleric", MessageType::ROLE_REQUEST, "", "", Role::CLERIC},
      {"/role CLERIC extra", MessageType::ROLE_REQUEST, "", "", Role::CLERIC},
      {"/role vip", MessageType::ROLE_REQUEST, "", "", Role::VIP, Request::ModifierCard},
      {"/role 150", MessageType::NONE, "", notEnough},
      {"/role NONE", MessageType::NONE, "", notEnough},
      {"/role 0", MessageType::NONE, "", notEnough},
      {"/role 255", MessageType::NONE, "", notEnough},
      {"/role nobody", MessageType::NONE, "", notEnough},
      {"/role ", MessageType::NONE, "", notEnough},
      {"/role", MessageType::NONE, "", notEnough},
      {"/reset", MessageType::RESET, "", ""},
      {"/pet", MessageType::NONE, "", notEnough},
      {"/pet 3", MessageType::NONE, "", ""},
      {"/quality 2", MessageType::NONE, "", ""},
      {"/quality 6", MessageType::NONE, "", notEnough},
      {"/quality -1", MessageType::NONE, "", notEnough},
      {"/quality 99", MessageType::NONE, "", notEnough},
      {"/quality high", MessageType::NONE, "", notEnough},
      {"/quality 2x", MessageType::NONE, "", notEnough},
      {"/mapTrigger 3", MessageType::NONE, "", notEnough},
      {"/mapTrigger 3 on", MessageType::NONE, "", notEnough},
      {"/mapTrigger gate 1", MessageType::NONE, "", notEnough},
      {"/mapTrigger 300 1", MessageType::NONE, "", notEnough},
      {"/ach", MessageType::NONE, "", notEnough},
      {"/ach first", MessageType::NONE, "", notEnough},
      {"/ach 99999", MessageType::NONE, "", ""},
      {"/ghost", MessageType::NONE, "", ""},
      {"/net", MessageType::NONE, "", ""},
      {"/purgeAchievements", MessageType::NONE, "", ""},
      {"/grantAchievement 7", MessageType::NONE, "", ""},
      {"/bogus word", MessageType::NONE, "", "Did you mistype your command? You typed: /bogus word"},
  };
  // All rows run on one console and one game, and just the three records are cleared between them.
  // What an earlier row switched, such as "/quality 2" or "/ghost", is still in force for the rows
  // after it.
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    gameMessages.Clear();
    shown.clear();
    sounds.Clear();
    // The console has not been opened here. RunCommandLine works regardless, unlike OnEndEdit,
    // which does nothing while the console is closed.
    console->RunCommandLine(row.line);
    if (row.sent == MessageType::NONE) {
      EXPECT_TRUE(gameMessages.sent.empty());
    } else {
      // Exactly one message of the expected type must have gone out. The ASSERT ends the test
      // before sent[0] is read from an empty list.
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
        const auto m = hudtest::DecodeSent<RoleRequestMessage>(sent);
        EXPECT_EQ(m.role, row.role);
        // This tells "/role vip" from the other roles: VIP is asked for as a ModifierCard, the
        // cleric rows as a Role.
        EXPECT_EQ(m.requestType, row.requestType);
      }
    }
    // The message and the error sound go together, so a row without a message must also be silent.
    // The unknown command falls under the same rule as the refused arguments.
    if (row.message.empty()) {
      EXPECT_TRUE(shown.empty());
      EXPECT_TRUE(sounds.Played().empty());
    } else {
      // Whatever the text, the message has one form: critical, interrupting, with duration 8 and
      // not retained until the next one.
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
  // The command flips the flag and takes no argument, so running it twice must show both states,
  // on and then off again.
  console->RunCommandLine("/toggleui");
  EXPECT_TRUE(game.DevDisableUi.Data());
  console->RunCommandLine("/toggleui");
  EXPECT_FALSE(game.DevDisableUi.Data());
  console->RunCommandLine("/debugHud");
  EXPECT_TRUE(sim()->showDebugHud.Data());
  // Counts changes and not commands. Traced: on gives 1, on again leaves 1, off gives 2. The
  // subscription is made before the first command and does not call back by itself, or the count
  // would start too high.
  int broadcasts = 0;
  const platform::Subscription triggers =
      sim()->mapTriggers.OnChanged.Subscribe([&](const std::set<MapTriggerType>&) { ++broadcasts; });
  console->RunCommandLine("/mapTrigger 3 1");
  console->RunCommandLine("/mapTrigger 3 1");
  // The typed 3 is the enum's numeric value. The triggers are a set, so count is 1 while the
  // trigger is on and 0 once it is off.
  EXPECT_EQ(sim()->mapTriggers.Data().count(static_cast<MapTriggerType>(3)), 1u);
  EXPECT_EQ(broadcasts, 1) << "a trigger already on changes nothing";
  console->RunCommandLine("/mapTrigger 3 0");
  EXPECT_EQ(sim()->mapTriggers.Data().count(static_cast<MapTriggerType>(3)), 0u);
  EXPECT_EQ(broadcasts, 2);

  console->RunCommandLine("/fps");
  console->RunCommandLine("/fps");
  EXPECT_FALSE(Service::Home().Interface().EnableDisplayFPS.Data()) << "twice is back where it was";
  console->RunCommandLine("/testchat");
  // The command raises a flag on the home interface, and the flag is all that is checked here.
  EXPECT_TRUE(Service::Home().Interface().RunChatTest.Data());

  // Without a staff account the admin scene stays shut and the help goes to the console's output.
  console->RunCommandLine("/help");
  // An empty infoText shows that the help was not handed to the chat service.
  EXPECT_EQ(Service::Home().ChatService().infoText.Data(), "");
  const std::string help = DebugCommandsDetail::HelpText(console->commandList);
  bool logged = false;
  // The log may hold other lines, so each one is compared with the whole help text, and a match
  // once found is kept by the "logged ||".
  for (const auto& line : engineLog.lines) logged = logged || line.text == help;
  EXPECT_TRUE(logged);
  EXPECT_TRUE(shown.empty());
}

TEST_F(HudDebugPanelTest, TheHelpTextsInRegistrationOrder) {
  // The texts are compared character for character, tags and spelling included. Neighbouring
  // string literals without a comma form one string, so the "/skin" and "/dev" entries span
  // several lines but count as one text each. A lost comma would merge two entries and shift all
  // the later ones.
  const std::vector<std::string> expected = {
      "<b>/help</b> - This command will bring up a help window showing all dev commands and what they do.",
      "<b>/name {yourNameHere}</b> - This command allows the user to change their displayed name in game.",
      "</b>/quality #</b> This command allows a player to change the quality of the game. Accepts 0-5.",
      "<b>/fps</b> - This command brings up an FPS display at the top right of the screen.",
      "<b>/home</b> - This command takes the user back to the home screen.",
      "<b>/reset</b> - This command allows the user to reset their characters position to 0,0 in case they get stuck.",
      "<b>/skin #</b> - This command allows a player to change thier skin to the skin ID selected. 0 Pilgrim, 1 Werewolf, "
      "2 Wtich, 3 Vampire, 4 Husky, 5 Plaguebearer, 6 Potionmaster, 7 Elder",
      "<b>/pet #</b> - This command allows a player to change thier pet to the pet ID selected. 0 is no pet, 1 is cat.",
      "<b>/role {rolename}</b> - This command allows you to set your role while in lobby.",
      "<b>/net</b> - this command will output some network info to the debug panel.",
      "<b>/dev Argument</b> - This allows a user to perform certain dev actions such as:\n"
      "dv #1 #2 makes player #1 vote for player #2 during the Discussion Phase\n"
      "tv #1 #2 makes player #1 vote for player #2 during the Trial Phase\n"
      "jv #1 #2 makes player #1 vote for player #2 during the Judgement Phase\n"
      "kill # forces that players death as if they were killed by a traitor\n"
      "skip forces a skip on either Discussion or Trial Phase\n"
      "bell forces the Discussion phase\n"
      "trial # forces that player onto trial\n"
      "exe forces that player into being hanged\n"
      "bus # forces all players to vote for that player during the discussion phase\n"
      "tp # teleports the player to player #'s location\n"
      "chat EnterChatHere puts a message labeled as from a dev into the chat\n"
      "proxies unknown for now\n"
      "canwin unknown for now\n"
      "quest # to get assigned that quest ID\n"
      "stage # to complete the active stage for the quest ID entered\n"
      "spell bloodmoon (or hex or lockout) to cast a spell\n"
      "dc # disconnects player #\n"
      "yeet # force disconnections player #",
      "<b>/chat {text message}</b> - This command sends a text message in the chat window to all players.",
      "<b>/mapTrigger [triggerId] [0/1]</b> - have the map set the first map trigger to on, or off.",
      "<b>/ach #</b> - This command allows a player to an achievement",
      "<b>/ping</b> - this command will ping Quarn to see if our connection is still valid",
      "<b>/ghost</b> - Makes you a ghost, visually, for testing, doesn't work in multiplayer",
      "<b>/toggleui</b> - this command toggles the ui on or off",
      "<b>/yeetquarn #</b> - This command should only be used by the wise or foolish",
      "<b>/purgeAchievements #</b> - This command allows you to ungrant all steam achievements",
      "<b>/grantAchievement #</b> - This command allows you to grant an achievement by numer",
      "<b>/debugHud</b> - this command toggles the debug hud",
      "<b>/testchat</b> - This command outputs a large number of various chat message types to the chat window.",
  };
  // Runs parallel to expected: words[i] is the keyword registered with expected[i], so both lists
  // must be kept in the same order and at the same length.
  const std::vector<std::string> words = {"/help", "/name", "/quality", "/fps", "/home", "/reset", "/skin", "/pet",
                                          "/role", "/net", "/dev", "/chat", "/mapTrigger", "/ach", "/ping", "/ghost",
                                          "/toggleui", "/yeetquarn", "/purgeAchievements", "/grantAchievement",
                                          "/debugHud", "/testchat"};
  // The loop below indexes the entries by i, so a different count has to end the test here.
  ASSERT_EQ(console->commandList.size(), expected.size());
  std::string all;
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(console->commandList.entries()[i].first, words[i]);
    EXPECT_EQ(console->commandList.entries()[i].second->GetHelpText(), expected[i]);
    // Each text is followed by a line break, the last one too, so the joined help ends with one.
    all += expected[i] + "\n";
  }
  EXPECT_EQ(DebugCommandsDetail::HelpText(console->commandList), all);
  // Equal results would also come from two failed lookups. The next line therefore checks that a
  // name registered in mixed case is really found when typed in capitals.
  EXPECT_EQ(console->commandList.Find("/HELP"), console->commandList.Find("/Help"));
  EXPECT_NE(console->commandList.Find("/MAPTRIGGER"), nullptr);
}

// The whole word has to be a number: leading spaces, trailing letters, a lone sign and a value
// beyond 32 bits all give no result. A minus is accepted, so a caller that needs a range must
// check it itself, as "/quality -1" being refused shows.
TEST(DebugCommandNumberTest, OnlyWholeDecimalWordsAreNumbers) {
  using DebugCommandsDetail::ParseNumber;
  EXPECT_EQ(ParseNumber("3"), 3);
  EXPECT_EQ(ParseNumber("-1"), -1);
  for (const char* word : {"", "x", "3x", " 3", "+", "99999999999"}) EXPECT_FALSE(ParseNumber(word)) << word;
}

}  // namespace
