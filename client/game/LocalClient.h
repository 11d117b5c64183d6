#pragma once
// The game scene's end of the game-server connection. When the scene is created it starts the
// game services and subscribes to the connection; when the scene has started it starts the
// simulation and sends READY (and READY again after every reconnect). From then on
// HandleMessage routes every message of the server, through one table by type, into the
// model: observations to the store, chat-log entries and the other game messages to the
// simulation's handlers. A type without a route is logged and dropped.
//
// One per game scene; destroyed with it. Main thread only: every message reaches it from
// NetworkService::Update inside CellServerConnection's per-frame step.

#include <cstdint>
#include <string>

#include "foundation/logging/Logging.h"
#include "platform/core/Component.h"
#include "platform/net/RudpTypes.h"

class GameMessage;
class GameSimulation;
class HomeUserService;
class NetworkService;

class LocalClient : public platform::Component {
 public:
  std::string gameUrl;
  int32_t gamePort = 0;
  bool isMessageReceivedRegistered = false;
  HomeUserService* homeUserService = nullptr;
  NetworkService* gameNetworkService = nullptr;

  // The current simulation (none before the game services started, or after they shut down).
  GameSimulation* simulation() const;
  ILogger* logger() const;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void HandleMessage(GameMessage& message, platform::net::DeliveryMethod method);
  void HandleOnReconnect();
  void SendNamePreference();
  void ProxyLogin();
  void ProxyLoginMonitor(GameMessage& message, platform::net::DeliveryMethod method);

 private:
  void ValidateUserInfo();
  void SetUrlAndPort();
  void StartGameServices();
  // Starts the simulation at the seat of the login, keeps the login in it and sends READY.
  void StartSimulationAndSendReady(bool withUserLevel);
  void SendReady();

  platform::Subscription messageSubscription_;
  platform::Subscription reconnectSubscription_;
  platform::Subscription proxyMonitorSubscription_;
};
