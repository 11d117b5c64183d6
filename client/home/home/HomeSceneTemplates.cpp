// The home scene's screen in placeholder art: the account line and the logout button along the
// top, the Play button below the middle (the player's own character, pet and house stand above
// it, in the map scene's set), and the mode popup with one button per mode, the description,
// the join button, the lobby-code box and the elder header beside it, low enough to leave the
// character in sight; the name-change popup as a hidden template.

#include "client/home/HomeInstall.h"
#include "client/home/HomeTemplateParts.h"
#include "client/home/home/HomeSceneController.h"
#include "client/home/popups/NameChangePopupController.h"
#include "client/home/settings/SettingsController.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "client/shell/navigation/SceneManifest.h"
#include "client/shell/navigation/SceneTemplates.h"
#include "client/ui/AnimatorControllerBuilder.h"
#include "client/ui/AnimatorStateController.h"
#include "client/ui/LayoutAudit.h"
#include "client/ui/NoteViewTemplates.h"
#include "client/ui/UiPalette.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/ui/Canvas.h"

namespace {

using namespace NotesTemplatesDetail;
using platform::GameObject;
using platform::Vector2;

// One mode button: its caption and the mode it selects.
struct ModeButton {
  const char* name;
  const char* caption;
  GameType mode;
};
// The order here is the order on screen, top to bottom. The rows run from y 250 down to -198 and
// the daily button follows at -262, its lower edge at -290 in a panel that ends at -310. One more
// entry would push that button out of the panel, so a new mode needs a taller panel or a smaller
// step.
constexpr ModeButton kModeButtons[] = {
    {"QuickPlayButton", "Quick Play", GameType::QuickPlay},
    {"ClassicButton", "Classic", GameType::Classic},
    {"NewPlayerClassicButton", "New Player Classic", GameType::NewPlayerClassic},
    {"AllAnyButton", "All Any", GameType::AllAny},
    {"FourHorsemenButton", "Four Horsemen", GameType::FourHorsemen},
    {"PartyButton", "Party", GameType::Party},
    {"RankedPracticeButton", "Ranked Practice", GameType::RankedPractice},
    {"RankedButton", "Ranked", GameType::Ranked},
};
constexpr Vector2 kModeButtonSize{300, 56};
// The mode and description popups' centre: their tops stay below the home set's character.
constexpr float kPopupsY = -260;
// Leaves a gap of 8 between buttons 56 high.
constexpr float kModeButtonStep = 64;
// The description stands right of the Play button and the join buttons under it (320 wide,
// centred), with a gap between.
constexpr float kDescWidth = 560;
// 160 is half the Play button's width, 20 the gap, and the last term moves from the panel's left
// edge to its centre: 160 + 20 + 280 = 460. The panel then spans 180 to 740, inside the
// reference's right edge at 800.
constexpr float kDescX = 160 + 20 + kDescWidth / 2;

// Hands back the component so that a caller can attach its listener in the same statement or keep
// the pointer.
platform::Button* AddButton(GameObject& parent, const char* name, Vector2 position, Vector2 size, const char* caption) {
  return ButtonObject(parent, name, position, size, caption).AddComponent<platform::Button>();
}

// Shared by the registration and the copy made in BuildHomeScreen; the two have to use the same
// key for the popup to be found.
constexpr const char* kNameChangePopupKey = "Home/Popups/NameChange";

// Fills the root object it is given and sets the controller's references as the parts are made.
// The listeners hold the controller as a raw pointer, which relies on it living on the root above
// the buttons that call it.
void BuildNameChangePopup(GameObject& root) {
  root.AddComponent<platform::RectTransform>()->SetSizeDelta({700, 420});
  root.AddComponent<platform::Image>()->SetColor(UiPalette::Panel);
  auto* popup = root.AddComponent<NameChangePopupController>();
  AddDialogProvider(root);
  popup->title = Label(root, "Title", {0, 160}, {640, 60});
  popup->currentNameText = Label(root, "CurrentName", {0, 100}, {640, 50});
  popup->instructionText = Label(root, "Instruction", {0, 50}, {640, 40});
  FWK_InputField* field = Field(root, "NameInput", {0, -10}, {460, 64});
  field->characterLimit = 20;
  popup->nameInputField = field;
  // Both marks take the same spot right of the field, which ends at 230 while they span 250 to
  // 290. They are separate objects so that one can be shown without the other.
  popup->toggleValid = &TemplateParts::Panel(root, "ToggleValid", {270, -10}, {40, 40}, UiPalette::Accent);
  popup->toggleInvalid = &TemplateParts::Panel(root, "ToggleInvalid", {270, -10}, {40, 40}, UiPalette::Warning);
  // Created without a caption because the text is a label of its own below, which the controller
  // can reach through actionButtonText and change.
  GameObject& action = ButtonObject(root, "ActionButton", {0, -120}, {300, 70}, "");
  popup->actionButton = action.AddComponent<platform::Button>();
  popup->actionButtonText = Label(action, "Caption", Vector2::Zero(), {280, 60});
  popup->ProcessingImage = &TemplateParts::Panel(root, "Processing", {200, -120}, {50, 50}, UiPalette::Row);
  // The close button sits in a parent of its own, so the whole cluster can be hidden through one
  // reference.
  GameObject& closeRow = Child(root, "CloseButtonCluster", {320, 180}, {60, 60});
  popup->CloseButtonClusterGo = &closeRow;
  platform::Button* close = AddButton(closeRow, "CloseButton", Vector2::Zero(), {60, 60}, "X");
  close->onClick.AddPersistentListener([popup] { popup->OnClickClose(); });
  popup->actionButton->onClick.AddPersistentListener([popup] { popup->OnActionButtonClick(); });
  // Runs the name check at each change of the text. The subscription's handle is given up rather
  // than stored, so nothing here can end the subscription later.
  field->onValueChanged.Subscribe([popup](const std::string&) { popup->ValidateName(); }).Release();
}

// The game's name as a logo at the bottom of the middle column (it cackles when tapped) with
// the exit under it, and the left column with the how-to-play button.
void BuildSideButtons(GameObject& root, HomeSceneController& home) {
  // The listeners capture this pointer by value. Capturing the reference parameter by value
  // instead would try to copy the controller itself.
  HomeSceneController* h = &home;
  platform::TextLabel* logo = Label(root, "Logo", {0, -486}, {340, 70}, platform::TextAnchor::MiddleCenter);
  logo->SetFontSize(UiStyle::Type::Title);
  logo->SetText("Hexmoor 2");
  // The button goes on the label's own object, which makes the text itself the thing to tap.
  logo->gameObject()->AddComponent<platform::Button>()->onClick.AddPersistentListener([h] { h->HandleClickLogo(); });
  AddButton(root, "ExitButton", {0, -562}, {180, 52}, "Exit")->onClick.AddPersistentListener([h] { h->HandleClickExit(); });

  // A parent for the column, so that it can be hidden as one. Its lower edge is at 55, just above
  // the mode popup's top at 50, and the two overlap sideways; moving either one vertically can
  // make them collide.
  GameObject& column = Child(root, "LeftButtons", {-680, 90}, {200, 70});
  home.leftButtonColumn = &column;
  platform::Button* video = AddButton(column, "TutorialVideoButton", {0, 0}, {200, 70}, "How to play");
  video->onClick.AddPersistentListener([h] { h->HandleClickTutorialVideo(); });
  home.tutorialVideoLeftButton = video->gameObject();
}

// The welcome a new player sees once, over a dim that covers the home until "No thanks".
void BuildNewPlayerWelcome(GameObject& root, HomeSceneController& home) {
  HomeSceneController* h = &home;
  GameObject& welcome = Child(root, "NewPlayerWelcome", Vector2::Zero(), {1600, 1200});
  auto* rect = welcome.GetComponent<platform::RectTransform>();
  // The anchors and the zero size belong together: with stretched anchors the size is an amount
  // added to the parent's, so zero fills the screen in any window shape, while the 1600 by 1200
  // given at creation would stick out on all sides.
  rect->SetAnchorPreset(platform::AnchorPresets::StretchAll);
  rect->SetSizeDelta({0, 0});
  welcome.AddComponent<LayoutOverlay>();
  welcome.AddComponent<platform::Image>()->SetColor({0, 0, 0, 0.55f});
  // One group over the dim, the panel and the button, so that they show, fade and hide together.
  home.newPlayerWelcome = welcome.AddComponent<platform::CanvasGroup>();
  // The palette's panel colour with its alpha forced to 1, so the home scene does not show through
  // behind the text.
  constexpr platform::Color kGround{UiPalette::Panel.r, UiPalette::Panel.g, UiPalette::Panel.b, 1};
  GameObject& panel = TemplateParts::Panel(welcome, "Panel", {0, 60}, {600, 320}, kGround);
  platform::TextLabel* title = Label(panel, "Title", {0, 110}, {560, 56}, platform::TextAnchor::MiddleCenter);
  title->SetFontSize(UiStyle::Type::Heading);
  title->SetText("Welcome to the town!");
  Label(panel, "Text", {0, 15}, {540, 120}, platform::TextAnchor::MiddleCenter)
      ->SetText("New here? \"How to play\" on the left explains the roles, the votes and the nights.");
  AddButton(panel, "NoThanksButton", {0, -105}, {220, 60}, "No thanks")->onClick.AddPersistentListener([h] {
    h->HandleNoThanks();
  });
}

// Builds the canvas and, in the same pass, fills the controller's references. The controller is
// added before the parts because their listeners capture its pointer; it sits on the root that
// also holds those buttons. A reference added to the controller has to be set here too, or it
// stays empty.
void BuildHomeScreen(platform::Scene&) {
  GameObject& root = GameObject::Create("HomeSceneCanvas");
  root.AddComponent<platform::RectTransform>()->SetSizeDelta({1600, 1200});
  root.AddComponent<platform::Canvas>();
  // Scales from the reference and expands to the window's shape, so the whole reference area
  // (its corners hold the account line and the buttons) shows in every window.
  auto* scaler = root.AddComponent<platform::CanvasScaler>();
  scaler->SetUiScaleMode(platform::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler->SetScreenMatchMode(platform::CanvasScaler::ScreenMatchMode::Expand);
  scaler->SetReferenceResolution({1600, 1200});
  auto* home = root.AddComponent<HomeSceneController>();
  AddDialogProvider(root);
  home->SafeArea = Child(root, "SafeArea", Vector2::Zero(), {1600, 1200}).GetComponent<platform::RectTransform>();

  // Shares its row with five buttons, each 180 wide and 200 apart. The label ends at -220 and the
  // leftmost button begins at -210, so the row has no room for another button or a wider name.
  home->UsernameLabel = Label(root, "UsernameLabel", {-500, 480}, {560, 50});
  home->BalanceLabel = Label(root, "BalanceLabel", {-500, 430}, {560, 40});
  home->BalanceLabel->SetColor(UiPalette::Accent);
  AddButton(root, "LogoutButton", {680, 480}, {180, 56}, "Log out")->onClick.AddPersistentListener([home] {
    home->HandleClickLogout();
  });
  AttachSettingsPopup(root, *AddButton(root, "SettingsButton", {480, 480}, {180, 56}, "Settings"));
  AddButton(root, "ShopButton", {280, 480}, {180, 56}, "Shop")->onClick.AddPersistentListener([home] { home->HandleClickShop(); });
  platform::Button* cauldron = AddButton(root, "CauldronButton", {80, 480}, {180, 56}, "Cauldron");
  cauldron->onClick.AddPersistentListener([home] { home->HandleClickCauldron(); });
  // This button is a child of the root, not of the left column, so hiding the column does not hide
  // it; it has to be switched through its own reference.
  home->cauldronLeftButton = cauldron->gameObject();
  AddButton(root, "CustomizationButton", {-120, 480}, {180, 56}, "Personalize")
      ->onClick.AddPersistentListener([home] { home->HandleClickCustomization(); });

  BuildSideButtons(root, *home);

  AddButton(root, "PlayButton", {0, -200}, {320, 90}, "Play")->onClick.AddPersistentListener([home] { home->HandleClickPlay(); });

  // Spans -660 to -300 sideways, which leaves the Play button's column free, and reaches from -570
  // up to 50.
  GameObject& popup = TemplateParts::Panel(root, "GameModePopup", {-480, kPopupsY}, {360, 620}, UiPalette::Panel);
  home->gameModePopup = &popup;
  home->GameModeButtonAnimator = popup.AddComponent<AnimatorStateController>();
  // A single state and one integer parameter: enough for the controller to reset and set, with no
  // other state to move to.
  home->GameModeButtonAnimator->animator = AnimatorControllerBuilder("GameModeButtons").Int("State").State("Idle").AddTo(popup);
  float y = 250;
  for (const ModeButton& b : kModeButtons) {
    GameObject& object = ButtonObject(popup, b.name, {0, y}, kModeButtonSize, b.caption);
    // Captured by value, so each button keeps its own mode after the loop has moved on.
    const GameType mode = b.mode;
    object.AddComponent<platform::Button>()->onClick.AddPersistentListener([home, mode] {
      home->PlayClickSound();
      home->SetSelectedGameMode(mode);
    });
    home->gameModeButtonGrounds.emplace_back(mode, object.GetComponent<platform::Image>());
    // These buttons are kept by reference because they are switched one by one. ClassicButtonsFor
    // shows exactly one of the two classic buttons at a time, yet each is given a row of its own
    // here.
    if (mode == GameType::Classic) home->playClassicButton = &object;
    if (mode == GameType::NewPlayerClassic) home->playNewPlayerClassicButton = &object;
    if (mode == GameType::QuickPlay) home->playQuickPlayButton = &object;
    y -= kModeButtonStep;
  }
  // Takes the y the loop left behind, one step under the last table entry. Its caption is empty
  // because the text depends on the day and goes into the separate label, while the canvas group
  // lets the button vanish on a day without a mode.
  GameObject& rotating = ButtonObject(popup, "DailyRotatingButton", {0, y}, kModeButtonSize, "");
  auto* rotatingButton = rotating.AddComponent<RotatingGameModeButton>();
  rotatingButton->canvasGroup = rotating.AddComponent<platform::CanvasGroup>();
  rotatingButton->labelText = Label(rotating, "Label", Vector2::Zero(), kModeButtonSize, platform::TextAnchor::MiddleCenter);
  rotating.AddComponent<platform::Button>()->onClick.AddPersistentListener([home] {
    home->PlayClickSound();
    // The day's mode is read at the click, not when the screen is built, so a mode that changes
    // while the scene is open is the one selected.
    home->SetSelectedGameMode(Service::Home().UserService().DailyActiveGameMode.Get());
  });
  AddButton(popup, "CloseButton", {150, 290}, {50, 50}, "X")->onClick.AddPersistentListener([home] {
    home->CloseGameModeSelectionPopup();
  });

  GameObject& desc = TemplateParts::Panel(root, "GameModeDescPopup", {kDescX, kPopupsY}, {kDescWidth, 620}, UiPalette::Panel);
  home->gameModDescPopup = &desc;
  home->gameModDescTitle = Label(desc, "Title", {0, 270}, {kDescWidth - 40, 50}, platform::TextAnchor::MiddleCenter);
  home->gameModDescTitle->SetFontSize(UiStyle::Type::Heading);
  // Text and toggle share this parent and its canvas group, so the elder offer appears and
  // disappears as a whole.
  GameObject& elder = Child(desc, "ElderHeader", {0, 205}, {kDescWidth - 40, 60});
  home->elderHeaderCanvasGroup = elder.AddComponent<platform::CanvasGroup>();
  home->elderHeaderText = Label(elder, "Text", {-60, 0}, {440, 56});
  AddButton(elder, "ElderToggle", {kDescWidth / 2 - 80, 0}, {110, 50}, "Elder")->onClick.AddPersistentListener([home] {
    home->HandleClickElderToggleButton();
  });
  home->gameModDescText = Label(desc, "Description", {0, 70}, {kDescWidth - 40, 180});
  home->gameModeListView = &TemplateParts::Panel(desc, "DeckPreview", {0, -80}, {kDescWidth - 40, 110}, UiPalette::Row);
  // Stands at the same place and height as the lobby-code box further down, so only one of the two
  // should be active at a time.
  GameObject& join = ButtonObject(desc, "JoinButton", {0, -240}, {300, 80}, "");
  home->joinSelectedGameModeButton = join.AddComponent<platform::Button>();
  home->joinSelectedGameModeButtonText = Label(join, "Caption", Vector2::Zero(), {280, 70}, platform::TextAnchor::MiddleCenter);
  home->joinSelectedGameModeButton->onClick.AddPersistentListener([home] { home->HandleClickJoinSelectedGameMode(); });

  AddButton(root, "JoinWithCodeOpenButton", {0, -320}, {320, 60}, "Join with a code")->onClick.AddPersistentListener([home] {
    home->HandleClickJoinWithCodeButton();
  });
  AddButton(root, "BrowseGamesButton", {0, -400}, {320, 60}, "Custom games")->onClick.AddPersistentListener([home] {
    home->HandleClickBrowseGames();
  });
  // A child of the description panel: it can be seen only while that panel is active, even though
  // the button that opens it stands on the root.
  GameObject& codeBox = Child(desc, "JoinWithCodeBox", {0, -240}, {kDescWidth - 40, 80});
  home->joinWithCodeObj = &codeBox;
  FWK_InputField* code = Field(codeBox, "LobbyCodeInput", {-90, 0}, {360, 64});
  // More than an upper bound: the submit button asks for a code of exactly this length, so with 6
  // a text of 5 characters is not enough. Codes of another length need this number changed.
  code->characterLimit = 6;
  home->LobbyCodeInput = code;
  home->JoinWithCodeButton = AddButton(codeBox, "JoinWithCodeButton", {200, 0}, {160, 64}, "Join");
  // The text is read when the button is pressed, so the code sent on is what the field holds at
  // that moment.
  home->JoinWithCodeButton->onClick.AddPersistentListener([home] { home->JoinGameWithCode(home->LobbyCodeInput->text()); });

  // Added after the other visible parts so that it lies over them and its dim covers their
  // buttons; a part added to the root after it would lie on top of the welcome.
  BuildNewPlayerWelcome(root, *home);

  // The popup's template row: hidden, copied when the server asks for a new name.
  GameObject& templates = Child(root, "Templates", Vector2::Zero(), {0, 0});
  // Switched off before the copy is made, so the popup is under an inactive parent from the start
  // and never shows up as a live part of the screen.
  templates.SetActive(false);
  // Without a registered template there may be no object; the reference then stays empty and the
  // rest of the screen is still built.
  if (GameObject* popup = platform::Templates::Instantiate(kNameChangePopupKey, templates.transform()))
    home->nameChangePopup = popup->GetComponent<NameChangePopupController>();
}

}  // namespace

// Builds nothing itself: the builders are handed over as functions and run later. It has to be
// called before the home scene's content is built, because BuildHomeScreen looks the popup up by
// its key.
void RegisterHomeSceneContent() {
  platform::Templates::Register(kNameChangePopupKey, BuildNameChangePopup);
  AddSceneContent(SceneNames::HomeScene, SceneContentOrder::Screens, "HomeScreen", BuildHomeScreen);
  RegisterHomeSetContent();
}
