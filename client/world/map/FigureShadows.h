#pragma once
// A soft shadow on the ground under every figure of the town: a dark blob, lying flat at the
// figure's feet, put under each character object as the cast creates it. It keeps flat however
// the figure turns to face the camera, and it goes with the figure's layer (into a house, out
// again).

#include "platform/core/Component.h"

namespace platform {
class GameObject;
}

class FigureShadow final : public platform::Component {
 public:
  // The blob's size on the ground, in world units: a little wider than a figure.
  static constexpr float kDiameter = 2.8f;
  void LateUpdate() override;
};

// Gives `figure` its shadow blob (once: a figure that has one keeps it).
void AddFigureShadow(platform::GameObject& figure);

// In the town scene: adds the blob to every character the cast creates.
class FigureShadows final : public platform::Component {
 public:
  void Start() override;
};
