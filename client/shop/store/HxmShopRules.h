#pragma once
// The shop's rules as plain functions over catalogue records: price texts, which records a
// list shows and in what order, what a tile and the buy button say, and which view the scene
// opens on. The panels wire these to the toolkit; tests call them with no window.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/shop/store/HxmShopState.h"

namespace HxmShopRules {

using ItemPtr = HxmShopState::ItemPtr;
using Localize = std::function<std::string(std::string_view key)>;
using IsMaxOwned = std::function<bool(const CommonItemData&)>;

// Special account items the shop knows by id.
inline constexpr int32_t kNameChangeId = 0;
inline constexpr int32_t kRedeemCodeId = 500;
inline constexpr int32_t kCreatorCodeId = 501;
// Scroll slots sold as account items, and listed among the scrolls they fill.
inline constexpr int32_t kBlessedSlotProducts[] = {10200125, 10200100};
inline constexpr int32_t kCursedSlotProducts[] = {10200225, 10200200};
inline constexpr int32_t kTrinketFeatureId = 3;
// A pack's tile is taller than the template's, to fit what it holds.
inline constexpr float kPackTileHeight = 140;

// The name and the description a player reads for an item. `localize` answers empty for a key
// the string table lacks (the panels pass UIController::l10nShown), and an item whose text is
// missing or empty shows its fallback name in that field: the catalogue's own name, else
// "GUI_SHOP_UNNAMED_ITEM". Never a key or a language prefix.
std::string FallbackName(const CommonItemData& item, const Localize& localize);
std::string ItemName(const CommonItemData& item, const Localize& localize);
std::string ItemBlurb(const CommonItemData& item, const Localize& localize);

// "GUI_TP_AMT" with the price of `quantity` items; "ERR" for an item without a price.
std::string CostText(const CommonItemData* item, int32_t quantity, const Localize& localize);

bool IsRedeemCode(const CommonItemData& item);
bool IsCreatorCode(const CommonItemData& item);
bool IsOwnedNameChange(const CommonItemData& item, int32_t ownedCount);

// The records of a category map in map order, without those hidden from the shop.
std::vector<ItemPtr> ShopItems(const IShopService::CategoryItems* map);
// The first record of `id` in the map that the shop may show; null when there is none.
ItemPtr FindShopItem(const IShopService::CategoryItems* map, int32_t id);
// What the list of a category holds before sorting: the category's own records, plus the scroll
// slots and the trinket among the scrolls, the cursed slots among the cursed scrolls and every
// account feature among the account items.
std::vector<ItemPtr> ComposeList(ItemTypeCategory category, const IShopService& shop);
// Only the two scroll lists take the search box's text.
bool IsSearchable(ItemTypeCategory category);
// What can still be bought first, then by ManualSortId; equal records in no defined order.
void SortForShop(std::vector<ItemPtr>& items, const IsMaxOwned& isMaxOwned);
// Whether a tile's shown label passes the search text (empty passes everything).
bool SearchMatches(std::string_view label, std::string_view search);

// Everything a tile shows.
struct TileLook {
  std::string label;
  std::string cost;
  bool showTpImage = false;
  std::string ownedAmt;
  bool showBonus = false;
  std::string bonus;
  bool showBanner = false;
  std::string banner;
  bool canPurchase = true;  // false: the owned elements show instead
  std::optional<float> height;  // the template's own height unless set
};
TileLook Tile(const CommonItemData& item, int32_t ownedCount, bool maxOwned, const Localize& localize);

// The buy button of the information panel.
struct BuyButton {
  enum class Rule { NameChange, AlreadyOwned, ReferAFriend, MustOwnCharacter, NoPrice, Buy };
  Rule rule = Rule::Buy;
  std::string text;
  bool interactable = false;
};
BuyButton BuyButtonFor(const CommonItemData& item, int32_t ownedCount, bool mustOwnCharacter, const Localize& localize);

// The left-hand view that opening on an item of `category` chooses; none keeps the default.
std::optional<HxmShopViewMode> OpeningViewMode(ItemTypeCategory category);
// The subview that opening on an item of `category` shows; none when it changes nothing.
std::optional<HxmShopSubview> OpeningSubview(ItemTypeCategory category);
// The single subview of the five views without subcategories.
std::optional<HxmShopSubview> TitleSubview(HxmShopViewMode viewMode);
// The title of a view with subcategories: the view's name over the chosen subview's.
std::string SubcategoryHeaderText(HxmShopViewMode viewMode, HxmShopSubview subview, const Localize& localize);

}  // namespace HxmShopRules
