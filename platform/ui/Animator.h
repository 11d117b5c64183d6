#pragma once
// Animator: a small state machine driven by named parameters. The controller is plain data
// (parameters with defaults, named states, transitions on parameter conditions); the animator
// holds the live parameter values and the current state. There are no clips: a screen learns
// of a state change through onStateEnter and plays its own effects.
//
// Parameters are the controller's: setting or reading a name the controller does not declare
// (or any name while no controller is bound) logs a warning once per name and changes nothing,
// so a typo in a trigger name shows in the log instead of silently doing nothing.
//
// Transitions are evaluated once per frame in Update (and by Evaluate): the first transition,
// in the controller's order, whose source is the current state or any state and whose
// conditions all hold is taken; a trigger that a taken transition tested is consumed. A trigger
// stays set until a transition consumes it or ResetTrigger clears it.

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/ui/Selectable.h"

namespace platform {

enum class AnimatorControllerParameterType { Float, Int, Bool, Trigger };

struct AnimatorControllerParameter {
  std::string name;
  AnimatorControllerParameterType type = AnimatorControllerParameterType::Trigger;
  // The starting value (bools and triggers: non-zero is set).
  float defaultValue = 0;
};

enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

// If / IfNot test a bool or trigger; Greater and Less a float or int; Equals and NotEqual an int.
struct AnimatorCondition {
  AnimatorConditionMode mode = AnimatorConditionMode::If;
  std::string parameter;
  float threshold = 0;
};

struct AnimatorTransition {
  // Index of the source state; AnyState leaves from whichever state is current.
  static constexpr int AnyState = -1;
  int from = AnyState;
  int to = 0;
  std::vector<AnimatorCondition> conditions;
  // An any-state transition may re-enter the state it leads to only when this is set.
  bool canTransitionToSelf = false;
};

struct AnimatorState {
  std::string name;
};

struct AnimatorController {
  std::string name;
  std::vector<AnimatorControllerParameter> parameters;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
  int defaultState = 0;

  // Index of the named state, or -1.
  int FindState(std::string_view stateName) const;
  const AnimatorControllerParameter* FindParameter(std::string_view parameterName) const;
};

// A selectable with the Animation transition drives its animator through the trigger calls.
class Animator final : public Component, public IAnimationTriggerTarget {
 public:
  // Raised with the state's name whenever a state is entered (the default one included, when
  // the animator is enabled or a controller is bound while enabled).
  Event<const std::string&> onStateEnter;

  const std::shared_ptr<const AnimatorController>& runtimeAnimatorController() const { return controller_; }
  // Binds a controller (or none): parameters take its defaults and the default state is entered.
  void SetRuntimeAnimatorController(std::shared_ptr<const AnimatorController> controller);
  bool HasController() const { return controller_ != nullptr; }

  void SetTrigger(const std::string& name) override;
  void ResetTrigger(const std::string& name) override;
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  // Every trigger parameter cleared at once.
  void ResetAllTriggers();
  // Whether the controller declares a parameter of that name.
  bool HasParameter(std::string_view name) const;

  // The current state's index and name (-1 and empty without a controller or states).
  int currentStateIndex() const { return state_; }
  std::string currentStateName() const;
  // Jumps to the named state now (raising onStateEnter); false with a log line when unknown.
  bool Play(std::string_view stateName);

  // Takes at most one transition; returns whether one was taken.
  bool Evaluate();

  void OnEnable() override;
  void Update() override;

 private:
  std::optional<size_t> Slot(std::string_view name, AnimatorControllerParameterType type, const char* what) const;
  bool Holds(const AnimatorCondition& condition) const;
  void Enter(int state);
  void ResetParameters();

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<float> values_;  // parallel to the controller's parameters
  int state_ = -1;
  mutable std::set<std::string, std::less<>> warned_;
};

}  // namespace platform
