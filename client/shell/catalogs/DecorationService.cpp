/*
 * Turns the decoration catalog into a lookup by decoration type and id and answers questions about
 * single decorations from it. Preload keeps the parsed catalog; Init rebuilds the lookup from it
 * and requests the templates' content, so the catalog has to be loaded before Init for the lookup
 * to hold anything. Plain lookups return pointers into the map, while the prop, repaint and map
 * getters load the template through TryLoadDecoration and return a copy with the catalog's base
 * record laid over it. Misses are logged and come back as null or an empty optional.
 */
#include "client/shell/catalogs/DecorationService.h"

#include <set>

#include "client/shell/catalogs/CatalogSupport.h"

namespace {

using detail::Read;
using DT = DecorationType;
using IC = ItemTypeCategory;

std::string TypeName(DT t) { return Game::Decorations::DecorationTypeToString(t); }

// An absent or empty text reads as None and is accepted; a text the parser does not know throws,
// which inside the catalog's list costs that one entry.
DT ReadType(const nlohmann::json& j, std::string_view name) {
  std::string text;
  Read(j, name, text);
  if (text.empty()) return DT::None;
  auto t = Game::Decorations::ParseDecorationType(text);
  if (!t) throw detail::CatalogFormatError("unknown decoration type \"" + text + "\"");
  return *t;
}

void ReadBase(const nlohmann::json& j, BaseDecoration& d) {
  Read(j, "sprite", d.sprite);
  d.decorationType = ReadType(j, "decorationType");
  Read(j, "decorationID", d.decorationID);
  Read(j, "l10nNameKey", d.l10nNameKey);
  Read(j, "isInteractable", d.isInteractable);
  if (const nlohmann::json* i = detail::Member(j, "interactableDefinition")) {
    // Read has no overload for enums, so the three numbers go through integers first. They start
    // at 0, so a member missing from the JSON ends as the enum value 0, whatever default the
    // definition itself carries.
    int32_t type = 0, slot = 0, preview = 0;
    Read(*i, "interactableType", type);
    Read(*i, "interactableSlot", slot);
    Read(*i, "PreviewInteractableType", preview);
    Read(*i, "decorationCategoryId", d.interactableDefinition.decorationCategoryId);
    Read(*i, "editorOnly", d.interactableDefinition.editorOnly);
    d.interactableDefinition.interactableType = static_cast<InteractableType>(type);
    d.interactableDefinition.interactableSlot = static_cast<InteractableSlot>(slot);
    d.interactableDefinition.PreviewInteractableType = static_cast<PreviewInteractableType>(preview);
  }
}

const std::set<IC> kL10nTitleCategories{IC::Character,        IC::CharacterSkin,   IC::Pet,          IC::House,
                                        IC::Pack,             IC::Pathway,         IC::Wallpaper,    IC::Flooring,
                                        IC::Trim,             IC::WallDecoration,  IC::FloorDecoration, IC::CornerDecoration,
                                        IC::LawnDecoration,   IC::Scroll,          IC::CursedScroll, IC::DeathAnimation,
                                        IC::Map};
const std::set<IC> kInteriorCategories{IC::Wallpaper,       IC::Flooring,        IC::Trim,
                                       IC::WallDecoration,  IC::FloorDecoration, IC::CornerDecoration};

constexpr const char* kMetricId = "DECORATION_SERVICE_LOAD";

}  // namespace

// Many to one: the variants of a wall, corner, lawn or scroll decoration share a category, so the
// variant is lost on the way. CornerC becomes CornerDecoration, and the table below turns that
// back into CornerA.
const std::map<DT, IC> DecorationService::DecorationToItemTypeMap{
    {DT::Character, IC::Character},
    {DT::Pet, IC::Pet},
    {DT::Wallpaper, IC::Wallpaper},
    {DT::Trim, IC::Trim},
    {DT::Floor, IC::Flooring},
    {DT::Floor_Decoration, IC::FloorDecoration},
    {DT::Wall_DecorationA, IC::WallDecoration},
    {DT::Wall_DecorationB, IC::WallDecoration},
    {DT::Wall_DecorationC, IC::WallDecoration},
    {DT::CornerA, IC::CornerDecoration},
    {DT::CornerB, IC::CornerDecoration},
    {DT::CornerC, IC::CornerDecoration},
    {DT::CornerD, IC::CornerDecoration},
    {DT::House, IC::House},
    {DT::Pathway, IC::Pathway},
    {DT::Lawn_DecorationA, IC::LawnDecoration},
    {DT::Lawn_DecorationB, IC::LawnDecoration},
    {DT::IncreaseScroll1, IC::Scroll},
    {DT::IncreaseScroll2, IC::Scroll},
    {DT::IncreaseScroll3, IC::Scroll},
    {DT::IncreaseScroll4, IC::Scroll},
    {DT::IncreaseScroll5, IC::Scroll},
    {DT::DecreaseScroll1, IC::Scroll},
    {DT::DecreaseScroll2, IC::Scroll},
    {DT::DecreaseScroll3, IC::Scroll},
    {DT::DecreaseScroll4, IC::Scroll},
    {DT::DecreaseScroll5, IC::Scroll},
    {DT::DeathAnimation, IC::DeathAnimation},
    {DT::Map, IC::Map},
};

// One type per category, the first variant where there are several: WallDecoration gives
// Wall_DecorationA, not B or C. Pack and CharacterSkin have no row, so a caller must be ready for
// a miss.
const std::map<IC, DT> DecorationService::ItemTypeToDecorationTypeMap{
    {IC::Character, DT::Character},
    {IC::Pet, DT::Pet},
    {IC::Wallpaper, DT::Wallpaper},
    {IC::Trim, DT::Trim},
    {IC::Flooring, DT::Floor},
    {IC::FloorDecoration, DT::Floor_Decoration},
    {IC::WallDecoration, DT::Wall_DecorationA},
    {IC::CornerDecoration, DT::CornerA},
    {IC::House, DT::House},
    {IC::Pathway, DT::Pathway},
    {IC::LawnDecoration, DT::Lawn_DecorationA},
    {IC::Scroll, DT::IncreaseScroll1},
    {IC::CursedScroll, DT::DecreaseScroll1},
    {IC::DeathAnimation, DT::DeathAnimation},
    {IC::Map, DT::Map},
};

bool ItemTypeCategoryExtensions::UsesL10nTitleInShopPurchaseResults(ItemTypeCategory category) {
  return kL10nTitleCategories.count(category) > 0;
}

bool ItemTypeCategoryExtensions::IsInteriorCategory(ItemTypeCategory category) { return kInteriorCategories.count(category) > 0; }

std::optional<CatalogOfDecorationsFlatpacked> CatalogOfDecorationsFlatpacked::FromCatalog(const nlohmann::json& json) {
  using Catalog = CatalogOfDecorationsFlatpacked;
  return detail::ReadCatalog<Catalog>(json, "decorationDefinitions", "CatalogOfDecorationsFlatpacked", [&]() -> std::optional<Catalog> {
        CatalogOfDecorationsFlatpacked c;
        detail::ForEachEntry(json, "decorationDefinitions", [&](const nlohmann::json& e) {
          DecorationAsset asset;
          Read(e, "templateKey", asset.templateKey);
          // An entry without baseDecoration is kept with the defaults, type None and id 0; a
          // second such entry then counts as a duplicate in Init.
          if (const nlohmann::json* b = detail::Member(e, "baseDecoration")) ReadBase(*b, asset.baseDecoration);
          c.decorationDefinitions.push_back(std::move(asset));
        });
        return c;
      });
}

std::optional<FlatpackedDecorationItem> FlatpackedDecorationItem::FromCatalog(const nlohmann::json& json) {
  using Item = FlatpackedDecorationItem;
  // The empty member name lets any JSON object through. One that holds none of the three parts
  // still parses, to an item with all of them empty, and TryLoadDecoration then treats it as not
  // found.
  return detail::ReadCatalog<Item>(json, "", "FlatpackedDecorationItem", [&]() -> std::optional<Item> {
    FlatpackedDecorationItem item;
    if (const nlohmann::json* p = detail::Member(json, "propDecoration")) {
      PropDecoration d;
      Read(*p, "prop", d.prop);
      item.propDecoration = d;
    }
    if (const nlohmann::json* r = detail::Member(json, "repaintDecoration")) {
      RepaintDecoration d;
      Read(*r, "material", d.material);
      Read(*r, "LitMaterial", d.LitMaterial);
      item.repaintDecoration = d;
    }
    if (const nlohmann::json* m = detail::Member(json, "mapDecoration")) {
      MapDecoration d;
      Read(*m, "defaultGallowsID", d.defaultGallowsID);
      Read(*m, "mapSceneName", d.mapSceneName);
      // A plain loop rather than ForEachEntry: one feature that is not a text refuses the whole
      // template instead of being dropped from the list.
      for (const nlohmann::json& f : detail::ArrayMember(*m, "mapFeatures")) {
        if (!f.is_string()) throw detail::CatalogFormatError("member \"mapFeatures\" holds a value that is not a text");
        d.mapFeatures.push_back(f.get<std::string>());
      }
      item.mapDecoration = d;
    }
    return item;
  });
}

int64_t DecorationService::Preload() {
  PreloadSingleCatalog<CatalogOfDecorationsFlatpacked>("CatalogOfDecorationsFlatpacked", detail::StoreIn(flatpackedDecorations_));
  return 0;
}

void DecorationService::Init() {
  detail::CatalogInfo("Initializing DecorationService...");
  detail::MetricStart(kMetricId);
  decorationAssetsMap.clear();
  isReady_ = false;
  std::vector<std::string> keys;
  if (flatpackedDecorations_) {
    for (const DecorationAsset& asset : flatpackedDecorations_->decorationDefinitions) {
      const BaseDecoration& base = asset.baseDecoration;
      // The first entry of a type and id stays findable; a second would be unreachable anyway.
      if (!decorationAssetsMap[base.decorationType].emplace(base.decorationID, asset).second) {
        detail::CatalogWarning("Skipped duplicate decoration " + TypeName(base.decorationType) + " " +
                               std::to_string(base.decorationID) + ".");
        continue;
      }
      // Reached for kept entries alone, so a skipped duplicate's template is not requested. With
      // two entries for Pet 7, the first one's key goes into the list and the second one's does
      // not.
      if (!asset.templateKey.empty()) keys.push_back(asset.templateKey);
    }
  }
  DownloadDependenciesAsync(keys, [this](LoadResult result) {
    // A failed download leaves isReady_ false, although the lookup itself is already filled by
    // then.
    if (result != LoadResult::Succeeded) return;
    detail::MetricStop(kMetricId);
    isReady_ = true;
  });
}

const BaseDecoration* DecorationService::GetDecorationByDecorationType(DecorationType decorationType, int32_t decorationID) const {
  auto t = decorationAssetsMap.find(decorationType);
  if (t != decorationAssetsMap.end()) {
    auto it = t->second.find(decorationID);
    if (it != t->second.end()) return &it->second.baseDecoration;
  }
  detail::CatalogWarning("Failed to GetDecorationByDecorationType " + TypeName(decorationType) + " " + std::to_string(decorationID));
  return nullptr;
}

const BaseDecoration* DecorationService::GetDecorationByItemType(ItemTypeCategory itemType, int32_t decorationID) const {
  // Deliberately not ItemTypeToDecorationTypeMap: characters, pets and scrolls have no decoration here.
  std::optional<DT> type;
  // Types with lettered variants are searched under A alone: a WallDecoration id that the catalog
  // files just under Wall_DecorationB is not found here.
  switch (itemType) {
    case IC::LawnDecoration: type = DT::Lawn_DecorationA; break;
    case IC::Pathway: type = DT::Pathway; break;
    case IC::Wallpaper: type = DT::Wallpaper; break;
    case IC::Flooring: type = DT::Floor; break;
    case IC::Trim: type = DT::Trim; break;
    case IC::WallDecoration: type = DT::Wall_DecorationA; break;
    case IC::FloorDecoration: type = DT::Floor_Decoration; break;
    case IC::CornerDecoration: type = DT::CornerA; break;
    case IC::House: type = DT::House; break;
    case IC::DeathAnimation: type = DT::DeathAnimation; break;
    case IC::Map: type = DT::Map; break;
    default: break;
  }
  if (!type) {
    detail::CatalogWarning("Failed to GetDecorationByItemType " + ToString(itemType) + " " + std::to_string(decorationID));
    return nullptr;
  }
  return GetDecorationByDecorationType(*type, decorationID);
}

// Init adds a type to the map together with its first entry, so a result that is not null holds at
// least one decoration; a type without entries gives null, not an empty map.
const DecorationService::SortedAssets* DecorationService::GetAllDecorationAssetsByType(DecorationType decorationType) const {
  auto t = decorationAssetsMap.find(decorationType);
  if (t == decorationAssetsMap.end()) {
    detail::CatalogWarning("GetAllDecorationAssetsByType doesn't support decoration type " + TypeName(decorationType));
    return nullptr;
  }
  return &t->second;
}

// Finds the catalog entry, loads its template synchronously on each call and checks that it holds
// the part asked for. An unknown type or id, an empty template key, a failed load and a template
// of another kind all end in the same warning. A returned item means the entry exists in
// decorationAssetsMap and the requested part is set; the three callers rely on both.
std::optional<FlatpackedDecorationItem> DecorationService::TryLoadDecoration(DecorationType decorationType, int32_t id,
                                                                            const char* kind) {
  std::optional<FlatpackedDecorationItem> item;
  auto t = decorationAssetsMap.find(decorationType);
  if (t != decorationAssetsMap.end()) {
    auto it = t->second.find(id);
    if (it != t->second.end() && !it->second.templateKey.empty())
      item = LoadCatalogSync<FlatpackedDecorationItem>(it->second.templateKey);
  }
  // The first letter of `kind` picks the part to check: 'p' for prop, 'r' for repaint, 'm' for
  // map. A template with just map data, asked for as "prop", counts as not found.
  const bool found = item && ((kind[0] == 'p' && item->propDecoration) || (kind[0] == 'r' && item->repaintDecoration) ||
                              (kind[0] == 'm' && item->mapDecoration));
  if (!found) {
    detail::CatalogWarning("GetPropDecorationByType failed to find " + TypeName(decorationType) + " " + std::to_string(id));
    return std::nullopt;
  }
  return item;
}

namespace {
// The template's data on top of the catalog's own record of the decoration.
template <typename T>
T WithBase(T data, const BaseDecoration& base) {
  // Assigning through the base reference replaces the BaseDecoration part and leaves the fields T
  // adds, such as prop or mapSceneName, as the template gave them.
  static_cast<BaseDecoration&>(data) = base;
  return data;
}
}  // namespace

std::optional<PropDecoration> DecorationService::GetPropDecorationByType(DecorationType decorationType, int32_t element) {
  auto item = TryLoadDecoration(decorationType, element, "prop");
  if (!item) return std::nullopt;
  // TryLoadDecoration has just proved that the prop is set and that both keys exist, so the
  // dereference is valid and operator[] inserts nothing. That holds as long as the kind passed
  // above matches the part read here.
  return WithBase(*item->propDecoration, decorationAssetsMap[decorationType][element].baseDecoration);
}

std::optional<RepaintDecoration> DecorationService::GetRepaintDecorationByDecorationType(DecorationType decorationType, int32_t element) {
  auto item = TryLoadDecoration(decorationType, element, "repaint");
  if (!item) return std::nullopt;
  return WithBase(*item->repaintDecoration, decorationAssetsMap[decorationType][element].baseDecoration);
}

std::optional<MapDecoration> DecorationService::GetMapDecoration(int32_t mapID) {
  auto item = TryLoadDecoration(DT::Map, mapID, "map");
  if (!item) return std::nullopt;
  return WithBase(*item->mapDecoration, decorationAssetsMap[DT::Map][mapID].baseDecoration);
}

// The definition comes from the catalog's base record through WithBase, yet the template is still
// loaded, so a decoration without prop data gives none even if the catalog has an interactable
// definition for it.
std::optional<InteractableDefinition> DecorationService::GetInteractableDefinition(ItemTypeCategory itemCategory, int32_t decorationID) {
  std::optional<PropDecoration> prop;
  if (itemCategory == IC::CornerDecoration) prop = GetPropDecorationByType(DT::CornerA, decorationID);
  if (itemCategory == IC::WallDecoration) prop = GetPropDecorationByType(DT::Wall_DecorationA, decorationID);
  if (!prop) {
    detail::CatalogWarning("GetInteractableDefinition doesn't support item type " + ToString(itemCategory));
    return std::nullopt;
  }
  return prop->interactableDefinition;
}

std::optional<PropDecoration> DecorationService::GetDefaultDeathAnimationForMap(int32_t mapID) {
  auto map = GetMapDecoration(mapID);
  if (!map) {
    detail::CatalogError("No map decoration for map ID: " + std::to_string(mapID));
    return std::nullopt;
  }
  // Map 0 takes its animation from DeathAnimation, the other maps from AlternativeDeathAnimation,
  // with the map's defaultGallowsID as the id. Map 3 with a defaultGallowsID of 12 asks for
  // AlternativeDeathAnimation 12.
  auto prop = GetPropDecorationByType(mapID == 0 ? DT::DeathAnimation : DT::AlternativeDeathAnimation, map->defaultGallowsID);
  if (!prop) {
    detail::CatalogError("GetDefaultDeathAnimationForMap could not find gallows for mapID " + std::to_string(mapID));
    return std::nullopt;
  }
  return prop;
}
