#pragma once
// Animator controllers made in code for the placeholder templates: a name, the parameters with
// their starting values and the states, written as one chain of calls. A controller that many
// animators share is built once and kept (Build); one an animator owns alone is bound as it is
// made (AddTo).

#include <memory>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/ui/Animator.h"

class AnimatorControllerBuilder {
 public:
  explicit AnimatorControllerBuilder(std::string name);

  AnimatorControllerBuilder& Int(std::string name, int defaultValue = 0);
  AnimatorControllerBuilder& Bool(std::string name, bool defaultValue = false);
  AnimatorControllerBuilder& Trigger(std::string name);
  // The first state added is the default one.
  AnimatorControllerBuilder& State(std::string name);

  std::shared_ptr<const platform::AnimatorController> Build() const;
  // A new animator on `object`, bound to a controller of its own.
  platform::Animator* AddTo(platform::GameObject& object) const;

 private:
  AnimatorControllerBuilder& Parameter(std::string name, platform::AnimatorControllerParameterType type,
                                       float defaultValue);

  platform::AnimatorController controller_;
};
