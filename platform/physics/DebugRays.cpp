/*
 * Keeps the debug rays in one function-local list shared by all four static methods.
 */
#include "platform/physics/DebugRays.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
std::deque<DebugRay>& Rays() {
  static std::deque<DebugRay> rays;
  return rays;
}
}  // namespace

void DebugRays::Draw(Vector3 start, Vector3 direction, Color color, float duration) {
  std::deque<DebugRay>& rays = Rays();
  if (rays.size() >= kMaxRays) rays.pop_front();
  // A NaN duration would never run out.
  rays.push_back({start, direction, color, std::isfinite(duration) ? std::max(duration, 0.0f) : 0.0f});
}

const std::deque<DebugRay>& DebugRays::Current() { return Rays(); }

void DebugRays::Age(float dt) {
  std::deque<DebugRay>& rays = Rays();
  // Erasing comes before subtracting: with dt 0.02, a ray of 0.03 goes to 0.01, then to -0.01, and
  // the third call drops it.
  std::erase_if(rays, [](const DebugRay& ray) { return ray.remaining <= 0; });
  for (DebugRay& ray : rays) ray.remaining -= dt;
}

void DebugRays::Clear() { Rays().clear(); }

}  // namespace platform
