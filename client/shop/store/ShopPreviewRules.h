#pragma once
// What the shop's 3D preview shows for the selected item: the account's own look with the
// fields the item's category stands for set to its id (a pack: its preview items), and the
// camera that frames it.

#include <cstdint>
#include <string>

#include "client/shell/catalogs/HomeShopService.h"
#include "client/shop/store/HxmShopState.h"
#include "rules/records/Customization.h"

namespace ShopPreviewRules {

using CameraChoice = HxmShopState::CameraChoice;

// Sets the fields of `category` (both character fields for a character or a skin, both lawns
// for a lawn decoration) to `id`; other categories change nothing.
void ApplyItem(ItemTypeCategory category, int32_t id, PlayerCustomizationSelections& selections);
// The camera of a selected item's category; Character when nothing is selected.
CameraChoice CameraFor(const CommonItemData* item);

struct Shown {
  PlayerCustomizationSelections selections;
  CameraChoice camera = CameraChoice::Character;
};
// The look shown for `item` (null: nothing selected) over the account's `defaults`. A pack sets
// the fields of its preview items from `packs`, later items over earlier ones; a pack the
// catalogue lacks shows the defaults, with a warning in `warning`.
Shown ShownFor(const CommonItemData* item, const PlayerCustomizationSelections& defaults, const CatalogOfPacks* packs,
               std::string* warning = nullptr);

}  // namespace ShopPreviewRules
