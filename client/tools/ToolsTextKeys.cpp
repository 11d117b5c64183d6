#include "client/tools/ToolsTextKeys.h"

#include "protocol/home/HomeMessageEnums.h"

namespace ToolsTextKeys {

std::vector<std::string> Composed() {
  std::vector<std::string> keys;
  // Every status but None, which has no line of its own.
#define ZIRE_TOOLS_MOD_KEY(name, value) \
  if ((value) != 0) keys.push_back("MOD_" + std::to_string(value));
  ZIRE_HOME_MOD_STATUS(ZIRE_TOOLS_MOD_KEY)
#undef ZIRE_TOOLS_MOD_KEY
  return keys;
}

}  // namespace ToolsTextKeys
