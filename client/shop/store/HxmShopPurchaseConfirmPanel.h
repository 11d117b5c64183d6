#pragma once
// The confirmation of a purchase: shown while the shop state holds an item to confirm, it asks
// whether to buy it for its price, offers a quantity row for items owned more than once (a
// plain count, or purchases of a multiplied bundle), and on confirm asks the home shop service
// to buy. It never changes what the player owns: the server's answer does, through the result
// panel, which also clears the item to confirm and so hides this panel.

#include "client/shop/store/HxmShopState.h"
#include "client/ui/FWK_InputField.h"
#include "client/ui/UIController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/TextLabel.h"

class HxmShopPurchaseConfirmPanel final : public UIController {
 public:
  platform::Ref<platform::Button> confirmButton, cancelButton;
  platform::Ref<platform::TextLabel> mainText;
  platform::Ref<platform::CanvasGroup> canvasGroup;
  platform::Ref<platform::CanvasGroup> quantityCanvasGroup;
  platform::Ref<platform::TextLabel> quantityOwnedText;
  platform::Ref<FWK_InputField> quantityInputField;
  platform::Ref<platform::CanvasGroup> quantityComplexCanvasGroup;
  platform::Ref<platform::TextLabel> quantityOwnedComplexText;
  platform::Ref<FWK_InputField> quantityComplexInputField;
  platform::Ref<platform::TextLabel> quantityComplexMultText, quantityComplexResultText;

  void Init(HxmShopState& state);
  void Validate();
  // Clamps the typed text of one quantity field to what can still be bought.
  void ValidateQuantity(bool isComplex);
  // 1 for an item bought one at a time, else the chosen amount.
  int32_t GetConfirmItemQuantity() const;
  void OnClickConfirmPurchase();
  void OnCancelPurchase();

 protected:
  // Edits are validated here, one field per frame, however many changes a frame brought.
  void Update() override;

 private:
  HxmShopState* hxmShopState_ = nullptr;
  bool quantityInputFieldIsDirty_ = false;
  bool quantityInputFieldComplexIsDirty_ = false;
  platform::SubscriptionSet subs_;
};
