/*
 * Moves a content rectangle inside a view rectangle from drags, wheel steps, linked scrollbars and
 * normalised positions, then animates it each frame. The input handlers turn an event into a new
 * anchored position, correct it with CalculateOffset and write it through
 * SetContentAnchoredPosition. LateUpdate applies the spring or the glide, derives velocity from a
 * running drag, and raises the change event. They share the cached view and content bounds, which
 * UpdateBounds refreshes and CalculateOffset merely reads, so UpdateBounds has to run first. The
 * snapshot from UpdatePrevData is what LateUpdate compares against to detect movement and measure
 * speed.
 */
#include "platform/ui/ScrollView.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/AnimationCurve.h"
#include "platform/core/Engine.h"
#include "platform/ui/WidgetGeometry.h"

namespace platform {

using detail::AxisOf;
using detail::SetAxisOf;

namespace detail {

// The result keeps the sign of the pull and approaches viewSize without reaching it. A pull of 100
// in a view of 400 gives (1 - 1 / 1.1375) * 400, about 48; a pull of 400 gives about 142.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0) return 0;
  const float sign = overStretching < 0 ? -1.0f : 1.0f;
  return (1 - 1 / (std::fabs(overStretching) * 0.55f / viewSize + 1)) * viewSize * sign;
}

// The infinite argument is the speed limit, so a far overshoot returns without a cap.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  return platform::SmoothDamp(current, target, velocity, smoothTime, std::numeric_limits<float>::infinity(), deltaTime);
}

}  // namespace detail

// Null when no viewport is set and the object's own transform is not a RectTransform, which is why
// callers test the result.
RectTransform* ScrollRect::viewRect() const {
  if (RectTransform* v = viewport_.Get()) return v;
  return AsRectTransform(transform());
}

// A NaN would pass through std::clamp and then spread from the velocity into the content's
// position, so non-finite rates are dropped and the old one stays.
void ScrollRect::SetDecelerationRate(float rate) {
  if (std::isfinite(rate)) decelerationRate_ = std::clamp(rate, 0.0f, 1.0f);
}

void ScrollRect::UpdateBounds() const {
  RectTransform* view = viewRect();
  RectTransform* content = content_.Get();
  if (!view) {
    viewBounds_ = contentBounds_ = {};
    return;
  }
  const UiRect vr = view->rect();
  viewBounds_ = {{vr.xMin(), vr.yMin()}, {vr.xMax(), vr.yMax()}};
  if (!content) {
    contentBounds_ = {};
    return;
  }
  // Going through world corners makes the content's scale and rotation count: the result is the
  // box around its corners as seen in the view's space.
  const auto corners = content->GetWorldCorners();
  Vector2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  Vector2 hi{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
  for (const Vector3& c : corners) {
    const Vector2 p = detail::WorldToLocalPointInRectangle(*view, c);
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  // A content smaller than the view counts as the view's size, placed by its pivot: a list
  // pivoted at its top stays at the top of the view.
  Vector2 size = hi - lo;
  Vector2 center = (lo + hi) * 0.5f;
  const Vector2 pivot = content->pivot();
  // Example: a view from -200 to 200 and a content from 100 to 200 with pivot y 1. The excess is
  // 300, so the centre moves from 150 to 150 - 300 * 0.5 = 0 and the size becomes 400. The bounds
  // then match the view, and CalculateOffset asks for no move.
  const Vector2 excess = viewBounds_.size() - size;
  for (int a = 0; a < 2; ++a) {
    if (AxisOf(excess, a) > 0) {
      SetAxisOf(center, a, AxisOf(center, a) - AxisOf(excess, a) * (AxisOf(pivot, a) - 0.5f));
      SetAxisOf(size, a, AxisOf(viewBounds_.size(), a));
    }
  }
  contentBounds_ = {center - size * 0.5f, center + size * 0.5f};
}

// Works on the cached bounds shifted by delta, not on the content itself, so a move can be tested
// before it is made. An axis that is switched off yields 0.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset;
  if (movementType_ == MovementType::Unrestricted) return offset;
  Vector2 lo = contentBounds_.min, hi = contentBounds_.max;
  if (horizontal_) {
    lo.x += delta.x, hi.x += delta.x;
    const float maxOffset = viewBounds_.max.x - hi.x;
    const float minOffset = viewBounds_.min.x - lo.x;
    // Negative when the content's left edge lies inside the view: with the view starting at 0 and
    // the content at 30, the correction is -30. The small tolerance keeps rounding errors from
    // counting as a gap.
    if (minOffset < -0.001f)
      offset.x = minOffset;
    else if (maxOffset > 0.001f)
      offset.x = maxOffset;
  }
  if (vertical_) {
    lo.y += delta.y, hi.y += delta.y;
    const float maxOffset = viewBounds_.max.y - hi.y;
    const float minOffset = viewBounds_.min.y - lo.y;
    if (maxOffset > 0.001f)
      offset.y = maxOffset;
    else if (minOffset < -0.001f)
      offset.y = minOffset;
  }
  return offset;
}

// Axes that are switched off keep their present value. The bounds are refreshed after a real move
// so that later steps in the same frame see it.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  RectTransform* content = content_.Get();
  if (!content) return;
  const Vector2 now = content->anchoredPosition();
  if (!horizontal_) position.x = now.x;
  if (!vertical_) position.y = now.y;
  if (position != now) {
    content->SetAnchoredPosition(position);
    UpdateBounds();
  }
}

// With a view of 400 starting at 0 and a content of 1000 starting at -150, the result is 150 / 600
// = 0.25. It is not clamped, so a content pulled past its edge reports values below 0 or above 1.
float ScrollRect::NormalizedPosition(int axis) const {
  UpdateBounds();
  const float c = AxisOf(contentBounds_.size(), axis), v = AxisOf(viewBounds_.size(), axis);
  const float viewMin = AxisOf(viewBounds_.min, axis), contentMin = AxisOf(contentBounds_.min, axis);
  // Nothing is hidden here and the division would be by about zero, so the answer is just one end
  // or the other.
  if (c <= v || std::fabs(c - v) < 1e-4f) return viewMin > contentMin ? 1.0f : 0.0f;
  return (viewMin - contentMin) / (c - v);
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
  SetNormalizedPosition(p.x, 0);
  SetNormalizedPosition(p.y, 1);
}

// The inverse of NormalizedPosition: it finds where the content's lower edge must lie and shifts
// the anchored position by the difference. A real move also stops the glide on that axis, while a
// difference of 0.01 or less changes nothing.
void ScrollRect::SetNormalizedPosition(float value, int axis) {
  RectTransform* content = content_.Get();
  if (!content || !std::isfinite(value)) return;
  UpdateBounds();
  const float hiddenLength = AxisOf(contentBounds_.size(), axis) - AxisOf(viewBounds_.size(), axis);
  const float contentMin = AxisOf(viewBounds_.min, axis) - value * hiddenLength;
  Vector2 position = content->anchoredPosition();
  const float target = AxisOf(position, axis) + contentMin - AxisOf(contentBounds_.min, axis);
  if (std::fabs(AxisOf(position, axis) - target) > 0.01f) {
    SetAxisOf(position, axis, target);
    content->SetAnchoredPosition(position);
    SetAxisOf(velocity_, axis, 0);
    UpdateBounds();
  }
}

// Resetting the subscription first stops the previous bar from moving this content. A null bar
// only unlinks.
void ScrollRect::LinkScrollbar(Ref<Scrollbar>& slot, Subscription& sub, Scrollbar* bar, int axis) {
  sub.Reset();
  slot = bar;
  if (!bar) return;
  sub = bar->onValueChanged.Subscribe([this, axis](float v) { SetNormalizedPosition(v, axis); });
}

void ScrollRect::SetHorizontalScrollbar(Scrollbar* bar) { LinkScrollbar(horizontalScrollbar_, horizontalSub_, bar, 0); }
void ScrollRect::SetVerticalScrollbar(Scrollbar* bar) { LinkScrollbar(verticalScrollbar_, verticalSub_, bar, 1); }

void ScrollRect::UpdateScrollbars(Vector2 offset) {
  Scrollbar* bars[2] = {horizontalScrollbar_.Get(), verticalScrollbar_.Get()};
  for (int a = 0; a < 2; ++a) {
    Scrollbar* bar = bars[a];
    if (!bar) continue;
    // The handle shows how much of the content is in view (less while pulled past an edge).
    const float c = AxisOf(contentBounds_.size(), a);
    // A view of 400 over a content of 1000 gives a handle of 0.4; pulled 50 past the edge it
    // shrinks to 0.35.
    const float shown = AxisOf(viewBounds_.size(), a) - std::fabs(AxisOf(offset, a));
    bar->SetSize(c > 0 ? std::clamp(shown / c, 0.0f, 1.0f) : 1.0f);
    // A notification here would come back through LinkScrollbar's subscription as a request to
    // scroll.
    bar->SetValueWithoutNotify(NormalizedPosition(a));
  }
}

void ScrollRect::UpdatePrevData() {
  prevPosition_ = content_ ? content_->anchoredPosition() : Vector2::Zero();
  prevViewBounds_ = viewBounds_;
  prevContentBounds_ = contentBounds_;
}

// Taking the snapshot now keeps movement made while disabled from being reported as a change or
// measured as drag speed.
void ScrollRect::OnEnable() {
  UpdateBounds();
  UpdatePrevData();
}

void ScrollRect::OnDisable() {
  dragging_ = false;
  scrolling_ = false;
  velocity_ = Vector2::Zero();
}

// The order matters: bounds first, then the spring or glide, then the drag velocity, and last the
// comparison with the snapshot, which is renewed only after both have used it.
void ScrollRect::LateUpdate() {
  RectTransform* content = content_.Get();
  if (!content) return;
  UpdateBounds();
  const float deltaTime = static_cast<float>(Time::unscaledDeltaTime());
  Vector2 offset = CalculateOffset(Vector2::Zero());
  // The drag velocity below divides by the frame time, so a zero-length frame skips all motion but
  // still reports changes.
  if (deltaTime > 0) {
    if (!dragging_ && (offset != Vector2::Zero() || velocity_ != Vector2::Zero())) {
      Vector2 position = content->anchoredPosition();
      for (int a = 0; a < 2; ++a) {
        if (movementType_ == MovementType::Elastic && AxisOf(offset, a) != 0) {
          float speed = AxisOf(velocity_, a);
          // In a frame with wheel input the spring is three times slower, so it fights the wheel
          // less.
          const float smoothTime = scrolling_ ? elasticity_ * 3 : elasticity_;
          const float from = AxisOf(position, a);
          SetAxisOf(position, a, detail::SmoothDamp(from, from + AxisOf(offset, a), speed, smoothTime, deltaTime));
          if (std::fabs(speed) < 1) speed = 0;
          SetAxisOf(velocity_, a, speed);
        } else if (inertia_) {
          // Raising the rate to the frame time makes the decay independent of frame rate: at
          // 0.135, a speed of 1000 falls to about 367 after half a second, however many frames
          // that took.
          float speed = AxisOf(velocity_, a) * std::pow(decelerationRate_, deltaTime);
          if (std::fabs(speed) < 1) speed = 0;
          SetAxisOf(velocity_, a, speed);
          SetAxisOf(position, a, AxisOf(position, a) + speed * deltaTime);
        } else {
          SetAxisOf(velocity_, a, 0);
        }
      }
      if (movementType_ == MovementType::Clamped) {
        // The bounds still describe the content before this frame's move, so the planned move is
        // passed as the delta.
        offset = CalculateOffset(position - content->anchoredPosition());
        position += offset;
      }
      SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia_) {
      const Vector2 newVelocity = (content->anchoredPosition() - prevPosition_) / deltaTime;
      // Blends towards the measured speed to smooth out uneven pointer input: a 0.02 s frame takes
      // a fifth of the difference, and frames of 0.1 s or longer take all of it.
      const float t = std::clamp(deltaTime * 10, 0.0f, 1.0f);
      velocity_ = velocity_ + (newVelocity - velocity_) * t;
    }
  }
  if (!(viewBounds_ == prevViewBounds_) || !(contentBounds_ == prevContentBounds_) ||
      content->anchoredPosition() != prevPosition_) {
    UpdateScrollbars(offset);
    // The snapshot is taken after the handlers run, so a position they set through
    // SetNormalizedPosition is already included and does not raise the event again by itself.
    onValueChanged.Invoke(normalizedPosition());
    UpdatePrevData();
  }
  scrolling_ = false;
}

// Pressing on a gliding list stops it, even if no drag follows.
void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
  if (eventData.button == PointerButton::Left) velocity_ = Vector2::Zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
  RectTransform* view = viewRect();
  if (eventData.button != PointerButton::Left || !isActiveAndEnabled() || !view || !content_) return;
  UpdateBounds();
  // From where the press was, not where the drag threshold was crossed: the content stays
  // under the finger instead of lagging by the threshold.
  pointerStartLocalCursor_ = Vector2::Zero();
  detail::ScreenPointToLocalPointInRectangle(*view, eventData.pressPosition, pointerStartLocalCursor_);
  contentStartPosition_ = content_->anchoredPosition();
  dragging_ = true;
}

// The velocity is kept, and LateUpdate carries the glide on from it.
void ScrollRect::OnEndDrag(PointerEventData& eventData) {
  if (eventData.button == PointerButton::Left) dragging_ = false;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
  RectTransform* view = viewRect();
  RectTransform* content = content_.Get();
  if (!dragging_ || eventData.button != PointerButton::Left || !isActiveAndEnabled() || !view || !content) return;
  Vector2 localCursor;
  if (!detail::ScreenPointToLocalPointInRectangle(*view, eventData.position, localCursor)) return;
  UpdateBounds();
  // Computed from the start of the drag rather than from the last event, so corrections made on
  // the way do not accumulate.
  Vector2 position = contentStartPosition_ + (localCursor - pointerStartLocalCursor_);
  const Vector2 offset = CalculateOffset(position - content->anchoredPosition());
  // This puts the content exactly at its edge; the elastic branch then gives part of the pull
  // back. Pulled 100 too far in a view of 400, offset is -100 and the content ends about 48 past
  // the edge.
  position += offset;
  if (movementType_ == MovementType::Elastic) {
    // Pulled past the edge: show only part of the pull, more resisting the further it goes.
    for (int a = 0; a < 2; ++a)
      if (AxisOf(offset, a) != 0)
        SetAxisOf(position, a,
                  AxisOf(position, a) - detail::RubberDelta(AxisOf(offset, a), AxisOf(viewBounds_.size(), a)));
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
  if (!isActiveAndEnabled() || !content_) return;
  UpdateBounds();
  Vector2 delta = eventData.scrollDelta;
  // Wheel up (positive y) shows what is above: the content moves down.
  delta.y *= -1;
  // With a single scrolling axis the stronger wheel direction drives it, so a sideways wheel also
  // scrolls a vertical list.
  if (vertical_ && !horizontal_) {
    if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    delta.x = 0;
  }
  if (horizontal_ && !vertical_) {
    if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    delta.y = 0;
  }
  scrolling_ = true;
  Vector2 position = content_->anchoredPosition() + delta * scrollSensitivity_;
  // Only Clamped is corrected at once; an Elastic content may pass its edge here and is sprung
  // back by LateUpdate.
  if (movementType_ == MovementType::Clamped) position += CalculateOffset(position - content_->anchoredPosition());
  SetContentAnchoredPosition(position);
  UpdateBounds();
}

}  // namespace platform
