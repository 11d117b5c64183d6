#include "client/cinematics/CinematicsTextKeys.h"

#include "client/shell/TextKeys.h"
#include "platform/core/EnumNames.h"
#include "rules/records/KillReasons.h"

namespace CinematicsTextKeys {

std::vector<std::string> Composed() {
  std::vector<std::string> keys;
  for (const auto& entry : platform::kEnumTable<KilledByReason>)
    for (std::string_view stem : {kKilledByReason, kAlsoKilledByReason})
      keys.push_back(TextKeys::Numbered(stem, static_cast<int64_t>(entry.value)));
  return keys;
}

}  // namespace CinematicsTextKeys
