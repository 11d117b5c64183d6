/*
 * Formats end points, statistics and socket error codes as text, and resolves host names to
 * numeric addresses. The functions share no state and can be called in any order. ResolveHost
 * alone goes outside the process, blocking in the system resolver; the others work only on the
 * values they are given.
 */
#include "platform/net/RudpTypes.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>

namespace platform::net {

std::string NetEndPoint::ToString() const {
  // Only a numeric IPv6 address holds a colon. The brackets keep its last group apart from the
  // port: "::1" with 9000 gives "[::1]:9000", not "::1:9000".
  const bool v6 = address.find(':') != std::string::npos;
  return (v6 ? "[" + address + "]" : address) + ":" + std::to_string(port);
}

std::vector<IpAddress> ResolveHost(std::string_view host, std::string* error) {
  std::vector<IpAddress> result;
  if (host.empty()) {
    if (error) *error = "empty host name";
    return result;
  }
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  // Fixing one socket type keeps the resolver from listing each address once per type.
  hints.ai_socktype = SOCK_DGRAM;
  addrinfo* list = nullptr;
  // getaddrinfo needs a terminated string, which a string_view does not promise.
  const std::string name(host);
  const int rc = getaddrinfo(name.c_str(), nullptr, &hints, &list);
  if (rc != 0) {
    if (error) *error = gai_strerror(rc);
    return result;
  }
  for (const addrinfo* ai = list; ai != nullptr; ai = ai->ai_next) {
    char text[INET6_ADDRSTRLEN] = {};
    IpAddress address;
    if (ai->ai_family == AF_INET) {
      const auto* sin = reinterpret_cast<const sockaddr_in*>(ai->ai_addr);
      if (!inet_ntop(AF_INET, &sin->sin_addr, text, sizeof text)) continue;
    } else if (ai->ai_family == AF_INET6) {
      const auto* sin6 = reinterpret_cast<const sockaddr_in6*>(ai->ai_addr);
      if (!inet_ntop(AF_INET6, &sin6->sin6_addr, text, sizeof text)) continue;
      address.isIPv6 = true;
    } else {
      continue;
    }
    address.text = text;
    // A linear search keeps the resolver's order, which sorting would lose.
    if (std::find(result.begin(), result.end(), address) == result.end()) result.push_back(address);
  }
  freeaddrinfo(list);
  if (result.empty() && error) *error = "no IPv4 or IPv6 address";
  return result;
}

std::string NetStatistics::ToString() const {
  char loss[32];
  // One decimal, so 12.34 prints as "12.3%"; std::to_string would print six.
  std::snprintf(loss, sizeof loss, "%.1f%%", packetLossPercent);
  return "PacketsSent: " + std::to_string(packetsSent) + ", PacketsReceived: " + std::to_string(packetsReceived) +
         ", BytesSent: " + std::to_string(bytesSent) + ", BytesReceived: " + std::to_string(bytesReceived) +
         ", PacketLoss: " + loss;
}

// A code without a case, such as ETIMEDOUT, comes back as its decimal number.
std::string SocketErrorName(int code) {
  switch (code) {
    case ECONNREFUSED: return "ConnectionRefused";
    case ECONNRESET: return "ConnectionReset";
    case EHOSTUNREACH: return "HostUnreachable";
    case ENETUNREACH: return "NetworkUnreachable";
    case ENETDOWN: return "NetworkDown";
    case EMSGSIZE: return "MessageSize";
    case EACCES: return "AccessDenied";
    case EADDRINUSE: return "AddressAlreadyInUse";
    case EADDRNOTAVAIL: return "AddressNotAvailable";
    case EAFNOSUPPORT: return "AddressFamilyNotSupported";
    case ENOBUFS: return "NoBufferSpaceAvailable";
    case EINTR: return "Interrupted";
    default: return std::to_string(code);
  }
}

}  // namespace platform::net
