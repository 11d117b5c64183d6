#pragma once
// The common base of the special-ability popups and the little the popups share: the
// special-ability menu choice they send and the one-shot signals with which a popup, as it
// closes, tells the special-ability button whether a choice stands.
//
// The button creates a popup from its role's template on the first click, then only shows and
// hides it; it calls nothing else on it.

#include <cstdint>
#include <memory>
#include <set>

#include "client/ui/UIController.h"
#include "rules/records/MenuChoiceExtraData.h"

class GameSimulation;

class SpecialAbilityPopupBase : public UIController {
 public:
  // Shows or hides the popup's object.
  void SetShown(bool shown);
  bool IsShown() const;
};

namespace SpecialAbilityMessages {

// A SpecialAbility menu choice aimed at `targetIndex`, TargetPosition or Cancel, through the
// game connection (dropped while no game runs).
void SendChoice(MenuChoiceMode mode, int32_t targetIndex,
                std::shared_ptr<MenuChoiceExtraDataBase> extraData = nullptr);

// The seats the server lists as targets of the special; empty without that observation.
std::set<int32_t> TargetSeats(const GameSimulation& sim);

// Raises a one-shot signal of the simulation (the receiver puts it back quietly).
enum class Signal { Deselect, ForceSelect, DeselectNightTarget };
void Raise(Signal signal);

}  // namespace SpecialAbilityMessages
