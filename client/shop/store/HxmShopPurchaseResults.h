#pragma once
// Purchase results in words. Inside the shop the result panel hands every result the home
// server sends to its controller and resets the item to confirm; outside the shop the home
// scene hands a result to PurchaseResultPopupController with the item it remembered from the
// attempt. Both open a self-closing dialog (or, for a bought name change, the name-change
// popup); what each says is PurchaseRules'.

#include <cstdint>

#include "client/shop/store/HxmShopState.h"
#include "client/shop/store/PurchaseRules.h"
#include "client/ui/UIController.h"

class NameChangePopupController;

// What the two result controllers share: the failure dialog, opening a rule's dialog and the
// name-change popup under a parent.
class PurchaseResultDialogs : public UIController {
 public:
  static constexpr int32_t NAME_CHANGE_ID = PurchaseRules::NAME_CHANGE_ID;
  // The name-change popup's template (a hidden object the controller copies).
  platform::Ref<NameChangePopupController> nameChangeTemplate;

  void ShowFailurePopup(const Home::Shop::ProductPurchaseResult& result, const std::string& title, const std::string& message);

 protected:
  void Show(const Home::Shop::ProductPurchaseResult& result, const CommonItemData* item, int32_t quantity, bool inShop,
            platform::RectTransform* popupParent);
  void Open(const PurchaseRules::ResultDialog& dialog);
  void OpenNameChange(platform::RectTransform* parent);
};

class BetaShopPurchaseResultController final : public PurchaseResultDialogs {
 public:
  platform::Ref<platform::RectTransform> customPopupPanel;

  void ShowPurchaseResult(const Home::Shop::ProductPurchaseResult& result, const CommonItemData* item, int32_t quantity);
  void ShowNameChangeDialog();
};

class PurchaseResultPopupController final : public PurchaseResultDialogs {
 public:
  platform::Ref<platform::RectTransform> SafeArea;

  void ShowPopup(const Home::Shop::ProductPurchaseResult& result, const CommonItemData* item, int32_t quantity);
};

// The home scene's end of purchase results: it remembers the item and quantity of the last
// purchase attempt and hands the server's answer to its popup controller while the shop service
// reports an active purchase (inside the shop the result panel answers instead).
class HomePurchaseResults final : public UIController {
 public:
  platform::Ref<PurchaseResultPopupController> popup;

  void Start() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<const CommonItemData> attempted_;
  int32_t quantity_ = 1;
  platform::SubscriptionSet subs_;
};

class HxmShopPurchaseResultPanel final : public UIController {
 public:
  platform::Ref<BetaShopPurchaseResultController> purchaseResultController;

  void Init(HxmShopState& state);
  void OnPurchaseResult(const Home::Shop::ProductPurchaseResult& result);

 protected:
  void OnDestroy() override;

 private:
  HxmShopState* hxmShopState_ = nullptr;
  bool initialized_ = false;
  platform::Subscription resultSubscription_;
};
