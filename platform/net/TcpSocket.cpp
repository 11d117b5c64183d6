/*
 * Wraps POSIX stream sockets in an owning handle, a connect that waits in the background, and a
 * listener. Numeric end points become socket addresses through ToSockAddr and come back through
 * FromSockAddr; failed system calls mostly leave as a SocketException built from errno by
 * ThrowErrno. The socket and the listener wait through PollFor, while ConnectTask polls by itself
 * because it also watches a pipe that its destructor writes to. A socket passed to
 * ConnectTask::Start is switched to non-blocking and stays so afterwards.
 */
#include "platform/net/TcpSocket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform::net {
namespace {

[[noreturn]] void ThrowErrno(int e) { throw SocketException(SocketError::FromErrno(e)); }

struct SockAddr {
  sockaddr_storage storage{};
  // The size of the family's own structure, not of the storage: connect and bind are given this
  // length.
  socklen_t length = 0;
};

// A numeric IPv4 or IPv6 end point as a socket address; anything else is refused (EINVAL).
SockAddr ToSockAddr(const NetEndPoint& endpoint) {
  SockAddr a;
  auto* sin = reinterpret_cast<sockaddr_in*>(&a.storage);
  if (inet_pton(AF_INET, endpoint.address.c_str(), &sin->sin_addr) == 1) {
    sin->sin_family = AF_INET;
    sin->sin_port = htons(endpoint.port);
    a.length = sizeof(sockaddr_in);
    return a;
  }
  // Cleared so that nothing from the IPv4 attempt is left under the IPv6 fields, such as flow info
  // or scope id.
  a.storage = {};
  auto* sin6 = reinterpret_cast<sockaddr_in6*>(&a.storage);
  if (inet_pton(AF_INET6, endpoint.address.c_str(), &sin6->sin6_addr) == 1) {
    sin6->sin6_family = AF_INET6;
    sin6->sin6_port = htons(endpoint.port);
    a.length = sizeof(sockaddr_in6);
    return a;
  }
  ThrowErrno(EINVAL);
}

std::optional<NetEndPoint> FromSockAddr(const sockaddr_storage& s) {
  char text[INET6_ADDRSTRLEN] = {};
  if (s.ss_family == AF_INET) {
    const auto* sin = reinterpret_cast<const sockaddr_in*>(&s);
    if (!inet_ntop(AF_INET, &sin->sin_addr, text, sizeof text)) return std::nullopt;
    // Ports travel in network byte order, hence ntohs here and htons in ToSockAddr.
    return NetEndPoint{text, ntohs(sin->sin_port)};
  }
  if (s.ss_family == AF_INET6) {
    const auto* sin6 = reinterpret_cast<const sockaddr_in6*>(&s);
    if (!inet_ntop(AF_INET6, &sin6->sin6_addr, text, sizeof text)) return std::nullopt;
    return NetEndPoint{text, ntohs(sin6->sin6_port)};
  }
  return std::nullopt;
}

const char* ErrnoName(int e) {
  switch (e) {
    case EPIPE: return "Shutdown";
    case ECONNABORTED: return "ConnectionAborted";
    case ETIMEDOUT: return "TimedOut";
    case ENOTCONN: return "NotConnected";
    case EBADF: return "OperationAborted";
    case EINVAL: return "InvalidArgument";
    case ECANCELED: return "OperationAborted";
    // Null tells FromErrno to ask SocketErrorName instead.
    default: return nullptr;
  }
}

void RequireOpen(int fd) {
  if (fd < 0) ThrowErrno(EBADF);
}

// True when the socket is ready, false when the time ran out. A negative timeout waits without
// limit.
bool PollFor(int fd, short events, int timeoutMs) {
  RequireOpen(fd);
  pollfd p{fd, events, 0};
  for (;;) {
    const int rc = ::poll(&p, 1, timeoutMs);
    if (rc < 0 && errno == EINTR) continue;
    if (rc < 0) ThrowErrno(errno);
    if (rc == 0) return false;
    if (p.revents & POLLNVAL) ThrowErrno(EBADF);
    // Hang-up and error count as ready although they were not asked for, so the caller goes on to
    // the read or write that reports the cause.
    return (p.revents & (events | POLLHUP | POLLERR)) != 0;
  }
}

void SetIntOption(int fd, int level, int name, int value) {
  RequireOpen(fd);
  if (::setsockopt(fd, level, name, &value, sizeof value) != 0) ThrowErrno(errno);
}

}  // namespace

const char* AddressFamilyName(AddressFamily family) {
  return family == AddressFamily::InterNetwork ? "InterNetwork" : "InterNetworkV6";
}

AddressFamily FamilyOf(const IpAddress& address) {
  return address.isIPv6 ? AddressFamily::InterNetworkV6 : AddressFamily::InterNetwork;
}

SocketError SocketError::FromErrno(int errnoValue) {
  const char* name = ErrnoName(errnoValue);
  // Tested here and not in ErrnoName's switch: where the two constants are equal, as on Linux, two
  // case labels would not compile.
  if (errnoValue == EAGAIN || errnoValue == EWOULDBLOCK) name = "WouldBlock";
  return SocketError{errnoValue, name ? std::string(name) : SocketErrorName(errnoValue), std::strerror(errnoValue)};
}

// EPIPE belongs here because Send suppresses SIGPIPE and so gets a broken connection as this
// error.
bool SocketError::IsConnectionReset() const { return code == ECONNRESET || code == EPIPE; }

SocketError SocketError::NotConnected() { return FromErrno(ENOTCONN); }

TcpSocket TcpSocket::Create(AddressFamily family) {
  const int fd = ::socket(family == AddressFamily::InterNetwork ? AF_INET : AF_INET6, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) ThrowErrno(errno);
  return TcpSocket(fd, family);
}

TcpSocket TcpSocket::Adopt(int fd, AddressFamily family) { return TcpSocket(fd, family); }

// The source is left at -1, so its destructor does not close the descriptor that moved.
TcpSocket::TcpSocket(TcpSocket&& other) noexcept : fd_(other.fd_), family_(other.family_) { other.fd_ = -1; }

TcpSocket& TcpSocket::operator=(TcpSocket&& other) noexcept {
  // Without this test, assigning a socket to itself would close the descriptor it is meant to
  // keep.
  if (this != &other) {
    Close();
    fd_ = other.fd_;
    family_ = other.family_;
    other.fd_ = -1;
  }
  return *this;
}

// On a non-blocking socket an attempt still under way ends as an EINPROGRESS exception;
// ConnectTask handles that case.
void TcpSocket::Connect(const NetEndPoint& endpoint) {
  RequireOpen(fd_);
  const SockAddr a = ToSockAddr(endpoint);
  if (::connect(fd_, reinterpret_cast<const sockaddr*>(&a.storage), a.length) == 0) return;
  int e = errno;
  if (e == EINTR) {
    // The connect goes on in the background; wait for its outcome like a blocking call would.
    PollFor(fd_, POLLOUT, -1);
    socklen_t len = sizeof e;
    // Writability only says the attempt is over. SO_ERROR replaces the EINTR in `e` with the
    // outcome, 0 meaning connected.
    if (::getsockopt(fd_, SOL_SOCKET, SO_ERROR, &e, &len) != 0) e = errno;
    if (e == 0) return;
  }
  ThrowErrno(e);
}

void TcpSocket::SetBlocking(bool blocking) {
  RequireOpen(fd_);
  const int flags = ::fcntl(fd_, F_GETFL, 0);
  if (flags < 0) ThrowErrno(errno);
  // Only the O_NONBLOCK bit changes; the other status flags are written back as they were read.
  const int wanted = blocking ? (flags & ~O_NONBLOCK) : (flags | O_NONBLOCK);
  if (wanted != flags && ::fcntl(fd_, F_SETFL, wanted) != 0) ThrowErrno(errno);
}

void TcpSocket::SetReceiveBufferSize(int bytes) { SetIntOption(fd_, SOL_SOCKET, SO_RCVBUF, bytes); }
void TcpSocket::SetSendBufferSize(int bytes) { SetIntOption(fd_, SOL_SOCKET, SO_SNDBUF, bytes); }
void TcpSocket::SetNoDelay(bool on) { SetIntOption(fd_, IPPROTO_TCP, TCP_NODELAY, on ? 1 : 0); }

size_t TcpSocket::Available() const {
  RequireOpen(fd_);
  int n = 0;
  if (::ioctl(fd_, FIONREAD, &n) != 0) ThrowErrno(errno);
  return n > 0 ? static_cast<size_t>(n) : 0;
}

// An empty buffer also gives 0, so pass a non-empty one when 0 is to be read as nothing there or
// peer closed.
size_t TcpSocket::Receive(std::span<uint8_t> buffer) {
  RequireOpen(fd_);
  for (;;) {
    const ssize_t n = ::recv(fd_, buffer.data(), buffer.size(), 0);
    if (n >= 0) return static_cast<size_t>(n);
    if (errno == EINTR) continue;
    if (errno == EAGAIN || errno == EWOULDBLOCK) return 0;
    ThrowErrno(errno);
  }
}

// The count may be smaller than the span: if 600 of 1000 bytes are taken, the caller must send the
// remaining 400 itself.
size_t TcpSocket::Send(std::span<const uint8_t> bytes) {
  RequireOpen(fd_);
  for (;;) {
    const ssize_t n = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (n >= 0) return static_cast<size_t>(n);
    if (errno == EINTR) continue;
    if (errno == EAGAIN || errno == EWOULDBLOCK) return 0;
    ThrowErrno(errno);
  }
}

bool TcpSocket::PollReadable(int timeoutMs) const { return PollFor(fd_, POLLIN, timeoutMs); }
bool TcpSocket::PollWritable(int timeoutMs) const { return PollFor(fd_, POLLOUT, timeoutMs); }

void TcpSocket::ShutdownAndClose() {
  // The result is ignored on purpose of closing anyway: a socket that was never connected fails
  // here with ENOTCONN and is still closed.
  if (fd_ >= 0) ::shutdown(fd_, SHUT_RDWR);
  Close();
}

void TcpSocket::Close() {
  if (fd_ >= 0) {
    ::close(fd_);
    // Marks the handle as closed. A second close of the old number could hit an unrelated
    // descriptor that has since been given it.
    fd_ = -1;
  }
}

namespace {
// Shared by both end point getters, which differ only in the query passed in. A closed socket or a
// failed query, such as asking for the peer of an unconnected socket, gives nothing instead of
// throwing.
std::optional<NetEndPoint> NameOf(int fd, int (*query)(int, sockaddr*, socklen_t*)) {
  if (fd < 0) return std::nullopt;
  sockaddr_storage s{};
  socklen_t len = sizeof s;
  if (query(fd, reinterpret_cast<sockaddr*>(&s), &len) != 0) return std::nullopt;
  return FromSockAddr(s);
}
}  // namespace

std::optional<NetEndPoint> TcpSocket::LocalEndPoint() const { return NameOf(fd_, ::getsockname); }
std::optional<NetEndPoint> TcpSocket::RemoteEndPoint() const { return NameOf(fd_, ::getpeername); }

void TcpSocket::SetLingerReset() {
  RequireOpen(fd_);
  // Lingering on with a time of zero: close discards unsent data and resets the connection.
  linger l{1, 0};
  if (::setsockopt(fd_, SOL_SOCKET, SO_LINGER, &l, sizeof l) != 0) ThrowErrno(errno);
}

// ---- ConnectTask ----

std::unique_ptr<ConnectTask> ConnectTask::Start(const TcpSocket& socket, const NetEndPoint& endpoint) {
  const int fd = socket.NativeHandle();
  RequireOpen(fd);
  const int flags = ::fcntl(fd, F_GETFL, 0);
  // The connect must not block the calling thread, so the flag is set before it.
  if (flags < 0 || (!(flags & O_NONBLOCK) && ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) != 0)) ThrowErrno(errno);

  std::unique_ptr<ConnectTask> task(new ConnectTask());
  const SockAddr a = ToSockAddr(endpoint);
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&a.storage), a.length) == 0) {
    // Connected at once: no pipe or worker is created, and Error() stays empty.
    task->completed_.store(true, std::memory_order_release);
    return task;
  }
  // Both values mean that the attempt continues in the background; any other is an immediate
  // failure.
  if (errno != EINPROGRESS && errno != EINTR) ThrowErrno(errno);

  int pipeFds[2];
  if (::pipe2(pipeFds, O_CLOEXEC | O_NONBLOCK) != 0) ThrowErrno(errno);
  // Stored before the thread starts, because Run reads cancelRead_ without a lock.
  task->cancelRead_ = pipeFds[0];
  task->cancelWrite_ = pipeFds[1];
  task->worker_ = std::thread([t = task.get(), fd] { t->Run(fd); });
  return task;
}

void ConnectTask::Run(int fd) {
  pollfd p[2] = {{fd, POLLOUT, 0}, {cancelRead_, POLLIN, 0}};
  std::optional<SocketError> error;
  for (;;) {
    const int rc = ::poll(p, 2, -1);
    if (rc < 0 && errno == EINTR) continue;
    if (rc < 0) {
      error = SocketError::FromErrno(errno);
    } else if (p[1].revents) {
      error = SocketError::FromErrno(ECANCELED);
    } else {
      int e = 0;
      socklen_t len = sizeof e;
      if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &e, &len) != 0) e = errno;
      if (e != 0) error = SocketError::FromErrno(e);
    }
    break;
  }
  {
    std::lock_guard lock(mutex_);
    error_ = std::move(error);
  }
  // Set after error_ is stored: the release here pairs with the acquire in IsCompleted(), so
  // whoever sees true also finds the final error.
  completed_.store(true, std::memory_order_release);
}

std::optional<SocketError> ConnectTask::Error() const {
  std::lock_guard lock(mutex_);
  return error_;
}

ConnectTask::~ConnectTask() {
  if (worker_.joinable()) {
    // The byte wakes the worker's endless poll; without it the join would last until the connect
    // ended by itself. If the worker has already finished, the byte is simply never read.
    const uint8_t one = 1;
    (void)!::write(cancelWrite_, &one, 1);
    worker_.join();
  }
  // Closed only after the join, since the worker polls the read end until then.
  if (cancelRead_ >= 0) ::close(cancelRead_);
  if (cancelWrite_ >= 0) ::close(cancelWrite_);
}

// ---- TcpListener ----

TcpListener TcpListener::Listen(const NetEndPoint& endpoint, int backlog) {
  TcpListener l;
  const SockAddr a = ToSockAddr(endpoint);
  l.socket_ = TcpSocket::Create(a.storage.ss_family == AF_INET ? AddressFamily::InterNetwork : AddressFamily::InterNetworkV6);
  // Must precede bind, and lets a restarted server take a port whose old connections are still in
  // TIME_WAIT.
  SetIntOption(l.socket_.NativeHandle(), SOL_SOCKET, SO_REUSEADDR, 1);
  if (::bind(l.socket_.NativeHandle(), reinterpret_cast<const sockaddr*>(&a.storage), a.length) != 0) ThrowErrno(errno);
  if (::listen(l.socket_.NativeHandle(), backlog) != 0) ThrowErrno(errno);
  return l;
}

// Asks the system, so after listening on port 0 it gives the port actually picked; 0 means closed
// or unknown.
uint16_t TcpListener::Port() const {
  const auto ep = socket_.LocalEndPoint();
  return ep ? ep->port : 0;
}

std::optional<TcpSocket> TcpListener::Accept(int timeoutMs) {
  if (!socket_.IsOpen()) return std::nullopt;
  if (!PollFor(socket_.NativeHandle(), POLLIN, timeoutMs)) return std::nullopt;
  for (;;) {
    const int fd = ::accept4(socket_.NativeHandle(), nullptr, nullptr, SOCK_CLOEXEC);
    if (fd >= 0) return TcpSocket::Adopt(fd, socket_.Family());
    if (errno == EINTR) continue;
    // The connection that woke the poll was gone before it could be taken; this counts as none
    // having come.
    if (errno == EAGAIN || errno == EWOULDBLOCK || errno == ECONNABORTED) return std::nullopt;
    ThrowErrno(errno);
  }
}

}  // namespace platform::net
