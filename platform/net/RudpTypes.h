#pragma once
// Small value types of the reliable-UDP transport: delivery methods, disconnect reasons with
// printable names, end points, traffic statistics, the reusable byte writer, and host-name
// resolution. Nothing here touches ENet; NetManager.h builds on these.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/EnumNames.h"

namespace platform::net {

// How a packet travels. The numbers are part of the contract: callers compare
// ReliableOrdered by its value 2. The transport has two data channels, so every method maps to
// one of them: the reliable ones ride the reliable-ordered channel (ordering is a stronger
// promise than they ask for), Unreliable rides the sequenced one (dropping late packets is
// within what unreliable delivery allows). A received packet reports its channel's method.
#define ZIRE_RUDP_DELIVERY_METHODS(X) \
  X(ReliableUnordered, 0)             \
  X(Sequenced, 1)                     \
  X(ReliableOrdered, 2)               \
  X(ReliableSequenced, 3)             \
  X(Unreliable, 4)
enum class DeliveryMethod : uint8_t { ZIRE_RUDP_DELIVERY_METHODS(ZIRE_ENUM_MEMBER) };
ZIRE_ENUM_TABLE(DeliveryMethod, ZIRE_RUDP_DELIVERY_METHODS)

// "ReliableOrdered", ...; the number for a value without a name.
ZIRE_ENUM_TO_STRING_FN(DeliveryMethod, DeliveryMethodName)

#define ZIRE_RUDP_DISCONNECT_REASONS(X) \
  X(ConnectionFailed, 0)                \
  X(Timeout, 1)                         \
  X(RemoteConnectionClose, 2)           \
  X(ConnectionRejected, 3)              \
  X(DisconnectPeerCalled, 4)            \
  X(UnknownHost, 5)

// Why a peer's connection ended.
// - ConnectionFailed: the connection was never established (no answer, no free slot, an
//   IPv6-only host, the other side went away during the handshake).
// - Timeout: an established connection went silent for the disconnect time-out.
// - RemoteConnectionClose: the other side closed the connection; its disconnect data, if any,
//   comes with the event.
// - ConnectionRejected: the other side refused the connection request; its reject data, if
//   any, comes with the event.
// - DisconnectPeerCalled: this side closed the connection.
// - UnknownHost: the host name could not be resolved.
enum class DisconnectReason : uint8_t { ZIRE_RUDP_DISCONNECT_REASONS(ZIRE_ENUM_MEMBER) };
ZIRE_ENUM_TABLE(DisconnectReason, ZIRE_RUDP_DISCONNECT_REASONS)

// "Timeout", "RemoteConnectionClose", ...; the number for a value without a name.
ZIRE_ENUM_TO_STRING_FN(DisconnectReason, DisconnectReasonName)

// Kept for callers that choose a socket mode by the resolved address. ENet binds IPv4 sockets
// only, so the mode changes nothing here: an IPv6 end point fails whatever the mode.
#define ZIRE_RUDP_IPV6_MODES(X) X(Disabled, 0) X(SeparateSocket, 1) X(DualMode, 2)
enum class IPv6Mode : uint8_t { ZIRE_RUDP_IPV6_MODES(ZIRE_ENUM_MEMBER) };
ZIRE_ENUM_TABLE(IPv6Mode, ZIRE_RUDP_IPV6_MODES)

ZIRE_ENUM_TO_STRING_FN(IPv6Mode, IPv6ModeName)

// A numeric address and a port.
struct NetEndPoint {
  std::string address;
  uint16_t port = 0;

  // "127.0.0.1:9000", "[::1]:9000".
  std::string ToString() const;
  friend bool operator==(const NetEndPoint&, const NetEndPoint&) = default;
};

struct IpAddress {
  bool isIPv6 = false;
  std::string text;  // numeric form
  friend bool operator==(const IpAddress&, const IpAddress&) = default;
};

// Resolves a host name or a numeric address to every address it has, IPv4 and IPv6, in the
// resolver's order without duplicates. Blocks the calling thread for the look-up. Returns an
// empty list when nothing was found (the reason in `error` when given); an empty name finds
// nothing.
std::vector<IpAddress> ResolveHost(std::string_view host, std::string* error = nullptr);

// Traffic counters. A manager counts the datagrams and bytes its socket moved; a peer counts
// the packets and bytes of its data channels and carries the transport's estimate of the share
// of datagrams lost.
struct NetStatistics {
  uint64_t packetsSent = 0;
  uint64_t packetsReceived = 0;
  uint64_t bytesSent = 0;
  uint64_t bytesReceived = 0;
  double packetLossPercent = 0.0;

  // "PacketsSent: 1, PacketsReceived: 2, BytesSent: 3, BytesReceived: 4, PacketLoss: 0.0%".
  std::string ToString() const;
};

// The name of a socket error code as the operating system reports it ("ConnectionRefused",
// "HostUnreachable", ...), or the number.
std::string SocketErrorName(int code);

// A reusable byte buffer for outgoing packets: emptied and refilled for every message so the
// sender keeps one allocation.
class NetDataWriter {
 public:
  void Reset() { data_.clear(); }
  void Put(std::span<const uint8_t> bytes) { data_.insert(data_.end(), bytes.begin(), bytes.end()); }
  void Put(uint8_t byte) { data_.push_back(byte); }
  std::span<const uint8_t> Data() const { return data_; }
  size_t Length() const { return data_.size(); }
  operator std::span<const uint8_t>() const { return data_; }  // NOLINT(google-explicit-constructor)

 private:
  std::vector<uint8_t> data_;
};

}  // namespace platform::net
