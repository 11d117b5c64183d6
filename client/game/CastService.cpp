/*
 * Turns the cast catalog into lookups for skins, characters, pets and simple models, and resolves
 * players' names and skins by position. Preload stores the catalog and Init indexes it with maps
 * of pointers into its lists, so the catalog must stay in place while those maps are used. Player
 * data comes through the discussionPlayer and customizations callbacks, which may be unset.
 * CastServiceSkins at the end presents the same lookups to the home catalogs, with pictures in
 * place of content keys and its own results for a miss.
 */
#include "client/game/CastService.h"

#include "client/shell/catalogs/CatalogSupport.h"

#include "client/shell/HomeLocalizationService.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"
#include "rules/observations/BetInfo.h"
#include "rules/observations/PlayerObservations.h"
#include "rules/records/Customization.h"

namespace {

void Warn(const std::string& line) { platform::PlatformLog(platform::LogLevel::Warning, line); }

// A picture of the cast at the size the shop's and home's frames draw it.
std::shared_ptr<platform::Sprite> Picture(const std::string& contentKey) {
  constexpr platform::Vector2 kPictureSize{256, 256};
  return contentKey.empty() ? nullptr : platform::Sprite::Create(contentKey, kPictureSize);
}

}  // namespace

CastService::~CastService() {
  // The home catalogs must not ask a cast that is gone.
  if (&CatalogSeams::CastSkins() == &skins_) CatalogSeams::SetCastSkins(nullptr);
}

std::string CastService::GetPlayerName(int32_t position, bool fallbackToAccountName) const {
  const DiscussionPlayerState* player = discussionPlayer ? discussionPlayer(position) : nullptr;
  if (!player || !player->valid) return "????";
  if (!player->gameName.empty()) return player->gameName;
  if (fallbackToAccountName && !player->accountName.empty()) return player->accountName;
  return "????";
}

std::string CastService::GetPlayerAccountName(int32_t position) const {
  const DiscussionPlayerState* player = discussionPlayer ? discussionPlayer(position) : nullptr;
  if (player && player->valid && !player->accountName.empty()) return player->accountName;
  // MAUDRY is a position without a usual player state, so it gets a fixed name when no account
  // name was found.
  return position == BetInfo::MAUDRY ? "Maudry (NPC)" : "????";
}

int32_t CastService::GetPlayerSkin(int32_t position) const {
  // A negative position never reaches the callback. It gives -1, as do an unset callback and a
  // player without selections.
  const PlayerCustomizationSelections* selections = position >= 0 && customizations ? customizations(position) : nullptr;
  return selections ? selections->skinId : -1;
}

int32_t CastService::GetPetSkin(int32_t position) const {
  const PlayerCustomizationSelections* selections = position >= 0 && customizations ? customizations(position) : nullptr;
  return selections ? selections->petId : -1;
}

std::string CastService::GetSkinName(int32_t skinId) const {
  // The key is built from the id: skin 12 reads "SKIN_12".
  return Service::Home().LocalizationService().GetLocalizedString("SKIN_" + std::to_string(skinId));
}

// A position without a known skin passes -1 on, so the text looked up is that of "SKIN_-1".
std::string CastService::GetCharacterName(int32_t position) const { return GetSkinName(GetPlayerSkin(position)); }

std::vector<IHxmCharacterSeam*> CastService::GetSpawnedCharacters() const {
  std::vector<IHxmCharacterSeam*> result;
  for (const SpawnedCharacter& spawned : spawnedCharacters_) {
    // life tells whether the character still exists, so it is tested before the pointer is handed
    // out. Entries that fail are skipped in the result but stay in the list.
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
          detail::Read(e, "ghostMaterial", a.ghostMaterial);
          detail::Read(e, "standardKillEffect", a.standardKillEffect);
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
          // The scale is optional: without the member the asset keeps its default, while a value
          // of another type is raised as a format error instead of being ignored.
          if (const nlohmann::json* scale = detail::Member(e, "shopScale")) {
            if (!scale->is_number()) throw detail::CatalogFormatError("shopScale is not a number");
            a.shopScale = scale->get<float>();
          }
          cast.simpleCharacterAssets.push_back(std::move(a));
        });
        detail::Read(json, "characterChangeEffectTemplate", cast.characterChangeEffectTemplate);
        detail::Read(json, "characterGhostSpriteMaterial", cast.characterGhostSpriteMaterial);
        return cast;
      });
}

int64_t CastService::Preload() {
  platform::PlatformLog(platform::LogLevel::Info, "Reload CastService...");
  // A failed load marks the service ("Preload failed for CastService.") and keeps no catalog.
  PreloadSingleCatalog<CastOfCharactersFlatpacked>("CastOfCharactersFlatpacked", detail::StoreIn(castOfCharactersFlatpacked));
  return 0;
}

// Rebuilds the lookups from empty, so it can run again after another Preload. The ready flag is
// dropped first and returns only at the end, so a catalog with conflicting ids leaves the service
// not ready.
void CastService::Init() {
  ServiceCallTrace::Note(name_, "Init");
  platform::PlatformLog(platform::LogLevel::Info, "Initializing CastService...");
  characterAssetsBySkinId_.clear();
  baseCharacterAssetsByCharacterId_.clear();
  petAssetsByPetId_.clear();
  isReady_ = false;
  if (castOfCharactersFlatpacked) {
    for (const CharacterAsset& a : castOfCharactersFlatpacked->characterAssets) {
      // The map points into the catalog's vector rather than copying assets. Growing or replacing
      // that vector would leave these pointers dangling until the maps are rebuilt.
      if (!characterAssetsBySkinId_.emplace(a.skinId, &a).second) {
        platform::PlatformLog(platform::LogLevel::Error,
                              "CastService: the cast catalog repeats skin id " + std::to_string(a.skinId));
        // Leaves at the first conflict, with the entries indexed so far still in the maps;
        // isReady_ is what tells callers that the index is incomplete.
        return;
      }
      // Only base skins enter this map, one per character. Other skins of a character are found by
      // GetSkinsForCharacter.
      if (a.isBaseSkin && !baseCharacterAssetsByCharacterId_.emplace(a.characterId, &a).second) {
        platform::PlatformLog(platform::LogLevel::Error,
                              "CastService: the cast catalog gives character " + std::to_string(a.characterId) + " two base skins");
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
  // Also reached without a catalog: the service is then ready with empty lookups.
  isReady_ = true;
}

// An unknown skin falls back to skin 0, so callers may get an asset whose skinId is not the one
// they asked for. Null is returned only when skin 0 is missing as well.
const CharacterAsset* CastService::GetCharacterWithSkinId(int32_t skinId) const {
  auto it = characterAssetsBySkinId_.find(skinId);
  if (it != characterAssetsBySkinId_.end()) return it->second;
  platform::PlatformLog(platform::LogLevel::Warning, "Failed to GetCharacterWithSkinId " + std::to_string(skinId));
  // Skin 0 is itself the fallback, and it has just been searched for without success.
  if (skinId == 0) return nullptr;
  auto fallback = characterAssetsBySkinId_.find(0);
  return fallback == characterAssetsBySkinId_.end() ? nullptr : fallback->second;
}

// Unlike GetCharacterWithSkinId, a miss does not go through skin 0's asset: the result is the
// plain number 0, whatever character skin 0 belongs to.
int32_t CastService::GetCharacterIdBySkinId(int32_t skinId) const {
  auto it = characterAssetsBySkinId_.find(skinId);
  if (it != characterAssetsBySkinId_.end()) return it->second->characterId;
  platform::PlatformLog(platform::LogLevel::Warning, "Failed to find character with skin id " + std::to_string(skinId));
  return 0;
}

// The silent lookup, for callers that handle a miss themselves; GetCharacterByCharacterId adds the
// warning.
const CharacterAsset* CastService::FindBaseSkin(int32_t characterId) const {
  auto it = baseCharacterAssetsByCharacterId_.find(characterId);
  return it == baseCharacterAssetsByCharacterId_.end() ? nullptr : it->second;
}

const CharacterAsset* CastService::GetCharacterByCharacterId(int32_t characterId) const {
  const CharacterAsset* asset = FindBaseSkin(characterId);
  if (!asset) Warn("Failed to find character with character id " + std::to_string(characterId));
  return asset;
}

int32_t CastService::GetBaseCharacterSkinId(int32_t characterId) const {
  const CharacterAsset* asset = GetCharacterByCharacterId(characterId);
  // 0 for an unknown character cannot be told apart from a base skin with id 0. CastServiceSkins
  // answers -1 for the same miss.
  return asset ? asset->skinId : 0;
}

// Scans the whole catalog, so the skins come in catalog order, base skin included. The pointers
// are good only as long as the catalog is kept.
std::vector<const CharacterAsset*> CastService::GetSkinsForCharacter(int32_t characterId) const {
  std::vector<const CharacterAsset*> skins;
  if (!castOfCharactersFlatpacked) return skins;
  for (const CharacterAsset& a : castOfCharactersFlatpacked->characterAssets)
    if (a.characterId == characterId) skins.push_back(&a);
  return skins;
}

std::string CastService::GetHeadshot(int32_t skinId) const {
  // Because of the fallback, an unknown skin shows skin 0's headshot; the result is empty only if
  // that is missing too or has no headshot.
  const CharacterAsset* asset = GetCharacterWithSkinId(skinId);
  return asset ? asset->headshot : std::string();
}

std::string CastService::GetBust(int32_t skinId) const {
  const CharacterAsset* asset = GetCharacterWithSkinId(skinId);
  return asset ? asset->bust : std::string();
}

// Tries the skin's own material first, which for an unknown skin is that of skin 0, then the
// material shared by the whole cast, and is empty without a catalog.
std::string CastService::GetGhostMaterialForSkinId(int32_t skinId) const {
  const CharacterAsset* asset = GetCharacterWithSkinId(skinId);
  if (asset && !asset->ghostMaterial.empty()) return asset->ghostMaterial;
  return castOfCharactersFlatpacked ? castOfCharactersFlatpacked->characterGhostSpriteMaterial : std::string();
}

std::string CastService::GetPetHeadshot(int32_t petId) const {
  // Pets have no fallback: an unknown id gives an empty key, with no warning.
  const PetAsset* asset = GetPetAt(petId);
  return asset ? asset->headshot : std::string();
}

platform::GameObject* CastService::DoStandardKillEffect(const CharacterAsset* killer, platform::Transform* victim,
                                                        IKillEffectRandomSeam* killerRandom) const {
  if (!killer || killer->standardKillEffect.empty() || !victim) return nullptr;
  // A template named in the catalog may not be registered, so this is checked before
  // instantiating; the kill then goes without an effect.
  if (!platform::Templates::IsRegistered(killer->standardKillEffect)) {
    Warn("CastService: no kill effect template " + killer->standardKillEffect);
    return nullptr;
  }
  platform::GameObject* effect = platform::Templates::Instantiate(killer->standardKillEffect, victim);
  // One number is drawn from the killer's source and shared with the new effect. Without a source
  // the effect is still created and returned.
  if (effect && killerRandom) killerRandom->ShareWith(*effect, killerRandom->RegenerateRandomNumber());
  return effect;
}

const PetAsset* CastService::GetPetAt(int32_t petId) const {
  auto it = petAssetsByPetId_.find(petId);
  return it == petAssetsByPetId_.end() ? nullptr : it->second;
}

const SimpleCharacterAsset* CastService::GetSimpleCharacter(int32_t modelId) const {
  // Model id 0 returns null without the warning that other unknown ids get.
  if (modelId == 0 || !castOfCharactersFlatpacked) return nullptr;
  for (const SimpleCharacterAsset& a : castOfCharactersFlatpacked->simpleCharacterAssets)
    if (a.modelId == modelId) return &a;
  platform::PlatformLog(platform::LogLevel::Warning, "GetSimpleCharacter failed to find model - " + std::to_string(modelId));
  return nullptr;
}

// Any index is accepted and wraps round the list in both directions. With 5 entries, index 7 gives
// 2, and index -7 gives -2 after the first modulo, then 3 after adding 5.
const SimpleCharacterAsset* CastService::GetSimpleCharacterAt(int32_t index) const {
  if (!castOfCharactersFlatpacked) return nullptr;
  const auto& list = castOfCharactersFlatpacked->simpleCharacterAssets;
  // An empty list has nothing to wrap into (a modulo by zero), and a single (index + count)
  // still leaves indices below -count negative: wrap with a true modulo.
  if (list.empty()) return nullptr;
  // The signed 64-bit count matters: with the unsigned size, a negative index would be converted
  // to a huge positive one before the modulo.
  const int64_t count = static_cast<int64_t>(list.size());
  const int64_t wrapped = ((static_cast<int64_t>(index) % count) + count) % count;
  return &list[static_cast<size_t>(wrapped)];
}

// ---- the home catalogs' view of the cast

int32_t CastServiceSkins::GetCharacterIdBySkinId(int32_t skinId) const { return cast_.GetCharacterIdBySkinId(skinId); }

int32_t CastServiceSkins::GetBaseCharacterSkinId(int32_t characterId) const {
  // Uses the silent lookup, so a miss gives -1 and no warning, where the cast's own method logs
  // and gives 0.
  const CharacterAsset* asset = cast_.FindBaseSkin(characterId);
  return asset ? asset->skinId : -1;
}

std::optional<CastSimpleCharacter> CastServiceSkins::GetSimpleCharacter(int32_t modelId) const {
  const SimpleCharacterAsset* asset = cast_.GetSimpleCharacter(modelId);
  if (!asset) return std::nullopt;
  // A model without a headshot still yields a result, with a null picture; nullopt is kept for a
  // model that was not found.
  return CastSimpleCharacter{asset->l10nNameKey, Picture(asset->headshot)};
}

// Skin 0's bust stands in for an unknown skin here too, since the key comes from the cast's
// GetBust.
std::shared_ptr<platform::Sprite> CastServiceSkins::GetBust(int32_t skinId) const { return Picture(cast_.GetBust(skinId)); }

std::shared_ptr<platform::Sprite> CastServiceSkins::GetPetHeadshot(int32_t petId) const {
  return Picture(cast_.GetPetHeadshot(petId));
}

std::optional<std::string> CastServiceSkins::GetPetNameKey(int32_t petId) const {
  const PetAsset* asset = cast_.GetPetAt(petId);
  // nullopt means there is no such pet, whereas a pet whose name key was left blank returns an
  // empty string.
  if (!asset) return std::nullopt;
  return asset->l10nNameKey;
}
