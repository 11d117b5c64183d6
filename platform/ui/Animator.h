#pragma once
// Animator: a small state machine driven by named parameters. The controller is plain data
// (parameters with defaults, named states with their clip, speed and behaviours, transitions on
// parameter conditions); the animator holds the live parameter values, the current state and
// its play time. A state without a clip only marks a state: a screen learns of it through
// onStateEnter and plays its own effects.
//
// Parameters are the controller's: setting or reading a name the controller does not declare
// (or any name while no controller is bound) logs a warning once per name and changes nothing,
// so a typo in a trigger name shows in the log instead of silently doing nothing.
//
// Transitions are evaluated once per frame in Update (and by Evaluate): the first transition,
// in the controller's order, whose source is the current state or any state and whose
// conditions all hold is taken; a trigger that a taken transition tested is consumed. A trigger
// stays set until a transition consumes it or ResetTrigger clears it.
//
// Each frame, after the transitions, the current state's play time advances by the frame time
// times the animator's and the state's speed; its clip is sampled at that time and the event
// keys the time crossed call their handlers. Per frame the hooks run in this order: the old
// state's behaviours' OnStateExit, the new state's OnStateEnter and onStateEnter (the frame a
// state is entered), then OnStateUpdate on every later frame the state stays current.
//
// Disabling keeps nothing by default: enabling again restarts from the parameters' defaults in
// the default state (the way an object's reactivation restarts its animation). With
// keepAnimatorStateOnDisable the parameters, state and time stay as they were.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/ui/AnimationClip.h"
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

class Animator;

// What a state hook sees of the state it runs for.
struct AnimatorStateInfo {
  std::string name;
  // Play time over the clip's length: past 1 for a looping clip's later laps; 0 without a clip.
  float normalizedTime = 0;
  // The clip's length in seconds (0 without a clip) and the state's own speed.
  float length = 0;
  float speed = 1;
  bool IsName(std::string_view n) const { return name == n; }
};

// Hooks on a state. A behaviour is shared by every animator that plays the controller, so what
// it keeps per animator it keeps by the animator it is handed.
class StateBehaviour {
 public:
  virtual ~StateBehaviour() = default;
  virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
  virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
  virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
};

struct AnimatorState {
  AnimatorState() = default;
  // Not explicit, so that a state list reads {{"Idle"}, {"Run", runClip}}.
  AnimatorState(std::string stateName, std::shared_ptr<const AnimationClip> clip = nullptr, float stateSpeed = 1,
                std::vector<std::shared_ptr<StateBehaviour>> stateBehaviours = {})
      : name(std::move(stateName)), motion(std::move(clip)), speed(stateSpeed), behaviours(std::move(stateBehaviours)) {}

  std::string name;
  // None: the state only marks a state.
  std::shared_ptr<const AnimationClip> motion;
  float speed = 1;
  std::vector<std::shared_ptr<StateBehaviour>> behaviours;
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
  // Jumps to the named state now, at a normalised time of its clip (0 its start, 0.5 half way),
  // raising its enter hooks; false with a log line when unknown.
  bool Play(std::string_view stateName, float normalizedTime = 0);
  // The current state, its play time and length; an empty name without one.
  AnimatorStateInfo GetCurrentAnimatorStateInfo() const;

  // The animator's speed, multiplying every state's (0 holds the current frame).
  float speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }
  bool keepAnimatorStateOnDisable = false;

  // Registers the handler that event keys naming `functionName` call, for as long as the
  // subscription lives. A key that reaches no handler is logged once per name.
  Subscription AddEventHandler(const std::string& functionName, std::function<void(const AnimationEvent&)> handler);

  // Takes at most one transition; returns whether one was taken.
  bool Evaluate();

  void OnEnable() override;
  void Update() override;

 private:
  const AnimatorState* Current() const;
  AnimatorStateInfo InfoOf(const AnimatorState& state) const;
  void Advance(double deltaTime);
  bool Fire(const AnimationEvent& event);
  std::optional<size_t> Slot(std::string_view name, AnimatorControllerParameterType type, const char* what) const;
  bool Holds(const AnimatorCondition& condition) const;
  void Enter(int state, float normalizedTime = 0);
  void ResetParameters();

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<float> values_;  // parallel to the controller's parameters
  int state_ = -1;
  double time_ = 0;  // the current state's play time in seconds
  // Set when a state was entered and has not run a frame: its first frame fires a key at its
  // start time, and its behaviours get no update that frame.
  bool fresh_ = false;
  // Counts state entries, so that an event handler that plays another state ends the firing.
  uint64_t entries_ = 0;
  float speed_ = 1;
  std::map<std::string, Event<const AnimationEvent&>, std::less<>> handlers_;
  mutable std::set<std::string, std::less<>> warned_;
};

}  // namespace platform
