#pragma once
// Drives an animator's integer parameter; a state set while the component is inactive waits
// until it is next active.

#include <optional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/ui/Animator.h"

class AnimatorStateController final : public platform::Component {
 public:
  std::string StateName = "State";
  platform::Ref<platform::Animator> animator;  // the one on this object when unset

  void SetState(int state);
  void OnEnable() override;
  std::optional<int> pendingState() const { return pending_; }

 private:
  void Apply();
  std::optional<int> pending_;
};
