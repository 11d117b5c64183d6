/*
 * Opens two popups in answer to the shop state: the referral progress when the item up for
 * confirmation is a refer-a-friend reward, and the name-change dialog when the state raises that
 * action. The referral controller keeps hold of its popup until the popup reports its own end,
 * then clears the pending purchase. The name-change controller keeps nothing after showing its
 * popup.
 */
#include "client/shop/store/HxmShopAccountPanels.h"

#include "client/home/popups/NameChangePopupController.h"
#include "client/home/popups/RewardTrackPopups.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"

void HxmShopRafPopupController::Init(HxmShopState& state) {
  hxmShopState_ = &state;
  subs_.Clear();
  subs_ += state.confirmPurchaseItem.OnChanged.Subscribe([this](const HxmShopState::ItemPtr&) { Validate(); });
  // Covers an item that was already waiting for confirmation before the subscription existed.
  Validate();
}

void HxmShopRafPopupController::Validate() {
  // While a popup is open, further changes of the item are ignored, which keeps a second one from
  // being stacked on top.
  if (!hxmShopState_ || instance_) return;
  const HxmShopState::ItemPtr item = hxmShopState_->confirmPurchaseItem.Get();
  if (!item || !item->IsReferAFriend) return;
  ReferAFriendPopupConroller* popup =
      referAFriendPopupConroller ? CreateFromTemplate(*referAFriendPopupConroller.Get(), *transform()) : nullptr;
  if (!popup) {
    platform::PlatformLog(platform::LogLevel::Error, "Unable to instantiate the refer-a-friend popup.");
    return;
  }
  instance_ = popup;
  // Without this subscription instance_ would stay set after the popup ends, and the guard in
  // Validate would block the next one.
  selfDestruct_ = popup->OnSelfDestruct.Subscribe([this] { OnRafPopupSelfDestruct(); });
  // At its target without animation: no friend was just added.
  popup->Show(Service::Home().UserService().UserInfo().FriendsReferred, false);
}

void HxmShopRafPopupController::OnRafPopupSelfDestruct() {
  selfDestruct_.Reset();
  instance_ = nullptr;
  if (!hxmShopState_) return;
  hxmShopState_->confirmPurchaseItem.Set(nullptr);
  // The amount goes back to one with the item, so a quantity chosen earlier does not carry over
  // into the next confirmation.
  hxmShopState_->confirmPurchaseAmt.Set(1);
}

void HxmShopNameChangeController::Init(HxmShopState& state) {
  showSubscription_ = state.showNameChangeDialog.Subscribe([this] {
    // The copy is placed under this component's parent, beside it and not below it. Without a
    // parent or a template there is no popup, and the error is logged.
    platform::Transform* parent = transform() ? transform()->parent() : nullptr;
    NameChangePopupController* popup = parent && nameChangePopupControllerTemplate
                                           ? UIController::CreateFromTemplate(*nameChangePopupControllerTemplate.Get(), *parent)
                                           : nullptr;
    if (!popup) {
      platform::PlatformLog(platform::LogLevel::Error, "Unable to instantiate Name Change Popup.");
      return;
    }
    popup->ShowPopup(true, false);
  });
}
