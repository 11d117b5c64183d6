// The local game server against a bare transport client on loopback: the CONNECT / LOGIN /
// READY opening and the scripted moves the integration tests rely on.

#include "testserver/GameTestServer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "protocol/game/Messages.h"
#include "protocol/game/MessageFactory.h"
#include "tests/support/CapturingLogger.h"
#include "tests/support/RudpTestSupport.h"
#include "tests/testserver/GameTestClient.h"

using namespace platform::net;
using testserver::GameSession;
using testserver::GameTestServer;
using testserver::GameTestServerOptions;
using testsupport::RecordingListener;
using Kind = RecordingListener::Kind;
using testsupport::Bytes;
using testsupport::TestClient;

namespace {

// The logger belongs to the fixture and the servers are locals of each test body, so the logger
// outlives every server that was given it.
class GameTestServerTest : public ::testing::Test {
 protected:
  testsupport::CapturingLogger logger;

  // Uses EXPECT because gtest's ASSERT macros need a function returning void. A failed start is
  // therefore reported here, but the caller still gets the server and runs on.
  std::unique_ptr<GameTestServer> StartServer(GameTestServerOptions options = {}) {
    auto server = std::make_unique<GameTestServer>(logger, std::move(options));
    EXPECT_TRUE(server->Start());
    EXPECT_NE(server->Port(), 0);
    return server;
  }

  // Drives both ends from the test's own thread, the server first and then each listed client,
  // until `done` holds or the limit passes. `done` is asked before the clock, so there is at least
  // one round, and a condition met in the last round still counts. A client left out of the list
  // is not polled, so its recorded events stand still meanwhile.
  static bool Pump(GameTestServer& server, std::initializer_list<TestClient*> clients, const std::function<bool()>& done,
                   std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (true) {
      server.Poll();
      for (TestClient* c : clients) c->events.Poll(c->manager);
      if (done()) return true;
      if (std::chrono::steady_clock::now() >= deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  // Connects and waits for LOGIN.
  void Join(GameTestServer& server, TestClient& client, const std::string& uuid, const std::string& name,
            bool isReconnect = false) {
    // A client may come here with events from an earlier connection, so the wait looks for growth
    // over these counts, not for fixed numbers.
    const size_t before = client.events.Count(Kind::Receive);
    const size_t endedBefore = client.events.Count(Kind::Disconnected);
    client.Connect(server.Port(), Bytes(ConnectMessage(uuid, name, isReconnect)));
    // An ended connection also stops the wait, so a refusal is reported at once with its reason
    // instead of after the full ten seconds.
    ASSERT_TRUE(Pump(server, {&client}, [&] {
      return client.events.Count(Kind::Receive) > before || client.events.Count(Kind::Disconnected) > endedBefore;
    }));
    if (client.events.Count(Kind::Disconnected) > endedBefore) {
      // Searched from the back, because the list may still hold the end of an earlier connection.
      const auto ended = std::find_if(client.events.entries.rbegin(), client.events.entries.rend(),
                                      [](const RecordingListener::Entry& e) { return e.kind == Kind::Disconnected; });
      // FAIL, like the ASSERT above, returns from this helper only. The calling test runs on, so a
      // test that needs the login still has to check for it.
      FAIL() << "the connection ended: " << DisconnectReasonName(ended->reason) << "\n" << logger.Dump();
    }
  }

  // Returns the newest LOGIN received, or null if there is none. The pointer leads into `keep`,
  // which owns the messages: it is valid only until `keep` is changed, refilled by another call or
  // destroyed.
  const LoginMessage* LastLogin(const TestClient& client, std::vector<std::unique_ptr<GameMessage>>& keep) {
    keep = client.Messages(logger);
    for (auto it = keep.rbegin(); it != keep.rend(); ++it)
      if ((*it)->MessageId == MessageType::LOGIN) return dynamic_cast<const LoginMessage*>(it->get());
    return nullptr;
  }
};

TEST_F(GameTestServerTest, AcceptsConnectAnswersLoginAndWaitsForReady) {
  GameTestServerOptions options;
  options.userLevel = 3;
  options.lobbyCode = "ABCD";
  // Comes back in the LOGIN as GameType::Custom, checked below.
  options.gameType = 2;
  auto server = StartServer(options);
  int readyRaised = 0;
  auto subscription = server->OnReady.Subscribe([&](const GameSession& s) {
    ++readyRaised;
    EXPECT_TRUE(s.ready);
  });
  TestClient client;
  Join(*server, client, "secret-uuid-1", "Alice");

  std::vector<std::unique_ptr<GameMessage>> keep;
  const LoginMessage* login = LastLogin(client, keep);
  ASSERT_NE(login, nullptr);
  EXPECT_EQ(login->playerId, 0);
  EXPECT_EQ(login->userLevel, 3);
  EXPECT_EQ(login->lobbyCode, "ABCD");
  EXPECT_EQ(login->gameType, GameType::Custom);
  // LOGIN is the first thing the client hears.
  EXPECT_EQ(client.events.entries[0].kind, Kind::Connected);
  EXPECT_EQ(client.events.entries[1].kind, Kind::Receive);

  const GameSession* session = server->CurrentSession();
  ASSERT_NE(session, nullptr);
  EXPECT_EQ(session->accountName, "Alice");
  EXPECT_FALSE(session->isReconnect);
  // The session exists as soon as the CONNECT is accepted, but it counts as ready only after the
  // client's READY, so OnReady must not have been raised yet.
  EXPECT_FALSE(session->ready);
  EXPECT_EQ(readyRaised, 0);

  ASSERT_TRUE(client.peer->Send(Bytes(ReadyMessage()), DeliveryMethod::ReliableOrdered));
  ASSERT_TRUE(Pump(*server, {&client}, [&] { return readyRaised == 1; }));
  EXPECT_TRUE(server->CurrentSession()->ready);
  // Only the READY is listed: the CONNECT travelled as the data of the connection request and is
  // not among the received messages.
  ASSERT_EQ(server->ReceivedMessages().size(), 1u);
  EXPECT_EQ(server->ReceivedMessages()[0].type, MessageType::READY);
  EXPECT_EQ(server->ReceivedMessages()[0].method, DeliveryMethod::ReliableOrdered);

  // The session id is a secret: the account name may be logged, the UUID never.
  for (const auto& line : logger.lines) EXPECT_EQ(line.text.find("secret-uuid-1"), std::string::npos) << line.text;
  EXPECT_TRUE(logger.HasPrefix(testsupport::Level::Info, "GameTestServer: accepted Alice as player 0")) << logger.Dump();
}

TEST_F(GameTestServerTest, RefusesRequestsWhoseDataIsNotAConnectMessage) {
  struct RequestCase {
    const char* name;
    std::vector<uint8_t> data;
  };
  // Covers valid messages of the wrong type, no data, bytes that are no message, and a CONNECT
  // that ends too early.
  const std::vector<RequestCase> cases = {
      {"a READY message", Bytes(ReadyMessage())},
      {"a LOGIN message", Bytes(LoginMessage(1, 1, "X", GameType::Classic))},
      {"nothing", {}},
      {"noise", testsupport::PatternBytes(40, 5)},
      {"a cut CONNECT", [] {
         // Only the last three bytes are dropped, so the data still begins as a real CONNECT and
         // its start alone does not give it away.
         auto bytes = Bytes(ConnectMessage("u", "name", false));
         bytes.erase(bytes.end() - 3, bytes.end());
         return bytes;
       }()},
  };
  auto server = StartServer();
  TestClient client;
  for (const RequestCase& rc : cases) {
    SCOPED_TRACE(rc.name);
    // One client serves all the cases; clearing its events lets the count of one below mean this
    // case's disconnection.
    client.events.entries.clear();
    client.Connect(server->Port(), rc.data);
    ASSERT_TRUE(Pump(*server, {&client}, [&] { return client.events.Count(Kind::Disconnected) == 1; }));
    EXPECT_EQ(client.events.First(Kind::Disconnected)->reason, DisconnectReason::ConnectionRejected);
    // The refusal answers the request itself, so the client must not see a connection that opens
    // and then closes.
    EXPECT_EQ(client.events.Count(Kind::Connected), 0u);
  }
  // The counter adds up over the loop, five cases giving five refusals, and none of them leaves a
  // session behind.
  EXPECT_EQ(server->RejectedRequests(), static_cast<int>(cases.size()));
  EXPECT_TRUE(server->Sessions().empty());
}

TEST_F(GameTestServerTest, SendsScriptedMessagesWithTheirDeliveryMethod) {
  auto server = StartServer();
  TestClient client;
  Join(*server, client, "u1", "Alice");
  ClearChatMessage clear;
  ASSERT_TRUE(server->Send(clear));
  ReadyMessage sequenced;
  ASSERT_TRUE(server->Send(sequenced, DeliveryMethod::Sequenced));
  // Three messages: the LOGIN that Join already waited for, then the two scripted ones. That is
  // why the checks below start at index 1.
  ASSERT_TRUE(Pump(*server, {&client}, [&] { return client.events.Count(Kind::Receive) == 3; }));
  const auto messages = client.Messages(logger);
  ASSERT_EQ(messages.size(), 3u);
  EXPECT_EQ(messages[1]->MessageId, MessageType::CLEAR_CHAT);
  EXPECT_EQ(messages[2]->MessageId, MessageType::READY);
  EXPECT_EQ(client.events.entries.back().method, DeliveryMethod::Sequenced);
}

TEST_F(GameTestServerTest, DisconnectsWithTheScriptedMessageAsDisconnectData) {
  auto server = StartServer();
  int ended = 0;
  auto subscription = server->OnSessionEnded.Subscribe([&](const GameSession& s) {
    ++ended;
    EXPECT_FALSE(s.connected);
  });
  TestClient client;
  Join(*server, client, "u1", "Alice");
  LoginMessage farewell(7, 8, "BYE", GameType::Tutorial);
  ASSERT_TRUE(server->DisconnectWith(farewell));
  // Waits for both ends, since the client's event and the server's OnSessionEnded come from
  // separate polls and either may be first.
  ASSERT_TRUE(Pump(*server, {&client}, [&] { return client.events.Count(Kind::Disconnected) == 1 && ended == 1; }));

  const auto* disconnect = client.events.First(Kind::Disconnected);
  EXPECT_EQ(disconnect->reason, DisconnectReason::RemoteConnectionClose);
  bool success = false;
  // The disconnect data is a whole message, so the factory that reads ordinary traffic reads it
  // too.
  auto message = MessageFactory::ReadMessage(std::span<const uint8_t>(disconnect->data), &logger, success);
  ASSERT_TRUE(success);
  ASSERT_EQ(message->MessageId, MessageType::LOGIN);
  EXPECT_EQ(static_cast<LoginMessage&>(*message).lobbyCode, "BYE");
  EXPECT_EQ(server->CurrentSession(), nullptr);
  // With the session gone there is nobody to disconnect, and a second call says so by returning
  // false.
  EXPECT_FALSE(server->DisconnectWith(farewell));
}

TEST_F(GameTestServerTest, SilentServerTimesTheClientOutAndTheReconnectKeepsTheSeat) {
  // Long against a loaded machine's pauses: the same time-out also bounds each handshake.
  constexpr int kTimeoutMs = 2000;
  GameTestServerOptions options;
  options.disconnectTimeoutMs = kTimeoutMs;
  auto server = StartServer(options);
  // The client gets the server's time-out instead of its own default of 5000 ms, so it notices the
  // silence after about two seconds.
  TestClient client(kTimeoutMs);
  Join(*server, client, "u1", "Alice");
  TestClient other(kTimeoutMs);
  Join(*server, other, "u2", "Bob");
  // Alice joined first, so hers is the first session. The id is kept to address her alone below,
  // as Bob is connected too.
  const uint64_t aliceSession = server->Sessions()[0].id;

  server->StopAnswering();
  EXPECT_FALSE(server->IsAnswering());
  ClearChatMessage unheard;
  // A silent server refuses to send and reports it, rather than accepting a message that would not
  // go out.
  EXPECT_FALSE(server->SendTo(aliceSession, unheard));
  // Both clients must have given up before the server answers again. The minute is only an upper
  // bound, far above the two-second time-out, for slow machines.
  ASSERT_TRUE(Pump(
      *server, {&client, &other},
      [&] { return client.events.Count(Kind::Disconnected) == 1 && other.events.Count(Kind::Disconnected) == 1; },
      std::chrono::seconds(60)));
  EXPECT_EQ(client.events.First(Kind::Disconnected)->reason, DisconnectReason::Timeout);

  server->ResumeAnswering();
  // Drops the LOGIN of the first connection, so the one LastLogin finds below can only be the
  // answer to the reconnect.
  client.events.entries.clear();
  Join(*server, client, "u1", "Alice", /*isReconnect=*/true);
  std::vector<std::unique_ptr<GameMessage>> keep;
  const LoginMessage* login = LastLogin(client, keep);
  ASSERT_NE(login, nullptr);
  EXPECT_EQ(login->playerId, 0);  // Alice's seat, although Bob joined after her
  ASSERT_NE(server->CurrentSession(), nullptr);
  EXPECT_TRUE(server->CurrentSession()->isReconnect);
  // Readiness does not carry over: a reconnected client has to send READY again.
  EXPECT_FALSE(server->CurrentSession()->ready);
}

TEST_F(GameTestServerTest, SeatsFollowTheAccountAndANewConnectionReplacesTheOld) {
  auto server = StartServer();
  std::vector<std::string> ended;
  auto subscription = server->OnSessionEnded.Subscribe([&](const GameSession& s) { ended.push_back(s.accountName); });
  TestClient first;
  Join(*server, first, "u1", "Alice");
  TestClient second;
  Join(*server, second, "u2", "Bob");
  std::vector<std::unique_ptr<GameMessage>> keep;
  EXPECT_EQ(LastLogin(second, keep)->playerId, 1);

  // Alice again from a new connection: her seat, and the old connection is closed.
  TestClient again;
  Join(*server, again, "u1", "Alice", true);
  EXPECT_EQ(LastLogin(again, keep)->playerId, 0);
  // Join polled only the client it was given, so the first connection learns that it was closed in
  // this wait. Bob is polled as well, or the check that he was not disconnected would prove
  // nothing.
  ASSERT_TRUE(Pump(*server, {&first, &second, &again}, [&] { return first.events.Count(Kind::Disconnected) == 1; }));
  EXPECT_EQ(first.events.First(Kind::Disconnected)->reason, DisconnectReason::RemoteConnectionClose);
  EXPECT_EQ(second.events.Count(Kind::Disconnected), 0u);
  // The current session is Alice's new one, the latest to join, even though Bob is still
  // connected.
  EXPECT_EQ(server->CurrentSession()->accountName, "Alice");
  EXPECT_EQ(ended, (std::vector<std::string>{"Alice"}));
  // Ended sessions stay listed: Alice's old one, Bob's and Alice's new one make three, on two
  // seats.
  EXPECT_EQ(server->Sessions().size(), 3u);
}

TEST_F(GameTestServerTest, FullServerRefusesANewAccount) {
  GameTestServerOptions options;
  options.maxPlayers = 1;
  auto server = StartServer(options);
  TestClient first;
  Join(*server, first, "u1", "Alice");
  TestClient second;
  // Connects directly, because Join would fail the test on the very refusal that is expected here.
  second.Connect(server->Port(), Bytes(ConnectMessage("u2", "Bob", false)));
  ASSERT_TRUE(Pump(*server, {&first, &second}, [&] { return second.events.Count(Kind::Disconnected) == 1; }));
  EXPECT_EQ(second.events.First(Kind::Disconnected)->reason, DisconnectReason::ConnectionRejected);
  EXPECT_EQ(server->RejectedRequests(), 1);
}

}  // namespace
