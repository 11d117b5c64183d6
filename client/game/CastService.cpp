#include "client/game/CastService.h"

#include "platform/core/PlatformLog.h"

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
