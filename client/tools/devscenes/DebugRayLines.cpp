/*
 * Rebuilds one mesh per frame from the kept rays. Rays are grouped by quantised colour, every
 * group becomes a sub-mesh, and its material comes from a cache that lasts as long as the
 * component. Awake must have found or added the renderer before the first update.
 */
#include "client/tools/devscenes/DebugRayLines.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/physics/DebugRays.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/WorldRenderers.h"

namespace {

// Rounds each channel to a step of 1/255, so 0.5 becomes 128 and colours that differ by less than
// a step can share a material.
std::tuple<int, int, int, int> Key(platform::Color c) {
  const auto q = [](float v) { return static_cast<int>(std::lround(v * 255)); };
  return {q(c.r), q(c.g), q(c.b), q(c.a)};
}

}  // namespace

void DebugRayLines::Awake() {
  renderer_ = gameObject()->GetComponent<platform::render::MeshRenderer>();
  if (!renderer_) renderer_ = gameObject()->AddComponent<platform::render::MeshRenderer>();
}

std::shared_ptr<platform::render::Material> DebugRayLines::MaterialFor(platform::Color color) {
  // Looking up a new key inserts an empty pointer, which is then filled once and reused in later
  // frames.
  auto& material = materials_[Key(color)];
  if (!material) {
    material = std::make_shared<platform::render::Material>("DebugRay", platform::render::MaterialKind::Unlit);
    material->SetColor(color);
  }
  return material;
}

void DebugRayLines::LateUpdate() {
  using platform::Vector3;
  const auto& rays = platform::DebugRays::Current();
  drawn_ = 0;
  if (rays.empty()) {
    // Without this the bars of the previous frame would stay on screen.
    renderer_->SetMesh(nullptr);
    return;
  }
  // The rays grouped by colour, one sub-mesh and one material each.
  std::map<std::tuple<int, int, int, int>, std::vector<const platform::DebugRay*>> byColour;
  // Rays of almost no length are left out, since they give no direction to build a strip from.
  for (const platform::DebugRay& ray : rays)
    if (ray.direction.Magnitude() > 1e-5f) byColour[Key(ray.color)].push_back(&ray);
  std::vector<Vector3> positions, normals;
  std::vector<platform::Vector2> uvs;
  std::vector<uint32_t> indices;
  std::vector<platform::render::Mesh::SubMesh> groups;
  std::vector<std::shared_ptr<platform::render::Material>> materials;
  for (const auto& [key, group] : byColour) {
    platform::render::Mesh::SubMesh sub;
    sub.firstIndex = static_cast<uint32_t>(indices.size());
    for (const platform::DebugRay* ray : group) {
      // Two crossed strips along the ray, so it shows from any side.
      const Vector3 along = ray->direction.Normalized();
      Vector3 side = Vector3::Cross(along, Vector3::Up());
      // A vertical ray is parallel to the up axis and its cross product vanishes, so the right
      // axis is used instead.
      if (side.Magnitude() < 1e-3f) side = Vector3::Cross(along, Vector3::Right());
      side = side.Normalized() * (width / 2);
      const Vector3 other = Vector3::Cross(along, side).Normalized() * (width / 2);
      for (const Vector3& offset : {side, other}) {
        // The index of the strip's first corner. The first ray's strips start at 0 and 4, so the
        // second one is drawn as 4, 5, 6 and 4, 6, 7.
        const auto base = static_cast<uint32_t>(positions.size());
        const Vector3 n = Vector3::Cross(along, offset).Normalized();
        for (const Vector3& p : {ray->start - offset, ray->start + offset, ray->start + ray->direction + offset,
                                 ray->start + ray->direction - offset}) {
          positions.push_back(p);
          normals.push_back(n);
          uvs.push_back({0, 0});
        }
        indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
      }
      ++drawn_;
    }
    sub.indexCount = static_cast<uint32_t>(indices.size()) - sub.firstIndex;
    groups.push_back(sub);
    // Pushed in step with the sub-mesh, so both lists keep the same order.
    materials.push_back(MaterialFor(group.front()->color));
  }
  auto mesh = std::make_shared<platform::render::Mesh>();
  mesh->SetName("DebugRays");
  mesh->Set(std::move(positions), std::move(normals), std::move(uvs), std::move(indices));
  mesh->SetSubMeshes(std::move(groups));
  renderer_->SetMesh(std::move(mesh));
  renderer_->SetSharedMaterials(std::move(materials));
}
