/*
 * Runs the TCP socket wrapper, its error type and its background connect against loopback peers. A
 * non-blocking Send or Receive gives 0 when it would block, and Receive also gives 0 once the peer
 * has closed, so the tests combine PollReadable and Available to tell the two apart. Failures on
 * the calling thread are thrown as SocketException, whereas a ConnectTask keeps its error to be
 * read after IsCompleted turns true.
 */
#include "platform/net/TcpSocket.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "tests/support/LoopbackPeer.h"

using namespace platform::net;
using testsupport::LoopbackPeer;
using testsupport::PumpUntil;

namespace {

std::vector<uint8_t> Bytes(std::string_view s) { return {s.begin(), s.end()}; }

TEST(SocketError, NamesTheSystemErrors) {
  EXPECT_EQ(SocketError::FromErrno(ECONNRESET).name, "ConnectionReset");
  EXPECT_EQ(SocketError::FromErrno(ECONNREFUSED).name, "ConnectionRefused");
  // EPIPE keeps a name of its own but still counts as a reset, as both mean that an existing
  // connection is gone. A refused connect never had one.
  EXPECT_EQ(SocketError::FromErrno(EPIPE).name, "Shutdown");
  EXPECT_TRUE(SocketError::FromErrno(ECONNRESET).IsConnectionReset());
  EXPECT_TRUE(SocketError::FromErrno(EPIPE).IsConnectionReset());
  EXPECT_FALSE(SocketError::FromErrno(ECONNREFUSED).IsConnectionReset());
  EXPECT_FALSE(SocketError::FromErrno(ECONNRESET).message.empty());
}

TEST(TcpSocket, BlockingConnectThenNonBlockingReadsAndPeerClose) {
  LoopbackPeer peer;
  TcpSocket s = TcpSocket::Create(AddressFamily::InterNetwork);
  s.Connect({"127.0.0.1", peer.Port()});
  // Switched only after Connect, so that the connect finishes before the call returns.
  s.SetBlocking(false);
  peer.Accept();
  EXPECT_EQ(s.RemoteEndPoint()->port, peer.Port());
  EXPECT_EQ(s.LocalEndPoint()->address, "127.0.0.1");

  uint8_t buf[16];
  EXPECT_EQ(s.Available(), 0u);
  EXPECT_EQ(s.Receive(buf), 0u);  // nothing there: would block
  EXPECT_FALSE(s.PollReadable(0));

  peer.Write(Bytes("hello"));
  // TCP may deliver the five bytes in pieces, so the test waits until all of them are there before
  // one Receive takes them.
  ASSERT_TRUE(PumpUntil([] {}, [&] { return s.Available() == 5; }));
  EXPECT_EQ(s.Receive(buf), 5u);
  EXPECT_EQ(std::string(buf, buf + 5), "hello");

  EXPECT_EQ(s.Send(Bytes("back")), 4u);
  EXPECT_EQ(peer.ReadExactly(4), Bytes("back"));

  peer.Close();
  // Readable with nothing available is how a closed peer shows itself; an idle connection was not
  // readable above.
  ASSERT_TRUE(PumpUntil([] {}, [&] { return s.PollReadable(0); }));
  EXPECT_EQ(s.Available(), 0u);
  EXPECT_EQ(s.Receive(buf), 0u);
  s.ShutdownAndClose();
  EXPECT_FALSE(s.IsOpen());
  EXPECT_THROW(s.Available(), SocketException);
}

TEST(TcpSocket, AnEndPointThatIsNotANumericAddressIsRefused) {
  TcpSocket s = TcpSocket::Create(AddressFamily::InterNetwork);
  try {
    // No name lookup takes place, so even `localhost` fails, and with EINVAL instead of a network
    // error.
    s.Connect({"localhost", 1});
    FAIL() << "connected";
  } catch (const SocketException& e) {
    EXPECT_EQ(e.Code(), EINVAL);
  }
}

TEST(TcpSocket, ConnectRefusedThrowsWithTheSystemError) {
  TcpSocket s = TcpSocket::Create(AddressFamily::InterNetwork);
  try {
    s.Connect({"127.0.0.1", testsupport::RefusingPort()});
    FAIL() << "connected";
  } catch (const SocketException& e) {
    EXPECT_EQ(e.Error().name, "ConnectionRefused");
  }
}

TEST(TcpSocket, NonBlockingSendTakesWhatFitsAndReportsWouldBlockAsZero) {
  LoopbackPeer peer;
  TcpSocket s = TcpSocket::Create(AddressFamily::InterNetwork);
  s.SetSendBufferSize(4096);
  s.Connect({"127.0.0.1", peer.Port()});
  s.SetBlocking(false);
  peer.Accept();
  // 8 << 20 is 8388608 bytes, far more than the small send buffer set above.
  const std::vector<uint8_t> big(8 << 20, 0x41);
  size_t sent = 0;
  size_t zeroes = 0;
  // `zeroes` is a total and is not reset by a send that gets through, so the loop ends even if a
  // little room appears now and then.
  while (sent < big.size() && zeroes < 3) {
    const size_t n = s.Send(std::span(big).subspan(sent));
    sent += n;
    zeroes += n == 0;
  }
  EXPECT_LT(sent, big.size());  // the peer reads nothing, so the buffers fill up
  EXPECT_EQ(zeroes, 3u);
}

TEST(ConnectTask, CompletesOnTheWorkerAndReportsRefusal) {
  LoopbackPeer peer;
  // Declared before `task`, so on leaving the test the task is destroyed first, while its socket
  // still exists.
  TcpSocket s = TcpSocket::Create(AddressFamily::InterNetwork);
  auto task = ConnectTask::Start(s, {"127.0.0.1", peer.Port()});
  ASSERT_TRUE(PumpUntil([] {}, [&] { return task->IsCompleted(); }));
  EXPECT_FALSE(task->Error());
  peer.Accept();

  TcpSocket refused = TcpSocket::Create(AddressFamily::InterNetwork);
  auto failing = ConnectTask::Start(refused, {"127.0.0.1", testsupport::RefusingPort()});
  ASSERT_TRUE(PumpUntil([] {}, [&] { return failing->IsCompleted(); }));
  ASSERT_TRUE(failing->Error());
  EXPECT_EQ(failing->Error()->name, "ConnectionRefused");
}

TEST(ConnectTask, DestroyingAPendingTaskCancelsItsWorker) {
  // Nothing answers on a listener whose backlog is full, so the attempt stays pending.
  auto listener = TcpListener::Listen({"127.0.0.1", 0}, 0);
  // Sockets whose connect completed are kept open here so that they go on taking up places in the
  // backlog.
  std::vector<TcpSocket> filling;
  std::unique_ptr<ConnectTask> pending;
  TcpSocket s;
  for (int i = 0; i < 16 && !pending; ++i) {
    s = TcpSocket::Create(AddressFamily::InterNetwork);
    auto task = ConnectTask::Start(s, {"127.0.0.1", listener.Port()});
    PumpUntil([] {}, [&] { return task->IsCompleted(); }, 50);
    // An attempt still unfinished after the short wait counts as pending. Its socket stays in `s`,
    // because the task is still using it; only sockets with a finished task are moved away.
    if (!task->IsCompleted()) {
      pending = std::move(task);
    } else {
      filling.push_back(std::move(s));
    }
  }
  if (!pending) GTEST_SKIP() << "the system completed every connect at once";
  pending.reset();  // must return promptly
  SUCCEED();
}

}  // namespace
