/*
 * Runs a state machine whose parameter values sit in one float array indexed like the controller's
 * parameter list. Setters write to that array through Slot, Evaluate tests transitions against it,
 * and Enter performs the state change and calls the hooks. Update calls Evaluate first and Advance
 * only when no transition was taken. Hooks and event handlers may call back into the animator, so
 * Enter raises an entry counter that running loops compare with their own copy to notice that
 * another state has taken over.
 */
#include "platform/ui/Animator.h"

#include <cmath>
#include <utility>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"

namespace platform {

namespace {
// Flags share the float storage of the numbers and count as set when non-zero; If and IfNot
// conditions hold for these types alone.
bool IsFlag(AnimatorControllerParameterType t) {
  return t == AnimatorControllerParameterType::Bool || t == AnimatorControllerParameterType::Trigger;
}
bool IsNumber(AnimatorControllerParameterType t) {
  return t == AnimatorControllerParameterType::Int || t == AnimatorControllerParameterType::Float;
}
}  // namespace

int AnimatorController::FindState(std::string_view stateName) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == stateName) return static_cast<int>(i);
  return -1;
}

const AnimatorControllerParameter* AnimatorController::FindParameter(std::string_view parameterName) const {
  for (const auto& p : parameters)
    if (p.name == parameterName) return &p;
  return nullptr;
}

// The state index is cleared before Enter, so Enter finds no current state and runs no exit hooks;
// a stale index would pick a state out of the new controller. While disabled, nothing is entered
// here and OnEnable does it later, even with keepAnimatorStateOnDisable, because Current is then
// null.
void Animator::SetRuntimeAnimatorController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  // Names already reported for the former controller can be reported again for the new one.
  warned_.clear();
  ResetParameters();
  state_ = -1;
  time_ = 0;
  if (isActiveAndEnabled() && controller_) Enter(controller_->defaultState);
}

// Keeps values_ in the same order and length as the controller's parameters, which every index
// into it relies on.
void Animator::ResetParameters() {
  values_.clear();
  if (!controller_) return;
  for (const auto& p : controller_->parameters) values_.push_back(p.defaultValue);
}

// Finds the index of a parameter by name and type, or logs and returns nothing. The first
// parameter of that name decides: if its type differs, the search stops and the name counts as
// missing. The warning is keyed by name alone, so a name missed as a bool and then as an int logs
// once.
std::optional<size_t> Animator::Slot(std::string_view name, AnimatorControllerParameterType type,
                                     const char* what) const {
  if (controller_) {
    const auto& params = controller_->parameters;
    for (size_t i = 0; i < params.size(); ++i) {
      if (params[i].name != name) continue;
      if (params[i].type == type) return i;
      break;
    }
  }
  if (!warned_.contains(name)) {
    warned_.emplace(name);
    std::string line = "Animator on '" + gameObject()->name() + "': ";
    line += controller_ ? "no " + std::string(what) + " parameter '" + std::string(name) + "'"
                        : "no controller bound for parameter '" + std::string(name) + "'";
    PlatformLog(LogLevel::Warning, line);
  }
  return std::nullopt;
}

void Animator::SetTrigger(const std::string& name) {
  if (auto i = Slot(name, AnimatorControllerParameterType::Trigger, "trigger")) values_[*i] = 1;
}
void Animator::ResetTrigger(const std::string& name) {
  if (auto i = Slot(name, AnimatorControllerParameterType::Trigger, "trigger")) values_[*i] = 0;
}
void Animator::ResetAllTriggers() {
  if (!controller_) return;
  for (size_t i = 0; i < values_.size(); ++i)
    if (controller_->parameters[i].type == AnimatorControllerParameterType::Trigger) values_[i] = 0;
}
void Animator::SetBool(std::string_view name, bool value) {
  if (auto i = Slot(name, AnimatorControllerParameterType::Bool, "bool")) values_[*i] = value ? 1.0f : 0.0f;
}
bool Animator::GetBool(std::string_view name) const {
  auto i = Slot(name, AnimatorControllerParameterType::Bool, "bool");
  return i && values_[*i] != 0;
}
void Animator::SetInteger(std::string_view name, int value) {
  if (auto i = Slot(name, AnimatorControllerParameterType::Int, "int")) values_[*i] = static_cast<float>(value);
}
// Ints are stored as floats, so they are exact only up to 16777216 in magnitude; 16777217 reads
// back as 16777216.
int Animator::GetInteger(std::string_view name) const {
  auto i = Slot(name, AnimatorControllerParameterType::Int, "int");
  return i ? static_cast<int>(std::lround(values_[*i])) : 0;
}
void Animator::SetFloat(std::string_view name, float value) {
  if (auto i = Slot(name, AnimatorControllerParameterType::Float, "float")) values_[*i] = value;
}
float Animator::GetFloat(std::string_view name) const {
  auto i = Slot(name, AnimatorControllerParameterType::Float, "float");
  return i ? values_[*i] : 0.0f;
}

bool Animator::HasParameter(std::string_view name) const {
  return controller_ && controller_->FindParameter(name) != nullptr;
}

std::string Animator::currentStateName() const {
  if (!controller_ || state_ < 0 || state_ >= static_cast<int>(controller_->states.size())) return {};
  return controller_->states[static_cast<size_t>(state_)].name;
}

// Works from the controller's state list alone, so no transition or condition is consulted, and
// playing the current state restarts it with its exit and enter hooks.
bool Animator::Play(std::string_view stateName, float normalizedTime) {
  const int s = controller_ ? controller_->FindState(stateName) : -1;
  if (s < 0) {
    PlatformLog(LogLevel::Warning, "Animator on '" + gameObject()->name() + "': no state '" + std::string(stateName) + "'");
    return false;
  }
  Enter(s, normalizedTime);
  return true;
}

const AnimatorState* Animator::Current() const {
  if (!controller_ || state_ < 0 || state_ >= static_cast<int>(controller_->states.size())) return nullptr;
  return &controller_->states[static_cast<size_t>(state_)];
}

// Combines the given state's clip with the animator's time_, so it is only meaningful for the
// state that time_ belongs to. With time_ at 3 and a clip of 2 seconds, normalizedTime is 1.5.
AnimatorStateInfo Animator::InfoOf(const AnimatorState& state) const {
  AnimatorStateInfo info;
  info.name = state.name;
  info.speed = state.speed;
  // A zero-length clip keeps the default zeros, which avoids a division by zero.
  if (state.motion && state.motion->length > 0) {
    info.length = state.motion->length;
    info.normalizedTime = static_cast<float>(time_ / state.motion->length);
  }
  return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo() const {
  const AnimatorState* s = Current();
  return s ? InfoOf(*s) : AnimatorStateInfo{};
}

Subscription Animator::AddEventHandler(const std::string& functionName, std::function<void(const AnimationEvent&)> handler) {
  return handlers_[functionName].Subscribe(std::move(handler));
}

bool Animator::Fire(const AnimationEvent& event) {
  const auto at = handlers_.find(event.functionName);
  // An entry can exist without handlers, since AddEventHandler creates it by name, so the count is
  // tested too.
  if (at == handlers_.end() || at->second.HandlerCount() == 0) {
    // The prefix keeps event names apart from parameter names in the shared set.
    if (warned_.emplace("event:" + event.functionName).second)
      PlatformLog(LogLevel::Warning, "Animator on '" + gameObject()->name() + "': no handler for animation event '" +
                                         event.functionName + "'");
    return true;
  }
  at->second.Raise(event);
  return true;
}

// Moves the play time on, samples the clip, fires the crossed events and then updates the
// behaviours, stopping once a callback enters another state or disables the animator. A frame of
// 0.02 s at animator speed 2 and state speed 0.5 adds 0.02 s.
void Animator::Advance(double deltaTime) {
  const AnimatorState* state = Current();
  if (!state) return;
  // Hooks may bind another controller: hold on to what plays now.
  const std::shared_ptr<const AnimatorController> controller = controller_;
  const uint64_t entry = entries_;
  // Reads and clears the flag in one step, so a key at the start time is included only on the
  // first advance after an entry.
  const bool includeStart = std::exchange(fresh_, false);
  const double from = time_;
  time_ += deltaTime * speed_ * state->speed;
  if (const std::shared_ptr<const AnimationClip> clip = state->motion) {
    // Sampled before the events fire, so handlers see the object already posed for the new time.
    clip->SampleAnimation(*gameObject(), clip->LocalTime(time_));
    clip->ForEachEventCrossed(from, time_, includeStart, [&](const AnimationEvent& e) {
      Fire(e);
      return entries_ == entry && isActiveAndEnabled();
    });
  }
  for (const auto& behaviour : state->behaviours) {
    if (entries_ != entry || !isActiveAndEnabled()) return;
    if (behaviour) behaviour->OnStateUpdate(*this, InfoOf(*state));
  }
}

// Needs a bound controller, which Evaluate checks. A condition on an undeclared parameter, or with
// a mode that does not fit its type, is false. Greater and Less are strict: a value of 3 fails
// Greater with threshold 3.
bool Animator::Holds(const AnimatorCondition& c) const {
  const AnimatorControllerParameter* p = controller_->FindParameter(c.parameter);
  if (!p) return false;
  // FindParameter returns a pointer into the parameters vector, so subtracting its start gives the
  // index of the live value.
  const float v = values_[static_cast<size_t>(p - controller_->parameters.data())];
  switch (c.mode) {
    case AnimatorConditionMode::If: return IsFlag(p->type) && v != 0;
    case AnimatorConditionMode::IfNot: return IsFlag(p->type) && v == 0;
    case AnimatorConditionMode::Greater: return IsNumber(p->type) && v > c.threshold;
    case AnimatorConditionMode::Less: return IsNumber(p->type) && v < c.threshold;
    case AnimatorConditionMode::Equals: return IsNumber(p->type) && v == c.threshold;
    case AnimatorConditionMode::NotEqual: return IsNumber(p->type) && v != c.threshold;
  }
  return false;
}

bool Animator::Evaluate() {
  if (!controller_ || state_ < 0) return false;
  for (const AnimatorTransition& t : controller_->transitions) {
    // A negative state_ has already returned above, so the AnyState value -1 cannot be mistaken
    // for a current state.
    if (t.from != AnimatorTransition::AnyState && t.from != state_) continue;
    // Applies to any-state transitions only; one that names the current state as both source and
    // target is taken regardless of the flag.
    if (t.from == AnimatorTransition::AnyState && t.to == state_ && !t.canTransitionToSelf) continue;
    if (t.to < 0 || t.to >= static_cast<int>(controller_->states.size())) continue;
    // A transition without conditions passes and is taken as soon as it is reached.
    bool all = true;
    for (const AnimatorCondition& c : t.conditions) all = all && Holds(c);
    if (!all) continue;
    // Triggers are cleared only after all conditions held, so a half-met transition leaves them
    // set. It happens before Enter, so a trigger set by a hook is not wiped. The lookup cannot be
    // null here, because Holds is false for an unknown parameter.
    for (const AnimatorCondition& c : t.conditions) {
      const AnimatorControllerParameter* p = controller_->FindParameter(c.parameter);
      if (p->type == AnimatorControllerParameterType::Trigger)
        values_[static_cast<size_t>(p - controller_->parameters.data())] = 0;
    }
    Enter(t.to);
    return true;
  }
  return false;
}

// Leaves the current state and enters another. The exit hooks still see the old state and its
// time, as state_ and time_ change only after them.
void Animator::Enter(int state, float normalizedTime) {
  // Keeps the states referred to below alive if a hook binds another controller.
  const std::shared_ptr<const AnimatorController> controller = controller_;
  // Raised before any hook runs, so a nested Enter is noticed here and an Advance in progress
  // stops.
  const uint64_t entry = ++entries_;
  if (const AnimatorState* old = Current()) {
    const AnimatorStateInfo info = InfoOf(*old);
    for (const auto& behaviour : old->behaviours) {
      if (behaviour) behaviour->OnStateExit(*this, info);
      if (entries_ != entry) return;  // the hook played another state itself
    }
  }
  // Checked after the exit hooks, since one may have unbound the controller, which does not raise
  // the counter.
  if (!controller_ || state < 0 || state >= static_cast<int>(controller_->states.size())) {
    state_ = -1;
    return;
  }
  state_ = state;
  const AnimatorState& entered = controller_->states[static_cast<size_t>(state)];
  const float length = entered.motion ? entered.motion->length : 0;
  // Normalised 0.5 of a 2 second clip starts at 1 second; a NaN or infinite value starts at 0.
  time_ = std::isfinite(normalizedTime) ? static_cast<double>(normalizedTime) * length : 0.0;
  fresh_ = true;
  if (entered.motion) entered.motion->SampleAnimation(*gameObject(), entered.motion->LocalTime(time_));
  const AnimatorStateInfo info = InfoOf(entered);
  for (const auto& behaviour : entered.behaviours) {
    if (behaviour) behaviour->OnStateEnter(*this, info);
    if (entries_ != entry) return;
  }
  // Comes last, so it is skipped when a behaviour's enter hook has already played another state.
  onStateEnter.Raise(info.name);
}

void Animator::OnEnable() {
  if (keepAnimatorStateOnDisable && Current()) return;
  // Like a freshly played animator: parameters back to their defaults, default state entered.
  ResetParameters();
  state_ = -1;
  if (controller_) Enter(controller_->defaultState);
}

void Animator::Update() {
  // The frame a transition enters a state shows that state's first frame; its time runs from
  // the next frame on.
  if (Evaluate()) return;
  Advance(Time::deltaTime());
}

}  // namespace platform
