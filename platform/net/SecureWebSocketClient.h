#pragma once
// A WebSocket client for the channel chat: wss:// with the server's certificate chain and host
// name verified against the system's trust store. Plain ws:// is accepted only for a loopback
// host (the local fakes tests run against). Runs its own network thread; the callbacks of
// Open run there.

#include <memory>
#include <string>

#include "platform/net/ChatTransport.h"

namespace platform::net {

class SecureWebSocketClient final : public IChatTransport {
 public:
  SecureWebSocketClient();
  ~SecureWebSocketClient() override;
  bool Open(const std::string& address, Callbacks callbacks, std::string& error) override;
  void Send(const std::string& text) override;
  void Close() override;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

// Whether a chat address may be opened: wss://, or ws:// to 127.0.0.1 / localhost.
bool IsAllowedChatAddress(const std::string& address);

}  // namespace platform::net
