/*
 * Drives the game connection from the frame loop and turns a login or a removal into a scene
 * change or on-screen text. Start takes the network service and listens to it and to scene loads;
 * Update and LateUpdate then poll and flush it. A removal leaves its text in
 * pendingHomeSceneUiMessage, which is shown either by the removal itself or by the next home scene
 * load.
 */
#include "client/game/CellServerConnection.h"

#include "client/game/GameServices.h"
#include "client/game/GameTextKeys.h"
#include "client/shell/ApplicationController.h"
#include "client/shell/HomeServices.h"
#include "client/shell/NavigationController.h"
#include "client/shell/Service.h"
#include "client/shell/TextKeys.h"
#include "client/shell/navigation/SceneManifest.h"
#include "foundation/extensions/HomeServicesSeams.h"
#include "foundation/extensions/ServiceRunner.h"
#include "platform/core/GameObject.h"
#include "protocol/game/Messages.h"
#include "rules/KnownValues.h"

namespace {

HomeLoggingService& HomeLog() { return Service::Home().LoggingService(); }

// Null while there is no application context, so callers test the result before use.
NavigationController* Navigation() {
  ApplicationController* context = ApplicationController::ApplicationContext.Get();
  return context ? context->navigationController : nullptr;
}

}  // namespace

CellServerConnection& CellServerConnection::EnsureOnServiceRunner() {
  platform::GameObject& host = *ServiceRunner::Instance().gameObject();
  return *host.GetOrAddComponent<CellServerConnection>();
}

void CellServerConnection::Start() {
  // Until this is set, the null tests in Update and LateUpdate turn those calls into no-ops.
  gameNetworkService = &GameServices::Instance().Network();
  Listen(gameNetworkService->MessageReceived,
         [this](GameMessage& message, platform::net::DeliveryMethod method) { HandleMessage(message, method); });
  Listen(Service::Home().ApplicationService().OnSceneLoaded,
         [this](SceneType type, platform::LoadSceneMode mode) { OnSceneLoaded(type, mode); });
}

void CellServerConnection::Update() {
  if (gameNetworkService) gameNetworkService->Update();
}

void CellServerConnection::LateUpdate() {
  if (gameNetworkService) gameNetworkService->Flush();
}

// Both the id and the actual type must match before a handler runs; any other message is ignored
// here.
void CellServerConnection::HandleMessage(GameMessage& message, platform::net::DeliveryMethod /*method*/) {
  if (message.MessageId == MessageType::LOGIN) {
    if (auto* login = dynamic_cast<LoginMessage*>(&message)) HandleLogin(*login);
  } else if (message.MessageId == MessageType::REMOVE_FROM_CELL) {
    if (auto* remove = dynamic_cast<RemovePlayerFromCellMessage*>(&message)) HandleDisconnect(*remove);
  }
}

void CellServerConnection::HandleLogin(const LoginMessage& message) {
  HomeLog().Log("Got a login message.  Show Game Scene");
  GameLoginInfo info;
  // Without start parameters the url keeps its default, and the rest of the login is still stored.
  if (gameNetworkService && gameNetworkService->StartParams()) info.url = gameNetworkService->StartParams()->address;
  info.userLevel = message.userLevel;
  info.lobbyCode = message.lobbyCode;
  info.playerId = message.playerId;
  info.gameType = message.gameType;
  if (gameNetworkService) gameNetworkService->SetLoginInfo(info);
  // Navigation loads only the scenes not loaded yet, so a LOGIN after a reconnect reloads nothing.
  if (NavigationController* navigation = Navigation()) navigation->ShowGameScene();
}

void CellServerConnection::HandleDisconnect(const RemovePlayerFromCellMessage& message) {
  HomeLog().Log("Disconnected!  Reason: " + ToString(message.reason));
  HomeLog().Log(std::string("Can reconnect? ") + (message.canReconnect ? "True" : "False"));
  // The reason becomes the number in the text key, with UNKNOWN as the fallback. A second removal
  // before the home scene loads overwrites the text, so only the latest is shown.
  pendingHomeSceneUiMessage = HomeServicesSeams::Localization().GetLocalizedString(
      TextKeys::Numbered(GameTextKeys::kRemovedFromCell,
                         static_cast<uint32_t>(rules_values::KnownOr(message.reason, RemovedFromGameReason::UNKNOWN,
                                                                     "REMOVE_FROM_CELL.reason"))));
  NavigationController* navigation = Navigation();
  // With the home scene already current, no load need follow to show the text, so it is shown
  // here, after OnFailedToJoinGame if one is set.
  if (navigation && navigation->CurrentSceneName() == SceneNames::HomeScene) {
    if (navigation->OnFailedToJoinGame) navigation->OnFailedToJoinGame();
    ShowPendingMessage();
  }
}

void CellServerConnection::OnSceneLoaded(SceneType sceneType, platform::LoadSceneMode /*mode*/) {
  // The empty test keeps a home load with no removal before it from showing a blank message.
  if (sceneType == SceneType::HOME && !pendingHomeSceneUiMessage.empty()) ShowPendingMessage();
}

void CellServerConnection::ShowPendingMessage() {
  GameServices::Instance().HudMessage().ShowMessage(pendingHomeSceneUiMessage, kDisconnectMessageSeconds, true, false,
                                                    HudMessageType::Critical);
  // Without this, each later load of the home scene would show the same message again.
  pendingHomeSceneUiMessage.clear();
}
