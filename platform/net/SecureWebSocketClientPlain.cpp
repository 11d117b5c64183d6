// The loopback ws:// endpoint of SecureWebSocketClient (see SecureWebSocketClientEndpoint.h).
#include "platform/net/SecureWebSocketClientEndpoint.h"

#include <websocketpp/config/asio_no_tls_client.hpp>

namespace platform::net::websocket {

// A non-null result means the attempt has started on the endpoint's own thread, not that it
// succeeded: a later failure arrives through the closed callback, while set-up failures return
// null with `error` filled.
std::unique_ptr<Channel> OpenPlain(const std::string& address, IChatTransport::Callbacks callbacks,
                                   std::string& error) {
  auto endpoint = std::make_unique<Endpoint<websocketpp::config::asio_client>>();
  if (!endpoint->Init(error)) return nullptr;
  if (!endpoint->Connect(address, std::move(callbacks), error)) return nullptr;
  return endpoint;
}

}  // namespace platform::net::websocket
