// The wss:// endpoint of SecureWebSocketClient (see SecureWebSocketClientEndpoint.h).
#include "platform/net/SecureWebSocketClientEndpoint.h"

#include <asio/ssl/host_name_verification.hpp>
#include <websocketpp/config/asio_client.hpp>
#include <websocketpp/uri.hpp>

namespace platform::net::websocket {

std::unique_ptr<Channel> OpenSecure(const std::string& address, const std::string& extraTrusted,
                                    IChatTransport::Callbacks callbacks, std::string& error) {
  auto endpoint = std::make_unique<Endpoint<websocketpp::config::asio_tls_client>>();
  if (!endpoint->Init(error)) return nullptr;
  // The certificate check compares a bare host name, without scheme, port or path.
  const std::string host = websocketpp::uri(address).get_host();
  // Has to be installed before Connect, because the library asks for the TLS context while it
  // creates the connection.
  endpoint->GetClient().set_tls_init_handler([host, extraTrusted](websocketpp::connection_hdl) {
    auto context = std::make_shared<asio::ssl::context>(asio::ssl::context::tls_client);
    context->set_default_verify_paths();
    if (!extraTrusted.empty()) {
      asio::error_code loadError;
      context->load_verify_file(extraTrusted, loadError);
    }
    // Without verify_peer a client handshake would go on despite a bad certificate chain.
    context->set_verify_mode(asio::ssl::verify_peer);
    // A valid chain alone would also admit a certificate issued for another host, so the name is
    // matched too.
    context->set_verify_callback(asio::ssl::host_name_verification(host));
    return context;
  });
  if (!endpoint->Connect(address, std::move(callbacks), error)) return nullptr;
  return endpoint;
}

}  // namespace platform::net::websocket
