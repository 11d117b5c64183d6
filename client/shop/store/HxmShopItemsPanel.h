#pragma once
// The middle of the shop: the items panel with the subview headers above a scrolling list of
// item tiles. The list shows the category of the current subview, what can still be bought
// first; the scroll lists take a search text; a tile's click makes its item the selected one.

#include <vector>

#include "client/shell/interface/HomeInterfaceService.h"
#include "client/shop/store/HxmShopNavigation.h"
#include "client/shop/store/HxmShopRules.h"
#include "client/ui/FWK_InputField.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Scrollbar.h"

class HxmShopItemButton final : public UIController {
 public:
  platform::Ref<platform::TextLabel> costText, labelText, ownedAmtText, bonusAmtText, popularText;
  platform::Ref<platform::Image> headhsot;
  platform::Ref<platform::GameObject> tpImage, mostPopularImage;
  platform::Ref<platform::GameObject> canPurchaseElements, alreadyOwnedPurchaseElements;

  void Init(HxmShopState& state, HxmShopRules::ItemPtr item);
  void Validate();
  // Clears any purchase being confirmed, then makes this tile's item the selected one.
  void BroadcastSelection();
  std::shared_ptr<platform::Sprite> GetHeadshot() const;

  const HxmShopRules::ItemPtr& itemData() const { return itemData_; }
  FWK_Button* button() const { return GetComponent<FWK_Button>(); }

 private:
  HxmShopState* shopState_ = nullptr;
  HxmShopRules::ItemPtr itemData_;
  platform::Subscription inventory_;
  platform::Subscription click_;
};

class HxmShopListItemsPanel final : public UIController {
 public:
  platform::Ref<FWK_ButtonGroup> listItemButtons;
  platform::Ref<HxmShopItemButton> templateItem, templateItemMobile;
  platform::Ref<platform::Scrollbar> scrollbar;
  platform::Ref<FWK_InputField> scrollSearchInput;

  void Init(HxmShopState& state);
  void Validate();
  // The screen mode changed: the tiles are made again from the template it asks for.
  void SetScreenMode(ScreenMode screenMode);
  HxmShopItemButton* GetTemplate() const;
  std::vector<HxmShopRules::ItemPtr> GetShopItems(ItemTypeCategory category) const;
  void ShowCategory(ItemTypeCategory category);
  void ShowItems(std::vector<HxmShopRules::ItemPtr> list);
  void FilterItems();
  void OnSearchChanged() { FilterItems(); }

  // The tiles shown, in list order.
  const std::vector<platform::Ref<HxmShopItemButton>>& items() const { return items_; }

 private:
  platform::Routine ScrollToTop();

  HxmShopState* shopState_ = nullptr;
  std::vector<platform::Ref<HxmShopItemButton>> items_;
  platform::Subscription subview_;
  platform::Subscription search_;
};

class HxmShopItemsPanel final : public platform::Component {
 public:
  HxmShopViewMode viewMode = HxmShopViewMode::None;
  platform::Ref<HxmShopSubviewSubcategoryHeader> exteriorsSubviewHeader, interiorsSubviewHeader, scrollsSubviewHeader;
  platform::Ref<HxmShopSubviewTitleHeader> titleSubviewHeader;
  platform::Ref<HxmShopListItemsPanel> shopListItems;

  void Init(HxmShopState& state);
  void OnSetViewMode(HxmShopViewMode mode);

 private:
  platform::Subscription viewMode_;
};
