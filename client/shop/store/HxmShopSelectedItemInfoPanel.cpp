/*
 * Fills the information panel for the selected shop item and turns its button clicks into changes
 * of shared state. Init subscribes to the selection, the item to confirm and the inventory, and a
 * change in one of these runs Validate, which redraws the panel from current data. The click
 * handlers do not buy, move a camera or play a preview themselves: they write to the shop state or
 * the home customizations for listeners to act on. Init must run first, since Validate and the
 * handlers return early without a state.
 */
#include "client/shop/store/HxmShopSelectedItemInfoPanel.h"

#include "client/shell/HomeServices.h"
#include "client/shell/Homewise.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "client/shell/catalogs/DecorationService.h"
#include "client/shell/catalogs/HomeCustomizationService.h"

namespace {

using C = ItemTypeCategory;

bool IsInteractableDecoration(C category) { return category == C::WallDecoration || category == C::CornerDecoration; }

template <typename T>
void ShowPart(const platform::Ref<T>& part, bool shown) {
  UIController::SetActive(part, shown);
}

}  // namespace

void HxmShopSelectedItemInfoPanel::Init(HxmShopState& state) {
  hxmShopState_ = &state;
  subs_.Clear();
  if (auto* b = buyButton.Get()) subs_ += b->onClick.Subscribe([this] { HandleClickBuy(); });
  if (auto* b = toggleViewButton.Get()) subs_ += b->onClick.Subscribe([this] { HandleClickToggleView(); });
  if (auto* b = previewAnimationButton.Get()) subs_ += b->onClick.Subscribe([this] { HandleClickPreviewAnimation(); });
  if (auto* b = _toggleInteractableButton.Get()) subs_ += b->onClick.Subscribe([this] { HandleClickToggleInteractable(); });
  subs_ += state.selectedItem.OnChanged.Subscribe([this](const HxmShopRules::ItemPtr&) {
    // Raised before Validate, which uses it to tell a new selection from a redraw caused by the
    // inventory or the confirmation.
    selectedItemChanged_ = true;
    Validate();
  });
  subs_ += state.confirmPurchaseItem.OnChanged.Subscribe([this](const HxmShopRules::ItemPtr&) { Validate(); });
  subs_ += Service::Home().UserService().OnInventoryUpdated.Subscribe([this] { Validate(); });
  Validate();
  UpdateToggleText();
}

// Answers false when the pack catalogue is absent or lacks the entry, which hides the interior
// button. One interior item among the previews is enough for true.
bool HxmShopSelectedItemInfoPanel::PackHasInterior(const CommonItemData& item) const {
  if (item.Category != C::Pack) return false;
  const std::optional<CatalogOfPacks>& packs = Service::Home().Shop().Packs;
  const PackCatalogEntry* pack = packs ? packs->GetCatalogEntry(item.PackInfoId) : nullptr;
  if (!pack) return false;
  for (const PackCatalogEntryItem& inside : pack->PreviewItems)
    if (ItemTypeCategoryExtensions::IsInteriorCategory(inside.ItemType)) return true;
  return false;
}

void HxmShopSelectedItemInfoPanel::Validate() {
  if (!hxmShopState_) return;
  const HxmShopRules::ItemPtr item = hxmShopState_->selectedItem.Get();
  // The code entries have panels of their own.
  if (!item || HxmShopRules::IsRedeemCode(*item) || HxmShopRules::IsCreatorCode(*item)) {
    ShowGroup(canvasGroup, false);
    return;
  }
  const int32_t owned = Homewise::GetItemOwnedCount(*item);
  ShowGroup(canvasGroup, true);
  ShowPart(toggleViewButton, PackHasInterior(*item));
  ShowPart(previewAnimationButton, item->Category == C::DeathAnimation);
  const bool decoration = IsInteractableDecoration(item->Category);
  ShowPart(_toggleInteractableButton, decoration);
  HomeServices& home = Service::Home();
  // Set without raising the change event: this only mirrors the shared setting, and a redraw must
  // not count as a click.
  if (ToggleCustomClick* toggle = _toggleInteractableToggle.Get())
    toggle->SetIsOnWithoutNotify(home.Customizations().toggleInteractables.Get());
  // Stays false for other categories and for a decoration without a definition, so the icon shows
  // only for a preview type other than None.
  bool previewable = false;
  if (decoration)
    if (const auto definition = home.Decorations().GetInteractableDefinition(item->Category, item->id))
      previewable = definition->PreviewInteractableType != PreviewInteractableType::None;
  ShowPart(_interactableIcon, previewable);
  // The toggle returns to exterior only for a newly selected pack. An inventory update while the
  // interior of one pack is chosen leaves that choice alone; selecting another pack resets it. The
  // flag stays raised through selections of other categories until a pack consumes it.
  if (item->Category == C::Pack && selectedItemChanged_) {
    viewInterior_ = false;
    UpdateToggleText();
    selectedItemChanged_ = false;
  }
  const HxmShopRules::Localize shown = [this](std::string_view key) { return l10nShown(key); };
  if (auto* t = title.Get()) t->SetText(HxmShopRules::ItemName(*item, shown));
  if (auto* t = description.Get()) t->SetText(HxmShopRules::ItemBlurb(*item, shown));
  const HxmShopRules::BuyButton buy =
      HxmShopRules::BuyButtonFor(*item, owned, home.Shop().IsPurchaseAllowed(*item), [this](std::string_view key) { return l10n(key); });
  buyRule_ = buy.rule;
  if (auto* t = buyButtonLabel.Get()) t->SetText(buy.text);
  if (auto* b = buyButton.Get()) b->SetInteractable(buy.interactable);
  if (auto* scroll = descScrollRect.Get()) scroll->SetNormalizedPosition({0, 1});
}

void HxmShopSelectedItemInfoPanel::UpdateToggleText() {
  // The label names the view a click leads to, not the one on show: with viewInterior_ true it
  // offers the exterior.
  if (auto* t = toggleViewButtonLabel.Get()) t->SetText(l10n(viewInterior_ ? "GUI_VIEW_EXTERIOR" : "GUI_VIEW_INTERIOR"));
}

void HxmShopSelectedItemInfoPanel::HandleClickBuy() {
  if (!hxmShopState_) return;
  const HxmShopRules::ItemPtr item = hxmShopState_->selectedItem.Get();
  if (!item) return;
  PlayClickSound();
  // Ownership is asked again at the click, not taken from the last redraw. An owned name change
  // raises the dialog event and sets no item to confirm.
  if (HxmShopRules::IsOwnedNameChange(*item, Homewise::GetItemOwnedCount(*item))) {
    hxmShopState_->showNameChangeDialog.Raise();
    return;
  }
  hxmShopState_->confirmPurchaseItem.Set(item);
  hxmShopState_->confirmPurchaseAmt.Set(1);
}

void HxmShopSelectedItemInfoPanel::HandleClickToggleView() {
  if (!hxmShopState_) return;
  viewInterior_ = !viewInterior_;
  UpdateToggleText();
  hxmShopState_->cameraChoice.ForceSet(viewInterior_ ? HxmShopState::CameraChoice::Inside : HxmShopState::CameraChoice::Pathway);
}

void HxmShopSelectedItemInfoPanel::HandleClickPreviewAnimation() {
  // The button's visibility follows the item's category, but the click also needs the
  // death-animation subview; in another subview it does nothing.
  if (!hxmShopState_ || hxmShopState_->shopSubview.Get() != HxmShopSubview::DeathAnimations) return;
  StateProperty<bool>& preview = Service::Home().Customizations().previewAnimation;
  // Raised again even when already true, so the preview plays it once more.
  preview.SetQuietly(true);
  preview.Broadcast();
}

void HxmShopSelectedItemInfoPanel::HandleClickToggleInteractable() {
  if (!hxmShopState_) return;
  const HxmShopSubview subview = hxmShopState_->shopSubview.Get();
  // These two subviews map to the two categories that IsInteractableDecoration accepts, so a
  // change to one test needs the same change in the other.
  if (subview != HxmShopSubview::Corners && subview != HxmShopSubview::WallDecorations) return;
  StateProperty<bool>& interactables = Service::Home().Customizations().toggleInteractables;
  const bool next = !interactables.Get();
  interactables.SetQuietly(next);
  interactables.Broadcast();
  if (ToggleCustomClick* toggle = _toggleInteractableToggle.Get()) toggle->SetIsOnWithoutNotify(next);
}
