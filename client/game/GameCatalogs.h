#pragma once
// The content records of the game's catalog services, each read from its JSON catalog
// ("RoleInfo", "KeywordInfo", "CatalogOfPlayerEffects", "ProfanityFilter"). A catalog whose
// shape is wrong, or a row that names no known role or effect, is refused whole: the loading
// service then stays not preloaded and says so, rather than serving half a table.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/text/ProfanityFilter.h"
#include "rules/observations/ObservationEnums.h"
#include "rules/roles/RoleEnums.h"

struct RoleInfo {
  Role role = Role::NONE;
  std::string sprite;  // content key of the role card picture
  std::string shortRoleName;
  bool operator==(const RoleInfo&) const = default;
};

struct RoleInfoList {
  std::vector<RoleInfo> roleInfoList;
  static std::optional<RoleInfoList> FromCatalog(const nlohmann::json& catalog);
};

struct KeywordInfo {
  std::string Title;
  int32_t KeywordId = 0;
  std::string KeywordKey;         // localisation key of the keyword's name
  std::string KeywordTooltipKey;  // localisation key of its explanation
  bool operator==(const KeywordInfo&) const = default;
};

struct KeywordList {
  std::vector<KeywordInfo> keywordList;
  static std::optional<KeywordList> FromCatalog(const nlohmann::json& catalog);
};

struct PlayerEffectInfo {
  int32_t priority = 0;
  EffectType effectType = EffectType::NONE;
  std::string sprite;  // content key of the icon
  bool operator==(const PlayerEffectInfo&) const = default;
};

struct CatalogOfPlayerEffects {
  PlayerEffectInfo collapsedEffect;  // stands for a collapsed group of effects
  std::vector<PlayerEffectInfo> playerEffects;
  static std::optional<CatalogOfPlayerEffects> FromCatalog(const nlohmann::json& catalog);
};

// The word list of the chat filter. Its catalog names the data file ("profanityFilterFile",
// a content key), whose XML form XMLProfanityFilter reads. Held by value, as every catalog
// record is, so it is a plain record rather than a scene component.
class ProfanityFilterDataController {
 public:
  XMLProfanityFilter::ProfanityFilter profanityFilter;

  static std::optional<ProfanityFilterDataController> FromCatalog(const nlohmann::json& catalog);
};
