/*
 * Converts IP addresses between text and network-order bytes, names system error numbers, and
 * looks up hosts through the system resolver. Addresses compare by family and all 16 bytes, so
 * IPv4 values keep their last 12 bytes zero. ResolveHost leaves the error unset when the lookup
 * succeeds, even if no entry was usable.
 */
#include "platform/net/HostResolve.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

namespace platform::net {

const char* AddressFamilyName(AddressFamily family) {
  return family == AddressFamily::InterNetwork ? "InterNetwork" : "InterNetworkV6";
}

IpAddress IpAddress::V4(uint8_t a, uint8_t b, uint8_t c, uint8_t d) {
  IpAddress ip;
  ip.bytes[0] = a;
  ip.bytes[1] = b;
  ip.bytes[2] = c;
  ip.bytes[3] = d;
  return ip;
}

std::optional<IpAddress> IpAddress::Parse(std::string_view text) {
  // A string_view need not end in a null, which inet_pton requires, hence the copy.
  const std::string s(text);
  IpAddress ip;
  if (inet_pton(AF_INET, s.c_str(), ip.bytes.data()) == 1) return ip;
  ip.family = AddressFamily::InterNetworkV6;
  if (inet_pton(AF_INET6, s.c_str(), ip.bytes.data()) == 1) return ip;
  return std::nullopt;
}

std::string IpAddress::ToString() const {
  char buf[INET6_ADDRSTRLEN] = {};
  const int af = family == AddressFamily::InterNetwork ? AF_INET : AF_INET6;
  if (!inet_ntop(af, bytes.data(), buf, sizeof buf)) return "?";
  return buf;
}

std::string IpEndPoint::ToString() const {
  std::string out;
  // The brackets keep the colons of an IPv6 address apart from the one before the port.
  if (address.family == AddressFamily::InterNetworkV6) {
    out += '[';
    out += address.ToString();
    out += ']';
  } else {
    out += address.ToString();
  }
  out += ':';
  out += std::to_string(port);
  return out;
}

namespace {

const char* ErrnoName(int e) {
  switch (e) {
    case ECONNRESET: return "ConnectionReset";
    case EPIPE: return "Shutdown";
    case ECONNREFUSED: return "ConnectionRefused";
    case ECONNABORTED: return "ConnectionAborted";
    case ETIMEDOUT: return "TimedOut";
    case EHOSTUNREACH: return "HostUnreachable";
    case ENETUNREACH: return "NetworkUnreachable";
    case ENETDOWN: return "NetworkDown";
    case ENOTCONN: return "NotConnected";
    case EADDRNOTAVAIL: return "AddressNotAvailable";
    case EADDRINUSE: return "AddressAlreadyInUse";
    case EBADF: return "OperationAborted";
    case EMFILE:
    case ENFILE:
    case ENOBUFS: return "NoBufferSpaceAvailable";
    case EINTR: return "Interrupted";
    default:
      // These two may be the same number on a platform, and duplicate case labels would not
      // compile, so they are compared here.
      if (e == EAGAIN || e == EWOULDBLOCK) return "WouldBlock";
      return "SocketError";
  }
}

}  // namespace

SocketError SocketError::FromErrno(int errnoValue) {
  return SocketError{errnoValue, ErrnoName(errnoValue), std::strerror(errnoValue)};
}

bool SocketError::IsConnectionReset() const { return code == ECONNRESET || code == EPIPE; }

SocketError SocketError::NotConnected() { return FromErrno(ENOTCONN); }

ResolveResult ResolveHost(std::string_view host) {
  ResolveResult result;
  addrinfo hints{};
  hints.ai_family = AF_UNSPEC;
  // Without a socket type the resolver may list the same address once for each type.
  hints.ai_socktype = SOCK_STREAM;
  addrinfo* list = nullptr;
  const std::string name(host);
  const int rc = getaddrinfo(name.c_str(), nullptr, &hints, &list);
  if (rc != 0) {
    SocketError error;
    // The resolver has its own error numbers; EAI_SYSTEM means the cause is in errno. The code can
    // therefore be of either kind, so read it together with the name and message.
    error.code = rc == EAI_SYSTEM ? errno : rc;
    error.name = rc == EAI_NONAME ? "HostNotFound" : rc == EAI_AGAIN ? "TryAgain" : "SocketError";
    error.message = rc == EAI_SYSTEM ? std::strerror(errno) : gai_strerror(rc);
    result.error = std::move(error);
    return result;
  }
  // Frees the resolver's list on every way out, including an exception while addresses are added.
  std::unique_ptr<addrinfo, void (*)(addrinfo*)> owner(list, freeaddrinfo);
  for (const addrinfo* ai = list; ai; ai = ai->ai_next) {
    IpAddress ip;
    // The length is checked before the cast, so a short entry is skipped rather than read past its
    // end.
    if (ai->ai_family == AF_INET && ai->ai_addrlen >= sizeof(sockaddr_in)) {
      const auto* sin = reinterpret_cast<const sockaddr_in*>(ai->ai_addr);
      std::memcpy(ip.bytes.data(), &sin->sin_addr, 4);
    } else if (ai->ai_family == AF_INET6 && ai->ai_addrlen >= sizeof(sockaddr_in6)) {
      const auto* sin6 = reinterpret_cast<const sockaddr_in6*>(ai->ai_addr);
      ip.family = AddressFamily::InterNetworkV6;
      std::memcpy(ip.bytes.data(), &sin6->sin6_addr, 16);
    } else {
      continue;
    }
    // A linear search drops duplicates while keeping the resolver's order, which sorting would
    // lose.
    if (std::find(result.addresses.begin(), result.addresses.end(), ip) == result.addresses.end()) result.addresses.push_back(ip);
  }
  return result;
}

}  // namespace platform::net
