/*
 * Keeps one TCP connection to a host and reports its fate through events. Connect and ConnectAsync
 * resolve the host and try its IPv4 addresses; Poll, to be called repeatedly, completes a pending
 * connect, flushes queued bytes, then reads and raises the received frames. Send and Ping write
 * what the socket takes at once and queue the rest for later polls. Errors met while polling or
 * sending end in LoseConnection or RemoteClose, which tear the state down before raising
 * OnDisconnected, so a handler may start a new connect. generation_ grows at each teardown and
 * tells a running read loop that its connection is gone.
 */
#include "protocol/home/TCPSocketService.h"

#include <cerrno>
#include <exception>

#include "platform/core/PlatformLog.h"

namespace Home::Services {

using platform::net::SocketError;
using platform::net::SocketException;
using platform::net::TcpSocket;
using Shared::Enums::DisconnectErrorReason;

// Reads take at most RECEIVE_BUFFER_MAX_SIZE bytes per poll, but the system's receive buffer
// keeps its default size: a 4 KB buffer advertises a window below one loopback segment, and the
// sender then waits for its persist timer (about 100 ms) after every 4 KB.

namespace {

constexpr const char* kSendWithoutConnection = "Attempted to send message to disconnected socket.";

// Puts the error's name and code before its text; a failed lookup, for example, starts with
// "SocketException (HostNotFound 0): ".
std::string FullText(const std::exception& e) {
  if (const auto* se = dynamic_cast<const SocketException*>(&e))
    return "SocketException (" + se->Error().name + " " + std::to_string(se->Code()) + "): " + se->what();
  return std::string("Exception: ") + e.what();
}

// The message of the error's cause when it carries one (std::throw_with_nested).
std::optional<std::string> InnerMessage(const std::exception& e) {
  const auto* nested = dynamic_cast<const std::nested_exception*>(&e);
  // The pointer is null when the exception was built with no other one in flight, and
  // std::rethrow_exception must not be given null.
  if (!nested || !nested->nested_ptr()) return std::nullopt;
  try {
    // An exception_ptr cannot be inspected directly; rethrowing it is the way to reach the cause's
    // text. Just one level is unwrapped.
    std::rethrow_exception(nested->nested_ptr());
  } catch (const std::exception& inner) {
    return std::string(inner.what());
  } catch (...) {
    return std::string("unknown error");
  }
}

// Resolve sets error exactly when addresses is empty, so the callers test the error alone.
struct Lookup {
  std::vector<platform::net::IpAddress> addresses;
  std::optional<SocketError> error;  // the lookup found nothing, and why
};

// The blocking lookup of the host's addresses.
Lookup Resolve(const std::string& host) {
  Lookup lookup;
  std::string why;
  lookup.addresses = platform::net::ResolveHost(host, &why);
  // No errno stands behind this error, hence the code 0; the resolver's own reason is used when it
  // gives one.
  if (lookup.addresses.empty()) lookup.error = SocketError{0, "HostNotFound", why.empty() ? "No such host is known." : why};
  return lookup;
}

// The IPv4 end points of a lookup, in its order. When there are none, `why` says why.
std::vector<platform::net::NetEndPoint> Ipv4EndPoints(const Lookup& lookup, int32_t port, std::optional<SocketError>& why) {
  std::vector<platform::net::NetEndPoint> out;
  // Tested before the narrowing cast below, which would turn 65536 into port 0 and 65537 into port
  // 1.
  if (port < 0 || port > 65535) {
    why = SocketError::FromErrno(EINVAL);
    return out;
  }
  for (const auto& address : lookup.addresses)
    if (!address.isIPv6) out.push_back({address.text, static_cast<uint16_t>(port)});
  // A host with no IPv4 address is a failed attempt too: the caller is waiting for an answer.
  if (out.empty()) why = SocketError{EADDRNOTAVAIL, "AddressNotAvailable", "No IPv4 address for the host."};
  return out;
}

}  // namespace

TCPSocketService::TCPSocketService(ILogger* logger) : receiveBuffer_(RECEIVE_BUFFER_MAX_SIZE), _logger(logger) {}

TCPSocketService::~TCPSocketService() {
  connectTask_.reset();  // the worker uses the socket's descriptor
  socket_.reset();
}

// The logger may be null; this helper and the three after it then do nothing.
void TCPSocketService::Log(const std::string& text) {
  if (_logger) _logger->Log(text);
}
void TCPSocketService::LogWarning(const std::string& text) {
  if (_logger) _logger->LogWarning(text);
}
void TCPSocketService::LogError(const std::string& text) {
  if (_logger) _logger->LogError(text);
}
void TCPSocketService::LogException(const std::exception& e) {
  if (_logger) _logger->LogException(e);
}

ISocketService::Status TCPSocketService::GetStatus() const {
  if (isConnected_) return Status::CONNNECTED;
  if (isConnecting_) return Status::CONNECTING;
  return Status::DISCONNECTED;
}

size_t TCPSocketService::PendingSendBytes() const {
  size_t n = 0;
  for (const auto& frame : sendQueue_) n += frame.size();
  // sendOffset_ counts the bytes of the front frame that are already sent: frames of 100 and 50
  // with an offset of 30 leave 120. The offset is 0 whenever the queue is empty, so the
  // subtraction cannot wrap.
  return n - sendOffset_;
}

// The common teardown, which also works with no socket. The connect task goes first because it
// uses the descriptor; unsent bytes and a half-received frame are dropped so that they cannot leak
// into the next connection. The connected and connecting flags are left alone: callers that need
// them cleared do so themselves.
void TCPSocketService::CloseSocket() {
  connectTask_.reset();
  if (socket_) socket_->Close();
  socket_.reset();
  sendQueue_.clear();
  sendOffset_ = 0;
  messageBuffer_.Reset();
  ++generation_;
}

void TCPSocketService::BeginConnect(const std::string& host, int32_t port, bool enableReportingHostDisconnects) {
  host_ = host;
  port_ = port;
  enableReportingHostDisconnects_ = enableReportingHostDisconnects;
  // A new connect never leaves the previous socket or attempt behind.
  CloseSocket();
  // A replaced connection ends silently, with no OnDisconnected.
  isConnected_ = false;
  isConnecting_ = false;
  receiveBuffer_.assign(RECEIVE_BUFFER_MAX_SIZE, 0);
  Log("Connecting to TCP endpoint....");
}

// Returns true when the connect must stop. The event carries the exception's own text, without the
// "Connection Failed: " prefix used for failed attempts.
bool TCPSocketService::LookupFailed(const std::optional<SocketError>& error) {
  if (!error) return false;
  const SocketException e(*error);
  LogException(e);
  OnConnectionFailed.Raise(std::string(e.what()));
  return true;
}

void TCPSocketService::ReportConnectFailure(const SocketError& error) {
  const std::string text = "Connection Failed: " + error.message;
  LogError(text);
  // The platform log gets the long form with error name and code; the logger and the subscribers
  // get the short text.
  platform::PlatformLog(platform::LogLevel::Error, FullText(SocketException(error)));
  OnConnectionFailed.Raise(text);
}

// Blocks during the lookup and during each attempt, and raises its outcome before returning. The
// first address that accepts wins.
void TCPSocketService::Connect(const std::string& host, int32_t port, bool enableReportingHostDisconnects, bool isReconnect) {
  BeginConnect(host, port, enableReportingHostDisconnects);
  const Lookup lookup = Resolve(host);
  if (LookupFailed(lookup.error)) return;

  std::optional<SocketError> remembered;
  for (const auto& endpoint : Ipv4EndPoints(lookup, port, remembered)) {
    try {
      // Held in a local until the connect succeeds, so a failed address leaves socket_ empty.
      TcpSocket s = TcpSocket::Create(platform::net::AddressFamily::InterNetwork);
      Log("Pre-Connect");
      s.Connect(endpoint);
      Log("Post Connect");
      remembered.reset();
      // The connect itself had to block; from here on Poll and Send must return at once.
      s.SetBlocking(false);
      socket_ = std::move(s);
      // Socket and flag are in place before the event, so a handler can already send.
      isConnected_ = true;
      Log("Connected");
      OnConnected.Raise(isReconnect);
      return;
    } catch (const SocketException& e) {
      remembered = e.Error();
    }
  }
  // remembered holds a value here: Ipv4EndPoints sets it when it returns no end point, and
  // otherwise the catch sets it for each address that failed.
  ReportConnectFailure(*remembered);
}

void TCPSocketService::ConnectAsync(const std::string& host, int32_t port, bool enableReportingHostDisconnects,
                                    bool isReconnect) {
  // Both cases are just logged; the new attempt goes ahead and BeginConnect drops the old one.
  if (isConnected_)
    LogWarning("Trying to use TCPSocketService::ConnectAsync but we are already connected.. LOGIC ERROR!");
  else if (isConnecting_)
    LogWarning("Trying to use TCPSocketService::ConnectAsync but we are already connecting.. LOGIC ERROR!");
  BeginConnect(host, port, enableReportingHostDisconnects);
  // Kept in a member because Poll, not this method, raises OnConnected.
  isReconnect_ = isReconnect;
  isConnecting_ = true;

  // The lookup still blocks the caller; it is the TCP connect that runs in the background.
  const Lookup lookup = Resolve(host);
  if (lookup.error) {
    // Cleared before the event: a handler may start another ConnectAsync, and clearing the flag
    // afterwards would wipe that attempt's state.
    isConnecting_ = false;
    LookupFailed(lookup.error);
    return;
  }
  std::optional<SocketError> remembered;
  for (const auto& endpoint : Ipv4EndPoints(lookup, port, remembered)) {
    try {
      TcpSocket s = TcpSocket::Create(platform::net::AddressFamily::InterNetwork);
      s.SetBlocking(false);
      // Stored before the task starts, because the task works on this socket after the method has
      // returned.
      socket_ = std::move(s);
      Log("Pre-Connect");
      connectTask_ = platform::net::ConnectTask::Start(*socket_, endpoint);
      Log("Post ConnectAsync Initiated");
      // The first attempt that can be started is the only one followed. If it fails later, Poll
      // reports the failure and the remaining addresses are not tried.
      return;
    } catch (const SocketException& e) {
      LogException(e);
      // The task is ended before the socket it uses is closed.
      connectTask_.reset();
      if (socket_) socket_->Close();
      socket_.reset();
      remembered = e.Error();
    }
  }
  // No attempt is running: say so instead of staying "connecting" for ever.
  isConnecting_ = false;
  ReportConnectFailure(*remembered);
}

void TCPSocketService::Poll() {
  if (connectTask_ && connectTask_->IsCompleted()) {
    // Taken before the task that holds it is destroyed.
    const std::optional<SocketError> failure = connectTask_->Error();
    connectTask_.reset();
    if (!failure) {
      isConnected_ = true;
      isConnecting_ = false;
      Log("Connected to Async Task");
      // Control goes on below, so this same poll also flushes and reads; the isConnected_ test
      // there covers a handler that has disconnected.
      OnConnected.Raise(isReconnect_);
    } else {
      isConnected_ = false;
      isConnecting_ = false;
      const std::string text = "Connection Failed: " + failure->message;
      LogError(text);
      platform::PlatformLog(platform::LogLevel::Error, FullText(SocketException(*failure)));
      // Closed before the event, so that a connect begun by the handler is not torn down here.
      CloseSocket();
      LogWarning("Connection Failed with with msg: " + text);
      OnConnectionFailed.Raise(text);
      return;
    }
  }
  if (!isConnected_) return;

  try {
    // Bytes that Send or Ping could not hand over go out here, ahead of this poll's read.
    FlushQueue();
  } catch (const std::exception& e) {
    LoseConnection("Send()", e);
    return;
  }

  try {
    if (!socket_) {
      RemoteClose();
      return;
    }
    // Waiting bytes come before the test for a closed peer, so data sent just before the close is
    // still delivered. Each poll makes one read at most.
    if (socket_->Available() > 0) {
      ReadAvailable();
      return;
    }
    bool readable = false;
    try {
      // The timeout of 0 makes this a test and not a wait.
      readable = socket_->PollReadable(0);
    } catch (const SocketException& e) {
      LogWarning("Unable to read from socket poll method");
      LogException(e);
      // A socket that cannot be polled is treated like one closed by the peer.
      readable = true;
    }
    // Readable with nothing to read: the peer has closed its side.
    if (readable) RemoteClose();
  } catch (const std::exception& e) {
    // Message handlers run inside this try, so an exception that escapes one through Raise also
    // ends the connection.
    LoseConnection("Poll()", e);
  }
}

void TCPSocketService::ReadAvailable() {
  const size_t available = socket_->Available();
  // What does not fit waits in the system for the next poll: with a buffer of 4096 bytes, 10000
  // waiting bytes take three polls of 4096, 4096 and 1808.
  const size_t want = available < receiveBuffer_.size() ? available : receiveBuffer_.size();
  const size_t n = socket_->Receive(std::span(receiveBuffer_).first(want));
  if (n == 0) return;
  std::vector<SharedBytes> frames;
  if (messageBuffer_.Feed(std::span<const uint8_t>(receiveBuffer_).first(n), frames) > 0)
    LogError("Message size overflowed max message size. ");
  // isConnected_ could not serve for this test: a handler that reconnects leaves it true again,
  // whereas each CloseSocket changes the number. frames is a local list, so resetting
  // messageBuffer_ meanwhile does not disturb the loop.
  const uint64_t generation = generation_;
  for (const SharedBytes& frame : frames) {
    OnMessageReceived.Raise(frame);
    // A subscriber ended or replaced the connection: the rest belongs to the old one.
    if (generation_ != generation) return;
  }
}

void TCPSocketService::RemoteClose() {
  isConnected_ = false;
  CloseSocket();
  LogWarning("Disconnected with reason " + Shared::Enums::ToString(DisconnectErrorReason::NetworkError) +
             ", msg: Connection Closed Remotely");
  OnDisconnected.Raise(DisconnectErrorReason::NetworkError, std::string("Connection Closed Remotely"),
                       std::string("Deteced Quarn Remote Close"));
}

void TCPSocketService::LoseConnection(const char* where, const std::exception& error) {
  // Compared by content, since equal literals need not share one address. Besides labelling the
  // trace, the result selects how the error is logged.
  const bool inSend = std::string_view(where) == "Send()";
  isConnected_ = false;
  CloseSocket();

  DisconnectErrorReason reason = DisconnectErrorReason::UnexpectedError;
  std::string description = error.what();
  std::string traceText;
  bool general = false;
  if (const auto* se = dynamic_cast<const SocketException*>(&error)) {
    // This case keeps the UnexpectedError set above.
    if (se->Code() == EBADF) {
      // The socket was already closed underneath the operation.
      traceText = std::string(where) + " ODE Exception - " + error.what();
      LogException(error);
    } else {
      traceText = std::string(where) + " Socket Exception - " + error.what();
      // A reset counts as UnexpectedError just when the caller asked for host disconnects to be
      // reported; without that flag it is a NetworkError, as are the other socket errors that
      // reach this branch.
      if (se->Error().IsConnectionReset() && enableReportingHostDisconnects_) {
        reason = DisconnectErrorReason::UnexpectedError;
      } else {
        reason = DisconnectErrorReason::NetworkError;
      }
      if (inSend)
        LogWarning("Connection Closed (" + std::to_string(se->Code()) + "/" + se->Error().name + "): " + error.what());
      else
        LogException(error);
    }
  } else {
    const auto inner = InnerMessage(error);
    traceText = std::string(where) + (inner ? " Exception with Inner Exception - " : " Exception - ") + error.what();
    // The cause replaces the outer text in the event's description; the trace keeps the outer one.
    if (inner) description = *inner;
    // Changes the log line below and nothing in the event.
    general = !inSend;
    LogException(error);
  }
  const std::string trace = PrepareTrace({traceText, FullText(error)});
  if (general)
    LogWarning("General Exception - " + traceText);
  else
    LogWarning("Disconnected with reason " + Shared::Enums::ToString(reason) + ", msg: " + description + ", trace, " + trace);
  OnDisconnected.Raise(reason, description, trace);
}

// Keeps bytes in order: older ones are flushed first, and if some remain the whole frame joins the
// end of the queue. When the socket takes 60 of 100 bytes, the last 40 become a queue entry of
// their own. The caller must have checked socket_, and send errors pass through to it.
void TCPSocketService::WriteOrQueue(std::span<const uint8_t> frame) {
  if (frame.empty()) return;
  FlushQueue();
  size_t written = 0;
  if (sendQueue_.empty()) written = socket_->Send(frame);
  if (written < frame.size()) sendQueue_.emplace_back(frame.begin() + static_cast<std::ptrdiff_t>(written), frame.end());
}

void TCPSocketService::FlushQueue() {
  while (!sendQueue_.empty() && socket_) {
    const ByteArray& front = sendQueue_.front();
    // Resumes the front frame where the last call stopped: 100 bytes with an offset of 60 offer
    // the last 40.
    const size_t n = socket_->Send(std::span<const uint8_t>(front).subspan(sendOffset_));
    if (n == 0) return;  // the socket takes nothing more this frame
    sendOffset_ += n;
    if (sendOffset_ < front.size()) return;
    sendQueue_.pop_front();
    sendOffset_ = 0;
  }
}

void TCPSocketService::Send(std::span<const uint8_t> frame) {
  // Reported as a failed connection and not as a disconnect, since no live connection is being
  // lost.
  if (!isConnected_ || !socket_) {
    LogWarning(kSendWithoutConnection);
    platform::PlatformLog(platform::LogLevel::Warning, kSendWithoutConnection);
    OnConnectionFailed.Raise(std::string(kSendWithoutConnection));
    return;
  }
  try {
    WriteOrQueue(frame);
  } catch (const std::exception& e) {
    LoseConnection("Send()", e);
  }
}

// Writes as Send does but raises no event, even when an error tears the connection down, so the
// caller must act on false. True means written or queued, not received by the peer.
bool TCPSocketService::Ping(std::span<const uint8_t> frame) {
  if (!socket_) {
    LogWarning("Socket is null.");
    platform::PlatformLog(platform::LogLevel::Warning, "Socket is null.");
    return false;
  }
  if (!isConnected_) {
    LogWarning("Socket is not connected.");
    platform::PlatformLog(platform::LogLevel::Warning, "Socket is not connected.");
    return false;
  }
  try {
    WriteOrQueue(frame);
    return true;
  } catch (const std::exception& e) {
    LogException(e);
    platform::PlatformLog(platform::LogLevel::Error, FullText(e));
    isConnected_ = false;
    CloseSocket();
    return false;
  }
}

void TCPSocketService::Disconnect() {
  // Neither branch raises an event: an end that was asked for is told to the log alone.
  if (socket_) {
    connectTask_.reset();
    socket_->ShutdownAndClose();
    CloseSocket();
    isConnected_ = false;
    isConnecting_ = false;
    receiveBuffer_.assign(RECEIVE_BUFFER_MAX_SIZE, 0);
    Log("Socket disconnected by request.");
  } else {
    connectTask_.reset();
    isConnecting_ = false;
    Log("Socket disconnected by request, but there was no socket.");
  }
}

// Leaves the state a failed Ping leaves, with no socket and no event, so the next Ping returns
// false.
void TCPSocketService::ForceSimulatedPingErrror() {
  LogWarning("ForceSimulatedPingErrror!!!! setting us to not be connected");
  isConnected_ = false;
  CloseSocket();
}

std::string TCPSocketService::PrepareTrace(const std::vector<std::string>& parts) {
  std::string out;
  for (size_t i = 0; i < parts.size(); ++i) {
    // The separator stands between parts: two parts get one, a single part gets none.
    if (i) out += "\n        =================\n";
    out += parts[i];
  }
  return out;
}

void TCPSocketService::LogInternalIP(const std::string& action) {
  const auto local = socket_ ? socket_->LocalEndPoint() : std::nullopt;
  // A socket without a local end point is logged in the same way as a missing one.
  if (!socket_ || !local) {
    Log("Unable to retrieve Client Internal IP Address on " + action + ". Socket is null.");
    return;
  }
  const bool v6 = local->address.find(':') != std::string::npos;
  Log("Client Internal IP Address on " + action + ": " + local->address + "\nAddress Family: " +
      platform::net::AddressFamilyName(v6 ? platform::net::AddressFamily::InterNetworkV6 : platform::net::AddressFamily::InterNetwork) +
      "\nPort: " + std::to_string(local->port));
}

}  // namespace Home::Services
