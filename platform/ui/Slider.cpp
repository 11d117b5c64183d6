/*
 * Keeps a number within a range and maps it to and from a fraction of the track. A press or drag
 * becomes a fraction in UpdateDrag, goes through SetNormalizedValue to Set, and from there to the
 * anchors and the event. The setters for limits and rounding run the stored value through Set
 * again, so it follows the new rules.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/WidgetGeometry.h"

namespace platform {

float Slider::ClampValue(float v) const {
  // Ordering the limits lets minValue_ exceed maxValue_; std::clamp has undefined behaviour when
  // its low bound is above its high one.
  const float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
  float c = std::clamp(v, lo, hi);
  if (wholeNumbers_) c = std::round(c);
  return c;
}

void Slider::Set(float v, bool sendCallback) {
  // NaN would pass through the clamp and stick. Infinities are let in and end at a limit.
  if (std::isnan(v)) return;
  const float c = ClampValue(v);
  if (c == value_) return;
  value_ = c;
  UpdateVisuals();
  if (sendCallback) onValueChanged.Invoke(value_);
}

float Slider::normalizedValue() const {
  if (maxValue_ == minValue_) return 0;
  // Works for a reversed range too: from 10 to 0, a value of 7.5 gives -2.5 / -10 = 0.25. The test
  // above avoids 0 / 0.
  return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float v) {
  if (!std::isfinite(v)) return;
  SetValue(minValue_ + (maxValue_ - minValue_) * std::clamp(v, 0.0f, 1.0f));
}

void Slider::SetMinValue(float v) {
  if (minValue_ == v) return;
  minValue_ = v;
  Set(value_, true);
  // Needed even when the value stays, because its fraction moves: 5 is half of 0..10 but a quarter
  // of 0..20.
  UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
  if (maxValue_ == v) return;
  maxValue_ = v;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::SetWholeNumbers(bool v) {
  if (wholeNumbers_ == v) return;
  wholeNumbers_ = v;
  Set(value_, true);
  UpdateVisuals();
}

void Slider::SetDirection(Direction d) {
  direction_ = d;
  UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* r) {
  fillRect_ = r;
  UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* r) {
  handleRect_ = r;
  UpdateVisuals();
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  // Brings the stored value within the limits without telling listeners. Set does not draw when
  // nothing changed, hence the call after it.
  Set(value_, false);
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  const int a = axis();
  const float n = normalizedValue();
  if (RectTransform* fill = fillRect_.Get()) {
    Vector2 lo{0, 0}, hi{1, 1};
    if (reverseValue())
      detail::SetAxisOf(lo, a, 1 - n);
    else
      detail::SetAxisOf(hi, a, n);
    fill->AddDrivenProperties(DrivenTransformProperties::Anchors);
    fill->SetAnchorMin(lo);
    fill->SetAnchorMax(hi);
  }
  if (RectTransform* handle = handleRect_.Get()) {
    Vector2 lo{0, 0}, hi{1, 1};
    // Both anchors meet at one point on the axis, so the track does not stretch the handle
    // lengthwise.
    detail::SetAxisOf(lo, a, reverseValue() ? 1 - n : n);
    detail::SetAxisOf(hi, a, reverseValue() ? 1 - n : n);
    handle->AddDrivenProperties(DrivenTransformProperties::Anchors);
    handle->SetAnchorMin(lo);
    handle->SetAnchorMax(hi);
  }
}

bool Slider::MayDrag(const PointerEventData& eventData) const {
  return isActiveAndEnabled() && IsInteractable() && eventData.button == PointerButton::Left;
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
  // The handle's parent is the track the value maps onto; without a handle, the fill's.
  RectTransform* handle = handleRect_.Get();
  RectTransform* fill = fillRect_.Get();
  RectTransform* clickRect = handle ? handle->parentRect() : fill ? fill->parentRect() : nullptr;
  if (!clickRect) return;
  const UiRect r = clickRect->rect();
  const int a = axis();
  const float length = detail::AxisOf(r.size(), a);
  if (length <= 0) return;
  Vector2 local;
  if (!detail::ScreenPointToLocalPointInRectangle(*clickRect, eventData.position, local)) return;
  // On a track starting at -100 and 200 long, a pointer at 50 is 150 along, or 0.75; a grab 10
  // right of the handle's centre makes it 140, or 0.7.
  const float along = detail::AxisOf(local, a) - detail::AxisOf(Vector2{r.x, r.y}, a) - detail::AxisOf(offset_, a);
  const float v = std::clamp(along / length, 0.0f, 1.0f);
  SetNormalizedValue(reverseValue() ? 1 - v : v);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
  if (!MayDrag(eventData)) return;
  Selectable::OnPointerDown(eventData);
  // A press on the track keeps this zero, so the drag that follows holds the handle's centre under
  // the pointer.
  offset_ = Vector2::Zero();
  RectTransform* handle = handleRect_.Get();
  if (handle && detail::RectangleContainsScreenPoint(*handle, eventData.position)) {
    // Keep the grab point: the handle does not jump so that its centre is under the pointer.
    Vector2 local;
    if (detail::ScreenPointToLocalPointInRectangle(*handle, eventData.position, local))
      offset_ = local - handle->rect().center();
  } else {
    UpdateDrag(eventData);
  }
}

void Slider::OnDrag(PointerEventData& eventData) {
  if (MayDrag(eventData)) UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

}  // namespace platform
