// The dock's templates: every dock button with its kind, function, hotkey, click and hotkey
// operations, hover label and attention marker; the dock item menu with its header and
// commands.

#include "client/hud/DockTemplates.h"

#include <array>

#include "client/hud/Dock.h"
#include "client/hud/HudButtons.h"
#include "client/ui/InputMasks.h"
#include "client/ui/LocalizedLabels.h"
#include "client/ui/TemplateParts.h"
#include "platform/core/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutGroups.h"
#include "platform/ui/UiElements.h"

namespace {

using platform::GameObject;
using platform::Vector2;
using TemplateParts::Child;
using TemplateParts::Label;
using Kind = HudDockItem::DockItemType;
using Hot = InputService::HotKeyType;
using Op = void (HudDockPanel::*)();

// One table row describes one button, and BuildDockButton copies it onto the components it
// creates. The table fills the fields by position, so a new or moved field has to change in each
// row too.
struct DockButtonSpec {
  const char* name;
  Kind kind;
  DockFunctionType function;
  Hot hotkey;
  bool canMove;
  // Null for a button with no click action of its own, as in the special ability row.
  // BuildDockButton then adds no click listener.
  Op click;
  // Read only when hotkey is not NONE. It runs apart from click, so a key press and a mouse click
  // can follow different rules in the panel.
  Op hotkeyOp;
  const char* localizationKey;
  platform::Color color;
};

constexpr platform::Color kGameColor{0.22f, 0.3f, 0.42f, 1};
constexpr platform::Color kLobbyColor{0.3f, 0.26f, 0.42f, 1};
constexpr platform::Color kNoteColor{0.42f, 0.34f, 0.2f, 1};

// The editor order: the fixed game buttons first, then the saved order's buttons (the saved
// order moves these to the end in its own order).
const std::array kDockButtons = {
    DockButtonSpec{"RoleListAndGraveyardButton", Kind::GAME_ANY, DockFunctionType::ROLE_LIST_AND_GRAVEYARD,
                   Hot::ROLE_LIST, false, &HudDockPanel::ToggleRolesClick, &HudDockPanel::HandleToggleRolesHotkey,
                   "GUI_DOCK_ROLE_LIST", kGameColor},
    DockButtonSpec{"GamePlayersButton", Kind::GAME_ANY, DockFunctionType::GAME_PLAYERS, Hot::PLAYER_LIST, false,
                   &HudDockPanel::ToggleGamePlayerListClick, &HudDockPanel::HandleToggleGamePlayerHotkey,
                   "GUI_DOCK_PLAYERS", kGameColor},
    DockButtonSpec{"RoleCardButton", Kind::GAME_ANY, DockFunctionType::ROLE_CARD, Hot::ROLE_CARD, false,
                   &HudDockPanel::ToggleRoleCardClick, &HudDockPanel::HandleToggleRoleCardHotkey, "GUI_DOCK_ROLE_CARD",
                   kGameColor},
    DockButtonSpec{"SpecialAbilityButton", Kind::SPECIAL_ABILITY, DockFunctionType::SPECIAL_ABILITY, Hot::NONE, false,
                   nullptr, nullptr, "GUI_DOCK_SPECIAL_ABILITY", kGameColor},
    DockButtonSpec{"PreviousGameButton", Kind::PREVIOUS_GAME, DockFunctionType::LOBBY_PREVIOUS_GAME_RESULTS, Hot::NONE,
                   false, &HudDockPanel::TogglePreviousGameResultsClick,
                   &HudDockPanel::HandleTogglePreviousGameResultsHotkey, "GUI_DOCK_PREVIOUS_GAME", kLobbyColor},
    DockButtonSpec{"CustomizationButton", Kind::LOBBY, DockFunctionType::LOBBY_CUSTOMIZATION, Hot::NONE, false,
                   &HudDockPanel::ToggleLobbyCustomizationClick, &HudDockPanel::HandleToggleLobbyCustomizationHotkey,
                   "GUI_DOCK_CUSTOMIZATION", kLobbyColor},
    DockButtonSpec{"LobbyPlayersButton", Kind::LOBBY, DockFunctionType::LOBBY_PLAYERS, Hot::PLAYER_LIST, false,
                   &HudDockPanel::TogglePlayersClick, &HudDockPanel::HandleTogglePlayersHotkey, "GUI_DOCK_PLAYERS",
                   kLobbyColor},
    DockButtonSpec{"RoleDeckButton", Kind::LOBBY, DockFunctionType::LOBBY_ROLE_DECK, Hot::ROLEDECK, false,
                   &HudDockPanel::ToggleRolesClick, &HudDockPanel::HandleToggleRolesHotkey, "GUI_DOCK_ROLE_DECK",
                   kLobbyColor},
    DockButtonSpec{"LobbyFriendsButton", Kind::LOBBY, DockFunctionType::LOBBY_FRIENDS, Hot::FRIENDS, false,
                   &HudDockPanel::ToggleFriendsClick, &HudDockPanel::HandleToggleFriendsHotkey, "GUI_DOCK_FRIENDS",
                   kLobbyColor},
    DockButtonSpec{"LobbySettingsButton", Kind::LOBBY, DockFunctionType::LOBBY_SETTINGS, Hot::SETTINGS, false,
                   &HudDockPanel::ToggleSettingsClick, &HudDockPanel::HandleToggleSettingsHotkey, "GUI_DOCK_SETTINGS",
                   kLobbyColor},
    DockButtonSpec{"GhostPlayButton", Kind::GAME_DEAD, DockFunctionType::GHOST_PLAY, Hot::NONE, true,
                   &HudDockPanel::ToggleGhostPlayClick, &HudDockPanel::HandleToggleGhostPlayHotkey,
                   "GUI_DOCK_GHOST_PLAY", kGameColor},
    DockButtonSpec{"ChatButton", Kind::GAME_ANY, DockFunctionType::CHAT, Hot::CHAT, true, &HudDockPanel::ToggleChatClick,
                   &HudDockPanel::HandleToggleChatHotkey, "GUI_DOCK_CHAT", kGameColor},
    DockButtonSpec{"LastWillButton", Kind::LAST_WILL, DockFunctionType::LAST_WILL, Hot::LAST_WILL, true,
                   &HudDockPanel::ToggleLastWillClick, &HudDockPanel::HandleToggleLastWillHotkey, "GUI_DOCK_LAST_WILL",
                   kNoteColor},
    DockButtonSpec{"DeathNoteButton", Kind::DEATH_NOTE, DockFunctionType::DEATH_NOTE, Hot::DEATH_NOTE, true,
                   &HudDockPanel::ToggleDeathNoteClick, &HudDockPanel::HandleToggleDeathNoteHotkey,
                   "GUI_DOCK_DEATH_NOTE", kNoteColor},
    DockButtonSpec{"NotepadButton", Kind::GAME_ANY, DockFunctionType::NOTEPAD, Hot::NOTES, true,
                   &HudDockPanel::ToggleNotesClick, &HudDockPanel::HandleToggleNotesHotkey, "GUI_DOCK_NOTEPAD",
                   kNoteColor},
    DockButtonSpec{"FriendsButton", Kind::GAME_ANY, DockFunctionType::FRIENDS, Hot::FRIENDS, true,
                   &HudDockPanel::ToggleFriendsClick, &HudDockPanel::HandleToggleFriendsHotkey, "GUI_DOCK_FRIENDS",
                   kGameColor},
    DockButtonSpec{"SettingsButton", Kind::GAME_ANY, DockFunctionType::SETTINGS, Hot::SETTINGS, true,
                   &HudDockPanel::ToggleSettingsClick, &HudDockPanel::HandleToggleSettingsHotkey, "GUI_DOCK_SETTINGS",
                   kGameColor},
};

// Also sets the height of the dock, its width and the size of the highlight, so a change here
// carries through to all three. The icon and hover label have fixed sizes and offsets and do not
// follow.
constexpr Vector2 kButtonSize{96, 96};

// Builds one button under the bar and adds its item to the panel's list last, once the parts are
// wired. Called in table order, it gives the bar's children and dockItems the same starting order.
void BuildDockButton(HudDockPanel& panel, GameObject& bar, const DockButtonSpec& spec) {
  GameObject& object = Child(bar, spec.name, Vector2::Zero(), kButtonSize);
  object.AddComponent<platform::Image>()->SetColor(spec.color);
  // The button's symbol over its colour, when the content has one.
  if (auto symbol = platform::Sprite::Create(std::string("Dock/") + spec.name, {48, 48}); symbol->texture()) {
    // The 64-unit icon is centred on the 96-unit button, which leaves (96 - 64) / 2 = 16 units of
    // the button's colour on each side.
    auto* icon = Child(object, "Icon", Vector2::Zero(), {64, 64}).AddComponent<platform::Image>();
    icon->SetSprite(std::move(symbol));
    // The icon lies over the button's own image, so it lets the pointer through to that image.
    icon->SetRaycastTarget(false);
  }
  auto* button = object.AddComponent<platform::Button>();
  // The listeners hold this reference instead of the bare panel pointer. They ask it for the panel
  // at each event and do nothing once the panel is gone.
  const platform::Ref<HudDockPanel> owner(&panel);
  if (spec.click)
    button->onClick.AddListener([owner, op = spec.click] {
      if (HudDockPanel* dock = owner.Get()) (dock->*op)();
    });
  // Without a hotkey the button gets no HudHotkeyButton at all and answers to the pointer alone.
  if (spec.hotkey != Hot::NONE) {
    auto* hotkey = object.AddComponent<HudHotkeyButton>();
    hotkey->button = button;
    hotkey->hotkeyType = spec.hotkey;
    hotkey->eventCallback
        .Subscribe([owner, op = spec.hotkeyOp] {
          // The operation is tested here as well as the panel, because a row may name a hotkey and
          // leave its operation null.
          if (HudDockPanel* dock = owner.Get(); dock && op) (dock->*op)();
        })
        .Release();  // lives as long as the hotkey button's own event
  }
  object.AddComponent<RightClickable>();
  auto* item = object.AddComponent<HudDockItem>();
  item->dockItemType = spec.kind;
  item->dockFunctionType = spec.function;
  item->canMove = spec.canMove;
  item->localizationKey = spec.localizationKey;
  item->eventTriggers = object.AddComponent<DockHoverTriggers>();
  // The label is centred 96 units above the button and is 64 high, so it spans 64 to 128 while the
  // button's top edge is at 48: a gap of 16. At 220 wide it reaches over the neighbouring buttons.
  platform::TextLabel* label = Label(object, "Label", {0, 96}, {220, 64}, platform::TextAnchor::MiddleCenter);
  label->SetRaycastTarget(false);  // the label must never take the hover from its button
  item->label = label;
  // 12 units larger than the button in both directions, so the glow shows as a rim 6 units wide
  // around it: 108 against 96.
  GameObject& marker = Child(object, "Highlight", Vector2::Zero(), kButtonSize + Vector2{12, 12});
  auto* glow = marker.AddComponent<platform::Image>();
  glow->SetColor({1, 0.85f, 0.3f, 0.45f});
  // The marker covers the button and a little more, so as a pointer target it would lie in front
  // of the button's image.
  glow->SetRaycastTarget(false);
  // The marker starts hidden and is turned on later through the item's highlight reference.
  marker.SetActive(false);
  item->highlight = &marker;
  panel.dockItems.emplace_back(item);
}

void BuildDock(GameObject& root) {
  // As wide as its buttons at most, which the row centres when the phase shows fewer; the
  // layout table places the dock.
  constexpr float kGap = UiStyle::Space::Gap;
  // Each button brings one gap, and the last gap is taken off again. The 17 buttons give 17 * 96 =
  // 1632 units plus 16 gaps; a gap of 8, for instance, would make 1760. The width follows the
  // table when rows are added or removed.
  const Vector2 size{static_cast<float>(kDockButtons.size()) * (kButtonSize.x + kGap) - kGap, kButtonSize.y};
  GameObject& object = Child(root, "HudDockPanel", Vector2::Zero(), size);
  auto* panel = object.AddComponent<HudDockPanel>();
  // The buttons get a child object of their own because the layout group arranges its direct
  // children. The tutorial tip hangs on the panel's object instead and keeps its own position.
  GameObject& bar = Child(object, "Buttons", Vector2::Zero(), size);
  auto* row = bar.AddComponent<platform::HorizontalLayoutGroup>();
  row->SetSpacing(kGap);
  row->SetChildAlignment(platform::TextAnchor::MiddleCenter);
  // This and the next two settings leave the size of the buttons alone: the row places them but
  // does not stretch them, so they stay 96 by 96 when few are shown.
  row->SetChildForceExpandWidth(false);
  row->SetChildControlWidth(false);
  row->SetChildControlHeight(false);
  for (const DockButtonSpec& spec : kDockButtons) BuildDockButton(*panel, bar, spec);
  // Centred 150 units up and 80 high, the tip spans 110 to 190 above the middle of the dock, clear
  // of the buttons, whose top edge is at 48.
  GameObject& tip = TemplateParts::Panel(object, "TutorialTip", {0, 150}, {520, 80}, {0.1f, 0.1f, 0.14f, 0.94f});
  GameObject& tipText = *Label(tip, "Text", Vector2::Zero(), {500, 72}, platform::TextAnchor::MiddleCenter)->gameObject();
  tipText.AddComponent<RtxProLocalizedTextController>()->LocalizationKey = "GUI_TUTORIAL_LAST_WILL_AND_MORE";
  panel->tutorialTip = &tip;
}

// Template builder for one menu: it makes the parts and hands them to the controller. It knows
// nothing of the clicked button, so the header gets no text here.
void BuildDockMenu(GameObject& root) {
  root.AddComponent<platform::RectTransform>()->SetSizeDelta({300, 170});
  root.AddComponent<platform::Image>()->SetColor({0.1f, 0.1f, 0.14f, 0.96f});
  auto* menu = root.AddComponent<DockMenuPopupController>();
  menu->raiseEventIfClickedOutside = root.AddComponent<RaiseEventIfClickedOutside>();
  menu->HeaderLabel = Label(root, "HeaderLabel", {0, 55}, {280, 44}, platform::TextAnchor::MiddleCenter);
  // The commands can close the menu they belong to, so their listeners look the controller up at
  // each click instead of keeping a bare pointer.
  const platform::Ref<DockMenuPopupController> owner(menu);
  // Makes one captioned button that runs a controller method. It returns the object so that the
  // two move buttons can be stored and shown or hidden one by one; the close button's result is
  // not needed.
  const auto command = [&](const char* name, Vector2 at, const char* caption, void (DockMenuPopupController::*op)()) {
    GameObject& object = TemplateParts::Panel(root, name, at, {130, 48}, {0.24f, 0.24f, 0.3f, 1});
    object.AddComponent<platform::Button>()->onClick.AddListener([owner, op] {
      if (DockMenuPopupController* open = owner.Get()) (open->*op)();
    });
    Label(object, "Text", Vector2::Zero(), {120, 44}, platform::TextAnchor::MiddleCenter)->SetText(caption);
    return &object;
  };
  // The move buttons are 130 wide and centred 70 to either side, so they span -135 to -5 and 5 to
  // 135: 10 units between them and 15 to the edges of the 300-wide menu. The close button's top
  // edge at -34 lies 10 below their lower edge at -24.
  menu->MoveLeftPanelGO = command("MoveLeftPanel", {-70, 0}, "<", &DockMenuPopupController::OnClickMoveLeft);
  menu->MoveRightPanelGO = command("MoveRightPanel", {70, 0}, ">", &DockMenuPopupController::OnClickMoveRight);
  command("CloseButton", {0, -58}, "X", &DockMenuPopupController::OnClickClose);
}

void BuildDockMenuPanel(GameObject& root) {
  GameObject& object = Child(root, "DockMenuPopupElementsPanel", Vector2::Zero(), {1600, 1200});
  auto* panel = object.AddComponent<DockMenuPopupElementsPanel>();
  // The template is looked up when a menu is wanted, not while the canvas is built, so
  // RegisterDockTemplates has to run before the first menu is opened. The new menu becomes a child
  // of the parent passed in.
  panel->makeMenu = [](platform::Transform& parent) {
    return platform::Templates::Instantiate<DockMenuPopupController>(kDockMenuPopupTemplateKey, &parent);
  };
}

}  // namespace

// Can be called for any canvas: one that is neither of these two is left unchanged.
void BuildDockPanels(HudCanvas canvas, GameObject& root) {
  if (canvas == HudCanvas::DockElementsCanvas) BuildDock(root);
  if (canvas == HudCanvas::DockMenuPopupElementsCanvas) BuildDockMenuPanel(root);
}

void RegisterDockTemplates() {
  platform::Templates::Register(std::string(kDockMenuPopupTemplateKey), BuildDockMenu);
}
