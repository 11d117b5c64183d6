/*
 * Tests the cutting of a byte stream into zero-terminated frames, first on the splitter alone and
 * then through the TCP socket service against a loopback peer. The fixture subscribes to the
 * socket's message, connect, failure and disconnect events and stores what they carry in vectors
 * for the tests to compare. Received data and the result of an async connect surface only while
 * Poll runs, so tests pump it until the expected outcome shows. Where something must happen just
 * once, they go on polling and check that nothing was added.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "protocol/home/HomeFrameSplitter.h"
#include "protocol/home/TCPSocketService.h"
#include "tests/support/Bytes.h"
#include "tests/support/CapturingLogger.h"
#include "tests/support/LoopbackPeer.h"
#include "tests/support/TestEnv.h"

using Home::Services::HomeFrameSplitter;
using Home::Services::ISocketService;
using Home::Services::TCPSocketService;
using Home::Shared::Enums::DisconnectErrorReason;
using testsupport::CapturingLogger;
using testsupport::Level;
using testsupport::LoopbackPeer;
using testsupport::PumpUntil;

using namespace std::string_literals;

namespace {

// Zeros inside the text survive only if the argument is a std::string or an s literal; a plain
// literal would be cut at the first one.
ByteArray B(std::string_view s) { return {s.begin(), s.end()}; }
std::string S(const SharedBytes& b) { return std::string(b->begin(), b->end()); }

// Returns just the frames completed by this call. The overflow count is added to the caller's
// total, not stored over it, so one variable can follow several feeds.
std::vector<std::string> Feed(HomeFrameSplitter& splitter, std::string_view bytes, int* overflows = nullptr) {
  std::vector<SharedBytes> frames;
  const int n = splitter.Feed(B(bytes), frames);
  if (overflows) *overflows += n;
  std::vector<std::string> out;
  for (const auto& f : frames) out.push_back(S(f));
  return out;
}

// ---- the splitter alone ----

TEST(HomeFrameSplitter, DeliversCompleteFramesAndKeepsTheRestForLater) {
  HomeFrameSplitter s(524800);
  EXPECT_EQ(Feed(s, "\x03{}\0\x09{\"a\":1}\0\x18{\"St"s), (std::vector<std::string>{"\x03{}", "\x09{\"a\":1}"}));
  // The start of the third frame is kept: its type byte and the four characters {"St make 5.
  EXPECT_EQ(s.Waiting(), 5u);
  EXPECT_EQ(Feed(s, "atus\":1}\0"s), (std::vector<std::string>{"\x18{\"Status\":1}"}));
  EXPECT_EQ(s.Waiting(), 0u);
}

TEST(HomeFrameSplitter, SkipsEmptyFrames) {
  HomeFrameSplitter s(524800);
  // A zero directly after another, or at the very start, ends a frame of no bytes and is passed
  // over. A lone type byte is a complete frame.
  EXPECT_EQ(Feed(s, "\0\0\x7F\0\0\0\x01\0"s), (std::vector<std::string>{"\x7F", "\x01"}));
}

TEST(HomeFrameSplitter, AnOverflowingFrameIsDroppedUpToItsZeroAndTheNextOneIsWhole) {
  HomeFrameSplitter s(16);
  int overflows = 0;
  // Within one feed: a 20-byte frame, then a good one.
  EXPECT_EQ(Feed(s, std::string(20, 'x') + "\0\x03ok\0"s, &overflows), (std::vector<std::string>{"\x03ok"}));
  EXPECT_EQ(overflows, 1);
  // Across feeds: the waiting bytes overflow, the rest of that frame is skipped when it comes.
  EXPECT_TRUE(Feed(s, std::string(10, 'y'), &overflows).empty());
  // 10 + 10 = 20 waiting bytes exceed the limit of 16, so the overflow is counted now, before the
  // frame's zero has been seen.
  EXPECT_TRUE(Feed(s, std::string(10, 'y'), &overflows).empty());
  EXPECT_EQ(overflows, 2);
  EXPECT_TRUE(s.Discarding());
  // More bytes of a frame already given up are neither kept nor counted again.
  EXPECT_TRUE(Feed(s, std::string(30, 'y'), &overflows).empty());
  // The first zero only ends the discarded frame. Delivering "yy" would pass off a tail as a
  // message.
  EXPECT_EQ(Feed(s, "yy\0\x05next\0"s, &overflows), (std::vector<std::string>{"\x05next"}));
  EXPECT_EQ(overflows, 2);
  EXPECT_FALSE(s.Discarding());
  // A frame just under the limit still goes through: 14 bytes plus its zero.
  EXPECT_EQ(Feed(s, std::string(14, 'z') + '\0', &overflows), (std::vector<std::string>{std::string(14, 'z')}));
  // 15 bytes and their zero make 16, which reaches the limit and is dropped. So the largest frame
  // that passes is two bytes shorter than the limit.
  EXPECT_EQ(Feed(s, std::string(15, 'z') + '\0', &overflows), (std::vector<std::string>{}));
  EXPECT_EQ(overflows, 3);
}

// ---- the socket over loopback ----

class HomeSocketTest : public ::testing::Test {
 protected:
  HomeSocketTest() {
    subs += socket.OnMessageReceived.Subscribe([this](const SharedBytes& f) { frames.push_back(S(f)); });
    subs += socket.OnConnected.Subscribe([this](bool r) { connected.push_back(r); });
    subs += socket.OnConnectionFailed.Subscribe([this](const std::string& e) { failures.push_back(e); });
    subs += socket.OnDisconnected.Subscribe([this](DisconnectErrorReason r, const std::string& d, const std::string& t) {
      disconnects.emplace_back(r, d, t);
    });
  }

  void ConnectAndAccept() {
    socket.Connect("127.0.0.1", peer.Port(), false, false);
    // Connect raises its event before returning, and before the peer accepts, because the system
    // completes the handshake for a listening socket.
    ASSERT_EQ(connected.size(), 1u) << log.Dump();
    peer.Accept();
  }
  bool PollUntilFrames(size_t n) {
    // Stops once at least n frames are there, so tests that care about extra frames compare the
    // whole vector afterwards.
    return PumpUntil([&] { socket.Poll(); }, [&] { return frames.size() >= n; });
  }

  CapturingLogger log;
  TCPSocketService socket{&log};
  LoopbackPeer peer;
  // Declared after socket and so destroyed before it: the subscriptions end while the events they
  // belong to still exist.
  platform::SubscriptionSet subs;
  std::vector<std::string> frames;
  std::vector<bool> connected;
  std::vector<std::string> failures;
  std::vector<std::tuple<DisconnectErrorReason, std::string, std::string>> disconnects;
};

// Four frames in 43 bytes: 14, 23, 2 and 4, each with its zero. The third has no body. The s
// suffix is needed to keep the inner zeros.
const std::string kStream = "\x03{\"Status\":0}\0\x09{\"AccountName\":\"Ann\"}\0\x7F\0\x05{}\0"s;
const std::vector<std::string> kFrames = {"\x03{\"Status\":0}", "\x09{\"AccountName\":\"Ann\"}", "\x7F", "\x05{}"};

TEST_F(HomeSocketTest, ConnectsAndReportsStatus) {
  EXPECT_EQ(socket.GetStatus(), ISocketService::Status::DISCONNECTED);
  socket.Connect("127.0.0.1", peer.Port(), false, true);
  // The isReconnect argument comes back unchanged in the event.
  EXPECT_EQ(connected, (std::vector<bool>{true}));
  EXPECT_EQ(socket.GetStatus(), ISocketService::Status::CONNNECTED);
  EXPECT_TRUE(log.Has(Level::Info, "Connecting to TCP endpoint...."));
  EXPECT_TRUE(log.Has(Level::Info, "Pre-Connect"));
  EXPECT_TRUE(log.Has(Level::Info, "Post Connect"));
  EXPECT_TRUE(log.Has(Level::Info, "Connected"));
  ASSERT_TRUE(socket.DebugGetSocket());
  socket.LogInternalIP("Connect");
  // Only the start is compared, since the system picks the local port.
  EXPECT_TRUE(log.HasPrefix(Level::Info, "Client Internal IP Address on Connect: 127.0.0.1\nAddress Family: InterNetwork\nPort: "));
}

TEST_F(HomeSocketTest, FramesSplitAtEveryByteBoundaryArriveOnceAndInOrder) {
  ConnectAndAccept();
  for (char c : kStream) {
    peer.Write(ByteArray{static_cast<uint8_t>(c)});
    // Let each byte arrive and be read on its own before the next is written.
    PumpUntil([&] { socket.Poll(); }, [&] { return socket.DebugGetSocket() && socket.DebugGetSocket()->Available() == 0; });
    socket.Poll();
  }
  ASSERT_TRUE(PollUntilFrames(kFrames.size()));
  // All frames are in by now; further polls would bring out one delivered twice.
  for (int i = 0; i < 20; ++i) socket.Poll();
  EXPECT_EQ(frames, kFrames);
  EXPECT_TRUE(disconnects.empty());
}

TEST_F(HomeSocketTest, EverySplitOfTheStreamIntoTwoWritesGivesTheSameFrames) {
  ConnectAndAccept();
  std::vector<std::string> expected;
  // From 1 to 42, so neither write is empty. Cuts beside a zero are included, where a frame ends
  // exactly with a write or the next one starts with its terminator.
  for (size_t cut = 1; cut < kStream.size(); ++cut) {
    peer.Write(B(kStream.substr(0, cut)));
    // Gives the first part a chance to be read by itself before the rest is written.
    for (int i = 0; i < 3; ++i) socket.Poll();
    peer.Write(B(kStream.substr(cut)));
    // All rounds share one connection, so bytes left over from one cut would spoil the next. In
    // the end 42 rounds of 4 frames make 168.
    expected.insert(expected.end(), kFrames.begin(), kFrames.end());
    ASSERT_TRUE(PollUntilFrames(expected.size())) << "cut " << cut;
  }
  EXPECT_EQ(frames, expected);
}

TEST_F(HomeSocketTest, SeveralFramesInOneWriteAreAllDeliveredInOnePoll) {
  ConnectAndAccept();
  // The fifth frame is unfinished and must stay hidden until its zero arrives with the second
  // write.
  peer.Write(B(kStream + "\x18{\"IP\""s));
  ASSERT_TRUE(PollUntilFrames(4));
  EXPECT_EQ(frames, kFrames);
  peer.Write(B(":\"x\"}\0"s));
  ASSERT_TRUE(PollUntilFrames(5));
  EXPECT_EQ(frames.back(), "\x18{\"IP\":\"x\"}");
}

TEST_F(HomeSocketTest, ABurstLargerThanOneReadIsTakenOverSeveralPolls) {
  ConnectAndAccept();
  std::string burst;
  // The zero is added as a character, because appending the literal "\0" would add nothing. The
  // frames come to 15890 bytes in all.
  for (int i = 0; i < 1000; ++i) burst += std::string("\x03{\"Status\":") + std::to_string(i) + "}" + '\0';
  ASSERT_GT(burst.size(), 4096u * 2);
  peer.Write(B(burst));
  ASSERT_TRUE(PollUntilFrames(1000));
  EXPECT_EQ(frames[999], "\x03{\"Status\":999}");
}

TEST_F(HomeSocketTest, AnOverflowingFrameIsDroppedAndTheNextFrameArrivesWhole) {
  ConnectAndAccept();
  const std::string huge(ISocketService::MESSAGE_BUFFER_MAX_SIZE + 10, 'x');
  peer.Write(B(huge + "\0\x03{\"Status\":1}\0"s));
  ASSERT_TRUE(PollUntilFrames(1)) << log.Dump();
  EXPECT_EQ(frames, (std::vector<std::string>{"\x03{\"Status\":1}"}));
  // One error for the dropped frame, however many reads it took to arrive.
  EXPECT_EQ(log.Count(Level::Error), 1u);
  EXPECT_TRUE(log.Has(Level::Error, "Message size overflowed max message size. "));
  EXPECT_TRUE(disconnects.empty());
}

TEST_F(HomeSocketTest, ARemoteCloseRaisesTheDisconnectOnceAndClosesTheSocket) {
  ConnectAndAccept();
  // Sent just before the close, so the data has to be delivered before the end of the stream is
  // reported.
  peer.Write(B("\x7F\0"s));
  peer.Close();
  ASSERT_TRUE(PumpUntil([&] { socket.Poll(); }, [&] { return !disconnects.empty(); }));
  for (int i = 0; i < 10; ++i) socket.Poll();
  EXPECT_EQ(frames, (std::vector<std::string>{"\x7F"}));
  ASSERT_EQ(disconnects.size(), 1u);
  EXPECT_EQ(disconnects[0],
            std::make_tuple(DisconnectErrorReason::NetworkError, std::string("Connection Closed Remotely"),
                            std::string("Deteced Quarn Remote Close")));
  EXPECT_TRUE(log.Has(Level::Warning, "Disconnected with reason NetworkError, msg: Connection Closed Remotely"));
  EXPECT_EQ(socket.GetStatus(), ISocketService::Status::DISCONNECTED);
  EXPECT_EQ(socket.DebugGetSocket(), nullptr);
}

TEST_F(HomeSocketTest, AFrameLargerThanTheSocketBufferGoesOutWholeAndInOrder) {
  ConnectAndAccept();
  socket.DebugGetSocket()->SetSendBufferSize(4096);
  // 1 << 20 is 1048576 bytes. The fill is not zero, so only the last byte ends the frame.
  ByteArray big(1 << 20, '{');
  big[0] = 0x10;
  big.back() = 0;
  // Send takes what the system accepts now and keeps the remainder for later polls. It cannot wait
  // for room here, because the peer reads only further down in this same test.
  socket.Send(big);
  EXPECT_GT(socket.PendingSendBytes(), 0u);  // the peer has not read yet
  // Has to queue behind the unsent remainder; written directly, it would land in the middle of the
  // big frame.
  socket.Send(ByteArray{0x7F, 0x00});
  // Polling between reads is what moves the pending bytes out as the peer makes room.
  const ByteArray got = peer.ReadExactly(big.size() + 2, [&] { socket.Poll(); });
  ByteArray expected = big;
  expected.push_back(0x7F);
  expected.push_back(0x00);
  EXPECT_EQ(got.size(), expected.size());
  EXPECT_TRUE(got == expected);
  EXPECT_EQ(socket.PendingSendBytes(), 0u);
  EXPECT_TRUE(failures.empty());
  EXPECT_TRUE(disconnects.empty());
}

TEST_F(HomeSocketTest, SendWithoutAConnectionFailsAndWritesNothing) {
  testsupport::PlatformLogCapture platformLog;
  socket.Send(ByteArray{0x7F, 0x00});
  // Without a connection the complaint goes to the failure event, not the disconnect event.
  EXPECT_EQ(failures, (std::vector<std::string>{"Attempted to send message to disconnected socket."}));
  EXPECT_TRUE(log.Has(Level::Warning, "Attempted to send message to disconnected socket."));
  ASSERT_EQ(platformLog.lines.size(), 1u);
  EXPECT_EQ(platformLog.lines[0].text, "Attempted to send message to disconnected socket.");
}

TEST_F(HomeSocketTest, AResetWhileSendingIsUnexpectedOnlyWhenHostDisconnectsAreReported) {
  for (bool reporting : {true, false}) {
    // Both rounds use one fixture, and the count of 1 below applies to each round separately.
    disconnects.clear();
    socket.Connect("127.0.0.1", peer.Port(), reporting, false);
    peer.Accept();
    peer.Reset();
    // Write until the reset is seen: the first write may still be accepted by the system.
    PumpUntil([&] { socket.Send(ByteArray{0x7F, 0x00}); }, [&] { return !disconnects.empty(); });
    ASSERT_EQ(disconnects.size(), 1u) << log.Dump();
    // The reporting flag given to Connect decides the reason alone; the event, the trace and the
    // closing of the socket are the same either way.
    EXPECT_EQ(std::get<0>(disconnects[0]), reporting ? DisconnectErrorReason::UnexpectedError : DisconnectErrorReason::NetworkError);
    EXPECT_NE(std::get<2>(disconnects[0]).find("Send() Socket Exception - "), std::string::npos);
    EXPECT_TRUE(log.HasPrefix(Level::Warning, "Connection Closed ("));
    EXPECT_EQ(socket.DebugGetSocket(), nullptr);
  }
}

TEST_F(HomeSocketTest, ARefusedConnectReportsTheFailure) {
  testsupport::PlatformLogCapture platformLog;
  socket.Connect("127.0.0.1", testsupport::RefusingPort(), false, false);
  EXPECT_EQ(failures, (std::vector<std::string>{"Connection Failed: Connection refused"}));
  EXPECT_TRUE(log.Has(Level::Error, "Connection Failed: Connection refused"));
  EXPECT_EQ(socket.GetStatus(), ISocketService::Status::DISCONNECTED);
  EXPECT_EQ(socket.DebugGetSocket(), nullptr);
}

TEST_F(HomeSocketTest, AnUnresolvableHostReportsTheLookupError) {
  socket.Connect("", 3900, false, false);
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(log.Count(Level::Exception), 1u);
  // The lookup failure is raised before ConnectAsync returns, so the second entry is there without
  // a Poll.
  socket.ConnectAsync("", 3900, false, false);
  EXPECT_EQ(failures.size(), 2u);
  EXPECT_EQ(socket.GetStatus(), ISocketService::Status::DISCONNECTED);
}

TEST_F(HomeSocketTest, AsyncConnectIsPolledToItsOutcome) {
  socket.ConnectAsync("127.0.0.1", peer.Port(), false, true);
  EXPECT_TRUE(log.Has(Level::Info, "Post ConnectAsync Initiated"));
  // The result of an async connect is found by Poll, which then raises OnConnected with the flag
  // from the call.
  ASSERT_TRUE(PumpUntil([&] { socket.Poll(); }, [&] { return !connected.empty(); }));
  EXPECT_EQ(connected, (std::vector<bool>{true}));
  EXPECT_TRUE(log.Has(Level::Info, "Connected to Async Task"));
  EXPECT_EQ(socket.GetStatus(), ISocketService::Status::CONNNECTED);
  peer.Accept();
  peer.Write(B("\x03{}\0"s));
  ASSERT_TRUE(PollUntilFrames(1));

  // Connecting while already connected only logs a warning: the old connection is closed and the
  // new attempt goes ahead.
  socket.ConnectAsync("127.0.0.1", testsupport::RefusingPort(), false, false);
  EXPECT_TRUE(log.Has(Level::Warning, "Trying to use TCPSocketService::ConnectAsync but we are already connected.. LOGIC ERROR!"));
  EXPECT_TRUE(peer.SeesClose());  // the previous connection was closed first
  ASSERT_TRUE(PumpUntil([&] { socket.Poll(); }, [&] { return !failures.empty(); }));
  EXPECT_EQ(failures, (std::vector<std::string>{"Connection Failed: Connection refused"}));
  EXPECT_TRUE(log.Has(Level::Warning, "Connection Failed with with msg: Connection Failed: Connection refused"));
  EXPECT_EQ(socket.GetStatus(), ISocketService::Status::DISCONNECTED);
}

TEST_F(HomeSocketTest, ANewConnectClosesThePreviousSocket) {
  ConnectAndAccept();
  socket.Connect("127.0.0.1", peer.Port(), false, false);
  EXPECT_TRUE(peer.SeesClose());
  peer.Accept();
  EXPECT_EQ(connected.size(), 2u);
}

TEST_F(HomeSocketTest, DisconnectClosesQuietly) {
  // With no socket open this is a log line and nothing more.
  socket.Disconnect();
  EXPECT_TRUE(log.Has(Level::Info, "Socket disconnected by request, but there was no socket."));
  ConnectAndAccept();
  socket.Disconnect();
  EXPECT_TRUE(log.Has(Level::Info, "Socket disconnected by request."));
  EXPECT_TRUE(peer.SeesClose());
  // The event is for losses the caller did not ask for, so a requested disconnect leaves it
  // silent.
  EXPECT_TRUE(disconnects.empty());
  EXPECT_EQ(socket.GetStatus(), ISocketService::Status::DISCONNECTED);
}

TEST_F(HomeSocketTest, PingReportsWhetherTheFrameWentOut) {
  // Unlike Send, Ping answers with false and a log line.
  EXPECT_FALSE(socket.Ping(ByteArray{0x7F, 0x00}));
  EXPECT_TRUE(log.Has(Level::Warning, "Socket is null."));
  ConnectAndAccept();
  EXPECT_TRUE(socket.Ping(ByteArray{0x7F, 0x00}));
  EXPECT_EQ(peer.ReadExactly(2), (ByteArray{0x7F, 0x00}));
  socket.ForceSimulatedPingErrror();
  EXPECT_TRUE(log.Has(Level::Warning, "ForceSimulatedPingErrror!!!! setting us to not be connected"));
  EXPECT_FALSE(socket.Ping(ByteArray{0x7F, 0x00}));
  EXPECT_TRUE(peer.SeesClose());
  // The failed ping closes the connection but raises nothing, which leaves announcing the loss to
  // the caller. VerifySocketConnection in the service does so.
  EXPECT_TRUE(disconnects.empty());
}

TEST_F(HomeSocketTest, ASubscriberThatDisconnectsStopsTheRestOfTheRead) {
  ConnectAndAccept();
  // The handler closes the socket while the read that called it is still handing out frames.
  auto sub = socket.OnMessageReceived.Subscribe([this](const SharedBytes&) { socket.Disconnect(); });
  peer.Write(B(kStream));
  ASSERT_TRUE(PollUntilFrames(1));
  for (int i = 0; i < 5; ++i) socket.Poll();
  // The write held four frames. Those behind the first belong to a connection that is now closed,
  // so they must not be delivered.
  EXPECT_EQ(frames.size(), 1u);
  EXPECT_TRUE(disconnects.empty());
}

TEST(HomeSocketTrace, PrepareTraceJoinsWithTheSeparator) {
  // The separator stands on its own line between the parts, with none before the first or after
  // the last.
  EXPECT_EQ(TCPSocketService::PrepareTrace({"a", "b"}), "a\n        =================\nb");
}

}  // namespace
