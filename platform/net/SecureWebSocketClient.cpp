#include "platform/net/SecureWebSocketClient.h"

#include <utility>

#include "platform/net/SecureWebSocketClientChannel.h"

namespace platform::net {

namespace {

bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

}  // namespace

struct SecureWebSocketClient::Impl {
  std::unique_ptr<websocket::Channel> channel;
};

bool IsAllowedChatAddress(const std::string& address) {
  if (StartsWith(address, "wss://")) return true;
  return StartsWith(address, "ws://127.0.0.1:") || StartsWith(address, "ws://127.0.0.1/") ||
         StartsWith(address, "ws://localhost:") || StartsWith(address, "ws://localhost/");
}

SecureWebSocketClient::SecureWebSocketClient(std::string extraTrustedCertificates)
    : impl_(std::make_unique<Impl>()), extraTrustedCertificates_(std::move(extraTrustedCertificates)) {}

SecureWebSocketClient::~SecureWebSocketClient() { Close(); }

bool SecureWebSocketClient::Open(const std::string& address, Callbacks callbacks, std::string& error) {
  if (impl_->channel) {
    error = "already open";
    return false;
  }
  if (!IsAllowedChatAddress(address)) {
    error = "refusing a chat address that is neither wss nor loopback";
    return false;
  }
  auto channel = StartsWith(address, "wss://")
                     ? websocket::OpenSecure(address, extraTrustedCertificates_, std::move(callbacks), error)
                     : websocket::OpenPlain(address, std::move(callbacks), error);
  if (!channel) return false;
  impl_->channel = std::move(channel);
  return true;
}

void SecureWebSocketClient::Send(const std::string& text) {
  if (impl_->channel) impl_->channel->Send(text);
}

void SecureWebSocketClient::Close() {
  if (impl_->channel) impl_->channel->Close();
  impl_->channel.reset();
}

}  // namespace platform::net
