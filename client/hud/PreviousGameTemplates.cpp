// The previous-game popup: placeholder art of a plain coloured panel with the winner line, the
// row template (names and role, each label clickable with either button) and the close button.
// The dock's previous-game item opens it.

#include "client/hud/GameCanvasManager.h"
#include "client/hud/NotesTemplates.h"
#include "client/hud/PreviousGamePanel.h"
#include "client/ui/InputMasks.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutGroups.h"

namespace {

using platform::GameObject;
using platform::Vector2;
using namespace NotesTemplatesDetail;

// Used both to register and to instantiate the row, so the two cannot drift apart.
constexpr const char* kRowKey = "Hud/PreviousGamePlayerItem";

platform::TextLabel* ClickableLabel(GameObject& parent, const char* name, Vector2 position, Vector2 size) {
  platform::TextLabel* label = Label(parent, name, position, size);
  // PreviousGamePlayerItem::Wire looks for this component on the label and skips labels without
  // it.
  label->gameObject()->AddComponent<RightClickable>();
  return label;
}

// The three labels fill the 640 wide row: measured from the middle they cover -320 to -80, -70 to
// 110 and 120 to 320, with gaps of 10. The button container lies over the end of the role label
// and is hidden by the row's Start.
void BuildRow(GameObject& row) {
  row.AddComponent<platform::RectTransform>()->SetSizeDelta({640, 48});
  auto* item = row.AddComponent<PreviousGamePlayerItem>();
  item->gameNameText = ClickableLabel(row, "GameNameText", {-200, 0}, {240, 44});
  item->lobbyNameText = ClickableLabel(row, "LobbyNameText", {20, 0}, {180, 44});
  item->roleText = ClickableLabel(row, "RoleText", {220, 0}, {200, 44});
  item->buttonContainer = &Child(row, "ButtonContainer", {300, 0}, {40, 44});
}

void BuildPopupPanel(GameObject& root) {
  // The controller sits on this outer object and the canvas group on the popup inside it, so
  // hiding the popup leaves the controller active and listening.
  GameObject& object = Child(root, "HudLobbyPreviousGamePanel", Vector2::Zero(), {0, 0});
  auto* panel = object.AddComponent<HudLobbyPreviousGamePanel>();
  GameObject& popup = Child(object, "Popup", {0, 0}, {700, 900});
  popup.AddComponent<platform::Image>()->SetColor({0.12f, 0.12f, 0.16f, 0.95f});
  panel->popupPanelCanvas = popup.AddComponent<platform::CanvasGroup>();
  panel->winningFactionTitle = Label(popup, "WinningFactionTitle", {0, 410}, {600, 50});
  ButtonObject(popup, "CloseButton", {320, 420}, {40, 40}, "X")
      .AddComponent<platform::Button>()
      ->onClick.AddPersistentListener([panel] { panel->HidePopup(); });
  GameObject& list = Child(popup, "List", {0, -30}, {660, 800});
  list.AddComponent<platform::VerticalLayoutGroup>();
  GameObject* row = platform::Templates::Instantiate(kRowKey, list.transform());
  // Without a row template the field stays empty; the panel then shows the winner line and creates
  // no rows.
  panel->playerItemTemplate = row ? row->GetComponent<PreviousGamePlayerItem>() : nullptr;
}

}  // namespace

// Called with a canvas kind and builds for just one of them; for other kinds the root is left as
// it is.
void BuildPreviousGamePanels(HudCanvas canvas, GameObject& root) {
  if (canvas == HudCanvas::LobbyPreviousGameViewElementsCanvas) BuildPopupPanel(root);
}

// Has to run before the panel is built, because the row is instantiated by key at that point.
void RegisterPreviousGameTemplates() {
  platform::Templates::Register(kRowKey, BuildRow);
}
