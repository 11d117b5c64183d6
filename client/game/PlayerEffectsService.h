#pragma once
// The icon and priority of every player effect, from the catalog "CatalogOfPlayerEffects".

#include <map>
#include <optional>

#include "client/game/GameCatalogs.h"
#include "client/shell/ServiceBase.h"

class PlayerEffectsService : public ServiceBase {
 public:
  static constexpr const char* kCatalogKey = "CatalogOfPlayerEffects";

  std::optional<CatalogOfPlayerEffects> catalog;
  std::map<EffectType, PlayerEffectInfo> effectByType;

  int64_t Preload() override;
  void Init() override;

  // Null, with a warning, for a type the catalog does not hold.
  const PlayerEffectInfo* GetEffect(EffectType type) const;
};
