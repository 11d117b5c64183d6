/*
 * Turns notices of a broken home connection into delayed reconnect requests and, when those run
 * out or are refused, into a return to the login scene. Every break handler ends in
 * ShowLostConnectionMessage, which ignores the notice, starts TryReconnect or passes on to
 * ShowMaxConnectionsAttemptedMessage. retryWaiting_ and givingUp_ are the gates that keep several
 * notices of one break from starting several routines. HandleOnReconnectStatusReceived closes a
 * run of attempts and resets the counter.
 */
#include "client/game/ConnectDisconnectListener.h"

#include "client/game/GameServices.h"
#include "client/game/UiHelpers.h"
#include "client/shell/ApplicationController.h"
#include "client/shell/HomeServices.h"
#include "client/shell/NavigationController.h"
#include "client/shell/Service.h"
#include "client/shell/TextKeys.h"
#include "client/shell/account/HomeUserService.h"
#include "client/shell/audio/Sounds.h"
#include "client/shell/navigation/SceneManifest.h"
#include "foundation/extensions/WaitConditions.h"
#include "foundation/text/Replace.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "protocol/home/HomeNetworkService.h"

namespace {

ApplicationController* Context() { return ApplicationController::ApplicationContext.Get(); }

bool IsSceneLoaded(std::string_view name) {
  platform::Engine* engine = platform::Engine::TryCurrent();
  // Without a running engine no scene counts as loaded, so the default scene checks answer false
  // instead of failing.
  if (!engine) return false;
  platform::Scene* scene = engine->scenes().GetSceneByName(name);
  return scene && scene->IsValid() && scene->isLoaded();
}

HomeLoggingService& HomeLogging() { return Service::Home().LoggingService(); }

std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  // The result is a view into the argument. For "  ab " first is 2 and last is 3, so two
  // characters are kept.
  return text.substr(first, last - first + 1);
}

}  // namespace

std::string JoinTrimmed(std::string_view desc, std::string_view text) {
  std::string joined(desc);
  joined += ' ';
  joined += text;
  // Trimming drops the separating space when one side is empty: "" and "Lost" join to " Lost" and
  // give "Lost". The copy is needed because the trimmed view points into the local string.
  return std::string(Trim(joined));
}

// Fills each hook with a default that looks up the running client at call time, so the listener
// can be built before those services exist. Callers test a hook before using it, so one may also
// be left empty.
ConnectDisconnectListener::ConnectDisconnectListener() {
  isGameScene = [] {
    ApplicationController* context = Context();
    if (!context || !context->navigationController) return false;
    return IsSceneLoaded(SceneNames::HxmGameScene) || IsSceneLoaded(SceneNames::GameSceneBase);
  };
  isLoginScene = [] { return IsSceneLoaded(SceneNames::LoginScene); };
  isGameReconnecting = [] { return GameServices::Instance().Network().IsReconnecting.Get(); };
  isGameConnected = [] { return GameServices::Instance().Network().IsConnected(); };
  enableHeartbeat = [] {
    if (ApplicationController* context = Context()) context->EnableHeartbeat();
  };
  disableHeartbeat = [] {
    if (ApplicationController* context = Context()) context->DisableHeartbeat();
  };
  playSound = [](std::string_view path) { PlayUISound(path); };
}

void ConnectDisconnectListener::Start() { StartRoutine(WaitThenInitialize()); }

platform::Routine ConnectDisconnectListener::WaitThenInitialize() {
  // The home services are used right after this wait, so subscribing has to come after start-up.
  co_await WaitForServiceInitialization{};
  InitializeListeners();
}

void ConnectDisconnectListener::InitializeListeners() {
  HomeLogging().Log("Initializing listeners related to connecting/disconnecting/reconnecting.");
  HomeServices& home = Service::Home();
  auto& network = home.NetworkService();
  HomeApplicationService& application = home.ApplicationService();
  HomeUserService& user = home.UserService();
  // Dropping the old subscriptions first makes a second call harmless; otherwise each notice would
  // be handled twice.
  listeners_.Clear();
  listeners_ += network.OnConnected.Subscribe([this](bool isReconnect) { HandleOnConnected(isReconnect); });
  listeners_ += application.OnDisconnected.Subscribe([this] { HandleServerOnDisconnected(); });
  listeners_ += application.OnClientConnectionLost.Subscribe([this] { HandleServerOnDisconnected(); });
  listeners_ += network.OnDisconnected.Subscribe(
      [this](DisconnectErrorReason reason, const std::string& description, const std::string& trace) {
        OnDisconnected(reason, description, trace);
      });
  listeners_ += user.OnSendMessageToServerFailed.Subscribe([this](const std::string& reason) { HandleServerOnSendMessageToServerFailed(reason); });
  listeners_ += user.OnReconnectStatusReceived.Subscribe([this](ReconnectStatus status) { HandleOnReconnectStatusReceived(status); });
  listenersInitialized_ = true;
}

void ConnectDisconnectListener::OnDestroy() {
  // The subscribed lambdas hold a bare `this`, so they must be gone before the component is.
  listeners_.Clear();
  listenersInitialized_ = false;
}

// Stopping the waiting routine keeps it from requesting a reconnect on a connection that is
// already up. The flag must be cleared here because the stopped routine no longer can; left set,
// it would make the next break look like part of this one.
void ConnectDisconnectListener::HandleOnConnected(bool) {
  // The record stays: a later connection stops the same routine again, which is harmless.
  if (iReconnectCoroutine) StopRoutine(iReconnectCoroutine);
  retryWaiting_ = false;
}

void ConnectDisconnectListener::HandleServerOnDisconnected() {
  resultReceived = false;
  ShowLostConnectionMessage("");
}

void ConnectDisconnectListener::OnDisconnected(DisconnectErrorReason reason, const std::string& description, const std::string&) {
  // A disconnect without an error reason is not a break and starts no retry.
  if (reason == DisconnectErrorReason::None) return;
  HomeLogging().Log("OnDisconnect: " + description + ".");
  resultReceived = false;
  ShowLostConnectionMessage(description);
}

void ConnectDisconnectListener::HandleServerOnSendMessageToServerFailed(const std::string& reason) {
  resultReceived = false;
  ShowLostConnectionMessage(reason);
}

// A hook that is unset counts as false. The scene is checked first, so the connection hooks are
// not asked outside a game.
bool ConnectDisconnectListener::IsInOngoingGame() const {
  if (!isGameScene || !isGameScene()) return false;
  return (isGameConnected && isGameConnected()) || (isGameReconnecting && isGameReconnecting());
}

// Worked out anew for each break, so the limit can drop during a run: after 12 attempts in a game,
// a break outside it compares 12 with the default 5 and gives up.
int ConnectDisconnectListener::CurrentAttemptLimit() const {
  return IsInOngoingGame() ? kGameReconnectAttempts : MaxConnectionAttempts;
}

void ConnectDisconnectListener::ShowLostConnectionMessage(std::string_view desc) {
  // Comes before the early returns, so the heartbeat stops even when the notice itself is ignored.
  if (disableHeartbeat) disableHeartbeat();
  if (givingUp_ || (isLoginScene && isLoginScene())) return;
  if (retryWaiting_) {
    // Another notice of the break whose retry is already waiting.
    if (!desc.empty()) HomeLogging().Log("Connection lost: " + std::string(desc) + ".");
    return;
  }
  // Compared before counting: with a limit of 5, breaks that find 0 to 4 attempts become attempts
  // 1 to 5, and the next one gives up.
  if (connectionAttempts >= CurrentAttemptLimit()) {
    ShowMaxConnectionsAttemptedMessage(desc);
    return;
  }
  ++connectionAttempts;
  const std::string text =
      JoinTrimmed(desc, ReplaceAll(l10n("GUI_RECONNECT_LOST_CONNECTION"), "%num%", std::to_string(connectionAttempts)));
  HomeLogging().LogWarning(text);
  // During a game the home connection comes back in the background: one notice is enough.
  const bool inGame = IsInOngoingGame();
  if (!inGame || !toldDuringGame_)
    GameServices::Instance().HudMessage().ShowMessage(text, 1.0f, true, true, HudMessageType::Warning);
  // Outside a game this falls back to false, so the first loss in a later game is shown again.
  toldDuringGame_ = inGame;
  retryWaiting_ = true;
  iReconnectCoroutine = StartRoutine(TryReconnect(kReconnectDelaySeconds));
}

platform::Routine ConnectDisconnectListener::TryReconnect(float delay) {
  co_await platform::WaitSeconds{delay};
  // A failure of this attempt is the next break.
  retryWaiting_ = false;
  HomeLogging().Log("Requesting reconnect " + std::to_string(connectionAttempts) + ".");
  // The flag is already down, so even a failure reported from inside this call counts as a new
  // attempt.
  Service::Home().UserService().Reconnect();
}

void ConnectDisconnectListener::ShowMaxConnectionsAttemptedMessage(std::string_view desc) {
  if (disableHeartbeat) disableHeartbeat();
  const std::string text = JoinTrimmed(desc, l10n("GUI_MAX_CONNECTIONS_ATTEMPTED"));
  HomeLogging().LogWarning(text);
  GameServices::Instance().HudMessage().ShowMessage(text, 0.01f, true, true, HudMessageType::Critical);
  // Set for the whole delay before the login scene, so notices arriving in those 2 seconds start
  // no retry and no second return.
  givingUp_ = true;
  StartRoutine(ReturnToLogin(kReturnToLoginDelaySeconds));
}

platform::Routine ConnectDisconnectListener::ReturnToLogin(float delay) {
  co_await platform::WaitSeconds{delay};
  // The login scene signs in afresh: the next break is a first attempt again.
  givingUp_ = false;
  connectionAttempts = 0;
  toldDuringGame_ = false;
  // The counters are reset even when there is no navigation controller to show the scene.
  if (ApplicationController* context = Context())
    if (context->navigationController) context->navigationController->ShowScene(SceneType::LOGIN);
}

// Any status ends the run of attempts. Success resumes the session, a status without text changes
// nothing more, and the others show their text and lead to the login scene.
void ConnectDisconnectListener::HandleOnReconnectStatusReceived(ReconnectStatus status) {
  resultReceived = true;
  connectionAttempts = 0;
  toldDuringGame_ = false;
  if (ILogger* logger = HomeLogging().GetLogger())
    logger->LogVerbose("HandleOnReconnectStatusReceived : " + Home::Shared::Enums::ToString(status));
  // The text key is built from the status number, so renumbering the enumeration would pair
  // statuses with the wrong texts.
  const std::string text = l10n(TextKeys::Numbered(TextKeys::kReconnectMessage, static_cast<int>(status)));
  if (status == ReconnectStatus::Success) {
    if (playSound) playSound(Sounds::DING);
    // Undoes the switch-off made when the break was noticed; a new connection alone does not do
    // this.
    if (enableHeartbeat) enableHeartbeat();
    GameServices::Instance().HudMessage().ShowMessage(text, 2.0f, true, false, HudMessageType::Success);
    return;
  }
  if (text.empty()) return;
  if (playSound) playSound(Sounds::ERROR);
  GameServices::Instance().HudMessage().ShowMessage(text, 15.0f, true, false, HudMessageType::Critical);
  givingUp_ = true;
  StartRoutine(ReturnToLogin(kReturnToLoginDelaySeconds));
}
