/*
 * Checks the wire form of bet records: golden bytes for both bet kinds and the plain record, what
 * a countdown writes and reads, which types the factory makes, and what a cut record does. Encode
 * turns a record into hex while checking its byte count; Decode takes the type byte, asks the
 * factory for the class and lets the record read the rest. Countdown values depend on a manual
 * clock that the tests advance by hand, so the seconds on the wire are exact.
 */
#include <gtest/gtest.h>

#include "rules/observations/BetInfo.h"
#include "tests/support/Bytes.h"
#include "tests/support/TestEnv.h"

using testsupport::Hex;
using testsupport::ToHex;

namespace {

// The count is checked with EXPECT because gtest's ASSERT macros need a function that returns
// void.
std::string Encode(const BetInfo& bet) {
  ByteArray out;
  WriteBuffer writer(out);
  bet.Write(writer);
  EXPECT_EQ(static_cast<int32_t>(out.size()), bet.GetTotalByteCount());
  return ToHex(out);
}

// Reads the record the way a carrier does: the type byte picks the class, the record reads
// the rest.
std::shared_ptr<BetInfo> Decode(const ByteArray& bytes, int32_t& endOffset) {
  ReadBuffer reader(bytes, 0);
  auto bet = BetInfoFactory::Create(static_cast<BetType>(reader.ReadByte()));
  // endOffset keeps the caller's value here; the null result then fails the caller's ASSERT_NE.
  if (!bet) return nullptr;
  EXPECT_TRUE(bet->Read(reader));
  endOffset = reader.byteOffset();
  return bet;
}

TEST(BetRecords, DeathBetAgainstTheHouseGoldenBytes) {
  testsupport::ManualClockScope clock;
  DeathBetInfo bet;
  bet.guid = 0x01020304;
  bet.duration.SetSeconds(10.0f);
  bet.wagerAmount = 50;
  bet.ownerPosition = -1;
  bet.opponentPosition = BetInfo::MAUDRY;
  bet.status = BetStatus::ChallengeAccepted;
  bet.ownerChoicePosition = 4;
  bet.opponentChoicePosition = 11;
  const std::string hex = Encode(bet);
  // Numbers go low byte first: 10.0f is 0x41200000 and gives 00 00 20 41. A seat takes one byte,
  // so -1 is FF and 30 is 1E.
  EXPECT_EQ(hex, "02 04 03 02 01 00 00 20 41 32 00 00 00 FF 1E 03 04 00 00 00 0B 00 00 00");

  int32_t end = 0;
  auto read = Decode(Hex(hex), end);
  auto* death = dynamic_cast<DeathBetInfo*>(read.get());
  ASSERT_NE(death, nullptr);
  EXPECT_EQ(end, 24);
  EXPECT_EQ(death->guid, 0x01020304);
  EXPECT_FLOAT_EQ(death->duration.GetSecondsRemaining(), 10.0f);
  EXPECT_EQ(death->wagerAmount, 50);
  EXPECT_EQ(death->ownerPosition, -1);
  EXPECT_EQ(death->opponentPosition, 30);
  EXPECT_EQ(death->status, BetStatus::ChallengeAccepted);
  EXPECT_EQ(death->ownerChoicePosition, 4);
  EXPECT_EQ(death->opponentChoicePosition, 11);
}

TEST(BetRecords, DeathRollReadsToTheEndOfItsRecord) {
  testsupport::ManualClockScope clock;
  DeathRollInfo roll;
  roll.guid = 9;
  roll.wagerAmount = 3;
  roll.ownerPosition = 2;
  roll.opponentPosition = 6;
  roll.status = BetStatus::Draw;
  roll.activeState = DeathRollInfo::ActiveState::RollingOpponent;
  roll.ownerRoll = 5;
  roll.opponentRoll = 5;
  const std::string hex = Encode(roll);
  // The common part takes 15 bytes, then come status 08, activeState 02 and two four-byte rolls:
  // 15 + 1 + 1 + 8 = 25.
  EXPECT_EQ(hex, "01 09 00 00 00 00 00 00 00 03 00 00 00 02 06 08 02 05 00 00 00 05 00 00 00");
  ByteArray bytes = Hex(hex);
  bytes.push_back(0xEE);  // whatever follows is left for the carrier
  int32_t end = 0;
  auto read = Decode(bytes, end);
  auto* readRoll = dynamic_cast<DeathRollInfo*>(read.get());
  ASSERT_NE(readRoll, nullptr);
  EXPECT_EQ(end, 25);
  EXPECT_EQ(readRoll->activeState, DeathRollInfo::ActiveState::RollingOpponent);
  EXPECT_EQ(readRoll->ownerRoll, 5);
  EXPECT_EQ(readRoll->status, BetStatus::Draw);
}

TEST(BetRecords, TimersWriteWhatIsLeftUnclampedAndReadFromNow) {
  testsupport::ManualClockScope clock;
  DeathBetInfo expired;
  expired.duration.SetSeconds(1.0f);
  clock.clock.Advance(3.0);
  ByteArray out;
  WriteBuffer writer(out);
  expired.Write(writer);
  // Offset 5 skips the type byte and the four-byte guid. One second was set and three have passed,
  // so 1 - 3 = -2 is written, not 0.
  ReadBuffer seconds(out, 5);
  EXPECT_FLOAT_EQ(seconds.ReadFloat(), -2.0f);

  DeathBetInfo paused;
  paused.duration.SetSeconds(4.0f);
  paused.duration.Pause();
  clock.clock.Advance(100.0);
  // The writer still refers to this array, so emptying it puts the next record at offset 0 again.
  out.clear();
  paused.Write(writer);
  ReadBuffer frozen(out, 5);
  EXPECT_FLOAT_EQ(frozen.ReadFloat(), 4.0f);

  // The read record's countdown starts at the moment of reading.
  int32_t end = 0;
  auto read = Decode(out, end);
  ASSERT_NE(read, nullptr);
  // The pause does not travel: a timer frozen at 4 seconds reads back as a running one with 4
  // seconds left.
  EXPECT_FALSE(read->duration.isPaused());
  clock.clock.Advance(4.0);
  EXPECT_TRUE(read->duration.IsReadyNow());
}

TEST(BetRecords, FactoryMakesOnlyTheTwoKinds) {
  EXPECT_EQ(BetInfoFactory::Create(BetType::NONE), nullptr);
  EXPECT_EQ(BetInfoFactory::Create(static_cast<BetType>(3)), nullptr);
  EXPECT_EQ(BetInfoFactory::Create(static_cast<BetType>(-1)), nullptr);
  EXPECT_EQ(BetInfoFactory::Create(BetType::DEATH_BET)->betType(), BetType::DEATH_BET);
  EXPECT_EQ(BetInfoFactory::Create(BetType::DEATH_ROLL)->betType(), BetType::DEATH_ROLL);
  // Both temporaries live until the comparison is done, so different addresses prove that each
  // call made its own record.
  EXPECT_NE(BetInfoFactory::Create(BetType::DEATH_BET), BetInfoFactory::Create(BetType::DEATH_BET));

  // A plain record is the 15-byte common part under type NONE.
  testsupport::ManualClockScope clock;
  BetInfo plain;
  plain.guid = 1;
  EXPECT_EQ(Encode(plain), "00 01 00 00 00 00 00 00 00 00 00 00 00 00 00");
  EXPECT_EQ(ToString(BetType::DEATH_ROLL), "DEATH_ROLL");
  EXPECT_EQ(ToString(BetStatus::OpponentWon), "OpponentWon");
  EXPECT_EQ(ToString(DeathRollInfo::ActiveState::WaitingOwner), "WaitingOwner");
  EXPECT_EQ(ToString(static_cast<BetStatus>(42)), "42");
}

TEST(BetRecords, ACutRecordThrowsAndChangesNothing) {
  testsupport::ManualClockScope clock;
  DeathRollInfo roll;
  roll.guid = 77;
  roll.ownerRoll = 3;
  ByteArray out;
  WriteBuffer writer(out);
  DeathRollInfo source;
  source.guid = 5;
  source.ownerRoll = 6;
  source.Write(writer);
  // The same roll object serves for each cut, so a field changed by one failed read would show.
  // From cut 21 on, ownerRoll (bytes 17 to 20) is fully present, yet it must stay 3 because
  // opponentRoll is incomplete.
  for (size_t cut = 1; cut < out.size(); ++cut) {
    const ByteArray part(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(cut));
    ReadBuffer reader(part, 1);
    EXPECT_THROW(roll.Read(reader), DecodeError) << cut;
    EXPECT_EQ(roll.guid, 77);
    EXPECT_EQ(roll.ownerRoll, 3);
  }
}

}  // namespace
