#pragma once
// The role the local player was dealt, shown in the middle of the screen while the game reveals
// the roles: the role's icon, its name in its faction's colour and what it does. It gives way
// while a full-screen overlay is on show (the role reveal overlay tells the role itself), so it
// serves a game scene without that overlay.

#include "client/ui/UIController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/ui/UiElements.h"
#include "client/ui/GameCanvasTable.h"
#include "platform/ui/TextLabel.h"
#include "rules/roles/RoleEnums.h"

class RoleRevealPanel final : public UIController {
 public:
  platform::Ref<platform::GameObject> card;
  platform::Ref<platform::Image> roleIcon;
  platform::Ref<platform::TextLabel> roleNameText;
  platform::Ref<platform::TextLabel> roleDescText;

  void Update() override { Refresh(); }
  // Shows the card during the reveal once the role is known, with that role's face.
  void Refresh();

 private:
  Role shown_ = Role::NONE;
};

// Adds the panel to the persistent canvas, which stays up through the reveal.
void BuildRoleRevealPanels(HudCanvas canvas, platform::GameObject& root);
