/*
 * Picks the first featured item the player can still buy, fills one card with it and shows or
 * hides that card as the home scene changes. Two questions are kept apart: canShow_ says whether
 * there is anything to advertise, and the view and trigger handlers say when it may be visible.
 * Inventory and purchase events rerun the choice, which can hide the card but does not bring it
 * back by itself. A click leaves the item's category and id in the home interface service, where
 * the shop scene picks them up when it starts.
 */
#include "client/shop/store/HomeFeaturedItemElementsPanel.h"

#include "client/game/GameServices.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Homewise.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "client/shop/store/HxmShop.h"
#include "client/shop/store/HxmShopRules.h"

// Returns true only when the card was filled, and SetupFeaturedItem stores that answer in
// canShow_. Each widget reference is tested on its own, so a card built without one of them still
// fills the rest.
bool HomeFeaturedListItem::Init(const HxmShopState::ItemPtr& record, const std::string& shortBlurbKey) {
  if (!record) return false;
  itemData_ = record;
  if (Homewise::IsMaxOwned(*record)) return false;
  SetActive(bonusAmtText, false);
  const HxmShopRules::Localize shown = [this](std::string_view key) { return l10nShown(key); };
  if (auto* t = labelText.Get()) t->SetText(HxmShopRules::ItemName(*record, shown));
  if (auto* t = blurbText.Get()) t->SetText(l10n(shortBlurbKey));
  if (auto* picture = headshot.Get()) {
    std::shared_ptr<platform::Sprite> sprite = GetHeadshot();
    // The picture's object is switched off when no sprite is found, so the card does not keep the
    // face of the item shown before.
    picture->gameObject()->SetActive(sprite != nullptr);
    if (sprite) picture->SetSprite(std::move(sprite));
  }
  if (auto* t = saleText.Get()) t->SetText(l10nShown(record->l10nBannerKey));
  SetActive(onSaleGO, record->OnSale);
  if (gameObject()) gameObject()->SetActive(true);
  return true;
}

std::shared_ptr<platform::Sprite> HomeFeaturedListItem::GetHeadshot() const {
  if (!itemData_) return nullptr;
  // A pack's picture is looked up by its PackId, other items' by their own id, under the same
  // category.
  return Homewise::GetHeadshot(itemData_->Category, itemData_->IsPack ? itemData_->PackId : itemData_->id);
}

void HomeFeaturedListItem::OnClick() {
  if (!itemData_) return;
  // This has to happen before the scene change begins, because HxmShop::Start reads the value once
  // and takes an id of -1 to mean that no item was asked for.
  Service::Home().Interface().shopItemToShow = {itemData_->Category, itemData_->id};
}

void HomeFeaturedItemElementsPanel::Start() {
  HomeServices& home = Service::Home();
  // Clearing first keeps a repeated Start from handling each event twice. The handlers capture
  // this panel, which is why OnDestroy drops them again.
  subs_.Clear();
  subs_ += Hub().OnTrigger.Subscribe([this](InterfaceTrigger trigger) { HandleInterfaceTrigger(trigger); });
  subs_ += home.Interface().View.OnChanged.Subscribe([this](const HomeView& view) { OnViewChanged(view); });
  subs_ += home.UserService().OnInventoryUpdatedWithPurchaseResult.Subscribe(
      [this](const Home::Shop::ProductPurchaseResult& result) { OnPurchaseResult(result); });
  subs_ += home.UserService().OnInventoryUpdated.Subscribe([this] { SetupFeaturedItem(); });
  SetupFeaturedItem();
}

void HomeFeaturedItemElementsPanel::OnDestroy() { subs_.Clear(); }

HxmShopState::ItemPtr HomeFeaturedItemElementsPanel::GetShopItem(ItemTypeCategory category, int32_t id) {
  return HxmShop::GetShopItem(category, id);
}

// Walks the catalog in its order of preference. With character, pet, house and map listed, a maxed
// character and a pet the shop does not have, the house is returned. The pointer refers into the
// catalog's own vector, so it must not be kept across a change to that list.
const FeaturedItemData* HomeFeaturedItemElementsPanel::GetItemToShow() const {
  const HomeFeaturedItemCatalog* list = catalog.Get();
  if (!list) return nullptr;
  for (const FeaturedItemData& entry : list->FeaturedItems) {
    const HxmShopState::ItemPtr record = GetShopItem(entry.Category, entry.id);
    if (record && !Homewise::IsMaxOwned(*record)) return &entry;
  }
  return nullptr;
}

void HomeFeaturedItemElementsPanel::SetupFeaturedItem() {
  const FeaturedItemData* entry = GetItemToShow();
  if (!entry) {
    canShow_ = false;
    Hide();
    return;
  }
  HomeFeaturedListItem* item = featuredItem.Get();
  // A missing card object counts as nothing to show, just like a record that Init refuses.
  canShow_ = item && item->Init(GetShopItem(entry->Category, entry->id), entry->l10nShortBlurb);
  // Showing is the view's and the trigger's to decide.
  if (!canShow_) Hide();
}

void HomeFeaturedItemElementsPanel::OnPurchaseResult(const Home::Shop::ProductPurchaseResult& result) {
  if (result.Code == Home::Shop::ResultCode::Eligible) SetupFeaturedItem();
}

void HomeFeaturedItemElementsPanel::HandleInterfaceTrigger(InterfaceTrigger trigger) {
  if (trigger != InterfaceTrigger::TOGGLE_F_AND_N) return;
  // The flag is read as the state after the toggle: open means the card gives way, closed means it
  // may return.
  if (Hub().IsFriendsAndNotificationsOpen.Get())
    Hide();
  else
    Show();
}

void HomeFeaturedItemElementsPanel::OnViewChanged(HomeView view) {
  if (view == HomeView::DEFAULT)
    Show();
  else
    Hide();
}

void HomeFeaturedItemElementsPanel::Show() {
  // Both handlers come through here, so neither can reveal a card that has nothing to advertise.
  // Hide needs no such test.
  if (canShow_) ShowGroup(panelCanvas, true);
}

void HomeFeaturedItemElementsPanel::Hide() { ShowGroup(panelCanvas, false); }

bool HomeFeaturedItemElementsPanel::IsShowing() const {
  const platform::CanvasGroup* group = panelCanvas.Get();
  return group && group->interactable() && canShow_;
}
