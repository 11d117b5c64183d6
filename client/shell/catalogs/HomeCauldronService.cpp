#include "client/shell/catalogs/HomeCauldronService.h"

#include "client/shell/catalogs/CatalogSupport.h"

using detail::Read;

const PotionEntry* CatalogOfPotions::GetPotion(int32_t id) const {
  for (const auto& p : Potions)
    if (p.id == id) return &p;
  return nullptr;
}

std::optional<CatalogOfPotions> CatalogOfPotions::FromCatalog(const nlohmann::json& json) {
  return detail::ReadCatalog<CatalogOfPotions>(json, "Potions", "CatalogOfPotions", [&]() -> std::optional<CatalogOfPotions> {
    CatalogOfPotions c;
    detail::ForEachEntry(json, "Potions", [&](const nlohmann::json& e) {
      PotionEntry p;
      Read(e, "id", p.id);
      Read(e, "l10nNameKey", p.l10nNameKey);
      Read(e, "sprite", p.sprite);
      // The first potion of an id is the one found; a second could never be shown.
      if (c.GetPotion(p.id)) {
        detail::CatalogWarning("Skipped duplicate potion " + std::to_string(p.id) + ".");
        return;
      }
      c.Potions.push_back(std::move(p));
    });
    return c;
  });
}

int64_t HomeCauldronService::Preload() {
  PreloadSingleCatalog<CatalogOfPotions>("CatalogOfPotions", detail::StoreIn(_potionCatalog));
  return 0;
}

void HomeCauldronService::Init() { isReady_ = true; }
