#pragma once
// Rays drawn for a while to show what the physics saw (contact normals, probes): a list that
// the renderer or a test reads. A ray lasts its duration in physics time; one of duration 0
// lasts until the next physics step. Only the newest kMaxRays are kept, so a handler drawing
// every step cannot grow the list without end. Main thread only.

#include <cstddef>
#include <deque>

#include "platform/core/Math.h"

namespace platform {

struct DebugRay {
  Vector3 start{};
  Vector3 direction{};  // its length is the ray's length
  Color color = Color::White();
  float remaining = 0;  // seconds of physics time left
};

class DebugRays {
 public:
  static constexpr size_t kMaxRays = 1024;

  static void Draw(Vector3 start, Vector3 direction, Color color = Color::White(), float duration = 0);
  // Oldest first.
  static const std::deque<DebugRay>& Current();
  // Drops the rays whose time is up, then takes `dt` off the others: the physics world calls it
  // at the start of each step.
  static void Age(float dt);
  static void Clear();
};

}  // namespace platform
