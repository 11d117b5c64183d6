#include "platform/net/RudpHost.h"

#include <arpa/inet.h>
#include <enet/enet.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstring>
#include <memory>
#include <new>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/PlatformLog.h"

namespace platform::net::detail {

namespace {

using SteadyClock = std::chrono::steady_clock;

// ENet's connect data: marks this transport, so a stray ENet client is refused at once.
constexpr enet_uint32 kProtocolMagic = 0x5A525544;
// ENet's disconnect data: why this side closed. Zero is what ENet itself reports for a
// time-out, so none of these is zero.
constexpr enet_uint32 kCodeRemoteClose = 0x5A520001;
constexpr enet_uint32 kCodeReject = 0x5A520002;
constexpr enet_uint32 kCodeTimeout = 0x5A520003;

constexpr size_t kChannelCount = 3;
// Data that overtakes the accept (it rides another channel) waits for it, up to this many packets.
constexpr size_t kMaxPacketsBeforeAccept = 256;
// Bounds one service round so commands and deadlines are looked at even under a flood.
constexpr int kMaxEventsPerRound = 4096;
// The most datagrams one ENet service reads from the socket.
constexpr enet_uint32 kEnetReadBatch = 256;
// How long Stop waits for the other sides to acknowledge the disconnects.
constexpr int kStopGraceMs = 250;
constexpr int kMaxPeerSlots = 4095;

enum class ControlKind : uint8_t { Request = 1, Accept = 2, Reject = 3, DisconnectData = 4 };

void Log(LogLevel level, const std::string& text) { PlatformLog(level, "NetManager: " + text); }

NetEndPoint ToEndPoint(const ENetAddress& address) {
  char text[INET_ADDRSTRLEN] = {};
  in_addr in{};
  in.s_addr = address.host;
  inet_ntop(AF_INET, &in, text, sizeof text);
  return NetEndPoint{text, address.port};
}

bool InitializeEnet() {
  static std::once_flag once;
  static bool ok = false;
  std::call_once(once, [] { ok = enet_initialize() == 0; });
  return ok;
}

// ENet's clock wraps around every 49 days; differences are taken modulo 2^32.
uint32_t EnetElapsed(enet_uint32 now, enet_uint32 since) { return now - since; }

enum class Phase : uint8_t {
  Connecting,      // outgoing: ENet's handshake runs
  AwaitingAccept,  // outgoing: the request data went out, the answer has not come
  Pending,         // incoming: ENet connected, the request data has not come
  Requested,       // incoming: the request is with the caller's logic
  Connected,
  Rejected,  // outgoing: refused; the other side's disconnect follows
};

struct Record {
  uint64_t id = 0;
  ENetPeer* peer = nullptr;
  bool outgoing = false;
  Phase phase = Phase::Connecting;
  // The caller's side knows this peer and expects its disconnect event.
  bool announced = false;
  bool localDisconnect = false;
  bool warnedEarlyData = false;
  // Bad control packets: the first of a burst is logged in full, the rest are counted and
  // summed up once a second, so a hostile peer cannot flood the log.
  bool badControlBurst = false;
  int badControlCount = 0;  // since the burst's last line
  SteadyClock::time_point badControlSince;
  SteadyClock::time_point start;
  NetEndPoint endPoint;
  std::vector<uint8_t> requestData;  // outgoing, until sent
  std::shared_ptr<const std::vector<uint8_t>> controlData;  // the latest reject or disconnect data
  std::vector<HostEvent> earlyData;  // outgoing: data that overtook the accept
  std::shared_ptr<PeerCounters> counters;
};

// Blocks for received packets, recycled: a packet's bytes are copied out of ENet's packet into a
// block the caller shares (and a decoded message may keep), and making a new shared vector for
// each packet cost two allocations, most of what a small message's trip paid above raw ENet.
//
// Each block carries its own state and the room for the control block of the one shared
// pointer that hands it out, so a hand-out allocates nothing. The last holder's release frees
// that control block, and freeing it is the block's release store (kFree, release); the pool
// takes a block again only after an acquire load has seen kFree, so refilling it is ordered
// after every read of the holders, in a way a race detector can check. The slots are taken in
// turn, so a block comes back a whole round of slots after it went out; a slot still empty gets
// its first block. Blocks still held are passed over, and when every slot looked at is held the
// last of them gets a new block: the old one is orphaned and its last holder deletes it, as the
// pool's end does with every block still held.
class ReceiveBlocks {
 public:
  ReceiveBlocks() = default;
  ReceiveBlocks(const ReceiveBlocks&) = delete;
  ReceiveBlocks& operator=(const ReceiveBlocks&) = delete;
  ~ReceiveBlocks() {
    for (Block*& block : slots_) Orphan(block);
  }

  // Starts the turn at the first slot again. For a reader whose earlier packets have all been
  // handed over and read: their blocks are free again, unless kept, and still in the cache,
  // where a whole round of slots later they would have to come from memory.
  void Rewind() { next_ = 0; }

  std::shared_ptr<const std::vector<uint8_t>> Copy(const uint8_t* bytes, size_t length) {
    for (size_t tried = 0;; ++tried) {
      Block*& slot = slots_[next_];
      next_ = (next_ + 1) % kSlots;
      if (slot && slot->state.load(std::memory_order_acquire) == kFree) return HandOut(*slot, bytes, length);
      if (!slot || tried + 1 == kLook) {
        Orphan(slot);
        slot = new Block;
        return HandOut(*slot, bytes, length);
      }
    }
  }

 private:
  static constexpr size_t kSlots = 256;
  static constexpr size_t kLook = 4;
  // A block grown past this by a big packet gives its room back rather than keep it for small ones.
  static constexpr size_t kKeptCapacity = 16 * 1024;
  static constexpr size_t kLeaseBytes = 64;
  enum State : uint8_t { kFree, kHeld, kOrphanedHeld };

  struct Block {
    std::vector<uint8_t> bytes;
    std::atomic<uint8_t> state{kFree};
    alignas(std::max_align_t) unsigned char lease[kLeaseBytes];
  };

  // Puts the shared pointer's control block into the block's own room; its release frees the
  // block (or deletes an orphaned one).
  template <class T>
  struct LeaseAllocator {
    using value_type = T;
    Block* block;
    explicit LeaseAllocator(Block* b) : block(b) {}
    template <class U>
    LeaseAllocator(const LeaseAllocator<U>& other) : block(other.block) {}
    T* allocate(size_t n) {
      static_assert(sizeof(T) <= kLeaseBytes && alignof(T) <= alignof(std::max_align_t), "the lease room is too small");
      if (n != 1) throw std::bad_alloc();
      return reinterpret_cast<T*>(block->lease);
    }
    void deallocate(T*, size_t) {
      // The last touch of the block by this holder.
      if (block->state.exchange(kFree, std::memory_order_acq_rel) == kOrphanedHeld) delete block;
    }
    template <class U>
    bool operator==(const LeaseAllocator<U>& other) const {
      return block == other.block;
    }
  };
  struct KeepBytes {
    void operator()(const std::vector<uint8_t>*) const {}
  };

  static std::shared_ptr<const std::vector<uint8_t>> HandOut(Block& block, const uint8_t* bytes, size_t length) {
    if (block.bytes.capacity() > kKeptCapacity) std::vector<uint8_t>().swap(block.bytes);
    block.bytes.assign(bytes, bytes + length);
    block.state.store(kHeld, std::memory_order_relaxed);
    try {
      return std::shared_ptr<const std::vector<uint8_t>>(&block.bytes, KeepBytes{}, LeaseAllocator<uint8_t>(&block));
    } catch (...) {
      block.state.store(kFree, std::memory_order_relaxed);
      throw;
    }
  }
  // A block the pool lets go of: deleted now when free, else by its last holder.
  static void Orphan(Block*& block) {
    if (block && block->state.exchange(kOrphanedHeld, std::memory_order_acq_rel) == kFree) delete block;
    block = nullptr;
  }

  std::array<Block*, kSlots> slots_{};
  size_t next_ = 0;
};

}  // namespace

struct RudpHost::Impl {
  Impl(HostConfig c, Mailbox& m, HostCounters& hc, std::atomic<uint64_t>& ids)
      : config(std::move(c)), mailbox(m), hostCounters(hc), nextPeerId(ids) {
    config.settings.updateIntervalMs = std::clamp(config.settings.updateIntervalMs, 1, 1000);
    config.settings.disconnectTimeoutMs = std::clamp(config.settings.disconnectTimeoutMs, 10, 3'600'000);
    config.settings.maxConnections = std::clamp(config.settings.maxConnections, 1, kMaxPeerSlots);
  }

  HostConfig config;
  Mailbox& mailbox;
  HostCounters& hostCounters;
  std::atomic<uint64_t>& nextPeerId;
  std::atomic<bool> stop{false};
  // Counts the caller's polls that read the socket (see Run).
  std::atomic<uint64_t> callerReads{0};
  // Held by whichever thread calls ENet or touches the records: the network thread for each
  // round, the caller's thread in TryServe.
  std::mutex hostMutex;
  ENetHost* host = nullptr;
  NetEndPoint localEndPoint;
  std::unordered_map<uint64_t, std::unique_ptr<Record>> records;
  // The commands being processed; kept between rounds for its capacity (see Mailbox).
  std::vector<Command> takenCommands;
  // The events of the round in progress, handed to the mailbox together at its end: one lock
  // for a round's events, not one for each.
  std::vector<HostEvent> outbox;
  size_t outboxWeight = 0;
  // The data packets in the outbox, by peer, counted once they are handed over.
  struct PendingCount {
    std::shared_ptr<PeerCounters> counters;
    uint64_t bytes = 0;
    uint64_t packets = 0;
  };
  std::vector<PendingCount> outboxCounts;
  ReceiveBlocks receiveBlocks;
  int lastErrorCode = 0;
  SteadyClock::time_point lastErrorTime;

  SteadyClock::duration Timeout() const { return std::chrono::milliseconds(config.settings.disconnectTimeoutMs); }

  bool Open();
  void Run(std::promise<uint16_t> opened);
  bool TryServe(bool receive);
  void ProcessCommands();
  void Service();
  void HandleConnect(const ENetEvent& event);
  void HandleReceive(const ENetEvent& event);
  void HandleControl(Record& record, const uint8_t* bytes, size_t length);
  void HandleData(Record& record, uint8_t channel, const uint8_t* bytes, size_t length);
  void CheckDeadlines();
  void PublishCounters();
  void Wait(bool reading);
  void CloseAll();
  void Emit(HostEvent event) {
    outboxWeight += Mailbox::Weight(event);
    outbox.push_back(std::move(event));
  }
  // The mailbox is full, counting the events not yet handed over.
  bool Full() const { return mailbox.Full(outboxWeight); }
  void HandOver() {
    mailbox.PushEvents(outbox, outboxWeight);
    outboxWeight = 0;
    for (const PendingCount& count : outboxCounts) {
      count.counters->bytesReceived.fetch_add(count.bytes, std::memory_order_relaxed);
      count.counters->packetsReceived.fetch_add(count.packets, std::memory_order_release);
    }
    outboxCounts.clear();
  }

  void Connect(Command& command);
  void Send(uint64_t peerId, uint8_t channel, PacketHandle packet);
  bool TrySend(uint64_t peerId, uint8_t channel, PacketHandle& packet);
  void Disconnect(Command& command);
  void Accept(const Command& command);
  void Reject(const Command& command);

  Record* Find(uint64_t id) {
    const auto it = records.find(id);
    return it == records.end() ? nullptr : it->second.get();
  }
  // The record of the latest send, so a burst to one peer looks it up once; forgotten with
  // every record that goes (see Forget).
  Record* lastSendRecord = nullptr;
  Record* FindForSend(uint64_t id) {
    if (lastSendRecord == nullptr || lastSendRecord->id != id) lastSendRecord = Find(id);
    return lastSendRecord;
  }
  void Forget(uint64_t id) {
    lastSendRecord = nullptr;
    records.erase(id);
  }
  static Record* RecordOf(const ENetPeer* peer) { return peer ? static_cast<Record*>(peer->data) : nullptr; }
  void ApplyTimeouts(ENetPeer* peer) const;
  static void KeepSendingSequenced(ENetPeer* peer);
  void SendControl(Record& record, ControlKind kind, std::span<const uint8_t> payload);
  DisconnectReason ReasonFor(const Record& record, enet_uint32 code) const;
  // Forgets the record; announces its end when the caller's side knows it.
  void Finish(Record& record, DisconnectReason reason);
  void ReportSocketError(int code);
  void WarnBadControl(Record& record, const std::string& text);
  // Writes the count of a burst's unlogged packets once its second is over (or at once with
  // `force`); a quiet second ends the burst.
  static void SummarizeBadControl(Record& record, SteadyClock::time_point now, bool force);
};

// ENet's intercept hook has no user pointer; each network thread serves exactly one host.
thread_local RudpHost::Impl* tlsHost = nullptr;

namespace {

uint16_t ReadNet16(const uint8_t* bytes) { return static_cast<uint16_t>((bytes[0] << 8) | bytes[1]); }

// Where the payload length of a data command sits inside the command, or 0 for a command
// without payload.
size_t PayloadLengthOffset(uint8_t command) {
  switch (command) {
    case ENET_PROTOCOL_COMMAND_SEND_RELIABLE: return offsetof(ENetProtocolSendReliable, dataLength);
    case ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE: return offsetof(ENetProtocolSendUnreliable, dataLength);
    case ENET_PROTOCOL_COMMAND_SEND_UNSEQUENCED: return offsetof(ENetProtocolSendUnsequenced, dataLength);
    case ENET_PROTOCOL_COMMAND_SEND_FRAGMENT:
    case ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE_FRAGMENT: return offsetof(ENetProtocolSendFragment, dataLength);
    default: return 0;
  }
}

// ENet lets a peer whose handshake is still running take any datagram from its address, because
// it checks the session only once connected. A manager that connects to the same server again
// reuses the slot of its earlier connection, so a late resend from that connection (its
// disconnect, or its own handshake answer) would end the new attempt with a reason that is not
// its own. Only a datagram that answers this attempt's connect gets through to such a peer.
bool IsStaleForConnectingPeer(const ENetHost& host, const uint8_t* data, size_t length) {
  if (length < 2) return false;
  const uint16_t header = ReadNet16(data);
  const uint16_t peerId = header & ~(ENET_PROTOCOL_HEADER_FLAG_MASK | ENET_PROTOCOL_HEADER_SESSION_MASK);
  if (peerId >= host.peerCount || (header & ENET_PROTOCOL_HEADER_FLAG_COMPRESSED) != 0) return false;
  const ENetPeer& peer = host.peers[peerId];
  if (peer.state != ENET_PEER_STATE_CONNECTING) return false;
  size_t offset = (header & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME) != 0 ? sizeof(ENetProtocolHeader) : sizeof(enet_uint16);
  while (offset + sizeof(ENetProtocolCommandHeader) <= length) {
    const uint8_t command = data[offset] & ENET_PROTOCOL_COMMAND_MASK;
    const size_t size = command < ENET_PROTOCOL_COMMAND_COUNT ? enet_protocol_command_size(command) : 0;
    if (size == 0 || size > length - offset) break;
    if (command == ENET_PROTOCOL_COMMAND_VERIFY_CONNECT) {
      ENetProtocolVerifyConnect verify;
      std::memcpy(&verify, data + offset, sizeof verify);
      return verify.connectID != peer.connectID;  // ENet sends the id as it is, unswapped
    }
    const size_t lengthAt = PayloadLengthOffset(command);
    offset += size + (lengthAt != 0 ? ReadNet16(data + offset + lengthAt) : 0);
  }
  return true;
}

int ENET_CALLBACK InterceptDatagram(ENetHost* host, ENetEvent* /*event*/) {
  RudpHost::Impl* impl = tlsHost;
  if (impl != nullptr && impl->config.settings.receiveFilter) {
    std::span<uint8_t> buffer(host->packetData[0], sizeof host->packetData[0]);
    size_t length = host->receivedDataLength;
    if (!impl->config.settings.receiveFilter(ToEndPoint(host->receivedAddress), buffer, length)) return 1;
    host->receivedData = host->packetData[0];
    host->receivedDataLength = std::min(length, buffer.size());
  }
  return IsStaleForConnectingPeer(*host, host->receivedData, host->receivedDataLength) ? 1 : 0;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Mailbox

void PacketRelease::operator()(_ENetPacket* packet) const { enet_packet_destroy(packet); }

namespace {

enet_uint32 PacketFlagsFor(uint8_t channel) {
  return channel == NetManager::SequencedChannel ? ENET_PACKET_FLAG_UNRELIABLE_FRAGMENT : ENET_PACKET_FLAG_RELIABLE;
}

}  // namespace

namespace {

// A packet whose block also holds `extra` bytes right after the packet's own fields, or null.
// enet_packet_create allocates the packet and its bytes apart; ENet frees a packet with one
// enet_free of the packet itself and leaves bytes it did not allocate alone
// (ENET_PACKET_FLAG_NO_ALLOCATE), so a packet made here costs one allocation instead of two.
ENetPacket* NewPacket(size_t extra, enet_uint32 flags) {
  void* block = enet_malloc(sizeof(ENetPacket) + extra);
  if (block == nullptr) return nullptr;
  auto* packet = new (block) ENetPacket{};
  packet->flags = flags | ENET_PACKET_FLAG_NO_ALLOCATE;
  packet->data = reinterpret_cast<enet_uint8*>(packet + 1);
  return packet;
}

// A packet that carries its bytes in its own block.
ENetPacket* NewPacketWithBytes(size_t length, enet_uint32 flags) {
  ENetPacket* packet = NewPacket(length, flags);
  if (packet != nullptr) packet->dataLength = length;
  return packet;
}

using OwnedBytes = std::vector<uint8_t>;
static_assert(sizeof(ENetPacket) % alignof(OwnedBytes) == 0, "the kept vector sits right after the packet");

}  // namespace

PacketHandle MakePacket(std::span<const uint8_t> bytes, uint8_t channel) {
  PacketHandle packet(NewPacketWithBytes(bytes.size(), PacketFlagsFor(channel)));
  if (packet && !bytes.empty()) std::memcpy(packet->data, bytes.data(), bytes.size());
  return packet;
}

PacketHandle MakePacket(std::vector<uint8_t>&& bytes, uint8_t channel) {
  // The packet takes the bytes over instead of copying them: the vector lives in the packet's
  // block, and ENet's free callback ends it just before ENet frees the block.
  PacketHandle packet(NewPacket(sizeof(OwnedBytes), PacketFlagsFor(channel)));
  if (packet) {
    auto* kept = new (packet->data) OwnedBytes(std::move(bytes));
    packet->data = kept->data();
    packet->dataLength = kept->size();
    packet->freeCallback = [](ENetPacket* p) { std::launder(reinterpret_cast<OwnedBytes*>(p + 1))->~OwnedBytes(); };
  }
  return packet;
}

Mailbox::Mailbox() : wakeFd_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {
  if (wakeFd_ < 0) Log(LogLevel::Error, std::string("cannot create the wake-up handle: ") + std::strerror(errno));
}

Mailbox::~Mailbox() {
  if (wakeFd_ >= 0) close(wakeFd_);
}

void Mailbox::PushCommand(Command command, bool wake) {
  bool first = false;
  {
    std::lock_guard lock(mutex_);
    first = commands_.empty();
    commands_.push_back(std::move(command));
    commandsWaiting_.store(true, std::memory_order_relaxed);
  }
  // Only the command that finds the queue empty wakes the thread: the thread takes the whole
  // queue after every wake-up, so the commands behind the first go with it. A write per
  // command made every small send a system call and a context switch.
  if (first && wake) Wake();
}

void Mailbox::PushEvent(HostEvent event) {
  std::lock_guard lock(mutex_);
  queuedBytes_.store(queuedBytes_.load(std::memory_order_relaxed) + Weight(event), std::memory_order_relaxed);
  events_.push_back(std::move(event));
}

void Mailbox::PushEvents(std::vector<HostEvent>& events, size_t weight) {
  if (events.empty()) return;
  std::lock_guard lock(mutex_);
  queuedBytes_.store(queuedBytes_.load(std::memory_order_relaxed) + weight, std::memory_order_relaxed);
  if (events_.empty()) {
    events_.swap(events);
  } else {
    events_.insert(events_.end(), std::make_move_iterator(events.begin()), std::make_move_iterator(events.end()));
    events.clear();
  }
}

void Mailbox::TakeCommands(std::vector<Command>& into) {
  // A poll or a round with nothing to hand over takes no lock.
  if (!commandsWaiting_.load(std::memory_order_relaxed)) return;
  std::lock_guard lock(mutex_);
  commands_.swap(into);
  commandsWaiting_.store(false, std::memory_order_relaxed);
}

void Mailbox::TakeEvents(std::vector<HostEvent>& into) {
  // Every waiting event weighs something, so nothing waits when the weight is zero.
  if (queuedBytes_.load(std::memory_order_relaxed) == 0) return;
  bool wasFull = false;
  {
    std::lock_guard lock(mutex_);
    wasFull = Full();
    queuedBytes_.store(0, std::memory_order_relaxed);
    events_.swap(into);
  }
  if (wasFull) Wake();
}

void Mailbox::ReturnEvents(std::vector<HostEvent> events) {
  if (events.empty()) return;
  size_t weight = 0;
  for (const HostEvent& event : events) weight += Weight(event);
  std::lock_guard lock(mutex_);
  queuedBytes_.store(queuedBytes_.load(std::memory_order_relaxed) + weight, std::memory_order_relaxed);
  events.insert(events.end(), std::make_move_iterator(events_.begin()), std::make_move_iterator(events_.end()));
  events_ = std::move(events);
}

void Mailbox::ClearEvents() {
  std::lock_guard lock(mutex_);
  queuedBytes_.store(0, std::memory_order_relaxed);
  events_.clear();
}

void Mailbox::Wake() {
  if (wakeFd_ < 0) return;
  const uint64_t one = 1;
  [[maybe_unused]] const ssize_t n = write(wakeFd_, &one, sizeof one);
}

void Mailbox::ClearWake() {
  if (wakeFd_ < 0) return;
  uint64_t count = 0;
  [[maybe_unused]] const ssize_t n = read(wakeFd_, &count, sizeof count);
}

// ---------------------------------------------------------------------------------------------
// RudpHost

RudpHost::RudpHost(HostConfig config, Mailbox& mailbox, HostCounters& counters, std::atomic<uint64_t>& nextPeerId)
    : impl_(std::make_unique<Impl>(std::move(config), mailbox, counters, nextPeerId)) {}

RudpHost::~RudpHost() = default;

void RudpHost::Run(std::promise<uint16_t> opened) { impl_->Run(std::move(opened)); }

bool RudpHost::TryServe(bool receive) { return impl_->TryServe(receive); }

bool RudpHost::TrySend(uint64_t peerId, uint8_t channel, PacketHandle& packet) {
  return impl_->TrySend(peerId, channel, packet);
}

void RudpHost::RequestStop() {
  impl_->stop = true;
  impl_->mailbox.Wake();
}

bool RudpHost::Impl::Open() {
  if (!InitializeEnet()) {
    Log(LogLevel::Error, "ENet failed to initialize");
    return false;
  }
  ENetAddress address{};
  address.host = ENET_HOST_ANY;
  address.port = 0;
  if (config.listen) {
    in_addr in{};
    if (inet_pton(AF_INET, config.bindAddress.c_str(), &in) != 1) {
      Log(LogLevel::Error, "cannot listen on \"" + config.bindAddress + "\": not a numeric IPv4 address");
      return false;
    }
    address.host = in.s_addr;
    address.port = static_cast<enet_uint16>(config.port);
  }
  host = enet_host_create(&address, static_cast<size_t>(config.settings.maxConnections), kChannelCount, 0, 0);
  if (host == nullptr) {
    Log(LogLevel::Error, "cannot open a socket on " + ToEndPoint(address).ToString() + ": " + std::strerror(errno));
    return false;
  }
  // ENet opens its socket without close-on-exec; a child process must not inherit it.
  if (fcntl(host->socket, F_SETFD, fcntl(host->socket, F_GETFD) | FD_CLOEXEC) != 0)
    Log(LogLevel::Warning, std::string("cannot keep the socket from child processes: ") + std::strerror(errno));
  host->maximumPacketSize = NetManager::MaxPacketSize + 1;  // + the control kind byte
  host->intercept = InterceptDatagram;
  ENetAddress local{};
  if (enet_socket_get_address(host->socket, &local) == 0) localEndPoint = ToEndPoint(local);
  return localEndPoint.port != 0;
}

void RudpHost::Impl::Run(std::promise<uint16_t> opened) {
  tlsHost = this;
  if (!Open()) {
    if (host) enet_host_destroy(host);
    host = nullptr;
    tlsHost = nullptr;
    opened.set_value(0);
    return;
  }
  opened.set_value(localEndPoint.port);
  std::unique_lock lock(hostMutex);
  uint64_t readsSeen = callerReads.load(std::memory_order_relaxed);
  while (!stop) {
    ProcessCommands();
    // While the caller lets its events pile up, nothing more is read: what the peers send waits
    // in their resends (or is dropped, for sequenced packets) until a poll makes room. Sends
    // still go out.
    const bool reading = !Full();
    if (reading)
      Service();
    else
      enet_host_flush(host);
    CheckDeadlines();
    HandOver();
    PublishCounters();
    if (stop) break;
    // While the caller polls, it reads the socket itself, so this thread stays off it and wakes
    // only for its timers and for the caller's wake-ups: a datagram then costs no wake-up of
    // this thread and no fight for the host's lock with the poll that reads it anyway (its
    // events reach the caller only in a poll). A caller that has not polled since the last
    // round is away (loading, or blocked), and this thread watches the socket again, so the
    // acknowledgements and pings go out on time.
    const uint64_t reads = callerReads.load(std::memory_order_relaxed);
    const bool callerReading = reads != readsSeen;
    readsSeen = reads;
    // The caller's thread may serve the host while this one waits.
    lock.unlock();
    Wait(reading && !callerReading);
    lock.lock();
  }
  // Disconnects asked for right before the stop still go out.
  ProcessCommands();
  CloseAll();
  HandOver();
  PublishCounters();
  enet_host_destroy(host);
  host = nullptr;
  tlsHost = nullptr;
}

bool RudpHost::Impl::TryServe(bool receive) {
  std::unique_lock lock(hostMutex, std::try_to_lock);
  if (!lock.owns_lock() || host == nullptr || stop) return false;
  // The receive filter and the stale-datagram check find the host through this thread's pointer.
  RudpHost::Impl* const outer = std::exchange(tlsHost, this);
  ProcessCommands();
  if (receive && !Full()) {
    // The caller's earlier polls are over and nothing waits for it, so the blocks of what it
    // read last are back in the pool (see ReceiveBlocks::Rewind).
    if (outbox.empty() && !mailbox.EventsWaiting()) receiveBlocks.Rewind();
    Service();
    callerReads.fetch_add(1, std::memory_order_relaxed);
  } else {
    enet_host_flush(host);
  }
  HandOver();
  tlsHost = outer;
  return true;
}

bool RudpHost::Impl::TrySend(uint64_t peerId, uint8_t channel, PacketHandle& packet) {
  std::unique_lock lock(hostMutex, std::try_to_lock);
  if (!lock.owns_lock() || host == nullptr || stop) return false;
  // What the caller queued before this packet goes to ENet before it.
  if (mailbox.CommandsWaiting()) {
    ProcessCommands();
    HandOver();
  }
  Send(peerId, channel, std::move(packet));
  return true;
}

void RudpHost::Impl::Wait(bool reading) {
  pollfd fds[2];
  nfds_t count = 0;
  if (mailbox.WakeHandle() >= 0) fds[count++] = {mailbox.WakeHandle(), POLLIN, 0};
  // A socket that is not being read stays readable, so it is left out of the wait then.
  if (reading) fds[count++] = {host->socket, POLLIN, 0};
  poll(fds, count, config.settings.updateIntervalMs);
  mailbox.ClearWake();
}

void RudpHost::Impl::ApplyTimeouts(ENetPeer* peer) const {
  const auto timeout = static_cast<enet_uint32>(config.settings.disconnectTimeoutMs);
  enet_peer_timeout(peer, ENET_PEER_TIMEOUT_LIMIT, timeout, timeout);
  // Silence is noticed through unanswered pings, so ping often enough that the time-out starts
  // soon after the other side went quiet.
  enet_peer_ping_interval(peer, std::clamp<enet_uint32>(timeout / 4, 10, ENET_PEER_PING_INTERVAL));
}

void RudpHost::Impl::KeepSendingSequenced(ENetPeer* peer) {
  // ENet drops unreliable packets at the sender while its throttle is low, and lowers the
  // throttle for every acknowledgement that comes much later than usual: one stall with many
  // reliable packets in flight brings it to zero, and then the sequenced channel sends nothing
  // for seconds. That channel promises only that a late packet loses to a newer one, so the
  // throttle is never lowered. Set once the handshake is over, because ENet compares the
  // throttle settings of both sides during it.
  peer->packetThrottleDeceleration = 0;
  peer->packetThrottle = peer->packetThrottleLimit;
}

void RudpHost::Impl::ProcessCommands() {
  std::vector<Command>& commands = takenCommands;
  mailbox.TakeCommands(commands);
  const ClearWhenDone<Command> clear{commands};
  for (Command& command : commands) {
    switch (command.kind) {
      case Command::Kind::Connect: Connect(command); break;
      case Command::Kind::Send: Send(command.peerId, command.channel, std::move(command.packet)); break;
      case Command::Kind::Disconnect: Disconnect(command); break;
      case Command::Kind::Accept: Accept(command); break;
      case Command::Kind::Reject: Reject(command); break;
    }
  }
}

void RudpHost::Impl::Connect(Command& command) {
  ENetAddress address{};
  address.host = command.ipv4;
  address.port = command.port;
  const NetEndPoint endPoint = ToEndPoint(address);
  ENetPeer* peer = enet_host_connect(host, &address, kChannelCount, kProtocolMagic);
  if (peer == nullptr) {
    Log(LogLevel::Error, "cannot connect to " + endPoint.ToString() + ": no free connection slot");
    Emit(HostEvent::Disconnected(command.peerId, DisconnectReason::ConnectionFailed));
    return;
  }
  auto record = std::make_unique<Record>();
  record->id = command.peerId;
  record->peer = peer;
  record->outgoing = true;
  record->phase = Phase::Connecting;
  record->announced = true;
  record->start = SteadyClock::now();
  record->endPoint = endPoint;
  record->requestData = std::move(command.data);
  record->counters = command.counters ? command.counters : std::make_shared<PeerCounters>();
  ApplyTimeouts(peer);
  peer->data = record.get();
  lastSendRecord = nullptr;
  records[record->id] = std::move(record);
}

void RudpHost::Impl::Send(uint64_t peerId, uint8_t channel, PacketHandle packet) {
  Record* record = FindForSend(peerId);
  // A peer that went away meanwhile: its disconnect event is on its way.
  if (record == nullptr || record->phase != Phase::Connected || record->localDisconnect) return;
  const size_t size = packet ? packet->dataLength : 0;
  // ENet owns a packet once it is queued, and destroys it when acknowledged or dropped.
  if (!packet || enet_peer_send(record->peer, channel, packet.get()) < 0) {
    Log(LogLevel::Warning, "could not queue a packet of " + std::to_string(size) + " bytes for " +
                               record->endPoint.ToString());
    return;
  }
  static_cast<void>(packet.release());
  // Only a holder of the host's lock sends, so the counts need no locked add.
  PeerCounters& counters = *record->counters;
  counters.packetsSent.store(counters.packetsSent.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
  counters.bytesSent.store(counters.bytesSent.load(std::memory_order_relaxed) + size, std::memory_order_relaxed);
}

void RudpHost::Impl::Disconnect(Command& command) {
  Record* record = Find(command.peerId);
  if (record == nullptr || record->localDisconnect) return;
  record->localDisconnect = true;
  record->earlyData.clear();
  if (record->peer->state == ENET_PEER_STATE_CONNECTED && !command.data.empty())
    SendControl(*record, ControlKind::DisconnectData, command.data);
  // Waits until everything queued, the disconnect data included, has been acknowledged.
  enet_peer_disconnect_later(record->peer, kCodeRemoteClose);
  // A handshake still running is dropped at once, without an event from ENet.
  if (record->peer->state == ENET_PEER_STATE_DISCONNECTED) Finish(*record, DisconnectReason::DisconnectPeerCalled);
}

void RudpHost::Impl::Accept(const Command& command) {
  Record* record = Find(command.peerId);
  if (record == nullptr || record->outgoing || record->phase != Phase::Requested) return;
  SendControl(*record, ControlKind::Accept, {});
  record->phase = Phase::Connected;
}

void RudpHost::Impl::Reject(const Command& command) {
  Record* record = Find(command.peerId);
  if (record == nullptr || record->outgoing || record->phase != Phase::Requested) return;
  SendControl(*record, ControlKind::Reject, command.data);
  record->localDisconnect = true;
  enet_peer_disconnect_later(record->peer, kCodeReject);
  if (record->peer->state == ENET_PEER_STATE_DISCONNECTED) Finish(*record, DisconnectReason::DisconnectPeerCalled);
}

void RudpHost::Impl::SendControl(Record& record, ControlKind kind, std::span<const uint8_t> payload) {
  ENetPacket* packet = NewPacketWithBytes(payload.size() + 1, ENET_PACKET_FLAG_RELIABLE);
  if (packet != nullptr) {
    packet->data[0] = static_cast<enet_uint8>(kind);
    if (!payload.empty()) std::memcpy(packet->data + 1, payload.data(), payload.size());
    if (enet_peer_send(record.peer, NetManager::ControlChannel, packet) == 0) return;
    enet_packet_destroy(packet);
  }
  Log(LogLevel::Warning, "could not send a control packet to " + record.endPoint.ToString());
}

void RudpHost::Impl::Service() {
  ENetEvent event;
  int handled = 0;
  auto room = [&] { return handled < kMaxEventsPerRound && !stop && !Full(); };
  auto handle = [&] {
    ++handled;
    switch (event.type) {
      case ENET_EVENT_TYPE_CONNECT: HandleConnect(event); break;
      case ENET_EVENT_TYPE_RECEIVE:
        HandleReceive(event);
        enet_packet_destroy(event.packet);
        break;
      case ENET_EVENT_TYPE_DISCONNECT:
        if (Record* record = RecordOf(event.peer)) Finish(*record, ReasonFor(*record, event.data));
        break;
      case ENET_EVENT_TYPE_NONE: break;
    }
  };
  // ENet's service reads every datagram the socket holds (up to its batch) and then returns
  // their events one at a time from its queue; the rest of the queue is taken without another
  // service, which would read the empty socket once more (a system call) and run ENet's send
  // pass again before the caller sees the first event. Events left from an earlier round that
  // ran out of room go first.
  auto drain = [&] {
    while (room() && enet_host_check_events(host, &event) > 0) handle();
  };
  drain();
  while (room()) {
    const enet_uint32 readBefore = host->totalReceivedPackets;
    errno = 0;
    const int result = enet_host_service(host, &event, 0);
    if (result < 0) {
      ReportSocketError(errno != 0 ? errno : EIO);
      return;
    }
    if (result == 0) return;
    // A data event comes from the queue once the socket was read empty, unless the read stopped
    // at ENet's batch. A connect or a disconnect can stop the read anywhere, so the socket is
    // read again after one.
    const bool readAll = event.type == ENET_EVENT_TYPE_RECEIVE && host->totalReceivedPackets - readBefore < kEnetReadBatch;
    handle();
    drain();
    if (readAll) return;
  }
}

void RudpHost::Impl::HandleConnect(const ENetEvent& event) {
  if (Record* record = RecordOf(event.peer)) {
    // Our own connection: ENet's handshake is done, the request data goes first.
    if (!record->outgoing || record->phase != Phase::Connecting) return;
    KeepSendingSequenced(event.peer);
    record->phase = Phase::AwaitingAccept;
    SendControl(*record, ControlKind::Request, record->requestData);
    std::vector<uint8_t>().swap(record->requestData);
    return;
  }
  const NetEndPoint from = ToEndPoint(event.peer->address);
  if (!config.listen || event.data != kProtocolMagic) {
    Log(LogLevel::Warning, "refused a connection from " + from.ToString() +
                               (config.listen ? ": it does not speak this transport" : ": this socket does not listen"));
    enet_peer_disconnect_now(event.peer, kCodeReject);
    return;
  }
  auto record = std::make_unique<Record>();
  record->id = ++nextPeerId;
  record->peer = event.peer;
  record->phase = Phase::Pending;
  record->start = SteadyClock::now();
  record->endPoint = from;
  record->counters = std::make_shared<PeerCounters>();
  ApplyTimeouts(event.peer);
  KeepSendingSequenced(event.peer);
  event.peer->data = record.get();
  lastSendRecord = nullptr;
  records[record->id] = std::move(record);
}

void RudpHost::Impl::HandleReceive(const ENetEvent& event) {
  Record* record = RecordOf(event.peer);
  if (record == nullptr || event.packet == nullptr) return;
  const uint8_t* bytes = event.packet->data;
  const size_t length = event.packet->dataLength;
  if (event.channelID == NetManager::ControlChannel)
    HandleControl(*record, bytes, length);
  else if (event.channelID == NetManager::ReliableOrderedChannel || event.channelID == NetManager::SequencedChannel)
    HandleData(*record, event.channelID, bytes, length);
}

void RudpHost::Impl::HandleControl(Record& record, const uint8_t* bytes, size_t length) {
  if (length == 0) {
    WarnBadControl(record, "dropped an empty control packet from " + record.endPoint.ToString());
    return;
  }
  auto payload = std::make_shared<const std::vector<uint8_t>>(bytes + 1, bytes + length);
  switch (static_cast<ControlKind>(bytes[0])) {
    case ControlKind::Request:
      if (record.outgoing || record.phase != Phase::Pending) break;
      record.phase = Phase::Requested;
      record.announced = true;
      {
        HostEvent event;
        event.kind = HostEvent::Kind::Request;
        event.peerId = record.id;
        event.data = std::move(payload);
        event.origin = std::make_unique<HostEvent::Origin>(HostEvent::Origin{record.endPoint, record.counters});
        Emit(std::move(event));
      }
      return;
    case ControlKind::Accept:
      if (!record.outgoing || record.phase != Phase::AwaitingAccept) break;
      record.phase = Phase::Connected;
      {
        HostEvent event;
        event.kind = HostEvent::Kind::Connected;
        event.peerId = record.id;
        Emit(std::move(event));
      }
      for (HostEvent& early : record.earlyData) Emit(std::move(early));
      record.earlyData.clear();
      return;
    case ControlKind::Reject:
      if (!record.outgoing || record.phase != Phase::AwaitingAccept) break;
      record.phase = Phase::Rejected;
      record.controlData = payload->empty() ? nullptr : std::move(payload);
      record.earlyData.clear();
      return;
    case ControlKind::DisconnectData:
      record.controlData = payload->empty() ? nullptr : std::move(payload);
      return;
    default:
      WarnBadControl(record, "dropped a control packet of unknown kind " + std::to_string(bytes[0]) + " from " +
                                 record.endPoint.ToString());
      return;
  }
  WarnBadControl(record, "dropped a control packet of kind " + std::to_string(bytes[0]) + " from " +
                             record.endPoint.ToString() + " that does not fit the connection's state");
}

void RudpHost::Impl::WarnBadControl(Record& record, const std::string& text) {
  const auto now = SteadyClock::now();
  if (!record.badControlBurst) {
    Log(LogLevel::Warning, text);
    record.badControlBurst = true;
    record.badControlCount = 0;
    record.badControlSince = now;
    return;
  }
  ++record.badControlCount;
  SummarizeBadControl(record, now, false);
}

void RudpHost::Impl::SummarizeBadControl(Record& record, SteadyClock::time_point now, bool force) {
  if (!record.badControlBurst || (!force && now - record.badControlSince < std::chrono::seconds(1))) return;
  if (record.badControlCount == 0) {
    record.badControlBurst = false;
    return;
  }
  Log(LogLevel::Warning, "dropped " + std::to_string(record.badControlCount) + " more bad control packets from " +
                             record.endPoint.ToString() + " since the last line");
  record.badControlCount = 0;
  record.badControlSince = now;
}

void RudpHost::Impl::HandleData(Record& record, uint8_t channel, const uint8_t* bytes, size_t length) {
  // Once this side closes, nothing more reaches the caller.
  if (record.localDisconnect) return;
  // The event is made where it waits, not moved there.
  auto fill = [&](HostEvent& event) {
    event.kind = HostEvent::Kind::Receive;
    event.peerId = record.id;
    event.channel = channel;
    event.data = receiveBlocks.Copy(bytes, length);
  };
  if (record.phase == Phase::Connected) {
    HostEvent& event = outbox.emplace_back();
    fill(event);
    outboxWeight += Mailbox::Weight(event);
    // Counted when the round's events are handed over (see HandOver), so a caller that reads
    // the count of a connected peer and then polls gets the packet.
    if (outboxCounts.empty() || outboxCounts.back().counters != record.counters)
      outboxCounts.push_back({record.counters, 0, 0});
    outboxCounts.back().bytes += length;
    ++outboxCounts.back().packets;
    return;
  }
  if (record.phase == Phase::AwaitingAccept && record.earlyData.size() < kMaxPacketsBeforeAccept) {
    fill(record.earlyData.emplace_back());
    record.counters->bytesReceived.fetch_add(length, std::memory_order_relaxed);
    record.counters->packetsReceived.fetch_add(1, std::memory_order_release);
    return;
  }
  if (!record.warnedEarlyData)
    Log(LogLevel::Warning, "dropped data from " + record.endPoint.ToString() + " that came before its connection was accepted");
  record.warnedEarlyData = true;
}

DisconnectReason RudpHost::Impl::ReasonFor(const Record& record, enet_uint32 code) const {
  if (record.localDisconnect) return DisconnectReason::DisconnectPeerCalled;
  if (record.phase == Phase::Rejected || code == kCodeReject) return DisconnectReason::ConnectionRejected;
  if (record.phase != Phase::Connected) return DisconnectReason::ConnectionFailed;
  if (code == 0 || code == kCodeTimeout) return DisconnectReason::Timeout;
  // Our own close code, or a peer that closed with a code of its own.
  return DisconnectReason::RemoteConnectionClose;
}

void RudpHost::Impl::Finish(Record& record, DisconnectReason reason) {
  SummarizeBadControl(record, SteadyClock::now(), true);
  if (record.announced) {
    HostEvent event = HostEvent::Disconnected(record.id, reason);
    if (reason == DisconnectReason::RemoteConnectionClose || reason == DisconnectReason::ConnectionRejected)
      event.data = record.controlData;
    Emit(std::move(event));
  }
  if (record.peer != nullptr && record.peer->data == &record) record.peer->data = nullptr;
  Forget(record.id);
}

void RudpHost::Impl::CheckDeadlines() {
  const auto now = SteadyClock::now();
  const enet_uint32 enetNow = enet_time_get();
  const auto timeout = Timeout();
  std::vector<uint64_t> expired;
  for (const auto& [id, record] : records) {
    SummarizeBadControl(*record, now, false);
    switch (record->phase) {
      case Phase::Connecting:
      case Phase::AwaitingAccept:
      case Phase::Pending:
      case Phase::Rejected:  // the refusal's disconnect is overdue
        if (now - record->start >= timeout) expired.push_back(id);
        break;
      default: {
        // ENet notes the time of the latest acknowledgement; pings keep it fresh while the
        // other side is alive.
        const enet_uint32 last = record->peer->lastReceiveTime;
        if (last != 0 && EnetElapsed(enetNow, last) < 0x80000000u &&
            EnetElapsed(enetNow, last) >= static_cast<uint32_t>(config.settings.disconnectTimeoutMs))
          expired.push_back(id);
        break;
      }
    }
  }
  for (const uint64_t id : expired) {
    Record* record = Find(id);
    if (record == nullptr) continue;
    const DisconnectReason reason = ReasonFor(*record, kCodeTimeout);
    if (record->announced)
      Log(LogLevel::Warning, "connection with " + record->endPoint.ToString() + " ended after " +
                                 std::to_string(config.settings.disconnectTimeoutMs) + " ms without an answer (" +
                                 DisconnectReasonName(reason) + ")");
    enet_peer_disconnect_now(record->peer, kCodeTimeout);
    Finish(*record, reason);
  }
}

void RudpHost::Impl::PublishCounters() {
  hostCounters.packetsSent.fetch_add(std::exchange(host->totalSentPackets, 0), std::memory_order_relaxed);
  hostCounters.packetsReceived.fetch_add(std::exchange(host->totalReceivedPackets, 0), std::memory_order_relaxed);
  hostCounters.bytesSent.fetch_add(std::exchange(host->totalSentData, 0), std::memory_order_relaxed);
  hostCounters.bytesReceived.fetch_add(std::exchange(host->totalReceivedData, 0), std::memory_order_relaxed);
  for (const auto& [id, record] : records) {
    record->counters->roundTripTime.store(record->peer->roundTripTime, std::memory_order_relaxed);
    record->counters->packetLoss.store(record->peer->packetLoss, std::memory_order_relaxed);
  }
}

void RudpHost::Impl::ReportSocketError(int code) {
  const auto now = SteadyClock::now();
  // A socket that keeps failing fails on every round; one report a second is enough.
  if (code == lastErrorCode && now - lastErrorTime < std::chrono::seconds(1)) return;
  lastErrorCode = code;
  lastErrorTime = now;
  Log(LogLevel::Warning, "socket error " + SocketErrorName(code) + " on " + localEndPoint.ToString());
  HostEvent event;
  event.kind = HostEvent::Kind::Error;
  event.errorCode = code;
  event.origin = std::make_unique<HostEvent::Origin>(HostEvent::Origin{localEndPoint, nullptr});
  Emit(std::move(event));
}

void RudpHost::Impl::CloseAll() {
  std::vector<uint64_t> gone;
  for (auto& [id, record] : records) {
    if (!record->localDisconnect) {
      record->localDisconnect = true;
      enet_peer_disconnect_later(record->peer, kCodeRemoteClose);
    }
    if (record->peer->state == ENET_PEER_STATE_DISCONNECTED) gone.push_back(id);
  }
  auto forget = [this](uint64_t id) {
    if (Record* record = Find(id)) {
      if (record->peer->data == record) record->peer->data = nullptr;
      Forget(id);
    }
  };
  for (const uint64_t id : gone) forget(id);

  const auto deadline =
      SteadyClock::now() + std::chrono::milliseconds(std::min(config.settings.disconnectTimeoutMs, kStopGraceMs));
  while (!records.empty() && SteadyClock::now() < deadline) {
    ENetEvent event;
    int result = 0;
    while ((result = enet_host_service(host, &event, 0)) > 0) {
      if (event.type == ENET_EVENT_TYPE_RECEIVE) {
        enet_packet_destroy(event.packet);
      } else if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
        if (Record* record = RecordOf(event.peer)) forget(record->id);
      } else if (event.type == ENET_EVENT_TYPE_CONNECT) {
        if (Record* record = RecordOf(event.peer)) forget(record->id);
        enet_peer_disconnect_now(event.peer, kCodeRemoteClose);
      }
    }
    if (result < 0) break;
    pollfd fd{host->socket, POLLIN, 0};
    poll(&fd, 1, 5);
  }
  for (auto& [id, record] : records) {
    enet_peer_disconnect_now(record->peer, kCodeRemoteClose);
    record->peer->data = nullptr;
  }
  lastSendRecord = nullptr;
  records.clear();
  enet_host_flush(host);
}

}  // namespace platform::net::detail
