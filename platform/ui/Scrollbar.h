#pragma once
// Scrollbar: a handle of `size` (a fraction of the track) at `value` (0..1) along its parent.
// For a bottom-to-top bar, 1 puts the handle at the top; a scroll view links its vertical bar
// so that 1 is the top of its content. numberOfSteps > 1 snaps the value to that many even
// steps. Dragging the handle moves it under the pointer; holding the pointer on the track
// beside the handle pages towards the pointer by one handle size each frame until the handle
// reaches it.

#include <cstdint>

#include "platform/core/GameObject.h"
#include "platform/core/Routine.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace platform {

class Scrollbar : public Selectable, public IBeginDragHandler, public IDragHandler, public IInitializePotentialDragHandler {
 public:
  enum class Direction : int32_t { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

  UiEvent<float> onValueChanged;

  // The value, snapped to the steps when there are some.
  float value() const;
  void SetValue(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  float size() const { return size_; }
  void SetSize(float s);
  int numberOfSteps() const { return numberOfSteps_; }
  void SetNumberOfSteps(int steps);
  Direction direction() const { return direction_; }
  void SetDirection(Direction d);

  RectTransform* handleRect() const { return handleRect_.Get(); }
  void SetHandleRect(RectTransform* r);

  void OnEnable() override;
  void OnDisable() override;
  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnInitializePotentialDrag(PointerEventData& eventData) override;

 private:
  int axis() const { return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1; }
  bool reverseValue() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }
  float Stepped(float v) const;
  void Set(float v, bool sendCallback);
  void UpdateVisuals();
  bool MayDrag(const PointerEventData& eventData) const;
  // One page towards the pointer when it is on the track beside the handle; false once it is not.
  bool PageTowards(Vector2 screenPoint);
  Routine ClickRepeat(Ref<EventSystem> system, int32_t pointerId);

  Ref<RectTransform> handleRect_;
  float value_ = 0, size_ = 0.2f;
  int numberOfSteps_ = 0;
  Direction direction_ = Direction::LeftToRight;
  Vector2 offset_;
  bool pointerDownAndNotDragging_ = false;
  RoutineHandle repeat_;
};

}  // namespace platform
