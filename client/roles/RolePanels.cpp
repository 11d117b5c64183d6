#include "client/roles/RolePanels.h"

#include "client/hud/GameCanvasManager.h"

void InstallRolePanels() {
  // One AddHudPanelBuilder(Build<Family>Panels) line per family.
}
