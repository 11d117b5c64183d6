/*
 * Finds the nearest object under the pointer across all raycasters and remembers it for the frame,
 * so repeated questions in one frame cost one round of raycasts.
 */
#include "client/ui/PointerRay.h"

#include "platform/core/Engine.h"
#include "platform/input/InputSource.h"
#include "platform/ui/EventSystem.h"

platform::GameObject* ScenePointerRay::ObjectUnderPointer() const {
  platform::EventSystem* events = platform::EventSystem::current();
  if (!events) return nullptr;
  const platform::Vector2 at = events->GetPointerData(-1).position;
  // Both the frame and the position must match, since the pointer position may change within a
  // frame.
  const uint64_t frame = platform::Time::frameCount();
  // The answer of this frame stands while the pointer stays where it was.
  if (frame == frame_ && at.x == at_.x && at.y == at_.y) return hit_.Get();
  frame_ = frame;
  at_ = at;
  platform::GameObject* nearest = nullptr;
  float distance = 0;
  for (const platform::IPointerRaycaster* raycaster : platform::IPointerRaycaster::All()) {
    platform::RaycastResult result;
    if (!raycaster->RaycastPointer(at, result) || !result.gameObject) continue;
    // The first hit is taken whatever its distance; on a tie the earlier raycaster keeps its
    // object.
    if (!nearest || result.distance < distance) {
      nearest = result.gameObject;
      distance = result.distance;
    }
  }
  // A miss is stored as well, so empty space isn't searched again this frame.
  hit_ = nearest;
  return nearest;
}

bool ScenePointerRay::PointerPressed() const {
  const platform::input::IInputSource& input = platform::input::CurrentInput();
  return input.GetMouseButtonDown(0) || input.GetMouseButtonDown(1) || input.GetMouseButtonDown(2);
}

ScenePointerRay& ScenePointerRay::Instance() {
  static ScenePointerRay ray;
  return ray;
}
