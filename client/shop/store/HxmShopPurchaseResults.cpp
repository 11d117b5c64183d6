/*
 * Turns the home server's purchase answers into sounds, dialogs or the name-change popup. Two
 * listeners hear the same inventory event: the shop's panel passes on the item held in the shop
 * state, while the home scene's passes on a copy kept from the last attempt. Both end in the
 * shared Show, which gathers item, quantity, balance and place into a context, lets PurchaseRules
 * pick the dialog and opens it. The shop service's active-purchase flag links the two, since
 * either side lowers it on taking an answer.
 */
#include "client/shop/store/HxmShopPurchaseResults.h"

#include "client/home/popups/NameChangePopupController.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "client/shop/store/ShopDialogs.h"

void PurchaseResultDialogs::ShowFailurePopup(const Home::Shop::ProductPurchaseResult& result, const std::string& title,
                                             const std::string& message) {
  Open(PurchaseRules::Failure(result.Code, title, message, [this](std::string_view key) { return l10n(key); }));
}

// `item` is what the player confirmed and may be null; the bought record is looked up separately
// by the result's product id, and the rules receive both.
void PurchaseResultDialogs::Show(const Home::Shop::ProductPurchaseResult& result, const CommonItemData* item, int32_t quantity,
                                 bool inShop, platform::RectTransform* popupParent) {
  HomeServices& home = Service::Home();
  PurchaseRules::ResultContext context;
  context.confirmed = item;
  context.quantity = quantity;
  context.inShop = inShop;
  context.itemText = [this](std::string_view key) { return l10nShown(key); };
  context.balance = home.UserService().UserInfo().ZeraPoints;
  // This local pointer holds the record while the context carries only its raw address, so it has
  // to outlive the ForResult call.
  const IShopService::ItemPtr bought = home.Shop().GetCommonData(result.ProductID);
  context.bought = bought.get();
  const PurchaseRules::ResultDialog dialog = PurchaseRules::ForResult(result, context, [this](std::string_view key) { return l10n(key); });
  // Handled before Open, which shows nothing for kinds other than Dialog and would only play the
  // sound here.
  if (dialog.kind == PurchaseRules::ResultDialog::Kind::NameChange) {
    PlaySound(dialog.sound);
    OpenNameChange(popupParent);
    return;
  }
  Open(dialog);
}

void PurchaseResultDialogs::Open(const PurchaseRules::ResultDialog& dialog) {
  if (!dialog.sound.empty()) PlaySound(dialog.sound);
  if (dialog.kind != PurchaseRules::ResultDialog::Kind::Dialog) return;
  ShowShopDialog(*this, dialog.title, dialog.message, dialog.icon);
}

void PurchaseResultDialogs::OpenNameChange(platform::RectTransform* parent) {
  if (!parent) {
    platform::PlatformLog(platform::LogLevel::Error, "Unable to instantiate Name Change Popup. SafeArea is null.");
    return;
  }
  // A missing template and a failed copy both end as a null popup and share one log line.
  NameChangePopupController* popup = nameChangeTemplate ? CreateFromTemplate(*nameChangeTemplate.Get(), *parent) : nullptr;
  if (!popup) {
    platform::PlatformLog(platform::LogLevel::Error, "Unable to instantiate Name Change Popup.");
    return;
  }
  popup->ShowPopup(true, false);
}

void BetaShopPurchaseResultController::ShowPurchaseResult(const Home::Shop::ProductPurchaseResult& result,
                                                          const CommonItemData* item, int32_t quantity) {
  Show(result, item, quantity, true, customPopupPanel.Get());
}

void BetaShopPurchaseResultController::ShowNameChangeDialog() { OpenNameChange(customPopupPanel.Get()); }

void PurchaseResultPopupController::ShowPopup(const Home::Shop::ProductPurchaseResult& result, const CommonItemData* item,
                                              int32_t quantity) {
  platform::PlatformLog(platform::LogLevel::Info, "ShowPopup Result code " + std::string(ToString(result.Code)));
  Show(result, item, quantity, false, SafeArea.Get());
}

void HomePurchaseResults::Start() {
  HomeServices& home = Service::Home();
  subs_.Clear();
  subs_ += home.Shop().OnProductPurchaseAttempt.Subscribe([this](const CommonItemData& item, int32_t quantity) {
    // Copied, because the answer comes in a later event. There is one slot: a second attempt
    // before the answer replaces the first item and quantity.
    attempted_ = std::make_shared<const CommonItemData>(item);
    quantity_ = quantity;
  });
  subs_ += home.UserService().OnInventoryUpdatedWithPurchaseResult.Subscribe([this](const Home::Shop::ProductPurchaseResult& result) {
    IShopService& shop = Service::Home().Shop();
    if (!shop.IsActivelyPurchasing()) return;
    // Lowered before the popup opens, so a further result is ignored here until the flag is raised
    // again.
    shop.SetIsActivelyPurchasing(false);
    if (auto* controller = popup.Get()) controller->ShowPopup(result, attempted_.get(), quantity_);
    attempted_.reset();
  });
}

void HomePurchaseResults::OnDestroy() { subs_.Clear(); }

void HxmShopPurchaseResultPanel::Init(HxmShopState& state) {
  resultSubscription_ = Service::Home().UserService().OnInventoryUpdatedWithPurchaseResult.Subscribe(
      [this](const Home::Shop::ProductPurchaseResult& result) { OnPurchaseResult(result); });
  hxmShopState_ = &state;
  initialized_ = true;
}

void HxmShopPurchaseResultPanel::OnDestroy() {
  if (!initialized_) return;
  resultSubscription_.Reset();
  initialized_ = false;
}

void HxmShopPurchaseResultPanel::OnPurchaseResult(const Home::Shop::ProductPurchaseResult& result) {
  if (!hxmShopState_) return;
  // Answered: the home scene must not take it for a purchase still on its way.
  Service::Home().Shop().SetIsActivelyPurchasing(false);
  // Read before the state is cleared below; the local pointer also holds the record for the
  // controller, which gets a raw one. The clearing happens even with no controller, so the
  // confirmation still closes.
  const HxmShopState::ItemPtr confirmed = hxmShopState_->confirmPurchaseItem.Get();
  if (auto* controller = purchaseResultController.Get()) controller->ShowPurchaseResult(result, confirmed.get(), result.Quantity);
  hxmShopState_->confirmPurchaseItem.Set(nullptr);
  hxmShopState_->confirmPurchaseAmt.Set(1);
  // Lists, owned marks and prices draw again from the changed inventory.
  if (result.Code == Home::Shop::ResultCode::Eligible) hxmShopState_->shopSubview.Broadcast();
}
