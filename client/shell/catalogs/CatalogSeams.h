#pragma once
// What the home catalogs need of services that live elsewhere: the account's inventory and name
// (the account service, built beside the catalogs) and the cast's skin table (the game layer,
// above the shell). Each is reached through a seam that its owner installs; until then a
// stand-in answers as an account that owns nothing, has no trinket and no name, and a cast
// that knows no skin.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "protocol/home/HomeMessageEnums.h"
#include "platform/ui/Graphic.h"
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

// A cast's simple character (the model of an account item, a feature or a Zire Points offer).
struct CastSimpleCharacter {
  std::string L10nNameKey;
  std::shared_ptr<platform::Sprite> Headshot;
};

class ICastSkinsSeam {
 public:
  virtual ~ICastSkinsSeam() = default;
  // CastService.GetCharacterIdBySkinId: the character a skin belongs to, 0 when unknown.
  virtual int32_t GetCharacterIdBySkinId(int32_t skinId) const = 0;
  // The pictures and names the home facade shows of shop items. A cast that has not loaded
  // answers none, so items show without a picture and with their "Missing" names.
  // CastService.GetBaseCharacterSkinId: a character's own skin, -1 when unknown.
  virtual int32_t GetBaseCharacterSkinId(int32_t) const { return -1; }
  virtual std::optional<CastSimpleCharacter> GetSimpleCharacter(int32_t) const { return std::nullopt; }
  // CastService.GetBust of a character or skin id.
  virtual std::shared_ptr<platform::Sprite> GetBust(int32_t) const { return nullptr; }
  virtual std::shared_ptr<platform::Sprite> GetPetHeadshot(int32_t) const { return nullptr; }
  // The l10nNameKey of the cast's pet (CastService.GetPetAt); none without such a pet.
  virtual std::optional<std::string> GetPetNameKey(int32_t) const { return std::nullopt; }
};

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
