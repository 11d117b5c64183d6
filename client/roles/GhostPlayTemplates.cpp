// The ghost-play canvas: the window with the bet list and the creation panel, the marker of a
// changed bet and the explainer with its topic popup. Rows are fresh builds of registered
// templates, so the lists can copy them. Plain coloured placeholder art.

#include "client/ui/AnimatorStateController.h"
#include "client/ui/GameCanvasTable.h"
#include "client/roles/GhostPlayCreateBetUI.h"
#include "client/roles/GhostPlayMainUI.h"
#include "client/roles/GhostPlayViewBets.h"
#include "client/roles/SeatRow.h"
#include "client/ui/AnimatorControllerBuilder.h"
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

// The create panel and the bet list both get this key. The list uses it when a bet's opponent is
// the house seat, in place of asking the simulation for a player headshot.
constexpr const char* kMaudryHeadshot = "Headshots/Maudry";

// RegisterRowTemplates stores the builders under these keys and HiddenRow instantiates by them, so
// both sides must use the same constants.
constexpr const char* kGuessRowKey = "Hud/GhostPlay/DeathGuessRow";
constexpr const char* kBetRowKey = "Hud/GhostPlay/BetRow";
constexpr const char* kDiceRowKey = "Hud/GhostPlay/DiceRow";
constexpr const char* kLearnMoreKey = "Hud/GhostPlay/LearnMore";

// The controller has one integer parameter, State, and one state, Idle. That gives the placeholder
// art something to attach to, with no transitions.
platform::Animator* IntAnimator(GameObject& object, const char* name) {
  return AnimatorControllerBuilder(name).Int("State").State("Idle").AddTo(object);
}

// The animator goes on the same object as the controller. SetDieState in the bet list finds the
// controller with GetComponent on the die's own object, so it must not move to a child.
AnimatorStateController* StateController(GameObject& object, const char* name) {
  auto* controller = object.AddComponent<AnimatorStateController>();
  controller->animator = IntAnimator(object, name);
  return controller;
}

// The object's name doubles as the visible caption, so renaming a button changes what players
// read. The label is inset by 4 on each side: an 80 by 40 button gets a 72 by 32 text.
platform::Button* Button(GameObject& parent, const char* name, Vector2 position, Vector2 size) {
  GameObject& object = Panel(parent, name, position, size, UiPalette::Button);
  Label(object, "Text", Vector2::Zero(), {size.x - 8, size.y - 8})->SetText(name);
  auto* button = object.AddComponent<platform::Button>();
  button->SetTargetGraphic(object.GetComponent<platform::Image>());
  return button;
}

// Unlike Button, this adds no caption. BuildGuessRow puts its own label on the result because the
// row needs a pointer to that text.
FWK_Button* Sticky(GameObject& parent, const char* name, Vector2 position, Vector2 size) {
  GameObject& object = Panel(parent, name, position, size, UiPalette::Button);
  auto* button = object.AddComponent<FWK_Button>();
  button->SetTargetGraphic(object.GetComponent<platform::Image>());
  return button;
}

// The Filled type with the radial method is what lets the rows' SetFillAmount calls draw as a
// sweep from 1 down to 0. It starts hidden until a row asks for a ring.
platform::Image* Ring(GameObject& parent, const char* name, Vector2 position) {
  GameObject& object = Child(parent, name, position, {36, 36});
  auto* image = object.AddComponent<platform::Image>();
  image->SetType(platform::Image::Type::Filled);
  image->SetFillMethod(platform::Image::FillMethod::Radial360);
  object.SetActive(false);
  return image;
}

// No sprite is set here; the row supplies one when it is filled with a bet's data.
platform::Image* Headshot(GameObject& parent, const char* name, Vector2 position) {
  return Child(parent, name, position, {56, 56}).AddComponent<platform::Image>();
}

// An empty placeholder that starts hidden. The rows switch it on and off as a whole, so real art
// can be added beneath it without touching their code.
GameObject* Effect(GameObject& parent, const char* name, Vector2 position) {
  GameObject& object = Child(parent, name, position, {60, 30});
  object.SetActive(false);
  return &object;
}

// One template serves two lists in the create panel, the opponents and the possible guesses, which
// instantiate it separately under the same key.
void BuildGuessRow(GameObject& row) {
  auto* item = row.AddComponent<DeathGuessListItem>();
  SeatRowFace(row, *item, {{560, 70}, UiPalette::Row, {-190, {40, 40}}, {-240, {56, 56}}, {-60, {200, 40}}});
  item->choiceButton = Sticky(row, "Choice", {190, 0}, {160, 54});
  item->choiceText = Label(*item->choiceButton->gameObject(), "Text", Vector2::Zero(), {150, 44});
}

// A template because it fills the same named fields on two row types. The owner's parts sit at
// negative x and the opponent's at the mirrored positive x, and the two BuildXRow functions that
// call it keep to that split.
template <typename Row>
void SharedRowParts(GameObject& row, Row& item) {
  item.playerHeadshot = Headshot(row, "OwnerHeadshot", {-250, 20});
  item.playerName = Label(row, "OwnerName", {-250, -30}, {120, 30});
  item.playerHeadshot2 = Headshot(row, "OpponentHeadshot", {250, 20});
  item.playerName2 = Label(row, "OpponentName", {250, -30}, {120, 30});
  item.wagerText = Label(row, "Wager", {0, 40}, {220, 30});
  item.pendingChallengeText = Label(row, "Pending", {0, -40}, {220, 30});
  item.acceptButton = Button(row, "Accept", {180, 0}, {80, 40});
  item.declineButton = Button(row, "Decline", {270, 0}, {80, 40});
  item.buttonTimerImage = Ring(row, "ButtonTimer", {330, 30});
  item.pendingTimerImage = Ring(row, "PendingTimer", {0, -10});
  item.ownerWonAnimGO = Effect(row, "OwnerWon", {-250, 60});
  item.opponentWonAnimGO = Effect(row, "OpponentWon", {250, 60});
  item.drawAnimGO = Effect(row, "Draw", {0, 60});
}

// The item component must sit on the row's root object, because HiddenRow fetches it from there
// with GetComponent. The width of 720 leaves 20 spare in the 740 wide Rows container.
void BuildBetRow(GameObject& row) {
  row.AddComponent<platform::RectTransform>()->SetSizeDelta({720, 150});
  row.AddComponent<platform::Image>()->SetColor(UiPalette::Row);
  auto* item = row.AddComponent<BetListItem>();
  SharedRowParts(row, *item);
  item->ownerDeathGuessText = Label(row, "OwnerGuess", {-120, 0}, {200, 30});
  item->opponentDeathGuessText = Label(row, "OpponentGuess", {120, 0}, {200, 30});
}

// The component sits on the parent of the digits, so hiding it hides all of them together. SetMax
// later shows the first few sprites in list order, so they must be pushed from left to right.
GhostPlayDiceRollAnimItem* RollingDigits(GameObject& parent, const char* name, Vector2 position) {
  GameObject& object = Child(parent, name, position, {90, 30});
  auto* item = object.AddComponent<GhostPlayDiceRollAnimItem>();
  // The centres fall at -30, 0 and 30; with digits 26 wide that leaves gaps of 4.
  for (int i = 0; i < 3; ++i) item->rollingSprites.push_back(&Child(object, "Digit", {-30.0f + 30.0f * i, 0}, {26, 30}));
  object.SetActive(false);
  return item;
}

// The state controller is what SetDieState drives for the idle, rolling and lost looks. The die's
// name also names its animator.
FWK_Button* Die(GameObject& parent, const char* name, Vector2 position) {
  FWK_Button* die = Sticky(parent, name, position, {60, 60});
  StateController(*die->gameObject(), name);
  return die;
}

// Fields without a suffix belong to the owner and those ending in 2, or named after the opponent,
// to the other side. Swapping a pair would show one player's turn or roll under the other's name.
void BuildDiceRow(GameObject& row) {
  row.AddComponent<platform::RectTransform>()->SetSizeDelta({720, 170});
  row.AddComponent<platform::Image>()->SetColor(UiPalette::Row);
  auto* item = row.AddComponent<DeathRollListItem>();
  SharedRowParts(row, *item);
  // The backings share their centres with the dice but are 80 wide against 60, which leaves a rim
  // of 10 around each die.
  item->diceBacking = &Child(row, "DiceBacking", {-120, 0}, {80, 80});
  item->dice2Backing = &Child(row, "Dice2Backing", {120, 0}, {80, 80});
  item->diceButton = Die(row, "OwnerDie", {-120, 0});
  item->diceButton2 = Die(row, "OpponentDie", {120, 0});
  item->diceTimer = Ring(row, "DiceTimer", {-170, 40});
  item->diceTimer2 = Ring(row, "DiceTimer2", {170, 40});
  item->rollText = Label(row, "OwnerRoll", {-120, -50}, {90, 30});
  item->rollText2 = Label(row, "OpponentRoll", {120, -50}, {90, 30});
  item->ownerTurnImage = Effect(row, "OwnerTurn", {-120, 50});
  item->opponentTurnImage = Effect(row, "OpponentTurn", {120, 50});
  item->ownerRollingEffects = RollingDigits(row, "OwnerRolling", {-120, -75});
  item->opponentRollingEffects = RollingDigits(row, "OpponentRolling", {120, -75});
  item->rollNowGO = Effect(row, "RollNow", {0, 0});
}

// Registered like a row so that the explainer can hold a hidden copy of it.
void BuildLearnMore(GameObject& popup) {
  popup.AddComponent<platform::RectTransform>()->SetSizeDelta({600, 400});
  popup.AddComponent<platform::Image>()->SetColor(UiPalette::Panel);
  auto* item = popup.AddComponent<GhostPlayLearnMorePopup>();
  item->learnMoreTitle = Label(popup, "Title", {0, 160}, {560, 50});
  item->learnMoreText = Label(popup, "Text", {0, -20}, {560, 280});
  item->closeButton = Button(popup, "Close", {260, 170}, {50, 40});
}

// Keys already registered are skipped, so a repeated call changes nothing.
void RegisterRowTemplates() {
  const std::pair<const char*, void (*)(GameObject&)> templates[] = {
      {kGuessRowKey, BuildGuessRow}, {kBetRowKey, BuildBetRow}, {kDiceRowKey, BuildDiceRow}, {kLearnMoreKey, BuildLearnMore}};
  for (const auto& [key, build] : templates)
    if (!platform::Templates::IsRegistered(key)) platform::Templates::Register(key, build);
}

// Gives null when nothing could be instantiated, and the component on the root otherwise. The
// object stays hidden as a pattern to copy. The parent matters: the bet list puts its copies under
// the template's own parent, so this choice also decides where live rows appear.
template <typename T>
T* HiddenRow(const char* key, GameObject& parent, const char* name) {
  GameObject* object = platform::Templates::Instantiate(key, parent.transform());
  if (!object) return nullptr;
  object->SetName(name);
  object->SetActive(false);
  return object->GetComponent<T>();
}

// The list covers the same rectangle as the create panel, and it deactivates itself when that
// panel opens.
GhostPlayViewBets* BuildBetList(GameObject& window) {
  GameObject& object = Child(window, "GhostPlayViewBets", Vector2::Zero(), {760, 900});
  auto* list = object.AddComponent<GhostPlayViewBets>();
  list->MaudryHeadshot = kMaudryHeadshot;
  list->ghostPointsText = Label(object, "GhostPoints", {-200, 410}, {300, 40});
  // Placed on the label's own object, so the balance animation acts on the points text.
  list->ghostPointsAnimatorStateController = StateController(*list->ghostPointsText->gameObject(), "GhostPoints");
  GameObject& toggle = Panel(object, "ShowOnlyMyGames", {150, 410}, {40, 40}, UiPalette::Button);
  list->showOnlyMyGamesToggle = toggle.AddComponent<ToggleCustomClick>();
  list->createBetButton = Button(object, "CreateBet", {300, 410}, {140, 44});
  GameObject& rows = Child(object, "Rows", {0, -30}, {740, 820});
  auto* layout = rows.AddComponent<platform::VerticalLayoutGroup>();
  layout->SetSpacing(8);
  // Both templates share one container, so guess rows and dice rows stand in a single column. At
  // template size, five guess rows of 150 with four gaps of 8 take 782 of the 820 height.
  list->betItemTemplate = HiddenRow<BetListItem>(kBetRowKey, rows, "BetItemTemplate");
  list->deathRollItemTemplate = HiddenRow<DeathRollListItem>(kDiceRowKey, rows, "DeathRollItemTemplate");
  return list;
}

GhostPlayCreateBetUI* BuildCreatePanel(GameObject& window) {
  GameObject& object = Child(window, "GhostPlayCreateBetUI", Vector2::Zero(), {760, 900});
  auto* panel = object.AddComponent<GhostPlayCreateBetUI>();
  panel->MaudryHeadshot = kMaudryHeadshot;
  panel->challengeTitleText = Label(object, "Title", {0, 420}, {600, 44});
  panel->ghostPointsText = Label(object, "GhostPoints", {-220, 370}, {280, 36});
  panel->closeButton = Button(object, "Close", {340, 420}, {50, 40});
  // This group holds the two bet kinds. Opponents and guesses get groups of their own below, so
  // the three choices are kept apart.
  auto* kinds = object.AddComponent<FWK_ButtonGroup>();
  panel->deathGuessButton = Sticky(object, "DeathGuess", {60, 370}, {150, 44});
  panel->deathRollButton = Sticky(object, "DeathRoll", {230, 370}, {150, 44});
  // The link is made in both directions: the button learns its group and the group learns its
  // button.
  for (FWK_Button* button : {panel->deathGuessButton.Get(), panel->deathRollButton.Get()}) {
    button->buttonGroup = kinds;
    kinds->RegisterButtonWithGroup(*button);
  }
  GameObject& wager = Child(object, "Wager", {0, 320}, {700, 44});
  GameObject& field = Panel(wager, "WagerInput", {-200, 0}, {200, 40}, {0.9f, 0.9f, 0.9f, 1});
  panel->wagerInput = field.AddComponent<FWK_InputField>();
  panel->wagerInput->textComponent = Label(field, "Text", Vector2::Zero(), {190, 36});
  panel->wagerMaxText = Label(wager, "WagerMax", {150, 0}, {380, 40});
  GameObject& rows = Child(object, "Rows", {0, -60}, {740, 700});
  auto* layout = rows.AddComponent<platform::VerticalLayoutGroup>();
  layout->SetSpacing(6);
  panel->challengePlayersButtongroup = rows.AddComponent<FWK_ButtonGroup>();
  // Creation order sets the sibling order in the layout: opponent template, guess heading, guess
  // template. Moving one of these lines changes which section the heading stands over.
  panel->challengePlayerItemTemplate = HiddenRow<DeathGuessListItem>(kGuessRowKey, rows, "ChallengePlayerTemplate");
  panel->guessText = Label(rows, "GuessHeading", Vector2::Zero(), {600, 40});
  // The rows object already carries the opponents' group, so the guess group lives on an object of
  // its own, while the guess rows still share the one layout.
  GameObject& guessGroup = Child(object, "GuessGroup", Vector2::Zero(), {1, 1});
  panel->guessButtongroup = guessGroup.AddComponent<FWK_ButtonGroup>();
  panel->guessItemTemplate = HiddenRow<DeathGuessListItem>(kGuessRowKey, rows, "GuessTemplate");
  GameObject& confirm = Panel(object, "ConfirmPopup", {0, 0}, {600, 300}, UiPalette::Panel);
  panel->confirmPopupGO = &confirm;
  panel->challengerConfirmText = Label(confirm, "Challenge", {0, 80}, {560, 60});
  panel->choiceConfirmText = Label(confirm, "Choice", {0, 10}, {560, 60});
  panel->submitButton = Button(confirm, "Confirm", {-120, -100}, {180, 60});
  panel->denyButton = Button(confirm, "Deny", {120, -100}, {180, 60});
  return panel;
}

void BuildExplainer(GameObject& root) {
  GameObject& object = Panel(root, "GhostPlayExplainerPopup", Vector2::Zero(), {700, 600}, UiPalette::Panel);
  auto* popup = object.AddComponent<GhostPlayExplainerPopup>();
  popup->canvasGroup = object.AddComponent<platform::CanvasGroup>();
  popup->animator = IntAnimator(object, "GhostPlayExplainer");
  popup->ghostPointsText = Label(object, "GhostPoints", {0, 240}, {600, 44});
  popup->closeButton = Button(object, "Close", {310, 260}, {50, 40});
  // The order follows LearnMoreType, whose values run from 0 to 3, with DeathGuess in the place of
  // GUESSING.
  const char* topics[] = {"Haunt", "Minigame", "DeathGuess", "Hunt"};
  // The centres fall at -240, -80, 80 and 240, so buttons 150 wide are 10 apart.
  for (int i = 0; i < 4; ++i) popup->learnMoreButtons[i] = Button(object, topics[i], {-240.0f + 160.0f * i, -230}, {150, 50});
  popup->learnMorePopupTemplate = HiddenRow<GhostPlayLearnMorePopup>(kLearnMoreKey, object, "LearnMoreTemplate");
}

// The row templates must be registered before this runs, since the list, the create panel and the
// explainer instantiate them while being built.
void BuildGhostPlay(GameObject& root) {
  GameObject& window = Panel(root, "GhostPlayMainUI", {0, 0}, {780, 940}, UiPalette::Panel);
  auto* main = window.AddComponent<GhostPlayMainUI>();
  main->canvasGroup = window.AddComponent<platform::CanvasGroup>();
  GhostPlayViewBets* list = BuildBetList(window);
  GhostPlayCreateBetUI* create = BuildCreatePanel(window);
  // The list and the create panel point at each other, so the links can be made only once both
  // exist.
  list->createBetUI = create;
  create->viewBetsUI = list;
  main->createBetUI = create;
  main->closeButton = Button(window, "Close", {360, 450}, {50, 40});
  // The marker sits by the dock's ghost-play toggle.
  GameObject& marker = Child(root, "GhostPlayNotificationSplat", {-700, -480}, {40, 40});
  // The controller sits on the outer object and the dot is a child, so hiding the dot leaves the
  // controller active. The marker hangs from the root and not the window because it has to show
  // while the window is closed.
  auto* splat = marker.AddComponent<GhostPlayNotificationSplatController>();
  GameObject& dot = Panel(marker, "Splat", Vector2::Zero(), {24, 24}, {0.9f, 0.2f, 0.2f, 1});
  splat->splatGO = &dot;
  BuildExplainer(root);
}

}  // namespace

// Other canvases get nothing from this call.
void BuildGhostPlayPanels(HudCanvas canvas, GameObject& root) {
  if (canvas == HudCanvas::GhostPlayElementsCanvas) BuildGhostPlay(root);
}

// Run this before BuildGhostPlayPanels, whose panels look the templates up by key.
void RegisterGhostPlayTemplates() {
  RegisterRowTemplates();
}
