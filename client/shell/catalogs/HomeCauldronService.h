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

// The day of the seven-day track a free potion stands for.
enum class PotionType : int32_t {
  INVALID = -1,
  ProgressDay0 = 0,
  ProgressDay1 = 1,
  ProgressDay2 = 2,
  ProgressDay3 = 3,
  ProgressDay4 = 4,
  ProgressDay5 = 5,
  ProgressDay6 = 6,
};

// How a potion on the shelf looks and reacts: used up or not usable now, a day still to come,
// or brewable now.
enum class PotionState : int32_t { Disabled = 0, Idle = 1, Active = 2 };

// One record of the potion catalog.
struct PotionRenderData {
  // The shop product the daily free potion is bought as (a Zire Points product).
  static constexpr int32_t FREE_POTION_ID = 11800100;
  static constexpr int32_t kNumDays = 7;

  int32_t id = 0;
  // The reward bucket; compared with the status's valid potions and bucket.
  int32_t PotionBucketID = 0;
  ::PotionType PotionType = ::PotionType::INVALID;
  std::string LocKey;
  // The bucket's name: the brew type the witch talks about.
  std::string LocKeyBucketName;
  // Content key of the potion's picture in the dialogue.
  std::string UISprite;

  // The day's potion for a progress of 0 to 6, INVALID for anything else.
  static ::PotionType FreeProgressToPotionType(int32_t progress) {
    return progress >= 0 && progress < kNumDays ? static_cast<::PotionType>(progress) : ::PotionType::INVALID;
  }
  // The day 0 to 6 of a day's potion, -1 for anything else.
  static int32_t PotionTypeToFreeProgress(::PotionType type) {
    const int32_t day = static_cast<int32_t>(type);
    return day >= 0 && day < kNumDays ? day : -1;
  }
};

// The catalog "CatalogOfPotions".
struct CatalogOfPotions {
  std::vector<PotionRenderData> Potions;
  const PotionRenderData* GetPotion(int32_t id) const;
  // The first record of that day, or none.
  const PotionRenderData* FindByType(::PotionType type) const;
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
