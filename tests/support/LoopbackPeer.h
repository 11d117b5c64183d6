#pragma once
// The far end of a loopback TCP connection for socket tests: a listener on 127.0.0.1 with an
// ephemeral port that accepts one peer and reads and writes it without blocking the test.
// Header-only, so only suites that link zire_platform_net pull it in.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/net/TcpSocket.h"

namespace testsupport {

// Calls `step` until `done` holds or `limitMs` of real time have passed; returns done(). For
// waiting on the loopback network only; never used to measure time. The limit only bounds a
// failing test, so it is long enough for a loaded machine.
inline bool PumpUntil(const std::function<void()>& step, const std::function<bool()>& done, int limitMs = 20000) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    step();
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return true;
}

class LoopbackPeer {
 public:
  LoopbackPeer()
      : listener_(platform::net::TcpListener::Listen({"127.0.0.1", 0})) {}

  uint16_t Port() const { return listener_.Port(); }

  // Accepts the next connection (the client must have connected or be connecting).
  platform::net::TcpSocket& Accept(int timeoutMs = 20000) {
    auto s = listener_.Accept(timeoutMs);
    if (!s) throw std::runtime_error("no connection to accept");
    s->SetBlocking(false);
    peer_ = std::move(*s);
    return *peer_;
  }
  bool HasPeer() const { return peer_.has_value() && peer_->IsOpen(); }
  platform::net::TcpSocket& Peer() { return *peer_; }

  // Writes all bytes, waiting while the socket buffer is full.
  void Write(std::span<const uint8_t> bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
      const size_t n = peer_->Send(bytes.subspan(done));
      if (n == 0) peer_->PollWritable(100);
      done += n;
    }
  }
  void Write(const std::vector<uint8_t>& bytes) { Write(std::span<const uint8_t>(bytes)); }

  // Whatever has arrived, without waiting.
  std::vector<uint8_t> ReadAvailable() {
    std::vector<uint8_t> out;
    uint8_t buf[65536];
    for (;;) {
      const size_t n = peer_->Receive(buf);
      if (n == 0) break;
      out.insert(out.end(), buf, buf + n);
    }
    return out;
  }

  // Reads until `count` bytes have arrived, calling `step` (a client poll) between reads.
  std::vector<uint8_t> ReadExactly(size_t count, const std::function<void()>& step = [] {}) {
    std::vector<uint8_t> out;
    PumpUntil(
        [&] {
          step();
          auto more = ReadAvailable();
          out.insert(out.end(), more.begin(), more.end());
        },
        [&] { return out.size() >= count; });
    return out;
  }

  // True once the client's side is closed (end of stream, or a reset).
  bool SeesClose(int timeoutMs = 20000) {
    return PumpUntil([] {},
                     [&] {
                       try {
                         if (!peer_->PollReadable(0)) return false;
                         uint8_t b;
                         return peer_->Receive(std::span(&b, 1)) == 0;
                       } catch (const platform::net::SocketException&) {
                         return true;
                       }
                     },
                     timeoutMs);
  }

  void Close() { peer_.reset(); }
  // Closes with a reset instead of an orderly end of stream.
  void Reset() {
    peer_->SetLingerReset();
    peer_.reset();
  }
  // Stops accepting; later connects are refused.
  void StopListening() { listener_.Close(); }

 private:
  platform::net::TcpListener listener_;
  std::optional<platform::net::TcpSocket> peer_;
};

// A port on 127.0.0.1 that refuses connections: a socket stays bound to it without listening
// until the process ends, so no other test can start listening on it meanwhile.
inline uint16_t RefusingPort() {
  static std::vector<platform::net::TcpSocket> held;
  platform::net::TcpSocket socket = platform::net::TcpSocket::Create(platform::net::AddressFamily::InterNetwork);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::bind(socket.NativeHandle(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
    throw std::runtime_error("cannot bind a refusing port");
  const uint16_t port = socket.LocalEndPoint().value().port;
  held.push_back(std::move(socket));
  return port;
}

}  // namespace testsupport
