// The ghosts: the local ghost's MOVE stream from held input and touch, everyone else's ghosts
// walked from the relayed moves, the layer of a ghost's zone, and the content pieces placed with
// bodies (the blow-away and the timed death effect).

#include <gtest/gtest.h>

#include "client/game/GameModelWrites.h"
#include "client/ui/AnimatorControllerBuilder.h"
#include "client/world/cast/CharacterZoning.h"
#include "client/world/ghosts/DeadBodies.h"
#include "client/world/ghosts/Silhouettes.h"
#include "client/world/layers/Layers.h"
#include "client/world/movement/CharacterMovement.h"
#include "platform/core/Transform.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Camera.h"
#include "tests/client/world/WorldFixture.h"

namespace worldtest {
namespace {

using platform::GameObject;
using platform::Vector3;

// The fixture enters the night with the local player in seat 0 and the MOVE capability forced on.
// Tests then feed avatar observations and advance the engine by hand. Outgoing moves pile up in
// network.moves until a test clears them, so a count covers only what was sent since the last
// clear.
class GhostsTest : public WorldFixture {
 protected:
  GhostsTest() {
    Phase(GamePhase::PLAY, PlayPhase::NIGHT);
    Me(0);
    GameModelWrites::Of(sim->capability).ForceSet(Capability::MOVE);
  }
  // Feeds one avatar state and looks the silhouette up by guid, so repeating a guid addresses the
  // same ghost. The tests play a relayed move as UPDATED with reliable false and moving true, and
  // a placement as UPDATED with reliable true.
  PlayerSilhoutteCharacter* Ghost(int32_t guid, bool isMe, Location at, int32_t zone = -1,
                                  ObservationStatus status = ObservationStatus::STARTED, bool reliable = true,
                                  bool moving = false) {
    Feed<SilhouetteAvatarObservation>(status, [&](SilhouetteAvatarState& d) {
      d.guid = guid;
      d.isMe = isMe;
      d.location = at;
      d.zoneId = zone;
      d.moving = moving;
      d.silhouetteRole = Role::NONE;
    }, reliable);
    return world->GetSilhouette(guid);
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) env.engine.Step(0.02);
  }
  size_t Count(bool moving) const { return moving ? MovingMoves() : network.moves.size() - MovingMoves(); }
};

TEST_F(GhostsTest, TheLocalGhostAnnouncesItselfThenSendsAMovePerHeldStepAndOneFinalMove) {
  Seat(0, 100, 0, 0, {10, 2, 10});
  // Drops anything sent while seating the player, so the single move expected below is the ghost's
  // own announcement.
  network.moves.clear();
  PlayerSilhoutteCharacter* ghost = Ghost(500, true, {30, 0, 40});
  ASSERT_NE(ghost, nullptr);
  ASSERT_NE(dynamic_cast<PlayerSilhouetteMovement*>(ghost->movement), nullptr);
  EXPECT_EQ(ghost->transform()->position(), (Vector3{30, 2, 40})) << "placed at its avatar, at the walking height";
  ASSERT_EQ(network.moves.size(), 1u);
  EXPECT_FALSE(network.moves[0].moving);
  EXPECT_EQ(network.moves[0].y, 2);
  // Asks the body to choose its delegate again now: it stays DEFAULT although this is the local
  // player and MOVE is held.
  At(0)->GetComponent<CharacterMovement>()->ValidateMovementDelegate();
  EXPECT_EQ(At(0)->GetComponent<CharacterMovement>()->currentMovementDelegateType, CharacterMovement::DelegateType::DEFAULT)
      << "the body stands still while its ghost walks";

  network.moves.clear();
  town.input.horizontal = -1;
  Steps(10);
  EXPECT_EQ(Count(true), 10u);
  // Ten steps of 0.02 s are 0.2 s, so covering 5 units means more than 25 units a second.
  EXPECT_LT(ghost->transform()->position().x, 30 - 5);
  EXPECT_TRUE(ghost->movement->isRunning);
  EXPECT_LT(ghost->transform()->localScale().x, 0) << "faces left";

  town.input.horizontal = 0;
  // Cleared after the release but before stepping. Moving moves may still go out while the ghost
  // slows down, so only the not-moving ones are counted, and the last move must be one of them.
  network.moves.clear();
  Steps(30);
  EXPECT_EQ(Count(false), 1u) << "exactly one not-moving move once it rests";
  EXPECT_FALSE(network.moves.back().moving);
  EXPECT_NEAR(network.moves.back().x, ghost->transform()->position().x, 1e-4f);
  EXPECT_FALSE(ghost->movement->isRunning);

  const Vector3 rest = ghost->transform()->position();
  // A relayed move first, then a reliable placement, both on the local ghost's own guid and far
  // from where it rests.
  Ghost(500, true, {90, 2, 90}, -1, ObservationStatus::UPDATED, false, true);
  Ghost(500, true, {-90, 2, 90}, -1, ObservationStatus::UPDATED, true);
  Steps(5);
  EXPECT_EQ(ghost->transform()->position(), rest) << "the server's relay and placements never move the local ghost";
}

TEST_F(GhostsTest, FocusingAFieldOrLosingTheCapabilityStopsTheLocalGhostWithOneFinalMove) {
  struct Case {
    const char* name;
    bool dropCapability, focusField;
  };
  int32_t guid = 600;
  for (Case c : {Case{"capability taken away", true, false}, Case{"a text field has focus", false, true}}) {
    SCOPED_TRACE(c.name);
    // Undoes the previous case: the capability may have been taken away, and the input is still
    // held.
    GameModelWrites::Of(sim->capability).ForceSet(Capability::MOVE);
    town.input = {};
    PlayerSilhoutteCharacter* ghost = Ghost(guid, true, {0, 2, 0});
    town.input.vertical = 1;
    Steps(3);
    // The key stays held from here on, so the stop can only come from the lost capability or the
    // focused field.
    network.moves.clear();
    if (c.dropCapability) GameModelWrites::Of(sim->capability).ForceSet(Capability::NONE);
    town.input.textFieldFocused = c.focusField;
    Steps(5);
    // The total is checked here, not just the not-moving moves: five steps may send the final move
    // and nothing else.
    ASSERT_EQ(network.moves.size(), 1u);
    EXPECT_FALSE(network.moves[0].moving);
    const Vector3 at = ghost->transform()->position();
    Steps(5);
    EXPECT_EQ(network.moves.size(), 1u);
    // At the walking speed five more steps would cover over 2 units, so 0.05 leaves room only for
    // settling.
    EXPECT_NEAR(ghost->transform()->position().z, at.z, 0.05f);
    Ghost(guid, true, {}, -1, ObservationStatus::STOPPED);
    env.engine.Step();
    ++guid;
  }
}

TEST_F(GhostsTest, ATouchMovesTheLocalGhostOnlyFartherThanTenPixelsAndOffTheUi) {
  platform::Camera& camera = TopDownCamera();
  Ghost(700, true, {0, 2, 0});
  ExpectTouchesWalkOnlyFarAndOffTheUi(camera, {0, 2, 0});
}

TEST_F(GhostsTest, RemoteGhostsWalkTheRelayedMovesSnapWhenFarAndStopWhenTheyDryUp) {
  PlayerSilhoutteCharacter* ghost = Ghost(800, false, {0, 2, 0});
  ASSERT_NE(dynamic_cast<RemoteSilhouetteMovement*>(ghost->movement), nullptr);
  EXPECT_EQ(ghost->transform()->position(), (Vector3{0, 2, 0}));

  // The target is 12 away, inside the snapping distance of 20, so the ghost walks: 30 units a
  // second for 0.1 s gives x = 3.
  Ghost(800, false, {12, 0, 0}, -1, ObservationStatus::UPDATED, false, true);
  env.engine.Step(0.1);
  EXPECT_NEAR(ghost->transform()->position().x, 3, 1e-3f) << "30 units a second";
  EXPECT_EQ(ghost->transform()->position().y, 2) << "a move below the walking height is raised";
  EXPECT_TRUE(ghost->movement->isRunning);
  EXPECT_GT(ghost->transform()->localScale().x, 0) << "faces the way it walks";

  // From x = 3 the target is 57 away; walking would cover only 0.3 in this step.
  Ghost(800, false, {60, 2, 0}, -1, ObservationStatus::UPDATED, false, true);
  env.engine.Step(0.01);
  EXPECT_EQ(ghost->transform()->position(), (Vector3{60, 2, 0})) << "more than 20 away: snapped";

  // Only 2 away, so it walks again: 0.05 s at 30 units a second is 1.5, from 60 to 61.5.
  Ghost(800, false, {62, 2, 0}, -1, ObservationStatus::UPDATED, false, true);
  env.engine.Step(0.05);
  EXPECT_EQ(ghost->transform()->position(), (Vector3{61.5f, 2, 0}));
  env.engine.RunFor(0.3);
  EXPECT_EQ(ghost->transform()->position(), (Vector3{62, 2, 0})) << "no moves for 300 ms: at the last target";
  EXPECT_FALSE(ghost->movement->isRunning);
}

TEST_F(GhostsTest, AGhostShowsOnTheLayerOfItsZoneNeverHidden) {
  PlayerSilhoutteCharacter* ghost = Ghost(900, false, {0, 2, 0}, 101);
  EXPECT_EQ(ghost->gameObject()->layer(), Layers::JailLayer) << "even while the viewer is outside";
  // The relayed move carries the zone too, and the layer follows at once, without an engine step.
  Ghost(900, false, {1, 2, 0}, -1, ObservationStatus::UPDATED, false, true);
  EXPECT_EQ(ghost->gameObject()->layer(), Layers::OutsideLayer);
}

TEST_F(GhostsTest, ADeadBodyBlowsAwayBeforeItGoesAndTheDeathEffectLivesFiveSeconds) {
  GameObject& bodyObject = GameObject::Create("Body");
  AnimatorControllerBuilder("Body").Trigger("BlowAway").AddTo(bodyObject);
  auto* body = bodyObject.AddComponent<DeadBody>();
  body->SetIsDead(7, 3, {});
  bodyObject.transform()->SetPosition({3, 0, 4});
  // 3 squared plus 4 squared.
  EXPECT_FLOAT_EQ(body->GetDistanceSquared({0, 0, 0}), 25);
  EXPECT_EQ(body->GetApparentId(), 3);
  EXPECT_EQ(body->GetGuid(), 7);
  env.engine.Step(0.1);
  EXPECT_TRUE(testsupport::HasLine(logs, "DeadBody created Body"));
  // A delay of zero still leaves time for the blow-away; only the name changes at once.
  body->DestroyIn(0);
  EXPECT_EQ(bodyObject.name(), "Body Deleting... ");
  // The reference can still be asked whether the object lives after the engine has destroyed it.
  platform::Ref<GameObject> kept = &bodyObject;
  env.engine.RunFor(1.9);
  EXPECT_TRUE(kept.IsAlive()) << "the blow-away plays for two seconds";
  env.engine.RunFor(0.2);
  EXPECT_FALSE(kept.IsAlive());

  GameObject& effectObject = GameObject::Create("Effect");
  AnimatorControllerBuilder("Effect").Trigger("Activate").AddTo(effectObject);
  auto* overlay = effectObject.AddComponent<DeathOverlay>();
  platform::Ref<GameObject> effect = &effectObject;
  env.engine.Step(0.01);
  EXPECT_FLOAT_EQ(effectObject.transform()->position().z, -1) << "one unit towards the camera";
  // The effect's clock runs to 0.51 s here, 1.11 s after the next run and 5.11 s after the last,
  // just past each limit.
  env.engine.RunFor(0.5);
  EXPECT_FALSE(overlay->activated());
  env.engine.RunFor(0.6);
  EXPECT_TRUE(overlay->activated()) << "activated after one second";
  env.engine.RunFor(4);
  EXPECT_FALSE(effect.IsAlive());
}

}  // namespace
}  // namespace worldtest
