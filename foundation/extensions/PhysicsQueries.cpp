/*
 * Answers ray and sphere casts by letting the current world fill the shared hit buffer and then
 * choosing one hit from it. Each cast clamps the reported count before PickNearest scans that many
 * entries, so a negative or oversized count cannot index outside the buffer. The chosen hit is
 * copied out, so it survives the next query although the buffer does not.
 */
#include "foundation/extensions/PhysicsQueries.h"

namespace {

class EmptyWorld final : public IPhysicsWorld {
 public:
  int RaycastAll(platform::Vector3, platform::Vector3, float, int32_t, std::span<RaycastHit>) override { return 0; }
  int SphereCastAll(platform::Vector3, float, platform::Vector3, float, int32_t, std::span<RaycastHit>) override {
    return 0;
  }
  int OverlapSphere(platform::Vector3, float, int32_t, std::span<platform::Component*>) override { return 0; }
};

IPhysicsWorld* g_world = nullptr;

}  // namespace

IPhysicsWorld& PhysicsUtils::World() {
  static EmptyWorld standIn;
  return g_world ? *g_world : standIn;
}

void PhysicsUtils::SetWorld(IPhysicsWorld* world) { g_world = world; }

// Scans without sorting, since the hits may come in any order. With a trigger at 1 and solid hits
// at 3, 2 and 2, the trigger is skipped and the first hit at 2 wins, because the comparison is
// strict.
bool PhysicsUtils::PickNearest(int count, float minimumDistance, RaycastHit& hit) {
  const RaycastHit* best = nullptr;
  for (int i = 0; i < count; ++i) {
    const RaycastHit& h = hitBuffer[static_cast<size_t>(i)];
    if (h.isTrigger || h.distance < minimumDistance) continue;
    if (!best || h.distance < best->distance) best = &h;
  }
  hit = best ? *best : RaycastHit{};
  return best != nullptr;
}

bool PhysicsUtils::Raycast(platform::Vector3 position, platform::Vector3 direction, float distance, int32_t layerMask,
                           RaycastHit& hit) {
  const int count = Clamp(World().RaycastAll(position, direction, distance, layerMask, hitBuffer));
  // Minus infinity as the minimum turns the distance filter off, so a hit at distance zero still
  // counts for a ray.
  return PickNearest(count, -std::numeric_limits<float>::infinity(), hit);
}

bool PhysicsUtils::Raycast(platform::Vector3 position, platform::Vector3 direction, float distance, RaycastHit& hit) {
  return Raycast(position, direction, distance, AllLayers, hit);
}

bool PhysicsUtils::Raycast(platform::Vector3 position, platform::Vector3 direction, float distance) {
  return Raycast(position, direction, distance, AllLayers, lastHit);
}

bool PhysicsUtils::SphereCast(platform::Vector3 position, float radius, platform::Vector3 direction, float distance,
                              int32_t layerMask, RaycastHit& hit) {
  const int count = Clamp(World().SphereCastAll(position, radius, direction, distance, layerMask, hitBuffer));
  // The smallest positive float: only hits at distance zero (or below) are skipped.
  return PickNearest(count, std::numeric_limits<float>::denorm_min(), hit);
}
