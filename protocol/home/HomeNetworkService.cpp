/*
 * Joins a socket that delivers raw frames to callers that work with typed messages. Init comes
 * first: it sets the logger and the socket, creates an event entry per known type and subscribes
 * to the socket. An incoming frame passes through ProcessMessages, which picks the class by the
 * first byte, builds the message and raises the event of its type, then OnAnyMessage. SendMessage
 * goes the other way and hands the serialized bytes to the socket before it raises the matching
 * events. The socket handlers and VerifySocketConnection share isConnected.
 */
#include "protocol/home/HomeNetworkService.h"

#include <cstdio>

#include "platform/core/FrameWork.h"
#include "platform/core/PlatformLog.h"
#include "platform/text/Utf.h"
#include "protocol/home/HomeMessageTable.h"
#include "protocol/home/OutgoingMessages.h"

namespace Home::Services {

using Messages::HexPairs;
using Messages::Incoming::IncomingHomeMessage;
using Messages::Outgoing::OutgoingHomeMessage;
using Messages::Outgoing::PingMessage;
using Shared::Enums::DisconnectErrorReason;

namespace {

std::string Clock() {
  const platform::DateTime now = platform::CurrentClock().UtcNow();
  // A time such as 09:05:07 takes eight characters and a terminating zero, nine of the sixteen.
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", now.Hour(), now.Minute(), now.Second());
  return buf;
}

std::string_view AsText(const ByteArray& bytes, size_t from = 0) {
  // Tested before the subtraction, since sizes are unsigned and 0 - 1 would wrap to a huge length.
  // Five bytes read from 1 give four characters; one byte read from 1 gives an empty view.
  if (bytes.size() <= from) return {};
  return {reinterpret_cast<const char*>(bytes.data() + from), bytes.size() - from};
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// The frame as text without surrounding white space and zero characters.
std::string TrimmedFrameText(const ByteArray& frame) {
  std::string_view s = AsText(frame);
  while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
  while (!s.empty() && s.front() == '\0') s.remove_prefix(1);
  while (!s.empty() && s.back() == '\0') s.remove_suffix(1);
  return platform::text::SanitizeUtf8(s);
}

}  // namespace

// The handlers capture this, so they are detached before the members they use are destroyed.
HomeNetworkService::~HomeNetworkService() { socketSubscriptions_.Clear(); }

HomeNetworkService& HomeNetworkService::Init(ILogger* logger, IHomeShellSeam* shell, std::unique_ptr<ISocketService> socket) {
  _logger = logger;
  // A null shell keeps the one already set, while a null socket is replaced by a TCPSocketService.
  if (shell) shell_ = shell;
  socketService_ = socket ? std::move(socket) : std::make_unique<TCPSocketService>(logger);
  // Indexing creates an entry without subscribers for a new type and leaves an existing entry
  // alone, so callbacks registered earlier survive a repeated Init.
  for (IncomingMessageType type : HomeMessageTable::IncomingTypes()) OnIncomingMessage[type];
  for (OutgoingMessageType type : HomeMessageTable::OutgoingTypes()) OnOutgoingMessage[type];

  // Without this, a repeated Init would keep the earlier subscriptions beside the new ones.
  socketSubscriptions_.Clear();
  socketSubscriptions_ += socketService_->OnMessageReceived.Subscribe([this](const SharedBytes& frame) { ProcessMessages(frame); });
  socketSubscriptions_ += socketService_->OnConnected.Subscribe([this](bool isReconnect) { HandleOnConnected(isReconnect); });
  socketSubscriptions_ +=
      socketService_->OnConnectionFailed.Subscribe([this](const std::string& error) { HandleOnConnectionFailed(error); });
  socketSubscriptions_ += socketService_->OnDisconnected.Subscribe(
      [this](DisconnectErrorReason reason, const std::string& description, const std::string& trace) {
        HandleOnDisconnected(reason, description, trace);
      });
  return *this;
}

void HomeNetworkService::HandleOnConnected(bool isReconnect) {
  // The flag changes before the event is raised, so a subscriber that reads it sees the new state.
  // The two handlers below keep the same order.
  isConnected = true;
  OnConnected.Raise(isReconnect);
}

void HomeNetworkService::HandleOnConnectionFailed(const std::string& error) {
  isConnected = false;
  OnConnectionFailed.Raise(error);
}

void HomeNetworkService::HandleOnDisconnected(DisconnectErrorReason reason, const std::string& description,
                                              const std::string& trace) {
  isConnected = false;
  OnDisconnected.Raise(reason, description, trace);
}

template <class Table, class Type, class Handler>
platform::Subscription HomeNetworkService::Register(Table& table, Type type, Handler handler) {
  // A lookup with find does not add the type, whereas indexing would create an entry and make an
  // unknown type pass as known from then on. The caller of a refused registration gets an empty
  // subscription, not an exception.
  const auto it = table.find(type);
  if (it == table.end()) {
    const std::string text = "Unable to RegisterCallback for message " + std::to_string(static_cast<int>(type)) + ". Unknown type.";
    if (_logger) _logger->LogError(text);
    shell_->FileAutoBugReport(DisconnectErrorReason::None, "N/A", text, "HomeNetworkService::RegisterCallback");
    return {};
  }
  return it->second.Subscribe(std::move(handler));
}

platform::Subscription HomeNetworkService::RegisterCallback(IncomingMessageType type, IncomingHandler handler) {
  return Register(OnIncomingMessage, type, std::move(handler));
}

platform::Subscription HomeNetworkService::RegisterCallback(OutgoingMessageType type, OutgoingHandler handler) {
  return Register(OnOutgoingMessage, type, std::move(handler));
}

void HomeNetworkService::UnregisterCallback(IncomingMessageType type, platform::Subscription& handler) {
  if (OnIncomingMessage.count(type)) handler.Reset();
}

void HomeNetworkService::UnregisterCallback(OutgoingMessageType type, platform::Subscription& handler) {
  if (OnOutgoingMessage.count(type)) handler.Reset();
}

void HomeNetworkService::Connect(const std::string& host, int32_t port, int32_t networkLogLevel) {
  host_ = host;
  port_ = port;
  networkLogLevel_ = networkLogLevel;
  // A fresh Connect lifts the mute. Reconnect goes straight to ConnectSocket and leaves the mute,
  // the address and the log level as they were.
  isDisconnectNotificationMuted_ = false;
  ConnectSocket(false);
}

void HomeNetworkService::Reconnect() { ConnectSocket(true); }

void HomeNetworkService::ConnectSocket(bool isReconnect) {
  platform::PlatformLog(platform::LogLevel::Info, std::string("HomeNetworkService::Connect isReconnect ") + (isReconnect ? "True" : "False"));
  platform::PlatformLog(platform::LogLevel::Info, "HomeNetworkService::Connect Connecting to " + host_);
  if (!socketService_) {
    if (_logger) _logger->LogError("HomeNetworkService::Connect called before Init.");
    return;
  }
  // The socket reports every connection, a reconnect's too, as a first one.
  if (shell_->AsyncLogin())
    socketService_->ConnectAsync(host_, port_, enableReportingHostDisconnects_, false);
  else
    socketService_->Connect(host_, port_, enableReportingHostDisconnects_, false);
}

void HomeNetworkService::Disconnect(bool muteNotification) {
  // The flag is only raised here, so a later call with false does not undo an earlier mute.
  if (muteNotification) isDisconnectNotificationMuted_ = true;
  if (_logger) _logger->Log("Disconnecting...");
  try {
    if (socketService_) socketService_->Disconnect();
  } catch (const std::exception&) {
    // Closing is best effort; the socket is forgotten either way.
  }
  if (_logger) _logger->Log("Disconnected.");
}

void HomeNetworkService::Poll() {
  if (socketService_) socketService_->Poll();
}

void HomeNetworkService::Ping() {
  PingMessage ping;
  SendMessage(ping);
}

std::string HomeNetworkService::GetMyAccountNameForBugReports() const {
  const Data::UserInformation* info = shell_->GetMyUserInfo();
  if (!info || info->AccountName.empty()) return "N/A";
  return info->AccountName;
}

void HomeNetworkService::FileBugReport(const std::exception& error) {
  // The pointer form of dynamic_cast yields null for other exceptions, which are then reported
  // with an empty inner message. The view borrows its text from the exception and must not outlive
  // it.
  const auto* parse = dynamic_cast<const NetworkMessageParseException*>(&error);
  shell_->FileAutoBugReport(DisconnectErrorReason::None, GetMyAccountNameForBugReports(), error,
                            parse ? std::string_view(parse->InnerMessage) : std::string_view());
}

void HomeNetworkService::LogUnknownMessageJson(const ByteArray& frame) const {
  if (frame.empty()) return;
  const auto type = static_cast<IncomingMessageType>(frame[0]);
  // Byte 0 is the type, so the body starts at 1. A frame of one byte gives an empty text and is
  // still logged.
  const std::string_view text = AsText(frame, 1);
  if (text == "null") return;
  // The peer's bytes, escaped and cut: a flood of garbage must not write itself into the log.
  const std::string shown = CarriesCredentials(type) ? "(" + std::to_string(frame.size()) + " bytes)" : platform::EscapeForLog(text);
  platform::PlatformLog(platform::LogLevel::Warning,
                        "Unknown Home Message. Id: " + std::to_string(frame[0]) + " Json " + shown);
}

void HomeNetworkService::ProcessMessages(const SharedBytes& frame) {
  if (!frame || frame->empty()) return;
  const auto type = static_cast<IncomingMessageType>((*frame)[0]);
  const std::string number = std::to_string(static_cast<int>(type));
  // The levels build on each other: above 0 one line per message, above 2 the bytes as well, and
  // in SendMessage above 3 also the trimmed text. Messages that carry credentials get the first
  // line only, whatever the level.
  if (networkLogLevel_ > 0 && _logger) {
    _logger->Log("<color=#6666E5>[Received] <b>" + Home::ToString(type) + "</b> (Message " + number + ") @ " + Clock() + "</color>");
    if (networkLogLevel_ > 2 && !CarriesCredentials(type))
      _logger->Log("<color=#6666E5>[Received] Bytes: 0x" + HexPairs(*frame, " 0x") + "</color>");
  }
  const auto entry = OnIncomingMessage.find(type);
  const HomeMessageTable::IncomingCreator create = HomeMessageTable::FindIncoming(type);
  // Both lookups have to succeed. The entries exist only after Init, while the creators come from
  // a static table, so before Init even a listed type ends here.
  if (entry == OnIncomingMessage.end() || !create) {
    if (_logger) _logger->LogWarning("Message #" + number + " is deprecated or not yet implemented.");
    LogUnknownMessageJson(*frame);
    return;
  }
  try {
    platform::FrameWork::Scope work(platform::FrameWorkKind::HomeMessage, platform::EnumName(type));
    // The message is destroyed when this block ends, so a handler must copy what it wants to keep.
    // A failure while building or handling it is logged and reported but not passed on; if a
    // handler of the type throws, OnAnyMessage is not raised for this message.
    const std::unique_ptr<IncomingHomeMessage> message = create(frame);
    entry->second.Raise(*message);
    OnAnyMessage.Raise(*message);
  } catch (const std::exception& e) {
    if (_logger) _logger->LogException(e);
    FileBugReport(e);
  }
}

// The result tells whether the message could be serialized, not whether its bytes arrived: false
// comes only from a failed Serialize, before anything is sent or raised.
bool HomeNetworkService::SendMessage(OutgoingHomeMessage& message) {
  const OutgoingMessageType type = message.MessageId;
  const std::string number = std::to_string(static_cast<int>(type));
  const ByteArray* frame = nullptr;
  try {
    frame = &message.Serialize();
  } catch (const std::exception& e) {
    if (_logger) {
      _logger->LogError("Unable to send message " + Home::ToString(type) + " (Message " + number + "): it could not be serialized.");
      _logger->LogException(e);
    }
    return false;
  }
  const bool secret = CarriesCredentials(type);
  if (networkLogLevel_ > 0 && _logger) {
    _logger->Log("<color=#A64DFF>[Sending] <b>" + Home::ToString(type) + "</b> (Message " + number + ") @ " + Clock() + "</color>");
    if (networkLogLevel_ > 2 && !secret)
      _logger->Log("<color=#A64DFF>[Sending] " + std::to_string(frame->size()) + " Bytes: 0x" + HexPairs(*frame, " 0x") + "</color>");
  }
  if (socketService_) socketService_->Send(*frame);

  const auto entry = OnOutgoingMessage.find(type);
  // The bytes have been handed over by now, so a type without an entry loses its events but does
  // not turn the result into false.
  if (entry == OnOutgoingMessage.end()) {
    if (_logger) _logger->LogWarning("<color=yellow>Message #" + number + " is deprecated or not yet implemented.</color>");
    return true;
  }
  try {
    if (networkLogLevel_ > 3 && !secret && _logger) {
      const std::string text = TrimmedFrameText(*frame);
      if (text.empty())
        _logger->Log("<color=#A64DFF>[Sending] String: No additional data to send.</color>");
      else
        _logger->Log("<color=#A64DFF>[Sending] String: " + text + "</color>");
    }
    entry->second.Raise(message);
    OnAnyMessage.Raise(message);
  } catch (const std::exception& e) {
    if (_logger) _logger->LogException(e);
    FileBugReport(e);
    // In contrast to ProcessMessages, the error goes on to the caller. It comes after the
    // hand-over to the socket, so an exception here does not mean that the message was not sent.
    throw;
  }
  return true;
}

// Pings without going through SendMessage, so no outgoing event is raised and the socket's own
// answer is returned. A false result with an empty error means that the ping failed without an
// exception or that there is no socket; after an exception, error holds its text.
bool HomeNetworkService::TestSocketConnectionSilently(std::optional<std::string>& error) {
  try {
    PingMessage ping;
    const ByteArray& frame = ping.Serialize();
    if (networkLogLevel_ > 0 && _logger)
      _logger->Log("<color=grey>[Sending] <b>" + Home::ToString(ping.MessageId) + "</b> (Message " +
                   std::to_string(static_cast<int>(ping.MessageId)) + ") @ " + Clock() + "</color>");
    error.reset();
    return socketService_ ? socketService_->Ping(frame) : false;
  } catch (const std::exception& e) {
    if (_logger) _logger->LogWarning(e.what());
    error = e.what();
    return false;
  }
}

bool HomeNetworkService::VerifySocketConnection() {
  // Reachability is tested first, so no ping is attempted without a network. Either way
  // isConnected is updated before the event below, which is raised on each failed check and not
  // just on the first.
  if (!shell_->IsInternetReachable()) {
    if (_logger) _logger->LogWarning("Application.internetReachability indicates the internet is not reachable.");
    isConnected = false;
  } else {
    std::optional<std::string> error;
    isConnected = TestSocketConnectionSilently(error);
    if (isConnected) return true;
  }
  if (_logger) _logger->LogWarning("Not connected: Invoking RaiseOnClientConnectionLost.");
  OnClientConnectionLost.Raise();
  return false;
}

}  // namespace Home::Services
