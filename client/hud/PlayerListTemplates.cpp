// The player list's templates: the panel with its two tabs, captions and close button, and its
// two kinds of row, as plain coloured placeholder art.

#include "client/hud/PlayerListTemplates.h"

#include "client/hud/NotesTemplates.h"
#include "client/hud/PlayerListPanel.h"
#include "client/ui/UiPalette.h"
#include "platform/core/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutGroups.h"

namespace {

using namespace NotesTemplatesDetail;
using platform::GameObject;
using platform::Vector2;

// Sets the refs that PlayerListPlayerItem reads later: Start subscribes to the button, and SetData
// fills the name and the image. The RightClickable sits on the row's root object, not on the name
// or the picture.
void BuildPlayerRow(GameObject& root) {
  root.AddComponent<platform::RectTransform>()->SetSizeDelta({440, 56});
  root.AddComponent<platform::Image>()->SetColor(UiPalette::Row);
  auto* item = root.AddComponent<PlayerListPlayerItem>();
  item->playerButton = root.AddComponent<RightClickable>();
  GameObject& image = Child(root, "PlayerImage", {-190, 0}, {48, 48});
  item->playerImage = image.AddComponent<platform::Image>();
  item->playerName = TemplateParts::NameLabel(root, "PlayerName", {30, 0}, {360, 50});
}

// A recent player's row has no RightClickable and no picture, so it raises no player click and its
// name label can be wider, 420 against 360.
void BuildRecentRow(GameObject& root) {
  root.AddComponent<platform::RectTransform>()->SetSizeDelta({440, 56});
  root.AddComponent<platform::Image>()->SetColor({0.16f, 0.16f, 0.2f, 1});
  root.AddComponent<PlayerListRecentPlayerItem>()->playerName =
      TemplateParts::NameLabel(root, "PlayerName", Vector2::Zero(), {420, 50});
}

// The button is made with an empty text because the caller adds a caption label of its own, which
// ValidateScreen fills with the count. Button and group are linked in both directions: the button
// points to its group, and the group has the button registered.
FWK_Button* Tab(GameObject& parent, const char* name, Vector2 position, FWK_ButtonGroup& group) {
  auto* button = ButtonObject(parent, name, position, {220, 60}, "").AddComponent<FWK_Button>();
  button->m_stickySelectionAnimation = true;
  button->buttonGroup = &group;
  group.RegisterButtonWithGroup(*button);
  return button;
}

// The group and the panel component are created before the tabs, since each tab needs the group
// and the click listeners capture the panel pointer. That pointer is held raw; the buttons are
// built beneath the panel's own object.
void BuildPlayerList(GameObject& root) {
  GameObject& object = Child(root, "PlayerListPanel", {560, 0}, {480, 1000});
  object.AddComponent<platform::Image>()->SetColor(UiPalette::Panel);
  auto* group = object.AddComponent<FWK_ButtonGroup>();
  auto* panel = object.AddComponent<PlayerListPanel>();
  panel->panelCanvas = object.AddComponent<platform::CanvasGroup>();
  panel->CurrentPlayersButton = Tab(object, "CurrentPlayersButton", {-115, 450}, *group);
  panel->CurrentPlayersButton->onClick().AddPersistentListener([panel] { panel->ShowCurrentPlayers(); });
  panel->CurrentPlayersText = Label(*panel->CurrentPlayersButton->gameObject(), "Text", Vector2::Zero(), {220, 60});
  // The tabs' centres are 230 apart and each is 220 wide, which leaves a gap of 10 between them.
  panel->RecentPlayersButton = Tab(object, "RecentPlayersButton", {115, 450}, *group);
  panel->RecentPlayersButton->onClick().AddPersistentListener([panel] { panel->ShowRecentPlayers(); });
  panel->RecentPlayersText = Label(*panel->RecentPlayersButton->gameObject(), "Text", Vector2::Zero(), {220, 60});
  ButtonObject(object, "CloseButton", {215, 500}, {50, 50}, "X")
      .AddComponent<platform::Button>()
      ->onClick.AddPersistentListener([panel] { panel->HandleOnCloseClicked(); });
  GameObject& rows = Child(object, "Rows", {0, -40}, {460, 880});
  TemplateParts::RowColumn(rows);
  // The row templates are placed inside the Rows column on purpose: NewRow puts its copies under
  // the template's parent, so the column lays them out. If an instantiation gives null, the
  // template ref stays empty and ValidateScreen makes no rows of that kind.
  GameObject* player = platform::Templates::Instantiate(kPlayerListPlayerItemKey, rows.transform());
  panel->PlayerItemTemplate = player ? player->GetComponent<PlayerListPlayerItem>() : nullptr;
  GameObject* recent = platform::Templates::Instantiate(kPlayerListRecentItemKey, rows.transform());
  panel->RecentPlayerItemTemplate = recent ? recent->GetComponent<PlayerListRecentPlayerItem>() : nullptr;
  // Offset by 480 to the left, the full width of the panel. RegisterPopup hands this anchor to the
  // popup controller when the list opens, and UnregisterPopup takes it back.
  GameObject& anchor = Child(object, "RoleListPopupAnchor", {-480, 0}, {10, 10});
  panel->RoleListPopupAnchor = anchor.GetComponent<platform::RectTransform>();
}

}  // namespace

// Can be called for any canvas: one that matches neither name is left unchanged.
void BuildPlayerListPanels(HudCanvas canvas, GameObject& root) {
  if (canvas == HudCanvas::PlayerListElementsCanvas) BuildPlayerList(root);
  if (canvas == HudCanvas::PlayerPopupElementsCanvas) BuildPlayerPopupHost(root);
}

// Has to run before BuildPlayerList, which instantiates both rows by these keys. The popup's
// templates are registered by a function of their own.
void RegisterPlayerListTemplates() {
  platform::Templates::Register(std::string(kPlayerListPlayerItemKey), BuildPlayerRow);
  platform::Templates::Register(std::string(kPlayerListRecentItemKey), BuildRecentRow);
}
