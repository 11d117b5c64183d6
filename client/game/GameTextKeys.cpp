/*
 * Lists the text keys that are built at run time, by walking the same enum tables and counts the
 * keys are built from.
 */
#include "client/game/GameTextKeys.h"

#include "client/game/HudMessageService.h"
#include "client/shell/TextKeys.h"
#include "platform/core/EnumNames.h"
#include "protocol/game/LobbyMessages.h"
#include "rules/roles/AchievementData.h"

namespace GameTextKeys {

std::vector<std::string> Composed() {
  std::vector<std::string> keys;
  for (const auto& entry : platform::kEnumTable<RemovedFromGameReason>)
    keys.push_back(TextKeys::Numbered(kRemovedFromCell, static_cast<int64_t>(entry.value)));
  // Uses the timer's own key builder, so both agree: Discussion gives GUI_TIMER_DISCUSSION.
  for (const auto& entry : platform::kEnumTable<HudTimerType>) keys.push_back(HudTimer::LabelKey(entry.value));
  // Ids run from 0 to kAchievementCount - 1, two keys each.
  for (int32_t id = 0; id < AchievementData::kAchievementCount; ++id) {
    keys.push_back(TextKeys::Numbered(kAchievementTitle, id));
    keys.push_back(TextKeys::Numbered(kAchievementDescription, id));
  }
  return keys;
}

}  // namespace GameTextKeys
