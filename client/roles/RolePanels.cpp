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
}
