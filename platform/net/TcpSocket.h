#pragma once
// POSIX TCP sockets for the home connection and the local test servers: a client socket with
// non-blocking reads and writes, an asynchronous connect run on a worker thread whose result
// the main thread polls, and a listener.
//
// Operations that fail throw SocketException (carrying a SocketError); a non-blocking read or
// write that would block is not a failure and reports 0 bytes. Writes never raise SIGPIPE.
// End points are the numeric NetEndPoint of the transport types; host names are resolved with
// ResolveHost there.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <stdexcept>
#include <thread>

#include "platform/net/RudpTypes.h"

namespace platform::net {

enum class AddressFamily { InterNetwork, InterNetworkV6 };

// "InterNetwork" or "InterNetworkV6".
const char* AddressFamilyName(AddressFamily family);
AddressFamily FamilyOf(const IpAddress& address);

// Why a socket operation failed: the system's error number, a short name for logs
// ("ConnectionReset", "ConnectionRefused", ...) and the system's message.
struct SocketError {
  int code = 0;
  std::string name;
  std::string message;

  static SocketError FromErrno(int errnoValue);
  // The peer reset the connection (or it broke under a write): the socket is unusable.
  bool IsConnectionReset() const;
  // The error a lookup without any address stands for.
  static SocketError NotConnected();
};

class SocketException : public std::runtime_error {
 public:
  explicit SocketException(SocketError error) : std::runtime_error(error.message), error_(std::move(error)) {}
  const SocketError& Error() const { return error_; }
  int Code() const { return error_.code; }

 private:
  SocketError error_;
};

class TcpSocket {
 public:
  TcpSocket() = default;
  // A new stream socket of the family. Throws SocketException.
  static TcpSocket Create(AddressFamily family);
  // Takes ownership of a connected descriptor (from a listener).
  static TcpSocket Adopt(int fd, AddressFamily family);

  TcpSocket(TcpSocket&& other) noexcept;
  TcpSocket& operator=(TcpSocket&& other) noexcept;
  TcpSocket(const TcpSocket&) = delete;
  TcpSocket& operator=(const TcpSocket&) = delete;
  ~TcpSocket() { Close(); }

  bool IsOpen() const { return fd_ >= 0; }
  int NativeHandle() const { return fd_; }
  AddressFamily Family() const { return family_; }

  // Blocking connect (on a blocking socket). Throws SocketException.
  void Connect(const NetEndPoint& endpoint);
  void SetBlocking(bool blocking);
  void SetReceiveBufferSize(int bytes);
  void SetSendBufferSize(int bytes);
  void SetNoDelay(bool on);

  // Bytes that can be read without blocking.
  size_t Available() const;
  // Reads up to buffer.size() bytes; 0 when nothing is there (non-blocking) or the peer
  // closed its side. Throws SocketException.
  size_t Receive(std::span<uint8_t> buffer);
  // Writes what the system takes at once; 0 when it would block. Throws SocketException.
  size_t Send(std::span<const uint8_t> bytes);
  // Waits up to timeoutMs (0: just checks) for the socket to be readable: data, a closed
  // peer or a pending error. Throws SocketException when the wait itself fails.
  bool PollReadable(int timeoutMs) const;
  bool PollWritable(int timeoutMs) const;

  // Ends both directions (no reuse) and closes the descriptor; safe to call twice.
  void ShutdownAndClose();
  void Close();

  std::optional<NetEndPoint> LocalEndPoint() const;
  std::optional<NetEndPoint> RemoteEndPoint() const;
  // Sends a reset instead of an orderly close when closed (test servers).
  void SetLingerReset();

 private:
  TcpSocket(int fd, AddressFamily family) : fd_(fd), family_(family) {}
  int fd_ = -1;
  AddressFamily family_ = AddressFamily::InterNetwork;
};

// A connect attempt on a non-blocking socket whose wait runs on a worker thread. The socket
// stays with the caller and must outlive the task; destroying the task cancels the wait and
// joins the worker.
class ConnectTask {
 public:
  // Starts connecting. A failure to start (the connect call refused at once) throws
  // SocketException and no task exists.
  static std::unique_ptr<ConnectTask> Start(const TcpSocket& socket, const NetEndPoint& endpoint);
  ~ConnectTask();
  ConnectTask(const ConnectTask&) = delete;
  ConnectTask& operator=(const ConnectTask&) = delete;

  bool IsCompleted() const { return completed_.load(std::memory_order_acquire); }
  // After completion: nothing on success, else why it failed.
  std::optional<SocketError> Error() const;

 private:
  ConnectTask() = default;
  void Run(int fd);

  std::atomic<bool> completed_{false};
  mutable std::mutex mutex_;
  std::optional<SocketError> error_;
  int cancelRead_ = -1;
  int cancelWrite_ = -1;
  std::thread worker_;
};

// A listening socket (test servers). Binds to the given address; port 0 picks a free one.
class TcpListener {
 public:
  // Throws SocketException.
  static TcpListener Listen(const NetEndPoint& endpoint, int backlog = 16);
  TcpListener() = default;
  TcpListener(TcpListener&&) noexcept = default;
  TcpListener& operator=(TcpListener&&) noexcept = default;

  uint16_t Port() const;
  bool IsOpen() const { return socket_.IsOpen(); }
  // Waits up to timeoutMs (-1: forever) for a connection; nothing when none came.
  std::optional<TcpSocket> Accept(int timeoutMs);
  void Close() { socket_.Close(); }

 private:
  TcpSocket socket_;
};

}  // namespace platform::net
