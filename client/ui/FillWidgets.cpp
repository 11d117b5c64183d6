/*
 * Moves a cap or edge along with the end of a filled image, and copies one image's fill amount to
 * another. The two riding components look up their rects in Awake and pass them each frame to one
 * shared helper.
 */
#include "client/ui/FillWidgets.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace {

platform::RectTransform* RectOf(const platform::Component* c) {
  return c ? dynamic_cast<platform::RectTransform*>(c->transform()) : nullptr;
}

// Puts `edge` on the end of `bar`'s fill, `margin` short of it, keeping its height.
void RideOnFill(const platform::Image& bar, const platform::RectTransform* barRect, platform::RectTransform* edge,
                float margin, bool hideWhenEmpty) {
  if (!edge || bar.type() != platform::Image::Type::Filled) return;
  const float amount = bar.fillAmount();
  edge->gameObject()->SetActive(amount != 0 || !hideWhenEmpty);
  const float width = barRect ? barRect->rect().width : 0;
  // A bar 200 wide, half full, with margin 20 puts the edge at x = 0.5 * 200 - 20 = 80.
  edge->SetLocalPosition({amount * width - margin, edge->pivotPositionInParent().y, 0});
}

}  // namespace

void AttachToEndOfFill::Awake() {
  capRect = RectOf(cap.Get());
  fillRect = RectOf(fill.Get());
}

void AttachToEndOfFill::Update() {
  // Looks again for a rect not found in Awake, as when the image is assigned later.
  if (!capRect && cap) capRect = RectOf(cap.Get());
  if (!fillRect && fill) fillRect = RectOf(fill.Get());
  if (platform::Image* bar = fill.Get()) RideOnFill(*bar, fillRect.Get(), capRect.Get(), Margin, HideWhenNotFilled);
}

void UI_FillWithEdge::Awake() {
  _image = GetComponent<platform::Image>();
  _imgRect = dynamic_cast<platform::RectTransform*>(transform());
  // Without a child there is no edge, and RideOnFill returns at once.
  if (transform()->childCount() > 0) _edgeRect = dynamic_cast<platform::RectTransform*>(transform()->GetChild(0));
}

void UI_FillWithEdge::Update() {
  if (platform::Image* bar = _image.Get()) RideOnFill(*bar, _imgRect.Get(), _edgeRect.Get(), EdgeMargin, HideWhenNotFilled);
}

void fillAmountMatcher::MatchFill() {
  if (Fill && ThisFill) ThisFill->SetFillAmount(Fill->fillAmount());
}
