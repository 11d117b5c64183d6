/*
 * Lists the text keys that the role screens put together at run time, by walking the same values
 * and calling the same key helpers.
 */
#include "client/roles/RolesTextKeys.h"

#include "client/roles/GhostPlayRules.h"
#include "client/roles/SpecialAbilityPopupDayConfirm.h"
#include "client/roles/SpecialAbilityTemplates.h"
#include "client/shell/TextKeys.h"
#include "platform/core/EnumNames.h"

namespace RolesTextKeys {

std::vector<std::string> Composed() {
  std::vector<std::string> keys;
  for (const auto& entry : platform::kEnumTable<Role>)
    if (SpecialAbilityPopupFor(entry.value) == SpecialAbilityPopupKind::DayConfirm)
      keys.push_back(TextKeys::Named(SpecialAbilityPopupDayConfirm::kConfirmKeyPrefix, entry.name));
  // Written out by hand: a new learn-more topic has to be added here too. Each topic gives a title
  // and a text, so these four add eight keys.
  for (const auto type : {GhostPlayRules::LearnMoreType::HAUNT, GhostPlayRules::LearnMoreType::MINIGAME,
                          GhostPlayRules::LearnMoreType::GUESSING, GhostPlayRules::LearnMoreType::HUNT}) {
    keys.push_back(GhostPlayRules::LearnMoreTitleKey(type));
    keys.push_back(GhostPlayRules::LearnMoreTextKey(type));
  }
  return keys;
}

}  // namespace RolesTextKeys
