#pragma once
// The developer menu of the game scene: a stacked menu on the developer canvas that plays any
// cinematic, overlay or wrap-up on the spot with made-up data and tries a few in-game effects.
// Everything stays on this client except "Place Bet", which sends a bet to the game server.
// Every action of the root page ends by closing the menu, which destroys its canvas; the next
// opening builds a fresh menu. The canvas only opens above user level 2, and the game server
// still decides what a bet from this account does.

#include "client/tools/devmenu/FlexMenu.h"
#include "client/ui/UIController.h"

namespace platform {
class GameObject;
}

namespace FlexMenu {

// The root page.
class FlexMenuDefaultContext : public FlexMenuContext {
 public:
  void Initialize(FlexEvents& events) override;
};

// Sits on the object of the menu's panel and gives it the root page when it starts.
class GameDevMenu : public UIController {
 public:
  void Start() override;
};

// The fixtures behind the root page's rows, callable one by one.
namespace DevMenuFixtures {
void PlayWrapUp(int variant);  // 0 plain, 1 trinket XP gain, 2 trinket level-up
void PlayRankedWrapUp(int row);  // 0 to 7, the rows of the ranked table
void PlaceBet();
void EntertainFx();
void ExecutionerLeaves();
}  // namespace DevMenuFixtures

// Registers the menu's row template and adds the panel to the developer canvas.
void InstallDevMenu();
// Builds the panel under `root` (the developer canvas).
void BuildDevMenuPanel(platform::GameObject& root);

}  // namespace FlexMenu
