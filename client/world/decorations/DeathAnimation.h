#pragma once
// The execution apparatus a player chose (a gallows or another set-piece): it holds the
// condemned character at its attachment point, hangs the character's prop, places the pet and
// plays the execution with its sound. The trial stage puts the defendant on the map's one (or
// the defendant's own) and reads its spots and camera distance; the preview scenes show the
// chosen one with the player's own character through DecorationDeathAnimationSpot.

#include <cstdint>
#include <memory>
#include <string>

#include "client/world/cameras/GameCameras.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "rules/records/Customization.h"

class AnimatorStateController;
class HxmCharacter;

namespace platform {
class Animator;
class GameObject;
class Transform;
namespace render {
class Material;
}
}  // namespace platform

class DeathAnimation final : public platform::Component {
 public:
  enum class DeathAnimationType : int32_t { HANGING = 0, SMOOSHED = 1, FIRE = 2, WATER = 3 };
  // How far back the trial's camera stands for this apparatus.
  using DeathAnimationCamera = ::DeathAnimationCamera;

  int32_t decorationId = -1;
  platform::Ref<platform::Animator> animator;
  platform::Ref<AnimatorStateController> colorAnimator;
  platform::Ref<platform::Transform> prosAndExeSpot;
  platform::Ref<platform::Transform> propAttachment;
  platform::Ref<platform::Transform> characterAttachment;
  platform::Ref<platform::Transform> petSpot;
  platform::Ref<HxmCharacter> character;
  DeathAnimationType deathAnimationType = DeathAnimationType::HANGING;
  DeathAnimationCamera deathAnimationCamera = DeathAnimationCamera::DEFAULT;
  std::string maleSoundEffect;
  std::string femaleSoundEffect;
  std::shared_ptr<platform::render::Material> nooseMaterial;

  void GoOnTrial(HxmCharacter* onTrial);
  void Spawn(HxmCharacter* onTrial) { GoOnTrial(onTrial); }
  void RemoveFromTrial();
  void PlayDeathAnimation();
  void ResetAnimation();
  void ApplyNooseColor();
  void Despawn() {}

  // Keeps the character on the apparatus while a trial holds it there.
  void Update() override;

 private:
  // Deactivates and reactivates the apparatus' animator, so it plays from its first state.
  void RestartApparatus(bool hanging);
};

// A preview of a chosen death animation with the player's own character on it.
class DecorationDeathAnimationSpot final : public platform::Component {
 public:
  platform::Ref<DeathAnimation> decoration;
  platform::Ref<platform::Transform> spot;
  int32_t decorationID = -1;
  platform::Ref<HxmCharacter> character;
  platform::Ref<platform::GameObject> propInstance;

  void SetIsSpawned(int32_t id, const PlayerCustomizationSelections& selections, bool forceSet, bool skipChar);
  void PlayAnimation(bool play);
  void Remove();
  bool HasDecoration() const { return decoration.IsAlive(); }
  HxmCharacter* CreateCharacter(int32_t skinId);
  void AttachProp(HxmCharacter& hung);
  void DetachProp();

 private:
  platform::Transform& Parent();
};
