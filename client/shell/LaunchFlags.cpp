/*
 * Answers launch-flag questions by handing each name and the process's current arguments to
 * ArgParser.
 */
#include "client/shell/LaunchFlags.h"

#include <charconv>

#include "foundation/settings/CommandLineArgs.h"
#include "platform/text/Utf.h"

std::string LaunchFlags::GetArg(std::string_view name) { return ArgParser::GetArg(name, CommandLineArgs::Args()); }

bool LaunchFlags::HasArg(std::string_view name) { return ArgParser::HasArg(name, CommandLineArgs::Args()); }

int32_t LaunchFlags::GameType() {
  const std::string text = GetArg("type");
  int32_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole value must be a number that fits: "12" gives 12, while "12x", an empty value or one
  // beyond int32_t gives 0.
  return error == std::errc{} && end == text.data() + text.size() ? value : 0;
}

bool LaunchFlags::GetDisableSound() {
  if (HasArg("mute")) return true;
  if (!HasArg("disablesound")) return false;
  return platform::text::AsciiLower(GetArg("disablesound")) == "true";
}
