/*
 * Loads the shop and pack catalogs, flattens the many kinds of shop item into one common record,
 * and sends purchases and codes to the home server. Preload fetches both catalogs, and Init then
 * converts each shop list and files the records by category and id, with a second index by product
 * id that shares the same objects. PurchaseStoreProduct goes through that product index, so an
 * item without a positive product id cannot be bought by it. Outgoing messages pass through Send,
 * which needs InjectDependencies to have supplied the connection first.
 */
#include "client/shell/catalogs/HomeShopService.h"

#include <type_traits>

#include "client/shell/catalogs/CatalogSeams.h"
#include "client/shell/catalogs/CatalogSupport.h"
#include "foundation/settings/Storage.h"
#include "protocol/home/HomeNetworkService.h"
#include "protocol/home/HomeShellSeam.h"
#include "protocol/home/IncomingMessages.h"
#include "protocol/home/IncomingShopMessages.h"
#include "protocol/home/OutgoingShopMessages.h"

namespace {

using detail::Read;
using Category = ItemTypeCategory;

// ---- catalog JSON ----

void ReadBase(const nlohmann::json& j, XMLShop::ShopItem& item) {
  Read(j, "Name", item.Name);
  Read(j, "l10nNameKey", item.l10nNameKey);
  Read(j, "l10nBlurbKey", item.l10nBlurbKey);
  Read(j, "l10nValueKey", item.l10nValueKey);
  Read(j, "l10nBannerKey", item.l10nBannerKey);
  Read(j, "id", item.id);
  Read(j, "ManualSortId", item.ManualSortId);
  Read(j, "ZeraPoints", item.ZeraPoints);
  Read(j, "TPProductId", item.TPProductId);
  Read(j, "OnSale", item.OnSale);
  Read(j, "IsReferAFriend", item.IsReferAFriend);
  Read(j, "ReferralsNeeded", item.ReferralsNeeded);
  Read(j, "IsPack", item.IsPack);
  Read(j, "PackId", item.PackId);
  Read(j, "Consumable", item.Consumable);
  Read(j, "IsHorizontalLayout", item.IsHorizontalLayout);
  Read(j, "PromotionalItemType", item.PromotionalItemType);
  Read(j, "SimpleModelId", item.SimpleModelId);
  Read(j, "HideFromShop", item.HideFromShop);
}

// The fields each kind adds; the overload of the nearest base is chosen.
void ReadOwn(const nlohmann::json&, XMLShop::ShopItem&) {}
// A kind without an overload of its own falls back to the nearest base, so a new kind with extra
// fields needs one here or those fields keep their defaults.
void ReadOwn(const nlohmann::json& j, XMLShop::Pack& item) { Read(j, "PackInfoId", item.PackInfoId); }
void ReadOwn(const nlohmann::json& j, XMLShop::AccountItem& item) {
  Read(j, "AvailableOnSteam", item.AvailableOnSteam);
  Read(j, "MaxQuantity", item.MaxQuantity);
}
void ReadOwn(const nlohmann::json& j, XMLShop::CurrencyItem& item) {
  // Overload resolution picks a single function, so the account fields must be asked for
  // explicitly. The cast selects the base overload; without it this function would call itself
  // forever.
  ReadOwn(j, static_cast<XMLShop::AccountItem&>(item));
  Read(j, "TPCurrencyValue", item.TPCurrencyValue);
}
void ReadOwn(const nlohmann::json& j, XMLShop::Scroll& item) {
  Read(j, "MaxQuantity", item.MaxQuantity);
  Read(j, "Multiplier", item.Multiplier);
}
void ReadOwn(const nlohmann::json& j, XMLShop::ShopDecoration& item) {
  std::string name;
  Read(j, "decorationType", name);
  // A missing or empty name leaves the type at its default, while a name that is present but
  // unknown is a format error.
  if (name.empty()) return;
  auto type = Game::Decorations::ParseDecorationType(name);
  if (!type) throw detail::CatalogFormatError("unknown decoration type \"" + name + "\"");
  item.decorationType = *type;
}

// ShopField picks the optional wrapper inside Shop and ListField the vector inside that wrapper.
// The element type is deduced from the vector, so one template serves all categories, and a new
// category needs only its two member pointers and its JSON name.
template <auto ShopField, auto ListField>
void ReadList(const nlohmann::json& shopJson, XMLShop::Shop& shop, std::string_view name) {
  const nlohmann::json* list = detail::Member(shopJson, name);
  if (!list) return;  // absent list: the category stays unloaded
  auto& slot = shop.*ShopField;
  // The wrapper is created before any entry is read, so a list that is present but empty counts as
  // loaded, unlike an absent one.
  slot.emplace();
  auto& items = (*slot).*ListField;
  using Item = typename std::remove_reference_t<decltype(items)>::value_type;
  detail::ForEachEntry(shopJson, name, [&](const nlohmann::json& entry) {
    Item item;
    ReadBase(entry, item);
    // Item is the list's concrete type, so the matching ReadOwn is chosen at compile time.
    // ReadBase has already filled the fields that all kinds share.
    ReadOwn(entry, item);
    items.push_back(std::move(item));
  });
}

using Shop = XMLShop::Shop;

// ---- making the shop's records ----

template <typename Item>
CommonItemData CreateShopItem(const Item& item) {
  // Category is not set here, since the item type does not tell it: characters and skins use the
  // same one. LoadData fills it in. Texts absent from the catalog become empty strings, so readers
  // of the record need no check for them.
  CommonItemData d;
  d.Name = item.Name.value_or("");
  d.l10nNameKey = item.l10nNameKey.value_or("");
  d.l10nBlurbKey = item.l10nBlurbKey.value_or("");
  d.l10nValueKey = item.l10nValueKey.value_or("");
  d.l10nBannerKey = item.l10nBannerKey.value_or("");
  d.id = item.id;
  d.ManualSortId = item.ManualSortId;
  d.ZeraPoints = item.ZeraPoints;
  d.TPProductId = item.TPProductId;
  d.IsReferAFriend = item.IsReferAFriend;
  d.ReferralsNeeded = item.ReferralsNeeded;
  d.IsPack = item.IsPack;
  d.PackId = item.PackId;
  d.OnSale = item.OnSale;
  d.SimpleModelId = item.SimpleModelId;
  d.PromotionalItemType = item.PromotionalItemType;
  d.IsHorizontalLayout = item.IsHorizontalLayout;
  d.HideFromShop = item.HideFromShop;
  d.IsConsumable = item.Consumable;
  // These fields exist only in some item types, so the tests must be made at compile time; a plain
  // if would not compile for the other types.
  if constexpr (std::is_base_of_v<XMLShop::CurrencyItem, Item>) d.TPCurrencyValue = item.TPCurrencyValue;
  if constexpr (std::is_base_of_v<XMLShop::Pack, Item>) d.PackInfoId = item.PackInfoId;
  // Scroll and AccountItem each bring their own MaxQuantity. A CurrencyItem is also an
  // AccountItem, so it takes its currency value above and its MaxQuantity from the second branch.
  if constexpr (std::is_base_of_v<XMLShop::Scroll, Item>) {
    d.MaxQuantity = item.MaxQuantity;
    d.Multiplier = item.Multiplier;
  } else if constexpr (std::is_base_of_v<XMLShop::AccountItem, Item>) {
    d.MaxQuantity = item.MaxQuantity;
  }
  return d;
}

// The member pointer names the list inside the wrapper, which lets one function serve every
// category. Catalog order is kept, and LoadData relies on it when it lets the first of a repeated
// id win.
template <typename Wrapper, typename List>
std::vector<CommonItemData> Records(const std::optional<Wrapper>& wrapper, List Wrapper::*list) {
  std::vector<CommonItemData> out;
  // An absent category gives no records. Init still passes the empty result on, so the category
  // exists afterwards with no items.
  if (!wrapper) return out;
  for (const auto& item : (*wrapper).*list) out.push_back(CreateShopItem(item));
  return out;
}

}  // namespace

std::optional<ShopDataController> ShopDataController::FromCatalog(const nlohmann::json& json) {
  return detail::ReadCatalog<ShopDataController>(json, "shop", "ShopDataController", [&]() -> std::optional<ShopDataController> {
    const nlohmann::json& j = json["shop"];
    ShopDataController c;
    Shop& s = c.shop;
    ReadList<&Shop::shopCharacters, &XMLShop::ShopCharacters::Characters>(j, s, "shopCharacters");
    // Skins have the same shape as characters and reuse their wrapper type; only the Shop field
    // and the JSON name tell the two apart.
    ReadList<&Shop::shopCharacterSkins, &XMLShop::ShopCharacters::Characters>(j, s, "shopCharacterSkins");
    ReadList<&Shop::shopPets, &XMLShop::ShopPets::Pets>(j, s, "shopPets");
    ReadList<&Shop::shopHouses, &XMLShop::ShopHouses::Houses>(j, s, "shopHouses");
    ReadList<&Shop::shopAccessories, &XMLShop::ShopAccessories::Accessories>(j, s, "shopAccessories");
    ReadList<&Shop::shopPacks, &XMLShop::ShopPacks::Packs>(j, s, "shopPacks");
    ReadList<&Shop::shopAccountItems, &XMLShop::ShopAccountItems::AccountItems>(j, s, "shopAccountItems");
    ReadList<&Shop::shopCurrencyItems, &XMLShop::ShopCurrencyItems::CurrencyItems>(j, s, "shopCurrencyItems");
    ReadList<&Shop::shopAccountFeatures, &XMLShop::ShopAccountFeatures::AccountFeatures>(j, s, "shopAccountFeatures");
    ReadList<&Shop::shopWallpapers, &XMLShop::ShopWallpapers::Wallpapers>(j, s, "shopWallpapers");
    ReadList<&Shop::shopFloors, &XMLShop::ShopFloors::Floors>(j, s, "shopFloors");
    ReadList<&Shop::shopTrims, &XMLShop::ShopTrims::Trims>(j, s, "shopTrims");
    ReadList<&Shop::shopFloorDecorations, &XMLShop::ShopFloorDecorations::FloorDecorations>(j, s, "shopFloorDecorations");
    ReadList<&Shop::shopCornerDecorations, &XMLShop::ShopCornerDecorations::CornerDecorations>(j, s, "shopCornerDecorations");
    ReadList<&Shop::shopWallDecorations, &XMLShop::ShopWallDecorations::WallDecorations>(j, s, "shopWallDecorations");
    ReadList<&Shop::shopPathways, &XMLShop::ShopPathways::Pathways>(j, s, "shopPathways");
    ReadList<&Shop::shopLawnDecorations, &XMLShop::ShopLawnDecorations::LawnDecorations>(j, s, "shopLawnDecorations");
    ReadList<&Shop::shopDeathAnimations, &XMLShop::ShopDeathAnimations::DeathAnimations>(j, s, "shopDeathAnimations");
    ReadList<&Shop::shopMaps, &XMLShop::ShopMaps::Maps>(j, s, "shopMaps");
    ReadList<&Shop::shopScrolls, &XMLShop::ShopScrolls::Scrolls>(j, s, "shopScrolls");
    ReadList<&Shop::shopCursedScrolls, &XMLShop::ShopCursedScrolls::CursedScrolls>(j, s, "shopCursedScrolls");
    ReadList<&Shop::shopPotions, &XMLShop::ShopPotions::Potions>(j, s, "shopPotions");
    ReadList<&Shop::shopTrinketBoostOrSkips, &XMLShop::ShopTrinketBoostOrSkips::TrinketBoostOrSkips>(j, s,
                                                                                                    "shopTrinketBoostOrSkips");
    return c;
  });
}

// A linear scan in catalog order, so the first entry with a repeated id wins. The pointer leads
// into Packs and is lost when that vector is replaced or grows.
const PackCatalogEntry* CatalogOfPacks::GetCatalogEntry(int32_t packInfoId) const {
  for (const auto& entry : Packs)
    if (entry.CatalogEntryId == packInfoId) return &entry;
  return nullptr;
}

std::optional<CatalogOfPacks> CatalogOfPacks::FromCatalog(const nlohmann::json& json) {
  return detail::ReadCatalog<CatalogOfPacks>(json, "Packs", "CatalogOfPacks", [&]() -> std::optional<CatalogOfPacks> {
    CatalogOfPacks c;
    detail::ForEachEntry(json, "Packs", [&](const nlohmann::json& e) {
      PackCatalogEntry entry;
      Read(e, "Name", entry.Name);
      Read(e, "Sprite", entry.Sprite);
      Read(e, "CatalogEntryId", entry.CatalogEntryId);
      Read(e, "Value", entry.Value);
      for (const nlohmann::json& p : detail::ArrayMember(e, "PreviewItems")) {
        PackCatalogEntryItem item;
        int32_t type = 0;
        // The type is stored in the catalog as a number, so it is read into an int and then cast.
        // The cast does not check that the number is a known category.
        Read(p, "ItemType", type);
        item.ItemType = static_cast<ItemTypeCategory>(type);
        Read(p, "Id", item.Id);
        entry.PreviewItems.push_back(item);
      }
      c.Packs.push_back(std::move(entry));
    });
    return c;
  });
}

HomeShopService::HomeShopService() : shell_(&Home::Services::StandInHomeShell::Instance()) {}
HomeShopService::~HomeShopService() = default;

void HomeShopService::SetBugReporter(Home::Services::IHomeShellSeam* shell) {
  shell_ = shell ? shell : &Home::Services::StandInHomeShell::Instance();
}

int64_t HomeShopService::Preload() {
  // The two catalogs may arrive in either order. Each callback runs this check after storing its
  // own part, so the later one sets the flag, and if either fails the pair stays incomplete.
  auto checkPair = [this] {
    if (shop && Packs) isPreloaded_ = true;
  };
  // checkPair is captured by value because it is a local of Preload and may be gone by the time
  // the callback runs.
  LoadCatalogAsync<ShopDataController>("ShopData", [this, checkPair](LoadResult result, std::optional<ShopDataController> c) {
    if (result != LoadResult::Succeeded || !c) {
      MarkPreloadFailed();  // start-up must hear of it rather than wait
      return;
    }
    shop = std::move(c->shop);
    checkPair();
  });
  LoadCatalogAsync<CatalogOfPacks>("CatalogOfPacks", [this, checkPair](LoadResult result, std::optional<CatalogOfPacks> c) {
    if (result != LoadResult::Succeeded || !c) {
      MarkPreloadFailed();  // start-up must hear of it rather than wait
      return;
    }
    Packs = std::move(c);
    checkPair();
  });
  return 0;
}

void HomeShopService::InjectDependencies(SharedInfoProfile&, Home::Services::IHomeNetworkService& networkService, PlatformConfig&) {
  using namespace Home::Messages::Incoming;
  detail::CatalogInfo("Initializing ShopService...");
  // Send drops messages until this pointer is set. The service does not own the connection, which
  // must stay alive as long as messages may be sent.
  networkService_ = &networkService;
  // Dropping the old subscriptions first keeps one handler per type however often this runs.
  purchaseResultHandler_.Reset();
  userInformationHandler_.Reset();
  purchaseResultHandler_ = networkService.RegisterCallback<ProductPurchaseResultMessage>(
      std::function<void(const ProductPurchaseResultMessage&)>([this](const ProductPurchaseResultMessage& m) {
        // A result without data is ignored, so listeners of OnProductPurchaseResult are handed a
        // real payload each time.
        if (m.Data) OnProductPurchaseResult.Raise(*m.Data);
      }));
  userInformationHandler_ = networkService.RegisterCallback<UserInformationMessage>(
      std::function<void(const UserInformationMessage&)>([](const UserInformationMessage& m) {
        if (!m.Data) return;
        // The account name is kept in local storage each time the server sends user information.
        // Save follows at once, so the name does not depend on a later save by other code.
        Utils::Storage::SetString(Utils::Storage::Key::Username, m.Data->AccountName);
        Utils::Storage::Save();
      }));
}

void HomeShopService::Init() {
  detail::CatalogInfo("Shop data controller loaded.");
  // Both indexes are emptied together because they share records. If only one were cleared, a
  // second Init would mix old and new objects or report every item as a duplicate.
  commonData_.clear();
  productIdMap_.clear();
  // Without a catalog the indexes stay empty and isReady_ is not set by this run.
  if (!shop) {
    detail::CatalogError("HomeShopService.Init without a shop catalog.");
    return;
  }
  const Shop& s = *shop;
  // The order of these calls matters when a product id is repeated across categories, because the
  // product index keeps the first item it is given. If a character and a pack both had product id
  // 50, a purchase of 50 would find the character, which is loaded earlier.
  LoadData(Records(s.shopCharacters, &XMLShop::ShopCharacters::Characters), Category::Character);
  LoadData(Records(s.shopCharacterSkins, &XMLShop::ShopCharacters::Characters), Category::CharacterSkin);
  LoadData(Records(s.shopPets, &XMLShop::ShopPets::Pets), Category::Pet);
  LoadData(Records(s.shopCurrencyItems, &XMLShop::ShopCurrencyItems::CurrencyItems), Category::ZeraPoints);
  LoadData(Records(s.shopAccountItems, &XMLShop::ShopAccountItems::AccountItems), Category::AccountItem);
  LoadData(Records(s.shopHouses, &XMLShop::ShopHouses::Houses), Category::House);
  LoadData(Records(s.shopAccountFeatures, &XMLShop::ShopAccountFeatures::AccountFeatures), Category::AccountFeature);
  LoadData(Records(s.shopWallpapers, &XMLShop::ShopWallpapers::Wallpapers), Category::Wallpaper);
  LoadData(Records(s.shopFloors, &XMLShop::ShopFloors::Floors), Category::Flooring);
  LoadData(Records(s.shopTrims, &XMLShop::ShopTrims::Trims), Category::Trim);
  LoadData(Records(s.shopFloorDecorations, &XMLShop::ShopFloorDecorations::FloorDecorations), Category::FloorDecoration);
  LoadData(Records(s.shopCornerDecorations, &XMLShop::ShopCornerDecorations::CornerDecorations), Category::CornerDecoration);
  LoadData(Records(s.shopWallDecorations, &XMLShop::ShopWallDecorations::WallDecorations), Category::WallDecoration);
  LoadData(Records(s.shopPathways, &XMLShop::ShopPathways::Pathways), Category::Pathway);
  LoadData(Records(s.shopLawnDecorations, &XMLShop::ShopLawnDecorations::LawnDecorations), Category::LawnDecoration);
  LoadData(Records(s.shopDeathAnimations, &XMLShop::ShopDeathAnimations::DeathAnimations), Category::DeathAnimation);
  LoadData(Records(s.shopMaps, &XMLShop::ShopMaps::Maps), Category::Map);
  LoadData(Records(s.shopScrolls, &XMLShop::ShopScrolls::Scrolls), Category::Scroll);
  LoadData(Records(s.shopCursedScrolls, &XMLShop::ShopCursedScrolls::CursedScrolls), Category::CursedScroll);
  LoadData(Records(s.shopPacks, &XMLShop::ShopPacks::Packs), Category::Pack);
  LoadData(Records(s.shopPotions, &XMLShop::ShopPotions::Potions), Category::Potion);
  LoadData(Records(s.shopTrinketBoostOrSkips, &XMLShop::ShopTrinketBoostOrSkips::TrinketBoostOrSkips), Category::TrinketBoostOrSkip);
  isReady_ = true;
}

void HomeShopService::LoadData(const std::vector<CommonItemData>& items, ItemTypeCategory category) {
  // Indexing creates the category even when there are no items. GetCommonData for that category
  // then returns an empty map rather than null.
  CategoryItems& map = commonData_[category];
  for (const CommonItemData& item : items) {
    // One shared object goes into both the category map and the product index, so a lookup by id
    // and one by product id give the same record.
    auto record = std::make_shared<CommonItemData>(item);
    record->Category = category;
    // A second entry of an id would hide the first from every reader: the first one stays.
    if (!map.emplace(record->id, record).second) {
      detail::CatalogWarning("Skipped duplicate " + ToString(category) + " item " + std::to_string(record->id) + ".");
      continue;
    }
    // Reached only by records the category map accepted, so a skipped duplicate cannot be found
    // through its product id either.
    MapProductId(record);
  }
  detail::CatalogInfo("Loaded " + std::to_string(map.size()) + " " + ToString(category) + " items.");
}

void HomeShopService::MapProductId(const ItemPtr& item) {
  // Zero and negative numbers mean that the item has no store product. For a product id already
  // present, emplace does nothing and the earlier item stays.
  if (item->TPProductId > 0) productIdMap_.emplace(item->TPProductId, item);
}

// Besides the log line, this files an automatic bug report under the current account's name. It is
// used for product ids the catalog cannot resolve, not for a bad quantity.
void HomeShopService::ReportBadProduct(const std::string& text) {
  detail::CatalogError(text);
  shell_->FileAutoBugReport(Home::Shared::Enums::DisconnectErrorReason::None, CatalogSeams::Account().GetAccountName(), text, {});
}

// The single way out for this service's messages. Without a connection the message is logged and
// dropped; it is not queued, so it will not go out once a connection is supplied.
void HomeShopService::Send(Home::Messages::Outgoing::OutgoingHomeMessage& message) {
  if (!networkService_) {
    detail::CatalogError("HomeShopService has no home connection; message " + std::string(ToString(message.MessageId)) +
                         " not sent.");
    return;
  }
  networkService_->SendMessage(message);
}

void HomeShopService::PurchaseStoreProduct(int32_t productId, int32_t quantity) {
  // The quantity is checked first and refused with a warning alone, so a call with quantity 0 and
  // an unknown product files no bug report.
  if (quantity <= 0) {
    detail::CatalogWarning("Quantity must be greater than zero. Quantity: " + std::to_string(quantity));
    return;
  }
  auto it = productIdMap_.find(productId);
  if (it == productIdMap_.end()) {
    ReportBadProduct("Unknown Product Id: " + std::to_string(productId));
    return;
  }
  // Copying the shared pointer keeps the record alive while the listeners below run, even if one
  // of them causes the indexes to be rebuilt.
  const ItemPtr item = it->second;
  if (item->TPProductId <= 0) {
    ReportBadProduct("Product Id " + std::to_string(productId) + " is not correctly configured.");
    return;
  }
  isActivelyPurchasing = true;
  // Listeners hear of the attempt before the message is handed to the connection, so they can
  // prepare for the result. The outcome comes later through OnProductPurchaseResult.
  OnProductPurchaseAttempt.Raise(*item, quantity);
  Home::Messages::Outgoing::PurchaseProductMessage message(productId, quantity);
  Send(message);
}

bool HomeShopService::IsPurchaseAllowed(const CommonItemData& item) const {
  if (item.Category != Category::CharacterSkin) return false;
  const int32_t characterId = CatalogSeams::CastSkins().GetCharacterIdBySkinId(item.id);
  return !CatalogSeams::Account().OwnsItem(Category::Character, characterId);
}

// Both misses are logged as errors, so this overload suits ids that are expected to exist. To
// merely ask whether an item is there, ItemExists gives the answer without log lines.
IShopService::ItemPtr HomeShopService::GetCommonData(ItemTypeCategory category, int32_t id) const {
  auto c = commonData_.find(category);
  if (c == commonData_.end()) {
    detail::CatalogError("Failed to find item data dictionary for category " + ToString(category));
    return nullptr;
  }
  auto it = c->second.find(id);
  if (it == c->second.end()) {
    detail::CatalogError("Failed to find item data for category " + ToString(category) + ", itemId " + std::to_string(id));
    return nullptr;
  }
  return it->second;
}

// A miss is silent here. Only items with a positive product id are indexed, so 0 gives null.
IShopService::ItemPtr HomeShopService::GetCommonData(int32_t productId) const {
  auto it = productIdMap_.find(productId);
  return it == productIdMap_.end() ? nullptr : it->second;
}

// Null means that the category was never loaded, while an empty map means that it was loaded
// without items. The pointer leads into commonData_, which Init clears, so fetch it again after an
// Init.
const IShopService::CategoryItems* HomeShopService::GetCommonData(ItemTypeCategory category) const {
  auto c = commonData_.find(category);
  return c == commonData_.end() ? nullptr : &c->second;
}

// Uses find rather than indexing, which would create the missing category and make later lookups
// treat it as loaded.
bool HomeShopService::ItemExists(ItemTypeCategory category, int32_t id) const {
  auto c = commonData_.find(category);
  return c != commonData_.end() && c->second.count(id) > 0;
}

// Both code methods only build a message and pass it to Send, so a code entered before the
// connection is supplied is lost with an error line.
void HomeShopService::Redeem(const std::string& code) {
  Home::Messages::Outgoing::RedeemCodeMessage message(code);
  Send(message);
}

void HomeShopService::SendCreatorCode(const std::string& code) {
  Home::Messages::Outgoing::ContentCreatorCodeMessage message(code);
  Send(message);
}
