// The house slots: which slots show a house in which phase and game type, the despawn of a
// replaced house on the manual clock, and the doors.

#include <gtest/gtest.h>

#include <array>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "client/game/GameServices.h"
#include "client/game/MapService.h"
#include "client/shell/navigation/SceneManifest.h"
#include "client/shell/navigation/SceneTemplates.h"
#include "client/ui/AnimatorControllerBuilder.h"
#include "client/world/WorldInstall.h"
#include "client/world/cast/CharacterZoning.h"
#include "client/world/decorations/DecorationSpots.h"
#include "client/world/houses/Houses.h"
#include "client/world/movement/ICharacterMovement.h"
#include "platform/content/LocalContentSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/physics/Physics.h"
#include "platform/render/WorldRenderers.h"
#include "platform/ui/Animator.h"
#include "platform/core/Templates.h"
#include "tests/client/world/WorldFixture.h"
#include "tests/support/ShippedContent.h"

namespace {

using platform::GameObject;
using platform::Vector3;

// The map scenes of the scene table, in its order.
std::vector<std::string> MapScenes() {
  std::vector<std::string> maps;
  for (const SceneManifestEntry& entry : SceneManifest::scenes())
    if (entry.sceneType == SceneType::MAP) maps.push_back(entry.sceneName);
  return maps;
}

class HousesTest : public worldtest::WorldFixture {
 protected:
  HousesTest() {
    savedTemplate = HouseSpotSlot::HouseTemplate();
    HouseSpotSlot::HouseTemplate() = [](int32_t id) { return id >= 1 && id <= 3 ? std::string(kHousePlaceholder) : std::string(); };
  }
  ~HousesTest() override { HouseSpotSlot::HouseTemplate() = savedTemplate; }

  // The registry with fifteen slots, each with its base and the collider of an empty slot.
  TownHouseSpots& Spots() {
    GameObject& root = GameObject::Create("HouseSpots");
    spots = root.AddComponent<TownHouseSpots>();
    std::vector<HouseSpot> records;
    for (int i = 0; i < TownHouseSpots::kSlotCount; ++i) {
      GameObject& slotObject = GameObject::Create("HouseSpot" + std::to_string(i), *root.transform());
      slotObject.transform()->SetPosition({static_cast<float>(i) * 30, 0, 40});
      auto* slot = slotObject.AddComponent<HouseSpotSlot>();
      slot->spotId = i;
      slot->houseBaseAnimator = AnimatorControllerBuilder("Base").Int("State", 1).AddTo(slotObject);
      slot->emptySlotCollision = &GameObject::Create("EmptySlot", *slotObject.transform());
      GameObject& exit = GameObject::Create("Exit", *slotObject.transform());
      exit.transform()->SetLocalPosition({0, 0, -10});
      slot->exitSpot = exit.transform();
      spots->Houses.emplace_back(slot);
      records.push_back({i, slotObject.transform()->position(), exit.transform()->position()});
    }
    spots->houseSpots = records;
    return *spots;
  }
  void Player(int32_t position, bool connected, bool valid, int32_t houseId = 1) {
    Feed<PlayerCustomizationSelectionsObservation>(ObservationStatus::UPDATED, [&](PlayerCustomizationSelections& d) {
      d.playerPosition = position;
      d.houseId = houseId;
    });
    Feed<DiscussionPlayerObservation>(ObservationStatus::UPDATED, [&](DiscussionPlayerState& d) {
      d.position = position;
      d.valid = valid;
      d.connected = connected;
      d.alive = true;
    });
  }
  void GameType(::GameType type) {
    Feed<GameModeObservation>(ObservationStatus::UPDATED, [&](GameMode& d) { d.gameType = type; });
  }
  HouseSpotSlot& Slot(int i) { return *spots->GetHouseSpot(i); }
  // The lobby with the local player (seat 0, guid 100) and another (seat 1, guid 101) outside,
  // and the slots with a house standing on slot 3.
  HouseSpotSlot& LobbyOfTwoBesideAHouse() {
    Me(0);
    Phase(GamePhase::LOBBY);
    Player(0, true, true, 1);
    Player(1, true, true, 1);
    Spots();
    Seat(0, 100, 0, 0, {100, 0, 0});
    Seat(1, 101, 1, 0, {200, 0, 0});
    env.engine.Step();
    HouseSpotSlot& slot = Slot(3);
    slot.SetHouseIsSpawned(1);
    return slot;
  }
  // The local player's avatar stops and its ghost (guid 200) starts where it stood.
  void BecomeAGhost() {
    Avatar(0, 100, {100, 0, 0}, -1, ObservationStatus::STOPPED);
    Feed<GhostAvatarObservation>(ObservationStatus::STARTED, [](AvatarState& d) {
      d.playerPosition = 0;
      d.guid = 200;
      d.location = {100, 0, 0};
    });
  }
  bool Built(int i) {
    HouseSpotSlot& slot = Slot(i);
    const bool built = slot.HasHouse();
    EXPECT_EQ(slot.emptySlotCollision->activeSelf(), !built) << "slot " << i;
    return built;
  }

  std::function<std::string(int32_t)> savedTemplate;
  TownHouseSpots* spots = nullptr;
};

TEST_F(HousesTest, SlotsShowTheirOwnersHousesByPhaseAndGameType) {
  struct Case {
    const char* what;
    GamePhase phase;
    ::GameType type;
    bool connected, valid;
    bool built;
  };
  const Case cases[] = {
      {"lobby, connected", GamePhase::LOBBY, ::GameType::Custom, true, true, true},
      {"lobby, left the game", GamePhase::LOBBY, ::GameType::Custom, false, true, false},
      {"ranked lobby, disconnected but still seated", GamePhase::LOBBY, ::GameType::Ranked, false, true, true},
      {"ranked lobby, gone", GamePhase::LOBBY, ::GameType::Ranked, false, false, false},
      {"name picking, connected", GamePhase::PICK_NAMES, ::GameType::Classic, true, true, true},
      {"role reveal builds nothing by itself", GamePhase::ROLE_REVEAL, ::GameType::Classic, true, true, false},
      {"play builds nothing", GamePhase::PLAY, ::GameType::Classic, true, true, false},
      {"results builds nothing", GamePhase::RESULTS, ::GameType::Classic, true, true, false},
  };
  int position = 0;
  Me(14);
  for (const Case& c : cases) {
    GameType(c.type);
    Phase(c.phase);
    Player(position, c.connected, c.valid);
    ++position;
  }
  // A map scene starting now: each slot is built by what its phase allows at the start...
  Phase(GamePhase::LOBBY);
  Spots();
  // ...then every case is checked in its own phase, one slot each.
  position = 0;
  for (const Case& c : cases) {
    GameType(c.type);
    Phase(c.phase);
    spots->Houses[static_cast<size_t>(position)]->RemoveHouse();
    spots->ValidateSingle(position);
    EXPECT_EQ(Built(position), c.built) << c.what;
    ++position;
  }
}

TEST_F(HousesTest, AnOwnersChoiceChangesItsHouseAndTheOldOneGoesThreeSecondsLater) {
  Me(0);
  Phase(GamePhase::LOBBY);
  Player(0, true, true, 1);
  Spots();
  env.engine.Step();
  ASSERT_TRUE(Built(0));
  House* first = Slot(0).house.Get();
  EXPECT_EQ(first->houseId, 1);
  EXPECT_TRUE(first->animator->GetBool("HasPlayer"));
  EXPECT_EQ(Slot(0).houseBaseAnimator->GetInteger("State"), HouseSpotSlot::kHidden);
  EXPECT_EQ(first->gameObject()->layer(), Layers::OutsideLayer);

  Player(0, true, true, 1);
  EXPECT_EQ(Slot(0).house.Get(), first) << "the same house again spawns again, no new copy";

  Player(0, true, true, 2);
  House* second = Slot(0).house.Get();
  ASSERT_NE(second, first);
  EXPECT_TRUE(first->shouldDelete);
  EXPECT_FALSE(first->animator->GetBool("HasPlayer"));
  first->SetDoorOpen(true);
  EXPECT_FALSE(first->animator->GetBool("DoorOpen")) << "a leaving house keeps its door shut";
  const platform::Ref<GameObject> old(first->gameObject());
  env.engine.RunFor(2.9);
  EXPECT_TRUE(old.IsAlive());
  env.engine.RunFor(0.2);
  EXPECT_FALSE(old.IsAlive());

  Player(0, true, true, 99);
  EXPECT_TRUE(testsupport::HasLine(logs, "Failed to find house with id 99."));
  EXPECT_TRUE(second->shouldDelete) << "a different id despawns the old house even when the new one is missing";

  // In the role reveal only the owner's choice still builds; later nothing changes.
  Phase(GamePhase::ROLE_REVEAL);
  Player(0, true, true, 3);
  EXPECT_EQ(Slot(0).house->houseId, 3);
  Phase(GamePhase::PLAY, PlayPhase::DAY);
  Player(0, false, false, 1);
  EXPECT_EQ(Slot(0).house->houseId, 3);

  spots->ValidateSingle(20);
  Phase(GamePhase::LOBBY);
  spots->ValidateSingle(20);
  EXPECT_TRUE(testsupport::HasLine(logs, "Faield to update house spots for position 20"));
}

TEST_F(HousesTest, DoorsOpenForCharactersInFrontAndTakeTheLocalPlayerInAndOut) {
  HouseSpotSlot& slot = LobbyOfTwoBesideAHouse();
  GameObject& door = GameObject::Create("DoorOpen", *slot.transform());
  door.transform()->SetLocalPosition({0, 0, -5});
  auto* box = door.AddComponent<platform::BoxCollider>();
  box->isTrigger = true;
  box->size = {10, 10, 10};
  auto* opener = door.AddComponent<HouseSpotDoorOpenTrigger>();
  opener->houseSpot = &slot;

  HxmCharacter* me = At(0);
  HxmCharacter* other = At(1);
  me->movement->Teleport(door.transform()->position() - HxmCharacter::collisionOffset);
  opener->OnCharacterInside(*me);
  opener->OnCharacterInside(*me);
  opener->OnCharacterInside(*other);
  env.engine.Step();
  EXPECT_EQ(opener->triggerCharacters.size(), 1u) << "once each, and only while it really stands there";
  EXPECT_TRUE(slot.house->animator->GetBool("DoorOpen"));
  me->movement->Teleport(door.transform()->position() + Vector3{50, 0, 0});
  env.engine.Step();
  EXPECT_TRUE(opener->triggerCharacters.empty());
  EXPECT_FALSE(slot.house->animator->GetBool("DoorOpen"));

  // The enter trigger takes the local player in, to the interior's origin, and tells the server.
  auto* enter = door.AddComponent<HouseSpotDoorEnterTrigger>();
  enter->houseSpot = &slot;
  auto* myCollider = me->GetComponent<platform::Collider>();
  ASSERT_NE(myCollider, nullptr);
  network.moves.clear();
  enter->OnTriggerEnter(*myCollider);
  EXPECT_EQ(sim->zoning.zoneId, 3);
  EXPECT_EQ(me->avatar()->zoneId, 3);
  EXPECT_EQ(me->transform()->position().x, 0);
  EXPECT_EQ(me->transform()->position().z, 0);
  ASSERT_EQ(network.moves.size(), 1u);
  EXPECT_EQ(network.moves[0].x, 0);
  EXPECT_FALSE(network.moves[0].moving);

  auto* exit = GameObject::Create("ExitDoor").AddComponent<HouseInteriorDoorExitTrigger>();
  ASSERT_EQ(me->gameObject()->layer(), Layers::YourHouseLayer);
  exit->OnTriggerEnter(*myCollider);
  EXPECT_EQ(sim->zoning.zoneId, -1);
  const Vector3 outside = slot.exitSpot->position();
  EXPECT_EQ(me->transform()->position().x, outside.x);
  EXPECT_EQ(me->transform()->position().z, outside.z);
  ASSERT_EQ(network.moves.size(), 2u);
  EXPECT_EQ(network.moves[1].z, outside.z);

  // Once the game runs, the living stay out; a ghost may go in only at night.
  Phase(GamePhase::PLAY, PlayPhase::DAY);
  enter->OnTriggerEnter(*myCollider);
  EXPECT_EQ(sim->zoning.zoneId, -1);
  BecomeAGhost();
  HxmCharacter* ghost = At(0);
  ASSERT_TRUE(ghost && ghost->isGhost && ghost->isMainCharacter);
  auto* ghostCollider = ghost->GetComponent<platform::Collider>();
  ASSERT_NE(ghostCollider, nullptr);
  enter->OnTriggerEnter(*ghostCollider);
  EXPECT_EQ(sim->zoning.zoneId, -1) << "a ghost by day stays out";
  Phase(GamePhase::PLAY, PlayPhase::NIGHT);
  enter->OnTriggerEnter(*ghostCollider);
  EXPECT_EQ(sim->zoning.zoneId, 3);
  Phase(GamePhase::PLAY, PlayPhase::DAY);
  exit->OnTriggerEnter(*ghostCollider);
  EXPECT_EQ(sim->zoning.zoneId, -1) << "a ghost leaves at any time";
}

// Through a door the store holds the zone the local player walks into until the server's next
// word, for the living player in the lobby and for its ghost at night; no other avatar moves.
TEST_F(HousesTest, TheStoreHoldsTheZoneTheLocalPlayerWalksIntoAliveOrAsAGhost) {
  HouseSpotSlot& slot = LobbyOfTwoBesideAHouse();
  auto* enter = GameObject::Create("EnterDoor").AddComponent<HouseSpotDoorEnterTrigger>();
  enter->houseSpot = &slot;
  auto* exit = GameObject::Create("ExitDoor").AddComponent<HouseInteriorDoorExitTrigger>();
  const auto walk = [](auto* door, HxmCharacter* who) {
    auto* collider = who ? who->GetComponent<platform::Collider>() : nullptr;
    ASSERT_NE(collider, nullptr);
    door->OnTriggerEnter(*collider);
  };

  walk(enter, At(0));
  EXPECT_EQ(store().GetAvatarByGuid(100, false)->zoneId, 3);
  EXPECT_EQ(store().GetAvatarByGuid(101, false)->zoneId, -1);
  walk(exit, At(0));
  EXPECT_EQ(store().GetAvatarByGuid(100, false)->zoneId, -1);

  Phase(GamePhase::PLAY, PlayPhase::NIGHT);
  BecomeAGhost();
  ASSERT_TRUE(At(0) && At(0)->isGhost);
  walk(enter, At(0));
  EXPECT_EQ(store().GetAvatarByGuid(200, true)->zoneId, 3);
  walk(exit, At(0));
  EXPECT_EQ(store().GetAvatarByGuid(200, true)->zoneId, -1);
  EXPECT_EQ(store().GetAvatarByGuid(101, false)->zoneId, -1);
}

TEST_F(HousesTest, TheInteriorsExitIsBlockedOutsideTheLobby) {
  Phase(GamePhase::LOBBY);
  GameObject& blocker = GameObject::Create("Blocker");
  auto* collision = GameObject::Create("Interior").AddComponent<GameHouseCollision>();
  collision->exitCollision = &blocker;
  env.engine.Step();
  EXPECT_FALSE(blocker.activeSelf());
  Phase(GamePhase::PICK_NAMES);
  EXPECT_TRUE(blocker.activeSelf());
}

// Every shipped map's town, each slot built with the town's house and a flower bed on both
// lawns: seen from above, what one slot shows (house, base, lawns; the pathways run into the
// square between them), turned to face the square, stays clear of its neighbours', and the house
// is still a house's size next to the figures.
TEST_F(HousesTest, NoTwoSlotsOfAShippedMapOverlap) {
  platform::content::LocalContentSystem content{testsupport::ShippedContentRoot()};
  platform::content::CurrentContentScope useContent{content};
  RegisterShellScenes();
  InstallWorld();
  const std::vector<std::string> maps = MapScenes();
  ASSERT_EQ(maps.size(), 3u) << "every shipped map";
  for (const std::string& map : maps) {
    SCOPED_TRACE(map);
    ASSERT_TRUE(platform::Engine::Current().scenes().LoadScene(map, platform::LoadSceneMode::Single));
    auto* town = platform::Object::FindObjectOfType<TownHouseSpots>(false);
    ASSERT_NE(town, nullptr);
    ASSERT_EQ(town->Houses.size(), static_cast<size_t>(TownHouseSpots::kSlotCount));
    // Each slot's plot as the slot lays it out (its house faces the square): measured square
    // to the slot, then turned as the slot is, a quadrangle on the ground.
    std::vector<std::array<platform::Vector2, 4>> plots;
    for (auto& slot : town->Houses) {
      slot->SetHouseIsSpawned(1);
      ASSERT_TRUE(slot->HasHouse());
      for (DecorationLawnSpot* lawn : {slot->lawnA.Get(), slot->lawnB.Get()})
        platform::Templates::Instantiate("Decorations/Objects/FlowerBed1", lawn->transform());
      platform::Transform& frame = *slot->transform();
      const platform::Quaternion turn = frame.rotation();
      const platform::Vector3 origin = frame.position();
      frame.SetRotation(platform::Quaternion::Euler(0, 0, 0));
      // Its parts turn back with it: the lawns and the pathway are its children.
      platform::Bounds plot = platform::render::BoundsUnder(*slot->house->gameObject());
      for (platform::GameObject* part : {slot->emptySlotCollision.Get(), slot->lawnA->gameObject(), slot->lawnB->gameObject()})
        plot.Encapsulate(platform::render::BoundsUnder(*part, true));
      const platform::Vector3 size = platform::render::BoundsUnder(*slot->house->gameObject()).size();
      EXPECT_GE(size.x, 6.0f) << "slot " << slot->spotId;
      EXPECT_LE(size.x, HouseSpotSlot::kPlotWidth) << "slot " << slot->spotId;
      frame.SetRotation(turn);
      std::array<platform::Vector2, 4> corners;
      const platform::Vector3 lo = plot.min() - origin, hi = plot.max() - origin;
      const platform::Vector3 square[4] = {{lo.x, 0, lo.z}, {hi.x, 0, lo.z}, {hi.x, 0, hi.z}, {lo.x, 0, hi.z}};
      for (int i = 0; i < 4; ++i) {
        const platform::Vector3 p = origin + turn * square[i];
        corners[static_cast<size_t>(i)] = {p.x, p.z};
      }
      plots.push_back(corners);
    }
    // Two quadrangles are apart when some edge of either has the other wholly on its far side.
    const auto apart = [](const std::array<platform::Vector2, 4>& a, const std::array<platform::Vector2, 4>& b) {
      for (const auto* shape : {&a, &b})
        for (size_t i = 0; i < 4; ++i) {
          const platform::Vector2 p = (*shape)[i], q = (*shape)[(i + 1) % 4];
          const platform::Vector2 axis{q.y - p.y, p.x - q.x};
          float minA = 1e9f, maxA = -1e9f, minB = 1e9f, maxB = -1e9f;
          for (const platform::Vector2& v : a) minA = std::min(minA, v.x * axis.x + v.y * axis.y), maxA = std::max(maxA, v.x * axis.x + v.y * axis.y);
          for (const platform::Vector2& v : b) minB = std::min(minB, v.x * axis.x + v.y * axis.y), maxB = std::max(maxB, v.x * axis.x + v.y * axis.y);
          if (maxA <= minB || maxB <= minA) return true;
        }
      return false;
    };
    for (size_t a = 0; a < plots.size(); ++a)
      for (size_t b = a + 1; b < plots.size(); ++b) EXPECT_TRUE(apart(plots[a], plots[b])) << "slots " << a << " and " << b << " overlap";
  }
  ClearSceneContentForTests();
}

// The placeholder figure beside the placeholder house: a little over half its height, and no
// wider than the closest places the shipped maps stand two figures at (the day's circle, the
// trial's prosecutor and executioner beside the defendant), so that no two of them overlap.
TEST_F(HousesTest, AFigureIsALittleOverHalfAHousesHeightAndNarrowerThanTheMapsClosestPlaces) {
  RegisterWorldTemplates();
  GameObject* figure = platform::Templates::Instantiate("Characters/TownsfolkPlaceholder");
  GameObject* house = platform::Templates::Instantiate(kHousePlaceholder);
  ASSERT_NE(figure, nullptr);
  ASSERT_NE(house, nullptr);
  const Vector3 person = platform::render::BoundsUnder(*figure, true).size();
  const Vector3 home = platform::render::BoundsUnder(*house, true).size();
  EXPECT_GE(person.y, home.y * 0.5f);
  EXPECT_LE(person.y, home.y * 0.7f);
  EXPECT_LT(person.x, person.y / 2) << "a person, not a block";

  platform::content::LocalContentSystem content{testsupport::ShippedContentRoot()};
  const std::vector<std::string> maps = MapScenes();
  ASSERT_EQ(maps.size(), 3u) << "every shipped map";
  for (const std::string& map : maps) {
    SCOPED_TRACE(map);
    const std::optional<std::string> text = content.LoadText("Maps/" + map + ".json");
    ASSERT_TRUE(text.has_value());
    std::string error;
    const std::optional<MapFeatures> features = ReadMapFeatures(*text, error);
    ASSERT_TRUE(features.has_value()) << error;
    const std::vector<WalkingPath>& paths = features->walkingPaths.Paths;
    ASSERT_FALSE(paths.empty());
    for (size_t i = 0; i < paths.size(); ++i) {
      const Vector3 a = paths[i].DiscussionPoint, b = paths[(i + 1) % paths.size()].DiscussionPoint;
      EXPECT_LE(person.x, Vector3::Distance(a, b)) << "discussion points " << i << " and " << (i + 1) % paths.size();
    }
    const TrialFeatures& trial = features->trialFeatures;
    EXPECT_LE(person.x, Vector3::Distance(trial.prosecutorTransform, trial.defendantTransform));
    EXPECT_LE(person.x, Vector3::Distance(trial.executionerTransform, trial.defendantTransform));
  }
}

}  // namespace
