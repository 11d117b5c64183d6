#pragma once
// The WebSocket library's client endpoint behind SecureWebSocketClient. The secure and the plain
// endpoint are compiled in translation units of their own (SecureWebSocketClientTls.cpp,
// SecureWebSocketClientPlain.cpp): each instantiates the library's whole Asio transport, and
// apart they build in half the time and memory; the plain one never reads the TLS headers.
// Like the library, this header is compiled as C++17.

#define ASIO_STANDALONE
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <websocketpp/client.hpp>

#include "platform/net/SecureWebSocketClientChannel.h"

namespace platform::net::websocket {

template <typename Config>
class Endpoint final : public Channel {
 public:
  using Client = websocketpp::client<Config>;

  // Sets up the transport; a secure endpoint's caller then installs its TLS handler on Client().
  bool Init(std::string& error) {
    client_.clear_access_channels(websocketpp::log::alevel::all);
    client_.clear_error_channels(websocketpp::log::elevel::all);
    websocketpp::lib::error_code ec;
    client_.init_asio(ec);
    if (ec) {
      error = ec.message();
      return false;
    }
    return true;
  }

  Client& GetClient() { return client_; }

  bool Connect(const std::string& address, IChatTransport::Callbacks callbacks, std::string& error) {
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
    websocketpp::lib::error_code ec;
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

}  // namespace platform::net::websocket
