/*
 * Checks the binary frame around a game message: a 14-byte header of type (2 bytes), length (4)
 * and ticks (8), then the body, then one zero byte, with 4000 bytes as the largest length
 * accepted. Frames come either from the messages' own Write or from the Frame helper, which can
 * announce a length that does not match its bytes. They are read back through PeekHeader and
 * through both forms of MessageFactory::ReadMessage, the one over an array and the one that takes
 * messages in turn from a packet. Messages take their timestamp when constructed, so a test that
 * compares whole frames sets the manual clock first.
 */
#include <gtest/gtest.h>

#include "protocol/game/MessageFactory.h"
#include "protocol/game/Messages.h"
#include "tests/support/Bytes.h"
#include "tests/support/CapturingLogger.h"
#include "tests/support/TestEnv.h"

using testsupport::CapturingLogger;
using testsupport::Hex;
using testsupport::Level;
using testsupport::ToHex;

namespace {

// 2026-01-01 00:00 in ticks, little-endian.
const platform::DateTime kSent = platform::DateTime::FromDate(2026, 1, 1);

// Runs the ticks through WriteLong, so an expected frame can be spelled out in hex around a
// timestamp that follows kSent.
std::string TicksHex(platform::DateTime t) {
  ByteArray b;
  WriteBuffer w(b);
  w.WriteLong(t.Ticks);
  return ToHex(b);
}

// The length goes out as given and is not worked out from the body. bodyHex has to include the
// trailer: a proper READY frame is Frame(50, 15, "00"), 14 header bytes plus the 00.
ByteArray Frame(uint16_t type, int32_t length, const std::string& bodyHex, int64_t ticks = kSent.Ticks) {
  ByteArray b;
  WriteBuffer w(b);
  w.WriteUShort(type);
  w.WriteInt(length);
  w.WriteLong(ticks);
  w.WriteBytes(Hex(bodyHex));
  return b;
}

TEST(GameMessage, ReadyIsFifteenBytes) {
  testsupport::ManualClockScope clock(kSent);
  ReadyMessage ready;
  const ByteArray& bytes = ready.Write();
  // 32 hex is type 50 and 0F is the length 15, which counts the header and trailer too: 2 + 4 + 8
  // + 1, with no body.
  EXPECT_EQ(ToHex(bytes), "32 00 0F 00 00 00 " + TicksHex(kSent) + " 00");
  EXPECT_EQ(ready.Bytes->size(), 15u);
}

TEST(GameMessage, ConnectGoldenBytesAndRoundTrip) {
  testsupport::ManualClockScope clock(kSent);
  ConnectMessage m("u-1", "ann", true);
  // 1A hex is 26: 14 header bytes, two texts of 2 + 3 bytes, one flag byte and the trailer. A text
  // carries a two-byte length, low byte first, and no terminator.
  EXPECT_EQ(ToHex(m.Write()), "01 00 1A 00 00 00 " + TicksHex(kSent) + " 03 00 75 2D 31 03 00 61 6E 6E 01 00");
  CapturingLogger log;
  bool ok = false;
  // Bytes holds the frame that the Write above produced, so Write has to come before this read.
  auto read = MessageFactory::ReadMessage(m.Bytes, &log, ok);
  ASSERT_TRUE(ok) << log.Dump();
  auto* c = dynamic_cast<ConnectMessage*>(read.get());
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->UUID, "u-1");
  EXPECT_EQ(c->AccountName, "ann");
  EXPECT_TRUE(c->IsReconnect);
  EXPECT_EQ(c->Timestamp, kSent);
}

TEST(GameMessage, HeaderChecks) {
  struct Case {
    const char* name;
    ByteArray bytes;
    Level level;
    const char* line;
  };
  // The cases sit just outside each bound: 13 bytes is one short of the header, 0 and 4001 lie
  // around the accepted lengths, and the ticks are one below zero and one above the maximum.
  const std::vector<Case> cases = {
      {"13 bytes", ByteArray(13, 0), Level::Warning, "Message Header length malformed!"},
      {"length 0", Frame(50, 0, "00"), Level::Warning, "Message Header length out of range"},
      {"length 4001", Frame(50, 4001, "00"), Level::Warning, "Message Header length out of range"},
      {"negative ticks", Frame(50, 15, "00", -1), Level::Warning, "Message Header ticks was out of range!"},
      {"ticks past 9999", Frame(50, 15, "00", platform::MaxDateTimeTicks + 1), Level::Warning,
       "Message Header ticks was out of range!"},
  };
  // A refused header comes back blank in all three fields, so a caller can recognise it by the
  // type NONE.
  for (const auto& c : cases) {
    CapturingLogger log;
    const MessageHeader h = GameMessage::PeekHeader(std::span<const uint8_t>(c.bytes), &log, 0);
    EXPECT_EQ(h.type, MessageType::NONE) << c.name;
    EXPECT_EQ(h.length, 0) << c.name;
    EXPECT_EQ(h.sent.Ticks, 0) << c.name;
    EXPECT_TRUE(log.Has(c.level, c.line)) << c.name << "\n" << log.Dump();
  }
  CapturingLogger log;
  // The cast picks the pointer overload. A null array is logged as an Error, while the malformed
  // headers above are Warnings.
  GameMessage::PeekHeader(static_cast<const ByteArray*>(nullptr), &log, 0);
  EXPECT_TRUE(log.Has(Level::Error, "Message bytes was null!"));

  // PeekHeader holds the length against the limit, not against the data: this frame has 15 bytes,
  // announces 4000 and is accepted. The mismatch comes up later, in ReadMessage. The call also has
  // to work without a logger.
  const ByteArray max = Frame(50, 4000, "00");
  EXPECT_EQ(GameMessage::PeekHeader(std::span<const uint8_t>(max), nullptr, 0).length, 4000);
}

TEST(MessageFactory, ReadFailures) {
  struct Case {
    const char* name;
    ByteArray bytes;
    // A type without a class gives a null pointer, but a known type that fails to read still gives
    // its object. Callers therefore have to go by ok, not by the pointer.
    bool returnsObject;
    Level level;
    std::string line;
  };
  // In the last case the text announces 0A hex, 10 bytes, while only "abc" and the trailer follow;
  // the header's 20 is correct, 14 + 6, so the fault shows only once the body is read.
  const std::vector<Case> cases = {
      {"unassigned type 3", Frame(3, 15, "00"), false, Level::Error,
       "MessageFactory::ReadMessage received an unhandled message type (3)3"},
      {"last byte not zero", Frame(50, 15, "01"), true, Level::Warning,
       "Read of GameMessage READY failed... last byte wasn't 0.  HeaderLength = 15"},
      {"announced past the array", Frame(50, 40, "00"), true, Level::Warning, "Header length wrong! READY"},
      {"body cut short", Frame(1, 20, "0A 00 61 62 63 00"), true, Level::Warning,
       "Error during Internal Read of GameMessage CONNECT"},
  };
  for (const auto& c : cases) {
    CapturingLogger log;
    // Starts as true so that the check below proves ReadMessage cleared it.
    bool ok = true;
    auto m = MessageFactory::ReadMessage(std::span<const uint8_t>(c.bytes), &log, ok);
    EXPECT_FALSE(ok) << c.name;
    EXPECT_EQ(m != nullptr, c.returnsObject) << c.name;
    EXPECT_TRUE(log.Has(c.level, c.line)) << c.name << "\n" << log.Dump();
    // For a known type a second, general line naming the type follows the specific one.
    if (c.returnsObject) {
      EXPECT_TRUE(log.HasPrefix(Level::Warning, "Failed to read game message of type ")) << c.name;
    }
  }
  // The trailer failure dumps the array in decimal on a second line.
  CapturingLogger log;
  bool ok = true;
  const ByteArray bad = Frame(50, 15, "01");
  MessageFactory::ReadMessage(std::span<const uint8_t>(bad), &log, ok);
  // The dump opens with type 50 in two bytes and length 15 in four, low byte first.
  EXPECT_TRUE(log.HasPrefix(Level::Warning, "50, 0, 15, 0, 0, 0, ")) << log.Dump();
}

TEST(MessageFactory, TrailerFailureOfAConnectDoesNotDumpTheSessionIdentifier) {
  // The connection request carries the account's session identifier; a bad trailer must not
  // copy it into the log as the decimal dump does for other types.
  testsupport::ManualClockScope clock(kSent);
  ConnectMessage m("SESSION", "ann", false);
  ByteArray bytes = m.Write();
  // Only the trailer is damaged. Header and body still read, so the failure comes from the trailer
  // check and not from an earlier one.
  bytes.back() = 1;
  CapturingLogger log;
  bool ok = true;
  MessageFactory::ReadMessage(std::span<const uint8_t>(bytes), &log, ok);
  EXPECT_FALSE(ok);
  EXPECT_TRUE(log.HasPrefix(Level::Warning, "Read of GameMessage CONNECT failed... last byte wasn't 0.")) << log.Dump();
  // "S" "E" "S" in decimal, as a dump would show the identifier.
  EXPECT_EQ(log.Dump().find("83, 69, 83"), std::string::npos) << log.Dump();
  EXPECT_TRUE(log.Has(Level::Warning, "(" + std::to_string(bytes.size()) + " bytes, not shown: the message carries a session identifier)"))
      << log.Dump();
}

// A header that cannot be read goes to the log by its size and its first three bytes, in both
// forms: a damaged connection request carries the session identifier right after them.
TEST(MessageFactory, AnUnreadableHeaderLogsAtMostThreeBytes) {
  testsupport::ManualClockScope clock(kSent);
  ConnectMessage m("SESSION-ID", "ann", false);
  const ByteArray whole = m.Write();
  // Cut inside the header (13 bytes), and a header whose length field was damaged.
  const ByteArray cut(whole.begin(), whole.begin() + 13);
  ByteArray damaged = whole;
  // Bytes 2 to 5 hold the length. Setting the lower two to FF makes it 65535, far over 4000, so
  // the header is refused although all its bytes are there.
  damaged[2] = 0xFF;
  damaged[3] = 0xFF;
  struct Case {
    const char* name;
    ByteArray bytes;
    std::string line;
  };
  // The third logged byte is the low byte of the length: 14 + (2 + 10) + (2 + 3) + 1 + 1 = 33. The
  // size in brackets is that of the data, not the announced length.
  const std::string cutLine =
      "Failed to read message header for raw data: 1, 0, " + std::to_string(whole[2]) + " [...] (13 bytes)";
  const std::vector<Case> cases = {
      {"cut", cut, cutLine},
      {"damaged", damaged, "Failed to read message header for raw data: 1, 0, 255 [...] (" + std::to_string(whole.size()) + " bytes)"},
      {"shorter than three", ByteArray{1, 0}, "Failed to read message header for raw data: 1, 0 (2 bytes)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CapturingLogger arrayLog;
    bool ok = true;
    EXPECT_EQ(MessageFactory::ReadMessage(std::span<const uint8_t>(c.bytes), &arrayLog, ok), nullptr);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(arrayLog.Has(Level::Error, c.line)) << arrayLog.Dump();

    CapturingLogger packetLog;
    platform::net::PacketReader reader(c.bytes);
    EXPECT_EQ(MessageFactory::ReadMessage(reader, packetLog, ok, false), nullptr);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(packetLog.Has(Level::Error, c.line)) << packetLog.Dump();

    // "S" "E" "S" in decimal, as a longer dump would show the identifier.
    for (const CapturingLogger* log : {&arrayLog, &packetLog}) EXPECT_EQ(log->Dump().find("83, 69, 83"), std::string::npos);
  }
  // A header read at an offset is logged from there.
  ByteArray behind(5, 7);
  // Five filler bytes come first. Reading at offset 5 must log 1, 0, 33 and 13 bytes, the same
  // line as without them, not 7, 7, 7 and 18 bytes.
  behind.insert(behind.end(), cut.begin(), cut.end());
  CapturingLogger log;
  bool ok = true;
  MessageFactory::ReadMessage(std::span<const uint8_t>(behind), &log, ok, 5);
  EXPECT_TRUE(log.Has(Level::Error, cutLine)) << log.Dump();
}

TEST(MessageFactory, PacketFormTakesExactlyOneMessage) {
  testsupport::ManualClockScope clock(kSent);
  ReadyMessage a;
  LoginMessage b(3, 7, "ABCD", GameType::Custom);
  ByteArray both = a.Write();
  const ByteArray& bb = b.Write();
  both.insert(both.end(), bb.begin(), bb.end());
  platform::net::PacketReader reader(both);
  CapturingLogger log;
  bool ok = false;
  auto first = MessageFactory::ReadMessage(reader, log, ok, false);
  ASSERT_TRUE(ok);
  EXPECT_EQ(first->MessageId, MessageType::READY);
  // The first read moved the reader by exactly the announced 15 bytes, so what is left is the
  // whole second message.
  EXPECT_EQ(reader.AvailableBytes(), bb.size());
  auto second = MessageFactory::ReadMessage(reader, log, ok, false);
  ASSERT_TRUE(ok) << log.Dump();
  auto* login = dynamic_cast<LoginMessage*>(second.get());
  ASSERT_NE(login, nullptr);
  EXPECT_EQ(login->playerId, 3);
  EXPECT_EQ(login->userLevel, 7);
  EXPECT_EQ(login->lobbyCode, "ABCD");
  EXPECT_EQ(login->gameType, GameType::Custom);
  EXPECT_TRUE(reader.EndOfData());
}

// A message is read in place inside its packet, yet as if it had been cut out: its reads stop
// at its own length (never into the next message), a failed read counts offsets from its
// start, and the message after it still reads.
TEST(MessageFactory, PacketFormReadsEachMessageAsIfCutOut) {
  testsupport::ManualClockScope clock(kSent);
  // REPICK's second int is cut: only its trailer byte is left inside its length.
  ByteArray packet = Frame(static_cast<uint16_t>(MessageType::REPICK), 19, "01 00 00 00 00");
  ReadyMessage ready;
  const ByteArray& after = ready.Write();
  packet.insert(packet.end(), after.begin(), after.end());
  platform::net::PacketReader reader(packet);
  CapturingLogger log;
  bool ok = true;
  MessageFactory::ReadMessage(reader, log, ok, false);
  EXPECT_FALSE(ok);
  EXPECT_TRUE(log.Has(Level::Warning, "REPICK field 2: read of 4 bytes at offset 18 past the end of 19 bytes")) << log.Dump();
  // A failed message is still skipped by its full length, which is what lets the next one read.
  EXPECT_EQ(reader.AvailableBytes(), after.size());
  auto next = MessageFactory::ReadMessage(reader, log, ok, false);
  ASSERT_TRUE(ok) << log.Dump();
  EXPECT_EQ(next->MessageId, MessageType::READY);
  EXPECT_TRUE(reader.EndOfData());
}

// A connection hands the messages of one poll one clock reading; without it each reads the clock.
TEST(GameMessage, TakesTheHandedTimeInsteadOfTheClock) {
  testsupport::ManualClockScope clock(kSent);
  const platform::DateTime polled = platform::DateTime::FromDate(2026, 2, 3);
  {
    // The handed time holds for as long as this object lives. Scopes nest: the end of the inner
    // one brings back the outer time, and the end of the outer one brings back the clock.
    GameMessage::MessageTime handed(polled);
    EXPECT_EQ(ReadyMessage().Timestamp, polled);
    {
      const platform::DateTime inner = platform::DateTime::FromDate(2026, 3, 4);
      GameMessage::MessageTime nested(inner);
      EXPECT_EQ(ReadyMessage().Timestamp, inner);
    }
    EXPECT_EQ(ReadyMessage().Timestamp, polled);
  }
  EXPECT_EQ(ReadyMessage().Timestamp, kSent);
}

TEST(MessageFactory, PacketFormFailures) {
  CapturingLogger log;
  bool ok = true;
  // A default-constructed reader has no data behind it and counts as the null reader.
  platform::net::PacketReader none;
  EXPECT_EQ(MessageFactory::ReadMessage(none, log, ok, false), nullptr);
  EXPECT_TRUE(log.Has(Level::Warning, "ReadMessage got a null reader.  User probably timed out"));

  ByteArray junk(25);
  // The bytes count up from 0, so the length field is 02 03 04 05, or 84148994, and the header is
  // refused. Without a usable length the start of a next message cannot be found, so the rest of
  // the packet is used up.
  for (size_t i = 0; i < junk.size(); ++i) junk[i] = static_cast<uint8_t>(i);
  platform::net::PacketReader bad(junk);
  log.Clear();
  EXPECT_EQ(MessageFactory::ReadMessage(bad, log, ok, false), nullptr);
  EXPECT_FALSE(ok);
  EXPECT_TRUE(bad.EndOfData());  // consumed whole
  EXPECT_TRUE(log.Has(Level::Error, "Failed to read message header for raw data: 0, 1, 2 [...] (25 bytes)")) << log.Dump();

  platform::net::PacketReader quiet(junk);
  log.Clear();
  // The last argument set to true keeps the header error out of the log; the result is still null.
  EXPECT_EQ(MessageFactory::ReadMessage(quiet, log, ok, true), nullptr);
  EXPECT_EQ(log.Count(Level::Error), 0u);

  ByteArray shortPacket = Frame(50, 15, "");  // announces 15, holds 14
  platform::net::PacketReader cut(shortPacket);
  log.Clear();
  // The packet form gives null for a message longer than its data, where the array form returns
  // the object with ok false.
  EXPECT_EQ(MessageFactory::ReadMessage(cut, log, ok, false), nullptr);
  EXPECT_TRUE(log.Has(Level::Warning, "Failed to read message READY"));
}

TEST(GameMessage, OverLimitIsWrittenButFlagged) {
  // ConnectMessage does not shorten its texts: 15 + 2 + 3990 + 2 + 1 = 4010 bytes are written in
  // full, and IsWithinLengthLimit is how a sender finds out.
  ConnectMessage m(std::string(3990, 'u'), "", false);
  EXPECT_FALSE(m.IsWithinLengthLimit());
  EXPECT_EQ(static_cast<int32_t>(m.Write().size()), m.GetTotalByteCount());
  ConnectMessage ok(std::string(3982, 'u'), "", false);  // 15 + 2 + 3982 + 2 + 1 = 4002 > 4000
  EXPECT_FALSE(ok.IsWithinLengthLimit());
  // 15 + 2 + 3980 + 2 + 1 = 4000, and the limit itself still counts as within.
  ConnectMessage fits(std::string(3980, 'u'), "", false);
  EXPECT_EQ(fits.GetTotalByteCount(), 4000);
  EXPECT_TRUE(fits.IsWithinLengthLimit());
}

TEST(MessageString, CutsToMaxLengthInUtf16Units) {
  EXPECT_EQ(MessageString(std::string(2049, 'a')).Get().size(), 2048u);
  EXPECT_EQ(MessageString(std::string(2048, 'a')).Get().size(), 2048u);
  // The emoji takes two UTF-16 units, 2047 + 2 = 2049, so the cut at 2048 splits the pair. The
  // half left over becomes the replacement character, EF BF BD, and the byte count is 2047 + 3
  // plus the 2-byte length.
  std::string pairAtEnd = std::string(2047, 'a') + "\xF0\x9F\x98\x80";
  MessageString cut(pairAtEnd);
  EXPECT_EQ(cut.Get(), std::string(2047, 'a') + "\xEF\xBF\xBD");
  EXPECT_EQ(cut.GetByteCount(), 2047 + 3 + 2);

  MessageString m("", 20);
  const ByteArray wire = [] {
    ByteArray b;
    WriteBuffer w(b);
    w.Write(std::string(30, 'z'));
    w.WriteByte(9);
    return b;
  }();
  int32_t offset = 0;
  // The text is cut to 20, but the offset moves over all 30 bytes and the length, 2 + 30 = 32, and
  // so lands on the 9. Moving by the kept part would misplace whatever is read next.
  m.ReadString(wire, offset);
  EXPECT_EQ(m.Get(), std::string(20, 'z'));
  EXPECT_EQ(offset, 32);

  ByteArray out;
  WriteBuffer w(out);
  MessageString().WriteBody(w);
  EXPECT_EQ(ToHex(out), "00 00");
}

TEST(MessageType, NamesAndTableRows) {
  EXPECT_EQ(MessageTypeName(MessageType::ELDER_TELL), "ELDER_TELL");
  EXPECT_EQ(MessageTypeToString(static_cast<MessageType>(3)), "3");
  int named = 0;
  // The count matches only while each type in the table has a value below 100. NONE is among those
  // counted.
  for (int v = 0; v < 100; ++v) named += IsKnownMessageType(v);
  EXPECT_EQ(named, kMessageTypeCount);
  for (MessageType t : MessageFactory::GetMessageTypes()) {
    auto m = MessageFactory::Create(t);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->MessageId, t);
    // Holds for default-constructed messages too: the computed size and the written size have to
    // agree.
    EXPECT_EQ(static_cast<int32_t>(m->Write().size()), m->GetTotalByteCount()) << MessageTypeToString(t);
  }
  EXPECT_FALSE(MessageFactory::HasType(MessageType::NONE));
}

}  // namespace
