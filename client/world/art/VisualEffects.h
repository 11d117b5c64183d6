#pragma once
// The small components that give scenery and interface art its life: a flickering light, a
// dissolve, sprites that face the camera, scrolling textures, a per-renderer tint that leaves the
// shared material alone, and the animated role-card background.

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <random>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/render/Material.h"

namespace platform {
class Camera;
class RawImage;
namespace render {
class Light;
class ParticleSystem;
class Renderer;
class SpriteRenderer;
}  // namespace render
}  // namespace platform

// A light whose intensity is the mean of its last few random samples, a new one every few frames.
class LightFlicker final : public platform::Component {
 public:
  platform::Ref<platform::render::Light> light;
  float minIntensity = 0, maxIntensity = 1;
  int32_t smoothing = 5;
  std::deque<float> smoothQueue;
  float lastSum = 0;
  int32_t framesToSkipMin = 5, framesToSkipMax = 15;
  int32_t framesToSkip = 0, frameCount = 0;
  // The draws come from here; the scene seeds it, a test fixes it.
  std::mt19937 random{std::random_device{}()};

  void Start() override;
  void Update() override;
  void Reset() {
    smoothQueue.clear();
    lastSum = 0;
  }

 private:
  int32_t DrawFramesToSkip();
};

// Fades the material's "_DissolveAmount" up while dissolving and down otherwise, one unit a
// second; the keys T and Y start and stop it where there is a keyboard.
class DissolveEffect final : public platform::Component {
 public:
  std::shared_ptr<platform::render::Material> material;
  float dissolveAmount = 0;
  float dissolveSpeed = 0;
  bool isDissolving = false;

  void StartDissolve(float speed) {
    isDissolving = true;
    dissolveSpeed = speed;
  }
  void StopDissolve(float speed) {
    isDissolving = false;
    dissolveSpeed = speed;
  }
  void Update() override;
};

// Turns its object to the main camera's orientation after the updates, so flat sprites face the
// screen.
class SimpleBillboard final : public platform::Component {
 public:
  void LateUpdate() override;
};

// Scrolls a raw image's texture rectangle, in texture widths per second, wrapping at 1.
class ScrollingUVs final : public platform::Component {
 public:
  platform::Ref<platform::RawImage> rawImage;
  float xSpeed = 0, ySpeed = 0;
  float currentX = 0, currentY = 0;
  void Start() override;
  void Update() override;
};

// Sets "_Tint" in the renderer's own property block, so the shared material is not copied.
class MaterialPropertyBlockSetColor final : public platform::Component {
 public:
  std::unique_ptr<platform::render::MaterialPropertyBlock> _mpb;
  int32_t _colorID = platform::render::PropertyToID("_Tint");
  platform::Ref<platform::render::Renderer> _renderer;

  void Awake() override;
  void SetMaterialColor(platform::Color color);
};

// What the role card's figure can do: the cinematics' animation wrapper provides it.
class IRolecardFigure {
 public:
  virtual ~IRolecardFigure() = default;
  // Shows the silhouette of the id in place of the model; the new figure, or none.
  virtual platform::GameObject* SwapWithSilhouette(int32_t silhouetteId, bool shouldUseLayering) = 0;
  // The object that carries the figure's animator.
  virtual platform::GameObject* AnimatorObject() const = 0;
};

// The role card's background: the faction colour on the backdrop and its fog, the role's figure,
// and the live card picture only above the lowest quality level.
class RolecardBackground final : public platform::Component {
 public:
  IRolecardFigure* characterWrapper = nullptr;
  platform::Ref<platform::render::SpriteRenderer> backgroundSpriteRenderer;
  platform::Ref<platform::render::ParticleSystem> fogParticles;
  platform::Ref<platform::Camera> renderTetureCam;
  // The horizontal place of a role's figure on the card, by role; 0 for a role not listed.
  std::function<float(int32_t role)> rolecardXOffset;

  void Start() override;
  void Validate(int32_t qualityLevel);
  void SetColor(platform::Color color);
  void SetRole(int32_t role);
};
