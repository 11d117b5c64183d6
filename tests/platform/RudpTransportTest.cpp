// The reliable-UDP transport end to end on loopback: a listening manager and a client manager
// in one process, each with its own network thread, polled from the test thread.

#include <arpa/inet.h>
#include <enet/enet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <random>
#include <unordered_set>

#include "platform/net/NetManager.h"
#include "tests/support/RudpTestSupport.h"

using namespace platform::net;
using testsupport::PatternBytes;
using testsupport::RecordingListener;
using testsupport::TextBytes;
using Kind = RecordingListener::Kind;

namespace {

// The ENet command numbers a datagram carries, in order (no compression, no checksum).
std::vector<int> CommandsIn(std::span<const uint8_t> datagram) {
  std::vector<int> commands;
  if (datagram.size() < 2) return commands;
  const unsigned header = (datagram[0] << 8) | datagram[1];
  size_t offset = header & ENET_PROTOCOL_HEADER_FLAG_SENT_TIME ? 4 : 2;
  while (offset + sizeof(ENetProtocolCommandHeader) <= datagram.size()) {
    const int number = datagram[offset] & ENET_PROTOCOL_COMMAND_MASK;
    const size_t size = number < ENET_PROTOCOL_COMMAND_COUNT ? enet_protocol_command_size(static_cast<uint8_t>(number)) : 0;
    if (size == 0 || offset + size > datagram.size()) break;
    commands.push_back(number);
    size_t lengthAt = 0;
    if (number == ENET_PROTOCOL_COMMAND_SEND_RELIABLE) lengthAt = offsetof(ENetProtocolSendReliable, dataLength);
    if (number == ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE) lengthAt = offsetof(ENetProtocolSendUnreliable, dataLength);
    if (number == ENET_PROTOCOL_COMMAND_SEND_UNSEQUENCED) lengthAt = offsetof(ENetProtocolSendUnsequenced, dataLength);
    if (number == ENET_PROTOCOL_COMMAND_SEND_FRAGMENT || number == ENET_PROTOCOL_COMMAND_SEND_UNRELIABLE_FRAGMENT)
      lengthAt = offsetof(ENetProtocolSendFragment, dataLength);
    const size_t payload = lengthAt ? (datagram[offset + lengthAt] << 8) | datagram[offset + lengthAt + 1] : 0;
    offset += size + payload;
  }
  return commands;
}

bool Carries(std::span<const uint8_t> datagram, int command) {
  const auto commands = CommandsIn(datagram);
  return std::find(commands.begin(), commands.end(), command) != commands.end();
}

// A UDP port on 127.0.0.1 that is bound for as long as this object lives but never answers.
class SilentPort {
 public:
  SilentPort() : fd_(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (fd_ >= 0 && bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length) == 0)
      port_ = ntohs(address.sin_port);
  }
  ~SilentPort() {
    if (fd_ >= 0) close(fd_);
  }
  SilentPort(const SilentPort&) = delete;
  SilentPort& operator=(const SilentPort&) = delete;
  uint16_t Port() const { return port_; }

 private:
  int fd_;
  uint16_t port_ = 0;
};

// Waits, without polling any manager, until `done` holds or `limit` passes.
bool WaitWithoutPolling(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

class RudpTransportTest : public ::testing::Test {
 protected:
  // Listeners outlive the managers that call them.
  RecordingListener serverEvents;
  RecordingListener clientEvents;
  NetManager server{serverEvents};
  NetManager client{clientEvents};
  std::shared_ptr<NetPeer> clientPeer;

  void StartBoth() {
    ASSERT_TRUE(server.Start("127.0.0.1", 0));
    ASSERT_NE(server.LocalPort(), 0);
    ASSERT_TRUE(client.Start());
    ASSERT_NE(client.LocalPort(), 0);
  }

  bool Pump(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    return testsupport::PumpUntil({{&server, &serverEvents}, {&client, &clientEvents}}, done, limit);
  }
  void PumpFor(std::chrono::milliseconds duration) {
    testsupport::PumpFor({{&server, &serverEvents}, {&client, &clientEvents}}, duration);
  }

  // Starts both sides and connects them with the default answer (accept).
  void Establish(const std::vector<uint8_t>& request = TextBytes("hello"),
                 std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    StartBoth();
    clientPeer = client.Connect("127.0.0.1", server.LocalPort(), request);
    ASSERT_TRUE(clientPeer);
    ASSERT_TRUE(Pump([&] { return clientEvents.Count(Kind::Connected) == 1 && serverEvents.Count(Kind::Connected) == 1; },
                     limit));
    ASSERT_EQ(serverEvents.accepted.size(), 1u);
  }
  NetPeer& ServerPeer() { return *serverEvents.accepted.at(0); }
  void DestroyTheManagerFromItsHandler(const std::function<void(NetPeer&)>& first);
};

TEST_F(RudpTransportTest, RequestDataReachesTheServerBeforeAnythingElse) {
  StartBoth();
  const std::vector<uint8_t> request = PatternBytes(300, 7);
  // The server speaks inside its answer, the client as soon as it is connected: neither may
  // overtake the request.
  serverEvents.onRequest = [&](ConnectionRequest& r) {
    auto peer = r.Accept();
    ASSERT_TRUE(peer);
    serverEvents.accepted.push_back(peer);
    EXPECT_TRUE(peer->Send(TextBytes("welcome"), DeliveryMethod::ReliableOrdered));
  };
  clientEvents.onConnected = [&](NetPeer& p) { EXPECT_TRUE(p.Send(TextBytes("first"), DeliveryMethod::ReliableOrdered)); };

  clientPeer = client.Connect("127.0.0.1", server.LocalPort(), request);
  ASSERT_TRUE(clientPeer);
  EXPECT_EQ(clientPeer->State(), PeerState::Connecting);
  EXPECT_FALSE(clientPeer->Send(TextBytes("too early"), DeliveryMethod::ReliableOrdered));
  EXPECT_EQ(client.FirstPeer(), nullptr);

  ASSERT_TRUE(Pump([&] { return serverEvents.Count(Kind::Receive) == 1 && clientEvents.Count(Kind::Receive) == 1; }));

  const auto& s = serverEvents.entries;
  ASSERT_EQ(s.size(), 3u);
  EXPECT_EQ(s[0].kind, Kind::Request);
  EXPECT_EQ(s[0].data, request);
  EXPECT_EQ(s[1].kind, Kind::Connected);
  EXPECT_EQ(s[2].kind, Kind::Receive);
  EXPECT_EQ(s[2].data, TextBytes("first"));

  const auto& c = clientEvents.entries;
  ASSERT_EQ(c.size(), 2u);
  EXPECT_EQ(c[0].kind, Kind::Connected);
  EXPECT_EQ(c[1].kind, Kind::Receive);
  EXPECT_EQ(c[1].data, TextBytes("welcome"));
  EXPECT_EQ(c[1].channel, NetManager::ReliableOrderedChannel);
  EXPECT_EQ(c[1].method, DeliveryMethod::ReliableOrdered);

  EXPECT_EQ(client.FirstPeer(), clientPeer);
  EXPECT_TRUE(clientPeer->IsConnected());
  EXPECT_EQ(clientPeer->EndPoint(), (NetEndPoint{"127.0.0.1", server.LocalPort()}));
  EXPECT_EQ(server.ConnectedPeersCount(), 1u);
  EXPECT_EQ(ServerPeer().EndPoint(), (NetEndPoint{"127.0.0.1", client.LocalPort()}));
}

struct RejectCase {
  const char* name;
  std::function<void(ConnectionRequest&)> answer;
  bool expectData;
  std::vector<uint8_t> data;
};

TEST_F(RudpTransportTest, RejectedRequestEndsWithTheReasonAndTheRejectData) {
  const std::vector<RejectCase> cases = {
      {"with data", [](ConnectionRequest& r) { r.Reject(TextBytes("server full")); }, true, TextBytes("server full")},
      {"without data", [](ConnectionRequest& r) { r.Reject(); }, false, {}},
      {"left unanswered", [](ConnectionRequest&) {}, false, {}},
      {"rejected after accepting is still accepted", [](ConnectionRequest& r) {
         r.Accept();
         r.Reject(TextBytes("no"));
       }, false, {}},
  };
  StartBoth();
  for (const RejectCase& rc : cases) {
    SCOPED_TRACE(rc.name);
    serverEvents.entries.clear();
    clientEvents.entries.clear();
    serverEvents.onRequest = rc.answer;
    auto peer = client.Connect("127.0.0.1", server.LocalPort(), TextBytes("let me in"));
    ASSERT_TRUE(peer);
    if (std::string_view(rc.name).starts_with("rejected after")) {
      // Accepting wins: the second answer is ignored.
      ASSERT_TRUE(Pump([&] { return clientEvents.Count(Kind::Connected) == 1; }));
      peer->Disconnect();
      ASSERT_TRUE(Pump([&] { return clientEvents.Count(Kind::Disconnected) == 1 && serverEvents.Count(Kind::Disconnected) == 1; }));
      continue;
    }
    ASSERT_TRUE(Pump([&] { return clientEvents.Count(Kind::Disconnected) == 1; }));
    PumpFor(std::chrono::milliseconds(50));
    EXPECT_EQ(clientEvents.Count(Kind::Connected), 0u);
    const auto* ended = clientEvents.First(Kind::Disconnected);
    EXPECT_EQ(ended->reason, DisconnectReason::ConnectionRejected);
    EXPECT_EQ(ended->hasData, rc.expectData);
    EXPECT_EQ(ended->data, rc.data);
    EXPECT_EQ(peer->State(), PeerState::Disconnected);
    // The server's logic saw the request and nothing else of that connection.
    ASSERT_EQ(serverEvents.entries.size(), 1u);
    EXPECT_EQ(serverEvents.entries[0].kind, Kind::Request);
    EXPECT_EQ(server.ConnectedPeersCount(), 0u);
  }
}

TEST_F(RudpTransportTest, DisconnectDataArrivesWithRemoteCloseAfterEverythingSentBefore) {
  Establish();
  NetPeer& serverPeer = ServerPeer();
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(serverPeer.Send(TextBytes("m" + std::to_string(i)), DeliveryMethod::ReliableOrdered));
  const std::vector<uint8_t> goodbye = PatternBytes(2000, 3);
  serverPeer.Disconnect(goodbye);
  EXPECT_EQ(serverPeer.State(), PeerState::Disconnecting);
  EXPECT_FALSE(serverPeer.Send(TextBytes("after"), DeliveryMethod::ReliableOrdered));

  ASSERT_TRUE(Pump([&] { return clientEvents.Count(Kind::Disconnected) == 1 && serverEvents.Count(Kind::Disconnected) == 1; }));

  const auto& c = clientEvents.entries;
  ASSERT_EQ(c.size(), 5u);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(c[1 + i].data, TextBytes("m" + std::to_string(i)));
  EXPECT_EQ(c[4].kind, Kind::Disconnected);
  EXPECT_EQ(c[4].reason, DisconnectReason::RemoteConnectionClose);
  EXPECT_TRUE(c[4].hasData);
  EXPECT_EQ(c[4].data, goodbye);
  EXPECT_EQ(serverEvents.First(Kind::Disconnected)->reason, DisconnectReason::DisconnectPeerCalled);

  EXPECT_EQ(clientPeer->State(), PeerState::Disconnected);
  EXPECT_EQ(client.FirstPeer(), nullptr);
  EXPECT_FALSE(clientPeer->Send(TextBytes("gone"), DeliveryMethod::ReliableOrdered));
  EXPECT_EQ(server.ConnectedPeersCount(), 0u);
}

TEST_F(RudpTransportTest, ClientDisconnectWithoutDataReachesTheServerAsRemoteCloseWithoutData) {
  Establish();
  clientPeer->Disconnect();
  ASSERT_TRUE(Pump([&] { return clientEvents.Count(Kind::Disconnected) == 1 && serverEvents.Count(Kind::Disconnected) == 1; }));
  EXPECT_EQ(clientEvents.First(Kind::Disconnected)->reason, DisconnectReason::DisconnectPeerCalled);
  const auto* serverSide = serverEvents.First(Kind::Disconnected);
  EXPECT_EQ(serverSide->reason, DisconnectReason::RemoteConnectionClose);
  EXPECT_FALSE(serverSide->hasData);
}

TEST_F(RudpTransportTest, StoppingAManagerClosesItsConnectionsAtOnce) {
  // So long that only an announced close can end the server's side within the wait.
  server.settings.disconnectTimeoutMs = 600'000;
  Establish();
  client.DisconnectAll();
  client.Stop();
  EXPECT_FALSE(client.IsRunning());
  EXPECT_EQ(clientPeer->State(), PeerState::Disconnected);
  EXPECT_FALSE(clientPeer->Send(TextBytes("x"), DeliveryMethod::ReliableOrdered));
  ASSERT_TRUE(Pump([&] { return serverEvents.Count(Kind::Disconnected) == 1; }, std::chrono::seconds(30)));
  EXPECT_EQ(serverEvents.First(Kind::Disconnected)->reason, DisconnectReason::RemoteConnectionClose);
  client.Stop();  // twice is harmless
}

TEST_F(RudpTransportTest, SilentServerEndsInATimeoutAfterTheConfiguredTime) {
  // Shared with the filters, which run on the network threads until the fixture ends.
  auto silent = std::make_shared<std::atomic<bool>>(false);
  server.settings.receiveFilter = [silent](const NetEndPoint&, std::span<uint8_t>, size_t&) { return !silent->load(); };
  // The client counts silence from the last acknowledgement it heard, which may be older than
  // the moment the server went quiet (or, when already on its way, newer): note when that was.
  using Clock = std::chrono::steady_clock;
  auto lastAck = std::make_shared<std::atomic<Clock::rep>>(0);
  client.settings.receiveFilter = [lastAck](const NetEndPoint&, std::span<uint8_t> buffer, size_t& length) {
    if (Carries(buffer.first(length), ENET_PROTOCOL_COMMAND_ACKNOWLEDGE)) lastAck->store(Clock::now().time_since_epoch().count());
    return true;
  };
  constexpr auto kTimeout = std::chrono::milliseconds(2000);
  client.settings.disconnectTimeoutMs = static_cast<int>(kTimeout.count());
  Establish();

  silent->store(true);
  ASSERT_TRUE(Pump([&] { return clientEvents.Count(Kind::Disconnected) == 1; }, std::chrono::seconds(30)));
  ASSERT_NE(lastAck->load(), 0) << "the client never heard an acknowledgement";
  const auto heardLast = Clock::time_point(Clock::duration(lastAck->load()));
  const auto silenceLasted = Clock::now() - heardLast;

  const auto* ended = clientEvents.First(Kind::Disconnected);
  EXPECT_EQ(ended->reason, DisconnectReason::Timeout);
  EXPECT_FALSE(ended->hasData);
  // Not before the configured time of silence; the allowance covers the network thread noting
  // an acknowledgement's time at the start of its round rather than when it read it.
  EXPECT_GE(silenceLasted, kTimeout - std::chrono::milliseconds(200));
}

TEST_F(RudpTransportTest, ConnectingToAPortNobodyListensOnFails) {
  // Held for the whole test, so no other test can start listening on it meanwhile.
  const SilentPort silent;
  ASSERT_NE(silent.Port(), 0);
  client.settings.disconnectTimeoutMs = 300;
  ASSERT_TRUE(client.Start());
  clientPeer = client.Connect("127.0.0.1", silent.Port(), TextBytes("anyone?"));
  ASSERT_TRUE(clientPeer);
  ASSERT_TRUE(Pump([&] { return clientEvents.Count(Kind::Disconnected) == 1; }, std::chrono::seconds(30)));
  EXPECT_EQ(clientEvents.First(Kind::Disconnected)->reason, DisconnectReason::ConnectionFailed);
  EXPECT_EQ(clientEvents.Count(Kind::Connected), 0u);
}

TEST_F(RudpTransportTest, AManagerThatDoesNotListenRefusesConnections) {
  ASSERT_TRUE(client.Start());
  // The "server" here is a second client-side manager: it never shows a request to its logic.
  ASSERT_TRUE(server.Start());
  clientPeer = client.Connect("127.0.0.1", server.LocalPort(), TextBytes("hello?"));
  ASSERT_TRUE(Pump([&] { return clientEvents.Count(Kind::Disconnected) == 1; }));
  EXPECT_EQ(clientEvents.First(Kind::Disconnected)->reason, DisconnectReason::ConnectionRejected);
  EXPECT_TRUE(serverEvents.entries.empty());
}

TEST_F(RudpTransportTest, HostsThatCannotBeReachedFailOnTheNextPoll) {
  struct HostCase {
    std::string host;
    int port;
    DisconnectReason reason;
    const char* logPart;
  };
  const std::vector<HostCase> cases = {
      {"::1", 9, DisconnectReason::ConnectionFailed, "only IPv6 addresses"},
      {"", 9, DisconnectReason::UnknownHost, "cannot resolve host"},
      {"127.0.0.1", 0, DisconnectReason::ConnectionFailed, "port is out of range"},
      {"127.0.0.1", 70000, DisconnectReason::ConnectionFailed, "port is out of range"},
  };
  testsupport::LockedPlatformLog log;
  ASSERT_TRUE(client.Start());
  for (const HostCase& hc : cases) {
    SCOPED_TRACE(hc.host + ":" + std::to_string(hc.port));
    clientEvents.entries.clear();
    auto peer = client.Connect(hc.host, hc.port, TextBytes("x"));
    ASSERT_TRUE(peer);
    // Reported like any failed connection: through the poll, never from inside Connect.
    EXPECT_TRUE(clientEvents.entries.empty());
    clientEvents.Poll(client);
    ASSERT_EQ(clientEvents.entries.size(), 1u);
    EXPECT_EQ(clientEvents.entries[0].kind, Kind::Disconnected);
    EXPECT_EQ(clientEvents.entries[0].reason, hc.reason);
    EXPECT_EQ(peer->State(), PeerState::Disconnected);
    EXPECT_TRUE(log.Contains(hc.logPart)) << log.Dump();
  }
}

TEST_F(RudpTransportTest, ConnectBeforeStartGivesNothing) {
  EXPECT_EQ(client.Connect("127.0.0.1", 9, TextBytes("x")), nullptr);
  client.PollEvents();
  EXPECT_TRUE(clientEvents.entries.empty());
}

TEST_F(RudpTransportTest, NoEventIsDeliveredOutsidePollEvents) {
  Establish();
  for (int i = 0; i < 20; ++i) ServerPeer().Send(TextBytes("n" + std::to_string(i)), DeliveryMethod::ReliableOrdered);
  clientPeer->Send(TextBytes("ping"), DeliveryMethod::Sequenced);
  const size_t clientBefore = clientEvents.entries.size();
  const size_t serverBefore = serverEvents.entries.size();
  // The network threads receive all of it meanwhile (their counters say so); none of it may
  // reach the listeners.
  ASSERT_TRUE(WaitWithoutPolling([&] {
    return clientPeer->Statistics().packetsReceived == 20 && ServerPeer().Statistics().packetsReceived == 1;
  }));
  EXPECT_EQ(clientEvents.entries.size(), clientBefore);
  EXPECT_EQ(serverEvents.entries.size(), serverBefore);

  // One poll hands over everything that arrived, in order.
  clientEvents.Poll(client);
  ASSERT_EQ(clientEvents.Count(Kind::Receive), 20u);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(clientEvents.Received()[i], TextBytes("n" + std::to_string(i)));
  serverEvents.Poll(server);
  EXPECT_EQ(serverEvents.Count(Kind::Receive), 1u);

  EXPECT_TRUE(clientEvents.AllInsidePoll(std::this_thread::get_id()));
  EXPECT_TRUE(serverEvents.AllInsidePoll(std::this_thread::get_id()));
}

TEST_F(RudpTransportTest, AConnectionOutlastsACallerThatStopsPolling) {
  // A network thread leaves the socket to its caller's polls while they come; once the client's
  // caller stays away for several time-outs, its thread has to answer the server again, or the
  // server's unacknowledged packets end the connection.
  constexpr int kTimeoutMs = 250;
  server.settings.disconnectTimeoutMs = kTimeoutMs;
  client.settings.disconnectTimeoutMs = kTimeoutMs;
  Establish();
  PumpFor(std::chrono::milliseconds(100));

  constexpr int kSends = 8;
  for (int i = 0; i < kSends; ++i) {
    ASSERT_TRUE(ServerPeer().Send(PatternBytes(300, static_cast<uint8_t>(i)), DeliveryMethod::ReliableOrdered));
    testsupport::PumpFor({{&server, &serverEvents}}, std::chrono::milliseconds(kTimeoutMs / 2));
  }
  EXPECT_EQ(serverEvents.Count(Kind::Disconnected), 0u);
  EXPECT_TRUE(ServerPeer().IsConnected());

  ASSERT_TRUE(Pump([&] { return clientEvents.Count(Kind::Receive) == kSends; }));
  EXPECT_EQ(clientEvents.Count(Kind::Disconnected), 0u);
  EXPECT_TRUE(clientPeer->IsConnected());
  for (int i = 0; i < kSends; ++i) EXPECT_EQ(clientEvents.Received()[i], PatternBytes(300, static_cast<uint8_t>(i)));
}

TEST_F(RudpTransportTest, APeerThatSendsFasterThanThePollsIsHeldBackAndNothingIsLost) {
  // Long time-outs: the held-back packets wait in the server's resends meanwhile.
  server.settings.disconnectTimeoutMs = 600'000;
  client.settings.disconnectTimeoutMs = 600'000;
  Establish();
  constexpr size_t kSize = 60 * 1024;
  constexpr size_t kRoom = NetManager::MaxQueuedBytes / kSize + 1;  // the packet that fills the queue gets in
  constexpr size_t kCount = 3 * kRoom;
  for (size_t i = 0; i < kCount; ++i) {
    auto packet = PatternBytes(kSize, static_cast<uint8_t>(i));
    packet[0] = static_cast<uint8_t>(i);
    ASSERT_TRUE(ServerPeer().Send(packet, DeliveryMethod::ReliableOrdered));
  }
  // Without a poll the client's side takes in about what the queue holds, then stops reading.
  ASSERT_TRUE(WaitWithoutPolling([&] { return clientPeer->Statistics().packetsReceived >= kRoom - 1; }));
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_LE(clientPeer->Statistics().packetsReceived, kRoom);

  ASSERT_TRUE(Pump([&] { return clientEvents.Count(Kind::Receive) == kCount; }, std::chrono::seconds(60)));
  const auto received = clientEvents.Received();
  for (size_t i = 0; i < kCount; ++i) {
    auto expected = PatternBytes(kSize, static_cast<uint8_t>(i));
    expected[0] = static_cast<uint8_t>(i);
    ASSERT_EQ(received[i], expected) << "packet " << i;
  }
  EXPECT_EQ(clientEvents.Count(Kind::Disconnected), 0u);
}

struct SizeCase {
  DeliveryMethod method;
  size_t size;
  uint8_t channel;
  DeliveryMethod received;
};

TEST_F(RudpTransportTest, LargeMessagesArriveWhole) {
  const std::vector<SizeCase> cases = {
      {DeliveryMethod::ReliableOrdered, 4000, 0, DeliveryMethod::ReliableOrdered},
      {DeliveryMethod::Sequenced, 4000, 1, DeliveryMethod::Sequenced},
      {DeliveryMethod::ReliableOrdered, NetManager::MaxPacketSize, 0, DeliveryMethod::ReliableOrdered},
      {DeliveryMethod::ReliableUnordered, 1, 0, DeliveryMethod::ReliableOrdered},
      {DeliveryMethod::Unreliable, 0, 1, DeliveryMethod::Sequenced},
  };
  Establish();
  for (const SizeCase& sc : cases) {
    SCOPED_TRACE(DeliveryMethodName(sc.method) + " " + std::to_string(sc.size));
    clientEvents.entries.clear();
    const auto bytes = PatternBytes(sc.size, static_cast<uint8_t>(sc.size));
    ASSERT_TRUE(ServerPeer().Send(bytes, sc.method));
    ASSERT_TRUE(Pump([&] { return clientEvents.Count(Kind::Receive) == 1; }));
    const auto* got = clientEvents.First(Kind::Receive);
    EXPECT_EQ(got->data, bytes);
    EXPECT_EQ(got->channel, sc.channel);
    EXPECT_EQ(got->method, sc.received);
  }
  EXPECT_FALSE(ServerPeer().Send(PatternBytes(NetManager::MaxPacketSize + 1, 1), DeliveryMethod::ReliableOrdered));
}

// Reorders datagrams on the client's side: the one carrying packet 1 is held back and handed to
// ENet in place of the one carrying packet 3, so packet 1 arrives after packet 2.
TEST_F(RudpTransportTest, SequencedPacketsDropOlderOnesThatArriveLate) {
  static constexpr char kMarker[] = "SEQ#";
  // Shared with the filter, which runs on the client's network thread until the fixture ends.
  struct Shim {
    std::mutex mutex;
    std::vector<uint8_t> held;
    bool replayed = false;
  };
  auto shim = std::make_shared<Shim>();
  auto indexIn = [](std::span<const uint8_t> datagram) -> int {
    const auto it = std::search(datagram.begin(), datagram.end(), kMarker, kMarker + 4);
    return it == datagram.end() || it + 4 == datagram.end() ? 0 : *(it + 4);
  };
  client.settings.receiveFilter = [shim, indexIn](const NetEndPoint&, std::span<uint8_t> buffer, size_t& length) {
    std::lock_guard lock(shim->mutex);
    const int index = indexIn(buffer.first(length));
    if (index == 1 && shim->held.empty()) {
      shim->held.assign(buffer.begin(), buffer.begin() + static_cast<ptrdiff_t>(length));
      return false;
    }
    if (index == 3 && !shim->held.empty() && !shim->replayed) {
      std::memcpy(buffer.data(), shim->held.data(), shim->held.size());
      length = shim->held.size();
      shim->replayed = true;
    }
    return true;
  };
  Establish();
  // Each packet fills most of a datagram, so each travels alone.
  for (uint8_t i = 1; i <= 5; ++i) {
    std::vector<uint8_t> packet(1000, 0xAB);
    std::memcpy(packet.data() + 10, kMarker, 4);
    packet[14] = i;
    ASSERT_TRUE(ServerPeer().Send(packet, DeliveryMethod::Sequenced));
  }
  ASSERT_TRUE(Pump([&] {
    const auto received = clientEvents.Received();
    return !received.empty() && received.back()[14] == 5;
  }));
  {
    std::lock_guard lock(shim->mutex);
    ASSERT_TRUE(shim->replayed);
  }
  std::vector<int> order;
  for (const auto& packet : clientEvents.Received()) order.push_back(packet[14]);
  // 1 came late and was dropped; 3 was lost in the swap.
  EXPECT_EQ(order, (std::vector<int>{2, 4, 5}));
}

// A manager that connects to the same server again uses the same connection slot, and a late
// resend from the earlier connection (its handshake answer or its disconnect) may reach the new
// attempt before the server's answer does. The filter plays that race out: it hands the new
// attempt's answer over as the earlier connection's datagram.
TEST_F(RudpTransportTest, ALateDatagramOfAnEarlierConnectionDoesNotEndTheNextAttempt) {
  struct Replay {
    std::mutex mutex;
    std::vector<std::vector<uint8_t>> seen;  // the earlier connection's datagrams
    std::vector<uint8_t> stale;              // handed over in place of the next answer
    bool replayed = false;
  };
  auto replay = std::make_shared<Replay>();
  client.settings.receiveFilter = [replay](const NetEndPoint&, std::span<uint8_t> buffer, size_t& length) {
    std::lock_guard lock(replay->mutex);
    if (replay->stale.empty()) {
      replay->seen.emplace_back(buffer.begin(), buffer.begin() + static_cast<ptrdiff_t>(length));
    } else if (!replay->replayed && Carries(buffer.first(length), ENET_PROTOCOL_COMMAND_VERIFY_CONNECT)) {
      std::memcpy(buffer.data(), replay->stale.data(), replay->stale.size());
      length = replay->stale.size();
      replay->replayed = true;
    }
    return true;
  };
  struct StaleCase {
    const char* name;
    int command;
  };
  const std::vector<StaleCase> cases = {
      {"its disconnect", ENET_PROTOCOL_COMMAND_DISCONNECT},
      {"its handshake answer", ENET_PROTOCOL_COMMAND_VERIFY_CONNECT},
  };
  StartBoth();
  for (const StaleCase& sc : cases) {
    SCOPED_TRACE(sc.name);
    {
      std::lock_guard lock(replay->mutex);
      replay->seen.clear();
      replay->stale.clear();
      replay->replayed = false;
    }
    // The earlier connection: refused by the server.
    clientEvents.entries.clear();
    serverEvents.entries.clear();
    serverEvents.onRequest = [](ConnectionRequest& r) { r.Reject(); };
    ASSERT_TRUE(client.Connect("127.0.0.1", server.LocalPort(), TextBytes("first")));
    ASSERT_TRUE(Pump([&] { return clientEvents.Count(Kind::Disconnected) == 1; }));
    ASSERT_EQ(clientEvents.First(Kind::Disconnected)->reason, DisconnectReason::ConnectionRejected);
    {
      std::lock_guard lock(replay->mutex);
      for (const auto& datagram : replay->seen)
        if (Carries(datagram, sc.command)) replay->stale = datagram;
      ASSERT_FALSE(replay->stale.empty()) << "no datagram of the earlier connection carried the command";
    }

    // The next attempt, accepted, survives its stale datagram.
    clientEvents.entries.clear();
    serverEvents.entries.clear();
    serverEvents.onRequest = nullptr;
    serverEvents.accepted.clear();
    auto peer = client.Connect("127.0.0.1", server.LocalPort(), TextBytes("second"));
    ASSERT_TRUE(peer);
    ASSERT_TRUE(Pump([&] { return clientEvents.Count(Kind::Connected) + clientEvents.Count(Kind::Disconnected) > 0; }));
    EXPECT_EQ(clientEvents.Count(Kind::Disconnected), 0u);
    ASSERT_EQ(clientEvents.Count(Kind::Connected), 1u);
    ASSERT_EQ(serverEvents.Count(Kind::Request), 1u);
    EXPECT_EQ(serverEvents.First(Kind::Request)->data, TextBytes("second"));
    {
      std::lock_guard lock(replay->mutex);
      EXPECT_TRUE(replay->replayed);
    }
    peer->Disconnect();
    ASSERT_TRUE(Pump([&] { return clientEvents.Count(Kind::Disconnected) == 1 && serverEvents.Count(Kind::Disconnected) == 1; }));
  }
}

// The client's network thread is slow to answer the handshake, so the server's first estimate of
// the round trip is long and steady; later it stalls once while reliable packets are in flight,
// so every acknowledgement reaches the server later still, all at once. Sequenced packets sent
// afterwards must still go out: only an older one arriving late may be dropped.
TEST_F(RudpTransportTest, SequencedPacketsStillGoOutAfterAStall) {
  // 0: the handshake, 1: stall at the next datagram, 2: done
  auto stall = std::make_shared<std::atomic<int>>(0);
  client.settings.receiveFilter = [stall](const NetEndPoint&, std::span<uint8_t>, size_t&) {
    int armed = 1;
    if (stall->load() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(60));
    if (stall->compare_exchange_strong(armed, 2)) std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    return true;
  };
  Establish();
  stall->store(1);
  constexpr int kReliable = 40;
  for (int i = 0; i < kReliable; ++i) ASSERT_TRUE(ServerPeer().Send(PatternBytes(1000, 1), DeliveryMethod::ReliableOrdered));
  ASSERT_TRUE(Pump([&] { return clientEvents.Count(Kind::Receive) == kReliable; }));
  EXPECT_EQ(stall->load(), 2);

  for (uint8_t i = 1; i <= 20; ++i) {
    SCOPED_TRACE(static_cast<int>(i));
    std::vector<uint8_t> packet(100, i);
    ASSERT_TRUE(ServerPeer().Send(packet, DeliveryMethod::Sequenced));
    ASSERT_TRUE(Pump([&] { return clientEvents.Received().back() == packet; }));
  }
  EXPECT_EQ(clientEvents.Count(Kind::Receive), kReliable + 20u);
}

TEST_F(RudpTransportTest, LossyLinkStillDeliversEveryReliableMessageInOrder) {
  // Each side loses a fifth of what it receives; each filter runs on its own network thread
  // with its own seeded generator.
  struct Loss {
    std::mt19937 generator;
    std::atomic<int> dropped{0};
    explicit Loss(unsigned seed) : generator(seed) {}
  };
  auto serverLoss = std::make_shared<Loss>(1234);
  auto clientLoss = std::make_shared<Loss>(5678);
  auto lossy = [](std::shared_ptr<Loss> loss) {
    return [loss](const NetEndPoint&, std::span<uint8_t>, size_t&) {
      if (std::uniform_int_distribution<int>(0, 99)(loss->generator) < 20) {
        ++loss->dropped;
        return false;
      }
      return true;
    };
  };
  server.settings.receiveFilter = lossy(serverLoss);
  client.settings.receiveFilter = lossy(clientLoss);
  // Generous: a handshake may need several resends, and a loaded machine adds its own delays.
  server.settings.disconnectTimeoutMs = 60'000;
  client.settings.disconnectTimeoutMs = 60'000;
  Establish(PatternBytes(3000, 9), std::chrono::seconds(60));  // the request itself needs fragments

  constexpr int kCount = 200;
  auto message = [](int i, uint8_t side) {
    std::vector<uint8_t> m = PatternBytes(static_cast<size_t>(1 + (i * 97) % 3000), side);
    m[0] = static_cast<uint8_t>(i);
    return m;
  };
  for (int i = 0; i < kCount; ++i) {
    ASSERT_TRUE(clientPeer->Send(message(i, 1), DeliveryMethod::ReliableOrdered));
    ASSERT_TRUE(ServerPeer().Send(message(i, 2), DeliveryMethod::ReliableOrdered));
  }
  ASSERT_TRUE(Pump([&] { return clientEvents.Count(Kind::Receive) == kCount && serverEvents.Count(Kind::Receive) == kCount; },
                   std::chrono::seconds(120)));
  const auto toClient = clientEvents.Received();
  const auto toServer = serverEvents.Received();
  for (int i = 0; i < kCount; ++i) {
    ASSERT_EQ(toClient[i], message(i, 2)) << "message " << i;
    ASSERT_EQ(toServer[i], message(i, 1)) << "message " << i;
  }
  EXPECT_GT(serverLoss->dropped.load(), 0);
  EXPECT_GT(clientLoss->dropped.load(), 0);
  EXPECT_EQ(clientEvents.Count(Kind::Disconnected), 0u);

  const NetStatistics peerStats = clientPeer->Statistics();
  EXPECT_EQ(peerStats.packetsSent, static_cast<uint64_t>(kCount));
  EXPECT_EQ(peerStats.packetsReceived, static_cast<uint64_t>(kCount));
  const NetStatistics managerStats = client.Statistics();
  EXPECT_GT(managerStats.packetsSent, 0u);
  EXPECT_GT(managerStats.bytesReceived, peerStats.bytesReceived);
  EXPECT_GE(clientPeer->Ping(), 0);
}

// A manager of its own connects to the server; its connected handler runs `first`, then
// destroys the manager. The server sees the connection closed.
void RudpTransportTest::DestroyTheManagerFromItsHandler(const std::function<void(NetPeer&)>& first) {
  RecordingListener ownEvents;
  auto own = std::make_unique<NetManager>(ownEvents);
  ASSERT_TRUE(own->Start());
  ownEvents.onConnected = [&](NetPeer& peer) {
    first(peer);
    own.reset();
  };
  ASSERT_TRUE(own->Connect("127.0.0.1", server.LocalPort(), TextBytes("hi")));
  ASSERT_TRUE(testsupport::PumpUntil({{&server, &serverEvents}},
                                     [&] {
                                       if (own) ownEvents.Poll(*own);
                                       return own == nullptr;
                                     }));
  ASSERT_TRUE(Pump([&] { return serverEvents.Count(Kind::Disconnected) == 1; }));
  EXPECT_EQ(serverEvents.First(Kind::Disconnected)->reason, DisconnectReason::RemoteConnectionClose);
}

TEST_F(RudpTransportTest, AHandlerMayDestroyTheManagerThatCallsIt) {
  StartBoth();
  DestroyTheManagerFromItsHandler([](NetPeer&) {});
}

// What a handler sends waits for the end of the poll; a handler that then destroys the manager
// leaves nothing behind for that end to send through.
TEST_F(RudpTransportTest, AHandlerMaySendAndThenDestroyTheManager) {
  StartBoth();
  DestroyTheManagerFromItsHandler(
      [](NetPeer& peer) { EXPECT_TRUE(peer.Send(TextBytes("last words"), DeliveryMethod::ReliableOrdered)); });
}

// Replies sent from the handlers of a poll go out at its end, in the order they were sent,
// across many polls on both sides (the test thread and the network threads both serve ENet).
TEST_F(RudpTransportTest, RepliesSentFromHandlersArriveInOrder) {
  // Echoes each packet, then the packet reversed.
  struct Echo : RecordingListener {
    void OnNetworkReceive(NetPeer& peer, PacketReader& reader, uint8_t channel, DeliveryMethod method) override {
      const std::vector<uint8_t> data(reader.RawData().begin(), reader.RawData().end());
      RecordingListener::OnNetworkReceive(peer, reader, channel, method);
      EXPECT_TRUE(peer.Send(data, DeliveryMethod::ReliableOrdered));
      EXPECT_TRUE(peer.Send(std::vector<uint8_t>(data.rbegin(), data.rend()), DeliveryMethod::ReliableOrdered));
    }
  } echoEvents;
  NetManager echo{echoEvents};
  ASSERT_TRUE(echo.Start("127.0.0.1", 0));
  ASSERT_TRUE(client.Start());
  clientPeer = client.Connect("127.0.0.1", echo.LocalPort(), TextBytes("hello"));
  ASSERT_TRUE(clientPeer);
  const auto pump = [&](const std::function<bool()>& done) {
    return testsupport::PumpUntil({{&echo, &echoEvents}, {&client, &clientEvents}}, done, std::chrono::seconds(10));
  };
  ASSERT_TRUE(pump([&] { return clientEvents.Count(Kind::Connected) == 1; }));

  constexpr int kMessages = 200;
  std::vector<std::vector<uint8_t>> expected;
  for (int i = 0; i < kMessages; ++i) {
    const std::vector<uint8_t> message = PatternBytes(1 + static_cast<size_t>(i) * 7, static_cast<uint8_t>(i));
    ASSERT_TRUE(clientPeer->Send(message, DeliveryMethod::ReliableOrdered));
    expected.push_back(message);
    expected.emplace_back(message.rbegin(), message.rend());
    // Polls in between, so replies go out from many polls while more requests arrive.
    if (i % 10 == 0) {
      echoEvents.Poll(echo);
      clientEvents.Poll(client);
    }
  }
  ASSERT_TRUE(pump([&] { return clientEvents.Count(Kind::Receive) == expected.size(); }));
  EXPECT_EQ(clientEvents.Received(), expected);
  client.Stop();
  echo.Stop();
}

// Received bytes are shared with whoever keeps them (a decoded message may hold its packet's
// bytes): packets kept by the receiver stay as they arrived while many more arrive after them,
// and those let go at once are read whole too.
TEST_F(RudpTransportTest, KeptPacketsStayIntactWhileMoreArrive) {
  struct Keeper : RecordingListener {
    void OnNetworkReceive(NetPeer& peer, PacketReader& reader, uint8_t channel, DeliveryMethod method) override {
      RecordingListener::OnNetworkReceive(peer, reader, channel, method);
      if (entries.size() % 3 == 0) kept.push_back(reader.SharedData());
    }
    std::vector<std::shared_ptr<const std::vector<uint8_t>>> kept;
  } keeper;
  NetManager server{keeper};
  ASSERT_TRUE(server.Start("127.0.0.1", 0));
  ASSERT_TRUE(client.Start());
  clientPeer = client.Connect("127.0.0.1", server.LocalPort(), TextBytes("hello"));
  ASSERT_TRUE(clientPeer);
  const auto pump = [&](const std::function<bool()>& done) {
    return testsupport::PumpUntil({{&server, &keeper}, {&client, &clientEvents}}, done, std::chrono::seconds(20));
  };
  ASSERT_TRUE(pump([&] { return clientEvents.Count(Kind::Connected) == 1; }));

  constexpr int kMessages = 1200;  // several times what the receiving side keeps in reserve
  std::vector<std::vector<uint8_t>> expected;
  for (int i = 0; i < kMessages; ++i) {
    // Small and large, so a block that held a small packet is refilled with a large one.
    expected.push_back(PatternBytes(i % 5 == 0 ? 3000 : 1 + static_cast<size_t>(i % 90), static_cast<uint8_t>(i)));
    ASSERT_TRUE(clientPeer->Send(expected.back(), DeliveryMethod::ReliableOrdered));
    if (i % 50 == 0) clientEvents.Poll(client);
  }
  ASSERT_TRUE(pump([&] { return keeper.Count(Kind::Receive) == expected.size(); }));
  EXPECT_EQ(keeper.Received(), expected);
  // Entry 0 is the connection; every third entry's packet was kept.
  std::vector<std::vector<uint8_t>> keptNow, keptWhenRead;
  for (size_t k = 0; k < keeper.kept.size(); ++k) {
    keptNow.push_back(*keeper.kept[k]);
    keptWhenRead.push_back(keeper.entries[3 * (k + 1) - 1].data);
  }
  ASSERT_FALSE(keptNow.empty());
  EXPECT_EQ(keptNow, keptWhenRead);
  client.Stop();
  server.Stop();
}

// ENet's allocations while it lives: what it allocated and has not freed. Installed for one
// test and put back to plain malloc and free after it; blocks made before are not counted.
class EnetAllocations {
 public:
  EnetAllocations() {
    ENetCallbacks callbacks{&Allocate, &Release, nullptr};
    installed_ = enet_initialize_with_callbacks(ENET_VERSION, &callbacks) == 0;
  }
  ~EnetAllocations() {
    ENetCallbacks plain{[](size_t size) { return std::malloc(size); }, [](void* memory) { std::free(memory); }, nullptr};
    enet_initialize_with_callbacks(ENET_VERSION, &plain);
  }
  EnetAllocations(const EnetAllocations&) = delete;
  EnetAllocations& operator=(const EnetAllocations&) = delete;

  bool Installed() const { return installed_; }
  size_t Live() const {
    std::lock_guard lock(State().mutex);
    return State().live.size();
  }
  size_t Made() const {
    std::lock_guard lock(State().mutex);
    return State().made;
  }

 private:
  struct Tracked {
    std::mutex mutex;
    std::unordered_set<void*> live;
    size_t made = 0;
  };
  // ENet's hooks are plain functions, so the record is global; each test process runs one test.
  static Tracked& State() {
    static Tracked tracked;
    return tracked;
  }
  static void* Allocate(size_t size) {
    void* memory = std::malloc(size);
    std::lock_guard lock(State().mutex);
    State().live.insert(memory);
    ++State().made;
    return memory;
  }
  static void Release(void* memory) {
    {
      std::lock_guard lock(State().mutex);
      State().live.erase(memory);
    }
    std::free(memory);
  }

  bool installed_ = false;
};

// Thousands of small packets (and a few that ENet splits into fragments) both ways, sent with
// either kind of Send, straight from the handler that received them and from outside a poll
// with sends held for a flush: every byte arrives as sent and in order, and once both managers
// stop, every packet ENet allocated and every received block is freed.
TEST_F(RudpTransportTest, ManySmallPacketsArriveByteForByteAndNothingIsLeftAllocated) {
  EnetAllocations enet;
  ASSERT_TRUE(enet.Installed());
  // Echoes every packet; odd ones go back through the Send that takes the bytes over.
  struct Echo : RecordingListener {
    void OnNetworkReceive(NetPeer& peer, PacketReader& reader, uint8_t channel, DeliveryMethod method) override {
      RecordingListener::OnNetworkReceive(peer, reader, channel, method);
      blocks.push_back(reader.SharedData());
      std::vector<uint8_t> bytes = entries.back().data;
      const bool sent = entries.size() % 2 == 1 ? peer.Send(std::move(bytes), DeliveryMethod::ReliableOrdered)
                                                : peer.Send(bytes, DeliveryMethod::ReliableOrdered);
      EXPECT_TRUE(sent);
    }
    std::vector<std::weak_ptr<const std::vector<uint8_t>>> blocks;
  } echoEvents;
  struct Watcher : RecordingListener {
    void OnNetworkReceive(NetPeer& peer, PacketReader& reader, uint8_t channel, DeliveryMethod method) override {
      RecordingListener::OnNetworkReceive(peer, reader, channel, method);
      blocks.push_back(reader.SharedData());
    }
    std::vector<std::weak_ptr<const std::vector<uint8_t>>> blocks;
  } watcher;
  {
    NetManager echo{echoEvents};
    NetManager sender{watcher};
    sender.settings.sendOnFlush = true;
    ASSERT_TRUE(echo.Start("127.0.0.1", 0));
    ASSERT_TRUE(sender.Start());
    const auto peer = sender.Connect("127.0.0.1", echo.LocalPort(), TextBytes("hello"));
    ASSERT_TRUE(peer);
    const auto pump = [&](const std::function<bool()>& done) {
      return testsupport::PumpUntil({{&echo, &echoEvents}, {&sender, &watcher}}, done, std::chrono::seconds(20));
    };
    ASSERT_TRUE(pump([&] { return watcher.Count(Kind::Connected) == 1; }));

    constexpr int kMessages = 3000;
    std::vector<std::vector<uint8_t>> expected;
    for (int i = 0; i < kMessages; ++i) {
      // 0 to 80 bytes, around the 64 of a small game message, and now and then one in fragments.
      const size_t size = i % 500 == 7 ? 9000 + static_cast<size_t>(i) : static_cast<size_t>(i * 37 % 81);
      expected.push_back(PatternBytes(size, static_cast<uint8_t>(i)));
      const bool sent = i % 3 == 0 ? peer->Send(std::vector<uint8_t>(expected.back()), DeliveryMethod::ReliableOrdered)
                                   : peer->Send(expected.back(), DeliveryMethod::ReliableOrdered);
      ASSERT_TRUE(sent);
      if (i % 40 == 39) sender.Flush();
      if (i % 200 == 0) {
        echoEvents.Poll(echo);
        watcher.Poll(sender);
      }
    }
    sender.Flush();
    ASSERT_TRUE(pump([&] { return watcher.Count(Kind::Receive) == expected.size(); }));
    EXPECT_EQ(echoEvents.Received(), expected);
    EXPECT_EQ(watcher.Received(), expected);
    EXPECT_GT(enet.Made(), static_cast<size_t>(2 * kMessages));
    sender.Stop();
    echo.Stop();
  }
  EXPECT_EQ(enet.Live(), 0u);
  const auto held = [](const auto& blocks) {
    return std::count_if(blocks.begin(), blocks.end(), [](const auto& block) { return !block.expired(); });
  };
  EXPECT_EQ(held(echoEvents.blocks), 0);
  EXPECT_EQ(held(watcher.blocks), 0);
}

// With sends held for a flush, a burst sent outside a poll leaves in one go: ENet packs the
// small packets into as few datagrams as fit. A send nobody flushes still goes with the next
// poll, and Connect goes at once.
TEST_F(RudpTransportTest, HeldSendsLeaveTogetherOnFlushAndWithTheNextPoll) {
  struct Datagrams {
    std::mutex mutex;
    int carryingData = 0;
  };
  auto datagrams = std::make_shared<Datagrams>();
  client.settings.receiveFilter = [datagrams](const NetEndPoint&, std::span<uint8_t> buffer, size_t& length) {
    if (Carries(buffer.first(length), ENET_PROTOCOL_COMMAND_SEND_RELIABLE)) {
      std::lock_guard lock(datagrams->mutex);
      ++datagrams->carryingData;
    }
    return true;
  };
  server.settings.sendOnFlush = true;
  client.settings.sendOnFlush = true;
  // The network threads' own rounds come seldom, so what goes out goes because of a flush or
  // a poll.
  server.settings.updateIntervalMs = 60'000;
  client.settings.updateIntervalMs = 60'000;
  Establish();
  {
    std::lock_guard lock(datagrams->mutex);
    datagrams->carryingData = 0;
  }

  constexpr int kBurst = 40;
  for (int i = 0; i < kBurst; ++i)
    ASSERT_TRUE(ServerPeer().Send(TextBytes("burst " + std::to_string(i)), DeliveryMethod::ReliableOrdered));
  server.Flush();
  ASSERT_TRUE(WaitWithoutPolling([&] { return clientPeer->Statistics().packetsReceived == kBurst; }));
  {
    std::lock_guard lock(datagrams->mutex);
    // A few datagrams at most (ENet's window may split the burst, a ping may wake the network
    // thread in the middle of it, a datagram may be resent), never one a packet.
    EXPECT_LE(datagrams->carryingData, kBurst / 5);
  }
  clientEvents.Poll(client);
  ASSERT_EQ(clientEvents.Count(Kind::Receive), static_cast<size_t>(kBurst));
  for (int i = 0; i < kBurst; ++i) EXPECT_EQ(clientEvents.Received()[i], TextBytes("burst " + std::to_string(i)));

  // Not flushed: the client's next poll sends it.
  ASSERT_TRUE(clientPeer->Send(TextBytes("unflushed"), DeliveryMethod::ReliableOrdered));
  ASSERT_TRUE(Pump([&] { return serverEvents.Count(Kind::Receive) == 1; }));
  EXPECT_EQ(serverEvents.Received().back(), TextBytes("unflushed"));
}

// The descriptor of this process's UDP socket bound to `port`, or -1.
int UdpSocketOnPort(uint16_t port) {
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    const int fd = std::stoi(entry.path().filename().string());
    int type = 0;
    socklen_t typeLength = sizeof type;
    sockaddr_in address{};
    socklen_t length = sizeof address;
    if (getsockopt(fd, SOL_SOCKET, SO_TYPE, &type, &typeLength) == 0 && type == SOCK_DGRAM &&
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0 && address.sin_family == AF_INET &&
        ntohs(address.sin_port) == port)
      return fd;
  }
  return -1;
}

TEST_F(RudpTransportTest, TheSocketIsNotHandedToChildProcesses) {
  StartBoth();
  for (const NetManager* manager : {&server, &client}) {
    const int fd = UdpSocketOnPort(manager->LocalPort());
    ASSERT_GE(fd, 0);
    EXPECT_NE(fcntl(fd, F_GETFD) & FD_CLOEXEC, 0);
  }
}

// A hostile peer that speaks raw ENet and sends junk on the control channel gets one full log
// line for the first packet and then one line a second with the count, not a line per packet.
TEST_F(RudpTransportTest, AFloodOfBadControlPacketsIsLoggedOnceThenCountedOncePerSecond) {
  testsupport::LockedPlatformLog log;
  ASSERT_TRUE(server.Start("127.0.0.1", 0));
  ASSERT_EQ(enet_initialize(), 0);
  ENetHost* raw = enet_host_create(nullptr, 1, 3, 0, 0);
  ASSERT_NE(raw, nullptr);
  ENetAddress address{};
  ASSERT_EQ(enet_address_set_host(&address, "127.0.0.1"), 0);
  address.port = server.LocalPort();
  constexpr enet_uint32 kTransportMagic = 0x5A525544;  // what this transport's clients send
  ENetPeer* peer = enet_host_connect(raw, &address, 3, kTransportMagic);
  ASSERT_NE(peer, nullptr);
  auto serviceRaw = [&](bool& connected) {
    ENetEvent event;
    while (enet_host_service(raw, &event, 0) > 0) {
      if (event.type == ENET_EVENT_TYPE_CONNECT) connected = true;
      if (event.type == ENET_EVENT_TYPE_RECEIVE) enet_packet_destroy(event.packet);
    }
  };
  bool connected = false;
  ASSERT_TRUE(Pump([&] {
    serviceRaw(connected);
    return connected;
  }));

  constexpr int kFlood = 200;
  for (int i = 0; i < kFlood; ++i) {
    const uint8_t junk[2] = {0x77, static_cast<uint8_t>(i)};
    enet_peer_send(peer, NetManager::ControlChannel, enet_packet_create(junk, sizeof junk, ENET_PACKET_FLAG_RELIABLE));
  }
  enet_host_flush(raw);

  // Every packet is accounted for: one full line and the rest in counted summaries.
  auto tally = [&] {
    const std::string all = log.Dump();
    int full = 0;
    int summed = 0;
    size_t at = 0;
    while ((at = all.find("unknown kind 119", at)) != std::string::npos) ++full, ++at;
    const std::string summary = " more bad control packets from ";
    for (size_t line = 0; (line = all.find("dropped ", line)) != std::string::npos; ++line) {
      const size_t end = all.find('\n', line);
      const std::string text = all.substr(line, end - line);
      if (text.find(summary) != std::string::npos) summed += std::stoi(text.substr(8));
    }
    return std::pair{full, summed};
  };
  ASSERT_TRUE(Pump([&] {
    serviceRaw(connected);
    return tally().second == kFlood - 1;
  })) << log.Dump();
  EXPECT_EQ(tally().first, 1) << log.Dump();
  const std::string all = log.Dump();
  EXPECT_LE(std::count(all.begin(), all.end(), '\n'), 6) << all;
  enet_peer_reset(peer);
  enet_host_destroy(raw);
}

TEST(RudpNames, ReasonsAndMethodsPrintTheirNames) {
  EXPECT_EQ(DisconnectReasonName(DisconnectReason::Timeout), "Timeout");
  EXPECT_EQ(DisconnectReasonName(DisconnectReason::RemoteConnectionClose), "RemoteConnectionClose");
  EXPECT_EQ(DisconnectReasonName(DisconnectReason::ConnectionRejected), "ConnectionRejected");
  EXPECT_EQ(DisconnectReasonName(DisconnectReason::UnknownHost), "UnknownHost");
  EXPECT_EQ(DisconnectReasonName(static_cast<DisconnectReason>(40)), "40");
  EXPECT_EQ(static_cast<int>(DeliveryMethod::ReliableOrdered), 2);
  EXPECT_EQ(DeliveryMethodName(DeliveryMethod::Sequenced), "Sequenced");
  EXPECT_EQ(SocketErrorName(ECONNREFUSED), "ConnectionRefused");
  EXPECT_EQ((NetEndPoint{"::1", 80}).ToString(), "[::1]:80");
}

}  // namespace
