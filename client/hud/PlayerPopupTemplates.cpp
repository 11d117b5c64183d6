// The player popup's template and its host on the popup canvas: a column of the information
// lines and one button per action, as plain coloured placeholder art. Hidden elements take no
// room in the column.

#include "client/hud/DeathNoteController.h"
#include "client/hud/LastWillController.h"
#include "client/hud/NotesTemplates.h"
#include "client/hud/PlayerListTemplates.h"
#include "client/hud/PlayerPopupController.h"
#include "client/ui/DialogController.h"
#include "client/ui/UiPalette.h"
#include "client/ui/UiStyle.h"
#include "platform/core/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutGroups.h"

namespace {

using namespace NotesTemplatesDetail;
using platform::GameObject;
using platform::Vector2;

// Size shared by the action lines, the information lines and the ignore panel. The popup is 380
// wide, so a 360 wide line leaves 20 units for the left and right padding together.
constexpr Vector2 kLine{360, 44};

// Loads the role display table on the first call and hands the same shared copy to later popups. A
// failed load is kept as null and not tried again, so roleData on the controller can be null.
std::shared_ptr<const UIRoleData> RoleDisplayTable() {
  static const std::shared_ptr<const UIRoleData> table = [] {
    std::optional<UIRoleData> loaded = UIRoleData::Load();
    return loaded ? std::make_shared<const UIRoleData>(std::move(*loaded)) : nullptr;
  }();
  return table;
}

// An action line: a button that calls `onClick` on the popup.
template <typename F>
GameObject& Action(GameObject& parent, const char* name, const char* caption, F onClick) {
  // The position is zero because the parent's column layout places the line; under a parent
  // without a layout group the button stays at that zero offset.
  GameObject& object = ButtonObject(parent, name, Vector2::Zero(), kLine, caption);
  object.AddComponent<platform::Button>()->onClick.AddPersistentListener(std::move(onClick));
  return object;
}

// An information line with its label.
GameObject& Line(GameObject& parent, const char* name, platform::Ref<platform::TextLabel>& label) {
  // The label goes out through the reference while the line object is returned, so one call fills
  // both the panel field and the label field of the controller.
  GameObject& object = Child(parent, name, Vector2::Zero(), kLine);
  label = Label(object, "Label", Vector2::Zero(), kLine);
  return object;
}

// Builds the object tree of one popup and stores its parts in the controller's fields. The column
// follows the order in which the children are created here, so moving a line in this function
// moves it on screen.
void BuildPopup(GameObject& root) {
  // The height of 640 is a starting value: the size fitter added below replaces it with the height
  // of the lines shown, while the width stays 380 because the vertical fit alone is set.
  root.AddComponent<platform::RectTransform>()->SetSizeDelta({380, 640});
  root.AddComponent<platform::Image>()->SetColor(UiPalette::Panel);
  // Each line keeps its own height and the popup is as tall as the lines shown: a popup with
  // two actions is two lines high, not two buttons stretched over the whole column.
  platform::VerticalLayoutGroup& column = TemplateParts::RowColumn(root);
  column.SetPadding({static_cast<int32_t>(UiStyle::Space::Gap), static_cast<int32_t>(UiStyle::Space::Gap),
                      static_cast<int32_t>(UiStyle::Space::Gap), static_cast<int32_t>(UiStyle::Space::Gap)});
  root.AddComponent<platform::ContentSizeFitter>()->SetVerticalFit(platform::ContentSizeFitter::FitMode::PreferredSize);
  auto* p = root.AddComponent<PlayerPopupController>();
  p->roleData = RoleDisplayTable();
  p->raiseEventIfClickedOutside = root.AddComponent<RaiseEventIfClickedOutside>();
  root.AddComponent<DialogProvider>();  // the add-friend question
  // The header is one entry of the column with its own height of 56. It has no layout group, so
  // its children are placed by hand with offsets, negative x being to the left of the middle.
  GameObject& header = Child(root, "Header", Vector2::Zero(), {360, 56});
  p->HeadshotImage = Child(header, "HeadshotImage", {-150, 0}, {48, 48}).AddComponent<platform::Image>();
  GameObject& seat = Child(header, "PositionPanel", {-100, 0}, {40, 40});
  p->PositionPanelGO = &seat;
  p->PositionCircleImage = seat.AddComponent<platform::Image>();
  p->PositionCircleImage->SetColor(UiPalette::Row);
  p->PositionLabel = Label(seat, "PositionLabel", Vector2::Zero(), {40, 40});
  p->PlayerNameLabel = TemplateParts::NameLabel(header, "PlayerNameLabel", {40, 0}, {220, 50});
  p->PlayerIsHostPanelGO = &Child(header, "PlayerIsHostPanel", {140, 0}, {30, 30});
  p->PlayerIsHostPanelGO->AddComponent<platform::Image>()->SetColor({1, 0.75f, 0, 1});
  p->DisconnectedPanelGO = &Child(header, "DisconnectedPanel", {170, 0}, {30, 30});
  p->DisconnectedPanelGO->AddComponent<platform::Image>()->SetColor({0.8f, 0.2f, 0.2f, 1});
  ButtonObject(header, "CloseButton", {170, 24}, {30, 30}, "X")
      .AddComponent<platform::Button>()
      ->onClick.AddPersistentListener([p] { p->OnClickClose(); });
  p->DeathInfoPanelGO = &Line(root, "DeathInfoPanel", p->DeathInfoLabel);
  p->KilledByPanelGO = &Line(root, "KilledByPanel", p->KilledByLabel);
  // The caption is empty because the role's name is not known when the template is built; the
  // controller gets the icon and the label as fields to fill.
  GameObject& role = Action(root, "RolePanel", "", [p] { p->OnClickRoleButton(); });
  p->RolePanelGO = &role;
  p->RoleIcon = Child(role, "RoleIcon", {-150, 0}, {40, 40}).AddComponent<platform::Image>();
  // Picks up the label that the button made for its caption. The argument true includes inactive
  // objects in the search, and the icon child added just before carries an image but no text.
  p->RoleLabel = role.GetComponentInChildren<platform::TextLabel>(true);
  // A thin rule in the column: the death, cause and role lines come before it, the mention and
  // other action lines after it.
  p->SeparatorPanelGO = &Child(root, "SeparatorPanel", Vector2::Zero(), {360, 4});
  p->SeparatorPanelGO->AddComponent<platform::Image>()->SetColor({0.6f, 0.6f, 0.6f, 1});
  p->InsertMentionPanelGO = &Action(root, "InsertMentionPanel", "Mention", [p] { p->OnClickInsertMentionButton(); });
  p->WhisperPanelGO = &Action(root, "WhisperPanel", "Whisper", [p] { p->OnClickWhisperPlayer(); });
  p->ElderTellPanelGO = &Action(root, "ElderTellPanel", "Elder tell", [p] { p->OnClickElderTellPlayer(); });
  p->LastWillPanelGO = &Action(root, "LastWillPanel", "Last will", [p] { p->OnClickLastWillButton(); });
  p->DeathNotePanelGO = &Action(root, "DeathNotePanel", "Death note", [p] { p->OnClickDeathNoteButton(); });
  // Ignore and unignore share the room of one line. The panel has no layout group, so both buttons
  // lie at the same place with the same size, and showing both would put one on top of the other.
  GameObject& ignore = Child(root, "IgnorePanel", Vector2::Zero(), kLine);
  p->IgnorePanelGO = &ignore;
  p->IgnoreButtonGO = &Action(ignore, "IgnoreButton", "Ignore", [p] { p->OnClickIgnorePlayer(); });
  p->UnignoreButtonGO = &Action(ignore, "UnignoreButton", "Unignore", [p] { p->OnClickUnignorePlayer(); });
  p->ReportPanelGO = &Action(root, "ReportPanel", "Report", [p] { p->OnClickReportPlayer(); });
  p->AddFriendPanelGO = &Action(root, "AddFriendPanel", "Add friend", [p] { p->OnClickAddFriend(); });
  p->PromoteHostPanelGO = &Action(root, "PromoteHostPanel", "Make host", [p] { p->OnClickPromoteToHostButton(); });
  p->KickFromLobbyPanelGO = &Action(root, "KickFromLobbyPanel", "Kick", [p] { p->OnClickKickFromLobbyButton(); });
}

}  // namespace

// Builds the host panel, its two note views and the hidden popup it copies from. The note views
// come before the popup, so they exist even when the popup template cannot be made.
void BuildPlayerPopupHost(GameObject& root) {
  GameObject& object = Child(root, "PlayerPopupElementsPanel", Vector2::Zero(), {1600, 1200});
  auto* host = object.AddComponent<PlayerPopupElementsPanel>();
  host->lastWillCommonElementsPanel = BuildNoteView<LastWillCommonElementsPanel>(object);
  host->deathNoteCommonElementsPanel = BuildNoteView<DeathNoteCommonElementsPanel>(object);
  // Finds the builder by key, so RegisterPlayerPopupTemplates has to run first. Without a result
  // the host is left with an empty PlayerPopupTemplate.
  GameObject* popup = platform::Templates::Instantiate(kPlayerPopupTemplateKey, object.transform());
  if (!popup) return;
  // This instance is the pattern for the popups and is not shown itself, so it is switched off as
  // soon as it exists.
  popup->SetActive(false);
  host->PlayerPopupTemplate = popup->GetComponent<PlayerPopupController>();
}

// Stores the builder under the popup's key; the tree itself is built when the template is
// instantiated.
void RegisterPlayerPopupTemplates() {
  platform::Templates::Register(std::string(kPlayerPopupTemplateKey), BuildPopup);
}
