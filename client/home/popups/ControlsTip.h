#pragma once
// The first game's controls tip: once the lobby is up, a HUD message names the keys that walk,
// and the user settings remember that it was shown (saved at once), so it never shows again.
// The rules are ControlsTipRules'.
//
// Main thread only.

#include "client/ui/UIController.h"
#include "platform/core/Routine.h"

class ControlsTip final : public UIController {
 public:
  void Start() override;
  // Shows the tip now when it is due; whether it was shown.
  bool ShowIfDue();

 private:
  platform::Routine WaitForLobby();
};

// Adds the tip to the game scene.
void RegisterControlsTip();
