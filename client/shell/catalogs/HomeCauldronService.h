#pragma once
// The cauldron's potion catalog and its observable state: the camera view of the cauldron
// scene, the potions on offer and the seconds until the cauldron can be used again (both
// written by the account service from the server's cauldron status).

#include <climits>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "client/shell/ServiceBase.h"
#include "foundation/containers/Observable.h"

enum class CauldronCameraType : int32_t { Default = 0, Potions = 1, WideAngle = 2, Swoop = 3, PotionPour = 4 };

struct PotionEntry {
  int32_t id = 0;
  std::string l10nNameKey;
  std::string sprite;  // content key of the picture
};

// The catalog "CatalogOfPotions".
struct CatalogOfPotions {
  std::vector<PotionEntry> Potions;
  const PotionEntry* GetPotion(int32_t id) const;
  static std::optional<CatalogOfPotions> FromCatalog(const nlohmann::json& json);
};

class HomeCauldronService : public ServiceBase {
 public:
  StateProperty<CauldronCameraType> cameraType{CauldronCameraType::Swoop};
  StateProperty<std::set<int32_t>> availablePotions;
  // 0 and below: ready.
  StateProperty<int32_t> cauldronTimeRemainingServer{INT32_MIN};

  int64_t Preload() override;
  void Init() override;

  const std::optional<CatalogOfPotions>& PotionCatalog() const { return _potionCatalog; }

 private:
  std::optional<CatalogOfPotions> _potionCatalog;
};
