#pragma once
// The keys of the shop's texts that are composed from a stem and a number: the title of each
// view and of each subview. `Composed` walks every value, so the string-table check and the
// screens agree on what a key looks like.

#include <string>
#include <vector>

#include "client/shop/store/HxmShopState.h"

namespace ShopTextKeys {

inline constexpr std::string_view kView = "GUI_SHOP_VIEW_";
inline constexpr std::string_view kSubview = "GUI_SHOP_SUBVIEW_";
// The congratulation of a purchase that granted an item of a category (0 for any other).
inline constexpr std::string_view kPurchaseSuccess = "GUI_SUCCESS_PURCHASE_";

// The name of an item category in a cauldron reward's caption.
inline constexpr std::string_view kItemCategory = "GUI_ITEM_CATEGORY_";

std::string ViewKey(HxmShopViewMode viewMode);
std::string SubviewKey(HxmShopSubview subview);
std::string PurchaseSuccessKey(ItemTypeCategory category);
std::string ItemCategoryKey(ItemTypeCategory category);

// Every view's and every subview's title key (not None's: nothing shows it), and every
// category's purchase congratulation, and the category names the reward captions use.
std::vector<std::string> Composed();

}  // namespace ShopTextKeys
