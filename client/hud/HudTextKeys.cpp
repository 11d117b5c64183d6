/*
 * Walks the enum tables and builds the doom keys through HeaderRules::DoomKey and the reason keys
 * from the report rules' own stem, so an entry added to a table is picked up without a change
 * here.
 */
#include "client/hud/HudTextKeys.h"

#include "client/hud/HeaderRules.h"
#include "client/hud/ReportPlayerRules.h"
#include "platform/core/EnumNames.h"
#include "protocol/game/ActionMessages.h"
#include "rules/records/DeathRecords.h"

namespace HudTextKeys {

std::vector<std::string> Composed() {
  std::vector<std::string> keys;
  for (const auto& stage : platform::kEnumTable<DoomStage>)
    for (const auto& type : platform::kEnumTable<DoomType>)
      for (const bool isMe : {false, true}) {
        PlayerDoom doom;
        doom.doomStage = stage.value;
        doom.doomType = type.value;
        std::string key = HeaderRules::DoomKey(doom, isMe);
        // An empty result means the combination has no key, so it is left out.
        if (!key.empty()) keys.push_back(std::move(key));
      }
  for (const auto& entry : platform::kEnumTable<ReportReason>)
    if (entry.value != ReportReason::Count)
      keys.push_back(std::string(ReportPlayerRules::kReasonKeyStem) +
                     std::to_string(static_cast<int32_t>(entry.value)));
  return keys;
}

}  // namespace HudTextKeys
