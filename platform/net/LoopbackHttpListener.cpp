#include "platform/net/LoopbackHttpListener.h"

#include <httplib.h>

#include <sys/socket.h>

#include <atomic>
#include <chrono>
#include <utility>

namespace platform::net {

struct LoopbackHttpListener::Impl {
  httplib::Server server;
  // Set by the listening thread when its loop has returned, whether it ever ran or not.
  std::atomic<bool> listenReturned{false};
};

LoopbackHttpListener::LoopbackHttpListener() : impl_(std::make_unique<Impl>()) {}

LoopbackHttpListener::~LoopbackHttpListener() { Stop(); }

bool LoopbackHttpListener::Start(uint16_t port, Handler handler) {
  if (thread_.joinable() || !handler) return false;
  auto answer = [handler = std::move(handler), this](const httplib::Request& request, httplib::Response& response) {
    LoopbackHttpRequest in{request.method, request.path, request.body, port_};
    LoopbackHttpResponse out = handler(in);
    response.status = out.status;
    response.set_content(out.body, out.contentType);
  };
  // The library's default also sets SO_REUSEPORT, which would let a second listener (ours or
  // another program's) share the port and take the browser's answer; address reuse only.
  impl_->server.set_socket_options([](socket_t sock) {
    int yes = 1;
    setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
  });
  impl_->server.Get(".*", answer);
  impl_->server.Post(".*", answer);
  if (port == 0) {
    const int bound = impl_->server.bind_to_any_port("127.0.0.1");
    if (bound <= 0) return false;
    port_ = static_cast<uint16_t>(bound);
  } else {
    if (!impl_->server.bind_to_port("127.0.0.1", port)) return false;
    port_ = port;
  }
  impl_->listenReturned = false;
  thread_ = std::thread([this] {
    impl_->server.listen_after_bind();
    impl_->listenReturned = true;
  });
  // Stop only takes effect once the loop runs; wait for it so an early Stop cannot be lost. A
  // loop that gives up before it runs ends the wait too, and the wait sleeps rather than spins:
  // on a starved machine the listening thread may need many time slices to get there.
  while (!impl_->server.is_running() && !impl_->listenReturned) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  if (!impl_->server.is_running()) {
    thread_.join();
    return false;
  }
  return true;
}

void LoopbackHttpListener::RequestStop() { impl_->server.stop(); }

void LoopbackHttpListener::Stop() {
  if (!thread_.joinable()) return;
  impl_->server.stop();
  thread_.join();
}

bool LoopbackHttpListener::IsListening() const { return thread_.joinable() && impl_->server.is_running(); }

std::optional<BoundLoopbackListener> BindFirstFreeLoopbackPort(uint16_t first, uint16_t last,
                                                               const LoopbackHttpListener::Handler& handler) {
  for (uint32_t port = first; port <= last; ++port) {
    auto listener = std::make_unique<LoopbackHttpListener>();
    if (listener->Start(static_cast<uint16_t>(port), handler))
      return BoundLoopbackListener{std::move(listener), static_cast<uint16_t>(port)};
  }
  return std::nullopt;
}

}  // namespace platform::net
