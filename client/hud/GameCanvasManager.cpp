/*
 * Decides which HUD canvases exist by testing rules against a snapshot of the game, then makes or
 * destroys canvases to match. HudCanvasState::Current takes the snapshot, HudCanvasRuleHolds
 * judges one canvas against it, and Manage passes the verdict to ManageUi, which fills or empties
 * the canvas's slot and raises the change event. Once services are up, change events of the
 * simulation re-run the rules they can affect. Between changes Update builds canvases for likely
 * next states, one per call, and ManageUi picks these up by template key. HudController and
 * HudLoader at the end serve screens with a canvas of their own.
 */
#include "client/hud/GameCanvasManager.h"

#include <algorithm>

#include "client/game/GameObservations.h"
#include "client/game/GameSimulation.h"
#include "client/hud/HudGame.h"
#include "client/shell/input/InputService.h"
#include "foundation/extensions/WaitConditions.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"
#include "platform/input/InputSource.h"

namespace {

bool Lobby(const HudCanvasState& s) { return s.hasGame && s.gamePhase == GamePhase::LOBBY; }
bool PickNames(const HudCanvasState& s) { return s.hasGame && s.gamePhase == GamePhase::PICK_NAMES; }
bool Play(const HudCanvasState& s) { return s.hasGame && s.gamePhase == GamePhase::PLAY; }
bool Results(const HudCanvasState& s) { return s.hasGame && s.gamePhase == GamePhase::RESULTS; }
// True until the lobby starts to shut down. From then on a ranked lobby passes the rules written
// with !FirstRankedLobby, so its player list, deck builder and pooled chat canvases appear only at
// that point.
bool FirstRankedLobby(const HudCanvasState& s) {
  return Lobby(s) && s.gameType == GameType::Ranked && !s.lobbyShuttingDown;
}
bool PartyLobby(const HudCanvasState& s) { return Lobby(s) && s.gameType == GameType::Party; }
bool HostedLobby(const HudCanvasState& s) { return Lobby(s) && GameTypeExtensions::IsHostedGameMode(s.gameType); }
bool NonHostedLobby(const HudCanvasState& s) {
  return Lobby(s) && GameTypeExtensions::IsNonHostedGameMode(s.gameType);
}
bool InTrial(const HudCanvasState& s) { return s.hasGame && s.playPhase == PlayPhase::TRIAL; }
bool WhoDied(const HudCanvasState& s) {
  return s.hasGame && (s.playPhase == PlayPhase::WHO_DIED_AND_HOW || s.playPhase == PlayPhase::POST_TRIAL_WHO_DIED_AND_HOW);
}
bool LobbyPickNamesOrPlay(const HudCanvasState& s) { return Lobby(s) || PickNames(s) || Play(s); }

}  // namespace

HudCanvasState HudCanvasState::Current() {
  const GameView game = HudGame().Game();
  HudCanvasState s;
  s.hasGame = game.IsGameInfoAvailable();
  s.homeSceneLoaded = HudGame().IsHomeScene();
  // homeSceneLoaded is filled before this return because the AFK detector's rule reads it even
  // without a game. Everything else keeps its default, which makes the phase tests false.
  if (!s.hasGame) return s;
  s.gamePhase = game.GetGameInfo().gamePhase;
  s.playPhase = game.GetCurrentPlayPhase();
  s.gameType = game.GetCurrentGameType();
  s.lobbyShuttingDown = game.GetCurrentLobby().isShuttingDown;
  s.alive = game.AmIAlive();
  s.onTrial = game.AmIOnTrial();
  s.canParticipateInTrial = GameCanvasManager::CanParticipateInTrial();
  if (const TrialData* trial = game.GetCurrentTrialData()) s.trialPhase = trial->trialPhase;
  return s;
}

bool HudCanvasRuleHolds(HudCanvas canvas, const HudCanvasState& s) {
  using C = HudCanvas;
  switch (canvas) {
    case C::LobbyRoleDeckBuilderElementsCanvas:
    case C::LobbyCustomizationElementsCanvas:
    case C::LobbyPreviousGameViewElementsCanvas:
    case C::PlayerListElementsCanvas:
      return Lobby(s) && !FirstRankedLobby(s);
    case C::LobbyRoleDeckElementsCanvas:
      return Lobby(s) && !PartyLobby(s) && s.gameType != GameType::Ranked;
    case C::LobbyInfoElementsCanvas:
      return HostedLobby(s);
    case C::LobbyClassicElementsCanvas:
      return PartyLobby(s) || NonHostedLobby(s);
    case C::LobbyTimerElementsCanvas:
    case C::LobbyHouseOwnerElementsCanvas:
      return Lobby(s);
    case C::PartyLobbyElementsCanvas:
      return PartyLobby(s);
    case C::LobbyHouseIndicatorElementsCanvas:
    case C::DockElementsCanvas:
      return Lobby(s) || Play(s);
    case C::TimerElementsCanvas:
      return PickNames(s) || Play(s);
    case C::PickNamesCanvas:
      return PickNames(s);
    case C::WhoDiedAndHowPhaseCanvas:
      return WhoDied(s);
    case C::ChatElementsCanvas:
    case C::DevElementsCanvas:
      return false;
    case C::PooledChatElementsCanvas:
      return s.hasGame && (Lobby(s) || PickNames(s) || Play(s) || Results(s)) && !FirstRankedLobby(s);
    case C::TrialElementsCanvas:
      return InTrial(s);
    case C::JudgmentElementsCanvas:
      return InTrial(s) && !s.onTrial && s.canParticipateInTrial && s.trialPhase == TrialPhase::VOTING;
    case C::PlayerPopupElementsCanvas:
    case C::RoleMenuPopupElementsCanvas:
    case C::KeywordMenuPopupElementsCanvas:
    case C::RoleCardPopupElementsCanvas:
    case C::RoleListPopupElementsCanvas:
    case C::KeywordTooltipElementsCanvas:
    case C::GameModifierPopupElementsCanvas:
    case C::ReportPlayerPopupElementsCanvas:
      return LobbyPickNamesOrPlay(s);
    case C::EndGameBannerElementsCanvas:
      return Results(s);
    case C::FriendsAndNotificationsElementsCanvas:
      return Lobby(s) || (Play(s) && !s.alive);
    case C::GhostPlayElementsCanvas:
      return Play(s) && !s.alive;
    case C::AfkDetectorElementsCanvas:
      return !s.homeSceneLoaded;
    case C::DebugElementsCanvas:
    case C::PersistentElementsCanvas:
    case C::AchievementsElementsCanvas:
    case C::TopBarFeedbackElementsCanvas:
    case C::TooltipCanvas:
      return true;
    // A canvas added to the enum without a case of its own ends here and gets the play-phase rule,
    // so one meant for another phase needs a case above.
    default:
      break;
  }
  // Every remaining canvas is a play-phase canvas.
  return Play(s);
}

std::set<std::string> HudCanvasesFor(const HudCanvasState& state, bool phoneLayout) {
  std::set<std::string> keys;
  for (const HudCanvasEntry& entry : kHudCanvases)
    if (HudCanvasRuleHolds(entry.canvas, state)) keys.insert(HudCanvasKey(entry.canvas, phoneLayout));
  return keys;
}

std::vector<HudCanvasState> UpcomingHudCanvasStates(const HudCanvasState& state) {
  if (!state.hasGame) return {};
  // Copies the present state and replaces the phases. Trial details are cleared so that a trial
  // under way does not leak into the prediction, while game type, alive and the other fields carry
  // over.
  const auto in = [&](GamePhase game, PlayPhase play) {
    HudCanvasState next = state;
    next.gamePhase = game;
    next.playPhase = play;
    next.trialPhase = TrialPhase::NONE;
    next.onTrial = false;
    return next;
  };
  switch (state.gamePhase) {
    case GamePhase::NONE: {
      // Joined, the first game information on its way: the lobby comes first.
      HudCanvasState lobby = in(GamePhase::LOBBY, PlayPhase::NONE);
      if (lobby.gameType == GameType::None) lobby.gameType = GameType::Classic;
      return {lobby};
    }
    case GamePhase::LOBBY:
    case GamePhase::PICK_NAMES: {
      // Everybody starts the game alive.
      HudCanvasState day = in(GamePhase::PLAY, PlayPhase::FIRST_DISCUSSION);
      day.alive = true;
      if (state.gamePhase == GamePhase::PICK_NAMES) return {day};
      return {in(GamePhase::PICK_NAMES, PlayPhase::NONE), day};
    }
    case GamePhase::PLAY: {
      HudCanvasState judgment = in(GamePhase::PLAY, PlayPhase::TRIAL);
      // Voting and the right to take part are forced on, since the judgment canvas needs both: a
      // player who cannot vote at this moment still gets it built ahead. The helper has already
      // cleared onTrial, which would rule the canvas out.
      judgment.trialPhase = TrialPhase::VOTING;
      judgment.canParticipateInTrial = true;
      HudCanvasState dead = state;
      dead.alive = false;
      return {judgment, in(GamePhase::PLAY, PlayPhase::WHO_DIED_AND_HOW), dead, in(GamePhase::RESULTS, PlayPhase::NONE)};
    }
    default:
      return {};
  }
}

// The two refusals come first and the capability decides what is left. Example: a dead player at
// position 4 with the ghost card in the deck and the defendant at 7 passes both refusals; with the
// defendant at 4 the answer is false whatever the capability.
bool CanParticipateInTrial(bool alive, bool deckHasGhostModifier, int32_t myPosition, int32_t defendantPosition,
                           Capability capability) {
  if (!alive && !deckHasGhostModifier) return false;
  if (myPosition == defendantPosition) return false;
  return HasCapability(capability, Capability::TRIAL);
}

// ---- the manager

platform::Event<std::string_view, bool>& GameCanvasManager::OnCanvasChanged() {
  static platform::Event<std::string_view, bool> changed;
  return changed;
}

GameCanvasManager::GameCanvasManager() {
  isPhoneLayout = [] {
    const ScreenMode mode = HomeInterfaceService::GetScreenMode();
    return mode == ScreenMode::Mobile || mode == ScreenMode::IOSOverride;
  };
}

bool GameCanvasManager::CanParticipateInTrial() {
  const GameView game = HudGame().Game();
  const GameSimulation* sim = game.GetCurrentGameSim();
  if (!sim) return false;
  const auto& deck = sim->roleDeckBuilder.Data();
  const bool ghost = deck && std::find(deck->modifierCards.begin(), deck->modifierCards.end(), Role::GHOST_ZERA) !=
                                 deck->modifierCards.end();
  const TrialData* trial = sim->trialData.Data().get();
  // The leading :: is needed, as the member of the same name hides the free function. With no
  // trial the defendant is passed as -1, and a missing deck counts as one without the ghost card.
  return ::CanParticipateInTrial(game.AmIAlive(), ghost, game.GetMyPosition(),
                                 trial ? trial->defendantPosition : -1, sim->capability.Data());
}

void GameCanvasManager::Start() { StartRoutine(StartWhenReady()); }

// Nothing is built or subscribed until the wait ends; the rest then runs in one go, with no
// further suspension. The canvases listed here are made directly, because HandleOnGameInfoChanged
// leaves the Start rule out.
platform::Routine GameCanvasManager::StartWhenReady() {
  co_await WaitForServiceInitialization{};
  ManageUi(true, kSettingsElementsCanvasKey, settingsInstance_);
  const bool phone = PhoneLayout();
  for (HudCanvas canvas : {HudCanvas::PersistentElementsCanvas, HudCanvas::AchievementsElementsCanvas,
                           HudCanvas::TopBarFeedbackElementsCanvas, HudCanvas::TooltipCanvas,
                           HudCanvas::DebugElementsCanvas})
    ManageUi(true, HudCanvasKey(canvas, phone), Slot(canvas, phone));

  if (GameSimulation* sim = HudGame().Game().GetCurrentGameSim()) {
    if (GameObservations* store = sim->observations.get()) {
      subscriptions_ += store->gameInfo.OnDataChanged.Subscribe([this](const auto&) { HandleOnGameInfoChanged(); });
      subscriptions_ += store->myDiscussionPlayer.OnChanged.Subscribe(
          [this](IObservation&) { HandleOnMyDiscussionPlayerChanged(); });
      subscriptions_ += store->lobby.OnDataChanged.Subscribe([this](const auto&) { HandleOnLobbyInfoChanged(); });
    }
    subscriptions_ += sim->trialData.OnChanged.Subscribe([this](const auto&) { HandleTrialDataChanged(); });
  }
  HandleOnGameInfoChanged();
  subscriptions_ += HudGame().Input().OnQuadDoubleTap.Subscribe([this] { OnQuadDoubleTap(); });
  started_ = true;
}

void GameCanvasManager::Update() {
  if (started_ && prepareAhead) PrepareNext();
  const platform::input::IInputSource& input = platform::input::CurrentInput();
  using platform::input::KeyCode;
  if (input.GetKeyDown(KeyCode::BackQuote) && (input.GetKey(KeyCode::LeftShift) || input.GetKey(KeyCode::RightShift)))
    ToggleDevMenu();
}

void GameCanvasManager::OnDestroy() {
  // A start-up routine still waiting would otherwise resume on a destroyed manager, and the
  // subscribed handlers hold `this`.
  StopAllRoutines();
  subscriptions_.Clear();
}

// The argument is unused since Manage asks PhoneLayout itself. Both layouts are visited there, so
// the old form of a canvas goes as the new one comes.
void GameCanvasManager::SetScreenMode(ScreenMode) { Manage(HudCanvasRule::Dock); }

// Each listed rule runs with its own fresh snapshot. Start and DevToggle are not listed: the
// start-up canvases stay for the whole scene, and running the developer canvas's rule, which is
// false, would close a menu its toggle had opened. A new rule has to join this list to follow the
// game information.
void GameCanvasManager::HandleOnGameInfoChanged() {
  for (HudCanvasRule rule :
       {HudCanvasRule::Dock, HudCanvasRule::Lobby, HudCanvasRule::PlayPhase, HudCanvasRule::PickNames,
        HudCanvasRule::WhoDiedAndHow, HudCanvasRule::Chat, HudCanvasRule::PlayerPopup, HudCanvasRule::RoleMenuPopup,
        HudCanvasRule::RoleCardPopup, HudCanvasRule::RoleListPopup, HudCanvasRule::KeywordMenuPopup,
        HudCanvasRule::KeywordTooltip, HudCanvasRule::GameModifierPopup, HudCanvasRule::Trial, HudCanvasRule::Results,
        HudCanvasRule::Timer, HudCanvasRule::Indicator, HudCanvasRule::FriendsAndNotifications,
        HudCanvasRule::ReportPlayerPopup, HudCanvasRule::GhostPlay, HudCanvasRule::AfkDetector})
    Manage(rule);
}

// The lobby record carries isShuttingDown, which FirstRankedLobby reads. Chat is re-run too
// because the pooled chat canvas is kept out of a ranked lobby until then.
void GameCanvasManager::HandleOnLobbyInfoChanged() {
  Manage(HudCanvasRule::PickNames);
  Manage(HudCanvasRule::Lobby);
  Manage(HudCanvasRule::Chat);
}

void GameCanvasManager::HandleTrialDataChanged() { Manage(HudCanvasRule::Trial); }

void GameCanvasManager::HandleOnMyDiscussionPlayerChanged() {
  Manage(HudCanvasRule::FriendsAndNotifications);
  Manage(HudCanvasRule::GhostPlay);
}

// Visits both layouts for every canvas of the rule, so an instance in the layout not in use is
// told to go. Example: with the phone layout newly in use and a desktop dock canvas present, the
// first pass makes the phone canvas and the second destroys the desktop one.
void GameCanvasManager::Manage(HudCanvasRule rule) {
  if (rule == HudCanvasRule::Chat)
    platform::PlatformLog(platform::LogLevel::Info, "ManageChatElements usePooledChat ? true");
  const HudCanvasState state = HudCanvasState::Current();
  const bool phone = PhoneLayout();
  for (bool phoneSide : {true, false})
    for (const HudCanvasEntry& entry : kHudCanvases)
      if (entry.rule == rule)
        ManageUi(HudCanvasRuleHolds(entry.canvas, state) && phone == phoneSide, HudCanvasKey(entry.canvas, phoneSide),
                 Slot(entry.canvas, phoneSide));
}

size_t GameCanvasManager::PreparedCount() const {
  size_t count = 0;
  for (const auto& side : prepared_)
    for (const platform::Ref<GameCanvas>& canvas : side) count += canvas ? 1 : 0;
  return count;
}

// Walks the upcoming states in order and builds the first canvas that is neither shown nor already
// built, so the state listed first is served first. Example: in a classic lobby the canvases of
// name picking come before those that only the first day needs.
bool GameCanvasManager::PrepareNext() {
  const HudCanvasState now = HudCanvasState::Current();
  const bool phone = PhoneLayout();
  if (nothingLeftFor_ && nothingLeftFor_->first == now && nothingLeftFor_->second == phone) return false;
  for (const HudCanvasState& next : UpcomingHudCanvasStates(now))
    for (const HudCanvasEntry& entry : kHudCanvases) {
      // Start canvases are made by StartWhenReady and the developer canvas by its toggle, so
      // neither belongs to a coming phase.
      if (entry.rule == HudCanvasRule::Start || entry.rule == HudCanvasRule::DevToggle) continue;
      if (Slot(entry.canvas, phone) || prepared_[phone ? 1 : 0][static_cast<size_t>(entry.canvas)]) continue;
      if (!HudCanvasRuleHolds(entry.canvas, next)) continue;
      if (!preparedHolder_) {
        platform::GameObject& holder = platform::GameObject::Create("PreparedCanvases", *transform());
        holder.SetActive(false);
        preparedHolder_ = &holder;
      }
      // Under the inactive holder the builders run as always, but nothing on the canvas wakes.
      GameCanvas* canvas =
          platform::Templates::Instantiate<GameCanvas>(HudCanvasKey(entry.canvas, phone), preparedHolder_->transform());
      // A template that yields nothing is passed over and tried again at the next call, until the
      // rest is done and the remembered pair below stops the search.
      if (!canvas) continue;
      prepared_[phone ? 1 : 0][static_cast<size_t>(entry.canvas)] = canvas;
      return true;
    }
  nothingLeftFor_.emplace(now, phone);
  return false;
}

// Acts only if the wish and the slot disagree, so repeated runs of a rule are harmless. `instance`
// is the slot itself, and writing it here is what Instance and ExistingCanvases later see.
void GameCanvasManager::ManageUi(bool shouldShowUi, std::string_view templateKey, platform::Ref<GameCanvas>& instance) {
  if (shouldShowUi && !instance) {
    GameCanvas* canvas = nullptr;
    // A canvas built ahead wakes where a fresh one would be made: the manager's last child.
    for (auto& side : prepared_)
      for (platform::Ref<GameCanvas>& ready : side)
        if (!canvas && ready && ready->gameObject()->templateKey() == templateKey) {
          canvas = ready.Get();
          ready = nullptr;
          canvas->transform()->SetParent(transform(), false);
        }
    if (!canvas) canvas = platform::Templates::Instantiate<GameCanvas>(templateKey, transform());
    if (!canvas) return;  // the template's own log line tells why
    // Filled before Init and the event, so code that either one calls finds the canvas in its slot
    // and a nested run does not make a second.
    instance = canvas;
    canvas->Init(uiCamera);
    OnCanvasChanged().Raise(templateKey, true);
  } else if (!shouldShowUi && instance) {
    platform::Object::Destroy(instance->gameObject());
    // Cleared before the event, so a listener that asks for the canvas gets null and not one being
    // destroyed.
    instance = nullptr;
    OnCanvasChanged().Raise(templateKey, false);
  }
}

void GameCanvasManager::ToggleDevMenu() {
  const GameSimulation* sim = HudGame().Game().GetCurrentGameSim();
  const int32_t level = sim ? sim->userLevel.Data() : -1;
  const bool phone = PhoneLayout();
  // Level 3 or higher opens the menu; a missing simulation gives -1 and so does not. When the menu
  // is open, or the level is too low, control falls through to the removal, which does nothing for
  // an empty slot.
  if (level > 2 && !Slot(HudCanvas::DevElementsCanvas, phone)) {
    ManageUi(true, HudCanvasKey(HudCanvas::DevElementsCanvas, phone), Slot(HudCanvas::DevElementsCanvas, phone));
    return;
  }
  for (bool side : {true, false})
    ManageUi(false, HudCanvasKey(HudCanvas::DevElementsCanvas, side), Slot(HudCanvas::DevElementsCanvas, side));
}

GameCanvas* GameCanvasManager::Instance(HudCanvas canvas, bool phoneLayout) const {
  return instances_[phoneLayout ? 1 : 0][static_cast<size_t>(canvas)].Get();
}

// Canvases built ahead are left out, as they wait in prepared_ and not in a slot.
std::set<std::string> GameCanvasManager::ExistingCanvases() const {
  std::set<std::string> keys;
  for (bool side : {true, false})
    for (const HudCanvasEntry& entry : kHudCanvases)
      if (Instance(entry.canvas, side)) keys.insert(HudCanvasKey(entry.canvas, side));
  return keys;
}

// ---- single-canvas screens

void HudController::Awake() {
  if (!m_hudCanvas)
    platform::PlatformLog(platform::LogLevel::Error, "Canvas not set in HudController on " + gameObject()->name() +
                                                         ", HudController will not operate correctly");
}

void HudController::Initialize(platform::Camera* uiCamera) {
  if (platform::Canvas* canvas = m_hudCanvas.Get()) canvas->SetWorldCamera(uiCamera);
}

void HudLoader::Start() { StartRoutine(LoadWhenReady()); }

platform::Routine HudLoader::LoadWhenReady() {
  co_await WaitForServiceInitialization{};
  platform::GameObject* root = uiTemplate.Instantiate();
  if (!root) co_return;
  // An instance without a HudController stays in the scene; it just receives no camera.
  if (HudController* controller = root->GetComponent<HudController>()) controller->Initialize(UICamera);
}
