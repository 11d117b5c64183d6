/*
 * Holds checked vertex and index data and generates simple shapes. Each generator fills a Builder
 * with vertices and triangles, the round ones through Revolve and Cap, and Finish hands the arrays
 * to a new mesh through Set. Set and SetSubMeshes check their whole input before changing
 * anything, then raise the version. Set also puts back a single sub-mesh over all indices, so a
 * custom split has to be made after it.
 */
#include "platform/render/Mesh.h"

#include <algorithm>

#include "platform/core/PlatformLog.h"

namespace platform::render {

namespace {

constexpr float kPi = 3.14159265358979f;

uint32_t NextMeshId() {
  // The first id handed out is 1.
  static uint32_t next = 0;
  return ++next;
}

struct Builder {
  std::vector<Vector3> p, n;
  std::vector<Vector2> uv;
  std::vector<uint32_t> idx;

  uint32_t Add(Vector3 pos, Vector3 normal, Vector2 t) {
    p.push_back(pos), n.push_back(normal), uv.push_back(t);
    return static_cast<uint32_t>(p.size() - 1);
  }
  void Tri(uint32_t a, uint32_t b, uint32_t c) { idx.insert(idx.end(), {a, b, c}); }
  // Moves the arrays out, so a Builder makes one mesh and is then spent.
  std::shared_ptr<Mesh> Finish(std::string name) {
    auto mesh = std::make_shared<Mesh>();
    mesh->SetName(std::move(name));
    mesh->Set(std::move(p), std::move(n), std::move(uv), std::move(idx));
    return mesh;
  }
};

// A surface of revolution around y from a profile of (radius, y, normal radial part, normal y),
// bottom to top; triangles wind counter-clockwise seen from outside.
void Revolve(Builder& b, const std::vector<Vector4>& profile, int segments) {
  // Vertices may already be in the builder, so the indices below are offset by this start. The
  // profile needs at least two rows, since v is divided by rows - 1.
  const uint32_t first = static_cast<uint32_t>(b.p.size());
  const auto rows = static_cast<uint32_t>(profile.size());
  // Runs one column past the last segment: it lies on the first column but has u = 1 instead of 0,
  // so a texture wraps without running backwards in the last segment. 16 segments with 2 rows give
  // 17 columns, 34 vertices.
  for (int s = 0; s <= segments; ++s) {
    const float a = 2 * kPi * static_cast<float>(s) / static_cast<float>(segments);
    const float c = std::cos(a), sn = std::sin(a);
    for (uint32_t r = 0; r < rows; ++r) {
      const Vector4& q = profile[r];
      // z takes minus the sine; the winding of the triangles below relies on this direction of
      // turn.
      b.Add({q.x * c, q.y, -q.x * sn}, Vector3{q.z * c, q.w, -q.z * sn}.Normalized(),
            {static_cast<float>(s) / static_cast<float>(segments), static_cast<float>(r) / static_cast<float>(rows - 1)});
    }
  }
  for (int s = 0; s < segments; ++s)
    for (uint32_t r = 0; r + 1 < rows; ++r) {
      // Vertices are stored column by column, so adding rows steps to the same height in the next
      // column. With first = 0, rows = 2, s = 1 and r = 0, a is 2 and next is 4, giving triangles
      // 2, 4, 5 and 2, 5, 3.
      const uint32_t a = first + static_cast<uint32_t>(s) * rows + r, next = a + rows;
      b.Tri(a, next, next + 1);
      b.Tri(a, next + 1, a + 1);
    }
}

// A flat disc at height y facing up (+1) or down (-1).
void Cap(Builder& b, float radius, float y, float facing, int segments) {
  // The cap has its own vertices, even where its rim meets the side, because its normals point
  // along y and the side's point outwards.
  const uint32_t centre = b.Add({0, y, 0}, {0, facing, 0}, {0.5f, 0.5f});
  for (int s = 0; s <= segments; ++s) {
    const float a = 2 * kPi * static_cast<float>(s) / static_cast<float>(segments);
    b.Add({radius * std::cos(a), y, -radius * std::sin(a)}, {0, facing, 0}, {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
  }
  for (int s = 0; s < segments; ++s) {
    const uint32_t a = centre + 1 + static_cast<uint32_t>(s);
    // Swapping the last two corners turns the winding over, so a downward cap is also
    // counter-clockwise seen from its front.
    if (facing > 0) b.Tri(centre, a, a + 1);
    else b.Tri(centre, a + 1, a);
  }
}

}  // namespace

Mesh::Mesh() : id_(NextMeshId()) {}

bool Mesh::Set(std::vector<Vector3> positions, std::vector<Vector3> normals, std::vector<Vector2> uvs,
               std::vector<uint32_t> indices) {
  if (indices.size() % 3 != 0) {
    PlatformLog(LogLevel::Warning, "The mesh " + name_ + " was given " + std::to_string(indices.size()) +
                                       " indices, not whole triangles; it keeps its old data.");
    return false;
  }
  for (uint32_t i : indices)
    if (i >= positions.size()) {
      PlatformLog(LogLevel::Warning, "The mesh " + name_ + " was given index " + std::to_string(i) + " past its " +
                                         std::to_string(positions.size()) + " vertices; it keeps its old data.");
      return false;
    }
  // Resizing also cuts off extra entries, so the three vertex arrays always end up the same
  // length.
  normals.resize(positions.size(), Vector3::Up());
  uvs.resize(positions.size(), Vector2::Zero());
  positions_ = std::move(positions), normals_ = std::move(normals), uvs_ = std::move(uvs), indices_ = std::move(indices);
  subMeshes_ = {{0, static_cast<uint32_t>(indices_.size())}};
  RecalculateBounds();
  ++version_;
  return true;
}

bool Mesh::SetSubMeshes(std::vector<SubMesh> subMeshes) {
  // The end of the range is summed in 64 bits, as a large firstIndex could wrap round in 32 and
  // pass the check. Gaps, overlaps and an empty list are accepted.
  for (const SubMesh& s : subMeshes)
    if (static_cast<uint64_t>(s.firstIndex) + s.indexCount > indices_.size() || s.indexCount % 3 != 0) {
      PlatformLog(LogLevel::Warning, "A sub-mesh of " + name_ + " leaves its index list; the sub-meshes stay as they were.");
      return false;
    }
  subMeshes_ = std::move(subMeshes);
  ++version_;
  return true;
}

void Mesh::RecalculateBounds() {
  bounds_ = {};
  for (const Vector3& p : positions_) bounds_.Encapsulate(p);
}

std::shared_ptr<Mesh> Mesh::CreateBox(Vector3 size) {
  Builder b;
  const Vector3 h = size * 0.5f;
  // Each face: its normal and two in-plane axes whose cross product is the normal.
  const Vector3 faces[6][3] = {{{1, 0, 0}, {0, 0, -1}, {0, 1, 0}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
                               {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
                               {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}},  {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}}};
  // Each face gets four vertices of its own, 24 in all, because corners shared between faces could
  // not keep a flat normal for each.
  for (const auto& f : faces) {
    const Vector3 n = f[0], u = f[1], v = f[2];
    auto corner = [&](float su, float sv) {
      // Starts on a cube reaching from -1 to 1 and scales it by the half size. For size (2, 4, 6),
      // the first corner of the +x face is (1, -1, 1), which becomes (1, -2, 3).
      return Vector3::Scale(n + u * su + v * sv, h);
    };
    const uint32_t a = b.Add(corner(-1, -1), n, {0, 0});
    b.Add(corner(1, -1), n, {1, 0});
    b.Add(corner(1, 1), n, {1, 1});
    b.Add(corner(-1, 1), n, {0, 1});
    b.Tri(a, a + 1, a + 2);
    b.Tri(a, a + 2, a + 3);
  }
  return b.Finish("Box");
}

std::shared_ptr<Mesh> Mesh::CreateCylinder(float radius, float height, int segments) {
  segments = std::max(segments, 3);
  Builder b;
  const float h = height * 0.5f;
  // Both rows have purely radial normals, so the side is shaded as round with just two rows.
  Revolve(b, {{radius, -h, 1, 0}, {radius, h, 1, 0}}, segments);
  Cap(b, radius, h, 1, segments);
  Cap(b, radius, -h, -1, segments);
  return b.Finish("Cylinder");
}

std::shared_ptr<Mesh> Mesh::CreateCapsule(float radius, float height, int segments, int rings) {
  segments = std::max(segments, 3);
  rings = std::max(rings, 1);
  // Half the length of the straight side. Height 2 and radius 0.5 give 0.5, so the top pole lies
  // at 0.5 + 0.5 = 1. With a height of twice the radius or less it is 0 and the shape is a sphere.
  const float straight = std::max(height - 2 * radius, 0.0f) * 0.5f;
  std::vector<Vector4> profile;
  // The bottom hemisphere from its pole, the side, then the top one up to its pole.
  for (int r = 0; r <= rings; ++r) {
    // Runs from -90 degrees at the pole to 0 at the equator. The top half starts at 0 again, and
    // the strip between those two equator rows forms the straight side. 4 rings give 10 rows.
    const float a = -kPi / 2 + kPi / 2 * static_cast<float>(r) / static_cast<float>(rings);
    profile.push_back({radius * std::cos(a), -straight + radius * std::sin(a), std::cos(a), std::sin(a)});
  }
  for (int r = 0; r <= rings; ++r) {
    const float a = kPi / 2 * static_cast<float>(r) / static_cast<float>(rings);
    profile.push_back({radius * std::cos(a), straight + radius * std::sin(a), std::cos(a), std::sin(a)});
  }
  Builder b;
  Revolve(b, profile, segments);
  return b.Finish("Capsule");
}

std::shared_ptr<Mesh> Mesh::CreateQuad(Vector2 size) {
  Builder b;
  const float x = size.x * 0.5f, y = size.y * 0.5f;
  const uint32_t a = b.Add({-x, -y, 0}, {0, 0, 1}, {0, 0});
  b.Add({x, -y, 0}, {0, 0, 1}, {1, 0});
  b.Add({x, y, 0}, {0, 0, 1}, {1, 1});
  b.Add({-x, y, 0}, {0, 0, 1}, {0, 1});
  b.Tri(a, a + 1, a + 2);
  b.Tri(a, a + 2, a + 3);
  return b.Finish("Quad");
}

}  // namespace platform::render
