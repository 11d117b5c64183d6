/*
 * Starts the shop scene: lifts the transition picture, hands one shared state to the 3D scene and
 * the panels, then selects the item another screen asked for. The panels subscribe to that state
 * in their Init, so the opening selection is made after they are wired and reaches them as an
 * ordinary change. The static helpers pass lookups and price texts on to HxmShopRules, adding the
 * live catalog and the localization service.
 */
#include "client/shop/store/HxmShop.h"

#include "client/shell/ApplicationController.h"
#include "client/shell/HomeLocalizationService.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/interface/HomeInterfaceService.h"
#include "client/shop/store/HxmShopRules.h"

namespace {

std::string Localize(std::string_view key) { return Service::Home().LocalizationService().GetLocalizedString(key); }

}  // namespace

void HxmShop::Start() {
  // The home scene's cut-out picture covered the way here; navigation lowers only the plain
  // overlay once the scene is in.
  if (ApplicationController* app = ApplicationController::ApplicationContext.Get()) app->DisableCutoutTransitionOverlay();
  HxmShopState& state = *hxmShopState_;
  if (auto* p = shop3dScene.Get()) p->Init(state);
  if (auto* p = leftButtons.Get()) p->Init(state);
  if (auto* p = itemsPanel.Get()) p->Init(state);
  if (auto* p = infoPanel.Get()) p->Init(state);
  if (auto* p = purchaseConfirmPanel.Get()) p->Init(state);
  if (auto* p = purchaseResultPanel.Get()) p->Init(state);
  if (auto* p = redeemCodePanel.Get()) p->Init(state);
  if (auto* p = creatorCodePanel.Get()) p->Init(state);
  if (auto* p = rafPopupController.Get()) p->Init(state);
  if (auto* p = nameChangeController.Get()) p->Init(state);
  if (auto* p = bannerPanel.Get()) p->Init(state);
  if (auto* p = sceneChangeUiBlackout.Get()) p->Init(state);

  // Taken by reference, so that the reset at the end clears the service's own copy and not a local
  // one.
  HomeInterfaceService::ShopItemToShow& opening = Service::Home().Interface().shopItemToShow;
  if (opening.id == -1) return;
  // The lookup gives null for a hidden or missing item, in which case the shop opens with nothing
  // selected.
  state.selectedItem.Set(GetShopItem(opening.category, opening.id));
  // A category without an opening subview or view mode leaves the state's current value in place.
  if (const auto subview = HxmShopRules::OpeningSubview(opening.category)) state.shopSubview.Set(*subview);
  if (const auto view = HxmShopRules::OpeningViewMode(opening.category)) state.shopViewMode.Set(*view);
  // Consumed: the next visit opens on no particular item.
  opening = {};
}

HxmShopState::ItemPtr HxmShop::GetShopItem(ItemTypeCategory category, int32_t id) {
  // The home scene's featured card uses this same lookup, so what it advertises and what the shop
  // opens on follow the same visibility rules.
  return HxmShopRules::FindShopItem(Service::Home().Shop().GetCommonData(category), id);
}

std::string HxmShop::GetSelectedItemCostString(const CommonItemData* itemData) { return GetSelectedItemCostString(itemData, 1); }

std::string HxmShop::GetSelectedItemCostString(const CommonItemData* itemData, int32_t quantity) {
  return HxmShopRules::CostText(itemData, quantity, Localize);
}

bool HxmShop::IsItemRedeemCode(const CommonItemData& itemData) { return HxmShopRules::IsRedeemCode(itemData); }
bool HxmShop::IsItemCreatorCode(const CommonItemData& itemData) { return HxmShopRules::IsCreatorCode(itemData); }
