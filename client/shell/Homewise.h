#pragma once
// Read-only questions about the home side, answered live from the home registry and navigation
// at the moment of the call: which scene is loaded, who the user is, the player's map and
// customisation, whether the user is a new player or a town elder; and filing a user bug
// report. Holds no state.

#include <cstdint>
#include <memory>
#include <string>

#include "client/shell/catalogs/HomeShopService.h"
#include "platform/ui/Graphic.h"
#include "protocol/home/HomeData.h"
#include "rules/records/Customization.h"

class Homewise {
 public:
  Homewise() = delete;

  // The account's standing: a new player (fewer than 10 games) or a town elder.
  enum class PlayerType : int32_t { None = 0, NewPlayer = 1, Elder = 2 };

  static bool AreServicesInitialized();
  static const Home::Data::UserInformation& GetMyUserInfo();
  static bool IsLoginScene();
  static bool IsHomeScene();
  // "HxmGameScene" or "GameSceneBase" loaded.
  static bool IsGameScene();
  static int32_t GetMapIdx();
  // The map decoration's scene of the player's map id; empty when the id names no map.
  static std::string GetMapScene();
  static PlayerCustomizationSelections GetMyCustomizationSelections();
  static bool IsNameChangeRequired();
  static bool IsEnglish();
  static bool MostRecentGameWasAWin();
  static int32_t GetGamesPlayed();
  static bool IsNewPlayer() { return GetGamesPlayed() < 10; }
  static bool CanBecomeZeraElder() { return GetGamesPlayed() >= 50; }
  static bool IsZeraElder();
  static PlayerType GetPlayerType();
  // How many of a shop item the account owns: a character by its skin's character, a scroll
  // slot product by its slot item, a pack as 1 when any lasting item of it is owned.
  static int32_t GetItemOwnedCount(const CommonItemData& item);
  // Whether any item of a pack that is not used up (points, scrolls) is owned already.
  static bool OwnsAnyNonConsumableItemInPack(const CommonItemData& item);
  // Whether no more of the item may be bought: scroll slots stop at 5, other items at their
  // MaxQuantity (-1 for no limit).
  static bool IsMaxOwned(const CommonItemData& item);
  // The item's picture, or none.
  static std::shared_ptr<platform::Sprite> GetHeadshot(ItemTypeCategory category, int32_t itemId);
  // The item's localized name; "Missing {0} {1}" with the category's name and the id when it
  // has no name.
  static std::string GetDisplayName(ItemTypeCategory category, int32_t itemId);
  static void FileBugReport(const std::string& title, const std::string& description);
  // Has no effect; the ranked queue's acceptance calls it.
  static void SystemAlert() {}
};
