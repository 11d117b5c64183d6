#pragma once
// Drives an animator's integer parameter ("State" unless named otherwise) and holds it across
// deactivation: a state set while the component is inactive waits and is applied when it is
// next enabled or starts, and the animator keeps its state while disabled. GetState answers the
// newest value at once.

#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Animator.h"

class AnimatorStateController final : public platform::Component {
 public:
  std::string StateName = "State";
  platform::Ref<platform::Animator> animator;  // the one on this object when unset
  int currentState = 0;
  bool pendingValue = false;

  void SetState(int state);
  int GetState() const { return currentState; }
  // Only while active and enabled.
  void SetBool(const std::string& name, bool value);
  void TryPlay(const std::string& stateName);

  void Start() override;
  void OnEnable() override;
  // The value waiting to be applied, if any.
  std::optional<int> pendingState() const { return pendingValue ? std::optional<int>(currentState) : std::nullopt; }

 private:
  platform::Animator* Target() const;
  bool started_ = false;
};
