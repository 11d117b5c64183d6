#pragma once
// Box corners in the world and where a line meets a plane.

#include <array>
#include <optional>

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
