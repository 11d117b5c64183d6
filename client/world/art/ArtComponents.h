#pragma once
// The small animation helpers of scenes and effects: a timed list of bool and trigger changes,
// an animator state picked by game phase, slow motion with a ramp back to normal speed, random
// frames shared by the parts of one effect, sprite groups that join the characters' depth
// sorting, and the hooks that animation events and animator states call.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "client/game/CharacterLayering.h"
#include "platform/core/Clock.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Animator.h"
#include "rules/records/GamePhases.h"

namespace platform::render {
class SpriteRenderer;
}

enum class AnimationTriggerType : int32_t { BoolOn = 0, BoolOff = 1, Trigger = 2 };

// Fires its items on an animator at their times after Begin; several runs may go at once.
class SequencedAnimation final : public platform::Component {
 public:
  struct Item {
    AnimationTriggerType Type = AnimationTriggerType::Trigger;
    std::string Name;
    float Time = 0;
  };
  std::vector<Item> Items;

  void Begin(platform::Animator& animator);
  void End() { runs_.clear(); }
  void Update() override;
  size_t RunningCount() const { return runs_.size(); }

 private:
  struct Run {
    platform::Ref<platform::Animator> animator;
    platform::DateTime start;
    std::vector<Item> items;  // by time
    size_t next = 0;
  };
  // Fires what is due; true when the run has fired everything.
  bool Step(Run& run);
  std::vector<Run> runs_;
};

// Sets the animator's "State" from the first trigger listed for the game phase, then the play
// phase (a play-phase match wins); a phase with no trigger keeps the value it had.
class GamePhaseBasedAnimator final : public platform::Component {
 public:
  struct GamePhaseTrigger {
    GamePhase gamePhase = GamePhase::NONE;
    int stateValue = 0;
  };
  struct PlayPhaseTrigger {
    PlayPhase playPhase = PlayPhase::NONE;
    int stateValue = 0;
  };
  std::vector<GamePhaseTrigger> gamePhaseAnimationTriggers;
  std::vector<PlayPhaseTrigger> playPhaseAnimationTriggers;
  int currentStateValue = 0;
  GamePhase gamePhase = GamePhase::NONE;
  PlayPhase playPhase = PlayPhase::NONE;
  platform::Ref<platform::Animator> animator;

  void Start() override;
  void OnEnable() override;
  void OnDestroy() override { subs_.Clear(); }
  void ValidateCurrentGameInfo();
  void HandleGameInfo(GamePhase game, PlayPhase play);

 private:
  platform::SubscriptionSet subs_;
  bool started_ = false;
};

class SlowMotionController final : public platform::Component {
 public:
  std::vector<platform::Ref<platform::Animator>> animators;
  bool shouldUpdateLerp = false;
  float slowMoSpeed = 1;
  float secondsToGoToNormal = 0;
  float secondsElapsed = 0;

  void SlowMo(float amount);
  void BackToNormal(float inXSeconds);
  void Update() override;
};

// The one random number the parts of an effect share, so they freeze on the same frame.
class RandomizerSource final : public platform::Component {
 public:
  float rand = -1;
  float GetRandomNumber();
  float RegenerateRandomNumber();
  void SetRandomNumber(float value);
  std::string GetPath() const;
};

class RandomFrame final : public platform::Component {
 public:
  platform::Ref<platform::Animator> thisAnim;
  std::string animName;
  void OnEnable() override;
};

class RandomFrameStop final : public platform::Component {
 public:
  platform::Ref<platform::Animator> thisAnim;
  std::string animName;
  bool started = false;
  void Start() override;
  void OnEnable() override;
};

class AnimatorIntRandomizer final : public platform::Component {
 public:
  platform::Ref<platform::Animator> thisAnim;
  int RandomInt = 0;
  std::string AnimatorInt;
  int MaxNumber = 0;
  void Start() override;
};

// Animation-event entry points.
class AnimatorExtension final : public platform::Component {
 public:
  platform::Ref<platform::Animator> animator_;
  void Awake() override { animator_ = GetComponent<platform::Animator>(); }
  void SetBoolTrue(const std::string& name);
  void SetBoolFalse(const std::string& name);
};

class OneShotAnimation final : public platform::Component {
 public:
  void DestroySelf();
};

class SetConstantSpeedAnimationEvent final : public platform::Component {
 public:
  float _speed = 1;
  platform::Ref<platform::Animator> _animator;
  void SetConstantSpeed();
};

class SetRandomSpeedAnimationEvent final : public platform::Component {
 public:
  float _speedMin = 1, _speedMax = 1;
  platform::Ref<platform::Animator> _animator;
  void SetRandomSpeed();
};

// A group of sprites sorted among the characters, taken as standing still where it started.
class LayeredSprite final : public platform::Component, public ILayerable {
 public:
  int32_t sortingLayerID = -1;
  std::vector<platform::Ref<platform::render::SpriteRenderer>> childRenderers;
  float offset = 0;
  platform::Vector3 cachedSortingPosition;
  float cachedSortingValue = 0;

  void Start() override;
  void OnDestroy() override;

  void CacheSortingValue(float value) override { cachedSortingValue = value; }
  void SetLayer(int32_t id) override;
  platform::Vector3 GetPosition() const override { return cachedSortingPosition; }
  float GetSortingValue() const override { return cachedSortingValue; }
  float GetSortingOffset() const override { return 0; }

 private:
  bool registered_ = false;
};

// A state behaviour that switches its animator off once the state is entered (an animation that
// should play once and then leave its last pose alone).
class DisableAnimatorOnEnterBehavior final : public platform::StateBehaviour {
 public:
  void OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo&) override { animator.SetEnabled(false); }
};

// Scenery that fades while something stands in its trigger: "Off" while any collider stays,
// "On" again when one leaves.
class EnvironmentFade final : public platform::Component, public platform::ITriggerHandler {
 public:
  platform::Ref<platform::Animator> thisAnim;

  void OnTriggerStay(platform::Collider&) override { PlayOnce("Off"); }
  void OnTriggerExit(platform::Collider&) override { PlayOnce("On"); }

 private:
  // A stay comes every step: the state starts once, not again each step.
  void PlayOnce(std::string_view state) {
    platform::Animator* animator = thisAnim.Get();
    if (animator && animator->currentStateName() != state) animator->Play(state);
  }
};

// A uniform random number in [0, 1] and a uniform integer in [0, max].
namespace art {
float Random01();
int RandomInt(int max);
}  // namespace art
