#include "platform/net/NetManager.h"

#include <arpa/inet.h>

#include <algorithm>
#include <thread>

#include "platform/core/PlatformLog.h"
#include "platform/net/RudpHost.h"

namespace platform::net {

namespace {

void Log(LogLevel level, const std::string& text) { PlatformLog(level, "NetManager: " + text); }

uint8_t ChannelFor(DeliveryMethod method) {
  return method == DeliveryMethod::Sequenced || method == DeliveryMethod::Unreliable ? NetManager::SequencedChannel
                                                                                      : NetManager::ReliableOrderedChannel;
}

DeliveryMethod MethodOf(uint8_t channel) {
  return channel == NetManager::SequencedChannel ? DeliveryMethod::Sequenced : DeliveryMethod::ReliableOrdered;
}

std::shared_ptr<const std::vector<uint8_t>> EmptyBytes() {
  static const auto empty = std::make_shared<const std::vector<uint8_t>>();
  return empty;
}

}  // namespace

namespace detail {

// The caller's side of one started manager: its peers as the caller sees them, the event
// dispatch, and the network thread it owns. Shared so that peers, requests and a poll in
// progress can outlive the NetManager that made it.
class NetCore : public std::enable_shared_from_this<NetCore> {
 public:
  explicit NetCore(INetEventListener& listener) : listener_(&listener) {}
  ~NetCore() { Stop(); }
  NetCore(const NetCore&) = delete;
  NetCore& operator=(const NetCore&) = delete;

  bool Start(HostConfig config) {
    sendOnFlush_ = config.settings.sendOnFlush;
    host_ = std::make_unique<RudpHost>(std::move(config), mailbox_, hostCounters_, nextPeerId_);
    std::promise<uint16_t> opened;
    std::future<uint16_t> port = opened.get_future();
    thread_ = std::thread([host = host_.get(), opened = std::move(opened)]() mutable { host->Run(std::move(opened)); });
    localPort_ = port.get();
    if (localPort_ == 0) {
      thread_.join();
      host_.reset();
      return false;
    }
    running_ = true;
    return true;
  }

  void Stop() {
    if (!thread_.joinable()) return;
    running_ = false;
    host_->RequestStop();
    thread_.join();
    host_.reset();
    mailbox_.ClearEvents();
    for (auto& [id, peer] : peers_) peer->state_ = PeerState::Disconnected;
    peers_.clear();
    localPort_ = 0;
  }

  bool IsRunning() const { return running_; }
  uint16_t LocalPort() const { return localPort_; }

  std::shared_ptr<NetPeer> Connect(std::string_view host, int port, std::span<const uint8_t> requestData) {
    if (!running_) {
      Log(LogLevel::Warning, "Connect was called on a manager that is not running");
      return nullptr;
    }
    const uint64_t id = ++nextPeerId_;
    auto counters = std::make_shared<PeerCounters>();
    const uint16_t wirePort = port >= 1 && port <= 65535 ? static_cast<uint16_t>(port) : 0;
    auto peer = std::make_shared<NetPeer>(id, NetEndPoint{std::string(host), wirePort}, PeerState::Connecting,
                                          weak_from_this(), counters);
    peers_[id] = peer;
    const std::string target = std::string(host) + ":" + std::to_string(port);
    auto fail = [&](DisconnectReason reason) {
      mailbox_.PushEvent(HostEvent::Disconnected(id, reason));
      return peer;
    };
    if (wirePort == 0) {
      Log(LogLevel::Error, "cannot connect to " + target + ": the port is out of range");
      return fail(DisconnectReason::ConnectionFailed);
    }
    if (requestData.size() > NetManager::MaxPacketSize) {
      Log(LogLevel::Error, "cannot connect to " + target + ": request data of " + std::to_string(requestData.size()) +
                               " bytes is over the limit of " + std::to_string(NetManager::MaxPacketSize));
      return fail(DisconnectReason::ConnectionFailed);
    }
    std::string error;
    const std::vector<IpAddress> addresses = ResolveHost(host, &error);
    if (addresses.empty()) {
      Log(LogLevel::Error, "cannot resolve host \"" + std::string(host) + "\": " + error);
      return fail(DisconnectReason::UnknownHost);
    }
    const auto ipv4 = std::find_if(addresses.begin(), addresses.end(), [](const IpAddress& a) { return !a.isIPv6; });
    in_addr in{};
    if (ipv4 == addresses.end() || inet_pton(AF_INET, ipv4->text.c_str(), &in) != 1) {
      Log(LogLevel::Error, "cannot connect to " + target + " (" + addresses.front().text +
                               "): the host has only IPv6 addresses, and this transport speaks IPv4 only");
      return fail(DisconnectReason::ConnectionFailed);
    }
    peer->endPoint_.address = ipv4->text;
    Command command;
    command.kind = Command::Kind::Connect;
    command.peerId = id;
    command.ipv4 = in.s_addr;
    command.port = wirePort;
    command.data.assign(requestData.begin(), requestData.end());
    command.counters = std::move(counters);
    Push(std::move(command));
    Flush();
    return peer;
  }

  void PollEvents() {
    if (!running_ || polling_) return;
    // Keeps this core alive when a handler stops or destroys the manager.
    const std::shared_ptr<NetCore> self = shared_from_this();
    polling_ = true;
    struct PollingFlag {
      NetCore& core;
      ~PollingFlag() {
        core.polling_ = false;
        core.SendQueued();
      }
    } pollingFlag{*this};
    // What the socket holds now is read on this thread, unless the network thread is in a
    // round already: a packet that has arrived is delivered in this poll instead of waiting for
    // the network thread to wake, and what was sent since the last poll goes out.
    host_->TryServe(true);
    std::vector<HostEvent>& events = polled_;
    mailbox_.TakeEvents(events);
    const ClearWhenDone<HostEvent> clear{events};
    size_t next = 0;
    PeerOfLastEvent last;
    try {
      while (next < events.size() && running_) Dispatch(events[next++], last);
    } catch (...) {
      // A handler threw: the events after it wait for the next poll.
      if (running_) mailbox_.ReturnEvents({std::make_move_iterator(events.begin() + static_cast<ptrdiff_t>(next)),
                                           std::make_move_iterator(events.end())});
      throw;
    }
  }

  std::shared_ptr<NetPeer> FirstPeer() const {
    for (const auto& [id, peer] : peers_)
      if (peer->state_ == PeerState::Connected) return peer;
    return nullptr;
  }

  std::vector<std::shared_ptr<NetPeer>> ConnectedPeers() const {
    std::vector<std::shared_ptr<NetPeer>> result;
    for (const auto& [id, peer] : peers_)
      if (peer->state_ == PeerState::Connected) result.push_back(peer);
    return result;
  }

  void DisconnectAll() {
    // Disconnect does not change the map, so iterating over it is safe.
    for (const auto& [id, peer] : peers_) peer->Disconnect();
  }

  // Inside a poll, or outside one when sends wait for a flush, the commands wait for its end or
  // for Flush, where this thread hands them to ENet (see SendQueued); otherwise the first command
  // in an empty queue wakes the network thread.
  void Push(Command command) {
    if (polling_ || sendOnFlush_) {
      mailbox_.PushCommand(std::move(command), false);
      sendPending_ = true;
    } else {
      mailbox_.PushCommand(std::move(command));
    }
  }

  void Flush() {
    if (!polling_) SendQueued();
  }

  // A send that waits for the end of the poll or for a flush anyway is handed to ENet at once
  // when the network thread is between rounds, which spares it the trip through the command
  // queue; it leaves with the flush all the same.
  void Send(uint64_t peerId, uint8_t channel, PacketHandle packet) {
    if ((polling_ || sendOnFlush_) && host_->TrySend(peerId, channel, packet)) {
      sendPending_ = true;
      return;
    }
    Command command;
    command.kind = Command::Kind::Send;
    command.peerId = peerId;
    command.channel = channel;
    command.packet = std::move(packet);
    Push(std::move(command));
  }

  std::shared_ptr<NetPeer> AcceptRequest(uint64_t id, const NetEndPoint& endPoint,
                                         std::shared_ptr<PeerCounters> counters) {
    auto peer = std::make_shared<NetPeer>(id, endPoint, PeerState::Connected, weak_from_this(),
                                          counters ? std::move(counters) : std::make_shared<PeerCounters>());
    peers_[id] = peer;
    Command command;
    command.kind = Command::Kind::Accept;
    command.peerId = id;
    Push(std::move(command));
    return peer;
  }

  NetStatistics Statistics() const {
    NetStatistics s;
    s.packetsSent = hostCounters_.packetsSent.load(std::memory_order_relaxed);
    s.packetsReceived = hostCounters_.packetsReceived.load(std::memory_order_relaxed);
    s.bytesSent = hostCounters_.bytesSent.load(std::memory_order_relaxed);
    s.bytesReceived = hostCounters_.bytesReceived.load(std::memory_order_relaxed);
    return s;
  }

 private:
  // The end of a poll, or a flush: what was sent since goes out now, on this thread when the
  // network thread is between rounds, or else by waking it. One hand-over for all of them.
  void SendQueued() {
    if (!std::exchange(sendPending_, false) || !running_ || !host_) return;
    if (!host_->TryServe(false)) mailbox_.Wake();
  }

  std::shared_ptr<NetPeer> Find(uint64_t id) const {
    const auto it = peers_.find(id);
    return it == peers_.end() ? nullptr : it->second;
  }

  // The peer a poll's latest data event went to. A run of packets from one peer then looks it
  // up once, and the reference held for the run keeps it alive for the handlers the way a
  // reference of each event's own would. Peer ids are never reused, and only the other kinds of
  // event add peers or take them away, so those forget it.
  struct PeerOfLastEvent {
    uint64_t id = 0;
    std::shared_ptr<NetPeer> peer;
  };

  void Dispatch(HostEvent& event, PeerOfLastEvent& last) {
    if (event.kind != HostEvent::Kind::Receive) last = {};
    switch (event.kind) {
      case HostEvent::Kind::Connected: {
        const auto peer = Find(event.peerId);
        if (!peer || peer->state_ != PeerState::Connecting) return;
        peer->state_ = PeerState::Connected;
        listener_->OnPeerConnected(*peer);
        return;
      }
      case HostEvent::Kind::Receive: {
        if (!last.peer || last.id != event.peerId) last = {event.peerId, Find(event.peerId)};
        NetPeer* const peer = last.peer.get();
        if (!peer || peer->state_ != PeerState::Connected) return;
        PacketReader reader(event.data ? std::move(event.data) : EmptyBytes());
        listener_->OnNetworkReceive(*peer, reader, event.channel, MethodOf(event.channel));
        return;
      }
      case HostEvent::Kind::Disconnected: {
        const auto it = peers_.find(event.peerId);
        // A request this side never accepted ends without a word to the listener.
        if (it == peers_.end()) return;
        const std::shared_ptr<NetPeer> peer = it->second;
        peers_.erase(it);
        peer->state_ = PeerState::Disconnected;
        DisconnectInfo info;
        info.reason = event.reason;
        if (event.data) info.additionalData = PacketReader(std::move(event.data));
        info.socketErrorCode = event.errorCode;
        listener_->OnPeerDisconnected(*peer, info);
        return;
      }
      case HostEvent::Kind::Error:
        listener_->OnNetworkError(event.origin ? event.origin->endPoint : NetEndPoint{}, event.errorCode);
        return;
      case HostEvent::Kind::Request: {
        if (!event.origin) return;  // every request names its peer
        const NetEndPoint& from = event.origin->endPoint;
        ConnectionRequest request(weak_from_this(), event.peerId, from,
                                  PacketReader(event.data ? std::move(event.data) : EmptyBytes()));
        request.counters_ = std::move(event.origin->counters);
        listener_->OnConnectionRequest(request);
        if (!running_) return;
        if (!request.IsAnswered()) {
          Log(LogLevel::Warning, "a connection request from " + from.ToString() +
                                     " was left unanswered and is rejected");
          request.Reject();
        }
        if (request.accepted_ && request.accepted_->state_ == PeerState::Connected)
          listener_->OnPeerConnected(*request.accepted_);
        return;
      }
    }
  }

  INetEventListener* listener_;
  Mailbox mailbox_;
  HostCounters hostCounters_;
  std::atomic<uint64_t> nextPeerId_{0};
  std::unique_ptr<RudpHost> host_;
  std::thread thread_;
  bool running_ = false;
  bool polling_ = false;
  // The events of the poll in progress; kept between polls for its capacity (see Mailbox).
  std::vector<HostEvent> polled_;
  bool sendOnFlush_ = false;
  bool sendPending_ = false;  // commands pushed during a poll, or before a flush, wait for it
  uint16_t localPort_ = 0;
  // Ordered by id, so the first connected peer is the oldest one.
  std::map<uint64_t, std::shared_ptr<NetPeer>> peers_;
};

}  // namespace detail

namespace {

// Queues a disconnect or a reject with its data; data over the limit is left out with a log
// line, and the command goes all the same.
void PushWithData(detail::NetCore& core, detail::Command::Kind kind, uint64_t peerId, std::span<const uint8_t> data,
                  const char* what) {
  if (data.size() > NetManager::MaxPacketSize) {
    Log(LogLevel::Error, std::string(what) + " of " + std::to_string(data.size()) + " bytes is over the limit of " +
                             std::to_string(NetManager::MaxPacketSize) + " and is left out");
    data = {};
  }
  detail::Command command;
  command.kind = kind;
  command.peerId = peerId;
  command.data.assign(data.begin(), data.end());
  core.Push(std::move(command));
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// NetPeer

NetPeer::NetPeer(uint64_t id, NetEndPoint endPoint, PeerState state, std::weak_ptr<detail::NetCore> core,
                 std::shared_ptr<detail::PeerCounters> counters)
    : id_(id),
      endPoint_(std::move(endPoint)),
      state_(state),
      core_(std::move(core)),
      coreAddress_(core_.lock().get()),
      counters_(std::move(counters)) {}

namespace {

// The checks every send makes; `make` builds the packet once they pass. Every owner of a core
// lives on the caller's thread, the one that sends, so a core that has not expired stays alive
// through the send, and the send needs no reference of its own (a locked count up and down).
template <typename MakePacket>
bool SendPacket(const NetPeer& peer, PeerState state, const std::weak_ptr<detail::NetCore>& weakCore,
                detail::NetCore* core, size_t size, DeliveryMethod method, MakePacket&& make) {
  if (state != PeerState::Connected || weakCore.expired() || !core->IsRunning()) return false;
  if (size > NetManager::MaxPacketSize) {
    Log(LogLevel::Error, "a packet of " + std::to_string(size) + " bytes is over the limit of " +
                             std::to_string(NetManager::MaxPacketSize) + " and is not sent");
    return false;
  }
  const uint8_t channel = ChannelFor(method);
  detail::PacketHandle packet = make(channel);
  if (!packet) {
    Log(LogLevel::Error, "no memory for a packet of " + std::to_string(size) + " bytes; it is not sent");
    return false;
  }
  core->Send(peer.Id(), channel, std::move(packet));
  return true;
}

}  // namespace

bool NetPeer::Send(std::span<const uint8_t> data, DeliveryMethod method) {
  return SendPacket(*this, state_, core_, coreAddress_, data.size(), method,
                    [&](uint8_t channel) { return detail::MakePacket(data, channel); });
}

bool NetPeer::Send(std::vector<uint8_t>&& data, DeliveryMethod method) {
  return SendPacket(*this, state_, core_, coreAddress_, data.size(), method,
                    [&](uint8_t channel) { return detail::MakePacket(std::move(data), channel); });
}

void NetPeer::Disconnect(std::span<const uint8_t> data) {
  if (state_ != PeerState::Connected && state_ != PeerState::Connecting) return;
  state_ = PeerState::Disconnecting;
  const auto core = core_.lock();
  if (!core || !core->IsRunning()) return;
  PushWithData(*core, detail::Command::Kind::Disconnect, id_, data, "disconnect data");
}

int NetPeer::Ping() const { return static_cast<int>(counters_->roundTripTime.load(std::memory_order_relaxed)); }

NetStatistics NetPeer::Statistics() const {
  NetStatistics s;
  s.packetsSent = counters_->packetsSent.load(std::memory_order_relaxed);
  s.packetsReceived = counters_->packetsReceived.load(std::memory_order_acquire);
  s.bytesSent = counters_->bytesSent.load(std::memory_order_relaxed);
  s.bytesReceived = counters_->bytesReceived.load(std::memory_order_relaxed);
  s.packetLossPercent = counters_->packetLoss.load(std::memory_order_relaxed) * 100.0 / 65536.0;
  return s;
}

// ---------------------------------------------------------------------------------------------
// ConnectionRequest

ConnectionRequest::ConnectionRequest(std::weak_ptr<detail::NetCore> core, uint64_t id, NetEndPoint endPoint,
                                     PacketReader requestData)
    : data(std::move(requestData)), core_(std::move(core)), id_(id), endPoint_(std::move(endPoint)) {}

std::shared_ptr<NetPeer> ConnectionRequest::Accept() {
  if (answered_) return accepted_;
  answered_ = true;
  const auto core = core_.lock();
  if (!core || !core->IsRunning()) return nullptr;
  accepted_ = core->AcceptRequest(id_, endPoint_, counters_);
  return accepted_;
}

void ConnectionRequest::Reject(std::span<const uint8_t> rejectData) {
  if (answered_) return;
  answered_ = true;
  const auto core = core_.lock();
  if (!core || !core->IsRunning()) return;
  PushWithData(*core, detail::Command::Kind::Reject, id_, rejectData, "reject data");
}

// ---------------------------------------------------------------------------------------------
// NetManager

NetManager::NetManager(INetEventListener& listener) : listener_(listener) {}

NetManager::~NetManager() { Stop(); }

namespace {

// Starts a new core for the manager unless one is running.
bool StartCore(std::shared_ptr<detail::NetCore>& core, INetEventListener& listener, detail::HostConfig config) {
  if (core && core->IsRunning()) {
    Log(LogLevel::Warning, "Start was called on a manager that is already running");
    return false;
  }
  core = std::make_shared<detail::NetCore>(listener);
  if (core->Start(std::move(config))) return true;
  core.reset();
  return false;
}

}  // namespace

bool NetManager::Start() {
  detail::HostConfig config;
  config.settings = settings;
  return StartCore(core_, listener_, std::move(config));
}

bool NetManager::Start(std::string_view bindAddress, int port) {
  if (!IsRunning() && (port < 0 || port > 65535)) {
    Log(LogLevel::Error, "cannot listen on port " + std::to_string(port) + ": out of range");
    return false;
  }
  detail::HostConfig config;
  config.settings = settings;
  config.listen = true;
  config.bindAddress = std::string(bindAddress);
  config.port = port;
  return StartCore(core_, listener_, std::move(config));
}

bool NetManager::IsRunning() const { return core_ && core_->IsRunning(); }

uint16_t NetManager::LocalPort() const { return core_ ? core_->LocalPort() : 0; }

std::shared_ptr<NetPeer> NetManager::Connect(std::string_view host, int port, std::span<const uint8_t> requestData) {
  if (!core_) {
    Log(LogLevel::Warning, "Connect was called on a manager that is not running");
    return nullptr;
  }
  return core_->Connect(host, port, requestData);
}

void NetManager::PollEvents() {
  // A copy: a handler may destroy this manager, and the core must see the poll through.
  if (const std::shared_ptr<detail::NetCore> core = core_) core->PollEvents();
}

void NetManager::Flush() {
  if (core_) core_->Flush();
}

std::shared_ptr<NetPeer> NetManager::FirstPeer() const { return core_ ? core_->FirstPeer() : nullptr; }

std::vector<std::shared_ptr<NetPeer>> NetManager::ConnectedPeers() const {
  return core_ ? core_->ConnectedPeers() : std::vector<std::shared_ptr<NetPeer>>{};
}

size_t NetManager::ConnectedPeersCount() const { return ConnectedPeers().size(); }

void NetManager::DisconnectAll() {
  if (core_) core_->DisconnectAll();
}

void NetManager::Stop() {
  if (core_) core_->Stop();
}

NetStatistics NetManager::Statistics() const { return core_ ? core_->Statistics() : NetStatistics{}; }

}  // namespace platform::net
