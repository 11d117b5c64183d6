/*
 * Implements the slash commands of the debug console. A typed line is split into words, the first
 * word selects a command from the table, and that command receives the full word list, keyword
 * included. ExecuteCommand returns false when the arguments are missing or unusable, and true once
 * the command was understood, even if there was no game to send it to. Commands hold no game state
 * of their own: they look up the current simulation or service at the moment they run.
 */
#include "client/hud/DebugCommands.h"

#include "client/game/GameInterfaceService.h"
#include "client/game/GameServices.h"
#include "client/game/Gamewise.h"
#include "client/game/NetworkService.h"
#include "client/shell/HomeChatService.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/interface/HomeInterfaceService.h"
#include "client/shell/navigation/SceneManifest.h"
#include "client/shell/navigation/SceneService.h"
#include "foundation/extensions/HomeServicesSeams.h"
#include "foundation/text/TextCompare.h"
#include "platform/core/PlatformLog.h"
#include "protocol/home/HomeNetworkService.h"
#include "protocol/home/TCPSocketService.h"
#include "rules/roles/RoleEnums.h"

namespace DebugCommandsDetail {

// Skips args[0], the keyword, and puts single spaces between the rest: "/name", "Ann", "Lee" gives
// "Ann Lee". A keyword alone gives an empty string.
std::string JoinAfterKeyword(const std::vector<std::string>& args) {
  std::string joined;
  for (size_t i = 1; i < args.size(); ++i) {
    if (i > 1) joined += ' ';
    joined += args[i];
  }
  return joined;
}

// Splits at every single space and keeps empty words, so "/chat a  b" becomes "/chat", "a", "" and
// "b". JoinAfterKeyword can then restore the double space exactly.
std::vector<std::string> SplitCommandLine(std::string_view line) {
  std::vector<std::string> words;
  size_t start = 0;
  for (size_t at = line.find(' '); at != std::string_view::npos; at = line.find(' ', start)) {
    words.emplace_back(line.substr(start, at - start));
    start = at + 1;
  }
  // The rest after the last space is added even when empty, so the result has at least one word
  // and reading the keyword at index 0 is valid for an empty line too.
  words.emplace_back(line.substr(start));
  return words;
}

}  // namespace DebugCommandsDetail

// Takes ownership of the command. Keywords are not checked for duplicates; since Find returns the
// first match, a later entry with the same keyword would not be reached.
void DebugCommandTable::Add(std::string keyword, std::unique_ptr<BaseCommand> command) {
  entries_.emplace_back(std::move(keyword), std::move(command));
}

// Compares without regard to case, so "/maptrigger" finds "/mapTrigger". The table keeps ownership
// of the returned command; an unknown keyword gives null.
BaseCommand* DebugCommandTable::Find(std::string_view keyword) const {
  for (const auto& [key, command] : entries_)
    if (TextCompare::EqualsIgnoreCase(key, keyword)) return command.get();
  return nullptr;
}

namespace {

using DebugCommandsDetail::JoinAfterKeyword;
using Args = std::vector<std::string>;

void Log(const std::string& line) { platform::PlatformLog(platform::LogLevel::Info, line); }
void Warn(const std::string& line) { platform::PlatformLog(platform::LogLevel::Warning, line); }

// The game to send to; a console outside a game sends nothing.
GameSimulation* Game() {
  // Callers test the result and skip sending on null. The warning is logged here so that they need
  // not repeat it.
  GameSimulation* sim = Gamewise::GetCurrentGameSim();
  if (sim == nullptr) Warn("Debug console: there is no game to send the command to.");
  return sim;
}

class ShowHelpCommand final : public BaseCommand {
 public:
  // Keeps a reference to the table that will own this command, so the table must stay at the same
  // address for as long as the command can run.
  explicit ShowHelpCommand(const DebugCommandTable& table)
      : BaseCommand("/help - lists every console command"), table_(table) {}
  bool ExecuteCommand(const Args&) override {
    Service::Home().Scenes().LoadSceneAsync(SceneNames::AdminSceneUI, platform::LoadSceneMode::Additive);
    std::string text;
    // Read when the command runs, not when it is built, so entries added after /help are listed
    // too, in the order they were added.
    for (const auto& entry : table_.entries()) text += entry.second->GetHelpText() + "\n";
    Service::Home().ChatService().infoText.ForceSet(text);
    return true;
  }

 private:
  const DebugCommandTable& table_;
};

class SetNameCommand final : public BaseCommand {
 public:
  SetNameCommand() : BaseCommand("/name <name> - asks for this game's name") {}
  bool ExecuteCommand(const Args& args) override {
    if (args.size() < 2) return false;
    // Joins all the words, so a name may contain spaces. A missing game still counts as success,
    // because the command itself was well formed.
    if (GameSimulation* sim = Game()) sim->SendPlayerName(JoinAfterKeyword(args));
    return true;
  }
};

class ChangeQualityCommand final : public BaseCommand {
 public:
  ChangeQualityCommand() : BaseCommand("/quality <level> - switches the graphics quality level") {}
  bool ExecuteCommand(const Args& args) override {
    if (args.size() < 2) return false;
    HomeServicesSeams::IGraphicsQualitySeam& quality = HomeServicesSeams::GraphicsQuality();
    // Starts outside the valid range, and is replaced only by a successful parse.
    int level = -1;
    try {
      size_t used = 0;
      level = std::stoi(args[1], &used);
      // std::stoi stops at the first character it cannot use, so "2x" would parse as 2. Comparing
      // the characters used (1) with the word's length (2) rejects it.
      if (used != args[1].size()) return false;
    } catch (...) {
      // std::stoi throws both for text that is no number and for one too large for an int; either
      // way the argument is refused.
      return false;
    }
    // Levels count from zero: with three levels, 0 to 2 pass and 3 is refused. The check must
    // precede LevelName and ApplyLevel, which take the level as given.
    if (level < 0 || level >= quality.LevelCount()) return false;
    Log("Setting Quality level to " + quality.LevelName(level));
    quality.ApplyLevel(level);
    return true;
  }
};

class ShowFPSCommand final : public BaseCommand {
 public:
  ShowFPSCommand() : BaseCommand("/fps - shows or hides the frame rate") {}
  bool ExecuteCommand(const Args&) override {
    StatePropertyExtensions::Toggle(Service::Home().Interface().EnableDisplayFPS);
    return true;
  }
};

class GoToHomeCommand final : public BaseCommand {
 public:
  GoToHomeCommand() : BaseCommand("/home - leaves the game") {}
  bool ExecuteCommand(const Args&) override {
    // Does not go through Game(), so no warning is logged when there is no game to leave.
    Service::LeaveGame();
    return true;
  }
};

class ResetCommand final : public BaseCommand {
 public:
  ResetCommand() : BaseCommand("/reset - puts your character back at the start") {}
  bool ExecuteCommand(const Args&) override {
    if (GameSimulation* sim = Game()) sim->SendReset();
    return true;
  }
};

class ChangeSkinCommand final : public BaseCommand {
 public:
  ChangeSkinCommand() : BaseCommand("/skin <id> - wears a skin") {}
  bool ExecuteCommand(const Args& args) override {
    if (args.size() < 2) return false;
    // Travels as a developer command: "/skin 12" sends "/dev skin 12". Words after the id are
    // ignored.
    if (GameSimulation* sim = Game()) sim->SendDevCommand("/dev skin " + args[1]);
    return true;
  }
};

class ChangePetCommand final : public BaseCommand {
 public:
  ChangePetCommand() : BaseCommand("/pet <id> - picks a pet") {}
  bool ExecuteCommand(const Args& args) override { return args.size() >= 2; }
};

// Finds the role by its name instead of a number, by trying the values 1 to 254 until a name
// matches.
class SetRoleCommand final : public BaseCommand {
 public:
  SetRoleCommand() : BaseCommand("/role <role> - asks for a role") {}
  bool ExecuteCommand(const Args& args) override {
    if (args.size() < 2 || args[1].empty()) return false;
    for (int value = 1; value <= 254; ++value) {
      const Role role = static_cast<Role>(value);
      const std::string_view name = RoleName(role);
      // Values without a name are passed over. Case does not matter in the comparison, and the log
      // line below uses the table's spelling, not the typed one.
      if (name.empty() || !TextCompare::EqualsIgnoreCase(name, args[1])) continue;
      Log("requesting role " + std::string(name));
      if (GameSimulation* sim = Game()) sim->SendRoleRequest(role);
      // Stops at the first match. Reaching the end of the loop means that no role has this name,
      // which is reported as a bad argument.
      return true;
    }
    return false;
  }
};

class NetCommand final : public BaseCommand {
 public:
  NetCommand() : BaseCommand("/net - logs the game connection's statistics") {}
  bool ExecuteCommand(const Args&) override {
    NetworkService& network = GameServices::Instance().Network();
    // Either set of statistics may be absent and is then left out; the ping is logged regardless.
    if (const auto local = network.GetStatistics()) Log("Local statistics: " + local->ToString());
    if (const auto remote = network.GetRemoteStatistics()) Log("Remote statistics: " + remote->ToString());
    Log("Ping: " + std::to_string(network.GetPing()));
    return true;
  }
};

class DevCommand final : public BaseCommand {
 public:
  DevCommand() : BaseCommand("/dev <words> - sends a developer command to the game server") {}
  bool ExecuteCommand(const Args& args) override {
    // Only the words after the keyword are sent, as one string.
    if (GameSimulation* sim = Game()) sim->SendDevCommand(JoinAfterKeyword(args));
    return true;
  }
};

class ChatCommand final : public BaseCommand {
 public:
  ChatCommand() : BaseCommand("/chat <words> - sends a chat line") {}
  bool ExecuteCommand(const Args& args) override {
    if (GameSimulation* sim = Game()) sim->SendChat(JoinAfterKeyword(args));
    return true;
  }
};

// Needs both a trigger number and a state; words after those are ignored.
class MapTriggerCommand final : public BaseCommand {
 public:
  MapTriggerCommand() : BaseCommand("/mapTrigger <trigger> <0|1> - switches a map trigger") {}
  bool ExecuteCommand(const Args& args) override {
    if (args.size() < 3) return false;
    int trigger = 0;
    int number = 0;
    try {
      trigger = std::stoi(args[1]);
      number = std::stoi(args[2]);
    } catch (...) {
      return false;
    }
    // Checked before the cast to MapTriggerType further down, so only values from 0 to 255 reach
    // the enum.
    if (trigger < 0 || trigger > 255) return false;
    // Any number above zero means on: 1 and 2 switch the trigger on, 0 and -1 switch it off. The
    // line is logged before the game is looked up, so it appears even when nothing can be sent.
    Log("Trigger map trigger " + args[1] + " is on? " + (number > 0 ? "True" : "False"));
    GameSimulation* sim = Game();
    if (sim == nullptr) return true;
    sim->SetMapTrigger(static_cast<MapTriggerType>(trigger), number > 0);
    return true;
  }
};

class AchievementCommand final : public BaseCommand {
 public:
  AchievementCommand() : BaseCommand("/ach <id> - shows an achievement's popup") {}
  bool ExecuteCommand(const Args& args) override {
    if (args.size() < 2) return false;
    // The achievement popups are not part of this build; the console says so.
    if (GameServices::Instance().Interface().popupController == nullptr)
      Warn("Failed to retrieve popupController from GameInterfaceService.");
    else
      Warn("Failed to find achievement number " + args[1]);
    return true;
  }
};

class PingCommand final : public BaseCommand {
 public:
  PingCommand() : BaseCommand("/ping - pings the home server") {}
  bool ExecuteCommand(const Args&) override {
    // Goes to the home connection, not the game's, so it needs no running game. The game
    // connection's ping is reported by /net.
    Service::Home().NetworkService().Ping();
    return true;
  }
};

class GhostCommand final : public BaseCommand {
 public:
  GhostCommand() : BaseCommand("/ghost - looks up your character") {}
  bool ExecuteCommand(const Args&) override { return true; }
};

class ToggleUiCommand final : public BaseCommand {
 public:
  ToggleUiCommand() : BaseCommand("/toggleui - hides or shows the whole HUD") {}
  bool ExecuteCommand(const Args&) override {
    // Flips a flag on the interface service, so running the command a second time brings the HUD
    // back.
    StatePropertyExtensions::Toggle(GameServices::Instance().Interface().DevDisableUi);
    return true;
  }
};

class DisconnectFromQuarnCommand final : public BaseCommand {
 public:
  DisconnectFromQuarnCommand() : BaseCommand("/yeetquarn - drops the home connection as a failed ping would") {}
  bool ExecuteCommand(const Args&) override {
    // Only the TCP socket service can simulate a failed ping. The cast gives null for another kind
    // of socket and for no socket at all, and both end in the warning.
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
  DebugHudCommand() : BaseCommand("/debugHud - shows or hides the debug information") {}
  bool ExecuteCommand(const Args&) override {
    // DebugInfoPanel subscribes to this property and redraws with a forced refresh when it
    // changes, so the command does not touch the label.
    if (GameSimulation* sim = Game()) StatePropertyExtensions::Toggle(sim->showDebugHud);
    return true;
  }
};

class TestChatCommand final : public BaseCommand {
 public:
  TestChatCommand() : BaseCommand("/testchat - runs the chat test") {}
  bool ExecuteCommand(const Args&) override {
    // Only raises the flag on the home interface; the test itself is not run from here.
    Service::Home().Interface().RunChatTest.ForceSet(true);
    return true;
  }
};

}  // namespace

// Keywords include the leading slash, as Find compares the whole first word. The order here is
// also the order of the /help listing. A new command needs an entry here to be found, and its help
// text then appears without further work.
void FillDebugCommandTable(DebugCommandTable& table) {
  // The table is passed to its own entry so that /help can walk over all the others.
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
