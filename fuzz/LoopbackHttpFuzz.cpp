// Sends outside bytes as a request to the loopback HTTP listener (the browser's hand-back),
// over a real loopback connection: the listener must answer or drop it and keep listening,
// never crash or hang. The handler sees only what the listener parsed.

#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include <sys/socket.h>
#include <unistd.h>

#include "fuzz/FuzzLoopbackSocket.h"
#include "platform/net/LoopbackHttpListener.h"

using platform::net::LoopbackHttpListener;
using platform::net::LoopbackHttpRequest;
using platform::net::LoopbackHttpResponse;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static LoopbackHttpListener* listener = [] {
    auto* started = new LoopbackHttpListener;
    const bool ok = started->Start(0, [](const LoopbackHttpRequest& request) {
      return LoopbackHttpResponse{200, "text/plain", request.method + " " + request.path + " " + request.body};
    });
    if (!ok) std::abort();
    return started;
  }();

  const int fd = fuzzsocket::Connect(listener->Port());
  if (fd < 0) {
    std::fprintf(stderr, "the listener no longer takes connections: %s\n", std::strerror(errno));
    std::abort();
  }
  fuzzsocket::WriteAll(fd, std::string_view(reinterpret_cast<const char*>(data), size));
  shutdown(fd, SHUT_WR);
  (void)fuzzsocket::ReadToEnd(fd);
  fuzzsocket::CloseAtOnce(fd);
  return 0;
}
