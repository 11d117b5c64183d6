#pragma once
// The panel beside the preview that describes the selected item: title, description, the buy
// button with its rule, and three item-specific controls (a pack's outside/inside toggle, the
// death-animation replay, the switch of interactable decorations). Buy hands the item on to
// the confirmation or, for an owned name change, to the name-change dialog; it never buys.

#include "client/shop/store/HxmShopRules.h"
#include "client/ui/InputMasks.h"
#include "client/ui/UIController.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/TextLabel.h"

class HxmShopSelectedItemInfoPanel final : public UIController {
 public:
  platform::Ref<platform::TextLabel> title, description;
  platform::Ref<platform::ScrollRect> descScrollRect;
  platform::Ref<platform::TextLabel> buyButtonLabel, toggleViewButtonLabel;
  platform::Ref<platform::Button> buyButton, toggleViewButton, previewAnimationButton, _toggleInteractableButton;
  platform::Ref<ToggleCustomClick> _toggleInteractableToggle;
  platform::Ref<platform::GameObject> _interactableIcon;
  platform::Ref<platform::CanvasGroup> canvasGroup;

  void Init(HxmShopState& state);
  void Validate();
  void UpdateToggleText();
  void HandleClickBuy();
  void HandleClickToggleView();
  void HandleClickPreviewAnimation();
  void HandleClickToggleInteractable();

  bool viewInterior() const { return viewInterior_; }
  // The rule the buy button shows now.
  HxmShopRules::BuyButton::Rule buyRule() const { return buyRule_; }

 private:
  bool PackHasInterior(const CommonItemData& item) const;

  HxmShopState* hxmShopState_ = nullptr;
  bool selectedItemChanged_ = false;
  bool viewInterior_ = false;
  HxmShopRules::BuyButton::Rule buyRule_ = HxmShopRules::BuyButton::Rule::NoPrice;
  platform::SubscriptionSet subs_;
};
