#pragma once
// The common base of the special-ability popups and the little the popups share: the
// special-ability menu choice they send and the one-shot signals with which a popup, as it
// closes, tells the special-ability button whether a choice stands.
//
// The button creates a popup from its role's template on the first click, then only shows and
// hides it; it calls nothing else on it.

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "client/game/UIRoleData.h"
#include "client/roles/SeatRow.h"
#include "client/ui/UIController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TextLabel.h"
#include "rules/records/MenuChoiceExtraData.h"

class GameMessage;
class GameSimulation;

class SpecialAbilityPopupBase : public UIController {
 public:

  // Shows or hides the popup's object.
  void SetShown(bool shown);
  bool IsShown() const;
  // The click sound, the signal that tells the button whether a choice stands, and hiding.
  void CloseReporting(bool choiceStands);
};

namespace SpecialAbilityMessages {

// A SpecialAbility menu choice aimed at `targetIndex`, TargetPosition or Cancel, through the
// game connection (dropped while no game runs).
void SendChoice(MenuChoiceMode mode, int32_t targetIndex,
                std::shared_ptr<MenuChoiceExtraDataBase> extraData = nullptr);

// A message of the popup's own through the game connection (dropped while no game runs).
void Send(GameMessage& message);

// The seats the server lists as targets of the special; empty without that observation.
std::set<int32_t> TargetSeats(const GameSimulation& sim);

// Raises a one-shot signal of the simulation (the receiver puts it back quietly).
enum class Signal { Deselect, ForceSelect, DeselectNightTarget };
void Raise(Signal signal);

}  // namespace SpecialAbilityMessages

// What the popups with player rows share: the walk over the seated players, the copy of the row
// template, and the test for a marked row.
namespace SpecialAbilityRows {

// Calls `make(seat, display name, headshot key, whether the server lists the seat as a target)`
// for every seat with a player, dead or alive, in seat order; nothing while no game runs.
void ForEachSeat(const std::function<void(int32_t, const std::string&, const std::string&, bool)>& make);

// Calls `make(seat, display name, headshot key)` for every seated player the server lists as a
// target, in seat order, logging each seat it looks at; nothing while no game runs.
void ForEachTarget(const std::function<void(int32_t, const std::string&, const std::string&)>& make);

// A copy of the row template beside it; null when the template or its copy is missing.
template <class Row>
Row* CopyRow(const platform::Ref<Row>& templ) {
  const Row* original = templ.Get();
  if (!original || !original->gameObject()) return nullptr;
  platform::GameObject* copy = platform::Templates::InstantiateCopy(*original->gameObject(),
                                                                    original->gameObject()->transform()->parent());
  return copy ? copy->template GetComponent<Row>() : nullptr;
}

template <class Row>
bool AnyMarked(const std::vector<platform::Ref<Row>>& rows) {
  for (const auto& ref : rows)
    if (const Row* row = ref.Get(); row && row->selected) return true;
  return false;
}

}  // namespace SpecialAbilityRows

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

// A player row of the popups, with the use button of type TButton. SetData fills the face, shows
// the button exactly when the seat is a target and clears the row's mark.
template <class TButton>
class SpecialAbilityPlayerRow : public SeatRow<TButton> {
 public:
  void SetData(int32_t position, const std::string& name, const std::string& headshot, bool hasChoice1,
               const UIRoleData* data) {
    this->characterPosition = position;
    SpecialAbilityRowFace{this->playerHeadshot.Get(), this->playerName.Get(), this->playerNumber.Get(),
                          this->choiceText.Get(), this->choiceSprite.Get()}
        .Fill(*this, position, name, headshot, data);
    if (TButton* button = this->choiceButton.Get(); button && button->gameObject())
      button->gameObject()->SetActive(hasChoice1);
    this->selected = false;
  }
};
