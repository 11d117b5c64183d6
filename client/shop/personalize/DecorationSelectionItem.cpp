/*
 * Turns a prepared widget into one option of a list and switches its marks, count and picture
 * afterwards. Init does the whole fill, including a look at the inventory for scroll counts, and
 * the other methods change one aspect each. The selected state is not stored in a field: it is the
 * active state of the mark's object.
 */
#include "client/shop/personalize/DecorationSelectionItem.h"

#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "client/shell/catalogs/DecorationService.h"
#include "client/shop/personalize/CastLooks.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace Personalization {

bool IsScrollSlotType(DecorationType type) {
  const auto value = static_cast<int32_t>(type);
  // Both ends count as slots. The test relies on the five increase types and five decrease types
  // being numbered without a gap.
  return value >= static_cast<int32_t>(DecorationType::IncreaseScroll1) && value <= static_cast<int32_t>(DecorationType::DecreaseScroll5);
}

// A missing picture, a picture without a parent and a parent without a button all give null, so
// callers check the result.
FWK_Button* ButtonAbove(const platform::Image* picture) {
  const platform::Transform* parent = picture ? picture->transform()->parent() : nullptr;
  return parent ? parent->gameObject()->GetComponent<FWK_Button>() : nullptr;
}

FWK_Button* DecorationSelectionItem::Button() const { return ButtonAbove(image.Get()); }

void DecorationSelectionItem::Init(const std::string& buttonSprite, DecorationType type, int32_t index, int32_t decorId,
                                   const std::string& name, bool showSkinAvailable, int32_t roleId) {
  // A clone starts with its mark showing, as the template leaves it, so it is cleared first; the
  // panel marks the chosen row later.
  SetSelected(false);
  if (FWK_Button* b = Button()) b->SetInteractable(true);
  if (platform::TextLabel* t = nameText.Get()) t->SetText(name);
  SetActive(skinAvailableObj, false);
  roleID_ = roleId;
  if (IsScrollSlotType(type)) {
    const auto category = DecorationService::DecorationToItemTypeMap.find(type);
    // A scroll type without an item category counts as 0 owned and shows "x0".
    const int32_t owned = category == DecorationService::DecorationToItemTypeMap.end()
                              ? 0
                              : Service::Home().UserService().Inventory().GetOwnedCountOfItem(category->second, decorId);
    SetActive(quantityObj, true);
    if (platform::TextLabel* t = quantityText.Get()) t->SetText("x" + std::to_string(owned));
  } else {
    SetActive(quantityObj, false);
  }
  SetActive(skinAvailableObj, showSkinAvailable);
  decorationType = type;
  selectionIndex_ = index;
  decorationID_ = decorId;
  OverrideImage(buttonSprite);
}

void DecorationSelectionItem::OverrideImage(const std::string& sprite) { ShowPicture(image.Get(), sprite); }

void DecorationSelectionItem::DisableSelection() {
  if (FWK_Button* b = Button()) b->SetInteractable(false);
}

void DecorationSelectionItem::SetSelected(bool selected) { SetActive(selectionImage, selected); }

bool DecorationSelectionItem::IsSelected() const {
  // A widget without a mark reports false, even after SetSelected(true).
  const platform::Image* mark = selectionImage.Get();
  return mark && mark->gameObject()->activeSelf();
}

}  // namespace Personalization
