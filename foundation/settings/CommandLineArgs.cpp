/*
 * Keeps the launch arguments in one static list and finds options by a case-blind prefix test on
 * each argument. Set replaces the whole list, so it belongs before any lookup, and Args returns a
 * reference to the live list.
 */
#include "foundation/settings/CommandLineArgs.h"

#include <algorithm>

#include "foundation/text/TextCompare.h"

namespace {

std::vector<std::string>& ProcessArgs() {
  static std::vector<std::string> args;
  return args;
}

// Bytes of `arg` covered by the option's prefix ("--" or "-", the name, then `tail`).
std::optional<size_t> MatchOption(std::string_view arg, std::string_view name, std::string_view tail) {
  // The order does not affect the result: "--mute" cannot match "-mute", as its second character
  // is a dash.
  for (std::string_view dashes : {std::string_view("--"), std::string_view("-")}) {
    std::string prefix(dashes);
    prefix.append(name).append(tail);
    if (auto matched = TextCompare::MatchPrefixIgnoreCase(arg, prefix)) return matched;
  }
  return std::nullopt;
}

}  // namespace

bool ArgParser::HasArg(std::string_view name, std::span<const std::string> args) {
  return std::any_of(args.begin(), args.end(), [name](const std::string& arg) { return MatchOption(arg, name, "").has_value(); });
}

std::string ArgParser::GetArg(std::string_view name, std::span<const std::string> args) {
  for (const std::string& arg : args) {
    if (auto matched = MatchOption(arg, name, "=")) {
      // For -cell="A1" the prefix covers 6 bytes, leaving "A1" in quotes, which the next line
      // strips.
      std::string value = arg.substr(*matched);
      value.erase(std::remove(value.begin(), value.end(), '"'), value.end());
      return value;
    }
  }
  // An option given with nothing after "=" also yields empty text.
  return {};
}

const std::vector<std::string>& CommandLineArgs::Args() { return ProcessArgs(); }

void CommandLineArgs::Set(std::vector<std::string> args) { ProcessArgs() = std::move(args); }

void CommandLineArgs::Set(int argc, const char* const* argv) {
  std::vector<std::string> args;
  // A null entry becomes empty text, since building a std::string from null is undefined.
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i] ? argv[i] : "");
  Set(std::move(args));
}

bool CommandLineArgs::AsyncLogin() { return ArgParser::HasArg("asynclogin", ProcessArgs()); }
