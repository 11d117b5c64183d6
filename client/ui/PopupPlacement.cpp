/*
 * Puts a small popup at the pointer: the pointer position and the screen size become a pivot and a
 * nudged height, which are carried into the space the popup's canvas draws in and set as a local
 * position. Without a screen size the popup stays untouched, pivot included.
 */
#include "client/ui/PopupPlacement.h"

#include "client/ui/MainCamera.h"
#include "platform/input/InputSource.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"

namespace PopupPlacement {

std::optional<Placement> PlaceAt(float pointerX, float pointerY, int32_t screenWidth, int32_t screenHeight, float nudge) {
  if (screenWidth <= 0 || screenHeight <= 0) {
    return std::nullopt;
  }
  Placement place;
  place.pivotX = pointerX / static_cast<float>(screenWidth);
  place.pivotY = pointerY / static_cast<float>(screenHeight);
  // On a 1920 by 1080 screen with a nudge of 10, a pointer at (1440, 810) gives pivot (0.75, 0.75)
  // and y 800; at exactly y 540 the popup still goes up, to 550.
  place.y = pointerY > static_cast<float>(screenHeight / 2) ? pointerY - nudge : pointerY + nudge;
  return place;
}

platform::Vector3 Pointer() {
  platform::EventSystem* events = platform::EventSystem::current();
  if (!events) return {};
  const platform::Vector2 p = events->GetPointerData(-1).position;
  return {p.x, p.y, 0};
}

void AtPointer(platform::Transform& popup, platform::RectTransform* rect, platform::Camera* uiCamera, bool cameraCanvas,
               float nudge) {
  const platform::Vector3 pointer = Pointer();
  const platform::input::IInputSource& input = platform::input::CurrentInput();
  const auto place = PlaceAt(pointer.x, pointer.y, input.ScreenWidth(), input.ScreenHeight(), nudge);
  if (!place) return;
  if (rect) rect->SetPivot({place->pivotX, place->pivotY});
  // A UI camera wins over cameraCanvas, so the flag only matters when no camera was passed.
  if (uiCamera) {
    MoveTo(popup, uiCamera->ScreenToWorldPoint({pointer.x, place->y, pointer.z}));
  } else if (!cameraCanvas) {
    MoveTo(popup, {pointer.x, place->y, pointer.z});
  } else if (platform::Camera* main = MainCamera()) {
    platform::Vector3 world = main->ScreenToWorldPoint({pointer.x, place->y, 0});
    world.z = 0;
    MoveTo(popup, world);
  }
}

void AtPointer(platform::Transform& popup, platform::RectTransform* rect, bool cameraCanvas, float nudge) {
  const platform::Transform* parent = popup.parent();
  const platform::Canvas* canvas = parent ? parent->GetComponentInParent<platform::Canvas>() : nullptr;
  AtPointer(popup, rect, canvas ? canvas->worldCamera() : nullptr, cameraCanvas, nudge);
}

void MoveTo(platform::Transform& popup, platform::Vector3 world) {
  const platform::Transform* parent = popup.parent();
  // The local position is relative to the parent, so the world point is converted first; without a
  // parent the two are the same.
  popup.SetLocalPosition(parent ? parent->InverseTransformPoint(world) : world);
}

}  // namespace PopupPlacement
