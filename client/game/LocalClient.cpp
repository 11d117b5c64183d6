/*
 * Ties the connection's events to the simulation: messages go through the route table, and a
 * reconnect sends READY again. Awake has to run before the rest, because it fills the service
 * pointers that the other methods use unchecked. The simulation starts along one of two paths,
 * from Start with the login the network service already holds, or from ProxyLogin once its monitor
 * sees the login message. The subscriptions capture this object, so OnDestroy drops them.
 */
#include "client/game/LocalClient.h"

#include <chrono>
#include <string>

#include "client/game/GameMessageRoutes.h"
#include "client/game/GameModelWrites.h"
#include "client/game/GameServices.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/account/HomeUserService.h"
#include "foundation/settings/Storage.h"
#include "platform/core/PlatformLog.h"
#include "protocol/game/Messages.h"

namespace {

using Delivery = platform::net::DeliveryMethod;

void EngineLog(std::string_view text) { platform::PlatformLog(platform::LogLevel::Info, text); }

// Counts from its construction, on the steady clock, so a change of the system time does not
// distort the result.
class Stopwatch {
 public:
  int64_t ElapsedMs() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start_).count();
  }

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

void LogUnhandled(const LocalClient& client, MessageType type) {
  const std::string line = "Local Client got unhandled type : " + MessageTypeToString(type);
  if (ILogger* log = client.logger()) {
    log->LogWarning(line);
  } else {
    platform::PlatformLog(platform::LogLevel::Warning, line);
  }
}

}  // namespace

// Asked for anew on each call instead of being stored, so callers have to check for null each
// time.
GameSimulation* LocalClient::simulation() const { return GameServices::Instance().Sim().simulation(); }

ILogger* LocalClient::logger() const { return GameServices::Instance().Logging().GetLogger(); }

void LocalClient::Awake() {
  const Stopwatch stopwatch;
  // Both pointers must be set before the three steps below, which read them.
  homeUserService = &Service::Home().UserService();
  gameNetworkService = &GameServices::Instance().Network();
  ValidateUserInfo();
  SetUrlAndPort();
  StartGameServices();
  EngineLog("LocalClient Awake took " + std::to_string(stopwatch.ElapsedMs()) + "ms.");
}

void LocalClient::ValidateUserInfo() {
  // A reference into the user service: the placeholders written here stay there, and ProxyLogin
  // reads them later.
  Home::Data::UserInformation& info = homeUserService->UserInfo();
  if (info.IsValid()) return;
  // Every later use in the game (the proxy login included) carries non-empty values.
  info.AccountName = "InvalidAccountName";
  info.AccountID = 0;
  info.UUID = "InvalidUUID";
}

void LocalClient::SetUrlAndPort() {
  // Address and port are overridden separately; an empty address or a port of 0 or less leaves the
  // present value.
  if (!homeUserService->CellUrl.empty()) gameUrl = homeUserService->CellUrl;
  if (homeUserService->CellPort > 0) gamePort = homeUserService->CellPort;
}

void LocalClient::StartGameServices() {
  GameServices::Instance().Start();
  messageSubscription_ = gameNetworkService->MessageReceived.Subscribe(
      [this](GameMessage& message, Delivery delivery) { HandleMessage(message, delivery); });
  reconnectSubscription_ = gameNetworkService->OnReconnect.Subscribe([this] { HandleOnReconnect(); });
  isMessageReceivedRegistered = true;
}

void LocalClient::Start() {
  const Stopwatch stopwatch;
  StartSimulationAndSendReady(true);
  EngineLog("LocalClient Start took " + std::to_string(stopwatch.ElapsedMs()) + "ms.");
}

// READY goes out even without a simulation. Without a login the simulation still starts, but its
// stored login and user level are left alone.
void LocalClient::StartSimulationAndSendReady(bool withUserLevel) {
  const std::optional<GameLoginInfo>& login = gameNetworkService->LoginInfo();
  if (GameSimulation* sim = simulation()) {
    sim->StartSimulation(login);
    if (login) {
      GameModelWrites::Of(sim->loginInfo).Set(*login);
      // The proxy path passes false, because the login it builds carries only a level of 0, which
      // would overwrite the model's value.
      if (withUserLevel) GameModelWrites::Of(sim->userLevel).Set(login->userLevel);
    }
  }
  SendReady();
}

void LocalClient::SendReady() {
  ReadyMessage ready;
  gameNetworkService->Send(ready);
}

void LocalClient::OnDestroy() {
  // The flag is set at the end of StartGameServices, so a component that never got that far, or
  // was already cleaned up, returns here.
  if (!isMessageReceivedRegistered) return;
  messageSubscription_.Reset();
  reconnectSubscription_.Reset();
  proxyMonitorSubscription_.Reset();
  isMessageReceivedRegistered = false;
}

void LocalClient::HandleMessage(GameMessage& message, Delivery delivery) {
  GameSimulation* sim = simulation();
  // Messages that arrive while there is no simulation are dropped without a log line.
  if (!sim) return;
  const GameMessageRoute* route = FindGameMessageRoute(message.MessageId);
  if (!route) {
    LogUnhandled(*this, message.MessageId);
    return;
  }
  route->handle({*sim, this}, message, delivery);
}

// Only READY is repeated; the simulation keeps running and is not started again.
void LocalClient::HandleOnReconnect() { SendReady(); }

void LocalClient::SendNamePreference() {
  const std::string name = Utils::Storage::GetString(Utils::Storage::Key::GameName, "");
  if (name.empty()) return;
  const int32_t seat = simulation() ? simulation()->myPosition : -1;
  // The seat travels as one byte: seat 3 stays 3, and -1 for no seat becomes 255.
  PlayerNameMessage message(static_cast<uint8_t>(seat & 0xFF), name);
  gameNetworkService->Send(message);
}

void LocalClient::ProxyLogin() {
  EngineLog("LocalClient is using Proxylogin");
  // Subscribed before Login is called, so the reply cannot arrive unheard.
  proxyMonitorSubscription_ = gameNetworkService->MessageReceived.Subscribe(
      [this](GameMessage& message, Delivery delivery) { ProxyLoginMonitor(message, delivery); });
  GameStartParams params;
  params.address = gameUrl;
  params.port = gamePort;
  params.uuid = homeUserService->UserInfo().UUID;
  params.accountName = homeUserService->UserInfo().AccountName;
  GameServices::Instance().Login(params);
}

void LocalClient::ProxyLoginMonitor(GameMessage& message, Delivery /*delivery*/) {
  auto* login = dynamic_cast<LoginMessage*>(&message);
  // Any other message is logged and the monitor stays subscribed, still waiting for the login.
  if (!login) {
    platform::PlatformLog(platform::LogLevel::Error,
                          "ProxyLoginMonitor got game message type " + MessageTypeToString(message.MessageId));
    return;
  }
  GameLoginInfo info;
  if (gameNetworkService->StartParams()) info.url = gameNetworkService->StartParams()->address;
  info.lobbyCode = login->lobbyCode;
  info.playerId = login->playerId;
  info.userLevel = 0;
  // Must come before the next call, which reads the login back from the network service.
  gameNetworkService->SetLoginInfo(info);
  StartSimulationAndSendReady(false);
  // Last: this unsubscribes the handler that is running now.
  proxyMonitorSubscription_.Reset();
}
