#pragma once
// One material for all the sprites of a character: an instance of the cast's normal or ghost
// sprite material, tinted, with the character's sorting layer on every sprite renderer under
// it. It also faces the character left or right by the sign of its x scale, and takes part in
// the characters' depth sorting.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/game/CharacterLayering.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace platform::render {
class Material;
class SpriteRenderer;
}  // namespace platform::render

// Gives each living renderer the sorting layer, lifting order 0 to 1 so that it draws above
// the ground of its layer.
void ApplySortingLayer(const std::vector<platform::Ref<platform::render::SpriteRenderer>>& renderers, int32_t id);

class CharacterSpriteMaterial : public platform::Component, public ILayerable {
 public:
  static constexpr const char* kColorProperty = "Color_SpriteWhite";

  int32_t sortingLayerID = -1;
  std::string editorStortingLayerName;
  std::shared_ptr<platform::render::Material> spriteMaterial;
  platform::Color whiteColor = platform::Color::White();
  std::vector<platform::Ref<platform::render::SpriteRenderer>> childRenderers;
  platform::Vector3 startScale;
  bool createUniqueMaterialInstance = true;
  std::shared_ptr<platform::render::Material> templateMaterial;
  platform::Vector3 cachedSortingPosition;
  float cachedSortingValue = 0;
  float flipMoveSqrThreshhold = 0.02f;

  // ILayerable.
  void CacheSortingValue(float value) override { cachedSortingValue = value; }
  void SetLayer(int32_t id) override;
  platform::Vector3 GetPosition() const override { return cachedSortingPosition; }
  float GetSortingValue() const override { return cachedSortingValue; }
  float GetSortingOffset() const override { return 0; }

  void Start() override;
  // The figure's sorting point follows it.
  void Update() override { RecordSortingPosition(); }
  void OnDestroy() override;
  // Must come before the component starts.
  void InitAsGhost() { isGhost_ = true; }
  bool isGhost() const { return isGhost_; }
  virtual std::shared_ptr<platform::render::Material> GetTemplateMaterial() const;
  virtual void SetTemplateMaterial();
  void SetColor(platform::Color color);
  void RecordSortingPosition();
  // Faces the way a move goes across the camera's view; small moves and moves along the view
  // line keep the facing.
  void CheckFlipSprite(platform::Vector3 moved);
  void SetFacing(bool faceRight);
  // Towards the town's centre line.
  void FaceTheMiddle();

 private:
  bool isGhost_ = false;
  bool scaleRecorded_ = false;
  bool registered_ = false;
};

// Marker rings under a character or body; the animator's "State" shows whether it is targeted.
enum class CharacterReticleBaseAnimationState : int32_t { OFF = 0, ON = 1 };
enum class ReticleType : int32_t { Interactable = 0, NPC = 1 };

namespace platform {
class Animator;
class Transform;
}  // namespace platform

class CharacterReticleBase : public platform::Component {
 public:
  platform::Ref<platform::Animator> animator;
  platform::Ref<platform::Transform> ringTransform;

  void EnableReticle(bool enabled);
  bool IsReticleEnabled() const;
};

class CharacterTrackerReticle final : public CharacterReticleBase {};

class CharacterTargetReticle final : public platform::Component {
 public:
  std::shared_ptr<platform::render::Material> additiveMaterial;
  platform::Ref<platform::Animator> animator;
  std::vector<platform::Ref<platform::render::SpriteRenderer>> additiveRenderers;
  std::vector<platform::Ref<platform::render::SpriteRenderer>> normalRenderers;
};
