/*
 * Checks the observations for avatars, bodies, props, movement tokens and bets, using round trips,
 * literal bodies and hand-made frames. Bets differ from the rest: their first body byte names the
 * record type, and the reader has to create the matching derived record before it can fill it. The
 * tests therefore also cover unknown types and the read offset after a bet. Move tokens and bets
 * carry timers, so tests that compare those hold a manual clock.
 */
#include <gtest/gtest.h>

#include "rules/observations/ZireObservations.h"
#include "tests/support/Bytes.h"
#include "tests/support/CapturingLogger.h"
#include "tests/support/ObservationTesting.h"
#include "tests/support/TestEnv.h"

using namespace testsupport;

namespace {

TEST(ObservationZire, EveryKindRoundTripsWithNonDefaultValues) {
  testsupport::ManualClockScope clock;

  AvatarObservation avatar;
  *avatar.Data = AvatarState{14, 123456, 12, Location(-4.25f, 1.5f, 99.0f), true};
  ExpectRoundTrip(avatar);

  GhostAvatarObservation ghost;
  *ghost.Data = AvatarState{3, -7, -1, Location(0.5f, 0.0f, -0.5f), true};
  ExpectRoundTrip(ghost);

  SilhouetteAvatarObservation silhouette;
  *silhouette.Data = SilhouetteAvatarState{Role::MEDUSA, true, 88, 4, Location(1, 2, 3), true};
  ExpectRoundTrip(silhouette);

  DeadBodyObservation body;
  *body.Data = DeadBodyState(9, KillType::POSSESSION);
  ExpectRoundTrip(body);

  // 200 is sent as one byte and has to be read as unsigned to survive, while -5 sits in a
  // four-byte field that keeps its sign.
  InteractableObservation prop;
  *prop.Data = InteractableState{1001, InteractableLocation::WallC, InteractableType::Teleporter, 17, 200, 6, -5, true};
  ExpectRoundTrip(prop);

  MoveTokenObservation token;
  // 40000 is above 32767, so a reader that took the two-byte token as signed would return a
  // negative number.
  token.Data->token = 40000;
  token.Data->speed = 6.5f;
  token.Data->timer.SetSeconds(1.25f);
  auto tokenRead = RoundTrip(token);
  ASSERT_NE(tokenRead, nullptr);
  EXPECT_EQ(tokenRead->Data->token, 40000);
  EXPECT_FLOAT_EQ(tokenRead->Data->speed, 6.5f);
  EXPECT_FLOAT_EQ(tokenRead->Data->timer.GetSecondsRemaining(), 1.25f);

  BettingEscrowObservation escrow;
  escrow.Data->GhostPointsInUse = 1234567;
  ExpectRoundTrip(escrow);

  BetInfoObservation bet;
  auto roll = std::make_shared<DeathRollInfo>();
  roll->guid = 55;
  roll->wagerAmount = 20;
  roll->ownerPosition = 3;
  roll->opponentPosition = BetInfo::MAUDRY;
  roll->status = BetStatus::Active;
  roll->activeState = DeathRollInfo::ActiveState::WaitingOpponent;
  roll->ownerRoll = 6;
  roll->opponentRoll = 2;
  roll->duration.SetSeconds(8.0f);
  bet.SetDataQuietly(roll);
  auto betRead = RoundTrip(bet);
  ASSERT_NE(betRead, nullptr);
  // Data is typed as the base record; the cast succeeds only if the reader chose the derived type
  // from the type byte.
  auto* readRoll = dynamic_cast<DeathRollInfo*>(betRead->Data.get());
  ASSERT_NE(readRoll, nullptr);
  EXPECT_EQ(readRoll->guid, 55);
  EXPECT_EQ(readRoll->opponentPosition, 30);
  EXPECT_EQ(readRoll->activeState, DeathRollInfo::ActiveState::WaitingOpponent);
  EXPECT_EQ(readRoll->ownerRoll, 6);
  EXPECT_EQ(readRoll->opponentRoll, 2);
  EXPECT_FLOAT_EQ(readRoll->duration.GetSecondsRemaining(), 8.0f);
}

TEST(ObservationZire, GoldenBodies) {
  AvatarObservation avatar;
  *avatar.Data = AvatarState{2, 7, -1, Location(1.5f, 0.0f, -3.0f), false};
  // The guid 7 goes first in four bytes, ahead of position 02 and zone FF for -1. Three floats
  // follow, 1.5f as 00 00 C0 3F and -3.0f as 00 00 40 C0, and the moving flag closes the body.
  EXPECT_EQ(BodyHex(avatar), "07 00 00 00 02 FF 00 00 C0 3F 00 00 00 00 00 00 40 C0 00");

  GhostAvatarObservation ghost;
  // Both observations now hold the same record, so their frames may differ only in the type byte.
  // Setting that byte to 0x1A in the avatar's copy must make the two equal.
  ghost.SetDataQuietly(avatar.Data);
  ByteArray avatarFrame = avatar.Write();
  const ByteArray ghostFrame = ghost.Write();
  EXPECT_EQ(avatarFrame[0], 0x19);
  EXPECT_EQ(ghostFrame[0], 0x1A);
  avatarFrame[0] = 0x1A;
  EXPECT_EQ(avatarFrame, ghostFrame);

  SilhouetteAvatarObservation silhouette;
  *silhouette.Data = SilhouetteAvatarState{Role::JESTER, true, 1, 2, Location(), true};
  // Guid, zone, 12 location bytes, then the two flags with role 2D between them. Unlike the
  // avatar's body there is no player position.
  EXPECT_EQ(BodyHex(silhouette), "01 00 00 00 02 00 00 00 00 00 00 00 00 00 00 00 00 01 2D 01");

  InteractableObservation prop;
  *prop.Data = InteractableState{258, InteractableLocation::CornerB, InteractableType::Bed, 3, 4, 5, 6, true};
  // After the four-byte 258 the wire leaves the record's order: 04 goes before 03, and both go
  // before the two enum bytes 01 02. The 6 takes four bytes.
  EXPECT_EQ(BodyHex(prop), "02 01 00 00 04 03 01 02 05 06 00 00 00 01");

  BettingEscrowObservation escrow;
  escrow.Data->GhostPointsInUse = 300;
  EXPECT_EQ(BodyHex(escrow), "2C 01 00 00");
}

TEST(ObservationZire, EdgeCasesOfTheBodies) {
  auto body = ReadKind<DeadBodyObservation>(Frame(ObservationType::DEAD_BODY, "FF 03"));
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->Data->playerPosition, -1);
  EXPECT_EQ(body->Data->killType, KillType::DOOM);

  SilhouetteAvatarState mine{Role::NONE, true, 0, -1, Location(), false};
  const SilhouetteAvatarState other{Role::WITCH, false, 9, 3, Location(1, 1, 1), true};
  // FromOther copies the fields checked here except isMe: mine keeps its true although other holds
  // false.
  mine.FromOther(other);
  EXPECT_TRUE(mine.isMe);
  EXPECT_EQ(mine.silhouetteRole, Role::WITCH);
  EXPECT_EQ(mine.guid, 9);
  EXPECT_EQ(mine.zoneId, 3);
  EXPECT_EQ(mine.location, Location(1, 1, 1));
  EXPECT_TRUE(mine.moving);
}

TEST(ObservationZire, NextTokenWrapsAndMakesTheTimerDue) {
  testsupport::ManualClockScope clock;
  MoveTokenObservation token;
  // 65535 is the largest two-byte token, so Next must go on with 0; one more step would not fit on
  // the wire.
  token.Data->token = 65535;
  token.Data->timer.SetSeconds(30.0f);
  int raised = 0;
  auto sub = token.OnDataChanged.Subscribe([&](const std::shared_ptr<MoveToken>&) { ++raised; });
  token.Next();
  EXPECT_EQ(token.Data->token, 0);
  // The timer had 30 seconds left; Next makes it due at once instead of letting it run out.
  EXPECT_TRUE(token.Data->timer.IsReadyNow());
  EXPECT_EQ(raised, 1);
  token.Next();
  EXPECT_EQ(token.Data->token, 1);
}

TEST(ObservationZire, UnknownBetTypeFailsTheRead) {
  for (const char* type : {"00", "03", "FF"}) {
    CapturingLogger logger;
    bool success = true;
    auto read = ObservationFactory::ReadObservation(
        Share(Frame(ObservationType::BET_INFO, std::string(type) + " 00 00 00 00 00 00 00 00 00 00 00 00 00 00")),
        &logger, success);
    EXPECT_FALSE(success) << type;
    EXPECT_TRUE(logger.Has(Level::Warning, "Failed to read observation!"));
    auto* bet = dynamic_cast<BetInfoObservation*>(read.get());
    ASSERT_NE(bet, nullptr);
    // Data is never null here: a failed read leaves the default record, whose type is NONE.
    EXPECT_EQ(bet->Data->betType(), BetType::NONE) << "no record replaces the held one";
  }

  // The held record stays when a body names no bet type.
  BetInfoObservation held;
  auto record = std::make_shared<DeathBetInfo>();
  held.SetDataQuietly(record);
  EXPECT_FALSE(held.ReadFrom(Share(Frame(ObservationType::BET_INFO, "07")), 0));
  // Compares pointers, so the very same object must still be held, not an equal copy.
  EXPECT_EQ(held.Data, record);
}

TEST(ObservationZire, BetBodyIsTheRecordAndTheFooterFollowsIt) {
  testsupport::ManualClockScope clock;
  BetInfoObservation bet;
  auto death = std::make_shared<DeathBetInfo>();
  death->guid = 1;
  death->duration.SetSeconds(2.0f);
  death->wagerAmount = 5;
  death->ownerPosition = -1;
  death->opponentPosition = 4;
  death->status = BetStatus::Challenge;
  death->ownerChoicePosition = 7;
  death->opponentChoicePosition = 8;
  bet.SetDataQuietly(death);
  // Type 02, guid 1, 2.0f as 00 00 00 40 and wager 5 come first, then one byte each for owner FF,
  // opponent 04 and status 01, and last the two choices in four bytes each: 1 + 12 + 3 + 8 = 24.
  EXPECT_EQ(BodyHex(bet), "02 01 00 00 00 00 00 00 40 05 00 00 00 FF 04 01 07 00 00 00 08 00 00 00");
  auto read = ReadKind<BetInfoObservation>(bet.Write());
  ASSERT_NE(read, nullptr);
  // After the read the offset stands behind the whole frame: two header bytes, 24 body bytes and
  // one closing byte. A record that read too little or too much would leave it elsewhere.
  EXPECT_EQ(read->byteOffset, 2 + 24 + 1);
  auto* readDeath = dynamic_cast<DeathBetInfo*>(read->Data.get());
  ASSERT_NE(readDeath, nullptr);
  EXPECT_EQ(readDeath->ownerPosition, -1);
  EXPECT_EQ(readDeath->opponentChoicePosition, 8);
  EXPECT_EQ(readDeath->status, BetStatus::Challenge);
}

}  // namespace
