/*
 * Keeps a local AFK status in step with the game server. Update turns key and pointer presses into
 * "active" reports, limited by the timer, while the subscription made in Start turns the server's
 * verdicts into the dialog or the return to login. Both sides meet in m_afkStatus: a verdict sets
 * it, and a status other than Active lets the next press through without waiting for the timer.
 */
#include "client/game/AFKDetectorController.h"

#include "client/game/GameServices.h"
#include "client/game/UiHelpers.h"
#include "client/shell/ApplicationController.h"
#include "client/shell/HomeServices.h"
#include "client/shell/NavigationController.h"
#include "client/shell/Service.h"
#include "client/shell/audio/Sounds.h"
#include "platform/core/Clock.h"
#include "platform/core/PlatformLog.h"
#include "platform/input/InputSource.h"

AFKDetectorController::AFKDetectorController() {
  // The services are looked up on each call, not captured, so the defaults follow whichever store
  // is current.
  myDiscussionPosition = []() -> std::optional<int32_t> {
    const GameObservations* store = GameServices::Instance().Sim().info();
    if (!store || !store->myDiscussionPlayer.Data) return std::nullopt;
    return store->myDiscussionPlayer.Data->position;
  };
  send = [](GameMessage& message) { return GameServices::Instance().Network().Send(message); };
  playSound = [](std::string_view path) { PlayUISound(path); };
}

void AFKDetectorController::Start() {
  m_afkStatus = AFKStatus::Active;
  AFKDisplayDialog.SetActive(false);
  ResetTimer();
  if (GameSimulation* simulation = GameServices::Instance().Sim().simulation())
    afkSubscription_ = simulation->incomingAfkMessage.OnChanged.Subscribe(
        [this](const std::shared_ptr<AfkMessage>& message) { HandleIncomingAfkStatusMessage(message); });
}

void AFKDetectorController::OnDestroy() {
  // The subscription outlives a simulation that is already gone without harm.
  afkSubscription_.Reset();
}

void AFKDetectorController::Update() {
  if (platform::input::CurrentInput().AnyKey()) hasInteracted = true;
  const bool expired = timer.targetTime() < platform::CurrentClock().UtcNow();
  // A press is remembered until the timer is reset. One made 10 seconds into the minute is
  // therefore reported when the 60 seconds run out, with no second press needed.
  if ((expired || m_afkStatus != AFKStatus::Active) && hasInteracted) NotifyServerOfActive();
}

void AFKDetectorController::OnPointerDown() {
  if (playSound) playSound(Sounds::CLICK1);
  hasInteracted = true;
}

void AFKDetectorController::ResetTimer() {
  hasInteracted = false;
  timer.SetSeconds(CACHE_ACTIVE_DURATION);
}

// The status must be Active before sending, because the message is built from m_afkStatus. The
// timer restarts even if the validity check then fails, so the next attempt needs a new press and
// an expired timer.
void AFKDetectorController::NotifyServerOfActive() {
  ResetTimer();
  if (AFKDisplayDialog.active) AFKDisplayDialog.SetActive(false);
  m_afkStatus = AFKStatus::Active;
  if (NotifyServerOfAFKStatus_CheckValidity()) NotifyServerOfAFKStatus_SendAfkMessage();
}

void AFKDetectorController::NotifyServerOfAFKStatus() {
  if (NotifyServerOfAFKStatus_CheckValidity()) NotifyServerOfAFKStatus_SendAfkMessage();
}

bool AFKDetectorController::NotifyServerOfAFKStatus_CheckValidity() const {
  if (!gameObject()) return false;
  if (!GameServices::Instance().Sim().simulation()) return false;
  // The function is tested before it is called, since calling an empty std::function throws.
  // Requiring a position also keeps the -1 of GetPlayerId out of messages sent after this check.
  return myDiscussionPosition && myDiscussionPosition().has_value() && send;
}

int AFKDetectorController::GetPlayerId() const {
  const std::optional<int32_t> position = myDiscussionPosition ? myDiscussionPosition() : std::nullopt;
  return position.value_or(-1);
}

void AFKDetectorController::NotifyServerOfAFKStatus_SendAfkMessage() {
  AfkMessage message(GetPlayerId(), m_afkStatus);
  SendAfkMessage(message);
}

void AFKDetectorController::SendAfkMessage(AfkMessage& message) {
  if (send) send(message);
}

void AFKDetectorController::HandleIncomingAfkStatusMessage(const std::shared_ptr<AfkMessage>& afkMessage) {
  if (!afkMessage) return;
  const std::optional<int32_t> mine = myDiscussionPosition ? myDiscussionPosition() : std::nullopt;
  // Without a known position no verdict can be matched to this player, so it is dropped.
  if (!mine || afkMessage->playerId != *mine) return;
  switch (afkMessage->afkStatus) {
    case AFKStatus::AFK:
      HandleOnAfk();
      return;
    case AFKStatus::Timeout:
      HandleOnTimeout();
      return;
    // An Active status from the server changes nothing here; the dialog closes through
    // NotifyServerOfActive or a timeout.
    default:
      return;
  }
}

void AFKDetectorController::HandleOnAfk() {
  // From here Update no longer waits for the timer: any press since the last reset, even one
  // before this verdict, reports the player active.
  m_afkStatus = AFKStatus::AFK;
  AFKDisplayDialog.SetActive(true);
  InitializeTimerDisplay();
  if (playSound) playSound(Sounds::DING);
}

void AFKDetectorController::InitializeTimerDisplay() { TimerDisplay.Seconds = kWarningSeconds; }

void AFKDetectorController::HandleOnTimeout() {
  platform::PlatformLog(platform::LogLevel::Info, "AFK timed out. Disconnecting user and sending to login screen.");
  m_afkStatus = AFKStatus::Timeout;
  AFKDisplayDialog.SetActive(false);
  if (Service::Exists()) {
    HomeApplicationService& application = Service::Home().ApplicationService();
    // The login message is filled in before the scene reload below is requested.
    application.LoginMessageDescription.clear();
    application.LoginMessagel10nKey = "GUI_YOU_HAVE_BEEN_LOGGED_OUT";
  }
  if (ApplicationController* context = ApplicationController::ApplicationContext.Get())
    if (context->navigationController) context->navigationController->ReloadLoginScene();
}
