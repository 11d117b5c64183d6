/*
 * Runs the timed life of dead bodies and death overlays, counting down by the frame time in
 * Update. A body waits for StartDestroy before its countdown begins, whereas an overlay counts
 * from its first Update.
 */
#include "client/world/ghosts/DeadBodies.h"

#include <limits>

#include "client/world/presentation/CharacterSpriteMaterial.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"
#include "platform/core/Transform.h"
#include "platform/ui/Animator.h"

namespace {
float FrameTime() { return static_cast<float>(platform::Engine::Current().deltaTime()); }
}  // namespace

void DeadBody::Teleport(platform::Vector3 position) { transform()->SetPosition(position); }

// Squared, so compare it with a squared range: an offset of (3, 0, 4) gives 25, not 5. Without a
// transform the largest float makes the body lose any nearest-body comparison.
float DeadBody::GetDistanceSquared(platform::Vector3 from) const {
  const platform::Transform* t = transform();
  if (!t) return std::numeric_limits<float>::max();
  const platform::Vector3 d = t->position() - from;
  return platform::Vector3::Dot(d, d);
}

void DeadBody::SetIsTarget(bool isTarget) {
  CharacterTargetReticle* r = reticle.Get();
  if (platform::Animator* a = r ? r->animator.Get() : nullptr) a->SetInteger("currentState", isTarget ? 1 : 0);
}

void DeadBody::Start() { platform::PlatformLog(platform::LogLevel::Info, "DeadBody created " + gameObject()->name()); }

void DeadBody::StartDestroy() {
  // A repeated call neither restarts the countdown nor adds to the name again.
  if (Destroying()) return;
  gameObject()->SetName(gameObject()->name() + " Deleting... ");
  if (auto* a = GetComponent<platform::Animator>()) a->SetTrigger(DestroyAnimationName);
  destroyLeft_ = DestroyTime;
}

void DeadBody::Update() {
  if (!Destroying()) return;
  destroyLeft_ -= FrameTime();
  if (destroyLeft_ > 0) return;
  gameObject()->SetName(gameObject()->name() + " Deleted... ");
  destroyLeft_ = -1;
  platform::Object::Destroy(gameObject());
}

void DeathOverlay::Start() { transform()->SetPosition(transform()->position() - platform::Vector3::Forward()); }

void DeathOverlay::Update() {
  const float dt = FrameTime();
  if (!activated_) {
    if (timeTillActivate > 0) timeTillActivate -= dt;
    if (timeTillActivate <= 0) {
      activated_ = true;
      if (auto* a = GetComponent<platform::Animator>()) a->SetTrigger("Activate");
    }
  }
  // Runs during the activation delay too: with timeTillActivate 1 and timeToLive 3, the overlay
  // has about 2 seconds left once triggered.
  timeToLive -= dt;
  if (timeToLive < 0) platform::Object::Destroy(gameObject());
}
