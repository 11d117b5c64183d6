/*
 * Plugs the role screens into the HUD in two stages: first the families register their templates,
 * then their panel builders are queued under one shared order number. Nothing is built here; the
 * builders are handed over as function pointers that take a canvas and its root.
 */
#include "client/roles/RolePanels.h"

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
#include "client/roles/RoleRevealPanel.h"
#include "client/roles/SpecialAbilityTemplates.h"
#include "client/roles/TrialPanels.h"
#include "client/ui/CanvasPanelRegistry.h"
#include "client/ui/seams/TestBedPanelsSeam.h"

namespace {
// After the HUD's panel families (300) and the pooled chat log (400), before the chat window (600).
constexpr int kRoleFamiliesOrder = 500;
}  // namespace

void InstallRoles() {
  // Templates go first, so they are registered before a builder that may want them is even queued.
  // A new family with templates adds its function to this list.
  for (void (*registerTemplates)() :
       {RegisterTrialTemplates, RegisterRandomRoleListTemplates, RegisterAbilityMenuTemplates, RegisterRoleGridTemplates,
        RegisterRoleMenuTemplates, RegisterRoleCardTemplates, RegisterRoleDeckSaveTemplates, RegisterRoleDeckPanelTemplates,
        RegisterGhostPlayTemplates, RegisterRoleListTemplates, RegisterSpecialAbilityTemplates})
    registerTemplates();
  IRoleCardTestBedSeam::Install(&RoleCardTestBedSeam());
  // One AddHudPanelBuilder(order, Build<Family>Panels) line per family.
  AddHudPanelBuilder(kRoleFamiliesOrder, BuildAbilityMenuPanels);
  AddHudPanelBuilder(kRoleFamiliesOrder, BuildTrialPanels);
  AddHudPanelBuilder(kRoleFamiliesOrder, BuildRoleHudElements);
  AddHudPanelBuilder(kRoleFamiliesOrder, BuildRoleCardPanels);
  AddHudPanelBuilder(kRoleFamiliesOrder, BuildRoleCardPopupPanels);
  // A builder chooses its own canvas. This one, for example, returns at once for any canvas but
  // PersistentElementsCanvas, so no canvas is named here.
  AddHudPanelBuilder(kRoleFamiliesOrder, BuildRoleRevealPanels);
  AddHudPanelBuilder(kRoleFamiliesOrder, BuildRoleListPanels);
  AddHudPanelBuilder(kRoleFamiliesOrder, BuildRandomRoleListPanels);
  AddHudPanelBuilder(kRoleFamiliesOrder, BuildRoleDeckPanels);
  AddHudPanelBuilder(kRoleFamiliesOrder, BuildRepickPanels);
  AddHudPanelBuilder(kRoleFamiliesOrder, BuildGhostPlayPanels);
  AddHudPanelBuilder(kRoleFamiliesOrder, BuildRoleDeckSavePanels);
  AddHudPanelBuilder(kRoleFamiliesOrder, BuildSpecialAbilityPanels);
  AddHudPanelBuilder(kRoleFamiliesOrder, BuildRoleMenuPanels);
  // Adds the panels of RoleOptionsPanel.h, whose tile and tab templates come from
  // RegisterRoleGridTemplates in the list above.
  AddHudPanelBuilder(kRoleFamiliesOrder, BuildRoleGridPanels);
}
