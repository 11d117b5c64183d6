/*
 * Decides what the shop shows from catalogue records and the caller's ownership data, keeping no
 * state of its own. ComposeList gathers the records of a list from the category maps, SortForShop
 * orders them, Tile describes one of them and SearchMatches tests a label against the search text.
 * BuyButtonFor picks the button for a chosen item, and the opening functions map a category to the
 * view and subview that list it. Localized texts come through the function the caller passes in.
 */
#include "client/shop/store/HxmShopRules.h"

#include <algorithm>
#include <cctype>

#include "client/shop/ShopTextKeys.h"
#include "foundation/text/Replace.h"


// Several names differ between the two sides, such as Rugs to FloorDecoration, Walls to Wallpaper
// and Bundles to Pack. A subview with no case here gives Undefined, so a new one needs its own
// line.
ItemTypeCategory HxmShopSubviewExtnsions::ToItemTypeCategory(HxmShopSubview subview) {
  using S = HxmShopSubview;
  using C = ItemTypeCategory;
  switch (subview) {
    case S::Characters: return C::Character;
    case S::Skins: return C::CharacterSkin;
    case S::Pets: return C::Pet;
    case S::AccountItems: return C::AccountItem;
    case S::Houses: return C::House;
    case S::LawnDecorations: return C::LawnDecoration;
    case S::Pathways: return C::Pathway;
    case S::WallDecorations: return C::WallDecoration;
    case S::Trims: return C::Trim;
    case S::Floors: return C::Flooring;
    case S::Rugs: return C::FloorDecoration;
    case S::Walls: return C::Wallpaper;
    case S::Corners: return C::CornerDecoration;
    case S::Scrolls: return C::Scroll;
    case S::CursedScrolls: return C::CursedScroll;
    case S::DeathAnimations: return C::DeathAnimation;
    case S::Maps: return C::Map;
    case S::Bundles: return C::Pack;
    default: return C::Undefined;
  }
}

namespace HxmShopRules {

namespace {

using C = ItemTypeCategory;

template <size_t N>
bool IsOneOf(int32_t value, const int32_t (&values)[N]) {
  return std::find(std::begin(values), std::end(values), value) != std::end(values);
}

std::string Lower(std::string_view text) {
  std::string out(text);
  // The unsigned char parameter matters: std::tolower is undefined for most negative values, which
  // bytes of non-ASCII text can be when char is signed.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// Dereferences without a null check, so `from` must hold no empty pointers; ShopItems has already
// dropped them.
void AppendWhere(std::vector<ItemPtr>& list, const std::vector<ItemPtr>& from, const std::function<bool(const CommonItemData&)>& keep) {
  for (const ItemPtr& item : from)
    if (keep(*item)) list.push_back(item);
}

}  // namespace

std::string FallbackName(const CommonItemData& item, const Localize& localize) {
  if (!item.Name.empty()) return item.Name;
  std::string unnamed = localize("GUI_SHOP_UNNAMED_ITEM");
  // The last resort keeps the result non-empty even when the string table has no text for unnamed
  // items.
  return unnamed.empty() ? "?" : unnamed;
}

std::string ItemName(const CommonItemData& item, const Localize& localize) {
  std::string name = localize(item.l10nNameKey);
  return name.empty() ? FallbackName(item, localize) : name;
}

std::string ItemBlurb(const CommonItemData& item, const Localize& localize) {
  std::string blurb = localize(item.l10nBlurbKey);
  return blurb.empty() ? FallbackName(item, localize) : blurb;
}

std::string CostText(const CommonItemData* item, int32_t quantity, const Localize& localize) {
  if (!item || item->ZeraPoints <= 0) return "ERR";
  // Widened before multiplying, so 50000 items at 50000 points give 2500000000, which would not
  // fit in a signed 32-bit integer.
  const int64_t total = static_cast<int64_t>(quantity) * item->ZeraPoints;
  return ReplaceAll(localize("GUI_TP_AMT"), "%x%", std::to_string(total));
}

bool IsRedeemCode(const CommonItemData& item) { return item.Category == C::AccountItem && item.id == kRedeemCodeId; }
bool IsCreatorCode(const CommonItemData& item) { return item.Category == C::AccountItem && item.id == kCreatorCodeId; }
bool IsOwnedNameChange(const CommonItemData& item, int32_t ownedCount) {
  return item.Category == C::AccountItem && item.id == kNameChangeId && ownedCount > 0;
}

std::vector<ItemPtr> ShopItems(const IShopService::CategoryItems* map) {
  std::vector<ItemPtr> out;
  if (!map) return out;
  for (const auto& [id, item] : *map)
    if (item && !item->HideFromShop) out.push_back(item);
  return out;
}

ItemPtr FindShopItem(const IShopService::CategoryItems* map, int32_t id) {
  // Searches the filtered list, so a hidden item's id gives null just as an unknown one does.
  for (const ItemPtr& item : ShopItems(map))
    if (item->id == id) return item;
  return nullptr;
}

std::vector<ItemPtr> ComposeList(ItemTypeCategory category, const IShopService& shop) {
  std::vector<ItemPtr> list = ShopItems(shop.GetCommonData(category));
  // Lambdas, so these extra lists are built only for the categories that add from them.
  const auto accountItems = [&] { return ShopItems(shop.GetCommonData(C::AccountItem)); };
  const auto accountFeatures = [&] { return ShopItems(shop.GetCommonData(C::AccountFeature)); };
  switch (category) {
    case C::CursedScroll:
      AppendWhere(list, accountItems(), [](const CommonItemData& i) { return IsOneOf(i.TPProductId, kCursedSlotProducts); });
      break;
    case C::Scroll:
      AppendWhere(list, accountItems(), [](const CommonItemData& i) { return IsOneOf(i.TPProductId, kBlessedSlotProducts); });
      AppendWhere(list, accountFeatures(), [](const CommonItemData& i) { return i.id == kTrinketFeatureId; });
      break;
    case C::AccountItem: AppendWhere(list, accountFeatures(), [](const CommonItemData&) { return true; }); break;
    default: break;
  }
  return list;
}

bool IsSearchable(ItemTypeCategory category) { return category == C::Scroll || category == C::CursedScroll; }

void SortForShop(std::vector<ItemPtr>& items, const IsMaxOwned& isMaxOwned) {
  // Ownership is asked once per record: the comparison must not change its mind mid-sort.
  std::vector<std::pair<bool, ItemPtr>> keyed;
  keyed.reserve(items.size());
  for (const ItemPtr& item : items) keyed.emplace_back(isMaxOwned(*item), item);
  // False sorts before true. Pairs of ownership and ManualSortId such as (true, 1), (false, 7),
  // (false, 3) come out in the order 3, 7, 1.
  std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
    if (a.first != b.first) return !a.first;
    return a.second->ManualSortId < b.second->ManualSortId;
  });
  for (size_t i = 0; i < items.size(); ++i) items[i] = keyed[i].second;
}

// Matches anywhere in the label and ignores ASCII case: "ROW" finds "Arrow".
bool SearchMatches(std::string_view label, std::string_view search) {
  if (search.empty()) return true;
  return Lower(label).find(Lower(search)) != std::string::npos;
}

TileLook Tile(const CommonItemData& item, int32_t ownedCount, bool maxOwned, const Localize& localize) {
  TileLook look;
  look.label = ItemName(item, localize);
  // Counts appear only where more than one can be owned: 2 owned of 5 reads 2/5, with the "2/" in
  // white.
  if (item.MaxQuantity >= 2)
    look.ownedAmt = "<color=white>" + std::to_string(ownedCount) + "/</color>" + std::to_string(item.MaxQuantity);
  // Referral comes before price, so a refer-a-friend item shows its referral count and no points
  // image even if it also has a price. With neither, the cost stays empty.
  if (item.IsReferAFriend) {
    look.cost = item.ReferralsNeeded == 1 ? localize("GUI_REFER_1_PPL")
                                          : ReplaceAll(localize("GUI_REFER_X_PPL"), "%x%", std::to_string(item.ReferralsNeeded));
  } else if (item.ZeraPoints > 0) {
    look.cost = ReplaceAll(localize("GUI_TP_AMT"), "%x%", std::to_string(item.ZeraPoints));
    look.showTpImage = true;
  }
  if (!item.l10nValueKey.empty()) {
    look.showBonus = true;
    look.bonus = localize(item.l10nValueKey);
  }
  if (item.Category == C::Pack) look.height = kPackTileHeight;
  if (!maxOwned && !item.l10nBannerKey.empty()) {
    look.showBanner = true;
    look.banner = localize(item.l10nBannerKey);
  }
  look.canPurchase = !maxOwned;
  return look;
}

BuyButton BuyButtonFor(const CommonItemData& item, int32_t ownedCount, bool mustOwnCharacter, const Localize& localize) {
  using R = BuyButton::Rule;
  // Must precede the limit test: a name change with MaxQuantity 1 and one owned would otherwise
  // read as already owned, with the button disabled.
  if (IsOwnedNameChange(item, ownedCount)) return {R::NameChange, localize("GUI_NAME_CHANGE_BUTTON"), true};
  // -1 means no limit. With a limit of 3, two owned falls through to the later rules and three
  // owned stops here.
  if (item.MaxQuantity != -1 && ownedCount >= item.MaxQuantity) return {R::AlreadyOwned, localize("GUI_ALREADY_OWNED"), false};
  if (item.IsReferAFriend) return {R::ReferAFriend, localize("GUI_VIEW_MORE_INFO"), true};
  if (mustOwnCharacter) return {R::MustOwnCharacter, localize("GUI_MUST_OWN_CHARACTER"), false};
  if (item.ZeraPoints <= 0) return {R::NoPrice, "?", false};
  return {R::Buy, ReplaceAll(localize("GUI_BUY_SHOP_TP"), "%x%", std::to_string(item.ZeraPoints)), true};
}

// Account features open with the account items because ComposeList lists them there. The category
// tests must match those in OpeningSubview, or the chosen view and subview would disagree.
std::optional<HxmShopViewMode> OpeningViewMode(ItemTypeCategory category) {
  if (category == C::AccountItem || category == C::AccountFeature) return HxmShopViewMode::AccountItems;
  if (category == C::Pack) return HxmShopViewMode::Bundles;
  return std::nullopt;
}

std::optional<HxmShopSubview> OpeningSubview(ItemTypeCategory category) {
  if (category == C::AccountItem || category == C::AccountFeature) return HxmShopSubview::AccountItems;
  if (category == C::Pack) return HxmShopSubview::Bundles;
  return std::nullopt;
}

std::optional<HxmShopSubview> TitleSubview(HxmShopViewMode viewMode) {
  using V = HxmShopViewMode;
  using S = HxmShopSubview;
  switch (viewMode) {
    case V::Characters: return S::Characters;
    case V::Skins: return S::Skins;
    case V::Pets: return S::Pets;
    case V::AccountItems: return S::AccountItems;
    case V::Bundles: return S::Bundles;
    default: return std::nullopt;
  }
}

std::string SubcategoryHeaderText(HxmShopViewMode viewMode, HxmShopSubview subview, const Localize& localize) {
  return localize(ShopTextKeys::ViewKey(viewMode)) + "\n<color=white>" + localize(ShopTextKeys::SubviewKey(subview)) + "</color>";
}

}  // namespace HxmShopRules
