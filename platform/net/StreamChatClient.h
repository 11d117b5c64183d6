#pragma once
// The streaming service's channel chat: a line protocol (one command per line, CR LF ended)
// carried over a message transport, usually a secure WebSocket. The client logs in with an
// access token, joins one channel, answers PING with PONG, reads PRIVMSG lines as chat
// messages and posts its own. Its events reach the main thread through a dispatcher.

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Event.h"
#include "platform/net/ChatTransport.h"
#include "platform/net/MainThreadDispatcher.h"

namespace platform::net {

struct ChatCredentials {
  std::string userName;
  std::string token;
  std::string endpoint;
};

struct ChatMessage {
  std::string userName;
  std::string channel;
  std::string text;
};

// One parsed protocol line: optional tags and prefix, the command, its parameters (the
// trailing one without its colon).
struct ChatLine {
  std::string prefixNick;
  std::string command;
  std::vector<std::string> params;
};
std::optional<ChatLine> ParseChatLine(std::string_view line);

class IStreamChat {
 public:
  virtual ~IStreamChat() = default;
  // Throwing is not how this client reports: false and the reason in `error`.
  virtual void Initialize(const ChatCredentials& credentials, const std::string& channel) = 0;
  virtual bool Connect(std::string& error) = 0;
  virtual void SendMessage(const std::string& channel, const std::string& text) = 0;
  virtual bool IsConnected() const = 0;
  virtual std::string ConnectedUserName() const = 0;

  Event<const std::string& /*user*/, const std::string& /*autoJoinChannel*/> OnConnected;
  Event<const std::string&> OnJoinedChannel;
  Event<const ChatMessage&> OnMessageReceived;
  Event<const std::string& /*reason*/> OnConnectionError;
};

class StreamChatClient final : public IStreamChat {
 public:
  StreamChatClient(std::unique_ptr<IChatTransport> transport, MainThreadDispatcher& dispatcher);
  ~StreamChatClient() override;

  void Initialize(const ChatCredentials& credentials, const std::string& channel) override;
  bool Connect(std::string& error) override;
  void SendMessage(const std::string& channel, const std::string& text) override;
  bool IsConnected() const override { return connected_; }
  std::string ConnectedUserName() const override { return connected_ ? credentials_.userName : std::string(); }

 private:
  void HandleMessage(const std::string& message);  // worker thread
  void HandleLine(const ChatLine& line);           // worker thread

  std::unique_ptr<IChatTransport> transport_;
  MainThreadDispatcher& dispatcher_;
  ChatCredentials credentials_;
  std::string channel_;
  bool connected_ = false;  // main thread
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// Lower-cased and without a leading '#': the form the protocol names channels in.
std::string ChatChannelName(std::string_view channel);

}  // namespace platform::net
