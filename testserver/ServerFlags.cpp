/*
 * Turns command-line words into ServerOptions through kFlags, the table that also feeds the help
 * text. ParseServerFlags finds the row for a word, takes the next word as its value if the row has
 * a placeholder, and calls the row's apply function, which checks the text and writes the option.
 * An apply function returns false with the accepted values in its message, or true, where a
 * message is only a warning. DefaultServerOptions supplies the starting values, so it has to run
 * before parsing. A refusal does not undo the flags applied before it.
 */
#include "testserver/ServerFlags.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>

#include "testserver/HomeStaffCommands.h"
#include "testserver/ScriptedGame.h"

namespace testserver {

namespace {

constexpr long long kInt32Max = 0x7FFFFFFF;

// A whole number in [min, max], the whole text and nothing else.
bool ReadNumber(const std::string& text, long long min, long long max, long long& value) {
  // stoll throws on text without a number and on one too large for long long; both end as false.
  // It stops at the first character that is no digit, so "12x" gives 12 with used at 2, and the
  // comparison with the size of 3 refuses it.
  try {
    size_t used = 0;
    value = std::stoll(text, &used);
    return used == text.size() && value >= min && value <= max;
  } catch (const std::exception&) {
    return false;
  }
}

// Worded to complete the parser's "bad value for" line: --bots 15 ends in "a whole number from 0
// to 14".
std::string Range(long long min, long long max) {
  return "a whole number from " + std::to_string(min) + " to " + std::to_string(max);
}

// Sets `field` to the number in `text`, or says which numbers the flag takes.
template <typename Field>
bool SetNumber(const std::string& text, long long min, long long max, Field& field, std::string& message) {
  // Reads into a long long first, so the range is checked before the value is narrowed. A caller's
  // range must fit the type of its field, or the cast below could change the number. On failure
  // the field keeps its old value.
  long long value = 0;
  if (!ReadNumber(text, min, max, value)) {
    message = Range(min, max);
    return false;
  }
  field = static_cast<Field>(value);
  return true;
}

// Returns true so that a table row can set a field and report success in one expression, and so
// that --ranked can chain two of them with &&.
template <typename Field, typename Value>
bool Set(Field& field, const Value& value) {
  field = value;
  return true;
}

// Inserts rather than replaces, which is what lets a repeatable flag gather several values.
template <typename Names>
bool Add(Names& names, const std::string& value) {
  names.insert(value);
  return true;
}

// Adds the number in `text` to a set of ids.
bool AddId(const std::string& text, std::set<int32_t>& ids, std::string& message) {
  int32_t id = 0;
  // Ids start at 1, so 0 is refused with the range in the message, and the set is left as it was.
  if (!SetNumber(text, 1, kInt32Max, id, message)) return false;
  ids.insert(id);
  return true;
}

bool ReadPhaseSeconds(const std::string& text, ServerOptions& o, std::string& message) {
  try {
    const double seconds = std::stod(text);
    // Both comparisons are false for a NaN, so "nan", which stod can read, falls through to the
    // message. Infinity fails the upper bound. Text that stod cannot read throws and ends at the
    // same message.
    if (seconds > 0 && seconds < 3600) {
      o.script.SetAllPhaseSeconds(seconds);
      return true;
    }
  } catch (const std::exception&) {
  }
  message = "seconds above 0 and below 3600";
  return false;
}

// Splits at the first colon: "12:3" sets scroll 12 to quantity 3. With "12:3:4" the quantity text
// is "3:4", which ReadNumber refuses because it is not a number to its end. Giving an id again
// replaces its quantity and does not add to it.
bool ReadOwnedScroll(const std::string& text, ServerOptions& o, std::string& message) {
  const size_t colon = text.find(':');
  long long id = 0, quantity = 0;
  // The test for a missing colon has to come first. npos + 1 wraps to 0, so the second substr
  // would otherwise take the whole text as the quantity.
  if (colon == std::string::npos || !ReadNumber(text.substr(0, colon), 1, kInt32Max, id) ||
      !ReadNumber(text.substr(colon + 1), 1, 1000, quantity)) {
    message = "ID:QUANTITY, a scroll id from 1 and a quantity from 1 to 1000";
    return false;
  }
  o.home.ownedScrolls[static_cast<int32_t>(id)] = static_cast<int32_t>(quantity);
  return true;
}

// The key stands in a file so that it is on no command line; it is never echoed.
bool ReadCreatorKey(const std::string& path, ServerOptions& o, std::string& message) {
  std::ifstream file(path);
  std::string key;
  std::getline(file, key);
  // getline fails on a file that did not open and on an empty one, so this one test covers both. A
  // first line without a line break at its end still counts as read. An empty first line leaves
  // the stream good, which is why key.empty() is tested too.
  if (!file || key.empty()) {
    message = "a readable file whose first line is the key";
    return false;
  }
  o.creators.key = key;
  return true;
}

// One NAME:PASSWORD:LEVEL a line, '#' starting a comment, read from a file so that no password
// stands on a command line. A malformed line is named by its number (never shown) and skipped.
bool ReadStaffFile(const std::string& path, ServerOptions& o, std::string& message) {
  std::ifstream file(path);
  if (!file) {
    message = "a readable file";
    return false;
  }
  std::string line;
  int lineNumber = 0;
  while (std::getline(file, line)) {
    // Counts before blank lines and comments are skipped, so that the number in a warning matches
    // the line's place in the file.
    ++lineNumber;
    // Only a '#' in the first column starts a comment; one further along is part of the line. The
    // empty test comes first because line[0] is read next.
    if (line.empty() || line[0] == '#') continue;
    if (const std::optional<StaffAccount> account = ParseStaffAccount(line)) {
      // Appends, so accounts from an earlier --staff-file stay in the list.
      o.home.staffAccounts.push_back(*account);
    } else {
      // Malformed lines gather in one message, a line each. The function still returns true, so
      // ParseServerFlags prints them as warnings and the well-formed accounts are used.
      if (!message.empty()) message += '\n';
      message += path + ":" + std::to_string(lineNumber) + ": not NAME:PASSWORD:LEVEL; skipped";
    }
  }
  return true;
}

bool ReadDuel(const std::string& text, ServerOptions& o, std::string& message) {
  using Duel = ScriptedGameOptions::Duel;
  // Refusing other words here lets the choice below treat anything but "attacker" as the defender.
  // The comparison is exact, so "Attacker" is refused.
  if (text != "attacker" && text != "defender") {
    message = "attacker or defender";
    return false;
  }
  o.script.special.duel = text == "attacker" ? Duel::Attacker : Duel::Defender;
  return true;
}

bool ReadRefusedGames(const std::string& text, ServerOptions& o, std::string& message) {
  // Goes through a plain int so that the number is checked before it is cast to the enum. A
  // refused value leaves refuseGameRequests unchanged.
  int reason = 0;
  if (!SetNumber(text, 0, 14, reason, message)) return false;
  o.home.refuseGameRequests = static_cast<Home::Shared::Enums::ConnectMessageReason>(reason);
  return true;
}

using A = const std::string&;
using O = ServerOptions&;
using M = std::string&;

// Grouped as help prints them: the servers and the script, the game's scenes, the account, the
// shop and the staff's tools.
constexpr ServerFlag kFlags[] = {
    {"--home-port", "N", "the home server's TCP port, 0 for a free one (3900)",
     [](A a, O o, M m) { return SetNumber(a, 0, 65535, o.home.port, m); }},
    {"--game-port", "N", "the game server's UDP port, 0 for a free one (3901)",
     [](A a, O o, M m) { return SetNumber(a, 0, 65535, o.game.port, m); }},
    {"--bots", "N", "bots beside the player, 0 to 14 (14)", [](A a, O o, M m) { return SetNumber(a, 0, 14, o.script.bots, m); }},
    {"--seed", "N", "the scripted game's random seed (1)",
     [](A a, O o, M m) { return SetNumber(a, 0, 0xFFFFFFFFll, o.script.seed, m); }},
    {"--phase-seconds", "S", "every phase lasts S seconds, above 0 and below 3600", ReadPhaseSeconds},
    {"--lobby-seconds", "S", "after --phase-seconds: the lobby alone lasts S seconds (1 to 3600), so more clients can join",
     [](A a, O o, M m) { return SetNumber(a, 1, 3600, o.script.lobbySeconds, m); }},
    {"--voting-days", "N", "days with a vote and a trial before the results, 1 to 10 (2)",
     [](A a, O o, M m) { return SetNumber(a, 1, 10, o.script.votingDays, m); }},
    {"--verbose", "", "print the servers' verbose lines too", [](A, O o, M) { return Set(o.verbose, true); }},

    {"--custom-lobby", "", "the lobby is a custom game the player hosts: deck edits, host options, repick votes, the start",
     [](A, O o, M) { return Set(o.script.customLobby.enabled, true); }},
    {"--night-scene", "", "each night plays its scene, a visit and then the attack",
     [](A, O o, M) { return Set(o.script.nightScene, true); }},
    {"--execution-scene", "", "a guilty verdict moves the trial on to the execution",
     [](A, O o, M) { return Set(o.script.trialScenes.execution, true); }},
    {"--hangman-trial", "", "every trial is the hangman's", [](A, O o, M) { return Set(o.script.trialScenes.hangman, true); }},
    {"--proposal", "", "a bot proposes to the player at the first night",
     [](A, O o, M) { return Set(o.script.trialScenes.proposal, true); }},
    {"--end-scenes", "",
     "the victory scene and the wrap-up after the results, the first day's reported body and bell, the "
     "awards",
     [](A, O o, M) { return Set(o.script.endScenes.enabled, true); }},
    {"--ranked", "", "as --end-scenes, with the ranked wrap-up",
     [](A, O o, M) { return Set(o.script.endScenes.enabled, true) && Set(o.script.endScenes.ranked, true); }},
    {"--ghost", "", "the player dies the first night and plays on as a ghost",
     [](A, O o, M) { return Set(o.script.killHumanAtFirstNight, true); }},
    {"--town-props", "", "a bed, a totem, two teleporters, the lobby's lamp and sign for every client; the night's drawbridge",
     [](A, O o, M) { return Set(o.script.townProps, true); }},
    {"--special-role", "ROLE_NUMBER", "deal the player this role (1 to 55) with its special ability",
     [](A a, O o, M m) { return SetNumber(a, 1, 55, o.script.special.role, m); }},
    {"--special-uses", "N", "the special ability's uses, 0 to 5 (unlimited)",
     [](A a, O o, M m) { return SetNumber(a, 0, 5, o.script.special.uses, m); }},
    {"--duel", "attacker|defender", "each night the player duels, or is dueled by, the pirate", ReadDuel},

    {"--key", "PATH", "the home server's private key, PEM (the development key)", [](A a, O o, M) { return Set(o.keyPath, a); }},
    {"--account", "NAME", "the account name every login gets (LocalPlayer)",
     [](A a, O o, M) { return Set(o.home.accountName, a); }},
    {"--unregistered", "PLAYER_ID", "a player id with no account yet, whose login asks for a registration; repeatable",
     [](A a, O o, M) { return Add(o.home.unregisteredPlayerIds, a); }},
    {"--user-level", "N", "the level of the account a login gets, 0 to 100; staff from 5 (1)",
     [](A a, O o, M m) { return SetNumber(a, 0, 100, o.home.userLevel, m); }},
    {"--map-id", "N", "the map the home page names (1)",
     [](A a, O o, M m) { return SetNumber(a, 0, kInt32Max, o.home.mapSelection, m); }},
    {"--refuse-games", "REASON", "answer every game request with this failure reason, 0 to 14", ReadRefusedGames},
    {"--demand-name-change", "", "every login demands a new account name, until one is changed",
     [](A, O o, M) { return Set(o.home.demandNameChange, true); }},
    {"--taken-name", "NAME", "a name change to NAME is refused as taken; repeatable",
     [](A a, O o, M) { return Add(o.home.takenNames, a); }},
    {"--refused-name", "NAME", "a name change to NAME is refused outright; repeatable",
     [](A a, O o, M) { return Add(o.home.refusedNames, a); }},
    {"--login-popup", "TYPE", "send the login popup of this type (0 to 100000) after the home page",
     [](A a, O o, M m) { return SetNumber(a, 0, 100000, o.home.loginPopup, m); }},
    {"--new-user-package", "ID", "a new-user reward reached (601800, 603400, ...): the new-user popup after the home page",
     [](A a, O o, M m) { return SetNumber(a, 1, kInt32Max, o.home.newUserPackage, m); }},
    {"--referred-friend", "", "a friend the player referred joins: the refer-a-friend popup after the home page",
     [](A, O o, M) { return Set(o.home.referredFriendPackage, true); }},
    {"--friends-referred", "N", "the account's referred friends, 0 to 1000 (0)",
     [](A a, O o, M m) { return SetNumber(a, 0, 1000, o.home.friendsReferred, m); }},
    {"--scripted-friend", "NAME", "an always-online friend who accepts a request, answers a message and invites the player",
     [](A a, O o, M) { return Set(o.home.friends.scriptedFriend, a); }},

    {"--zera-points", "N", "the account's balance of Zire Points (500)",
     [](A a, O o, M m) { return SetNumber(a, 0, kInt32Max, o.home.zeraPoints, m); }},
    {"--own-character", "ID", "the account owns this character too; repeatable",
     [](A a, O o, M m) { return AddId(a, o.home.ownedCharacters, m); }},
    {"--own-skin", "ID", "the account owns this skin too; repeatable",
     [](A a, O o, M m) { return AddId(a, o.home.ownedSkins, m); }},
    {"--own-scroll", "ID:QUANTITY", "the account owns QUANTITY (1 to 1000) of this scroll; repeatable", ReadOwnedScroll},
    {"--wardrobe", "", "the account owns a few characters, skins, pets, a house, scrolls, scroll slots and the trinket",
     [](A, O o, M) { return Set(o.home.wardrobe, true); }},
    {"--shop-data", "PATH", "the catalogue the home server sells from (content/ShopData.json)",
     [](A a, O o, M) { return Set(o.shopDataPath, a); }},
    {"--creator-key-file", "PATH", "serve the shop's creator list on loopback HTTP to requests with the key in this file",
     ReadCreatorKey},
    {"--cauldron-last-day", "", "the cauldron's track starts one potion before the week's claim",
     [](A, O o, M) {
       // Worked out from the target as it stands when the flag is applied: a target of 7 would
       // give a start of 6.
       o.home.cauldron.startProgress = o.home.cauldron.progressTarget - 1;
       return true;
     }},
    {"--cauldron-cooldown", "S", "the cauldron starts in a cooldown of S seconds, up to a week",
     [](A a, O o, M m) { return SetNumber(a, 0, 7 * 24 * 60 * 60, o.home.cauldron.startCooldownSeconds, m); }},

    {"--staff-file", "PATH", "the staff accounts of the admin scene's developer login, one NAME:PASSWORD:LEVEL a line",
     ReadStaffFile},
    {"--developer", "ACCOUNT", "the game server takes this account's console commands, role requests and resets; repeatable",
     [](A a, O o, M) {
       // Keyed by the account name, so each further --developer adds an account, and naming one
       // again sets the same level.
       o.game.accountUserLevels[a] = ScriptedGame::kDeveloperUserLevel;
       return true;
     }},
};

}  // namespace

ServerOptions DefaultServerOptions(std::string keyPath, std::string shopDataPath) {
  ServerOptions o;
  o.home.port = 3900;
  o.game.port = 3901;
  // Replaces the whole script record, so the single settings below have to come after it or they
  // would be overwritten.
  o.script = ScriptedGameOptions::Realistic();
  // The person at the client plays along: the vote and night lists, the trial's will, and the
  // chat the phase allows.
  o.script.targetLists = true;
  o.script.chatByPhase = true;
  // The coven's picks to a coven player, the ghosts' bets to a dead one.
  o.script.teamAndBetLines = true;
  // Once dead, the person can bet with the house, and now and then a dead bot challenges the
  // person to a guess or a duel.
  o.script.ghostBets.enabled = true;
  o.script.ghostBets.botChallengeChance = 0.5;
  // Names alone do not start the creator list; it also needs the key that ReadCreatorKey stores.
  o.creators.names = {"Moth Lantern", "Reed Whistle", "Ember Quill"};
  o.keyPath = std::move(keyPath);
  o.shopDataPath = std::move(shopDataPath);
  return o;
}

// The span views the static table, so it stays valid for as long as the program runs and owns
// nothing.
std::span<const ServerFlag> ServerFlags() { return kFlags; }

// Compares whole names, case included, without abbreviations or a "--flag=value" form. The pointer
// leads into the static table and must not be freed; null means that there is no such flag.
const ServerFlag* FindServerFlag(std::string_view name) {
  const auto row = std::find_if(std::begin(kFlags), std::end(kFlags), [&](const ServerFlag& f) { return f.name == name; });
  return row == std::end(kFlags) ? nullptr : &*row;
}

// Runs over the table twice: first to find the widest name with its argument, then to pad each row
// to that width. Adding a longer row therefore moves the help column by itself.
std::string ServerFlagsHelp() {
  const auto Usage = [](const ServerFlag& f) {
    // A switch has an empty placeholder, so no trailing space is added that would count towards
    // the width.
    return std::string(f.name) + (f.argument.empty() ? "" : " " + std::string(f.argument));
  };
  size_t width = 0;
  for (const ServerFlag& f : kFlags) width = std::max(width, Usage(f).size());
  std::string text = "usage: zire_testserver [flags]  (a default stands in parentheses)\n";
  for (const ServerFlag& f : kFlags) {
    const std::string usage = Usage(f);
    // Two spaces follow the widest entry. That is "--special-role ROLE_NUMBER" with 26 characters,
    // so "--bots N" with 8 gets 26 + 2 - 8 = 20 spaces.
    text += "  " + usage + std::string(width + 2 - usage.size(), ' ') + std::string(f.help) + "\n";
  }
  // The 10 is the length of "--help, -h" and has to change with that text. This row is written by
  // hand because ParseServerFlags handles help itself and kFlags has no row for it.
  text += "  --help, -h" + std::string(width + 2 - 10, ' ') + "print this table\n";
  return text;
}

FlagParse ParseServerFlags(std::span<const std::string> arguments, ServerOptions& options, std::ostream& errors) {
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& name = arguments[i];
    // Help ends parsing as soon as it is reached: flags before it have been applied and words
    // after it are not looked at. A bad flag ahead of it is refused first. Straight after a flag
    // that takes a value, "--help" is consumed as that value instead.
    if (name == "--help" || name == "-h") return FlagParse::Help;
    const ServerFlag* flag = FindServerFlag(name);
    std::string argument;
    // A word that is not a known switch takes the next one as its value before it is looked
    // at, so an unknown flag at the end of the line is told as one without its value.
    if (!flag || !flag->argument.empty()) {
      if (i + 1 >= arguments.size()) {
        errors << "missing value after " << name << "\n" << ServerFlagsHelp();
        return FlagParse::Refused;
      }
      // Moving i on consumes the value, so it is not read as a flag in the next round. Values may
      // therefore start with dashes.
      argument = arguments[++i];
    }
    if (!flag) {
      errors << "unknown flag " << name << "\n" << ServerFlagsHelp();
      return FlagParse::Refused;
    }
    // Declared inside the loop, so each flag starts with an empty message and a warning from one
    // is not printed again for the next.
    std::string message;
    // A switch gets the empty argument. On false the message holds what the flag accepts; unlike
    // an unknown flag, a bad value is reported without the help text.
    if (!flag->apply(argument, options, message)) {
      errors << "bad value for " << name << ": " << message << "\n";
      return FlagParse::Refused;
    }
    // Reached only after success, so the text is a warning, such as the skipped lines of a staff
    // file, and parsing goes on.
    if (!message.empty()) errors << message << "\n";
  }
  return FlagParse::Run;
}

}  // namespace testserver
