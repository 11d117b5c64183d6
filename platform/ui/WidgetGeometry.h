#pragma once
// Screen points in a widget's own space: what the slider, the scrollbar and the scroll view need
// to turn a pointer position into a value or an offset. UI rects are unrotated (scaled panels
// are fine), so a rect's screen image is the box between its lower left and upper right
// corners; a canvas with a camera reaches the screen through it.

#include "platform/core/Math.h"
#include "platform/ui/RectTransform.h"

namespace platform::detail {

// The point in `rect`'s local space (relative to its pivot, as rect() is) under a screen
// point. False when the rect has no area on the screen.
bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, Vector2& localPoint);
// A world point in `rect`'s local space (relative to its pivot).
Vector2 WorldToLocalPointInRectangle(const RectTransform& rect, Vector3 worldPoint);
// Whether a screen point lies inside the rect.
bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint);

inline float AxisOf(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
inline void SetAxisOf(Vector2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }

}  // namespace platform::detail
