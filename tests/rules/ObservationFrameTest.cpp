/*
 * Checks how observations travel as bytes: a two-byte type, low byte first, then the body and a
 * zero footer byte. ObservationFactory turns a type into an object and a frame into a filled
 * observation, while Write goes the other way and keeps its bytes in the observation. Reading can
 * fail in two ways, by clearing the success flag or by throwing DecodeError when the bytes run
 * out, and callers have to handle both. Several tests walk the whole factory registry, so a newly
 * registered kind is covered by them at once. The final tests follow a record from one observation
 * to another and check which calls raise events.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <typeindex>
#include <vector>

#include "rules/observations/ChatAvailability.h"
#include "rules/observations/GameObservations.h"
#include "rules/observations/Observation.h"
#include "rules/observations/ObservationFactory.h"
#include "rules/observations/PlayerObservations.h"
#include "rules/observations/ZireObservations.h"
#include "tests/support/Bytes.h"
#include "tests/support/CapturingLogger.h"
#include "tests/support/ObservationTesting.h"
#include "tests/support/TestEnv.h"

using namespace testsupport;

namespace {

// Both texts are looked up in the captured log, kUnhandled at Error level and kFailed at Warning
// level, so rewording either message breaks the tests.
constexpr const char* kUnhandled = "ObservationFactory::ReadObservation received an unhandled message type";
constexpr const char* kFailed = "Failed to read observation!";

TEST(ObservationFrame, NewObservationHoldsTheDefaults) {
  VotesNeededObservation observation;
  EXPECT_EQ(observation.observationStatus, ObservationStatus::NONE);
  EXPECT_FALSE(observation.IsActive());
  EXPECT_TRUE(observation.isReliable);
  EXPECT_EQ(observation.serverTimestamp, platform::DateTime{});
  ASSERT_NE(observation.Data, nullptr);
  EXPECT_EQ(*observation.Data, VotesNeededState());
  // The generic accessor hands out the same record, not a copy, so an edit through one pointer
  // shows through the other.
  EXPECT_EQ(observation.GetGenericData().get(), observation.Data.get());
  // Starting at -1 proves that GetInvocationCounts writes both outputs even when there are no
  // subscribers.
  int32_t changed = -1;
  int32_t dataChanged = -1;
  observation.GetInvocationCounts(changed, dataChanged);
  EXPECT_EQ(changed, 0);
  EXPECT_EQ(dataChanged, 0);

  // The subscriptions are kept in variables so that they are still held when the counts are read:
  // one on OnChanged and two on OnDataChanged.
  auto a = observation.OnChanged.Subscribe([](IObservation&) {});
  auto b = observation.OnDataChanged.Subscribe([](const std::shared_ptr<VotesNeededState>&) {});
  auto c = observation.OnDataChanged.Subscribe([](const std::shared_ptr<VotesNeededState>&) {});
  observation.GetInvocationCounts(changed, dataChanged);
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(dataChanged, 2);
}

TEST(ObservationFrame, IsActiveOnlyWhileStartedOrUpdated) {
  // The made-up status 9 must count as inactive, so IsActive has to look for the two active values
  // and not merely rule out NONE and STOPPED.
  const std::vector<std::pair<ObservationStatus, bool>> cases = {{ObservationStatus::NONE, false},
                                                                 {ObservationStatus::STARTED, true},
                                                                 {ObservationStatus::UPDATED, true},
                                                                 {ObservationStatus::STOPPED, false},
                                                                 {static_cast<ObservationStatus>(9), false}};
  for (const auto& [status, active] : cases) {
    EntertainObservation observation;
    observation.observationStatus = status;
    EXPECT_EQ(observation.IsActive(), active) << ToString(status);
  }
}

TEST(ObservationFrame, WriteFramesTheBodyWithTypeAndFooter) {
  VotesNeededObservation observation;
  *observation.Data = VotesNeededState{3, 5, 7};
  const ByteArray& frame = observation.Write();
  // 13 00 is type 19, 03 05 07 are the values set above, and the two zeros are a fourth body byte
  // and the footer: 2 + 4 + 1 = 7 bytes.
  EXPECT_EQ(ToHex(frame), "13 00 03 05 07 00 00");
  EXPECT_EQ(observation.GetTotalByteCount(), 7);
  ASSERT_NE(observation.Bytes, nullptr);
  // Write returns a reference to the observation's own array, so it is usable only as long as that
  // array lives. Copy it to keep the bytes independently.
  EXPECT_EQ(&frame, observation.Bytes.get());
  EXPECT_EQ(ObservationBase::PeekHeader(frame, 0), 19);
}

TEST(ObservationFrame, ReadsAFrameAtAnOffsetAndStopsPastTheFooter) {
  ByteArray bytes = Hex("AA BB CC");
  const ByteArray frame = Frame(ObservationType::DAY_NIGHT, "02 05 00");
  bytes.insert(bytes.end(), frame.begin(), frame.end());
  bytes.push_back(0xEE);  // whatever follows the frame is not read
  const auto shared = Share(bytes);

  bool success = false;
  // The offset of 3 skips AA BB CC. The frame is 2 + 3 + 1 = 6 bytes long, so reading ends at 9,
  // the index of the trailing EE.
  auto read = ObservationFactory::ReadObservation(shared, nullptr, success, 3);
  ASSERT_TRUE(success);
  auto* daytime = dynamic_cast<DaytimeObservation*>(read.get());
  ASSERT_NE(daytime, nullptr);
  EXPECT_EQ(daytime->Data->daytimeType, DaytimeType::NIGHT);
  EXPECT_EQ(daytime->Data->daynightNumber, 5);
  EXPECT_EQ(daytime->byteOffset, 3 + 6);
  EXPECT_EQ(daytime->Bytes.get(), shared.get()) << "the received array is read in place";
}

TEST(ObservationFrame, UnhandledTypesYieldNothing) {
  // 0 and 3 have names but no class, 34 is one past the highest registered number, and 0xFFFF
  // fills both bytes of the type.
  for (const uint16_t type : {uint16_t{0}, uint16_t{3}, uint16_t{34}, uint16_t{0xFFFF}}) {
    const ByteArray frame = {static_cast<uint8_t>(type & 0xFF), static_cast<uint8_t>(type >> 8), 0};
    CapturingLogger logger;
    // The flag starts out true, so the check below passes only if ReadObservation really clears
    // it.
    bool success = true;
    EXPECT_EQ(ObservationFactory::ReadObservation(Share(frame), &logger, success), nullptr);
    EXPECT_FALSE(success);
    EXPECT_TRUE(logger.Has(Level::Error, kUnhandled)) << type << "\n" << logger.Dump();
    EXPECT_EQ(logger.lines.size(), 1u);

    // The same frame without a logger must give the same result, so the logger is optional even on
    // the failure path.
    success = true;
    EXPECT_EQ(ObservationFactory::ReadObservation(Share(frame), nullptr, success), nullptr);
    EXPECT_FALSE(success);
  }
}

TEST(ObservationFrame, WrongFooterFailsButReturnsWhatWasRead) {
  ByteArray frame = Frame(ObservationType::VOTES_NEEDED, "02 04 09 00");
  // The last byte of the frame is the footer, so the body stays intact and only the closing check
  // fails.
  frame.back() = 0x01;
  CapturingLogger logger;
  bool success = true;
  auto read = ObservationFactory::ReadObservation(Share(frame), &logger, success);
  // A bad footer does not throw and still returns the object with its fields filled. A non-null
  // result therefore says nothing about success; callers must look at the flag.
  EXPECT_FALSE(success);
  EXPECT_TRUE(logger.Has(Level::Warning, kFailed)) << logger.Dump();
  auto* votes = dynamic_cast<VotesNeededObservation*>(read.get());
  ASSERT_NE(votes, nullptr);
  EXPECT_EQ(*votes->Data, (VotesNeededState{2, 4, 9}));

  success = true;
  EXPECT_NE(ObservationFactory::ReadObservation(Share(frame), nullptr, success), nullptr);
  EXPECT_FALSE(success);
}

TEST(ObservationFrame, TheTypeIsPeekedOnlyWhereItsTwoBytesAre) {
  const ByteArray bytes = Hex("AA 13 00 BB");
  EXPECT_EQ(ObservationBase::PeekHeader(bytes, 1), 0x13);
  // PeekHeader takes whichever two bytes it is pointed at, here 00 and BB, and does not check that
  // the number is a known type.
  EXPECT_EQ(ObservationBase::PeekHeader(bytes, 2), 0xBB00) << "the type's two bytes, little-endian";
  // Offsets that leave fewer than two bytes, or none, or point before the bytes, fail with the
  // codec's text.
  for (const int32_t offset : {3, 4, 5, -1}) {
    SCOPED_TRACE(offset);
    try {
      ObservationBase::PeekHeader(bytes, offset);
      ADD_FAILURE() << "no failure";
    } catch (const DecodeError& error) {
      // The message has to give the requested offset as passed in, including -1, so a bad call can
      // be traced from the text alone.
      EXPECT_NE(std::string(error.what()).find("read of 2 bytes at offset " + std::to_string(offset)), std::string::npos)
          << error.what();
    }
  }
  EXPECT_THROW(ObservationBase::PeekHeader(std::span<const uint8_t>(), 0), DecodeError);
}

TEST(ObservationFrame, BytesEndingEarlyThrowDecodeError) {
  EXPECT_THROW(ObservationBase::PeekHeader(Hex("13"), 0), DecodeError);
  bool success = true;
  EXPECT_THROW(ObservationFactory::ReadObservation(Share(Hex("13")), nullptr, success), DecodeError);
  // A null array counts as bytes that ended early and gives the same exception, so callers need no
  // separate path for it.
  EXPECT_THROW(ObservationFactory::ReadObservation(nullptr, nullptr, success), DecodeError);
  EXPECT_THROW(ObservationFactory::ReadObservation(Share(Hex("13 00 00 00")), nullptr, success, -2), DecodeError);
  // This is the largest int32_t: an end worked out as offset + 2 in that type would overflow, yet
  // the call must still report DecodeError.
  EXPECT_THROW(ObservationFactory::ReadObservation(Share(Hex("13 00 00 00")), nullptr, success, 0x7FFFFFFF),
               DecodeError);
  // The body is there but the footer is missing.
  EXPECT_THROW(ObservationFactory::ReadObservation(Share(Hex("13 00 01 02 03 00")), nullptr, success), DecodeError);

  // A count or a string length that runs past the data (the footer byte included).
  const std::pair<ObservationType, const char*> overlong[] = {
      {ObservationType::MUTES, "05 01"},
      {ObservationType::GAME_MODE, "01 00 00 00 02 00 00 00 00 04 01"},
      {ObservationType::LOBBY_INTERACTIONS, "03 01 01 02 02"},
      {ObservationType::ROLE_DECK_BUILDER, "00 07 01"},
      {ObservationType::CHAT_AVAILABLE_STAGES, "01 03 09 05"},
      {ObservationType::PREVIOUS_GAME, "00 02 01 00 00 00 00 00 00 00 00 00 00 00"},
      {ObservationType::DISCUSSION_PLAYER, "00 00 00 00 00 00 FF 00"},
      {ObservationType::PLAYER_EFFECTS, "01 FF 02"},
  };
  // In the chat row the first count is 1 with phase 03, then the trial count claims 9 phases while
  // only 05 and the footer byte remain. Without a bounds check the reader would run past the
  // array.
  for (const auto& [type, body] : overlong) {
    EXPECT_THROW(ObservationFactory::ReadObservation(Share(Frame(type, body)), nullptr, success), DecodeError)
        << ToString(type) << " " << body;
  }
}

// A frame that ends early throws a DecodeError that names the observation and the field it
// ended in (or its footer), with the codec's counts and offsets.
TEST(ObservationFrame, ACutFrameNamesTheFieldItEndsIn) {
  struct Case {
    const char* name;
    const char* frame;
    const char* what;
  };
  // Fields are counted from 1, after the type. In the first row three one-byte fields fill offsets
  // 2 to 4, so field 4 needs offsets 5 to 8, but the frame ends after offset 7. In the second row
  // the fields are complete and only the footer at offset 13 is missing.
  const std::vector<Case> cases = {
      {"in the host seat", "02 00 01 01 01 00 00 00", "observation GAME_INFO field 4: read of 4 bytes at offset 5 past the end of 8 bytes"},
      {"before the footer", "02 00 01 01 01 00 00 00 00 00 00 00 00",
       "observation GAME_INFO footer: read of 1 bytes at offset 13 past the end of 13 bytes"},
      // A record with its own reader is one field.
      {"in a record", "07 00 00", "observation ROLE_DECK_BUILDER field 1: read of 1 bytes at offset 3 past the end of 3 bytes"},
  };
  for (const auto& c : cases) {
    bool success = true;
    try {
      ObservationFactory::ReadObservation(Share(Hex(c.frame)), nullptr, success);
      ADD_FAILURE() << c.name << ": no error";
    } catch (const DecodeError& error) {
      // The whole message is compared, so its wording, the field numbering and the offsets are all
      // fixed by this table.
      EXPECT_EQ(std::string(error.what()), c.what) << c.name;
      EXPECT_TRUE(error.HasPlace()) << c.name;
    }
  }
}

// Every registered kind: a frame cut anywhere before its end never reads as a whole
// observation; it throws DecodeError or reports failure.
TEST(ObservationFrame, EveryKindRefusesEveryCutOfItsFrame) {
  for (const auto& [type, create] : ObservationFactory::Factory()) {
    auto observation = create();
    const ByteArray frame = observation->Write();
    // Cuts run from an empty array to one byte short of the frame; the full length is left out
    // because it may read successfully.
    for (size_t cut = 0; cut < frame.size(); ++cut) {
      const ByteArray part(frame.begin(), frame.begin() + static_cast<std::ptrdiff_t>(cut));
      // Set to true for each cut, so a reader that returns normally without clearing it is caught.
      // An exception is the other accepted outcome, which is why the handler is empty.
      bool success = true;
      try {
        ObservationFactory::ReadObservation(Share(part), nullptr, success);
        EXPECT_FALSE(success) << ToString(type) << " cut at " << cut;
      } catch (const DecodeError&) {
      }
    }
  }
}

// Every kind over many bodies of seeded random bytes (half of them mostly zeros, so counts and
// string lengths stay within the bytes): whatever reads must announce exactly the bytes it
// then writes, and what it writes must read and write again unchanged, which catches a
// writer whose field order or width differs from its reader's.
TEST(ObservationFrame, EveryKindWritesTheBytesItCounts) {
  testsupport::ManualClockScope clock;  // timers write the same seconds on both sides
  // The fixed seed makes a failure repeatable with the same standard library. The distributions
  // may turn the same engine output into other values elsewhere, so the bodies can differ between
  // platforms.
  std::mt19937 random(20260501);
  std::geometric_distribution<int> small(0.6);  // 0 more often than not
  std::uniform_int_distribution<int> any(0, 255);
  for (const auto& [type, create] : ObservationFactory::Factory()) {
    int readable = 0;
    for (int stream = 0; stream < 60; ++stream) {
      ByteArray body(64);
      // Even streams draw small numbers, capped to fit a byte, so that counts stay short; odd
      // streams use the full byte range to reach large values.
      for (uint8_t& b : body) b = static_cast<uint8_t>(stream % 2 == 0 ? std::min(small(random), 255) : any(random));
      // A bet body must start with a bet type to read at all.
      if (type == ObservationType::BET_INFO) body[0] = static_cast<uint8_t>(1 + stream % 2);
      // The body length a kind needs depends on its contents, so each prefix of up to 48 bytes is
      // tried. The 64 bytes drawn above keep these prefixes in range.
      for (size_t length = 0; length <= 48; ++length) {
        ByteArray frame = Frame(type, "");
        // Frame with an empty body gives the type and the footer, so position 2 places the random
        // bytes between them.
        frame.insert(frame.begin() + 2, body.begin(), body.begin() + static_cast<std::ptrdiff_t>(length));
        bool success = false;
        std::unique_ptr<IObservation> read;
        try {
          read = ObservationFactory::ReadObservation(Share(frame), nullptr, success);
        } catch (const DecodeError&) {
          continue;
        }
        // Most random bodies do not fit the kind being read. They are skipped, not counted as
        // failures, and the counter below records how many did fit.
        if (!success) continue;
        ++readable;
        const ByteArray written = read->Write();
        // The size is compared with the written bytes and not with the input: the reader may stop
        // early at a zero body byte that passes for the footer, leaving the rest of the frame
        // unread.
        ASSERT_EQ(static_cast<int32_t>(written.size()), read->GetTotalByteCount()) << ToString(type) << " " << ToHex(frame);
        bool again = false;
        auto reread = ObservationFactory::ReadObservation(Share(written), nullptr, again);
        ASSERT_TRUE(again) << ToString(type) << " " << ToHex(written);
        // The second write is held against the first, since the random input may contain bytes the
        // reader did not take.
        ASSERT_EQ(ToHex(reread->Write()), ToHex(written)) << ToString(type) << " read from " << ToHex(frame);
      }
    }
    // Without this, a kind whose random bodies are all refused would pass with none of the checks
    // above having run.
    EXPECT_GT(readable, 0) << ToString(type) << " never read";
  }
}

// The type numbers with their names and classes. The classes are compared exactly, so a
// ghost avatar is not taken for an avatar; a number that no class answers to has none.
struct KindRow {
  uint16_t number;
  const char* name;
  // Left empty for a number that has a name but no class, which means the factory is expected to
  // make nothing for it.
  std::optional<std::type_index> kind;
};
const KindRow kKindRows[] = {
    {0, "NONE", std::nullopt},
    {1, "OWN_INFO", typeid(OwnInfoObservation)},
    {2, "GAME_INFO", typeid(GameInfoObservation)},
    {3, "PLAYER_LOCATION", std::nullopt},
    {4, "DAY_NIGHT", typeid(DaytimeObservation)},
    {5, "MAP_TRIGGER", typeid(MapTriggerObservation)},
    {6, "PLAYER_IDENTITY", typeid(PlayerIdentityObservation)},
    {7, "ROLE_DECK_BUILDER", typeid(RoleDeckBuilderObservation)},
    {8, "LOBBY", typeid(LobbyObservation)},
    {9, "MOVE_TOKEN", typeid(MoveTokenObservation)},
    {10, "DISCUSSION_PLAYER", typeid(DiscussionPlayerObservation)},
    {11, "GAME_MODE", typeid(GameModeObservation)},
    {12, "MUTES", typeid(PlayerMuteObservation)},
    {13, "LOBBY_INTERACTIONS", typeid(LobbyInteractionObservation)},
    {14, "PLAYER_CUSTOMIZATIONS", typeid(PlayerCustomizationSelectionsObservation)},
    {15, "ROLE_CARD", typeid(RoleCardObservation)},
    {16, "LWDN", typeid(LwdnObservation)},
    {17, "MENU_CHOICE", typeid(MenuChoiceObservation)},
    {18, "PLAYER_VOTING", typeid(PlayerVotingObservation)},
    {19, "VOTES_NEEDED", typeid(VotesNeededObservation)},
    {20, "ROLE_ALERTING_EFFECTS", typeid(RoleAlteringEffectsObservation)},
    {21, "EXE_TARGET", typeid(ExecutionerTargetObservation)},
    {22, "PLAYER_EFFECTS", typeid(PlayerEffectsObservation)},
    {23, "SPECIAL_ABILITY_ACTIVE_PHASES", typeid(SpecialAbilityObservation)},
    {24, "CHAT_AVAILABLE_STAGES", typeid(ChatAvailableStagesObservation)},
    {25, "AVATAR", typeid(AvatarObservation)},
    {26, "GHOST_AVATAR", typeid(GhostAvatarObservation)},
    {27, "DEAD_BODY", typeid(DeadBodyObservation)},
    {28, "PREVIOUS_GAME", typeid(PreviousGameDataObservation)},
    {29, "INTERACTABLE", typeid(InteractableObservation)},
    {30, "SILHOUETTE_AVATAR", typeid(SilhouetteAvatarObservation)},
    {31, "BET_INFO", typeid(BetInfoObservation)},
    {32, "BET_ESCROW", typeid(BettingEscrowObservation)},
    {33, "ENTERTAIN", typeid(EntertainObservation)},
};

TEST(ObservationFrame, EachTypeNumberMakesItsClass) {
  size_t withClass = 0;
  for (const KindRow& row : kKindRows) {
    const auto type = static_cast<ObservationType>(row.number);
    EXPECT_EQ(ObservationTypeName(type), row.name) << row.number;
    auto observation = ObservationFactory::Create(type);
    // For a number without a class both ways into the factory must agree: Create returns null and
    // the registry holds no entry.
    if (!row.kind) {
      EXPECT_EQ(observation, nullptr) << row.name;
      EXPECT_EQ(ObservationFactory::Factory().count(type), 0u) << row.name;
      continue;
    }
    ++withClass;
    ASSERT_NE(observation, nullptr) << row.name;
    const IObservation& made = *observation;
    // typeid applied to a reference to a polymorphic object yields its dynamic type. A derived
    // class would therefore not match its base, as dynamic_cast would allow.
    EXPECT_EQ(std::type_index(typeid(made)), *row.kind) << row.name;
    // The frame carries the number the class was looked up by.
    EXPECT_EQ(ObservationBase::PeekHeader(observation->Write(), 0), row.number) << row.name;
  }
  // Equal sizes mean the registry holds nothing beyond the table, so registering a new kind
  // requires a new row. The total is the 34 rows less NONE and PLAYER_LOCATION.
  EXPECT_EQ(ObservationFactory::Factory().size(), withClass);
  EXPECT_EQ(withClass, 32u);
}

// A default observation of every kind reads back from its own frame and writes the same
// bytes again.
TEST(ObservationFrame, EveryDefaultKindReadsItsOwnFrame) {
  testsupport::ManualClockScope clock;  // timers write the same seconds on both sides
  for (const auto& [type, create] : ObservationFactory::Factory()) {
    auto observation = create();
    const ByteArray frame = observation->Write();
    // The announced size must match what was written, since a wrong count would mislead code that
    // relies on it to size or skip a frame.
    EXPECT_EQ(static_cast<int32_t>(frame.size()), observation->GetTotalByteCount()) << ToString(type);
    bool success = false;
    auto read = ObservationFactory::ReadObservation(Share(frame), nullptr, success);
    // The default bet record names no bet type, so only that kind cannot read its own default.
    if (type == ObservationType::BET_INFO) {
      EXPECT_FALSE(success);
      continue;
    }
    ASSERT_TRUE(success) << ToString(type);
    // Comparing bytes covers each field that travels without needing an equality operator on every
    // record type.
    EXPECT_EQ(read->Write(), frame) << ToString(type);
  }
}

// Records the order in which the two events fire and keeps the record that the data handler
// received.
struct EventLog {
  std::vector<std::string> calls;
  std::shared_ptr<VotesNeededState> seen;
};

TEST(ObservationFrame, SynchronizeTakesOverTheRecordAndRaisesBothEventsOnce) {
  VotesNeededObservation stored;
  // The incoming observation keeps the default of true, so the value false surviving below shows
  // that Synchronize does not copy this flag.
  stored.isReliable = false;
  stored.Write();
  // Kept to show that the stored observation still holds its own array afterwards; the incoming
  // bytes are not taken over.
  const auto storedBytes = stored.Bytes;
  EventLog log;
  auto s1 = stored.OnChanged.Subscribe([&](IObservation& o) {
    EXPECT_EQ(&o, &stored);
    log.calls.push_back("changed");
  });
  auto s2 = stored.OnDataChanged.Subscribe([&](const std::shared_ptr<VotesNeededState>& d) {
    log.calls.push_back("data");
    log.seen = d;
  });

  VotesNeededObservation incoming;  // same data as the stored one
  incoming.observationStatus = ObservationStatus::UPDATED;
  incoming.serverTimestamp = platform::DateTime::FromDate(2026, 3, 4, 5, 6, 7);
  stored.Synchronize(incoming);

  // Both events fire although the two records hold equal values, so Synchronize does not skip
  // unchanged data. OnChanged comes first and OnDataChanged second.
  EXPECT_EQ(log.calls, (std::vector<std::string>{"changed", "data"}));
  // The record is shared, not copied: after this, editing incoming.Data would also change what
  // stored holds, without raising an event.
  EXPECT_EQ(stored.Data.get(), incoming.Data.get());
  EXPECT_EQ(log.seen.get(), incoming.Data.get());
  EXPECT_EQ(stored.observationStatus, ObservationStatus::UPDATED);
  EXPECT_EQ(stored.serverTimestamp, incoming.serverTimestamp);
  EXPECT_FALSE(stored.isReliable);
  EXPECT_EQ(stored.Bytes, storedBytes);
}

TEST(ObservationFrame, SynchronizeQuietlyCopiesWithoutEvents) {
  VotesNeededObservation stored;
  // One counter serves both events, so 0 rules out either and a single full broadcast adds 2.
  int raised = 0;
  auto s1 = stored.OnChanged.Subscribe([&](IObservation&) { ++raised; });
  auto s2 = stored.OnDataChanged.Subscribe([&](const std::shared_ptr<VotesNeededState>&) { ++raised; });
  VotesNeededObservation incoming;
  incoming.observationStatus = ObservationStatus::STOPPED;
  incoming.serverTimestamp = platform::DateTime{12345};
  incoming.Data->requiredVotes = 4;
  stored.SynchronizeQuietly(incoming);
  EXPECT_EQ(raised, 0);
  EXPECT_EQ(stored.Data.get(), incoming.Data.get());
  EXPECT_EQ(stored.observationStatus, ObservationStatus::STOPPED);
  EXPECT_EQ(stored.serverTimestamp, platform::DateTime{12345});

  stored.SetDataQuietly(std::make_shared<VotesNeededState>());
  // Passing null is ignored and the record set just before stays, which keeps Data usable without
  // a null check after this call.
  stored.SetDataQuietly(nullptr);
  EXPECT_NE(stored.Data, nullptr);
  EXPECT_EQ(raised, 0);
  // Unlike the quiet form, SetData raises both events, taking the counter from 0 to 2.
  stored.SetData(std::make_shared<VotesNeededState>());
  EXPECT_EQ(raised, 2);
}

TEST(ObservationFrame, DataHandlersAllSeeTheBroadcastRecord) {
  VotesNeededObservation stored;
  // Holding the original keeps it alive after the first handler replaces it, so its address cannot
  // be reused by the new record and the pointer comparison stays meaningful.
  const auto original = stored.Data;
  std::vector<VotesNeededState*> seen;
  auto s1 = stored.OnDataChanged.Subscribe([&](const std::shared_ptr<VotesNeededState>& d) {
    seen.push_back(d.get());
    // The first handler swaps the record in the middle of the broadcast. The second must still
    // receive the one the broadcast began with, so Broadcast cannot read Data afresh for each
    // handler.
    stored.SetDataQuietly(std::make_shared<VotesNeededState>());
  });
  auto s2 = stored.OnDataChanged.Subscribe([&](const std::shared_ptr<VotesNeededState>& d) { seen.push_back(d.get()); });
  stored.Broadcast();
  EXPECT_EQ(seen, (std::vector<VotesNeededState*>{original.get(), original.get()}));
}

}  // namespace
