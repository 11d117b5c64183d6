#pragma once
// ScrollRect: a scroll view. Its content rect moves inside its viewport rect (its own rect when
// no viewport is set) when dragged, scrolled with the wheel, or set through a normalised
// position.
//
// - movementType: Unrestricted lets the content go anywhere; Clamped keeps it covering the
//   viewport (a content smaller than the viewport stays at its pivot's side); Elastic lets a
//   drag pull it past the edge with growing resistance and springs it back over `elasticity`
//   seconds once released.
// - Inertia: after a drag the content keeps the drag's velocity, multiplied by
//   decelerationRate every second (0.135: down to 13.5 % after one second) and stopped below
//   1 pixel per second. Inertia and the elastic spring run on the unscaled clock, so a list
//   still glides while the game is paused (time scale 0).
// - Wheel: scrollSensitivity pixels per wheel step; up shows what is above.
// - normalizedPosition: (0, 0) is the lower left end of the content, vertical 1 is its top.
// - onValueChanged(normalizedPosition) is raised in the frame's late update when the content
//   or the bounds moved. Linked scrollbars follow the content and move it when dragged.
// The content's anchored position is the scroll offset and its size delta its size: a recycled
// list may read and write those directly each frame.

#include <cstdint>

#include "platform/core/GameObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/UiEvent.h"

namespace platform {

namespace detail {
// Axis-aligned bounds in the viewport's space.
struct ScrollBounds {
  Vector2 min, max;
  Vector2 size() const { return max - min; }
  Vector2 center() const { return (min + max) * 0.5f; }
  friend bool operator==(const ScrollBounds&, const ScrollBounds&) = default;
};
// How far an elastic drag shows a pull of `overStretching` past the edge of a view `viewSize` long.
float RubberDelta(float overStretching, float viewSize);
// A critically damped spring from `current` towards `target` (the elastic return); updates
// `velocity`.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
}  // namespace detail

class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  enum class MovementType : int32_t { Unrestricted = 0, Elastic = 1, Clamped = 2 };

  UiEvent<Vector2> onValueChanged;

  RectTransform* content() const { return content_.Get(); }
  void SetContent(RectTransform* content) { content_ = content; }
  // The viewport; its own rect when none is set.
  RectTransform* viewport() const { return viewport_.Get(); }
  void SetViewport(RectTransform* viewport) { viewport_ = viewport; }
  RectTransform* viewRect() const;

  bool horizontal() const { return horizontal_; }
  void SetHorizontal(bool v) { horizontal_ = v; }
  bool vertical() const { return vertical_; }
  void SetVertical(bool v) { vertical_ = v; }
  MovementType movementType() const { return movementType_; }
  void SetMovementType(MovementType m) { movementType_ = m; }
  float elasticity() const { return elasticity_; }
  void SetElasticity(float seconds) { elasticity_ = seconds; }
  bool inertia() const { return inertia_; }
  void SetInertia(bool v) { inertia_ = v; }
  float decelerationRate() const { return decelerationRate_; }
  void SetDecelerationRate(float rate);
  float scrollSensitivity() const { return scrollSensitivity_; }
  void SetScrollSensitivity(float s) { scrollSensitivity_ = s; }

  Vector2 velocity() const { return velocity_; }
  void SetVelocity(Vector2 v) { velocity_ = v; }
  void StopMovement() { velocity_ = Vector2::Zero(); }
  bool dragging() const { return dragging_; }

  Vector2 normalizedPosition() const { return {horizontalNormalizedPosition(), verticalNormalizedPosition()}; }
  void SetNormalizedPosition(Vector2 p);
  float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
  void SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
  float verticalNormalizedPosition() const { return NormalizedPosition(1); }
  void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }

  Scrollbar* horizontalScrollbar() const { return horizontalScrollbar_.Get(); }
  void SetHorizontalScrollbar(Scrollbar* bar);
  Scrollbar* verticalScrollbar() const { return verticalScrollbar_.Get(); }
  void SetVerticalScrollbar(Scrollbar* bar);

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  void OnScroll(PointerEventData& eventData) override;

  // The bounds as of now (the content's rect in the viewport's space), for tests and tools.
  detail::ScrollBounds viewBounds() const {
    UpdateBounds();
    return viewBounds_;
  }
  detail::ScrollBounds contentBounds() const {
    UpdateBounds();
    return contentBounds_;
  }

 private:
  void UpdateBounds() const;
  // The move that brings the content back into its limits after moving it by `delta`.
  Vector2 CalculateOffset(Vector2 delta) const;
  void SetContentAnchoredPosition(Vector2 position);
  float NormalizedPosition(int axis) const;
  void SetNormalizedPosition(float value, int axis);
  void UpdateScrollbars(Vector2 offset);
  void UpdatePrevData();
  void LinkScrollbar(Ref<Scrollbar>& slot, Subscription& sub, Scrollbar* bar, int axis);

  Ref<RectTransform> content_, viewport_;
  Ref<Scrollbar> horizontalScrollbar_, verticalScrollbar_;
  Subscription horizontalSub_, verticalSub_;
  bool horizontal_ = true, vertical_ = true;
  MovementType movementType_ = MovementType::Elastic;
  float elasticity_ = 0.1f;
  bool inertia_ = true;
  float decelerationRate_ = 0.135f;
  float scrollSensitivity_ = 1;

  Vector2 velocity_;
  bool dragging_ = false;
  bool scrolling_ = false;
  Vector2 pointerStartLocalCursor_;
  Vector2 contentStartPosition_;
  mutable detail::ScrollBounds viewBounds_, contentBounds_;
  detail::ScrollBounds prevViewBounds_, prevContentBounds_;
  Vector2 prevPosition_;
};

}  // namespace platform
