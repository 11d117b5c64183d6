// Decoration spots on our shipped catalog: each shows the decoration of one id and rebuilds
// only when the id changes (the lawn spot always), with the default pathway, the fallbacks and
// the warnings of ids without an entry; and the house slots dressing their lawns and pathway
// from the owners' customization selections.

#include <gtest/gtest.h>

#include <string>

#include "client/ui/AnimatorControllerBuilder.h"
#include "client/world/cameras/GameCameras.h"
#include "client/world/cast/CharacterModel.h"
#include "client/world/decorations/DecorationSpots.h"
#include "client/world/houses/Houses.h"
#include "client/world/pets/DecorationPetLayering.h"
#include "client/world/pets/Pet.h"
#include "platform/ui/Animator.h"
#include "tests/client/world/DecorationFixture.h"

namespace {

using platform::GameObject;

// The tests set ids on a spot through SetIsSpawned, then read back three things: the children
// under its transform, what its decoration field refers to, and the lines in the log. A
// platform::Ref taken before a call tells afterwards whether the object was kept or destroyed,
// which a child count of 1 cannot show. The last test works one level higher: it feeds
// observations and lets ValidateSingle make the slot set its own spots. Ids 1 and 2 resolve in the
// catalog the fixture loaded, while 5, 7, 9 and 42 stand for choices without an entry.
class DecorationSpotsTest : public worldtest::DecorationFixture {};

TEST_F(DecorationSpotsTest, HouseSpotSpawnsOncePerIdAndTheReplacedHouseGoesWithTheNextSpawn) {
  auto& spot = MakeSpot<DecorationHouseSpot>("HouseSpot");
  spot.SetIsSpawned(1);
  ASSERT_TRUE(spot.HasDecoration());
  House* first = spot.decoration->house.Get();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->animator->GetBool("HasPlayer"));
  EXPECT_EQ(first->gameObject()->layer(), Layers::OutsideLayer);

  spot.SetIsSpawned(1);
  // One child alone would also fit a house destroyed and built again; the unchanged pointer on the
  // next line rules that out.
  EXPECT_EQ(Children(spot), 1) << "the same id spawns once";
  EXPECT_EQ(spot.decoration->house.Get(), first);

  // The Ref has to be taken before the id changes. After that, first serves only as an address to
  // compare, while old can still be asked whether its house exists.
  platform::Ref<House> old = first;
  spot.SetIsSpawned(2);
  House* second = spot.decoration->house.Get();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  EXPECT_TRUE(second->animator->GetBool("HasPlayer"));
  EXPECT_FALSE(old.IsAlive()) << "the replaced house goes with the new one's spawn";
  // No frame is stepped after the change, so the count shows that the old house has left the spot
  // by the time SetIsSpawned returns.
  EXPECT_EQ(Children(spot), 1);

  // An id without an entry does not keep house 2 on show: the warning is logged and the house
  // reference is empty. The decoration itself can still be read here; Remove is what makes
  // HasDecoration false.
  spot.SetIsSpawned(9);
  EXPECT_TRUE(testsupport::HasLine(logs, "Failed to find house with id 9."));
  EXPECT_EQ(spot.decoration->house.Get(), nullptr);
  spot.Remove();
  EXPECT_FALSE(spot.HasDecoration());
}

TEST_F(DecorationSpotsTest, GroundSpotShowsTheDefaultPathwayUntilAChoiceAndRebuildsOnlyOnANewId) {
  auto& ground = MakeSpot<DecorationGroundSpot>("Ground");
  ground.defaultPathway = kDefaultPathwayTemplate;
  // defaultPathway must be set before this frame, after which the default pathway is expected as
  // the single child.
  env.engine.Step();
  ASSERT_EQ(Children(ground), 1);
  EXPECT_EQ(ground.decorationID, DecorationGroundSpot::kDefault);
  platform::Ref<platform::Transform> dirt = ground.transform()->GetChild(0);
  ground.ResetToDefault();
  EXPECT_TRUE(dirt.IsAlive()) << "resetting a spot that shows the default does nothing";

  PlayerCustomizationSelections s;
  // The choice goes in twice, as the id and inside the selections, and the test keeps the two
  // equal on each call.
  s.pathwaySelection = 1;
  ground.SetIsSpawned(1, s);
  ASSERT_EQ(Children(ground), 1);
  EXPECT_FALSE(dirt.IsAlive());
  platform::Ref<platform::Transform> stones = ground.transform()->GetChild(0);
  EXPECT_EQ(stones->gameObject()->layer(), Layers::OutsideLayer);
  ground.SetIsSpawned(1, s);
  EXPECT_TRUE(stones.IsAlive()) << "the same id is ignored";

  // A choice without an entry leaves the ground bare: the stones go and the default pathway does
  // not step in. Only 0, further down, brings the default back.
  s.pathwaySelection = 7;
  ground.SetIsSpawned(7, s);
  EXPECT_EQ(Children(ground), 0);
  EXPECT_TRUE(testsupport::HasLine(logs, "Failed to find texture for ground selection 7"));

  // No choice is the map's own pathway, not a failed look-up.
  logs.lines.clear();
  // The text searched for below names no id, so the log is cleared first to keep the warning for 7
  // from counting against 0.
  s.pathwaySelection = 0;
  ground.SetIsSpawned(0, s);
  EXPECT_EQ(Children(ground), 1);
  EXPECT_FALSE(testsupport::HasLine(logs, "Failed to find texture for ground selection"));
}

TEST_F(DecorationSpotsTest, LawnSpotAlwaysRebuildsAndWarnsOnlyForAMissingChoiceOtherThanNone) {
  auto& lawn = MakeSpot<DecorationLawnSpot>("Lawn");
  // The lawn spot is handed its catalog entry by the caller, next to the id, so the test looks it
  // up first and stops here if it is absent.
  const std::optional<PropDecoration> bed = Service::Home().Decorations().GetPropDecorationByType(DecorationType::Lawn_DecorationA, 1);
  ASSERT_TRUE(bed);
  lawn.SetIsSpawned(1, bed);
  ASSERT_EQ(Children(lawn), 1);
  platform::Ref<GameObject> first = lawn.decoration->lawnDecoration;
  // Id and entry are both unchanged, yet the first object dies. The count of 1 shows that the new
  // one replaced it and was not added beside it.
  lawn.SetIsSpawned(1, bed);
  EXPECT_FALSE(first.IsAlive());
  EXPECT_EQ(Children(lawn), 1);

  logs.lines.clear();
  // Id 0 without an entry shows nothing and logs nothing, but HasDecoration stays true until
  // Remove is called, so it cannot be used to tell whether a prop is visible.
  lawn.SetIsSpawned(0, std::nullopt);
  EXPECT_EQ(Children(lawn), 0);
  EXPECT_TRUE(lawn.HasDecoration());
  EXPECT_TRUE(logs.lines.empty());
  // The entry is missing just as before; the id other than 0 is what brings the warning.
  lawn.SetIsSpawned(5, std::nullopt);
  EXPECT_TRUE(testsupport::HasLine(logs, "Failed to find texture for lawnDecoration selection"));
  lawn.Remove();
  EXPECT_FALSE(lawn.HasDecoration());
}

TEST_F(DecorationSpotsTest, FigureSpotsKeepTheirObjectForTheSameIdAndFallBackOrWarnOtherwise) {
  auto& figure = MakeSpot<DecorationCharacterSpot>("Figure");
  figure.SetIsSpawned(1);
  ASSERT_TRUE(figure.decoration->character);
  platform::Ref<CharacterModel> one = figure.decoration->character;
  EXPECT_EQ(one->skinId, 1);
  EXPECT_NE(one->GetComponent<CameraFacingBillboard>(), nullptr);
  figure.SetIsSpawned(1);
  EXPECT_TRUE(one.IsAlive());
  figure.SetIsSpawned(42);  // no such skin: the cast answers with skin 0
  EXPECT_FALSE(one.IsAlive());
  EXPECT_EQ(figure.decoration->character->skinId, 0);
  EXPECT_EQ(Children(figure), 1);

  auto& pet = MakeSpot<DecorationPetSpot>("Pet");
  // Clearing here makes the empty-log check speak for the pet call alone, not for the figure calls
  // above.
  logs.lines.clear();
  pet.SetIsSpawned(0);
  EXPECT_EQ(Children(pet), 0);
  EXPECT_TRUE(logs.lines.empty()) << "0 is no pet";
  pet.SetIsSpawned(1);
  ASSERT_EQ(Children(pet), 1);
  EXPECT_NE(pet.decoration->pet->GetComponent<DecorationPetLayering>(), nullptr);
  // Unlike the figure spot, the pet spot has no fallback: an unknown id removes pet 1 and leaves
  // the spot empty, with a warning.
  pet.SetIsSpawned(9);
  EXPECT_EQ(Children(pet), 0);
  EXPECT_TRUE(testsupport::HasLine(logs, "Failed to find item with id 9."));
}

TEST_F(DecorationSpotsTest, HouseSlotsDressLawnsAndPathwayFromTheOwnersSelectionsAndClearThemWhenEmptied) {
  GameObject& root = GameObject::Create("HouseSpots");
  auto* spots = root.AddComponent<TownHouseSpots>();
  GameObject& slotObject = GameObject::Create("HouseSpot0", *root.transform());
  auto* slot = slotObject.AddComponent<HouseSpotSlot>();
  // The slot's animator, lawns and ground are wired by hand, before the first frame is stepped and
  // the slot is validated.
  slot->houseBaseAnimator = AnimatorControllerBuilder("Base").Int("State", 1).AddTo(slotObject);
  slot->lawnA = GameObject::Create("LawnA", *slotObject.transform()).AddComponent<DecorationLawnSpot>();
  slot->lawnB = GameObject::Create("LawnB", *slotObject.transform()).AddComponent<DecorationLawnSpot>();
  auto* ground = GameObject::Create("Ground", *slotObject.transform()).AddComponent<DecorationGroundSpot>();
  ground->defaultPathway = kDefaultPathwayTemplate;
  slot->groundSpot = ground;
  spots->Houses.emplace_back(slot);
  Phase(GamePhase::LOBBY);
  // House, lawn A and pathway are chosen and lawn B is left alone, so the checks below can tell a
  // dressed lawn from a bare one. Position 0 has to match the player fed next and the index given
  // to ValidateSingle.
  Feed<PlayerCustomizationSelectionsObservation>(ObservationStatus::UPDATED, [](PlayerCustomizationSelections& d) {
    d.playerPosition = 0;
    d.houseId = 1;
    d.lawnDecorationA = 1;
    d.pathwaySelection = 1;
  });
  Feed<DiscussionPlayerObservation>(ObservationStatus::UPDATED, [](DiscussionPlayerState& d) {
    d.position = 0;
    d.valid = d.connected = true;
  });
  env.engine.Step();
  spots->ValidateSingle(0);
  EXPECT_TRUE(slot->HasHouse());
  EXPECT_EQ(Children(*slot->lawnA.Get()), 1);
  EXPECT_EQ(Children(*slot->lawnB.Get()), 0);
  EXPECT_EQ(ground->decorationID, 1);

  // Only connected changes; the player stays valid at the same position. Losing the connection is
  // therefore enough to empty the slot.
  Feed<DiscussionPlayerObservation>(ObservationStatus::UPDATED, [](DiscussionPlayerState& d) {
    d.position = 0;
    d.valid = true;
    d.connected = false;
  });
  spots->ValidateSingle(0);
  EXPECT_FALSE(slot->HasHouse());
  EXPECT_FALSE(slot->lawnA->HasDecoration());
  // Clearing differs by spot: the lawn ends with no decoration, while the ground returns to its
  // default pathway and so still has one child.
  EXPECT_EQ(ground->decorationID, DecorationGroundSpot::kDefault);
  EXPECT_EQ(Children(*ground), 1);
}

}  // namespace
