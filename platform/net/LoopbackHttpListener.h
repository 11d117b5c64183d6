#pragma once
// A small HTTP listener on the loopback interface (127.0.0.1 only, never another interface),
// for a browser on the same device to hand a result back to the client. Requests are answered
// on the listener's own worker threads by the handler given to Start.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace platform::net {

struct LoopbackHttpRequest {
  std::string method;
  std::string path;
  std::string body;
  uint16_t localPort = 0;
};

struct LoopbackHttpResponse {
  int status = 200;
  std::string contentType = "text/html; charset=utf-8";
  std::string body;
};

class LoopbackHttpListener {
 public:
  using Handler = std::function<LoopbackHttpResponse(const LoopbackHttpRequest&)>;

  LoopbackHttpListener();
  ~LoopbackHttpListener();
  LoopbackHttpListener(const LoopbackHttpListener&) = delete;
  LoopbackHttpListener& operator=(const LoopbackHttpListener&) = delete;

  // Binds 127.0.0.1:port (0: any free port) and starts answering; false when the port cannot
  // be bound or the listener already runs.
  bool Start(uint16_t port, Handler handler);
  // Stops answering and waits for the listener thread. Safe to call more than once; not from
  // inside a handler (that would wait for itself), where RequestStop is the way.
  void Stop();
  // Asks the listener to stop without waiting; Stop or the destructor finishes it.
  void RequestStop();
  bool IsListening() const;
  uint16_t Port() const { return port_; }

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::thread thread_;
  uint16_t port_ = 0;
};

// The first port of [first, last], in rising order, that a listener can start on, with that
// listener; nothing when every port is taken.
struct BoundLoopbackListener {
  std::unique_ptr<LoopbackHttpListener> listener;
  uint16_t port = 0;
};
std::optional<BoundLoopbackListener> BindFirstFreeLoopbackPort(uint16_t first, uint16_t last,
                                                               const LoopbackHttpListener::Handler& handler);

}  // namespace platform::net
