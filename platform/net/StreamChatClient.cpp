/*
 * Speaks the line-based IRC protocol over a message transport: it logs in, joins one channel,
 * sends text and raises events for what comes back. Initialize has to precede Connect, whose
 * handlers read the stored credentials and channel. Received text passes from HandleMessage
 * through ParseChatLine to HandleLine, which answers the server at once but posts the events to
 * the dispatcher. The posted tasks share alive_, so one that runs after destruction does nothing.
 */
#include "platform/net/StreamChatClient.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "platform/core/PlatformLog.h"

namespace platform::net {

namespace {

// The lambda takes unsigned char because tolower is undefined for the negative values a plain char
// can hold.
std::string Lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// Line breaks inside a parameter would start a second command of the sender's choosing.
std::string OneLine(std::string_view text) {
  std::string out;
  for (char c : text)
    if (c != '\r' && c != '\n') out.push_back(c);
  return out;
}

}  // namespace

// "#Room" and "room" both give "room", so names can be compared directly; callers put the '#' back
// when sending.
std::string ChatChannelName(std::string_view channel) {
  if (!channel.empty() && channel.front() == '#') channel.remove_prefix(1);
  return Lower(channel);
}

// For example, ":ann!ann@host PRIVMSG #room :hi all" gives prefixNick "ann", command "PRIVMSG" and
// params "#room" and "hi all".
std::optional<ChatLine> ParseChatLine(std::string_view line) {
  while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
  if (line.empty()) return std::nullopt;
  ChatLine out;
  // Cuts the next word off `line` together with the spaces after it; the last word leaves `line`
  // empty, which ends the parameter loop.
  auto word = [&line]() {
    const size_t end = line.find(' ');
    std::string_view w = line.substr(0, end);
    line = end == std::string_view::npos ? std::string_view{} : line.substr(end + 1);
    while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
    return w;
  };
  // Message tags come first as a single word, which is dropped.
  if (line.front() == '@') word();
  if (!line.empty() && line.front() == ':') {
    std::string_view prefix = word().substr(1);
    out.prefixNick = std::string(prefix.substr(0, prefix.find_first_of("!@")));
  }
  out.command = std::string(word());
  // Reached by a line of only tags or a prefix, and by one that starts with a space.
  if (out.command.empty()) return std::nullopt;
  while (!line.empty()) {
    // A leading colon marks the final parameter, which keeps its spaces and may be empty.
    if (line.front() == ':') {
      out.params.emplace_back(line.substr(1));
      break;
    }
    out.params.emplace_back(word());
  }
  return out;
}

StreamChatClient::StreamChatClient(std::unique_ptr<IChatTransport> transport, MainThreadDispatcher& dispatcher)
    : transport_(std::move(transport)), dispatcher_(dispatcher) {}

StreamChatClient::~StreamChatClient() {
  *alive_ = false;
  if (transport_) transport_->Close();
}

void StreamChatClient::Initialize(const ChatCredentials& credentials, const std::string& channel) {
  credentials_ = credentials;
  channel_ = ChatChannelName(channel);
}

bool StreamChatClient::Connect(std::string& error) {
  if (!transport_) {
    error = "no chat transport";
    return false;
  }
  IChatTransport::Callbacks callbacks;
  // PASS has to precede NICK; the JOIN waits for the server's 001 in HandleLine.
  callbacks.opened = [this] {
    // The token goes to the chat server only; it is never logged.
    transport_->Send("PASS oauth:" + OneLine(credentials_.token) + "\r\n");
    transport_->Send("NICK " + Lower(OneLine(credentials_.userName)) + "\r\n");
  };
  callbacks.message = [this](const std::string& message) { HandleMessage(message); };
  callbacks.closed = [this, alive = alive_](const std::string& reason) {
    dispatcher_.Post([this, alive, reason] {
      if (!*alive) return;
      // A connection lost after login is only logged; one that closes before it also raises
      // OnConnectionError.
      const bool wasConnected = connected_;
      connected_ = false;
      PlatformLog(LogLevel::Warning, "Chat connection closed: " + reason);
      if (!wasConnected) OnConnectionError.Raise(reason);
    });
  };
  return transport_->Open(credentials_.endpoint, std::move(callbacks), error);
}

void StreamChatClient::SendMessage(const std::string& channel, const std::string& text) {
  // Text is dropped, not queued, until the task posted for 001 has run.
  if (!connected_) return;
  transport_->Send("PRIVMSG #" + ChatChannelName(OneLine(channel)) + " :" + OneLine(text) + "\r\n");
}

void StreamChatClient::HandleMessage(const std::string& message) {
  size_t start = 0;
  while (start < message.size()) {
    size_t end = message.find('\n', start);
    // The last line may lack a break and then runs to the end of the message.
    if (end == std::string::npos) end = message.size();
    if (auto line = ParseChatLine(std::string_view(message).substr(start, end - start))) HandleLine(*line);
    start = end + 1;
  }
}

void StreamChatClient::HandleLine(const ChatLine& line) {
  auto alive = alive_;
  if (line.command == "PING") {
    // The server expects its own PING text back and drops clients that do not answer.
    transport_->Send("PONG :" + (line.params.empty() ? std::string() : OneLine(line.params.back())) + "\r\n");
  } else if (line.command == "001") {
    // 001 is the server's welcome, so the login has been accepted by now.
    if (!channel_.empty()) transport_->Send("JOIN #" + channel_ + "\r\n");
    dispatcher_.Post([this, alive] {
      if (!*alive) return;
      connected_ = true;
      OnConnected.Raise(credentials_.userName, channel_);
    });
  } else if (line.command == "JOIN" && !line.params.empty() && Lower(line.prefixNick) == Lower(credentials_.userName)) {
    // Other users' JOINs also arrive here on the wire, but the nick comparison lets only our own
    // through.
    std::string channel = ChatChannelName(line.params[0]);
    dispatcher_.Post([this, alive, channel] {
      if (*alive) OnJoinedChannel.Raise(channel);
    });
  } else if (line.command == "PRIVMSG" && line.params.size() >= 2) {
    ChatMessage message{line.prefixNick, ChatChannelName(line.params[0]), line.params[1]};
    dispatcher_.Post([this, alive, message] {
      if (*alive) OnMessageReceived.Raise(message);
    });
  } else if (line.command == "NOTICE" && !line.params.empty() && line.params.back().find("Login") != std::string::npos) {
    std::string reason = line.params.back();
    dispatcher_.Post([this, alive, reason] {
      if (*alive) OnConnectionError.Raise(reason);
    });
  }
}

}  // namespace platform::net
