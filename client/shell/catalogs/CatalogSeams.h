#pragma once
// What the home catalogs need of services that live elsewhere: the account's inventory and name
// (the account service, built beside the catalogs) and the cast's skin table (the game layer,
// above the shell). Each is reached through a seam that its owner installs; until then a
// stand-in answers as an account that owns nothing, has no trinket and no name, and a cast
// that knows no skin.

#include <cstdint>
#include <string>

#include "protocol/home/HomeMessageEnums.h"
#include "rules/records/OwnedItems.h"

class IHomeAccountSeam {
 public:
  virtual ~IHomeAccountSeam() = default;
  // UserInventory.OwnsItem(category, id).
  virtual bool OwnsItem(Home::Shared::Enums::ItemTypeCategory category, int32_t id) const = 0;
  // UserInventory.MyTrinket, the same object across calls; null when there is no record.
  virtual const Trinket* GetMyTrinket() const = 0;
  // The logged-in account's name (for bug reports); empty before login.
  virtual std::string GetAccountName() const = 0;
};

class StandInHomeAccount final : public IHomeAccountSeam {
 public:
  bool OwnsItem(Home::Shared::Enums::ItemTypeCategory, int32_t) const override { return false; }
  const Trinket* GetMyTrinket() const override { return nullptr; }
  std::string GetAccountName() const override { return {}; }
};

class ICastSkinsSeam {
 public:
  virtual ~ICastSkinsSeam() = default;
  // CastService.GetCharacterIdBySkinId: the character a skin belongs to, 0 when unknown.
  virtual int32_t GetCharacterIdBySkinId(int32_t skinId) const = 0;
};

// The town's cast service replaces it with its skin table once the world's screens exist.
class StandInCastSkins final : public ICastSkinsSeam {
 public:
  int32_t GetCharacterIdBySkinId(int32_t) const override { return 0; }
};

namespace CatalogSeams {

// The installed seams, or the stand-ins; null puts the stand-in back.
IHomeAccountSeam& Account();
void SetAccount(IHomeAccountSeam* seam);
ICastSkinsSeam& CastSkins();
void SetCastSkins(ICastSkinsSeam* seam);

}  // namespace CatalogSeams
