// zire_testserver's command line read through its flag table: what each kind of flag sets, in
// the order given, what a bad value, an unknown flag or a missing value is told as, the files
// read for secrets without echoing them, and the help text printed from the same rows.

#include "testserver/ServerFlags.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "testserver/ScriptedGame.h"
#include "tests/support/TestEnv.h"

namespace {

using testserver::FlagParse;
using testserver::ServerOptions;

// Runs the flag parser in memory, with no server started, and keeps its verdict, the options it
// filled in and the text it wrote to the error stream. Parse() makes one of these from fresh
// defaults for each command line, so no case sees another's settings. Two table tests cover
// accepted and refused lines, the file tests write their input to a temporary directory first, and
// the last test checks the flag table itself against the lookup and the printed help.
struct Parsed {
  FlagParse result;
  ServerOptions options;
  std::string errors;
};

Parsed Parse(const std::vector<std::string>& arguments) {
  // Run here only fills the field until the parser's own verdict replaces it. The two paths are
  // the ones the default case expects back.
  Parsed p{FlagParse::Run, testserver::DefaultServerOptions("key.pem", "shop.json"), ""};
  std::ostringstream errors;
  p.result = testserver::ParseServerFlags(arguments, p.options, errors);
  p.errors = errors.str();
  return p;
}

// The temporary stream is closed at the end of the statement, so the text is on disk before a
// parser opens the file. A file already there is overwritten.
void WriteFile(const std::filesystem::path& path, const std::string& text) { std::ofstream(path) << text; }

TEST(ServerFlags, CommandLinesSetTheirOptions) {
  struct Case {
    std::vector<std::string> arguments;
    // A callback, since each row looks at different fields of different types; fields a row
    // doesn't name go unchecked.
    std::function<void(const ServerOptions&)> expect;
  };
  using Duel = testserver::ScriptedGameOptions::Duel;
  const std::vector<Case> cases = {
      {{},
       [](const ServerOptions& o) {
         // An empty command line leaves the defaults as they are, so a changed default shows up in
         // this row.
         EXPECT_EQ(o.home.port, 3900);
         EXPECT_EQ(o.game.port, 3901);
         EXPECT_EQ(o.script.bots, 14);
         EXPECT_EQ(o.script.votingDays, 2);
         EXPECT_TRUE(o.script.targetLists);
         EXPECT_TRUE(o.script.ghostBets.enabled);
         EXPECT_FALSE(o.verbose);
         EXPECT_EQ(o.keyPath, "key.pem");
         EXPECT_EQ(o.shopDataPath, "shop.json");
         EXPECT_TRUE(o.creators.key.empty());
       }},
      // Numbers, at both ends of their ranges.
      {{"--home-port", "0", "--game-port", "65535", "--bots", "0", "--seed", "4294967295", "--voting-days", "10"},
       [](const ServerOptions& o) {
         EXPECT_EQ(o.home.port, 0);
         EXPECT_EQ(o.game.port, 65535);
         EXPECT_EQ(o.script.bots, 0);
         // The largest unsigned 32-bit value, which would not fit if the seed were read as a
         // signed int.
         EXPECT_EQ(o.script.seed, 4294967295u);
         EXPECT_EQ(o.script.votingDays, 10);
       }},
      // Flags apply in order: the lobby's length refines the phases' length, not the other way.
      {{"--phase-seconds", "2.5", "--lobby-seconds", "40"},
       [](const ServerOptions& o) {
         EXPECT_DOUBLE_EQ(o.script.nightSeconds, 2.5);
         // --phase-seconds writes the lobby's length too. Here 40 comes after 2.5 and stays; in
         // the next row 5 comes after 40 and replaces it.
         EXPECT_DOUBLE_EQ(o.script.lobbySeconds, 40);
       }},
      {{"--lobby-seconds", "40", "--phase-seconds", "5"},
       [](const ServerOptions& o) { EXPECT_DOUBLE_EQ(o.script.lobbySeconds, 5); }},
      // Switches.
      {{"--verbose", "--custom-lobby", "--ghost", "--town-props", "--proposal"},
       [](const ServerOptions& o) {
         EXPECT_TRUE(o.verbose);
         EXPECT_TRUE(o.script.customLobby.enabled);
         EXPECT_TRUE(o.script.killHumanAtFirstNight);
         EXPECT_TRUE(o.script.townProps);
         EXPECT_TRUE(o.script.trialScenes.proposal);
         // Each trial scene has its own switch, so asking for the proposal must leave the
         // execution off.
         EXPECT_FALSE(o.script.trialScenes.execution);
       }},
      {{"--end-scenes"},
       [](const ServerOptions& o) {
         EXPECT_TRUE(o.script.endScenes.enabled);
         EXPECT_FALSE(o.script.endScenes.ranked);
       }},
      {{"--ranked"},
       [](const ServerOptions& o) {
         // --ranked switches the end scenes on by itself, while --end-scenes alone leaves them
         // unranked.
         EXPECT_TRUE(o.script.endScenes.enabled);
         EXPECT_TRUE(o.script.endScenes.ranked);
       }},
      {{"--cauldron-last-day", "--cauldron-cooldown", "3600"},
       [](const ServerOptions& o) {
         // Compared with the target rather than a fixed number, so the check holds when the target
         // changes: one step is left to go.
         EXPECT_EQ(o.home.cauldron.startProgress, o.home.cauldron.progressTarget - 1);
         EXPECT_EQ(o.home.cauldron.startCooldownSeconds, 3600);
       }},
      // Repeatable flags gather, a scroll's quantity is kept by its id.
      {{"--own-character", "3", "--own-character", "5", "--own-skin", "9", "--own-scroll", "1:10", "--own-scroll", "2:1",
        "--taken-name", "Ash", "--taken-name", "Birch", "--unregistered", "local-player"},
       [](const ServerOptions& o) {
         EXPECT_EQ(o.home.ownedCharacters, (std::set<int32_t>{3, 5}));
         EXPECT_EQ(o.home.ownedSkins, (std::set<int32_t>{9}));
         // ID:QUANTITY splits at the colon, so 1:10 is ten of scroll 1.
         EXPECT_EQ(o.home.ownedScrolls, (std::map<int32_t, int32_t>{{1, 10}, {2, 1}}));
         EXPECT_EQ(o.home.takenNames, (std::set<std::string>{"Ash", "Birch"}));
         EXPECT_EQ(o.home.unregisteredPlayerIds, (std::set<std::string>{"local-player"}));
       }},
      // Texts and choices.
      {{"--account", "Wren", "--scripted-friend", "Rowan", "--developer", "Wren", "--duel", "defender", "--refuse-games", "4",
        "--special-role", "55", "--special-uses", "0", "--new-user-package", "603400", "--key", "other.pem"},
       [](const ServerOptions& o) {
         EXPECT_EQ(o.home.accountName, "Wren");
         EXPECT_EQ(o.home.friends.scriptedFriend, "Rowan");
         // --developer takes an account name and shows up as that name's user level in the game
         // options.
         EXPECT_EQ(o.game.UserLevelOf("Wren"), testserver::ScriptedGame::kDeveloperUserLevel);
         EXPECT_EQ(o.script.special.duel, Duel::Defender);
         // Has to be an ASSERT: the next line dereferences the optional.
         ASSERT_TRUE(o.home.refuseGameRequests.has_value());
         EXPECT_EQ(static_cast<int>(*o.home.refuseGameRequests), 4);
         EXPECT_EQ(static_cast<int>(o.script.special.role), 55);
         // Zero is a value of its own here and must be accepted, not taken as a flag left out.
         EXPECT_EQ(o.script.special.uses, 0);
         EXPECT_EQ(o.home.newUserPackage, 603400);
         EXPECT_EQ(o.keyPath, "other.pem");
       }},
  };
  for (const Case& c : cases) {
    std::string line;
    for (const std::string& a : c.arguments) line += a + " ";
    // Names the failing row by its command line in the test's output.
    SCOPED_TRACE(line);
    const Parsed p = Parse(c.arguments);
    // Prints the parser's own message on failure and ends the test, as options from a refused line
    // would mean nothing to the row's checks.
    ASSERT_EQ(p.result, FlagParse::Run) << p.errors;
    EXPECT_EQ(p.errors, "");
    c.expect(p.options);
  }
}

TEST(ServerFlags, RefusesBadValuesUnknownFlagsAndMissingValues) {
  struct Case {
    std::vector<std::string> arguments;
    std::string firstLine;  // of what is written to the error stream
    // True for an unknown flag or a missing value, where the whole help text follows the message;
    // a bad value gets its message without the help.
    bool helpFollows;
  };
  // Many rows sit just outside a limit, such as 15 for a range ending at 14 or 1001 for one ending
  // at 1000. "3x" shows that a number must fill the whole argument.
  const std::vector<Case> cases = {
      {{"--bots", "15"}, "bad value for --bots: a whole number from 0 to 14", false},
      {{"--bots", "3x"}, "bad value for --bots: a whole number from 0 to 14", false},
      {{"--home-port", "-1"}, "bad value for --home-port: a whole number from 0 to 65535", false},
      {{"--own-character", "0"}, "bad value for --own-character: a whole number from 1 to 2147483647", false},
      {{"--phase-seconds", "0"}, "bad value for --phase-seconds: seconds above 0 and below 3600", false},
      {{"--phase-seconds", "soon"}, "bad value for --phase-seconds: seconds above 0 and below 3600", false},
      {{"--duel", "sideways"}, "bad value for --duel: attacker or defender", false},
      {{"--own-scroll", "1"}, "bad value for --own-scroll: ID:QUANTITY, a scroll id from 1 and a quantity from 1 to 1000", false},
      {{"--own-scroll", "1:1001"}, "bad value for --own-scroll: ID:QUANTITY, a scroll id from 1 and a quantity from 1 to 1000", false},
      {{"--staff-file", "/nonexistent/staff.accounts"}, "bad value for --staff-file: a readable file", false},
      {{"--creator-key-file", "/nonexistent/creator.key"},
       "bad value for --creator-key-file: a readable file whose first line is the key", false},
      // The first bad flag ends the line; what follows is not looked at.
      {{"--verbose", "--voting-days", "11", "--bots", "99"}, "bad value for --voting-days: a whole number from 1 to 10", false},
      {{"--nope", "3"}, "unknown flag --nope", true},
      {{"--bots"}, "missing value after --bots", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.front());
    const Parsed p = Parse(c.arguments);
    EXPECT_EQ(p.result, FlagParse::Refused);
    // Only the text before the first line break is compared, since help may follow it.
    EXPECT_EQ(p.errors.substr(0, p.errors.find('\n')), c.firstLine);
    EXPECT_EQ(p.errors.find(testserver::ServerFlagsHelp()) != std::string::npos, c.helpFollows) << p.errors;
  }
}

TEST(ServerFlags, HelpStopsBeforeTheFlagsAfterIt) {
  for (const char* help : {"--help", "-h"}) {
    // 99 is out of range for --bots and would be refused if read, so a Help verdict shows that
    // parsing stopped at the help flag.
    const Parsed p = Parse({"--bots", "3", help, "--bots", "99"});
    EXPECT_EQ(p.result, FlagParse::Help) << help;
    EXPECT_EQ(p.errors, "") << help;
  }
}

TEST(ServerFlags, StaffFileTakesGoodLinesAndNamesBadOnesWithoutTheirText) {
  testsupport::TempDir dir;
  const std::string path = (dir.Path() / "staff.accounts").string();
  // Five lines: a comment, a good account, a blank, one without a level, and a good one whose
  // password holds a colon. The bad line is reported but does not refuse the command line.
  WriteFile(path, "# the run's staff\nWarden:w-pass-1:7\n\nno-level-here:h-pass-2\nHelper:h:pass:3\n");
  const Parsed p = Parse({"--staff-file", path});
  ASSERT_EQ(p.result, FlagParse::Run) << p.errors;
  ASSERT_EQ(p.options.home.staffAccounts.size(), 2u);
  EXPECT_EQ(p.options.home.staffAccounts[0].name, "Warden");
  // The name ends at the first colon and the level starts after the last one, so Helper:h:pass:3
  // keeps h:pass as its password.
  EXPECT_EQ(p.options.home.staffAccounts[1].password, "h:pass");
  // Comment and blank lines are counted in the line number without being reported, which makes the
  // bad line number 4.
  EXPECT_EQ(p.errors, path + ":4: not NAME:PASSWORD:LEVEL; skipped\n");
  // Both the bad line's password and a good one contain "pass" in lower case. The message's own
  // PASSWORD doesn't match, as find() is case-sensitive.
  EXPECT_EQ(p.errors.find("pass"), std::string::npos);
}

TEST(ServerFlags, CreatorKeyIsReadFromItsFileAndNeverEchoed) {
  testsupport::TempDir dir;
  const std::string good = (dir.Path() / "creator.key").string(), empty = (dir.Path() / "empty.key").string();
  WriteFile(good, "c0ffee-key\n");
  WriteFile(empty, "");
  const Parsed read = Parse({"--creator-key-file", good});
  ASSERT_EQ(read.result, FlagParse::Run);
  // The key is the first line without its line break.
  EXPECT_EQ(read.options.creators.key, "c0ffee-key");
  EXPECT_EQ(read.errors, "");
  // The file can be read but has no first line to take as a key, so the flag is refused and the
  // key stays empty.
  const Parsed refused = Parse({"--creator-key-file", empty});
  EXPECT_EQ(refused.result, FlagParse::Refused);
  EXPECT_TRUE(refused.options.creators.key.empty());
}

TEST(ServerFlags, EveryRowIsAFlagOfItsOwnAndHelpPrintsEachOnOneLine) {
  const std::string help = testserver::ServerFlagsHelp();
  std::vector<std::string> lines;
  // Each round adds an empty string and reads the next line into it. The read that fails at the
  // end has added one too many: three lines of help give four strings.
  for (std::istringstream in(help); std::getline(in, lines.emplace_back());) {
  }
  // Drops the string left by the failed read; without this the count at the end would be one too
  // high.
  lines.pop_back();
  std::set<std::string_view> names;
  for (const testserver::ServerFlag& flag : testserver::ServerFlags()) {
    SCOPED_TRACE(std::string(flag.name));
    EXPECT_TRUE(names.insert(flag.name).second) << "a second row of the same name is never reached";
    EXPECT_EQ(flag.name.substr(0, 2), "--");
    EXPECT_FALSE(flag.help.empty());
    // Compares addresses, so the lookup must return this very row of the table and not a copy or
    // an equal one.
    EXPECT_EQ(testserver::FindServerFlag(flag.name), &flag);
    // The closing space ends the name or argument, so a flag's usage can't match the line of a
    // longer name that begins the same way.
    const std::string usage = "  " + std::string(flag.name) + (flag.argument.empty() ? "" : " " + std::string(flag.argument)) + " ";
    int shown = 0;
    for (const std::string& line : lines)
      if (line.starts_with(usage)) {
        ++shown;
        // The row's help text must close the same line its usage opens, so a help text with a line
        // break in it would fail here.
        EXPECT_TRUE(line.ends_with(flag.help)) << line;
      }
    EXPECT_EQ(shown, 1);
  }
  // A usage line, a line a row and the help flag's own.
  EXPECT_EQ(lines.size(), testserver::ServerFlags().size() + 2);
  // An unknown name gives null, so callers must check the result before using it.
  EXPECT_EQ(testserver::FindServerFlag("--nope"), nullptr);
}

}  // namespace
