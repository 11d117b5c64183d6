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

// The column's size and its two parts, one over the other; the graveyard panel (built by the
// HUD) is placed over its background by the layout table. A full game's deck, one row per
// seat, fills the rows' area under the title and tabs.
constexpr float kWidth = 460, kHeight = 900, kListHeight = 540, kGraveyardHeight = kHeight - kListHeight - 8;
constexpr float kHeaderHeight = 120, kRowsHeight = kListHeight - kHeaderHeight;
constexpr int kSeats = 15;
constexpr float kRowHeight = kRowsHeight / kSeats;

void BuildRow(GameObject& root) {
  root.AddComponent<platform::RectTransform>()->SetSizeDelta({300, kRowHeight});
  root.AddComponent<platform::Image>()->SetColor(UiPalette::Row);
  auto* row = root.AddComponent<RoleListItem>();
  row->roleButton = root.AddComponent<RightClickable>();
  row->roleLabel = Label(root, "RoleLabel", Vector2::Zero(), {290, kRowHeight});
}

constexpr Vector2 kListAt{0, kHeight / 2 - kListHeight / 2};
constexpr Vector2 kGraveyardAt{0, -kHeight / 2 + kGraveyardHeight / 2};

void BuildLists(GameObject& root) {
  // The role list over the graveyard, their buttons above both: one column of the screen.
  GameObject& area = Child(root, "RoleListAndGraveyardPanel", Vector2::Zero(), {kWidth, kHeight});
  auto* controller = area.AddComponent<HudRoleListAndGraveyardController>();
  controller->panelCanvas = area.AddComponent<platform::CanvasGroup>();
  controller->ownBackground = area.AddComponent<platform::Image>();
  controller->ownBackground->SetColor({0.1f, 0.1f, 0.12f, 0.9f});
  controller->roleListPanelBackground =
      Panel(area, "RoleListPanelBackground", kListAt, {kWidth, kListHeight}, UiPalette::Panel).GetComponent<platform::Image>();
  controller->graveyardPanelBackground =
      Panel(area, "GraveyardPanelBackground", kGraveyardAt, {kWidth, kGraveyardHeight}, UiPalette::Panel).GetComponent<platform::Image>();
  // The two toggles above the column say which half each one opens out.
  constexpr Vector2 kToggleSize{200, 40};
  controller->maximizeRoleListButtonGO = &Panel(area, "MaximizeRoleListButton", {-kWidth / 4, kHeight / 2 + 24}, kToggleSize, UiPalette::Button);
  controller->maximizeGraveyardButtonGO = &Panel(area, "MaximizeGraveyardButton", {kWidth / 4, kHeight / 2 + 24}, kToggleSize, UiPalette::Button);
  Label(*controller->maximizeRoleListButtonGO, "Text", Vector2::Zero(), kToggleSize, platform::TextAnchor::MiddleCenter)->SetText("Role list");
  Label(*controller->maximizeGraveyardButtonGO, "Text", Vector2::Zero(), kToggleSize, platform::TextAnchor::MiddleCenter)->SetText("Graveyard");
  controller->maximizeRoleListButtonGO->AddComponent<platform::Button>()->onClick.AddPersistentListener(
      [controller] { controller->RoleListToggle(); });
  controller->maximizeGraveyardButtonGO->AddComponent<platform::Button>()->onClick.AddPersistentListener(
      [controller] { controller->GraveyardToggle(); });

  GameObject& listObject = Child(area, "HudRoleListPanel", kListAt, {kWidth, kListHeight});
  auto* list = listObject.AddComponent<HudRoleListPanel>();
  GameObject& panel = Child(listObject, "Panel", Vector2::Zero(), {kWidth, kListHeight});
  const float top = kListHeight / 2;
  list->panel = &panel;
  list->titleText = Label(panel, "TitleText", {0, top - 30}, {kWidth - 20, 40});
  GameObject& rolesTab = Panel(panel, "RolesTab", {-80, top - 72}, {140, 32}, UiPalette::Row);
  Label(rolesTab, "Text", Vector2::Zero(), {140, 32}, platform::TextAnchor::MiddleCenter)->SetText("Roles");
  rolesTab.AddComponent<platform::Button>()->onClick.AddPersistentListener([list] { list->OnShowRolesClick(); });
  GameObject& modsTab = Panel(panel, "GameModifiersTab", {80, top - 72}, {140, 32}, UiPalette::Row);
  Label(modsTab, "Text", Vector2::Zero(), {140, 32}, platform::TextAnchor::MiddleCenter)->SetText("Modifiers");
  modsTab.AddComponent<platform::Button>()->onClick.AddPersistentListener([list] { list->OnShowGameModifiersClick(); });
  list->noModifiersText = Label(panel, "NoModifiersText", {0, top - 120}, {kWidth - 20, 36});
  GameObject& rows = Child(panel, "Rows", {0, -kHeaderHeight / 2 + 10}, {kWidth - 20, kRowsHeight});
  TemplateParts::RowColumn(rows, 0);
  list->itemTemplate = platform::Templates::Instantiate<RoleListItem>(kRowKey, rows.transform());
  list->separatorItem = platform::Templates::Instantiate<RoleListItem>(kRowKey, rows.transform());
  if (list->separatorItem) list->separatorItem->roleLabel->SetText("----");
  list->RoleListPopupAnchor = Child(listObject, "RoleListPopupAnchor", {330, 0}, {10, 10}).GetComponent<platform::RectTransform>();
  controller->roleListPanel = list;
  controller->graveyardPanel = root.GetComponentInChildren<IGraveyardPanelSeam>(true);
  // The graveyard is built first, by the HUD; it draws over the column's background, not under.
  if (IGraveyardPanelSeam* graveyard = controller->graveyardPanel.Get()) graveyard->transform()->SetAsLastSibling();
  panel.SetActive(false);
}

}  // namespace

void BuildRoleListPanels(HudCanvas canvas, GameObject& root) {
  if (canvas == HudCanvas::RoleListAndGraveyardElementsCanvas) BuildLists(root);
}

void RegisterRoleListTemplates() {
  platform::Templates::Register(kRowKey, BuildRow);
}
