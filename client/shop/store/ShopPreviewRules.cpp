/*
 * Works out the previewed look and its camera from a selected item, without touching the scene.
 * ShownFor copies the account's look, picks the camera from the item's own category and lays the
 * item, or a pack's preview items, over the copy through ApplyItem.
 */
#include "client/shop/store/ShopPreviewRules.h"

namespace ShopPreviewRules {

using IC = ItemTypeCategory;

void ApplyItem(ItemTypeCategory category, int32_t id, PlayerCustomizationSelections& s) {
  switch (category) {
    case IC::Character:
    // One id goes into both fields, so a character's id serves as its skin id too.
    case IC::CharacterSkin: s.characterId = s.skinId = id; break;
    case IC::Pet: s.petId = id; break;
    case IC::LawnDecoration: s.lawnDecorationA = s.lawnDecorationB = id; break;
    case IC::Pathway: s.pathwaySelection = id; break;
    case IC::Wallpaper: s.wallSelection = id; break;
    case IC::Flooring: s.floorSelection = id; break;
    case IC::Trim: s.trimSelection = id; break;
    case IC::WallDecoration: s.wallDecorationA = id; break;
    case IC::FloorDecoration: s.floorDecoration = id; break;
    case IC::CornerDecoration: s.cornerA = id; break;
    case IC::House: s.houseId = id; break;
    case IC::DeathAnimation: s.deathAnimation = id; break;
    case IC::Map: s.mapId = id; break;
    // Categories without a field on the look, such as Pack and AccountItem, leave it as it was.
    default: break;
  }
}

CameraChoice CameraFor(const CommonItemData* item) {
  if (!item) return CameraChoice::Character;
  switch (item->Category) {
    case IC::Pack:
    case IC::AccountItem:
    case IC::LawnDecoration:
    case IC::Pathway: return CameraChoice::Pathway;
    case IC::Wallpaper:
    case IC::Flooring:
    case IC::Trim:
    case IC::FloorDecoration: return CameraChoice::Inside;
    case IC::WallDecoration: return CameraChoice::Wall;
    case IC::CornerDecoration: return CameraChoice::Corner;
    case IC::DeathAnimation: return CameraChoice::ZeraCenter;
    case IC::Map: return CameraChoice::Map;
    default: return CameraChoice::Character;
  }
}

Shown ShownFor(const CommonItemData* item, const PlayerCustomizationSelections& defaults, const CatalogOfPacks* packs,
               std::string* warning) {
  // The camera follows the selected item itself, so a pack keeps the Pathway view whatever its
  // preview items are.
  Shown shown{defaults, CameraFor(item)};
  if (!item) return shown;
  if (item->Category != IC::Pack) {
    ApplyItem(item->Category, item->id, shown.selections);
    return shown;
  }
  // Found by PackInfoId, not by the item's own id; a missing catalogue is treated like a missing
  // entry.
  const PackCatalogEntry* pack = packs ? packs->GetCatalogEntry(item->PackInfoId) : nullptr;
  if (!pack) {
    if (warning) *warning = "Not a pack for PackInfoId " + std::to_string(item->PackInfoId);
    return shown;
  }
  for (const PackCatalogEntryItem& entry : pack->PreviewItems) {
    const auto type = static_cast<int32_t>(entry.ItemType);
    // Entries whose type number lies outside 3 to 19 are passed over: 2 and 20 are skipped, 3 and
    // 19 applied.
    if (type < 3 || type > 19) continue;
    ApplyItem(entry.ItemType, entry.Id, shown.selections);
  }
  return shown;
}

}  // namespace ShopPreviewRules
