// The saved-deck panel on the lobby's deck canvas: the current deck's row, the saved-deck rows
// made from a registered row template, and the six action buttons. Placeholder art.

#include "client/ui/GameCanvasTable.h"
#include "client/roles/RoleDeckSavePanel.h"
#include "client/ui/TemplateParts.h"
#include "client/ui/UiPalette.h"
#include "platform/core/Templates.h"
#include "platform/ui/LayoutGroups.h"

namespace {

using platform::GameObject;
using platform::Vector2;
using TemplateParts::Child;
using TemplateParts::Label;
using TemplateParts::Panel;

// BuildRow looks the icon up under kIconKey and BuildPanel looks both rows up under kRowKey, so
// these strings have to match what RegisterRoleDeckSaveTemplates registers.
constexpr const char* kRowKey = "Hud/RoleDeckSave/Row";
constexpr const char* kIconKey = "Hud/RoleDeckSave/HostOptionIcon";

// The name serves twice, as the object's name and as the visible caption, so renaming a button
// also changes its text.
platform::Button* Button(GameObject& parent, const char* name, Vector2 position) {
  GameObject& object = Panel(parent, name, position, {140, 50}, UiPalette::Button);
  Label(object, "Text", Vector2::Zero(), {130, 44})->SetText(name);
  auto* button = object.AddComponent<platform::Button>();
  button->SetTargetGraphic(object.GetComponent<platform::Image>());
  return button;
}

void BuildIcon(GameObject& object) {
  object.AddComponent<platform::RectTransform>()->SetSizeDelta({36, 36});
  auto* icon = object.AddComponent<HostOptionIcon>();
  icon->OptionImage = object.AddComponent<platform::Image>();
  icon->ChevronImage = Child(object, "Chevron", {12, -12}, {14, 14}).AddComponent<platform::Image>();
}

// Builds one deck row and wires its parts into the RoleDeckSaveItem. The same template makes the
// current deck's row and the save slot row, so a change here shows in both.
void BuildRow(GameObject& row) {
  row.AddComponent<platform::RectTransform>()->SetSizeDelta({640, 80});
  row.AddComponent<platform::Image>()->SetColor(UiPalette::Row);
  auto* item = row.AddComponent<RoleDeckSaveItem>();
  item->button = row.AddComponent<platform::Button>();
  item->button->SetTargetGraphic(row.GetComponent<platform::Image>());
  item->lobbyIconImage = Child(row, "LobbyIcon", {-280, 0}, {60, 60}).AddComponent<platform::Image>();
  item->descriptionText = Label(row, "Description", {-90, 15}, {300, 36});
  GameObject& counts = Child(row, "Counts", {-90, -20}, {300, 30});
  item->townieCountText = Label(counts, "Town", {-100, 0}, {90, 30});
  item->traitorCountText = Label(counts, "Traitor", {0, 0}, {90, 30});
  item->anyCountText = Label(counts, "Any", {100, 0}, {90, 30});
  GameObject& icons = Child(row, "HostOptions", {200, 0}, {200, 40});
  icons.AddComponent<platform::HorizontalLayoutGroup>();
  // The icon is itself a template, placed inside the layout group that lines the icons up. If none
  // comes back, hostOptionIconTemplate stays unset and the rest of the row is still complete.
  GameObject* icon = platform::Templates::Instantiate(kIconKey, icons.transform());
  if (icon) item->hostOptionIconTemplate = icon->GetComponent<HostOptionIcon>();
}

void BuildPanel(GameObject& root) {
  GameObject& object = Child(root, "RoleDeckSavePanel", Vector2::Zero(), {700, 760});
  auto* panel = object.AddComponent<RoleDeckSavePanel>();
  // The controller sits on the outer object and MainPanel is its child, so hiding MainPanel leaves
  // the controller's own object active. IsShown reads this child's active flag.
  GameObject& main = Panel(object, "MainPanel", Vector2::Zero(), {700, 760}, UiPalette::Panel);
  panel->MainPanel = &main;
  // The area holds the fullest list: the current deck and five saved ones take 6 x 80 plus 5 gaps
  // of 6, which is 510 of the 560 height.
  GameObject& rows = Child(main, "Rows", {0, 60}, {660, 560});
  rows.AddComponent<platform::VerticalLayoutGroup>()->SetSpacing(6);
  GameObject* current = platform::Templates::Instantiate(kRowKey, rows.transform());
  GameObject* slot = platform::Templates::Instantiate(kRowKey, rows.transform());
  if (current) {
    current->SetName("CurrentDeck");
    panel->CurrentDeck = current->GetComponent<RoleDeckSaveItem>();
    // This row is used as it stands, so it gets its link to the panel here; the slot row below
    // serves as a template.
    panel->CurrentDeck->parentPanel = panel;
  }
  if (slot) {
    slot->SetName("SaveSlotTemplate");
    panel->SaveSlotTemplate = slot->GetComponent<RoleDeckSaveItem>();
  }
  // Buttons are 140 wide and neighbours in a group stand 150 apart, which leaves a gap of 10. A
  // wider button needs new positions as well.
  panel->GoBackButton = Button(main, "Back", {-250, -320});
  panel->LoadButton = Button(main, "Load", {-150, -260});
  panel->SaveButton = Button(main, "Save", {0, -260});
  panel->DeleteButton = Button(main, "Delete", {150, -260});
  panel->ImportButton = Button(main, "Import", {-75, -320});
  panel->ExportButton = Button(main, "Export", {75, -320});
}

}  // namespace

// Does nothing for other canvases. The rows come from registered templates, so
// RegisterRoleDeckSaveTemplates has to run before this.
void BuildRoleDeckSavePanels(HudCanvas canvas, GameObject& root) {
  if (canvas == HudCanvas::LobbyRoleDeckElementsCanvas) BuildPanel(root);
}

// The icon goes first because BuildRow instantiates it; in this order its key is known whenever a
// row is built.
void RegisterRoleDeckSaveTemplates() {
  platform::Templates::Register(kIconKey, BuildIcon);
  platform::Templates::Register(kRowKey, BuildRow);
}
