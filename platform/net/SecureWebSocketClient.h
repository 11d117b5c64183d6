#pragma once
// A WebSocket client for the channel chat: wss:// with the server's certificate chain and host
// name verified against the system's trust store (and, when given, one more trusted certificate
// file: how tests trust their own local server; verification itself is never switched off).
// Plain ws:// is accepted only for a loopback host. Runs its own network thread; the callbacks
// of Open run there.

#include <memory>
#include <string>

#include "platform/net/ChatTransport.h"

namespace platform::net {

class SecureWebSocketClient final : public IChatTransport {
 public:
  // `extraTrustedCertificates`: a PEM file of certificates trusted besides the system's.
  explicit SecureWebSocketClient(std::string extraTrustedCertificates = {});
  ~SecureWebSocketClient() override;
  bool Open(const std::string& address, Callbacks callbacks, std::string& error) override;
  void Send(const std::string& text) override;
  void Close() override;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
  std::string extraTrustedCertificates_;
};

// Whether a chat address may be opened: wss, or ws to a loopback host, never with user info
// (the address rules of HttpClient.h).
bool IsAllowedChatAddress(const std::string& address);

}  // namespace platform::net
