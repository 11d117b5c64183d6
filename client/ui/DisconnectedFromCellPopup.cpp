/*
 * Drives the popup for a lost game connection, from the loss itself to a reconnect or the way out.
 * SetDisconnected and the REMOVE_FROM_CELL message choose the text and the button,
 * AttemptReconnect starts the clock, and CheckDeadline, run each frame, ends an attempt that takes
 * too long. The running attempt is marked by IsReconnecting in the network service, while
 * timedOut_ and closing_ belong to the popup and are never reset once set. The builder at the end
 * creates the objects and wires both buttons to the popup.
 */
#include "client/ui/DisconnectedFromCellPopup.h"

#include "client/game/GameServices.h"
#include "client/game/GameTextKeys.h"
#include "client/game/Gamewise.h"
#include "client/game/HudMessageService.h"
#include "client/shell/ApplicationController.h"
#include "client/shell/HomeServices.h"
#include "client/shell/NavigationController.h"
#include "client/shell/Service.h"
#include "client/shell/TextKeys.h"
#include "platform/core/EnumNames.h"
#include "platform/core/GameObject.h"
#include "platform/core/PlatformLog.h"
#include "protocol/home/HomeNetworkService.h"
#include "rules/KnownValues.h"

namespace {

NetworkService& Network() { return GameServices::Instance().Network(); }

void Log(const std::string& line) { platform::PlatformLog(platform::LogLevel::Info, line); }

}  // namespace

void DisconnectedFromCellPopup::Start() {
  messages_ = Network().MessageReceived.Subscribe(
      [this](GameMessage& message, platform::net::DeliveryMethod) { HandleMessage(message); });
}

void DisconnectedFromCellPopup::OnDestroy() {
  // The subscription's handler captures this popup, so it is dropped before the object goes.
  messages_.Reset();
  // The flag lives in the network service and would outlast the popup; clearing it here also
  // covers a popup destroyed by something other than Close.
  Network().IsReconnecting.Set(false);
}

void DisconnectedFromCellPopup::SetText(const std::string& text) {
  if (desc) desc->SetText(text);
}

void DisconnectedFromCellPopup::ShowReconnectButton(bool shown, bool clickable) {
  platform::Button* button = AttemptReconnectButton.Get();
  // Both references are optional: a popup without the button or the text label still runs its
  // logic and merely shows less.
  if (!button) return;
  button->gameObject()->SetActive(shown);
  button->SetEnabled(clickable);
}

bool DisconnectedFromCellPopup::ReconnectButtonShown() const {
  const platform::Button* button = AttemptReconnectButton.Get();
  return button && button->gameObject()->activeSelf();
}

bool DisconnectedFromCellPopup::ReconnectButtonClickable() const {
  const platform::Button* button = AttemptReconnectButton.Get();
  // The enabled state survives hiding. In the lobby SetDisconnected hides the button but leaves it
  // enabled, so being enabled alone does not mean that it can be clicked.
  return ReconnectButtonShown() && button->enabled();
}

// The lobby is the one phase that rules out the automatic attempt; any other phase value allows
// it.
bool DisconnectedFromCellPopup::CanWeHeuristicallyReconnect() { return Gamewise::GetCurrentGamePhase() != GamePhase::LOBBY; }

void DisconnectedFromCellPopup::SetDisconnected(const NetworkService::DisconnectFromCellInfo& info) {
  const std::string reasonLine =
      "DisconnectedFromCellPopup:: SetDisconnected reason: " + platform::EnumToString(info.disconnectReason);
  Log(reasonLine);
  if (timedOut_) {
    // The connection was given up at the deadline; only the way out is left.
    Log("DisconnectedFromCellPopup:: Already timed out, not reconnecting");
    return;
  }
  // A removal by the server takes precedence over the phase check: its message decides whether a
  // reconnect is offered, and no attempt starts by itself.
  if (info.removePlayerFromCellMessage) {
    HandleRemovedFromCell(*info.removePlayerFromCellMessage);
    return;
  }
  SetText(platform::EnumToString(info.disconnectReason));
  const bool reconnect = CanWeHeuristicallyReconnect();
  Log(std::string("DisconnectedFromCellPopup:: Heuristically Reconnecting ? ") + (reconnect ? "True" : "False"));
  // Outside the lobby this clickable state is brief, as AttemptReconnect below turns the button
  // unclickable while the attempt runs.
  ShowReconnectButton(reconnect, true);
  if (!reconnect) return;
  Log(reasonLine);
  SetText(l10n("GUI_RECONNECTING"));
  AttemptReconnect();
}

// Runs both from SetDisconnected and from a click on the button. Each call asks the network
// service to reconnect, but only the one that finds IsReconnecting false sets the deadline.
void DisconnectedFromCellPopup::AttemptReconnect() {
  Log("Attempt Reconnect");
  NetworkService& network = Network();
  network.Reconnect();
  ShowReconnectButton(true, false);
  // Repeated losses during one attempt share its deadline. If the first try starts at second 0 and
  // the connection drops again at second 10, Reconnect is called again but the limit stays at
  // second 24, so retries cannot extend it forever.
  if (network.IsReconnecting.Data()) return;
  reconnectByTime = platform::CurrentClock().UtcNow().AddSeconds(RECONNECT_TIME);
  network.IsReconnecting.Set(true);
}

// Works in two phases. Until timedOut_ is set it watches the running attempt; afterwards it waits
// for leaveAt_. An attempt started at second 0 fails on the first frame past 24, and the player
// leaves on the first frame more than 3 seconds after that one.
void DisconnectedFromCellPopup::CheckDeadline() {
  const platform::DateTime now = platform::CurrentClock().UtcNow();
  if (timedOut_) {
    if (now > leaveAt_) LeaveLostGame();
    return;
  }
  NetworkService& network = Network();
  // Without a running attempt reconnectByTime is stale or still zero, so the flag has to be tested
  // along with the time.
  if (!network.IsReconnecting.Data() || !(now > reconnectByTime)) return;
  Log("DisconnectedFromCellPopup:: Failed to recconect in time");
  network.IsReconnecting.Set(false);
  // The connection attempt still under way would fail later and its loss would start yet another
  // attempt, round and round: close it for good here.
  network.Shutdown();
  timedOut_ = true;
  leaveAt_ = now.AddSeconds(kLeaveAfterFailureSeconds);
  ShowReconnectButton(false, false);
  const std::string text = l10n("GUI_YOU_HAVE_BEEN_DISCONNECTED");
  SetText(text);
  // The banner outlasts the popup, which goes with the game scene.
  GameServices::Instance().HudMessage().ShowMessage(text, kLeaveAfterFailureSeconds, true, true, HudMessageType::Critical);
}

void DisconnectedFromCellPopup::LeaveLostGame() {
  // CheckDeadline calls this on every frame past leaveAt_, so a popup already on its way out must
  // not change the scene again.
  if (closing_) return;
  if (Service::Home().NetworkService().IsConnected()) {
    Log("DisconnectedFromCellPopup:: Leaving the lost game for the home scene");
    ExitToHome();
    return;
  }
  // Without a home connection (proxy mode, or the home server lost as well) there is no home
  // scene to go to.
  Log("DisconnectedFromCellPopup:: Leaving the lost game for the login scene");
  ApplicationController* context = ApplicationController::ApplicationContext.Get();
  // With no navigation controller the scene change is skipped, yet the popup still clears the flag
  // and closes.
  if (context && context->navigationController) context->navigationController->ShowScene(SceneType::LOGIN);
  Network().IsReconnecting.Set(false);
  Close();
}

// Reached with a message from the live connection or with the one stored in the disconnect
// details. Either way it ends the running attempt, so a later click on reconnect gets a full new
// deadline.
void DisconnectedFromCellPopup::HandleRemovedFromCell(const RemovePlayerFromCellMessage& msg) {
  Log("DisconnectedFromCellPopup:: HandleRemovedFromCell msg reason: " + platform::EnumToString(msg.reason) +
      " canReconnect " + (msg.canReconnect ? "True" : "False"));
  // The reason becomes part of a text key, so it goes through KnownOr with UNKNOWN as the
  // fallback. The shutdown test below reads the message's own value.
  const RemovedFromGameReason reason = rules_values::KnownOr(msg.reason, RemovedFromGameReason::UNKNOWN, "REMOVE_FROM_CELL.reason");
  SetText(l10n(TextKeys::Numbered(GameTextKeys::kRemovedFromCell, static_cast<int32_t>(reason))));
  ShowReconnectButton(msg.canReconnect, true);
  Network().IsReconnecting.Set(false);
  if (msg.reason == RemovedFromGameReason::GAME_SHUTTING_DOWN) ExitToHome();
}

void DisconnectedFromCellPopup::ExitToHome() {
  Service::LeaveGame();
  Network().IsReconnecting.Set(false);
  Close();
}

void DisconnectedFromCellPopup::Close() {
  if (closing_) return;
  // Set before Destroy so that messages arriving before the object is gone are ignored by
  // HandleMessage.
  closing_ = true;
  if (gameObject()) platform::Object::Destroy(gameObject());
}

void DisconnectedFromCellPopup::HandleMessage(GameMessage& message) {
  if (closing_) return;
  if (message.MessageId == MessageType::REMOVE_FROM_CELL) {
    // The cast is unchecked and relies on MessageId matching the message's concrete type.
    HandleRemovedFromCell(static_cast<const RemovePlayerFromCellMessage&>(message));
  } else if (message.MessageId == MessageType::LOGIN) {
    Close();
  }
}

void BuildDisconnectedFromCellPopup(platform::GameObject& root) {
  root.AddComponent<platform::RectTransform>()->SetSizeDelta({700, 360});
  root.AddComponent<platform::Image>()->SetColor({0.08f, 0.08f, 0.1f, 0.95f});
  auto* popup = root.AddComponent<DisconnectedFromCellPopup>();
  platform::GameObject& text = platform::GameObject::Create("desc", *root.transform());
  text.AddComponent<platform::RectTransform>()->SetSizeDelta({640, 200});
  popup->desc = text.AddComponent<platform::TextLabel>();
  platform::GameObject& reconnect = platform::GameObject::Create("AttemptReconnectButton", *root.transform());
  auto* rect = reconnect.AddComponent<platform::RectTransform>();
  rect->SetSizeDelta({260, 70});
  rect->SetAnchoredPosition({-150, -120});
  reconnect.AddComponent<platform::Image>();
  popup->AttemptReconnectButton = reconnect.AddComponent<platform::Button>();
  // The listeners hold a plain pointer to the popup. Both buttons are children of the popup's own
  // object, so they belong to the same hierarchy as the component they call.
  popup->AttemptReconnectButton->onClick.AddPersistentListener([popup] { popup->AttemptReconnect(); });
  // No field refers to this button, so ShowReconnectButton cannot hide it and the way home stays
  // on offer in every state. The two buttons are 260 wide with centres 300 apart, which leaves a
  // gap of 40.
  platform::GameObject& home = platform::GameObject::Create("ExitToHomeButton", *root.transform());
  auto* homeRect = home.AddComponent<platform::RectTransform>();
  homeRect->SetSizeDelta({260, 70});
  homeRect->SetAnchoredPosition({150, -120});
  home.AddComponent<platform::Image>();
  home.AddComponent<platform::Button>()->onClick.AddPersistentListener([popup] { popup->ExitToHome(); });
}
