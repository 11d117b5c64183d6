#pragma once
// What the town's props show of their state while their art has no animation of its own: a
// part whose colour follows the animator's "State" (the first colour for state 0, the second for
// any other), and a part that turns on a hinge with it (a drawbridge that comes down).

#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace platform {
class Animator;
class GameObject;
class Transform;
namespace render {
class Light;
class Material;
}
}  // namespace platform

class PropStateColor final : public platform::Component {
 public:
  platform::Ref<platform::Animator> animator;
  std::shared_ptr<platform::render::Material> material;
  platform::Color off, on;
  // A lamp that is on with the state, when the prop has one.
  platform::Ref<platform::render::Light> light;
  float lightIntensity = 1;
  void Update() override;
};

class PropStateTurn final : public platform::Component {
 public:
  platform::Ref<platform::Animator> animator;
  platform::Ref<platform::Transform> hinge;
  // The hinge's turn about x for state 0 and for any other, in degrees.
  float offAngle = 0, onAngle = 0;
  float angle = 0;
  void Start() override;
  void Update() override;
};

// The animator of a prop: its int "State" and the teleporters' triggers "Enter" and "Exit".
platform::Animator* PropAnimator(platform::GameObject& object);
