// The town in a real window, checked at probe pixels: the local character, drawn through the
// sprite renderer, walks across the screen while a direction is held; in the lobby a house
// stands on its slot beside a character, who is drawn over the house it stands in front of
// and hidden by the one it stands behind; inside the own house its room is drawn around it.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "client/game/GameModelWrites.h"
#include "client/shell/HomeServices.h"
#include "client/shell/Service.h"
#include "client/shell/catalogs/DecorationService.h"
#include "client/ui/AnimatorControllerBuilder.h"
#include "client/world/WorldInstall.h"
#include "client/world/cast/CharacterZoning.h"
#include "client/world/cast/FigureSize.h"
#include "client/world/houses/Houses.h"
#include "client/world/map/TownLighting.h"
#include "client/world/houses/Interiors.h"
#include "client/world/layers/Layers.h"
#include "client/world/movement/ICharacterMovement.h"
#include "platform/content/FakeContentSystem.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"
#include "platform/input/InputSource.h"
#include "platform/render/WorldFrame.h"
#include "platform/sdl/GlRenderer.h"
#include "platform/ui/Camera.h"
#include "tests/client/world/WorldFixture.h"
#include "tests/sdl/TownWindowFixture.h"
#include "tests/sdl/WindowTesting.h"
#include "tests/support/ShippedContent.h"

namespace {

using namespace platform;
using sdltest::Rgb;
using sdltest::RgbAt;

using TownWindowTest = sdltest::TownWindowFixture;

TEST_F(TownWindowTest, HeldInputWalksTheLocalCharacterAcrossTheScreen) {
  worldtest::WorldScene town;
  town.Phase(GamePhase::LOBBY);
  town.Me(0);
  GameModelWrites::Of(town.sim->capability).ForceSet(Capability::MOVE);
  // Looking at the town from the front, as the map scenes' camera does.
  GameObject& cameraObject = GameObject::Create("Main Camera");
  cameraObject.transform()->SetPosition({0, 8, 60});
  auto* camera = cameraObject.AddComponent<Camera>();
  camera->SetOrthographicSize(24);
  camera->SetBackgroundColor(Color::Black());
  town.town.camera.mainCamera = camera;
  town.Seat(0, 100, 0, 0, {-20, 2, 0});
  HxmCharacter* me = town.At(0);
  ASSERT_NE(me, nullptr);
  const Vector3 startBody = camera->WorldToScreenPoint(me->transform()->position() + Vector3{0, FigureSize::kHeight / 2, 0});

  render::FrameImage before = Draw();
  EXPECT_TRUE(IsSkinRed(before, startBody)) << "the character stands where it started";

  town.town.input.horizontal = 1;
  for (int i = 0; i < 75; ++i) town.env.engine.Step(0.02);  // 1.5 s: about 45 units to the right
  town.town.input.horizontal = 0;
  for (int i = 0; i < 5; ++i) town.env.engine.Step(0.02);
  const Vector3 nowBody = camera->WorldToScreenPoint(me->transform()->position() + Vector3{0, FigureSize::kHeight / 2, 0});
  ASSERT_GT(nowBody.x - startBody.x, 30) << "it moved well across the screen";

  render::FrameImage after = Draw();
  EXPECT_TRUE(IsSkinRed(after, nowBody)) << "the character is drawn where it walked to";
  EXPECT_FALSE(IsSkinRed(after, startBody)) << "and no longer where it started";
}

TEST_F(TownWindowTest, AHouseAndACharacterShowInTheLobbyAndTheCharacterInFrontIsDrawnOverTheHouse) {
  worldtest::WorldScene town;
  auto& houseTemplate = HouseSpotSlot::HouseTemplate();
  const auto savedTemplate = houseTemplate;
  houseTemplate = [](int32_t) { return std::string(kHousePlaceholder); };
  town.Phase(GamePhase::LOBBY);
  town.Me(0);
  // The camera looks at the town from the front, straight along -z.
  GameObject& cameraObject = GameObject::Create("Main Camera");
  cameraObject.transform()->SetPosition({0, 8, 80});
  auto* camera = cameraObject.AddComponent<Camera>();
  camera->SetOrthographicSize(24);
  camera->SetBackgroundColor(Color::Black());
  camera->SetCullingMask(~0u);
  town.town.camera.mainCamera = camera;
  BuildStageDaylight(cameraObject);

  // One slot, its house standing at the origin.
  GameObject& spotsObject = GameObject::Create("HouseSpots");
  auto* spots = spotsObject.AddComponent<TownHouseSpots>();
  GameObject& slotObject = GameObject::Create("HouseSpot0", *spotsObject.transform());
  auto* slot = slotObject.AddComponent<HouseSpotSlot>();
  slot->houseBaseAnimator = AnimatorControllerBuilder("Base").Int("State", 1).AddTo(slotObject);
  spots->Houses.emplace_back(slot);
  spots->houseSpots = std::vector<HouseSpot>{{0, {0, 0, 0}, Vector3{0, 0, 10}}};
  town.Feed<PlayerCustomizationSelectionsObservation>(ObservationStatus::UPDATED, [](PlayerCustomizationSelections& d) {
    d.playerPosition = 0;
    d.houseId = 1;
  });
  town.Seat(0, 100, 0, 0, {-20, 0, 5});
  town.Feed<DiscussionPlayerObservation>(ObservationStatus::UPDATED, [](DiscussionPlayerState& d) {
    d.position = 0;
    d.valid = true;
    d.connected = true;
    d.alive = true;
  });
  town.env.engine.Step();
  ASSERT_TRUE(slot->HasHouse());
  HxmCharacter* me = town.At(0);
  ASSERT_NE(me, nullptr);

  // The front wall beside the door, below the window.
  const Vector3 wall = camera->WorldToScreenPoint({2.5f, 1.2f, 2.3f});
  const Vector3 body = camera->WorldToScreenPoint(me->transform()->position() + Vector3{0, FigureSize::kHeight / 2, 0});
  render::FrameImage lobby = Draw();
  const Rgb seenWall = RgbOf(lobby, wall);
  EXPECT_TRUE(IsHouseWall(seenWall)) << "the house stands on its slot: " << seenWall.r << "/" << seenWall.g << "/" << seenWall.b;
  EXPECT_TRUE(IsRed(RgbOf(lobby, body))) << "the character stands beside it";

  // Before the house, the character covers the wall; behind it, the wall covers the character.
  me->movement->Teleport({2.5f, 0, 6});
  town.env.engine.Step();
  const Vector3 front = camera->WorldToScreenPoint(me->transform()->position() + Vector3{0, 4, 0});
  render::FrameImage before = Draw();
  EXPECT_TRUE(IsRed(RgbOf(before, front))) << "in front of the house it stands before";
  me->movement->Teleport({2.5f, 0, -6});
  town.env.engine.Step();
  // Low on the body, below the house's windows.
  const Vector3 behind = camera->WorldToScreenPoint(me->transform()->position() + Vector3{0, 1.2f, 0});
  render::FrameImage hidden = Draw();
  const Rgb seenBehind = RgbOf(hidden, behind);
  EXPECT_TRUE(IsHouseWall(seenBehind)) << "hidden by the house it stands behind: " << seenBehind.r << "/" << seenBehind.g << "/"
                                       << seenBehind.b;
  houseTemplate = savedTemplate;
}

// Two owners' houses from the front in the same light: each id of our catalog stands in a shape
// of its own, so the pixels they cover differ, not only their colours.
TEST_F(TownWindowTest, DifferentHouseIdsStandInDifferentShapes) {
  worldtest::WorldScene town;
  // The home's services with our shipped decoration catalog, for this test alone.
  struct FreshServices {
    FreshServices() { Service::ResetForTests(); }
    ~FreshServices() { Service::ResetForTests(); }
  } fresh;
  platform::content::FakeContentSystem content;
  platform::content::CurrentContentScope useContent{content};
  testsupport::AddShippedCatalogs(content);
  DecorationService& decorations = Service::Home().Decorations();
  decorations.Preload();
  town.env.engine.StepFrames(6);
  decorations.Init();
  town.env.engine.StepFrames(4);
  const DecorationService::SortedAssets* houses = decorations.GetAllDecorationAssetsByType(DecorationType::House);
  ASSERT_NE(houses, nullptr);
  ASSERT_GE(houses->size(), 2u);

  GameObject& cameraObject = GameObject::Create("Main Camera");
  cameraObject.transform()->SetPosition({0, 11, 40});
  cameraObject.transform()->SetRotation(Quaternion::Euler(-8, 0, 0));
  auto* camera = cameraObject.AddComponent<Camera>();
  camera->SetOrthographicSize(7);
  camera->SetBackgroundColor(Color::Black());
  camera->SetCullingMask(~0u);
  BuildStageDaylight(cameraObject);
  // What each house covers of the black background, by id, standing on the same slot.
  GameObject& slotObject = GameObject::Create("HouseSpot0");
  auto* slot = slotObject.AddComponent<HouseSpotSlot>();
  slot->houseBaseAnimator = AnimatorControllerBuilder("Base").Int("State", 1).AddTo(slotObject);
  std::vector<std::pair<int32_t, std::vector<bool>>> covers;
  for (const auto& [id, asset] : *houses) {
    slot->SetHouseIsSpawned(id);
    ASSERT_TRUE(slot->HasHouse()) << id;
    // Only this house stands: the one it replaced goes at once.
    for (House* other : Object::FindObjectsOfType<House>())
      if (other != slot->house.Get()) Object::DestroyImmediate(other->gameObject());
    town.env.engine.Step();
    const render::FrameImage image = Draw();
    std::vector<bool> covered;
    for (int y = 0; y < image.height; ++y)
      for (int x = 0; x < image.width; ++x) {
        const Rgb c = RgbAt(image, x, y);
        covered.push_back(c.r + c.g + c.b > 24);
      }
    covers.emplace_back(id, std::move(covered));
  }
  for (size_t a = 0; a < covers.size(); ++a)
    for (size_t b = a + 1; b < covers.size(); ++b) {
      size_t differ = 0, either = 0;
      for (size_t i = 0; i < covers[a].second.size(); ++i) {
        differ += covers[a].second[i] != covers[b].second[i];
        either += covers[a].second[i] || covers[b].second[i];
      }
      EXPECT_GT(differ, either / 8) << "houses " << covers[a].first << " and " << covers[b].first << " cover much the same pixels: "
                                    << differ << " of " << either << " differ";
    }
}

// From the town the own house's room is not drawn; once the local player has gone in, the
// camera on the own-house layers shows the back wall's wallpaper and the player in front of it.
TEST_F(TownWindowTest, InsideTheOwnHouseTheWallpaperAndThePlayerShowAtTheirProbes) {
  worldtest::WorldScene town;
  town.Phase(GamePhase::LOBBY);
  town.Me(0);
  auto* room = Templates::Instantiate<HouseInteriorModel>(kInteriorTemplate);
  ASSERT_NE(room, nullptr);
  SetLayerRecursively(*room->gameObject(), Layers::MyHouseLayer);
  // The interior's close camera, where the room's own camera stands.
  GameObject& cameraObject = GameObject::Create("Main Camera");
  cameraObject.transform()->SetPosition({0, 120, 150});
  cameraObject.transform()->SetRotation(Quaternion::Euler(-35, 0, 0));
  auto* camera = cameraObject.AddComponent<Camera>();
  camera->SetOrthographicSize(55);
  camera->SetBackgroundColor(Color::Black());
  town.town.camera.mainCamera = camera;
  int32_t mask = 1 << Layers::DefaultLayer;
  Layers::SetCullingProfile(CullingProfile::Outside, mask);
  camera->SetCullingMask(static_cast<uint32_t>(mask));
  town.Seat(0, 100, 0, 0, {140, 0, 140});
  town.env.engine.Step();
  HxmCharacter* me = town.At(0);
  ASSERT_NE(me, nullptr);

  const Vector3 wall = camera->WorldToScreenPoint({30, 24, -45});
  const Vector3 body = camera->WorldToScreenPoint({0, FigureSize::kHeight / 2, 0});
  render::FrameImage outside = Draw();
  EXPECT_FALSE(IsWallpaper(RgbOf(outside, wall))) << "the town's camera does not draw the room";

  // Through the door: the zone and the character's layer follow, the character stands at the
  // room's origin, and the camera takes the own-house layers.
  town.sim->zoning.WarpToZone(0);
  me->movement->Teleport({0, 0, 0});
  town.env.engine.Step();
  ASSERT_EQ(me->gameObject()->layer(), Layers::MyHouseLayer);
  mask = 0;
  Layers::SetCullingProfile(CullingProfile::MyHouse, mask);
  camera->SetCullingMask(static_cast<uint32_t>(mask));
  render::FrameImage inside = Draw();
  const Rgb seen = RgbOf(inside, wall);
  EXPECT_TRUE(IsWallpaper(seen)) << int(seen.r) << "," << int(seen.g) << "," << int(seen.b);
  const Rgb player = RgbOf(inside, body);
  // The room's own light falls from above and behind: the red coat is in its shade here.
  EXPECT_TRUE(!IsWallpaper(player) && player.r > player.g && player.r > player.b) << "the player stands in the room: " << int(player.r) << "," << int(player.g) << "," << int(player.b);
}

}  // namespace
