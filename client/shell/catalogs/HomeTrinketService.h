#pragma once
// The trinket pictures by tier, and the trinket rules the client shows: XP to the next level and
// evolution, evolution steps, the maximum, and the lottery increase texts. The trinket itself is
// the inventory's (reached through the account seam); every answer reads it at call time.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/shell/ServiceBase.h"
#include "rules/records/OwnedItems.h"

struct TrinketManifest {
  int32_t Tier = 0;
  std::string TrinketClosedAsset;  // content keys of the pictures
  std::string TrinketOpenAsset;
  std::string TrinketEvolvingClosedAsset;
  std::string TrinketEvolvingOpenAsset;
};

// The catalog "CatalogOfTrinkets"; the first entry is the tier-0 trinket.
struct CatalogOfTrinkets {
  std::string TrinketChainedAsset;
  std::string TrinketChainedFlourishAsset;
  std::vector<TrinketManifest> Trinkets;
  static std::optional<CatalogOfTrinkets> FromCatalog(const nlohmann::json& json);
};

class HomeTrinketService : public ServiceBase {
 public:
  static constexpr int32_t XP_FOR_BLESSED = 3000;
  static constexpr int32_t XP_FOR_CURSED = 1000;

  int64_t Preload() override;
  void Init() override;

  const Trinket* GetMyTrinket() const;
  const TrinketManifest* GetMyTrinketManifest() const;
  const TrinketManifest* GetTier0Trinket() const;
  std::string GetChainedTrinket() const;
  std::string GetChainedFlourishTrinket() const;
  int32_t GetMyTrinketTier() const;
  int32_t GetMyTrinketCurrentProgressXP() const;
  bool IsEvolvingTier() const;
  bool IsMaxLevel() const;
  static int32_t GetXPForNextLevel(int32_t level);
  static int32_t GetXPForNextEvolution(int32_t tier);
  static int32_t CalculateFutureLots(int32_t level, int32_t tier);
  std::string GetIncreaseTotalString() const;
  std::string GetRelativeIncreaseString(bool getEvolution) const;

  // The increase a lottery weight gives, as shown: 1 plus a tenth of the weight ("3.5", "7").
  static std::string IncreaseText(int32_t weight);

  const std::optional<CatalogOfTrinkets>& Catalog() const { return CatalogOfTrinkets_; }

 private:
  std::optional<CatalogOfTrinkets> CatalogOfTrinkets_;
};
