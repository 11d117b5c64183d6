#pragma once
// The client's one connection to a game server, over the reliable-UDP transport. CONNECT goes
// as the data of the connection request; every other message is written with
// GameMessage::Write and sent to the server peer; every packet received becomes a message
// object again and goes to MessageReceived. The loss of the connection is reported once, with
// the transport's reason and, when the server closed it, the REMOVE_FROM_CELL it attached.
//
// Nothing runs by itself: Update, called every frame, delivers the transport's queued events,
// so every handler and every event of this service runs on the main thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "client/game/GameLoginInfo.h"
#include "client/game/GameStartParams.h"
#include "foundation/containers/Observable.h"
#include "foundation/logging/Logging.h"
#include "platform/core/Event.h"
#include "platform/net/NetManager.h"
#include "protocol/game/GameMessage.h"
#include "protocol/game/INetworkService.h"

class RemovePlayerFromCellMessage;

class NetworkService final : public INetworkService, private platform::net::INetEventListener {
 public:
  struct DisconnectFromCellInfo {
    platform::net::DisconnectReason disconnectReason = platform::net::DisconnectReason::ConnectionFailed;
    // The REMOVE_FROM_CELL the server sent as its disconnect data, or none; MessageReceived
    // gets the same message right after.
    std::shared_ptr<RemovePlayerFromCellMessage> removePlayerFromCellMessage;
  };

  static constexpr int UpdateIntervalMs = 15;

  NetworkService();
  ~NetworkService() override;
  NetworkService(const NetworkService&) = delete;
  NetworkService& operator=(const NetworkService&) = delete;

  platform::Event<GameMessage&, platform::net::DeliveryMethod> MessageReceived;
  platform::Event<> OnReconnect;
  // Every message sent or received, for the message log and inspector of the developer tools.
  platform::Event<MessageBase&> OnAnyMessage;
  platform::Event<const DisconnectFromCellInfo&> OnDisconnected;

  platform::net::IPv6Mode IPv6Mode = platform::net::IPv6Mode::SeparateSocket;
  // An established connection that hears nothing for this long ends with a time-out; tests
  // shorten it.
  int disconnectTimeoutMs = 15000;
  // Set by the HUD's reconnect popup while it reconnects; this service only clears it.
  StateProperty<bool> IsReconnecting{false};

  void Init(ILogger& logger);
  void Login(const GameStartParams& startParams);
  void Start(const std::string& address, int32_t port, const std::string& uuid, const std::string& accountName,
             bool isReconnect);
  // Drops the current connection and logs in again with the last parameters, marked as a
  // reconnect. Without a login so far it only drops the connection.
  void Reconnect();

  // Reliable-ordered. False when nothing was sent: no server peer (dropped silently), or a
  // message over the 4000-byte limit (refused with an error log).
  bool Send(GameMessage& message) override;
  bool Send(GameMessage& message, platform::net::DeliveryMethod method);
  // Sequenced, for movement.
  bool SendUnreliable(GameMessage& message) override;

  // Delivers the transport's queued events, and sends what waited.
  void Update();
  // Sends what was sent since the last Update or Flush, in one hand-over to the transport;
  // called once a frame after the frame's updates. Sends nobody flushes go with the next Update.
  void Flush();
  void Shutdown();

  void SetLoginInfo(const GameLoginInfo& info) { loginInfo_ = info; }
  const std::optional<GameLoginInfo>& LoginInfo() const { return loginInfo_; }
  const std::optional<GameStartParams>& StartParams() const { return startParams_; }

  // The manager's own traffic, and the server peer's; nothing without a manager or a peer.
  std::optional<platform::net::NetStatistics> GetStatistics() const;
  std::optional<platform::net::NetStatistics> GetRemoteStatistics() const;
  // The round trip to the server in milliseconds, or -1 without a server peer.
  int GetPing() const;

  // Whether the server peer's connection is up.
  bool IsConnected() const;
  // Whether a connection manager exists (connecting, connected or just disconnected).
  bool HasManager() const { return manager_ != nullptr; }

 private:
  void OnPeerConnected(platform::net::NetPeer& peer) override;
  void OnPeerDisconnected(platform::net::NetPeer& peer, const platform::net::DisconnectInfo& info) override;
  void OnNetworkError(const platform::net::NetEndPoint& endPoint, int socketErrorCode) override;
  void OnNetworkReceive(platform::net::NetPeer& peer, platform::net::PacketReader& reader, uint8_t channel,
                        platform::net::DeliveryMethod method) override;

  void StopManager();
  void RaiseDisconnected(platform::net::DisconnectReason reason);
  ILogger& Logger();

  ILogger* logger_ = nullptr;
  NullLogger nullLogger_;
  std::unique_ptr<platform::net::NetManager> manager_;
  platform::net::NetDataWriter dataWriter_;
  std::optional<GameLoginInfo> loginInfo_;
  std::optional<GameStartParams> startParams_;
};

// "36 characters, 1a2b...": what a log line may say of a session secret.
std::string DescribeSecretForLog(std::string_view secret);
