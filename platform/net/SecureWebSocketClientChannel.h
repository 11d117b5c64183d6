#pragma once
// What SecureWebSocketClient sees of its endpoints: the WebSocket library stays out of its own
// translation unit (see SecureWebSocketClientEndpoint.h).

#include <memory>
#include <string>

#include "platform/net/ChatTransport.h"

namespace platform::net::websocket {

// An open connection, as SecureWebSocketClient holds it.
struct Channel {
  virtual ~Channel() = default;
  virtual void Send(const std::string& text) = 0;
  virtual void Close() = 0;
};

// Opens a wss:// address, verifying the certificate chain and the host name (`extraTrusted`: a
// PEM file trusted besides the system's store). Null on a set-up error, the reason in `error`.
std::unique_ptr<Channel> OpenSecure(const std::string& address, const std::string& extraTrusted,
                                    IChatTransport::Callbacks callbacks, std::string& error);
// Opens a plain ws:// address; the caller has checked that it is a loopback one.
std::unique_ptr<Channel> OpenPlain(const std::string& address, IChatTransport::Callbacks callbacks,
                                   std::string& error);

}  // namespace platform::net::websocket
