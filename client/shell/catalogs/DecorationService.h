#pragma once
// The decoration catalog: every house prop, repaint, pathway, lawn decoration, house, death
// animation and map a player can own or show, by decoration type and id. A decoration's
// display template (its prop, repaint or map data) is a content catalog of its own, loaded only
// when a caller asks for it. Also the two tables between shop categories and decoration types.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "client/shell/ServiceBase.h"
#include "foundation/json/DecorationType.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "protocol/home/HomeMessageEnums.h"
#include "rules/records/Customization.h"

using DecorationType = Game::Decorations::DecorationType;
using ItemTypeCategory = Home::Shared::Enums::ItemTypeCategory;

struct BaseDecoration {
  std::string sprite;  // content key of the picture
  DecorationType decorationType = DecorationType::None;
  int32_t decorationID = 0;
  std::string l10nNameKey;
  bool isInteractable = false;
  InteractableDefinition interactableDefinition;
};

struct PropDecoration : BaseDecoration {
  std::string prop;  // content key of the object to show
};

struct RepaintDecoration : BaseDecoration {
  std::string material;
  std::string LitMaterial;
};

struct ScrollDecoration : BaseDecoration {
  int32_t roleID = 0;
};

struct MapDecoration : BaseDecoration {
  int32_t defaultGallowsID = 0;
  std::string mapSceneName;
  std::vector<std::string> mapFeatures;
};

struct DecorationAsset {
  std::string templateKey;  // content key of the display template
  BaseDecoration baseDecoration;
};

// The catalog "CatalogOfDecorationsFlatpacked".
struct CatalogOfDecorationsFlatpacked {
  std::vector<DecorationAsset> decorationDefinitions;
  static std::optional<CatalogOfDecorationsFlatpacked> FromCatalog(const nlohmann::json& json);
};

// A display template: one of "propDecoration", "repaintDecoration" or "mapDecoration".
struct FlatpackedDecorationItem {
  std::optional<PropDecoration> propDecoration;
  std::optional<RepaintDecoration> repaintDecoration;
  std::optional<MapDecoration> mapDecoration;
  static std::optional<FlatpackedDecorationItem> FromCatalog(const nlohmann::json& json);
};

class ItemTypeCategoryExtensions {
 public:
  static bool UsesL10nTitleInShopPurchaseResults(ItemTypeCategory category);
  static bool IsInteriorCategory(ItemTypeCategory category);
};

class DecorationService : public ServiceBase {
 public:
  // Sorted by decoration id, one entry per id.
  using SortedAssets = std::map<int32_t, DecorationAsset>;

  static const std::map<DecorationType, ItemTypeCategory> DecorationToItemTypeMap;
  static const std::map<ItemTypeCategory, DecorationType> ItemTypeToDecorationTypeMap;

  int64_t Preload() override;
  // Rebuilds the lookup from empty and fetches the templates' content; ready when that is done.
  void Init() override;

  // Pointers into the lookups stay valid until the next Init.
  const BaseDecoration* GetDecorationByDecorationType(DecorationType decorationType, int32_t decorationID) const;
  const BaseDecoration* GetDecorationByItemType(ItemTypeCategory itemType, int32_t decorationID) const;
  const SortedAssets* GetAllDecorationAssetsByType(DecorationType decorationType) const;
  std::optional<PropDecoration> GetPropDecorationByType(DecorationType decorationType, int32_t element);
  std::optional<RepaintDecoration> GetRepaintDecorationByDecorationType(DecorationType decorationType, int32_t element);
  std::optional<MapDecoration> GetMapDecoration(int32_t mapID);
  std::optional<InteractableDefinition> GetInteractableDefinition(ItemTypeCategory itemCategory, int32_t decorationID);
  std::optional<PropDecoration> GetDefaultDeathAnimationForMap(int32_t mapID);

  // The local player's house interior; kept for the town and the game facade only.
  platform::Ref<platform::Component> MyHouseInteriorModel;

 private:
  std::optional<FlatpackedDecorationItem> TryLoadDecoration(DecorationType decorationType, int32_t id, const char* kind);

  std::map<DecorationType, SortedAssets> decorationAssetsMap;
  std::optional<CatalogOfDecorationsFlatpacked> flatpackedDecorations_;
};
