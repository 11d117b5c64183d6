// The random-role list's placeholder art on its popup canvas: the container with its hidden
// popup (the bucket's name, the list of candidates, a close button and the default anchor) and
// the candidate row with its banned overlay.

#include "client/roles/RandomRoleList.h"
#include "client/ui/TemplateParts.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/ui/LayoutGroups.h"

namespace {

using platform::GameObject;
using platform::Vector2;
using TemplateParts::Child;
using TemplateParts::Label;
using TemplateParts::Panel;

// These keys link the registrations at the end to the Instantiate calls, so a change must reach
// both sides.
constexpr const char* kPopupKey = "Hud/RoleListPopup";
constexpr const char* kRowKey = "Hud/RandomRoleListItem";

void BuildRow(GameObject& root) {
  root.AddComponent<platform::RectTransform>()->SetSizeDelta({280, 32});
  root.AddComponent<platform::Image>()->SetColor({0.18f, 0.18f, 0.22f, 1});
  auto* row = root.AddComponent<RandomRoleListItemController>();
  row->RoleButton = root.AddComponent<platform::Button>();
  row->RoleNameLabel = Label(root, "RoleNameLabel", Vector2::Zero(), {270, 32});
  GameObject& banned = Panel(root, "BannedPanel", Vector2::Zero(), {280, 32}, {0, 0, 0, 0.5f});
  row->BannedPanelGO = &banned;
  // The overlay's active state is what Banned() reports, so a new row starts out as not banned.
  banned.SetActive(false);
}

void BuildPopup(GameObject& root) {
  root.AddComponent<platform::RectTransform>()->SetSizeDelta({300, 520});
  root.AddComponent<platform::Image>()->SetColor({0.1f, 0.1f, 0.13f, 0.96f});
  auto* popup = root.AddComponent<RoleListPopupController>();
  popup->RoleNameLabel = Label(root, "RoleNameLabel", {0, 240}, {280, 36});
  GameObject& listObject = Child(root, "RandomRoleList", {0, -20}, {280, 460});
  auto* random = listObject.AddComponent<RandomRoleListController>();
  auto* list = listObject.AddComponent<RoleListController>();
  listObject.AddComponent<platform::VerticalLayoutGroup>();
  // Rows go into the object that carries the layout group, which stacks them vertically. The
  // sample row shares that parent, which is why BuildList has to hide it.
  list->ItemContainer = &listObject;
  list->ItemTemplate = platform::Templates::Instantiate(kRowKey, listObject.transform());
  // Show reaches the rows through this chain, from popup to random to list; with a link unset, the
  // list is quietly left unbuilt.
  random->roleListController = list;
  popup->randomRoleListController = random;
  GameObject& close = Panel(root, "CloseButton", {130, 240}, {32, 32}, {0.4f, 0.2f, 0.2f, 1});
  // The lambda holds the popup made in this same build. A copy runs the builder anew, so its
  // button closes the copy and not the template.
  close.AddComponent<platform::Button>()->onClick.AddPersistentListener([popup] { popup->OnClickClose(); });
}

void BuildContainer(GameObject& root) {
  GameObject& object = Child(root, "RoleListPopupElementsPanel", Vector2::Zero(), {0, 0});
  auto* panel = object.AddComponent<RoleListPopupElementsPanel>();
  panel->RoleListPopupTemplate = platform::Templates::Instantiate<RoleListPopupController>(kPopupKey, object.transform());
  // The anchor is a child of root, outside the popup, so BuildPopup cannot set it. It is given to
  // the template here, and HandleOnRoleClicked passes it on to the copies.
  GameObject& anchor = Child(root, "DefaultRoleListPopupAnchor", {-300, 0}, {10, 10});
  if (panel->RoleListPopupTemplate) {
    panel->RoleListPopupTemplate->DefaultRoleListPopupAnchor = anchor.GetComponent<platform::RectTransform>();
    panel->RoleListPopupTemplate->gameObject()->SetActive(false);
  }
}

}  // namespace

void BuildRandomRoleListPanels(HudCanvas canvas, GameObject& root) {
  // Other canvases are left untouched, so the caller can offer each canvas in turn.
  if (canvas == HudCanvas::RoleListPopupElementsCanvas) BuildContainer(root);
}

void RegisterRandomRoleListTemplates() {
  // BuildPopup instantiates the row by its key, so the row must be registered by the time a popup
  // is built.
  platform::Templates::Register(kRowKey, BuildRow);
  platform::Templates::Register(kPopupKey, BuildPopup);
}
