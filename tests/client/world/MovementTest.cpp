// Character movement: the strategy chosen by the game's state, the local player's MOVE stream
// from held input, and remote characters walking, snapping and stopping on the manual clock.

#include <gtest/gtest.h>

#include "client/game/GameModelWrites.h"
#include "client/world/cast/CharacterZoning.h"
#include "client/world/movement/CharacterMovement.h"
#include "client/world/movement/PlayerCharacterMovement.h"
#include "client/world/movement/RemotePlayerMovement.h"
#include "platform/core/Transform.h"
#include "tests/client/world/WorldFixture.h"
#include "tests/support/EngineScope.h"

namespace worldtest {
namespace {

using Type = CharacterMovement::DelegateType;
using S = CharacterMovement::Situation;

// Fields not set here keep the defaults of Situation, so a table row built on Lobby differs from a
// plain lobby only in what its change function sets.
S Lobby(bool main) {
  S s;
  s.isMain = main;
  s.gamePhase = GamePhase::LOBBY;
  return s;
}
// The character is not the local one unless main is passed, so most rows in the table test the
// phase rule alone.
S Play(PlayPhase phase, bool main = false) {
  S s;
  s.isMain = main;
  s.gamePhase = GamePhase::PLAY;
  s.playPhase = phase;
  return s;
}
// The situation is taken by value, so a change touches only this copy. Returning it lets a row of
// the table start from a base and alter it within one expression.
template <typename F>
S With(S s, F change) {
  change(s);
  return s;
}

TEST(MovementChoice, TheFirstRuleThatAppliesDecides) {
  struct Case {
    const char* name;
    S situation;
    Type expected;
  };
  const Case cases[] = {
      {"lobby, local", Lobby(true), Type::PLAYER_CHARACTER_MOVEMENT},
      {"lobby, remote", Lobby(false), Type::REMOTE_MOVEMENT},
      {"role reveal", With(Lobby(true), [](S& s) { s.gamePhase = GamePhase::ROLE_REVEAL; }), Type::PLAYER_CHARACTER_MOVEMENT},
      {"cinematic in the town", With(Lobby(true), [](S& s) { s.cinematicInWorld = true; }), Type::DEFAULT},
      {"not the game scene", With(Lobby(false), [](S& s) { s.gameScene = false; }), Type::DEFAULT},
      {"using a prop", With(Lobby(true), [](S& s) { s.usingProp = true; }), Type::DEFAULT},
      {"local ghost silhouette, main", With(Lobby(true), [](S& s) { s.localSilhouette = true; }), Type::DEFAULT},
      {"local ghost silhouette, other", With(Lobby(false), [](S& s) { s.localSilhouette = true; }), Type::REMOTE_MOVEMENT},
      {"ghost by day", With(Play(PlayPhase::DAY, true), [](S& s) { s.isGhost = true; }), Type::PLAYER_CHARACTER_MOVEMENT},
      {"ghost at trial", With(Play(PlayPhase::TRIAL), [](S& s) { s.isGhost = true; }), Type::REMOTE_MOVEMENT},
      {"ghost in a cinematic", With(Play(PlayPhase::DAY), [](S& s) { s.isGhost = s.cinematicInWorld = true; }), Type::DEFAULT},
      {"pick names", With(Lobby(true), [](S& s) { s.gamePhase = GamePhase::PICK_NAMES; }), Type::DEFAULT},
      {"results", With(Lobby(true), [](S& s) { s.gamePhase = GamePhase::RESULTS; }), Type::DEFAULT},
      {"no game phase", With(Lobby(true), [](S& s) { s.gamePhase = GamePhase::NONE; }), Type::DEFAULT},
      {"day", Play(PlayPhase::DAY), Type::PATH_WALKING},
      {"night start", Play(PlayPhase::NIGHT_START), Type::PATH_WALKING},
      {"first day", Play(PlayPhase::FIRST_DAY), Type::PATH_WALKING},
      {"discussion", Play(PlayPhase::DISCUSSION), Type::DISCUSSION},
      {"voting", Play(PlayPhase::VOTING), Type::DISCUSSION},
      {"voting results", Play(PlayPhase::VOTING_RESULTS), Type::DISCUSSION},
      {"tribunal", Play(PlayPhase::TRIBUNAL), Type::DISCUSSION},
      {"first discussion", Play(PlayPhase::FIRST_DISCUSSION), Type::DEFAULT},
      {"pre discussion", Play(PlayPhase::PRE_DISCUSSION), Type::DEFAULT},
      {"who died and how", Play(PlayPhase::WHO_DIED_AND_HOW), Type::DEFAULT},
      {"prosecution", Play(PlayPhase::PROSECUTION), Type::DEFAULT},
      {"trial, defendant", With(Play(PlayPhase::TRIAL), [](S& s) { s.isDefendant = true; }), Type::ON_TRIAL},
      {"trial, onlooker", Play(PlayPhase::TRIAL, true), Type::DEFAULT},
      {"night, local", Play(PlayPhase::NIGHT, true), Type::PLAYER_CHARACTER_MOVEMENT},
      {"night end cinematic", Play(PlayPhase::NIGHT_END_CINEMATIC), Type::REMOTE_MOVEMENT},
      {"night wrap-up", Play(PlayPhase::NIGHT_WRAP_UP, true), Type::PLAYER_CHARACTER_MOVEMENT},
      {"mayor reveal", Play(PlayPhase::MAYOR_REVEAL), Type::DEFAULT},
  };
  // Both sides are compared as text, so a failure prints the names of the strategies. The
  // std::string on one side makes it a comparison of contents and not of pointers.
  for (const Case& c : cases)
    EXPECT_EQ(CharacterMovement::ToString(CharacterMovement::Choose(c.situation)), std::string(CharacterMovement::ToString(c.expected)))
        << c.name;
}

// Sets up a lobby with the viewer in seat 0 and the MOVE capability granted. This runs before a
// test seats anyone, so a character seated right away gets its lobby strategy: seat 0 is driven by
// input and other seats by relayed moves.
class MovementTest : public WorldFixture {
 protected:
  MovementTest() {
    Phase(GamePhase::LOBBY);
    Me(0);
    GameModelWrites::Of(sim->capability).ForceSet(Capability::MOVE);
  }
  // The result is dereferenced unchecked, so the position must be seated before this is called.
  CharacterMovement& MovementOf(int32_t position) { return *At(position)->GetComponent<CharacterMovement>(); }
  // Fixed steps of the physics (0.02 s), with the frames around them.
  void Steps(int n) {
    // Each turn advances the clock by exactly one physics step, which is what lets a test count
    // one sent move per turn: Steps(10) is 0.2 s and ten moves.
    for (int i = 0; i < n; ++i) env.engine.Step(0.02);
  }
};

TEST_F(MovementTest, APhaseChangeReplacesTheStrategyOnceAndPlacesTheCharacterAgain) {
  Seat(0, 100, 0, 0, {10, 2, 10});
  Seat(1, 101, 1, 0, {20, 2, 20});
  EXPECT_EQ(MovementOf(0).currentMovementDelegateType, Type::PLAYER_CHARACTER_MOVEMENT);
  EXPECT_EQ(MovementOf(1).currentMovementDelegateType, Type::REMOTE_MOVEMENT);
  EXPECT_TRUE(MovementOf(0).IsPhysicsBased());
  EXPECT_TRUE(MovementOf(0).IsFreeRoam());
  EXPECT_EQ(MovementOf(0).tickFrequency, CharacterMovement::TickFrequency::FIXED_UPDATE);
  auto* body = At(0)->GetComponent<platform::Rigidbody>();
  EXPECT_FALSE(body->isKinematic);

  ICharacterMovement* strategy = MovementOf(0).movementDelegate_();
  // Seating has already chosen a strategy and may have logged it, so the log is emptied first.
  // What is found afterwards can only come from the call below.
  logs.lines.clear();
  MovementOf(0).ValidateMovementDelegate();
  EXPECT_EQ(MovementOf(0).movementDelegate_(), strategy) << "an unchanged choice keeps the strategy and its state";
  EXPECT_FALSE(testsupport::HasLine(logs, "ValidateMovementDelegate")) << "and logs nothing";

  // PICK_NAMES leads to DEFAULT even for the local character, so the next validation must replace
  // the strategy. The tick then moves from the fixed step to the frame, and the body turns
  // kinematic.
  Phase(GamePhase::PICK_NAMES);
  MovementOf(0).ValidateMovementDelegate();
  EXPECT_EQ(MovementOf(0).currentMovementDelegateType, Type::DEFAULT);
  EXPECT_TRUE(testsupport::HasLine(logs, "CharacterMovement::ValidateMovementDelegate character 0 delegate DEFAULT"));
  EXPECT_EQ(MovementOf(0).tickFrequency, CharacterMovement::TickFrequency::UPDATE);
  EXPECT_TRUE(body->isKinematic) << "a body that is not driven does not collide";
  EXPECT_FALSE(MovementOf(0).IsFreeRoam());
}

TEST_F(MovementTest, HeldInputSendsAMovePerStepAndOneFinalMoveAfterRelease) {
  Seat(0, 100, 0, 0, {10, 2, 10});
  ASSERT_EQ(network.moves.size(), 1u) << "the strategy's start announces where it stands";
  EXPECT_FALSE(network.moves[0].moving);
  EXPECT_EQ(network.moves[0].x, 10);
  // The announcement from seating is dropped, so the counts below cover only the steps with held
  // input.
  network.moves.clear();

  town.input.horizontal = 1;
  Steps(10);
  EXPECT_EQ(network.moves.size(), 10u);
  EXPECT_EQ(MovingMoves(), 10u);
  const float x = At(0)->transform()->position().x;
  // One step covers 30 * 0.02 = 0.6 units, so ten cover 6. The drag leaves 1 - 0.01 = 0.99 of
  // that, 5.94, and the character ends near x 15.94.
  EXPECT_NEAR(x, 10 + 30 * 0.02f * 10 * (1 - 0.5f * 0.02f), 1e-3f) << "30 units a second to the camera's right, less the drag";
  EXPECT_TRUE(At(0)->running);
  EXPECT_FALSE(At(0)->facingLeft);

  town.input.horizontal = 0;
  network.moves.clear();
  // The body needs some steps to come to rest after the release, so moves with moving true may
  // still go out first. The checks ask only that the last one is the single final move and that it
  // carries the resting position.
  Steps(10);
  ASSERT_FALSE(network.moves.empty());
  EXPECT_FALSE(network.moves.back().moving);
  size_t finals = 0;
  for (const SentMove& m : network.moves) finals += m.moving ? 0 : 1;
  EXPECT_EQ(finals, 1u) << "exactly one move with moving false once the body rests";
  EXPECT_NEAR(network.moves.back().x, At(0)->transform()->position().x, 1e-4f);
  EXPECT_FALSE(At(0)->running);
  const size_t settled = network.moves.size();
  Steps(5);
  EXPECT_EQ(network.moves.size(), settled) << "a body at rest sends nothing";
}

TEST_F(MovementTest, WithoutTheMoveCapabilityOrWithAFocusedFieldTheCharacterStands) {
  struct Case {
    const char* name;
    bool dropCapability, focusField;
  };
  // Both cases run in the same world, so each pass grants MOVE again, clears the input and seats
  // the character anew. Without that the second case would inherit the missing capability of the
  // first.
  for (Case c : {Case{"capability taken away", true, false}, Case{"a text field has focus", false, true}}) {
    SCOPED_TRACE(c.name);
    GameModelWrites::Of(sim->capability).ForceSet(Capability::MOVE);
    town.input = {};
    Seat(0, 100, 0, 0, {10, 2, 10});
    town.input.vertical = 1;
    Steps(3);
    // Three steps have set the character going, so there is a walk to settle. Clearing here leaves
    // only the moves sent after the capability or the focus changed.
    network.moves.clear();
    if (c.dropCapability) GameModelWrites::Of(sim->capability).ForceSet(Capability::NONE);
    town.input.textFieldFocused = c.focusField;
    Steps(5);
    ASSERT_EQ(network.moves.size(), 1u) << "one final move settles where it stopped";
    EXPECT_FALSE(network.moves[0].moving);
    const platform::Vector3 at = At(0)->transform()->position();
    Steps(5);
    EXPECT_EQ(network.moves.size(), 1u);
    // The tolerance is far below the 0.6 units that a single step at walking speed would cover, so
    // a character still obeying the held key would fail this.
    EXPECT_NEAR(At(0)->transform()->position().z, at.z, 0.05f) << "held input moves nothing";
    // Takes the character out of its seat and runs a frame, so that the next pass seats a new one.
    Avatar(0, 100, {}, -1, ObservationStatus::STOPPED);
    env.engine.Step();
  }
}

TEST_F(MovementTest, TouchAndHoldWalksTowardsThePointerUnlessItIsOnTheUiOrNearTheCharacter) {
  platform::Camera& camera = TopDownCamera();
  // The seat and the helper are given the same starting point. Change them together.
  Seat(0, 100, 0, 0, {0, 2, 0});
  ExpectTouchesWalkOnlyFarAndOffTheUi(camera, {0, 2, 0});
}

// Seat 3 is not the viewer's seat 0, so in the lobby this character gets the remote strategy. The
// pointer is taken once and holds only while the seat is not stopped.
class RemoteTest : public MovementTest {
 protected:
  RemoteTest() {
    Seat(3, 103, 1, 0, {0, 2, 0});
    remote = At(3);
  }
  // The position and the id 103 must match the seat made in the constructor. The first flag marks
  // a placement and is false here, so the update counts as an ordinary relayed move.
  void Relay(platform::Vector3 to, bool moving) {
    Avatar(3, 103, {to.x, to.y, to.z}, -1, ObservationStatus::UPDATED, false, moving);
  }
  HxmCharacter* remote = nullptr;
};

// At night the living are at home: the local player's character that the server has outside
// starts in its own house, the store holds it there and the view goes with it; a zone the
// server gave is kept.
TEST_F(MovementTest, AtNightTheLivingLocalPlayerOutsideStartsAtHomeAndTheStoreHoldsItThere) {
  // The character in seat 2 has zone 2 as its home. Only the server zone -1, outside, is replaced
  // by it; 5 and 101 come through unchanged.
  const struct {
    const char* what;
    int32_t serverZone, zone;
  } cases[] = {{"outside", -1, 2}, {"in another house", 5, 5}, {"in the jail", 101, 101}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The character of the previous pass is removed first, so that Seat creates a new one. The
    // viewer's seat and the night must be set before Seat, because the zone is decided when the
    // character starts under them.
    Phase(GamePhase::LOBBY);
    Avatar(2, 102, {10, 2, 10}, -1, ObservationStatus::STOPPED);
    ASSERT_EQ(At(2), nullptr);
    Me(2);
    Phase(GamePhase::PLAY, PlayPhase::NIGHT);
    Seat(2, 102, 0, 0, {10, 2, 10}, c.serverZone);
    ASSERT_NE(At(2), nullptr);
    ASSERT_EQ(MovementOf(2).currentMovementDelegateType, Type::PLAYER_CHARACTER_MOVEMENT);
    // The store and the viewer's zoning are checked separately, since both have to end in the same
    // zone.
    EXPECT_EQ(store().GetAvatarByGuid(102, false)->zoneId, c.zone);
    EXPECT_EQ(sim->zoning.zoneId, c.zone);
  }
}

TEST_F(RemoteTest, RelayedMovesAreWalkedAtTheBaseSpeedAndJumpedWhenFar) {
  Relay({12, 2, 0}, true);
  // The target is 12 away, within the 20 that are still walked. A tenth of a second at 30 units a
  // second covers 3 of them.
  env.engine.Step(0.1);
  EXPECT_NEAR(remote->transform()->position().x, 3, 1e-3f) << "30 units a second";
  EXPECT_TRUE(remote->running);
  env.engine.Step(0.1);
  EXPECT_NEAR(remote->transform()->position().x, 6, 1e-3f);

  Relay({60, 2, 0}, true);  // more than 20 away
  // From x 6 the target is 54 away. A walk would cover only 0.3 units in this frame, so standing
  // at 60 proves the jump.
  env.engine.Step(0.01);
  EXPECT_EQ(remote->transform()->position(), (platform::Vector3{60, 2, 0})) << "snapped in one frame";

  Relay({65, 0, 0}, false);  // stopping: straight there, never below height 2
  // Only 5 units remain, which a moving update would have walked. With moving false they are
  // covered at once, and the height 0 is raised to 2.
  env.engine.Step(0.01);
  EXPECT_EQ(remote->transform()->position(), (platform::Vector3{65, 2, 0}));
}

TEST_F(RemoteTest, WithoutMovesFor300MillisecondsTheRunStopsAtTheNewestTarget) {
  Relay({3, 2, 0}, true);
  env.engine.Step(0.05);
  EXPECT_TRUE(remote->running);
  // The 3 units take 0.1 s, so the character arrives well before this ends. It still runs at 0.25
  // s, because the silence since the last move ends the run and not the arrival; the next 0.1 s
  // passes the 300 ms.
  env.engine.RunFor(0.2);
  EXPECT_TRUE(remote->running) << "250 ms: still a walk";
  EXPECT_EQ(remote->transform()->position(), (platform::Vector3{3, 2, 0}));
  env.engine.RunFor(0.1);
  EXPECT_FALSE(remote->running);
  EXPECT_EQ(remote->transform()->position(), (platform::Vector3{3, 2, 0}));
}

TEST_F(RemoteTest, TheServersRelayOfOurOwnMovesNeverMovesTheLocalCharacterButAPlacementDoes) {
  Seat(0, 100, 0, 0, {10, 2, 10});
  // The target is far beyond the jump distance, so a remote character would have snapped there.
  // The local one keeps its place, as its own input decides where it is.
  Avatar(0, 100, {90, 2, 90}, -1, ObservationStatus::UPDATED, false, true);
  env.engine.RunFor(0.2);
  EXPECT_NEAR(At(0)->transform()->position().x, 10, 1e-3f);
  Avatar(0, 100, {-40, 2, 5}, 4, ObservationStatus::UPDATED, true);
  // No frame runs between the update and this check, so a placement has to take effect within the
  // call itself.
  EXPECT_EQ(At(0)->transform()->position(), (platform::Vector3{-40, 2, 5}));
  EXPECT_EQ(sim->zoning.zoneId, 4) << "and takes the viewer into its zone";
}

}  // namespace
}  // namespace worldtest
