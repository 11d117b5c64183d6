#include "platform/net/SecureWebSocketClient.h"

#include <mutex>
#include <utility>

#include "platform/net/HttpClient.h"
#include "platform/net/SecureWebSocketClientChannel.h"

namespace platform::net {

// The channel is read by Send, which the socket's own thread calls too (a chat client sends its
// greeting from the open handler), so it is held under a lock. Open keeps the lock until the
// channel is stored: a Send from the open handler waits for it instead of finding no channel and
// dropping the text. Close takes the channel out first and closes it unlocked, since closing joins
// the socket's thread, which may be waiting in Send.
struct SecureWebSocketClient::Impl {
  std::mutex mutex;
  std::shared_ptr<websocket::Channel> channel;
};

bool IsAllowedChatAddress(const std::string& address) { return IsAllowedAddress(address, "wss", "ws"); }

SecureWebSocketClient::SecureWebSocketClient(std::string extraTrustedCertificates)
    : impl_(std::make_unique<Impl>()), extraTrustedCertificates_(std::move(extraTrustedCertificates)) {}

SecureWebSocketClient::~SecureWebSocketClient() { Close(); }

bool SecureWebSocketClient::Open(const std::string& address, Callbacks callbacks, std::string& error) {
  std::lock_guard lock(impl_->mutex);
  if (impl_->channel) {
    error = "already open";
    return false;
  }
  if (!IsAllowedChatAddress(address)) {
    error = "refusing a chat address that is neither wss nor loopback";
    return false;
  }
  auto channel = ParseAddress(address)->scheme == "wss"
                     ? websocket::OpenSecure(address, extraTrustedCertificates_, std::move(callbacks), error)
                     : websocket::OpenPlain(address, std::move(callbacks), error);
  if (!channel) return false;
  impl_->channel = std::move(channel);
  return true;
}

void SecureWebSocketClient::Send(const std::string& text) {
  std::shared_ptr<websocket::Channel> channel;
  {
    std::lock_guard lock(impl_->mutex);
    channel = impl_->channel;
  }
  if (channel) channel->Send(text);
}

void SecureWebSocketClient::Close() {
  std::shared_ptr<websocket::Channel> channel;
  {
    std::lock_guard lock(impl_->mutex);
    channel = std::move(impl_->channel);
  }
  if (channel) channel->Close();
}

}  // namespace platform::net
