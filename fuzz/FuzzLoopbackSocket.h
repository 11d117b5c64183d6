#pragma once
// Plain loopback TCP for the fuzz targets that play the far end of a connection: a connected
// client socket, a listening one, and whole writes and reads with a time limit. libFuzzer's
// timer signal interrupts waits now and then; they are taken up again.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace fuzzsocket {

inline sockaddr_in Loopback(uint16_t port) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return address;
}

// Reads and writes on the socket give up after `seconds`, so a peer that stops answering ends
// the exchange instead of holding the run.
inline void LimitWaits(int fd, int seconds) {
  timeval limit{seconds, 0};
  setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
  setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
}

// A connection to the loopback port, or -1 with errno set.
inline int Connect(uint16_t port) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) return -1;
  const sockaddr_in address = Loopback(port);
  int failed = connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
  if (failed != 0 && errno == EINTR) {
    // libFuzzer's timer signal cut the wait short; the connection goes on being made.
    pollfd wait{fd, POLLOUT, 0};
    while (poll(&wait, 1, 5000) < 0 && errno == EINTR) {
    }
    int error = 0;
    socklen_t length = sizeof error;
    getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length);
    failed = error == 0 && (wait.revents & POLLOUT) != 0 ? 0 : -1;
    errno = error;
  }
  if (failed != 0) {
    const int error = errno;
    close(fd);
    errno = error;
    return -1;
  }
  LimitWaits(fd, 5);
  return fd;
}

// Closes with a reset rather than a FIN: tens of thousands of runs would otherwise leave as many
// connections waiting out their close and use up the local ports.
inline void CloseAtOnce(int fd) {
  linger now{1, 0};
  setsockopt(fd, SOL_SOCKET, SO_LINGER, &now, sizeof now);
  close(fd);
}

// A socket listening on a free loopback port, and the port.
inline int Listen(uint16_t& port) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address = Loopback(0);
  socklen_t length = sizeof address;
  if (fd < 0 || bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 || listen(fd, 8) != 0 ||
      getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0)
    return -1;
  port = ntohs(address.sin_port);
  return fd;
}

// The next connection on a listening socket, or -1 when none came within its wait.
inline int Accept(int listening) {
  for (;;) {
    const int fd = accept(listening, nullptr, nullptr);
    if (fd >= 0 || errno != EINTR) return fd;
  }
}

inline bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t sent = send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent < 0 && errno == EINTR) continue;
    if (sent <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(sent));
  }
  return true;
}

// Everything until the peer closes (or stops answering).
inline std::string ReadToEnd(int fd) {
  std::string all;
  char buffer[4096];
  for (;;) {
    const ssize_t got = recv(fd, buffer, sizeof buffer, 0);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    all.append(buffer, static_cast<size_t>(got));
  }
  return all;
}

}  // namespace fuzzsocket
