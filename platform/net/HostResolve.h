#pragma once
// IP addresses, end points and the blocking host-name lookup of the TCP layer.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::net {

enum class AddressFamily { InterNetwork, InterNetworkV6 };

const char* AddressFamilyName(AddressFamily family);

struct IpAddress {
  AddressFamily family = AddressFamily::InterNetwork;
  // Network byte order; the first 4 bytes for IPv4.
  std::array<uint8_t, 16> bytes{};

  static IpAddress V4(uint8_t a, uint8_t b, uint8_t c, uint8_t d);
  static IpAddress Loopback() { return V4(127, 0, 0, 1); }
  // A numeric IPv4 or IPv6 text; nothing for anything else.
  static std::optional<IpAddress> Parse(std::string_view text);
  std::string ToString() const;

  friend bool operator==(const IpAddress&, const IpAddress&) = default;
};

struct IpEndPoint {
  IpAddress address;
  uint16_t port = 0;
  std::string ToString() const;  // "127.0.0.1:3900", "[::1]:3900"
};

// Why a socket operation failed: the system's error number, a short name for logs
// ("ConnectionReset", "HostNotFound", ...) and the system's message.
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

struct ResolveResult {
  std::vector<IpAddress> addresses;   // in the order the resolver gave them, duplicates removed
  std::optional<SocketError> error;   // set when the lookup itself failed
};

// Blocking lookup of a host name or numeric address (IPv4 and IPv6 results).
ResolveResult ResolveHost(std::string_view host);

}  // namespace platform::net
