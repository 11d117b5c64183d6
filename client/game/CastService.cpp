#include "client/game/CastService.h"

#include "client/shell/HomeLocalizationService.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "platform/core/PlatformLog.h"
#include "rules/observations/PlayerObservations.h"
#include "rules/records/Customization.h"

std::string CastService::GetPlayerName(int32_t position, bool fallbackToAccountName) const {
  const DiscussionPlayerState* player = discussionPlayer ? discussionPlayer(position) : nullptr;
  if (!player || !player->valid) return "????";
  if (!player->gameName.empty()) return player->gameName;
  if (fallbackToAccountName && !player->accountName.empty()) return player->accountName;
  return player->gameName;
}

std::string CastService::GetCharacterName(int32_t position) const {
  const PlayerCustomizationSelections* selections = customizations ? customizations(position) : nullptr;
  const int32_t skinId = selections ? selections->skinId : -1;
  return Service::Home().LocalizationService().GetLocalizedString("SKIN_" + std::to_string(skinId));
}

std::vector<IHxmCharacterSeam*> CastService::GetSpawnedCharacters() const {
  std::vector<IHxmCharacterSeam*> result;
  for (const SpawnedCharacter& spawned : spawnedCharacters_) {
    if (!spawned.life) {
      platform::PlatformLog(platform::LogLevel::Warning, "CastService: skipped a spawned character that no longer exists");
      continue;
    }
    result.push_back(spawned.character);
  }
  return result;
}
