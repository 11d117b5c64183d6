#pragma once
// The rules of the ability menu, without a scene: what each play phase does to the list and what
// the menu remembers across a death sequence.

#include <cstdint>

#include "client/game/GameInterfaceService.h"

namespace AbilityMenuRules {

// What the frame remembers across a who-died (or day-kill) sequence.
struct Memory {
  bool isShowingBefore = false;
  bool didWDAH = false;
};
enum class Step : uint8_t { None, Show, Hide };

// The step a play phase of the PLAY game phase asks of a list that is `shown`, and the memory
// it leaves. `validate` tells whether the interface flag is brought in line afterwards.
struct PhaseOutcome {
  Step step = Step::None;
  bool validate = false;
};
PhaseOutcome OnPlayPhase(PlayPhase phase, bool shown, bool keepUIOpen, Memory& memory);

// The step an interface trigger asks.
Step OnTrigger(InterfaceTrigger trigger, bool mobile, bool shown, bool rightSide);

}  // namespace AbilityMenuRules
