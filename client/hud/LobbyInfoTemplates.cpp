// The lobby information panels: placeholder art of plain coloured panels. The lobby information
// canvas holds the hosted-lobby panel (banner, host line, description field with its quill, the
// icon with its picker, the public/private switch with its notice and the code line with its
// copy and hide buttons); the classic lobby canvas the classic panel.

#include "client/hud/GameCanvasManager.h"
#include "client/hud/LobbyInfoTemplateParts.h"
#include "client/hud/LobbyInfoPanels.h"
#include "client/hud/NotesTemplates.h"
#include "client/ui/LocalizedLabels.h"
#include "client/ui/TemplateParts.h"
#include "client/ui/UiPalette.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"

namespace {

using platform::GameObject;
using platform::Vector2;
using namespace NotesTemplatesDetail;

using LobbyInfoTemplateParts::MakeButton;

// Registration and the picker must use the same key, and the row has to be registered before a
// hosted panel is built for the picker to get its template.
constexpr const char* kIconRowKey = "Hud/Lobby/LobbyIconItem";

// A picker row; the picker wires its button to the row when it makes it.
void BuildIconRow(GameObject& row) {
  row.AddComponent<platform::RectTransform>()->SetSizeDelta({80, 80});
  auto* item = row.AddComponent<LobbyIconItem>();
  // The row's picture is an image on the row object itself, not on a child.
  item->image = row.AddComponent<platform::Image>();
  // Populate finds this button with GetComponent; a row without one would be listed but would not
  // react to clicks.
  row.AddComponent<platform::Button>();
}

// Builds the picker closed, with its one template row; the rows for the icons are made later by
// Populate.
LobbyIconPanel* BuildIconPicker(GameObject& parent, LobbyIcons& icons) {
  GameObject& object = Child(parent, "LobbyIconPanel", {0, -200}, {600, 300});
  auto* picker = object.AddComponent<LobbyIconPanel>();
  // The same table as the panel's, so an index picked here means the same sprite in SetLobbyIcon.
  picker->lobbyIcons = &icons;
  // Made as a child of the picker because Populate puts its copies under the template's parent.
  GameObject* row = platform::Templates::Instantiate(kIconRowKey, object.transform());
  // With no template the picker stays empty, as Populate then returns at once.
  picker->lobbyIconTemplate = row ? row->GetComponent<LobbyIconItem>() : nullptr;
  MakeButton(object, "CloseButton", "X", {270, 120}, {50, 50}, [picker] { picker->OnClickedClose(); });
  // Stays hidden until the host clicks the current lobby icon.
  object.SetActive(false);
  return picker;
}

// Creates the widgets and hands them to the panel's fields. Texts that depend on the lobby are
// left for ValidateInfo to fill in.
void BuildHostedPanel(GameObject& root) {
  GameObject& object = Child(root, "LobbyInfoPanel", {0, 440}, {900, 200});
  // A ground of its own: a figure walking under the banner never shows its nametag through it.
  TemplateParts::Frame(*object.AddComponent<platform::Image>(), UiPalette::Panel);
  auto* panel = object.AddComponent<LobbyInfoPanel>();
  // One empty slot until the content's icon pictures are loaded.
  auto* icons = object.AddComponent<LobbyIcons>();
  // With this single slot ClampIcon turns any icon number into 0, so icon 5 sets the empty sprite
  // rather than reading past the table.
  icons->sprites.push_back(nullptr);
  panel->lobbyIcons = icons;
  panel->lobbyTypeText = Label(object, "LobbyTypeText", {0, 80}, {600, 40});
  panel->hostName = TemplateParts::NameLabel(object, "HostName", {0, 40}, {600, 40});
  panel->lobbyDescriptionInput = Field(object, "LobbyDescriptionInput", {0, 0}, {600, 40});
  MakeButton(object, "QuillIcon", "Edit", {340, 0}, {60, 40}, [panel] { panel->HandleOnClickQuillIcon(); });
  // One object serves as both picture and button: its image shows the lobby icon, and a click on
  // it opens the picker for the host.
  GameObject& icon = ButtonObject(object, "CurrentLobbyIcon", {-400, 40}, {80, 80}, "");
  panel->currentLobbyIconImage = icon.GetComponent<platform::Image>();
  icon.AddComponent<platform::Button>()->onClick.AddPersistentListener([panel] { panel->OnClickedLobbyIcon(); });
  // ValidateInfo sets the tooltip's text, which differs for the host and for other players.
  panel->chooseIconTooltipTrigger = icon.AddComponent<TooltipTrigger>();
  GameObject& toggle = ButtonObject(object, "PublicPrivateButton", {400, 60}, {120, 50}, "");
  // The panel keeps no reference to the animator or the tooltip trigger but looks them up on the
  // button's object. If either were left out, its step would be skipped without an error.
  toggle.AddComponent<platform::Animator>();
  toggle.AddComponent<TooltipTrigger>();
  auto* switchButton = toggle.AddComponent<FWK_Button>();
  // The handler sends the selected state as the public flag, so the button must be able to become
  // unselected again for the host to make the lobby private.
  switchButton->allowDeselect = true;
  switchButton->onClick().AddPersistentListener([panel] { panel->HandleOnClickPublicPrivateLobbyButton(); });
  panel->publicPrivateButton = switchButton;
  panel->publicPrivateText = Label(toggle, "Text", Vector2::Zero(), {120, 50});
  GameObject& notice = Child(object, "NotificationPanel", {0, -90}, {600, 40});
  // Start hides the notice, and ValidatePublicPrivateLobbyButton then shows it while the lobby is
  // private.
  panel->notificationPanel = &notice;
  panel->notificationText = Label(notice, "Text", Vector2::Zero(), {600, 40});
  panel->codeText = Label(object, "CodeText", {-100, -50}, {400, 40});
  MakeButton(object, "CopyCodeButton", "Copy", {160, -50}, {80, 40}, [panel] { panel->HandleOnClickLobbyCodeCopy(); });
  MakeButton(object, "HideCodeButton", "Hide", {250, -50}, {80, 40}, [panel] { panel->HandleClickHideCodeButton(); });
  panel->splatIconGood = &Child(object, "SplatIconGood", {470, 60}, {30, 30});
  GameObject& bad = Child(object, "SplatIconBad", {470, 20}, {30, 30});
  // Looked up on the marker's object, like the trigger on the switch, and disabled at each redraw.
  bad.AddComponent<TooltipTrigger>();
  panel->splatIconBad = &bad;
  // ValidateInfo shows the objects in this list to the host only. This one covers the same area as
  // the edit button.
  panel->activeWhenHost.emplace_back(&Child(object, "HostOnly", {340, 0}, {60, 40}));
  // Receives the panel's own icon table, so both must go on sharing it if the pictures are
  // replaced.
  panel->lobbyIconPanel = BuildIconPicker(object, *icons);
}

// A child object whose contents the panel shows or hides as one through ShowGroup.
platform::CanvasGroup* Group(GameObject& parent, const char* name, Vector2 position, Vector2 size) {
  return Child(parent, name, position, size).AddComponent<platform::CanvasGroup>();
}

// The nesting decides what disappears together: the picture, banner and code line lie under Main,
// while the waiting text, the notice and the markers lie beside it.
void BuildClassicPanel(GameObject& root) {
  GameObject& object = Child(root, "LobbyInfoClassicPanel", {0, 440}, {900, 200});
  TemplateParts::Frame(*object.AddComponent<platform::Image>(), UiPalette::Panel);
  auto* panel = object.AddComponent<LobbyInfoClassicPanel>();
  platform::CanvasGroup* main = Group(object, "Main", Vector2::Zero(), {900, 200});
  panel->mainCanvasGroup = main;
  panel->gameTypeImageClassic = Child(*main->gameObject(), "GameTypeImage", {-380, 0}, {120, 120}).AddComponent<platform::Image>();
  panel->lobbyTypeText = Label(*main->gameObject(), "LobbyTypeText", {0, 60}, {600, 40});
  // A group within Main, so that a ranked lobby can hide the code and its two buttons while the
  // banner stays.
  platform::CanvasGroup* code = Group(*main->gameObject(), "LobbyCode", {0, 0}, {600, 40});
  panel->lobbyCodeCanvasGroup = code;
  panel->codeText = Label(*code->gameObject(), "CodeText", {-100, 0}, {400, 40});
  MakeButton(*code->gameObject(), "CopyCodeButton", "Copy", {160, 0}, {80, 40}, [panel] { panel->HandleOnClickLobbyCodeCopy(); });
  MakeButton(*code->gameObject(), "HideCodeButton", "Hide", {250, 0}, {80, 40}, [panel] { panel->HandleClickHideCodeButton(); });
  // A sibling of Main, because ValidateInfo shows one exactly when it hides the other; inside Main
  // it would vanish along with it.
  platform::CanvasGroup* waiting = Group(object, "RankedWaitingText", Vector2::Zero(), {600, 40});
  Label(*waiting->gameObject(), "Text", Vector2::Zero(), {600, 40})
      ->gameObject()
      ->AddComponent<NativeLocalizedTextController>()
      ->LocalizationKey = "GUI_RANKED_WAITING";
  panel->rankedWaitingTextCanvasGroup = waiting;
  // Kept outside both groups, so a restart or ending countdown can show whichever of them is
  // visible.
  GameObject& notice = Child(object, "NotificationPanel", {0, -70}, {600, 40});
  panel->notificationPanel = &notice;
  panel->notificationText = Label(notice, "Text", Vector2::Zero(), {600, 40});
  // The panel's Update switches both markers off when a countdown notice opens.
  panel->splatIconGood = &Child(object, "SplatIconGood", {470, 60}, {30, 30});
  panel->splatIconBad = &Child(object, "SplatIconBad", {470, 20}, {30, 30});
}

}  // namespace

// A canvas other than these two is left untouched, so the call does nothing for it.
void BuildLobbyInfoPanels(HudCanvas canvas, GameObject& root) {
  switch (canvas) {
    case HudCanvas::LobbyInfoElementsCanvas:
      BuildHostedPanel(root);
      return;
    case HudCanvas::LobbyClassicElementsCanvas:
      BuildClassicPanel(root);
      return;
    default:
      return;
  }
}

// Only the icon row is a registered template; the two panels are built directly into their canvas.
void RegisterLobbyInfoTemplates() {
  platform::Templates::Register(kIconRowKey, BuildIconRow);
}
