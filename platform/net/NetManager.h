#pragma once
// Map of the network layers, bottom up:
//   1. TcpSocket.h: POSIX TCP sockets. The home connection (protocol/home TCPSocketService)
//      and the local test servers use them directly; no thread but the asynchronous connect.
//   2. RudpHost.h: the ENet host and the locked queues (commands in, HostEvents out). It runs
//      only on the network thread and is not for callers.
//   3. NetManager.h (this file): the reliable-UDP manager the game connection talks to. It
//      owns the network thread, pushes sends onto the queues and hands events to its listener
//      in PollEvents, on the caller's thread.
//   4. The game connection above (the game layer, seen by the protocol as INetworkService, and
//      testserver's GameTestServer on the server side): messages in and out of NetPeers.
//
// The reliable-UDP transport of the game connection: a manager with an event listener, peers
// with Send(bytes, DeliveryMethod), connection requests that carry data and are accepted or
// rejected with data, disconnects that carry data, ping and traffic statistics.
//
// Threads. Each started manager owns one network thread that keeps the connections alive
// (pings, acknowledgements, resends, time-outs) even while the caller is blocked. ENet is
// called by one thread at a time, under the host's lock: the network thread for each of its
// rounds, and the caller's thread inside PollEvents when the network thread is waiting, to read
// what has arrived and to send what the poll's handlers sent (at the end of the poll, in one
// go). That spares a round trip two thread hand-offs each way. While the caller keeps polling,
// the network thread leaves the socket to its polls and wakes only for its timers and for the
// caller's wake-ups, not for every datagram: received data waits for the next poll either way,
// and a datagram then costs no thread wake-up and no contention for the host. Its
// acknowledgement leaves with the poll that reads it, so the round-trip time (Ping) counts the
// time to each side's next poll. A caller that stops polling (a long load, a blocked thread) is
// noticed at the network thread's next round, which watches the socket again from then on.
// A send outside a poll wakes the network thread when it finds the command queue empty, or,
// with NetSettings::sendOnFlush, waits for Flush, which hands the whole queue to ENet the same
// way the end of a poll does (a burst then leaves in as few datagrams as fit, like ENet's own
// flush). A send that waits like that (inside a poll, or with sendOnFlush) is handed to ENet
// on the caller's thread at once when the network thread is between rounds, after whatever the
// caller queued before it, and still leaves with the flush. Otherwise the caller's sends and
// the events cross through locked queues in order, whichever thread serves ENet; a round's
// events are handed over together at its end. Events reach the listener only inside
// PollEvents, on the thread that calls it; every other member is called from that same thread
// too.
//
// Wire. ENet carries only 32 bits with a connect or a disconnect, so the transport uses three
// channels: 0 reliable-ordered data, 1 sequenced data (a newer packet overtakes, an older one
// that arrives late is dropped), 2 its own control packets. After ENet connects, the client
// sends its request data on channel 2 first; the server holds the connection back from its
// logic until that data has arrived, then shows the logic a ConnectionRequest to accept or
// reject (with data). Disconnect data goes reliably on channel 2 before the ENet disconnect,
// which waits until everything queued has been acknowledged.
//
// ENet speaks IPv4 only: a host that has only IPv6 addresses ends in ConnectionFailed with a
// log line saying so.
//
// Lifetime. Peers are shared handles; once their manager is stopped or gone they are
// disconnected and sending through them does nothing. Stopping or destroying the manager from
// inside one of its own events is allowed; the remaining events of that poll are dropped.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/net/PacketReader.h"
#include "platform/net/RudpTypes.h"

namespace platform::net {

namespace detail {
class NetCore;
struct PeerCounters;
}  // namespace detail

class NetManager;

enum class PeerState : uint8_t {
  Connecting,     // asked to connect; not yet accepted by the other side
  Connected,      // data flows both ways
  Disconnecting,  // this side asked to disconnect; the event follows
  Disconnected,   // the disconnect event was delivered (or the manager stopped)
};

// One connection, as the caller's thread sees it. The state changes only when the manager
// delivers an event (or when this side asks to disconnect), so it is stable between polls.
class NetPeer {
 public:
  uint64_t Id() const { return id_; }
  const NetEndPoint& EndPoint() const { return endPoint_; }
  PeerState State() const { return state_; }
  bool IsConnected() const { return state_ == PeerState::Connected; }

  // Queues a packet for the other side. Returns false, and sends nothing, unless the peer is
  // connected and the packet fits MaxPacketSize.
  bool Send(std::span<const uint8_t> data, DeliveryMethod method);
  // The same, taking the caller's bytes over instead of copying them.
  bool Send(std::vector<uint8_t>&& data, DeliveryMethod method);
  bool Send(const NetDataWriter& writer, DeliveryMethod method) { return Send(writer.Data(), method); }

  // Closes the connection. The other side sees RemoteConnectionClose with `data` as the
  // disconnect data (after every packet sent before); this side then gets DisconnectPeerCalled.
  // Does nothing once the peer is disconnecting.
  void Disconnect() { Disconnect(std::span<const uint8_t>()); }
  void Disconnect(std::span<const uint8_t> data);

  // The round-trip time in milliseconds as the transport measures it.
  int Ping() const;
  // Data-channel traffic of this connection, and the estimated datagram loss.
  NetStatistics Statistics() const;

  NetPeer(uint64_t id, NetEndPoint endPoint, PeerState state, std::weak_ptr<detail::NetCore> core,
          std::shared_ptr<detail::PeerCounters> counters);

 private:
  friend class detail::NetCore;
  friend class ConnectionRequest;

  uint64_t id_;
  NetEndPoint endPoint_;
  PeerState state_;
  std::weak_ptr<detail::NetCore> core_;
  detail::NetCore* coreAddress_;  // what core_ points to; a send uses it while core_ has not expired
  std::shared_ptr<detail::PeerCounters> counters_;
};

struct DisconnectInfo {
  DisconnectReason reason = DisconnectReason::ConnectionFailed;
  // The other side's disconnect data (RemoteConnectionClose) or reject data
  // (ConnectionRejected); an empty reader (no data) when none came.
  PacketReader additionalData;
  // The socket error behind the disconnect, or 0.
  int socketErrorCode = 0;
};

// A connection request, shown to the listening side's logic once the request data arrived.
// Answer it inside OnConnectionRequest; a request left unanswered is rejected without data.
class ConnectionRequest {
 public:
  ConnectionRequest(const ConnectionRequest&) = delete;
  ConnectionRequest& operator=(const ConnectionRequest&) = delete;

  const NetEndPoint& RemoteEndPoint() const { return endPoint_; }
  // The requester's data, whole.
  PacketReader data;

  // Accepts: returns the new, connected peer (OnPeerConnected follows in the same poll); it may
  // be sent to at once. A second call returns the same peer; after Reject, nothing.
  std::shared_ptr<NetPeer> Accept();
  // Rejects: the requester sees ConnectionRejected with `rejectData`.
  void Reject() { Reject(std::span<const uint8_t>()); }
  void Reject(std::span<const uint8_t> rejectData);
  bool IsAnswered() const { return answered_; }

 private:
  friend class detail::NetCore;
  ConnectionRequest(std::weak_ptr<detail::NetCore> core, uint64_t id, NetEndPoint endPoint, PacketReader requestData);

  std::weak_ptr<detail::NetCore> core_;
  uint64_t id_;
  NetEndPoint endPoint_;
  bool answered_ = false;
  std::shared_ptr<NetPeer> accepted_;
  std::shared_ptr<detail::PeerCounters> counters_;
};

// What a manager tells its owner. Called only inside PollEvents.
class INetEventListener {
 public:
  virtual ~INetEventListener() = default;
  // An outgoing connection was accepted, or an incoming request was accepted.
  virtual void OnPeerConnected(NetPeer& peer) = 0;
  // A connection ended, or a connection attempt failed. Delivered once per peer; the peer is
  // already gone from the manager's peer list when this runs.
  virtual void OnPeerDisconnected(NetPeer& peer, const DisconnectInfo& info) = 0;
  // The socket reported an error; what it means for the connections is reported separately.
  virtual void OnNetworkError(const NetEndPoint& endPoint, int socketErrorCode) = 0;
  // A data packet arrived on channel 0 (ReliableOrdered) or 1 (Sequenced).
  virtual void OnNetworkReceive(NetPeer& peer, PacketReader& reader, uint8_t channel, DeliveryMethod method) = 0;
  // Somebody asks to connect to a listening manager. By default the request is rejected.
  virtual void OnConnectionRequest(ConnectionRequest& request) { request.Reject(); }
};

// Called for every datagram the socket receives, before ENet reads it, by whichever thread
// serves ENet (the network thread, or the caller's inside PollEvents; never two at once):
// return false to drop the datagram. `buffer` is the whole receive buffer; the datagram fills
// its first `length` bytes, and the filter may rewrite them in place and change `length`.
// Tests use it to lose and reorder datagrams.
using ReceiveFilter = std::function<bool(const NetEndPoint& from, std::span<uint8_t> buffer, size_t& length)>;

// Read when Start runs; later changes take effect on the next Start.
struct NetSettings {
  // The longest the network thread sleeps between two rounds of timers.
  int updateIntervalMs = 15;
  // An established connection that hears nothing for this long ends with Timeout; a
  // connection attempt that is not accepted within it ends with ConnectionFailed.
  int disconnectTimeoutMs = 5000;
  // Connection slots of the socket, pending requests included.
  int maxConnections = 16;
  // See IPv6Mode; kept for callers, no effect on ENet.
  IPv6Mode ipv6Mode = IPv6Mode::SeparateSocket;
  // Off: the first send outside a poll wakes the network thread, and what follows it before
  // the thread runs goes along. On: sends outside a poll wait for Flush (or else for the end of
  // the next PollEvents, or the network thread's next round, at most updateIntervalMs later),
  // and leave together, without a wake-up when the network thread is waiting. For a caller that
  // polls and flushes once a frame. Connect never waits.
  bool sendOnFlush = false;
  ReceiveFilter receiveFilter;
};

class NetManager {
 public:
  // The largest packet, request data or disconnect data the transport carries.
  static constexpr size_t MaxPacketSize = 64 * 1024;
  // About the most received data that waits for PollEvents. Once this much is waiting, the
  // network thread stops reading until the next poll: the peers' reliable packets wait in their
  // resends, nothing is lost, and a flood cannot grow the queue without bound. A caller that
  // stays away for the disconnect time-out loses its connections to it.
  static constexpr size_t MaxQueuedBytes = 4 * 1024 * 1024;
  static constexpr uint8_t ReliableOrderedChannel = 0;
  static constexpr uint8_t SequencedChannel = 1;
  static constexpr uint8_t ControlChannel = 2;

  explicit NetManager(INetEventListener& listener);
  ~NetManager();
  NetManager(const NetManager&) = delete;
  NetManager& operator=(const NetManager&) = delete;

  NetSettings settings;

  // Opens a socket on an ephemeral local port for outgoing connections; incoming requests are
  // refused. Returns false (with a log line) when the socket cannot be made or the manager is
  // already running.
  bool Start();
  // Opens a socket bound to `bindAddress` (numeric IPv4) and `port` (0: an ephemeral port) that
  // also listens for connection requests.
  bool Start(std::string_view bindAddress, int port);
  bool IsRunning() const;
  // The bound local port, or 0 when not running.
  uint16_t LocalPort() const;

  // Resolves `host` (blocking the caller for the look-up) and asks to connect to its first IPv4
  // address with `requestData`. Returns the connecting peer; it ends in OnPeerConnected or in
  // OnPeerDisconnected with ConnectionFailed, ConnectionRejected or UnknownHost. Returns nothing
  // only when the manager is not running.
  std::shared_ptr<NetPeer> Connect(std::string_view host, int port, std::span<const uint8_t> requestData);

  // Delivers every event queued since the last poll to the listener, in order. What its
  // handlers send, and what waited for a flush, goes out at its end.
  void PollEvents();
  // Hands every send, disconnect and answer queued since the last poll or flush to ENet: on this
  // thread when the network thread is between rounds, else by waking it. Nothing happens when
  // nothing waits; inside a poll it waits for the poll's end.
  void Flush();

  // The first connected peer, or nothing.
  std::shared_ptr<NetPeer> FirstPeer() const;
  std::vector<std::shared_ptr<NetPeer>> ConnectedPeers() const;
  size_t ConnectedPeersCount() const;

  // Disconnect() on every peer that is connecting or connected.
  void DisconnectAll();
  // Closes every connection (waiting briefly for the disconnects to be acknowledged), closes the
  // socket and joins the network thread. Events not yet polled are dropped; peers read as
  // disconnected. Safe to call twice.
  void Stop();

  // The datagrams and bytes the socket sent and received since Start.
  NetStatistics Statistics() const;

 private:
  INetEventListener& listener_;
  std::shared_ptr<detail::NetCore> core_;
};

}  // namespace platform::net
