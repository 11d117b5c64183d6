#pragma once
// The named animations of a character: triggers, bools and states played on the character's
// animator and forwarded to the child animators its skin template lists (ChildAnimation). One
// trigger set before the component starts is kept and fired when it starts, so a body made and
// told to lie dead in the same frame still plays it.

#include <string>
#include <vector>

#include "client/game/CastService.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "rules/records/DeathRecords.h"

namespace platform {
class Animator;
}

// Forwards the names it lists to the animator on its object: the character's controller
// drives its children through it, and a child answers only what it was made for.
class ChildAnimation final : public platform::Component {
 public:
  std::vector<std::string> bools;
  std::vector<std::string> triggers;
  std::vector<std::string> anims{"Idle"};

  void SetBool(const std::string& name, bool value);
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  void Play(const std::string& name);

 private:
  platform::Animator* animator() const;
};

class CharacterAnimationController final : public platform::Component, public ICharacterAnimationSeam {
 public:
  platform::Ref<platform::Animator> animator;
  std::vector<platform::Ref<ChildAnimation>> animationChildren;
  bool hasStarted = false;
  bool ShowDebugLog = false;
  std::string lastTrigger;
  CharacterAnimation lastAnimation = CharacterAnimation::NONE;

  void Start() override;

  void SetTrigger(const std::string& name);
  void ResetLastTrigger();
  void Play(const std::string& name);
  void SetBool(const std::string& name, bool value);

  // ICharacterAnimationSeam.
  void SetAnimation(CharacterAnimation animation) override;
  void GoOnTrial() override { SetTrigger("OnTrial"); }
  void Idle() override;

  void Gasp() { SetTrigger("BodyReport"); }
  void GetHung() { SetTrigger("Hanging"); }
  bool RecentlyHung() const { return lastTrigger == "Hanging"; }
  void SetRunning(bool running) { SetBool("isRunning", running); }
  void SetToGhost();
  void DebugLog(const std::string& text) const;

 private:
  // The animator, fetched from the object when none is stored; none logs the missing animator.
  platform::Animator* RequireAnimator(const std::string& animation);
};
