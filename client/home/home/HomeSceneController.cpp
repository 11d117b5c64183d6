/*
 * Runs the home screen: choosing and joining a game, the lobby code, the elder opt-in, opening
 * other scenes, leaving, and the home server's answers. StartScene waits for the services, resets
 * the view, attaches the listeners and then handles at most one matter left waiting.
 * HomeSceneRules makes the decisions from an account snapshot, and the methods here show the
 * results and send the requests. A request usually runs as a routine that raises a transition,
 * waits, checks the connection and sends. The reply arrives in HandleOnConnectToCell, which logs
 * in to the game server or explains the refusal.
 */
#include "client/home/home/HomeSceneController.h"

#include "client/game/GameServices.h"
#include "client/game/HudMessageService.h"
#include "client/home/popups/NameChangePopupController.h"
#include "client/home/settings/SettingsController.h"
#include "client/shell/audio/Sounds.h"
#include "client/shell/ApplicationController.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Homewise.h"
#include "client/shell/NavigationController.h"
#include "client/shell/PlatformService.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "client/shell/catalogs/GameModeService.h"
#include "client/shell/catalogs/HomeRankedService.h"
#include "client/shell/friends/FriendsService.h"
#include "client/shell/interface/HomeInterfaceService.h"
#include "client/ui/AnimatorStateController.h"
#include "client/ui/DialogController.h"
#include "client/ui/FWK_InputField.h"
#include "client/ui/UiPalette.h"
#include "foundation/extensions/WaitConditions.h"
#include "foundation/text/Replace.h"
#include "platform/ui/Button.h"
#include "protocol/home/HomeNetworkService.h"
#include "protocol/home/OutgoingAccountMessages.h"

using Home::Messages::Incoming::ConnectToCellPayload;
using HomeSceneRules::JoinRequest;

namespace {

HomeUserService& User() { return Service::Home().UserService(); }
// Can be null, so callers test the result. Routines ask again after a wait instead of keeping the
// pointer across it.
ApplicationController* App() { return ApplicationController::ApplicationContext.Get(); }
void Log(const std::string& text) { platform::PlatformLog(platform::LogLevel::Info, text); }
bool IsOnBetaBranch() { return Service::Home().PlatformService().IsOnBetaBranch(); }

// Without an application controller this does nothing, so callers needn't test for one first.
void Overlay(bool on, bool background) {
  if (ApplicationController* app = App()) app->EnableTransitionOverlay(on, background, "");
}

}  // namespace

// ---- the rotating mode and the personalizations

void RotatingGameModeButton::Start() {
  // The listener reports later changes; the direct Validate call covers the value that is already
  // there.
  Listen(User().DailyActiveGameMode.OnChanged, [this](const GameType&) { Validate(); });
  Validate();
}

// A mode without display data hides the button and leaves its old label untouched, because the
// method returns before the text is set.
void RotatingGameModeButton::Validate() {
  const GameModeDisplayData* data = Service::Home().GameMode().GetGameModeDisplayData(User().DailyActiveGameMode.Get());
  ShowGroup(canvasGroup, data != nullptr);
  if (!data) return;
  if (labelText) labelText->SetText(l10n(data->menuL10n));
}

void HomeScenePersonalizations::Start() {
  Listen(User().PlayerCustomizations.OnChanged, [this](const PlayerCustomizationSelections&) { ValidateCustomizations(); });
  ValidateCustomizations();
}

void HomeScenePersonalizations::ValidateCustomizations() {
  // Outside the home scene a change of customizations is ignored here, before anything is read or
  // logged.
  if (!Homewise::IsHomeScene()) return;
  const PlayerCustomizationSelections s = User().PlayerCustomizations.Get();
  Log("Home Screen Pseresonlizations ValidateCustomizations pet = " + std::to_string(s.petId));
  if (LookStage* look = stage.Get()) look->Show(s);
}

// ---- the scene

void HomeSceneController::Start() { StartRoutine(StartScene()); }

// Just a log line: no subscription is removed by hand here.
void HomeSceneController::OnDestroy() { Log("HomeSceneController listeners destroyed."); }

// The order matters: services first, then the exit check, the hidden popups, the listeners, and
// last the start action, which may already begin joining a game.
platform::Routine HomeSceneController::StartScene() {
  // Everything below reaches into Service::Home(), so nothing may move above this wait.
  co_await WaitForServiceInitialization{};
  ApplicationController* app = App();
  // The player may have asked to quit while the services were still starting. Leaving here means
  // no listener is attached and no status is sent.
  if (app && app->IsExitingApplication) {
    app->QuitGame();
    co_return;
  }
  if (app) app->DisableCutoutTransitionOverlay();
  HomeUserService& user = User();
  if (UsernameLabel) UsernameLabel->SetText(l10n("GUI_USER_NAME") + ": " + user.UserInfo().AccountName);
  SetActive(gameModePopup, false);
  SetActive(gameModDescPopup, false);
  SetActive(gameModeListView, false);
  SetActive(joinWithCodeObj, false);
  ShowGroup(newPlayerWelcome, false);
  if (GameModeButtonAnimator) GameModeButtonAnimator->SetState(0);
  ShowGroup(elderHeaderCanvasGroup, false);

  Log("Initializing HomeSceneController listeners.");
  Listen(user.OnConnectToCell, [this](const ConnectToCellPayload& p) { HandleOnConnectToCell(p); });
  Listen(user.OnGeneralNotification, [this](int32_t code, int32_t id) { HandleOnGeneralNotification(code, id); });
  Listen(user.OnGameTimeout, [this](const auto& p) { HandleOnGameTimeout(p.Reason, p.Time); });
  Listen(user.OnNameChangeRequired, [this] { HandleOnNameChangeRequired(); });
  // An accepted friend's invite: its code was cached by the friends panel.
  Listen(Service::Home().Friends().OnJoinFriendGame, [this] {
    ApplicationController* context = App();
    if (!context || context->CachedGameCode.empty()) return;
    // The copy is needed because JoinGameWithCode takes a reference, and the cached string is
    // emptied before the call. Clearing it first keeps the same invite from being joined a second
    // time.
    const std::string code = context->CachedGameCode;
    context->CachedGameCode.clear();
    JoinGameWithCode(code);
  });
  // Kept as a lambda because it runs in three places: once right away, and on changes of the user
  // information and of the currency. It reads the balance afresh each time, so the listeners
  // ignore what they are passed.
  const auto showBalance = [this] {
    if (BalanceLabel)
      BalanceLabel->SetText(ReplaceAll(l10n("GUI_TP_AMT"), "%x%", std::to_string(User().UserInfo().ZeraPoints)));
  };
  showBalance();
  Listen(user.OnUserInformationChanged, [showBalance](const HomeUserService::UserInformation&) { showBalance(); });
  Listen(user.OnCurrencyUpdated, [showBalance](int32_t, auto, auto) { showBalance(); });
  Listen(user.IsElder.OnChanged, [this](const bool&) { ValidateClassicButtons(); });
  Listen(user.RankedQueueInfo.OnChanged, [this](const RankedQueueInfo&) { ValidateJoinSelectedGameModeButtonState(); });
  Listen(Service::Home().Interface().View.OnChanged, [this](const HomeView&) { ValidateLeftButtons(); });
  Listen(user.OnInventoryUpdated, [this](auto&&...) { ValidateLeftButtons(); });
  Listen(Service::Home().FTUE().OnTutorialTrigger, [this](TutorialTip tip) { ShowTutorialTip(tip); });
  // Has to come after the tutorial listener above: this call sends the WelcomeNewUser trigger, and
  // ShowTutorialTip would miss it if it weren't subscribed yet.
  ValidateLeftButtons();
  if (LobbyCodeInput) {
    Listen(LobbyCodeInput->onValueChanged, [this](const std::string&) { OnJoinWithCodeInputValueChanged(); });
    Listen(LobbyCodeInput->onSubmit, [this](const std::string& code) { JoinGameWithCode(code); });
  }

  PlayMusic(Sounds::HOME_MUSIC);
  // A home scene without a home connection (a test that builds it alone) has nobody to tell.
  if (Service::Home().NetworkService().IsConnected()) {
    Service::Home().Friends().SendMyStatusUpdate(FriendStatus::ACTIVE);
    if (app) app->EnableHeartbeat();
    user.RequestCauldronStatusInfo();
  }
  // Coming back with the view still on BROWSER, this change runs ValidateLeftButtons through the
  // listener above and brings the left column back.
  Service::Home().Interface().View.Set(HomeView::DEFAULT);

  ValidateJoinSelectedGameModeButtonState();
  ValidateClassicButtons();
  if (rankedButtonText)
    rankedButtonText->SetText(l10n(Service::Home().RankedService().IsOffseason.Get() ? "GUI_HOME_PLAY_RANKED_OFF_SEASON"
                                                                                      : "GUI_HOME_PLAY_RANKED"));
  // Not reached when the routine leaves early because the application is exiting.
  started_ = true;
  // A copy, so that clearing CachedGameCode below leaves the code to join intact. Without an
  // application controller it is empty.
  const std::string cached = app ? app->CachedGameCode : std::string();
  const bool pending = app && app->pendingConnectToCellInfo.has_value();
  // One action at most is taken per start. The rules get all three conditions together and settle
  // which goes first.
  switch (HomeSceneRules::OnStart(user.IsNameChangeRequired(), cached, pending)) {
    case HomeSceneRules::StartAction::NameChange:
      HandleOnNameChangeRequired();
      break;
    case HomeSceneRules::StartAction::JoinCachedCode:
      // With no application controller the cached code is empty, so OnStart must choose this case
      // for a non-empty code alone.
      app->CachedGameCode.clear();
      JoinGameWithCode(cached);
      break;
    case HomeSceneRules::StartAction::PendingConnectToCell:
      ProcessPendingConnectToCell();
      break;
    case HomeSceneRules::StartAction::Nothing:
      break;
  }
}

// Collects what the rules need from the services into plain values. Callers take a new snapshot
// for each decision instead of storing one, so a change in the queue or the elder status shows up
// at the next call.
HomeSceneRules::Account HomeSceneController::ReadAccount() const {
  HomeUserService& user = User();
  HomeSceneRules::Account a;
  a.gamesPlayed = GetGamesPlayed(user.UserStats.Get());
  a.rankedPracticeGamesPlayed = user.UserStats.Get().RankedPracticeGamesPlayed;
  a.inRankedQueue = user.RankedQueueInfo.Get().IsInRankedQueue;
  a.isElder = user.IsElder.Get();
  a.offseason = Service::Home().RankedService().IsOffseason.Get();
  return a;
}

void HomeSceneController::ProcessPendingConnectToCell() {
  ApplicationController* app = App();
  if (!app || !app->pendingConnectToCellInfo) return;
  // Copied before the reset, which destroys the stored value. Emptying the slot first means the
  // payload is handled once, even if handling it leads back here.
  const ConnectToCellPayload payload = *app->pendingConnectToCellInfo;
  app->pendingConnectToCellInfo.reset();
  User().IgnoreNextDisconnectPopup = false;
  // Goes to the user service, not straight to this class's own handler of the same name.
  User().HandleOnConnectToCell(payload);
}

// ---- the mode choice

void HomeSceneController::HandleClickPlay() {
  PlayClickSound();
  SetActive(gameModePopup, true);
  SetSelectedGameMode(HomeSceneRules::DefaultMode(ReadAccount()));
  ValidateClassicButtons();
}

// Switches the whole popup to one mode: it leaves the lobby code entry, stores the choice,
// refreshes the buttons, and then sets the deck preview, the description and the lit button.
void HomeSceneController::SetSelectedGameMode(GameType gameType) {
  SetActive(joinWithCodeObj, false);
  if (joinSelectedGameModeButton) SetActive(joinSelectedGameModeButton->gameObject(), true);
  SetActive(gameModeListView, false);
  // Must be stored before the two Validate calls, which read gameModeSelection and not the
  // parameter.
  gameModeSelection = gameType;
  ValidateJoinSelectedGameModeButtonState();
  SetActive(gameModDescPopup, true);
  ValidateClassicButtons();

  const RoleListData* roles = Service::Home().GameMode().GetRoleListData(gameType);
  // A mode without a role list counts as having 0 roles.
  SetActive(gameModeListView, HomeSceneRules::ShowsDeckPreview(gameType, roles ? roles->roles.size() : 0));

  const HomeSceneRules::Description d = HomeSceneRules::DescriptionFor(gameType, ReadAccount());
  std::string text = l10n(d.key);
  // A placeholder is replaced only when the rules supply its number: with x = 3, "%x%" in the text
  // becomes "3". Without a number the text stays as it is.
  if (d.x) text = ReplaceAll(text, "%x%", std::to_string(*d.x));
  if (d.y) text = ReplaceAll(text, "%y%", std::to_string(*d.y));
  if (gameModDescText) gameModDescText->SetText(text);
  // The title's key is built from the mode's numeric value, so a type with the value 5 looks up
  // "GUI_GAME_TYPE_5". Renumbering GameType would shift these titles.
  if (gameModDescTitle) gameModDescTitle->SetText(l10nShown("GUI_GAME_TYPE_" + std::to_string(static_cast<int32_t>(gameType))));
  // The chosen mode's button lit, its caption in ink so it stays readable on the light ground.
  for (const auto& [mode, ground] : gameModeButtonGrounds)
    if (platform::Image* image = ground.Get()) {
      const bool chosen = mode == gameType;
      image->SetColor(chosen ? UiPalette::Accent : UiPalette::Button);
      if (auto* caption = image->gameObject()->GetComponentInChildren<platform::TextLabel>())
        caption->SetColor(chosen ? UiPalette::Ink : UiPalette::Text);
    }
}

// Works out both the caption and whether the button can be pressed from the current choice and
// account. It therefore also undoes a SetInteractable(false) made elsewhere, such as after a
// ranked request or on opening the lobby code entry.
void HomeSceneController::ValidateJoinSelectedGameModeButtonState() {
  const HomeSceneRules::JoinButton b = HomeSceneRules::JoinButtonState(gameModeSelection, ReadAccount());
  if (joinSelectedGameModeButtonText) joinSelectedGameModeButtonText->SetText(l10n(b.textKey));
  if (joinSelectedGameModeButton) joinSelectedGameModeButton->SetInteractable(b.interactable);
}

void HomeSceneController::ValidateClassicButtons() {
  const HomeSceneRules::ClassicButtons b = HomeSceneRules::ClassicButtonsFor(gameModeSelection, ReadAccount());
  ShowGroup(elderHeaderCanvasGroup, b.headerShown);
  SetActive(playNewPlayerClassicButton, b.newPlayerClassicShown);
  SetActive(playClassicButton, b.classicShown);
  // An empty key means there is no new header text, and the previous one stays in the label.
  if (!b.headerTextKey.empty() && elderHeaderText) elderHeaderText->SetText(l10n(b.headerTextKey));
}

// Hides the three parts but keeps gameModeSelection. HandleClickPlay picks a default mode again
// when the popup is reopened.
void HomeSceneController::CloseGameModeSelectionPopup() {
  SetActive(gameModePopup, false);
  SetActive(gameModDescPopup, false);
  SetActive(gameModeListView, false);
}

void HomeSceneController::HandleClickBrowseGames() {
  PlayClickSound();
  Log("HandleClickBrowseGames!");
  Service::Home().Interface().View.Set(HomeView::BROWSER);
  // The change to BROWSER already closes the popup through ValidateLeftButtons. Calling it here as
  // well covers a view that was on BROWSER before the click.
  CloseGameModeSelectionPopup();
}

void HomeSceneController::HandleClickJoinSelectedGameMode() {
  PlayClickSound();
  const JoinRequest request = HomeSceneRules::RequestFor(gameModeSelection);
  if (request.kind == JoinRequest::Kind::Nothing) return;
  if (request.kind == JoinRequest::Kind::RankedNow) {
    // The ranked queue has its own wait: no transition, no connection check.
    Send(request, "");
    // Blocks a second request while the first is under way. The next change of RankedQueueInfo
    // runs ValidateJoinSelectedGameModeButtonState, which settles the state again.
    if (joinSelectedGameModeButton) joinSelectedGameModeButton->SetInteractable(false);
    return;
  }
  // Stays empty when the request wants no text, the mode has no display data, or its menu key is
  // empty. The transition then runs without a caption.
  std::string message;
  if (request.menuTextMessage)
    if (const GameModeDisplayData* data = Service::Home().GameMode().GetGameModeDisplayData(gameModeSelection))
      if (!data->menuL10n.empty()) message = l10n(data->menuL10n);
  StartRoutine(PlayRoutine(request.cutout, message, request));
}

void HomeSceneController::HandleClickTutorial() {
  PlayClickSound();
  // The request is put together by hand, so the mode chosen in the popup plays no part.
  StartRoutine(PlayRoutine(CutoutTransitionType::TUTORIAL, "", {JoinRequest::Kind::CreateGame, GameType::Tutorial}));
}

void HomeSceneController::HandleClickCreateParty() {
  PlayClickSound();
  if (ShowCantLeaveInRankedPopup()) return;
  StartRoutine(PlayRoutine(CutoutTransitionType::PARTY, "", {JoinRequest::Kind::CreateGame, GameType::Party}));
}

// The parameters are taken by value on purpose. The routine goes on after the caller has returned,
// and references to the caller's message and request would dangle after the wait.
platform::Routine HomeSceneController::PlayRoutine(CutoutTransitionType cutout, std::string message, JoinRequest request) {
  if (ApplicationController* app = App()) app->EnableCutoutTransitionOverlay(cutout, message);
  // The cutout gets one second before the plain overlay is raised over the scene.
  co_await platform::WaitSeconds{1};
  Overlay(true, true);
  // A dead connection has already raised its own loss, whose handling takes over.
  if (!Service::Home().NetworkService().VerifySocketConnection()) co_return;
  Send(request, "");
}

void HomeSceneController::Send(const JoinRequest& request, const std::string& code) {
  Log("HomeScene: asking for a game of type " + std::to_string(static_cast<int32_t>(request.gameType)));
  // CreateGame is the one kind that creates a game; the others, RankedNow included, go through
  // RequestGame. The code is empty unless a lobby code is being joined.
  if (request.kind == JoinRequest::Kind::CreateGame)
    User().CreateGame(request.gameType, IsOnBetaBranch());
  else
    User().RequestGame(code, request.gameType, IsOnBetaBranch());
}

// ---- the lobby code

void HomeSceneController::HandleClickJoinWithCodeButton() {
  PlayClickSound();
  SetActive(joinWithCodeObj, true);
  // Off until OnJoinWithCodeInputValueChanged finds the typed code complete.
  if (JoinWithCodeButton) JoinWithCodeButton->SetInteractable(false);
  // The chosen mode can't be joined while a code is being entered. Picking a mode again hides the
  // entry and lets the rules decide about this button.
  if (joinSelectedGameModeButton) joinSelectedGameModeButton->SetInteractable(false);
  SetActive(gameModeListView, false);
  SetActive(gameModDescPopup, true);
  if (gameModDescText) gameModDescText->SetText(l10n("GUI_GAME_TYPE_DESC_JOIN_WITH_CODE"));
}

void HomeSceneController::OnJoinWithCodeInputValueChanged() {
  if (!JoinWithCodeButton || !LobbyCodeInput) return;
  // Completeness is judged against the field's own character limit, so the two can't disagree
  // about the length.
  JoinWithCodeButton->SetInteractable(HomeSceneRules::LobbyCodeComplete(LobbyCodeInput->text(), LobbyCodeInput->characterLimit));
}

// The common way in for a typed code, an accepted invite and a code cached before the scene
// started. All of them are trimmed here, and the trimmed form is what gets sent.
void HomeSceneController::JoinGameWithCode(const std::string& code) {
  const std::string trimmed = HomeSceneRules::TrimLobbyCode(code);
  PlayClickSound();
  // Tested after trimming, so a code with nothing left ends in the warning and no transition
  // starts.
  if (trimmed.empty()) {
    PlayErrorSound();
    GameServices::Instance().HudMessage().ShowMessage(l10n("GUI_NO_LOBBY_CODE"), 3, true, false, HudMessageType::Warning);
    return;
  }
  StartRoutine(JoinWithCodeRoutine(trimmed));
}

// Takes the code by value because the caller's string is gone by the time the wait ends.
platform::Routine HomeSceneController::JoinWithCodeRoutine(std::string code) {
  if (ApplicationController* app = App()) app->EnableCutoutTransitionOverlay(CutoutTransitionType::CODE, "");
  co_await platform::WaitSeconds{1};
  Overlay(true, true);
  if (!Service::Home().NetworkService().VerifySocketConnection()) co_return;
  // The lobby code identifies the game, so the type is sent as None.
  Send({JoinRequest::Kind::RequestGame, GameType::None}, code);
  // Keeps the next StartScene from joining by a leftover code. With a dead connection the routine
  // has already returned, and a cached code stays in place.
  if (ApplicationController* app = App()) app->CachedGameCode.clear();
}

// True means the player is in the ranked queue and the caller has to stop. That holds even when
// the dialog couldn't be created.
bool HomeSceneController::ShowCantLeaveInRankedPopup() {
  if (!User().RankedQueueInfo.Get().IsInRankedQueue) return false;
  if (DialogController* d = ShowDialog(l10n("GUI_IN_RANKED_QUEUE_DIALOG_HEADER"), l10n("GUI_IN_RANKED_QUEUE_DIALOG_BODY"),
                                       IconType::INFORMATION, Preset::OK))
    d->AutoClose();
  return true;
}

// ---- the elder opt-in

void HomeSceneController::SetElder(bool isElder) {
  // The local value changes at once, without waiting for the server, and the calls below already
  // work with the new status.
  User().IsElder.Set(isElder);
  Home::Messages::Outgoing::SetIsZeraElderMessage message(isElder);
  Service::Home().NetworkService().SendMessage(message);
  ValidateClassicButtons();
  // Selecting the mode again rebuilds the description and the buttons from an account snapshot
  // that includes the new elder status.
  SetSelectedGameMode(GameType::NewPlayerClassic);
}

void HomeSceneController::HandleClickElderToggleButton() {
  const bool elder = User().IsElder.Get();
  // Becoming one and giving it up both ask first; the answer's YES is button 3.
  DialogController* d = elder ? ShowDialog(l10n("GUI_CANCEL_ELDER_HEADER"), l10n("GUI_CANCEL_ELDER_BODY"), IconType::QUESTION,
                                           Preset::YES_NO)
                              : ShowDialog(l10n("GUI_BECOME_ELDER"), l10n("GUI_GAME_TYPE_DESC_19_2"), IconType::QUESTION,
                                           Preset::YES_NO);
  if (!d) return;
  // The status is captured at the click, so YES always does what the question said: a player asked
  // about giving it up gets SetElder(false), even if IsElder changed meanwhile. dialogAnswer_ is
  // shared with the logout and exit questions, so storing a new subscription replaces the previous
  // one.
  dialogAnswer_ = d->AutoClose()->OnButtonActivated.Subscribe([this, elder](int32_t id) {
    if (id == DialogDetails::Button::YES) SetElder(!elder);
  });
}

// ---- answers of the home server

void HomeSceneController::CloseDialog() {
  // Can be called with no dialog open. It lowers the transition overlay in either case, so callers
  // get the screen back as well. The pointer is cleared so that a second call doesn't close the
  // same dialog twice.
  if (m_dialogInstance) m_dialogInstance->Close();
  m_dialogInstance = nullptr;
  Overlay(false, false);
}

void HomeSceneController::LoginToGameServer(const ConnectToCellPayload& payload) {
  const Home::Data::UserInformation& info = User().UserInfo();
  GameServices::StartParams params;
  params.address = payload.IP;
  params.port = payload.Port;
  params.uuid = info.UUID;
  params.accountName = info.AccountName;
  // A login from the home scene is always a fresh one.
  params.isReconnect = false;
  GameServices::Instance().Login(params);
}

// A ranked request is sent without a transition, so the cutout is shown here, once the server has
// a game. The waits add up to 3 seconds (1 + 2) before the login. The payload is a copy because
// the routine outlives the event that delivered it.
platform::Routine HomeSceneController::RankedLogin(ConnectToCellPayload payload) {
  if (ApplicationController* app = App()) app->EnableCutoutTransitionOverlay(CutoutTransitionType::RANKED, "");
  co_await platform::WaitSeconds{1};
  Overlay(true, true);
  co_await platform::WaitSeconds{2};
  // The queue is left before the login.
  User().ForceLeaveRankedQueue();
  LoginToGameServer(payload);
}

void HomeSceneController::HandleOnConnectToCell(const ConnectToCellPayload& payload) {
  Log("HandleOnConnectToCell - status = " + payload.Status + " | reason: " + std::to_string(static_cast<int32_t>(payload.Reason)));
  // The text lookup is passed in, so the rules can ask whether a message key exists without
  // depending on this component.
  const auto action = HomeSceneRules::OnConnectToCell(payload, [this](const std::string& key) { return l10nStringExists(key); });
  using Kind = HomeSceneRules::ConnectAction::Kind;
  switch (action.kind) {
    case Kind::Login:
      // The overlay raised by the join routine stays up during the login. The two refusal cases
      // below take it down, since the player remains on this screen.
      LoginToGameServer(payload);
      return;
    case Kind::RankedLogin:
      StartRoutine(RankedLogin(payload));
      return;
    case Kind::GameGoneDialog:
      Overlay(false, false);
      CloseDialog();
      if (DialogController* d = ShowDialog(l10n(action.messageKey), IconType::INFORMATION, Preset::OK)) m_dialogInstance = d->AutoClose();
      return;
    case Kind::HudMessage:
      Overlay(false, false);
      GameServices::Instance().HudMessage().ShowMessage(l10n(action.messageKey), 5, false, false, HudMessageType::Critical);
      return;
  }
}

void HomeSceneController::HandleOnGameTimeout(int32_t reason, int32_t seconds) {
  Log("HandleOnGameTimeout - reason = " + std::to_string(reason) + " | time: " + std::to_string(seconds));
  Overlay(false, false);
  CloseDialog();
  const std::string key = "GUI_GAME_TIMEOUT_" + std::to_string(reason);
  // By now the overlay and the old dialog are gone, so an unknown reason still gives the player
  // the screen back. It is logged as an error and no dialog appears. Reason 2, for example, needs
  // a text under "GUI_GAME_TIMEOUT_2".
  if (!l10nStringExists(key)) {
    platform::PlatformLog(platform::LogLevel::Error, "Invalid reason " + std::to_string(reason) + " received in GameTimeoutMessage.");
    return;
  }
  if (DialogController* d = ShowDialogWithTimer(seconds, l10n("GUI_GAME_TIMEOUT_TITLE"), l10n(key), IconType::WARNING, Preset::OK))
    m_dialogInstance = d->AutoClose();
}

void HomeSceneController::HandleOnGeneralNotification(int32_t messageCode, int32_t messageID) {
  const std::string key = "GUI_GENERAL_NOTIFICATION_MESSAGE_" + std::to_string(messageID);
  // An id without a text is dropped silently, before any sound is played or an open dialog is
  // closed.
  if (!l10nStringExists(key)) return;
  const std::string text = l10n(key);
  IconType icon = IconType::INFORMATION;
  std::string_view sound = Sounds::NORMAL;
  // Code 3 is shown as a warning and code 2 as an error; any other code keeps the information icon
  // and the normal sound.
  if (messageCode == 3) {
    icon = IconType::WARNING;
    sound = Sounds::WARNING;
  } else if (messageCode == 2) {
    icon = IconType::ERROR;
    sound = kErrorSound;
  }
  PlaySound(sound);
  Log("HandleOnGeneralNotification - " + std::to_string(messageCode) + ": " + text);
  // This also lowers the overlay, so a notification that arrives during a transition uncovers the
  // screen.
  CloseDialog();
  if (DialogController* d = ShowDialog(text, icon, Preset::OK)) m_dialogInstance = d->AutoClose();
}

// Works in two steps: a warning first, then the popup for the new name once the warning is
// answered. Both earlier windows are closed at the start, so a repeated demand from the server
// doesn't stack them.
void HomeSceneController::HandleOnNameChangeRequired() {
  if (m_nameChangeWarningInstance) m_nameChangeWarningInstance->Close();
  if (m_nameChangePopupInstance) m_nameChangePopupInstance->Close();
  m_nameChangePopupInstance = nullptr;
  PlayErrorSound();
  DialogController* warning =
      ShowDialog(l10n("GUI_DUDIRORE"), l10n("GUI_ACCOUNT_NAME_CHANGE_REQUIRED"), IconType::WARNING, Preset::OK);
  if (!warning) return;
  m_nameChangeWarningInstance = warning;
  // Any button counts as the answer. The warning isn't set to close by itself; the callback closes
  // it at the end, whether or not the popup could be created.
  warningAnswer_ = warning->OnButtonActivated.Subscribe([this](int32_t) {
    NameChangePopupController* popup =
        SafeArea && nameChangePopup ? CreateFromTemplate(*nameChangePopup.Get(), *SafeArea.Get()) : nullptr;
    if (popup) {
      m_nameChangePopupInstance = popup;
      popup->ShowPopup(false, true);
    } else {
      platform::PlatformLog(platform::LogLevel::Error, "Unable to instantiate Name Change Popup.");
    }
    if (m_nameChangeWarningInstance) m_nameChangeWarningInstance->Close();
    m_nameChangeWarningInstance = nullptr;
  });
}

void HomeSceneController::HandleClickLogout() {
  Log("User clicked Logout button.");
  PlayClickSound();
  DialogController* d = ShowDialog(l10n("GUI_LOGOUT_Q"), l10n("GUI_LOGOUT_MSG"), IconType::QUESTION, Preset::YES_NO);
  if (!d) return;
  dialogAnswer_ = d->AutoClose()->OnButtonActivated.Subscribe([this](int32_t id) {
    // The routine starts after YES; any other answer leaves the player where they are.
    if (id == DialogDetails::Button::YES) StartRoutine(LogoutRoutine());
  });
}

void HomeSceneController::HandleClickExit() {
  Log("User clicked exit button.");
  PlayClickSound();
  DialogController* d =
      ShowDialog(l10n("GUI_SETTINGS_EXIT_TITLE"), l10n("GUI_SETTINGS_EXIT_BLURB"), IconType::QUESTION, Preset::YES_NO);
  if (!d) return;
  dialogAnswer_ = d->AutoClose()->OnButtonActivated.Subscribe([](int32_t id) {
    if (id != DialogDetails::Button::YES) return;
    ApplicationController* app = App();
    // False too when there is no application or navigation controller, and then the OFFLINE status
    // is sent. It is skipped only when the login scene is loaded. The status goes out before
    // QuitGame.
    const bool atLogin = app && app->navigationController && app->navigationController->IsSceneLoaded(SceneType::LOGIN);
    if (!atLogin) Service::Home().Friends().SendMyStatusUpdate(FriendStatus::OFFLINE);
    if (app) app->QuitGame();
  });
}

void HomeSceneController::HandleClickLogo() { PlaySound(Sounds::CACKLE); }

void HomeSceneController::HandleClickTutorialVideo() {
  PlayClickSound();
  // With no opener in the scene the click just makes its sound.
  if (auto* opener = platform::Object::FindObjectOfType<SettingsPopupOpener>(false)) opener->Toggle(true);
}

void HomeSceneController::HandleNoThanks() {
  PlayClickSound();
  ShowGroup(newPlayerWelcome, false);
}

// Runs at the start and again on each change of the view or the inventory. The browser view closes
// the mode popup and hides the left column; every other view shows the column.
void HomeSceneController::ValidateLeftButtons() {
  if (Service::Home().Interface().View.Get() == HomeView::BROWSER) {
    CloseGameModeSelectionPopup();
    SetActive(leftButtonColumn, false);
  } else {
    SetActive(leftButtonColumn, true);
  }
  SetActive(cauldronLeftButton, true);
  SetActive(tutorialVideoLeftButton, FTUEService::LessThan10GamesPlayed(GetGamesPlayed(User().UserStats.Get())));
  // Sent on every pass. The answer comes back through OnTutorialTrigger to ShowTutorialTip, which
  // marks the tip as seen.
  Service::Home().FTUE().SendTutorialTrigger(TutorialTip::WelcomeNewUser);
}

void HomeSceneController::ShowTutorialTip(TutorialTip tip) {
  if (tip != TutorialTip::WelcomeNewUser) return;
  ShowGroup(newPlayerWelcome, true);
  // Marked as soon as it is shown, without waiting for the player to dismiss it in HandleNoThanks.
  Service::Home().FTUE().MarkTutorialTipAsSeen(tip);
}

// Unlike the play and scene routines, this one doesn't check the connection, so logging out also
// goes ahead when the connection is dead.
platform::Routine HomeSceneController::LogoutRoutine() {
  if (ApplicationController* app = App()) app->EnableCutoutTransitionOverlay(CutoutTransitionType::LOGOUT, "");
  co_await platform::WaitSeconds{1};
  Overlay(true, false);
  Log("User is logging out.");
  // Reported before the login scene is loaded again.
  Service::Home().Friends().SendMyStatusUpdate(FriendStatus::OFFLINE);
  if (ApplicationController* app = App())
    if (app->navigationController) app->navigationController->ReloadLoginScene();
}

// ---- the scene openers

void HomeSceneController::HandleClickShop() {
  Log("User clicked Shop button.");
  PlayClickSound();
  // Leaving for another scene is refused while in the ranked queue; the popup explains why and no
  // transition starts. The cauldron and customization buttons follow the same rule.
  if (ShowCantLeaveInRankedPopup()) return;
  StartRoutine(OpenSceneRoutine(CutoutTransitionType::SHOP, SceneType::SHOP));
}

void HomeSceneController::HandleClickCauldron() {
  Log("User clicked Cauldron button.");
  PlayClickSound();
  if (ShowCantLeaveInRankedPopup()) return;
  StartRoutine(OpenSceneRoutine(CutoutTransitionType::CAULDRON, SceneType::CAULDRON));
}

void HomeSceneController::HandleClickCustomization() {
  Log("User clicked Customization button.");
  PlayClickSound();
  if (ShowCantLeaveInRankedPopup()) return;
  StartRoutine(OpenSceneRoutine(CutoutTransitionType::CUSTOMIZATIONS, SceneType::CUSTOMIZATION));
}

platform::Routine HomeSceneController::OpenSceneRoutine(CutoutTransitionType cutout, SceneType scene) {
  if (ApplicationController* app = App()) app->EnableCutoutTransitionOverlay(cutout, "");
  co_await platform::WaitSeconds{1};
  Overlay(true, false);
  // With a dead connection the scene isn't opened.
  if (!Service::Home().NetworkService().VerifySocketConnection()) co_return;
  if (ApplicationController* app = App())
    if (app->navigationController) app->navigationController->ShowScene(scene);
}
