// Round trips and throughput of the reliable-UDP transport on loopback: a listening manager
// that echoes (or only counts), polled by a thread of its own, and a client manager polled by
// the benchmark thread, each the way a game polls once a frame, only without a frame's pause.
// Both hold their sends for a flush, as the game connection does, and the client flushes after
// its sends as raw ENet does. The "Unflushed" cases show the other setting, where the first send
// wakes the network thread; the "OnePoller" cases poll both managers from the benchmark thread,
// so the two sides' work runs one after the other.
//
// Beside them, the same traffic over raw ENet on the same loopback, each host driven by a
// thread of its own in the same way (the benchmark thread drives the client host, and the
// server's thread services its host without pause): the floor the transport is measured
// against. The "ServerWaits" cases let the server's thread wait in ENet's service for its
// socket instead, as the earlier rounds of these figures did.
//
// Each case counts the heap allocations a message costs on the sending client's thread and on
// the server's polling thread (operator new and ENet's own allocations alike; what a network
// thread allocates in its timer rounds is not counted).

#include <benchmark/benchmark.h>

#include <enet/enet.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

#include "bench/AllocationCounter.h"
#include "platform/net/NetManager.h"

namespace {

using namespace platform::net;

// ENet allocates through these, so its allocations are counted with the program's; installed
// before main, ahead of every host either link makes.
void* CountedEnetMalloc(size_t size) {
  ++bench::allocationCount;
  return std::malloc(size);
}
void EnetFree(void* memory) { std::free(memory); }
const bool kEnetCounted = [] {
  ENetCallbacks callbacks{CountedEnetMalloc, EnetFree, nullptr};
  return enet_initialize_with_callbacks(ENET_VERSION, &callbacks) == 0;
}();

// The allocations of the thread that serves a link's server, as of its latest pass.
struct ServerAllocations {
  std::atomic<uint64_t> count{0};
  void Publish() { count.store(bench::Allocations(), std::memory_order_relaxed); }
  uint64_t Read() const { return count.load(std::memory_order_relaxed); }
};

class Side : public INetEventListener {
 public:
  // Read by the benchmark thread while the server's own thread polls.
  std::atomic<bool> echo{false};
  std::atomic<uint64_t> received{0};
  std::atomic<uint64_t> connected{0};
  std::vector<std::shared_ptr<NetPeer>> accepted;

  void OnPeerConnected(NetPeer&) override { ++connected; }
  void OnPeerDisconnected(NetPeer&, const DisconnectInfo&) override {}
  void OnNetworkError(const NetEndPoint&, int) override {}
  void OnNetworkReceive(NetPeer& peer, PacketReader& reader, uint8_t, DeliveryMethod method) override {
    ++received;
    if (echo) peer.Send(reader.RawData(), method);
  }
  void OnConnectionRequest(ConnectionRequest& request) override {
    if (auto peer = request.Accept()) accepted.push_back(peer);
  }
};

enum class Sends : uint8_t { Held, Unheld };
enum class Pollers : uint8_t { ThreadPerSide, One };

template <Sends kSends, Pollers kPollers>
struct Link {
  static constexpr bool kServerThread = kPollers == Pollers::ThreadPerSide;
  Side serverSide;
  Side clientSide;
  NetManager server{serverSide};
  NetManager client{clientSide};
  std::shared_ptr<NetPeer> peer;
  std::atomic<bool> stop{false};
  std::thread serverThread;
  ServerAllocations serverAllocations;

  bool Open() {
    server.settings.sendOnFlush = kSends == Sends::Held;
    client.settings.sendOnFlush = kSends == Sends::Held;
    if (!server.Start("127.0.0.1", 0) || !client.Start()) return false;
    if constexpr (kServerThread)
      serverThread = std::thread([this] {
        // Yields only after a poll that brought nothing, as raw ENet's server thread does after
        // a service that brought nothing.
        while (!stop.load(std::memory_order_relaxed)) {
          const uint64_t before = serverSide.received.load(std::memory_order_relaxed);
          server.PollEvents();
          serverAllocations.Publish();
          if (serverSide.received.load(std::memory_order_relaxed) == before) std::this_thread::yield();
        }
      });
    peer = client.Connect("127.0.0.1", server.LocalPort(), std::vector<uint8_t>{1, 2, 3});
    return peer && PumpUntil([&] { return clientSide.connected == 1; });
  }
  ~Link() {
    stop = true;
    if (serverThread.joinable()) serverThread.join();
  }
  void Echo() { serverSide.echo = true; }
  void Send(const std::vector<uint8_t>& payload) { peer->Send(payload, DeliveryMethod::ReliableOrdered); }
  void Flush() { client.Flush(); }
  uint64_t ClientDatagrams() const { return client.Statistics().packetsSent; }
  uint64_t ServerDatagrams() const { return server.Statistics().packetsSent; }
  uint64_t ClientReceived() const { return clientSide.received; }
  uint64_t ServerReceived() const { return serverSide.received; }
  // With one poller, the server's allocations are the benchmark thread's.
  uint64_t ServerAllocationCount() const { return kServerThread ? serverAllocations.Read() : 0; }
  template <typename Done>
  bool PumpUntil(Done done) {
    // The condition is looked at right after each poll: a yield between the poll that brings
    // the awaited event and the look would be timed as the transport's.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    if (done()) return true;
    while (true) {
      if constexpr (!kServerThread) server.PollEvents();
      client.PollEvents();
      if (done()) return true;
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::yield();
    }
  }
};

// ---- Raw ENet ----

// A listening host on its own thread that echoes or counts what it receives, and a client host
// that the benchmark thread services.
enum class Server : uint8_t { Spins, Waits };

template <Server kServer>
struct RawLink {
  static constexpr bool kSpin = kServer == Server::Spins;
  ENetHost* server = nullptr;
  ENetHost* client = nullptr;
  ENetPeer* peer = nullptr;
  std::atomic<bool> stop{false};
  std::atomic<bool> echo{false};
  std::atomic<uint64_t> serverReceived{0};
  uint64_t clientReceived = 0;
  std::thread serverThread;
  ServerAllocations serverAllocations;

  bool Open() {
    ENetAddress address{};
    enet_address_set_host_ip(&address, "127.0.0.1");
    address.port = 0;
    server = enet_host_create(&address, 4, 2, 0, 0);
    client = enet_host_create(nullptr, 1, 2, 0, 0);
    if (!server || !client) return false;
    ENetAddress bound{};
    if (enet_socket_get_address(server->socket, &bound) != 0) return false;
    enet_address_set_host_ip(&bound, "127.0.0.1");
    serverThread = std::thread([this] { ServeUntilStopped(); });
    peer = enet_host_connect(client, &bound, 2, 0);
    if (!peer) return false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    ENetEvent event;
    while (std::chrono::steady_clock::now() < deadline)
      if (enet_host_service(client, &event, 5) > 0 && event.type == ENET_EVENT_TYPE_CONNECT) return true;
    return false;
  }

  void ServeUntilStopped() {
    ENetEvent event;
    while (!stop.load(std::memory_order_relaxed)) {
      if (enet_host_service(server, &event, kSpin ? 0 : 1) <= 0) {
        if (kSpin) std::this_thread::yield();
        continue;
      }
      do {
        if (event.type != ENET_EVENT_TYPE_RECEIVE) continue;
        serverReceived.fetch_add(1, std::memory_order_relaxed);
        if (echo.load(std::memory_order_relaxed)) {
          ENetPacket* back = enet_packet_create(event.packet->data, event.packet->dataLength, ENET_PACKET_FLAG_RELIABLE);
          enet_peer_send(event.peer, 0, back);
        }
        enet_packet_destroy(event.packet);
      } while (enet_host_check_events(server, &event) > 0);
      enet_host_flush(server);
      serverAllocations.Publish();
    }
  }

  void Echo() { echo = true; }
  void Send(const std::vector<uint8_t>& payload) {
    enet_peer_send(peer, 0, enet_packet_create(payload.data(), payload.size(), ENET_PACKET_FLAG_RELIABLE));
  }
  void Flush() { enet_host_flush(client); }
  uint64_t ClientDatagrams() const { return client->totalSentPackets; }
  uint64_t ServerDatagrams() const { return server->totalSentPackets; }
  uint64_t ClientReceived() const { return clientReceived; }
  uint64_t ServerReceived() const { return serverReceived.load(); }
  uint64_t ServerAllocationCount() const { return serverAllocations.Read(); }
  // Services the client host until `done`, or ten seconds passed, without pause as the
  // adapter's link is polled. (A service call that waits returns only on an event or at its
  // time-out, and acknowledgements are no events: a burst would end on a time-out tick.)
  template <typename Done>
  bool PumpUntil(Done done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    ENetEvent event;
    while (!done()) {
      const int got = enet_host_service(client, &event, 0);
      if (got > 0 && event.type == ENET_EVENT_TYPE_RECEIVE) {
        ++clientReceived;
        enet_packet_destroy(event.packet);
      }
      if (std::chrono::steady_clock::now() > deadline) return false;
      if (got <= 0) std::this_thread::yield();
    }
    return true;
  }

  ~RawLink() {
    stop = true;
    if (serverThread.joinable()) serverThread.join();
    if (client) enet_host_destroy(client);
    if (server) enet_host_destroy(server);
  }
};

// ---- The cases, over either link ----

// The datagrams each side sent, per iteration (both links send as many, so a time that differs
// comes from the work around them), and the allocations of a message on each side.
struct Counts {
  uint64_t client;
  uint64_t server;
  uint64_t clientAllocations;
  uint64_t serverAllocations;
  template <typename L>
  explicit Counts(const L& link)
      : client(link.ClientDatagrams()),
        server(link.ServerDatagrams()),
        clientAllocations(bench::Allocations()),
        serverAllocations(link.ServerAllocationCount()) {}
  template <typename L>
  void Report(benchmark::State& state, const L& link, int messagesPerIteration) const {
    const double iterations = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    const double messages = iterations * messagesPerIteration;
    state.counters["client_datagrams"] = static_cast<double>(link.ClientDatagrams() - client) / iterations;
    state.counters["server_datagrams"] = static_cast<double>(link.ServerDatagrams() - server) / iterations;
    state.counters["client_allocs"] = static_cast<double>(bench::Allocations() - clientAllocations) / messages;
    state.counters["server_allocs"] = static_cast<double>(link.ServerAllocationCount() - serverAllocations) / messages;
  }
};

// Opens the link, or stops the case with the reason.
template <typename L>
bool Open(L& link, benchmark::State& state) {
  if (!kEnetCounted) {
    state.SkipWithError("ENet's allocations cannot be counted");
    return false;
  }
  if (!link.Open()) {
    state.SkipWithError("no loopback connection");
    return false;
  }
  return true;
}

// One message out and its echo back, without pause.
template <typename L>
void RoundTrip(benchmark::State& state) {
  L link;
  if (!Open(link, state)) return;
  link.Echo();
  const std::vector<uint8_t> payload(static_cast<size_t>(state.range(0)), 0x5A);
  const Counts counts(link);
  for (auto _ : state) {
    const uint64_t before = link.ClientReceived();
    link.Send(payload);
    link.Flush();
    if (!link.PumpUntil([&] { return link.ClientReceived() > before; })) {
      state.SkipWithError("echo lost");
      return;
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0) * 2);
  counts.Report(state, link, 1);
}

// A burst of reliable-ordered messages, until the server has read them all.
template <typename L>
void Throughput(benchmark::State& state) {
  L link;
  if (!Open(link, state)) return;
  constexpr int kBurst = 256;
  const std::vector<uint8_t> payload(static_cast<size_t>(state.range(0)), 0xA5);
  const Counts counts(link);
  // How a burst's time splits: the sends, the flush, then the wait for the server.
  std::chrono::steady_clock::duration sending{}, flushing{};
  for (auto _ : state) {
    const uint64_t target = link.ServerReceived() + kBurst;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kBurst; ++i) link.Send(payload);
    const auto mid = std::chrono::steady_clock::now();
    link.Flush();
    const auto flushed = std::chrono::steady_clock::now();
    sending += flushed - start;
    flushing += flushed - mid;
    if (!link.PumpUntil([&] { return link.ServerReceived() >= target; })) {
      state.SkipWithError("burst lost");
      return;
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kBurst * state.range(0));
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kBurst);
  counts.Report(state, link, kBurst);
  const auto perBurst = [&](std::chrono::steady_clock::duration total) {
    return std::chrono::duration<double, std::micro>(total).count() /
           static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
  };
  state.counters["send_us"] = perBurst(sending);  // the sends and the flush
  state.counters["flush_us"] = perBurst(flushing);
}

using Adapter = Link<Sends::Held, Pollers::ThreadPerSide>;
using AdapterUnflushed = Link<Sends::Unheld, Pollers::ThreadPerSide>;
using AdapterOnePoller = Link<Sends::Held, Pollers::One>;
using Raw = RawLink<Server::Spins>;
using RawServerWaits = RawLink<Server::Waits>;

void BM_RudpRoundTrip(benchmark::State& state) { RoundTrip<Adapter>(state); }
void BM_RudpRoundTripUnflushed(benchmark::State& state) { RoundTrip<AdapterUnflushed>(state); }
void BM_RudpRoundTripOnePoller(benchmark::State& state) { RoundTrip<AdapterOnePoller>(state); }
void BM_RawEnetRoundTrip(benchmark::State& state) { RoundTrip<Raw>(state); }
void BM_RawEnetRoundTripServerWaits(benchmark::State& state) { RoundTrip<RawServerWaits>(state); }
void BM_RudpThroughput(benchmark::State& state) { Throughput<Adapter>(state); }
void BM_RudpThroughputUnflushed(benchmark::State& state) { Throughput<AdapterUnflushed>(state); }
void BM_RudpThroughputOnePoller(benchmark::State& state) { Throughput<AdapterOnePoller>(state); }
void BM_RawEnetThroughput(benchmark::State& state) { Throughput<Raw>(state); }
void BM_RawEnetThroughputServerWaits(benchmark::State& state) { Throughput<RawServerWaits>(state); }
BENCHMARK(BM_RudpRoundTrip)->Arg(64)->Arg(200)->Arg(4000)->UseRealTime();
BENCHMARK(BM_RudpRoundTripUnflushed)->Arg(64)->Arg(200)->Arg(4000)->UseRealTime();
BENCHMARK(BM_RudpRoundTripOnePoller)->Arg(64)->Arg(200)->Arg(4000)->UseRealTime();
BENCHMARK(BM_RawEnetRoundTrip)->Arg(64)->Arg(200)->Arg(4000)->UseRealTime();
BENCHMARK(BM_RawEnetRoundTripServerWaits)->Arg(64)->Arg(200)->Arg(4000)->UseRealTime();
BENCHMARK(BM_RudpThroughput)->Arg(64)->Arg(200)->Arg(4000)->UseRealTime();
BENCHMARK(BM_RudpThroughputUnflushed)->Arg(64)->Arg(200)->Arg(4000)->UseRealTime();
BENCHMARK(BM_RudpThroughputOnePoller)->Arg(64)->Arg(200)->Arg(4000)->UseRealTime();
BENCHMARK(BM_RawEnetThroughput)->Arg(64)->Arg(200)->Arg(4000)->UseRealTime();
BENCHMARK(BM_RawEnetThroughputServerWaits)->Arg(64)->Arg(200)->Arg(4000)->UseRealTime();

}  // namespace
