/*
 * Checks the home protocol's messages at byte level, in both directions. Outgoing messages are
 * serialised and compared with the expected frame: a type byte, a body and one closing zero. For
 * encrypted messages the body is a JSON envelope, which the tests open again with the matching
 * private key. Incoming messages are built from a type byte and a JSON body without a closing
 * zero, and parse in their constructors, so a bad body shows up as an exception there. The public
 * key that encryption uses is shared by the whole process, so tests that depend on it set or reset
 * it first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "foundation/codec/Crypto.h"
#include "platform/crypto/Crypto.h"
#include "protocol/home/IncomingMessages.h"
#include "protocol/home/OutgoingMessages.h"
#include "protocol/home/OutgoingStaffMessages.h"
#include "tests/support/Bytes.h"
#include "tests/support/TestEnv.h"

using namespace Home;
using namespace Home::Messages::Incoming;
using namespace Home::Messages::Outgoing;
using namespace Home::Shared::Enums;
using Home::Services::NetworkMessageParseException;
using testsupport::ToHex;
namespace pc = platform::crypto;

namespace {

std::string Text(const ByteArray& b) { return std::string(b.begin(), b.end()); }

// Sized once and copied into: g++ 12 misreads a push_back followed by an insert as an
// out-of-bounds copy when optimising (a false -Warray-bounds in the ThreadSanitizer build).
SharedBytes Frame(uint8_t type, std::string_view body) {
  // The one extra byte holds the type, so the body starts at index 1. An empty body gives a frame
  // of length 1, which the empty-body test relies on.
  auto f = std::make_shared<ByteArray>(1 + body.size());
  (*f)[0] = type;
  std::copy(body.begin(), body.end(), f->begin() + 1);
  return f;
}

// ---- outgoing ----

TEST(OutgoingHomeMessage, PingIsExactlyTheTwoByteFrame) {
  // The clock scope has to exist before the message is built, because Timestamp is compared for
  // exact equality with the scope's clock.
  testsupport::ManualClockScope clock;
  PingMessage ping;
  EXPECT_EQ(ToHex(ping.Serialize()), "7F 00");
  EXPECT_EQ(ping.ToString(), "7F00");
  // Stops the test here if Bytes is null, since the next line dereferences it.
  ASSERT_TRUE(ping.Bytes);
  EXPECT_EQ(*ping.Bytes, (ByteArray{0x7F, 0x00}));
  EXPECT_EQ(ping.MessageCategory, MessageCategoryType::HomeOutgoing);
  EXPECT_EQ(ping.Timestamp, clock.clock.UtcNow());
  EXPECT_FALSE(ping.IsEncrypted());
}

TEST(OutgoingHomeMessage, PayloadBodiesAreCompactJsonInFieldOrder) {
  LoginMessage login(0, "", LoginType::Android, Platform::ANDROID, 59, 3, "auth-code", "player-1");
  const ByteArray& frame = login.Serialize();
  EXPECT_EQ(frame.front(), 0x01);
  EXPECT_EQ(frame.back(), 0x00);
  // Dropping the first and last byte leaves the JSON alone. The 64-bit SteamID is expected as
  // quoted text, while the enums and other integers are plain numbers.
  EXPECT_EQ(Text(ByteArray(frame.begin() + 1, frame.end() - 1)),
            R"({"SteamID":"0","SteamAuthTicket":"","LoginType":3,"Platform":2,"BuildID":59,"QueueLanguage":3,)"
            R"("AuthCode":"auth-code","PlayerID":"player-1"})");

  // This ID is above 2^53, so a reader that keeps JSON numbers as doubles would round it. Quoting
  // it preserves every digit.
  LoginMessage steam(76561198000000001ull, "ticket", LoginType::Steam, Platform::STEAM, 1, 0, "", "");
  EXPECT_NE(Text(steam.Serialize()).find(R"("SteamID":"76561198000000001")"), std::string::npos);

  RequestGameMessage request;
  request.Data.Code = "ABCD";
  request.Data.GameType = 0;
  // The closing zero is appended as a char. Written inside the literal it would end the C string
  // and be missing from the expected text.
  EXPECT_EQ(Text(request.Serialize()), std::string("\x09") + R"({"Code":"ABCD","Server":"","GameType":0})" + '\0');
  CreateGameMessage create;
  create.Data.GameType = 2;
  // Server comes after GameType here but before it in the request above: the member order belongs
  // to each payload record and is part of what is compared.
  EXPECT_EQ(Text(create.Serialize()), std::string("\x0A") + R"({"GameType":2,"Server":""})" + '\0');

  // A payload record without fields is an empty object.
  OutgoingPayloadMessage<OutgoingMessagePayload> empty(OutgoingMessageType::AccountDelete);
  // 7B 7D is "{}", between the type byte 1A and the closing zero.
  EXPECT_EQ(ToHex(empty.Serialize()), "1A 7B 7D 00");
}

TEST(OutgoingHomeMessage, AZeroInsideTheBodyIsEscapedSoTheFrameStaysWhole) {
  RequestGameMessage request;
  // The explicit length 3 keeps the embedded zero; without it the string would stop after "A".
  request.Data.Code = std::string("A\0B", 3);
  const ByteArray& frame = request.Serialize();
  // The single zero is the terminator. A raw zero from Code would make the count 2 and look like
  // an early end of the frame.
  EXPECT_EQ(std::count(frame.begin(), frame.end(), 0), 1);
  EXPECT_NE(Text(frame).find("A\\u0000B"), std::string::npos);
}

// Installs the public half of a test key before each test, so that what the messages encrypt can
// be decrypted here with the private half. Envelope parses a frame's body and Open then recovers
// the plain JSON from it.
class EnvelopeTest : public ::testing::Test {
 protected:
  static const pc::RsaPrivateKey& Key() {
    // A function-local static, so the costly key generation runs once and the tests of this
    // fixture share the pair.
    static const pc::RsaPrivateKey key = pc::RsaPrivateKey::Generate(2048);
    return key;
  }
  void SetUp() override { ASSERT_TRUE(Utils::Crypto::SetPublicKey(pc::Base64Encode(Key().PublicKey().ToSubjectPublicKeyInfo()))); }
  // The installed key would otherwise outlive the test and be used by later ones that expect the
  // default.
  void TearDown() override { Utils::Crypto::ResetPublicKey(); }

  // Expects a whole frame, with type byte and terminator. The checks are EXPECT because gtest's
  // ASSERT macros cannot be used in a function that returns a value; a failed parse is recorded
  // and an empty envelope returned.
  static OutgoingHomeMessage::EncryptionEnvelope Envelope(const ByteArray& frame) {
    const std::string body(frame.begin() + 1, frame.end() - 1);
    auto envelope = JsonSerialization::Deserialize<OutgoingHomeMessage::EncryptionEnvelope>(body);
    EXPECT_TRUE(envelope);
    EXPECT_EQ(body.rfind(R"({"key":")", 0), 0u);  // members in the order key, iv, payload
    return envelope.value_or(OutgoingHomeMessage::EncryptionEnvelope{});
  }
  // Works in two stages: RSA unwraps the AES key, then that key and the envelope's IV decrypt the
  // payload. 32 bytes means AES-256.
  static std::string Open(const OutgoingHomeMessage::EncryptionEnvelope& e, const pc::RsaPrivateKey& key) {
    const pc::Bytes aesKey = key.DecryptPkcs1(*pc::Base64Decode(e.key));
    EXPECT_EQ(aesKey.size(), 32u);
    return Utils::Crypto::AESDecrypt(*pc::Base64Decode(e.payload), aesKey, *pc::Base64Decode(e.iv));
  }
};

TEST_F(EnvelopeTest, ReconnectOpensWithThePrivateKeyToItsJsonPayload) {
  ReconnectMessage reconnect("5f0c2a7e-uuid", "Ann");
  EXPECT_TRUE(reconnect.IsEncrypted());
  const ByteArray frame = reconnect.Serialize();
  EXPECT_EQ(frame.front(), 0x05);
  EXPECT_EQ(frame.back(), 0x00);
  EXPECT_EQ(Text(frame).find("5f0c2a7e"), std::string::npos);
  const auto envelope = Envelope(frame);
  // The sizes follow from Base64, which turns each started group of 3 bytes into 4 characters. A
  // 2048-bit RSA block is 256 bytes, 86 groups, 344 characters; a 16-byte IV is 6 groups, 24
  // characters.
  EXPECT_EQ(envelope.key.size(), 344u);
  EXPECT_EQ(envelope.iv.size(), 24u);
  EXPECT_EQ(Open(envelope, Key()), R"({"UUID":"5f0c2a7e-uuid","AccountName":"Ann"})");
}

TEST_F(EnvelopeTest, EveryFrameHasItsOwnKeyAndIv) {
  DeveloperLoginMessage login("staff", "pa55", 0, 1);
  // The same message object is serialised twice, so any difference comes from the call and not
  // from the content. ToString differs between calls as well, so its text cannot serve to compare
  // encrypted messages.
  const auto a = Envelope(login.Serialize());
  const auto b = Envelope(login.Serialize());
  EXPECT_NE(a.key, b.key);
  EXPECT_NE(a.iv, b.iv);
  EXPECT_NE(a.payload, b.payload);
  EXPECT_EQ(Open(b, Key()), R"({"Username":"staff","Password":"pa55","SteamID":"0","QueueLanguage":1})");
  EXPECT_NE(login.ToString(), login.ToString());
}

// The database-access command carries the staff member's own login password: its bytes on the
// wire hold neither the password nor the field, only the envelope that opens to them.
TEST_F(EnvelopeTest, TheStaffPasswordCommandTravelsOnlyInsideAnEnvelope) {
  SystemCommandMessage command(Shared::Enums::SystemCommand::DatabaseAccessPassword, std::string("hunter-22"));
  EXPECT_TRUE(command.IsEncrypted());
  const ByteArray frame = command.Serialize();
  EXPECT_EQ(frame.front(), static_cast<uint8_t>(OutgoingMessageType::SystemCommand));
  EXPECT_EQ(Text(frame).find("hunter-22"), std::string::npos);
  EXPECT_EQ(Text(frame).find("Password"), std::string::npos);
  const std::string opened = Open(Envelope(frame), Key());
  // rfind with position 0 matches only at the start, so this is a prefix test: the command number
  // has to be the first member.
  EXPECT_EQ(opened.rfind(R"({"SystemCommandID":13,)", 0), 0u) << opened;
  EXPECT_NE(opened.find(R"("Password":"hunter-22")"), std::string::npos) << opened;
  // A command without a password stays readable for the server's log and the inspector.
  SystemCommandMessage ban(Shared::Enums::SystemCommand::Ban, std::string("Ann"));
  EXPECT_FALSE(ban.IsEncrypted());
}

TEST(Envelope, TheDefaultKeyMatchesTheLocalTestServerKey) {
  // This test does not use the fixture, so it restores the default key itself rather than depend
  // on which tests ran before.
  Utils::Crypto::ResetPublicKey();
  std::ifstream in(std::string(ZIRE_TEST_DATA_DIR) + "/dev-home-server-key.pem");
  std::stringstream pem;
  pem << in.rdbuf();
  const pc::RsaPrivateKey serverKey = pc::RsaPrivateKey::FromPem(pem.str());
  ReconnectMessage reconnect("id", "Bob");
  const ByteArray frame = reconnect.Serialize();
  const auto envelope = JsonSerialization::Deserialize<OutgoingHomeMessage::EncryptionEnvelope>(std::string(frame.begin() + 1, frame.end() - 1));
  const pc::Bytes aesKey = serverKey.DecryptPkcs1(*pc::Base64Decode(envelope->key));
  EXPECT_EQ(Utils::Crypto::AESDecrypt(*pc::Base64Decode(envelope->payload), aesKey, *pc::Base64Decode(envelope->iv)),
            R"({"UUID":"id","AccountName":"Bob"})");
}

// ---- incoming ----

TEST(IncomingHomeMessage, KeepsTheFrameAndItsType) {
  testsupport::ManualClockScope clock;
  LoginResultsMessage m(Frame(3, R"({"Status":2})"));
  EXPECT_EQ(m.MessageId, 3);
  EXPECT_EQ(m.MessageCategory, MessageCategoryType::HomeIncoming);
  EXPECT_EQ(m.Timestamp, clock.clock.UtcNow());
  // The hex text starts with the type byte 03 and goes on with the body, without separators.
  EXPECT_EQ(m.ToString(), "037B22537461747573223A327D");
  ASSERT_TRUE(m.Data);
  EXPECT_EQ(m.Data->Status, LoginStatus::SteamAccountNotCreated);
  // A status the client does not know stays its number.
  LoginResultsMessage unknown(Frame(3, R"({"Status":77})"));
  EXPECT_EQ(ToString(unknown.Data->Status), "77");
}

// Every case sends the same body with all members filled in, so a member at its default (0, -1 or
// empty text) was dropped because of the status. Suspended, for example, keeps 3600, reason 4 and
// "why" but loses the deletion time 99.
TEST(IncomingHomeMessage, ConnectionStatusKeepsOnlyTheMembersOfItsStatus) {
  struct Case {
    int status;
    int suspension, deletion, reason;
    const char* message;
  };
  const Case cases[] = {
      {7, 3600, 0, 4, "why"},    // Suspended
      {6, 0, 0, 4, "why"},       // Banned
      {12, 0, 99, -1, ""},       // AccountDeletionProcessed
      {99, 0, 0, -1, "why"},     // DirectMessage
      {5, 0, 0, -1, ""},         // GenericFailure
      {0, 0, 0, -1, ""},         // VerifyingResolving
  };
  for (const Case& c : cases) {
    const std::string body = R"({"Status":)" + std::to_string(c.status) +
                             R"(,"SuspensionTime":3600,"DeletionTime":99,"Reason":4,"Message":"why"})";
    ConnectionStatusMessage m(Frame(1, body));
    ASSERT_TRUE(m.Data);
    EXPECT_EQ(static_cast<int>(m.Data->Status), c.status);
    EXPECT_EQ(m.Data->SuspensionTime, c.suspension) << c.status;
    EXPECT_EQ(m.Data->DeletionTime, c.deletion) << c.status;
    EXPECT_EQ(m.Data->Reason, c.reason) << c.status;
    EXPECT_EQ(m.Data->Message, c.message) << c.status;
  }
}

TEST(IncomingHomeMessage, UserInformationCopiesEveryMemberButNeverGhostPoints) {
  // The selections and scrolls carry distinct numbers from 1 to 31, so a member copied from the
  // wrong neighbour gives a wrong value. GhostPoints is sent as 900 and still has to read 0.
  const std::string body =
      R"({"AccountName":"Ann","AccountID":42,"UserLevel":5,"ZeraPoints":500,"FriendsReferred":2,"UUID":"sess",)"
      R"("CharacterSelection":1,"CharacterSkinSelection":2,"HouseSelection":3,"MapSelection":4,"PetSelection":5,)"
      R"("LawnDecorationASelection":6,"LawnDecorationBSelection":7,"PathwaySelection":8,"WallpaperSelection":9,)"
      R"("FlooringSelection":10,"TrimSelection":11,"WallDecorationASelection":12,"WallDecorationBSelection":13,)"
      R"("WallDecorationCSelection":14,"FloorDecorationSelection":15,"CornerDecorationASelection":16,)"
      R"("CornerDecorationBSelection":17,"CornerDecorationCSelection":18,"CornerDecorationDSelection":19,)"
      R"("DeathAnimationSelection":20,"StreamerMode":true,"IncreaseScrollEquip1":21,"IncreaseScrollEquip2":22,)"
      R"("IncreaseScrollEquip3":23,"IncreaseScrollEquip4":24,"IncreaseScrollEquip5":25,"DecreaseScrollEquip1":26,)"
      R"("DecreaseScrollEquip2":27,"DecreaseScrollEquip3":28,"DecreaseScrollEquip4":29,"DecreaseScrollEquip5":30,)"
      R"("IsOffseason":true,"TrinketRoleSelection":31,"GhostPoints":900})";
  UserInformationMessage m(Frame(9, body));
  ASSERT_TRUE(m.Data);
  const Data::UserInformation& u = *m.Data;
  EXPECT_EQ(u.AccountName, "Ann");
  EXPECT_EQ(u.AccountID, 42);
  EXPECT_EQ(u.UserLevel, 5);
  EXPECT_EQ(u.ZeraPoints, 500);
  EXPECT_EQ(u.GhostPoints, 0);
  EXPECT_EQ(u.FriendsReferred, 2);
  EXPECT_TRUE(u.IsValid());
  EXPECT_EQ(u.CharacterSelection, 1);
  EXPECT_EQ(u.CornerDecorationDSelection, 19);
  EXPECT_EQ(u.DeathAnimationSelection, 20);
  EXPECT_TRUE(u.StreamerMode);
  EXPECT_EQ(u.IncreaseScrollEquip1, 21);
  EXPECT_EQ(u.DecreaseScrollEquip5, 30);
  EXPECT_TRUE(u.IsOffseason);
  EXPECT_EQ(u.TrinketRoleSelection, 31);
  // An empty object does produce a record, but one that is not valid, unlike "null", which leaves
  // Data empty in the messages tested below.
  EXPECT_FALSE(UserInformationMessage(Frame(9, "{}")).Data->IsValid());
}

TEST(IncomingHomeMessage, ConnectToCellCarriesTheServerOrTheReason) {
  ConnectToCellMessage ok(Frame(24, R"({"Status":"Success","Reason":0,"IP":"127.0.0.1","Port":5055,"GameType":1})"));
  ASSERT_TRUE(ok.Data);
  EXPECT_EQ(ok.Data->Status, ConnectToCellPayload::Success);
  EXPECT_EQ(ok.Data->IP, "127.0.0.1");
  EXPECT_EQ(ok.Data->Port, 5055);
  EXPECT_EQ(ok.Data->GameType, 1);
  // IP, Port and GameType are left out here: absent members are not a parse failure.
  ConnectToCellMessage full(Frame(24, R"({"Status":"Failure","Reason":9})"));
  EXPECT_EQ(full.Data->Status, ConnectToCellPayload::Failure);
  EXPECT_EQ(full.Data->Reason, ConnectMessageReason::GameIsFull);
  EXPECT_EQ(ServerDisconnectMessage(Frame(4, R"({"Status":7})")).Data->Status, 7);
}

TEST(IncomingHomeMessage, NullAndEmptyBodies) {
  // "null" is no failure for either kind: the handlers get an empty Data.
  EXPECT_FALSE(ServerDisconnectMessage(Frame(4, "null")).Data);
  EXPECT_FALSE(LoginResultsMessage(Frame(3, "null")).Data);
  // An empty body is read like any text: no record directly, but no pod to convert either.
  EXPECT_FALSE(ServerDisconnectMessage(Frame(4, "")).Data);
  EXPECT_THROW(LoginResultsMessage(Frame(3, "")), NetworkMessageParseException);
}

TEST(IncomingHomeMessage, UnreadableBodiesRaiseTheParseFailureWithTheFrame) {
  try {
    // Parsing happens in the constructor, so FAIL is reached only if the bad body was accepted.
    LoginResultsMessage m(Frame(3, "{bad"));
    FAIL();
  } catch (const NetworkMessageParseException& e) {
    // The quoted part is the body alone, while the hex covers the whole frame, including the type
    // byte 03.
    EXPECT_EQ(std::string(e.what()), "Message 3: Unable to parse message \"{bad\"(037B626164)");
    EXPECT_EQ(e.InnerMessage, "the text is not valid JSON (at byte 2)");
  }
  try {
    ConnectToCellMessage m(Frame(24, R"({"Port":"x"})"));
    FAIL();
  } catch (const NetworkMessageParseException& e) {
    EXPECT_EQ(e.InnerMessage, "member 'Port': expected a signed integer in range");
  }
}

TEST(IncomingHomeMessage, ParseFailuresOfCredentialFramesShowOnlyTheirLength) {
  // Only AccountID is malformed. The session value beside it is well formed and must still stay
  // out of both the message and the inner message.
  const std::string body = R"({"AccountName":"Ann","UUID":"very-secret-session","AccountID":"oops"})";
  try {
    UserInformationMessage m(Frame(9, body));
    FAIL();
  } catch (const NetworkMessageParseException& e) {
    // The reported length counts the type byte too, hence the 1 added to the body size.
    const std::string n = std::to_string(body.size() + 1);
    EXPECT_EQ(std::string(e.what()), "Message 9: Unable to parse message \"" + n + " bytes\"(" + n + " bytes)");
    EXPECT_EQ(std::string(e.what()).find("secret"), std::string::npos);
    EXPECT_EQ(e.InnerMessage.find("secret"), std::string::npos);
  }
}

TEST(IncomingHomeMessage, LongFramesAreCutInTheFailureText) {
  // The missing bracket makes the body unreadable. Its 10001 bytes and the type byte give the
  // 10002 reported below; uncut, the hex alone would take 20004 characters, beyond the limit of
  // 16384.
  const std::string body = "[" + std::string(10000, '1');
  try {
    ServerDisconnectMessage m(Frame(4, body));
    FAIL();
  } catch (const NetworkMessageParseException& e) {
    const std::string text = e.what();
    EXPECT_LT(text.size(), 4096u * 4);
    EXPECT_NE(text.find("... (10002 bytes)"), std::string::npos);
  }
}

TEST(IncomingHomeMessage, InvalidUtf8InABodyReadsAsReplacementCharacters) {
  // The byte FF never occurs in valid UTF-8. It is expected back as EF BF BD, the encoding of
  // U+FFFD, and the message still parses.
  SharedBytes frame = Frame(24, "{\"Status\":\"S\xFF\"}");
  ConnectToCellMessage m(frame);
  EXPECT_EQ(m.Data->Status, "S\xEF\xBF\xBD");
}

TEST(IncomingHomeMessage, GetBoolValueIsTrueOnlyForTwo) {
  EXPECT_TRUE(IncomingHomeMessage::GetBoolValue(uint8_t{2}));
  EXPECT_FALSE(IncomingHomeMessage::GetBoolValue(uint8_t{1}));
  EXPECT_TRUE(IncomingHomeMessage::GetBoolValue('\x02'));
  // A char is judged by its code: '\x02' is 2, but the digit '2' is 50 in ASCII.
  EXPECT_FALSE(IncomingHomeMessage::GetBoolValue('2'));
  // Text is judged by the number it spells, so surrounding blanks and a plus sign are accepted.
  // The whole text must be that number: "2x" and the empty text give false and do not throw.
  for (const char* t : {"2", " 2 ", "+2"}) EXPECT_TRUE(IncomingHomeMessage::GetBoolValue(std::string_view(t))) << t;
  for (const char* t : {"1", "", "two", "22", "2x"}) EXPECT_FALSE(IncomingHomeMessage::GetBoolValue(std::string_view(t))) << t;
}

}  // namespace
