#pragma once
// A small burst for the streamer feed: each Emit sends up one picture (the sprite the burst is
// given) that rises and fades over its lifetime and then goes. The feed keeps one burst per
// seat for hang votes and one per judgment for the viewers' judgment votes.

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/ui/UiElements.h"

class VoteParticleBurst final : public platform::Component {
 public:
  std::shared_ptr<platform::Sprite> sprite;  // the texture sheet's picture
  platform::Color color = platform::Color::White();
  float lifetime = 1.2f;
  float riseSpeed = 80;  // canvas units a second
  platform::Vector2 particleSize{40, 40};

  void Emit(int count = 1);
  void Update() override { Step(static_cast<float>(platform::Time::deltaTime())); }
  void Step(float deltaSeconds);
  int LiveCount() const { return static_cast<int>(particles_.size()); }
  int EmittedCount() const { return emitted_; }

 private:
  struct Particle {
    platform::Ref<platform::Image> image;
    float age = 0;
  };
  std::vector<Particle> particles_;
  int emitted_ = 0;
};
