#pragma once
// The redeem-code box of the account items: shown while the redeem entry is selected, it sends
// a full-length code (trimmed) to the home server and turns every redeem result the server
// sends into a dialog. What a code grants arrives separately, as a package grant.

#include "client/shop/store/HxmShopState.h"
#include "client/ui/FWK_InputField.h"
#include "client/ui/UIController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"

class RedeemResultPopupController final : public UIController {
 public:
  void ShowPopup(Home::Shared::Enums::RedeemResult result);
};

class HxmShopRedeemCodePanel final : public UIController {
 public:
  platform::Ref<platform::Button> useRedeemCodeButton;
  platform::Ref<FWK_InputField> redeemCodeInput;  // its character limit is a code's length
  platform::Ref<platform::CanvasGroup> canvasGroup;
  platform::Ref<RedeemResultPopupController> redeemResults;

  void Init(HxmShopState& state);
  void Validate();
  void OnClickUseRedeemCode();
  void OnRedeemResult(Home::Shared::Enums::RedeemResult result);

 private:
  HxmShopState* hxmShopState_ = nullptr;
  platform::SubscriptionSet subs_;
};
