#pragma once
// Box corners in the world and where a line meets a plane; and a debugging aid that shows a box
// collider's shadow on the ground as the town's camera sees it.

#include <array>
#include <optional>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {
class BoxCollider;
}

class LineOfSightUtilities {
 public:
  LineOfSightUtilities() = delete;
  // The box's 8 corners in the world, x sign slowest: (-,-,-), (-,-,+), (-,+,-) ... (+,+,+).
  static void GetBoxColliderVerts(const platform::BoxCollider& boxCollider, std::array<platform::Vector3, 8>& verts);
  // Where the line through rayPoint along rayVector meets the plane; none for a line parallel to
  // the plane (it meets it nowhere, or everywhere).
  static std::optional<platform::Vector3> IntersectPoint(platform::Vector3 rayVector, platform::Vector3 rayPoint,
                                                         platform::Vector3 planeNormal, platform::Vector3 planePoint);
};

// On an object with a box collider: every frame, a green line (kept for a second) from each of
// the box's corners down the main camera's view to the ground plane, as a debug ray.
class BoxColliderVisualizer final : public platform::Component {
 public:
  static constexpr float kShownSeconds = 1;
  void Update() override;
};
