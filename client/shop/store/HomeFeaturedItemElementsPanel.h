#pragma once
// The home scene's advertisement of one shop item: the first of a list of featured items that
// the player can still buy. Clicking it records the item for the shop to open on. It hides on
// the other home views, while the friends-and-notifications panel is open and when nothing is
// left to feature, and moves on to the next featured item once the player owns the current one
// to the maximum. The shop folder adds it to the home scene.

#include <string>
#include <vector>

#include "client/game/GameInterfaceService.h"
#include "client/shell/interface/HomeInterfaceService.h"
#include "client/shop/store/HxmShopState.h"
#include "client/ui/UIController.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/TextLabel.h"

struct FeaturedItemData {
  std::string Name;  // the authors' name of the entry
  int32_t id = 0;
  std::string l10nShortBlurb;
  ItemTypeCategory Category = ItemTypeCategory::Undefined;
};

class HomeFeaturedItemCatalog final : public UIController {
 public:
  std::vector<FeaturedItemData> FeaturedItems;  // in order of preference
};

class HomeFeaturedListItem final : public UIController {
 public:
  platform::Ref<platform::TextLabel> labelText, blurbText, bonusAmtText, saleText;
  platform::Ref<platform::Image> headshot;
  platform::Ref<platform::GameObject> onSaleGO;

  // Shows the record; false (the entry's texts left as they were) without one or when it is
  // owned to the maximum.
  bool Init(const HxmShopState::ItemPtr& record, const std::string& shortBlurbKey);
  std::shared_ptr<platform::Sprite> GetHeadshot() const;
  // Records the item for the shop to open on.
  void OnClick();

  const HxmShopState::ItemPtr& itemData() const { return itemData_; }

 private:
  HxmShopState::ItemPtr itemData_;
};

class HomeFeaturedItemElementsPanel final : public UIController {
 public:
  platform::Ref<platform::CanvasGroup> panelCanvas;
  platform::Ref<HomeFeaturedListItem> featuredItem;
  platform::Ref<HomeFeaturedItemCatalog> catalog;

  void Start() override;
  void OnDestroy() override;
  void SetupFeaturedItem();
  // The first featured entry the shop has and the player does not own to the maximum.
  const FeaturedItemData* GetItemToShow() const;
  static HxmShopState::ItemPtr GetShopItem(ItemTypeCategory category, int32_t id);
  void OnPurchaseResult(const Home::Shop::ProductPurchaseResult& result);
  void HandleInterfaceTrigger(InterfaceTrigger trigger);
  void OnViewChanged(HomeView view);
  void Show();
  void Hide();
  bool IsShowing() const;

  bool canShow() const { return canShow_; }

 private:
  bool canShow_ = true;
  platform::SubscriptionSet subs_;
};
