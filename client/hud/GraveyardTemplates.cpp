// The graveyard's templates: the list on the role-list-and-graveyard canvas, its row and its
// divider, as plain coloured placeholder art.

#include "client/hud/GraveyardTemplates.h"

#include "client/hud/HudGraveyardPanel.h"
#include "client/hud/NotesTemplates.h"
#include "client/ui/InputMasks.h"
#include "client/ui/TemplateParts.h"
#include "client/ui/UiPalette.h"
#include "client/ui/UiStyle.h"
#include "platform/core/Templates.h"

namespace {

using namespace NotesTemplatesDetail;
using platform::GameObject;
using platform::Vector2;

// The item component sits on the root and is handed its parts as they are built, so it need not
// look them up by name. The hidden role panel is placed 50 below, exactly one row height, while
// the root's own size stays 440 by 50.
void BuildGraveyardItem(GameObject& root) {
  root.AddComponent<platform::RectTransform>()->SetSizeDelta({440, 50});
  auto* item = root.AddComponent<GraveyardItem>();
  GameObject& button = Child(root, "GraveyardItemButton", Vector2::Zero(), {440, 50});
  button.AddComponent<platform::Image>()->SetColor(UiPalette::Row);
  button.AddComponent<RightClickable>();
  item->graveyardItemButtonGO = &button;
  item->playerAndRoleLabel = Label(button, "PlayerAndRoleLabel", Vector2::Zero(), {420, 50});
  GameObject& hidden = Child(root, "HiddenRolePanel", {0, -50}, {440, 50});
  hidden.AddComponent<platform::Image>()->SetColor({0.3f, 0.16f, 0.16f, 1});
  item->hiddenRolePanelGO = &hidden;
  item->hiddenRoleLabel = Label(hidden, "HiddenRoleLabel", Vector2::Zero(), {420, 50});
  hidden.AddComponent<RightClickable>();
  // One object serves as both the hidden role's panel and its button, so switching either
  // reference on or off switches both.
  item->hiddenRoleButtonGO = &hidden;
  hidden.SetActive(false);
}

void BuildDivider(GameObject& root) {
  root.AddComponent<platform::RectTransform>()->SetSizeDelta({440, 8});
  root.AddComponent<platform::Image>()->SetColor({0.6f, 0.6f, 0.6f, 1});
  root.AddComponent<HudGraveyardLeftZeraDivider>();
}

}  // namespace

// For any other canvas this returns before adding a child. The panel component goes on the outer
// object and not on the list, so switching the list off leaves the object that carries the
// component active.
void BuildGraveyardPanels(HudCanvas canvas, GameObject& root) {
  if (canvas != HudCanvas::RoleListAndGraveyardElementsCanvas) return;
  // Placed by the layout table over its background in the role list's column.
  GameObject& object = Child(root, "HudGraveyardPanel", Vector2::Zero(), {460, 352});
  auto* panel = object.AddComponent<HudGraveyardPanel>();
  panel->itemTemplateKey = std::string(kGraveyardItemTemplateKey);
  panel->leftZeraDividerTemplateKey = std::string(kGraveyardDividerTemplateKey);
  GameObject& list = Child(object, "List", Vector2::Zero(), {460, 352});
  list.AddComponent<platform::Image>()->SetColor(UiPalette::Panel);
  // The dead in the order they died, from the top.
  TemplateParts::RowColumn(list, UiStyle::Space::Row)
      .SetPadding({static_cast<int32_t>(UiStyle::Space::Gap), static_cast<int32_t>(UiStyle::Space::Gap),
                   static_cast<int32_t>(UiStyle::Space::Gap), static_cast<int32_t>(UiStyle::Space::Gap)});
  // Rows are parented to the object that carries the column layout. The empty notice is a child of
  // the same list, so it takes part in that column and disappears with it.
  panel->childTransform = &list;
  GameObject& empty = Child(list, "EmptyGYInfo", Vector2::Zero(), {440, 50});
  panel->emptyGYInfo = &empty;
  // The anchor hangs off the outer object, outside the column, so the layout does not move it and
  // the list's active state does not touch it. Its offset of -460 is one panel width to the left.
  GameObject& anchor = Child(object, "RoleListPopupAnchor", {-460, 0}, {10, 10});
  panel->RoleListPopupAnchor = anchor.GetComponent<platform::RectTransform>();
  list.SetActive(false);
}

// The keys are the same constants that BuildGraveyardPanels copies into the panel, so a key
// changed in the header changes on both sides together.
void RegisterGraveyardTemplates() {
  platform::Templates::Register(std::string(kGraveyardItemTemplateKey), BuildGraveyardItem);
  platform::Templates::Register(std::string(kGraveyardDividerTemplateKey), BuildDivider);
}
