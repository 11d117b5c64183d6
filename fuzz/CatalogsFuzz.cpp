// Feeds outside bytes to the content system as a catalog file, then hands whatever JSON it
// parsed to every catalog reader of the home and game services, as the content folder's files
// reach them. Each must read its catalog or refuse it (a log line), never crash.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "client/game/AchievementService.h"
#include "client/game/GameCatalogs.h"
#include "client/shell/catalogs/DecorationService.h"
#include "client/shell/catalogs/GameModeService.h"
#include "client/shell/catalogs/HomeCauldronService.h"
#include "client/shell/catalogs/HomeRankedService.h"
#include "client/shell/catalogs/HomeScrollService.h"
#include "client/shell/catalogs/HomeShopService.h"
#include "client/shell/catalogs/HomeTrinketService.h"
#include "platform/content/FakeContentSystem.h"
#include "platform/core/Engine.h"
#include "fuzz/FuzzQuietLog.h"

namespace {

template <typename... Catalog>
void ReadAs(const nlohmann::json& json) {
  ((void)Catalog::FromCatalog(json), ...);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzlog::Quiet();
  static platform::Engine engine;  // runs the content system's operations
  platform::content::FakeContentSystem content;
  content.AddText("Catalog", std::string(reinterpret_cast<const char*>(data), size));
  const std::optional<nlohmann::json> json = content.LoadCatalog("Catalog");
  engine.RunFrame();  // lets the engine drop the finished operation
  if (!json) return 0;
  ReadAs<CatalogOfDecorationsFlatpacked, FlatpackedDecorationItem, GameModeData, CatalogOfPotions, CatalogOfRanks,
         CatalogOfScrolls, ShopDataController, CatalogOfPacks, CatalogOfTrinkets, RoleInfoList, KeywordList,
         CatalogOfPlayerEffects, ProfanityFilterDataController, AchievementBook>(*json);
  return 0;
}
