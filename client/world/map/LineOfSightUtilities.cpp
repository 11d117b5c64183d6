#include "client/world/map/LineOfSightUtilities.h"

#include <cmath>

#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"

void LineOfSightUtilities::GetBoxColliderVerts(const platform::BoxCollider& boxCollider,
                                               std::array<platform::Vector3, 8>& verts) {
  const platform::Vector3 c = boxCollider.center;
  const platform::Vector3 h{boxCollider.size.x / 2, boxCollider.size.y / 2, boxCollider.size.z / 2};
  const platform::Transform* t = boxCollider.transform();
  size_t i = 0;
  for (float sx : {-1.0f, 1.0f})
    for (float sy : {-1.0f, 1.0f})
      for (float sz : {-1.0f, 1.0f}) verts[i++] = t->TransformPoint({c.x + sx * h.x, c.y + sy * h.y, c.z + sz * h.z});
}

std::optional<platform::Vector3> LineOfSightUtilities::IntersectPoint(platform::Vector3 rayVector, platform::Vector3 rayPoint,
                                                                      platform::Vector3 planeNormal, platform::Vector3 planePoint) {
  const float along = platform::Vector3::Dot(rayVector, planeNormal);
  if (std::abs(along) < 1e-6f) return std::nullopt;
  const float t = platform::Vector3::Dot(rayPoint - planePoint, planeNormal) / along;
  return rayPoint - rayVector * t;
}
