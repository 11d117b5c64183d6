#pragma once
// Launch options: "-" or "--" followed by a flag name, with an optional "=" value
// ("-mute", "--cell=127.0.0.1", "-code=\"AB12\""). The client's entry point hands its
// arguments to CommandLineArgs once; ArgParser looks options up in any argument list.

#include <span>
#include <string>
#include <string_view>
#include <vector>

class ArgParser {
 public:
  ArgParser() = delete;

  // True when some argument starts with "--" + name or "-" + name, ignoring case. A prefix
  // test: "-mutely" and "-mute=1" both count for "mute".
  static bool HasArg(std::string_view name, std::span<const std::string> args);
  // The value of the first argument that starts with "--" + name + "=" or "-" + name + "="
  // (ignoring case), with every double quote removed; the empty text when there is none.
  static std::string GetArg(std::string_view name, std::span<const std::string> args);
};

class CommandLineArgs {
 public:
  CommandLineArgs() = delete;

  // The process's arguments, without the program name; empty until Set is called.
  static const std::vector<std::string>& Args();
  static void Set(std::vector<std::string> args);
  // From main's argc/argv (argv[0], the program, is left out).
  static void Set(int argc, const char* const* argv);

  // The "asynclogin" flag: connect to the home server without blocking the frame.
  static bool AsyncLogin();
};
