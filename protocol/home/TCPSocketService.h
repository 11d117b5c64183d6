#pragma once
// The client's one TCP connection to the home server.
//
// Connect (blocking) or ConnectAsync (a worker waits for the connect; Poll reads its outcome),
// then Poll once per frame: it completes queued sends, reads at most 4096 bytes without
// blocking, cuts them into frames at every zero byte and raises OnMessageReceived for each, in
// order. A frame the socket does not take at once is queued and finished by later polls, in
// order, never cut. The socket is closed and forgotten on every loss path and before every new
// connect, so no descriptor leaks and no half-open socket stays behind.
//
// Events carry what happened; nothing throws to the caller. Subscribers run on the main thread
// inside Poll (or inside Connect/Send for the events those raise).

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "foundation/logging/Logging.h"
#include "platform/core/Event.h"
#include "platform/net/TcpSocket.h"
#include "protocol/home/HomeEnums.h"
#include "protocol/home/HomeFrameSplitter.h"

namespace Home::Services {

class ISocketService {
 public:
  static constexpr int32_t MESSAGE_BUFFER_MAX_SIZE = 524800;
  static constexpr int32_t RECEIVE_BUFFER_MAX_SIZE = 4096;

  enum class Status : int32_t { DISCONNECTED = 0, CONNECTING = 1, CONNNECTED = 2 };

  virtual ~ISocketService() = default;

  // One complete frame: type byte and body, without the closing zero.
  platform::Event<SharedBytes> OnMessageReceived;
  platform::Event<bool> OnConnected;  // the reconnect flag given to the connect
  platform::Event<> OnConnecting;     // declared for other transports; TCP never raises it
  platform::Event<Shared::Enums::DisconnectErrorReason, const std::string&, const std::string&> OnDisconnected;
  platform::Event<const std::string&> OnConnectionFailed;

  virtual void ConnectAsync(const std::string& host, int32_t port, bool enableReportingHostDisconnects, bool isReconnect) = 0;
  virtual void Connect(const std::string& host, int32_t port, bool enableReportingHostDisconnects, bool isReconnect) = 0;
  virtual void Disconnect() = 0;
  virtual void Send(std::span<const uint8_t> frame) = 0;
  virtual bool Ping(std::span<const uint8_t> frame) = 0;
  virtual void Poll() = 0;
  virtual Status GetStatus() const = 0;
};

class TCPSocketService : public ISocketService {
 public:
  // The logger may be null: every log call is then skipped.
  explicit TCPSocketService(ILogger* logger);
  ~TCPSocketService() override;

  void ConnectAsync(const std::string& host, int32_t port, bool enableReportingHostDisconnects, bool isReconnect) override;
  void Connect(const std::string& host, int32_t port, bool enableReportingHostDisconnects, bool isReconnect) override;
  void Disconnect() override;
  void Send(std::span<const uint8_t> frame) override;
  bool Ping(std::span<const uint8_t> frame) override;
  void Poll() override;
  Status GetStatus() const override;

  // Developer command: drops the connection as a failed ping would, so the next ping or send fails.
  void ForceSimulatedPingErrror();
  platform::net::TcpSocket* DebugGetSocket() { return socket_ ? &*socket_ : nullptr; }
  static std::string PrepareTrace(const std::vector<std::string>& parts);
  void LogInternalIP(const std::string& action);

  // Bytes handed to Send or Ping that the socket has not taken yet.
  size_t PendingSendBytes() const;

 private:
  void BeginConnect(const std::string& host, int32_t port, bool enableReportingHostDisconnects);
  void CloseSocket();
  bool LookupFailed(const std::optional<platform::net::SocketError>& error);
  void ReportConnectFailure(const platform::net::SocketError& error);
  void RemoteClose();
  // Writes what the socket takes now and queues the rest behind earlier frames.
  void WriteOrQueue(std::span<const uint8_t> frame);
  void FlushQueue();
  // Ends the connection after an error in Poll or Send ("Poll()" / "Send()").
  void LoseConnection(const char* where, const std::exception& error);
  void ReadAvailable();

  void Log(const std::string& text);
  void LogWarning(const std::string& text);
  void LogError(const std::string& text);
  void LogException(const std::exception& e);

  std::string host_;
  int32_t port_ = 0;
  bool enableReportingHostDisconnects_ = false;
  bool isConnected_ = false;
  bool isConnecting_ = false;
  bool isReconnect_ = false;
  std::optional<platform::net::TcpSocket> socket_;
  std::unique_ptr<platform::net::ConnectTask> connectTask_;
  HomeFrameSplitter messageBuffer_{static_cast<size_t>(MESSAGE_BUFFER_MAX_SIZE)};
  std::vector<uint8_t> receiveBuffer_;
  std::deque<ByteArray> sendQueue_;
  size_t sendOffset_ = 0;  // bytes of the queue's first frame already written
  // Changes whenever the socket is closed or replaced, so Poll can tell that a subscriber
  // ended the connection while frames of the same read were still to be delivered.
  uint64_t generation_ = 0;
  ILogger* _logger;
};

}  // namespace Home::Services
