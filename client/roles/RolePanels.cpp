#include "client/roles/RolePanels.h"

#include "client/hud/GameCanvasManager.h"
#include "client/roles/AbilityMenuTemplates.h"
#include "client/roles/GhostPlayMainUI.h"
#include "client/roles/HudRepickButtonController.h"
#include "client/roles/RandomRoleList.h"
#include "client/roles/RoleCardPanel.h"
#include "client/roles/RoleCardPopup.h"
#include "client/roles/RoleDeckPanelController.h"
#include "client/roles/RoleDeckSavePanel.h"
#include "client/roles/RoleHudElements.h"
#include "client/roles/RoleList.h"
#include "client/roles/RoleMenuPopup.h"
#include "client/roles/RoleOptionsPanel.h"
#include "client/roles/SpecialAbilityTemplates.h"
#include "client/roles/TrialPanels.h"

void InstallRolePanels() {
  // One AddHudPanelBuilder(Build<Family>Panels) line per family.
  AddHudPanelBuilder(BuildAbilityMenuPanels);
  AddHudPanelBuilder(BuildTrialPanels);
  AddHudPanelBuilder(BuildRoleHudElements);
  AddHudPanelBuilder(BuildRoleCardPanels);
  AddHudPanelBuilder(BuildRoleCardPopupPanels);
  AddHudPanelBuilder(BuildRoleListPanels);
  AddHudPanelBuilder(BuildRandomRoleListPanels);
  AddHudPanelBuilder(BuildRoleDeckPanels);
  AddHudPanelBuilder(BuildRepickPanels);
  AddHudPanelBuilder(BuildGhostPlayPanels);
  AddHudPanelBuilder(BuildRoleDeckSavePanels);
  AddHudPanelBuilder(BuildSpecialAbilityPanels);
  AddHudPanelBuilder(BuildRoleMenuPanels);
  AddHudPanelBuilder(BuildRoleGridPanels);
}
