/*
 * Collects parameters and states into one controller through chained calls and hands out copies of
 * it. The typed parameter methods all go through Parameter, which stores the starting value as a
 * float. Building leaves the builder as it was, so more can be added and built afterwards.
 */
#include "client/ui/AnimatorControllerBuilder.h"

#include <utility>

AnimatorControllerBuilder::AnimatorControllerBuilder(std::string name) { controller_.name = std::move(name); }

AnimatorControllerBuilder& AnimatorControllerBuilder::Int(std::string name, int defaultValue) {
  // A float holds every whole number up to 16777216 exactly; a larger default may be rounded.
  return Parameter(std::move(name), platform::AnimatorControllerParameterType::Int, static_cast<float>(defaultValue));
}

AnimatorControllerBuilder& AnimatorControllerBuilder::Bool(std::string name, bool defaultValue) {
  return Parameter(std::move(name), platform::AnimatorControllerParameterType::Bool, defaultValue ? 1.0f : 0.0f);
}

AnimatorControllerBuilder& AnimatorControllerBuilder::Trigger(std::string name) {
  return Parameter(std::move(name), platform::AnimatorControllerParameterType::Trigger, 0);
}

AnimatorControllerBuilder& AnimatorControllerBuilder::State(std::string name) {
  controller_.states.push_back({std::move(name)});
  return *this;
}

std::shared_ptr<const platform::AnimatorController> AnimatorControllerBuilder::Build() const {
  // Copies the controller on each call, so two calls give two separate objects; to share one, keep
  // the returned pointer.
  return std::make_shared<const platform::AnimatorController>(controller_);
}

platform::Animator* AnimatorControllerBuilder::AddTo(platform::GameObject& object) const {
  auto* animator = object.AddComponent<platform::Animator>();
  animator->SetRuntimeAnimatorController(Build());
  return animator;
}

AnimatorControllerBuilder& AnimatorControllerBuilder::Parameter(std::string name,
                                                                platform::AnimatorControllerParameterType type,
                                                                float defaultValue) {
  controller_.parameters.push_back({std::move(name), type, defaultValue});
  return *this;
}
