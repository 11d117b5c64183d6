// The account service on a real home connection to a loopback listener: a login answered in
// the server's order, then a dropped connection resumed with the encrypted reconnect.

#include <gtest/gtest.h>

#include "foundation/codec/Crypto.h"
#include "platform/crypto/Crypto.h"
#include "tests/client/shell_account/AccountTestSupport.h"
#include "tests/support/LoopbackPeer.h"

namespace {

using namespace accounttest;
using Home::Shared::Enums::LoginType;
using Home::Shared::Enums::ReconnectStatus;
using namespace std::string_literals;

// Reads whole frames (up to and including their zero byte) from the peer, polling the client.
class FrameReader {
 public:
  // Keeps references only, so peer and network must outlive the reader.
  FrameReader(testsupport::LoopbackPeer& peer, Home::Services::HomeNetworkService& network) : peer_(peer), network_(network) {}

  // Client and peer run on this one thread, so each round polls the client to let it send and then
  // collects what arrived. Returns an empty array if the pumping ends without a zero byte, so
  // callers check for that before they index the frame.
  ByteArray Next() {
    testsupport::PumpUntil(
        [&] {
          network_.Poll();
          const auto more = peer_.ReadAvailable();
          buffer_.insert(buffer_.end(), more.begin(), more.end());
        },
        [&] { return std::find(buffer_.begin(), buffer_.end(), 0) != buffer_.end(); });
    const auto end = std::find(buffer_.begin(), buffer_.end(), 0);
    if (end == buffer_.end()) return {};
    ByteArray frame(buffer_.begin(), end + 1);
    // Removes just the returned frame; bytes of a following frame stay buffered for the next call.
    buffer_.erase(buffer_.begin(), end + 1);
    return frame;
  }

 private:
  testsupport::LoopbackPeer& peer_;
  Home::Services::HomeNetworkService& network_;
  ByteArray buffer_;
};

// Builds type byte, body and closing zero: type 3 with {"Status":0} gives 1 + 12 + 1 = 14 bytes.
// The body must not contain a zero byte, since that marks the end of a frame.
void Write(testsupport::LoopbackPeer& peer, uint8_t type, std::string_view body) {
  ByteArray frame{type};
  frame.insert(frame.end(), body.begin(), body.end());
  frame.push_back(0);
  peer.Write(frame);
}

TEST(AccountOverLoopback, LoginThenADroppedConnectionResumedWithTheEncryptedReconnect) {
  const platform::crypto::RsaPrivateKey serverKey = platform::crypto::RsaPrivateKey::Generate(2048);
  // The client encrypts with the public half of this fresh key pair, so the test can open the
  // reconnect envelope with the private half.
  ASSERT_TRUE(Home::Utils::Crypto::SetPublicKey(platform::crypto::Base64Encode(serverKey.PublicKey().ToSubjectPublicKeyInfo())));

  testsupport::PlatformLogCapture platformLog;
  TempStore store;
  testsupport::LoopbackPeer peer;
  AccountOverSocket rig(peer.Port());
  // Structured bindings go by position, so these names must follow the member order of
  // AccountOverSocket.
  auto& [log, shell, network, platformSeam, service, events, subs] = rig;

  service.LoginViaAndroidAuthCode("code-1", "g-player", LoginType::Android, 59, 0, false);
  peer.Accept();
  FrameReader reader(peer, network);
  const ByteArray login = reader.Next();
  ASSERT_FALSE(login.empty());
  EXPECT_EQ(login[0], 1);
  EXPECT_EQ(Parse(login).body["AuthCode"], "code-1");

  Write(peer, 3, R"({"Status":0})");
  Write(peer, 9, R"({"AccountName":"Ann","AccountID":42,"UUID":"uuid-1","ZeraPoints":500})");
  Write(peer, 18, R"({"CharactersOwned":[1,3]})");
  // Replaces the 500 of the user frame, so the 650 checked below proves that this later frame was
  // applied.
  Write(peer, 17, R"({"ZeraPoints":650,"GhostPoints":0,"Source":0,"Type":1})");
  Write(peer, 5, R"({"MapSelection":2})");
  ASSERT_TRUE(testsupport::PumpUntil([&] { network.Poll(); }, [&] { return events.size() >= 2; }));
  EXPECT_EQ(events, (std::vector<std::string>{"user Ann", "completed"}));
  EXPECT_TRUE(service.IsLoggedIn());
  EXPECT_EQ(service.UserInfo().ZeraPoints, 650);
  EXPECT_TRUE(service.Inventory().OwnsItem(ItemTypeCategory::Character, 3));

  // The server goes away.
  peer.Close();
  // The client notices the closed connection only while it is polled.
  ASSERT_TRUE(testsupport::PumpUntil([&] { network.Poll(); }, [&] { return !service.IsLoggedIn(); }));

  service.Reconnect();
  peer.Accept();
  // A new reader starts with an empty buffer, so nothing left from the first connection can mix
  // with the new one.
  FrameReader again(peer, network);
  const ByteArray frame = again.Next();
  ASSERT_FALSE(frame.empty());
  ASSERT_EQ(frame[0], 5);
  const auto envelope = JsonSerialization::Deserialize<Home::Messages::Outgoing::OutgoingHomeMessage::EncryptionEnvelope>(
      std::string(frame.begin() + 1, frame.end() - 1));
  ASSERT_TRUE(envelope);
  // Two steps: the RSA private key recovers the AES key, then that key and the iv open the
  // payload. The expected text shows that the message holds just the UUID and the account name
  // from the user frame.
  const auto aesKey = serverKey.DecryptPkcs1(*platform::crypto::Base64Decode(envelope->key));
  EXPECT_EQ(Home::Utils::Crypto::AESDecrypt(*platform::crypto::Base64Decode(envelope->payload), aesKey,
                                      *platform::crypto::Base64Decode(envelope->iv)),
            R"({"UUID":"uuid-1","AccountName":"Ann"})");

  Write(peer, 10, R"({"Status":0})");
  ASSERT_TRUE(testsupport::PumpUntil([&] { network.Poll(); }, [&] { return events.size() >= 3; }));
  EXPECT_EQ(events.back(), "reconnect Success");
  EXPECT_TRUE(service.IsLoggedIn());
  EXPECT_TRUE(shell.reports.empty()) << log.Dump();
  for (const auto& line : log.lines) EXPECT_EQ(line.text.find("uuid-1"), std::string::npos) << line.text;
  // The installed key belongs to no object of this test, so it would not go away with the locals.
  Home::Utils::Crypto::ResetPublicKey();
}

}  // namespace
