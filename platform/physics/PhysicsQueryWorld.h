#pragma once
// What a physics world answers to the shared query helpers (PhysicsUtils): ray, sphere-cast and
// overlap queries written into a caller's buffer. Kept here, below the helpers, so the world of
// platform/physics implements it without knowing the layers above.

#include <cstdint>
#include <span>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

struct RaycastHit {
  platform::Component* collider = nullptr;
  bool isTrigger = false;  // the collider only reports contacts and stops nothing
  float distance = 0.0f;   // from the query's origin along its direction
  platform::Vector3 point{};
  platform::Vector3 normal{};
};

// Each query writes at most results.size() entries and returns how many it wrote.
class IPhysicsWorld {
 public:
  virtual ~IPhysicsWorld() = default;
  virtual int RaycastAll(platform::Vector3 origin, platform::Vector3 direction, float maxDistance, int32_t layerMask,
                         std::span<RaycastHit> results) = 0;
  virtual int SphereCastAll(platform::Vector3 origin, float radius, platform::Vector3 direction, float maxDistance,
                            int32_t layerMask, std::span<RaycastHit> results) = 0;
  virtual int OverlapSphere(platform::Vector3 center, float radius, int32_t layerMask,
                            std::span<platform::Component*> results) = 0;
};
