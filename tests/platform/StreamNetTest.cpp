/*
 * Exercises the streaming network layer piece by piece: the queue that carries work to the main
 * thread, the loopback HTTP listener, the chat line parser, the chat client, the WebSocket
 * transport and the web API client. The chat client runs on an in-memory transport, so a test
 * plays the server by calling the stored callbacks and reads the client's replies from a list,
 * while its events reach subscribers when the dispatcher is drained. The listener, WebSocket and
 * web API tests use real sockets on 127.0.0.1. Where a result arrives by callback from a real
 * connection, the test sets an atomic flag in it and waits for that flag with PumpUntil.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <thread>

#include "platform/net/LoopbackHttpListener.h"
#include "platform/net/HttpClient.h"
#include "platform/net/MainThreadDispatcher.h"
#include "platform/net/SecureWebSocketClient.h"
#include "platform/net/StreamChatClient.h"
#include "platform/net/StreamWebApiClient.h"
#include "tests/support/EngineScope.h"
#include "tests/support/LoopbackPeer.h"

using namespace platform::net;

namespace {

TEST(MainThreadDispatcher, RunsWorkFromOtherThreadsInOrderOnTheDrainingThread) {
  MainThreadDispatcher dispatcher;
  std::vector<int> order;
  std::vector<std::thread::id> threads;
  std::thread worker([&] {
    // `i` is captured by value because the posted work runs after this loop has ended; a reference
    // to it would dangle by then.
    for (int i = 0; i < 3; ++i)
      dispatcher.Post([&, i] {
        order.push_back(i);
        threads.push_back(std::this_thread::get_id());
      });
  });
  // Joining before anything else is posted fixes the order, with 0, 1 and 2 ahead of the main
  // thread's own work. It also means that the two vectors are not shared between running threads.
  worker.join();
  EXPECT_TRUE(order.empty());
  // Work posted while draining waits for the next drain, so a handler cannot starve a frame.
  dispatcher.Post([&] { dispatcher.Post([&] { order.push_back(9); }); });
  // Three items from the worker and the outer lambda make 4. The inner lambda is queued during
  // this drain and left over, so 9 is missing from `order` and one item is still pending.
  EXPECT_EQ(dispatcher.Drain(), 4u);
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
  for (auto id : threads) EXPECT_EQ(id, std::this_thread::get_id());
  EXPECT_EQ(dispatcher.Pending(), 1u);
}

TEST(MainThreadDispatcher, AttachedToAnEngineDrainsEveryFrame) {
  testsupport::EngineScope scope;
  MainThreadDispatcher dispatcher;
  dispatcher.AttachTo(scope.engine);
  int runs = 0;
  dispatcher.Post([&] { ++runs; });
  // Step does the draining here; the test never calls Drain itself.
  scope.engine.Step();
  EXPECT_EQ(runs, 1);
  // Work posted after Detach stays unrun through the next Step, so the count remains 1.
  dispatcher.Detach();
  dispatcher.Post([&] { ++runs; });
  scope.engine.Step();
  EXPECT_EQ(runs, 1);
}

TEST(LoopbackHttpListener, AnswersOnLoopbackAndRefusesAPortInUse) {
  // The handler cannot run on the test's own thread, which is blocked inside the client call while
  // the answer is made, so the count is atomic.
  std::atomic<int> calls{0};
  LoopbackHttpListener listener;
  // Port 0 asks the system for a free port. Port() then tells which one it was, and the handler
  // echoes the same number from `localPort`.
  ASSERT_TRUE(listener.Start(0, [&](const LoopbackHttpRequest& r) {
    ++calls;
    return LoopbackHttpResponse{200, "text/plain", r.method + " " + r.path + " " + r.body + " " + std::to_string(r.localPort)};
  }));
  const uint16_t port = listener.Port();
  httplib::Client client("127.0.0.1", port);
  // A GET has no body, so the echo has two spaces in a row: the one after the path and the one
  // after the empty body.
  EXPECT_EQ(client.Get("/a")->body, "GET /a  " + std::to_string(port));
  EXPECT_EQ(client.Post("/", "x=1", "text/plain")->body, "POST / x=1 " + std::to_string(port));

  LoopbackHttpListener second;
  EXPECT_FALSE(second.Start(port, [](const auto&) { return LoopbackHttpResponse{}; }));
  // The first free port of a range, past the one held.
  auto bound = BindFirstFreeLoopbackPort(port, static_cast<uint16_t>(port + 1), [](const auto&) { return LoopbackHttpResponse{}; });
  // `port` is held by `listener`, so a success can only be `port + 1`. Another process may hold
  // that one, so an empty result is accepted too.
  if (bound) {
    EXPECT_EQ(bound->port, port + 1);
  }

  // Stop is called twice because a repeated call has to be harmless.
  listener.Stop();
  listener.Stop();
  EXPECT_FALSE(listener.IsListening());
  EXPECT_FALSE(client.Get("/a"));
  // Only the GET and the POST were answered; the request after Stop never reached the handler.
  EXPECT_EQ(calls.load(), 2);
}

// A Stop that missed a listener still coming up could hang or leave it running. Five rounds give
// such a race more chances to show.
TEST(LoopbackHttpListener, StopRightAfterStartReturns) {
  for (int i = 0; i < 5; ++i) {
    LoopbackHttpListener listener;
    ASSERT_TRUE(listener.Start(0, [](const auto&) { return LoopbackHttpResponse{}; }));
    listener.Stop();
  }
}

TEST(ChatLine, Parsing) {
  struct Case {
    std::string line;
    std::string nick, command;
    std::vector<std::string> params;
  };
  // The nick ends at the `!`, or is the whole prefix when there is none, as with `tmi.host`;
  // without a prefix it is empty. Leading `@` tags are skipped. A colon that opens a parameter
  // makes it the last one, running to the end of the line with its spaces and further colons kept,
  // so `::) colon` gives `:) colon`.
  const Case cases[] = {
      {":viewer!viewer@viewer.host PRIVMSG #chan :hello there\r\n", "viewer", "PRIVMSG", {"#chan", "hello there"}},
      {"@badges=x;color=#FF0000 :v!v@h PRIVMSG #c :12", "v", "PRIVMSG", {"#c", "12"}},
      {"PING :tmi.host", "", "PING", {"tmi.host"}},
      {":tmi.host 001 streamer :Welcome", "tmi.host", "001", {"streamer", "Welcome"}},
      {":a!a@h PRIVMSG #c ::) colon", "a", "PRIVMSG", {"#c", ":) colon"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    auto got = ParseChatLine(c.line);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->prefixNick, c.nick);
    EXPECT_EQ(got->command, c.command);
    EXPECT_EQ(got->params, c.params);
  }
  // None of these holds a command: an empty line, a bare line ending, and tags with nothing after
  // them. The parser answers with an empty result instead of a line with blank fields.
  EXPECT_FALSE(ParseChatLine(""));
  EXPECT_FALSE(ParseChatLine("\r\n"));
  EXPECT_FALSE(ParseChatLine("@tags-only"));
}

// A transport in memory: what the client sends is kept, the test plays the server.
class MemoryTransport final : public IChatTransport {
 public:
  // Reports success without calling `opened`, so that a test can look at the client between
  // Connect and the moment the connection is up.
  bool Open(const std::string& a, Callbacks c, std::string&) override {
    address = a;
    callbacks = std::move(c);
    return true;
  }
  void Send(const std::string& text) override { sent.push_back(text); }
  // Does not call `closed`; a test that wants the end of the connection reported calls that
  // callback itself.
  void Close() override {}
  std::string address;
  Callbacks callbacks;
  std::vector<std::string> sent;
};

// A chat client on a memory transport, and the dispatcher its events wait in.
struct ChatOnMemory {
  // Declared before `chat`, which is given it, so it is built first and destroyed last.
  MainThreadDispatcher dispatcher;
  // `chat` takes ownership through the unique_ptr below. This pointer only looks at the transport,
  // must not be deleted, and has to be initialized before `chat`.
  MemoryTransport* wire = new MemoryTransport;
  StreamChatClient chat{std::unique_ptr<IChatTransport>(wire), dispatcher};
};

TEST(StreamChatClient, LogsInJoinsReadsMessagesAndAnswersPings) {
  ChatOnMemory on;
  MainThreadDispatcher& dispatcher = on.dispatcher;
  MemoryTransport& wire = *on.wire;
  StreamChatClient& chat = on.chat;
  std::vector<std::string> events;
  auto s1 = chat.OnConnected.Subscribe([&](const std::string& u, const std::string& c) { events.push_back("connected " + u + " " + c); });
  auto s2 = chat.OnJoinedChannel.Subscribe([&](const std::string& c) { events.push_back("joined " + c); });
  auto s3 = chat.OnMessageReceived.Subscribe(
      [&](const ChatMessage& m) { events.push_back("message " + m.userName + " " + m.channel + " " + m.text); });

  // The name keeps its capitals in ConnectedUserName and in the connected event, but NICK, JOIN
  // and PRIVMSG all carry it in lower case.
  chat.Initialize({"StreamerOne", "tok", "ws://127.0.0.1:1/"}, "StreamerOne");
  std::string error;
  ASSERT_TRUE(chat.Connect(error));
  EXPECT_EQ(wire.address, "ws://127.0.0.1:1/");
  chat.SendMessage("streamerone", "too early");  // not connected yet: dropped
  wire.callbacks.opened();
  // The whole list is compared, which also shows that the early message was not sent. PASS has to
  // go out before NICK.
  EXPECT_EQ(wire.sent, (std::vector<std::string>{"PASS oauth:tok\r\n", "NICK streamerone\r\n"}));

  // One frame may hold several lines, so the client has to split it before parsing.
  wire.callbacks.message(":tmi 001 streamerone :Welcome\r\n:tmi 002 streamerone :Host\r\n");
  wire.callbacks.message(":streamerone!streamerone@h JOIN #streamerone\r\n");
  wire.callbacks.message(":viewer!viewer@h PRIVMSG #streamerone :12\r\nPING :tmi\r\n");
  // The PONG is on the wire before any drain: replies to the server do not wait for the main
  // thread, unlike the events.
  EXPECT_EQ(wire.sent.back(), "PONG :tmi\r\n");
  // Index 2 is the first line after PASS and NICK, so the join was sent while the server's
  // messages were being handled and not together with the login.
  EXPECT_EQ(wire.sent[2], "JOIN #streamerone\r\n");
  EXPECT_TRUE(events.empty());  // nothing before the main thread drains
  dispatcher.Drain();
  EXPECT_EQ(events, (std::vector<std::string>{"connected StreamerOne streamerone", "joined streamerone",
                                              "message viewer streamerone 12"}));
  EXPECT_TRUE(chat.IsConnected());
  EXPECT_EQ(chat.ConnectedUserName(), "StreamerOne");

  // A line break in a posted text cannot start a second command.
  chat.SendMessage("#StreamerOne", "vote now\r\nJOIN #other");
  // The line break is removed without a space in its place, hence `nowJOIN`. The channel is put in
  // lower case, and its `#` is not doubled.
  EXPECT_EQ(wire.sent.back(), "PRIVMSG #streamerone :vote nowJOIN #other\r\n");
}

TEST(StreamChatClient, ARefusedLoginOrAClosedConnectionIsReported) {
  ChatOnMemory on;
  MainThreadDispatcher& dispatcher = on.dispatcher;
  MemoryTransport& wire = *on.wire;
  StreamChatClient& chat = on.chat;
  std::vector<std::string> errors;
  auto s = chat.OnConnectionError.Subscribe([&](const std::string& r) { errors.push_back(r); });
  chat.Initialize({"s", "bad", "ws://127.0.0.1:1/"}, "s");
  std::string error;
  ASSERT_TRUE(chat.Connect(error));
  // A refused login comes as a NOTICE, whose text becomes the error. The close that follows is a
  // second error with the transport's own reason, so subscribers hear of both, in order.
  wire.callbacks.message(":tmi NOTICE * :Login authentication failed\r\n");
  wire.callbacks.closed("eof");
  dispatcher.Drain();
  EXPECT_EQ(errors, (std::vector<std::string>{"Login authentication failed", "eof"}));
  EXPECT_FALSE(chat.IsConnected());
}

// A chat server whose answer to the upgrade is not one: the connection ends, reported as
// closed, and never opens. The status numbers the WebSocket library does not know (4421) once
// stopped a sanitizer build.
TEST(SecureWebSocketClient, AnAnswerThatIsNoUpgradeEndsTheConnection) {
  // In turn: a status number outside the three-digit range, an ordinary page with a body, an
  // upgrade that lacks the required Sec-WebSocket-Accept header, and text that is not HTTP.
  const char* answers[] = {
      "HTTP/1.1 4421 OK\r\n\r\n",
      "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nno",
      "HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n\r\n",
      "not http at all\r\n\r\n",
  };
  for (const char* answer : answers) {
    SCOPED_TRACE(answer);
    testsupport::LoopbackPeer server;
    // The flags are declared before `client`, so they outlive it; the callbacks hold references to
    // them.
    std::atomic<bool> opened = false;
    std::atomic<bool> closed = false;
    IChatTransport::Callbacks callbacks;
    callbacks.opened = [&] { opened = true; };
    callbacks.closed = [&](const std::string&) { closed = true; };
    SecureWebSocketClient client;
    std::string error;
    ASSERT_TRUE(client.Open("ws://127.0.0.1:" + std::to_string(server.Port()) + "/", std::move(callbacks), error)) << error;
    server.Accept();
    std::string request;
    // The request may arrive in pieces, so reading goes on until the blank line that ends its
    // headers. Only then is the answer sent.
    ASSERT_TRUE(testsupport::PumpUntil(
        [&] {
          const std::vector<uint8_t> more = server.ReadAvailable();
          request.append(more.begin(), more.end());
        },
        [&] { return request.find("\r\n\r\n") != std::string::npos; }));
    const std::string text(answer);
    server.Write(std::vector<uint8_t>(text.begin(), text.end()));
    server.Close();
    EXPECT_TRUE(testsupport::PumpUntil([] {}, [&] { return closed.load(); }));
    EXPECT_FALSE(opened);
    client.Close();
  }
}

TEST(StreamWebApi, AddressesAndAnswers) {
  // Unencrypted http and ws are allowed for the loopback address alone. `127.0.0.1.example` is a
  // host name that merely begins like it, so the host has to be compared as a whole and not by its
  // prefix.
  EXPECT_TRUE(IsAllowedWebApiAddress("https://api.example/helix/users"));
  EXPECT_TRUE(IsAllowedWebApiAddress("http://127.0.0.1:8080/helix/users"));
  EXPECT_FALSE(IsAllowedWebApiAddress("http://api.example/helix/users"));
  EXPECT_FALSE(IsAllowedWebApiAddress("http://127.0.0.1.example/"));
  EXPECT_TRUE(IsAllowedChatAddress("wss://chat.example:443"));
  EXPECT_TRUE(IsAllowedChatAddress("ws://127.0.0.1:5000/"));
  EXPECT_FALSE(IsAllowedChatAddress("ws://chat.example:80"));

  EXPECT_EQ(ParseUserDisplayNames(R"({"data":[{"display_name":"One","login":"one"},{"display_name":"Two"}]})"),
            (std::vector<std::string>{"One", "Two"}));
  EXPECT_EQ(ParseUserDisplayNames(R"({"data":[]})"), std::vector<std::string>{});
  // An empty `data` array is a valid answer with no names, while these give no result at all. They
  // cover missing or broken JSON, `data` that is no array, a name that is a number, and a top
  // level that is no object.
  for (const char* bad : {"", "not json", R"({"data":{}})", R"({"data":[{"display_name":3}]})", R"([1])"})
    EXPECT_FALSE(ParseUserDisplayNames(bad)) << bad;
}

TEST(StreamWebApi, LooksUpTheTokensOwnUserWithItsHeaders) {
  httplib::Server fake;
  std::string auth, clientId;
  fake.Get("/helix/users", [&](const httplib::Request& r, httplib::Response& res) {
    auth = r.get_header_value("Authorization");
    clientId = r.get_header_value("Client-Id");
    res.set_content(R"({"data":[{"display_name":"StreamerOne"}]})", "application/json");
  });
  // Binding before the thread starts makes the port known at once. The wait for is_running then
  // keeps the request and the later stop() from overtaking the server's start.
  const int port = fake.bind_to_any_port("127.0.0.1");
  std::thread server([&] { fake.listen_after_bind(); });
  while (!fake.is_running()) std::this_thread::yield();

  // `names` itself is not atomic. It is written before `done` is set and read after `done` has
  // been seen, so the flag hands it over between threads.
  std::atomic<bool> done{false};
  std::optional<std::vector<std::string>> names;
  {
    // The inner scope destroys the client before the fake server stops and before the captured
    // headers are compared.
    StreamWebApiClient api("http://127.0.0.1:" + std::to_string(port));
    api.SetClientId("client0");
    api.SetAccessToken("tok123");
    api.GetUsers([&](std::optional<std::vector<std::string>> n) {
      names = std::move(n);
      done = true;
    });
    EXPECT_TRUE(testsupport::PumpUntil([] {}, [&] { return done.load(); }));
  }
  fake.stop();
  server.join();
  EXPECT_EQ(names, (std::vector<std::string>{"StreamerOne"}));
  EXPECT_EQ(auth, "Bearer tok123");
  EXPECT_EQ(clientId, "client0");

  std::atomic<bool> refused{false};
  StreamWebApiClient plain("http://api.example");
  // Plain http to a host that is not loopback breaks the rule tested above. The caller still gets
  // its callback, with an empty optional, and is not left waiting.
  plain.GetUsers([&](std::optional<std::vector<std::string>> n) { refused = !n.has_value(); });
  EXPECT_TRUE(testsupport::PumpUntil([] {}, [&] { return refused.load(); }));
}

}  // namespace
