#include "client/roles/RolePanels.h"

#include "client/hud/GameCanvasManager.h"
#include "client/roles/PlayerListTemplates.h"
#include "client/roles/RoleHudElements.h"
#include "client/roles/TrialPanels.h"

void InstallRolePanels() {
  // One AddHudPanelBuilder(Build<Family>Panels) line per family.
  AddHudPanelBuilder(BuildPlayerListPanels);
  AddHudPanelBuilder(BuildTrialPanels);
  AddHudPanelBuilder(BuildRoleHudElements);
#include "client/roles/RandomRoleList.h"
#include "client/roles/RoleCardPanel.h"
#include "client/roles/RoleCardPopup.h"
#include "client/roles/RoleList.h"

void InstallRolePanels() {
  // One AddHudPanelBuilder(Build<Family>Panels) line per family.
  AddHudPanelBuilder(BuildRoleCardPanels);
  AddHudPanelBuilder(BuildRoleCardPopupPanels);
  AddHudPanelBuilder(BuildRoleListPanels);
  AddHudPanelBuilder(BuildRandomRoleListPanels);
}
