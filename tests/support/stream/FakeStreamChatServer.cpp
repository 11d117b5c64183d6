/*
 * Incoming WebSocket messages are split into lines on the server's own thread, and each line is
 * recorded and then answered according to its command. Test threads see the results through the
 * received lines and the joined channel, which a mutex guards and a condition variable announces.
 * The sessions have no lock: they belong to the server thread, so injected viewer lines are posted
 * to it instead of being sent directly. Start must succeed before clients can connect, and Stop
 * joins the thread.
 */
#include "tests/support/stream/FakeStreamChatServer.h"

#define ASIO_STANDALONE
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <websocketpp/config/asio.hpp>
#include <websocketpp/server.hpp>

namespace testsupport {

namespace {

using Server = websocketpp::server<websocketpp::config::asio_tls>;
using Handle = websocketpp::connection_hdl;

constexpr const char* serverName = "chat.test";

// Login state of one connection. The token is kept from PASS until NICK arrives, which is when it
// is judged.
struct Session {
  std::string token;
  std::string nick;
  bool loggedIn = false;
};

}  // namespace

struct FakeStreamChatServer::Impl {
  Options options;
  Server server;
  std::thread thread;
  uint16_t port = 0;
  bool running = false;

  mutable std::mutex mutex;
  mutable std::condition_variable changed;
  std::vector<std::string> received;
  std::string joinedChannel;
  std::map<Handle, Session, std::owner_less<Handle>> sessions;  // server thread only

  // Takes the error code overload so that sending to a closed connection does not throw on the
  // server thread; the error is dropped.
  void Send(Handle hdl, const std::string& line) {
    websocketpp::lib::error_code ec;
    server.send(hdl, line + "\r\n", websocketpp::frame::opcode::text, ec);
  }

  // The line is recorded before any answer goes out, so a test that has seen the answer also finds
  // the line in Received.
  void HandleLine(Handle hdl, const std::string& line) {
    {
      std::lock_guard lock(mutex);
      received.push_back(line);
    }
    changed.notify_all();
    // The first line from a connection creates its session.
    Session& session = sessions[hdl];
    // Gives the rest of the line after a prefix, or nothing when the line starts otherwise: "JOIN
    // #abc" with "JOIN #" gives "abc".
    auto after = [&line](const char* prefix) -> std::optional<std::string> {
      const std::string p(prefix);
      if (line.rfind(p, 0) != 0) return std::nullopt;
      return line.substr(p.size());
    };
    if (auto token = after("PASS oauth:")) {
      session.token = *token;
    } else if (auto nick = after("NICK ")) {
      session.nick = *nick;
      // An empty acceptedToken refuses every login, including one that sent no PASS.
      if (!options.acceptedToken.empty() && session.token == options.acceptedToken) {
        session.loggedIn = true;
        Send(hdl, std::string(":") + serverName + " 001 " + session.nick + " :Welcome");
      } else {
        Send(hdl, std::string(":") + serverName + " NOTICE * :Login authentication failed");
        websocketpp::lib::error_code ec;
        server.close(hdl, websocketpp::close::status::policy_violation, "login refused", ec);
      }
    } else if (auto ping = after("PING ")) {
      Send(hdl, std::string(":") + serverName + " PONG " + serverName + " " + *ping);
    } else if (auto channel = after("JOIN #")) {
      // A JOIN before login is recorded but changes nothing and gets no answer.
      if (!session.loggedIn) return;
      {
        std::lock_guard lock(mutex);
        joinedChannel = *channel;
      }
      changed.notify_all();
      Send(hdl, ":" + session.nick + "!" + session.nick + "@" + session.nick + "." + serverName + " JOIN #" + *channel);
    }
  }
};

FakeStreamChatServer::FakeStreamChatServer(Options options) : impl_(std::make_unique<Impl>()) {
  impl_->options = std::move(options);
}

FakeStreamChatServer::~FakeStreamChatServer() { Stop(); }

// Port 0 lets the system choose a free port, which is read back once listening. The thread starts
// last, so port is set before other threads run and a failed start leaves no thread behind.
bool FakeStreamChatServer::Start() {
  Impl& impl = *impl_;
  if (impl.running) return false;
  Server& server = impl.server;
  server.clear_access_channels(websocketpp::log::alevel::all);
  server.clear_error_channels(websocketpp::log::elevel::all);
  websocketpp::lib::error_code ec;
  server.init_asio(ec);
  if (ec) return false;
  // Runs for each connection, so the certificate and key are read at the handshake and not in
  // Start.
  server.set_tls_init_handler([&impl](Handle) {
    auto context = std::make_shared<asio::ssl::context>(asio::ssl::context::tls_server);
    asio::error_code error;
    context->use_certificate_chain_file(impl.options.certificateFile.string(), error);
    context->use_private_key_file(impl.options.keyFile.string(), asio::ssl::context::pem, error);
    return context;
  });
  // One message may hold several lines: "PASS x\r\nNICK y" gives two, the last needing no line
  // end. Empty lines are skipped, and a line is not carried over into the next message.
  server.set_message_handler([&impl](Handle hdl, Server::message_ptr message) {
    const std::string& payload = message->get_payload();
    size_t start = 0;
    while (start < payload.size()) {
      size_t end = payload.find('\n', start);
      if (end == std::string::npos) end = payload.size();
      std::string line = payload.substr(start, end - start);
      if (!line.empty() && line.back() == '\r') line.pop_back();
      if (!line.empty()) impl.HandleLine(hdl, line);
      start = end + 1;
    }
  });
  server.set_close_handler([&impl](Handle hdl) { impl.sessions.erase(hdl); });
  server.listen(asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0), ec);
  if (ec) return false;
  impl.port = server.get_local_endpoint(ec).port();
  if (ec) return false;
  server.start_accept(ec);
  if (ec) return false;
  impl.thread = std::thread([&server] { server.run(); });
  impl.running = true;
  return true;
}

// Stopping the server makes run() return, which lets the join finish. Further calls return early,
// so the destructor may follow an explicit Stop.
void FakeStreamChatServer::Stop() {
  Impl& impl = *impl_;
  if (!impl.running) return;
  impl.running = false;
  // An abrupt stop: the sockets close with the server, as when the service goes away.
  impl.server.stop();
  if (impl.thread.joinable()) impl.thread.join();
}

uint16_t FakeStreamChatServer::Port() const { return impl_->port; }

std::string FakeStreamChatServer::Address() const { return "wss://127.0.0.1:" + std::to_string(impl_->port); }

std::vector<std::string> FakeStreamChatServer::Received() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->received;
}

// Matches whole lines, and looks at those already received before it waits.
bool FakeStreamChatServer::WaitForLine(const std::string& line, int limitMs) const {
  std::unique_lock lock(impl_->mutex);
  return impl_->changed.wait_for(lock, std::chrono::milliseconds(limitMs), [&] {
    for (const auto& l : impl_->received)
      if (l == line) return true;
    return false;
  });
}

std::string FakeStreamChatServer::JoinedChannel() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->joinedChannel;
}

// The channel is read here under the lock, and the posted task takes copies of the strings because
// it runs after this call may have returned.
void FakeStreamChatServer::InjectViewerLine(const std::string& viewer, const std::string& text) {
  Impl& impl = *impl_;
  const std::string channel = JoinedChannel();
  asio::post(impl.server.get_io_service(), [&impl, viewer, text, channel] {
    for (auto& [hdl, session] : impl.sessions)
      if (session.loggedIn)
        impl.Send(hdl, ":" + viewer + "!" + viewer + "@" + viewer + "." + serverName + " PRIVMSG #" + channel + " :" + text);
  });
}

}  // namespace testsupport
