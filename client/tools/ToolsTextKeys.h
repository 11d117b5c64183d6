#pragma once
// The keys the staff tools compose (the reply status lines by status number, the game modes and
// player kinds of a report's log), for every value they compose them from; see
// client/shell/TextKeys.h.

#include <string>
#include <vector>

namespace ToolsTextKeys {

std::vector<std::string> Composed();

}  // namespace ToolsTextKeys
