// The notepad: placeholder art of a plain coloured panel with the general note, its send-to-chat
// and close buttons, the hide-dead toggle, the button that shows the player list, and the row
// template of the list (name button, picture, dead marker and a one-line note).

#include <memory>

#include "client/hud/GameCanvasManager.h"
#include "client/hud/NotepadPanel.h"
#include "client/hud/NotesTemplates.h"
#include "client/ui/AnimatorControllerBuilder.h"
#include "client/ui/MentionMenuTemplates.h"
#include "client/ui/MentionsProvider.h"
#include "client/ui/UiPalette.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutGroups.h"

namespace {

using platform::GameObject;
using platform::Vector2;
using namespace NotesTemplatesDetail;

// Registration and lookup both go through this key, so RegisterNotepadTemplates has to run before
// BuildNotepad for the list to get its row.
constexpr const char* kRowKey = "Hud/NotepadPlayerListPlayerItem";
constexpr int32_t kPlayerNoteLength = 60;
constexpr int32_t kGeneralNoteLength = 1000;

// Builds one list row and fills the references its item component works with. The component is
// added before the children, so each child can be stored in it as soon as it is made.
void BuildRow(GameObject& row) {
  row.AddComponent<platform::RectTransform>()->SetSizeDelta({640, 48});
  auto* item = row.AddComponent<NotepadPlayerListPlayerItem>();
  GameObject& name = ButtonObject(row, "PlayerButton", {-220, 0}, {180, 44}, "");
  item->playerButton = name.AddComponent<RightClickable>();
  item->playerName = name.GetComponentInChildren<platform::TextLabel>(true);
  item->playerImage = Child(row, "PlayerImage", {-290, 0}, {40, 40}).AddComponent<platform::Image>();
  item->haloGO = &Child(row, "Halo", {-290, 22}, {40, 10});
  FWK_InputField* field = Field(row, "InputField", {100, 0}, {420, 44});
  field->characterLimit = kPlayerNoteLength;
  field->SetLineType(InputFieldModel::LineType::SingleLine);
  item->inputField = field;
  // The same field fills both slots, so text access and selection refer to one object.
  item->inputFieldSelectable = field;
  auto* provider = row.AddComponent<LWDNNP_MentionsProvider>();
  // The menu builder takes the field and the provider by reference, so both must exist before this
  // call; the slot then receives the menu together with that same provider.
  item->mentionsPanel.Set(&BuildNoteMentionMenu(row, *field, *provider, MentionPanelType::NOTEPAD, {0, 140}), provider);
}

// Builds the whole panel under the canvas root and hands its parts to the NotepadPanel component
// through its public fields. The component is created first because the listeners below capture
// its pointer.
void BuildNotepad(GameObject& root) {
  GameObject& object = Child(root, "NotepadPanel", {0, 0}, {700, 1000});
  object.AddComponent<platform::Image>()->SetColor(UiPalette::Panel);
  auto* panel = object.AddComponent<NotepadPanel>();
  panel->canvasGroup = object.AddComponent<platform::CanvasGroup>();
  auto* provider = object.AddComponent<LWDNNP_MentionsProvider>();
  FWK_InputField* field = Field(object, "InputField", {0, 260}, {640, 400});
  field->SetLineType(InputFieldModel::LineType::MultiLineNewline);
  field->characterLimit = kGeneralNoteLength;
  panel->inputField = field;
  panel->mentionsPanel.Set(&BuildNoteMentionMenu(object, *field, *provider, MentionPanelType::NOTEPAD, {0, 0}), provider);
  panel->closeButton = ButtonObject(object, "CloseButton", {310, 460}, {60, 60}, "X").AddComponent<platform::Button>();
  GameObject& send = ButtonObject(object, "SendToChatButton", {-220, 30}, {200, 50}, "Send to chat");
  panel->SendToChatButton = send.AddComponent<FWK_Button>();
  // The listener holds a bare pointer to the panel, which sits on this button's parent object;
  // moving the button elsewhere would untie the two lifetimes.
  panel->SendToChatButton->onClick().AddPersistentListener([panel] { panel->HandleClickSendToChat(); });
  panel->HideDeadPlayersToggle = Child(object, "HideDeadPlayersToggle", {220, 30}, {200, 50}).AddComponent<ToggleCustomClick>();
  // Unlike the close button, this one is not stored in the panel: the listener is the link between
  // them.
  ButtonObject(object, "PlayerNotesButton", {0, 30}, {160, 50}, "Players")
      .AddComponent<platform::Button>()
      ->onClick.AddPersistentListener([panel] { panel->HandleClickTogglePlayerNotes(); });

  GameObject& list = Child(object, "PlayerList", {0, -240}, {660, 480});
  list.AddComponent<platform::VerticalLayoutGroup>();
  panel->playerListAnimator = AnimatorControllerBuilder("NotepadPlayerList").Int("State").State("Idle").AddTo(list);
  panel->tabBehavior = list.AddComponent<TabBehavior>();
  // The row is created inside the list and its item component becomes the panel's template. A null
  // row is tolerated and leaves the template reference null.
  GameObject* row = platform::Templates::Instantiate(kRowKey, list.transform());
  panel->PlayerItemTemplate = row ? row->GetComponent<NotepadPlayerListPlayerItem>() : nullptr;
}

}  // namespace

void BuildNotepadPanels(HudCanvas canvas, GameObject& root) {
  // For any other canvas the root is left untouched.
  if (canvas == HudCanvas::NotepadElementsCanvas) BuildNotepad(root);
}

void RegisterNotepadTemplates() {
  platform::Templates::Register(kRowKey, BuildRow);
}
