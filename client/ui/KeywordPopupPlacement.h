#pragma once
// Where a popup opened by a pointer goes: next to the pointer, opening away from the nearer
// screen edges. The keyword popups and the dock's item menu share it.

#include <cstdint>

#include "platform/core/Math.h"

namespace platform {
class Camera;
class Component;
class RectTransform;
}  // namespace platform

namespace KeywordPopupPlacement {
// Puts a popup next to the pointer at `pointer` (screen pixels; z the depth) on a screen of
// `width` by `height`: its pivot follows the pointer's place on the screen, so it opens away
// from the nearer edges, and it sits `nudge` pixels below a pointer in the upper half and
// above one in the lower half. Through the canvas camera when there is one, else directly.
// False (logged) without a rectangle in camera mode.
bool Place(platform::RectTransform* rect, platform::Camera* camera, bool usesScreenSpaceCamera, float nudge,
           platform::Vector3 pointer, int32_t width, int32_t height);
// The pointer's last position on the screen, from the UI event system (the mouse, else the
// latest touch); the screen's middle when there is no event system.
platform::Vector3 PointerPosition();
// The camera of the canvas above a component, or null.
platform::Camera* CanvasCamera(const platform::Component& component);
}  // namespace KeywordPopupPlacement
