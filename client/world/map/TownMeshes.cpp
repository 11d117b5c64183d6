/*
 * Collects simple shapes into shared vertex and index lists and hands them over as one mesh whose
 * sub-meshes each take a material. Every shape appends to the current group, NextGroup closes it
 * and opens another, and Build closes the last, moves the lists into the mesh and leaves the
 * builder empty for reuse. Corners are repeated wherever faces meet, because each face carries its
 * own normal and so keeps a hard edge. TownMeshPart then puts a mesh in the scene, with its
 * materials in the order of the groups.
 */
#include "client/world/map/TownMeshes.h"

#include <cmath>
#include <numbers>

#include "client/world/map/ShaderColors.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/WorldRenderers.h"

using platform::Vector2;
using platform::Vector3;

// One group is open at all times; NextGroup and Build both rely on groups_.back().
TownMeshBuilder::TownMeshBuilder() { groups_.push_back({}); }

TownMeshBuilder& TownMeshBuilder::NextGroup() {
  // A group's length is known only when it closes. After one Pane, which is 6 indices, group 0
  // becomes {0, 6} and group 1 starts at 6. An empty group still takes up a material slot.
  groups_.back().indexCount = static_cast<uint32_t>(indices_.size()) - groups_.back().firstIndex;
  groups_.push_back({static_cast<uint32_t>(indices_.size()), 0});
  return *this;
}

// The three lists grow together, so one index serves position, normal and uv.
uint32_t TownMeshBuilder::Vertex(Vector3 p, Vector3 n, Vector2 uv) {
  positions_.push_back(p);
  normals_.push_back(n);
  uvs_.push_back(uv);
  return static_cast<uint32_t>(positions_.size() - 1);
}

void TownMeshBuilder::Tri(uint32_t a, uint32_t b, uint32_t c) { indices_.insert(indices_.end(), {a, b, c}); }

// The corners go round the edge in order, since the two triangles share the diagonal from a to c.
// The normal is stored as given, not worked out from the corners.
void TownMeshBuilder::Quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, Vector3 n) {
  const uint32_t i = Vertex(a, n, {0, 0});
  Vertex(b, n, {1, 0});
  Vertex(c, n, {1, 1});
  Vertex(d, n, {0, 1});
  Tri(i, i + 1, i + 2);
  Tri(i, i + 2, i + 3);
}

TownMeshBuilder& TownMeshBuilder::Box(Vector3 size, Vector3 centre, float yaw) {
  const platform::Quaternion turn = platform::Quaternion::Euler(0, yaw, 0);
  const auto box = platform::render::Mesh::CreateBox(size);
  // Taken before the box's vertices are added, because its own indices count from 0: with 24
  // vertices already held, its index 5 becomes 29.
  const auto base = static_cast<uint32_t>(positions_.size());
  for (size_t i = 0; i < box->vertices().size(); ++i) Vertex(turn * box->vertices()[i] + centre, turn * box->normals()[i], box->uv()[i]);
  for (uint32_t index : box->indices()) indices_.push_back(base + index);
  return *this;
}

TownMeshBuilder& TownMeshBuilder::Gable(float width, float depth, float height, Vector3 base, float yaw) {
  const platform::Quaternion turn = platform::Quaternion::Euler(0, yaw, 0);
  const float w = width / 2, d = depth / 2;
  const auto at = [&](Vector3 p) { return base + turn * p; };
  const Vector3 ridgeL = at({-w, height, 0}), ridgeR = at({w, height, 0});
  const Vector3 frontL = at({-w, 0, d}), frontR = at({w, 0, d});
  const Vector3 backL = at({-w, 0, -d}), backR = at({w, 0, -d});
  // A slope falls `height` over `d`, so its normal swaps the two: depth 8 and height 3 give (0, 4,
  // 3) / 5 = (0, 0.8, 0.6) at the front. The roof has no underside.
  const Vector3 front = turn * Vector3{0, d, height}.Normalized(), back = turn * Vector3{0, d, -height}.Normalized();
  Quad(frontL, frontR, ridgeR, ridgeL, front);
  Quad(backR, backL, ridgeL, ridgeR, back);
  // The gable ends under the slopes.
  const Vector3 left = turn * Vector3{-1, 0, 0}, right = turn * Vector3{1, 0, 0};
  // C++ does not fix the order in which the three Vertex calls run. That is harmless, as each
  // returns its own index and Tri receives them in the written places.
  Tri(Vertex(backL, left), Vertex(frontL, left), Vertex(ridgeL, left));
  Tri(Vertex(frontR, right), Vertex(backR, right), Vertex(ridgeR, right));
  return *this;
}

namespace {

// Steps from +x towards +z: with 4 segments and radius 2, i = 1 gives (0, y, 2). i = segments
// comes back to the start, which closes the shape.
Vector3 Around(float radius, int i, int segments, float y) {
  const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
  return {radius * std::cos(a), y, radius * std::sin(a)};
}

}  // namespace

TownMeshBuilder& TownMeshBuilder::Cylinder(float radius, float height, Vector3 base, int segments) {
  for (int i = 0; i < segments; ++i) {
    const Vector3 a = Around(radius, i, segments, 0), b = Around(radius, i + 1, segments, 0);
    // The sum points midway between the two corners, giving each side one flat normal. Fewer than
    // three segments will not do: with two, the corners are opposite and the sum vanishes.
    const Vector3 n = (a + b).Normalized();
    Quad(base + a, base + b, base + b + Vector3{0, height, 0}, base + a + Vector3{0, height, 0}, n);
  }
  // The cap needs vertices of its own, since the sides' normals point outwards and not up. The
  // bottom is left open.
  const uint32_t top = Vertex(base + Vector3{0, height, 0}, Vector3::Up());
  for (int i = 0; i < segments; ++i)
    Tri(top, Vertex(base + Around(radius, i, segments, height), Vector3::Up()),
        Vertex(base + Around(radius, i + 1, segments, height), Vector3::Up()));
  return *this;
}

TownMeshBuilder& TownMeshBuilder::Cone(float radius, float height, Vector3 base, int segments) {
  const Vector3 apex = base + Vector3{0, height, 0};
  for (int i = 0; i < segments; ++i) {
    const Vector3 a = Around(radius, i, segments, 0), b = Around(radius, i + 1, segments, 0);
    const Vector3 out = (a + b).Normalized();
    // Perpendicular to the slope of a round cone: radius 3 and height 4 give 0.8 outwards and 0.6
    // up. The apex is repeated for each side because this normal differs from side to side.
    const Vector3 n = (out * height + Vector3{0, radius, 0}).Normalized();
    Tri(Vertex(base + a, n), Vertex(base + b, n), Vertex(apex, n));
  }
  return *this;
}

TownMeshBuilder& TownMeshBuilder::Disc(float radius, Vector3 centre, int segments) {
  const uint32_t middle = Vertex(centre, Vector3::Up(), {0.5f, 0.5f});
  for (int i = 0; i < segments; ++i)
    Tri(middle, Vertex(centre + Around(radius, i, segments, 0), Vector3::Up()),
        Vertex(centre + Around(radius, i + 1, segments, 0), Vector3::Up()));
  return *this;
}

TownMeshBuilder& TownMeshBuilder::Flat(Vector2 size, Vector3 centre, float yaw) {
  const platform::Quaternion turn = platform::Quaternion::Euler(0, yaw, 0);
  // `size.y` is the depth along z here, while Pane takes it as the height.
  const float x = size.x / 2, z = size.y / 2;
  Quad(centre + turn * Vector3{-x, 0, z}, centre + turn * Vector3{x, 0, z}, centre + turn * Vector3{x, 0, -z},
       centre + turn * Vector3{-x, 0, -z}, Vector3::Up());
  return *this;
}

TownMeshBuilder& TownMeshBuilder::Ring(float inner, float outer, Vector3 centre, int segments) {
  for (int i = 0; i < segments; ++i)
    Quad(centre + Around(inner, i, segments, 0), centre + Around(inner, i + 1, segments, 0),
         centre + Around(outer, i + 1, segments, 0), centre + Around(outer, i, segments, 0), Vector3::Up());
  return *this;
}

TownMeshBuilder& TownMeshBuilder::Pane(Vector2 size, Vector3 centre, float yaw) {
  const platform::Quaternion turn = platform::Quaternion::Euler(0, yaw, 0);
  const float x = size.x / 2, y = size.y / 2;
  // The normal turns with the pane; Flat can keep plain up because a yaw leaves the vertical
  // unchanged.
  Quad(centre + turn * Vector3{-x, -y, 0}, centre + turn * Vector3{x, -y, 0}, centre + turn * Vector3{x, y, 0},
       centre + turn * Vector3{-x, y, 0}, turn * Vector3::Forward());
  return *this;
}

std::shared_ptr<platform::render::Mesh> TownMeshBuilder::Build(const std::string& name) {
  // Closes the last group as NextGroup does, and must come before the indices are moved out, since
  // their count is read here.
  groups_.back().indexCount = static_cast<uint32_t>(indices_.size()) - groups_.back().firstIndex;
  auto mesh = std::make_shared<platform::render::Mesh>();
  mesh->SetName(name);
  mesh->Set(std::move(positions_), std::move(normals_), std::move(uvs_), std::move(indices_));
  mesh->SetSubMeshes(std::move(groups_));
  // A moved-from vector holds unspecified contents, so each is reset, and one open group is put
  // back as in the constructor.
  positions_.clear(), normals_.clear(), uvs_.clear(), indices_.clear(), groups_.assign(1, {});
  return mesh;
}

std::shared_ptr<platform::render::Material> TownMaterial(const std::string& name, platform::Color color,
                                                         platform::render::MaterialKind kind, bool tinted) {
  // Each call makes a new material, so recolouring one, as NightGlow does with its glass, changes
  // only the parts that were given it.
  auto material = std::make_shared<platform::render::Material>(name, kind);
  material->SetColor(color);
  if (tinted) material->SetGlobalTintName(kExteriorGlobalTintColor);
  return material;
}

platform::render::MeshRenderer& TownMeshPart(platform::Transform& parent, const std::string& name,
                                             std::shared_ptr<platform::render::Mesh> mesh,
                                             std::vector<std::shared_ptr<platform::render::Material>> materials,
                                             Vector3 at) {
  auto& part = platform::GameObject::Create(name, parent);
  // The layer is copied at this moment, so the parent's must be set before its parts are added.
  part.SetLayer(parent.gameObject()->layer());
  part.transform()->SetLocalPosition(at);
  auto* renderer = part.AddComponent<platform::render::MeshRenderer>();
  renderer->SetMesh(std::move(mesh));
  renderer->SetSharedMaterials(std::move(materials));
  return *renderer;
}
