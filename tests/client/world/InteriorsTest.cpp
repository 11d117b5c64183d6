// House interiors on our shipped catalog and placeholder room: the material slots of walls,
// trim and floor (lit or not), the cache that rebuilds only changed slots and re-binds the
// usable decorations, the owner's figures in previews only, the three interiors of the game
// scene by zone, and the close camera that follows the local character in and out.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "client/world/cast/CharacterZoning.h"
#include "client/world/cast/HxmCharacter.h"
#include "client/world/decorations/DecorationSpots.h"
#include "client/world/houses/Interiors.h"
#include "client/world/map/TownLighting.h"
#include "platform/render/CameraRig.h"
#include "client/world/props/InteractableDecoration.h"
#include "client/world/cameras/GameCameras.h"
#include "platform/core/Transform.h"
#include "platform/render/Material.h"
#include "platform/render/RenderLayers.h"
#include "platform/render/WorldRenderers.h"
#include "platform/ui/Animator.h"
#include "protocol/game/ActionMessages.h"
#include "tests/client/world/DecorationFixture.h"

namespace {

using platform::GameObject;

class InteriorsTest : public worldtest::DecorationFixture {
 protected:
  HouseInteriorModel& Room() {
    auto* model = platform::Templates::Instantiate<HouseInteriorModel>(kInteriorTemplate);
    EXPECT_NE(model, nullptr);
    return *model;
  }
  static PlayerCustomizationSelections Everything(int32_t position) {
    PlayerCustomizationSelections s;
    s.playerPosition = position;
    s.wallSelection = s.trimSelection = s.floorSelection = 1;
    s.floorDecoration = s.wallDecorationA = s.cornerA = 1;
    s.skinId = 1;
    s.petId = 1;
    return s;
  }
  int Count(const std::string& part) const {
    int n = 0;
    for (const auto& l : logs.lines) n += l.text.find(part) != std::string::npos ? 1 : 0;
    return n;
  }
  static std::string Slot(const platform::render::MeshRenderer& r, size_t i) {
    const auto& list = r.sharedMaterials();
    return i < list.size() && list[i] ? list[i]->name() : std::string("(none)");
  }
};

TEST_F(InteriorsTest, SelectionsFillTheMaterialSlotsAndTheAnchorsAndTheCacheRebuildsOnlyWhatChanged) {
  HouseInteriorModel& room = Room();
  room.SetInteriorCustomizations(Everything(3));
  const platform::render::MeshRenderer& walls = *room.wallsAndTrimRenderer.Get();
  EXPECT_EQ(Slot(walls, HouseInteriorModel::kTrimSlot), "Materials/Trim1");
  EXPECT_EQ(Slot(walls, HouseInteriorModel::kWallSlot), "Materials/Wallpaper1");
  EXPECT_EQ(Slot(*room.floorsRenderer.Get(), HouseInteriorModel::kFloorSlot), "Materials/Floor1");
  ASSERT_EQ(Children(*room.floorDecoration.Get()), 1);
  ASSERT_EQ(Children(*room.wallDecorationA.Get()), 1);
  ASSERT_EQ(Children(*room.cornerA.Get()), 1);
  ASSERT_EQ(room.gameDecorations.count(DecorationType::CornerA), 1u);
  EXPECT_EQ(room.gameDecorations[DecorationType::CornerA]->itemId, 1);

  // The bed is usable: bound to the owner and its slot, its lamp lighting this room only.
  ASSERT_EQ(room.decorationInteractables.count(DecorationType::CornerA), 1u);
  GameInteractable& bed = *room.decorationInteractables[DecorationType::CornerA].Get();
  EXPECT_EQ(bed.playerPosition, 3);
  EXPECT_EQ(bed.interactableLocation, InteractableLocation::CornerA);
  ASSERT_EQ(bed._layeredLights.size(), 1u);
  EXPECT_EQ(bed._layeredLights[0]->_light->cullingMask(), 1u << room.wallDecorationA->gameObject()->layer());
  EXPECT_EQ(room.decorationInteractables.count(DecorationType::Wall_DecorationA), 0u) << "the clock is shown, not bound";

  // The same selections again rebuild nothing but bind the usable ones once more.
  platform::Ref<platform::Transform> rug = room.floorDecoration->GetChild(0);
  platform::Ref<platform::Transform> bedObject = room.cornerA->GetChild(0);
  bed.playerPosition = -1;
  room.SetInteriorCustomizations(Everything(3));
  EXPECT_TRUE(rug.IsAlive());
  EXPECT_TRUE(bedObject.IsAlive());
  EXPECT_EQ(bed.playerPosition, 3);

  // 0 empties an anchor without a warning; an id without entry warns once and is not retried.
  PlayerCustomizationSelections s = Everything(3);
  s.floorDecoration = 0;
  s.cornerA = 7;
  logs.lines.clear();
  room.SetInteriorCustomizations(s);
  EXPECT_EQ(Children(*room.floorDecoration.Get()), 0);
  EXPECT_EQ(Children(*room.cornerA.Get()), 0);
  EXPECT_EQ(room.decorationInteractables.count(DecorationType::CornerA), 0u);
  EXPECT_EQ(Count("Failed to find texture for slot1 selection"), 1);
  room.SetInteriorCustomizations(s);
  EXPECT_EQ(Count("Failed to find texture for slot1 selection"), 1);

  s.wallSelection = 5;
  room.SetInteriorCustomizations(s);
  EXPECT_TRUE(testsupport::HasLine(logs, "Failed to find wall selection 5"));
  EXPECT_EQ(Slot(walls, HouseInteriorModel::kWallSlot), "Materials/Wallpaper1") << "a missing repaint leaves the slot";
}

TEST_F(InteriorsTest, TheFloorTakesItsLitMaterialOnlyWhereTheRendererLightsPerObject) {
  for (bool perObject : {false, true}) {
    SCOPED_TRACE(perObject);
    HouseInteriorModel::RendererLightsPerObject() = perObject;
    HouseInteriorModel& room = Room();
    room.SetInteriorCustomizations(Everything(0));
    EXPECT_EQ(Slot(*room.floorsRenderer.Get(), 0), perObject ? "Materials/Floor1Lit" : "Materials/Floor1");
    EXPECT_EQ(Slot(*room.wallsAndTrimRenderer.Get(), HouseInteriorModel::kWallSlot), "Materials/Wallpaper1");
  }
  HouseInteriorModel::RendererLightsPerObject() = false;
}

TEST_F(InteriorsTest, OwnersFiguresStandInPreviewsOnlyAndPreviewsBindNothing) {
  HouseInteriorModel& inGame = Room();
  inGame.SetInteriorCustomizations(Everything(2));
  EXPECT_FALSE(inGame.characterSpot->gameObject()->activeSelf());
  EXPECT_FALSE(inGame.petSpot->gameObject()->activeSelf());

  town.sim = nullptr;
  HouseInteriorModel& preview = Room();
  preview.SetInteriorCustomizations(Everything(-1));
  EXPECT_TRUE(preview.characterSpot->gameObject()->activeSelf());
  EXPECT_TRUE(preview.characterSpot->HasDecoration());
  EXPECT_EQ(Children(*preview.petSpot.Get()), 1);
  EXPECT_EQ(preview.decorationInteractables.size(), 0u) << "no owner outside a game";
  EXPECT_EQ(Children(*preview.cornerA.Get()), 1);
}

TEST_F(InteriorsTest, TheGameScenesInteriorsDressThemselvesForTheZoneTheLocalPlayerIsIn) {
  Me(4);
  Phase(GamePhase::LOBBY);
  for (int32_t position : {4, 6}) {
    Feed<PlayerCustomizationSelectionsObservation>(ObservationStatus::UPDATED, [&](PlayerCustomizationSelections& d) {
      d = Everything(position);
      d.cornerA = position == 6 ? 1 : 0;
    });
  }
  GameObject& town = GameObject::Create("Town");
  BuildInteriors(*town.transform());
  env.engine.StepFrames(2);
  HouseInteriorModel& mine = *town.transform()->GetChild(0)->GetChild(0)->GetComponent<HouseInteriorModel>();
  HouseInteriorModel& theirs = *town.transform()->GetChild(0)->GetChild(1)->GetComponent<HouseInteriorModel>();
  JailInterior& jail = *town.transform()->GetChild(0)->GetChild(2)->GetComponent<JailInterior>();
  EXPECT_EQ(mine.gameObject()->layer(), Layers::MyHouseLayer);
  EXPECT_EQ(theirs.gameObject()->layer(), Layers::YourHouseLayer);
  EXPECT_EQ(mine.playerPosition, -1) << "outside, nothing is dressed yet";

  struct Step {
    int32_t zone;
    int32_t mine, theirs;
    bool jail;
  };
  const Step steps[] = {{4, 4, -1, false}, {6, 4, 6, false}, {101, 4, 6, true}, {-1, 4, 6, false}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.zone);
    sim->zoning.WarpToZone(step.zone);
    env.engine.Step();
    EXPECT_EQ(mine.playerPosition, step.mine);
    EXPECT_EQ(theirs.playerPosition, step.theirs) << "the shared interior ignores the own house and the jail";
    EXPECT_EQ(jail.currentJail.IsAlive(), step.jail);
  }
  EXPECT_EQ(Children(*theirs.cornerA.Get()), 1);
  EXPECT_EQ(Children(*mine.cornerA.Get()), 0);
}

TEST_F(InteriorsTest, TheCloseCameraIsOnWhileTheLocalCharacterStandsInItsRoom) {
  Me(0);
  Phase(GamePhase::LOBBY);
  Seat(0, 100, 0);
  env.engine.Step();
  GameObject& town = GameObject::Create("Town");
  BuildInteriors(*town.transform());
  env.engine.Step();
  auto* interiorCamera = town.transform()->GetChild(0)->GetChild(0)->gameObject()->GetComponentInChildren<InteriorCamera>();
  ASSERT_NE(interiorCamera, nullptr);
  GameObject& vcam = *interiorCamera->interiorGameCamera->gameObject();
  EXPECT_FALSE(vcam.activeSelf());

  HxmCharacter& me = *At(0);
  platform::Collider& mine = *me.GetComponent<platform::Collider>();
  interiorCamera->OnTriggerEnter(mine);
  EXPECT_FALSE(vcam.activeSelf()) << "still outside: the rooms stand at the town's origin";
  SetLayerRecursively(*me.gameObject(), Layers::MyHouseLayer);
  GameObject& visitor = GameObject::Create("Visitor");
  visitor.SetLayer(Layers::MyHouseLayer);
  visitor.AddComponent<HxmCharacter>();
  interiorCamera->OnTriggerEnter(*visitor.AddComponent<platform::BoxCollider>());
  EXPECT_FALSE(vcam.activeSelf()) << "only the local character";
  interiorCamera->OnTriggerEnter(mine);
  EXPECT_TRUE(vcam.activeSelf());
  EXPECT_TRUE(interiorCamera->didAddBlendCamera);
  interiorCamera->OnTriggerExit(mine);
  EXPECT_FALSE(vcam.activeSelf());
  EXPECT_FALSE(interiorCamera->didAddBlendCamera);

  // The rooms stand on the square: the night takes the character indoors where it already
  // stood in the box, and the camera follows its layer while it stays there.
  SetLayerRecursively(*me.gameObject(), Layers::OutsideLayer);
  interiorCamera->OnTriggerEnter(mine);
  interiorCamera->OnTriggerStay(mine);
  EXPECT_FALSE(vcam.activeSelf()) << "on the square";
  SetLayerRecursively(*me.gameObject(), Layers::MyHouseLayer);
  interiorCamera->OnTriggerStay(mine);
  EXPECT_TRUE(vcam.activeSelf()) << "taken indoors without coming in";
  SetLayerRecursively(*me.gameObject(), Layers::OutsideLayer);
  interiorCamera->OnTriggerStay(mine);
  EXPECT_FALSE(vcam.activeSelf()) << "back outside without leaving the box";

  // With the town's views about, the room's camera stands in for the own house's view only
  // while the choice shows it: the who-died view wins while the character is still indoors.
  ASSERT_EQ(interiorCamera->zoneView, DefaultCameraState::MyHouseZone);
  auto* list = GameObject::Create("Cameras").AddComponent<CinecamCameraList>();
  for (int i = 0; i <= DefaultCameraState::WhoDiedCamera; ++i)
    list->CameraList.emplace_back(GameObject::Create("View").AddComponent<platform::VirtualCamera>());
  SetLayerRecursively(*me.gameObject(), Layers::MyHouseLayer);
  list->SetActiveCamera(DefaultCameraState::WhoDiedCamera, 1);
  interiorCamera->OnTriggerStay(mine);
  EXPECT_FALSE(vcam.activeSelf()) << "the who-died view";
  list->SetActiveCamera(DefaultCameraState::MyHouseZone, 1);
  interiorCamera->OnTriggerStay(mine);
  EXPECT_TRUE(vcam.activeSelf()) << "the own house's view";
  list->SetActiveCamera(DefaultCameraState::WhoDiedCamera, 1);
  interiorCamera->OnTriggerStay(mine);
  EXPECT_FALSE(vcam.activeSelf()) << "the who-died view again, still indoors";
}

// The room's bed is a prop like the town's: it reads the owner's observation through the
// room's binding, shows who lies in it and asks the server with that observation's guid.
TEST_F(InteriorsTest, ARoomsBedIsUsedThroughItsBindingLikeAnyProp) {
  std::vector<std::pair<int32_t, int32_t>> sent;
  network.onSend = [&](GameMessage& message) {
    if (auto* m = dynamic_cast<PlayerInteractionMessage*>(&message)) sent.emplace_back(m->interactableGuid, m->extraData);
  };
  Phase(GamePhase::LOBBY);
  HouseInteriorModel& room = Room();
  room.SetInteriorCustomizations(Everything(3));
  ASSERT_EQ(room.decorationInteractables.count(DecorationType::CornerA), 1u);
  GameInteractable* binding = room.decorationInteractables[DecorationType::CornerA].Get();
  auto* bed = room.cornerA->GetComponentInChildren<InteractableDecorationBed>(true);
  ASSERT_NE(bed, nullptr) << "the bed template carries the usable bed";
  env.engine.Step();
  EXPECT_EQ(bed->gameInteractable, static_cast<IGameInteractable*>(binding));

  const auto state = [&](int32_t guid, int32_t owner, InteractableLocation location, int32_t bits) {
    Feed<InteractableObservation>(ObservationStatus::UPDATED, [&](InteractableState& d) {
      d.guid = guid;
      d.interactableType = InteractableType::Bed;
      d.playerPosition = owner;
      d.location = location;
      d.state = bits;
    });
  };
  state(21, 3, InteractableLocation::CornerA, 0);
  bed->RequestInteraction();
  EXPECT_EQ(sent, (std::vector<std::pair<int32_t, int32_t>>{{21, 1}})) << "empty: get in";

  // Another house's bed, or another corner of this one, is not this bed.
  state(22, 4, InteractableLocation::CornerA, 1 << 5);
  state(23, 3, InteractableLocation::CornerB, 1 << 5);
  EXPECT_EQ(bed->occupant, -1);
  state(21, 3, InteractableLocation::CornerA, 1 << 5);
  EXPECT_EQ(bed->occupant, 5);
  EXPECT_EQ(bed->animator->GetInteger("State"), 1);
}

// Every room stands at the town's origin: its own light must light its own layer only, or the
// room the local player is in would be lit by the other one too. It follows the layer the room
// is given after it is built, and the night warms its lamp and puts out the sun at its windows.
TEST_F(InteriorsTest, ARoomsLightLightsOnlyItsOwnLayerAndWarmsAtNight) {
  HouseInteriorModel& mine = Room();
  HouseInteriorModel& theirs = Room();
  auto* mineLight = mine.GetComponent<RoomLight>();
  auto* theirLight = theirs.GetComponent<RoomLight>();
  ASSERT_TRUE(mineLight && theirLight && mineLight->lamp && mineLight->window);
  EXPECT_EQ(mineLight->lamp->cullingMask(), 0u) << "nothing lit before the room has its layer";
  SetLayerRecursively(*mine.gameObject(), Layers::MyHouseLayer);
  SetLayerRecursively(*theirs.gameObject(), Layers::YourHouseLayer);
  env.engine.Step();
  for (const auto& [light, layer] : {std::pair{mineLight, Layers::MyHouseLayer}, std::pair{theirLight, Layers::YourHouseLayer}}) {
    EXPECT_EQ(light->lamp->cullingMask(), platform::render::LayerMask::Bit(layer));
    EXPECT_EQ(light->window->cullingMask(), platform::render::LayerMask::Bit(layer));
  }
  const float dayLamp = mineLight->lamp->intensity();
  EXPECT_GT(mineLight->window->intensity(), 0) << "the sun comes in by day";

  // The town's night.
  Phase(GamePhase::PLAY, PlayPhase::NIGHT);
  platform::GameObject::Create("Sun").AddComponent<TownLighting>();
  env.engine.StepFrames(2);
  ASSERT_EQ(TownLighting::Glow(), 1.0f);
  EXPECT_GT(mineLight->lamp->intensity(), dayLamp);
  const platform::Color lamp = mineLight->lamp->color();
  EXPECT_GT(lamp.r - lamp.b, 0.4f) << "a warm lamp";
  EXPECT_EQ(mineLight->window->intensity(), 0) << "no sun at night";
}

}  // namespace
