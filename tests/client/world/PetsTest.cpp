// Pets: the follow point on the side the owner faces, the smoothed walk and the jump when far
// behind, shown and hidden by phase, the owner's layer, and what a pet without owner does.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "client/ui/AnimatorControllerBuilder.h"
#include "client/world/cast/CharacterZoning.h"
#include "client/world/layers/Layers.h"
#include "client/world/pets/DecorationPetLayering.h"
#include "client/world/pets/Pet.h"
#include "client/world/pets/PetMovement.h"
#include "platform/core/Transform.h"
#include "platform/render/WorldRenderers.h"
#include "platform/ui/Animator.h"
#include "tests/client/world/WorldFixture.h"

namespace worldtest {
namespace {

using platform::GameObject;
using platform::Vector3;

// The owner sits in seat 2 while the viewer is seat 0, so a test can send the owner to a zone the
// viewer is not in. The pet is looked up by its owner's position, and both pointers are taken once
// for the whole test.
class PetsTest : public WorldFixture {
 protected:
  PetsTest() {
    Phase(GamePhase::LOBBY);
    Me(0);
    Seat(2, 102, 1, 1, {0, 2, 0});
    owner = At(2);
    pet = world->GetPetAtPosition(2);
  }
  // Returns the same component on every call within a test, so the running flag and the follow
  // velocity carry over from one call to the next.
  PetMovement& Walk() { return *pet->gameObject()->GetOrAddComponent<PetMovement>(); }
  HxmCharacter* owner = nullptr;
  Pet* pet = nullptr;
};

TEST_F(PetsTest, ThePetStandsOnTheSideItsOwnerFacesAwayFrom) {
  ASSERT_NE(pet, nullptr);
  for (bool left : {false, true}) {
    SCOPED_TRACE(left ? "owner faces left" : "owner faces right");
    owner->SetFacing(left);
    Walk().WarpToCharacter(owner);
    // The follow point lies 6 units behind the owner's back and 0.5 towards negative z. With the
    // owner at {0, 2, 0} facing right, the pet stands at {-6, 2, -0.5}.
    const Vector3 offset{left ? 6.0f : -6.0f, 0, -0.5f};
    EXPECT_EQ(pet->transform()->position(), owner->transform()->position() + offset);
  }
}

TEST_F(PetsTest, AFollowingPetEasesTowardsItsOwnerAndJumpsWhenFarBehind) {
  owner->SetFacing(false);
  Walk().WarpToCharacter(owner);
  owner->transform()->SetPosition({10, 2, 0});  // the follow point is now 10 away
  // The pet stands at -6 and the follow point is 10 - 6 = 4. Ten units are below the jump distance
  // of about 22.4, so it walks, at most 4 units in this 0.1 s. The time is passed in directly and
  // no engine frame runs in between.
  Walk().FollowCharacter(owner, 0.1f);
  const float x = pet->transform()->position().x;
  EXPECT_GT(x, -6);
  EXPECT_LE(x - -6, 40 * 0.1f + 1e-3f) << "never faster than 40 a second";
  EXPECT_TRUE(Walk().isRunning);
  EXPECT_GT(pet->transform()->localScale().x, 0) << "turned the way it walks";

  owner->transform()->SetPosition({60, 2, 0});  // more than sqrt(500) away
  Walk().FollowCharacter(owner, 0.1f);
  EXPECT_EQ(pet->transform()->position(), (Vector3{54, 2, -0.5f})) << "jumped to the follow point";
  // A jump must also clear the smoothing velocity, or the next call would carry the pet on past
  // the follow point.
  EXPECT_EQ(Walk().followVelocity, Vector3{});
  // With no distance left to cover, this call ends the run.
  Walk().FollowCharacter(owner, 0.1f);
  EXPECT_FALSE(Walk().isRunning) << "at rest once there";

  Walk().FollowCharacter(nullptr, 0.1f);
  EXPECT_FALSE(Walk().isRunning) << "without owner it stands";
  EXPECT_EQ(pet->transform()->position(), (Vector3{54, 2, -0.5f}));

  // The target is 146 units away, far more than the jump distance when following an owner. The pet
  // still covers at most 30 * 0.1 = 3 units, so it stays below 57.
  Walk().FollowPosition({200, 2, 0}, false, 30, 0.1f);
  EXPECT_LT(pet->transform()->position().x, 54 + 30 * 0.1f + 1e-3f) << "a pet sent somewhere walks, however far";
}

TEST_F(PetsTest, APetShowsOrHidesByPhaseAndKeepsItsStateThroughTheTrial) {
  // The pet shows its state through an integer parameter of its animator, so the object needs a
  // controller that has one. The loop compares the parameter with the value of currentState.
  AnimatorControllerBuilder("Pet").Int("State").AddTo(*pet->gameObject());
  struct Step {
    GamePhase game;
    PlayPhase play;
    Pet::State expected;
  };
  const Step steps[] = {
      {GamePhase::LOBBY, PlayPhase::NONE, Pet::State::NONE},
      {GamePhase::PICK_NAMES, PlayPhase::NONE, Pet::State::DISAPPEARED},
      {GamePhase::ROLE_REVEAL, PlayPhase::NONE, Pet::State::DISAPPEARED},
      {GamePhase::PLAY, PlayPhase::TRIAL, Pet::State::DISAPPEARED},  // not listed: unchanged
      {GamePhase::PLAY, PlayPhase::FIRST_DAY, Pet::State::NONE},
      {GamePhase::PLAY, PlayPhase::MAYOR_REVEAL, Pet::State::NONE},
      {GamePhase::RESULTS, PlayPhase::NONE, Pet::State::DISAPPEARED},
  };
  // The steps build on each other and their order matters. The trial row expects DISAPPEARED only
  // because the role reveal before it left the pet that way; after FIRST_DAY the same phase would
  // keep NONE.
  for (const Step& s : steps) {
    Phase(s.game, s.play);
    env.engine.Step(0.02);
    EXPECT_EQ(pet->currentState, s.expected) << ToString(s.game) << " " << ToString(s.play);
    EXPECT_EQ(pet->GetComponent<platform::Animator>()->GetInteger("State"), static_cast<int>(s.expected));
  }
}

TEST_F(PetsTest, ThePetTakesItsOwnersLayerAndFollowsItsWalk) {
  env.engine.Step(0.02);
  EXPECT_EQ(pet->gameObject()->layer(), owner->gameObject()->layer());
  // No frame runs between a change of zone and the checks on the pet, so the owner's new layer has
  // to reach it within the call.
  owner->zoning->WarpToZone(5);  // into a house the viewer is not in
  ASSERT_EQ(owner->gameObject()->layer(), Layers::HiddenLayer);
  EXPECT_EQ(pet->gameObject()->layer(), Layers::HiddenLayer);
  owner->zoning->WarpToZone(-1);
  EXPECT_EQ(pet->gameObject()->layer(), Layers::OutsideLayer);

  Avatar(2, 102, {15, 2, 0}, -1, ObservationStatus::UPDATED, false, true);
  const float before = pet->transform()->position().x;
  // Ten frames of 0.05 s are the 0.5 s the owner needs for 15 units at 30 a second. The move is
  // under 20 units, so the owner walks it and the pet has something to trail.
  for (int i = 0; i < 10; ++i) env.engine.Step(0.05);
  EXPECT_GT(pet->transform()->position().x, before + 5) << "the pet trails its walking owner";
}

TEST_F(PetsTest, APetWithoutOwnerDisappearsRemainsOrGoesByItsMode) {
  struct Case {
    Pet::NoCharacterMode mode;
    Pet::State state;
    bool alive;
  };
  const Case cases[] = {
      {Pet::NoCharacterMode::DISAPPEAR, Pet::State::DISAPPEARED, true},
      {Pet::NoCharacterMode::REMAIN, Pet::State::NONE, true},
      {Pet::NoCharacterMode::DELETE, Pet::State::NONE, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    GameObject& object = GameObject::Create("LonePet");
    auto* lone = object.AddComponent<Pet>();
    // The reference tells whether the object still exists without touching it. The raw pointer to
    // the pet may be read only while it does.
    platform::Ref<GameObject> kept = &object;
    lone->SetNoCharacterMode(c.mode);
    // This is the pet's own Destroy, which acts by the mode set just before. The frame after it
    // lets the removal of the object complete.
    lone->Destroy();
    env.engine.Step(0.02);
    EXPECT_EQ(kept.IsAlive(), c.alive);
    // In DELETE mode the pet is gone by now, so its state is not read and the NONE in that row is
    // never compared.
    if (c.alive) {
      EXPECT_EQ(lone->currentState, c.state);
    }
  }
}

}  // namespace
}  // namespace worldtest

namespace worldtest {
namespace {

TEST_F(PetsTest, APetShownAsADecorationIsSortedAmongTheFiguresUntilItGoes) {
  GameObject& object = GameObject::Create("DecorationPet");
  // The sprite is a child object and exists before the first frame, so the layering can find its
  // renderer when it starts.
  GameObject& sprite = GameObject::Create("Sprite", *object.transform());
  auto* renderer = sprite.AddComponent<platform::render::SpriteRenderer>();
  auto* layering = object.AddComponent<DecorationPetLayering>();
  object.transform()->SetPosition({4, 2, 9});
  env.engine.Step(0.02);
  // Bound by reference, so the search at the end of the test sees the list as it is after the
  // removal.
  const auto& all = CharacterLayering::Layerables();
  EXPECT_NE(std::find(all.begin(), all.end(), layering), all.end()) << "registered with the depth sorting";
  EXPECT_EQ(layering->GetPosition(), (Vector3{4, 2, 9}));
  EXPECT_EQ(renderer->sharedMaterial(), layering->spriteMaterial) << "its sprites share its own material";
  layering->SetLayer(3);
  EXPECT_EQ(renderer->sortingLayerID(), 3);
  EXPECT_EQ(renderer->sortingOrder(), 1);
  // The object goes during the next frame. After that the layering pointer is only compared with
  // the entries of the list and never dereferenced.
  platform::Object::Destroy(object);
  env.engine.Step(0.02);
  EXPECT_EQ(std::find(all.begin(), all.end(), layering), all.end()) << "and leaves it when it goes";
}

}  // namespace
}  // namespace worldtest
