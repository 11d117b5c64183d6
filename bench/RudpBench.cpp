// Round trips and throughput of the reliable-UDP transport on loopback: a listening manager
// that echoes (or only counts) and a client manager, both polled from the benchmark thread the
// way the client polls once a frame, only without a frame's pause.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "platform/net/NetManager.h"

namespace {

using namespace platform::net;

class Side : public INetEventListener {
 public:
  bool echo = false;
  uint64_t received = 0;
  uint64_t connected = 0;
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

struct Link {
  Side serverSide;
  Side clientSide;
  NetManager server{serverSide};
  NetManager client{clientSide};
  std::shared_ptr<NetPeer> peer;

  bool Open() {
    if (!server.Start("127.0.0.1", 0) || !client.Start()) return false;
    peer = client.Connect("127.0.0.1", server.LocalPort(), std::vector<uint8_t>{1, 2, 3});
    return peer && PumpUntil([&] { return clientSide.connected == 1; });
  }
  template <typename Done>
  bool PumpUntil(Done done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
      server.PollEvents();
      client.PollEvents();
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::yield();
    }
    return true;
  }
};

// One message out and its echo back, polled without pause.
void BM_RudpRoundTrip(benchmark::State& state) {
  Link link;
  if (!link.Open()) {
    state.SkipWithError("no loopback connection");
    return;
  }
  link.serverSide.echo = true;
  const std::vector<uint8_t> payload(static_cast<size_t>(state.range(0)), 0x5A);
  for (auto _ : state) {
    const uint64_t before = link.clientSide.received;
    link.peer->Send(payload, DeliveryMethod::ReliableOrdered);
    if (!link.PumpUntil([&] { return link.clientSide.received > before; })) {
      state.SkipWithError("echo lost");
      return;
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0) * 2);
}
BENCHMARK(BM_RudpRoundTrip)->Arg(64)->Arg(4000)->UseRealTime();

// A burst of reliable-ordered messages of the game's largest size, until the server has read
// them all.
void BM_RudpThroughput(benchmark::State& state) {
  Link link;
  if (!link.Open()) {
    state.SkipWithError("no loopback connection");
    return;
  }
  constexpr int kBurst = 256;
  const std::vector<uint8_t> payload(static_cast<size_t>(state.range(0)), 0xA5);
  for (auto _ : state) {
    const uint64_t target = link.serverSide.received + kBurst;
    for (int i = 0; i < kBurst; ++i) link.peer->Send(payload, DeliveryMethod::ReliableOrdered);
    if (!link.PumpUntil([&] { return link.serverSide.received >= target; })) {
      state.SkipWithError("burst lost");
      return;
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kBurst * state.range(0));
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kBurst);
}
BENCHMARK(BM_RudpThroughput)->Arg(4000)->Arg(200)->UseRealTime();

}  // namespace
