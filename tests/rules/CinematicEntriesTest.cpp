// Cinematic entries: the golden body, byte count and duration of every kind, how seats and
// skins come back from their wire widths, the victory subtypes, sequences (nesting, inner
// types without an entry), the factory's rows, and bodies cut short.

#include "rules/cinematics/CinematicEntries.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "rules/records/Tuning.h"
#include "tests/support/Bytes.h"

using testsupport::Hex;
using testsupport::ToHex;

namespace {

// Checks the wire form of cinematic entries against bodies written out by hand in hex. The table
// built by Cases drives two tests: one writes each entry, compares bytes, count and duration, then
// reads the same literal back through the factory and writes it again; the other cuts those bytes
// at every shorter length and expects DecodeError. Because the literal stands between writer and
// reader, a matching mistake in both can't cancel out. The remaining tests build their own bytes
// for what a round trip can't show: missing factory rows, nesting limits, oversized lists, and
// whether a read appends to or replaces what an entry already held.
ByteArray Body(const ICinematicEntry& entry) {
  ByteArray bytes;
  WriteBuffer writer(bytes);
  entry.WriteBody(writer);
  return bytes;
}

// The entry as a carrier frames it for ReadEntry: its type byte, then its body.
ByteArray Framed(CinematicType type, const ByteArray& body) {
  // ReadEntry takes the type from the first byte and hands the rest to the entry, so a body alone
  // would have its first field taken for a type. A mayor reveal of seat 7 has the body 07 and is
  // framed as 0A 07.
  ByteArray bytes{static_cast<uint8_t>(type)};
  bytes.insert(bytes.end(), body.begin(), body.end());
  return bytes;
}

// The cast is made on a reference, so a record of another class throws std::bad_cast and fails the
// test instead of yielding a null to dereference. The result refers into the entry, which has to
// outlive it.
template <typename TData>
const TData& DataOf(const ICinematicEntry& entry) {
  return dynamic_cast<const TData&>(entry.GetData());
}

// TEntry is named by the caller and Fill is deduced from the lambda. The callback sees only the
// Data record, so cases that go through AddEffect or AddEffects build their entry directly
// instead.
template <typename TEntry, typename Fill>
std::unique_ptr<ICinematicEntry> Make(Fill fill) {
  auto entry = std::make_unique<TEntry>();
  fill(entry->Data);
  return entry;
}

// The entry is made by a function because a unique_ptr can't be copied, while rows in a braced
// vector list are; it also gives each test a fresh entry. The body text is compared with ToHex
// output as a string, so it must keep that exact form: upper-case pairs parted by single spaces.
struct EntryCase {
  const char* name;
  std::function<std::unique_ptr<ICinematicEntry>()> make;
  const char* body;
  float duration;
  std::function<void(const ICinematicEntry&)> check;  // on the entry read back
};

// Used as a table row and also as a sequence that already holds two entries, for the tests that
// read into one. Those tests count on the size of two, so adding an entry here changes their
// expected numbers too.
std::unique_ptr<ICinematicEntry> VisitThenAttack() {
  auto sequence = std::make_unique<CinematicSequence>();
  sequence->Data.cinematicEntries.push_back(Make<VisitCinematicEntry>([](VisitCinematicData& d) {
    d.visitPosition = 1;
    d.visitorRole = Role::SHERIFF;
    d.skinId = 300;
  }));
  auto attack = std::make_unique<AttackCinematicEntry>();
  attack->Data.attackedPosition = 2;
  attack->Data.attackerRole = Role::SERIALKILLER;
  attack->AddEffect(CinematicAttackEffect::AttackHits);
  sequence->Data.cinematicEntries.push_back(std::move(attack));
  return sequence;
}

// A row added here joins both the round trip and the cut-short test. Durations are taken from
// Tuning and follow a retuned value, whereas the bytes are literals, so any change of field order,
// width or enum number shows up as a failure. Multi-byte numbers are little-endian: in the first
// row skin 300 is 0x012C and appears as 2C 01.
std::vector<EntryCase> Cases() {
  return {
      {"sequence of a visit without effects and an attack with one", VisitThenAttack,
       "02 04 01 11 2C 01 00 05 02 30 01 01", Tuning::VISIT_TIME + Tuning::ATTACK_TIME,
       [](const ICinematicEntry& e) {
         // In the body, 02 is the entry count; 04 starts the visit (seat 01, role 11, skin 2C 01,
         // no effects) and 05 starts the attack (seat 02, role 30, one effect, 01). The size check
         // must be the fatal kind since the indexing below relies on it; it leaves only this
         // lambda, and the caller's loop goes on.
         const auto& entries = DataOf<SequenceCinematicData>(e).cinematicEntries;
         ASSERT_EQ(entries.size(), 2u);
         EXPECT_EQ(entries[0]->type(), CinematicType::Visit);
         EXPECT_EQ(DataOf<VisitCinematicData>(*entries[0]).skinId, 300);
         EXPECT_EQ(entries[1]->type(), CinematicType::Attack);
         EXPECT_EQ(DataOf<AttackCinematicData>(*entries[1]).effects,
                   std::vector<CinematicAttackEffect>{CinematicAttackEffect::AttackHits});
       }},
      {"transform: skin 40000 comes back as -25536 from the int16",
       [] {
         return Make<TransformCinematicEntry>([](TransformCinematicData& d) {
           d.skinId = 40000;
           d.role = Role::VAMPIRE;
         });
       },
       "40 9C 34", Tuning::TRANSFORM_TIME,
       [](const ICinematicEntry& e) {
         // 40000 is 0x9C40, written as 40 9C. Its top bit is set, so the signed 16-bit read gives
         // 40000 - 65536 = -25536. Skins above 32767 therefore don't survive the trip, although
         // the second write yields the same bytes.
         EXPECT_EQ(DataOf<TransformCinematicData>(e).skinId, -25536);
         EXPECT_EQ(DataOf<TransformCinematicData>(e).role, Role::VAMPIRE);
       }},
      {"visit with two effects and skin -1",
       [] {
         return Make<VisitCinematicEntry>([](VisitCinematicData& d) {
           d.visitPosition = 14;
           d.visitorRole = Role::LOOKOUT;
           // -1 goes out as FF FF and, since skins are read as signed, returns as -1. Contrast the
           // seat of -1 in the attack row, which is read unsigned.
           d.skinId = -1;
           d.effects = {CinematicVisitEffect::SHERIFF_SUSPICIOUS, CinematicVisitEffect::ClericBubble};
         });
       },
       "0E 0A FF FF 02 02 03", Tuning::VISIT_TIME,
       [](const ICinematicEntry& e) {
         const auto& d = DataOf<VisitCinematicData>(e);
         EXPECT_EQ(d.visitPosition, 14);
         EXPECT_EQ(d.visitorRole, Role::LOOKOUT);
         EXPECT_EQ(d.skinId, -1);
         EXPECT_EQ(d.effects, (std::vector<CinematicVisitEffect>{CinematicVisitEffect::SHERIFF_SUSPICIOUS,
                                                                 CinematicVisitEffect::ClericBubble}));
       }},
      {"attack: seat -1 comes back as 255",
       [] {
         auto attack = std::make_unique<AttackCinematicEntry>();
         attack->Data.attackedPosition = -1;
         attack->Data.attackerRole = Role::SERIALKILLER;
         const CinematicAttackEffect effects[] = {CinematicAttackEffect::AttackHits, CinematicAttackEffect::ClericBubble};
         // Adds both effects in one call, giving the count 02 followed by 01 and 04 in the order
         // of the array.
         attack->AddEffects(effects);
         return attack;
       },
       "FF 30 02 01 04", Tuning::ATTACK_TIME,
       [](const ICinematicEntry& e) {
         // The seat is cut to one byte, FF, and widened back without a sign. Code that tests a
         // decoded attack for seat -1 would miss it; the value to expect after a read is 255.
         EXPECT_EQ(DataOf<AttackCinematicData>(e).attackedPosition, 255);
         EXPECT_EQ(DataOf<AttackCinematicData>(e).effects.size(), 2u);
       }},
      {"deputy kill",
       [] {
         return Make<DeputyKillCinematicEntry>([](DeputyKillCinematicData& d) {
           d.deputyPosition = 3;
           d.otherPosition = 9;
         });
       },
       "03 09", Tuning::DEPUTY_KILL_TIME,
       [](const ICinematicEntry& e) {
         EXPECT_EQ(DataOf<DeputyKillCinematicData>(e).deputyPosition, 3);
         EXPECT_EQ(DataOf<DeputyKillCinematicData>(e).otherPosition, 9);
       }},
      {"conjurer kill",
       [] {
         return Make<ConjurerKillCinematicEntry>([](ConjurerKillCinematicData& d) {
           d.otherPosition = 5;
           d.didKill = true;
         });
       },
       "05 01", Tuning::CONJURER_KILL_TIME,
       [](const ICinematicEntry& e) {
         EXPECT_EQ(DataOf<ConjurerKillCinematicData>(e).otherPosition, 5);
         EXPECT_TRUE(DataOf<ConjurerKillCinematicData>(e).didKill);
       }},
      {"mayor reveal", [] { return Make<MayorRevealCinematicEntry>([](MayorRevealCinematicData& d) { d.playerPosition = 7; }); },
       "07", Tuning::MAYOR_REVEAL_TIME,
       [](const ICinematicEntry& e) { EXPECT_EQ(DataOf<MayorRevealCinematicData>(e).playerPosition, 7); }},
      {"marshal tribunal lasts as long as a mayor reveal",
       [] { return Make<MarshalTribunalCinematicEntry>([](MarshalTribunalCinematicData& d) { d.playerPosition = 8; }); },
       "08", Tuning::MAYOR_REVEAL_TIME,
       [](const ICinematicEntry& e) { EXPECT_EQ(DataOf<MarshalTribunalCinematicData>(e).playerPosition, 8); }},
      {"hex bomb",
       [] {
         return Make<HexBombCinematicEntry>([](HexBombCinematicData& d) {
           d.hexMasterPosition = 1;
           // Each list carries its own count byte: 02 02 03 is two coven seats, 01 04 is one hexed
           // seat. The two lists differ in length so that swapping them would change the bytes.
           d.otherCovenPositions = {2, 3};
           d.hexedPositions = {4};
         });
       },
       "01 02 02 03 01 04", Tuning::HEX_BOMB_WIN_TIME,
       [](const ICinematicEntry& e) {
         const auto& d = DataOf<HexBombCinematicData>(e);
         EXPECT_EQ(d.hexMasterPosition, 1);
         EXPECT_EQ(d.otherCovenPositions, (std::vector<int32_t>{2, 3}));
         EXPECT_EQ(d.hexedPositions, (std::vector<int32_t>{4}));
       }},
      {"mass death with no other horsemen",
       [] {
         // Only the dead seats are set. They make up the last four bytes, 03 01 02 03, and an
         // empty list still costs its zero count, which is why the body doesn't begin with them.
         return Make<MassDeathCinematicEntry>([](MassDeathCinematicData& d) { d.massDeadPositions = {1, 2, 3}; });
       },
       "00 00 03 01 02 03", Tuning::MASS_DEATH_TIME,
       [](const ICinematicEntry& e) {
         EXPECT_TRUE(DataOf<MassDeathCinematicData>(e).otherHorsemen.empty());
         EXPECT_EQ(DataOf<MassDeathCinematicData>(e).massDeadPositions, (std::vector<int32_t>{1, 2, 3}));
       }},
      {"town victory with three players is 17 bytes",
       [] {
         return Make<FactionWinsCinematicEntry>([](FactionWinsCinematicData& d) {
           d.SetFaction(FactionType::ZERA);
           // Two leading bytes, faction and count, plus five per player (seat, flag, two for the
           // skin, role) make 2 + 3 * 5 = 17. For the last player 700 is 0x02BC, hence 02 01 BC 02
           // 0B.
           d.entries = {{0, true, 5, Role::SHERIFF}, {1, false, -1, Role::JAILOR}, {2, true, 700, Role::MAYOR}};
         });
       },
       "01 03 00 01 05 00 11 01 00 FF FF 09 02 01 BC 02 0B", Tuning::VICTORY_CINEMATIC_TIME,
       [](const ICinematicEntry& e) {
         const auto& d = DataOf<FactionWinsCinematicData>(e);
         // The type isn't stored separately in the body: it follows from the faction, so setting
         // ZERA before writing is what makes both the frame and the decoded entry a ZeraWins.
         EXPECT_EQ(e.type(), CinematicType::ZeraWins);
         EXPECT_EQ(d.winningFaction(), FactionType::ZERA);
         EXPECT_EQ(d.entries, (std::vector<FactionWinsCinematicData::Entry>{
                                  {0, true, 5, Role::SHERIFF}, {1, false, -1, Role::JAILOR}, {2, true, 700, Role::MAYOR}}));
       }},
      {"wrap-up", [] { return Make<WrapUpCinematicEntry>([](WrapUpCinematicData& d) { d.didWin = {true, false, true}; }); },
       "03 01 00 01", Tuning::WRAPUP_TIME,
       [](const ICinematicEntry& e) {
         EXPECT_EQ(DataOf<WrapUpCinematicData>(e).didWin, (std::vector<bool>{true, false, true}));
       }},
      {"ranked wrap-up ends with the winning faction",
       [] {
         return Make<RankedWrapUpCinematicEntry>([](RankedWrapUpCinematicData& d) {
           // The flags go first with their count, 02 00 01, and the faction is the single byte
           // after them. It equals the count here, so only the position tells the two apart.
           d.didWin = {false, true};
           d.winningFaction = FactionType::COVEN;
         });
       },
       "02 00 01 02", Tuning::WRAPUP_TIME,
       [](const ICinematicEntry& e) {
         EXPECT_EQ(DataOf<RankedWrapUpCinematicData>(e).didWin, (std::vector<bool>{false, true}));
         EXPECT_EQ(DataOf<RankedWrapUpCinematicData>(e).winningFaction, FactionType::COVEN);
       }},
      {"doomsayer leaves: untouched targets go out as FF and come back as -1",
       [] {
         return Make<DoomsayerLeavesCinematicEntry>([](DoomsayerLeavesCinematicData& d) {
           d.playerPosition = 4;
           // Both arrays have a fixed size of three and are written without counts: 02 FF FF, then
           // 2C 00 00. Slots left alone hold -1 and Role::NONE. Unlike the attack's seat, a target
           // byte of FF is read back as -1, so an unused slot stays recognisable.
           d.targets[0] = 2;
           d.roles[0] = Role::EXECUTIONER;
         });
       },
       "04 02 FF FF 2C 00 00", Tuning::DOOMSAYER_LEAVES_TIME,
       [](const ICinematicEntry& e) {
         const auto& d = DataOf<DoomsayerLeavesCinematicData>(e);
         EXPECT_EQ(d.playerPosition, 4);
         EXPECT_EQ(d.targets, (std::array<int32_t, 3>{2, -1, -1}));
         EXPECT_EQ(d.roles, (std::array<Role, 3>{Role::EXECUTIONER, Role::NONE, Role::NONE}));
       }},
      {"attacked",
       [] {
         return Make<AttackedCinematicEntry>([](AttackedCinematicData& d) {
           d.attackedPosition = 6;
           d.attackerRole = Role::WEREWOLF;
         });
       },
       "06 33", Tuning::YOU_GOT_ATTACKED_TIME,
       [](const ICinematicEntry& e) {
         EXPECT_EQ(DataOf<AttackedCinematicData>(e).attackedPosition, 6);
         EXPECT_EQ(DataOf<AttackedCinematicData>(e).attackerRole, Role::WEREWOLF);
       }},
      {"pirate simply leaves",
       [] { return Make<PirateSimplyLeavesCinematicEntry>([](PirateSimplyLeavesCinematicData& d) { d.playerPosition = 9; }); },
       "09", Tuning::PIRTE_SIMPLY_LEAVES_TIME,
       [](const ICinematicEntry& e) { EXPECT_EQ(DataOf<PirateSimplyLeavesCinematicData>(e).playerPosition, 9); }},
  };
}

// Runs each row through write, count, read and second write. A failed ASSERT in this body ends the
// whole test, so rows after an unreadable one aren't reached; SCOPED_TRACE names the row in the
// failure message.
TEST(CinematicEntriesTest, EveryKindWritesItsBodyCountsItAndReadsItBack) {
  for (const EntryCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    const std::unique_ptr<ICinematicEntry> original = c.make();
    const ByteArray body = Hex(c.body);

    EXPECT_EQ(ToHex(Body(*original)), c.body);
    EXPECT_EQ(original->GetByteCount(), static_cast<int32_t>(body.size()));
    EXPECT_FLOAT_EQ(original->GetDuration(), c.duration);

    const ByteArray framed = Framed(original->type(), body);
    ReadBuffer reader(framed, 0);
    const std::unique_ptr<ICinematicEntry> read = CinematicEntryFactory::ReadEntry(reader);
    ASSERT_NE(read, nullptr);
    // Entries carry no length of their own. Inside a sequence a reader that stopped a byte early
    // would leave that byte to be taken for the next entry's type, so exact consumption matters as
    // much as the values.
    EXPECT_EQ(reader.Remaining(), 0) << "the entry must consume exactly its body";
    EXPECT_EQ(read->type(), original->type());
    // The type can be asked of the entry or of its record, and the two answers must agree, also
    // where the record derives it from a faction.
    EXPECT_EQ(read->GetData().cinematicType(), read->type());
    c.check(*read);
    EXPECT_EQ(ToHex(Body(*read)), c.body) << "what was read writes the same body again";
    EXPECT_EQ(read->GetByteCount(), static_cast<int32_t>(body.size()));
    EXPECT_FLOAT_EQ(read->GetDuration(), c.duration);
  }
}

// No proper prefix of a framed entry may pass as a complete one. Length 0 lacks even the type
// byte, and length 1 has a type with no body. A cut at the end of a sequence's first entry must
// fail as well, since its count still promises a second.
TEST(CinematicEntriesTest, EveryKindCutShortFailsWithDecodeError) {
  for (const EntryCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    const std::unique_ptr<ICinematicEntry> original = c.make();
    const ByteArray full = Framed(original->type(), Hex(c.body));
    for (size_t length = 0; length < full.size(); ++length) {
      const ByteArray cut(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(length));
      ReadBuffer reader(cut, 0);
      EXPECT_THROW(CinematicEntryFactory::ReadEntry(reader), DecodeError) << "length " << length;
    }
  }
}

TEST(CinematicEntriesTest, FactoryHasTheListedRowsAndEveryVictoryTypeMakesTheVictoryEntry) {
  // The numbers from 0 to 30 absent here are 0, 1, 6, 7, 15, 17 and 18. A new factory row needs
  // its number added to this set, and removed from the list in the test of types without an entry.
  const std::set<int> rows = {2, 3, 4, 5, 8, 9, 10, 11, 12, 13, 14, 16, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30};
  for (int type = 0; type <= 255; ++type) {
    const auto entry = CinematicEntryFactory::CreateEntry(static_cast<CinematicType>(type));
    if (!rows.contains(type)) {
      EXPECT_EQ(entry, nullptr) << type;
      continue;
    }
    ASSERT_NE(entry, nullptr) << type;
    // All victory types share one entry class. A new one reports plain FactionWins whichever
    // subtype was asked for, because its type comes from the record's faction and none is set
    // until a body is read or SetFaction is called.
    if (CinematicTypeExtensions::IsFactionWinsSubtype(static_cast<CinematicType>(type))) {
      EXPECT_NE(dynamic_cast<FactionWinsCinematicEntry*>(entry.get()), nullptr) << type;
      EXPECT_EQ(entry->type(), CinematicType::FactionWins) << "a new victory record has no faction yet";
    } else {
      EXPECT_EQ(static_cast<int>(entry->type()), type);
    }
  }
  EXPECT_EQ(CinematicEntryFactory::CreateEntry(CinematicType::Knighted), nullptr);
  EXPECT_EQ(CinematicEntryFactory::CreateEntry(CinematicType::RoleReveal), nullptr);
  EXPECT_EQ(CinematicEntryFactory::CreateEntry(CinematicType::Hangman), nullptr);
  // 0x102 is 258, and its low byte is 2, the number of Sequence. Narrowing the type to a byte
  // before the lookup would find that row.
  EXPECT_EQ(CinematicEntryFactory::CreateEntry(static_cast<CinematicType>(0x102)), nullptr) << "no wrap to Sequence";
}

// All but the last input have a spare byte after the type, so the failure can't be blamed on short
// input. The offset of 1 shows that the type was consumed and nothing of the body was touched.
TEST(CinematicEntriesTest, ATypeWithoutAnEntryFailsTheReadAfterItsTypeByte) {
  for (const char* hex : {"00 01", "01 01", "06 01", "07 01", "0F 01", "11 01", "12 01", "1F 01", "FF"}) {
    SCOPED_TRACE(hex);
    const ByteArray bytes = Hex(hex);
    ReadBuffer reader(bytes, 0);
    EXPECT_THROW(CinematicEntryFactory::ReadEntry(reader), DecodeError);
    EXPECT_EQ(reader.byteOffset(), 1);
  }
}

// Each input is framed as CovenWins, with a faction byte and a player count of 0. The frame type
// only picks the class; after the read, faction 1 makes the entry ZeraWins. Factions 8 to 11 and 0
// have no victory type of their own and stay FactionWins. The per-faction win time is a separate
// table, not what GetDuration returns.
TEST(CinematicEntriesTest, VictoryTypeFollowsTheFactionByteWhicheverTypeChoseTheClass) {
  struct Case {
    uint8_t faction;
    CinematicType type;
    float winTime;
  };
  const Case cases[] = {
      {1, CinematicType::ZeraWins, 10.0f},        {2, CinematicType::CovenWins, 10.0f},
      {3, CinematicType::SerialKillersWin, 12.0f}, {4, CinematicType::ArsonistsWins, 15.0f},
      {5, CinematicType::WerewolvesWin, 10.0f},   {6, CinematicType::ShroudsWin, 15.0f},
      {7, CinematicType::ApocolypseWins, 15.0f},  {8, CinematicType::FactionWins, 10.0f},
      {9, CinematicType::FactionWins, 10.0f},     {10, CinematicType::FactionWins, 10.0f},
      {11, CinematicType::FactionWins, 10.0f},    {12, CinematicType::VampireWins, 15.0f},
      {0, CinematicType::FactionWins, 10.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.faction));
    const ByteArray bytes{static_cast<uint8_t>(CinematicType::CovenWins), c.faction, 0};
    ReadBuffer reader(bytes, 0);
    const auto entry = CinematicEntryFactory::ReadEntry(reader);
    EXPECT_EQ(entry->type(), c.type);
    EXPECT_EQ(static_cast<int>(DataOf<FactionWinsCinematicData>(*entry).winningFaction()), c.faction);
    EXPECT_FLOAT_EQ(entry->GetDuration(), Tuning::VICTORY_CINEMATIC_TIME) << "the entry's own length ignores the faction";
    EXPECT_FLOAT_EQ(CinematicFactionWinsTimes::GetWinTimeByFaction(static_cast<FactionType>(c.faction)), c.winTime);
  }
  // A faction byte that names no faction is kept as it came; the time table has a default for it.
  const ByteArray unknown{static_cast<uint8_t>(CinematicType::CovenWins), 200, 0};
  ReadBuffer reader(unknown, 0);
  const auto entry = CinematicEntryFactory::ReadEntry(reader);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(static_cast<int>(DataOf<FactionWinsCinematicData>(*entry).winningFaction()), 200);
  EXPECT_FLOAT_EQ(CinematicFactionWinsTimes::GetWinTimeByFaction(static_cast<FactionType>(200)), 10.0f);
}

// The lone byte is the count, which is written even for no entries. The duration is a sum over the
// entries, so it comes to zero here.
TEST(CinematicEntriesTest, AnEmptySequenceIsOneByteAndLastsNoTime) {
  const CinematicSequence sequence;
  EXPECT_EQ(ToHex(Body(sequence)), "00");
  EXPECT_EQ(sequence.GetByteCount(), 1);
  EXPECT_FLOAT_EQ(sequence.GetDuration(), 0.0f);
  EXPECT_EQ(sequence.type(), CinematicType::Sequence);
}

// Unlike the records that a read replaces, a sequence keeps its entries: two held plus one read
// makes three, with the new one last. Reading into a used sequence to get only the new content
// requires an empty one first.
TEST(CinematicEntriesTest, SequenceReadAppendsToTheEntriesItHolds) {
  auto sequence = VisitThenAttack();
  const ByteArray bytes = Hex("01 0A 07");  // one mayor reveal
  ReadBuffer reader(bytes, 0);
  sequence->ReadBody(reader);
  const auto& entries = DataOf<SequenceCinematicData>(*sequence).cinematicEntries;
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[2]->type(), CinematicType::MayorReveal);
}

// An unknown type can't be stepped over, since nothing in the bytes tells where its body ends. The
// read is all or nothing: in the first input a mayor reveal decodes well before type 12 fails, yet
// it must not stay behind. Comparing the written body before and after also shows that the two
// entries held earlier are intact.
TEST(CinematicEntriesTest, AnInnerTypeWithoutAnEntryMakesTheWholeSequenceUnreadable) {
  // A mayor reveal, then a knighted scene (no entry), then another mayor reveal; a role reveal;
  // no type; a second mayor reveal cut short; an inner sequence whose second entry is cut short.
  for (const char* hex : {"03 0A 07 12 05 0A 08", "01 01 05", "01 00", "02 0A 07 0A", "01 02 02 0A 07 0A"}) {
    SCOPED_TRACE(hex);
    const ByteArray bytes = Hex(hex);
    ReadBuffer reader(bytes, 0);
    auto sequence = VisitThenAttack();
    const ByteArray before = Body(*sequence);
    EXPECT_THROW(sequence->ReadBody(reader), DecodeError);
    EXPECT_EQ(ToHex(Body(*sequence)), ToHex(before)) << "no partial sequence";
  }
}

TEST(CinematicEntriesTest, SequencesNestUpToTheLimitAndNoDeeper) {
  // A sequence holding one sequence, and so on, `depth` levels in all.
  auto nested = [](int depth) {
    ByteArray bytes;
    // Each outer level adds a count of 1 and the Sequence type; the final 0 is the innermost empty
    // sequence. Depth 3 gives 01 02 01 02 00, and the sequence whose ReadBody is called counts as
    // level 1.
    for (int level = 1; level < depth; ++level) {
      bytes.push_back(1);
      bytes.push_back(static_cast<uint8_t>(CinematicType::Sequence));
    }
    bytes.push_back(0);
    return bytes;
  };
  {
    const ByteArray bytes = nested(CinematicSequence::kMaxNesting);
    ReadBuffer reader(bytes, 0);
    CinematicSequence sequence;
    sequence.ReadBody(reader);
    EXPECT_EQ(reader.Remaining(), 0);
    EXPECT_EQ(ToHex(Body(sequence)), ToHex(bytes));
    EXPECT_EQ(sequence.GetByteCount(), static_cast<int32_t>(bytes.size()));
  }
  {
    // These bytes are complete and well formed, so the depth alone causes the failure. The limit
    // keeps input from driving the recursive read arbitrarily deep.
    const ByteArray bytes = nested(CinematicSequence::kMaxNesting + 1);
    ReadBuffer reader(bytes, 0);
    CinematicSequence sequence;
    EXPECT_THROW(sequence.ReadBody(reader), DecodeError);
  }
}

// A count byte reaches only 255, so the count, the items written and GetByteCount must all stop at
// the same place. For 300 flags that is 1 + 255 = 256 bytes. Were the count to wrap instead, 300
// would be sent as 44 and the reader would take the surplus for whatever comes next.
TEST(CinematicEntriesTest, ListsLongerThanACountByteWriteTheirFirst255Items) {
  WrapUpCinematicEntry wrapUp;
  wrapUp.Data.didWin.assign(300, true);
  EXPECT_EQ(static_cast<int32_t>(Body(wrapUp).size()), wrapUp.GetByteCount());
  EXPECT_EQ(wrapUp.GetByteCount(), 256);

  CinematicSequence sequence;
  for (int i = 0; i < 300; ++i) sequence.Data.cinematicEntries.push_back(std::make_unique<MayorRevealCinematicEntry>());
  const ByteArray body = Body(sequence);
  EXPECT_EQ(static_cast<int32_t>(body.size()), sequence.GetByteCount());
  EXPECT_EQ(body.front(), 255);
}

// The factory can't make this entry, so the test calls ReadBody directly on bytes without a type.
// Reading 0B into the entry that held seat 10 replaces it with 11.
TEST(CinematicEntriesTest, KnightedEntryReadsAndWritesWithoutAFactoryRow) {
  KnightedCinematicEntry knighted;
  knighted.Data.knightedPosition = 10;
  EXPECT_EQ(ToHex(Body(knighted)), "0A");
  EXPECT_EQ(knighted.GetByteCount(), 1);
  EXPECT_FLOAT_EQ(knighted.GetDuration(), Tuning::KNIGHTED_TIME);
  const ByteArray bytes = Hex("0B");
  ReadBuffer reader(bytes, 0);
  knighted.ReadBody(reader);
  EXPECT_EQ(knighted.Data.knightedPosition, 11);
}

// The inputs end in zero counts on purpose: a reader that only appended, or skipped the list when
// its count is 0, would leave the old seats or the old effect in place.
TEST(CinematicEntriesTest, ReadingReplacesTheRecordItHeld) {
  HexBombCinematicEntry hexBomb;
  hexBomb.Data.hexedPositions = {9, 9, 9};
  const ByteArray hexBytes = Hex("01 00 00");
  ReadBuffer hexReader(hexBytes, 0);
  hexBomb.ReadBody(hexReader);
  EXPECT_TRUE(hexBomb.Data.hexedPositions.empty());

  AttackCinematicEntry attack;
  attack.AddEffect(CinematicAttackEffect::DefenderDies);
  const ByteArray attackBytes = Hex("02 30 00");
  ReadBuffer attackReader(attackBytes, 0);
  attack.ReadBody(attackReader);
  EXPECT_TRUE(attack.Data.effects.empty());
}

TEST(CinematicDataTest, RecordsNameTheirScene) {
  EXPECT_EQ(RoleRevealCinematicData{}.cinematicType(), CinematicType::RoleReveal);
  EXPECT_EQ(ProsecutionCinematicData{}.cinematicType(), CinematicType::Prosecution);
  EXPECT_EQ(ProposeCinematicData{}.cinematicType(), CinematicType::Proposal);
  EXPECT_EQ(HangmanCinematicData{}.cinematicType(), CinematicType::Hangman);
  EXPECT_EQ(KnightedCinematicData{}.cinematicType(), CinematicType::Knighted);
  EXPECT_EQ(FactionWinsCinematicData{}.cinematicType(), CinematicType::FactionWins);
  EXPECT_EQ(DoomsayerLeavesCinematicData{}.targets, (std::array<int32_t, 3>{-1, -1, -1}));

  // The lambda is called on the spot so that the record can be filled and still be const, which
  // shows that an entry can be built from a record it may not modify.
  const TransformCinematicData given = [] {
    TransformCinematicData data;
    data.skinId = 12;
    return data;
  }();
  const TransformCinematicEntry entry(given);
  EXPECT_EQ(entry.Data.skinId, 12) << "an entry made with a record keeps it";
}

// The nine are FactionWins itself and the eight types with a faction behind them, from ZeraWins to
// VampireWins. Both wrap-ups are checked by name because they too report who won, yet aren't
// victories.
TEST(CinematicDataTest, OnlyFactionWinsAndItsVictorySubtypesAreVictories) {
  int victories = 0;
  for (int type = 0; type <= 30; ++type) {
    if (CinematicTypeExtensions::IsFactionWinsSubtype(static_cast<CinematicType>(type))) ++victories;
  }
  EXPECT_EQ(victories, 9);
  EXPECT_TRUE(CinematicTypeExtensions::IsFactionWinsSubtype(CinematicType::ZeraWins));
  EXPECT_TRUE(CinematicTypeExtensions::IsFactionWinsSubtype(CinematicType::FactionWins));
  EXPECT_FALSE(CinematicTypeExtensions::IsFactionWinsSubtype(CinematicType::WrapUp));
  EXPECT_FALSE(CinematicTypeExtensions::IsFactionWinsSubtype(CinematicType::RankedWrapUp));
}

TEST(CinematicDataTest, EnumerationsPrintNamesOrNumbers) {
  EXPECT_EQ(ToString(CinematicType::ApocolypseWins), "ApocolypseWins");
  // 31 is the first number past the range checked above. A number without a name is printed in
  // decimal, so a log still shows what arrived.
  EXPECT_EQ(ToString(static_cast<CinematicType>(31)), "31");
  EXPECT_EQ(ToString(CinematicVisitEffect::SHERIFF_SUSPICIOUS), "SHERIFF_SUSPICIOUS");
  EXPECT_EQ(ToString(CinematicAttackEffect::DefenderDies), "DefenderDies");
  EXPECT_EQ(ToString(static_cast<CinematicAttackEffect>(9)), "9");
}

}  // namespace
