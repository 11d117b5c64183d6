/*
 * Turns a play phase or an interface trigger, together with the list's current state, into a step
 * for the caller to carry out; nothing here touches the list itself. What must last between calls
 * lives in the caller's Memory: the two death phases write it, and the first later phase that
 * restores the list spends it.
 */
#include "client/roles/AbilityMenuRules.h"

namespace AbilityMenuRules {

PhaseOutcome OnPlayPhase(PlayPhase phase, bool shown, bool keepUIOpen, Memory& memory) {
  PhaseOutcome outcome;
  switch (phase) {
    case PlayPhase::WHO_DIED_AND_HOW:
      memory.isShowingBefore = shown;
      memory.didWDAH = true;
      if (!keepUIOpen) outcome.step = Step::Hide;
      outcome.validate = true;
      break;
    case PlayPhase::DAY_KILL:
      // A day kill remembers the list but leaves it open.
      memory.isShowingBefore = shown;
      memory.didWDAH = true;
      break;
    case PlayPhase::DISCUSSION:
    case PlayPhase::NIGHT_START:
    case PlayPhase::PRE_DISCUSSION:
      // didWDAH makes the restore happen once: after a death, DISCUSSION restores and clears it,
      // so a following NIGHT_START leaves the list alone.
      if (!memory.didWDAH) break;
      if (memory.isShowingBefore && !shown) outcome.step = Step::Show;
      memory.didWDAH = false;
      outcome.validate = true;
      break;
    case PlayPhase::VOTING:
      if (!shown) outcome.step = Step::Show;
      outcome.validate = true;
      break;
    default:
      break;
  }
  return outcome;
}

Step OnTrigger(InterfaceTrigger trigger, bool mobile, bool shown, bool rightSide) {
  if (!mobile) return trigger == InterfaceTrigger::TOGGLE_GAME_PLAYER_LIST ? (shown ? Step::Hide : Step::Show) : Step::None;
  if (!rightSide) return Step::None;
  if (trigger == InterfaceTrigger::TOGGLE_GAME_PLAYER_LIST) return shown ? Step::Hide : Step::Show;
  // The right side of a phone holds one panel at a time.
  return shown ? Step::Hide : Step::None;
}

}  // namespace AbilityMenuRules
