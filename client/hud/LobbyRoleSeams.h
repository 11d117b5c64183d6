#pragma once
// The little of the role panels that the lobby's game-options column drives, until those panels
// land: the enlarged role card (its close button and the event it raises when shown); and the
// rule of the saved-decks panel.

#include "client/game/Gamewise.h"
#include "client/hud/LobbyStart.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

class ExpandedRoleCardViewController : public platform::Component {
 public:
  platform::Ref<platform::GameObject> closeButton;
  platform::Event<> OnExpandedRoleCardShown;

  // Shows the card's object and tells the listeners.
  void Show() {
    if (gameObject()) gameObject()->SetActive(true);
    OnExpandedRoleCardShown.Raise();
  }
};

// Whether the saved-decks panel (RoleDeckSavePanel, a role panel above this layer) may open:
// the lobby of a game type that is not a classic variant, for the holder of the start
// capability. The panel answers its CanShowMainPanel with this rule.
inline bool CanShowRoleDeckSavePanel() {
  const GameSimulation* sim = Gamewise::GetCurrentGameSim();
  return sim && LobbyStartRules::CanShowSaveLoadDeck(Gamewise::GetGamePhase(), Gamewise::GetCurrentGameType(),
                                                     sim->HasStartCapability());
}
