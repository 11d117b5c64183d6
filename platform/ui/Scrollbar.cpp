/*
 * Turns presses, pages and drags on a track into a 0..1 value, and turns that value and the handle
 * size into the handle's anchors. Pointer input goes through SetValue into Set, which redraws and
 * notifies when the snapped value changes. The stored value_ stays unsnapped, so code that needs
 * the visible position reads value(). A press pages at once and may start a routine that goes on
 * paging while pointerDownAndNotDragging_ holds.
 */
#include "platform/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/WidgetGeometry.h"

namespace platform {

float Scrollbar::Stepped(float v) const {
  v = std::clamp(v, 0.0f, 1.0f);
  // N steps are N positions with N - 1 gaps: with 5 steps, 0.3 * 4 = 1.2 rounds to 1 and gives
  // 0.25. A count of 0 or 1 leaves the value continuous, and the test keeps 1 from dividing by
  // zero.
  if (numberOfSteps_ > 1) {
    const float steps = static_cast<float>(numberOfSteps_ - 1);
    v = std::round(v * steps) / steps;
  }
  return v;
}

float Scrollbar::value() const { return Stepped(value_); }

void Scrollbar::Set(float v, bool sendCallback) {
  if (!std::isfinite(v)) return;
  const float before = value();
  value_ = std::clamp(v, 0.0f, 1.0f);
  // Snapped values are compared, so a small drag within one step is stored without a redraw or an
  // event.
  if (before == value()) return;
  UpdateVisuals();
  if (sendCallback) onValueChanged.Invoke(value());
}

void Scrollbar::SetSize(float s) {
  if (!std::isfinite(s)) return;
  size_ = std::clamp(s, 0.0f, 1.0f);
  UpdateVisuals();
}

void Scrollbar::SetNumberOfSteps(int steps) {
  numberOfSteps_ = std::clamp(steps, 0, 11);
  Set(value_, true);
  UpdateVisuals();
}

void Scrollbar::SetDirection(Direction d) {
  direction_ = d;
  UpdateVisuals();
}

void Scrollbar::SetHandleRect(RectTransform* r) {
  handleRect_ = r;
  UpdateVisuals();
}

void Scrollbar::OnEnable() {
  Selectable::OnEnable();
  UpdateVisuals();
}

void Scrollbar::OnDisable() {
  // Ends a running ClickRepeat at its next check.
  pointerDownAndNotDragging_ = false;
  Selectable::OnDisable();
}

void Scrollbar::UpdateVisuals() {
  RectTransform* handle = handleRect_.Get();
  if (!handle) return;
  const int a = axis();
  // The handle can travel over 1 - size_ of the track: value 0.5 with size 0.2 gives anchors 0.4
  // to 0.6.
  const float movement = value() * (1 - size_);
  Vector2 lo{0, 0}, hi{1, 1};
  if (reverseValue()) {
    detail::SetAxisOf(lo, a, 1 - movement - size_);
    detail::SetAxisOf(hi, a, 1 - movement);
  } else {
    detail::SetAxisOf(lo, a, movement);
    detail::SetAxisOf(hi, a, movement + size_);
  }
  handle->AddDrivenProperties(DrivenTransformProperties::Anchors);
  handle->SetAnchorMin(lo);
  handle->SetAnchorMax(hi);
}

bool Scrollbar::MayDrag(const PointerEventData& eventData) const {
  return isActiveAndEnabled() && IsInteractable() && eventData.button == PointerButton::Left;
}

void Scrollbar::OnBeginDrag(PointerEventData& eventData) {
  // Cleared before the checks, so paging stops even when the drag itself is refused.
  pointerDownAndNotDragging_ = false;
  RectTransform* handle = handleRect_.Get();
  if (!MayDrag(eventData) || !handle || !handle->parentRect()) return;
  offset_ = Vector2::Zero();
  Vector2 local;
  if (detail::RectangleContainsScreenPoint(*handle, eventData.pressPosition) &&
      detail::ScreenPointToLocalPointInRectangle(*handle, eventData.pressPosition, local))
    offset_ = local - handle->rect().center();
}

void Scrollbar::OnDrag(PointerEventData& eventData) {
  RectTransform* handle = handleRect_.Get();
  RectTransform* container = handle ? handle->parentRect() : nullptr;
  if (!MayDrag(eventData) || !container) return;
  Vector2 local;
  if (!detail::ScreenPointToLocalPointInRectangle(*container, eventData.position, local)) return;
  const UiRect c = container->rect();
  const UiRect h = handle->rect();
  // The handle's lower left corner relative to the container's, with the grab point kept.
  const Vector2 corner = local - offset_ - Vector2{c.x, c.y} - h.size() * 0.5f;
  const int a = axis();
  // On a track 200 long with size 0.2 the corner can travel 160, so a corner at 40 means 0.25. A
  // full-size handle leaves no travel and must not reach the division.
  const float remaining = detail::AxisOf(c.size(), a) * (1 - size_);
  if (remaining <= 0) return;
  const float v = std::clamp(detail::AxisOf(corner, a) / remaining, 0.0f, 1.0f);
  SetValue(reverseValue() ? 1 - v : v);
}

void Scrollbar::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

bool Scrollbar::PageTowards(Vector2 screenPoint) {
  RectTransform* handle = handleRect_.Get();
  if (!handle || detail::RectangleContainsScreenPoint(*handle, screenPoint)) return false;
  Vector2 local;
  if (!detail::ScreenPointToLocalPointInRectangle(*handle, screenPoint, local)) return false;
  const float along = detail::AxisOf(local, axis()) - detail::AxisOf(handle->rect().center(), axis());
  const float change = along < 0 ? -size_ : size_;
  const float before = value();
  // On a reversed bar the value grows towards lower coordinates, hence the flipped sign.
  SetValue(value_ + (reverseValue() ? -change : change));
  return value() != before;
}

void Scrollbar::OnPointerDown(PointerEventData& eventData) {
  Selectable::OnPointerDown(eventData);
  if (!MayDrag(eventData)) return;
  pointerDownAndNotDragging_ = true;
  // Two repeat routines must not page the same bar at once.
  if (repeat_) StopRoutine(repeat_);
  if (PageTowards(eventData.position))
    repeat_ = StartRoutine(ClickRepeat(Ref<EventSystem>(eventData.eventSystem), eventData.pointerId));
}

void Scrollbar::OnPointerUp(PointerEventData& eventData) {
  Selectable::OnPointerUp(eventData);
  pointerDownAndNotDragging_ = false;
}

Routine Scrollbar::ClickRepeat(Ref<EventSystem> system, int32_t pointerId) {
  while (true) {
    // The press has already paged once, so the wait comes first. The event system is fetched again
    // after each wait because it may be gone by then.
    co_await NextFrame{};
    EventSystem* es = system.Get();
    if (!pointerDownAndNotDragging_ || !es) co_return;
    if (!PageTowards(es->GetPointerData(pointerId).position)) co_return;
  }
}

}  // namespace platform
