#pragma once
// PhysicsUtils: ray, sphere-cast and overlap queries that allocate nothing per call. Every
// query writes into one of three shared buffers made once (32 hits, 32 colliders, the last
// hit), so a caller finishes with the results before the next query, and an overlap callback
// must not start another query while it still reads the buffer. Main thread only.
//
// The queries go to the installed physics world (platform/physics); until one is installed,
// the stand-in world hits nothing.

#include <array>
#include <cstdint>
#include <limits>
#include <span>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/physics/PhysicsQueryWorld.h"

class PhysicsUtils {
 public:
  PhysicsUtils() = delete;

  static constexpr int BufferSize = 32;
  static constexpr int32_t AllLayers = -1;

  inline static std::array<RaycastHit, BufferSize> hitBuffer{};
  inline static std::array<platform::Component*, BufferSize> colliderBuffer{};
  inline static RaycastHit lastHit{};

  // The nearest hit that is not a trigger (the first of equal distances) goes to `hit`;
  // false, with `hit` cleared, when there is none.
  static bool Raycast(platform::Vector3 position, platform::Vector3 direction, float distance, int32_t layerMask,
                      RaycastHit& hit);
  static bool Raycast(platform::Vector3 position, platform::Vector3 direction, float distance, RaycastHit& hit);
  // Against all layers; the chosen hit goes to lastHit.
  static bool Raycast(platform::Vector3 position, platform::Vector3 direction, float distance);
  // As Raycast, also skipping hits at distance zero (shapes already overlapping at the start).
  static bool SphereCast(platform::Vector3 position, float radius, platform::Vector3 direction, float distance,
                         int32_t layerMask, RaycastHit& hit);
  // Calls resultsFn(count, colliderBuffer) with the colliders overlapping the sphere; the
  // first `count` entries are valid.
  template <typename F>
  static void OverlapSphere(platform::Vector3 position, float radius, int32_t layerMask, F&& resultsFn) {
    const int count = Clamp(World().OverlapSphere(position, radius, layerMask, colliderBuffer));
    resultsFn(count, static_cast<const std::array<platform::Component*, BufferSize>&>(colliderBuffer));
  }

  // The installed world, or the stand-in that hits nothing. The installed object must outlive
  // its use; nullptr puts the stand-in back.
  static IPhysicsWorld& World();
  static void SetWorld(IPhysicsWorld* world);

 private:
  // A count from the world, kept within the buffer.
  static int Clamp(int count) { return count < 0 ? 0 : count > BufferSize ? BufferSize : count; }
  static bool PickNearest(int count, float minimumDistance, RaycastHit& hit);
};
