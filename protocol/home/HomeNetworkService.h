#pragma once
// The one service through which the client talks to the home server.
//
// It owns the home socket and, for every frame the socket delivers, builds the message object
// of the frame's type, calls the handlers registered for that type and then OnAnyMessage. A
// frame that cannot be read (or a handler that fails) is logged, filed as an automatic bug
// report and dropped; the next frame is read as usual. Outgoing messages are serialized, handed
// to the socket and then shown to the handlers of their type and to OnAnyMessage.
//
// The traffic log follows the network log level: 0 nothing, from 1 one line per message, from 3
// the bytes, from 4 the outgoing text. Frames that carry credentials (sign-in codes, passwords,
// session ids, link codes) are logged with their first line only, at every level.
//
// Main thread only. Handlers run inside Poll and may send, register and unregister.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "foundation/extensions/SeamSlots.h"
#include "foundation/logging/Logging.h"
#include "platform/core/Event.h"
#include "protocol/home/HomeMessage.h"
#include "protocol/home/HomeShellSeam.h"
#include "protocol/home/TCPSocketService.h"

namespace Home::Services {

using IncomingHandler = std::function<void(const Messages::Incoming::IncomingHomeMessage&)>;
using OutgoingHandler = std::function<void(const Messages::Outgoing::OutgoingHomeMessage&)>;

class IHomeNetworkService {
 public:
  virtual ~IHomeNetworkService() = default;

  platform::Event<bool> OnConnected;  // the socket's reconnect flag
  platform::Event<const std::string&> OnConnectionFailed;
  platform::Event<Shared::Enums::DisconnectErrorReason, const std::string&, const std::string&> OnDisconnected;
  platform::Event<> OnClientConnectionLost;
  // Every message in both directions, after the handlers of its type.
  platform::Event<const MessageBase&> OnAnyMessage;

  // Adds a handler for the type; several run in the order they were added. A type without a
  // message class is refused with an error log and a bug report, and the subscription is empty.
  // The handler stays until the subscription is reset (or UnregisterCallback is called with it).
  [[nodiscard]] virtual platform::Subscription RegisterCallback(IncomingMessageType type, IncomingHandler handler) = 0;
  [[nodiscard]] virtual platform::Subscription RegisterCallback(OutgoingMessageType type, OutgoingHandler handler) = 0;
  virtual void UnregisterCallback(IncomingMessageType type, platform::Subscription& handler) = 0;
  virtual void UnregisterCallback(OutgoingMessageType type, platform::Subscription& handler) = 0;

  // A handler for one message class, registered for that class's Type.
  template <class TMessage>
  [[nodiscard]] platform::Subscription RegisterCallback(std::function<void(const TMessage&)> handler) {
    if constexpr (std::is_base_of_v<Messages::Incoming::IncomingHomeMessage, TMessage>) {
      return RegisterCallback(TMessage::Type, IncomingHandler([h = std::move(handler)](const Messages::Incoming::IncomingHomeMessage& m) {
                                if (const auto* typed = dynamic_cast<const TMessage*>(&m)) h(*typed);
                              }));
    } else {
      return RegisterCallback(TMessage::Type, OutgoingHandler([h = std::move(handler)](const Messages::Outgoing::OutgoingHomeMessage& m) {
                                if (const auto* typed = dynamic_cast<const TMessage*>(&m)) h(*typed);
                              }));
    }
  }

  // Serializes the message and hands the frame to the socket. Returns false, having logged why
  // and sent nothing, when the frame cannot be built (an envelope without a usable key). An
  // error of an outgoing handler is logged, filed as a bug report and rethrown; the frame has
  // gone out by then.
  virtual bool SendMessage(Messages::Outgoing::OutgoingHomeMessage& message) = 0;
  virtual void Reconnect() = 0;
  virtual void Connect(const std::string& host, int32_t port, int32_t networkLogLevel) = 0;
  virtual void Disconnect(bool muteNotification) = 0;
  virtual void Poll() = 0;
  virtual void Ping() = 0;
  virtual bool VerifySocketConnection() = 0;
  virtual bool TestSocketConnectionSilently(std::optional<std::string>& error) = 0;

  bool IsDisconnectNotificationMuted() const { return isDisconnectNotificationMuted_; }
  bool EnableReportingHostDisconnects() const { return enableReportingHostDisconnects_; }
  void SetEnableReportingHostDisconnects(bool enable) { enableReportingHostDisconnects_ = enable; }
  bool IsConnected() const { return isConnected; }
  // "host:port" of the last connect, for telling the player where it tried.
  std::string Endpoint() const { return host_ + ":" + std::to_string(port_); }

 protected:
  bool isDisconnectNotificationMuted_ = false;
  std::string host_;
  int32_t port_ = 0;
  bool enableReportingHostDisconnects_ = false;
  bool isConnected = false;
  std::map<IncomingMessageType, platform::Event<const Messages::Incoming::IncomingHomeMessage&>> OnIncomingMessage;
  std::map<OutgoingMessageType, platform::Event<const Messages::Outgoing::OutgoingHomeMessage&>> OnOutgoingMessage;
};

class HomeNetworkService : public IHomeNetworkService {
 public:
  HomeNetworkService() = default;
  ~HomeNetworkService() override;

  // Keeps the logger (may be null) and the shell (the stand-in when null), creates the socket (a
  // TCPSocketService unless one is given), gives every known type an entry and follows the
  // socket's events. Call once.
  HomeNetworkService& Init(ILogger* logger, IHomeShellSeam* shell = nullptr, std::unique_ptr<ISocketService> socket = nullptr);

  ISocketService* SocketService() const { return socketService_.get(); }

  [[nodiscard]] platform::Subscription RegisterCallback(IncomingMessageType type, IncomingHandler handler) override;
  [[nodiscard]] platform::Subscription RegisterCallback(OutgoingMessageType type, OutgoingHandler handler) override;
  using IHomeNetworkService::RegisterCallback;
  void UnregisterCallback(IncomingMessageType type, platform::Subscription& handler) override;
  void UnregisterCallback(OutgoingMessageType type, platform::Subscription& handler) override;

  bool SendMessage(Messages::Outgoing::OutgoingHomeMessage& message) override;
  void Reconnect() override;
  void Connect(const std::string& host, int32_t port, int32_t networkLogLevel) override;
  void Disconnect(bool muteNotification) override;
  void Poll() override;
  void Ping() override;
  bool VerifySocketConnection() override;
  bool TestSocketConnectionSilently(std::optional<std::string>& error) override;

  void SetNetworkLogLevel(int32_t level) { networkLogLevel_ = level; }
  int32_t NetworkLogLevel() const { return networkLogLevel_; }
  // The logged-in account's name, or "N/A".
  std::string GetMyAccountNameForBugReports() const;
  void LogUnknownMessageJson(const ByteArray& frame) const;
  // One frame from the socket: build, dispatch, report failures.
  void ProcessMessages(const SharedBytes& frame);

  void HandleOnConnected(bool isReconnect);
  void HandleOnConnectionFailed(const std::string& error);
  void HandleOnDisconnected(Shared::Enums::DisconnectErrorReason reason, const std::string& description, const std::string& trace);

 private:
  template <class Table, class Type, class Handler>
  platform::Subscription Register(Table& table, Type type, Handler handler);
  void ConnectSocket(bool isReconnect);
  void FileBugReport(const std::exception& error);

  std::unique_ptr<ISocketService> socketService_;
  ILogger* _logger = nullptr;
  int32_t networkLogLevel_ = 0;
  IHomeShellSeam* shell_ = &StandInHomeShell::Instance();
  const SeamSlots::Slot shellSlot_{"IHomeShellSeam", "StandInHomeShell", [this] { return shell_ == &StandInHomeShell::Instance(); }};
  platform::SubscriptionSet socketSubscriptions_;
};

}  // namespace Home::Services
