// The game's catalog services and the reading of their catalogs.

#include <string>

#include "client/game/KeywordService.h"
#include "client/game/PlayerEffectsService.h"
#include "client/game/ProfanityFilterService.h"
#include "client/game/RoleService.h"
#include "client/game/ServiceCallTrace.h"
#include "foundation/extensions/HomeServicesSeams.h"
#include "platform/content/ContentSystem.h"
#include "platform/core/EnumNames.h"
#include "platform/core/PlatformLog.h"

namespace {

void Info(std::string_view text) { platform::PlatformLog(platform::LogLevel::Info, text); }
void Warn(std::string_view text) { platform::PlatformLog(platform::LogLevel::Warning, text); }
void Error(std::string_view text) { platform::PlatformLog(platform::LogLevel::Error, text); }

// out is written only when the field exists and holds a JSON string; otherwise it keeps its old
// value. A row that is not an object has no fields to find, so it fails here too.
bool ReadString(const nlohmann::json& row, const char* field, std::string& out) {
  auto it = row.find(field);
  if (it == row.end() || !it->is_string()) return false;
  out = it->get<std::string>();
  return true;
}

bool ReadInt(const nlohmann::json& row, const char* field, int32_t& out) {
  auto it = row.find(field);
  // JSON numbers written as 1.0 count as floating point and are refused, as is a string of digits.
  if (it == row.end() || !it->is_number_integer()) return false;
  const int64_t value = it->get<int64_t>();
  // The range is tested in 64 bits before narrowing: 3000000000 is refused here instead of turning
  // into a negative int32_t.
  if (value < INT32_MIN || value > INT32_MAX) return false;
  out = static_cast<int32_t>(value);
  return true;
}

// A number from the catalog that names a member of E, or none.
template <typename E>
std::optional<E> ReadEnum(const nlohmann::json& row, const char* field) {
  int32_t number = 0;
  // The number is checked before the cast, so one outside the enum's known set becomes nullopt and
  // never an E without a name.
  if (!ReadInt(row, field, number) || !platform::IsKnownEnumNumber<E>(number)) return std::nullopt;
  return static_cast<E>(number);
}

// The pointer returned leads into catalog and is valid only while that catalog lives unchanged. An
// empty array is still a list; null means the field is missing or has another shape.
const nlohmann::json* ListOf(const nlohmann::json& catalog, const char* field) {
  if (!catalog.is_object()) return nullptr;
  auto it = catalog.find(field);
  return it != catalog.end() && it->is_array() ? &*it : nullptr;
}

// Serves both the collapsed effect and the rows of the list. The caller decides what a failure
// costs: the whole catalog for the first, one row for the second.
std::optional<PlayerEffectInfo> ReadEffect(const nlohmann::json& row) {
  PlayerEffectInfo info;
  const auto type = ReadEnum<EffectType>(row, "effectType");
  if (!row.is_object() || !type || !ReadInt(row, "priority", info.priority) || !ReadString(row, "sprite", info.sprite)) {
    return std::nullopt;
  }
  info.effectType = *type;
  return info;
}

// One bad row of a catalog's list is dropped alone: the rest of the catalog still loads.
void DropRow(std::string_view list, size_t index, std::string_view why) {
  Warn("Catalog list " + std::string(list) + " dropped entry " + std::to_string(index) + ": " + std::string(why));
}

}  // namespace

// ---- Catalog records -------------------------------------------------------------------------

std::optional<RoleInfoList> RoleInfoList::FromCatalog(const nlohmann::json& catalog) {
  const nlohmann::json* rows = ListOf(catalog, "roleInfoList");
  // Without the list the whole catalog is refused, while an empty list, or one whose rows were all
  // dropped, still yields a RoleInfoList with no entries.
  if (!rows) return std::nullopt;
  RoleInfoList list;
  for (size_t index = 0; index < rows->size(); ++index) {
    const nlohmann::json& row = (*rows)[index];
    RoleInfo info;
    const auto role = ReadEnum<Role>(row, "role");
    if (!row.is_object() || !role || !ReadString(row, "sprite", info.sprite) ||
        !ReadString(row, "shortRoleName", info.shortRoleName)) {
      DropRow("roleInfoList", index, "it needs a known role number, a sprite and a short role name");
      continue;
    }
    info.role = *role;
    list.roleInfoList.push_back(std::move(info));
  }
  return list;
}

std::optional<KeywordList> KeywordList::FromCatalog(const nlohmann::json& catalog) {
  const nlohmann::json* rows = ListOf(catalog, "keywordList");
  if (!rows) return std::nullopt;
  KeywordList list;
  for (size_t index = 0; index < rows->size(); ++index) {
    const nlohmann::json& row = (*rows)[index];
    KeywordInfo info;
    if (!row.is_object() || !ReadString(row, "Title", info.Title) || !ReadInt(row, "KeywordId", info.KeywordId) ||
        !ReadString(row, "KeywordKey", info.KeywordKey) || !ReadString(row, "KeywordTooltipKey", info.KeywordTooltipKey)) {
      DropRow("keywordList", index, "it needs a Title, a KeywordId, a KeywordKey and a KeywordTooltipKey");
      continue;
    }
    list.keywordList.push_back(std::move(info));
  }
  return list;
}

std::optional<CatalogOfPlayerEffects> CatalogOfPlayerEffects::FromCatalog(const nlohmann::json& catalog) {
  const nlohmann::json* rows = ListOf(catalog, "playerEffects");
  if (!rows) return std::nullopt;
  // ListOf has already shown that catalog is an object. The collapsed effect is required: if it is
  // missing or unreadable, no row is read and nullopt comes back.
  auto collapsed = catalog.find("collapsedEffect");
  if (collapsed == catalog.end()) return std::nullopt;
  CatalogOfPlayerEffects result;
  auto collapsedEffect = ReadEffect(*collapsed);
  if (!collapsedEffect) return std::nullopt;
  result.collapsedEffect = *collapsedEffect;
  for (size_t index = 0; index < rows->size(); ++index) {
    auto effect = ReadEffect((*rows)[index]);
    if (!effect) {
      DropRow("playerEffects", index, "it needs a known effectType, a priority and a sprite");
      continue;
    }
    result.playerEffects.push_back(*effect);
  }
  return result;
}

std::optional<ProfanityFilterDataController> ProfanityFilterDataController::FromCatalog(const nlohmann::json& catalog) {
  std::string file;
  // The catalog holds only the key of the word list, so three steps follow: read the key, load the
  // text, parse it. A failure in any of them gives nullopt, not a partly filled controller.
  if (!catalog.is_object() || !ReadString(catalog, "profanityFilterFile", file)) return std::nullopt;
  // The content system refuses keys that reach outside the content folder.
  std::optional<std::string> text = platform::content::CurrentContent().LoadText(file);
  if (!text) return std::nullopt;
  std::optional<XMLProfanityFilter::ProfanityFilter> list = XMLProfanityFilter::Load(*text, nullptr);
  if (!list) return std::nullopt;
  ProfanityFilterDataController controller;
  controller.profanityFilter = std::move(*list);
  return controller;
}

// ---- RoleService -----------------------------------------------------------------------------

int64_t RoleService::Preload() {
  // The callback only stores the records; Init builds the lookup from them and so has to run after
  // the load. The callback captures this, so the service must still exist when it runs. On failure
  // roleInfoList keeps what it had.
  PreloadSingleCatalog<RoleInfoList>(kCatalogKey, [this](LoadResult result, std::optional<RoleInfoList> catalog) {
    if (result == LoadResult::Succeeded) roleInfoList = std::move(catalog);
  });
  return 0;
}

void RoleService::Init() {
  ServiceCallTrace::Note("RoleService", "Init");
  Info("Initializing RoleService...");
  // Cleared first so that a second Init rebuilds both containers instead of reporting each role as
  // a duplicate.
  roleInfoLookup.clear();
  roleInfos.clear();
  if (roleInfoList) {
    for (size_t i = 0; i < roleInfoList->roleInfoList.size(); ++i) {
      const RoleInfo& info = roleInfoList->roleInfoList[i];
      if (roleInfoLookup.count(info.role)) {
        // The first entry wins. i counts the rows that were kept, not those in the catalog: if
        // catalog row 1 was dropped, a duplicate in row 3 is reported at 2.
        Warn("Duplicate role card image at " + std::to_string(i) + " when adding " + ToString(info.role) + " and " +
             info.sprite);
        continue;
      }
      roleInfoLookup.emplace(info.role, info);
      roleInfos.push_back(info);
    }
  }
  // GetRoleInfo falls back on the NONE entry, so its absence is logged as an error, yet the
  // service still becomes ready.
  if (!roleInfoLookup.count(Role::NONE)) Error("The role catalog has no entry for role NONE; unknown roles show nothing");
  isReady_ = true;
}

RoleInfo RoleService::GetRoleInfo(Role role) const {
  auto it = roleInfoLookup.find(role);
  if (it != roleInfoLookup.end()) return it->second;
  // An unlisted role gets the NONE entry, and without that a default RoleInfo with empty strings.
  // The role in the result can therefore differ from the one asked for.
  auto none = roleInfoLookup.find(Role::NONE);
  return none != roleInfoLookup.end() ? none->second : RoleInfo{};
}

// ---- KeywordService --------------------------------------------------------------------------

int64_t KeywordService::Preload() {
  PreloadSingleCatalog<KeywordList>(kCatalogKey, [this](LoadResult result, std::optional<KeywordList> catalog) {
    if (result == LoadResult::Succeeded) keywordList = std::move(catalog);
  });
  return 0;
}

void KeywordService::Init() {
  ServiceCallTrace::Note("KeywordService", "Init");
  Info("Initializing KeywordService...");
  keywordLookup.clear();
  keywordInfo.clear();
  if (!keywordList) {
    Error("Failed to load Hot Links");
  } else {
    for (size_t i = 0; i < keywordList->keywordList.size(); ++i) {
      const KeywordInfo& info = keywordList->keywordList[i];
      // The lookup is keyed by the localised name, so localisation has to be usable before Init,
      // and the names stay as they were at that moment until Init runs again. Two different
      // KeywordKeys that localise to the same text count as duplicates.
      const std::string name = HomeServicesSeams::Localization().GetLocalizedString(info.KeywordKey);
      if (keywordLookup.count(name)) {
        Warn("Duplicate keyword at " + std::to_string(i) + " when adding " + info.KeywordKey);
        continue;
      }
      keywordLookup.emplace(name, info);
      keywordInfo.push_back(info);
    }
  }
  isReady_ = true;
}

// Expects the localised name, spelled exactly as stored. The pointer leads into keywordLookup, so
// it must not be kept across another Init, which clears the map.
const KeywordInfo* KeywordService::GetKeywordInfo(const std::string& keyword) const {
  auto it = keywordLookup.find(keyword);
  return it == keywordLookup.end() ? nullptr : &it->second;
}

// ---- PlayerEffectsService --------------------------------------------------------------------

int64_t PlayerEffectsService::Preload() {
  PreloadSingleCatalog<CatalogOfPlayerEffects>(kCatalogKey,
                                               [this](LoadResult result, std::optional<CatalogOfPlayerEffects> loaded) {
                                                 if (result == LoadResult::Succeeded) catalog = std::move(loaded);
                                               });
  return 0;
}

void PlayerEffectsService::Init() {
  ServiceCallTrace::Note("PlayerEffectsService", "Init");
  Info("Initializing PlayerEffectsService...");
  effectByType.clear();
  if (catalog) {
    // One entry per type is the catalog's rule; a repeated type keeps its first entry.
    for (const PlayerEffectInfo& effect : catalog->playerEffects) {
      // emplace changes nothing when the type is already present and reports that through its
      // bool. The catalog's collapsedEffect is not entered in this map.
      if (!effectByType.emplace(effect.effectType, effect).second) {
        Warn("Duplicate catalog effect of type " + ToString(effect.effectType) + "; the first is kept");
      }
    }
  }
  isReady_ = true;
}

const PlayerEffectInfo* PlayerEffectsService::GetEffect(EffectType type) const {
  auto it = effectByType.find(type);
  if (it != effectByType.end()) return &it->second;
  // Each miss logs again, and the caller has to handle the null. A pointer that was found is good
  // only until the next Init.
  Warn("Failed to find catalog effect of type " + ToString(type));
  return nullptr;
}

// ---- ProfanityFilterService ------------------------------------------------------------------

int64_t ProfanityFilterService::Preload() {
  LoadCatalogAsync<ProfanityFilterDataController>(
      kCatalogKey, [this](LoadResult result, std::optional<ProfanityFilterDataController> controller) {
        // Both outcomes are recorded here: the failure path marks the preload failed, and
        // isPreloaded_ is set only once the word list is in place.
        if (result != LoadResult::Succeeded || !controller) {
          MarkPreloadFailed();  // start-up must hear of it rather than wait
          return;
        }
        profanityFilter = std::move(controller->profanityFilter);
        isPreloaded_ = true;
      });
  return 0;
}

void ProfanityFilterService::Init() {
  ServiceCallTrace::Note("ProfanityFilterService", "Init");
  filteredWords.clear();
  if (profanityFilter) {
    filteredWords = XMLProfanityFilter::ToFilteredWords(*profanityFilter);
  } else {
    Warn("ProfanityFilterService has no word list; chat is not filtered");
  }
  // The service becomes ready with or without a word list; without one, filteredWords stays empty.
  isReady_ = true;
}
