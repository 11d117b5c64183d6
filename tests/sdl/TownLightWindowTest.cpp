// The town's light in a real window, checked at probe pixels: a house's wall that faces the sun
// is brighter than the one that faces away; by night its windows and the square's lamp posts
// glow, and a lamp lights the grass round its foot.

#include <gtest/gtest.h>

#include "client/world/cast/CharacterZoning.h"
#include "client/world/houses/Houses.h"
#include "client/world/houses/Interiors.h"
#include "client/world/layers/Layers.h"
#include "client/world/map/TownLayout.h"
#include "client/world/map/TownLighting.h"
#include "client/world/map/TownScenery.h"
#include "platform/core/Templates.h"
#include "platform/core/Transform.h"
#include "platform/render/WorldRenderers.h"
#include "platform/ui/Camera.h"
#include "tests/client/world/WorldFixture.h"
#include "tests/sdl/TownWindowFixture.h"
#include "tests/sdl/WindowTesting.h"

namespace {

using namespace platform;
using sdltest::Rgb;

class TownLightWindowTest : public sdltest::TownWindowFixture {
 protected:
  void TearDown() override {
    TownWindowFixture::TearDown();
    render::ShaderGlobals::Clear();
    render::RenderSettings::SetAmbientLight(render::RenderSettings::kDefaultAmbient);
  }
  // An orthographic camera at `at`, turned `pitch` and `yaw` degrees: unturned it looks along -z.
  Camera& Look(Vector3 at, float pitch, float yaw, float size = 8) {
    if (!cameraObject) cameraObject = &GameObject::Create("Main Camera");
    cameraObject->transform()->SetPosition(at);
    cameraObject->transform()->SetRotation(Quaternion::Euler(pitch, yaw, 0));
    auto* camera = cameraObject->GetComponent<Camera>();
    if (!camera) camera = cameraObject->AddComponent<Camera>();
    camera->SetOrthographicSize(size);
    int32_t mask = 1 << Layers::DefaultLayer;
    Layers::SetCullingProfile(CullingProfile::Outside, mask);
    camera->SetCullingMask(static_cast<uint32_t>(mask));
    return *camera;
  }
  Rgb At(Camera& camera, Vector3 world) { return RgbOf(Draw(), camera.WorldToScreenPoint(world)); }
  static int Brightness(Rgb c) { return c.r + c.g + c.b; }

  GameObject* cameraObject = nullptr;
};

TEST_F(TownLightWindowTest, TheWallFacingTheSunIsBrighterAndTheWindowsAndLampsGlowAtNight) {
  worldtest::WorldScene town;
  town.Phase(GamePhase::LOBBY);
  TownLayout layout;
  HouseSpot spot;
  spot.position = {0, 0, 22};
  layout.houseSpots = {spot};
  GameObject& root = GameObject::Create("Town");
  const TownPlan plan = PlanTown(layout);
  BuildTownScenery(*root.transform(), layout, plan);
  // A house on its own, far from the square's lamps and the wood, facing +z as a slot turns it.
  GameObject* house = Templates::Instantiate(kHousePlaceholder);
  ASSERT_NE(house, nullptr);
  house->transform()->SetPosition({0, 0, 200});
  SetLayerRecursively(*house, Layers::OutsideLayer);
  auto* light = Object::FindObjectOfType<TownLighting>();
  ASSERT_NE(light, nullptr);
  town.town.camera.mainCamera = &Look({0, 2, 240}, 0, 0);
  town.env.engine.Step();

  // By day the sun comes from the west (-x): the west wall takes it, the east wall is in shade.
  const Vector3 west{-3.0f, 1.2f, 200}, east{3.0f, 1.2f, 200};
  const Rgb lit = At(Look({-40, 1.2f, 200}, 0, -90), west);
  const Rgb shade = At(Look({40, 1.2f, 200}, 0, 90), east);
  EXPECT_GT(Brightness(lit), Brightness(shade) + 60) << "sunlit " << int(lit.r) << "/" << int(lit.g) << "/" << int(lit.b)
                                                     << ", shaded " << int(shade.r) << "/" << int(shade.g) << "/" << int(shade.b);

  // The front's windows: grey glass by day, lit warm by night.
  const Vector3 window{1.95f, 2.35f, 200 + 2.3f};
  Camera& front = Look({0, 2.35f, 240}, 0, 0);
  const Rgb dayWindow = At(front, window);
  light->daylight = TownDaylight::Night;
  light->Snap();
  town.env.engine.Step();
  const Rgb nightWindow = At(front, window);
  EXPECT_LT(dayWindow.r, 170) << "by day the glass is not lit";
  EXPECT_GT(nightWindow.r, 220) << "by night the window is lit";
  EXPECT_GT(nightWindow.r, nightWindow.b + 60) << "warm, not the night's blue";

  // The square's lamps glow, and light the grass at their feet.
  ASSERT_FALSE(plan.lamps.empty());
  const Vector3 lamp = plan.lamps.front();
  Camera& side = Look(lamp + Vector3{0, 4.8f, 3}, 0, 0, 2);
  const Rgb glass = At(side, lamp + Vector3{0, 4.8f, 0.31f});
  EXPECT_GT(glass.r, 220) << "the lamp's glass is lit at night";
  Camera& above = Look(lamp + Vector3{0, 40, 0}, -90, 0);
  const Vector3 foot = lamp + Vector3{1.5f, 0, 0};
  const Rgb litGrass = At(above, foot);
  for (auto* lamps : Object::FindObjectsOfType<render::Light>())
    if (lamps->type() == render::LightType::Point) lamps->gameObject()->SetActive(false);
  const Rgb darkGrass = At(above, foot);
  EXPECT_GT(Brightness(litGrass), Brightness(darkGrass) + 30) << "the lamp lights the grass round it";
}

// The own house's room seen as its close camera sees it: its wallpaper and floor are brighter in
// the room's own light than without it, and by night the lamp is warm.
TEST_F(TownLightWindowTest, ARoomIsLitByItsOwnLightWarmAtNight) {
  worldtest::WorldScene town;
  town.Phase(GamePhase::LOBBY);
  TownLayout layout;
  GameObject& root = GameObject::Create("Town");
  BuildTownScenery(*root.transform(), layout, PlanTown(layout));
  auto* light = Object::FindObjectOfType<TownLighting>();
  ASSERT_NE(light, nullptr);
  auto* room = Templates::Instantiate<HouseInteriorModel>(kInteriorTemplate);
  ASSERT_NE(room, nullptr);
  SetLayerRecursively(*room->gameObject(), Layers::MyHouseLayer);
  auto* roomLight = room->GetComponent<RoomLight>();
  ASSERT_NE(roomLight, nullptr);
  Camera& camera = Look({0, 20, 120}, -8, 0, 40);
  int32_t mask = 0;
  Layers::SetCullingProfile(CullingProfile::MyHouse, mask);
  camera.SetCullingMask(static_cast<uint32_t>(mask));
  town.town.camera.mainCamera = &camera;
  town.env.engine.Step();

  // Beside the back wall's windows, and the floor in the middle of the room.
  const Vector3 wall{-30, 24, RoomShell::kBack + 0.5f}, floor{0, 0, -15};
  const auto seen = [&] {
    const render::FrameImage image = Draw();
    return std::pair{RgbOf(image, camera.WorldToScreenPoint(wall)), RgbOf(image, camera.WorldToScreenPoint(floor))};
  };
  const auto [litWall, litFloor] = seen();
  const auto switchLights = [&](bool on) {
    for (render::Light* l : {roomLight->lamp.Get(), roomLight->window.Get()}) l->SetEnabled(on);
  };
  switchLights(false);
  const auto [darkWall, darkFloor] = seen();
  switchLights(true);
  EXPECT_GT(Brightness(litWall), Brightness(darkWall) + 60) << "wall lit " << litWall.r << "/" << litWall.g << "/" << litWall.b
                                                           << ", unlit " << darkWall.r << "/" << darkWall.g << "/" << darkWall.b;
  EXPECT_GT(Brightness(litFloor), Brightness(darkFloor) + 60) << "floor lit " << litFloor.r << "/" << litFloor.g << "/" << litFloor.b;
  EXPECT_GT(litWall.r, litWall.b + 40) << "the wallpaper keeps its warm beige";

  light->daylight = TownDaylight::Night;
  light->Snap();
  town.env.engine.Step();
  const auto [nightWall, nightFloor] = seen();
  EXPECT_GT(Brightness(nightWall), Brightness(darkWall) + 60) << "the lamp is on at night";
  EXPECT_GT(nightWall.r - nightWall.b, litWall.r - litWall.b)
      << "and warmer than by day: night " << nightWall.r << "/" << nightWall.g << "/" << nightWall.b;
}

}  // namespace
