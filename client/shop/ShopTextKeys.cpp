/*
 * Forms text keys by joining a stem to an enumerator's numeric value, so renumbering an enumerator
 * changes its key and the string table must follow. Composed goes through the same key functions
 * that callers use, which keeps its list from drifting away from them.
 */
#include "client/shop/ShopTextKeys.h"

#include "client/shop/cauldron/CauldronSceneRules.h"

namespace ShopTextKeys {

// A view mode with value 3 gives GUI_SHOP_VIEW_3. The stem is a string_view, so it becomes a
// std::string before the number is joined on.
std::string ViewKey(HxmShopViewMode viewMode) { return std::string(kView) + std::to_string(static_cast<int32_t>(viewMode)); }
std::string SubviewKey(HxmShopSubview subview) { return std::string(kSubview) + std::to_string(static_cast<int32_t>(subview)); }

std::string PurchaseSuccessKey(ItemTypeCategory category) {
  return std::string(kPurchaseSuccess) + std::to_string(static_cast<int32_t>(category));
}

std::string ItemCategoryKey(ItemTypeCategory category) {
  return std::string(kItemCategory) + std::to_string(static_cast<int32_t>(category));
}

std::vector<std::string> Composed() {
  std::vector<std::string> keys;
  for (const auto& entry : platform::EnumEntries<HxmShopViewMode>())
    if (entry.value != HxmShopViewMode::None) keys.push_back(ViewKey(entry.value));
  for (const auto& entry : platform::EnumEntries<HxmShopSubview>())
    if (entry.value != HxmShopSubview::None) keys.push_back(SubviewKey(entry.value));
  for (const auto& entry : platform::EnumEntries<ItemTypeCategory>()) {
    keys.push_back(PurchaseSuccessKey(entry.value));
    // The name key is listed only for categories whose caption kind is Category; the purchase key
    // above is listed for every category.
    if (CauldronSceneRules::CaptionKindOf(entry.value) == CauldronSceneRules::CaptionKind::Category) keys.push_back(ItemCategoryKey(entry.value));
  }
  return keys;
}

}  // namespace ShopTextKeys
