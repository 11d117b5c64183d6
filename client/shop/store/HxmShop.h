#pragma once
// The root of the shop scene's interface. It owns the scene's one HxmShopState, hands it to
// every panel when the scene starts (in an order that matters: each panel draws itself from
// the state as it finds it) and opens the scene on the item another screen asked for. It also
// offers the shop-wide lookups and price texts the panels share.

#include <cstdint>
#include <memory>
#include <string>

#include "client/shop/store/HxmShopAccountPanels.h"
#include "client/shop/store/HxmShopBannerPanel.h"
#include "client/shop/store/HxmShopCreatorCodePanel.h"
#include "client/shop/store/HxmShopItemsPanel.h"
#include "client/shop/store/HxmShopPurchaseConfirmPanel.h"
#include "client/shop/store/HxmShopPurchaseResults.h"
#include "client/shop/store/HxmShopRedeemCodePanel.h"
#include "client/shop/store/HxmShopSelectedItemInfoPanel.h"
#include "client/shop/store/HxmShopState.h"
#include "client/shop/store/Shop3dSceneController.h"
#include "platform/core/Component.h"

class HxmShop final : public platform::Component {
 public:
  platform::Ref<HxmShopLeftButtons> leftButtons;
  platform::Ref<HxmShopItemsPanel> itemsPanel;
  platform::Ref<HxmShopSelectedItemInfoPanel> infoPanel;
  platform::Ref<HxmShopBannerPanel> bannerPanel;
  platform::Ref<HxmShopPurchaseConfirmPanel> purchaseConfirmPanel;
  platform::Ref<HxmShopPurchaseResultPanel> purchaseResultPanel;
  platform::Ref<HxmShopRedeemCodePanel> redeemCodePanel;
  platform::Ref<HxmShopCreatorCodePanel> creatorCodePanel;
  platform::Ref<HxmShopRafPopupController> rafPopupController;
  platform::Ref<HxmShopNameChangeController> nameChangeController;
  platform::Ref<HxmShopUseConsumablePanel> useConsumablePanel;  // the scene does not start it
  platform::Ref<HxmShopSceneChangeUiBlackout> sceneChangeUiBlackout;
  platform::Ref<Shop3dSceneController> shop3dScene;  // gets the state before every panel

  HxmShopState& hxmShopState() { return *hxmShopState_; }

  // The record the shop may show for the category and id; null when hidden or missing.
  static HxmShopState::ItemPtr GetShopItem(ItemTypeCategory category, int32_t id);
  static std::string GetSelectedItemCostString(const CommonItemData* itemData);
  static std::string GetSelectedItemCostString(const CommonItemData* itemData, int32_t quantity);
  static bool IsItemRedeemCode(const CommonItemData& itemData);
  static bool IsItemCreatorCode(const CommonItemData& itemData);

 protected:
  void Start() override;

 private:
  std::unique_ptr<HxmShopState> hxmShopState_ = std::make_unique<HxmShopState>();
};
