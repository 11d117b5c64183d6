#pragma once
// Inside of the reliable-UDP transport, not for callers: the locked queues between the
// caller's thread and the network thread, and RudpHost, the network thread's side that alone
// owns the ENet host. NetManager.h is the interface.

#include <atomic>
#include <cstdint>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/net/NetManager.h"

struct _ENetPacket;

namespace platform::net::detail {

struct PacketRelease {
  void operator()(_ENetPacket* packet) const;
};
// An ENet packet not yet handed to ENet; destroyed with the command that carries it otherwise.
using PacketHandle = std::unique_ptr<_ENetPacket, PacketRelease>;
// A data packet made on the caller's thread (ENet's packets are plain heap blocks, so any
// thread may make one): the bytes are copied once, straight into it, or taken over. Null when
// ENet cannot allocate it.
PacketHandle MakePacket(std::span<const uint8_t> bytes, uint8_t channel);
PacketHandle MakePacket(std::vector<uint8_t>&& bytes, uint8_t channel);

// Written by whichever thread holds the host's lock (see RudpHost), read by anyone.
struct PeerCounters {
  std::atomic<uint32_t> roundTripTime{0};
  std::atomic<uint64_t> packetsSent{0};
  std::atomic<uint64_t> packetsReceived{0};
  std::atomic<uint64_t> bytesSent{0};
  std::atomic<uint64_t> bytesReceived{0};
  std::atomic<uint32_t> packetLoss{0};  // ENet's scale: 65536 means every datagram lost
};

struct HostCounters {
  std::atomic<uint64_t> packetsSent{0};
  std::atomic<uint64_t> packetsReceived{0};
  std::atomic<uint64_t> bytesSent{0};
  std::atomic<uint64_t> bytesReceived{0};
};

// From the caller's thread to the network thread.
struct Command {
  enum class Kind : uint8_t { Connect, Send, Disconnect, Accept, Reject };
  Kind kind = Kind::Send;
  uint64_t peerId = 0;
  uint32_t ipv4 = 0;  // Connect: the address in network byte order
  uint16_t port = 0;  // Connect
  uint8_t channel = 0;
  std::vector<uint8_t> data;               // Connect, Disconnect, Reject
  PacketHandle packet;                     // Send
  std::shared_ptr<PeerCounters> counters;  // Connect
};

// From the network thread (or from the caller's own failed connects) to PollEvents.
struct HostEvent {
  enum class Kind : uint8_t { Connected, Disconnected, Receive, Error, Request };
  // What only a request or an error carries, apart, so the data events of a burst stay small:
  // each is made in place on the network thread and walked again by the poll.
  struct Origin {
    NetEndPoint endPoint;                     // Request: the peer; Error: the local socket
    std::shared_ptr<PeerCounters> counters;  // Request: the new peer's counters
  };
  Kind kind = Kind::Receive;
  uint8_t channel = 0;
  DisconnectReason reason = DisconnectReason::ConnectionFailed;
  int errorCode = 0;
  uint64_t peerId = 0;
  std::shared_ptr<const std::vector<uint8_t>> data;  // none when nothing came
  std::unique_ptr<Origin> origin;                    // Request and Error only

  static HostEvent Disconnected(uint64_t peerId, DisconnectReason reason) {
    HostEvent event;
    event.kind = Kind::Disconnected;
    event.peerId = peerId;
    event.reason = reason;
    return event;
  }
};

class Mailbox {
 public:
  Mailbox();
  ~Mailbox();
  Mailbox(const Mailbox&) = delete;
  Mailbox& operator=(const Mailbox&) = delete;

  // Wakes the network thread when the command finds the queue empty, unless `wake` is false
  // (the caller hands the queue to ENet itself shortly, see RudpHost::TryServe).
  void PushCommand(Command command, bool wake = true);
  void PushEvent(HostEvent event);
  // Appends `events`, which together weigh `weight` (see Weight), and leaves `events` empty,
  // with the storage of the queue it filled when that was empty.
  void PushEvents(std::vector<HostEvent>& events, size_t weight);
  // Swap the queue into `into`, which must be empty. The taker clears it when done and keeps
  // it for the next take, so its capacity goes back and forth and a steady stream of commands
  // and events allocates no queue. An empty queue is seen without the lock; what another
  // thread is pushing at that moment waits for the next take.
  void TakeCommands(std::vector<Command>& into);
  // Commands wait for a take; seen without the lock, like TakeCommands.
  bool CommandsWaiting() const { return commandsWaiting_.load(std::memory_order_relaxed); }
  // Takes every event; wakes the network thread when that makes room (see Full).
  void TakeEvents(std::vector<HostEvent>& into);
  // Puts events taken but not delivered back in front of any that came since.
  void ReturnEvents(std::vector<HostEvent> events);
  void ClearEvents();
  // Events wait for the caller; any thread, seen without the lock like CommandsWaiting.
  bool EventsWaiting() const { return queuedBytes_.load(std::memory_order_relaxed) != 0; }
  // The events waiting for the caller hold NetManager::MaxQueuedBytes or more; any thread.
  bool Full(size_t extra = 0) const {
    return queuedBytes_.load(std::memory_order_relaxed) + extra >= NetManager::MaxQueuedBytes;
  }
  // Wakes the network thread from its wait.
  void Wake();
  // Drains the wake-ups; the network thread calls it after its wait.
  void ClearWake();
  int WakeHandle() const { return wakeFd_; }

  // What an event costs while it waits: its data and its own size, so a flood of empty packets
  // is held back as well as one of large ones.
  static size_t Weight(const HostEvent& event) { return sizeof(HostEvent) + (event.data ? event.data->size() : 0); }

 private:
  std::mutex mutex_;
  std::vector<Command> commands_;
  std::vector<HostEvent> events_;
  std::atomic<size_t> queuedBytes_{0};  // the weight of events_, written under mutex_
  std::atomic<bool> commandsWaiting_{false};  // commands_ is not empty, written under mutex_
  int wakeFd_ = -1;
};

// Empties a taken queue when its taker is done, also when a handler throws; the storage stays
// for the next take (see Mailbox).
template <typename T>
struct ClearWhenDone {
  std::vector<T>& taken;
  ~ClearWhenDone() { taken.clear(); }
};

struct HostConfig {
  NetSettings settings;
  bool listen = false;
  std::string bindAddress;  // numeric IPv4; only when listening
  int port = 0;
};

// The network thread's side. Built on the caller's thread; afterwards ENet and the connection
// records are touched only under the host's lock: by the thread that runs Run, for each of its
// rounds, and by the caller's thread in TryServe, while the network thread waits.
class RudpHost {
 public:
  RudpHost(HostConfig config, Mailbox& mailbox, HostCounters& counters, std::atomic<uint64_t>& nextPeerId);
  ~RudpHost();
  RudpHost(const RudpHost&) = delete;
  RudpHost& operator=(const RudpHost&) = delete;

  // The thread's body: opens the socket, reports its local port (0 on failure) through
  // `opened`, then runs until RequestStop, and closes every connection before it returns.
  void Run(std::promise<uint16_t> opened);
  // Any thread.
  void RequestStop();
  // The caller's thread, when the network thread is between rounds: hands the queued commands
  // to ENet, with `receive` also reads what the socket holds (its events go to the mailbox as
  // the network thread's do), and sends what ENet has queued. Returns false at once, doing
  // nothing, while the network thread is in a round or has stopped.
  bool TryServe(bool receive);
  // The caller's thread, for a send that may wait for the next flush: hands the queued commands
  // and then `packet` to ENet, which sends it with the next flush or service. Returns false at
  // once, leaving `packet` alone, while the network thread is in a round or has stopped.
  bool TrySend(uint64_t peerId, uint8_t channel, PacketHandle& packet);

  // Public only so ENet's intercept hook, a free function, can reach the running host.
  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace platform::net::detail
