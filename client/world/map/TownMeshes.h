#pragma once
// The town's shapes, built in code: boxes, gable roofs, cones, cylinders and flat pieces joined
// into one mesh with a sub-mesh (a material slot) per group, and the lit materials they are drawn
// with. Houses, walls, trees, lamps, the gallows and the rooms are made of these, so the whole
// town is lit by the world shader's sun, ambient term and lamps.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace platform {
class Transform;
namespace render {
class MeshRenderer;
}
}  // namespace platform

class TownMeshBuilder {
 public:
  TownMeshBuilder();
  // The pieces added from here on go to the next material slot.
  TownMeshBuilder& NextGroup();
  // A box of `size` around `centre`, turned `yaw` degrees about the vertical.
  TownMeshBuilder& Box(platform::Vector3 size, platform::Vector3 centre, float yaw = 0);
  // A gable roof standing on `base` (the middle of its eaves): `width` along x (the ridge),
  // `depth` along z, its ridge `height` above the eaves; the slopes overhang by their own size.
  // Turned `yaw` degrees about the vertical (90 runs the ridge along z, a gable to the front).
  TownMeshBuilder& Gable(float width, float depth, float height, platform::Vector3 base, float yaw = 0);
  // Upright along y from `base`: a cylinder, a cone (apex up) and a ball made of two cones.
  TownMeshBuilder& Cylinder(float radius, float height, platform::Vector3 base, int segments = 10);
  TownMeshBuilder& Cone(float radius, float height, platform::Vector3 base, int segments = 10);
  // Flat pieces facing up, a little above `centre`'s height: a disc and a rectangle (x by z,
  // turned `yaw` degrees).
  TownMeshBuilder& Disc(float radius, platform::Vector3 centre, int segments = 24);
  TownMeshBuilder& Flat(platform::Vector2 size, platform::Vector3 centre, float yaw = 0);
  // A flat ring between two radii around `centre`.
  TownMeshBuilder& Ring(float inner, float outer, platform::Vector3 centre, int segments = 48);
  // A flat piece facing +z (a window pane, a door leaf) of `size` (x by y) around `centre`,
  // turned `yaw` degrees.
  TownMeshBuilder& Pane(platform::Vector2 size, platform::Vector3 centre, float yaw = 0);

  std::shared_ptr<platform::render::Mesh> Build(const std::string& name);

 private:
  uint32_t Vertex(platform::Vector3 p, platform::Vector3 n, platform::Vector2 uv = {});
  void Tri(uint32_t a, uint32_t b, uint32_t c);
  void Quad(platform::Vector3 a, platform::Vector3 b, platform::Vector3 c, platform::Vector3 d, platform::Vector3 n);

  std::vector<platform::Vector3> positions_, normals_;
  std::vector<platform::Vector2> uvs_;
  std::vector<uint32_t> indices_;
  std::vector<platform::render::Mesh::SubMesh> groups_;
};

// A lit material of one colour that the town's day and night tint ("Color_ExteriorGlobalTintColor")
// multiplies; `tinted` false keeps a glow (a lit window, a lamp's glass) out of the tint.
std::shared_ptr<platform::render::Material> TownMaterial(const std::string& name, platform::Color color,
                                                         platform::render::MaterialKind kind = platform::render::MaterialKind::Lit,
                                                         bool tinted = true);

// An object named `name` under `parent` at local `at` drawing `mesh` with one material per group.
platform::render::MeshRenderer& TownMeshPart(platform::Transform& parent, const std::string& name,
                                             std::shared_ptr<platform::render::Mesh> mesh,
                                             std::vector<std::shared_ptr<platform::render::Material>> materials,
                                             platform::Vector3 at = {});
