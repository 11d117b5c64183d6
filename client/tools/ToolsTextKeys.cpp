#include "client/tools/ToolsTextKeys.h"

#include "protocol/home/HomeMessageEnums.h"
#include "rules/records/DeathRecords.h"
#include "rules/records/GamePhases.h"

namespace ToolsTextKeys {

std::vector<std::string> Composed() {
  std::vector<std::string> keys;
  // Every status but None, which has no line of its own.
#define ZIRE_TOOLS_MOD_KEY(name, value) \
  if ((value) != 0) keys.push_back("MOD_" + std::to_string(value));
  ZIRE_HOME_MOD_STATUS(ZIRE_TOOLS_MOD_KEY)
#undef ZIRE_TOOLS_MOD_KEY
  // The game modes and player kinds a report's log names by number.
#define ZIRE_TOOLS_GAME_TYPE_KEY(name, value) keys.push_back("GUI_GAME_TYPE_" + std::to_string(value));
  ZIRE_GAME_TYPES(ZIRE_TOOLS_GAME_TYPE_KEY)
#undef ZIRE_TOOLS_GAME_TYPE_KEY
#define ZIRE_TOOLS_PLAYER_TYPE_KEY(name, value) keys.push_back("GUI_PLAYER_TYPE_" + std::to_string(value));
  ZIRE_GAME_RESULTS_PLAYER_TYPES(ZIRE_TOOLS_PLAYER_TYPE_KEY)
#undef ZIRE_TOOLS_PLAYER_TYPE_KEY
  return keys;
}

}  // namespace ToolsTextKeys
