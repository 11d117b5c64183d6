#pragma once
// The little of the role panels that the lobby's game-options column drives: the enlarged role
// card (its close button and the event it raises when shown), which the role screens fill in,
// and the rule of the saved-decks panel.

#include "client/game/Gamewise.h"
#include "client/game/LobbyStartRules.h"
#include "client/ui/UIController.h"
#include "foundation/extensions/SeamSlots.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"

// The enlarged role card as the column sees it; the role screens derive the real card from it.
class IExpandedRoleCardSeam : public UIController {
 public:
  platform::Ref<platform::GameObject> closeButton;
  platform::Event<> OnExpandedRoleCardShown;

  // Shows the card's object and tells the listeners.
  void Show() {
    if (gameObject()) gameObject()->SetActive(true);
    OnExpandedRoleCardShown.Raise();
  }
};

// A card that only shows and hides, for a column without the role screens.
class StandInExpandedRoleCard final : public IExpandedRoleCardSeam {
 private:
  const SeamSlots::Slot slot_{"IExpandedRoleCardSeam", "StandInExpandedRoleCard"};
};

// The game-options column as the role screens fill it while the lobby's canvases are built:
// the bodies it keeps for the role options, the role deck and the enlarged card, the card it
// shows, and its saved-decks button. A canvas without the column gets no role panels.
class IGameOptionsColumnSeam {
 public:
  virtual ~IGameOptionsColumnSeam() = default;
  virtual platform::GameObject* ColumnObject() const = 0;
  virtual platform::GameObject* RoleOptionsBody() const = 0;
  virtual platform::GameObject* RoleDeckBody() const = 0;
  virtual platform::GameObject* ExpandedRoleCardBody() const = 0;
  // The enlarged card: the stand-in until the role screens put the real one in its place.
  virtual platform::Ref<IExpandedRoleCardSeam>& ExpandedRoleCard() = 0;
  virtual void OnClickSaveLoadDeckButton() = 0;
  // The deck view carries the lobby's start button (with its "cannot start" marker) when it
  // fills the column: the column drops its own button and shows only that one, which the deck
  // view drives, so the lobby never shows two start buttons.
  virtual void UseStartButton(platform::Button& button, platform::GameObject& marker) = 0;
};

// Whether the saved-decks panel (RoleDeckSavePanel, a role panel above this layer) may open:
// the lobby of a game type that is not a classic variant, for the holder of the start
// capability. The panel answers its CanShowMainPanel with this rule.
inline bool CanShowRoleDeckSavePanel() {
  const GameSimulation* sim = Gamewise::GetCurrentGameSim();
  return sim && LobbyStartRules::CanShowSaveLoadDeck(Gamewise::GetGamePhase(), Gamewise::GetCurrentGameType(),
                                                     sim->HasStartCapability());
}
