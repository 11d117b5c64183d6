/*
 * Drives the home network service through a fake socket, a recording shell and a capturing logger,
 * and once over a real loopback connection. Incoming tests hand a frame to ProcessMessages and
 * compare what handlers, log lines and bug reports recorded; outgoing tests call SendMessage, Ping
 * or Connect and read what reached the socket. The fixture gives the socket to the service but
 * keeps a raw pointer, through which tests raise socket events and set the ping result. A fixed
 * clock makes the times in the log lines exact. The loopback test lets the service use its own
 * socket and must call Poll for traffic to arrive.
 */
#include "protocol/home/HomeNetworkService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/codec/Crypto.h"
#include "platform/crypto/Crypto.h"
#include "protocol/home/IncomingMessages.h"
#include "protocol/home/OutgoingMessages.h"
#include "tests/support/CapturingLogger.h"
#include "tests/support/LoopbackPeer.h"
#include "tests/support/TestEnv.h"

using namespace Home;
using namespace Home::Services;
using namespace Home::Messages::Incoming;
using namespace Home::Messages::Outgoing;
using Home::Shared::Enums::DisconnectErrorReason;
using Home::Shared::Enums::LoginStatus;
using testsupport::CapturingLogger;
using testsupport::Level;
using namespace std::string_literals;

namespace {

// A plain literal converted to string_view ends at its first zero, so these frames carry a type
// byte and a body but no closing zero. For example "\x03{\"Status\":0}" gives 13 bytes: the type 3
// and 12 characters of JSON.
SharedBytes Frame(std::string_view bytes) { return std::make_shared<ByteArray>(bytes.begin(), bytes.end()); }

// Owns copies of the text, because the shell receives views that need not outlive the call.
struct BugReport {
  DisconnectErrorReason reason;
  std::string user, description, trace;
};

// Stands in for the application shell. Its public fields are the test's inputs, and reports
// collects what the service files in order.
class RecordingShell : public IHomeShellSeam {
 public:
  using IHomeShellSeam::FileAutoBugReport;
  void FileAutoBugReport(DisconnectErrorReason reason, std::string_view user, std::string_view description,
                         std::string_view trace) override {
    reports.push_back({reason, std::string(user), std::string(description), std::string(trace)});
  }
  bool IsInternetReachable() const override { return reachable; }
  // The pointer leads into the optional itself, so it is valid only until account is reset or the
  // shell is destroyed.
  const Data::UserInformation* GetMyUserInfo() const override { return account ? &*account : nullptr; }
  bool AsyncLogin() const override { return async; }

  std::vector<BugReport> reports;
  bool reachable = true;
  bool async = false;
  // Empty by default; a report filed then names its user as "N/A".
  std::optional<Data::UserInformation> account;
};

// Records what the service asks of its socket.
class FakeSocket : public ISocketService {
 public:
  void ConnectAsync(const std::string& host, int32_t port, bool reporting, bool isReconnect) override {
    // A flag adds its word only when it is set, so "Connect h:1" also proves that reporting and
    // isReconnect were both false.
    calls.push_back("ConnectAsync " + host + ":" + std::to_string(port) + (reporting ? " reporting" : "") + (isReconnect ? " reconnect" : ""));
  }
  void Connect(const std::string& host, int32_t port, bool reporting, bool isReconnect) override {
    calls.push_back("Connect " + host + ":" + std::to_string(port) + (reporting ? " reporting" : "") + (isReconnect ? " reconnect" : ""));
  }
  void Disconnect() override { calls.push_back("Disconnect"); }
  // The span only borrows the caller's bytes, so the frame is copied before the call returns.
  void Send(std::span<const uint8_t> frame) override { sent.emplace_back(frame.begin(), frame.end()); }
  bool Ping(std::span<const uint8_t> frame) override {
    pinged.emplace_back(frame.begin(), frame.end());
    return pingResult;
  }
  void Poll() override { calls.push_back("Poll"); }
  Status GetStatus() const override { return Status::DISCONNECTED; }

  std::vector<std::string> calls;
  std::vector<ByteArray> sent;
  std::vector<ByteArray> pinged;
  // The answer Ping gives after recording the frame; false plays a dead connection.
  bool pingResult = true;
};

// A message whose body would cut its own frame.
class BrokenMessage : public OutgoingHomeMessage {
 public:
  BrokenMessage() : OutgoingHomeMessage(OutgoingMessageType::RequestGame) {}
  // Zero is the byte that ends a frame on the wire, so a body holding one would be read by the
  // peer as two frames.
  void SerializeData(WriteBuffer& writer) const override { writer.WriteByte(0); }
};

// Each test gets a fresh service that is initialised but not connected. Connection state changes
// only when the test raises one of the fake's events or the service itself acts.
class HomeNetworkServiceTest : public ::testing::Test {
 protected:
  HomeNetworkServiceTest() {
    auto s = std::make_unique<FakeSocket>();
    // The raw pointer must be taken before the move, which leaves s empty. The service owns the
    // socket from then on, so this pointer must not be used after the service is gone.
    socket = s.get();
    service.Init(&log, &shell, std::move(s));
  }

  // The time part, 07:08:09, is the one expected in the traffic log lines.
  testsupport::ManualClockScope clock{platform::DateTime::FromDate(2026, 5, 6, 7, 8, 9)};
  CapturingLogger log;
  RecordingShell shell;
  FakeSocket* socket = nullptr;
  // Declared last and so destroyed first, while the logger and shell it was given pointers to
  // still exist.
  HomeNetworkService service;
};

TEST_F(HomeNetworkServiceTest, DispatchesToTheTypesHandlersThenToTheAnyMessageObserver) {
  std::vector<std::string> order;
  // The returned handle stands for the registration: resetting it removes the handler, so the
  // tests hold it in a variable for as long as the handler is needed.
  auto typed = service.RegisterCallback<LoginResultsMessage>([&](const LoginResultsMessage& m) {
    order.push_back("typed " + Shared::Enums::ToString(m.Data->Status));
  });
  auto plain = service.RegisterCallback(IncomingMessageType::LoginResult, [&](const IncomingHomeMessage& m) {
    order.push_back("plain " + std::to_string(m.MessageId));
  });
  auto any = service.OnAnyMessage.Subscribe([&](const MessageBase& m) {
    order.push_back(std::string("any ") + (m.MessageCategory == MessageCategoryType::HomeIncoming ? "in" : "out"));
  });
  // Status 0 reads as Success. The typed and the plain handler run in the order they were
  // registered, and the observer comes last.
  service.ProcessMessages(Frame("\x03{\"Status\":0}"));
  EXPECT_EQ(order, (std::vector<std::string>{"typed Success", "plain 3", "any in"}));
  EXPECT_TRUE(log.lines.empty());  // log level 0: no traffic lines
}

TEST_F(HomeNetworkServiceTest, AHandlerRegisteredTwiceRunsTwiceAndUnregisteringRemovesOne) {
  int calls = 0;
  auto a = service.RegisterCallback(IncomingMessageType::ServerDisconnect, [&](const IncomingHomeMessage&) { ++calls; });
  auto b = service.RegisterCallback(IncomingMessageType::ServerDisconnect, [&](const IncomingHomeMessage&) { ++calls; });
  service.ProcessMessages(Frame("\x04{\"Status\":7}"));
  EXPECT_EQ(calls, 2);
  // The first two handler calls make 2; with one registration removed the next frame adds 1,
  // giving 3. Removal goes by handle, not by message type, or the second handler would have gone
  // as well.
  service.UnregisterCallback(IncomingMessageType::ServerDisconnect, a);
  service.ProcessMessages(Frame("\x04{\"Status\":7}"));
  EXPECT_EQ(calls, 3);
}

TEST_F(HomeNetworkServiceTest, KnownTypesWithoutHandlersStillReachTheAnyMessageObserver) {
  int any = 0;
  auto sub = service.OnAnyMessage.Subscribe([&](const MessageBase&) { ++any; });
  // 0x18 is type 24. Status is given by name here and by number elsewhere; both forms are read,
  // since a frame that fails to parse would not reach the observer.
  service.ProcessMessages(Frame("\x18{\"Status\":\"Failure\",\"Reason\":9}"));
  EXPECT_EQ(any, 1);
}

TEST_F(HomeNetworkServiceTest, UnknownTypesAreLoggedAndDropped) {
  testsupport::PlatformLogCapture platformLog;
  int any = 0;
  auto sub = service.OnAnyMessage.Subscribe([&](const MessageBase&) { ++any; });
  // 0x3A is 3 * 16 + 10 = 58. The type has no class, so the text goes to the platform log as it
  // came and no message object is made for the observer.
  service.ProcessMessages(Frame("\x3A{\"q\":1}"));  // 58
  EXPECT_TRUE(log.Has(Level::Warning, "Message #58 is deprecated or not yet implemented."));
  ASSERT_EQ(platformLog.lines.size(), 1u);
  EXPECT_EQ(platformLog.lines[0].text, "Unknown Home Message. Id: 58 Json {\"q\":1}");
  // A "null" body of an unknown type is not shown.
  service.ProcessMessages(Frame("\x3Anull"));
  service.ProcessMessages(Frame("\x2D{\"x\":2}"));  // 45
  // Two more frames were fed but only one line was added, which is how the silence for the "null"
  // body is proved.
  ASSERT_EQ(platformLog.lines.size(), 2u);
  EXPECT_EQ(platformLog.lines[1].text, "Unknown Home Message. Id: 45 Json {\"x\":2}");
  EXPECT_EQ(any, 0);
}

TEST_F(HomeNetworkServiceTest, AnUnreadableFrameIsReportedAndTheNextOneIsRead) {
  shell.account = Data::UserInformation{};
  shell.account->AccountName = "Ann";
  std::vector<LoginStatus> seen;
  auto sub = service.RegisterCallback<LoginResultsMessage>([&](const LoginResultsMessage& m) { seen.push_back(m.Data->Status); });
  // Status accepts a number or a known name, so the text "x" makes the body unreadable. The
  // exception must stay inside ProcessMessages, or the good frame after it would never be read.
  service.ProcessMessages(Frame("\x03{\"Status\":\"x\"}"));
  service.ProcessMessages(Frame("\x03{\"Status\":4}"));
  EXPECT_EQ(seen, (std::vector<LoginStatus>{LoginStatus::InvalidClientVersion}));
  ASSERT_EQ(shell.reports.size(), 1u);
  EXPECT_EQ(shell.reports[0].reason, DisconnectErrorReason::None);
  EXPECT_EQ(shell.reports[0].user, "Ann");
  // The description quotes the body and then the whole frame in hex. The hex starts with the type
  // byte 03, so it covers 15 bytes where the quoted body has 14.
  EXPECT_EQ(shell.reports[0].description, "Message 3: Unable to parse message \"{\"Status\":\"x\"}\"(037B22537461747573223A2278227D)");
  EXPECT_EQ(shell.reports[0].trace, "member 'Status': expected a signed integer in range");
  EXPECT_TRUE(log.Has(Level::Exception, shell.reports[0].description));
}

// Garbage from the server reaches the log and the report escaped and cut short: no raw byte, no
// line break of the peer's, and no more than a short prefix of a long frame.
TEST_F(HomeNetworkServiceTest, BytesFromThePeerAreLoggedEscapedAndCut) {
  testsupport::PlatformLogCapture platformLog;
  // 0x63 is type 99. The body begins with a line break, a control byte, a byte above ASCII and a
  // backslash, each of which has to be escaped in its own way.
  std::string garbage = "\x63{\"a\":\"\n\x01\xFF\\";
  garbage += std::string(5000, 'q');
  service.ProcessMessages(Frame(garbage));
  ASSERT_EQ(platformLog.lines.size(), 1u);
  // The cut counts body bytes before escaping: 6 for {"a":" and 4 awkward ones plus 54 letters
  // make 64. The total shown leaves out the type byte, so it is 10 + 5000 = 5010.
  EXPECT_EQ(platformLog.lines[0].text, "Unknown Home Message. Id: 99 Json {\"a\":\"\\x0A\\x01\\xFF\\\\" + std::string(54, 'q') +
                                           "... (" + std::to_string(garbage.size() - 1) + " bytes)");

  std::string bad = "\x03{\"Status\":\"\n\xFE";
  bad += std::string(5000, 'z');
  service.ProcessMessages(Frame(bad));
  ASSERT_EQ(shell.reports.size(), 1u);
  const std::string& description = shell.reports[0].description;
  // rfind with position 0 can match only at the start, so this is a prefix test. The rest of the
  // text depends on where the cut falls and is checked by length alone.
  EXPECT_EQ(description.rfind("Message 3: Unable to parse message \"{\"Status\":\"\\x0A\\xFE", 0), 0u) << description;
  EXPECT_LT(description.size(), 300u);
  // The cast gives both pointers the same type, without which the braced list has no common
  // element type to deduce.
  for (const std::string* text : {&description, static_cast<const std::string*>(&shell.reports[0].trace)}) {
    EXPECT_LE(text->size(), 400u);
    // Only printable ASCII, 0x20 to 0x7E, may pass. Where char is signed, bytes from 0x80 up are
    // negative and fail the first comparison; the casts in the message show them as 0 to 255.
    for (const char c : *text) EXPECT_TRUE(c >= 0x20 && c < 0x7F) << "raw byte " << static_cast<int>(static_cast<unsigned char>(c));
  }
}

TEST_F(HomeNetworkServiceTest, AFailingHandlerStopsTheLaterHandlersOfThatFrameOnly) {
  int later = 0;
  int any = 0;
  auto a = service.RegisterCallback(IncomingMessageType::LoginResult, [](const IncomingHomeMessage&) {
    throw std::runtime_error("handler broke");
  });
  auto b = service.RegisterCallback(IncomingMessageType::LoginResult, [&](const IncomingHomeMessage&) { ++later; });
  auto c = service.OnAnyMessage.Subscribe([&](const MessageBase&) { ++any; });
  // The exception ends the dispatch of this frame, so neither the second handler nor the observer
  // sees it, but ProcessMessages itself does not throw.
  service.ProcessMessages(Frame("\x03{\"Status\":0}"));
  EXPECT_EQ(later, 0);
  EXPECT_EQ(any, 0);
  ASSERT_EQ(shell.reports.size(), 1u);
  EXPECT_EQ(shell.reports[0].user, "N/A");
  EXPECT_EQ(shell.reports[0].description, "handler broke");
  // With the failing handler gone the same frame reaches both others, which shows that the failure
  // left no lasting state behind.
  a.Reset();
  service.ProcessMessages(Frame("\x03{\"Status\":0}"));
  EXPECT_EQ(later, 1);
  EXPECT_EQ(any, 1);
}

TEST_F(HomeNetworkServiceTest, RegisteringForATypeWithoutAClassIsRefused) {
  auto in = service.RegisterCallback(IncomingMessageType::ModderApiQueryResults, [](const IncomingHomeMessage&) {});
  // Incoming and outgoing types are numbered separately. Outgoing 24 has no class although
  // incoming 24 is a known type that other tests receive.
  auto out = service.RegisterCallback(OutgoingMessageType::ModderApiQuery, [](const OutgoingHomeMessage&) {});
  EXPECT_FALSE(in.Active());
  EXPECT_FALSE(out.Active());
  EXPECT_TRUE(log.Has(Level::Error, "Unable to RegisterCallback for message 58. Unknown type."));
  EXPECT_TRUE(log.Has(Level::Error, "Unable to RegisterCallback for message 24. Unknown type."));
  ASSERT_EQ(shell.reports.size(), 2u);
  EXPECT_EQ(shell.reports[0].user, "N/A");
  EXPECT_EQ(shell.reports[0].description, "Unable to RegisterCallback for message 58. Unknown type.");

  // LoginResult does have a class, so this refusal comes from the missing Init. Registering must
  // then return an inactive handle without needing a logger or shell.
  HomeNetworkService uninitialised;
  EXPECT_FALSE(uninitialised.RegisterCallback(IncomingMessageType::LoginResult, [](const IncomingHomeMessage&) {}).Active());
}

TEST_F(HomeNetworkServiceTest, SendingLogsByLevelAndShowsTheMessageToItsHandlers) {
  // One log level and the exact lines it must produce, so an extra line fails as surely as a
  // missing one.
  struct Case {
    int level;
    std::vector<std::string> lines;
  };
  const std::string first = "<color=#A64DFF>[Sending] <b>RequestGame</b> (Message 9) @ 07:08:09</color>";
  // Members that were never set are still written, as empty strings, so the body is the same in
  // every round.
  const std::string body = R"({"Code":"","Server":"","GameType":1})";
  std::string hex = "09";
  for (char c : body) {
    static const char* d = "0123456789ABCDEF";
    // The high half of the byte is looked up first, then the low half: '{' is 0x7B, giving 7 and
    // B.
    hex += std::string(" 0x") + d[static_cast<uint8_t>(c) >> 4] + d[c & 15];
  }
  hex += " 0x00";
  // The count covers the whole frame: 36 characters of body plus the type byte and the closing
  // zero make 38.
  const std::string bytesLine = "<color=#A64DFF>[Sending] " + std::to_string(body.size() + 2) + " Bytes: 0x" + hex + "</color>";
  // The type byte 9 is a tab, which the trim takes away with the closing zero.
  const std::string textLine = "<color=#A64DFF>[Sending] String: " + body + "</color>";
  // Each entry repeats the lines of the one before it: level 1 gives the headline, 3 adds the
  // bytes and 4 adds the text.
  const Case cases[] = {{0, {}}, {1, {first}}, {3, {first, bytesLine}}, {4, {first, bytesLine, textLine}}};
  for (const Case& c : cases) {
    // Lines from the previous round would otherwise be compared with this round's list.
    log.Clear();
    service.SetNetworkLogLevel(c.level);
    int handled = 0;
    // Adding GameType, which is 1, checks two things at once: the handler ran exactly once and saw
    // the caller's value.
    auto sub = service.RegisterCallback<RequestGameMessage>([&](const RequestGameMessage& m) { handled += m.Data.GameType; });
    RequestGameMessage request;
    request.Data.GameType = 1;
    EXPECT_TRUE(service.SendMessage(request));
    std::vector<std::string> texts;
    for (const auto& l : log.lines) texts.push_back(l.text);
    EXPECT_EQ(texts, c.lines) << "level " << c.level;
    EXPECT_EQ(handled, 1);
  }
  // One frame for each round; the log level must not affect what is sent.
  EXPECT_EQ(socket->sent.size(), 4u);
}

TEST_F(HomeNetworkServiceTest, CredentialFramesAreLoggedWithTheirFirstLineOnly) {
  // Far above level 4, where bytes and text are logged for other messages, so a single line per
  // message can only come from the rule for credential frames.
  service.SetNetworkLogLevel(99);
  LoginMessage login(0, "", Shared::Enums::LoginType::Android, Shared::Enums::Platform::ANDROID, 59, 0, "SECRET-CODE", "p");
  service.SendMessage(login);
  // The type byte is a separate literal because a raw string does not interpret escapes. Incoming
  // 9 is UserInformation, while outgoing 9 is RequestGame.
  service.ProcessMessages(Frame("\x09"s + R"({"AccountName":"Ann","UUID":"SECRET-UUID"})"));
  ASSERT_EQ(log.lines.size(), 2u) << log.Dump();
  EXPECT_EQ(log.lines[0].text, "<color=#A64DFF>[Sending] <b>Login</b> (Message 1) @ 07:08:09</color>");
  EXPECT_EQ(log.lines[1].text, "<color=#6666E5>[Received] <b>UserInformation</b> (Message 9) @ 07:08:09</color>");
  // The login code and the UUID share this word, so one search covers both directions.
  EXPECT_EQ(log.Dump().find("SECRET"), std::string::npos);
}

TEST_F(HomeNetworkServiceTest, ReceivedTrafficIsLoggedByLevel) {
  service.SetNetworkLogLevel(3);
  service.ProcessMessages(Frame("\x04{}"));
  ASSERT_EQ(log.lines.size(), 2u);
  EXPECT_EQ(log.lines[0].text, "<color=#6666E5>[Received] <b>ServerDisconnect</b> (Message 4) @ 07:08:09</color>");
  // Level 3 stops at the bytes. Unlike the sending line, this one gives no byte count, and it ends
  // at 0x7D because the frame arrives without its closing zero.
  EXPECT_EQ(log.lines[1].text, "<color=#6666E5>[Received] Bytes: 0x04 0x7B 0x7D</color>");
}

TEST_F(HomeNetworkServiceTest, AFrameThatCannotBeBuiltIsNotSent) {
  BrokenMessage broken;
  // The check on the finished frame has to come before the socket is touched; once part of a bad
  // frame is out, the peer loses its place in the stream.
  EXPECT_FALSE(service.SendMessage(broken));
  EXPECT_TRUE(socket->sent.empty());
  EXPECT_TRUE(log.HasPrefix(Level::Error, "Unable to send message RequestGame (Message 9)"));
}

TEST_F(HomeNetworkServiceTest, AFailingOutgoingHandlerIsReportedAndRethrownAfterTheFrameWentOut) {
  auto sub = service.RegisterCallback(OutgoingMessageType::CreateGame, [](const OutgoingHomeMessage&) {
    throw std::runtime_error("outgoing handler broke");
  });
  CreateGameMessage create;
  // Outgoing handlers run after the frame is handed to the socket, so a caller that catches this
  // must not take it as a sign that nothing was sent. Incoming handler failures, by contrast, are
  // reported and not rethrown.
  EXPECT_THROW(service.SendMessage(create), std::runtime_error);
  EXPECT_EQ(socket->sent.size(), 1u);
  ASSERT_EQ(shell.reports.size(), 1u);
  EXPECT_EQ(shell.reports[0].description, "outgoing handler broke");
}

TEST_F(HomeNetworkServiceTest, PingGoesThroughSendMessageAndTheSilentTestThroughTheSocketsPing) {
  int outgoing = 0;
  auto sub = service.RegisterCallback<PingMessage>([&](const PingMessage&) { ++outgoing; });
  service.Ping();
  ASSERT_EQ(socket->sent.size(), 1u);
  // 0x7F is 127, the ping type. There is no body, so the closing zero follows at once.
  EXPECT_EQ(socket->sent[0], (ByteArray{0x7F, 0x00}));
  EXPECT_EQ(outgoing, 1);

  service.SetNetworkLogLevel(1);
  // Starts with a value so that the test can tell clearing the error from leaving it untouched.
  std::optional<std::string> error = "stale";
  EXPECT_TRUE(service.TestSocketConnectionSilently(error));
  EXPECT_FALSE(error);
  ASSERT_EQ(socket->pinged.size(), 1u);
  EXPECT_EQ(socket->pinged[0], (ByteArray{0x7F, 0x00}));
  // Still 1 from the first ping: the silent test goes past the outgoing handlers and Send, though
  // it does write its own grey log line.
  EXPECT_EQ(outgoing, 1);
  EXPECT_TRUE(log.Has(Level::Info, "<color=grey>[Sending] <b>Ping</b> (Message 127) @ 07:08:09</color>"));
}

TEST_F(HomeNetworkServiceTest, VerifySocketConnectionRaisesTheLossWhenThePingFailsOrTheNetIsDown) {
  int lost = 0;
  auto sub = service.OnClientConnectionLost.Subscribe([&] { ++lost; });
  // The service learns that it is connected from this event alone. The argument says whether it
  // was a reconnect.
  socket->OnConnected.Raise(false);
  EXPECT_TRUE(service.IsConnected());
  EXPECT_TRUE(service.VerifySocketConnection());
  EXPECT_EQ(lost, 0);

  socket->pingResult = false;
  EXPECT_FALSE(service.VerifySocketConnection());
  EXPECT_FALSE(service.IsConnected());
  EXPECT_EQ(lost, 1);
  EXPECT_TRUE(log.Has(Level::Warning, "Not connected: Invoking RaiseOnClientConnectionLost."));

  // The ping would succeed again, so the count below shows that reachability is asked first. The
  // loss is raised a second time even though the service already counts as disconnected.
  socket->pingResult = true;
  shell.reachable = false;
  EXPECT_FALSE(service.VerifySocketConnection());
  EXPECT_EQ(lost, 2);
  EXPECT_TRUE(log.Has(Level::Warning, "Application.internetReachability indicates the internet is not reachable."));
  // One ping that succeeded and one that failed; the third check added none.
  EXPECT_EQ(socket->pinged.size(), 2u);  // no ping while the net is down
}

TEST_F(HomeNetworkServiceTest, ConnectChoosesTheSocketPathAndReconnectReportsAsAFirstConnect) {
  testsupport::PlatformLogCapture platformLog;
  service.SetEnableReportingHostDisconnects(true);
  service.Connect("home.example", 3900, 4);
  EXPECT_EQ(service.NetworkLogLevel(), 4);
  shell.async = true;
  // Reconnect takes no arguments and reuses the host and port of the last Connect. Its log line
  // says isReconnect True, yet the socket call carries no reconnect flag, so subscribers see an
  // ordinary first connect.
  service.Reconnect();
  EXPECT_EQ(socket->calls, (std::vector<std::string>{"Connect home.example:3900 reporting", "ConnectAsync home.example:3900 reporting"}));
  // Guards the indexing below. More lines are allowed, and only the first three are compared.
  ASSERT_GE(platformLog.lines.size(), 4u);
  EXPECT_EQ(platformLog.lines[0].text, "HomeNetworkService::Connect isReconnect False");
  EXPECT_EQ(platformLog.lines[1].text, "HomeNetworkService::Connect Connecting to home.example");
  EXPECT_EQ(platformLog.lines[2].text, "HomeNetworkService::Connect isReconnect True");
}

TEST_F(HomeNetworkServiceTest, DisconnectMutesOnRequestAndConnectClearsTheMute) {
  service.Disconnect(false);
  EXPECT_FALSE(service.IsDisconnectNotificationMuted());
  service.Disconnect(true);
  EXPECT_TRUE(service.IsDisconnectNotificationMuted());
  // Passing false leaves an earlier mute in place; it does not lift it. Reconnect keeps the mute
  // too, and only a full Connect clears it.
  service.Disconnect(false);
  EXPECT_TRUE(service.IsDisconnectNotificationMuted());
  service.Reconnect();
  EXPECT_TRUE(service.IsDisconnectNotificationMuted());
  service.Connect("h", 1, 0);
  EXPECT_FALSE(service.IsDisconnectNotificationMuted());
  EXPECT_TRUE(log.Has(Level::Info, "Disconnecting..."));
  EXPECT_TRUE(log.Has(Level::Info, "Disconnected."));
}

TEST_F(HomeNetworkServiceTest, ConnectionEventsAreRelayed) {
  std::vector<std::string> events;
  auto a = service.OnConnected.Subscribe([&](bool r) { events.push_back(r ? "connected again" : "connected"); });
  auto b = service.OnConnectionFailed.Subscribe([&](const std::string& e) { events.push_back("failed " + e); });
  auto c = service.OnDisconnected.Subscribe([&](DisconnectErrorReason r, const std::string& d, const std::string& t) {
    events.push_back("lost " + Shared::Enums::ToString(r) + " " + d + " " + t);
  });
  socket->OnConnected.Raise(false);
  EXPECT_TRUE(service.IsConnected());
  socket->OnDisconnected.Raise(DisconnectErrorReason::NetworkError, "d"s, "t"s);
  EXPECT_FALSE(service.IsConnected());
  socket->OnConnected.Raise(true);
  // A failed attempt must clear the connected state that the event just before it had set.
  socket->OnConnectionFailed.Raise("e"s);
  EXPECT_FALSE(service.IsConnected());
  EXPECT_EQ(events, (std::vector<std::string>{"connected", "lost NetworkError d t", "connected again", "failed e"}));
}

// ---- end to end over loopback ----

TEST(HomeConnectionOverLoopback, SignInTrafficBothWays) {
  // The private half stays in the test, so the encrypted reconnect further down can be opened and
  // read as the server would read it.
  const platform::crypto::RsaPrivateKey serverKey = platform::crypto::RsaPrivateKey::Generate(2048);
  ASSERT_TRUE(Utils::Crypto::SetPublicKey(platform::crypto::Base64Encode(serverKey.PublicKey().ToSubjectPublicKeyInfo())));

  CapturingLogger log;
  RecordingShell shell;
  HomeNetworkService service;
  // With no socket passed in, the service provides its own, which makes this a real TCP
  // connection.
  service.Init(&log, &shell);
  testsupport::LoopbackPeer peer;

  std::vector<std::string> seen;
  auto s1 = service.RegisterCallback<ConnectionStatusMessage>([&](const ConnectionStatusMessage& m) {
    seen.push_back("status " + Shared::Enums::ToString(m.Data->Status));
  });
  auto s2 = service.RegisterCallback<LoginResultsMessage>([&](const LoginResultsMessage& m) {
    seen.push_back("login " + Shared::Enums::ToString(m.Data->Status));
  });
  auto s3 = service.RegisterCallback<UserInformationMessage>([&](const UserInformationMessage& m) {
    seen.push_back("user " + m.Data->AccountName);
  });
  auto s4 = service.RegisterCallback<ConnectToCellMessage>([&](const ConnectToCellMessage& m) {
    seen.push_back("cell " + m.Data->IP + ":" + std::to_string(m.Data->Port));
  });
  int disconnects = 0;
  auto s5 = service.OnDisconnected.Subscribe([&](DisconnectErrorReason, const std::string&, const std::string&) { ++disconnects; });

  service.Connect("127.0.0.1", peer.Port(), 0);
  // The connect is the blocking kind because async is false. It completes before Accept is called,
  // since the system finishes the handshake for a listening socket.
  ASSERT_TRUE(service.IsConnected()) << log.Dump();
  peer.Accept();

  LoginMessage login(0, "", Shared::Enums::LoginType::Android, Shared::Enums::Platform::ANDROID, 59, 0, "code", "player");
  service.SendMessage(login);
  // Serializing the login a second time gives the same bytes, so the sent frame can be compared
  // directly.
  const ByteArray expectedLogin = login.Serialize();
  EXPECT_EQ(peer.ReadExactly(expectedLogin.size()), expectedLogin);

  // Several frames in one write, one unreadable among them, then one split across writes.
  const std::string burst = "\x01{\"Status\":1}\0\x03{\"Status\":not json}\0\x03{\"Status\":0}\0"
                            "\x09{\"AccountName\":\"Ann\",\"UUID\":\"u-1\"}\0\x18{\"Status\":\"Succ"s;
  peer.Write(ByteArray(burst.begin(), burst.end()));
  // Three callbacks are due: status, login and user. The unreadable frame yields a report instead,
  // and the last frame still lacks its end.
  testsupport::PumpUntil([&] { service.Poll(); }, [&] { return seen.size() >= 3; });
  // Joins "Succ" from the burst into "Success". The s suffix keeps the closing zero, without which
  // the frame would wait for ever.
  const std::string rest = "ess\",\"IP\":\"127.0.0.1\",\"Port\":5055}\0"s;
  peer.Write(ByteArray(rest.begin(), rest.end()));
  ASSERT_TRUE(testsupport::PumpUntil([&] { service.Poll(); }, [&] { return seen.size() >= 4; }));
  EXPECT_EQ(seen, (std::vector<std::string>{"status VerifyingConnecting", "login Success", "user Ann", "cell 127.0.0.1:5055"}));
  EXPECT_EQ(shell.reports.size(), 1u);

  // The keep-alive and the encrypted reconnect.
  EXPECT_TRUE(service.VerifySocketConnection());
  EXPECT_EQ(peer.ReadExactly(2), (ByteArray{0x7F, 0x00}));
  ReconnectMessage reconnect("u-1", "Ann");
  service.SendMessage(reconnect);
  // Bytes holds the frame as it was sent, so its size tells how much to read. The content is
  // decrypted below and not compared with a second serialization.
  const ByteArray frame = peer.ReadExactly(reconnect.Bytes->size());
  ASSERT_EQ(frame.front(), 0x05);
  // Leaves out the type byte in front and the closing zero behind, so only the JSON remains.
  const auto envelope = JsonSerialization::Deserialize<OutgoingHomeMessage::EncryptionEnvelope>(std::string(frame.begin() + 1, frame.end() - 1));
  ASSERT_TRUE(envelope);
  // The envelope is opened in two steps: the RSA key recovers the AES key, and that key with the
  // iv decrypts the payload. All three members travel as Base64.
  const auto aesKey = serverKey.DecryptPkcs1(*platform::crypto::Base64Decode(envelope->key));
  EXPECT_EQ(Utils::Crypto::AESDecrypt(*platform::crypto::Base64Decode(envelope->payload), aesKey,
                                      *platform::crypto::Base64Decode(envelope->iv)),
            R"({"UUID":"u-1","AccountName":"Ann"})");

  // The server goes away: one disconnect, then quiet.
  peer.Close();
  ASSERT_TRUE(testsupport::PumpUntil([&] { service.Poll(); }, [&] { return disconnects > 0; }));
  // Polling a closed connection must not raise the event again, so a second one would show up in
  // these ten calls.
  for (int i = 0; i < 10; ++i) service.Poll();
  EXPECT_EQ(disconnects, 1);
  EXPECT_FALSE(service.IsConnected());
  // The key was set outside the service object and would otherwise outlive this test.
  Utils::Crypto::ResetPublicKey();
}

}  // namespace
