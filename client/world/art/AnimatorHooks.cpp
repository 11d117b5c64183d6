/*
 * Turns animation events and animator state entries into particles, sounds and timeline jumps. The
 * particle and timeline behaviours find their targets through the animator they are handed, while
 * the components start from references set on them. PlaySoundBehavior also carries a countdown
 * from frame to frame: OnStateEnter rearms it, and OnStateUpdate runs it down until TryToPlay
 * fires.
 */
#include "client/world/art/AnimatorHooks.h"

#include <vector>

#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/audio/HomeAudioService.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Timeline.h"

namespace {

// Every particle system on the animator's object and under it.
template <typename Fn>
void ForEachParticleSystem(platform::Animator& animator, Fn fn) {
  std::vector<platform::render::ParticleSystem*> systems;
  animator.gameObject()->GetComponentsInChildren(systems, true);
  for (platform::render::ParticleSystem* system : systems) fn(*system);
}

}  // namespace

void EmitParticleSystemAnimationEvent::EmitParticles() {
  if (platform::render::ParticleSystem* particles = _particles.Get()) particles->Emit(_emitAmount);
}

// An assigned director wins; otherwise one on the same object is used, and with neither the call
// does nothing.
void TimelineUtils::SetTime(double seconds) {
  platform::TimelineDirector* target = director.Get();
  if (!target) target = GetComponent<platform::TimelineDirector>();
  if (!target) return;
  target->SetTime(seconds);
  target->Evaluate();
  target->Play();
}

namespace FWK::Animation::StateMachines {

void EmitParticleSystemBehaviour::OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo&) {
  ForEachParticleSystem(animator, [&](platform::render::ParticleSystem& p) { p.Emit(Emission); });
}

void PlayParticleSystemBehaviour::OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo&) {
  ForEachParticleSystem(animator, [](platform::render::ParticleSystem& p) { p.Play(); });
}

void StopParticleSystemBehaviour::OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo&) {
  ForEachParticleSystem(animator, [](platform::render::ParticleSystem& p) { p.Stop(); });
}

void PlaySoundBehavior::OnStateEnter(platform::Animator&, const platform::AnimatorStateInfo&) {
  hasTriggered = false;
  // The countdown runs on a copy, so delay keeps its setting and each entry waits the full time.
  // The call below lets a zero delay sound on entry, without waiting for an update.
  delayThisRun = delay;
  TryToPlay();
}

void PlaySoundBehavior::OnStateUpdate(platform::Animator&, const platform::AnimatorStateInfo&) {
  delayThisRun -= static_cast<float>(platform::Time::deltaTime());
  TryToPlay();
}

void PlaySoundBehavior::TryToPlay() {
  // A delay of 0.5 with frames of 0.2 leaves 0.3, 0.1 and then -0.1, so the third update plays the
  // sound.
  if (hasTriggered || delayThisRun >= 0.001f) return;
  // Set before the audio service is checked: if there is none, this entry's sound is skipped, not
  // played late.
  hasTriggered = true;
  if (Service::Home().HasAudioService()) Service::Home().AudioService().PlaySound(SoundTriggerExtensions::GetSoundPath(sound));
}

void SetTimelineTimeOnEnterBehavior::OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo&) {
  auto* utils = animator.GetComponent<TimelineUtils>();
  if (!utils) {
    platform::PlatformLog(platform::LogLevel::Warning,
                          "SetTimelineTimeOnEnterBehavior Failed to find TimelineUtils on " + animator.gameObject()->name());
    return;
  }
  utils->SetTime(timeInSeconds);
}

}  // namespace FWK::Animation::StateMachines
