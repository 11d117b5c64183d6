// The town's cast fed with observations: characters and pets are created, replaced, moved on a
// shuffle and deleted; dead bodies stand until an inactive observation; the catalog lookups.

#include <gtest/gtest.h>

#include "client/world/cast/CharacterModel.h"
#include "client/world/cast/CharacterZoning.h"
#include "client/world/movement/CharacterMovement.h"
#include "platform/core/Transform.h"
#include "tests/client/world/WorldFixture.h"

namespace worldtest {
namespace {

class CastWorldTest : public WorldFixture {
 protected:
  CastWorldTest() {
    Phase(GamePhase::LOBBY);
    Me(0);
  }
};

TEST_F(CastWorldTest, ASeatWithPlayerLookAndAvatarGetsOneCharacterAndThePetItsLookNames) {
  int created = 0;
  auto sub = cast.OnCharacterCreated.Subscribe([&](int32_t) { ++created; });
  Seat(0, 100, 1, 1);
  Seat(3, 103, 2, 0, {40, 2, 0});
  ASSERT_NE(At(0), nullptr);
  ASSERT_NE(At(3), nullptr);
  EXPECT_EQ(created, 2);
  EXPECT_EQ(world->GetSpawnedCharacters().size(), 2u);
  EXPECT_EQ(cast.GetSpawnedCharacters().size(), 2u) << "the cast service lists them for the game side";

  HxmCharacter& mine = *At(0);
  EXPECT_TRUE(mine.isMainCharacter);
  EXPECT_TRUE(mine.gameObject()->CompareTag("LocalPlayer"));
  EXPECT_EQ(world->GetMainCharacter(), &mine);
  EXPECT_EQ(cast.mainCharacter, &mine);
  EXPECT_NE(mine.GetComponent<platform::Rigidbody>(), nullptr) << "the local character walks by physics";
  EXPECT_EQ(mine.GetComponent<platform::Rigidbody>()->constraints, 116);
  EXPECT_EQ(mine.characterModel->skinId, 1);
  EXPECT_NE(world->GetPetAtPosition(0), nullptr);

  HxmCharacter& other = *At(3);
  EXPECT_FALSE(other.isMainCharacter);
  EXPECT_FALSE(other.gameObject()->CompareTag("LocalPlayer"));
  EXPECT_EQ(other.GetComponent<platform::Rigidbody>(), nullptr);
  EXPECT_EQ(world->GetPetAtPosition(3), nullptr) << "pet id 0 means none";
  EXPECT_EQ(other.transform()->position(), (platform::Vector3{40, 2, 0})) << "placed where its avatar stands";
}

TEST_F(CastWorldTest, LookChangesReplaceWhatChanged) {
  struct Case {
    const char* name;
    int32_t skin, pet;
    bool sameCharacter, hasPet, samePet;
  };
  const Case cases[] = {
      {"nothing changed", 1, 1, true, true, true},
      {"only the pet", 1, 2, true, true, false},
      {"pet taken away", 1, 0, true, false, false},
      {"a new skin", 2, 1, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Seat(4, 104, 1, 1, {30, 2, 30});
    HxmCharacter* before = At(4);
    Pet* petBefore = world->GetPetAtPosition(4);
    ASSERT_NE(before, nullptr);
    ASSERT_NE(petBefore, nullptr);
    Look(4, c.skin, c.pet);
    HxmCharacter* after = At(4);
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after == before, c.sameCharacter);
    EXPECT_EQ(after->characterModel->skinId, c.skin);
    Pet* petAfter = world->GetPetAtPosition(4);
    EXPECT_EQ(petAfter != nullptr, c.hasPet);
    if (petAfter) {
      EXPECT_EQ(petAfter == petBefore, c.samePet);
    }
    EXPECT_EQ(world->GetSpawnedCharacters().size(), 1u);
    // Back to the start for the next case.
    Avatar(4, 104, {}, -1, ObservationStatus::STOPPED);
    env.engine.Step();
    ASSERT_EQ(At(4), nullptr);
  }
}

TEST_F(CastWorldTest, TheLocalPlayersNewLookInTheLobbyStandsWhereTheOldOneStood) {
  Seat(0, 100, 0, 0, {10, 2, 10});
  At(0)->transform()->SetPosition({55, 2, -20});  // walked since the last placement
  Look(0, 1, 0);
  ASSERT_NE(At(0), nullptr);
  EXPECT_EQ(At(0)->characterModel->skinId, 1);
  EXPECT_EQ(At(0)->transform()->position(), (platform::Vector3{55, 2, -20}));
  EXPECT_TRUE(At(0)->gameObject()->CompareTag("LocalPlayer"));
}

// The store keeps the local player where its old look stood, in the zone it stood in, until
// the server's next word; nobody else's avatar is placed, and outside the lobby neither is ours.
TEST_F(CastWorldTest, TheLocalPlayersNewLookInTheLobbyIsStoredWhereAndInTheZoneTheOldOneStood) {
  Seat(0, 100, 0, 0, {10, 2, 10});
  Seat(1, 101, 0, 0, {20, 2, 20}, 4);
  // Walked into house 3 since the last placement; the server has not said so yet.
  At(0)->transform()->SetPosition({55, 2, -20});
  At(0)->WarpToZone(3);
  At(1)->transform()->SetPosition({66, 2, -30});
  Look(0, 1, 0);
  Look(1, 1, 0);
  const AvatarState* mine = store().GetAvatarByGuid(100, false);
  const AvatarState* theirs = store().GetAvatarByGuid(101, false);
  ASSERT_TRUE(mine && theirs);
  EXPECT_EQ(mine->location, (Location{55, 2, -20}));
  EXPECT_EQ(mine->zoneId, 3);
  EXPECT_EQ(At(0)->zoning->characterZoneId, 3) << "and the new look stands in it";
  EXPECT_EQ(theirs->location, (Location{20, 2, 20})) << "another player's avatar stays where the server put it";
  EXPECT_EQ(theirs->zoneId, 4);

  Phase(GamePhase::PLAY, PlayPhase::DAY);
  At(0)->transform()->SetPosition({-7, 2, 8});
  Look(0, 2, 0);
  EXPECT_EQ(store().GetAvatarByGuid(100, false)->location, (Location{55, 2, -20})) << "only the lobby places it";
}

TEST_F(CastWorldTest, AStoppedAvatarOrAChangedGuidTakesTheCharacterAndPetAway) {
  Seat(2, 102, 0, 1);
  ASSERT_NE(At(2), nullptr);
  Avatar(2, 102, {}, -1, ObservationStatus::STOPPED);
  EXPECT_EQ(At(2), nullptr);
  EXPECT_EQ(world->GetPetAtPosition(2), nullptr);

  Avatar(2, 102, {5, 2, 5});
  HxmCharacter* first = At(2);
  ASSERT_NE(first, nullptr);
  Avatar(2, 777, {6, 2, 6});  // the seat's avatar is another one now
  ASSERT_NE(At(2), nullptr);
  EXPECT_EQ(At(2)->guid, 777);
  EXPECT_NE(At(2), first);
  EXPECT_EQ(world->GetSpawnedCharacters().size(), 1u);
}

TEST_F(CastWorldTest, AGhostAvatarMakesAGhostWithoutPetOrPhysics) {
  GhostSeat(0, 9, 0, 1);
  ASSERT_NE(At(0), nullptr);
  EXPECT_TRUE(At(0)->isGhost);
  EXPECT_EQ(world->GetPetAtPosition(0), nullptr);
}

TEST_F(CastWorldTest, AShuffleMovesCharactersPetsAndTheLocalTagToTheirNewSeats) {
  Seat(0, 100, 0, 1);
  Seat(1, 101, 1, 2);
  HxmCharacter* a = At(0);
  HxmCharacter* b = At(1);
  Pet* petA = world->GetPetAtPosition(0);
  // The server swaps the two seats: each guid's avatar now names the other seat.
  Feed<OwnInfoObservation>(ObservationStatus::UPDATED, [](OwnInfo& d) {
    d.myPosition = 1;
    d.isChangingPosition = true;
  });
  Avatar(1, 100, {10, 2, 10});
  Avatar(0, 101, {10, 2, 10});
  sim->myPosition = 1;
  Feed<OwnInfoObservation>(ObservationStatus::UPDATED, [](OwnInfo& d) {
    d.myPosition = 1;
    d.isChangingPosition = false;
  });
  EXPECT_EQ(At(1), a);
  EXPECT_EQ(At(0), b);
  EXPECT_TRUE(a->isMainCharacter) << "seat 1 is ours now";
  EXPECT_TRUE(a->gameObject()->CompareTag("LocalPlayer"));
  EXPECT_FALSE(b->isMainCharacter);
  EXPECT_FALSE(b->gameObject()->CompareTag("LocalPlayer"));
  EXPECT_EQ(world->GetPetAtPosition(1), petA) << "the pet went with its owner";

  // A character whose avatar is gone cannot be placed and goes, with its pet.
  world->DeleteCharactersByGuid(101);
  EXPECT_EQ(At(0), nullptr);
}

// An active observation for a seat that already shows a body keeps that body: taking it down
// would leave the seat without one, as the server repeats active observations of a standing
// body. Only an inactive one removes it.
TEST_F(CastWorldTest, ADeadBodyStaysUntilAnInactiveObservation) {
  Seat(5, 105, 2);
  const auto body = [&](ObservationStatus status) {
    Feed<DeadBodyObservation>(status, [](DeadBodyState& d) { d.playerPosition = 5; });
  };
  body(ObservationStatus::STARTED);
  HxmCharacter* first = world->GetDeadBody(5);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->characterModel->skinId, 2);
  EXPECT_EQ(first->name(), "DeadBody_2");
  body(ObservationStatus::UPDATED);
  EXPECT_EQ(world->GetDeadBody(5), first);
  body(ObservationStatus::STARTED);
  EXPECT_EQ(world->GetDeadBody(5), first);
  EXPECT_EQ(world->DeadBodyCount(), 1u);
  body(ObservationStatus::STOPPED);
  EXPECT_EQ(world->GetDeadBody(5), nullptr);
  EXPECT_EQ(world->GetSpawnedCharacters().size(), 1u) << "a body is not a character";
}

TEST_F(CastWorldTest, UnreliableMovesOfAnotherGuidAreIgnored) {
  Seat(3, 103, 0, 0, {0, 2, 0});
  Avatar(3, 999, {15, 2, 0}, -1, ObservationStatus::UPDATED, false, true);
  env.engine.RunFor(0.5);
  EXPECT_EQ(At(3)->transform()->position(), (platform::Vector3{0, 2, 0}));
}

// The simple characters of shop and previews by index: the index wraps both ways, and an
// empty list has none (a wrap into no entries would divide by zero).
TEST(CastCatalog, SimpleCharacterLookupsWrapAndAnswerNoneForAnEmptyList) {
  CastService cast;
  EXPECT_EQ(cast.GetSimpleCharacterAt(0), nullptr) << "no catalog";
  CastOfCharactersFlatpacked catalog;
  cast.SetCatalog(catalog);
  EXPECT_EQ(cast.GetSimpleCharacterAt(0), nullptr) << "an empty list";
  EXPECT_EQ(cast.GetSimpleCharacterAt(-3), nullptr);
  for (int32_t id : {11, 12, 13}) {
    SimpleCharacterAsset a;
    a.modelId = id;
    catalog.simpleCharacterAssets.push_back(a);
  }
  cast.SetCatalog(catalog);
  struct Case {
    int32_t index, modelId;
  };
  for (Case c : {Case{0, 11}, Case{2, 13}, Case{3, 11}, Case{-1, 13}, Case{-3, 11}, Case{-4, 13}, Case{-7, 13}, Case{301, 12}}) {
    const SimpleCharacterAsset* a = cast.GetSimpleCharacterAt(c.index);
    ASSERT_NE(a, nullptr) << c.index;
    EXPECT_EQ(a->modelId, c.modelId) << c.index;
  }
  EXPECT_EQ(cast.GetSimpleCharacter(12)->modelId, 12);
  EXPECT_EQ(cast.GetSimpleCharacter(0), nullptr);
  EXPECT_EQ(cast.GetSimpleCharacter(99), nullptr);
}

TEST(CastCatalog, TheShippedCatalogReadsAndUnknownSkinsFallBackToSkinZero) {
  const std::string text = R"({"characterAssets": [{"templateKey": "T", "skinId": 0, "characterId": 1},
                                                    {"templateKey": "T", "skinId": 4, "characterId": 2}],
                               "petAssets": [{"templateKey": "P", "petId": 1}]})";
  auto catalog = CastOfCharactersFlatpacked::FromCatalog(nlohmann::json::parse(text));
  ASSERT_TRUE(catalog.has_value());
  CastService cast;
  cast.SetCatalog(catalog);
  cast.Init();
  EXPECT_TRUE(cast.IsReady());
  EXPECT_EQ(cast.GetCharacterWithSkinId(4)->characterId, 2);
  EXPECT_EQ(cast.GetCharacterWithSkinId(77)->skinId, 0);
  EXPECT_EQ(cast.GetCharacterIdBySkinId(77), 0);
  EXPECT_NE(cast.GetPetAt(1), nullptr);

  auto repeated = CastOfCharactersFlatpacked::FromCatalog(
      nlohmann::json::parse(R"({"characterAssets": [{"skinId": 3}, {"skinId": 3}]})"));
  cast.SetCatalog(repeated);
  cast.Init();
  EXPECT_FALSE(cast.IsReady()) << "a repeated skin id is a content error";
}

}  // namespace
}  // namespace worldtest
