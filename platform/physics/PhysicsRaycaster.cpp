/*
 * Turns a screen point into a collider hit by casting the ray of the camera on the same object,
 * and is registered for pointer queries only between OnEnable and OnDisable.
 */
#include "platform/physics/PhysicsRaycaster.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Camera.h"

namespace platform {

void PhysicsRaycaster::OnEnable() { IPointerRaycaster::Add(this); }
void PhysicsRaycaster::OnDisable() { IPointerRaycaster::Remove(this); }

bool PhysicsRaycaster::RaycastPointer(Vector2 screenPoint, RaycastResult& result) const {
  const Camera* camera = GetComponent<Camera>();
  if (!world_ || !camera || !camera->isActiveAndEnabled()) return false;
  const Ray ray = camera->ScreenPointToRay(screenPoint);
  RaycastHit hit;
  if (!world_->RaycastNearest(ray.origin, ray.direction, camera->farClipPlane(), camera->cullingMask() & eventMask, hit))
    return false;
  // Starts from a blank result so no field of an earlier hit lingers; a miss leaves the caller's
  // result untouched.
  result = RaycastResult{};
  result.gameObject = hit.collider->gameObject();
  result.screenPosition = screenPoint;
  result.distance = hit.distance;
  return true;
}

}  // namespace platform
