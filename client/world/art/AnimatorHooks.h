#pragma once
// What animation clips and animator states call: particles emitted, played or stopped with a
// state, a sound once per entry of a state after its delay, a timeline jumped to a time, and the
// clip events that emit particles.

#include <cstdint>
#include <memory>
#include <string>

#include "client/shell/audio/Sounds.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Animator.h"

namespace platform {
class TimelineDirector;
}
namespace platform::render {
class ParticleSystem;
}

class EmitParticleSystemAnimationEvent final : public platform::Component {
 public:
  platform::Ref<platform::render::ParticleSystem> _particles;
  int32_t _emitAmount = 0;
  void EmitParticles();
};

// Sets a timeline's time, shows that frame at once and plays on.
class TimelineUtils final : public platform::Component {
 public:
  platform::Ref<platform::TimelineDirector> director;
  void SetTime(double seconds);
};

namespace FWK::Animation::StateMachines {

class EmitParticleSystemBehaviour final : public platform::StateBehaviour {
 public:
  int32_t Emission = 15;
  void OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo&) override;
};

class PlayParticleSystemBehaviour final : public platform::StateBehaviour {
 public:
  void OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo&) override;
};

class StopParticleSystemBehaviour final : public platform::StateBehaviour {
 public:
  void OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo&) override;
};

// Plays its sound once per entry of the state, `delay` seconds in, if the state lasts so long.
class PlaySoundBehavior final : public platform::StateBehaviour {
 public:
  SoundTrigger sound = SoundTrigger::DAY_START_CHAT;
  float delay = 0;
  float delayThisRun = 0;
  bool hasTriggered = false;
  void OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo& state) override;
  void OnStateUpdate(platform::Animator& animator, const platform::AnimatorStateInfo& state) override;

 private:
  void TryToPlay();
};

class SetTimelineTimeOnEnterBehavior final : public platform::StateBehaviour {
 public:
  float timeInSeconds = 0;
  void OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo&) override;
};

// Marks the entry state of a teleport; it does nothing itself.
class TeleportEntryBehavior final : public platform::StateBehaviour {};

}  // namespace FWK::Animation::StateMachines
