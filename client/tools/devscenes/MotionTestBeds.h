#pragma once
// Scratch components for trying motion and collision set-ups in a test-bed scene: an object
// turning towards another, a character walking a slanted plane, a gear built from a tooth
// template, a spinner meshing gears, a collision display's layer list, and two characters'
// collision reporters. None of them is used by the game's own scenes.
//
// OnValidate is what an editor calls after changing a field; a scene calls it once it has
// set the fields up.

#include <map>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Templates.h"
#include "platform/physics/Physics.h"

namespace platform {
class Animator;
}

// Turns its object about z every frame so that its x axis points at `other`.
class TestLookAt : public platform::Component {
 public:
  platform::Transform* other = nullptr;

  void Update() override;
};

// A character walking on a slanted plane: the vertical axis moves it along the up-down slope,
// the horizontal one along the left-right slope; arrows or WASD. Its animators run while an
// arrow is held, and the left and right arrows turn the character to face its way.
class SnailMovement : public platform::Component {
 public:
  platform::GameObject* Character = nullptr;
  std::vector<platform::GameObject*> animationChildren;
  platform::Animator* thisAnim = nullptr;
  float upDownAngle = 45;      // degrees
  float leftRightAngle = 45;   // degrees
  float stairsAngle = -45;     // degrees
  float speed = 10;            // units per second

  void Start() override;
  void Update() override;

  platform::Vector3 upDownDirection, leftRightDirection, stairsDirection;
  std::vector<platform::Animator*> childAnimators;
};

class TempGearTooth : public platform::Component {
 public:
  platform::GameObject* ToothTip = nullptr;
};

// A gear: a cog of `Size`, `Teeth` copies of the tooth template round it and an inner cog.
class TempGear : public platform::Component {
 public:
  platform::GameObject* Cog = nullptr;
  platform::GameObject* InnerCog = nullptr;
  platform::Template TemplateTooth;
  int Size = 1;
  float InnerSize = 0.5f;
  int Teeth = 8;
  float ToothTipScale = 1;

  const std::vector<platform::GameObject*>& TeethInstances() const { return TeethInstances_; }

  void OnValidate() { shouldValidate = true; }
  // Rebuilds after every other update of the frame once a field changed.
  void LateUpdate() override;

 private:
  void Rebuild();

  std::vector<platform::GameObject*> TeethInstances_;
  bool shouldValidate = false;
};

// Turns its gears so that neighbours run in opposite directions, half a tooth apart.
class TempGearSpinner : public platform::Component {
 public:
  float NumSpins = 0;
  std::vector<TempGear*> GearsToSpin;

  void OnValidate();
};

// The layer list of a collision display; its handlers do nothing yet.
class CollisionDebugger : public platform::Component {
 public:
  struct CollisionLayer {
    bool on = true;
    int layer = 0;  // a layer mask
    platform::Color color;
  };

  bool regenerate = false;
  std::vector<CollisionLayer> collisionLayers;

  // The highest layer set in a positive mask; -1 for 0 or a negative mask.
  static int LayermaskToLayer(int mask);

  std::map<int, platform::Color> colorLookup;
};

// Logs which object its own collider starts touching, and shows the contact normals as rays.
class CharacterCollisionDebugger : public platform::Component, public platform::ICollisionHandler {
 public:
  void OnCollisionEnter(const platform::Collision& collision) override;
};

// Drives its body at a constant velocity (when that is longer than 1) and logs which body it runs
// into, showing the contact normals as rays.
class CharacterRigidbodyTest : public platform::Component, public platform::ICollisionHandler {
 public:
  platform::Vector3 constantVelocity{};

  void FixedUpdate() override;
  void OnCollisionEnter(const platform::Collision& collision) override;
};
