#include "platform/net/SecureWebSocketClient.h"

#define ASIO_STANDALONE
#include <asio/ssl/host_name_verification.hpp>
#include <mutex>
#include <thread>
#include <utility>
#include <websocketpp/client.hpp>
#include <websocketpp/config/asio_client.hpp>
#include <websocketpp/uri.hpp>

namespace platform::net {

namespace {

bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

struct Channel {
  virtual ~Channel() = default;
  virtual void Send(const std::string& text) = 0;
  virtual void Close() = 0;
};

template <typename Config, bool Secure>
class Endpoint final : public Channel {
 public:
  using Client = websocketpp::client<Config>;

  bool Open(const std::string& address, const std::string& extraTrusted, IChatTransport::Callbacks callbacks,
            std::string& error) {
    client_.clear_access_channels(websocketpp::log::alevel::all);
    client_.clear_error_channels(websocketpp::log::elevel::all);
    websocketpp::lib::error_code ec;
    client_.init_asio(ec);
    if (ec) {
      error = ec.message();
      return false;
    }
    if constexpr (Secure) {
      const std::string host = websocketpp::uri(address).get_host();
      client_.set_tls_init_handler([host, extraTrusted](websocketpp::connection_hdl) {
        auto context = std::make_shared<asio::ssl::context>(asio::ssl::context::tls_client);
        context->set_default_verify_paths();
        if (!extraTrusted.empty()) {
          asio::error_code loadError;
          context->load_verify_file(extraTrusted, loadError);
        }
        context->set_verify_mode(asio::ssl::verify_peer);
        context->set_verify_callback(asio::ssl::host_name_verification(host));
        return context;
      });
    }
    auto shared = std::make_shared<IChatTransport::Callbacks>(std::move(callbacks));
    client_.set_open_handler([shared](websocketpp::connection_hdl) {
      if (shared->opened) shared->opened();
    });
    client_.set_message_handler([shared](websocketpp::connection_hdl, typename Client::message_ptr message) {
      if (shared->message) shared->message(message->get_payload());
    });
    client_.set_fail_handler([this, shared](websocketpp::connection_hdl hdl) {
      auto connection = client_.get_con_from_hdl(hdl);
      if (shared->closed) shared->closed(connection->get_ec().message());
    });
    client_.set_close_handler([shared](websocketpp::connection_hdl) {
      if (shared->closed) shared->closed("closed by the server");
    });
    auto connection = client_.get_connection(address, ec);
    if (ec) {
      error = ec.message();
      return false;
    }
    {
      std::lock_guard lock(mutex_);
      handle_ = connection->get_handle();
    }
    client_.connect(connection);
    thread_ = std::thread([this] { client_.run(); });
    return true;
  }

  void Send(const std::string& text) override {
    std::lock_guard lock(mutex_);
    websocketpp::lib::error_code ec;
    client_.send(handle_, text, websocketpp::frame::opcode::text, ec);
  }

  void Close() override {
    {
      std::lock_guard lock(mutex_);
      websocketpp::lib::error_code ec;
      client_.close(handle_, websocketpp::close::status::going_away, "", ec);
    }
    client_.stop();
    if (thread_.joinable()) thread_.join();
  }

  ~Endpoint() override { Close(); }

 private:
  Client client_;
  std::mutex mutex_;
  websocketpp::connection_hdl handle_;
  std::thread thread_;
};

}  // namespace

struct SecureWebSocketClient::Impl {
  std::unique_ptr<Channel> channel;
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
  if (StartsWith(address, "wss://")) {
    auto endpoint = std::make_unique<Endpoint<websocketpp::config::asio_tls_client, true>>();
    if (!endpoint->Open(address, extraTrustedCertificates_, std::move(callbacks), error)) return false;
    impl_->channel = std::move(endpoint);
  } else {
    auto endpoint = std::make_unique<Endpoint<websocketpp::config::asio_client, false>>();
    if (!endpoint->Open(address, extraTrustedCertificates_, std::move(callbacks), error)) return false;
    impl_->channel = std::move(endpoint);
  }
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
