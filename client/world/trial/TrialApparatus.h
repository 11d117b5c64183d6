#pragma once
// What the trial stage does with the execution apparatus on its stage: the spots it hands out
// (the prosecutor's or executioner's stand, the hook for the defendant's prop), the camera
// distance it asks for, and putting a defendant on it, taking it off and playing the execution.
// It sits beside the map's DeathAnimation on the apparatus' root, whose attachment the
// defendant's movement holds on to.

#include <cstdint>

#include "client/world/cameras/GameCameras.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Animator.h"

class HxmCharacter;

namespace platform {
class Transform;
}

class TrialApparatus final : public platform::Component {
 public:
  // The decoration the apparatus shows; -1 until the stage makes it.
  int32_t decorationId = -1;
  // Bools "OnTrial" and "Hanging"; states "Idle" and "Hanging".
  platform::Ref<platform::Animator> animator;
  platform::Ref<platform::Transform> prosAndExeSpot;
  platform::Ref<platform::Transform> propAttachment;
  DeathAnimationCamera deathAnimationCamera = DeathAnimationCamera::DEFAULT;

  HxmCharacter* character() const { return character_.Get(); }
  // The character stands on the apparatus, white, held at its attachment.
  void GoOnTrial(HxmCharacter* character);
  // Lets the character on it go (its movement leaves the apparatus).
  void RemoveFromTrial();
  // The execution, from its start each time.
  void PlayDeathAnimation();

 private:
  platform::Ref<HxmCharacter> character_;
};
