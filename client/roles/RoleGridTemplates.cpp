// The role grids' placeholder art: the tile (name, icon, banned mark, hover highlight), the
// tab buttons, the role options grid inside the game options column's role view with the
// expanded role card beside it, and the role picker with its grid on the deck builder canvas.

#include "client/roles/ExpandedRoleCardViewController.h"
#include "client/roles/RoleOptionsPanel.h"
#include "client/roles/RoleTable.h"
#include "client/ui/TemplateParts.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/ui/Button.h"

namespace {

using platform::GameObject;
using platform::Vector2;
using TemplateParts::Child;
using TemplateParts::Label;
using TemplateParts::Panel;

// Both role grids take their tiles from kTileKey, while the two tab rows use separate keys because
// their tabs carry different button components.
constexpr const char* kTileKey = "Hud/RoleCardListItem";
constexpr const char* kTabKey = "Hud/RoleGridTab";
constexpr const char* kSelectionTabKey = "Hud/RoleSelectionTab";

// Builds one role tile. The root fixes the tile's size and holds the RoleCardListItem, while the
// card beneath it takes the clicks and carries the visible parts.
void BuildTile(GameObject& root) {
  root.AddComponent<platform::RectTransform>()->SetSizeDelta({100, 175});
  auto* tile = root.AddComponent<RoleCardListItem>();
  tile->uiRoleData = RoleTable();
  GameObject& card = Panel(root, "RoleCard", Vector2::Zero(), {100, 175}, {0.16f, 0.16f, 0.2f, 1});
  tile->roleCard = card.AddComponent<FWK_Button>();
  // Sits on the same object as the FWK_Button, so left and right clicks land on the same card
  // area.
  card.AddComponent<RightClickable>();
  tile->roleImage = Panel(card, "RoleImage", {0, 20}, {80, 80}, {1, 1, 1, 1}).GetComponent<platform::Image>();
  tile->roleName = Label(card, "RoleName", {0, -60}, {96, 40});
  GameObject& banned = Panel(card, "BannedImage", Vector2::Zero(), {100, 175}, {0.6f, 0.1f, 0.1f, 0.5f});
  tile->bannedImageGO = &banned;
  // The banned mark starts hidden, so a new tile reads as not banned until the mark is switched
  // on.
  banned.SetActive(false);
  GameObject& highlight = Panel(card, "Highlight", Vector2::Zero(), {104, 179}, {1, 1, 1, 0.15f});
  tile->highlight = &highlight;
}

// The tab of the role options grid. BuildRoleOptions instantiates it as a platform::Button, so
// that component has to stay on the root.
void BuildTab(GameObject& root) {
  root.AddComponent<platform::RectTransform>()->SetSizeDelta({110, 36});
  root.AddComponent<platform::Image>()->SetColor({0.25f, 0.25f, 0.3f, 1});
  root.AddComponent<platform::Button>();
  Label(root, "Text", Vector2::Zero(), {110, 36});
}

// The role picker's tab, which differs from BuildTab in width and in its FWK_Button;
// BuildRoleSelection asks for that component by type.
void BuildSelectionTab(GameObject& root) {
  root.AddComponent<platform::RectTransform>()->SetSizeDelta({130, 36});
  root.AddComponent<platform::Image>()->SetColor({0.25f, 0.25f, 0.3f, 1});
  root.AddComponent<FWK_Button>();
  Label(root, "Text", Vector2::Zero(), {130, 36});
}

// The checks make a repeated call harmless and let a template registered earlier under the same
// key stay in place.
void RegisterParts() {
  if (!platform::Templates::IsRegistered(kTileKey)) platform::Templates::Register(kTileKey, BuildTile);
  if (!platform::Templates::IsRegistered(kTabKey)) platform::Templates::Register(kTabKey, BuildTab);
  if (!platform::Templates::IsRegistered(kSelectionTabKey))
    platform::Templates::Register(kSelectionTabKey, BuildSelectionTab);
}

// The real enlarged card in place of the column's stand-in, on the same object and close button.
ExpandedRoleCardViewController* BuildExpandedCard(IGameOptionsColumnSeam& options) {
  // Without a card body there is nothing to build on; the null result makes BuildRoleOptions leave
  // the hover preview out.
  GameObject* object = options.ExpandedRoleCardBody();
  if (!object) return nullptr;
  platform::Ref<platform::GameObject> close;
  if (IExpandedRoleCardSeam* standIn = options.ExpandedRoleCard().Get()) {
    close = standIn->closeButton;
    platform::Object::DestroyImmediate(standIn);
  }
  auto* card = object->AddComponent<ExpandedRoleCardViewController>();
  card->closeButton = close;
  // The close button may be missing or carry no Button component; the card is then built without a
  // click handler.
  if (close)
    if (auto* button = close->GetComponent<platform::Button>())
      button->onClick.AddPersistentListener([card] { card->HandleOnCloseClick(); });
  card->BackgroundImage = object->GetComponent<platform::Image>();
  card->TitleBackgroundImage = Panel(*object, "TitleBackground", {0, 280}, {400, 60}, {0.1f, 0.1f, 0.12f, 1}).GetComponent<platform::Image>();
  card->previewRoleName = Label(*object, "PreviewRoleName", {0, 280}, {380, 50});
  card->previewRoleAlignment = Label(*object, "PreviewRoleAlignment", {0, 230}, {380, 36});
  // The two role looks lie on the same spot, and each has its own background and backing for the
  // controller to switch between. The sizes step down from 300x340 to 280x320 to 260x300, which
  // leaves a border of 10 around each layer.
  GameObject& zeraBackground = Panel(*object, "RoleCardBackgroundZera", {0, 40}, {300, 340}, {0.2f, 0.3f, 0.2f, 1});
  GameObject& traitorBackground = Panel(*object, "RoleCardBackgroundTraitor", {0, 40}, {300, 340}, {0.3f, 0.2f, 0.3f, 1});
  card->RoleCardBackgroundZeraGO = &zeraBackground;
  card->RoleCardBackgroundTraitorGO = &traitorBackground;
  GameObject& zeraBacking = Child(*object, "PreviewZeraBacking", {0, 40}, {280, 320});
  GameObject& traitorBacking = Child(*object, "PreviewTraitorBacking", {0, 40}, {280, 320});
  card->previewZeraBacking = &zeraBacking;
  card->previewTraitorBacking = &traitorBacking;
  // Each image is a child of its backing, so switching a backing off hides its image as well.
  card->previewRoleImage = Panel(zeraBacking, "PreviewRoleImage", Vector2::Zero(), {260, 300}, {1, 1, 1, 1}).GetComponent<platform::Image>();
  card->previewRoleImageTraitor =
      Panel(traitorBacking, "PreviewRoleImageTraitor", Vector2::Zero(), {260, 300}, {1, 1, 1, 1}).GetComponent<platform::Image>();
  card->previewRoleExplanation = Label(*object, "PreviewRoleExplanation", {0, -220}, {380, 160});
  options.ExpandedRoleCard() = card;
  return card;
}

// Fills the role view of a game options column that already exists under the root, so the column
// has to be built first. With no column, or no body for the role options, nothing is added.
void BuildRoleOptions(GameObject& root) {
  IGameOptionsColumnSeam* options = root.GetComponentInChildren<IGameOptionsColumnSeam>(true);
  if (!options || !options->RoleOptionsBody()) return;
  ExpandedRoleCardViewController* card = BuildExpandedCard(*options);
  GameObject& body = *options->RoleOptionsBody();
  // The panel component sits on the body itself, so roleOptionsPanel refers to the object that
  // also carries the controller.
  auto* panel = body.AddComponent<RoleOptionsPanel>();
  panel->gameOptions = options->ColumnObject();
  panel->roleOptionsPanel = &body;
  GameObject& tabs = Child(body, "Tabs", {0, 290}, {460, 40});
  tabs.AddComponent<platform::HorizontalLayoutGroup>();
  panel->tabTemplate = platform::Templates::Instantiate<platform::Button>(kTabKey, tabs.transform());
  GameObject& view = Child(body, "AvailableCardsView", {-220, 260}, {460, 560});
  panel->AvailableCardsView = &view;
  GameObject& grid = Child(view, "CardViewLayoutGroup", Vector2::Zero(), {460, 560});
  panel->cardViewLayoutGroup = grid.AddComponent<RoleGridLayout>();
  // The template tile is parented to the grid, so tiles copied beside it fall under the same
  // RoleGridLayout.
  panel->cardListItemTemplate = platform::Templates::Instantiate<RoleCardListItem>(kTileKey, grid.transform());
  GameObject& decks = Panel(body, "RoleDeckSaveLoadButton", {170, -300}, {110, 36}, {0.25f, 0.3f, 0.25f, 1});
  Label(decks, "Text", Vector2::Zero(), {110, 36})->SetText("Decks");
  panel->roleDeckSaveLoadButton = decks.AddComponent<platform::Button>();
  // The handler keeps a plain pointer to the column, so the column has to live as long as this
  // button can be clicked.
  panel->roleDeckSaveLoadButton->onClick.AddPersistentListener([options] { options->OnClickSaveLoadDeckButton(); });
  // The Decks button starts hidden and has to be switched on before the host can reach the saved
  // decks through it.
  decks.SetActive(false);
  if (card) {
    platform::Ref<ExpandedRoleCardViewController> preview = card;
    // Tiles are made later, so the hover handler is attached through this hook as a tile is
    // created. The reference is captured by value because the local one ends with this function,
    // and it is resolved at hover time, so a hover after the card is gone does nothing.
    panel->onTileMade = [preview](RoleCardListItem& tile) {
      tile.onHovered = [preview](const RoleCardListItem& hovered) {
        if (ExpandedRoleCardViewController* shown = preview.Get()) shown->HandleUpdateRoleCardPreview(hovered);
      };
    };
  }
}

// Builds the role picker from scratch under the root; unlike the role options it needs no existing
// column.
void BuildRoleSelection(GameObject& root) {
  GameObject& object = Child(root, "RoleSelectionPanel", {0, 0}, {1000, 700});
  auto* panel = object.AddComponent<RoleSelectionPanel>();
  panel->panelCanvas = object.AddComponent<platform::CanvasGroup>();
  object.AddComponent<platform::Image>()->SetColor({0.08f, 0.08f, 0.1f, 0.95f});
  GameObject& tabs = Child(object, "Tabs", {0, 320}, {700, 40});
  tabs.AddComponent<platform::HorizontalLayoutGroup>();
  // The group shares the object that parents the FWK_Button tabs, next to the layout that places
  // them.
  tabs.AddComponent<FWK_ButtonGroup>();
  panel->tabTemplate = platform::Templates::Instantiate<FWK_Button>(kSelectionTabKey, tabs.transform());
  GameObject& grid = Child(object, "CardViewLayoutGroup", {-480, 280}, {960, 600});
  panel->gridLayoutGroup = grid.AddComponent<RoleGridLayout>();
  // Both fields refer to the one RoleGridLayout added above, so replacing the grid means setting
  // both.
  panel->cardViewLayoutGroup = panel->gridLayoutGroup.Get();
  panel->cardListItemTemplate = platform::Templates::Instantiate<RoleCardListItem>(kTileKey, grid.transform());
  GameObject& minimize = Panel(object, "MinimizeButton", {470, 320}, {40, 40}, {0.3f, 0.3f, 0.4f, 1});
  // The plain panel pointer is sound here because the button is a child of the panel's own object
  // and goes away with it.
  minimize.AddComponent<platform::Button>()->onClick.AddPersistentListener([panel] { panel->HandleOnMinimizeClick(); });
}

}  // namespace

// Each of the two canvases gets its own grid, and other canvases are left alone.
// RegisterRoleGridTemplates has to run earlier, since both builders instantiate tabs and tiles by
// key.
void BuildRoleGridPanels(HudCanvas canvas, GameObject& root) {
  if (canvas == HudCanvas::LobbyRoleDeckElementsCanvas) BuildRoleOptions(root);
  if (canvas == HudCanvas::LobbyRoleDeckBuilderElementsCanvas) BuildRoleSelection(root);
}

void RegisterRoleGridTemplates() {
  RegisterParts();
}
