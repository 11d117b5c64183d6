/*
 * Lists the owned skins of the selected character as clickable rows and reports the pick.
 * ShowSkinsForCharacter stores the caller's handler and character id, then rebuilds the rows from
 * the hidden template and opens the popup. A click goes from the row's own handler to
 * OnSelectSkin, which passes both ids to the caller and then closes. Closing only hides the popup:
 * the old rows stay in items_ until the next show replaces them.
 */
#include "client/shop/personalize/SkinSelectionPopup.h"

#include "client/game/CastService.h"
#include "client/game/GameServices.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "client/shell/catalogs/HomeCustomizationService.h"
#include "client/shop/personalize/CastLooks.h"
#include "client/shop/personalize/DecorationSelectionItem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace Personalization {

// ---- the row

FWK_Button* SkinSelectionItem::Button() const { return ButtonAbove(image.Get()); }

void SkinSelectionItem::Init(int32_t skinId, std::function<void(int32_t)> handler) {
  clickHandler = std::move(handler);
  decorationID = skinId;
  // Undoes an earlier DisableSelection, so a row that is set up again can be clicked.
  if (FWK_Button* b = Button()) b->SetInteractable(true);
  OverrideImage(BustOf(&GameServices::Instance().Cast(), skinId));
  if (platform::TextLabel* t = skinText.Get()) t->SetText(l10n("SKIN_" + std::to_string(skinId)));
  SetSelection(false);
}

void SkinSelectionItem::SetSelection(bool select) { SetActive(selectionImage, select); }

bool SkinSelectionItem::IsSelected() const {
  // The mark's active state is the only record of the selection; a row without a mark always reads
  // as not selected.
  const platform::Image* mark = selectionImage.Get();
  return mark && mark->gameObject()->activeSelf();
}

void SkinSelectionItem::OnClick() {
  if (clickHandler) clickHandler(decorationID);
}

void SkinSelectionItem::OverrideImage(const std::string& sprite) { ShowPicture(image.Get(), sprite); }

void SkinSelectionItem::DisableSelection() {
  if (FWK_Button* b = Button()) b->SetInteractable(false);
}

// ---- the popup

void SkinSelectionPopup::ShowSkinsForCharacter(int32_t characterId, Handler handler) {
  clickHandler = std::move(handler);
  SetActive(rowTemplate, false);
  charId = characterId;
  CreateListItems();
}

void SkinSelectionPopup::OnClose() { gameObject()->SetActive(false); }

bool SkinSelectionPopup::IsOpen() const { return gameObject()->activeSelf(); }

void SkinSelectionPopup::OnSelectSkin(int32_t skinId) {
  // The handler runs while the popup is still open. Without a handler the pick is dropped, but the
  // popup closes all the same.
  if (clickHandler) clickHandler(skinId, charId);
  OnClose();
}

void SkinSelectionPopup::DestroyListItems() {
  for (const auto& ref : items_)
    if (SkinSelectionItem* row = ref.Get()) platform::Object::Destroy(row->gameObject());
  items_.clear();
}

void SkinSelectionPopup::CreateListItems() {
  DestroyListItems();
  // The list is the character of the current selections, which the caller has just set; the
  // character id it passed only travels back with the pick.
  const PlayerCustomizationSelections& current = Service::Home().Customizations().myCustomizationSelections.Get();
  UserInventory& inventory = Service::Home().UserService().Inventory();
  SkinSelectionItem* templ = rowTemplate.Get();
  platform::Transform* parent = templ ? templ->transform()->parent() : nullptr;
  for (const CharacterAsset* skin : SkinsOfCharacter(&GameServices::Instance().Cast(), current.characterId)) {
    // Without a template or its parent no row can be made; the popup still opens, with an empty
    // list.
    if (!templ || !parent) break;
    if (!inventory.OwnsItem(ItemTypeCategory::CharacterSkin, skin->skinId)) continue;
    SkinSelectionItem* row = CreateFromTemplate(*templ, *parent);
    if (!row) continue;
    row->Init(skin->skinId, [this](int32_t id) { OnSelectSkin(id); });  // rows die before the popup
    // The template is kept hidden, so each row is switched on explicitly once it has been filled.
    row->gameObject()->SetActive(true);
    row->SetSelection(skin->skinId == current.skinId);
    items_.emplace_back(row);
  }
  gameObject()->SetActive(true);
}

}  // namespace Personalization
