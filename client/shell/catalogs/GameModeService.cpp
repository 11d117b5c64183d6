/*
 * Parses the game mode catalog and finds display data and role lists by game type. Preload stores
 * the catalog when the load succeeds and warns about repeated game types; the two getters then
 * scan the stored lists and return pointers into them, which last until gameModeData is replaced.
 */
#include "client/shell/catalogs/GameModeService.h"

#include <set>

#include "client/shell/catalogs/CatalogSupport.h"

using detail::Read;

namespace {

std::vector<Role> ReadRoles(const nlohmann::json& j, std::string_view name) {
  std::vector<Role> roles;
  for (const nlohmann::json& r : detail::ArrayMember(j, name)) {
    // The range is checked on the 64-bit value, before the narrowing cast: 255 passes, 256 and -1
    // throw. The throw leaves the plain loop, so one bad number drops the whole role list entry,
    // not just that role.
    if (!r.is_number_integer() || r.get<int64_t>() < 0 || r.get<int64_t>() > 255)
      throw detail::CatalogFormatError("member \"" + std::string(name) + "\" holds a value that is not a role number");
    roles.push_back(static_cast<Role>(r.get<int32_t>()));
  }
  return roles;
}

// Reports repeats without removing them. Three rows of one game type give two warnings, and all
// three stay in the list.
template <typename T>
void WarnRepeatedGameTypes(const std::vector<T>& rows, const char* what) {
  std::set<GameType> seen;
  for (const T& row : rows)
    if (!seen.insert(row.gameType).second)
      detail::CatalogWarning(std::string("Skipped duplicate ") + what + " of game type " + ToString(row.gameType) + ".");
}

}  // namespace

std::optional<GameModeData> GameModeData::FromCatalog(const nlohmann::json& json) {
  return detail::ReadCatalog<GameModeData>(json, "displayData", "GameModeData", [&]() -> std::optional<GameModeData> {
    GameModeData c;
    detail::ForEachEntry(json, "displayData", [&](const nlohmann::json& e) {
      GameModeDisplayData d;
      int32_t type = 0;
      Read(e, "gameType", type);
      d.gameType = static_cast<GameType>(type);
      Read(e, "bannerL10n", d.bannerL10n);
      Read(e, "menuL10n", d.menuL10n);
      Read(e, "sprite", d.sprite);
      c.displayData.push_back(std::move(d));
    });
    // Without this member the role lists stay empty and the catalog is still accepted. A value
    // that is not an object throws outside the per-entry handling and refuses the whole catalog,
    // display data included.
    if (const nlohmann::json* coll = detail::Member(json, "roleListDataCollection")) {
      detail::ForEachEntry(*coll, "roleLists", [&](const nlohmann::json& e) {
        RoleListData r;
        int32_t type = 0;
        Read(e, "gameType", type);
        r.gameType = static_cast<GameType>(type);
        Read(e, "minPlayers", r.minPlayers);
        r.roles = ReadRoles(e, "roles");
        r.bans = ReadRoles(e, "bans");
        r.hostOptions = ReadRoles(e, "hostOptions");
        c.roleListDataCollection.roleLists.push_back(std::move(r));
      });
    }
    return c;
  });
}

int64_t GameModeService::Preload() {
  PreloadSingleCatalog<GameModeData>("GameModeData", [this](LoadResult result, std::optional<GameModeData> c) {
    if (result != LoadResult::Succeeded) return;
    gameModeData = std::move(c);
    // Lookups take the first entry of a game type; a later one is never found.
    WarnRepeatedGameTypes(gameModeData->displayData, "display data");
    WarnRepeatedGameTypes(gameModeData->roleListDataCollection.roleLists, "role list");
  });
  return 0;
}

// Null means either no loaded catalog or no row for the type; neither case is logged.
const GameModeDisplayData* GameModeService::GetGameModeDisplayData(GameType gameType) const {
  if (!gameModeData) return nullptr;
  for (const auto& d : gameModeData->displayData)
    if (d.gameType == gameType) return &d;
  return nullptr;
}

const RoleListData* GameModeService::GetRoleListData(GameType gameType) const {
  if (!gameModeData) return nullptr;
  for (const auto& r : gameModeData->roleListDataCollection.roleLists)
    if (r.gameType == gameType) return &r;
  return nullptr;
}
