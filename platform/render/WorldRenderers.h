#pragma once
// The world's drawable components. A renderer draws its object on the object's layer, for the
// cameras whose culling mask holds that layer, while it is enabled on an active object.
// SpriteRenderer: a sprite (a region of a UiTexture) as a quad of the sprite's size over its
// pivot, tinted by its colour, mirrored by a negative scale, placed among the transparent items
// by sorting layer and order. MeshRenderer: a mesh with one material per sub-mesh slot (a slot
// past the last sub-mesh draws the last one again). Light: a directional or point light that
// lights the lit materials on the layers of its culling mask. CameraBackground: the skybox
// material a camera clears to. QualitySettings: the graphics levels and the "unlit" switch.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/ui/Graphic.h"

namespace platform::render {

class Renderer : public Component {
 public:
  // The materials by slot, read and written as a list.
  const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
  void SetSharedMaterials(std::vector<std::shared_ptr<Material>> m) { materials_ = std::move(m); }
  std::shared_ptr<Material> sharedMaterial() const { return materials_.empty() ? nullptr : materials_[0]; }
  void SetSharedMaterial(std::shared_ptr<Material> m);
  // The first slot's material as this renderer's own instance copy, made on first use.
  std::shared_ptr<Material> material();
  // Every slot as an own instance copy (each made on first use).
  std::vector<std::shared_ptr<Material>> materials();

  void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
  void GetPropertyBlock(MaterialPropertyBlock& out) const { out = block_; }
  const MaterialPropertyBlock& propertyBlock() const { return block_; }

  int32_t sortingLayerID() const { return sortingLayer_; }
  void SetSortingLayerID(int32_t id) { sortingLayer_ = id; }
  std::string sortingLayerName() const;
  void SetSortingLayerName(const std::string& name);
  int32_t sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int32_t order) { sortingOrder_ = order; }

  // What is drawn, in the object's own space; empty when nothing is.
  virtual Bounds localBounds() const = 0;
  // The same box carried into the world by the object's transform.
  Bounds bounds() const;
  // Drawn this frame: enabled, on an active object, not torn down.
  bool isVisible() const { return isActiveAndEnabled(); }

  void OnEnable() override;
  void OnDisable() override;
  // Every enabled renderer, in the order they were enabled.
  static const std::vector<Renderer*>& AllEnabled();

 protected:
  std::vector<std::shared_ptr<Material>> materials_;
  std::vector<bool> owned_;  // slot holds this renderer's own instance
  MaterialPropertyBlock block_;
  int32_t sortingLayer_ = -1;  // -1: "Default"
  int32_t sortingOrder_ = 0;
};

// The union of the world bounds of the renderers under `object` (itself included); renderers
// on inactive objects, or disabled, count only with `includeInactive`. Empty when none.
Bounds BoundsUnder(const GameObject& object, bool includeInactive = false);

class SpriteRenderer final : public Renderer {
 public:
  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> s) { sprite_ = std::move(s); }
  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  bool flipX() const { return flipX_; }
  void SetFlipX(bool f) { flipX_ = f; }
  bool flipY() const { return flipY_; }
  void SetFlipY(bool f) { flipY_ = f; }
  // World units per sprite pixel: a 100-pixel sprite is one unit wide by default.
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  void SetPixelsPerUnit(float p) { pixelsPerUnit_ = p > 0 ? p : pixelsPerUnit_; }
  // Where the object's origin sits on the sprite, 0..1 from its lower left corner.
  Vector2 pivot() const { return pivot_; }
  void SetPivot(Vector2 p) { pivot_ = p; }

  // The sprite's quad in the object's space, lower left first, counter-clockwise (flips
  // applied): what the world pass places.
  void LocalCorners(Vector3 out[4]) const;
  Bounds localBounds() const override;

 private:
  std::shared_ptr<Sprite> sprite_;
  Color color_ = Color::White();
  bool flipX_ = false, flipY_ = false;
  float pixelsPerUnit_ = 100;
  Vector2 pivot_{0.5f, 0.5f};
};

class MeshRenderer final : public Renderer {
 public:
  const std::shared_ptr<Mesh>& mesh() const { return mesh_; }
  void SetMesh(std::shared_ptr<Mesh> m) { mesh_ = std::move(m); }
  Bounds localBounds() const override { return mesh_ ? mesh_->bounds() : Bounds{}; }

 private:
  std::shared_ptr<Mesh> mesh_;
};

enum class LightType : int32_t { Directional = 0, Point = 1 };

class Light final : public Component {
 public:
  LightType type() const { return type_; }
  void SetType(LightType t) { type_ = t; }
  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  float intensity() const { return intensity_; }
  void SetIntensity(float i) { intensity_ = std::max(i, 0.0f); }
  // How far a point light reaches, in world units.
  float range() const { return range_; }
  void SetRange(float r) { range_ = std::max(r, 0.0f); }
  // The layers this light lights.
  uint32_t cullingMask() const { return cullingMask_; }
  void SetCullingMask(uint32_t m) { cullingMask_ = m; }

  void OnEnable() override;
  void OnDisable() override;
  static const std::vector<Light*>& AllEnabled();

 private:
  LightType type_ = LightType::Directional;
  Color color_ = Color::White();
  float intensity_ = 1;
  float range_ = 10;
  uint32_t cullingMask_ = ~0u;
};

// On a camera's object: the skybox material it clears to when its clear flags say Skybox
// (drawn as the material's "_Color" times "_Alpha" when set; the sky has no texture yet).
class CameraBackground final : public Component {
 public:
  const std::shared_ptr<Material>& skybox() const { return skybox_; }
  void SetSkybox(std::shared_ptr<Material> m) { skybox_ = std::move(m); }

 private:
  std::shared_ptr<Material> skybox_;
};

// The light every lit surface gets whatever the lights say (the ambient term), for every
// camera's list; a scene sets it to its time of day. Main thread only.
class RenderSettings {
 public:
  static constexpr Color kDefaultAmbient{0.35f, 0.35f, 0.4f, 1};
  static Color ambientLight() { return ambient_; }
  static void SetAmbientLight(Color c) { ambient_ = c; }

 private:
  static inline Color ambient_ = kDefaultAmbient;
};

// Graphics quality: named levels, the current one, and the "unlit" launch switch that draws
// every lit material unlit (for slow machines and the software renderer). Each level says what
// the world draws: whether lit materials are lit, how many lights reach them, and the share of
// its particles each particle system births (its particle budget: 0 draws no particle effects).
class QualitySettings {
 public:
  struct Level {
    std::string name;
    bool lighting = true;
    int32_t pixelLights = 8;
    float particleBudget = 1;  // 0 to 1
  };
  static const std::vector<Level>& levels();
  // The levels' names, in order.
  static const std::vector<std::string>& names();
  static int32_t levelCount() { return static_cast<int32_t>(levels().size()); }
  static int32_t GetQualityLevel();
  static const Level& current();
  // Out of range is refused with a log line; the level stays.
  static bool SetQualityLevel(int32_t level);
  // Replaces the levels (none: one full level "Default"); the current level is kept in range.
  static void SetLevels(std::vector<Level> levels);
  // Levels of these names, each drawing everything.
  static void SetNames(std::vector<std::string> names);
  // Lit materials drawn unlit: the launch switch, or a level without lighting.
  static bool unlit();
  static void SetUnlit(bool on);
  // The current level's lights and particle share.
  static int32_t pixelLightCount() { return current().pixelLights; }
  static float particleBudget() { return current().particleBudget; }
  // Reads "-unlit" / "--unlit" among launch arguments.
  static void ApplyLaunchArguments(int argc, const char* const* argv);
};

}  // namespace platform::render
