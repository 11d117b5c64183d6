#pragma once
// Where a small popup opens: at the pointer, with its pivot at the pointer's relative screen
// point, `nudge` screen units below the pointer in the upper half of the screen and above it in
// the lower half. Shared by the player popup and the role menu.

#include <cstdint>
#include <optional>

#include "platform/core/Math.h"
#include "platform/core/Transform.h"
#include "platform/ui/RectTransform.h"

namespace platform {
class Camera;
}

namespace PopupPlacement {

// Where the popup goes for a pointer on a screen: its pivot (the pointer's place on the screen,
// so it grows away from the nearest edges) and the height, nudged down in the upper half and
// up in the lower half. None while the screen has no size.
struct Placement {
  float pivotX = 0;
  float pivotY = 0;
  float y = 0;
};
std::optional<Placement> PlaceAt(float pointerX, float pointerY, int32_t screenWidth, int32_t screenHeight, float nudge);

// The pointer's last screen position as the event system saw it (z 0); the origin without one.
platform::Vector3 Pointer();
// Places `popup` at the pointer: through `uiCamera` when there is one, else on an overlay canvas
// at the screen point itself, or for a camera canvas through the main camera (depth 0; left
// where it is without one). Nothing moves without a screen.
void AtPointer(platform::Transform& popup, platform::RectTransform* rect, platform::Camera* uiCamera, bool cameraCanvas,
               float nudge);
// The same through the camera of the canvas that draws `popup`: the nearest one above its parent
// (none without a parent, a canvas or a camera on it).
void AtPointer(platform::Transform& popup, platform::RectTransform* rect, bool cameraCanvas, float nudge);
// Moves `popup` to a world point, in its parent's space.
void MoveTo(platform::Transform& popup, platform::Vector3 world);

}  // namespace PopupPlacement
