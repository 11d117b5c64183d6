/*
 * Loads the trinket catalog and answers questions about the player's own trinket by combining the
 * catalog with the trinket record that the account seam returns. Preload fills the optional
 * catalog, then Init checks it for repeated tiers and marks the service ready. The lookups keep no
 * copy of the trinket, so each call sees its current level and tier. A missing trinket or catalog
 * is a normal state here and gives a null, an empty string or a fixed default. The XP tables and
 * the increase texts need no catalog.
 */
#include "client/shell/catalogs/HomeTrinketService.h"

#include <charconv>
#include <set>

#include "client/shell/catalogs/CatalogSeams.h"
#include "client/shell/catalogs/CatalogSupport.h"

using detail::Read;

std::optional<CatalogOfTrinkets> CatalogOfTrinkets::FromCatalog(const nlohmann::json& json) {
  return detail::ReadCatalog<CatalogOfTrinkets>(json, "Trinkets", "CatalogOfTrinkets", [&]() -> std::optional<CatalogOfTrinkets> {
    CatalogOfTrinkets c;
    // The two chained pictures sit on the catalog itself, not on a tier entry.
    Read(json, "TrinketChainedAsset", c.TrinketChainedAsset);
    Read(json, "TrinketChainedFlourishAsset", c.TrinketChainedFlourishAsset);
    detail::ForEachEntry(json, "Trinkets", [&](const nlohmann::json& e) {
      TrinketManifest m;
      Read(e, "Tier", m.Tier);
      Read(e, "TrinketClosedAsset", m.TrinketClosedAsset);
      Read(e, "TrinketOpenAsset", m.TrinketOpenAsset);
      Read(e, "TrinketEvolvingClosedAsset", m.TrinketEvolvingClosedAsset);
      Read(e, "TrinketEvolvingOpenAsset", m.TrinketEvolvingOpenAsset);
      // Entries keep the catalog's order, which both the first-match tier lookup and
      // GetTier0Trinket depend on.
      c.Trinkets.push_back(std::move(m));
    });
    return c;
  });
}

int64_t HomeTrinketService::Preload() {
  PreloadSingleCatalog<CatalogOfTrinkets>("CatalogOfTrinkets", detail::StoreIn(CatalogOfTrinkets_));
  return 0;
}

void HomeTrinketService::Init() {
  // Lookups go by the first entry of a tier; a later one is unreachable, so say so once.
  if (CatalogOfTrinkets_) {
    std::set<int32_t> tiers;
    for (const auto& m : CatalogOfTrinkets_->Trinkets)
      if (!tiers.insert(m.Tier).second) detail::CatalogWarning("Skipped duplicate trinket tier " + std::to_string(m.Tier) + ".");
  }
  // Set even when no catalog was loaded; the catalog getters then answer null or an empty string.
  isReady_ = true;
}

const Trinket* HomeTrinketService::GetMyTrinket() const { return CatalogSeams::Account().GetMyTrinket(); }

const TrinketManifest* HomeTrinketService::GetMyTrinketManifest() const {
  const Trinket* t = GetMyTrinket();
  if (!t || !CatalogOfTrinkets_) return nullptr;
  // The result points into the stored catalog, so it is valid only as long as that catalog is not
  // replaced.
  for (const auto& m : CatalogOfTrinkets_->Trinkets)
    if (m.Tier == t->Tier) return &m;
  return nullptr;
}

const TrinketManifest* HomeTrinketService::GetTier0Trinket() const {
  if (!CatalogOfTrinkets_ || CatalogOfTrinkets_->Trinkets.empty()) return nullptr;
  // Position decides here, not the Tier field, so reordering the catalog changes the answer.
  return &CatalogOfTrinkets_->Trinkets.front();
}

std::string HomeTrinketService::GetChainedTrinket() const { return CatalogOfTrinkets_ ? CatalogOfTrinkets_->TrinketChainedAsset : ""; }

std::string HomeTrinketService::GetChainedFlourishTrinket() const {
  return CatalogOfTrinkets_ ? CatalogOfTrinkets_->TrinketChainedFlourishAsset : "";
}

int32_t HomeTrinketService::GetMyTrinketTier() const {
  const Trinket* t = GetMyTrinket();
  // -1 keeps "no trinket" apart from a real tier 0.
  return t ? t->Tier : -1;
}

int32_t HomeTrinketService::GetMyTrinketCurrentProgressXP() const {
  const Trinket* t = GetMyTrinket();
  return t ? t->CurrentProgressXP : 0;
}

bool HomeTrinketService::IsEvolvingTier() const {
  const Trinket* t = GetMyTrinket();
  if (!t) return false;
  // Tier t ends at level 10 * (t + 1); at that level the trinket must evolve before it levels.
  const int32_t level = t->Level, tier = t->Tier;
  // Level 20 with tier 1 passes step 0 and matches at step 1, so it is evolving; with tier 2 it
  // stops at step 2, because 20 is below 30. Level 50 with tier 5 matches no step and falls out of
  // the loop as false.
  for (int32_t step = 0; step <= 4; ++step) {
    if (level < 10 * (step + 1)) return false;
    if (tier == step) return true;
  }
  return false;
}

bool HomeTrinketService::IsMaxLevel() const {
  const Trinket* t = GetMyTrinket();
  // Level 50 alone is not enough: at tier 4 the last evolution is still due.
  return t && t->Level == 50 && !IsEvolvingTier();
}

int32_t HomeTrinketService::GetXPForNextLevel(int32_t level) {
  // The bounds are exclusive: level 9 still costs 5000, level 10 already 10000.
  if (level < 10) return 5000;
  if (level < 20) return 10000;
  if (level < 30) return 25000;
  if (level < 40) return 50000;
  if (level < 50) return 200000;
  return 100000000;
}

int32_t HomeTrinketService::GetXPForNextEvolution(int32_t tier) {
  switch (tier) {
    case 0: return 100000;
    case 1: return 250000;
    case 2: return 500000;
    case 3: return 1000000;
    // Covers tier 4 and up, and also the -1 of a player without a trinket.
    default: return 2500000;
  }
}

int32_t HomeTrinketService::CalculateFutureLots(int32_t level, int32_t tier) {
  // A temporary trinket lets the preview use the same CalculateLots as the owned one; only level
  // and tier are set on it.
  Trinket t;
  t.Level = level;
  t.Tier = tier;
  return t.CalculateLots();
}

std::string HomeTrinketService::IncreaseText(int32_t weight) {
  // Weight 25 gives 350 / 100, shown as "3.5"; weight 0 gives "1". to_chars writes the shortest
  // form, without trailing zeros and independent of the locale.
  const float value = static_cast<float>(weight * 10 + 100) / 100.0f;
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  if (ec != std::errc()) return "0";
  return std::string(buffer, end);
}

std::string HomeTrinketService::GetIncreaseTotalString() const {
  const Trinket* t = GetMyTrinket();
  return IncreaseText(t ? t->CalculateLots() : 0);
}

std::string HomeTrinketService::GetRelativeIncreaseString(bool getEvolution) const {
  const Trinket* t = GetMyTrinket();
  if (!t) return IncreaseText(0);
  // Gives the whole increase after one more evolution or one more level, not the difference from
  // the current one.
  return IncreaseText(getEvolution ? CalculateFutureLots(t->Level, t->Tier + 1) : CalculateFutureLots(t->Level + 1, t->Tier));
}
