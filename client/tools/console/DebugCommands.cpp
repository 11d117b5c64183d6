/*
 * Implements the developer console's commands as small BaseCommand classes and registers each
 * under the word that calls it. ExecuteCommand receives the split line, with the keyword in
 * args[0] and its arguments from args[1] on, and returns false when it cannot use those arguments.
 * Commands meant for the running game get it through Game(), which warns when there is none; the
 * command still returns true then, because the line itself was well formed. Others act on home or
 * game services, often by flipping a shared state property that the interface follows.
 */
#include "client/tools/console/DebugCommands.h"

#include <charconv>

#include "client/game/AchievementService.h"
#include "client/game/GameInterfaceService.h"
#include "client/game/GameServices.h"
#include "client/game/GameSimulation.h"
#include "client/game/Gamewise.h"
#include "client/game/NetworkService.h"
#include "client/shell/ApplicationController.h"
#include "client/shell/HomeChatService.h"
#include "client/shell/HomeServices.h"
#include "client/shell/NavigationController.h"
#include "client/shell/Service.h"
#include "client/shell/interface/HomeInterfaceService.h"
#include "foundation/extensions/HomeServicesSeams.h"
#include "platform/core/EnumNames.h"
#include "platform/core/PlatformLog.h"
#include "platform/text/Utf.h"
#include "protocol/home/HomeNetworkService.h"
#include "protocol/home/TCPSocketService.h"
#include "rules/roles/RoleEnums.h"

namespace DebugCommandsDetail {

// Succeeds only if from_chars consumes the whole word, which is why the end position is compared
// as well as the error. It accepts a minus sign but no plus sign and no leading space, so "-4" is
// read while "+4" and " 4" are refused.
std::optional<int> ParseNumber(std::string_view word) {
  int value = 0;
  const char* end = word.data() + word.size();
  const auto [at, error] = std::from_chars(word.data(), end, value);
  if (word.empty() || error != std::errc() || at != end) return std::nullopt;
  return value;
}

// Reads the table at the time of the call, so commands registered after "/help" are listed too.
// Each entry is followed by a newline, the last one included.
std::string HelpText(const DebugCommandTable& table) {
  std::string text;
  for (const auto& entry : table.entries()) text += entry.second->GetHelpText() + "\n";
  return text;
}

}  // namespace DebugCommandsDetail

namespace {

using DebugCommandLine::JoinAfterKeyword;
using DebugCommandsDetail::ParseNumber;
using Args = std::vector<std::string>;

void Log(const std::string& line) { platform::PlatformLog(platform::LogLevel::Info, line); }
void Warn(const std::string& line) { platform::PlatformLog(platform::LogLevel::Warning, line); }

// The game to send to; a console outside a game sends nothing.
GameSimulation* Game() {
  // Looked up afresh for each command instead of being kept, since a game may start or end between
  // two console lines.
  GameSimulation* sim = Gamewise::GetCurrentGameSim();
  if (sim == nullptr) Warn("Debug console: there is no game to send the command to.");
  return sim;
}

// The admin scene shows the help only for the accounts its own key opens it for; everyone else
// reads the help in the console's output.
class ShowHelpCommand final : public BaseCommand {
 public:
  explicit ShowHelpCommand(const DebugCommandTable& table)
      : BaseCommand("<b>/help</b> - This command will bring up a help window showing all dev commands and what they do."),
        table_(table) {}
  bool ExecuteCommand(const Args&) override {
    const std::string text = DebugCommandsDetail::HelpText(table_);
    ApplicationController* app = ApplicationController::ApplicationContext.Get();
    // Without an application, a navigation controller or the right to open the admin scene,
    // control falls through to the log, so the help text is given in either case.
    if (app != nullptr && app->navigationController != nullptr && app->CanOpenAdminScene()) {
      app->navigationController->ShowSceneAdditive(SceneType::ADMIN);
      Service::Home().ChatService().infoText.ForceSet(text);
      return true;
    }
    Log(text);
    return true;
  }

 private:
  // A reference, because "/help" is registered first, while the table is still being filled; a
  // copy taken then would miss the other commands. The table must therefore outlive this command
  // and stay at the same address.
  const DebugCommandTable& table_;
};

class SetNameCommand final : public BaseCommand {
 public:
  SetNameCommand()
      : BaseCommand("<b>/name {yourNameHere}</b> - This command allows the user to change their displayed name in game.") {}
  bool ExecuteCommand(const Args& args) override {
    // The keyword counts as one word, so a size below 2 means that no name was typed.
    if (args.size() < 2) return false;
    // The words after the keyword are joined again, so a name of several words is sent whole;
    // args[1] alone would carry just the first.
    if (GameSimulation* sim = Game()) sim->SendPlayerName(JoinAfterKeyword(args));
    return true;
  }
};

class ChangeQualityCommand final : public BaseCommand {
 public:
  ChangeQualityCommand()
      : BaseCommand("</b>/quality #</b> This command allows a player to change the quality of the game. Accepts 0-5.") {}
  bool ExecuteCommand(const Args& args) override {
    if (args.size() < 2) return false;
    HomeServicesSeams::IGraphicsQualitySeam& quality = HomeServicesSeams::GraphicsQuality();
    const std::optional<int> level = ParseNumber(args[1]);
    // The upper bound comes from the quality seam, not from the range in the help text. With six
    // levels, 5 is accepted and 6 refused. The empty case is tested first because reading an empty
    // optional is undefined.
    if (!level || *level < 0 || *level >= quality.LevelCount()) return false;
    Log("Setting Quality level to " + quality.LevelName(*level));
    quality.ApplyLevel(*level);
    return true;
  }
};

class ShowFPSCommand final : public BaseCommand {
 public:
  ShowFPSCommand() : BaseCommand("<b>/fps</b> - This command brings up an FPS display at the top right of the screen.") {}
  bool ExecuteCommand(const Args&) override {
    // Flips a shared property and draws nothing itself, so entering the command a second time
    // restores the earlier state. It needs no running game.
    StatePropertyExtensions::Toggle(Service::Home().Interface().EnableDisplayFPS);
    return true;
  }
};

class GoToHomeCommand final : public BaseCommand {
 public:
  GoToHomeCommand() : BaseCommand("<b>/home</b> - This command takes the user back to the home screen.") {}
  bool ExecuteCommand(const Args&) override {
    Service::LeaveGame();
    return true;
  }
};

class ResetCommand final : public BaseCommand {
 public:
  ResetCommand()
      : BaseCommand(
            "<b>/reset</b> - This command allows the user to reset their characters position to 0,0 in case they get stuck.") {}
  bool ExecuteCommand(const Args&) override {
    if (GameSimulation* sim = Game()) sim->SendReset();
    return true;
  }
};

class ChangeSkinCommand final : public BaseCommand {
 public:
  ChangeSkinCommand()
      : BaseCommand(
            "<b>/skin #</b> - This command allows a player to change thier skin to the skin ID selected. 0 Pilgrim, 1 "
            "Werewolf, 2 Wtich, 3 Vampire, 4 Husky, 5 Plaguebearer, 6 Potionmaster, 7 Elder") {}
  bool ExecuteCommand(const Args& args) override {
    if (args.size() < 2) return false;
    // The skin is passed on as typed, without being parsed or range-checked here: "/skin 3" sends
    // "/dev skin 3", and "/skin abc" sends "/dev skin abc".
    if (GameSimulation* sim = Game()) sim->SendDevCommand("/dev skin " + args[1]);
    return true;
  }
};

class ChangePetCommand final : public BaseCommand {
 public:
  ChangePetCommand()
      : BaseCommand(
            "<b>/pet #</b> - This command allows a player to change thier pet to the pet ID selected. 0 is no pet, 1 is "
            "cat.") {}
  bool ExecuteCommand(const Args& args) override { return args.size() >= 2; }
};

// Role names compare lower-cased, and NONE is never asked for. A number that names no role
// matches nothing: the server could not read a request for it.
class SetRoleCommand final : public BaseCommand {
 public:
  SetRoleCommand() : BaseCommand("<b>/role {rolename}</b> - This command allows you to set your role while in lobby.") {}
  bool ExecuteCommand(const Args& args) override {
    if (args.size() < 2) return false;
    const std::string word = platform::text::AsciiLower(args[1]);
    // Stops before the search with a warning of its own, whereas a word that matches no role
    // returns false without one.
    if (word.empty()) {
      Warn("Not a valid role!");
      return false;
    }
    // Tries each number as a role and skips those without a name, so gaps in the enum do no harm.
    // The whole name has to match; the first few letters of a role are not enough.
    for (int value = 0; value <= 254; ++value) {
      const Role role = static_cast<Role>(value);
      const std::string name(platform::EnumName(role));
      if (name.empty() || platform::text::AsciiLower(name) != word) continue;
      // NONE does match by name, so it is turned down here, before anything is logged or sent.
      if (role == Role::NONE) return false;
      Log("requesting role " + name);
      // The request is sent only inside a game. Outside one the command still returns true, after
      // the warning from Game().
      if (GameSimulation* sim = Game()) sim->SendRoleRequest(role);
      return true;
    }
    return false;
  }
};

class NetCommand final : public BaseCommand {
 public:
  NetCommand() : BaseCommand("<b>/net</b> - this command will output some network info to the debug panel.") {}
  bool ExecuteCommand(const Args&) override {
    const NetworkService& network = GameServices::Instance().Network();
    // The two sets of statistics are separate optionals, tested one by one, so one side can be
    // printed while the other is absent. The ping line is printed in either case.
    const auto local = network.GetStatistics();
    const auto remote = network.GetRemoteStatistics();
    Log(local ? local->ToString() : "No statistics: not connected to a game server.");
    Log(remote ? remote->ToString() : "No statistics of the server peer: not connected to a game server.");
    Log("Ping: " + std::to_string(network.GetPing()));
    return true;
  }
};

class DevCommand final : public BaseCommand {
 public:
  DevCommand() : BaseCommand(DevHelp()) {}
  bool ExecuteCommand(const Args& args) override {
    // The argument count is not checked, so a bare "/dev" also reaches the simulation. What the
    // words mean is left to the receiver.
    if (GameSimulation* sim = Game()) sim->SendDevCommand(JoinAfterKeyword(args));
    return true;
  }

 private:
  // Static because the constructor calls it to build the argument of the base class, before this
  // object's own part exists.
  static std::string DevHelp() {
    static constexpr const char* lines[] = {
        "<b>/dev Argument</b> - This allows a user to perform certain dev actions such as:",
        "dv #1 #2 makes player #1 vote for player #2 during the Discussion Phase",
        "tv #1 #2 makes player #1 vote for player #2 during the Trial Phase",
        "jv #1 #2 makes player #1 vote for player #2 during the Judgement Phase",
        "kill # forces that players death as if they were killed by a traitor",
        "skip forces a skip on either Discussion or Trial Phase",
        "bell forces the Discussion phase",
        "trial # forces that player onto trial",
        "exe forces that player into being hanged",
        "bus # forces all players to vote for that player during the discussion phase",
        "tp # teleports the player to player #'s location",
        "chat EnterChatHere puts a message labeled as from a dev into the chat",
        "proxies unknown for now",
        "canwin unknown for now",
        "quest # to get assigned that quest ID",
        "stage # to complete the active stage for the quest ID entered",
        "spell bloodmoon (or hex or lockout) to cast a spell",
        "dc # disconnects player #",
        "yeet # force disconnections player #",
    };
    std::string text;
    // The newline goes in front of every line but the first, so the text does not end in one;
    // HelpText adds that. The conversion to std::string is needed because two C strings cannot be
    // joined with a plus. In the "/help" output this single command therefore spans several lines.
    for (const char* line : lines) text += (text.empty() ? "" : "\n") + std::string(line);
    return text;
  }
};

class ChatCommand final : public BaseCommand {
 public:
  ChatCommand()
      : BaseCommand("<b>/chat {text message}</b> - This command sends a text message in the chat window to all players.") {}
  bool ExecuteCommand(const Args& args) override {
    // Joined like the name in "/name", so the message keeps its words after the first.
    if (GameSimulation* sim = Game()) sim->SendChat(JoinAfterKeyword(args));
    return true;
  }
};

class MapTriggerCommand final : public BaseCommand {
 public:
  MapTriggerCommand()
      : BaseCommand("<b>/mapTrigger [triggerId] [0/1]</b> - have the map set the first map trigger to on, or off.") {}
  // Needs both the trigger and the state; words after those two are ignored. Either one being
  // unreadable refuses the whole command before anything is logged or sent.
  bool ExecuteCommand(const Args& args) override {
    if (args.size() < 3) return false;
    // Parsed as an int and range-checked before the cast below. Squeezed into one byte unchecked,
    // 300 would become 44 and set a different trigger.
    const std::optional<int> trigger = ParseNumber(args[1]);
    const std::optional<int> number = ParseNumber(args[2]);
    // A trigger is one byte on the map's side.
    if (!trigger || !number || *trigger < 0 || *trigger > 255) return false;
    // Any number above zero switches the trigger on: "1" and "5" both mean on, "0" and "-1" both
    // mean off.
    const bool on = *number > 0;
    Log("Trigger map trigger " + std::to_string(*trigger) + " is on? " + (on ? "True" : "False"));
    if (GameSimulation* sim = Game()) sim->SetMapTrigger(static_cast<MapTriggerType>(*trigger), on);
    return true;
  }
};

class AchievementCommand final : public BaseCommand {
 public:
  AchievementCommand() : BaseCommand("<b>/ach #</b> - This command allows a player to an achievement") {}
  // A missing or unreadable number returns false. A readable number that finds no achievement, or
  // a scene without a popup, only warns and returns true.
  bool ExecuteCommand(const Args& args) override {
    if (args.size() < 2) return false;
    const std::optional<int> id = ParseNumber(args[1]);
    if (!id) return false;
    AchievementService& achievements = GameServices::Instance().Achievement();
    const Achievement* achievement = achievements.GetAchievement(*id);
    // The lookup gives null for an unknown number, so this test has to come before the pointer is
    // handed to ShowAchievement. The popup controller is checked next, because without it nothing
    // would display the event.
    if (achievement == nullptr) {
      Warn("Failed to find achievement number " + std::to_string(*id));
    } else if (GameServices::Instance().Interface().popupController == nullptr) {
      Warn("Failed to retrieve popupController from GameInterfaceService.");
    } else {
      // The game scene's popup follows the service's show event.
      achievements.ShowAchievement(achievement);
    }
    return true;
  }
};

class PingCommand final : public BaseCommand {
 public:
  PingCommand() : BaseCommand("<b>/ping</b> - this command will ping Quarn to see if our connection is still valid") {}
  bool ExecuteCommand(const Args&) override {
    // This goes over the home connection, not the game connection whose ping "/net" prints, so it
    // works without a running game.
    Service::Home().NetworkService().Ping();
    return true;
  }
};

class GhostCommand final : public BaseCommand {
 public:
  GhostCommand() : BaseCommand("<b>/ghost</b> - Makes you a ghost, visually, for testing, doesn't work in multiplayer") {}
  bool ExecuteCommand(const Args&) override { return true; }
};

class ToggleUiCommand final : public BaseCommand {
 public:
  ToggleUiCommand() : BaseCommand("<b>/toggleui</b> - this command toggles the ui on or off") {}
  bool ExecuteCommand(const Args&) override {
    // The property records that the UI is disabled, so true means hidden. Toggling it twice brings
    // back the state before the first call.
    StatePropertyExtensions::Toggle(GameServices::Instance().Interface().DevDisableUi);
    return true;
  }
};

class DisconnectFromQuarnCommand final : public BaseCommand {
 public:
  DisconnectFromQuarnCommand() : BaseCommand("<b>/yeetquarn #</b> - This command should only be used by the wise or foolish") {}
  bool ExecuteCommand(const Args&) override {
    // The cast gives null both when there is no socket service and when it is of another type, so
    // the one test below covers both cases and leads to the warning.
    auto* socket = dynamic_cast<Home::Services::TCPSocketService*>(Service::Home().NetworkService().SocketService());
    if (socket)
      socket->ForceSimulatedPingErrror();
    else
      Warn("Debug console: the home connection has no socket to drop.");
    return true;
  }
};

// The two achievement commands belong to a desktop store's achievements, which this client
// does not have: they keep their words and help texts and succeed without doing anything.
class PurgeAchievementsCommand final : public BaseCommand {
 public:
  PurgeAchievementsCommand()
      : BaseCommand("<b>/purgeAchievements #</b> - This command allows you to ungrant all steam achievements") {}
  bool ExecuteCommand(const Args&) override { return true; }
};

class GrantAchievementCommand final : public BaseCommand {
 public:
  GrantAchievementCommand()
      : BaseCommand("<b>/grantAchievement #</b> - This command allows you to grant an achievement by numer") {}
  bool ExecuteCommand(const Args&) override { return true; }
};

class DebugHudCommand final : public BaseCommand {
 public:
  DebugHudCommand() : BaseCommand("<b>/debugHud</b> - this command toggles the debug hud") {}
  bool ExecuteCommand(const Args&) override {
    // The debug HUD is switched by the simulation, so unlike "/fps" and "/toggleui" this command
    // has no effect outside a game.
    if (GameSimulation* sim = Game()) sim->ToggleDebugHud();
    return true;
  }
};

class TestChatCommand final : public BaseCommand {
 public:
  TestChatCommand()
      : BaseCommand(
            "<b>/testchat</b> - This command outputs a large number of various chat message types to the chat window.") {}
  bool ExecuteCommand(const Args&) override {
    // Only sets the request on the home interface state; the test messages are not made here. The
    // command neither needs a running game nor waits for the result.
    Service::Home().Interface().RunChatTest.ForceSet(true);
    return true;
  }
};

// Adapts the free function FillDebugCommandTable to the seam's interface. It has no state of its
// own, so a single instance can fill any number of tables.
class ConsoleCommandTable final : public IDebugCommandTableSeam {
 public:
  void Fill(DebugCommandTable& table) override { FillDebugCommandTable(table); }
};

}  // namespace

// Pairs each typed word with a new command object and hands the object over to the table. The
// order of these calls is the order of the help, so a new command belongs where its help should be
// read. Don't fill a temporary table or move it afterwards, because ShowHelpCommand keeps a
// reference to this one.
void FillDebugCommandTable(DebugCommandTable& table) {
  table.Add("/help", std::make_unique<ShowHelpCommand>(table));
  table.Add("/name", std::make_unique<SetNameCommand>());
  table.Add("/quality", std::make_unique<ChangeQualityCommand>());
  table.Add("/fps", std::make_unique<ShowFPSCommand>());
  table.Add("/home", std::make_unique<GoToHomeCommand>());
  table.Add("/reset", std::make_unique<ResetCommand>());
  table.Add("/skin", std::make_unique<ChangeSkinCommand>());
  table.Add("/pet", std::make_unique<ChangePetCommand>());
  table.Add("/role", std::make_unique<SetRoleCommand>());
  table.Add("/net", std::make_unique<NetCommand>());
  table.Add("/dev", std::make_unique<DevCommand>());
  table.Add("/chat", std::make_unique<ChatCommand>());
  table.Add("/mapTrigger", std::make_unique<MapTriggerCommand>());
  table.Add("/ach", std::make_unique<AchievementCommand>());
  table.Add("/ping", std::make_unique<PingCommand>());
  table.Add("/ghost", std::make_unique<GhostCommand>());
  table.Add("/toggleui", std::make_unique<ToggleUiCommand>());
  table.Add("/yeetquarn", std::make_unique<DisconnectFromQuarnCommand>());
  table.Add("/purgeAchievements", std::make_unique<PurgeAchievementsCommand>());
  table.Add("/grantAchievement", std::make_unique<GrantAchievementCommand>());
  table.Add("/debugHud", std::make_unique<DebugHudCommand>());
  table.Add("/testchat", std::make_unique<TestChatCommand>());
}

void InstallConsoleCommands() {
  // Static because the seam is given its address: an ordinary local would be destroyed on return
  // and leave a dangling pointer behind. It is constructed on the first call.
  static ConsoleCommandTable table;
  IDebugCommandTableSeam::Install(&table);
}
