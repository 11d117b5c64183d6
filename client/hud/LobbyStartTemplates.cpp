// The lobby-start panels: placeholder art of plain coloured panels. The role deck canvas holds
// the game options column (the role deck, the game options with their option rows, the role
// options, the enlarged card, the start button and its "cannot start" marker, the minimize and
// save/load buttons and the host notice line); the lobby information canvas the host options;
// the lobby timer canvas the countdown line and the host announcements; the classic lobby
// canvas the game-mode tips.

#include "client/hud/GameCanvasManager.h"
#include "client/hud/GameModeTipsController.h"
#include "client/hud/GameOptionsController.h"
#include "client/hud/HostMessageController.h"
#include "client/hud/HostOptionsController.h"
#include "client/hud/HudButtons.h"
#include "client/hud/LobbyInfoTemplateParts.h"
#include "client/hud/LobbyTimerController.h"
#include "client/ui/DialogController.h"
#include "client/ui/TemplateParts.h"
#include "client/ui/UiPalette.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/LayoutGroups.h"
#include "platform/ui/UiElements.h"

namespace {

using platform::Color;
using platform::GameObject;
using platform::Vector2;

constexpr const char* kOptionRowKey = "Hud/Lobby/OptionListItem";
constexpr const char* kHostOptionRowKey = "Hud/Lobby/HostOptionsListItem";
constexpr const char* kTipKey = "Hud/Lobby/GameModeTip";

using TemplateParts::Child;
using TemplateParts::Label;

GameObject& Panel(GameObject& parent, const char* name, Vector2 position, Vector2 size) {
  return TemplateParts::Panel(parent, name, position, size, UiPalette::Panel);
}

using LobbyInfoTemplateParts::MakeButton;

platform::VerticalLayoutGroup* Column(GameObject& parent, const char* name, Vector2 position, Vector2 size) {
  return Child(parent, name, position, size).AddComponent<platform::VerticalLayoutGroup>();
}

// ---- rows

void BuildOptionRow(GameObject& row) {
  row.AddComponent<platform::RectTransform>()->SetSizeDelta({460, 60});
  auto* item = row.AddComponent<OptionListItem>();
  item->optionLabel = Label(row, "OptionLabel", {-120, 0}, {200, 50});
  GameObject& dropdownObject = Child(row, "OptionDropdown", {110, 0}, {220, 50});
  dropdownObject.AddComponent<platform::Image>()->SetColor(UiPalette::Button);
  auto* dropdown = dropdownObject.AddComponent<platform::Dropdown>();
  dropdown->SetCaptionText(Label(dropdownObject, "Label", Vector2::Zero(), {180, 50}));
  item->optionDropdown = dropdown;
  item->dropdownArrowGO = &Child(dropdownObject, "Arrow", {95, 0}, {24, 24});
  item->dropdownArrowGO->AddComponent<platform::Image>();
}

void BuildHostOptionRow(GameObject& row) {
  row.AddComponent<platform::RectTransform>()->SetSizeDelta({460, 90});
  auto* item = row.AddComponent<HostOptionsListItem>();
  item->headerText = Label(row, "HeaderText", {0, 22}, {440, 40});
  item->bodyText = Label(row, "BodyText", {0, -22}, {300, 40});
  item->left = MakeButton(row, "Left", "<", {-190, -22}, {50, 40}, [] {});
  item->right = MakeButton(row, "Right", ">", {190, -22}, {50, 40}, [] {});
}

void BuildTip(GameObject& tip) {
  tip.AddComponent<platform::RectTransform>()->SetSizeDelta({460, 44});
  tip.AddComponent<platform::Image>()->SetColor(UiPalette::Panel);
  tip.AddComponent<GameModeTip>()->DescriptionText = Label(tip, "DescriptionText", Vector2::Zero(), {440, 40});
}

template <typename T>
T* RowTemplate(const char* key, platform::Component& parent) {
  GameObject* row = platform::Templates::Instantiate(key, parent.gameObject()->transform());
  return row ? row->GetComponent<T>() : nullptr;
}

// ---- panels

void BuildGameOptionsColumn(GameObject& root) {
  // Made before the column so that it starts first: it shows the game options for the lobby,
  // and the column then starts on the role deck with every other panel closed; from then on it
  // opens them again when the host changes and closes them when the lobby ends.
  auto* hostElements = Child(root, "HostElements", Vector2::Zero(), {0, 0}).AddComponent<HostElements>();
  GameObject& column = Child(root, "GameOptions", {560, 0}, {480, 1000});
  auto* options = column.AddComponent<GameOptions>();
  options->layoutGroup = column.AddComponent<platform::VerticalLayoutGroup>();
  // The column's parts sit where this builder puts them (the three buttons share a row); the
  // group stays for the controller, idle.
  options->layoutGroup->SetEnabled(false);
  options->dialogProvider = column.AddComponent<DialogProvider>();
  // The dialog template may be registered after this one; the column then looks it up on use.
  if (platform::Templates::IsRegistered(DialogController::TemplateKey))
    options->dialogProvider->Template = platform::Templates::Get(DialogController::TemplateKey);

  options->HostInfoText = Label(column, "HostInfoText", {0, 470}, {460, 50});
  options->RoleDeckPanel = &Panel(column, "RoleDeckPanel", {0, 100}, {460, 640});
  options->RoleOptionsPanel = &Panel(column, "RoleOptionsPanel", {0, 100}, {460, 640});

  // A strip of option rows under the role deck (one row per host option), so it can stay open
  // beside the deck; the column's buttons and HostElements switch it.
  GameObject& gameOptions = Panel(column, "GameOptionsPanel", {0, -300}, {460, 64});
  options->GameOptionsPanel = &gameOptions;
  auto* panel = gameOptions.AddComponent<GameOptionsPanel>();
  panel->GameControlsPanel = &gameOptions;
  panel->layoutGroup = Column(gameOptions, "Options", Vector2::Zero(), {460, 60});
  panel->listTemplate = RowTemplate<OptionListItem>(kOptionRowKey, *panel->layoutGroup);
  gameOptions.SetActive(false);
  hostElements->optionsPanel = panel;

  GameObject& card = Panel(column, "ExpandedRoleCardPanel", {-500, 100}, {420, 640});
  options->ExpandedRoleCardPanel = &card;
  auto* cardView = card.AddComponent<StandInExpandedRoleCard>();
  cardView->closeButton = MakeButton(card, "CloseButton", "X", {190, 300}, {40, 40}, [] {})->gameObject();
  options->expandedRoleCardPanelController = cardView;

  // Where the deck view's start button sits: a deck view in the slot brings the lobby's start
  // button and this one goes (GameOptions::UseStartButton).
  options->startButton = MakeButton(column, "StartButton", "Start", {0, -160}, {300, 60}, [options] { options->StartGame(); });
  GameObject& splat = Child(*options->startButton->gameObject(), "Splat", {140, 30}, {50, 50});
  options->splatImage = splat.AddComponent<platform::Image>();
  options->splatImage->SetColor(UiPalette::Warning);
  options->splatTooltipTrigger = splat.AddComponent<TooltipTrigger>();
  options->minimizeButton =
      MakeButton(column, "MinimizeButton", "-", {210, 440}, {40, 40}, [options] { options->HandleOnMinimizeClick(); });
  options->saveLoadButton =
      MakeButton(column, "SaveLoadButton", "Decks", {0, -400}, {300, 70}, [options] { options->OnClickSaveLoadDeckButton(); });
  GameObject& optionsButton = *MakeButton(column, "GameOptionsButton", "Options", {-160, -480}, {150, 60},
                                          [options] { options->ToggleGameOptionsPanel(); })->gameObject();
  // The badge tells the host that the options changed since the panel was last open.
  optionsButton.AddComponent<platform::Animator>();
  optionsButton.AddComponent<HudGameOptionsButtonController>()->gameOptions = options;
  MakeButton(column, "RoleOptionsButton", "Roles", {0, -480}, {150, 60}, [options] { options->HandleOnMaximizeClick(); });
  MakeButton(column, "HomeButton", "Home", {160, -480}, {150, 60}, [options] { options->HandleOnReturnToHomeClicked(); });
}

void BuildHostOptionsPanel(GameObject& root) {
  GameObject& object = Child(root, "HostOptionsPanel", {-560, -300}, {480, 300});
  auto* panel = object.AddComponent<HostOptionsPanel>();
  GameObject& controls = Panel(object, "HostControlsPanel", Vector2::Zero(), {480, 260});
  panel->HostControlsPanel = &controls;
  panel->layoutGroup = Column(controls, "Options", Vector2::Zero(), {460, 240});
  panel->listItemTemplate = RowTemplate<HostOptionsListItem>(kHostOptionRowKey, *panel->layoutGroup);
  MakeButton(object, "MinimizeButton", "-", {210, 140}, {40, 40}, [panel] { panel->HandleOnMinimizeClick(); });
  MakeButton(object, "MaximizeButton", "+", {160, 140}, {40, 40}, [panel] { panel->HandleOnMaximizeClick(); });
}

void BuildLobbyTimer(GameObject& root) {
  GameObject& object = Child(root, "LobbyTimer", {0, 420}, {700, 80});
  auto* timer = object.AddComponent<LobbyTimer>();
  GameObject& display = Panel(object, "Canvas", Vector2::Zero(), {700, 80});
  timer->canvas = display.AddComponent<platform::CanvasGroup>();
  timer->timerText = Label(display, "TimerText", Vector2::Zero(), {680, 70});
  display.SetActive(false);
  Child(root, "HostMessageController", Vector2::Zero(), {0, 0}).AddComponent<HostMessageController>();
}

void BuildGameModeTips(GameObject& root) {
  GameObject& object = Child(root, "GameModeTips", {-560, 200}, {480, 400});
  auto* tips = object.AddComponent<GameModeTipsController>();
  platform::VerticalLayoutGroup* list = Column(object, "Tips", Vector2::Zero(), {480, 400});
  tips->TipTemplate = RowTemplate<GameModeTip>(kTipKey, *list);
  GameObject& expanded = Panel(object, "ExpandedDescription", {500, 0}, {420, 300});
  auto* description = expanded.AddComponent<GameModeTipExpandedDescription>();
  description->Title = Label(expanded, "Title", {0, 120}, {400, 50});
  description->Description = Label(expanded, "Description", {0, -20}, {400, 220});
  tips->ExpandedDescription = description;
}

}  // namespace

void BuildLobbyStartPanels(HudCanvas canvas, GameObject& root) {
  switch (canvas) {
    case HudCanvas::LobbyRoleDeckElementsCanvas:
      BuildGameOptionsColumn(root);
      return;
    case HudCanvas::LobbyInfoElementsCanvas:
      BuildHostOptionsPanel(root);
      return;
    case HudCanvas::LobbyTimerElementsCanvas:
      BuildLobbyTimer(root);
      return;
    case HudCanvas::LobbyClassicElementsCanvas:
      BuildGameModeTips(root);
      return;
    default:
      return;
  }
}

void RegisterLobbyStartTemplates() {
  platform::Templates::Register(kOptionRowKey, BuildOptionRow);
  platform::Templates::Register(kHostOptionRowKey, BuildHostOptionRow);
  platform::Templates::Register(kTipKey, BuildTip);
}
