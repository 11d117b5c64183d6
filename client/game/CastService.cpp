#include "client/game/CastService.h"

#include "client/shell/catalogs/CatalogSupport.h"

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
  return "????";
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

// ---- the cast catalog ----

std::optional<CastOfCharactersFlatpacked> CastOfCharactersFlatpacked::FromCatalog(const nlohmann::json& json) {
  return detail::ReadCatalog<CastOfCharactersFlatpacked>(
      json, "characterAssets", "CastOfCharactersFlatpacked", [&]() -> std::optional<CastOfCharactersFlatpacked> {
        CastOfCharactersFlatpacked cast;
        detail::ForEachEntry(json, "characterAssets", [&](const nlohmann::json& e) {
          CharacterAsset a;
          detail::Read(e, "templateKey", a.templateKey);
          detail::Read(e, "bust", a.bust);
          detail::Read(e, "headshot", a.headshot);
          detail::Read(e, "characterName", a.characterName);
          detail::Read(e, "characterId", a.characterId);
          detail::Read(e, "skinId", a.skinId);
          detail::Read(e, "isBaseSkin", a.isBaseSkin);
          detail::Read(e, "l10nNameKey", a.l10nNameKey);
          detail::Read(e, "priority", a.priority);
          cast.characterAssets.push_back(std::move(a));
        });
        detail::ForEachEntry(json, "petAssets", [&](const nlohmann::json& e) {
          PetAsset a;
          detail::Read(e, "templateKey", a.templateKey);
          detail::Read(e, "petId", a.petId);
          detail::Read(e, "headshot", a.headshot);
          detail::Read(e, "l10nNameKey", a.l10nNameKey);
          cast.petAssets.push_back(std::move(a));
        });
        detail::ForEachEntry(json, "simpleCharacterAssets", [&](const nlohmann::json& e) {
          SimpleCharacterAsset a;
          detail::Read(e, "templateKey", a.templateKey);
          detail::Read(e, "modelId", a.modelId);
          detail::Read(e, "headshot", a.headshot);
          detail::Read(e, "l10nNameKey", a.l10nNameKey);
          if (const nlohmann::json* scale = detail::Member(e, "shopScale")) {
            if (!scale->is_number()) throw detail::CatalogFormatError("shopScale is not a number");
            a.shopScale = scale->get<float>();
          }
          cast.simpleCharacterAssets.push_back(std::move(a));
        });
        detail::Read(json, "characterChangeEffectTemplate", cast.characterChangeEffectTemplate);
        return cast;
      });
}

int64_t CastService::Preload() {
  platform::PlatformLog(platform::LogLevel::Info, "Reload CastService...");
  // A failed load marks the service ("Preload failed for CastService.") and keeps no catalog.
  PreloadSingleCatalog<CastOfCharactersFlatpacked>("CastOfCharactersFlatpacked", detail::StoreIn(castOfCharactersFlatpacked));
  return 0;
}

void CastService::Init() {
  ServiceCallTrace::Note(name_, "Init");
  platform::PlatformLog(platform::LogLevel::Info, "Initializing CastService...");
  characterAssetsBySkinId_.clear();
  petAssetsByPetId_.clear();
  isReady_ = false;
  if (castOfCharactersFlatpacked) {
    for (const CharacterAsset& a : castOfCharactersFlatpacked->characterAssets) {
      if (!characterAssetsBySkinId_.emplace(a.skinId, &a).second) {
        platform::PlatformLog(platform::LogLevel::Error,
                              "CastService: the cast catalog repeats skin id " + std::to_string(a.skinId));
        return;
      }
    }
    for (const PetAsset& a : castOfCharactersFlatpacked->petAssets) {
      if (!petAssetsByPetId_.emplace(a.petId, &a).second) {
        platform::PlatformLog(platform::LogLevel::Error,
                              "CastService: the cast catalog repeats pet id " + std::to_string(a.petId));
        return;
      }
    }
  }
  isReady_ = true;
}

const CharacterAsset* CastService::GetCharacterWithSkinId(int32_t skinId) const {
  auto it = characterAssetsBySkinId_.find(skinId);
  if (it != characterAssetsBySkinId_.end()) return it->second;
  platform::PlatformLog(platform::LogLevel::Warning, "Failed to GetCharacterWithSkinId " + std::to_string(skinId));
  if (skinId == 0) return nullptr;
  auto fallback = characterAssetsBySkinId_.find(0);
  return fallback == characterAssetsBySkinId_.end() ? nullptr : fallback->second;
}

int32_t CastService::GetCharacterIdBySkinId(int32_t skinId) const {
  auto it = characterAssetsBySkinId_.find(skinId);
  if (it != characterAssetsBySkinId_.end()) return it->second->characterId;
  platform::PlatformLog(platform::LogLevel::Warning, "Failed to find character with skin id " + std::to_string(skinId));
  return 0;
}

const PetAsset* CastService::GetPetAt(int32_t petId) const {
  auto it = petAssetsByPetId_.find(petId);
  return it == petAssetsByPetId_.end() ? nullptr : it->second;
}

const SimpleCharacterAsset* CastService::GetSimpleCharacter(int32_t modelId) const {
  if (modelId == 0 || !castOfCharactersFlatpacked) return nullptr;
  for (const SimpleCharacterAsset& a : castOfCharactersFlatpacked->simpleCharacterAssets)
    if (a.modelId == modelId) return &a;
  platform::PlatformLog(platform::LogLevel::Warning, "GetSimpleCharacter failed to find model - " + std::to_string(modelId));
  return nullptr;
}

const SimpleCharacterAsset* CastService::GetSimpleCharacterAt(int32_t index) const {
  if (!castOfCharactersFlatpacked) return nullptr;
  const auto& list = castOfCharactersFlatpacked->simpleCharacterAssets;
  // An empty list has nothing to wrap into (a modulo by zero), and a single (index + count)
  // still leaves indices below -count negative: wrap with a true modulo.
  if (list.empty()) return nullptr;
  const int64_t count = static_cast<int64_t>(list.size());
  const int64_t wrapped = ((static_cast<int64_t>(index) % count) + count) % count;
  return &list[static_cast<size_t>(wrapped)];
}
