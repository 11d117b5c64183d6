/*
 * Finds where the middle of a tilted orthographic view meets the ground, holds that point inside
 * the box on each axis, and shifts the camera by the same amount in x and z, leaving its height
 * and rotation alone.
 */
#include "client/world/cameras/CameraEdgeClamp.h"

#include <algorithm>
#include <cmath>

#include "client/world/layers/Layers.h"
#include "platform/core/Transform.h"
#include "platform/ui/Camera.h"

platform::Vector2 CameraEdgeClamp::Clamp(platform::Vector2 centre, platform::Vector2 half, platform::Vector2 min,
                                         platform::Vector2 max) {
  const auto axis = [](float c, float h, float lo, float hi) {
    // Taking the middle here also keeps std::clamp's bounds in order. With lo -80, hi 80 and h 90
    // they would be 10 and -10, so the answer is 0 instead.
    if (2 * h >= hi - lo) return (lo + hi) / 2;
    return std::clamp(c, lo + h, hi - h);
  };
  return {axis(centre.x, half.x, min.x, max.x), axis(centre.y, half.y, min.y, max.y)};
}

void CameraEdgeClamp::LateUpdate() {
  const auto* camera = gameObject()->GetComponent<platform::Camera>();
  if (!camera || !camera->orthographic()) return;
  const uint32_t mask = camera->cullingMask();
  const auto has = [mask](int32_t bits) { return (mask & static_cast<uint32_t>(bits)) != 0; };
  if (!has(Layers::Outside) || has(Layers::MyHouse) || has(Layers::YourHouse) || has(Layers::Jail) || has(Layers::Cinematic)) return;
  platform::Transform& t = *transform();
  // The camera looks along its -z; the ground it looks at is where that line meets y = 0.
  const platform::Vector3 look = t.rotation() * platform::Vector3{0, 0, -1};
  // The division below needs a look that clearly points down; a level one would meet the ground
  // extremely far away or not at all.
  if (look.y > -0.05f) return;
  const platform::Vector3 eye = t.position();
  const float along = -eye.y / look.y;
  const platform::Vector2 centre{eye.x + look.x * along, eye.z + look.z * along};
  // The view's half height lies on the ground stretched by the camera's slant.
  const float size = camera->orthographicSize();
  const platform::Vector2 half{size * camera->aspect(), size / std::max(-look.y, 0.05f)};
  const platform::Vector2 held = Clamp(centre, half, min, max);
  if (held.x == centre.x && held.y == centre.y) return;
  t.SetPosition(eye + platform::Vector3{held.x - centre.x, 0, held.y - centre.y});
}
