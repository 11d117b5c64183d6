/*
 * Builds the scrolling list of shop tiles and keeps it in step with the shared HxmShopState. A
 * change of subview reaches ShowCategory, which composes the records of that category and hands
 * them to ShowItems; there the old tiles are destroyed, the records sorted and a template cloned
 * for each one, after which searchable categories are filtered by the typed text. A tile redraws
 * itself when the inventory changes and writes its item back into the state when clicked. The
 * outer panel initialises the headers and the list and switches the subcategory headers by view
 * mode.
 */
#include "client/shop/store/HxmShopItemsPanel.h"

#include "client/shell/HomeServices.h"
#include "client/shell/Homewise.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace {

// An unassigned reference is skipped, so a tile layout may leave out parts.
void Show(const platform::Ref<platform::GameObject>& object, bool shown) {
  if (platform::GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

// ---- one tile

void HxmShopItemButton::Init(HxmShopState& state, HxmShopRules::ItemPtr item) {
  // Only the address is kept, so the state has to outlive the tile.
  shopState_ = &state;
  itemData_ = std::move(item);
  // An inventory change redraws the tile where it stands. An item that has just reached its
  // maximum keeps its place until the list is built again, because sorting happens only in
  // ShowItems.
  inventory_ = Service::Home().UserService().OnInventoryUpdated.Subscribe([this] { Validate(); });
  if (FWK_Button* b = button()) click_ = b->onClick().Subscribe([this] { BroadcastSelection(); });
  Validate();
}

void HxmShopItemButton::Validate() {
  if (!itemData_) return;
  const CommonItemData& item = *itemData_;
  const bool maxOwned = Homewise::IsMaxOwned(item);
  const HxmShopRules::TileLook look =
      HxmShopRules::Tile(item, Homewise::GetItemOwnedCount(item), maxOwned, [this](std::string_view key) { return l10n(key); });
  // The item's own name may be missing from the string table: its fallback then, never the key.
  if (auto* t = labelText.Get()) t->SetText(HxmShopRules::ItemName(item, [this](std::string_view key) { return l10nShown(key); }));
  // Without a sprite the picture is hidden, so the image set in the template never stands in for a
  // missing headshot.
  if (auto* picture = headhsot.Get()) {
    std::shared_ptr<platform::Sprite> sprite = GetHeadshot();
    picture->gameObject()->SetActive(sprite != nullptr);
    if (sprite) picture->SetSprite(std::move(sprite));
  }
  if (auto* t = ownedAmtText.Get()) t->SetText(look.ownedAmt);
  if (auto* t = costText.Get()) t->SetText(look.cost);
  Show(tpImage, look.showTpImage);
  if (auto* t = bonusAmtText.Get()) {
    t->SetText(look.bonus);
    t->gameObject()->SetActive(look.showBonus);
  }
  // Only the height is replaced and the width stays; a look without a height leaves the tile at
  // the size it has.
  if (look.height)
    if (auto* rect = dynamic_cast<platform::RectTransform*>(transform()))
      rect->SetSizeDelta({rect->sizeDelta().x, *look.height});
  if (auto* t = popularText.Get()) t->SetText(look.banner);
  Show(mostPopularImage, look.showBanner);
  // Exactly one of these two groups is on at a time, as both follow the same flag.
  Show(canPurchaseElements, look.canPurchase);
  Show(alreadyOwnedPurchaseElements, !look.canPurchase);
}

void HxmShopItemButton::BroadcastSelection() {
  if (!shopState_) return;
  // The item is cleared before the amount returns to 1. The other way round, the confirmation
  // panel would redraw the old item with a quantity of 1 before it closes.
  shopState_->confirmPurchaseItem.Set(nullptr);
  shopState_->confirmPurchaseAmt.Set(1);
  shopState_->selectedItem.Set(itemData_);
}

std::shared_ptr<platform::Sprite> HxmShopItemButton::GetHeadshot() const {
  if (!itemData_) return nullptr;
  // A pack is looked up by its PackId, anything else by its own id, both within the item's
  // category.
  return Homewise::GetHeadshot(itemData_->Category, itemData_->IsPack ? itemData_->PackId : itemData_->id);
}

// ---- the list

void HxmShopListItemsPanel::Init(HxmShopState& state) {
  shopState_ = &state;
  subview_ = state.shopSubview.OnChanged.Subscribe([this](const HxmShopSubview&) { Validate(); });
  if (FWK_InputField* search = scrollSearchInput.Get())
    search_ = search->onValueChanged.Subscribe([this](const std::string&) { OnSearchChanged(); });
  // The templates are scene objects that only serve to be cloned. They are hidden here, and
  // ShowItems switches on each clone.
  SetActive(templateItem, false);
  SetActive(templateItemMobile, false);
  Validate();
}

void HxmShopListItemsPanel::Validate() {
  if (shopState_) ShowCategory(HxmShopSubviewExtnsions::ToItemTypeCategory(shopState_->shopSubview.Get()));
}

void HxmShopListItemsPanel::SetScreenMode(ScreenMode) { Validate(); }

// A missing phone template falls back to the standard one, so the result is null only when the
// standard one is missing too.
HxmShopItemButton* HxmShopListItemsPanel::GetTemplate() const {
  const ScreenMode mode = HomeInterfaceService::GetScreenMode();
  const bool phone = mode == ScreenMode::Mobile || mode == ScreenMode::IOSOverride;
  HxmShopItemButton* chosen = phone ? templateItemMobile.Get() : templateItem.Get();
  return chosen ? chosen : templateItem.Get();
}

std::vector<HxmShopRules::ItemPtr> HxmShopListItemsPanel::GetShopItems(ItemTypeCategory category) const {
  return HxmShopRules::ShopItems(Service::Home().Shop().GetCommonData(category));
}

void HxmShopListItemsPanel::ShowCategory(ItemTypeCategory category) {
  ShowItems(HxmShopRules::ComposeList(category, Service::Home().Shop()));
  // Freshly made tiles are all visible, so text still standing in the search field has to be
  // applied to them again.
  if (HxmShopRules::IsSearchable(category)) FilterItems();
}

void HxmShopListItemsPanel::ShowItems(std::vector<HxmShopRules::ItemPtr> list) {
  FWK_ButtonGroup* group = listItemButtons.Get();
  for (const platform::Ref<HxmShopItemButton>& tile : items_) {
    HxmShopItemButton* t = tile.Get();
    if (!t) continue;
    // The button leaves its group before its object is destroyed, so the group is not left with a
    // member that is gone.
    if (FWK_Button* b = t->button(); b && group) group->UnregisterButtonWithGroup(*b);
    platform::Object::Destroy(t->gameObject());
  }
  items_.clear();
  // The old tiles are already gone here, so an empty category shows an empty list; the selected
  // item stays as it was.
  if (list.empty()) return;

  HxmShopRules::SortForShop(list, [](const CommonItemData& item) { return Homewise::IsMaxOwned(item); });
  HxmShopItemButton* templ = GetTemplate();
  // Clones are placed beside the template, so the template has to sit inside the scrolling
  // content.
  platform::Transform* parent = templ ? templ->transform()->parent() : nullptr;
  if (!templ || !parent) {
    PlatformLog(platform::LogLevel::Error, "HxmShopListItemsPanel: no tile template; the list stays empty.");
    return;
  }
  for (const HxmShopRules::ItemPtr& record : list) {
    HxmShopItemButton* tile = CreateFromTemplate(*templ, *parent);
    if (!tile) continue;
    if (FWK_Button* b = tile->button(); b && group) {
      b->buttonGroup = group;
      group->RegisterButtonWithGroup(*b);
    }
    tile->gameObject()->SetActive(true);
    tile->Init(*shopState_, record);
    items_.emplace_back(tile);
  }
  if (!items_.empty()) {
    const HomeInterfaceService::ShopItemToShow opening = Service::Home().Interface().shopItemToShow;
    HxmShopItemButton* toChoose = nullptr;
    // An id of -1 means that no opening item was asked for; the first tile after sorting then
    // becomes the selection.
    if (opening.id == -1) {
      toChoose = items_.front().Get();
      toChoose->BroadcastSelection();
    } else {
      // The scene start selects the opening item itself; the list only shows its tile chosen.
      for (const platform::Ref<HxmShopItemButton>& tile : items_) {
        // An id counts only together with its category: id 7 in one category does not match id 7
        // in another.
        const HxmShopRules::ItemPtr& item = tile.Get()->itemData();
        if (item->Category == opening.category && item->id == opening.id) {
          toChoose = tile.Get();
          break;
        }
      }
    }
    // Select would take the choice away from a button that already has it, hence the check.
    if (toChoose)
      if (FWK_Button* b = toChoose->button(); b && !b->selected()) b->Select();
  }
  StartRoutine(ScrollToTop());
}

// Tiles are hidden, not removed, so clearing the search brings them back without a rebuild. The
// match runs on the label as displayed, and a tile without a label is compared as empty text.
void HxmShopListItemsPanel::FilterItems() {
  const std::string search = scrollSearchInput.Get() ? scrollSearchInput.Get()->text() : std::string();
  for (const platform::Ref<HxmShopItemButton>& ref : items_) {
    HxmShopItemButton* tile = ref.Get();
    if (!tile) continue;
    const platform::TextLabel* label = tile->labelText.Get();
    tile->gameObject()->SetActive(HxmShopRules::SearchMatches(label ? label->text() : std::string(), search));
  }
}

platform::Routine HxmShopListItemsPanel::ScrollToTop() {
  // The wait lets the new tiles settle first; a position set at once could be moved by the layout
  // that follows. The value 1 is the top of the list.
  co_await platform::EndOfFrame{};
  if (platform::Scrollbar* bar = scrollbar.Get()) bar->SetValue(1);
}

// ---- the panel around them

void HxmShopItemsPanel::Init(HxmShopState& state) {
  viewMode_ = state.shopViewMode.OnChanged.Subscribe([this](const HxmShopViewMode& mode) { OnSetViewMode(mode); });
  for (const auto* header : {&exteriorsSubviewHeader, &interiorsSubviewHeader, &scrollsSubviewHeader})
    if (HxmShopSubviewSubcategoryHeader* h = header->Get()) h->Init(state);
  // The subcategory headers choose their default buttons during Init and may write the subview
  // while doing so. The title header comes after them, so for a view it covers its own subview
  // stands, and the list, initialised last, builds from the final value.
  if (HxmShopSubviewTitleHeader* title = titleSubviewHeader.Get()) title->Init(state);
  if (HxmShopListItemsPanel* list = shopListItems.Get()) list->Init(state);
  // The subscription reports later changes only, so the current mode is applied by hand.
  OnSetViewMode(state.shopViewMode.Get());
}

// The title header is not switched here because it shows or hides itself in its own SetViewMode.
void HxmShopItemsPanel::OnSetViewMode(HxmShopViewMode mode) {
  viewMode = mode;
  UIController::SetActive(exteriorsSubviewHeader, mode == HxmShopViewMode::Exteriors);
  UIController::SetActive(interiorsSubviewHeader, mode == HxmShopViewMode::Interiors);
  UIController::SetActive(scrollsSubviewHeader, mode == HxmShopViewMode::Scrolls);
}
