/*
 * Projects the corners of a box along a direction onto a plane. The two helpers hold no state; the
 * visualizer chains them each frame, taking world corners from the first and feeding each to the
 * second with the camera's forward direction and the plane y = 0.
 */
#include "client/world/map/LineOfSightUtilities.h"

#include <cmath>

#include "platform/core/Transform.h"
#include "client/game/CameraService.h"
#include "client/world/TownServices.h"
#include "platform/core/GameObject.h"
#include "platform/physics/DebugRays.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Camera.h"

void LineOfSightUtilities::GetBoxColliderVerts(const platform::BoxCollider& boxCollider,
                                               std::array<platform::Vector3, 8>& verts) {
  const platform::Vector3 c = boxCollider.center;
  // Half extents are in the box's own space; TransformPoint then carries each corner into the
  // world.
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
  // The ray's length cancels out, and the plane may lie on either side of the point. From (0,4,0)
  // along (0,-2,0) to the ground, t = 4 / -2 = -2, and subtracting -2 times the ray gives (0,0,0).
  const float t = platform::Vector3::Dot(rayPoint - planePoint, planeNormal) / along;
  return rayPoint - rayVector * t;
}

void BoxColliderVisualizer::Update() {
  const platform::Camera* camera = Town().Camera().mainCamera.Get();
  const auto* box = gameObject()->GetComponent<platform::BoxCollider>();
  if (!camera || !box) return;
  // The camera looks along its own -z.
  const platform::Vector3 forward = camera->transform()->rotation() * platform::Vector3{0, 0, -1};
  std::array<platform::Vector3, 8> corners;
  LineOfSightUtilities::GetBoxColliderVerts(*box, corners);
  // A corner whose view line runs parallel to the ground draws nothing.
  for (const platform::Vector3& corner : corners)
    if (const auto ground = LineOfSightUtilities::IntersectPoint(forward, corner, platform::Vector3::Up(), platform::Vector3::Zero()))
      platform::DebugRays::Draw(corner, *ground - corner, {0, 1, 0, 1}, kShownSeconds);
}
