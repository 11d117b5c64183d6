/*
 * Hooks the role screens into the engine: it registers their templates, then hands their panel
 * builders to the HUD, then sets the seams. The builders are passed as functions and not called
 * here, so this code builds no panel itself. By the time InstallRoles returns, the templates and
 * the builders are both registered.
 */
#include "client/roles/RolesInstall.h"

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
#include "client/roles/RolesGame.h"
#include "client/roles/SpecialAbilityTemplates.h"
#include "client/roles/TrialPanels.h"
#include "client/ui/CanvasPanelRegistry.h"
#include "client/ui/seams/TestBedPanelsSeam.h"

namespace {
// After the HUD's panel families (300) and the pooled chat log (400), before the chat window (600).
constexpr int kRoleFamiliesOrder = 500;
}  // namespace

void InstallRoles() {
  RegisterTrialTemplates();
  RegisterRandomRoleListTemplates();
  RegisterAbilityMenuTemplates();
  RegisterRoleGridTemplates();
  RegisterRoleMenuTemplates();
  RegisterRoleCardTemplates();
  RegisterRoleDeckSaveTemplates();
  RegisterRoleDeckPanelTemplates();
  RegisterGhostPlayTemplates();
  RegisterRoleListTemplates();
  RegisterSpecialAbilityTemplates();

  // Every family here shares the order 500, so the number places them as one group after 300 and
  // 400 and before 600, but does not rank them against each other. A family that must come before
  // or after another role family needs an order of its own.
  AddHudPanelBuilder(kRoleFamiliesOrder, "AbilityMenuPanels", BuildAbilityMenuPanels);
  AddHudPanelBuilder(kRoleFamiliesOrder, "TrialPanels", BuildTrialPanels);
  AddHudPanelBuilder(kRoleFamiliesOrder, "RoleHudElements", BuildRoleHudElements);
  AddHudPanelBuilder(kRoleFamiliesOrder, "RoleCardPanels", BuildRoleCardPanels);
  AddHudPanelBuilder(kRoleFamiliesOrder, "RoleCardPopupPanels", BuildRoleCardPopupPanels);
  AddHudPanelBuilder(kRoleFamiliesOrder, "RoleRevealPanels", BuildRoleRevealPanels);
  AddHudPanelBuilder(kRoleFamiliesOrder, "RoleListPanels", BuildRoleListPanels);
  AddHudPanelBuilder(kRoleFamiliesOrder, "RandomRoleListPanels", BuildRandomRoleListPanels);
  AddHudPanelBuilder(kRoleFamiliesOrder, "RoleDeckPanels", BuildRoleDeckPanels);
  AddHudPanelBuilder(kRoleFamiliesOrder, "RepickPanels", BuildRepickPanels);
  AddHudPanelBuilder(kRoleFamiliesOrder, "GhostPlayPanels", BuildGhostPlayPanels);
  AddHudPanelBuilder(kRoleFamiliesOrder, "RoleDeckSavePanels", BuildRoleDeckSavePanels);
  AddHudPanelBuilder(kRoleFamiliesOrder, "SpecialAbilityPanels", BuildSpecialAbilityPanels);
  AddHudPanelBuilder(kRoleFamiliesOrder, "RoleMenuPanels", BuildRoleMenuPanels);
  AddHudPanelBuilder(kRoleFamiliesOrder, "RoleGridPanels", BuildRoleGridPanels);

  // Puts the registries' context back, so a test that wants its own game must call SetRolesGame
  // after InstallRoles, not before.
  SetRolesGame(nullptr);
  // Handed over by address: the object behind RoleCardTestBedSeam() has to outlive its use through
  // the seam.
  IRoleCardTestBedSeam::Install(&RoleCardTestBedSeam());
}
