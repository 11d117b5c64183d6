#include "client/roles/RolePanels.h"

#include "client/hud/GameCanvasManager.h"
#include "client/roles/PlayerListTemplates.h"

void InstallRolePanels() {
  // One AddHudPanelBuilder(Build<Family>Panels) line per family.
  AddHudPanelBuilder(BuildPlayerListPanels);
}
