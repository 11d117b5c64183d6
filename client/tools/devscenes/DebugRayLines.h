#pragma once
// Draws the rays the physics keeps for show (contact normals, probes) in the scene: every frame,
// after the physics has aged them, each kept ray becomes a thin unlit bar of its colour from its
// start along its direction, on the object's layer. One mesh, a material per colour in use.

#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform::render {
class Material;
class Mesh;
class MeshRenderer;
}  // namespace platform::render

class DebugRayLines final : public platform::Component {
 public:
  // How thick a drawn ray is, in world units.
  float width = 0.15f;

  void Awake() override;
  void LateUpdate() override;
  // The rays drawn in the last frame.
  size_t drawnRays() const { return drawn_; }

 private:
  std::shared_ptr<platform::render::Material> MaterialFor(platform::Color color);

  platform::render::MeshRenderer* renderer_ = nullptr;
  std::map<std::tuple<int, int, int, int>, std::shared_ptr<platform::render::Material>> materials_;
  size_t drawn_ = 0;
};
