#pragma once
// The purchase road's rules as plain functions: which quantity row the confirmation shows, how
// a typed quantity is clamped to what can still be bought, prices of many purchases, and what
// dialog a purchase result becomes, inside the shop and outside it. Counts and prices are
// multiplied in 64 bits: a catalogue price times a typed quantity passes 32 bits easily.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "client/shop/store/HxmShopRules.h"
#include "client/ui/DialogDetails.h"
#include "protocol/home/ShopRecords.h"

namespace PurchaseRules {

// The item id of the name-change account item.
inline constexpr int32_t NAME_CHANGE_ID = HxmShopRules::kNameChangeId;

enum class QuantityMode { None, Simple, Multiplied };
QuantityMode ModeFor(const CommonItemData& item);

// Purchases (not items) that still fit under the maximum; never below 0.
int64_t RemainingPurchases(const CommonItemData& item, int32_t ownedCount);
// The typed quantity clamped to [0, remaining purchases]; none when the text is not a 32-bit
// whole number (the field then keeps what was typed).
std::optional<int32_t> ClampTyped(std::string_view typed, const CommonItemData& item, int32_t ownedCount);
// Zire Points for `quantity` purchases; 0 without an item.
int64_t TotalPrice(const CommonItemData* item, int64_t quantity);

// What one purchase result shows.
struct ResultDialog {
  enum class Kind { None, Dialog, NameChange };
  Kind kind = Kind::None;
  std::string title, message;  // localized
  DialogDetails::IconType icon = DialogDetails::IconType::DEFAULT;
  std::string_view sound;  // empty: none
};

struct ResultContext {
  const CommonItemData* confirmed = nullptr;  // the item the player confirmed, may be none
  int32_t quantity = 1;                       // purchases
  const CommonItemData* bought = nullptr;     // the catalogue's record of the result's product
  int64_t balance = 0;                        // the account's Zire Points
  bool inShop = true;                         // the shop's texts, or the home scene's
  // The lookup of an item's own name, empty for a missing key (UIController::l10nShown), so the
  // name falls back as on the tiles; unset, the item's name is looked up like any other text.
  HxmShopRules::Localize itemText;
};
ResultDialog ForResult(const Home::Shop::ProductPurchaseResult& result, const ResultContext& context,
                       const HxmShopRules::Localize& localize);
// "GUI_ERROR" and "GUI_FAILURE_PURCHASE_{code}" wherever a title or message is empty.
ResultDialog Failure(Home::Shop::ResultCode code, std::string title, std::string message, const HxmShopRules::Localize& localize);

}  // namespace PurchaseRules
