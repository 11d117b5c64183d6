/*
 * Parses the potion catalog, keeping one potion per id, and finds potions by id or by day with a
 * scan in list order. Preload stores the catalog on success, and the getters' pointers lead into
 * its list.
 */
#include "client/shell/catalogs/HomeCauldronService.h"

#include "client/shell/catalogs/CatalogSupport.h"

using detail::Read;

const PotionRenderData* CatalogOfPotions::GetPotion(int32_t id) const {
  for (const auto& p : Potions)
    if (p.id == id) return &p;
  return nullptr;
}

const PotionRenderData* CatalogOfPotions::FindByType(::PotionType type) const {
  for (const auto& p : Potions)
    if (p.PotionType == type) return &p;
  return nullptr;
}

std::optional<CatalogOfPotions> CatalogOfPotions::FromCatalog(const nlohmann::json& json) {
  return detail::ReadCatalog<CatalogOfPotions>(json, "Potions", "CatalogOfPotions", [&]() -> std::optional<CatalogOfPotions> {
    CatalogOfPotions c;
    detail::ForEachEntry(json, "Potions", [&](const nlohmann::json& e) {
      PotionRenderData p;
      Read(e, "id", p.id);
      Read(e, "PotionBucketID", p.PotionBucketID);
      // Starting at -1 keeps a potion without a day quiet: -1 becomes INVALID with no warning. Day
      // 6 becomes ProgressDay6, while day 9 also becomes INVALID but is reported.
      int32_t day = -1;
      Read(e, "PotionType", day);
      // A day off the track stands for no day: such a potion is never today's.
      p.PotionType = PotionRenderData::FreeProgressToPotionType(day);
      if (day != -1 && p.PotionType == ::PotionType::INVALID)
        detail::CatalogWarning("Potion " + std::to_string(p.id) + " has no day " + std::to_string(day) + "; it stands for none.");
      Read(e, "LocKey", p.LocKey);
      Read(e, "LocKeyBucketName", p.LocKeyBucketName);
      Read(e, "UISprite", p.UISprite);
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

// Does not look at the catalog, so a ready service can still have an empty PotionCatalog().
void HomeCauldronService::Init() { isReady_ = true; }
