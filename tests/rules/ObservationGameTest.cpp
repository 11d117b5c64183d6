/*
 * Checks that game-level observations turn into the right bytes and back, along with a few rule
 * helpers that work on the same records. Tests fill a record through an observation's Data
 * pointer, then send it through a write and a read, compare its body with hand-written hex, or
 * feed a hand-made frame to the reader. The hex fixes the wire layout: numbers are little-endian,
 * and lists and names carry their length in front. Changing a field's width or order breaks the
 * golden tests even if writer and reader still agree. Timer tests hold a manual clock, so
 * remaining seconds can be compared exactly.
 */
#include <gtest/gtest.h>

#include "rules/observations/GameObservations.h"
#include "tests/support/Bytes.h"
#include "tests/support/CapturingLogger.h"
#include "tests/support/ObservationTesting.h"
#include "tests/support/TestEnv.h"

using namespace testsupport;

namespace {

// The row follows from its seat: even seats have won, so seats 0 and 7 cover both values of the
// flag. The current and the original role differ, so code that swaps them is caught.
PreviousGameEntry Entry(int32_t seat, std::string name, int32_t skin) {
  PreviousGameEntry e;
  e.playerPosition = seat;
  e.gameName = std::move(name);
  e.accountName = "acct" + std::to_string(seat);
  e.skin = skin;
  e.won = seat % 2 == 0;
  e.alive = true;
  e.role = Role::WEREWOLF;
  e.originalRole = Role::AMNESIAC;
  e.modifier = Role::VIP;
  return e;
}

// Non-default values give a round trip its force: a field forgotten by the writer or the reader
// would come back as its default and differ from what was sent. A new field needs such a value
// here too.
TEST(ObservationGame, EveryKindRoundTripsWithNonDefaultValues) {
  testsupport::ManualClockScope clock;

  GameInfoObservation info;
  *info.Data = GameInfo{GamePhase::PLAY, PlayPhase::NIGHT_WRAP_UP, ResultsPhase::CLEAN_UP, 11, 42.25f};
  ExpectRoundTrip(info);

  GameModeObservation mode;
  *mode.Data = GameMode{GameType::AllAny, 9,
                        {GameStartBlockedReason::TEAMS_NOT_EVEN, GameStartBlockedReason::LOBBY_IS_CLOSING},
                        {GameCanBePublicReason::NO_OPPOSING_FACTIONS}};
  ExpectRoundTrip(mode);

  LobbyObservation lobby;
  lobby.Data->isPublic = true;
  lobby.Data->isStarting = true;
  lobby.Data->isShuttingDown = true;
  lobby.Data->startTimer.SetSeconds(7.5f);
  // Negative remaining time is valid on the wire and must come back as it is, not clamped to zero.
  lobby.Data->restartTimer.SetSeconds(-2.0f);
  lobby.Data->description = "Nächte ohne Ende";
  lobby.Data->icon = 77;
  lobby.Data->code = "QX7Z";
  auto lobbyRead = RoundTrip(lobby);
  ASSERT_NE(lobbyRead, nullptr);
  const LobbyInfo& l = *lobbyRead->Data;
  EXPECT_TRUE(l.isPublic && l.isStarting && l.isShuttingDown);
  EXPECT_FLOAT_EQ(l.startTimer.GetSecondsRemaining(), 7.5f);
  EXPECT_FLOAT_EQ(l.restartTimer.GetSecondsRemaining(), -2.0f);
  EXPECT_EQ(l.description, "Nächte ohne Ende");
  EXPECT_EQ(l.icon, 77);
  EXPECT_EQ(l.code, "QX7Z");

  LobbyInteractionObservation lobbyProps;
  lobbyProps.Data->states.Set(9, 2);
  lobbyProps.Data->states.Set(3, 1);
  ExpectRoundTrip(lobbyProps);

  // 513 is 0x0201, so both of its bytes are non-zero and different; a number cut to one byte could
  // not come back intact.
  DaytimeObservation daytime;
  *daytime.Data = DaytimeState{DaytimeType::DAY, 513};
  ExpectRoundTrip(daytime);

  MapTriggerObservation trigger;
  trigger.Data->triggerType = MapTriggerType::DRAWBRIDGE_UP;
  ExpectRoundTrip(trigger);

  RoleDeckBuilderObservation deck;
  deck.Data->roles = {Role::JAILOR, Role::RANDOM_ZERA, Role::WITCH};
  deck.Data->bannedRoles = {Role::SPY};
  deck.Data->modifierCards = {Role::VIP};
  ExpectRoundTrip(deck);

  VotesNeededObservation votes;
  *votes.Data = VotesNeededState{3, 8, 14};
  ExpectRoundTrip(votes);

  PreviousGameDataObservation previous;
  previous.Data->winningFaction = FactionType::COVEN;
  // Two rows with names of different length show that the reader moves on by the stored length,
  // and skin 300 does not fit in one byte.
  previous.Data->entries = {Entry(0, "Ada", 300), Entry(7, "Bé", 12)};
  ExpectRoundTrip(previous);
}

// A round trip cannot see a mistake that writer and reader share, so these bodies are spelled out
// byte by byte. A shift in an enum's numeric values shows up here too.
TEST(ObservationGame, GoldenBodies) {
  GameInfoObservation info;
  *info.Data = GameInfo{GamePhase::PLAY, PlayPhase::VOTING, ResultsPhase::NONE, 3, 12.5f};
  // Three one-byte phases 04 04 00 come first, then 3 as the four-byte 03 00 00 00, then 12.5f,
  // whose bits 0x41480000 go out as 00 00 48 41.
  EXPECT_EQ(BodyHex(info), "04 04 00 03 00 00 00 00 00 48 41");
  // The whole frame is the type byte 02, a second header byte, the 11 body bytes and one closing
  // byte: 2 + 11 + 1 = 14.
  EXPECT_EQ(testsupport::ToHex(info.Write()), "02 00 04 04 00 03 00 00 00 00 00 48 41 00");
  EXPECT_EQ(info.GetTotalByteCount(), 14);

  GameModeObservation mode;
  *mode.Data = GameMode{GameType::Classic, 7, {GameStartBlockedReason::PLAYERS_NOT_READY}, {}};
  // The game type and the 7 take four bytes each. Then come the two lists, each a one-byte count
  // followed by one byte per reason: 01 01 for the single blocking reason, 00 for the empty list.
  EXPECT_EQ(BodyHex(mode), "01 00 00 00 07 00 00 00 01 01 00");
  EXPECT_EQ(mode.GetMessageBodyByteCount(), 11);

  PreviousGameDataObservation previous;
  previous.Data->winningFaction = FactionType::ZERA;
  PreviousGameEntry e;
  e.playerPosition = 2;
  e.gameName = "A";
  e.skin = 300;
  e.won = true;
  e.role = Role::MAYOR;
  e.originalRole = Role::JAILOR;
  previous.Data->entries = {e};
  // Faction 01 and row count 01 lead. The row is seat 02, the name as length 01 00 and 41, an
  // empty account name 00 00, skin 300 as 2C 01, won 01, alive 00, role 0B, original role 09 and
  // modifier 00.
  EXPECT_EQ(BodyHex(previous), "01 01 02 01 00 41 00 00 2C 01 01 00 0B 09 00");
  // The sum is 2 for faction and row count, 8 for the row's fixed-width fields, 3 for the name
  // with its two-byte length and 2 for the empty account name.
  EXPECT_EQ(previous.GetMessageBodyByteCount(), 2 + 8 + 3 + 2);

  DaytimeObservation daytime;
  *daytime.Data = DaytimeState{DaytimeType::NIGHT, 2};
  EXPECT_EQ(BodyHex(daytime), "02 02 00");

  VotesNeededObservation votes;
  EXPECT_EQ(BodyHex(votes), "00 00 FF FF");

  LobbyInteractionObservation props;
  props.Data->states.Set(7, 0);
  props.Data->states.Set(5, 1);
  EXPECT_EQ(BodyHex(props), "02 07 00 05 01") << "written in the order of adding";

  RoleDeckBuilderObservation deck;
  deck.Data->roles = {Role::JAILOR, Role::RANDOM_ZERA};
  deck.Data->modifierCards = {Role::VIP};
  // The empty list of banned roles still writes its 00; without it the reader would take the
  // modifier count 01 for the number of banned roles.
  EXPECT_EQ(BodyHex(deck), "02 09 64 00 01 C9");
}

TEST(ObservationGame, EdgeCasesOfTheBodies) {
  auto props = ReadKind<LobbyInteractionObservation>(Frame(ObservationType::LOBBY_INTERACTIONS, "02 05 01 07 00"));
  ASSERT_NE(props, nullptr);
  ASSERT_EQ(props->Data->states.Count(), 2);
  EXPECT_EQ(*props->Data->states.Find(5), 1);
  EXPECT_EQ(*props->Data->states.Find(7), 0);

  auto votes = ReadKind<VotesNeededObservation>(Frame(ObservationType::VOTES_NEEDED, "01 02 FF FF"));
  ASSERT_NE(votes, nullptr);
  EXPECT_EQ(votes->Data->mostVotedPlayer, -1);

  // Seat and skin are read as unsigned, so FF becomes 255 and FF FF becomes 65535, while the same
  // FF FF gives -1 for mostVotedPlayer above. A comparison with -1 does not match a row that has
  // travelled.
  auto skinless = ReadKind<PreviousGameDataObservation>(
      Frame(ObservationType::PREVIOUS_GAME, "00 01 FF 00 00 00 00 FF FF 00 00 00 00 00"));
  ASSERT_NE(skinless, nullptr);
  ASSERT_EQ(skinless->Data->entries.size(), 1u);
  EXPECT_EQ(skinless->Data->entries[0].skin, 65535) << "a skin of -1 comes back as 65535";
  EXPECT_EQ(skinless->Data->entries[0].playerPosition, 255);

  // The lists are filled beforehand to show that a read replaces old contents: three zero counts
  // must leave a default deck.
  RoleDeckBuilderObservation deck;
  deck.Data->roles = {Role::JAILOR};
  deck.Data->bannedRoles = {Role::SPY};
  ASSERT_TRUE(deck.ReadFrom(Share(Frame(ObservationType::ROLE_DECK_BUILDER, "00 00 00")), 0));
  EXPECT_EQ(*deck.Data, RoleDeckBuilder());
}

// A prop listed twice: the read fails with the factory's warning, so the carrying message
// reports itself unread and nothing is merged; the returned observation holds what was read
// before the second listing.
TEST(ObservationGame, DuplicatePropKeyFailsTheRead) {
  CapturingLogger logger;
  // Starts as true, so the false expected below can only come from the read.
  bool success = true;
  auto read = ObservationFactory::ReadObservation(Share(Frame(ObservationType::LOBBY_INTERACTIONS, "02 05 01 05 02")),
                                                  &logger, success);
  EXPECT_FALSE(success);
  EXPECT_TRUE(logger.Has(Level::Warning, "Failed to read observation!")) << logger.Dump();
  auto* props = dynamic_cast<LobbyInteractionObservation*>(read.get());
  ASSERT_NE(props, nullptr);
  ASSERT_EQ(props->Data->states.Count(), 1);
  EXPECT_EQ(*props->Data->states.Find(5), 1);
}

TEST(ObservationGame, LobbyTimersRunFromTheMomentOfReading) {
  testsupport::ManualClockScope clock;
  LobbyObservation lobby;
  // Three flags, two four-byte timers, a four-byte icon and a two-byte length for each of the two
  // empty strings: 3 + 8 + 4 + 4 = 19.
  EXPECT_EQ(lobby.GetMessageBodyByteCount(), 19);
  EXPECT_EQ(BodyHex(lobby), "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00");

  lobby.Data->startTimer.SetSeconds(5.0f);
  const ByteArray frame = lobby.Write();
  // A byte takes three characters in the hex text, so position 9 skips the three flags, and 11
  // characters cover the four bytes of the start timer. 5.0f is 0x40A00000.
  EXPECT_EQ(BodyHex(lobby).substr(9, 11), "00 00 A0 40");
  clock.clock.Advance(3.0);  // the frame travels; the receiver's countdown starts on reading
  auto read = ReadKind<LobbyObservation>(frame);
  ASSERT_NE(read, nullptr);
  // Five seconds remain, not two: the frame carries a duration, not an end time, so the 3 seconds
  // of travel are not subtracted.
  EXPECT_FLOAT_EQ(read->Data->startTimer.GetSecondsRemaining(), 5.0f);
  clock.clock.Advance(5.0);
  EXPECT_TRUE(read->Data->startTimer.IsReadyNow());
}

TEST(ObservationGame, GameModeBodyReplacesBothLists) {
  GameModeObservation mode;
  mode.Data->blockedReasons = {GameStartBlockedReason::INVALID_BANS};
  mode.Data->canBePublicReason = {GameCanBePublicReason::NOT_ENOUGH_ROLES};
  // 14 00 00 00 is 20, QuickPlay, and the next four bytes hold 1. The count 00 then empties the
  // blocked reasons, and 01 02 puts one new reason in place of NOT_ENOUGH_ROLES.
  ASSERT_TRUE(mode.ReadFrom(Share(Frame(ObservationType::GAME_MODE, "14 00 00 00 01 00 00 00 00 01 02")), 0));
  EXPECT_EQ(mode.Data->gameType, GameType::QuickPlay);
  EXPECT_TRUE(mode.Data->blockedReasons.empty());
  ASSERT_EQ(mode.Data->canBePublicReason.size(), 1u);
  EXPECT_EQ(mode.Data->canBePublicReason[0], GameCanBePublicReason::NO_OPPOSING_FACTIONS);
}

// Both phases count. In the lobby the play phase makes no difference to the result, in PLAY the
// cases allow NIGHT but not NIGHT_START, and a NIGHT left over in RESULTS allows nothing.
TEST(ObservationGame, InteractionIsAllowedInTheLobbyAndAtNight) {
  struct Case {
    GamePhase game;
    PlayPhase play;
    bool allowed;
  };
  const Case cases[] = {{GamePhase::LOBBY, PlayPhase::NONE, true},   {GamePhase::LOBBY, PlayPhase::DAY, true},
                        {GamePhase::PLAY, PlayPhase::NIGHT, true},   {GamePhase::PLAY, PlayPhase::NIGHT_START, false},
                        {GamePhase::PLAY, PlayPhase::VOTING, false}, {GamePhase::RESULTS, PlayPhase::NIGHT, false},
                        {GamePhase::PICK_NAMES, PlayPhase::NONE, false}};
  for (const Case& c : cases) {
    GameInfo info;
    info.gamePhase = c.game;
    info.playPhase = c.play;
    EXPECT_EQ(SharedUtils::IsInteractionAllowed(info), c.allowed) << ToString(c.game) << " " << ToString(c.play);
  }
}

TEST(ObservationGame, TextForms) {
  EXPECT_EQ((DaytimeState{DaytimeType::NIGHT, 2}).ToString(), "NIGHT:2");
  EXPECT_TRUE((DaytimeState{DaytimeType::NIGHT, 2}).IsNighttime());
  EXPECT_FALSE((DaytimeState{DaytimeType::NIGHT, 2}).IsDaytime());
  EXPECT_TRUE((DaytimeState{DaytimeType::DAY, 1}).IsDaytime());
  // A value outside the enum prints as its number, so text output still works for unknown input.
  EXPECT_EQ((DaytimeState{static_cast<DaytimeType>(7), 1}).ToString(), "7:1");

  PreviousGameEntry e = Entry(4, "Ada", 1);
  // The original role comes first and the current one in brackets; seat 4 is even, hence the win.
  EXPECT_EQ(e.ToString(), "Entry 4 | Ada | Won: True| Role: AMNESIAC (WEREWOLF) |");
}

TEST(ObservationGame, UpdateVotesNeededFindsTheFirstLeader) {
  VotesNeededState state;
  const std::vector<PlayerVotingState> votes = {{0, 2, 1}, {1, 5, 1}, {2, -1, 4}};
  // Each vote is voter, target, weight. Seats 2 and 5 both reach 1, and the tie stays with seat 2,
  // which got there first; target -1 is ignored despite its weight of 4. The state holds top total
  // 1, threshold 3 and leader 2.
  EXPECT_TRUE(SharedUtils::UpdateVotesNeeded(votes, 3, state));
  EXPECT_EQ(state, (VotesNeededState{1, 3, 2}));
  // The same input again changes nothing, so false here means "no change", not "no leader".
  EXPECT_FALSE(SharedUtils::UpdateVotesNeeded(votes, 3, state));
  EXPECT_EQ(state, (VotesNeededState{1, 3, 2}));

  // A later seat overtakes only with strictly more votes; weights add up.
  const std::vector<PlayerVotingState> heavier = {{0, 2, 1}, {1, 5, 2}, {3, 2, 1}};
  // Seats 2 and 5 both end on 2, but seat 5 gets there with the second vote, before seat 2 draws
  // level with the third, and so it leads.
  EXPECT_TRUE(SharedUtils::UpdateVotesNeeded(heavier, 3, state));
  EXPECT_EQ(state, (VotesNeededState{2, 3, 5}));

  // A new threshold alone is a change; no positive total means no leader.
  EXPECT_TRUE(SharedUtils::UpdateVotesNeeded({{0, 4, 0}, {1, -1, 1}}, 4, state));
  EXPECT_EQ(state, (VotesNeededState{0, 4, -1}));
  // Only the threshold moves here, from 4 to 5, and an empty vote list is valid input.
  EXPECT_TRUE(SharedUtils::UpdateVotesNeeded({}, 5, state));
  EXPECT_EQ(state, (VotesNeededState{0, 5, -1}));
}

}  // namespace
