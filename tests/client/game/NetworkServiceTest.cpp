// The game-server connection end to end against the local game server on loopback: CONNECT as
// the request's data and LOGIN back, sends, the disconnect reports, reconnects and shutdown.

#include "client/game/NetworkService.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "protocol/game/Messages.h"
#include "tests/support/CapturingLogger.h"
#include "testserver/GameTestServer.h"

using platform::net::DeliveryMethod;
using platform::net::DisconnectReason;
using testserver::GameTestServer;
using testsupport::CapturingLogger;
using testsupport::Level;

namespace {

// 36 characters with the dashes, the length the connect line reports. Its first four may appear in
// the log, its first eight may not.
constexpr const char* kUuid = "6f1c2d3e-4a5b-6c7d-8e9f-a0b1c2d3e4f5";

// What the client saw, in order: "received LOGIN", "any GameIncoming LOGIN", "disconnected
// Timeout", "disconnected RemoteConnectionClose with REMOVE_FROM_CELL", "reconnect".
struct Recorder {
  // One list for all four events, so a test can compare their order across events and not just
  // within one.
  std::vector<std::string> seen;
  std::vector<NetworkService::DisconnectFromCellInfo> disconnects;
  platform::SubscriptionSet subscriptions;

  // The handlers capture `this`, so a Recorder must stay where it was built. The subscriptions are
  // held in the set, and the network must outlive it.
  explicit Recorder(NetworkService& network) {
    subscriptions += network.MessageReceived.Subscribe([this](GameMessage& message, DeliveryMethod) {
      seen.push_back("received " + MessageTypeToString(message.MessageId));
    });
    subscriptions += network.OnAnyMessage.Subscribe([this](MessageBase& message) {
      // An unchecked cast: it relies on the network raising this event with game messages only.
      const auto& game = static_cast<GameMessage&>(message);
      // The same event reports both directions, and the message's category is what tells them
      // apart.
      const char* direction = message.MessageCategory == MessageCategoryType::GameIncoming   ? "GameIncoming"
                              : message.MessageCategory == MessageCategoryType::GameOutgoing ? "GameOutgoing"
                                                                                             : "other";
      seen.push_back(std::string("any ") + direction + " " + MessageTypeToString(game.MessageId));
    });
    subscriptions += network.OnDisconnected.Subscribe([this](const NetworkService::DisconnectFromCellInfo& info) {
      // Keeps the whole report as well as its line in `seen`, so tests can check the order by text
      // and the details by field.
      disconnects.push_back(info);
      seen.push_back("disconnected " + platform::net::DisconnectReasonName(info.disconnectReason) +
                     (info.removePlayerFromCellMessage ? " with REMOVE_FROM_CELL" : ""));
    });
    subscriptions += network.OnReconnect.Subscribe([this] { seen.push_back("reconnect"); });
  }
  // Compares whole entries, so "received LOGIN" does not count "any GameIncoming LOGIN".
  size_t Count(const std::string& entry) const { return static_cast<size_t>(std::count(seen.begin(), seen.end(), entry)); }
  bool Has(const std::string& entry) const { return Count(entry) > 0; }
};

std::string Join(const std::vector<std::string>& lines) {
  std::string all;
  for (const auto& line : lines) all += line + "\n";
  return all;
}

// Threads of this process, and its open sockets.
size_t ThreadCount() {
  // Linux lists one entry in this folder for each thread of the process, the calling thread
  // included.
  size_t n = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) ++n;
  return n;
}

size_t SocketCount() {
  size_t n = 0;
  // Each entry is a link to what the descriptor refers to, and a socket's target starts with
  // "socket:". The descriptor opened for this listing points to a folder and is not counted.
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
    std::error_code error;
    // The overload with an error code, because a descriptor may be closed by another thread
    // between being listed and being read; such an entry is skipped and does not throw.
    const auto target = std::filesystem::read_symlink(entry.path(), error);
    if (!error && target.string().rfind("socket:", 0) == 0) ++n;
  }
  return n;
}

// Runs a real server and a real client in one process. Members are destroyed in reverse order: the
// recorder before the network it listens to, the network before the server, and the loggers last,
// since both sides were given references to them.
class NetworkServiceTest : public ::testing::Test {
 protected:
  CapturingLogger serverLog;
  CapturingLogger clientLog;
  std::unique_ptr<GameTestServer> server;
  NetworkService network;
  Recorder recorder{network};

  void SetUp() override {
    // The server starts first because Params reads its port. If the start fails, the ASSERT ends
    // SetUp and the test body does not run.
    server = std::make_unique<GameTestServer>(serverLog);
    ASSERT_TRUE(server->Start());
    network.Init(clientLog);
  }

  // Polls both sides about once a millisecond until `done` holds; the limit only bounds a
  // failing test.
  bool Pump(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(20)) {
    // A steady clock, so a change of the system time cannot shorten or stretch the wait.
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (true) {
      server->Poll();
      network.Update();
      // Checked after both sides were polled and before the deadline, so even a limit of zero
      // gives one full round. The answer is false only when the time ran out.
      if (done()) return true;
      if (std::chrono::steady_clock::now() >= deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  // Parameters for the running server. The address can be replaced for the test of a host that
  // does not resolve; the reconnect mark is left at its default.
  GameStartParams Params(std::string address = "127.0.0.1") const {
    GameStartParams params;
    params.address = std::move(address);
    params.port = server->Port();
    params.uuid = kUuid;
    params.accountName = "Alice";
    return params;
  }

  // Waits for a LOGIN in `seen`, so an old entry there would end the wait at once: clear `seen`
  // before logging in a second time. A failed ASSERT here leaves only this helper, and the calling
  // test goes on.
  void LoginAndWaitForLogin() {
    network.Login(Params());
    ASSERT_TRUE(Pump([&] { return recorder.Has("received LOGIN"); })) << Join(recorder.seen) << clientLog.Dump();
  }
};

TEST_F(NetworkServiceTest, ConnectGoesAsTheRequestDataAndTheServerAnswersLogin) {
  LoginAndWaitForLogin();
  ASSERT_EQ(server->Sessions().size(), 1u);
  // The server learned the name and the uuid from the connection request alone, as the test sends
  // no message of its own.
  const testserver::GameSession& session = server->Sessions()[0];
  EXPECT_EQ(session.accountName, "Alice");
  EXPECT_EQ(session.uuid, kUuid);
  EXPECT_FALSE(session.isReconnect);
  // The tools see the message before the game does; a first connection is no reconnect.
  EXPECT_EQ(recorder.seen, (std::vector<std::string>{"any GameIncoming LOGIN", "received LOGIN"}));
  EXPECT_TRUE(clientLog.Has(Level::Info, "NetworkService Start for url: 127.0.0.1:" + std::to_string(server->Port())));
  EXPECT_TRUE(clientLog.Has(Level::Info, "NetworkService: Disabling IPV6"));
}

TEST_F(NetworkServiceTest, TheConnectLineNamesTheAccountButNotTheWholeSessionId) {
  LoginAndWaitForLogin();
  EXPECT_TRUE(clientLog.Has(Level::Info, "NetworkService: connecting account: Alice, uuid: 36 characters, 6f1c..."))
      << clientLog.Dump();
  // The first eight characters are the uuid's part before the first dash. Searching the whole dump
  // covers every line the client logged, not only the connect line.
  EXPECT_EQ(clientLog.Dump().find(std::string(kUuid).substr(0, 8)), std::string::npos) << clientLog.Dump();
}

TEST_F(NetworkServiceTest, SendsBeforeTheServerPeerExistsAreDroppedSilently) {
  ReadyMessage ready;
  EXPECT_FALSE(network.Send(ready));  // no manager yet
  // Nothing is polled between Login and the next sends, so the server has had no chance to accept
  // and the client is still connecting.
  network.Login(Params());
  EXPECT_FALSE(network.Send(ready));  // connecting: no server peer yet
  EXPECT_FALSE(network.SendUnreliable(ready));
  // A dropped send must not reach OnAnyMessage either, or the tools would show a message that
  // never left.
  EXPECT_TRUE(recorder.seen.empty()) << Join(recorder.seen);
  EXPECT_EQ(clientLog.Count(Level::Error) + clientLog.Count(Level::Warning), 0u) << clientLog.Dump();

  ASSERT_TRUE(Pump([&] { return recorder.Has("received LOGIN"); }));
  ASSERT_TRUE(network.Send(ready));
  // Send itself marks the message as outgoing; the recorder reads that mark to name the direction.
  EXPECT_EQ(ready.MessageCategory, MessageCategoryType::GameOutgoing);
  EXPECT_TRUE(recorder.Has("any GameOutgoing READY"));
  ASSERT_TRUE(Pump([&] { return server->CurrentSession() && server->CurrentSession()->ready; }));
  // Nothing sent before the connection reached the server.
  size_t readies = 0;
  for (const auto& received : server->ReceivedMessages()) readies += received.type == MessageType::READY;
  // Four sends were tried and only the last counts. More than one would mean the early ones were
  // queued and sent on connecting.
  EXPECT_EQ(readies, 1u);
}

TEST_F(NetworkServiceTest, AMessageOverTheLimitIsRefusedWithAnErrorAndNotReported) {
  LoginAndWaitForLogin();
  recorder.seen.clear();
  // The 4100-character name alone makes the message too long. The next line proves that, so the
  // refusal below cannot come from something else.
  LoginMessage huge(1, 1, std::string(4100, 'x'), GameType::Classic);
  ASSERT_GT(huge.GetTotalByteCount(), GameMessage::MaxHeaderLength);
  EXPECT_FALSE(network.Send(huge));
  EXPECT_TRUE(clientLog.HasPrefix(Level::Error, "NetworkService: refused to send LOGIN of ")) << clientLog.Dump();
  EXPECT_TRUE(recorder.seen.empty()) << Join(recorder.seen);

  // The connection is unharmed: the next message gets through.
  ReadyMessage ready;
  ASSERT_TRUE(network.Send(ready));
  ASSERT_TRUE(Pump([&] { return server->CurrentSession()->ready; }));
  // Only the READY arrived. The count also shows that CONNECT, which travels with the request, is
  // not among the received messages.
  EXPECT_EQ(server->ReceivedMessages().size(), 1u);
}

// The first role number no role of this client names, as a newer server might send it.
Role UnknownRole() {
  // Searches from 255 down to 1 for a number the enum does not name, so the tests need no change
  // when roles are added. If every number were taken it gives NONE, which the test below rejects
  // first.
  for (int v = 255; v > 0; --v)
    if (!platform::IsEnumValueNumber<Role>(v)) return static_cast<Role>(v);
  return Role::NONE;
}

// The body a message writes, without the header's send time.
std::vector<uint8_t> BodyOf(GameMessage& message) {
  // Cuts the header and the footer off the written bytes. The message must write at least both of
  // them, or the two ends would cross.
  const auto& bytes = message.Write();
  return {bytes.begin() + GameMessage::HeaderByteCount, bytes.end() - GameMessage::FooterByteCount};
}

// What the client sends back: a value it picks itself must be one it knows, or the send is
// refused with a warning naming the field; a value it only gives back (a role the server put
// in the deck) reaches the server as it came.
TEST_F(NetworkServiceTest, ValuesThePlayerPicksAreCheckedAndValuesGivenBackGoAsTheyCame) {
  ASSERT_NE(UnknownRole(), Role::NONE);
  const Role unknown = UnknownRole();
  const Role known = static_cast<Role>(1);
  using Deck = UpdateRoleDeckMessage::UpdateDeckType;
  struct Case {
    const char* what;
    // A factory and not a ready message, so each message is built when its case runs. The lambdas
    // capture locals by reference, which is sound because those locals outlive the table.
    std::function<std::unique_ptr<GameMessage>()> make;
    const char* refusal;  // the warning's end, or null when the message goes
  };
  // The `ban` flag selects the ban list; with the same unknown role, REMOVE must go through and
  // ADD must be refused, banned or not.
  auto deck = [](Role role, Deck type, bool ban) { return std::make_unique<UpdateRoleDeckMessage>(role, type, ban); };
  auto choice = [](MenuChoiceType type, MenuChoiceMode mode) {
    auto m = std::make_unique<MenuChoiceMessage>();
    m->choiceType = type, m->choiceMode = mode, m->targetIndex = 3;
    return m;
  };
  // Has to live as long as `cases`: the table keeps plain pointers into this string.
  const std::string unknownRole =
      "roleID " + std::to_string(static_cast<int>(unknown)) + " is not a value this client knows";
  // The same value can be right in one case and wrong in another: the unknown role may be removed
  // but not added, and NONE goes with CLEAR but not with ADD. A number the enum does name can be
  // refused too, as with ReportReason::Count, where the warning says it "names no reason".
  const std::vector<Case> cases = {
      {"removing a role the server put in the deck", [&] { return deck(unknown, Deck::REMOVE, false); }, nullptr},
      {"lifting a ban the server put in the deck", [&] { return deck(unknown, Deck::REMOVE, true); }, nullptr},
      {"the full deck given back",
       [&] {
         // The unknown role sits in two of the three lists next to a known one. A check of each
         // role in the deck would refuse the message, though the server put the role there.
         return std::make_unique<SendFullRoleDeckMessage>(std::vector<Role>{known, unknown}, std::vector<Role>{unknown},
                                                          std::vector<Role>{});
       },
       nullptr},
      {"adding a known role", [&] { return deck(known, Deck::ADD, false); }, nullptr},
      {"clearing the deck", [&] { return deck(Role::NONE, Deck::CLEAR, false); }, nullptr},
      {"adding an unknown role", [&] { return deck(unknown, Deck::ADD, false); }, unknownRole.c_str()},
      {"banning an unknown role", [&] { return deck(unknown, Deck::ADD, true); }, unknownRole.c_str()},
      {"adding no role", [&] { return deck(Role::NONE, Deck::ADD, false); }, "roleID 0 adds no role"},
      {"an unknown kind of deck change", [&] { return deck(known, static_cast<Deck>(7), false); },
       "updateType 7 is not a value this client knows"},
      {"a vote", [&] { return choice(MenuChoiceType::Vote, MenuChoiceMode::TargetPosition); }, nullptr},
      {"a choice of an unknown mode", [&] { return choice(MenuChoiceType::Vote, static_cast<MenuChoiceMode>(9)); },
       "choiceMode 9 is not a value this client knows"},
      {"a choice of an unknown list", [&] { return choice(static_cast<MenuChoiceType>(40), MenuChoiceMode::Cancel); },
       "choiceType 40 is not a value this client knows"},
      {"a judgment",
       [&] {
         // The valid twin of the next case, so a refusal there is due to the judgment value and
         // not to the other fields.
         return std::make_unique<JudgmentVoteMessage>(2, false, JudgmentVote::JudgmentVoteEnum::GUILTY, false, 1);
       },
       nullptr},
      {"an unknown judgment",
       [&] {
         return std::make_unique<JudgmentVoteMessage>(2, false, static_cast<JudgmentVote::JudgmentVoteEnum>(9), false,
                                                      1);
       },
       "judgmentVote 9 is not a value this client knows"},
      {"an answer to the server's proposal",
       [&] { return std::make_unique<ProposalMessage>(200, 201, ProposalStatus::Accepted); }, nullptr},
      {"an unknown answer", [&] { return std::make_unique<ProposalMessage>(4, 5, static_cast<ProposalStatus>(9)); },
       "status 9 is not a value this client knows"},
      {"a report", [&] { return std::make_unique<ReportPlayerMessage>("Bob", ReportReason::Spam, "spam"); }, nullptr},
      {"a report without a reason",
       [&] { return std::make_unique<ReportPlayerMessage>("Bob", ReportReason{}, "spam"); },
       "reason 0 is not a value this client knows"},
      {"a report past the reasons",
       [&] { return std::make_unique<ReportPlayerMessage>("Bob", ReportReason::Count, "spam"); },
       "reason 5 names no reason"},
      {"an unknown away state", [&] { return std::make_unique<AfkMessage>(1, static_cast<AFKStatus>(0)); },
       "afkStatus 0 is not a value this client knows"},
      {"an unknown host action",
       [&] { return std::make_unique<HostActionMessage>("Bob", static_cast<HostActionType>(40)); },
       "actionType 40 is not a value this client knows"},
      {"an unknown duel choice",
       [&] {
         return std::make_unique<PirateDuelChoiceMessage>(static_cast<PirateDuelChoiceMessage::DuelChoiceType>(7));
       },
       "duelChoice 7 is not a value this client knows"},
  };
  // One connection serves all cases, so a case that damaged it would show up in the ones after it.
  LoginAndWaitForLogin();
  size_t expected = server->ReceivedMessages().size();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Without this, a warning left by an earlier case could satisfy the check for this one; three
    // cases share the NONE or unknown-role wording in part.
    clientLog.Clear();
    std::unique_ptr<GameMessage> message = c.make();
    const bool sent = network.Send(*message);
    // A refused case adds nothing to `expected`, so anything it did put on the wire would upset
    // the counts that follow.
    if (c.refusal) {
      EXPECT_FALSE(sent);
      EXPECT_TRUE(clientLog.Has(Level::Warning, "NetworkService: refused to send " +
                                                    MessageTypeToString(message->MessageId) + ": " + c.refusal))
          << clientLog.Dump();
      continue;
    }
    ASSERT_TRUE(sent) << clientLog.Dump();
    ++expected;
    // Waits for each message before sending the next, so the last one received is the one this
    // case sent.
    ASSERT_TRUE(Pump([&] { return server->ReceivedMessages().size() >= expected; }));
    const auto& received = server->ReceivedMessages().back();
    ASSERT_EQ(received.type, message->MessageId);
    // Stops before the body is read, since a null pointer would be dereferenced on the next line.
    ASSERT_NE(received.message, nullptr);
    // Writes the server's copy again and compares it with the original, which covers every body
    // field, including an unknown role that must come through unchanged.
    EXPECT_EQ(BodyOf(*received.message), BodyOf(*message)) << "the server reads back what was sent";
  }
  // A refused message leaves nothing on the wire: the next one is the next the server reads.
  ReadyMessage ready;
  ASSERT_TRUE(network.Send(ready));
  ASSERT_TRUE(Pump([&] { return server->ReceivedMessages().size() > expected; }));
  // The exact count catches a refused message that still arrived; the wait above would accept any
  // number past `expected`.
  EXPECT_EQ(server->ReceivedMessages().size(), expected + 1);
  EXPECT_EQ(server->ReceivedMessages().back().type, MessageType::READY);
}

TEST_F(NetworkServiceTest, DisconnectDataReachesBothKindsOfSubscriberInItsOrder) {
  struct Case {
    const char* name;
    std::function<std::unique_ptr<GameMessage>()> make;
    std::vector<std::string> expected;
  };
  // Whether the closing data is REMOVE_FROM_CELL decides the order. That message travels inside
  // the disconnect report, so the report comes first; any other message is delivered first, and
  // the report after it carries none.
  const std::vector<Case> cases = {
      {"REMOVE_FROM_CELL: the disconnect first, carrying the message",
       [] { return std::make_unique<RemovePlayerFromCellMessage>(false, RemovedFromGameReason::EXIT_TO_MAIN_MENU); },
       {"disconnected RemoteConnectionClose with REMOVE_FROM_CELL", "any GameIncoming REMOVE_FROM_CELL",
        "received REMOVE_FROM_CELL"}},
      {"another message: the message first, then a disconnect without one",
       [] { return std::make_unique<ChatMessage>("bye"); },
       {"any GameIncoming CHAT", "received CHAT", "disconnected RemoteConnectionClose"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case needs a new login, because the one before ended with the connection closed.
    LoginAndWaitForLogin();
    // Removes the entries of the login, so the comparison below sees only what the disconnect
    // caused.
    recorder.seen.clear();
    recorder.disconnects.clear();
    const std::unique_ptr<GameMessage> message = c.make();
    ASSERT_TRUE(server->DisconnectWith(*message));
    ASSERT_TRUE(Pump([&] { return !recorder.disconnects.empty(); })) << Join(recorder.seen);
    // Goes on polling for 50 ms with a condition that never holds, so a late or doubled event
    // would still land in `seen`. The result is false by design and is ignored.
    Pump([] { return false; }, std::chrono::milliseconds(50));
    EXPECT_EQ(recorder.seen, c.expected) << Join(recorder.seen);
    ASSERT_EQ(recorder.disconnects.size(), 1u);
    EXPECT_EQ(recorder.disconnects[0].disconnectReason, DisconnectReason::RemoteConnectionClose);
    // Needed for the next round: a "received LOGIN" left in `seen` would end its wait too early.
    recorder.seen.clear();
  }
  // The client's log is not cleared between the cases, so it holds the lines of both here.
  ASSERT_TRUE(clientLog.Has(Level::Info, "Disconnected for reason EXIT_TO_MAIN_MENU")) << clientLog.Dump();
  EXPECT_TRUE(clientLog.Has(Level::Info, "Got a message of type: CHAT"));
  // A sent message after the loss goes nowhere and is not reported.
  ReadyMessage ready;
  EXPECT_FALSE(network.Send(ready));
  EXPECT_TRUE(recorder.seen.empty()) << Join(recorder.seen);
}

TEST_F(NetworkServiceTest, ASilentServerEndsInATimeoutWithoutAMessage) {
  // Set before Login so that it applies to the connection made there, and short so that the test
  // need not sit through the usual timeout.
  network.disconnectTimeoutMs = 400;
  LoginAndWaitForLogin();
  recorder.seen.clear();
  // Pump goes on polling the server, which is still there but silent; the client has only the
  // missing answers to go by.
  server->StopAnswering();
  ASSERT_TRUE(Pump([&] { return !recorder.disconnects.empty(); })) << Join(recorder.seen);
  // The exact list shows that the timeout is reported once and that no message is made up to go
  // with it.
  EXPECT_EQ(recorder.seen, (std::vector<std::string>{"disconnected Timeout"}));
  EXPECT_FALSE(recorder.disconnects[0].removePlayerFromCellMessage);
  EXPECT_TRUE(clientLog.Has(Level::Info, "We disconnected because Timeout"));
}

TEST_F(NetworkServiceTest, ReconnectSendsConnectMarkedAsAReconnectAndRaisesOnReconnect) {
  LoginAndWaitForLogin();
  EXPECT_FALSE(recorder.Has("reconnect"));
  // Makes the wait below look for the second LOGIN and not find the first.
  recorder.seen.clear();
  // Takes no parameters: it uses those kept from Login, now marked as a reconnect, as StartParams
  // shows further down.
  network.Reconnect();
  ASSERT_TRUE(Pump([&] { return recorder.Has("received LOGIN"); })) << Join(recorder.seen);
  EXPECT_EQ(recorder.Count("reconnect"), 1u);
  EXPECT_EQ(recorder.seen.front(), "reconnect");  // on connect, before the server's LOGIN
  // The server keeps the old session at index 0 and adds the new one at index 1, with the same
  // uuid to link them.
  ASSERT_EQ(server->Sessions().size(), 2u);
  EXPECT_TRUE(server->Sessions()[1].isReconnect);
  EXPECT_EQ(server->Sessions()[1].uuid, kUuid);
  ASSERT_TRUE(network.StartParams());
  EXPECT_TRUE(network.StartParams()->isReconnect);
  // The old connection was dropped by this side: no loss is reported for it.
  EXPECT_TRUE(recorder.disconnects.empty());
}

TEST_F(NetworkServiceTest, ReconnectBeforeAnyLoginOnlyDropsTheManager) {
  // With no kept parameters there is nowhere to connect to, so no attempt is made and no event is
  // raised.
  network.Reconnect();
  EXPECT_FALSE(network.HasManager());
  EXPECT_FALSE(network.StartParams());
  EXPECT_TRUE(recorder.seen.empty());
}

TEST_F(NetworkServiceTest, ShutdownLeavesNoThreadOrSocketBehind) {
  // Taken after SetUp, so the server's own threads and sockets are part of the baseline and only
  // what the connection adds is measured.
  const size_t threads = ThreadCount();
  const size_t sockets = SocketCount();
  LoginAndWaitForLogin();
  // Makes sure the connection did raise both counts; otherwise equal counts at the end would prove
  // nothing.
  EXPECT_GT(ThreadCount(), threads);
  EXPECT_GT(SocketCount(), sockets);
  // Set by hand so that the check below shows Shutdown clearing it, and not a value that was false
  // all along.
  network.IsReconnecting.Set(true);
  network.Shutdown();
  EXPECT_FALSE(network.HasManager());
  EXPECT_FALSE(network.IsReconnecting.Data());
  // Closing is not a loss the game has to handle.
  network.Update();
  EXPECT_TRUE(recorder.disconnects.empty());
  // The server hears the close; the in-process server's side of the connection may take a
  // moment longer to let its own thread go, which is why the counts are waited for.
  ASSERT_TRUE(Pump([&] { return !server->Sessions()[0].connected; }));
  // The result is not checked here; the two comparisons that follow fail with the actual counts,
  // which says more than a timed-out wait.
  Pump([&] { return ThreadCount() == threads && SocketCount() == sockets; });
  EXPECT_EQ(ThreadCount(), threads);
  EXPECT_EQ(SocketCount(), sockets);
}

TEST_F(NetworkServiceTest, AHostThatCannotBeResolvedEndsStartWithAnUnknownHostReport) {
  // The ".invalid" ending is reserved and never resolves, so the outcome does not depend on the
  // machine's network.
  network.Login(Params("no-such-host.invalid"));
  EXPECT_FALSE(network.HasManager());
  // Nothing was polled, so the report was raised inside Login itself: a subscriber must be ready
  // for it before Login returns.
  ASSERT_EQ(recorder.disconnects.size(), 1u);
  EXPECT_EQ(recorder.disconnects[0].disconnectReason, DisconnectReason::UnknownHost);
  EXPECT_TRUE(clientLog.HasPrefix(Level::Error, "NetworkService: cannot resolve the game server's host \"no-such-host.invalid\""))
      << clientLog.Dump();
  // The parameters are kept, so the player can try again.
  ASSERT_TRUE(network.StartParams());
  EXPECT_EQ(network.StartParams()->address, "no-such-host.invalid");
}

}  // namespace
