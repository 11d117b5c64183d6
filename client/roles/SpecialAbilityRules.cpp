/*
 * Turns the state it is handed into decisions about the special-ability button and keeps nothing
 * between calls. IsSpecialUsable works out whether the ability may be used, and
 * ValidateButtonState and UseSoon take such an answer as their usable argument. The results only
 * describe what should change. Applying them is left to the caller, who also holds the selected
 * and shown flags and passes them in again next time.
 */
#include "client/roles/SpecialAbilityRules.h"

#include <algorithm>

namespace SpecialAbilityRules {

bool IsSpecialUsable(const Usability& state) {
  if (!state.card) return false;
  if (state.effects.bIsInsane) return false;
  if ((state.effects.bIsDueled || state.effects.bIsJailed) && state.myRole != Role::SERIALKILLER) return false;
  // The remaining count matters only for a limited total, so an unlimited card passes whatever its
  // remaining count says.
  if (state.card->specialAbilityTotal != RoleCardData::INFINITE && state.card->specialAbilityRemaining == 0)
    return false;
  if (std::find(state.usableStages.begin(), state.usableStages.end(), state.phase) == state.usableStages.end())
    return false;
  if (state.myRole == Role::ENCHANTER && state.playerSelectedForAltering == -1) return false;
  return true;
}

std::optional<size_t> ButtonTemplateIndex(int32_t specialAbilityTotal, size_t templateCount, bool* missing) {
  if (missing) *missing = false;
  if (templateCount == 0) return std::nullopt;
  if (specialAbilityTotal == RoleCardData::INFINITE) return 0;
  // With six templates, a total of 5 takes index 5, while a total of 6 sets missing and falls back
  // to index 0.
  if (specialAbilityTotal < 0 || static_cast<size_t>(specialAbilityTotal) >= templateCount) {
    if (missing) *missing = true;
    return 0;
  }
  return static_cast<size_t>(specialAbilityTotal);
}

bool RemembersToggleState(Role role) {
  return role == Role::SERIALKILLER || role == Role::SHROUD || role == Role::COVENLEADER ||
         role == Role::INVESTIGATOR;
}

ButtonUpdate ValidateButtonState(bool usable, bool selected, PlayPhase phase, Role myRole,
                                 bool overrideSelectionState, bool selectionState) {
  ButtonUpdate update;
  update.interactable = usable;
  if (!usable) {
    update.hidePopup = true;
    update.deselect = true;
    return update;
  }
  if (selected) {
    if (phase == PlayPhase::NIGHT || phase == PlayPhase::DAY) {
      if (RemembersToggleState(myRole)) {
        update.showSelected = true;
        update.checkOverride = true;
      } else {
        update.deselect = true;
        // Clearing the local copy lets a forced selection reach the last check. An ENCHANTER
        // selected at DAY with both override arguments true ends with deselect and showSelected
        // set, so the look is reset and then set again.
        selected = false;
      }
    }
    if (!overrideSelectionState) return update;
    if (!selectionState) {
      // The kept look goes too; the override is re-applied after the selection is cleared.
      update.deselect = true;
      update.showSelected = false;
      return update;
    }
  } else if (!(overrideSelectionState && selectionState)) {
    return update;
  }
  if (!selected) update.showSelected = true;
  return update;
}

std::optional<OverrideAbilityType> OverrideFor(Role myRole, bool selected) {
  switch (myRole) {
    case Role::POISONER:
      return selected ? OverrideAbilityType::POISONER_POISON : OverrideAbilityType::NONE;
    case Role::SHROUD:
      return selected ? OverrideAbilityType::SHROUD : OverrideAbilityType::NONE;
    case Role::INVESTIGATOR:
      return selected ? OverrideAbilityType::INVESTIGATOR : OverrideAbilityType::NONE;
    default:
      return std::nullopt;
  }
}

bool KeepsNightTargetOnUse(Role myRole) {
  switch (myRole) {
    case Role::SERIALKILLER:
    case Role::SHROUD:
    case Role::INVESTIGATOR:
    case Role::POISONER:
    case Role::COVENLEADER:
    case Role::ENCHANTER:
    case Role::EXECUTIONER:
      return true;
    default:
      return false;
  }
}

UseSoonAction UseSoon(Role myRole, PlayPhase phase, bool usable, bool selected, bool shown, double secondsLeft) {
  if (myRole != Role::JAILOR && myRole != Role::PIRATE) return UseSoonAction::None;
  const bool beforeNight =
      phase == PlayPhase::VOTING || phase == PlayPhase::FIRST_DISCUSSION || phase == PlayPhase::TRIBUNAL;
  if (!beforeNight || !usable) return UseSoonAction::Hide;
  // A reminder already up is left alone until the Hide case above applies. At 14.9 seconds a
  // hidden one is shown, at exactly 15 it is not.
  if (selected || shown) return UseSoonAction::None;
  return secondsLeft < kTimeLeftToShowUseSpecial ? UseSoonAction::Show : UseSoonAction::None;
}

}  // namespace SpecialAbilityRules
