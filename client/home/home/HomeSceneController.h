#pragma once
// The home scene's controller: the Play button and the game-mode popup, the join button, the
// request sent for the chosen mode (after its cut-out picture, a second, the transition
// overlay and a check of the home connection), the lobby-code box, the elder opt-in shown with
// the classic modes, and the home server's ConnectToCell answer, which hands the client to the
// game server or names why not. Its start takes up a demanded name change, a cached game code
// or a ConnectToCell left pending by a game, in that order. What it decides is
// HomeSceneRules'; this component wires it to the screen (references set by the template).
//
// Main thread only.

#include "client/shell/navigation/SceneManifest.h"
#include <string>
#include <utility>
#include <vector>

#include "client/home/home/HomeSceneRules.h"
#include "client/shell/FTUEService.h"
#include "client/ui/seams/LookStageSeam.h"
#include "client/ui/UIController.h"
#include "platform/core/Routine.h"

class AnimatorStateController;
class DialogController;
class FWK_InputField;
class NameChangePopupController;
namespace platform {
class Button;
class TextLabel;
class CanvasGroup;
}  // namespace platform

// The button of the mode that rotates daily: hidden while the day has none.
class RotatingGameModeButton : public UIController {
 public:
  platform::Ref<platform::CanvasGroup> canvasGroup;
  platform::Ref<platform::TextLabel> labelText;
  platform::Ref<platform::Image> image;

  void Start() override;
  void Validate();
};

// The player's own character, pet and house (with its lawns and pathway) in the home scene's
// set: the account's selections on the set's look stage, shown again at every change while the
// home scene is loaded.
class HomeScenePersonalizations : public UIController {
 public:
  platform::Ref<LookStage> stage;

  void Start() override;
  void ValidateCustomizations();
};

class HomeSceneController : public UIController {
 public:
  platform::Ref<platform::RectTransform> SafeArea;
  platform::Ref<platform::GameObject> gameModePopup;
  platform::Ref<platform::GameObject> gameModDescPopup;
  platform::Ref<platform::TextLabel> gameModDescText;
  // The chosen mode's name over its description.
  platform::Ref<platform::TextLabel> gameModDescTitle;
  // Each mode button's ground, lit while its mode is the chosen one.
  std::vector<std::pair<GameType, platform::Ref<platform::Image>>> gameModeButtonGrounds;
  platform::Ref<platform::GameObject> gameModeListView;
  platform::Ref<platform::Button> joinSelectedGameModeButton;
  platform::Ref<platform::TextLabel> joinSelectedGameModeButtonText;
  platform::Ref<platform::GameObject> joinWithCodeObj;
  platform::Ref<platform::TextLabel> rankedButtonText;
  platform::Ref<platform::GameObject> playClassicButton;
  platform::Ref<platform::GameObject> playNewPlayerClassicButton;
  platform::Ref<platform::GameObject> playQuickPlayButton;
  platform::Ref<platform::CanvasGroup> elderHeaderCanvasGroup;
  platform::Ref<platform::TextLabel> elderHeaderText;
  platform::Ref<FWK_InputField> LobbyCodeInput;
  platform::Ref<platform::Button> JoinWithCodeButton;
  platform::Ref<platform::TextLabel> UsernameLabel;
  // The account's Zire Points, kept up to date as purchases and rewards change them.
  platform::Ref<platform::TextLabel> BalanceLabel;
  // The mode buttons' animation; back at its first state whenever the scene starts.
  platform::Ref<AnimatorStateController> GameModeButtonAnimator;
  // The left button column (hidden while the browser is open), the cauldron and how-to-play
  // buttons in it, and the welcome a new player sees with its "no thanks".
  platform::Ref<platform::GameObject> leftButtonColumn;
  platform::Ref<platform::GameObject> cauldronLeftButton, tutorialVideoLeftButton;
  platform::Ref<platform::CanvasGroup> newPlayerWelcome;
  // The name-change popup's template (a hidden object the scene copies).
  platform::Ref<NameChangePopupController> nameChangePopup;

  GameType gameModeSelection = GameType::None;

  void Start() override;
  void OnDestroy() override;

  // ---- the mode choice and joining
  void HandleClickPlay();
  void SetSelectedGameMode(GameType gameType);
  void HandleClickJoinSelectedGameMode();
  void HandleClickTutorial();
  void HandleClickCreateParty();
  void HandleClickBrowseGames();
  void CloseGameModeSelectionPopup();
  void HandleClickJoinWithCodeButton();
  void OnJoinWithCodeInputValueChanged();
  void JoinGameWithCode(const std::string& code);
  bool ShowCantLeaveInRankedPopup();
  void HandleClickElderToggleButton();
  void ValidateJoinSelectedGameModeButtonState();
  void ValidateClassicButtons();

  // ---- answers and the rest of the scene
  void HandleOnConnectToCell(const Home::Messages::Incoming::ConnectToCellPayload& payload);
  void HandleOnGameTimeout(int32_t reason, int32_t seconds);
  void HandleOnGeneralNotification(int32_t messageCode, int32_t messageID);
  void HandleOnNameChangeRequired();
  void HandleClickLogout();
  // Asks, then quits the application (the friends hear the player going offline first).
  void HandleClickExit();
  void HandleClickLogo();
  // The how-to-play button: the settings popup on its game guide.
  void HandleClickTutorialVideo();
  void HandleNoThanks();
  // The left column for the home view, the how-to-play button while the player is new, and the
  // welcome tip's trigger.
  void ValidateLeftButtons();
  void ShowTutorialTip(TutorialTip tip);
  // Covers the home scene and, once the home connection answers, shows the shop alone.
  void HandleClickShop();
  void HandleClickCauldron();
  void HandleClickCustomization();
  void ProcessPendingConnectToCell();
  void CloseDialog();

  bool started() const { return started_; }
  NameChangePopupController* nameChangePopupInstance() const { return m_nameChangePopupInstance.Get(); }

 private:
  platform::Routine StartScene();
  platform::Routine PlayRoutine(CutoutTransitionType cutout, std::string message, HomeSceneRules::JoinRequest request);
  platform::Routine JoinWithCodeRoutine(std::string code);
  platform::Routine RankedLogin(Home::Messages::Incoming::ConnectToCellPayload payload);
  platform::Routine LogoutRoutine();
  platform::Routine OpenSceneRoutine(CutoutTransitionType cutout, SceneType scene);
  void LoginToGameServer(const Home::Messages::Incoming::ConnectToCellPayload& payload);
  void Send(const HomeSceneRules::JoinRequest& request, const std::string& code);
  HomeSceneRules::Account ReadAccount() const;
  void SetElder(bool isElder);

  platform::Ref<DialogController> m_dialogInstance;
  platform::Ref<DialogController> m_nameChangeWarningInstance;
  platform::Ref<NameChangePopupController> m_nameChangePopupInstance;
  platform::Subscription dialogAnswer_;
  platform::Subscription warningAnswer_;
  bool started_ = false;
};
