/*
 * Emit adds pictures at age zero, and Step, run each frame by Update, ages, moves and fades them
 * until their lifetime is over.
 */
#include "client/roles/VoteParticleBurst.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

void VoteParticleBurst::Emit(int count) {
  for (int i = 0; i < count; ++i) {
    platform::GameObject& object = platform::GameObject::Create("Particle", *transform());
    object.AddComponent<platform::RectTransform>()->SetSizeDelta(particleSize);
    auto* image = object.AddComponent<platform::Image>();
    image->SetSprite(sprite);
    image->SetColor(color);
    particles_.push_back({image, 0});
    ++emitted_;
  }
}

void VoteParticleBurst::Step(float deltaSeconds) {
  for (Particle& p : particles_) {
    p.age += deltaSeconds;
    platform::Image* image = p.image.Get();
    // The picture may already be gone; its entry is dropped below.
    if (!image) continue;
    if (auto* rect = image->gameObject()->GetComponent<platform::RectTransform>())
      rect->SetAnchoredPosition({0, riseSpeed * p.age});
    platform::Color faded = color;
    // At age 0.6 of a 1.2 lifetime, half the alpha is left.
    faded.a = color.a * std::clamp(1 - p.age / lifetime, 0.0f, 1.0f);
    image->SetColor(faded);
    if (p.age >= lifetime) platform::Object::Destroy(image->gameObject());
  }
  // Comes after the loop, since erasing inside it would invalidate the iteration.
  std::erase_if(particles_, [this](const Particle& p) { return !p.image || p.age >= lifetime; });
}
