#pragma once
// PhysicsRaycaster: pointer events on the world's colliders. Put on a camera's object; while
// enabled, the event system asks it (after its canvases) for the nearest collider under the
// pointer along the camera's ray, on the layers both the camera draws and eventMask lets
// through, up to the camera's far plane. The hit's object then gets the pointer events.

#include <cstdint>

#include "platform/core/Component.h"
#include "platform/ui/EventSystem.h"

namespace platform {

class Camera;
class PhysicsWorld;

class PhysicsRaycaster final : public Component, public IPointerRaycaster {
 public:
  uint32_t eventMask = ~0u;

  // The world to ask; none: the raycaster finds nothing.
  void SetWorld(PhysicsWorld* world) { world_ = world; }

  void OnEnable() override;
  void OnDisable() override;
  bool RaycastPointer(Vector2 screenPoint, RaycastResult& result) const override;

 private:
  PhysicsWorld* world_ = nullptr;
};

}  // namespace platform
