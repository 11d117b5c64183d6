/*
 * Places a popup beside the pointer and supplies the inputs for doing so. PointerPosition gives
 * the screen point and CanvasCamera the camera, either of which a caller can pass to Place. Place
 * sets the pivot first and then the position, converting through the camera when it has one.
 * Nothing is kept between calls.
 */
#include "client/ui/KeywordPopupPlacement.h"

#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"
#include "platform/input/InputSource.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

namespace KeywordPopupPlacement {

bool Place(platform::RectTransform* rect, platform::Camera* camera, bool usesScreenSpaceCamera, float nudge,
           platform::Vector3 pointer, int32_t width, int32_t height) {
  if (!rect) {
    if (usesScreenSpaceCamera) {
      platform::PlatformLog(platform::LogLevel::Warning, "Keyword popup has no rectangle to place at the pointer");
      return false;
    }
    // Outside camera mode a missing rectangle still counts as success, so true does not prove that
    // a popup was moved.
    return true;
  }
  // A pointer at (1440, 810) on a 1920 by 1080 screen gives the pivot (0.75, 0.75), so three
  // quarters of the popup lies left of and below that point. A zero size skips the division and
  // keeps the old pivot.
  if (width > 0 && height > 0) rect->SetPivot({pointer.x / static_cast<float>(width), pointer.y / static_cast<float>(height)});
  const float y = pointer.y > static_cast<float>(height / 2) ? pointer.y - nudge : pointer.y + nudge;
  if (camera) {
    rect->SetPosition(camera->ScreenToWorldPoint({pointer.x, y, pointer.z}));
  } else if (!usesScreenSpaceCamera) {
    rect->SetPosition({pointer.x, y, pointer.z});
  }
  // In camera mode without a camera the popup stays where it was made.
  return true;
}

platform::Vector3 PointerPosition() {
  const platform::input::IInputSource& input = platform::input::CurrentInput();
  if (platform::EventSystem* events = platform::EventSystem::current()) {
    const platform::Vector2 p = events->GetPointerData(-1).position;
    return {p.x, p.y, 0};
  }
  return {static_cast<float>(input.ScreenWidth()) / 2, static_cast<float>(input.ScreenHeight()) / 2, 0};
}

platform::Camera* CanvasCamera(const platform::Component& component) {
  const platform::GameObject* object = component.gameObject();
  const platform::Canvas* canvas = object ? object->GetComponentInParent<platform::Canvas>(true) : nullptr;
  return canvas ? canvas->worldCamera() : nullptr;
}

}  // namespace KeywordPopupPlacement
