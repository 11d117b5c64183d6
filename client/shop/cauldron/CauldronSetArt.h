#pragma once
// The cauldron set's moving pieces, built of generated meshes: the witch who stirs the brew and
// throws up her arms while a potion is brewed, the flames that flicker under the pot, and the
// bubbles that rise through the brew and pop. Each one moves by the scaled frame time alone,
// so the same time stepped on a manual clock gives the same pose. The lathe makes the round
// things (the pot, the bottles, the hat, the robe, the flames) from a side profile.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace platform {
class Animator;
class Transform;
namespace render {
class Light;
class Mesh;
}  // namespace render
}  // namespace platform

namespace CauldronArt {

// A surface of revolution around y through `profile`, (radius, height) points from the bottom
// up, `segments` around. Each point's normal is the outward normal of the profile there, so
// the outside of a pot or a bottle faces the light. Fewer than two points make no mesh.
std::shared_ptr<platform::render::Mesh> Lathe(std::string name, const std::vector<platform::Vector2>& profile, int segments = 20);

// The rotation that turns `from` onto `to` by the shortest way.
platform::Quaternion FromTo(platform::Vector3 from, platform::Vector3 to);

}  // namespace CauldronArt

// The witch behind the pot. Her animator's "State" says what she does: while it is the reveal's
// she leaves the ladle leaning in the pot, throws both arms up and hops; otherwise her right
// hand stirs the ladle round the brew and her left arm hangs.
class CauldronWitch final : public platform::Component {
 public:
  static constexpr int32_t kRevealState = 2;
  // One turn of the ladle, and how fast she goes over to the reveal's pose and back.
  static constexpr float kStirSeconds = 2.4f, kReactPerSecond = 3.0f;
  // Shoulder to hand.
  static constexpr float kArmLength = 1.0f;

  platform::Ref<platform::Animator> animator;
  // The body pivot (hops and sways), the head, the two arm pivots at the shoulders (each arm
  // hangs along its local -y), and the ladle's pivot at its top (the stick runs down its -y).
  platform::Ref<platform::Transform> body, head, leftArm, rightArm, ladle;
  // The centre of the brew's surface, and how far from it the ladle goes round.
  platform::Ref<platform::Transform> brew;
  float stirRadius = 0.35f;

  void LateUpdate() override;
  // Steps the pose by `deltaTime` seconds.
  void Animate(float deltaTime);

  // 0 stirring to 1 the reveal's pose.
  float reaction() const { return react_; }
  // Where the ladle's tip is and where the right hand holds it, in the world.
  platform::Vector3 ladleTip() const { return tip_; }
  platform::Vector3 rightHand() const { return hand_; }

 private:
  float phase_ = 0, react_ = 0, time_ = 0;
  platform::Vector3 tip_{}, hand_{};
};

// The fire under the pot: each flame stretches and sways on its own beat, and the fire's light
// flickers with them.
class CauldronFire final : public platform::Component {
 public:
  struct Flame {
    platform::Ref<platform::Transform> transform;
    platform::Vector3 scale{1, 1, 1};
    float phase = 0;
  };
  std::vector<Flame> flames;
  platform::Ref<platform::render::Light> light;
  float lightIntensity = 1;

  void Update() override;
  void Animate(float deltaTime);

 private:
  float time_ = 0;
};

// The brew's bubbles: each rises a little through the surface growing, swells and pops, stays
// gone a moment and comes up again somewhere else within `radius` of the brew's centre.
class CauldronBubbles final : public platform::Component {
 public:
  static constexpr float kBubbleSeconds = 1.6f;
  std::vector<platform::Ref<platform::Transform>> bubbles;
  float radius = 0.8f, size = 0.12f;

  void Update() override;
  void Animate(float deltaTime);
  // How many times each bubble has popped.
  const std::vector<uint32_t>& pops() const { return cycles_; }

 private:
  void Place(size_t i);
  std::vector<float> ages_;
  std::vector<uint32_t> cycles_;
};
