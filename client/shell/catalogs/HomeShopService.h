#pragma once
// The shop catalog: every item that can be bought or granted, by item category and id, the
// Zire Points product each buys, and the pack catalog. Starts Zire Points purchases, sends
// redeem and creator codes, and passes the server's purchase answers on. The account service
// (not this one) applies a purchase to the inventory, after this service's listeners ran.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "client/shell/ServiceBase.h"
#include "foundation/json/XmlDataTables.h"
#include "platform/core/Event.h"
#include "foundation/extensions/SeamSlots.h"
#include "protocol/home/HomeMessageEnums.h"
#include "protocol/home/HomeShellSeam.h"
#include "protocol/home/ShopRecords.h"

namespace Home::Services {
class IHomeNetworkService;
class IHomeShellSeam;
}  // namespace Home::Services
namespace Home::Messages::Outgoing {
class OutgoingHomeMessage;
}
struct SharedInfoProfile;
class PlatformConfig;

using ItemTypeCategory = Home::Shared::Enums::ItemTypeCategory;

// The shop's record of one catalog item, made once per item by the shop service.
struct CommonItemData {
  int32_t id = 0;
  std::string Name;
  std::string l10nNameKey;
  std::string l10nBlurbKey;
  std::string l10nValueKey;
  std::string l10nBannerKey;
  int32_t ManualSortId = 0;
  int32_t ZeraPoints = 0;
  int32_t TPProductId = 0;
  int32_t TPCurrencyValue = 0;
  bool IsReferAFriend = false;
  int32_t ReferralsNeeded = 0;
  int32_t MaxQuantity = 1;  // -1: no limit
  int32_t Multiplier = 1;
  bool IsPack = false;
  int32_t PackId = 0;
  bool IsConsumable = false;
  bool HideFromShop = false;
  bool OnSale = false;
  int32_t PromotionalItemType = 0;
  ItemTypeCategory Category = ItemTypeCategory::Undefined;
  bool IsHorizontalLayout = false;
  int32_t SimpleModelId = 0;
  int32_t PackInfoId = 0;
  std::vector<std::string> Images;
};

// The catalog "ShopData": its `shop` member is the shop record, one list per item kind, each
// list under the record's member name ("shopCharacters", ...) with the items' fields by name.
struct ShopDataController {
  XMLShop::Shop shop;
  static std::optional<ShopDataController> FromCatalog(const nlohmann::json& json);
};

// One item a pack holds.
struct PackCatalogEntryItem {
  ItemTypeCategory ItemType = ItemTypeCategory::Undefined;
  int32_t Id = 0;
};

struct PackCatalogEntry {
  std::string Name;
  std::string Sprite;  // content key of the pack's picture
  int32_t CatalogEntryId = 0;  // what CommonItemData::PackInfoId names
  std::string Value;           // the authors' value text; nothing reads it
  // In the order the preview shows them and the ownership test walks them.
  std::vector<PackCatalogEntryItem> PreviewItems;
};

// How the shop presents one category: its name and the grid its list would fill.
struct ShopCategory {
  ItemTypeCategory Category = ItemTypeCategory::Undefined;
  std::string Id;
  std::string Name;
  std::string l10nNameKey;
  int32_t Columns = 4;
  int32_t Rows = 2;
  bool ManualSort = false;
  int32_t MaxQuantity = 0;
  bool IsFilterable = true;

  ShopCategory() = default;
  ShopCategory(ItemTypeCategory category, std::string name, std::string nameKey)
      : Category(category), Name(std::move(name)), l10nNameKey(std::move(nameKey)) {}
};

// The catalog "CatalogOfPacks".
struct CatalogOfPacks {
  std::vector<PackCatalogEntry> Packs;
  // The first entry of that pack info id, or null.
  const PackCatalogEntry* GetCatalogEntry(int32_t packInfoId) const;
  static std::optional<CatalogOfPacks> FromCatalog(const nlohmann::json& json);
};

class IShopService : public ServiceBase {
 public:
  using ItemPtr = std::shared_ptr<const CommonItemData>;
  using CategoryItems = std::map<int32_t, ItemPtr>;

  std::optional<CatalogOfPacks> Packs;
  std::optional<XMLShop::Shop> shop;

  bool IsActivelyPurchasing() const { return isActivelyPurchasing; }
  void SetIsActivelyPurchasing(bool value) { isActivelyPurchasing = value; }

  platform::Event<const CommonItemData&, int32_t> OnProductPurchaseAttempt;
  platform::Event<const Home::Shop::ProductPurchaseResult&> OnProductPurchaseResult;

  virtual void PurchaseStoreProduct(int32_t productId, int32_t quantity) = 0;
  virtual bool IsPurchaseAllowed(const CommonItemData& item) const = 0;
  virtual ItemPtr GetCommonData(ItemTypeCategory category, int32_t id) const = 0;
  virtual ItemPtr GetCommonData(int32_t productId) const = 0;
  virtual const CategoryItems* GetCommonData(ItemTypeCategory category) const = 0;
  virtual bool ItemExists(ItemTypeCategory category, int32_t id) const = 0;
  virtual void Redeem(const std::string& code) = 0;

 protected:
  bool isActivelyPurchasing = false;
};

class HomeShopService : public IShopService {
 public:
  HomeShopService();
  ~HomeShopService() override;

  int64_t Preload() override;
  // Builds the category maps and the product map from empty; needs a successful preload.
  void Init() override;
  virtual void InjectDependencies(SharedInfoProfile& profile, Home::Services::IHomeNetworkService& networkService,
                                  PlatformConfig& platformConfig);

  void PurchaseStoreProduct(int32_t productId, int32_t quantity) override;
  bool IsPurchaseAllowed(const CommonItemData& item) const override;
  ItemPtr GetCommonData(ItemTypeCategory category, int32_t id) const override;
  ItemPtr GetCommonData(int32_t productId) const override;
  const CategoryItems* GetCommonData(ItemTypeCategory category) const override;
  bool ItemExists(ItemTypeCategory category, int32_t id) const override;
  // Codes go out unchanged (the shop scene trims them) and are never logged.
  void Redeem(const std::string& code) override;
  void SendCreatorCode(const std::string& code);

  // Where automatic bug reports go: the stand-in shell until the application sets its own.
  void SetBugReporter(Home::Services::IHomeShellSeam* shell);

 private:
  void LoadData(const std::vector<CommonItemData>& items, ItemTypeCategory category);
  void MapProductId(const ItemPtr& item);
  void ReportBadProduct(const std::string& text);
  void Send(Home::Messages::Outgoing::OutgoingHomeMessage& message);

  Home::Services::IHomeNetworkService* networkService_ = nullptr;
  Home::Services::IHomeShellSeam* shell_ = nullptr;
  const SeamSlots::Slot shellSlot_{"IHomeShellSeam", "StandInHomeShell",
                                   [this] { return shell_ == &Home::Services::StandInHomeShell::Instance(); }};
  std::map<ItemTypeCategory, CategoryItems> commonData_;
  std::map<int32_t, ItemPtr> productIdMap_;
  platform::Subscription purchaseResultHandler_;
  platform::Subscription userInformationHandler_;
};
