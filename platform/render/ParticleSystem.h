#pragma once
// ParticleSystem: a renderer of short-lived camera-facing quads. Particles are born by the
// emission rate while playing, by bursts at set times of each cycle, and by Emit(n) at any
// time; each lives its lifetime, moving at its start speed in a random direction of the cone
// (half angle) around the object's +y under gravity. Every random draw comes from the system's
// own seeded source, so a fixed seed replays the same particles. Update advances by the
// engine's frame time; Simulate advances by a given time (tests, previews).
//
// The graphics quality level sets a particle budget (QualitySettings::particleBudget): the
// share of the births that happen and of maxParticles that may live at once. At 0 a system
// draws nothing; at 1 it runs as set.

#include <cstdint>
#include <vector>

#include "platform/render/WorldRenderers.h"

namespace platform::render {

class ParticleSystem final : public Renderer {
 public:
  struct Particle {
    Vector3 position;  // world space
    Vector3 velocity;
    float age = 0, lifetime = 1, size = 0.1f;
    Color color = Color::White();
  };
  struct Burst {
    float time = 0;     // seconds into each cycle
    int32_t count = 0;  // particles at once
  };

  // Cycle length in seconds; a looping system starts a new cycle after it, otherwise stops
  // emitting (the live particles run out their lives).
  float duration() const { return duration_; }
  void SetDuration(float d) { duration_ = std::max(d, 0.01f); }
  bool loop() const { return loop_; }
  void SetLoop(bool l) { loop_ = l; }
  bool playOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool p) { playOnAwake_ = p; }
  // Particles per second while playing.
  float rateOverTime() const { return rate_; }
  void SetRateOverTime(float r) { rate_ = std::max(r, 0.0f); }
  const std::vector<Burst>& bursts() const { return bursts_; }
  void SetBursts(std::vector<Burst> b) { bursts_ = std::move(b); }
  // Each particle's lifetime is drawn between these.
  void SetStartLifetime(float min, float max) { lifeMin_ = std::max(min, 0.001f), lifeMax_ = std::max(max, lifeMin_); }
  void SetStartSpeed(float min, float max) { speedMin_ = min, speedMax_ = std::max(max, min); }
  void SetStartSize(float min, float max) { sizeMin_ = std::max(min, 0.0f), sizeMax_ = std::max(max, sizeMin_); }
  Color startColor() const { return startColor_; }
  void SetStartColor(Color c) { startColor_ = c; }
  void SetConeAngle(float degrees) { cone_ = std::clamp(degrees, 0.0f, 180.0f); }
  void SetGravity(Vector3 g) { gravity_ = g; }
  // Beyond this many live particles new ones are not born.
  int32_t maxParticles() const { return maxParticles_; }
  void SetMaxParticles(int32_t n) { maxParticles_ = std::max(n, 0); }
  // maxParticles under the quality level's particle budget.
  int32_t budgetedMaxParticles() const;
  uint32_t randomSeed() const { return seed_; }
  // Reseeds; the next Play or Clear starts the sequence from the seed again.
  void SetRandomSeed(uint32_t seed) { seed_ = seed, state_ = Scramble(seed); }

  void Play();
  // Stops emitting; with `clear` the live particles go too.
  void Stop(bool clear = false);
  void Clear();
  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return playing_ && (loop_ || time_ < duration_); }
  // Births `count` particles now, playing or not.
  void Emit(int32_t count);
  void Simulate(float seconds);
  int32_t particleCount() const { return static_cast<int32_t>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }
  // Seconds into the current cycle.
  float time() const { return time_; }

  Bounds localBounds() const override;

  void Awake() override;
  void Update() override;

 private:
  // The generator's state from a seed; never zero, where xorshift would stay.
  static uint32_t Scramble(uint32_t seed) {
    const uint32_t s = (seed * 2654435761u) ^ 0x9e3779b9u;
    return s ? s : 1u;
  }
  float Random01();
  float Range(float a, float b) { return a + (b - a) * Random01(); }
  void Spawn();

  float duration_ = 5;
  bool loop_ = true, playOnAwake_ = true;
  float rate_ = 10;
  std::vector<Burst> bursts_;
  float lifeMin_ = 1, lifeMax_ = 1, speedMin_ = 1, speedMax_ = 1, sizeMin_ = 0.1f, sizeMax_ = 0.1f;
  Color startColor_ = Color::White();
  float cone_ = 25;
  Vector3 gravity_;
  int32_t maxParticles_ = 1000;
  uint32_t seed_ = 1, state_ = Scramble(1);
  bool playing_ = false;
  float time_ = 0, owed_ = 0, budgetOwed_ = 0;
  std::vector<Particle> particles_;
};

}  // namespace platform::render
