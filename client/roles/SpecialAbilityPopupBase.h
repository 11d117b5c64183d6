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
#include <string>
#include <string_view>

#include "client/game/UIRoleData.h"
#include "client/ui/UIController.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TextLabel.h"
#include "rules/records/MenuChoiceExtraData.h"

class GameSimulation;

class SpecialAbilityPopupBase : public UIController {
 public:
  static constexpr std::string_view kClickSound = "Audio/UI/ClickSound.wav";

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

// The face of a player row in the popups: the name, the headshot, the number "{seat + 1}." and
// the verb and icon of the local player's current role in `data` (left as they are when the
// role has no entry). Labels and images that are missing are skipped.
struct SpecialAbilityRowFace {
  platform::Image* headshot = nullptr;
  platform::TextLabel* name = nullptr;
  platform::TextLabel* number = nullptr;
  platform::TextLabel* verb = nullptr;
  platform::Image* icon = nullptr;

  void Fill(const UIController& owner, int32_t position, const std::string& playerName, const std::string& headshotKey,
            const UIRoleData* data) const;
};
