#include "platform/render/ParticleSystem.h"

#include <cmath>

#include "platform/core/Engine.h"
#include "platform/core/Transform.h"

namespace platform::render {

float ParticleSystem::Random01() {
  // xorshift32: small, and the same on every machine (std distributions are not).
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<float>(state_ >> 8) / 16777216.0f;
}

void ParticleSystem::Awake() {
  if (playOnAwake_) Play();
}

void ParticleSystem::Play() {
  if (!playing_) time_ = 0, owed_ = 0, budgetOwed_ = 0, state_ = Scramble(seed_);
  playing_ = true;
}

void ParticleSystem::Stop(bool clear) {
  playing_ = false;
  owed_ = 0;
  if (clear) particles_.clear();
}

void ParticleSystem::Clear() {
  particles_.clear();
  state_ = Scramble(seed_);
}

int32_t ParticleSystem::budgetedMaxParticles() const {
  return static_cast<int32_t>(std::ceil(static_cast<float>(maxParticles_) * QualitySettings::particleBudget()));
}

void ParticleSystem::Emit(int32_t count) {
  // The quality level's share of the births: every birth adds the share, and a particle is born
  // each time a whole one is owed, so a half budget births every second particle, evenly.
  const float budget = QualitySettings::particleBudget();
  const int32_t cap = budgetedMaxParticles();
  for (int32_t i = 0; i < count && particleCount() < cap; ++i) {
    budgetOwed_ += budget;
    if (budgetOwed_ < 1) continue;
    budgetOwed_ -= 1;
    Spawn();
  }
}

void ParticleSystem::Spawn() {
  Particle p;
  // A direction inside the cone around +y: a polar angle up to the cone's, any azimuth.
  const float polar = Range(0, cone_) * 3.14159265358979f / 180.0f;
  const float azimuth = Range(0, 2 * 3.14159265358979f);
  const Vector3 local{std::sin(polar) * std::cos(azimuth), std::cos(polar), std::sin(polar) * std::sin(azimuth)};
  const Transform* t = transform();
  p.position = t ? t->position() : Vector3::Zero();
  p.velocity = (t ? t->rotation() * local : local) * Range(speedMin_, speedMax_);
  p.lifetime = Range(lifeMin_, lifeMax_);
  p.size = Range(sizeMin_, sizeMax_);
  p.color = startColor_;
  particles_.push_back(p);
}

void ParticleSystem::Simulate(float seconds) {
  if (!(seconds > 0)) return;
  // Age and move the living first, so those born in this step start at age zero.
  for (Particle& p : particles_) {
    p.age += seconds;
    p.velocity += gravity_ * seconds;
    p.position += p.velocity * seconds;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!playing_) return;

  float remaining = seconds;
  while (remaining > 0 && isEmitting()) {
    // Step to the end of the cycle at most, so bursts and the loop see every cycle.
    const float step = std::min(remaining, duration_ - time_);
    const float from = time_, to = time_ + step;
    for (const Burst& b : bursts_)
      if (b.time >= from && b.time < to) Emit(b.count);
    owed_ += rate_ * step;
    const auto whole = static_cast<int32_t>(owed_);
    Emit(whole);
    owed_ -= static_cast<float>(whole);
    time_ = to;
    remaining -= step;
    if (time_ >= duration_ && loop_) time_ = 0;
    if (step <= 0) break;
  }
  if (!loop_ && time_ >= duration_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::Update() { Simulate(static_cast<float>(Time::deltaTime())); }

Bounds ParticleSystem::localBounds() const {
  Bounds b;
  const Matrix4x4 toLocal = transform()->worldToLocalMatrix();
  for (const Particle& p : particles_) {
    const Vector3 l = toLocal.MultiplyPoint3x4(p.position);
    b.Encapsulate(Bounds::FromMinMax(l - Vector3::One() * (p.size * 0.5f), l + Vector3::One() * (p.size * 0.5f)));
  }
  return b;
}

}  // namespace platform::render
