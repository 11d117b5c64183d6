// The deck view's placeholder art in the role deck slot of the lobby's game-options column: the
// counters, the instructions, the scrolled list with its row template, the start button with
// its "cannot start" marker and the wait text.

#include "client/ui/GameCanvasTable.h"
#include "client/ui/seams/LobbyRoleSeams.h"
#include "client/roles/RoleDeckCopyPasteButton.h"
#include "client/roles/RoleDeckPanelController.h"
#include "client/roles/RoleTable.h"
#include "client/ui/NoteViewTemplates.h"
#include "client/ui/LocalizedLabels.h"
#include "client/ui/TemplateParts.h"
#include "client/ui/UiPalette.h"
#include "client/ui/UiStyle.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutGroups.h"

namespace {

using platform::Color;
using platform::GameObject;
using platform::Vector2;
using TemplateParts::Child;
using TemplateParts::Label;

constexpr const char* kRowKey = "Hud/Lobby/RoleDeckListItem";

platform::Button* MakeButton(GameObject& parent, const char* name, const char* caption, Vector2 position, Vector2 size) {
  return NotesTemplatesDetail::ButtonObject(parent, name, position, size, caption).AddComponent<platform::Button>();
}

// A counter's number, `width` wide at `at`, with its caption of `captionWidth` to its left
// (right-aligned, so caption and number read as one).
platform::TextLabel* Counter(GameObject& deck, const char* name, const char* captionKey, Vector2 at, float width,
                             float captionWidth, float fontSize) {
  platform::TextLabel* number = Label(deck, name, at, {width, 32}, platform::TextAnchor::MiddleLeft);
  number->SetFontSize(fontSize);
  platform::TextLabel* caption = Label(*number->gameObject(), "Caption", {-(width + captionWidth) / 2 - 4, 0},
                                       {captionWidth, 32}, platform::TextAnchor::MiddleRight);
  caption->SetFontSize(fontSize);
  caption->gameObject()->AddComponent<NativeLocalizedTextController>()->LocalizationKey = captionKey;
  return number;
}

void BuildRow(GameObject& root) {
  root.AddComponent<platform::RectTransform>()->SetSizeDelta({440, 40});
  auto* row = root.AddComponent<RoleDeckListItem>();
  row->background = &TemplateParts::Panel(root, "Background", Vector2::Zero(), {440, 40}, UiPalette::Row);
  row->listItemButton = MakeButton(root, "ListItemButton", "", Vector2::Zero(), {440, 40});
  row->listItemButton->gameObject()->GetComponent<platform::Image>()->SetColor({0, 0, 0, 0});
  row->roleButton = row->listItemButton->gameObject()->AddComponent<RightClickable>();
  row->roleImage = Child(root, "RoleImage", {-195, 0}, {36, 36}).AddComponent<platform::Image>();
  row->roleName = Label(root, "RoleName", {-20, 0}, {300, 40});
  row->addRole = MakeButton(root, "AddRole", "+", {160, 0}, {36, 36});
  row->removeRole = MakeButton(root, "RemoveRole", "-", {200, 0}, {36, 36});
  row->separatorGO = &TemplateParts::Panel(root, "Separator", Vector2::Zero(), {420, 4}, UiPalette::Row);
  row->separatorBannedGO =
      &TemplateParts::Panel(root, "SeparatorBanned", Vector2::Zero(), {420, 4}, UiPalette::Warning);
  row->bannedSprite = platform::Sprite::Create("Images/UI/Banned", {96, 96});
  row->uiRoleData = RoleTable();
  row->Reset();
}

RoleDeckPanelController* BuildDeckView(GameObject& slot) {
  auto* controller = slot.AddComponent<RoleDeckController>();
  GameObject& deck = Child(slot, "DeckPanel", Vector2::Zero(), {460, 640});
  controller->RoleDeckPanel = &deck;
  auto* panel = deck.AddComponent<RoleDeckPanelController>();
  panel->canvas = deck.AddComponent<platform::CanvasGroup>();
  panel->scaler = deck.AddComponent<platform::CanvasScaler>();
  // The counters read as captioned numbers across the top: players and roles, then the deck's
  // count of each alignment. A caption is a child of its number, so the any count's caption goes
  // with it when there is no random role.
  panel->playersCountText = Counter(deck, "PlayersCountText", "GUI_ROLE_DECK_PLAYERS", {-30, 292}, 60, 151, UiStyle::Type::Body);
  panel->rolesCountText = Counter(deck, "RolesCountText", "GUI_ROLE_DECK_ROLES", {185, 292}, 60, 141, UiStyle::Type::Body);
  panel->zeraCountText = Counter(deck, "ZeraCountText", "GUI_ROLE_DECK_TOWN", {-130, 254}, 30, 66, UiStyle::Type::Small);
  panel->covenCountText = Counter(deck, "CovenCountText", "GUI_ROLE_DECK_COVEN", {-20, 254}, 30, 76, UiStyle::Type::Small);
  panel->neutralCountText = Counter(deck, "NeutralCountText", "GUI_ROLE_DECK_NEUTRAL", {110, 254}, 30, 96, UiStyle::Type::Small);
  panel->anyCountText = Counter(deck, "AnyCountText", "GUI_ROLE_DECK_ANY", {200, 254}, 30, 56, UiStyle::Type::Small);
  // Under the list, top to bottom: the start button (or the wait text in its place), the
  // waiting line, the copy and paste buttons; each in a band of its own.
  panel->waitingText = Label(deck, "WaitingText", {0, -257}, {440, 32});
  GameObject& instructions = TemplateParts::Panel(deck, "LobbyInstructions", {0, 120}, {420, 120}, UiPalette::Panel);
  Label(instructions, "Text", Vector2::Zero(), {400, 110})->SetText("Add roles from the role grid to build the deck.");
  panel->lobbyInstructionsGO = &instructions;
  GameObject& view = TemplateParts::Panel(deck, "DeckView", {0, 30}, {440, 400}, UiPalette::Panel);
  panel->deckView = &view;
  panel->dealtAtStartText = Label(deck, "DealtAtStartText", {0, 30}, {420, 120}, platform::TextAnchor::MiddleCenter);
  panel->dealtAtStartText->gameObject()->SetActive(false);
  panel->cardDeckLayoutGroup = Child(view, "Rows", Vector2::Zero(), {440, 400}).AddComponent<platform::VerticalLayoutGroup>();
  panel->deckListItemTemplate =
      platform::Templates::Instantiate<RoleDeckListItem>(kRowKey, panel->cardDeckLayoutGroup->gameObject()->transform());
  panel->startButton = MakeButton(deck, "StartButton", "Start", {0, -205}, {300, 60});
  panel->startButton->onClick.AddPersistentListener([panel] { panel->StartGame(); });
  GameObject& splat = Child(*panel->startButton->gameObject(), "Splat", {140, 25}, {40, 40});
  splat.AddComponent<platform::Image>()->SetColor(UiPalette::Warning);
  panel->splatIcon = &splat;
  panel->splatTooltipTrigger = splat.AddComponent<TooltipTrigger>();
  // The deck to and from the clipboard as JSON; the game server decides whether a paste counts.
  auto* copyPaste = Child(deck, "CopyPaste", {0, -297}, {440, 36}).AddComponent<RoleDeckCopyPasteButton>();
  MakeButton(*copyPaste->gameObject(), "CopyButton", "Copy", {-110, 0}, {200, 36})
      ->onClick.AddPersistentListener([copyPaste] { copyPaste->CopyList(); });
  MakeButton(*copyPaste->gameObject(), "PasteButton", "Paste", {110, 0}, {200, 36})
      ->onClick.AddPersistentListener([copyPaste] { copyPaste->PasteList(); });
  GameObject& wait = Child(deck, "WaitText", {0, -205}, {300, 60});
  Label(wait, "Text", Vector2::Zero(), {300, 60})->SetText("Waiting for the host");
  panel->waitText = &wait;
  deck.SetActive(false);
  return panel;
}

}  // namespace

void BuildRoleDeckPanels(HudCanvas canvas, GameObject& root) {
  if (canvas != HudCanvas::LobbyRoleDeckElementsCanvas) return;
  // The game-options column keeps a slot for the deck view; without the column there is none.
  IGameOptionsColumnSeam* options = root.GetComponentInChildren<IGameOptionsColumnSeam>(true);
  if (!options || !options->RoleDeckBody()) return;
  RoleDeckPanelController* panel = BuildDeckView(*options->RoleDeckBody());
  // The deck view's start button (shown to every player who may start or vote to start) is
  // the lobby's one start button.
  options->UseStartButton(*panel->startButton, *panel->splatIcon);
}

void RegisterRoleDeckPanelTemplates() {
  platform::Templates::Register(kRowKey, BuildRow);
}
