#pragma once
// The developer console's commands, in the order the console registers them and "/help" lists
// them. The console's user-level gate only decides whether the console opens: the game server
// is the one that refuses developer commands, resets and role requests from an account without
// the developer level.

#include <optional>
#include <string>
#include <string_view>

#include "client/ui/seams/DebugCommandSeam.h"

// The console's table: "/help", "/name", "/quality", ... "/testchat".
void FillDebugCommandTable(DebugCommandTable& table);

// Puts FillDebugCommandTable behind the HUD console's seam; once per process.
void InstallConsoleCommands();

namespace DebugCommandsDetail {
// A whole word read as a decimal int ("3", "-1"); empty for "", "3x", "high" or out of range.
std::optional<int> ParseNumber(std::string_view word);
// The help text of "/help" from the table, one command's help per line, in table order.
std::string HelpText(const DebugCommandTable& table);
}  // namespace DebugCommandsDetail
