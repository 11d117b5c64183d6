// The role list's placeholder art on the role-list-and-graveyard canvas: the list with its two
// tab buttons, title, empty-tab note, row template and divider, and the controller over the
// list and the graveyard with its backgrounds and maximise buttons.

#include "client/roles/RoleList.h"
#include "client/ui/TemplateParts.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutGroups.h"

namespace {

using platform::GameObject;
using platform::Vector2;
using TemplateParts::Child;
using TemplateParts::Label;
using TemplateParts::Panel;

constexpr const char* kRowKey = "Hud/RoleListItem";

void BuildRow(GameObject& root) {
  root.AddComponent<platform::RectTransform>()->SetSizeDelta({300, 36});
  root.AddComponent<platform::Image>()->SetColor({0.18f, 0.18f, 0.22f, 1});
  auto* row = root.AddComponent<RoleListItem>();
  row->roleButton = root.AddComponent<RightClickable>();
  row->roleLabel = Label(root, "RoleLabel", Vector2::Zero(), {290, 36});
}

void BuildLists(GameObject& root) {
  GameObject& area = Child(root, "RoleListAndGraveyardPanel", {380, 0}, {800, 900});
  auto* controller = area.AddComponent<HudRoleListAndGraveyardController>();
  controller->panelCanvas = area.AddComponent<platform::CanvasGroup>();
  controller->ownBackground = area.AddComponent<platform::Image>();
  controller->ownBackground->SetColor({0.1f, 0.1f, 0.12f, 0.9f});
  controller->roleListPanelBackground =
      Panel(area, "RoleListPanelBackground", {-200, 0}, {320, 900}, {0.1f, 0.1f, 0.12f, 0.9f}).GetComponent<platform::Image>();
  controller->graveyardPanelBackground =
      Panel(area, "GraveyardPanelBackground", {180, 0}, {460, 900}, {0.1f, 0.1f, 0.12f, 0.9f}).GetComponent<platform::Image>();
  controller->maximizeRoleListButtonGO = &Panel(area, "MaximizeRoleListButton", {-200, 470}, {48, 48}, {0.3f, 0.3f, 0.4f, 1});
  controller->maximizeGraveyardButtonGO = &Panel(area, "MaximizeGraveyardButton", {180, 470}, {48, 48}, {0.3f, 0.3f, 0.4f, 1});
  controller->maximizeRoleListButtonGO->AddComponent<platform::Button>()->onClick.AddPersistentListener(
      [controller] { controller->RoleListToggle(); });
  controller->maximizeGraveyardButtonGO->AddComponent<platform::Button>()->onClick.AddPersistentListener(
      [controller] { controller->GraveyardToggle(); });

  GameObject& listObject = Child(area, "HudRoleListPanel", {-200, 0}, {320, 900});
  auto* list = listObject.AddComponent<HudRoleListPanel>();
  GameObject& panel = Child(listObject, "Panel", Vector2::Zero(), {320, 900});
  list->panel = &panel;
  list->titleText = Label(panel, "TitleText", {0, 420}, {300, 40});
  GameObject& rolesTab = Panel(panel, "RolesTab", {-80, 380}, {140, 32}, {0.25f, 0.25f, 0.3f, 1});
  Label(rolesTab, "Text", Vector2::Zero(), {140, 32})->SetText("Roles");
  rolesTab.AddComponent<platform::Button>()->onClick.AddPersistentListener([list] { list->OnShowRolesClick(); });
  GameObject& modsTab = Panel(panel, "GameModifiersTab", {80, 380}, {140, 32}, {0.25f, 0.25f, 0.3f, 1});
  Label(modsTab, "Text", Vector2::Zero(), {140, 32})->SetText("Modifiers");
  modsTab.AddComponent<platform::Button>()->onClick.AddPersistentListener([list] { list->OnShowGameModifiersClick(); });
  list->noModifiersText = Label(panel, "NoModifiersText", {0, 320}, {300, 36});
  GameObject& rows = Child(panel, "Rows", {0, -20}, {300, 760});
  rows.AddComponent<platform::VerticalLayoutGroup>();
  list->itemTemplate = platform::Templates::Instantiate<RoleListItem>(kRowKey, rows.transform());
  list->separatorItem = platform::Templates::Instantiate<RoleListItem>(kRowKey, rows.transform());
  if (list->separatorItem) list->separatorItem->roleLabel->SetText("----");
  list->RoleListPopupAnchor = Child(listObject, "RoleListPopupAnchor", {330, 0}, {10, 10}).GetComponent<platform::RectTransform>();
  controller->roleListPanel = list;
  controller->graveyardPanel = root.GetComponentInChildren<IGraveyardPanelSeam>(true);
  panel.SetActive(false);
}

}  // namespace

void BuildRoleListPanels(HudCanvas canvas, GameObject& root) {
  if (canvas == HudCanvas::RoleListAndGraveyardElementsCanvas) BuildLists(root);
}

void RegisterRoleListTemplates() {
  platform::Templates::Register(kRowKey, BuildRow);
}
