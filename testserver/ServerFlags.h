#pragma once
// zire_testserver's command line as one table: every flag is a row with its name, the
// placeholder of its argument, a line of help and the function that applies it to the options
// being built. The program parses through the table and prints it for --help, so the two cannot
// drift apart, and docs/playing.md lists the same rows (a test holds the two together).

#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

#include "testserver/GameTestServer.h"
#include "testserver/HomeShopSales.h"
#include "testserver/HomeTestServer.h"
#include "testserver/ScriptedGameOptions.h"

namespace testserver {

// Everything the command line sets: both servers, the scripted game, the creator list, the files
// the program reads at start and how much it logs.
struct ServerOptions {
  HomeTestServerOptions home;
  GameTestServerOptions game;
  ScriptedGameOptions script;
  CreatorListOptions creators;  // served only once a key is read (--creator-key-file)
  std::string keyPath;          // the home server's private key (PEM)
  std::string shopDataPath;     // the catalogue the home server sells from
  bool verbose = false;
};

// What the program runs with before any flag: the usual ports, a scripted game a person can play
// along with, and the key and catalogue at the given paths.
ServerOptions DefaultServerOptions(std::string keyPath, std::string shopDataPath);

struct ServerFlag {
  std::string_view name;      // "--bots"
  std::string_view argument;  // the placeholder help shows ("N"); empty for a switch
  std::string_view help;
  // Applies the flag's argument (empty for a switch). False for a bad value, with `message`
  // saying what the flag takes; a message left on success is a warning worth printing.
  bool (*apply)(const std::string& argument, ServerOptions& options, std::string& message);
};

std::span<const ServerFlag> ServerFlags();
const ServerFlag* FindServerFlag(std::string_view name);

// The table as help text, one line a flag: the name and its argument, then what it does.
std::string ServerFlagsHelp();

enum class FlagParse {
  Run,      // every flag applied: run with the options
  Help,     // --help or -h: print the table and stop
  Refused,  // a flag unknown, without its value or with a bad one: said on `errors`, stop
};

// Applies the command line (without the program's name) to `options`, flag by flag in the order
// given, so a later flag can refine an earlier one (--lobby-seconds after --phase-seconds).
// Refusals and warnings go to `errors`; an unknown flag or a missing value is followed by the
// help text there.
FlagParse ParseServerFlags(std::span<const std::string> arguments, ServerOptions& options, std::ostream& errors);

}  // namespace testserver
