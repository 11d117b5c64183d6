/*
 * Turns shop data and purchase results into what the player sees, as free functions that keep no
 * state. Before a purchase, ModeFor, RemainingPurchases, ClampTyped and TotalPrice work from the
 * item's record and the owned count. Afterwards ForResult sorts the result code into a failure
 * dialog, a missing-funds dialog, a success dialog, a name change or nothing. A success text comes
 * either from the pack's name or from a walk over the granted items. Texts pass through the lookup
 * functions the caller hands in.
 */
#include "client/shop/store/PurchaseRules.h"

#include <algorithm>
#include <charconv>

#include "client/shell/TextKeys.h"
#include "client/shop/ShopTextKeys.h"
#include "client/shell/audio/Sounds.h"
#include "client/shell/catalogs/DecorationService.h"
#include "foundation/text/Replace.h"

namespace PurchaseRules {

namespace {

using Home::Shop::ResultCode;
using IconType = DialogDetails::IconType;
using C = ItemTypeCategory;

// The codes whose dialog needs nothing but the code itself. InsufficientFunds is left out because
// ForResult words it with the missing amount; a code that falls to the default there shows nothing
// unless it is Eligible.
bool OpensFailureDialog(ResultCode code) {
  switch (code) {
    case ResultCode::AlreadyOwned:
    case ResultCode::UnknownProduct:
    case ResultCode::_UNUSED_InvalidPrice:
    case ResultCode::MaxQuantity:
    case ResultCode::NotAvailable:
    case ResultCode::PromotionExpired:
      return true;
    default:
      return false;
  }
}

// Both branches give back a reference to the caller's own lookup, so the result must not outlive
// the context or the localize argument.
const HxmShopRules::Localize& ItemText(const ResultContext& context, const HxmShopRules::Localize& localize) {
  return context.itemText ? context.itemText : localize;
}

std::string WrappedName(const CommonItemData& item, const HxmShopRules::Localize& itemText) {
  return "<b><color=yellow>" + HxmShopRules::ItemName(item, itemText) + "</color></b>";
}

// A pack item whose PackId differs from its own id does not count as the whole pack, and its
// success text comes from the granted items instead.
bool IsWholePack(const CommonItemData& item) { return item.IsPack && item.PackId == item.id; }

// The walk over the granted items of a success that is not a whole pack: the first name-change
// item or item of a named category ends it; none when the name change opens instead.
std::optional<std::string> SuccessMessage(const Home::Shop::ProductPurchaseResult& result, const ResultContext& context,
                                          const HxmShopRules::Localize& localize) {
  // Stays empty when the result grants no items; the success dialog then has a title and no text.
  std::string message;
  for (const Home::Shop::ProductItem& granted : result.Items) {
    if (granted.ItemType == C::AccountItem && granted.ItemID == NAME_CHANGE_ID) return std::nullopt;
    const bool named = context.inShop ? ItemTypeCategoryExtensions::UsesL10nTitleInShopPurchaseResults(granted.ItemType)
                                      : granted.ItemType == C::Character || granted.ItemType == C::CharacterSkin ||
                                            granted.ItemType == C::Pet;
    // The general text is only provisional: the walk goes on, so a later named item replaces it
    // and a later name-change item still drops the message.
    if (!named) {
      message = localize(ShopTextKeys::PurchaseSuccessKey(C::Undefined));
      continue;
    }
    const bool hasName = context.confirmed && !context.confirmed->l10nNameKey.empty();
    if (!hasName)
      return localize(ShopTextKeys::PurchaseSuccessKey(context.inShop ? granted.ItemType : C::Undefined));
    const std::string name = WrappedName(*context.confirmed, ItemText(context, localize));
    // The quantity text needs both the shop and more than one purchase; in the home scene three
    // purchases read like one.
    if (context.inShop && context.quantity > 1)
      return ReplaceAll(ReplaceAll(localize("GUI_SUCCESS_PURCHASE_BY_NAME_QTY"), "%name%", name), "%qty%",
                        std::to_string(context.quantity));
    return ReplaceAll(localize("GUI_SUCCESS_PURCHASE_BY_NAME"), "%name%", name);
  }
  return message;
}

}  // namespace

QuantityMode ModeFor(const CommonItemData& item) {
  if (item.MaxQuantity <= 1) return QuantityMode::None;
  return item.Multiplier >= 2 ? QuantityMode::Multiplied : QuantityMode::Simple;
}

int64_t RemainingPurchases(const CommonItemData& item, int32_t ownedCount) {
  // A multiplied item uses up several units per purchase, and a started unit does not count:
  // maximum 10, owned 2, multiplier 3 gives 8 / 3 = 2 purchases.
  const int64_t perPurchase = item.Multiplier >= 2 ? item.Multiplier : 1;
  // An account that already holds more than the maximum (a grant can do that) can buy none,
  // not a negative number.
  return std::max<int64_t>(0, (static_cast<int64_t>(item.MaxQuantity) - ownedCount) / perPurchase);
}

std::optional<int32_t> ClampTyped(std::string_view typed, const CommonItemData& item, int32_t ownedCount) {
  int32_t value = 0;
  const char* end = typed.data() + typed.size();
  // from_chars skips no blanks and takes no plus sign, so " 5" and "+5" are refused. "12a" parses
  // as 12 but stops before the end, which the next test catches, as it does a number too large for
  // 32 bits.
  const auto [at, error] = std::from_chars(typed.data(), end, value);
  if (error != std::errc{} || at != end || typed.empty()) return std::nullopt;
  if (value < 0) return 0;
  // The minimum is taken in 64 bits and is at most the typed value, so the cast back to 32 bits
  // loses nothing. Typed 50 with 2 purchases left gives 2.
  return static_cast<int32_t>(std::min<int64_t>(value, RemainingPurchases(item, ownedCount)));
}

int64_t TotalPrice(const CommonItemData* item, int64_t quantity) { return item ? quantity * item->ZeraPoints : 0; }

ResultDialog Failure(ResultCode code, std::string title, std::string message, const HxmShopRules::Localize& localize) {
  ResultDialog dialog;
  dialog.kind = ResultDialog::Kind::Dialog;
  dialog.title = title.empty() ? localize("GUI_ERROR") : std::move(title);
  // The code's number is part of the text key, so renumbering ResultCode would pick other texts.
  dialog.message = message.empty() ? localize(TextKeys::Numbered(TextKeys::kPurchaseFailure, static_cast<int64_t>(code))) : std::move(message);
  dialog.icon = IconType::ERROR;
  dialog.sound = Sounds::ERROR;
  return dialog;
}

ResultDialog ForResult(const Home::Shop::ProductPurchaseResult& result, const ResultContext& context,
                       const HxmShopRules::Localize& localize) {
  if (OpensFailureDialog(result.Code)) return Failure(result.Code, "", "", localize);
  if (result.Code == ResultCode::InsufficientFunds) {
    const int64_t total = TotalPrice(context.confirmed, context.quantity);
    // No confirmed item, or one without a price, makes the total 0. There is no amount to tell
    // then, so the general failure dialog stands in, outside the shop too.
    if (total < 1) return Failure(result.Code, "", "", localize);
    ResultDialog dialog;
    dialog.sound = Sounds::ERROR;
    // Outside the shop only the sound tells: the home scene has no price to show.
    if (!context.inShop) return dialog;
    dialog.kind = ResultDialog::Kind::Dialog;
    dialog.title = localize("GUI_NOT_ENOUGH_ZERA_POINTS");
    // The text names what is lacking, not the price: 3 purchases at 500 with a balance of 1200
    // give 1500 - 1200 = 300.
    dialog.message = ReplaceAll(localize("GUI_NOT_ENOUGH_ZERA_POINTS_EXT"), "%amount%", std::to_string(total - context.balance));
    dialog.icon = IconType::NONE;
    return dialog;
  }
  // A code that no branch above has taken gives the default dialog: kind None and no sound.
  if (result.Code != ResultCode::Eligible) return {};
  ResultDialog dialog;
  dialog.sound = Sounds::PURCHASE_SUCCESS;
  dialog.kind = ResultDialog::Kind::Dialog;
  dialog.title = localize("GUI_CONGRATULATIONS");
  // Tested before the granted items, so a whole pack is announced by its own name and not by the
  // first named item inside it.
  if (context.bought && IsWholePack(*context.bought)) {
    dialog.message = ReplaceAll(localize("GUI_SUCCESS_PURCHASE_PACK"), "%name%", HxmShopRules::ItemName(*context.bought, ItemText(context, localize)));
    return dialog;
  }
  std::optional<std::string> message = SuccessMessage(result, context, localize);
  // The name change takes the dialog's place, so the title goes, while the success sound set above
  // stays.
  if (!message) {
    dialog.kind = ResultDialog::Kind::NameChange;
    dialog.title.clear();
    return dialog;
  }
  dialog.message = std::move(*message);
  return dialog;
}

}  // namespace PurchaseRules
