/*
 * Owns at most one connection manager and turns its callbacks into this service's events. Start
 * replaces the manager, picks an address and puts the login into the connection request; from then
 * on Send writes to the first peer, and Update polls for what came back. A null manager_ means
 * there is no connection, and the methods that send, poll or measure return early on it. Login
 * stores its parameters because Reconnect replays them and OnPeerConnected consults them.
 */
#include "client/game/NetworkService.h"

#include <algorithm>
#include <chrono>

#include "client/game/ServiceCallTrace.h"
#include "platform/core/FrameWork.h"
#include "platform/core/PlatformLog.h"
#include "protocol/game/LobbyMessages.h"
#include "protocol/game/MessageFactory.h"

using platform::net::DeliveryMethod;
using platform::net::DisconnectReason;

std::string DescribeSecretForLog(std::string_view secret) {
  // Enough to tell two sessions apart in a log, never enough to replay one.
  constexpr size_t kShown = 4;
  std::string text = std::to_string(secret.size()) + " characters";
  // A secret of 36 characters shows its first four; one of 8 or fewer shows its length alone, as
  // four characters would be half of it or more.
  if (secret.size() > kShown * 2) text += ", " + std::string(secret.substr(0, kShown)) + "...";
  return text;
}

NetworkService::NetworkService() = default;

NetworkService::~NetworkService() { StopManager(); }

// Before Init the lines go to the null logger, so callers of this method need no null test.
ILogger& NetworkService::Logger() { return logger_ ? *logger_ : static_cast<ILogger&>(nullLogger_); }

void NetworkService::Init(ILogger& logger) {
  ServiceCallTrace::Note("NetworkService", "Init");
  // Only the address is kept, so the logger must outlive its use here.
  logger_ = &logger;
  logger_->Log("Initializing NetworkService...");
  IsReconnecting.Set(false);
}

void NetworkService::Login(const GameStartParams& startParams) {
  // Stored before Start, so they are in place when the connection's events arrive. A direct call
  // of Start leaves the stored ones as they were.
  startParams_ = startParams;
  Start(startParams.address, startParams.port, startParams.uuid, startParams.accountName, startParams.isReconnect);
}

// Does nothing without a manager, so a repeated call is harmless. The peers are disconnected while
// the manager still runs, and it is destroyed last.
void NetworkService::StopManager() {
  if (!manager_) return;
  manager_->DisconnectAll();
  manager_->Stop();
  manager_.reset();
}

// Reports an attempt that failed inside Start, before there was a connection, so no server message
// goes with the reason.
void NetworkService::RaiseDisconnected(DisconnectReason reason) {
  DisconnectFromCellInfo info;
  info.disconnectReason = reason;
  OnDisconnected.Raise(info);
}

void NetworkService::Start(const std::string& address, int32_t port, const std::string& uuid,
                           const std::string& accountName, bool isReconnect) {
  StopManager();
  manager_ = std::make_unique<platform::net::NetManager>(static_cast<platform::net::INetEventListener&>(*this));
  manager_->settings.updateIntervalMs = UpdateIntervalMs;
  manager_->settings.ipv6Mode = IPv6Mode;
  // A frame's sends leave together at its end (see Flush).
  manager_->settings.sendOnFlush = true;
  if (logger_) logger_->Log("NetworkService Start for url: " + address + ":" + std::to_string(port));
  manager_->settings.disconnectTimeoutMs = disconnectTimeoutMs;
  if (!manager_->Start()) {
    Logger().LogError("NetworkService: could not start the connection manager");
    // Dropped without DisconnectAll or Stop, as it never started, and before the event is raised,
    // so a handler that asks HasManager gets false.
    manager_.reset();
    RaiseDisconnected(DisconnectReason::ConnectionFailed);
    return;
  }
  dataWriter_.Reset();

  std::string error;
  const std::vector<platform::net::IpAddress> addresses = platform::net::ResolveHost(address, &error);
  if (addresses.empty()) {
    // Nothing to connect to: say so, and report the connection as lost so that the caller can
    // tell the player instead of waiting for a connection that never comes.
    Logger().LogError("NetworkService: cannot resolve the game server's host \"" + address + "\"" +
                      (error.empty() ? std::string() : ": " + error));
    StopManager();
    RaiseDisconnected(DisconnectReason::UnknownHost);
    return;
  }
  // The first IPv4 address wins wherever it stands: from IPv6, IPv4, IPv4 the second is chosen.
  // Only a list without IPv4 falls back to its first entry. The chosen pointer points into
  // addresses, which must therefore stay unchanged until Connect has used it.
  const auto ipv4 = std::find_if(addresses.begin(), addresses.end(), [](const auto& a) { return !a.isIPv6; });
  const platform::net::IpAddress* chosen = &addresses.front();
  if (ipv4 != addresses.end()) {
    manager_->settings.ipv6Mode = platform::net::IPv6Mode::Disabled;
    chosen = &*ipv4;
    if (logger_) logger_->Log("NetworkService: Disabling IPV6");
  } else {
    manager_->settings.ipv6Mode = platform::net::IPv6Mode::SeparateSocket;
    if (logger_) logger_->Log("NetworkService: Enabled IPV6, couldn't find an ipv4 host entry.");
  }

  if (logger_)
    logger_->Log("NetworkService: connecting account: " + accountName + ", uuid: " + DescribeSecretForLog(uuid));
  ConnectMessage connect(uuid, accountName, isReconnect);
  const ByteArray& bytes = connect.Write();
  platform::net::NetDataWriter request;
  request.Put(std::span<const uint8_t>(bytes));
  // Measures the Connect call alone; an established connection is reported through
  // OnPeerConnected.
  const auto began = std::chrono::steady_clock::now();
  manager_->Connect(chosen->text, port, request);
  const auto tookMs =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - began).count();
  if (logger_) logger_->Log("NetworkService: took " + std::to_string(tookMs) + "ms to connect");
}

void NetworkService::Reconnect() {
  StopManager();
  if (!startParams_) return;
  // The mark stays in the stored parameters until another Login replaces them. It goes into the
  // connect message and makes OnPeerConnected raise OnReconnect.
  startParams_->isReconnect = true;
  // A copy: Login keeps its argument as the parameters.
  const GameStartParams params = *startParams_;
  Login(params);
}

bool NetworkService::Send(GameMessage& message) { return Send(message, DeliveryMethod::ReliableOrdered); }

bool NetworkService::SendUnreliable(GameMessage& message) { return Send(message, DeliveryMethod::Sequenced); }

bool NetworkService::Send(GameMessage& message, DeliveryMethod method) {
  message.MessageCategory = MessageCategoryType::GameOutgoing;
  if (!message.IsWithinLengthLimit()) {
    // The server would refuse it and may drop the connection for it.
    Logger().LogError("NetworkService: refused to send " + MessageTypeToString(message.MessageId) + " of " +
                      std::to_string(message.GetTotalByteCount()) + " bytes, over the limit of " +
                      std::to_string(GameMessage::MaxHeaderLength));
    return false;
  }
  if (!manager_) return false;
  const std::shared_ptr<platform::net::NetPeer> server = manager_->FirstPeer();
  if (!server) return false;
  // One writer serves every send, so the previous message's bytes must be cleared or this packet
  // would begin with them.
  dataWriter_.Reset();
  dataWriter_.Put(std::span<const uint8_t>(message.Write()));
  if (!server->Send(dataWriter_, method)) return false;
  // Raised only after the peer accepted the message, so listeners do not see refused or unsent
  // ones.
  OnAnyMessage.Raise(message);
  return true;
}

void NetworkService::Update() {
  if (manager_) manager_->PollEvents();
}

void NetworkService::Flush() {
  if (manager_) manager_->Flush();
}

// Keeps the logger and the login parameters, so a later Reconnect can still log in.
void NetworkService::Shutdown() {
  ServiceCallTrace::Note("NetworkService", "Shutdown");
  IsReconnecting.Set(false);
  platform::PlatformLog(platform::LogLevel::Info, "Shutting down network service");
  if (manager_) {
    platform::PlatformLog(platform::LogLevel::Info, "Shutting down network service, disconnecting");
    StopManager();
  }
}

std::optional<platform::net::NetStatistics> NetworkService::GetStatistics() const {
  if (!manager_) return std::nullopt;
  return manager_->Statistics();
}

std::optional<platform::net::NetStatistics> NetworkService::GetRemoteStatistics() const {
  if (!manager_) return std::nullopt;
  const auto server = manager_->FirstPeer();
  if (!server) return std::nullopt;
  return server->Statistics();
}

bool NetworkService::IsConnected() const {
  if (!manager_) return false;
  const auto server = manager_->FirstPeer();
  return server && server->IsConnected();
}

int NetworkService::GetPing() const {
  if (!manager_) return -1;
  const auto server = manager_->FirstPeer();
  return server ? server->Ping() : -1;
}

void NetworkService::OnPeerConnected(platform::net::NetPeer& /*peer*/) {
  // A first connection moves on when the server's LOGIN arrives; only a reconnect is news here.
  if (startParams_ && startParams_->isReconnect) OnReconnect.Raise();
}

// An error is only logged here; the loss of the connection is handled in OnPeerDisconnected.
void NetworkService::OnNetworkError(const platform::net::NetEndPoint& /*endPoint*/, int socketErrorCode) {
  Logger().LogError("We received error " + platform::net::SocketErrorName(socketErrorCode));
}

void NetworkService::OnNetworkReceive(platform::net::NetPeer& /*peer*/, platform::net::PacketReader& reader,
                                      uint8_t /*channel*/, DeliveryMethod method) {
  bool success = false;
  std::unique_ptr<GameMessage> message = MessageFactory::ReadMessage(reader, Logger(), success, false);
  // A packet that cannot be read is dropped with a warning: neither event is raised, and the
  // connection is left alone.
  if (!success || !message) {
    Logger().LogWarning("OnNetworkReceive.. Failed to read message");
    return;
  }
  message->MessageCategory = MessageCategoryType::GameIncoming;
  // The scope lasts to the end of the method, so the handlers of both events run inside it.
  platform::FrameWork::Scope work(platform::FrameWorkKind::GameMessage, MessageTypeName(message->MessageId));
  // The message is destroyed when this method returns, so handlers must not keep its address.
  OnAnyMessage.Raise(*message);
  MessageReceived.Raise(*message, method);
}

// Each path through here raises OnDisconnected exactly once. Only a close by the remote side is
// searched for an attached message; other reasons are reported at once.
void NetworkService::OnPeerDisconnected(platform::net::NetPeer& /*peer*/, const platform::net::DisconnectInfo& info) {
  Logger().Log("We disconnected because " + platform::net::DisconnectReasonName(info.reason));
  DisconnectFromCellInfo cellInfo;
  cellInfo.disconnectReason = info.reason;
  if (info.reason != DisconnectReason::RemoteConnectionClose) {
    OnDisconnected.Raise(cellInfo);
    return;
  }
  // Reading advances the reader and info is const, so a copy is read.
  platform::net::PacketReader data = info.additionalData;
  bool success = false;
  std::unique_ptr<GameMessage> read;
  if (data.HasData()) read = MessageFactory::ReadMessage(data, Logger(), success, true);
  // Missing data and unreadable data end the same way: the loss is reported with its reason alone.
  if (!read || !success) {
    Logger().Log("There was no additional disconnect data.");
    OnDisconnected.Raise(cellInfo);
    return;
  }
  // Shared ownership lets cellInfo carry the message, and a listener that copies the pointer can
  // keep it beyond this call.
  std::shared_ptr<GameMessage> message = std::move(read);
  Logger().Log("Got a message of type: " + MessageTypeToString(message->MessageId));
  message->MessageCategory = MessageCategoryType::GameIncoming;
  if (message->MessageId == MessageType::REMOVE_FROM_CELL) {
    if (auto remove = std::dynamic_pointer_cast<RemovePlayerFromCellMessage>(message)) {
      cellInfo.removePlayerFromCellMessage = remove;
      Logger().Log("Disconnected for reason " + ToString(remove->reason));
      // The loss is reported before the message itself, so OnDisconnected handlers learn the
      // removal reason before MessageReceived handlers run.
      OnDisconnected.Raise(cellInfo);
      OnAnyMessage.Raise(*message);
      MessageReceived.Raise(*message, DeliveryMethod::ReliableOrdered);
      return;
    }
  }
  // For any other message the order is reversed: it is handled first, and the loss follows with
  // removePlayerFromCellMessage left null. The disconnect data names no delivery method, so
  // handlers are given ReliableOrdered.
  OnAnyMessage.Raise(*message);
  MessageReceived.Raise(*message, DeliveryMethod::ReliableOrdered);
  OnDisconnected.Raise(cellInfo);
}
