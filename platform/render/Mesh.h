#pragma once
// Mesh: our own vertex data for the world pass: positions, normals, texture coordinates and
// triangle indices cut into sub-meshes (one per material slot). Like a UiTexture it has an id
// for the process's life and a version that every change bumps, which is what the window's
// buffer cache keys on. The generated shapes are the placeholder geometry of the town.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace platform::render {

class Mesh {
 public:
  struct SubMesh {
    uint32_t firstIndex = 0, indexCount = 0;
  };

  Mesh();
  Mesh(const Mesh&) = delete;
  Mesh& operator=(const Mesh&) = delete;

  const std::string& name() const { return name_; }
  void SetName(std::string n) { name_ = std::move(n); }
  uint32_t id() const { return id_; }
  uint32_t version() const { return version_; }

  const std::vector<Vector3>& vertices() const { return positions_; }
  const std::vector<Vector3>& normals() const { return normals_; }
  const std::vector<Vector2>& uv() const { return uvs_; }
  const std::vector<uint32_t>& indices() const { return indices_; }
  const std::vector<SubMesh>& subMeshes() const { return subMeshes_; }
  int32_t subMeshCount() const { return static_cast<int32_t>(subMeshes_.size()); }
  // The box around the vertices, in the mesh's own space.
  const Bounds& bounds() const { return bounds_; }

  // Replaces the vertex data. Normals and UVs shorter than the positions are padded (up and
  // zero); indices that point past the vertices, or a count not a multiple of three, are
  // refused with a log line and the mesh keeps its old data. One sub-mesh over all indices.
  bool Set(std::vector<Vector3> positions, std::vector<Vector3> normals, std::vector<Vector2> uvs,
           std::vector<uint32_t> indices);
  // Cuts the indices into sub-meshes; refused when the ranges leave the index list.
  bool SetSubMeshes(std::vector<SubMesh> subMeshes);

  // Generated shapes, centred on the origin. A box of `size`; a cylinder and a capsule along y,
  // `height` tall overall, with `segments` around (at least 3).
  static std::shared_ptr<Mesh> CreateBox(Vector3 size);
  static std::shared_ptr<Mesh> CreateCylinder(float radius, float height, int segments = 16);
  static std::shared_ptr<Mesh> CreateCapsule(float radius, float height, int segments = 16, int rings = 4);
  // A unit quad in the xy plane facing +z, for sprites drawn as meshes and tests.
  static std::shared_ptr<Mesh> CreateQuad(Vector2 size);

 private:
  void RecalculateBounds();

  std::string name_;
  uint32_t id_;
  uint32_t version_ = 1;
  std::vector<Vector3> positions_, normals_;
  std::vector<Vector2> uvs_;
  std::vector<uint32_t> indices_;
  std::vector<SubMesh> subMeshes_;
  Bounds bounds_;
};

}  // namespace platform::render
