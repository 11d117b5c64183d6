// Golden bytes of the records that read and write their own bodies, their reads, and what a
// body cut short does (a DecodeError, with the record left as it was).

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/codec/ByteCodec.h"
#include "rules/records/DeathRecords.h"
#include "rules/decks/HostOptions.h"
#include "rules/records/MenuChoiceExtraData.h"
#include "rules/records/TrialRecords.h"
#include "tests/support/Bytes.h"
#include "tests/support/CapturingLogger.h"
#include "tests/support/TestEnv.h"

using testsupport::Hex;
using testsupport::ToHex;

namespace {

// Writes the record into an empty buffer and returns the bytes as hex, so a test compares the
// whole body at once. Each call also checks GetByteCount against the bytes really written; being
// an EXPECT, a mismatch there still lets the caller's comparison run.
template <typename R>
std::string Written(const R& record) {
  ByteArray bytes;
  WriteBuffer writer(bytes);
  record.WriteBody(writer);
  EXPECT_EQ(static_cast<int32_t>(bytes.size()), record.GetByteCount()) << "byte count must match the writer";
  return ToHex(bytes);
}

// Reads the record from the bytes and checks that all of them were consumed.
template <typename R>
R ReadAll(const ByteArray& bytes, R record = R{}) {
  // The record is a by-value parameter, so a preset passed in by a test is not touched and the
  // result is the changed copy. Without a preset the read starts from a default record.
  ReadBuffer reader(bytes, 0);
  record.ReadBody(reader);
  EXPECT_EQ(reader.Remaining(), 0);
  return record;
}

// Trial bodies carry a remaining time that depends on the current moment. The manual clock moves
// only when a test advances it, which lets end times be compared exactly.
class RecordWireFormsTest : public ::testing::Test {
 protected:
  testsupport::ManualClockScope clock;
};

TEST_F(RecordWireFormsTest, TrialDataCarriesSecondsLeftAndReadsThemFromNow) {
  // The body is 14 bytes: defendant 3 and prosecutor 240 (F0) as four little-endian bytes each,
  // the phase byte 0E, 2.5 as the float 0x40200000, and the verdict byte. The last argument leaves
  // no byte behind.
  const TrialData trial(3, TrialData::HangmanProsecutor, TrialPhase::HANGMAN, 2.5f, TrialVerdict::GUILTY, true);
  EXPECT_EQ(Written(trial), "03 00 00 00 F0 00 00 00 0E 00 00 20 40 01");

  // An end time already past carries 0 seconds, never a negative count.
  EXPECT_EQ(Written(TrialData::Invalid()), "FF FF FF FF FF FF FF FF 00 00 00 00 00 00");

  TrialData target;
  target.isTribunal = true;  // not on the wire: a read leaves it
  // Moving the clock between building the target and reading makes sure the end time is counted
  // from the moment of the read, not from an earlier now.
  clock.clock.Advance(100);
  // 00 00 C0 3F is the float 0x3FC00000, or 1.5, so the phase must end 1.5 seconds after the
  // clock's current time.
  const TrialData read = ReadAll(Hex("07 00 00 00 FF FF FF FF 05 00 00 C0 3F 02"), target);
  EXPECT_EQ(read.defendantPosition, 7);
  EXPECT_EQ(read.prosecutorPosition, -1);
  EXPECT_EQ(read.trialPhase, TrialPhase::VOTING);
  EXPECT_EQ(read.trialVerdict, TrialVerdict::INNOCENT);
  EXPECT_TRUE(read.isTribunal);
  EXPECT_EQ(read.phaseEndTime, clock.clock.UtcNow().AddSeconds(1.5));

  // A past end time read back ends at the reader's now.
  const TrialData expired = ReadAll<TrialData>(Hex("00 00 00 00 FF FF FF FF 01 00 00 00 00 00"));
  EXPECT_EQ(expired.phaseEndTime, clock.clock.UtcNow());
}

TEST_F(RecordWireFormsTest, TrialDataSecondsFromTheWireThatAreNoTimeStayInRange) {
  // NaN, infinity and a huge count must neither overflow the date nor trap.
  for (const char* seconds : {"00 00 C0 7F", "00 00 80 7F", "00 00 80 FF", "FF FF 7F 7F"}) {
    // The four patterns are NaN, plus infinity, minus infinity and the largest finite float. They
    // land at offset 9, after two positions and the phase byte. Only the range of the resulting
    // ticks is checked, not an exact date.
    const TrialData read = ReadAll<TrialData>(Hex(std::string("00 00 00 00 00 00 00 00 01 ") + seconds + " 00"));
    EXPECT_GE(read.phaseEndTime.Ticks, 0) << seconds;
    EXPECT_LE(read.phaseEndTime.Ticks, platform::MaxDateTimeTicks) << seconds;
  }
}

TEST_F(RecordWireFormsTest, TrialExecutionerSeatsAreSignedBytes) {
  TrialExecutionerData data;
  // One count byte comes first, then two bytes per entry. Seat -1 is written as FF and must come
  // back as -1, not 255.
  data.executionEntries = {{-1, 4}, {2, -1}};
  EXPECT_EQ(Written(data), "02 FF 04 02 FF");
  EXPECT_EQ(ReadAll<TrialExecutionerData>(Hex("02 FF 04 02 FF")), data);

  TrialExecutionerData stale;
  // A count of zero has to empty a list that already held entries; a reader that only appended
  // would keep the 9, 9 pair.
  stale.executionEntries = {{9, 9}};
  EXPECT_TRUE(ReadAll(Hex("00"), stale).executionEntries.empty());
  EXPECT_EQ(Written(TrialExecutionerData{}), "00");
}

TEST_F(RecordWireFormsTest, ZeraMeetingInfo) {
  ZeraMeetingInfo meeting;
  // BELL_ID goes out as FF FF FF FF, which is -1 in four bytes. The closing 01 shows that Start
  // also marks the meeting active.
  meeting.Start(3, ZeraMeetingInfo::BELL_ID, KillType::DOOM);
  EXPECT_EQ(Written(meeting), "03 00 00 00 FF FF FF FF 03 01");
  EXPECT_EQ(ReadAll<ZeraMeetingInfo>(Hex("03 00 00 00 FF FF FF FF 03 01")), meeting);
  // Any non-zero byte reads as true.
  EXPECT_TRUE(ReadAll<ZeraMeetingInfo>(Hex("00 00 00 00 00 00 00 00 00 05")).isActive);
}

TEST_F(RecordWireFormsTest, KillRecord) {
  KillRecord record;
  record.playerId = 4;
  record.playerRole = Role::SHERIFF;
  record.hiddenPlayerRole = Role::HIDDEN;
  record.playerFaction = FactionType::ZERA;
  record.hiddenPlayerFaction = FactionType::COVEN;
  // 258 is 0x0102, so the day takes two bytes, low byte first: 02 01. A value above 255 is needed
  // to show both the width and the byte order.
  record.dayNumber = 258;
  record.isDay = false;
  record.killedByReasons = {KilledByReason::COVEN_ATTACKED, KilledByReason::POISONED};
  EXPECT_EQ(Written(record), "04 11 F1 01 02 02 01 00 02 01 1A");

  // The preset differs from a default record in two fields that have no bytes in the body, and
  // holds one reason. Equality with the record written above then also proves that the old reason
  // was replaced, not added to.
  KillRecord stale;
  stale.wasSent = true;
  stale.recentlyDead = false;
  stale.killedByReasons = {KilledByReason::SCURVY};
  const KillRecord read = ReadAll(Hex("04 11 F1 01 02 02 01 00 02 01 1A"), stale);
  EXPECT_EQ(read, record);  // a new record: the fields not on the wire are back at their defaults

  KillRecord none;
  // A default record is not all zeros: the player id is FF and the day flag is 01. The body is
  // still nine bytes, ending in a reason count of 0.
  EXPECT_EQ(Written(none), "FF 00 00 00 00 00 00 01 00");
  // An unknown reason number is kept as its number.
  EXPECT_EQ(ReadAll<KillRecord>(Hex("01 00 00 00 00 00 00 01 01 63")).killedByReasons,
            std::vector<KilledByReason>{static_cast<KilledByReason>(99)});
}

TEST_F(RecordWireFormsTest, PlayerDoomAndPreDiscussionInfo) {
  PlayerDoom doom;
  doom.playerPosition = 5;
  doom.doomStage = DoomStage::FINAL;
  doom.doomType = DoomType::EXE_CURSE;
  EXPECT_EQ(Written(doom), "05 00 00 00 02 02");
  EXPECT_EQ(ReadAll<PlayerDoom>(Hex("05 00 00 00 02 02")), doom);

  PreDiscussionInfoRecord info;
  info.infoRecordType = PreDiscussionInfoRecord::InfoRecordType::PLAYER_KNIGHTED;
  // Seat 3 differs from the default 255, so the read below can show that the field is reset and
  // does not keep the preset's value.
  info.playerId = 3;
  info.targetApparentId = 7;
  EXPECT_EQ(Written(info), "01 00 00 00 07");
  const PreDiscussionInfoRecord read = ReadAll<PreDiscussionInfoRecord>(Hex("01 00 00 00 07"), info);
  EXPECT_EQ(read.infoRecordType, PreDiscussionInfoRecord::InfoRecordType::PLAYER_KNIGHTED);
  EXPECT_EQ(read.targetApparentId, 7);
  EXPECT_EQ(read.playerId, 255);  // not on the wire
}

TEST_F(RecordWireFormsTest, GameResults) {
  GameResults results;
  results.winningFaction = FactionType::COVEN;
  results.winType = WinType::COVEN_KILL;
  // Three leading bytes (faction, win type, count) are followed by six per entry. The first entry
  // gives 00 27 02 01 01 01: seat 0, role 39 for WITCH, faction, won, player type and the last
  // flag.
  results.entries = {{0, Role::WITCH, FactionType::COVEN, true, GameResults::PlayerType::KILLER, true},
                     {14, Role::SHERIFF, FactionType::ZERA, false, GameResults::PlayerType::VICTIM, false}};
  EXPECT_EQ(Written(results), "02 04 02 00 27 02 01 01 01 0E 11 01 00 02 00");
  EXPECT_EQ(ReadAll<GameResults>(Hex("02 04 02 00 27 02 01 01 01 0E 11 01 00 02 00")), results);
  // "won" is any non-zero byte.
  EXPECT_TRUE(ReadAll<GameResults>(Hex("00 00 01 00 00 00 07 00 00")).entries.at(0).won);

  GameResults full;
  // The size depends on the number of entries alone: 3 + 15 * 6 = 93, even when the entries hold
  // default values.
  full.entries.resize(15);
  EXPECT_EQ(full.GetByteCount(), 93);
}

TEST_F(RecordWireFormsTest, ListsLongerThanACountByteAreCutToMatchTheirCount) {
  KillRecord record;
  // 300 does not fit a count byte, and its low byte would be 44. Writer and GetByteCount must both
  // stop at 255, or the announced count and the bytes behind it would disagree. The count sits at
  // index 8, the last of the nine fixed bytes.
  record.killedByReasons.assign(300, KilledByReason::LYNCHED);
  ByteArray bytes;
  WriteBuffer writer(bytes);
  record.WriteBody(writer);
  EXPECT_EQ(bytes.size(), 9u + 255u);
  EXPECT_EQ(record.GetByteCount(), 9 + 255);
  EXPECT_EQ(bytes[8], 255);
  EXPECT_EQ(ReadAll<KillRecord>(bytes).killedByReasons.size(), 255u);
}

TEST(MenuChoiceExtraDataTest, BodiesAndTheFactory) {
  // 300 is 0x12C, so the byte written is 2C.
  const MenuChoicePlayerRoleGuessData guess(300, Role::JESTER);  // a seat keeps its low byte
  EXPECT_EQ(Written(guess), "2C 2D");
  // Here FF reads as seat 255, unlike the executioner seats, where the same byte means -1.
  EXPECT_EQ(ReadAll<MenuChoicePlayerRoleGuessData>(Hex("FF 2D")).targetId, 255);

  const auto three = ReadAll<MenuChoiceThreePlayersRoleGuessData>(Hex("05 0C 07 28 02 29"));
  EXPECT_EQ(three.choices[0], std::make_pair(5, Role::MONARCH));
  EXPECT_EQ(three.choices[1], std::make_pair(7, Role::ARSONIST));
  EXPECT_EQ(three.choices[2], std::make_pair(2, Role::BAKER));
  EXPECT_EQ(Written(three), "05 0C 07 28 02 29");

  EXPECT_EQ(Written(MenuChoiceForgedRoleAndWillData(Role::ILLUSIONIST, "")), "1E 00 00");
  // The text length is a two-byte little-endian count of UTF-8 bytes, not of characters: the
  // accented letter takes C3 A9, so two characters announce 3.
  EXPECT_EQ(Written(MenuChoiceForgedRoleAndWillData(Role::ILLUSIONIST, "h\xC3\xA9")), "1E 03 00 68 C3 A9");
  EXPECT_EQ(ReadAll<MenuChoiceForgedRoleAndWillData>(Hex("1E 02 00 68 69")).forgedLastWill, "hi");

  struct Row {
    int type;
    bool makes;
  };
  // Only 1, 2 and 3 give a record. The numbers beside them, 0 and 4, and the extremes 255 and -1
  // must give null, so callers have to check the result.
  for (Row row : {Row{0, false}, Row{1, true}, Row{2, true}, Row{3, true}, Row{4, false}, Row{255, false}, Row{-1, false}}) {
    const auto record = MenuChoiceExtraDataFactory::CreateExtraData(static_cast<MenuChoiceExtraDataType>(row.type));
    EXPECT_EQ(record != nullptr, row.makes) << row.type;
    // The EXPECT above does not stop the test on a mismatch, so the pointer needs its own guard
    // before it is used.
    if (record) {
      EXPECT_EQ(static_cast<int>(record->type()), row.type);
    }
  }
  EXPECT_EQ(MenuChoiceExtraDataFactory::Rows().size(), 4u);
}

TEST(HostOptionsWireTest, BodyAndRead) {
  HostOptions options;
  // The body is a count byte and then one selection byte per option, so a single option gives 01
  // 00.
  EXPECT_EQ(Written(options), "01 00");
  options.SetOption(HostOptions::Type::SHOW_NAMES, 1);
  EXPECT_EQ(Written(options), "01 01");

  HostOptions read;
  // Two selections are announced, but HostOptions writes only one. The known one is applied and
  // the extra byte is still consumed, which keeps data behind this body aligned.
  const ByteArray body = Hex("02 01 00");
  ReadBuffer reader(body, 0);
  EXPECT_EQ(read.ReadBody(reader), 2);  // the announced count, for a carrier that refuses extras
  EXPECT_EQ(reader.Remaining(), 0);
  EXPECT_EQ(read.GetOptionSelection(HostOptions::Type::SHOW_NAMES), 1);
}

TEST(HostOptionsWireTest, OutOfRangeSelectionFromTheWireFallsBackToTheStartIndex) {
  testsupport::CapturingLogger logger;
  // The options report through the logger pointer during the later read. Declaring the logger
  // first means it is destroyed last and outlives them.
  HostOptions read(&logger);
  // Starting from 1 tells a fall back to index 0 apart from a read that leaves the selection as it
  // was.
  read.SetOption(HostOptions::Type::SHOW_NAMES, 1);
  const ByteArray body = Hex("01 07");
  ReadBuffer reader(body, 0);
  read.ReadBody(reader);
  EXPECT_EQ(read.GetOptionSelection(HostOptions::Type::SHOW_NAMES), 0);
  EXPECT_TRUE(read.GetOptionValue<bool>(HostOptions::Type::SHOW_NAMES));
  EXPECT_TRUE(logger.HasPrefix(testsupport::Level::Warning, "Host option SHOW_NAMES has no choice 7")) << logger.Dump();
}

// Every body cut short by any number of bytes fails to read and leaves the record unchanged.
TEST_F(RecordWireFormsTest, ShortBodiesFailAndLeaveTheRecord) {
  struct Case {
    const char* name;
    const char* golden;
    std::function<std::string(ReadBuffer&)> readInto;  // reads into a preset record, returns its body
  };
  // Turns a preset of any record type into one common function type, so a single table can hold
  // them all. Each call reads into a new copy of the preset, so an earlier cut cannot affect a
  // later one.
  const auto into = [](auto preset) {
    return [preset](ReadBuffer& reader) mutable {
      auto record = preset;
      try {
        record.ReadBody(reader);
      } catch (...) {
        // The comparison is by written body, so it covers the fields that are on the wire. The
        // exception is then passed on for EXPECT_THROW to see.
        EXPECT_EQ(Written(record), Written(preset)) << "record changed by a failed read";
        throw;
      }
      return Written(record);
    };
  };
  KillRecord kill;
  // The list presets hold an entry on purpose: a reader that cleared its list before failing would
  // then be caught.
  kill.killedByReasons = {KilledByReason::SCURVY};
  TrialExecutionerData executioners;
  executioners.executionEntries = {{1, 2}};
  GameResults results;
  results.entries.resize(1);
  // The trial row relies on the fixture's clock standing still, because its body is written twice
  // and holds seconds counted from now.
  const Case cases[] = {
      {"TrialData", "07 00 00 00 FF FF FF FF 05 00 00 C0 3F 02", into(TrialData(1, 2, TrialPhase::DEFENSE, 0.0f, TrialVerdict::NONE, false))},
      {"TrialExecutionerData", "02 FF 04 02 FF", into(executioners)},
      {"ZeraMeetingInfo", "03 00 00 00 FF FF FF FF 03 01", into(ZeraMeetingInfo{})},
      {"KillRecord", "04 11 F1 01 02 02 01 00 02 01 1A", into(kill)},
      {"PlayerDoom", "05 00 00 00 02 02", into(PlayerDoom{})},
      {"PreDiscussionInfoRecord", "01 00 00 00 07", into(PreDiscussionInfoRecord{})},
      {"GameResults", "02 04 02 00 27 02 01 01 01 0E 11 01 00 02 00", into(results)},
      {"MenuChoicePlayerRoleGuessData", "2C 2D", into(MenuChoicePlayerRoleGuessData(1, Role::SPY))},
      {"MenuChoiceThreePlayersRoleGuessData", "05 0C 07 28 02 29", into(MenuChoiceThreePlayersRoleGuessData{})},
      {"MenuChoiceForgedRoleAndWillData", "1E 02 00 68 69", into(MenuChoiceForgedRoleAndWillData(Role::SPY, "old"))},
      {"HostOptions", "02 01 00", into(HostOptions{})},
  };
  for (const Case& c : cases) {
    const ByteArray golden = Hex(c.golden);
    {
      // The full body has to be readable first; otherwise a broken golden string would make every
      // cut seem to fail for the right reason.
      ReadBuffer reader(golden, 0);
      EXPECT_NO_THROW(c.readInto(reader)) << c.name;
    }
    // The last cut equals the whole length, so the empty buffer is tried as well.
    for (size_t cut = 1; cut <= golden.size(); ++cut) {
      const ByteArray shorter(golden.begin(), golden.end() - static_cast<std::ptrdiff_t>(cut));
      ReadBuffer reader(shorter, 0);
      EXPECT_THROW(c.readInto(reader), DecodeError) << c.name << " cut by " << cut;
    }
  }
}

TEST(RecordCountsTest, ACountTheBytesCannotHoldFailsBeforeSizingAnything) {
  // Each announces 200 items with two bytes left.
  const ByteArray kill = Hex("01 00 00 00 00 00 00 01 C8 01 02");
  const ByteArray results = Hex("00 00 C8 01 02");
  const ByteArray executioners = Hex("C8 01 02");
  // C8 is 200 and stands in the count position of each body: index 8, 2 and 0. The two bytes
  // behind it cannot hold 200 items, even at one byte per reason.
  ReadBuffer a(kill, 0), b(results, 0), c(executioners, 0);
  EXPECT_THROW(KillRecord{}.ReadBody(a), DecodeError);
  EXPECT_THROW(GameResults{}.ReadBody(b), DecodeError);
  EXPECT_THROW(TrialExecutionerData{}.ReadBody(c), DecodeError);
}

}  // namespace
