/*
 * Runs the purchase confirmation from two shared values, the item and the amount to confirm. A
 * change of either one, or of the inventory, leads to Validate, which redraws everything or hides
 * the panel. Typing only raises a flag; Update then has the text clamped and written to the
 * amount, which redraws the panel in turn. Confirming sends the purchase, and cancelling clears
 * the item, which closes the panel.
 */
#include "client/shop/store/HxmShopPurchaseConfirmPanel.h"

#include "client/shell/HomeServices.h"
#include "client/shell/Homewise.h"
#include "client/shop/store/HxmShopRules.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "client/shop/store/HxmShop.h"
#include "client/shop/store/PurchaseRules.h"
#include "foundation/text/Replace.h"

namespace {

using PurchaseRules::QuantityMode;

}  // namespace

void HxmShopPurchaseConfirmPanel::Init(HxmShopState& state) {
  hxmShopState_ = &state;
  // Old subscriptions go first, so a second Init does not run each handler twice.
  subs_.Clear();
  if (auto* b = confirmButton.Get()) subs_ += b->onClick.Subscribe([this] { OnClickConfirmPurchase(); });
  if (auto* b = cancelButton.Get()) subs_ += b->onClick.Subscribe([this] { OnCancelPurchase(); });
  subs_ += state.confirmPurchaseItem.OnChanged.Subscribe([this](const HxmShopState::ItemPtr&) { Validate(); });
  subs_ += state.confirmPurchaseAmt.OnChanged.Subscribe([this](const int32_t&) { Validate(); });
  if (auto* f = quantityInputField.Get())
    subs_ += f->onValueChanged.Subscribe([this](const std::string&) { quantityInputFieldIsDirty_ = true; });
  if (auto* f = quantityComplexInputField.Get())
    subs_ += f->onValueChanged.Subscribe([this](const std::string&) { quantityInputFieldComplexIsDirty_ = true; });
  subs_ += Service::Home().UserService().OnInventoryUpdated.Subscribe([this] { Validate(); });
  Validate();
}

void HxmShopPurchaseConfirmPanel::Validate() {
  if (!hxmShopState_) return;
  const HxmShopState::ItemPtr item = hxmShopState_->confirmPurchaseItem.Get();
  const int32_t amount = hxmShopState_->confirmPurchaseAmt.Get();
  // Refer-a-friend rewards are earned, not bought: their own popup shows instead.
  if (!item || item->IsReferAFriend) {
    ShowGroup(canvasGroup, false);
    return;
  }
  const QuantityMode mode = PurchaseRules::ModeFor(*item);
  const int32_t owned = Homewise::GetItemOwnedCount(*item);
  const std::string name = HxmShopRules::ItemName(*item, [this](std::string_view key) { return l10nShown(key); });
  // With 3 owned and a maximum of 10, %x% becomes 3 and %y% becomes 10.
  const auto ownedText = [&] {
    return ReplaceAll(ReplaceAll(l10n("GUI_SHOP_OWNED_XOF_Y"), "%x%", std::to_string(owned)), "%y%",
                      std::to_string(item->MaxQuantity));
  };
  // At most one of the quantity groups shows; in mode None both are hidden and the text names no
  // quantity.
  ShowGroup(quantityCanvasGroup, mode == QuantityMode::Simple);
  ShowGroup(quantityComplexCanvasGroup, mode == QuantityMode::Multiplied);
  std::string text;
  if (mode == QuantityMode::None) {
    text = ReplaceAll(l10n("GUI_SHOP_CONFIRM_PURCHASE"), "%item%", name);
    text = ReplaceAll(text, "%amount%", HxmShop::GetSelectedItemCostString(item.get()));
  } else {
    if (mode == QuantityMode::Simple) {
      // Writing without notifying matters: a normal write would raise the dirty flag again and
      // send the panel's own text back through ValidateQuantity.
      if (auto* f = quantityInputField.Get()) f->SetTextWithoutNotify(std::to_string(amount));
      if (auto* t = quantityOwnedText.Get()) t->SetText(ownedText());
    } else {
      if (auto* f = quantityComplexInputField.Get()) f->SetTextWithoutNotify(std::to_string(amount));
      if (auto* t = quantityOwnedComplexText.Get()) t->SetText(ownedText());
      if (auto* t = quantityComplexMultText.Get()) t->SetText("x " + std::to_string(item->Multiplier));
      // The product is widened to 64 bits before multiplying: 100000 times 30000 is 3000000000,
      // which is more than an int32_t can hold.
      if (auto* t = quantityComplexResultText.Get())
        t->SetText("= " + std::to_string(static_cast<int64_t>(item->Multiplier) * amount));
    }
    text = ReplaceAll(l10n("GUI_SHOP_CONFIRM_PURCHASE_QTY"), "%qty%", std::to_string(amount));
    text = ReplaceAll(text, "%item%", name);
    text = ReplaceAll(text, "%amount%", HxmShop::GetSelectedItemCostString(item.get(), amount));
  }
  if (auto* t = mainText.Get()) t->SetText(text);
  // Each redraw with an item makes the button usable again after a click has disabled it.
  if (auto* b = confirmButton.Get()) b->SetInteractable(true);
  ShowGroup(canvasGroup, true);
}

// One call is enough even if both flags are up, since ValidateQuantity lowers both; the simple
// field then goes first.
void HxmShopPurchaseConfirmPanel::Update() {
  if (quantityInputFieldIsDirty_)
    ValidateQuantity(false);
  else if (quantityInputFieldComplexIsDirty_)
    ValidateQuantity(true);
}

void HxmShopPurchaseConfirmPanel::ValidateQuantity(bool isComplex) {
  // The flags are lowered before the early returns, so a missing field or item does not repeat
  // this work on every Update.
  quantityInputFieldIsDirty_ = quantityInputFieldComplexIsDirty_ = false;
  FWK_InputField* field = isComplex ? quantityComplexInputField.Get() : quantityInputField.Get();
  if (!hxmShopState_ || !field) return;
  const HxmShopState::ItemPtr item = hxmShopState_->confirmPurchaseItem.Get();
  if (!item) return;
  const std::string typed = field->text();
  const std::optional<int32_t> clamped = PurchaseRules::ClampTyped(typed, *item, Homewise::GetItemOwnedCount(*item));
  // Without a result, the typed text and the amount both stay as they are, so the player can go on
  // typing.
  if (!clamped) return;
  // If "500" is typed and the clamp gives 99, the texts differ, the amount is forced to 99 and
  // Validate writes "99" into the field.
  StateProperty<int32_t>& amount = hxmShopState_->confirmPurchaseAmt;
  // Forced even when the number stays, so the redraw rewrites what was typed ("007" → "7").
  if (std::to_string(*clamped) != typed || *clamped != amount.Get()) amount.ForceSet(*clamped);
}

int32_t HxmShopPurchaseConfirmPanel::GetConfirmItemQuantity() const {
  if (!hxmShopState_) return 1;
  const HxmShopState::ItemPtr item = hxmShopState_->confirmPurchaseItem.Get();
  // An item that can be held only once is bought as one, whatever the shared amount says.
  if (!item || item->MaxQuantity < 2) return 1;
  return hxmShopState_->confirmPurchaseAmt.Get();
}

void HxmShopPurchaseConfirmPanel::OnClickConfirmPurchase() {
  if (!hxmShopState_) return;
  const HxmShopState::ItemPtr item = hxmShopState_->confirmPurchaseItem.Get();
  const int32_t quantity = GetConfirmItemQuantity();
  PlayClickSound();
  // Only an item with a ZeraPoints price above zero is sent, by its TPProductId; anything else is
  // logged and nothing is bought.
  if (item && item->ZeraPoints > 0)
    Service::Home().Shop().PurchaseStoreProduct(item->TPProductId, quantity);
  else
    platform::PlatformLog(platform::LogLevel::Warning, "Not sure how to purchase this product.");
  // Until the answer (or any other redraw) comes, a second click sends nothing.
  if (auto* b = confirmButton.Get()) b->SetInteractable(false);
}

void HxmShopPurchaseConfirmPanel::OnCancelPurchase() {
  PlayClickSound();
  // Clearing the item makes Validate return before the line that enables the button, so it is
  // enabled here.
  if (auto* b = confirmButton.Get()) b->SetInteractable(true);
  if (!hxmShopState_) return;
  // The item goes first, so the redraw caused by the amount finds nothing to show.
  hxmShopState_->confirmPurchaseItem.Set(nullptr);
  hxmShopState_->confirmPurchaseAmt.Set(1);
}
