#pragma once
// Slider: a value between minValue and maxValue (0..1 unless set) shown by a fill rect and a
// handle rect. A press on the track jumps the value to the pointer; a press on the handle
// keeps the grab point under the pointer; dragging moves the value along (no drag threshold).
// The fill rect spans from the start of its parent to the value; the handle sits at the value
// in its parent; both are driven through their anchors.

#include <cstdint>

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace platform {

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
 public:
  enum class Direction : int32_t { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

  UiEvent<float> onValueChanged;

  float value() const { return value_; }
  // Clamps (and rounds, with wholeNumbers) and raises onValueChanged on a change.
  void SetValue(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  // The value as a fraction of the range (0 when the range is empty).
  float normalizedValue() const;
  void SetNormalizedValue(float v);

  float minValue() const { return minValue_; }
  void SetMinValue(float v);
  float maxValue() const { return maxValue_; }
  void SetMaxValue(float v);
  bool wholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool v);
  Direction direction() const { return direction_; }
  void SetDirection(Direction d);

  RectTransform* fillRect() const { return fillRect_.Get(); }
  void SetFillRect(RectTransform* r);
  RectTransform* handleRect() const { return handleRect_.Get(); }
  void SetHandleRect(RectTransform* r);

  void OnEnable() override;
  void OnPointerDown(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnInitializePotentialDrag(PointerEventData& eventData) override;

 private:
  int axis() const { return direction_ == Direction::LeftToRight || direction_ == Direction::RightToLeft ? 0 : 1; }
  bool reverseValue() const { return direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom; }
  float ClampValue(float v) const;
  void Set(float v, bool sendCallback);
  void UpdateVisuals();
  void UpdateDrag(const PointerEventData& eventData);
  bool MayDrag(const PointerEventData& eventData) const;

  Ref<RectTransform> fillRect_, handleRect_;
  float minValue_ = 0, maxValue_ = 1, value_ = 0;
  bool wholeNumbers_ = false;
  Direction direction_ = Direction::LeftToRight;
  Vector2 offset_;  // where on the handle the press took it
};

}  // namespace platform
