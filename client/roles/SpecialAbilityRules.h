#pragma once
// The special-ability button's decisions as pure rules: whether the special may be used now,
// which button template a use count takes, what the button's state becomes when the game state
// changes, the player list's target-button override while the special is selected, which roles
// keep their night target when the special is clicked, and the use-soon reminder.
//
// The server decides usability; these rules only read what it sent (the role card, the usable
// play phases, the role-altering effects) and never guess beyond it.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "client/game/AbilityIconOverride.h"
#include "rules/observations/PlayerObservations.h"
#include "rules/records/GamePhases.h"
#include "rules/roles/RoleCardData.h"
#include "rules/roles/RoleEnums.h"

namespace SpecialAbilityRules {

// Seconds before the end of the phase at which the reminder comes up.
inline constexpr double kTimeLeftToShowUseSpecial = 15.0;

struct Usability {
  const RoleCardData* card = nullptr;  // none until the first SetData
  Role myRole = Role::NONE;
  RoleAlteringEffectsState effects;
  PlayPhase phase = PlayPhase::NONE;
  std::vector<PlayPhase> usableStages;
  int32_t playerSelectedForAltering = -1;
};

// False at the first rule that blocks: no card, insanity, jail or duel (a serial killer
// still acts), no use left, a phase the server did not list, an enchanter with no target.
bool IsSpecialUsable(const Usability& state);

// The template for a use count: 0 for unlimited, else the total itself. A total with no
// template (content short of entries, or a count the content never expected) takes template 0
// and reports it through `missing`, so the caller can log it; none when there are no templates.
std::optional<size_t> ButtonTemplateIndex(int32_t specialAbilityTotal, size_t templateCount, bool* missing = nullptr);

// The roles whose selection survives a change to DAY or NIGHT.
bool RemembersToggleState(Role role);

// What the button does on a validation, applied in field order: the selection is cleared
// before the override is re-applied and the look set.
struct ButtonUpdate {
  bool interactable = false;
  bool hidePopup = false;
  bool deselect = false;       // clear the selection and reset the "Selected" look
  bool showSelected = false;   // set the "Selected" look (the selection itself stays)
  bool checkOverride = false;  // re-apply the player list override
};

// The button's update for a validation with the given arguments (the force-select and
// force-deselect signals pass override true), from its current selection.
ButtonUpdate ValidateButtonState(bool usable, bool selected, PlayPhase phase, Role myRole,
                                 bool overrideSelectionState, bool selectionState);

// The player list's target-button override for the role, by the button's selection; none
// for roles whose special leaves the target buttons as they are.
std::optional<OverrideAbilityType> OverrideFor(Role myRole, bool selected);

// Whether clicking the special leaves the player list's night target in place.
bool KeepsNightTargetOnUse(Role myRole);

enum class UseSoonAction { None, Hide, Show };

// The reminder for jailors and pirates in the phases before the night: up once fewer than
// the limit of seconds are left while the special is usable and not yet selected.
UseSoonAction UseSoon(Role myRole, PlayPhase phase, bool usable, bool selected, bool shown, double secondsLeft);

}  // namespace SpecialAbilityRules
